/*
 * Shows the progress of work that runs on the interface thread without returning to the event
 * loop, so text and bar are painted directly. The bar is a busy indicator until setMax() gives it
 * a total; step() goes through setPosition(), which stops at that total.
 */
#include "platform/ui/UProgresso.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

TFProgresso::TFProgresso(const QString &caption, QWidget *parent)
    : QDialog(parent)
    , m_label(new QLabel(this))
    , m_bar(new QProgressBar(this))
{
    setObjectName(QStringLiteral("FProgresso"));
    setWindowTitle(caption);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    m_label->setMinimumWidth(320);
    m_bar->setRange(0, 0);
    m_bar->setTextVisible(true);
    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);
    layout->addWidget(m_label);
    layout->addWidget(m_bar);
}

void TFProgresso::setText(const QString &text)
{
    m_label->setText(text);
    m_label->repaint();
}

QString TFProgresso::text() const
{
    return m_label->text();
}

void TFProgresso::setMax(int maximum)
{
    m_bar->setRange(0, maximum);
    // QProgressBar starts at -1; zero here makes the first step() give 1.
    m_bar->setValue(0);
}

int TFProgresso::max() const
{
    return m_bar->maximum();
}

void TFProgresso::step(int by)
{
    setPosition(m_bar->value() + by);
}

void TFProgresso::setPosition(int position)
{
    // QProgressBar ignores values above its maximum, so an overshoot is cut: at 8 of 10, step(5)
    // gives 10.
    m_bar->setValue(qMin(position, m_bar->maximum()));
    // The task holds the event loop; paint now or the bar stays still.
    if (isVisible())
        m_bar->repaint();
}

int TFProgresso::position() const
{
    return m_bar->value();
}
