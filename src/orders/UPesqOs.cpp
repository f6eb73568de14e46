/*
 * Shows the service orders in a grid, narrows them by code, requester, serial number, customer,
 * condition, description or opening date, and hands the current one to the commands that create,
 * edit, close or delete it. Buttons, keys and the popup menu lead to the same handlers, which
 * build a filter and pass it to runSearch; that loads QPesqOS, which feeds the grid through
 * DsPesqOS. The filter and mode of the last successful search are kept, so the list can be
 * reloaded after an order changes. Both datasets lack a transaction until the data module is
 * connected, so no search may run before useConnection(true).
 */
#include "orders/UPesqOs.h"

#include "orders/ActionDock.h"
#include "orders/DockIcons.h"
#include "orders/OpeningDateFilters.h"
#include "orders/OrderListColumns.h"
#include "orders/PrintCommands.h"
#include "orders/UDadosAdicCli.h"
#include "orders/ULocClientes.h"
#include "orders/ULocDescricao.h"

#include "catalogs/CatalogSpecs.h"
#include "catalogs/FormHeading.h"
#include "catalogs/ProductSearchOpen.h"
#include "catalogs/UEscolhaCondicao.h"
#include "data/UDmAssistencia.h"
#include "data/UDmAuxiliar.h"
#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/fb/Transaction.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/UConfigGrids.h"
#include "platform/ui/WindowDrag.h"
#include "platform/ui/WindowPosition.h"
#include "reports/AnalysisMenu.h"

#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using orders::OrderFilter;
using orders::OrderSearch;

