/*
 * Counts open service orders per condition and shows them in a grid and a bar chart, both fed from
 * the shared dataset QOsSituacao. startCount hands that dataset's SQL and parameters to the
 * counter; the counter's counted signal leads to showCount, which opens the dataset on the
 * delivered rows, and the dataset's opened signal leads to rebuildChart. On failure the dataset is
 * closed and the chart emptied before the error is shown. The counter is dropped when the main
 * connection is about to go, and startCount makes a new one once it is back.
 */
#include "UMonitoracao.h"

#include "BackupAgeLabel.h"

#include "data/OsSituacaoCounter.h"
#include "data/UDmAssistencia.h"
#include "data/UDmAuxiliar.h"
#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/WindowPosition.h"

#include <QBarCategoryAxis>
#include <QHorizontalBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

TFMonitoracao::TFMonitoracao(TDmAuxiliar &aux, QWidget *menuWindow, QWidget *parent)
    : ui::FormBase(parent)
    , m_aux(aux)
    , m_source(new data::DataSource(aux.QOsSituacao, this))
    , m_menuWindow(menuWindow)
{
    setObjectName(QStringLiteral("FMonitoracao"));
    setWindowTitle(QStringLiteral("Monitoramento"));
    // A tool window of the window that owns it: it stays beside that window
    // and never covers the editor, the dialogs or the previews opened over it.
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool);
    // This window can still be open when the main window closes, so it must not count as one that
    // keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    setModal(false);
    setSizeable(true);

    GridSituacao = new ui::DbGrid(this);
    GridSituacao->setObjectName(QStringLiteral("GridSituacao"));
    GridSituacao->setDataSource(m_source);
    GridSituacao->setColumns({{QStringLiteral("DESCRICAO"), QStringLiteral("Situação"), 180},
                              {QStringLiteral("QTD"), QStringLiteral("Qtd"), 50}});
    // The count takes what the names leave, so no blank strip follows the columns.
    GridSituacao->horizontalHeader()->setStretchLastSection(true);

    auto *chart = new QChart;
    chart->legend()->hide();
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setBackgroundRoundness(0);
    ChartSituacao = new QChartView(chart, this);
    ChartSituacao->setObjectName(QStringLiteral("ChartSituacao"));
    ChartSituacao->setRenderHint(QPainter::Antialiasing);
    ChartSituacao->setMinimumWidth(320);

    auto *layout = new QHBoxLayout;
    layout->setSpacing(6);
    GridSituacao->setMinimumWidth(250);
    layout->addWidget(GridSituacao, 2);
    layout->addWidget(ChartSituacao, 3);
    LbCopiaSeguranca = new app::BackupAgeLabel(aux.main(), this);
    auto *window = new QVBoxLayout(this);
    window->setContentsMargins(6, 6, 6, 6);
    window->addLayout(layout, 1);
    window->addWidget(LbCopiaSeguranca);
    // Settled before the first show: the default place depends on the height.
    resize(QSize(700, 250).expandedTo(minimumSizeHint()));

    TimerAtualiza = new QTimer(this);
    TimerAtualiza->setInterval(kRefreshMs);
    connect(TimerAtualiza, &QTimer::timeout, this, &TFMonitoracao::TimerAtualizaTimer);
    connect(TimerAtualiza, &QTimer::timeout, LbCopiaSeguranca, &app::BackupAgeLabel::refresh);

    // showCount relies on this to redraw the chart; the grid follows the same dataset through
    // m_source.
    connect(aux.QOsSituacao, &data::Dataset::opened, this, &TFMonitoracao::rebuildChart);
    // The count's connection follows the main one: it goes (ending a count
    // that runs) before the main connection does, and comes back with it.
    connect(&aux.main(), &TDmAssistencia::aboutToDisconnect, this, [this] { m_counter.reset(); });
    connect(&aux.main(), &TDmAssistencia::connected, this, &TFMonitoracao::startCount);
    // Draws the axes, or the bars of a dataset that is already open, until the first count
    // arrives.
    rebuildChart();
    startCount();
    TimerAtualiza->start();
}

TFMonitoracao::~TFMonitoracao()
{
    saveState();
}

// With a menu frame at x 100 and 300 wide, a screen 1080 high and an own height of 280, the result
// is 100 + 300 + 10 = 410 across and 1080 - 280 - 35 = 765 down.
QPoint TFMonitoracao::defaultPlacement(const QRect &menuFrame, int screenHeight, int ownHeight)
{
    return {menuFrame.x() + menuFrame.width() + 10, screenHeight - ownHeight - 35};
}

std::optional<QPoint> TFMonitoracao::defaultPosition() const
{
    const QScreen *target = screen();
    const int screenHeight = target ? target->geometry().height() : 768;
    // The menu may be gone by now; the QPointer is then null, and the empty rectangle puts the
    // window at x 10.
    const QRect menuFrame = m_menuWindow ? m_menuWindow->frameGeometry() : QRect();
    return defaultPlacement(menuFrame, screenHeight, frameGeometry().height());
}

