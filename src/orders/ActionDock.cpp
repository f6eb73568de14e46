/*
 * Lays out a centred row of picture buttons and paints the rounded panel behind them. addButton()
 * puts each button into the inner row and makes the dock its event filter; the filter then swaps
 * the icon size as the mouse comes and goes. paintEvent() takes the panel from the geometry of
 * that same row, so the panel follows the buttons.
 */
#include "orders/ActionDock.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

ActionDock::ActionDock(QWidget *parent)
    : QWidget(parent)
    , m_row(new QHBoxLayout)
{
    setObjectName(QStringLiteral("Dock"));
    m_row->setSpacing(10);
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addStretch();
    outer->addLayout(m_row);
    outer->addStretch();
    m_row->setContentsMargins(18, 4, 18, 4);
    setMinimumHeight(kHoverIconSize + 34);
}

QToolButton *ActionDock::addButton(const QString &caption, const QIcon &icon,
                                   std::function<void()> action, int at)
{
    auto *button = new QToolButton(this);
    button->setText(caption);
    button->setIcon(icon);
    button->setIconSize(QSize(kIconSize, kIconSize));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    // Both measures reckon with the hover icon: at least 48 + 36 = 84 wide and 48 + 30 = 78 high,
    // so growing from 40 to 48 does not change the button's height.
    button->setMinimumWidth(kHoverIconSize + 36);
    button->setFixedHeight(kHoverIconSize + 30);
    button->installEventFilter(this);
    connect(button, &QToolButton::clicked, this, std::move(action));
    m_row->insertWidget(at, button, 0, Qt::AlignBottom);
    return button;
}

bool ActionDock::eventFilter(QObject *watched, QEvent *event)
{
    if (auto *button = qobject_cast<QToolButton *>(watched)) {
        if (event->type() == QEvent::Enter)
            button->setIconSize(QSize(kHoverIconSize, kHoverIconSize));
        else if (event->type() == QEvent::Leave)
            button->setIconSize(QSize(kIconSize, kIconSize));
    }
    // The event is watched, not consumed: the button still gets it and does its own hover
    // painting.
    return QWidget::eventFilter(watched, event);
}

void ActionDock::paintEvent(QPaintEvent *)
{
    if (m_row->count() == 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, 0, height());
    shade.setColorAt(0, QColor(0xED, 0xF4, 0xFC));
    shade.setColorAt(1, QColor(0xC9, 0xDC, 0xF0));
    painter.setBrush(shade);
    painter.setPen(QColor(0x9F, 0xBC, 0xDB));
    // The half-pixel inset puts the one-pixel outline on whole pixels, which keeps it sharp under
    // antialiasing.
    painter.drawRoundedRect(QRectF(m_row->geometry()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}