namespace {

// Besides being the object name, this is the key for the stored window geometry and, with
// kGridName, for the layout file paths. Changing either name loses sight of what users have
// already saved.
const QString kFormName = QStringLiteral("FPesqOs");
const QString kGridName = QStringLiteral("Grid");
const QString kTable = QStringLiteral("OS");
const QColor kClosedOrderText(0x00, 0x80, 0x00);

// Without a focus policy a mouse click leaves the focus in the grid or the code box, so the
// keyboard user's place is not lost when a search is cancelled.
QPushButton *filterButton(const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

// The order of the steps matters: the grid needs DsPesqOS from createDatasets, bindKeys needs the
// buttons from createControls, and setUpGrid needs both grid and dataset. The first search comes
// last, when the columns and row colours are in place.
TFPesqOs::TFPesqOs(TDmAssistencia &dm, TDmAuxiliar &aux, QWidget *parent)
    : ui::MainFormBase(parent)
    , m_dm(dm)
    , m_aux(aux)
    , m_commands(dm, aux, *this)
{
    setObjectName(kFormName);
    setWindowTitle(QString::fromUtf8("Ordem de Serviço"));
    setWindowFlag(Qt::FramelessWindowHint);
    setSizeable(true);
    new ui::WindowDrag(this);

    createDatasets();
    createControls();
    buildPopupMenu();
    bindKeys();
    orders::addPrintCommands(*this, m_dm, m_aux);
    setUpGrid();

    // On every connection the datasets get their transaction before the search that uses it. The
    // handler also serves a reconnection, which brings the list back to the open orders.
    connect(&m_dm, &TDmAssistencia::connected, this, [this] {
        useConnection(true);
        PesquisaInicial();
    });
    // Detaches the datasets while the connection still exists, so that they do not keep a pointer
    // to a transaction that is about to end.
    connect(&m_dm, &TDmAssistencia::aboutToDisconnect, this, [this] { useConnection(false); });
    // When the data module was connected before this window was built, its signal has already
    // passed, so the same two steps are taken here.
    if (m_dm.isConnected()) {
        useConnection(true);
        PesquisaInicial();
    }
}

// The information window works on DsDAdosAdic and DsPesqOS, which are children of this object and
// were created earlier. Qt deletes children in order of creation, so the window is deleted here
// first, while its data sources still exist. Deleting a null pointer is harmless when it was never
// opened.
TFPesqOs::~TFPesqOs()
{
    delete m_informacoes;
}

// Both datasets start with a null transaction and are only described here; useConnection supplies
// the transaction later, and the searches replace the SQL set for QPesqOS.
void TFPesqOs::createDatasets()
{
    QPesqOS = new data::Dataset(QStringLiteral("QPesqOS"), nullptr, this);
    QPesqOS->setSql(OrderSearch::sql(OrderSearch::openOrders()));
    orders::labelOrderListFields(*QPesqOS);
    DsPesqOS = new data::DataSource(QPesqOS, this);
    DsPesqOS->setObjectName(QStringLiteral("DsPesqOS"));

    QDAdosAdic = new data::Dataset(QStringLiteral("QDAdosAdic"), nullptr, this);
    QDAdosAdic->setSql({QStringLiteral("select * from DADOSADICCLIENTES"),
                        QStringLiteral("WHERE CODCLIENTE=:CODCLIENTE")});
    // Links the customer query to the order list, the source of :CODCLIENTE; no code here sets
    // that parameter by hand. The list's SQL must therefore keep delivering CODCLIENTE.
    QDAdosAdic->setMasterSource(DsPesqOS);
    DsDAdosAdic = new data::DataSource(QDAdosAdic, this);
    DsDAdosAdic->setObjectName(QStringLiteral("DsDAdosAdic"));
}

// The list and its customer detail always share one transaction, so both read the same state of
// the database. Passing false detaches them with a null pointer.
void TFPesqOs::useConnection(bool connected)
{
    fb::Transaction *transaction = connected ? &m_dm.TsAssistencia() : nullptr;
    QPesqOS->setTransaction(transaction);
    QDAdosAdic->setTransaction(transaction);
}

void TFPesqOs::createControls()
{
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("PnlPrincipal"));
    central->setStyleSheet(QStringLiteral(
        "QWidget#PnlPrincipal { border: 1px solid #1f4e79; background: palette(window); }"));

    Grid = new ui::DbGrid(central);
    Grid->setObjectName(kGridName);
    Grid->setDataSource(DsPesqOS);
    Dock = new ActionDock(central);
    using orders::DockIcon;
    Dock->addButton(QStringLiteral("Nova OS"), orders::dockIcon(DockIcon::NewOrder),
                    [this] { m_commands.Novo(); });
    Dock->addButton(QStringLiteral("Liberar Finalizar"), orders::dockIcon(DockIcon::Billing),
                    [this] { m_commands.FinalizarLiberar(); });
    Dock->addButton(QStringLiteral("Alterar"), orders::dockIcon(DockIcon::Edit),
                    [this] { m_commands.Alterar(); });
    Dock->addButton(QStringLiteral("Sair"), orders::dockIcon(DockIcon::Exit), [this] { close(); });

    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(10, 10, 10, 6);
    layout->setSpacing(8);
    m_heading = new FormHeading(QStringLiteral("Ordens de Serviço"), central);
    // Without a title bar, the heading is where a double click enlarges the window.
    m_heading->installEventFilter(this);
    m_heading->setToolTip(QStringLiteral("Duplo clique ou F12: maximizar ou restaurar a janela"));
    layout->addWidget(m_heading);
    layout->addWidget(createFilterRow(central));
    layout->addWidget(Grid, 1);
    layout->addWidget(Dock);
    setCentralWidget(central);
    central->setContextMenuPolicy(Qt::CustomContextMenu);
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu position arrives in the coordinates of the widget that was clicked, so each
    // connection captures its own widget to convert it to screen coordinates. The cast gives both
    // list entries one type.
    for (QWidget *widget : {central, static_cast<QWidget *>(Grid)}) {
        connect(widget, &QWidget::customContextMenuRequested, this,
                [this, widget](const QPoint &at) { PopupMenu->popup(widget->mapToGlobal(at)); });
    }
}

// Run at each show rather than once, because the F7 text depends on a term read from the
// configuration. The keys named here are plain text and must be kept in step with bindKeys.
void TFPesqOs::showKeys()
{
    statusBar()->showMessage(
        QString::fromUtf8("F2 Novo  F3 Código  F4 Alterar  F5 Finalizar\\Liberar  "
                          "F6 Solicitante  F7 %1  F8 Cliente  F9 Condição  F10 Menu  "
                          "F11 Obs\\Desc.  Ctrl+I Informações  Esc Sair")
            .arg(serialNumberTerm()));
}

QWidget *TFPesqOs::createFilterRow(QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *codeLabel = new QLabel(QString::fromUtf8("Código  F3"), row);
    EdCodigo = new QLineEdit(row);
    EdCodigo->setObjectName(QStringLiteral("EdCodigo"));
    EdCodigo->setMaximumWidth(120);
    EdCodigo->setPlaceholderText(QStringLiteral("Enter: todas"));
    // The pattern accepts an empty box, and it has to: QLineEdit emits returnPressed only for
    // acceptable input, and Enter on an empty box asks for all orders. Ten digits can still exceed
    // a 32-bit integer, as 9999999999 does, so EdCodigoEnter checks the text again.
    EdCodigo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,10}")), EdCodigo));
    // Enter in this box starts the search through returnPressed, so the form's general key
    // handling must leave that key to it.
    EdCodigo->setProperty(ui::FormKeys::kTakesEnter, true);
    codeLabel->setBuddy(EdCodigo);
    connect(EdCodigo, &QLineEdit::returnPressed, this, &TFPesqOs::EdCodigoEnter);

