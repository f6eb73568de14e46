#pragma once

#include "orders/OrderLineForm.h"

class TDmAssistencia;

namespace ui { class AmountEdit; class DbLookupCombo; }

/// A labour line of the order (MOOS): the labour item, whose suggested price
/// becomes the line's value, and the value. F2 opens the labour catalog.
class TFMoOs : public OrderLineForm
{
    Q_OBJECT

public:
    explicit TFMoOs(TDmAssistencia &dm, QWidget *parent = nullptr);

    ui::DbLookupCombo *cbMaoDeObra() const { return m_maoDeObra; }
    ui::AmountEdit *edValor() const { return m_valor; }

    /// F2: the labour search, then the labour list read again.
    void BtnCadastroClick();

protected:
    QString missingValue() const override;
    void showEvent(QShowEvent *event) override;

private:
    TDmAssistencia &m_dm;
    ui::DbLookupCombo *m_maoDeObra;
    ui::AmountEdit *m_valor;
};
