#include "platform/report/designer/PropertyEditors.h"

#include "platform/report/expr/Expression.h"
#include "platform/ui/FormKeys.h"

#include <QColorDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

namespace report {

QDoubleSpinBox *millimetreBox(QWidget *parent, double minimum, double maximum)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    box->setDecimals(2);
    box->setRange(minimum, maximum);
    box->setSingleStep(0.5);
    box->setSuffix(QStringLiteral(" mm"));
    box->setKeyboardTracking(false);
    box->setAccelerated(true);
    return box;
}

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
    setCurrentIndex(std::max(0, findData(value)));
}

ColorButton::ColorButton(bool canBeNone, QWidget *parent)
    : QToolButton(parent)
{
    setIconSize(QSize(36, 14));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(this, &QToolButton::clicked, this, &ColorButton::choose);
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

void ColorButton::setColor(const QColor &color)
{
    m_color = color;
    QPixmap swatch(iconSize());
    swatch.fill(Qt::transparent);
    QPainter painter(&swatch);
    painter.setPen(QColor(0x7F, 0x8C, 0x99));
    if (color.isValid()) {
        painter.setBrush(color);
        painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    } else {
        painter.setBrush(Qt::white);
        painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
        painter.drawLine(swatch.rect().bottomLeft(), swatch.rect().topRight());
    }
    painter.end();
    setIcon(QIcon(swatch));
    setToolTip(color.isValid() ? color.name() : QStringLiteral("Sem cor"));
}

void ColorButton::choose()
{
    const QColor chosen = QColorDialog::getColor(m_color.isValid() ? m_color : Qt::black, this,
                                                 QStringLiteral("Cor"),
                                                 QColorDialog::ShowAlphaChannel);
    if (!chosen.isValid())
        return;
    setColor(chosen);
    Q_EMIT colorChosen(chosen);
}

ExpressionEdit::ExpressionEdit(QWidget *parent)
    : QWidget(parent)
    , m_edit(new QLineEdit(this))
    , m_message(new QLabel(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(m_edit);
    layout->addWidget(m_message);
    m_message->setWordWrap(true);
    m_message->setStyleSheet(QStringLiteral("color: #a01010;"));
    m_message->hide();
    m_edit->setProperty(ui::FormKeys::kTakesEnter, true);
    connect(m_edit, &QLineEdit::textEdited, this, &ExpressionEdit::check);
    connect(m_edit, &QLineEdit::editingFinished, this,
            [this] { Q_EMIT committed(m_edit->text().trimmed()); });
}

QString ExpressionEdit::text() const
{
    return m_edit->text().trimmed();
}

void ExpressionEdit::setText(const QString &text)
{
    m_edit->setText(text);
    m_edit->setCursorPosition(0);
    check();
}

QString ExpressionEdit::message() const
{
    return m_message->isHidden() ? QString() : m_message->text();
}

void ExpressionEdit::check()
{
    const QString reason = Expression::check(m_edit->text().trimmed());
    m_message->setText(reason);
    m_message->setVisible(!reason.isEmpty());
}

} // namespace report