    BtnSolicitante = filterButton(QStringLiteral("Solicitante F6"), row);
    // The configuration may not be open yet at this point, so FormShow sets this caption again
    // once it has tried to open it.
    BtnNrSerie = filterButton(serialNumberTerm() + QStringLiteral(" F7"), row);
    BtnCliente = filterButton(QStringLiteral("Cliente F8"), row);
    BtnCondicao = filterButton(QString::fromUtf8("Condição F9"), row);
    BtnObs = filterButton(QStringLiteral("Obs\\Desc. F11"), row);
    connect(BtnSolicitante, &QPushButton::clicked, this, &TFPesqOs::BtnSolicitanteClick);
    connect(BtnNrSerie, &QPushButton::clicked, this, &TFPesqOs::BtnNrSerieClick);
    connect(BtnCliente, &QPushButton::clicked, this, &TFPesqOs::BtnClienteClick);
    connect(BtnCondicao, &QPushButton::clicked, this, &TFPesqOs::BtnCondicaoClick);
    connect(BtnObs, &QPushButton::clicked, this, &TFPesqOs::BtnObsClick);

    BtnConfigGrade = new QToolButton(row);
    BtnConfigGrade->setObjectName(QStringLiteral("BtnConfigGrade"));
    BtnConfigGrade->setText(QStringLiteral("Configurar Colunas da Grade"));
    BtnConfigGrade->setToolTip(BtnConfigGrade->text());
    BtnConfigGrade->setFocusPolicy(Qt::NoFocus);
    // Splits the button in two: its face emits clicked and opens the column configuration, while
    // the arrow beside it opens MenuGrade.
    BtnConfigGrade->setPopupMode(QToolButton::MenuButtonPopup);
    MenuGrade = new QMenu(BtnConfigGrade);
    connect(MenuGrade->addAction(QStringLiteral("Atualizar Grade")), &QAction::triggered, this,
            &TFPesqOs::MnAtualizarGradeClick);
    BtnConfigGrade->setMenu(MenuGrade);
    connect(BtnConfigGrade, &QToolButton::clicked, this, &TFPesqOs::BtnConfigGradeClick);

    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(codeLabel);
    layout->addWidget(EdCodigo);
    layout->addSpacing(10);
    for (QPushButton *button : {BtnSolicitante, BtnNrSerie, BtnCliente, BtnCondicao, BtnObs})
        layout->addWidget(button);
    layout->addStretch();
    layout->addWidget(BtnConfigGrade);
    return row;
}

