#pragma once

#include "platform/ui/BoundLineEdit.h"

namespace ui {

/// An amount box: a typed "," or "." is the decimal separator ",", so 12,5 and
/// 12.5 both give 12,5; other keys do nothing. A pasted text is read whole
/// ("1.234,56", "12.5") and refused with the reason when it is no amount, is
/// negative where negatives are not taken, has more decimals than the box
/// shows or passes 999.999.999.999,99. Out of focus it shows the Brazilian
/// form "1.234,50". Bound to a numeric field or used alone through
/// value()/setValue().
class AmountEdit : public BoundLineEdit
{
    Q_OBJECT

public:
    explicit AmountEdit(QWidget *parent = nullptr);

    void setDecimals(int decimals);
    int decimals() const { return m_decimals; }
    void setAllowNegative(bool allow) { m_allowNegative = allow; }

    double value() const; ///< 0 when empty or not a number
    void setValue(double value);
    bool isBlank() const;
    /// Why the text is not an amount; empty when it is one (or blank).
    QString inputError() const override;

protected:
    void showField(data::Field *field) override;
    void writeField() override;

    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void showValue(double value, bool editing);

    int m_decimals = 2;
    bool m_allowNegative = false;
};

} // namespace ui
