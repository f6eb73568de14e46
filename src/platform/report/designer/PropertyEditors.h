#pragma once

#include <QColor>
#include <QComboBox>
#include <QToolButton>
#include <QWidget>

#include <initializer_list>
#include <utility>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;

namespace report {

/// A length in millimetres with two decimals, shown with a comma; it reports
/// the value when the clerk leaves it or steps it, not on every key.
QDoubleSpinBox *millimetreBox(QWidget *parent, double minimum = 0, double maximum = 2000);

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

Q_SIGNALS:
    void colorChosen(const QColor &color);

private:
    void choose();
    QColor m_color;
};

/// An expression with the check's message under it as it is typed; the text
/// is reported when the clerk presses Enter or leaves the field.
class ExpressionEdit : public QWidget
{
    Q_OBJECT

public:
    explicit ExpressionEdit(QWidget *parent);
    QString text() const;
    void setText(const QString &text);
    QLineEdit *lineEdit() const { return m_edit; }
    /// The check's message, empty while the text compiles.
    QString message() const;

Q_SIGNALS:
    void committed(const QString &text);

private:
    void check();
    QLineEdit *m_edit;
    QLabel *m_message;
};

} // namespace report
