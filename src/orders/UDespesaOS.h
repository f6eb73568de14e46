#pragma once

#include "orders/OrderLineForm.h"

class TDmAssistencia;

namespace ui { class AmountEdit; class DbLookupCombo; }

/// An expense line of the order (DESPESASOS): the kind of expense and its
/// value. F2 registers a new kind of expense and chooses it.
class TFDespesaOS : public OrderLineForm
{
    Q_OBJECT

public:
    explicit TFDespesaOS(TDmAssistencia &dm, QWidget *parent = nullptr);

    ui::DbLookupCombo *cbDespesa() const { return m_despesa; }
    ui::AmountEdit *edValor() const { return m_valor; }

    /// F2: "Cadastrar Tipo de Despesa".
    void BtnCadastroClick();

protected:
    QString missingValue() const override;
    void showEvent(QShowEvent *event) override;

private:
    void registerExpenseType(const QString &descricao);

    TDmAssistencia &m_dm;
    ui::DbLookupCombo *m_despesa;
    ui::AmountEdit *m_valor;
};