void TFPesqOs::buildPopupMenu()
{
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    // Text after the tab is only displayed in the menu's shortcut column and binds nothing; the
    // working keys come from bindKeys. Changing a key means changing it there, here, in the status
    // line and in the button captions. The handler may be a lambda or a member function, since
    // connect takes either with this as context.
    const auto item = [this](const QString &caption, const QString &key, auto handler) {
        QAction *action = PopupMenu->addAction(
            key.isEmpty() ? caption : caption + QLatin1Char('\t') + key);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    item(QStringLiteral("Novo"), QStringLiteral("F2"), [this] { m_commands.Novo(); });
    item(QStringLiteral("Alterar"), QStringLiteral("F4"), [this] { m_commands.Alterar(); });
    item(QStringLiteral("Finalizar\\Liberar"), QStringLiteral("F5"),
         [this] { m_commands.FinalizarLiberar(); });
    PopupMenu->addSeparator();
    item(QStringLiteral("Por Codigo"), QStringLiteral("F3"), [this] { EdCodigo->setFocus(); });
    item(QStringLiteral("Por Solicitante"), QStringLiteral("F6"), &TFPesqOs::BtnSolicitanteClick);
    item(QString::fromUtf8("Por Nr de Série"), QStringLiteral("F7"), &TFPesqOs::BtnNrSerieClick);
    item(QStringLiteral("Por Cliente"), QStringLiteral("F8"), &TFPesqOs::BtnClienteClick);
    item(QString::fromUtf8("Por Condição"), QStringLiteral("F9"), &TFPesqOs::BtnCondicaoClick);
    item(QStringLiteral("Por Obs"), QStringLiteral("F11"), &TFPesqOs::BtnObsClick);
    item(QStringLiteral("Por Data de Abertura"), {}, &TFPesqOs::MnPorDataAberturaClick);
    item(QString::fromUtf8("Por Período de Abertura"), {}, &TFPesqOs::MnPorPeriodoAberturaClick);
    PopupMenu->addSeparator();
    item(QString::fromUtf8("Informações sobre o Cliente"), QStringLiteral("Ctrl+I"),
         &TFPesqOs::MnInformacoesClick);
    item(QStringLiteral("Pesquisa de Produtos"), {}, &TFPesqOs::MnPesquisaProdutosClick);
    item(QStringLiteral("Excluir"), {}, &TFPesqOs::MnExcluirClick);
    reports::addAnalysisItems(PopupMenu->addMenu(QString::fromUtf8("Relatórios")),
                              reports::browserReportItems(), m_dm, m_aux, this);
    PopupMenu->addSeparator();
    item(QStringLiteral("Sair"), QStringLiteral("Esc"), [this] { close(); });
}

// Keys given with a button go through that button, the others run a function directly. F10 and F12
// have no popup item; F12 is announced in the heading's tooltip instead of the status line.
void TFPesqOs::bindKeys()
{
    bindKey(Qt::Key_F2, [this] { m_commands.Novo(); });
    bindKey(Qt::Key_F3, [this] { EdCodigo->setFocus(); });
    bindKey(Qt::Key_F4, [this] { m_commands.Alterar(); });
    bindKey(Qt::Key_F5, [this] { m_commands.FinalizarLiberar(); });
    bindKey(BtnSolicitante, Qt::Key_F6);
    bindKey(BtnNrSerie, Qt::Key_F7);
    bindKey(BtnCliente, Qt::Key_F8);
    bindKey(BtnCondicao, Qt::Key_F9);
    bindKey(Qt::Key_F10, [this] { MostraMenu(); });
    bindKey(BtnObs, Qt::Key_F11);
    bindKey(QKeyCombination(Qt::ControlModifier, Qt::Key_I), [this] { MnInformacoesClick(); });
    bindKey(Qt::Key_F12, [this] { MaximizaRestaura(); });
}

void TFPesqOs::setUpGrid()
{
    Grid->setColumns(orders::orderListDesignColumns());
    // On a wide screen the last column takes the room the others leave.
    Grid->horizontalHeader()->setStretchLastSection(true);
    // Two pages at a time: a filter that matches few orders spread over years
    // shows its first page without reading ahead far into the history.
    Grid->datasetModel()->setBatchSize(kRowsPerFetch);
    // The model asks for a colour by row number, so the value is read from that row and not from
    // the current record. A result without FINALIZADA, or a row with another value than "S",
    // yields an invalid QColor, meaning no special colour.
    Grid->datasetModel()->setRowTextColour([this](int row) {
        const data::Field *closed = QPesqOS->findField(QStringLiteral("FINALIZADA"));
        if (closed && QPesqOS->rowValue(row, closed->index()).toString() == QLatin1String("S"))
            return kClosedOrderText;
        return QColor();
    });
    connect(Grid, &ui::DbGrid::recordActivated, this, &TFPesqOs::GridRecordActivated);
    // The design layout must be written before the user's is loaded, otherwise ORIGINAL.txt would
    // hold the user's columns and "Atualizar Grade" could not bring the design back. If writing it
    // throws, the user's layout is not loaded either.
    ui::guarded([this] {
        Grid->saveLayout(originalLayoutPath());
        Grid->loadLayout(userLayoutPath());
    });
}

// Null until the information window has been asked for the first time.
TFDadosAdicCli *TFPesqOs::informacoes() const
{
    return m_informacoes;
}

QString TFPesqOs::originalLayoutPath() const
{
    return ui::gridLayoutPath(kFormName, kGridName, QStringLiteral("ORIGINAL.txt"));
}

QString TFPesqOs::userLayoutPath() const
{
    return ui::gridLayoutPath(kFormName, kGridName);
}

// The shop can configure its own word for the serial number; the second text is the default. It is
// read afresh at each call, so captions and prompts built from it follow the configuration only
// when they are rebuilt.
QString TFPesqOs::serialNumberTerm() const
{
    return catalogs::configuredTerm(m_dm, QStringLiteral("NRSERIE"),
                                    QString::fromUtf8("Nr de Série"));
}

// Gives a null QVariant when the list is closed or has no current record, so callers test isNull
// instead of checking the dataset themselves.
QVariant TFPesqOs::currentValue(const QString &field) const
{
    if (!QPesqOS->isOpen() || QPesqOS->recNo() < 1)
        return {};
    return QPesqOS->fieldByName(field)->value();
}

// --- the shell ---------------------------------------------------------------------

void TFPesqOs::MostraMenu()
{
    // The browser can run without a menu window, in which case F10 does nothing.
    if (!m_menu)
        return;
    // A menu that is already visible but covered is not brought forward by show alone, hence the
    // raise and the activation.
    m_menu->show();
    m_menu->raise();
    m_menu->activateWindow();
}

void TFPesqOs::MaximizaRestaura()
{
    isMaximized() ? showNormal() : showMaximized();
}

QSize TFPesqOs::comfortableSize(const QRect &area)
{
    // Most of the screen, so years of orders show many rows; never less than
    // the list's own design, unless the screen itself is smaller.
    const QSize most(area.width() * 85 / 100, area.height() * 85 / 100);
    // An available area of 1920x1040 gives 1632x884. With 1366x728 the share is 1161x618, and the
    // minimum lifts the height to 640. With 1024x600 the minimum gives 1000x640, which the last
    // step cuts to 1000x600; bounding must come last for that.
    return most.expandedTo(QSize(1000, 640)).boundedTo(area.size());
}

// The size is chosen before the base class shows the window, so it does not appear small and then
// jump. WA_Resized is set by any explicit resize, including the one below, so this acts only on a
// window nobody has sized yet, and a stored size takes precedence.
void TFPesqOs::setVisible(bool visible)
{
    if (visible && !isVisible() && !testAttribute(Qt::WA_Resized)) {
        const ui::StoredGeometry stored = ui::readWindowGeometry(kFormName);
        if (const QScreen *shownOn = ui::screenFor(this, stored.position); shownOn && !stored.size)
            resize(comfortableSize(shownOn->availableGeometry()));
    }
    ui::MainFormBase::setVisible(visible);
}

std::optional<QPoint> TFPesqOs::defaultPosition() const
{
    const QScreen *shownOn = screen();
    if (!shownOn)
        return std::nullopt;
    const QRect area = shownOn->availableGeometry();
    // Centres the window: 1632x884 in an area of 1920x1040 is offset by 144 and 78. Adding the
    // area's corner keeps the result right on a second screen or beside a taskbar, where the area
    // does not start at zero.
    return area.topLeft() + QPoint((area.width() - width()) / 2, (area.height() - height()) / 2);
}

bool TFPesqOs::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_heading && event->type() == QEvent::MouseButtonDblClick) {
        MaximizaRestaura();
        // Returning true ends the event here, so the heading does not handle the double click as
        // well.
        return true;
    }
    return ui::MainFormBase::eventFilter(watched, event);
}

