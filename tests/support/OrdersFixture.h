#pragma once

#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include "data/UDmAssistencia.h"
#include "data/UDmAuxiliar.h"

#include <QVariant>

#include <memory>

/// A small shop for the order windows: one branch, catalogs, two products in
/// stock, two technicians, customers of every status, order 10 open for
/// Maria Aparecida, order 20 with a line of each kind and a technician, and
/// order 30 closed, both José Pereira's; payment plans "À vista" and
/// "30/60/90". The workstation logs in "carlos" (full access, the technician
/// Carlos); "juliana" has no rights of her own yet. Both data modules are
/// connected, the window hooks installed and the boxes scripted.
struct OrdersFixture
{
    OrdersFixture();
    ~OrdersFixture();

    /// As the browser opens the editor for "Novo": the lines and totals read
    /// again and a new order appended to QOs.
    void openForNew();
    /// As the browser opens it for "Alterar": QOs reloaded as the one order, in edit.
    void openExisting(int codOs);

    /// A value read through a connection of its own (what other desks see).
    QVariant committed(const QString &sql, const QVariantMap &params = {});
    /// A value read in the editor's own transaction (uncommitted work included).
    QVariant inEditor(const QString &sql, const QVariantMap &params = {});

    ScriptedDialogs dialogs;
    TestDatabase db;
    TDmAssistencia dm;
    std::unique_ptr<TDmAuxiliar> aux;
};