void TFMonitoracao::showEvent(QShowEvent *event)
{
    ui::FormBase::showEvent(event);
    // The frame is known only now; the default place counts it in the height.
    if (!ui::readWindowGeometry(ui::formName(this)).position)
        move(*defaultPosition());
    // Loaded on the first show only: the layout is written on destruction, so loading it again on
    // a later show would undo column changes made since.
    if (!m_layoutLoaded) {
        m_layoutLoaded = true;
        GridSituacao->loadLayout(layoutPath());
    }
}

void TFMonitoracao::startCount()
{
    if (!m_aux.main().isConnected())
        return;
    // Made on first need and again after a disconnect has dropped it, so it takes the connection
    // parameters of that moment.
    if (!m_counter) {
        m_counter = std::make_unique<data::OsSituacaoCounter>(m_aux.main().connectionParams());
        connect(m_counter.get(), &data::OsSituacaoCounter::counted, this,
                &TFMonitoracao::showCount);
        connect(m_counter.get(), &data::OsSituacaoCounter::failed, this,
                &TFMonitoracao::showFailure);
    }
    m_counter->count(m_aux.QOsSituacao->sqlText(), m_aux.QOsSituacao->params().values());
}

bool TFMonitoracao::isCounting() const
{
    return m_counter && m_counter->isCounting();
}

void TFMonitoracao::TimerAtualizaTimer()
{
    startCount();
}

void TFMonitoracao::showCount(const QVector<fb::Column> &columns, const QVector<QVariant> &values)
{
    ui::guarded([&] { m_aux.QOsSituacao->openOnRows(columns, values); });
}

void TFMonitoracao::showFailure(const QString &message)
{
    // The error box waits for a person while the timer would go on firing and
    // pile up boxes; the clock stands still until it is answered.
    const bool running = TimerAtualiza->isActive();
    TimerAtualiza->stop();
    // The dataset is closed rather than opened here, so the chart is rebuilt by hand; chartValues
    // gives an empty list for a closed dataset, and old bars do not stay behind the error box.
    ui::guarded([this] { m_aux.QOsSituacao->close(); });
    rebuildChart();
    ui::dialogs().error(message);
    if (running)
        TimerAtualiza->start();
}

QList<QPair<QString, int>> TFMonitoracao::chartValues() const
{
    QList<QPair<QString, int>> values;
    const data::Dataset &counts = *m_aux.QOsSituacao;
    if (!counts.isOpen())
        return values;
    // The columns are found by name, so their order in the query is free; if either is missing,
    // the list stays empty.
    const int description = counts.fieldNames().indexOf(QStringLiteral("DESCRICAO"));
    const int count = counts.fieldNames().indexOf(QStringLiteral("QTD"));
    if (description < 0 || count < 0)
        return values;
    for (int row = 0; row < counts.fetchedCount(); ++row) {
        values.append({counts.rowValue(row, description).toString().trimmed(),
                       counts.rowValue(row, count).toInt()});
    }
    return values;
}

void TFMonitoracao::rebuildChart()
{
    QChart *chart = ChartSituacao->chart();
    chart->removeAllSeries();
    // removeAllSeries deletes the series itself, but removeAxis hands ownership back to the
    // caller, so without the delete each refresh would leak the old axes.
    const QList<QAbstractAxis *> axes = chart->axes();
    for (QAbstractAxis *axis : axes) {
        chart->removeAxis(axis);
        delete axis;
    }

    const QList<QPair<QString, int>> values = chartValues();
    auto *set = new QBarSet(QStringLiteral("O.S. abertas"));
    set->setColor(QColor(0x2E, 0x86, 0xC1));
    set->setLabelColor(Qt::black);
    QStringList categories;
    int highest = 0;
    // Bars from the top down in the list's order.
    for (auto it = values.crbegin(); it != values.crend(); ++it) {
        categories.append(it->first);
        set->append(it->second);
        highest = qMax(highest, it->second);
    }
    auto *series = new QHorizontalBarSeries;
    series->append(set);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    // The series has to be in the chart before an axis can be attached to it, and each axis is
    // likewise added before it is attached.
    chart->addSeries(series);

    auto *categoryAxis = new QBarCategoryAxis;
    categoryAxis->append(categories);
    chart->addAxis(categoryAxis, Qt::AlignLeft);
    series->attachAxis(categoryAxis);

    auto *valueAxis = new QValueAxis;
    valueAxis->setRange(0, qMax(1, highest + 1));
    valueAxis->setLabelFormat(QStringLiteral("%d"));
    // Low counts get one tick per whole number: a highest of 3 gives the range 0 to 4 and 5 ticks.
    // With the default 5 ticks, a range of 0 to 2 would step by 0.5 and the %d labels would repeat
    // numbers.
    if (highest < 5)
        valueAxis->setTickCount(highest + 2);
    else
        valueAxis->applyNiceNumbers();
    chart->addAxis(valueAxis, Qt::AlignBottom);
    series->attachAxis(valueAxis);
}

QString TFMonitoracao::layoutPath() const
{
    return ui::gridLayoutPath(ui::formName(this), GridSituacao->objectName());
}

void TFMonitoracao::saveState()
{
    // Runs from the destructor, which no exception may leave. The geometry is written only while
    // the window is visible, so a hidden one keeps the position stored before.
    ui::guardedQuietly([this] {
        if (isVisible())
            ui::writeWindowGeometry(ui::formName(this), this, true);
        GridSituacao->saveLayout(layoutPath());
    });
}