void TFPesqOs::showEvent(QShowEvent *event)
{
    ui::MainFormBase::showEvent(event);
    FormShow();
}

// Runs at every show, so the code box is emptied and the monitoring window is due again each time.
// QConf is opened first because the serial number term used below comes from the configuration; a
// failure to open it does not stop the rest.
void TFPesqOs::FormShow()
{
    if (m_dm.isConnected())
        ui::guarded([this] {
            if (!m_dm.QConf->isOpen())
                m_dm.QConf->open();
        });
    EdCodigo->clear();
    EdCodigo->setFocus();
    BtnNrSerie->setText(serialNumberTerm() + QStringLiteral(" F7"));
    showKeys();
    // After the browser has painted: counting the open orders takes a while
    // on a large shop, and the list is what the clerk waits for.
    m_monitoringPending = true;
    // The code box has the focus by default; a list that already has rows takes it over, so the
    // arrow keys work at once.
    if (QPesqOS->isOpen() && !QPesqOS->isEmpty())
        Grid->setFocus();
}

// The base class handles UpdateRequest first, which is when the window paints. The flag is cleared
// before the timer is set, so later repaints do not start another one, and the zero delay lets
// this event finish before the slow work begins.
bool TFPesqOs::event(QEvent *event)
{
    const bool handled = ui::MainFormBase::event(event);
    if (event->type() == QEvent::UpdateRequest && m_monitoringPending) {
        m_monitoringPending = false;
        QTimer::singleShot(0, this, &TFPesqOs::showMonitoringWindow);
    }
    return handled;
}

