/*
 * Builds the dialog for a product line of the order and moves a chosen product into the line's
 * record. A typed code goes through the auxiliary module's lookup and a pick goes through the
 * search window, but both end in takeProduct, which writes the record and sends the focus to the
 * quantity. The amount boxes are bound to the same dataset, so what takeProduct writes and what
 * the user types meet in one record. missingValue then names the first thing the line still lacks.
 */
#include "orders/UItenOs.h"

#include "catalogs/UBuscaProduto.h"

#include "data/UDmAssistencia.h"
#include "data/UDmAuxiliar.h"
#include "platform/data/Dataset.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/OneLineBox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Reads CODFILIAL from the settings dataset. When that dataset is closed or has no row the result
// is an invalid QVariant, which goes to the product lookup as it is, so a missing setting does not
// stop the search here.
QVariant configuredBranch(const TDmAssistencia &dm)
{
    data::Dataset *conf = dm.QConf;
    if (!conf->isOpen() || conf->isEmpty())
        return {};
    return (*conf)[QStringLiteral("CODFILIAL")].value();
}

} // namespace

TFItenOs::TFItenOs(TDmAssistencia &dm, TDmAuxiliar &aux, QWidget *parent)
    : OrderLineForm(*dm.QItensOs, QStringLiteral("Produto"),
                    QStringLiteral("Produto Usado na O.S."), parent)
    , m_dm(dm)
    , m_aux(aux)
    , m_codigo(new QLineEdit(this))
    , m_descricao(new QLabel(noDescription(), this))
    , m_qtd(new ui::AmountEdit(this))
    , m_valor(new ui::AmountEdit(this))
    , m_comissao(new ui::AmountEdit(this))
{
    m_codigo->setObjectName(QStringLiteral("EdCodigo"));
    m_codigo->setPlaceholderText(QStringLiteral("Código, referência ou código de barras"));
    m_codigo->setMinimumWidth(260);
    // Enter in this box starts the lookup through returnPressed, connected below, so the box is
    // marked as taking the key itself.
    m_codigo->setProperty(ui::FormKeys::kTakesEnter, true);
    ui::keepOnOneLine(m_codigo);
    auto pesquisar = new QPushButton(QStringLiteral("Pesquisar"), this);
    pesquisar->setObjectName(QStringLiteral("BtnPesquisar"));
    // Without focus of its own, the button leaves the cursor in the box being typed in when it is
    // clicked.
    pesquisar->setFocusPolicy(Qt::NoFocus);
    bindKey(pesquisar, Qt::Key_F3);
    auto codeRow = new QHBoxLayout;
    codeRow->addWidget(m_codigo, 1);
    codeRow->addWidget(pesquisar);

    m_descricao->setObjectName(QStringLiteral("LbDescricao"));
    QFont bold = m_descricao->font();
    bold.setBold(true);
    m_descricao->setFont(bold);
    m_descricao->setMinimumWidth(360);

    m_qtd->setObjectName(QStringLiteral("EdQtd"));
    m_qtd->setDecimals(3);
    m_qtd->bind(source(), QStringLiteral("QTD"));
    m_valor->setObjectName(QStringLiteral("EdValor"));
    m_valor->bind(source(), QStringLiteral("VALOR"));
    m_comissao->setObjectName(QStringLiteral("EdComissao"));
    m_comissao->bind(source(), QStringLiteral("COMISSAO"));
    for (ui::AmountEdit *amount : {m_qtd, m_valor, m_comissao}) {
        amount->setMaximumWidth(140);
        savesOnEnter(amount);
    }

    fields()->addRow(QStringLiteral("Produto"), codeRow);
    fields()->addRow(QString(), m_descricao);
    fields()->addRow(QStringLiteral("Qtd"), m_qtd);
    fields()->addRow(QStringLiteral("Valor"), m_valor);
    fields()->addRow(QStringLiteral("Comissão"), m_comissao);
    setTabOrder(m_codigo, m_qtd);
    setTabOrder(m_qtd, m_valor);
    setTabOrder(m_valor, m_comissao);

    connect(m_codigo, &QLineEdit::returnPressed, this, &TFItenOs::EdCodigoEnter);
    connect(pesquisar, &QPushButton::clicked, this, &TFItenOs::BtnPesquisarClick);
}

void TFItenOs::showEvent(QShowEvent *event)
{
    OrderLineForm::showEvent(event);
    m_codigo->setFocus();
}

void TFItenOs::setDescricao(const QString &descricao)
{
    m_descricao->setText(descricao.isEmpty() ? noDescription() : descricao);
}

void TFItenOs::EdCodigoEnter()
{
    const QString code = m_codigo->text().trimmed();
    // The box is emptied before the lookup, so it is ready for another code whether the product is
    // found, unknown or the query fails. The lookup works from the trimmed copy.
    m_codigo->clear();
    if (code.isEmpty())
        return;
    bool found = false;
    // A failed lookup leaves here, so an error is not followed by the product-not-found message as
    // well.
    if (!ui::guarded([&] { found = m_aux.BuscaProduto(code, configuredBranch(m_dm)); }))
        return;
    if (!found) {
        ui::dialogs().information(productNotFound());
        // The next code typed goes where the last one was.
        m_codigo->setFocus(Qt::OtherFocusReason);
        return;
    }
    const data::Dataset &product = *m_aux.QBuscaProduto;
    takeProduct(product[QStringLiteral("CODPRODUTO")].value(),
                product[QStringLiteral("CODUNIDADE")].value(),
                product[QStringLiteral("DESCRICAO")].asString(),
                product[QStringLiteral("PRECOVENDA")].value(),
                product[QStringLiteral("COMISSAO")].value());
}

void TFItenOs::BtnPesquisarClick()
{
    const auto chosen = TFBuscaProduto::escolher(m_dm, m_aux, QString(), this);
    if (chosen)
        takeProduct(chosen->codProduto, chosen->codUnidade, chosen->descricao,
                    chosen->precoVenda, chosen->comissao);
}

// Both ways of choosing a product end here. The four fields are written under one guard, and the
// label and focus change only when all of them were set; after a failure the old description stays
// on screen.
void TFItenOs::takeProduct(const QVariant &codProduto, const QVariant &codUnidade,
                           const QString &descricao, const QVariant &precoVenda,
                           const QVariant &comissao)
{
    const bool taken = ui::guarded([&] {
        data::Dataset &item = line();
        item.edit();
        item[QStringLiteral("CODPRODUTO")].setValue(codProduto);
        item[QStringLiteral("CODUNIDADE")].setValue(codUnidade);
        item[QStringLiteral("VALOR")].setValue(precoVenda);
        item[QStringLiteral("COMISSAO")].setValue(comissao);
    });
    if (!taken)
        return;
    setDescricao(descricao);
    m_qtd->setFocus();
    m_qtd->selectAll();
}

QString TFItenOs::missingValue() const
{
    const data::Dataset &item = line();
    if (item[QStringLiteral("CODPRODUTO")].isNull())
        return QStringLiteral("Informe o produto: digite o código e tecle Enter, ou F3.");
    // Null is tested apart from the value. A quantity of 0 or -1 is refused, while 0.001, the
    // smallest step the three-decimal box shows, passes.
    if (item[QStringLiteral("QTD")].isNull() || item[QStringLiteral("QTD")].asDouble() <= 0)
        return QStringLiteral("Informe a quantidade, maior que zero.");
    return {};
}
