#pragma once

class QWidget;
class TDmAssistencia;

namespace app {

/// The database's version against this program's, before any window that
/// needs the schema. Up to date: nothing happens. Newer: refused with a
/// message, the module disconnected, the database never written. Older:
/// while other desks are connected the person is told who and may wait and
/// try again; then asked "O banco de dados precisa ser atualizado da versão N
/// para a M. ..."; a verified backup comes first, then the upgrade with its
/// progress window (which may be interrupted, to resume at the next start),
/// and the module connects again. False when the program must end.
bool passDatabaseVersionGate(TDmAssistencia &dm, QWidget *parent = nullptr);

} // namespace app
