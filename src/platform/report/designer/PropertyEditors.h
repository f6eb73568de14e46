#pragma once

#include <QColor>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QToolButton>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace report {

/// What an empty box says when the selected elements differ in its value.
QString mixedValuesText();

/// A number box that can stand for several elements whose values differ: it
/// then shows nothing until the clerk types a value (taken with Enter or on
/// leaving) or steps one, and reports only such a value, through chosen().
class NumberBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit NumberBox(QWidget *parent);
    /// The unit after the number ("mm"); an empty box shows none.
    void setUnit(const QString &unit);
    void showValue(double value);
    /// Empty; a step goes from \a hint (the first element's value).
    void showMixed(double hint);
    bool isMixed() const { return m_mixed; }

Q_SIGNALS:
    void chosen(double value);

protected:
    QString textFromValue(double value) const override;
    void stepBy(int steps) override;

private:
    void show(double value, bool mixed);
    QString m_unit;
    bool m_mixed = false;
    bool m_typedOverMixed = false;
    bool m_showing = false;
};

/// A length in millimetres with two decimals, shown with a comma; it reports
/// the value when the clerk leaves it or steps it, not on every key.
NumberBox *millimetreBox(QWidget *parent, double minimum = 0, double maximum = 2000);

/// Runs \a take with the text when the clerk hands over what was typed in
/// \a edit (Enter or leaving it); a box left as it was shown reports nothing.
void onTextTaken(QLineEdit *edit, QObject *context, const std::function<void(QString)> &take);
/// Shows a value, or nothing with a hint when the elements differ in it.
void showText(QLineEdit *edit, const QString &value, bool shared,
              const QString &placeholder = QString());
/// Checked, unchecked, or the third state when the elements differ. The
/// third state is only shown: a click sets the box for every element.
void showCheck(QCheckBox *box, bool checked, bool shared);

/// Lets a combo be narrower than its longest entry, so the panel fits its dock.
void fitNarrowPanel(QComboBox *box);

/// A combo of fixed choices, each with the enum value behind it.
class ChoiceBox : public QComboBox
{
    Q_OBJECT

public:
    ChoiceBox(std::initializer_list<std::pair<int, QString>> choices, QWidget *parent);
    int value() const { return currentData().toInt(); }
    void setValue(int value);
    /// No choice shown: the elements differ.
    void showMixed() { setCurrentIndex(-1); }
};

/// A button showing a colour; a click opens the colour dialog, and when
/// \a canBeNone a menu also offers "Sem cor" (an invalid colour).
class ColorButton : public QToolButton
{
    Q_OBJECT

public:
    explicit ColorButton(bool canBeNone, QWidget *parent);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    /// A blank swatch: the elements differ in the colour.
    void showMixed();

Q_SIGNALS:
    void colorChosen(const QColor &color);

private:
    void choose();
    QColor m_color;
};

/// An expression with the check's message under it as it is typed; the text
/// is reported when the clerk presses Enter or leaves the field. A button
/// (and Ctrl+E) opens the expression builder when one is given.
class ExpressionEdit : public QWidget
{
    Q_OBJECT

public:
    /// Edits an expression in a dialog: the new text, nullopt when cancelled.
    using Builder = std::function<std::optional<QString>(const QString &expression)>;

    explicit ExpressionEdit(QWidget *parent);
    void setBuilder(Builder builder);
    /// Opens the builder on the text; what it gives is taken as if typed.
    void openBuilder();
    QString text() const;
    void setText(const QString &text);
    /// Empty, with a hint: the elements differ in the expression.
    void showMixed();
    QLineEdit *lineEdit() const { return m_edit; }
    /// The check's message, empty while the text compiles.
    QString message() const;

Q_SIGNALS:
    /// What the clerk typed, when it was handed over (not for a box left as shown).
    void committed(const QString &text);

private:
    void check();
    QLineEdit *m_edit;
    QToolButton *m_build;
    QLabel *m_message;
    Builder m_builder;
};

} // namespace report
