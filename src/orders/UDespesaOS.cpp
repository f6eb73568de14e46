/*
 * Edits one expense line of an order: its kind, chosen from a list, and its amount. The base form
 * supplies the line, its data source and the field layout, while this class adds the two editors
 * and the check for missing values. A kind not yet listed can be registered on the way: the text
 * is asked for, saved to the catalogue, and the new code is put into the line.
 */
#include "orders/UDespesaOS.h"

#include "data/UDmAssistencia.h"
#include "platform/data/Dataset.h"
#include "platform/data/TypedText.h"
#include "platform/fb/Transaction.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/DbLookupCombo.h"
#include "platform/ui/Dialogs.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

TFDespesaOS::TFDespesaOS(TDmAssistencia &dm, QWidget *parent)
    : OrderLineForm(*dm.QDespOs, QStringLiteral("Despesa"), QStringLiteral("Despesa da O.S."),
                    parent)
    , m_dm(dm)
    , m_despesa(new ui::DbLookupCombo(this))
    , m_valor(new ui::AmountEdit(this))
{
    m_despesa->setObjectName(QStringLiteral("CbDespesa"));
    m_despesa->setMinimumWidth(300);
    m_despesa->setList(dm.QTiposDespesas, QStringLiteral("CODTIPODESPESA"),
                       QStringLiteral("DESCRICAO"));
    m_despesa->bind(source(), QStringLiteral("CODTIPODESPESA"));
    auto cadastro = new QPushButton(QStringLiteral("Novo Tipo"), this);
    cadastro->setObjectName(QStringLiteral("BtnCadastro"));
    // Keeps the button out of the Tab path, which runs from the expense to the amount; F2 reaches
    // it from the keyboard.
    cadastro->setFocusPolicy(Qt::NoFocus);
    bindKey(cadastro, Qt::Key_F2);
    auto row = new QHBoxLayout;
    row->addWidget(m_despesa, 1);
    row->addWidget(cadastro);

    m_valor->setObjectName(QStringLiteral("EdValor"));
    m_valor->setMaximumWidth(140);
    m_valor->bind(source(), QStringLiteral("VALOR"));
    savesOnEnter(m_valor);

    fields()->addRow(QStringLiteral("Despesa"), row);
    fields()->addRow(QStringLiteral("Valor"), m_valor);
    setTabOrder(m_despesa, m_valor);

    connect(cadastro, &QPushButton::clicked, this, &TFDespesaOS::BtnCadastroClick);
}

void TFDespesaOS::showEvent(QShowEvent *event)
{
    OrderLineForm::showEvent(event);
    m_despesa->setFocus();
}

void TFDespesaOS::BtnCadastroClick()
{
    const std::optional<QString> typed = ui::dialogs().inputBox(
        QStringLiteral("Cadastrar Tipo de Despesa"), QStringLiteral("Digite a Descrição"),
        QString());
    // No value means the box was cancelled, which ends quietly; a blank text gets a message
    // instead.
    if (!typed)
        return;
    const QString descricao = typed->trimmed();
    if (descricao.isEmpty()) {
        ui::dialogs().information(QStringLiteral("Digite a descrição do tipo de despesa."));
        return;
    }
    registerExpenseType(descricao);
}

// Works in two guarded steps: the kind is saved and committed first, and only then does the line
// take its code, so a failed save leaves the line as it was.
void TFDespesaOS::registerExpenseType(const QString &descricao)
{
    data::Dataset &types = *m_dm.QTiposDespesas;
    QVariant code;
    const bool saved = ui::guarded([&] {
        ui::BusyCursor busy;
        fb::Transaction &catalogs = m_dm.TSCadSimples();
        catalogs.ensureStarted();
        try {
            types.append();
            // Typed in an input box, which has no width: it stops at the
            // column's, as the edit boxes do.
            data::Field &name = types[QStringLiteral("DESCRICAO")];
            // With a column of 30, a text of 45 is cut to 30; a size of 0 gives no limit to cut
            // to, so the text goes in whole.
            name.setValue(name.size() > 0 ? data::truncated(descricao, name.size()) : descricao);
            types.post();
            // Read while the new row is still the current one, since reopening the list below
            // loses that position.
            code = types[QStringLiteral("CODTIPODESPESA")].value();
            types.close();
            types.open();
            // Commits the new kind but keeps the transaction going, so the reopened list stays
            // usable.
            catalogs.commitRetaining();
        } catch (...) {
            // Drops the unfinished row from the list, then rethrows so that the guard returns
            // false and the line is not touched.
            types.cancel();
            throw;
        }
    });
    if (!saved)
        return;
    // The kind just registered is the one this line is about.
    ui::guarded([&] {
        // The line must be in edit state before a field can be set.
        line().edit();
        line()[QStringLiteral("CODTIPODESPESA")].setValue(code);
    });
    m_valor->setFocus();
}

QString TFDespesaOS::missingValue() const
{
    // Only null counts as missing, so an amount of 0 passes; the first gap found gives the
    // message, and an empty text means the line is complete.
    if (line()[QStringLiteral("CODTIPODESPESA")].isNull())
        return QStringLiteral("Escolha a despesa.");
    if (line()[QStringLiteral("VALOR")].isNull())
        return QStringLiteral("Informe o valor da despesa.");
    return {};
}
