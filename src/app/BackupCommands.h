#pragma once

class QMenu;
class QWidget;
class TDmAssistencia;

namespace app {

/// "Cópia de segurança" and "Restaurar cópia de segurança" in \a menu.
void addBackupItems(QMenu *menu, TDmAssistencia &dm, QWidget *parent);

/// Restores a backup the person picks over the desk's local database, after a
/// question: the desk's connection closes, the backup is restored beside the
/// file and verified, the files are swapped while no one else is connected,
/// and the program then ends so that every window opens on the restored data.
/// A database on a server is restored on the server (the message says so).
void restoreFromDesk(TDmAssistencia &dm, QWidget *parent);

} // namespace app