void TFPesqOs::showMonitoringWindow()
{
    // The connection or the window may have gone between the paint and the timer, so both are
    // checked again, along with whether a callback was given at all.
    if (m_showMonitoring && m_dm.isConnected() && isVisible())
        m_showMonitoring();
}

void TFPesqOs::closeEvent(QCloseEvent *event)
{
    if (!ui::dialogs().question(QStringLiteral("Sair do Módulo de Dorvane?"))) {
        event->ignore();
        return;
    }
    // Saves the columns as they stand for the next start. It is guarded apart from the closing
    // below, so a layout that cannot be written does not keep the datasets open.
    ui::guarded([this] { Grid->saveLayout(userLayoutPath()); });
    // The information window goes first, as it displays the datasets closed next; of those, the
    // customer detail is closed before the list it depends on.
    if (m_informacoes)
        m_informacoes->close();
    ui::guarded([this] {
        QDAdosAdic->close();
        QPesqOS->close();
    });
    event->accept();
}

// --- searches ------------------------------------------------------------------

void TFPesqOs::runSearch(const std::function<void()> &search, const OrderFilter &filter,
                         bool atEnd)
{
    // Notes what the list shows now. A failed search may leave QPesqOS closed or half changed, and
    // these two values are what the recovery below runs again.
    const OrderFilter previous = m_filter;
    const bool previousAtEnd = m_atEnd;
    bool done = false;
    {
        ui::BusyCursor busy;
        done = ui::guarded(search);
    }
    if (!done) {
        // The list goes back to what it showed; when that fails too the error
        // has been shown once and the list stays closed.
        try {
            // The two modes load the list differently, so the recovery must use the one that was
            // active. The greatest code is read again because orders may have been added since.
            if (previousAtEnd)
                OrderSearch::runAtEnd(*QPesqOS, previous,
                                      OrderSearch::greatestCode(m_dm.TsAssistencia()),
                                      kRowsAtEnd);
            else
                OrderSearch::run(*QPesqOS, previous);
        } catch (const std::exception &) {
            QPesqOS->close();
        }
        return;
    }
    // Recorded only after success, so ReabreLista never repeats a search that failed.
    m_filter = filter;
    m_atEnd = atEnd;
    // With no rows the focus stays where it was, for instance in the code box, ready for another
    // try.
    if (!QPesqOS->isEmpty())
        Grid->setFocus();
}

