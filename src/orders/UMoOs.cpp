/*
 * Builds the dialog for a labour line, with a lookup combo and an amount box bound to the same
 * record. The combo lists QMaodeObra by description and stores the chosen CODMO in the line.
 * Because that list is a shared dataset, it is queried again after the labour search window has
 * been used.
 */
#include "orders/UMoOs.h"

#include "catalogs/UPesqMO.h"

#include "data/UDmAssistencia.h"
#include "platform/data/Dataset.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DbLookupCombo.h"
#include "platform/ui/Dialogs.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

TFMoOs::TFMoOs(TDmAssistencia &dm, QWidget *parent)
    : OrderLineForm(*dm.QMoOs, QStringLiteral("Mão de Obra"),
                    QStringLiteral("Mão de Obra da O.S."), parent)
    , m_dm(dm)
    , m_maoDeObra(new ui::DbLookupCombo(this))
    , m_valor(new ui::AmountEdit(this))
{
    m_maoDeObra->setObjectName(QStringLiteral("CbMaoDeObra"));
    m_maoDeObra->setMinimumWidth(300);
    m_maoDeObra->setList(dm.QMaodeObra, QStringLiteral("CODMO"), QStringLiteral("DESCRICAO"));
    m_maoDeObra->bind(source(), QStringLiteral("CODMO"));
    auto cadastro = new QPushButton(QStringLiteral("Cadastro"), this);
    cadastro->setObjectName(QStringLiteral("BtnCadastro"));
    // The button takes no focus, so a click on it does not pull the cursor out of the combo or the
    // value.
    cadastro->setFocusPolicy(Qt::NoFocus);
    bindKey(cadastro, Qt::Key_F2);
    auto row = new QHBoxLayout;
    row->addWidget(m_maoDeObra, 1);
    row->addWidget(cadastro);

    m_valor->setObjectName(QStringLiteral("EdValor"));
    m_valor->setMaximumWidth(140);
    m_valor->bind(source(), QStringLiteral("VALOR"));
    savesOnEnter(m_valor);

    fields()->addRow(QStringLiteral("Mão de Obra"), row);
    fields()->addRow(QStringLiteral("Valor"), m_valor);
    setTabOrder(m_maoDeObra, m_valor);

    connect(cadastro, &QPushButton::clicked, this, &TFMoOs::BtnCadastroClick);
}

void TFMoOs::showEvent(QShowEvent *event)
{
    OrderLineForm::showEvent(event);
    m_maoDeObra->setFocus();
}

void TFMoOs::BtnCadastroClick()
{
    ui::guarded([this] {
        TFPesqMO search(m_dm, this);
        search.exec();
    });
    // This guard is separate from the one above, so the list is read again however the search
    // ended, even after an error in it. The query selects every labour item, sorted by description
    // for the combo.
    ui::guarded([this] {
        m_dm.QMaodeObra->setSql(
            {QStringLiteral("select * from MAODEOBRA"), QStringLiteral("ORDER BY DESCRICAO")});
        m_dm.QMaodeObra->open();
    });
}

QString TFMoOs::missingValue() const
{
    // The labour item is checked before its value, so only the first gap is reported. A value of 0
    // is accepted, since only null counts as missing.
    if (line()[QStringLiteral("CODMO")].isNull())
        return QStringLiteral("Escolha a mão de obra.");
    if (line()[QStringLiteral("VALOR")].isNull())
        return QStringLiteral("Informe o valor da mão de obra.");
    return {};
}
