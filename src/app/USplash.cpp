/*
 * Shows a borderless window with a progress bar while the program starts. The startup code calls
 * advance once per step; it moves the bar, changes the stage text and paints at once, since the
 * event loop may not be running yet.
 */
#include "USplash.h"

#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The bar is full after this many calls of advance, so a change in the number of startup steps has
// to be matched here.
const int kStartupSteps = 11;

} // namespace

TFSplash::TFSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FSplash"));
    setWindowTitle(QStringLiteral("Dorvane"));
    setFixedSize(480, 270);

    auto *title = new QLabel(QStringLiteral("Dorvane"), this);
    QFont titleFont = title->font();
    titleFont.setPointSize(30);
    titleFont.setBold(true);
    title->setFont(titleFont);

    auto *subtitle = new QLabel(QStringLiteral("Assistência Técnica — Ordens de Serviço"), this);
    QFont subtitleFont = subtitle->font();
    subtitleFont.setPointSize(12);
    subtitle->setFont(subtitleFont);

    m_stage = new QLabel(QStringLiteral("Iniciando..."), this);
    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setRange(0, kStartupSteps);
    Gauge1->setValue(0);
    Gauge1->setTextVisible(false);
    Gauge1->setFixedHeight(14);

    for (QLabel *label : {title, subtitle, m_stage})
        label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 36, 32, 24);
    layout->addWidget(title);
    layout->addWidget(subtitle);
    layout->addStretch();
    layout->addWidget(m_stage);
    layout->addWidget(Gauge1);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TFSplash::advance(const QString &stage)
{
    // Further calls leave the bar full: a twelfth one keeps it at 11.
    Gauge1->setValue(qMin(Gauge1->value() + 1, Gauge1->maximum()));
    if (!stage.isEmpty())
        m_stage->setText(stage);
    repaint();
    // Lets pending window events through but holds back keys and clicks, so that no input is acted
    // on halfway through startup.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFSplash::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient gradient(0, 0, width(), height());
    gradient.setColorAt(0, QColor(0x1F, 0x4E, 0x79));
    gradient.setColorAt(1, QColor(0x2E, 0x86, 0xC1));
    painter.fillRect(rect(), gradient);
    painter.setPen(QColor(255, 255, 255, 60));
    // drawRect draws its right and bottom edges one pixel beyond the given size, so 480 by 270 is
    // cut to 479 by 269 to keep them inside the window.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