// The lambda can hold the filter by reference because runSearch calls it before returning.
void TFPesqOs::Pesquisa(const OrderFilter &filter)
{
    runSearch([this, &filter] { OrderSearch::run(*QPesqOS, filter); }, filter, false);
}

// Loads the open orders positioned at the end of the list. The greatest code is fetched inside the
// lambda so that an error there is handled like a failed search.
void TFPesqOs::PesquisaInicial()
{
    const OrderFilter open = OrderSearch::openOrders();
    runSearch([this, &open] {
        OrderSearch::runAtEnd(*QPesqOS, open, OrderSearch::greatestCode(m_dm.TsAssistencia()),
                              kRowsAtEnd);
    }, open, true);
}

void TFPesqOs::PesquisaCliente(int codCliente)
{
    Pesquisa(OrderSearch::byCustomer(codCliente));
}

void TFPesqOs::EdCodigoEnter()
{
    // No filter means the text cannot be used as an order number. The text is then kept and
    // selected, so the next digit typed replaces it.
    const std::optional<OrderFilter> filter = OrderSearch::byCodeText(EdCodigo->text());
    if (!filter) {
        ui::dialogs().message(QString::fromUtf8("O código %1 não é um número de O.S. válido.")
                                  .arg(EdCodigo->text()));
        EdCodigo->selectAll();
        return;
    }
    Pesquisa(*filter);
}

void TFPesqOs::BtnSolicitanteClick()
{
    const std::optional<QString> name =
        ui::dialogs().inputBox(QStringLiteral("Pesquisa"), QStringLiteral("Digite o Nome"), {});
    // Only cancelling stops the search: an empty name is passed on as a filter, unlike in the
    // serial number search, which ignores empty text.
    if (name)
        Pesquisa(OrderSearch::byRequester(*name));
}

void TFPesqOs::BtnNrSerieClick()
{
    const std::optional<QString> serial = ui::dialogs().inputBox(
        QStringLiteral("Pesquisa"), QStringLiteral("Digite o(a) ") + serialNumberTerm(), {});
    if (serial && !serial->isEmpty())
        Pesquisa(OrderSearch::bySerialNumber(*serial));
}

void TFPesqOs::BtnClienteClick()
{
    TFLocClientes lookup(m_aux, this);
    if (lookup.exec() != TFLocClientes::Confirmado)
        return;
    // The lookup leaves the chosen customer as the current record of the shared QLocClientes, so
    // the code is read from there after the dialog closes. A read error or a null code leaves the
    // list as it is.
    QVariant code;
    if (ui::guarded([this, &code] {
            code = (*m_aux.QLocClientes)[QStringLiteral("CODCLIENTE")].value();
        })
        && !code.isNull())
        PesquisaCliente(code.toInt());
}

void TFPesqOs::BtnCondicaoClick()
{
    const std::optional<TFEscolhaCondicao::Escolha> condition =
        TFEscolhaCondicao::escolher(m_dm, this);
    if (condition)
        Pesquisa(OrderSearch::byCondition(condition->codCondicao));
}

void TFPesqOs::BtnObsClick()
{
    const std::optional<QString> text = TFLocDescricao::pesquisar(this);
    if (!text)
        return;
    // Two outcomes are kept apart: guarded returns false when the query failed, and the list is
    // then left alone, while found tells whether a description matched.
    bool found = false;
    if (!ui::guarded([this, &text, &found] { found = m_dm.PesquisaDescricao(*text); }))
        return;
    // No description has the text: every order, as when no filter is asked.
    Pesquisa(found ? OrderSearch::byDescription(*text) : OrderSearch::none());
}

void TFPesqOs::MnPorDataAberturaClick()
{
    if (const std::optional<OrderFilter> filter = orders::askOpeningDate(this))
        Pesquisa(*filter);
}

void TFPesqOs::MnPorPeriodoAberturaClick()
{
    if (const std::optional<OrderFilter> filter = orders::askOpeningPeriod(this))
        Pesquisa(*filter);
}

// --- commands -----------------------------------------------------------------

