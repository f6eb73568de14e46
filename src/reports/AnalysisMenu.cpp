/*
 * Fills menus with the analysis reports and opens the form of the one picked. addAnalysisItems()
 * ties each action to openAnalysisReport(), which checks the connection, has makeAnalysisForm()
 * build the form and runs it modally. The two item lists hold their own captions, apart from the
 * headings in the report descriptions.
 */
#include "reports/AnalysisMenu.h"

#include "reports/URelOSPorMoCodicao.h"
#include "reports/URelOsPorCliente.h"
#include "reports/URelOsPorCondicao.h"
#include "reports/URelOsPorDefeito.h"
#include "reports/URelOsPorFuncionario.h"
#include "reports/URelOsPorMO.h"

#include "data/UDmAssistencia.h"
#include "platform/ui/Dialogs.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

namespace reports {

QDialog *makeAnalysisForm(AnalysisKind kind, TDmAssistencia &dm, TDmAuxiliar &aux, QWidget *parent)
{
    // There is no default case, so the compiler can warn when a kind has no form.
    switch (kind) {
    case AnalysisKind::PorMoCodicao:
        return new TFRelOSPorMoCodicao(dm, aux, parent);
    case AnalysisKind::PorDefeito:
        return new TFRelOsPorDefeito(dm, aux, parent);
    case AnalysisKind::PorMO:
        return new TFRelOsPorMO(dm, aux, parent);
    case AnalysisKind::PorCondicao:
        return new TFRelOsPorCondicao(dm, aux, parent);
    case AnalysisKind::PorFuncionario:
        return new TFRelOsPorFuncionario(dm, aux, parent);
    case AnalysisKind::PorCliente:
        return new TFRelOsPorCliente(dm, aux, parent);
    }
    return nullptr;
}

QVector<AnalysisMenuItem> browserReportItems()
{
    // The order here is the order in the menu. This list offers PorMoCodicao, where the menu
    // window's list has PorMO.
    return {{QStringLiteral("O.S. Por Condição e Mão de Obra"), AnalysisKind::PorMoCodicao},
            {QStringLiteral("O.S. Por condição"), AnalysisKind::PorCondicao},
            {QStringLiteral("O.S. Por Funcionário"), AnalysisKind::PorFuncionario},
            {QStringLiteral("O.S. Por Cliente"), AnalysisKind::PorCliente},
            {QStringLiteral("O.S. Por Defeito"), AnalysisKind::PorDefeito}};
}

QVector<AnalysisMenuItem> menuWindowReportItems()
{
    return {{QStringLiteral("O.S. Por mão de obra"), AnalysisKind::PorMO},
            {QStringLiteral("O.S. Por Condição"), AnalysisKind::PorCondicao},
            {QStringLiteral("O.S. Por Funcionário"), AnalysisKind::PorFuncionario},
            {QStringLiteral("O.S. Por Cliente"), AnalysisKind::PorCliente},
            {QStringLiteral("O.S. Por Defeito"), AnalysisKind::PorDefeito}};
}

void addAnalysisItems(QMenu *menu, const QVector<AnalysisMenuItem> &items, TDmAssistencia &dm,
                      TDmAuxiliar &aux, QWidget *parent)
{
    for (const AnalysisMenuItem &item : items) {
        QAction *action = menu->addAction(item.caption);
        action->setObjectName(QStringLiteral("Mn") +
                              analysisReport(item.kind).componentName.mid(1));
        // Copied, because the item is gone by the time the action is triggered.
        const AnalysisKind kind = item.kind;
        // With the parent as context, the connection ends when the parent is destroyed. The two
        // data modules are held by reference and must outlive it.
        QObject::connect(action, &QAction::triggered, parent,
                         [kind, &dm, &aux, parent] { openAnalysisReport(kind, dm, aux, parent); });
    }
}

void openAnalysisReport(AnalysisKind kind, TDmAssistencia &dm, TDmAuxiliar &aux, QWidget *parent)
{
    if (!dm.isConnected()) {
        ui::dialogs().message(QStringLiteral("Sem conexão com o banco de dados."));
        return;
    }
    // Becomes null when the form is deleted, whoever deletes it.
    QPointer<QDialog> form;
    // Making the form can throw; guarded() then returns false and there is nothing to run.
    if (!ui::guarded([&] { form = makeAnalysisForm(kind, dm, aux, parent); }))
        return;
    form->exec();
    // For a form with WA_DeleteOnClose, exec() has already deleted it here, so the pointer must be
    // tested before the attribute is asked for.
    if (form && !form->testAttribute(Qt::WA_DeleteOnClose))
        delete form;
}

} // namespace reports
