/*
 * Provides the small editors property panels are built from: numbers, texts, checks, choices,
 * colours and expressions. Most have two ways of showing: one value, or a mixed state for several
 * elements whose values differ. Showing a value from code is kept apart from the user's choosing
 * one, and only the latter emits chosen, colorChosen or committed or calls the take callback. A
 * panel can therefore refresh its editors without causing new changes.
 */
#include "platform/report/designer/PropertyEditors.h"

#include "platform/report/expr/Expression.h"
#include "platform/ui/FormKeys.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

namespace report {

QString mixedValuesText()
{
    return QStringLiteral("(vários valores)");
}

NumberBox::NumberBox(QWidget *parent)
    : QDoubleSpinBox(parent)
{
    // textEdited comes from the user's typing alone, so the setText() in show() does not end the
    // mixed state.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        if (!m_mixed)
            return;
        // From the first key on, the box shows what is typed.
        m_mixed = false;
        m_typedOverMixed = true;
        lineEdit()->setPlaceholderText(QString());
    });
    // Clearing the flag here keeps editingFinished, which follows, from emitting the same choice
    // again.
    connect(this, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        if (m_showing)
            return;
        m_typedOverMixed = false;
        Q_EMIT chosen(value);
    });
    // A typed value equal to the first element's is no change of the box's
    // value, yet the clerk chose it for all of them.
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] {
        // With 5 held under the mixed state, typing 5 and Enter leaves the value as it was, so
        // valueChanged is silent and chosen(5) comes from here.
        if (!m_typedOverMixed)
            return;
        m_typedOverMixed = false;
        Q_EMIT chosen(value());
    });
}

// The unit is remembered but not shown while mixed, where it would stand alone in an empty box;
// show() sets it later.
void NumberBox::setUnit(const QString &unit)
{
    m_unit = unit;
    setSuffix(m_mixed ? QString() : unit);
}

void NumberBox::showValue(double value)
{
    show(value, false);
}

void NumberBox::showMixed(double hint)
{
    show(hint, true);
}

// The state is set before the value because setSuffix() and setValue() format the text through
// textFromValue(), which reads m_mixed. m_showing covers the whole change, so chosen is not
// emitted.
void NumberBox::show(double value, bool mixed)
{
    m_showing = true;
    m_mixed = mixed;
    m_typedOverMixed = false;
    setSuffix(mixed ? QString() : m_unit);
    setValue(value);
    // The value may be the one shown already: the text follows the state anyway.
    lineEdit()->setText(textFromValue(this->value()));
    lineEdit()->setPlaceholderText(mixed ? mixedValuesText() : QString());
    m_showing = false;
}

// While mixed the box still holds the hint as its value; only its text is blank.
QString NumberBox::textFromValue(double value) const
{
    return m_mixed ? QString() : QDoubleSpinBox::textFromValue(value);
}

// Leaves the mixed state first, so that the new value is formatted as a number. The step starts
// from the hint: 5 with a step of 0.5 becomes 5.5, which valueChanged then reports as chosen for
// all the elements.
void NumberBox::stepBy(int steps)
{
    m_mixed = false;
    m_typedOverMixed = false;
    lineEdit()->setPlaceholderText(QString());
    QDoubleSpinBox::stepBy(steps);
}

NumberBox *millimetreBox(QWidget *parent, double minimum, double maximum)
{
    auto *box = new NumberBox(parent);
    box->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    box->setDecimals(2);
    box->setRange(minimum, maximum);
    box->setSingleStep(0.5);
    box->setUnit(QStringLiteral(" mm"));
    // Without keyboard tracking, typing 125 reports one change when the entry is finished, instead
    // of 1, 12 and 125.
    box->setKeyboardTracking(false);
    box->setAccelerated(true);
    return box;
}

// Calls take only for text the user typed. editingFinished comes on Enter and again when the focus
// leaves; clearing the flag before take means the second one finds nothing to hand over.
void onTextTaken(QLineEdit *edit, QObject *context, const std::function<void(QString)> &take)
{
    QObject::connect(edit, &QLineEdit::editingFinished, context, [edit, take] {
        if (!edit->isModified())
            return;
        edit->setModified(false);
        take(edit->text());
    });
}

// setText() also clears the modified flag, so a value shown from code is not taken as typed. The
// cursor goes to the start so that a long text shows its beginning.
void showText(QLineEdit *edit, const QString &value, bool shared, const QString &placeholder)
{
    edit->setText(shared ? value : QString());
    edit->setCursorPosition(0);
    edit->setPlaceholderText(shared ? placeholder : mixedValuesText());
}

void showCheck(QCheckBox *box, bool checked, bool shared)
{
    // The third state exists only while the values differ; with a shared value, a click goes
    // between checked and unchecked.
    box->setTristate(!shared);
    box->setCheckState(!shared ? Qt::PartiallyChecked : checked ? Qt::Checked : Qt::Unchecked);
}

// Bases the width hint on 8 characters and an icon rather than on the longest entry, which could
// force the panel wider.
void fitNarrowPanel(QComboBox *box)
{
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(8);
}

ChoiceBox::ChoiceBox(std::initializer_list<std::pair<int, QString>> choices, QWidget *parent)
    : QComboBox(parent)
{
    for (const auto &[value, text] : choices)
        addItem(text, value);
    fitNarrowPanel(this);
}

void ChoiceBox::setValue(int value)
{
    // A value that is not among the choices gives index -1, and the first entry is shown instead.
    setCurrentIndex(std::max(0, findData(value)));
}

