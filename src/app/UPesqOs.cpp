/*
 * Builds the main window and links it to the menu window, which is handed in through
 * setMenuWindow. Each show of this window also asks the menu to bring up the monitoring window, so
 * the menu has to be set before the first show for that to happen then.
 */
#include "UPesqOs.h"

#include "UMenuDV.h"

#include <QLabel>
#include <QStatusBar>
#include <QVBoxLayout>

TFPesqOs::TFPesqOs(QWidget *parent)
    : ui::MainFormBase(parent)
{
    setObjectName(QStringLiteral("FPesqOs"));
    setWindowTitle(QStringLiteral("Ordem de Serviço"));
    setSizeable(true);
    resize(900, 600);

    auto *central = new QWidget(this);
    auto *heading = new QLabel(QStringLiteral("Ordens de Serviço"), central);
    QFont headingFont = heading->font();
    headingFont.setPointSize(16);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->addWidget(heading);
    layout->addStretch();
    setCentralWidget(central);
    statusBar()->showMessage(QStringLiteral("F10 Menu"));

    bindKey(Qt::Key_F10, [this] { MostraMenu(); });
}

void TFPesqOs::MostraMenu()
{
    // Null before setMenuWindow and after the menu is destroyed; F10 then does nothing.
    if (!m_menu)
        return;
    m_menu->show();
    m_menu->raise();
    m_menu->activateWindow();
}

void TFPesqOs::showEvent(QShowEvent *event)
{
    ui::MainFormBase::showEvent(event);
    FormShow();
}

void TFPesqOs::FormShow()
{
    if (m_menu)
        m_menu->MostraMonitoracao();
}
