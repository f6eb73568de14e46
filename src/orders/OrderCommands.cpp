/*
 * Runs the browser's commands on its current row, each behind permite(). Novo() and Alterar() pass
 * abreEditor() to the browser's EditaOs() as a callback, while FinalizarLiberar() does its work
 * directly and then has the browser read the list again.
 */
#include "orders/OrderCommands.h"

#include "orders/UOs.h"
#include "orders/UPesqOs.h"

#include "data/FinalizarLiberar.h"
#include "data/UDmAuxiliar.h"
#include "finance/BillingWindows.h"
#include "platform/ui/Dialogs.h"

OrderCommands::OrderCommands(TDmAssistencia &dm, TDmAuxiliar &aux, TFPesqOs &browser)
    : m_dm(dm)
    , m_aux(aux)
    , m_browser(browser)
{}

bool OrderCommands::permite(const QString &acao) const
{
    // The answer starts as a refusal, so a check that fails with an error denies the command.
    bool allowed = false;
    ui::guarded([&] { allowed = m_aux.VerificaAcesso(QStringLiteral("OS"), acao); });
    return allowed;
}

void OrderCommands::abreEditor()
{
    TFOs editor(m_dm, m_aux, &m_browser);
    editor.exec();
}

void OrderCommands::Novo()
{
    if (permite(QStringLiteral("Cadastrar")))
        m_browser.EditaOs(std::nullopt, [this] { abreEditor(); });
}

void OrderCommands::Alterar()
{
    const QVariant code = m_browser.currentValue(QStringLiteral("CODOS"));
    if (code.isNull())
        return;
    // Anything but "S" counts as open, a null value included.
    const bool closed =
        m_browser.currentValue(QStringLiteral("FINALIZADA")).toString() == QLatin1String("S");
    // These words are what the access check compares, so they have to stay spelt as they are.
    if (permite(closed ? QStringLiteral("Aterar Finalizada") : QStringLiteral("Aterar")))
        m_browser.EditaOs(code.toInt(), [this] { abreEditor(); });
}

void OrderCommands::FinalizarLiberar()
{
    const QVariant code = m_browser.currentValue(QStringLiteral("CODOS"));
    if (code.isNull() || !permite(QStringLiteral("Finalizar")))
        return;
    ui::guarded([&] { FinalizarLiberarOs(m_dm, code.toInt(), billingWindows(m_dm, &m_browser)); });
    // This stands outside the guard, so the list is read again even after an error caught there.
    m_browser.ReabreNaOs(code.toInt());
}