ColorButton::ColorButton(bool canBeNone, QWidget *parent)
    : QToolButton(parent)
{
    setIconSize(QSize(36, 14));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(this, &QToolButton::clicked, this, &ColorButton::choose);
    // With a menu the button has two parts: the button itself opens the colour dialog, the arrow
    // beside it the menu. An invalid QColor stands for no colour, both in m_color and in
    // colorChosen.
    if (canBeNone) {
        auto *menu = new QMenu(this);
        menu->addAction(QStringLiteral("Escolher cor..."), this, &ColorButton::choose);
        menu->addAction(QStringLiteral("Sem cor"), this, [this] {
            setColor(QColor());
            Q_EMIT colorChosen(QColor());
        });
        setMenu(menu);
        setPopupMode(QToolButton::MenuButtonPopup);
    }
    setColor(QColor());
}

// Only shows the colour, without emitting; those who choose one emit colorChosen themselves.
void ColorButton::setColor(const QColor &color)
{
    m_color = color;
    QPixmap swatch(iconSize());
    swatch.fill(Qt::transparent);
    QPainter painter(&swatch);
    painter.setPen(QColor(0x7F, 0x8C, 0x99));
    if (color.isValid()) {
        painter.setBrush(color);
        // The outline of a one-pixel pen reaches one pixel past the rectangle given: 35 by 13
        // fills the 36 by 14 swatch without losing its right and bottom edges.
        painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    } else {
        painter.setBrush(Qt::white);
        painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
        painter.drawLine(swatch.rect().bottomLeft(), swatch.rect().topRight());
    }
    // Painting has to end before the pixmap is copied into the icon.
    painter.end();
    setIcon(QIcon(swatch));
    setToolTip(color.isValid() ? color.name() : QStringLiteral("Sem cor"));
}

void ColorButton::showMixed()
{
    // The colour is forgotten, so the dialog opened from the mixed state starts at black.
    m_color = QColor();
    QPixmap swatch(iconSize());
    swatch.fill(Qt::transparent);
    QPainter painter(&swatch);
    painter.setPen(QPen(QColor(0x7F, 0x8C, 0x99), 1, Qt::DotLine));
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    painter.end();
    setIcon(QIcon(swatch));
    setToolTip(mixedValuesText());
}

void ColorButton::choose()
{
    const QColor chosen = QColorDialog::getColor(m_color.isValid() ? m_color : Qt::black, this,
                                                 QStringLiteral("Cor"),
                                                 QColorDialog::ShowAlphaChannel);
    // A cancelled dialog returns an invalid colour, which must not be mistaken for the choice of
    // no colour.
    if (!chosen.isValid())
        return;
    setColor(chosen);
    Q_EMIT colorChosen(chosen);
}

ExpressionEdit::ExpressionEdit(QWidget *parent)
    : QWidget(parent)
    , m_edit(new QLineEdit(this))
    , m_build(new QToolButton(this))
    , m_message(new QLabel(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    auto *line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(2);
    line->addWidget(m_edit, 1);
    line->addWidget(m_build);
    layout->addLayout(line);
    layout->addWidget(m_message);
    m_build->setText(QStringLiteral("…"));
    m_build->setToolTip(QStringLiteral("Editor de expressão (Ctrl+E)"));
    // The button does not take the focus when clicked, so the click does not end the editing and
    // commit a half-typed text before the builder opens.
    m_build->setFocusPolicy(Qt::NoFocus);
    m_build->hide();
    connect(m_build, &QToolButton::clicked, this, &ExpressionEdit::openBuilder);
    auto *build = new QAction(this);
    build->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    // The shortcut works only while the focus is inside this editor, so several of them can share
    // a window without a clash.
    build->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(build, &QAction::triggered, this, &ExpressionEdit::openBuilder);
    addAction(build);
    m_message->setWordWrap(true);
    m_message->setStyleSheet(QStringLiteral("color: #a01010;"));
    // Always shown, of no height while the expression compiles: a wrapping
    // label that comes and goes makes Qt 6.4's QFormLayout write past its rows.
    m_message->setMaximumHeight(0);
    m_edit->setProperty(ui::FormKeys::kTakesEnter, true);
    // Covers typing only; the methods that set the text from code call check() themselves.
    connect(m_edit, &QLineEdit::textEdited, this, &ExpressionEdit::check);
    onTextTaken(m_edit, this, [this](const QString &text) { Q_EMIT committed(text.trimmed()); });
}

void ExpressionEdit::setBuilder(Builder builder)
{
    // An empty builder hides the button and also turns the shortcut into a no-op, through the test
    // in openBuilder().
    m_builder = std::move(builder);
    m_build->setVisible(bool(m_builder));
}

void ExpressionEdit::openBuilder()
{
    if (!m_builder)
        return;
    const std::optional<QString> built = m_builder(m_edit->text().trimmed());
    m_edit->setFocus();
    // If the builder is given up or returns the same text, anything typed stays marked as modified
    // and is committed when editing ends.
    if (!built || *built == m_edit->text().trimmed())
        return;
    // setText() clears the modified flag, so leaving the box later does not commit the built text
    // a second time.
    m_edit->setText(*built);
    check();
    Q_EMIT committed(*built);
}

QString ExpressionEdit::text() const
{
    return m_edit->text().trimmed();
}

void ExpressionEdit::setText(const QString &text)
{
    showText(m_edit, text, true);
    check();
}

void ExpressionEdit::showMixed()
{
    showText(m_edit, QString(), false);
    check();
}

QString ExpressionEdit::message() const
{
    return m_message->text();
}

// Only informs: a text that does not compile is still committed, with the reason shown below it.
// It reads the trimmed text, the same form that is committed.
void ExpressionEdit::check()
{
    const QString reason = Expression::check(m_edit->text().trimmed());
    m_message->setText(reason);
    m_message->setMaximumHeight(reason.isEmpty() ? 0 : QWIDGETSIZE_MAX);
}

} // namespace report
