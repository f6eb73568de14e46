/*
 * Shows the rows of QLocOsPorCli as a notice about a customer's open orders. install registers a
 * hook with the auxiliary module, and each call of that hook builds a fresh window and runs it
 * modally. The dataset must already be filled by then, because the constructor takes the
 * customer's name from its current row.
 */
#include "orders/UMostraOSClienteAberta.h"

#include "catalogs/FormHeading.h"

#include "data/UDmAssistencia.h"
#include "data/UDmAuxiliar.h"
#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Dialogs.h"

#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

TFMostraOSClienteAberta::TFMostraOSClienteAberta(TDmAssistencia &dm, TDmAuxiliar &aux,
                                                 QWidget *parent)
    : ui::FormBase(parent)
    , m_dm(dm)
    , m_aux(aux)
    , m_grid(new ui::DbGrid(this))
{
    setObjectName(QStringLiteral("FMostraOSClienteAberta"));
    setWindowTitle(QStringLiteral("O.S. Aberta do Cliente"));
    resize(520, 320);

    const data::Dataset &orders = *aux.QLocOsPorCli;
    // With a closed or empty dataset the name is empty and the hint begins with "O cliente"
    // instead, so the sentence still reads properly.
    const QString customer = orders.isOpen() && orders.recNo() > 0
                                 ? orders[QStringLiteral("CLIENTE")].asString()
                                 : QString();
    auto hint = new QLabel(QStringLiteral("%1 tem ordens de serviço em aberto. Enter mostra a "
                                          "O.S.; Esc fecha.")
                               .arg(customer.isEmpty() ? QStringLiteral("O cliente") : customer),
                           this);
    hint->setObjectName(QStringLiteral("LbAviso"));
    hint->setWordWrap(true);

    m_grid->setObjectName(QStringLiteral("GridOs"));
    m_grid->setDataSource(aux.DsLocOsPorCli);
    m_grid->setColumns({{QStringLiteral("CODOS"), QStringLiteral("O.S."), 80},
                        {QStringLiteral("DATAABERTURA"), QStringLiteral("Dt.Abertura"), 100},
                        {QStringLiteral("CONDICAO"), QString::fromUtf8("Condição"), 260}});
    // Column 2 is CONDICAO, the last in the list above, which takes the spare width.
    m_grid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);

    auto layout = new QVBoxLayout(this);
    layout->addWidget(new FormHeading(QStringLiteral("O.S. Aberta do Cliente"), this));
    layout->addWidget(hint);
    layout->addWidget(m_grid, 1);

    connect(m_grid, &ui::DbGrid::recordActivated, this, &TFMostraOSClienteAberta::GridEnter);
}

void TFMostraOSClienteAberta::install(TDmAssistencia &dm, TDmAuxiliar &aux)
{
    // The hook keeps references to both modules, so they must outlive its last call. The parent is
    // looked up when the hook runs, not when it is installed.
    aux.setOpenOrdersHook([&dm, &aux] {
        TFMostraOSClienteAberta form(dm, aux, ui::dialogParent());
        form.exec();
    });
}

void TFMostraOSClienteAberta::showEvent(QShowEvent *event)
{
    ui::FormBase::showEvent(event);
    m_grid->setFocus();
}

void TFMostraOSClienteAberta::GridEnter()
{
    const data::Dataset &orders = *m_aux.QLocOsPorCli;
    // Enter on an empty grid does nothing, as there is no order number to read.
    if (!orders.isOpen() || orders.recNo() == 0)
        return;
    const int code = orders[QStringLiteral("CODOS")].asInteger();
    ui::guarded([this, code] { m_dm.MostraDadosOs(code); });
}