void TFPesqOs::MnInformacoesClick()
{
    // The customer data is opened on first use and then stays open, so the list does not pay for
    // it until someone asks.
    if (!ui::guarded([this] {
            if (!QDAdosAdic->isOpen())
                QDAdosAdic->open();
        }))
        return;
    if (!m_informacoes)
        m_informacoes = new TFDadosAdicCli(DsDAdosAdic, DsPesqOS, this);
    m_informacoes->show();
    m_informacoes->raise();
    // Gives the keyboard back to the browser, so the clerk can go on moving through the orders
    // with the information window beside it.
    activateWindow();
    Grid->setFocus();
}

void TFPesqOs::MnExcluirClick()
{
    const QVariant code = currentValue(QStringLiteral("CODOS"));
    // An empty list gives a null code, so the question is not even asked.
    if (code.isNull() || !ui::dialogs().question(QStringLiteral("Excluir OS ?")))
        return;
    ui::guarded([this, &code] { m_dm.ExcluiOs(code.toInt()); });
    // The list is reloaded even when the deletion failed, so it shows what the database really
    // holds.
    ReabreLista();
}

void TFPesqOs::MnPesquisaProdutosClick()
{
    ui::guarded([this] { productsearch::showProductSearch(m_dm, m_aux, this); });
}

void TFPesqOs::BtnConfigGradeClick()
{
    bool allowed = false;
    // A failed check counts the same as a refused one: allowed stays false unless VerificaAcesso
    // grants the right.
    if (!ui::guarded([this, &allowed] {
            allowed = m_aux.VerificaAcesso(QStringLiteral("GRADE"), QStringLiteral("PRODUTOS"));
        })
        || !allowed)
        return;
    TFConfigGrids::configure(Grid, this);
}

void TFPesqOs::MnAtualizarGradeClick()
{
    // Does nothing until a user layout file exists. The file itself is not touched here;
    // closeEvent later overwrites it with the columns then on screen.
    if (QFile::exists(userLayoutPath()))
        Grid->loadLayout(originalLayoutPath());
}

void TFPesqOs::GridRecordActivated()
{
    const QVariant code = currentValue(QStringLiteral("CODOS"));
    if (code.isNull())
        return;
    // A closed order ("S") is only displayed; any other value goes to the ordinary edit command.
    if (currentValue(QStringLiteral("FINALIZADA")).toString() == QLatin1String("S"))
        ui::guarded([this, &code] { m_dm.MostraDadosOs(code.toInt()); });
    else
        m_commands.Alterar();
}

// Opens the order, runs the editor and returns to the order in the list. Without a code a new
// order is opened and its code is read from QOs, since only then is it known. The editor must
// block until it is done, because the list is reloaded right after it returns, whether the work
// was saved or cancelled.
void TFPesqOs::EditaOs(std::optional<int> codOs, const std::function<void()> &editor)
{
    const bool ready = ui::guarded([this, &codOs] {
        if (codOs) {
            m_codOs = *codOs;
            m_dm.AbreOsEdicao(*codOs);
        } else {
            m_dm.AbreNovaOs();
            m_codOs = (*m_dm.QOs)[QStringLiteral("CODOS")].asInteger();
        }
    });
    if (!ready)
        return;
    editor();
    ReabreNaOs(m_codOs);
}

// Repeats the last successful search in its own mode; going through Pesquisa alone would lose the
// positioning at the end.
void TFPesqOs::ReabreLista()
{
    if (m_atEnd)
        PesquisaInicial();
    else
        Pesquisa(m_filter);
}

void TFPesqOs::ReabreNaOs(int codOs)
{
    ReabreLista();
    // The search for the order must stay the first operand, as it also moves the list to it. An
    // order that no longer matches the filter is not found, and the grid still takes the focus if
    // it has rows.
    if (LocalizaOs(codOs) || !QPesqOS->isEmpty())
        Grid->setFocus();
}

// Returns false both when the order is not in the list and when the search for it fails.
bool TFPesqOs::LocalizaOs(int codOs)
{
    bool found = false;
    ui::BusyCursor busy;
    ui::guarded([this, codOs, &found] {
        found = OrderSearch::locate(*QPesqOS, codOs);
    });
    return found;
}
