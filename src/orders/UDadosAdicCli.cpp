/*
 * Shows a customer's name above a grid of additional data, in a modeless window bound to two data
 * sources it is given. Each showing moves it to the corner of its screen, and closing it also
 * closes the dataset behind the grid.
 */
#include "orders/UDadosAdicCli.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/DbLabel.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

TFDadosAdicCli::TFDadosAdicCli(data::DataSource *dadosAdic, data::DataSource *order,
                               QWidget *parent)
    : ui::FormBase(parent)
    , LbCliente(new ui::DbLabel(this))
    , GridDados(new ui::DbGrid(this))
    , m_dadosAdic(dadosAdic)
{
    setObjectName(QStringLiteral("FDadosAdicCli"));
    setWindowTitle(QString::fromUtf8("Informações"));
    // Qt deletes the window once it closes, so it must be created with new and not used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setModal(false);
    // Always at the bottom right, wherever it was left.
    setRemembersPosition(false);

    LbCliente->setObjectName(QStringLiteral("LbCliente"));
    LbCliente->bind(order, QStringLiteral("CLIENTE"));
    QFont bold = LbCliente->font();
    bold.setBold(true);
    LbCliente->setFont(bold);
    GridDados->setObjectName(QStringLiteral("GridDados"));
    GridDados->setDataSource(dadosAdic);
    GridDados->setColumns({{QStringLiteral("NOME"), QStringLiteral("Nome"), 150},
                           {QStringLiteral("DESCRICAO"), QString::fromUtf8("Descrição"), 250}});
    GridDados->horizontalHeader()->setStretchLastSection(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    layout->addWidget(LbCliente);
    layout->addWidget(GridDados, 1);
    resize(440, 220);
}

// On a 1920 by 1080 screen, a window of 440 by 220 goes to 1460, 830.
QPoint TFDadosAdicCli::placement(const QSize &screen, const QSize &own)
{
    return {screen.width() - own.width() - 20, screen.height() - own.height() - 30};
}

void TFDadosAdicCli::showEvent(QShowEvent *event)
{
    ui::FormBase::showEvent(event);
    // Placed after the base class has handled the event, with the frame's size, so that title bar
    // and borders count too.
    if (const QScreen *screen = this->screen())
        move(placement(screen->size(), frameGeometry().size()));
}

void TFDadosAdicCli::closeEvent(QCloseEvent *event)
{
    // The source may have no dataset, in which case only the window closes.
    if (data::Dataset *dataset = m_dadosAdic->dataset())
        dataset->close();
    ui::FormBase::closeEvent(event);
}
