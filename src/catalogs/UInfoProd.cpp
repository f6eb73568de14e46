/*
 * Shows the details of one product as read-only text, with its stock per unit in a grid below.
 * Everything is loaded in the constructor: the details into a local record, the stock into a
 * dataset of the auxiliary module that the grid displays. The window is built even if the product
 * isn't found, with blank values and a heading that says so. Each value is also kept with its
 * label, so that it can be looked up by that label later.
 */
#include "catalogs/UInfoProd.h"

#include "catalogs/FormHeading.h"

#include "data/FieldRules.h"
#include "data/UDmAssistencia.h"
#include "data/UDmAuxiliar.h"
#include "platform/data/DataSource.h"
#include "platform/data/DisplayFormat.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Dialogs.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A null price gives blank text; converting it directly would show it as zero, as if that were the
// price.
QString moneyText(const QVariant &value)
{
    return value.isNull() ? QString()
                          : data::formatNumber(value.toDouble(), fieldrules::MoneyFormat);
}

} // namespace

TFInfoProd::TFInfoProd(TDmAssistencia &dm, TDmAuxiliar &aux, const QVariant &codProduto,
                       QWidget *parent)
    : ui::FormBase(parent)
    , m_stock(new ui::DbGrid(this))
    , m_fechar(new QPushButton(QStringLiteral("Fechar"), this))
{
    setWindowTitle(QStringLiteral("Informações do Produto"));
    resize(620, 480);
    // Both loads share one guard, so an exception while reading the product also skips the stock
    // query. The rest of the constructor still runs.
    ui::guarded([&] {
        m_info = loadProductInfo(dm.TSCadSimples(), codProduto);
        aux.AbreEstoqueConvertido(codProduto);
    });
    // The empty record lets the rows below be filled without testing for a missing product each
    // time.
    const ProductInfo info = m_info.value_or(ProductInfo{});

    auto left = new QFormLayout;
    // The code needs its own test because QString::number() returns digits even for the empty
    // record.
    addValue(left, QStringLiteral("Código"),
             m_info ? QString::number(info.codProduto) : QString());
    addValue(left, QStringLiteral("Ref."), info.referencia);
    addValue(left, QStringLiteral("Cód. Barras"), info.codBarras);
    addValue(left, QStringLiteral("Fabricante"), info.fabricante);
    addValue(left, QStringLiteral("Nome Comerc."), info.nomeComercial);
    addValue(left, QStringLiteral("Composição"), info.composicao);
    auto right = new QFormLayout;
    addValue(right, QStringLiteral("U.M."), info.unidade);
    addValue(right, QStringLiteral("Pr. Compra"), moneyText(info.precoCompra));
    addValue(right, QStringLiteral("Pr. Custo"), moneyText(info.precoCusto));
    addValue(right, QStringLiteral("Pr. Venda"), moneyText(info.precoVenda));
    // As with the prices, a null commission stays blank, which keeps it distinct from a commission
    // of zero.
    addValue(right, QStringLiteral("Comissão"),
             info.comissao.isNull()
                 ? QString()
                 : data::formatNumber(info.comissao.toDouble(), fieldrules::PercentFormat));
    addValue(right, QStringLiteral("Apresentação"), info.apresentacao);
    auto values = new QHBoxLayout;
    // The stretch factors share the width 3 to 2, so of 500 free pixels about 300 go to the left
    // column.
    values->addLayout(left, 3);
    values->addSpacing(16);
    values->addLayout(right, 2);

    m_stock->setObjectName(QStringLiteral("GridEstoque"));
    m_stock->setDataSource(aux.DsEstoqueConvertido);
    m_stock->setColumns({{QStringLiteral("UNIDADE"), QStringLiteral("Unidade"), 160},
                         {QStringLiteral("SIGLA"), QStringLiteral("Sigla"), 60},
                         {QStringLiteral("PRECOCUSTO"), QStringLiteral("Pr. Custo"), 100},
                         {QStringLiteral("PRECOVENDA"), QStringLiteral("Pr. Venda"), 100},
                         {QStringLiteral("ESTOQUE"), QStringLiteral("Estoque"), 100}});
    m_stock->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);

    m_fechar->setObjectName(QStringLiteral("BtnFechar"));
    bindKey(m_fechar, Qt::Key_Escape);
    connect(m_fechar, &QPushButton::clicked, this, &TFInfoProd::accept);
    auto buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_fechar);

    auto layout = new QVBoxLayout(this);
    layout->addWidget(new FormHeading(m_info ? info.descricao
                                             : QStringLiteral("Produto não encontrado"),
                                      this));
    layout->addLayout(values);
    layout->addWidget(new QLabel(QStringLiteral("Estoque por unidade"), this));
    layout->addWidget(m_stock, 1);
    layout->addLayout(buttons);
}

// Adds one row and remembers its label widget. The text can be selected with the mouse for
// copying, and long values wrap.
void TFInfoProd::addValue(QFormLayout *form, const QString &label, const QString &value)
{
    auto shown = new QLabel(value, this);
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    shown->setStyleSheet(QStringLiteral("font-weight: 600;"));
    shown->setWordWrap(true);
    form->addRow(label, shown);
    m_values.append({label, shown});
}

// Compares labels exactly and returns the first match, so labels need to be unique across both
// columns. An unknown label and a blank value both give an empty string.
QString TFInfoProd::shownValue(const QString &label) const
{
    for (const auto &[name, shown] : m_values) {
        if (name == label)
            return shown->text();
    }
    return {};
}
