#pragma once

#include "orders/OrderLineForm.h"

class QLabel;
class QLineEdit;
class TDmAssistencia;
class TDmAuxiliar;

namespace ui { class AmountEdit; }

/// A part line of the order (ITENSOS): the product by its code (Enter) or
/// through the product picker (F3), then quantity, price and commission.
/// Enter in the quantity or the price saves the line.
class TFItenOs : public OrderLineForm
{
    Q_OBJECT

public:
    TFItenOs(TDmAssistencia &dm, TDmAuxiliar &aux, QWidget *parent = nullptr);

    static QString noDescription() { return QStringLiteral("DESCRIÇÃO DO PRODUTO"); }
    static QString productNotFound()
    {
        return QStringLiteral("Produto não cadastrado ou inativado");
    }

    /// The product's description shown for a line being changed.
    void setDescricao(const QString &descricao);

    QLineEdit *edCodigo() const { return m_codigo; }
    QLabel *lbDescricao() const { return m_descricao; }
    ui::AmountEdit *edQtd() const { return m_qtd; }
    ui::AmountEdit *edValor() const { return m_valor; }
    ui::AmountEdit *edComissao() const { return m_comissao; }

    /// Enter in the code box: the product-code lookup for the shop's branch.
    void EdCodigoEnter();
    /// F3: the product picker.
    void BtnPesquisarClick();

protected:
    QString missingValue() const override;
    void showEvent(QShowEvent *event) override;

private:
    /// The line takes the product, its price and its commission, as labour
    /// and technicians take theirs.
    void takeProduct(const QVariant &codProduto, const QVariant &codUnidade,
                     const QString &descricao, const QVariant &precoVenda,
                     const QVariant &comissao);

    TDmAssistencia &m_dm;
    TDmAuxiliar &m_aux;
    QLineEdit *m_codigo;
    QLabel *m_descricao;
    ui::AmountEdit *m_qtd;
    ui::AmountEdit *m_valor;
    ui::AmountEdit *m_comissao;
};
