/*
 * Gives access to the catalogs, sibling programs, reports, backup, monitoring and settings. Menu
 * items, icon buttons and window keys lead to the same click methods, most of which first ask
 * connected() and then open their window inside ui::guarded. Catalogs are modal and go through
 * openCatalog, while the service order and monitoring windows stay alive and are only brought
 * forward. The shop's own terms come from the settings row: AplicaTermos puts them into menu texts
 * and tooltips, and the captions under the icons are bound to the data source.
 */
#include "UMenuDV.h"

#include "BackupCommands.h"
#include "MenuIcons.h"
#include "SiblingPrograms.h"
#include "UConf.h"
#include "UMonitoracao.h"

#include "catalogs/ProductSearchOpen.h"
#include "catalogs/UPesqCondicao.h"
#include "catalogs/UPesqEquipamento.h"
#include "catalogs/UPesqMO.h"
#include "catalogs/UPesqMarcas.h"
#include "catalogs/UPesqModelo.h"
#include "data/UDmAssistencia.h"
#include "data/UDmAuxiliar.h"
#include "platform/ui/DbLabel.h"
#include "platform/ui/Dialogs.h"
#include "reports/AnalysisMenu.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>

namespace {

// The check shows its own refusal.
app::AccessCheck accessCheck(TDmAuxiliar &aux)
{
    // The returned check holds a reference to the auxiliary module, so it must not be kept longer
    // than that module lives.
    return [&aux](const QString &table, const QString &action) {
        return aux.VerificaAcesso(table, action, true);
    };
}

} // namespace

// Builds the menus first, then the panel, then the connections. The item captions set here are
// starting values; three of them are replaced by the shop's terms once the settings row can be
// read.
TFMenuDV::TFMenuDV(TDmAssistencia &dm, TDmAuxiliar &aux, QWidget *parent)
    : ui::MainFormBase(parent)
    , m_dm(dm)
    , m_aux(aux)
{
    setObjectName(QStringLiteral("FMenuDV"));
    setWindowTitle(QStringLiteral("Dorvane"));
    // Only the main window's closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);

    QMenu *cadastros = menuBar()->addMenu(QStringLiteral("Cadastros"));
    // The item variables are members because AplicaTermos and the connections below need them
    // after the menu is built.
    MnEquipamentos = addItem(cadastros, "MnEquipamentos", QStringLiteral("Equipamentos"),
                             QKeySequence(Qt::CTRL | Qt::Key_E));
    MnMarcas = addItem(cadastros, "MnMarcas", QStringLiteral("Marcas"),
                       QKeySequence(Qt::CTRL | Qt::Key_M));
    MnModelos = addItem(cadastros, "MnModelos", QStringLiteral("Modelos"),
                        QKeySequence(Qt::Key_F4));
    MnCondicoes = addItem(cadastros, "MnCondicoes", QStringLiteral("Condições"),
                          QKeySequence(Qt::CTRL | Qt::Key_C));
    MnMO = addItem(cadastros, "MnMO", QStringLiteral("Mão de Obra"),
                   QKeySequence(Qt::CTRL | Qt::Key_S));
    cadastros->addSeparator();
    MnClientes = addItem(cadastros, "MnClientes", QStringLiteral("Clientes"),
                         QKeySequence(Qt::Key_F2));
    MnPesquisaProdutos = addItem(cadastros, "MnPesquisaProdutos",
                                 QStringLiteral("Pesquisa de Produtos"),
                                 QKeySequence(Qt::CTRL | Qt::Key_F3));

    QMenu *financeiro = menuBar()->addMenu(QStringLiteral("Financeiro"));
    MnContasReceber = addItem(financeiro, "MnContasReceber", QStringLiteral("Contas a Receber"));

    QMenu *utilitarios = menuBar()->addMenu(QStringLiteral("Utilitários"));
    MnMonitoramento = addItem(utilitarios, "MnMonitoramento", QStringLiteral("Monitoramento"));
    MnConfiguracoes = addItem(utilitarios, "MnConfiguracoes", QStringLiteral("Configurações"),
                              QKeySequence(Qt::Key_F11));
    app::addBackupItems(utilitarios, m_dm, this);

    reports::addAnalysisItems(menuBar()->addMenu(QStringLiteral("Relatórios")),
                              reports::menuWindowReportItems(), m_dm, m_aux, this);

    // Sits directly on the menu bar as an action, so it does not go through addItem, which needs a
    // menu.
    MnSair = menuBar()->addAction(QStringLiteral("Sair"));
    MnSair->setObjectName(QStringLiteral("MnSair"));

    // The catalogs' second keys (F3 brands, Ctrl+O models, as the status line
    // says) and F6 for the service orders are keys of the window itself.
    bindKey(Qt::Key_F3, [this] { MnMarcasClick(); });
    bindKey(QKeyCombination(Qt::ControlModifier, Qt::Key_O), [this] { MnModelosClick(); });
    // Does nothing until a main window has been set, as MostraPesqOs checks for one.
    bindKey(Qt::Key_F6, [this] { MostraPesqOs(); });

    // Must come before the connections below, because createPanel creates the icon buttons they
    // use.
    setCentralWidget(createPanel());
    // A widget, not a message: hovering a menu item would clear a message for good.
    LbAtalhos = new QLabel(
        QStringLiteral("=>Clientes F2  =>  Marcas Ctrl+M =>  Modelos Ctrl+O  =>  O.S. F6"));
    LbAtalhos->setContentsMargins(4, 0, 4, 0);
    statusBar()->addWidget(LbAtalhos);
    // The window cannot be resized by hand, so a size grip would have no use.
    statusBar()->setSizeGripEnabled(false);

    connect(MnEquipamentos, &QAction::triggered, this, &TFMenuDV::MnEquipamentosClick);
    connect(MnMarcas, &QAction::triggered, this, &TFMenuDV::MnMarcasClick);
    connect(MnModelos, &QAction::triggered, this, &TFMenuDV::MnModelosClick);
    connect(MnCondicoes, &QAction::triggered, this, &TFMenuDV::MnCondicoesClick);
    connect(MnMO, &QAction::triggered, this, &TFMenuDV::MnMOClick);
    connect(MnClientes, &QAction::triggered, this, &TFMenuDV::MnClientesClick);
    connect(MnPesquisaProdutos, &QAction::triggered, this, &TFMenuDV::MnPesquisaProdutosClick);
    connect(MnContasReceber, &QAction::triggered, this, &TFMenuDV::MnContasReceberClick);
    connect(MnMonitoramento, &QAction::triggered, this, &TFMenuDV::MnMonitoramentoClick);
    connect(MnConfiguracoes, &QAction::triggered, this, &TFMenuDV::MnConfiguracoesClick);
    // Closes this window alone. With WA_QuitOnClose off, Qt does not count it among the windows
    // that keep the program running.
    connect(MnSair, &QAction::triggered, this, &TFMenuDV::close);
    // The icons share the slots of the menu items, so a change to one of those methods affects
    // both ways in.
    connect(ImEquipamento, &QToolButton::clicked, this, &TFMenuDV::MnEquipamentosClick);
    connect(ImMarca, &QToolButton::clicked, this, &TFMenuDV::MnMarcasClick);
    connect(ImModelo, &QToolButton::clicked, this, &TFMenuDV::MnModelosClick);
    connect(ImConfiguracoes, &QToolButton::clicked, this, &TFMenuDV::MnConfiguracoesClick);
    connect(ImMaoDeObra, &QToolButton::clicked, this, &TFMenuDV::MnMOClick);
    connect(ImCondicoes, &QToolButton::clicked, this, &TFMenuDV::MnCondicoesClick);

    // Fits the terms again whenever the settings change them.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

TFMenuDV::~TFMenuDV() = default;

// Tells the user itself when there is no connection, so a caller only has to return.
bool TFMenuDV::connected() const
{
    if (m_dm.isConnected())
        return true;
    ui::dialogs().message(QStringLiteral("Sem conexão com o banco de dados."));
    return false;
}

// The catalog dialogs are modal and freed when they close.
template <typename SearchForm>
void TFMenuDV::openCatalog()
{
    // SearchForm must be constructible from the main module and a parent widget, and must offer
    // exec(). The template is defined in this source file, so it can be used only from here.
    if (!connected())
        return;
    ui::guarded([this] {
        // Constructed inside guarded, so an error while the dialog opens its data is handled like
        // one raised while it runs.
        SearchForm dialog(m_dm, this);
        dialog.exec();
    });
}

// The object name stays fixed while AplicaTermos changes the caption, so an item can still be
// found by name. An empty key sequence leaves the item without a shortcut.
QAction *TFMenuDV::addItem(QMenu *menu, const char *name, const QString &caption,
                           const QKeySequence &shortcut)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    // The key works only while this window is the active one, so other windows can use the same
    // keys for themselves.
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

// Lays out the icons in one row with their captions below. It also fills the Im and Lb members,
// which the constructor and AplicaTermos rely on.
QWidget *TFMenuDV::createPanel()
{
    auto *panel = new QWidget(this);
    auto *layout = new QGridLayout(panel);
    layout->setContentsMargins(14, 12, 14, 10);
    layout->setHorizontalSpacing(10);
    layout->setVerticalSpacing(4);

    const auto makeButton = [panel](app::MenuIcon icon, const QString &hint) {
        auto *button = new QToolButton(panel);
        button->setIcon(app::menuIcon(icon));
        button->setIconSize(QSize(40, 40));
        button->setFixedSize(60, 56);
        button->setAutoRaise(true);
        button->setToolTip(hint);
        // A click on an icon does not move the keyboard focus to it.
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    ImEquipamento = makeButton(app::MenuIcon::Equipment,
                               QStringLiteral("Cadastro de Equipamentos"));
    ImMarca = makeButton(app::MenuIcon::Brand, QStringLiteral("Cadastro de Marcas"));
    ImModelo = makeButton(app::MenuIcon::Model, QStringLiteral("Cadastro de Modelos"));
    ImConfiguracoes = makeButton(app::MenuIcon::Settings,
                                 QStringLiteral("Configurações do Sistema"));
    ImMaoDeObra = makeButton(app::MenuIcon::Labour, QStringLiteral("Cadastro de Mão de Obra"));
    ImCondicoes = makeButton(app::MenuIcon::Conditions, QStringLiteral("Condições de O.S."));

    // Bound labels follow the settings row by themselves, which is why AplicaTermos sets only menu
    // texts and tooltips.
    const auto makeTermLabel = [this, panel](const QString &column) {
        auto *label = new ui::DbLabel(panel);
        label->bind(m_dm.DsConf, column);
        return label;
    };
    LbEquipamento = makeTermLabel(QStringLiteral("EQUIPAMENTO"));
    LbMarca = makeTermLabel(QStringLiteral("MARCA"));
    LbModelo = makeTermLabel(QStringLiteral("MODELO"));

    // The order of this list is the order of the columns from left to right. Three captions are
    // bound to the shop's terms; the other three are fixed texts owned by the panel.
    const QList<QPair<QToolButton *, QLabel *>> columns{
        {ImEquipamento, LbEquipamento},
        {ImMarca, LbMarca},
        {ImModelo, LbModelo},
        {ImConfiguracoes, new QLabel(QStringLiteral("Configurações"), panel)},
        {ImMaoDeObra, new QLabel(QStringLiteral("Mão de Obra"), panel)},
        {ImCondicoes, new QLabel(QStringLiteral("Condições"), panel)}};
    for (int column = 0; column < columns.size(); ++column) {
        QLabel *caption = columns[column].second;
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Keeps the columns even for short terms: six columns of 84, five gaps of 10 and two
        // margins of 14 make the panel at least 582 pixels wide. A longer term widens its own
        // column.
        caption->setMinimumWidth(84);
        layout->addWidget(columns[column].first, 0, column, Qt::AlignHCenter);
        layout->addWidget(caption, 1, column, Qt::AlignHCenter);
    }
    return panel;
}

// Called when the window is shown, when it becomes active and after the settings dialog. Without a
// settings row the current captions stay as they are.
void TFMenuDV::AplicaTermos()
{
    // Runs on every activation: the settings row is read as it stands, never
    // reopened, as an error box would activate the window again.
    if (!m_dm.temConfiguracao())
        return;
    // A term of "Aparelho", for example, makes the menu item read "Aparelho" and the icon's
    // tooltip "Cadastro de Aparelho".
    const QString equipamento = m_dm.configuracao(QStringLiteral("EQUIPAMENTO")).toString();
    const QString marca = m_dm.configuracao(QStringLiteral("MARCA")).toString();
    const QString modelo = m_dm.configuracao(QStringLiteral("MODELO")).toString();
    MnEquipamentos->setText(equipamento);
    MnMarcas->setText(marca);
    MnModelos->setText(modelo);
    ImEquipamento->setToolTip(QStringLiteral("Cadastro de ") + equipamento);
    ImMarca->setToolTip(QStringLiteral("Cadastro de ") + marca);
    ImModelo->setToolTip(QStringLiteral("Cadastro de ") + modelo);
}

std::optional<QPoint> TFMenuDV::defaultPosition() const
{
    return QPoint(50, 50);
}

void TFMenuDV::showEvent(QShowEvent *event)
{
    ui::MainFormBase::showEvent(event);
    AplicaTermos();
}

// Qt sends ActivationChange both when the window gains and when it loses activation;
// isActiveWindow() keeps only the first. Terms changed in the meantime are thus picked up when the
// user comes back.
void TFMenuDV::changeEvent(QEvent *event)
{
    ui::MainFormBase::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        AplicaTermos();
}

void TFMenuDV::MostraPesqOs()
{
    if (!m_mainWindow)
        return;
    // show() covers a hidden window, raise() one lying behind others, and activateWindow() asks
    // for the keyboard.
    m_mainWindow->show();
    m_mainWindow->raise();
    m_mainWindow->activateWindow();
}

// Creates the monitoring window on the first call and reuses it afterwards. It asks the module
// directly instead of connected(), so without a connection it returns with no message. A window
// that already exists is shown even if the connection is gone.
void TFMenuDV::MostraMonitoracao()
{
    if (!m_monitoring) {
        if (!m_dm.isConnected())
            return;
        // Beside the main window, never above the windows opened over it.
        m_monitoring = new TFMonitoracao(m_aux, this, m_mainWindow ? m_mainWindow.data() : this);
    }
    // The window is shown and raised but not activated, so a caller that wants the keyboard there
    // has to ask for it, as MnMonitoramentoClick does.
    m_monitoring->show();
    m_monitoring->raise();
}

// Reached from the menu item, its key and the icon alike; the connection check is left to
// openCatalog.
void TFMenuDV::MnEquipamentosClick()
{
    openCatalog<TFPesqEquipamento>();
}

void TFMenuDV::MnMarcasClick()
{
    openCatalog<TFPesqMarcas>();
}

void TFMenuDV::MnModelosClick()
{
    openCatalog<TFPesqModelo>();
}

void TFMenuDV::MnCondicoesClick()
{
    openCatalog<TFPesqCondicao>();
}

void TFMenuDV::MnMOClick()
{
    openCatalog<TFPesqMO>();
}

void TFMenuDV::MnClientesClick()
{
    if (!connected())
        return;
    // The customers belong to a separate program; the access check goes along so that
    // openSiblingProgram can ask for the user's rights.
    ui::guarded([this] { app::openSiblingProgram(app::customerProgram(), accessCheck(m_aux)); });
}

void TFMenuDV::MnPesquisaProdutosClick()
{
    if (!connected())
        return;
    // Not opened through openCatalog, because the product search also needs the auxiliary module.
    ui::guarded([this] { productsearch::showProductSearch(m_dm, m_aux, this); });
}

// Passes the current user's code to the receivables program. The code stays 0 when nobody is
// logged in.
void TFMenuDV::MnContasReceberClick()
{
    if (!connected())
        return;
    int codUsuario = 0;
    // Guarded separately from the launch: if reading the user fails, the program is still opened,
    // with code 0.
    ui::guarded([this, &codUsuario] {
        if (m_aux.temUsuarioLogado())
            codUsuario = m_aux.codUsuarioLogado().toInt();
    });
    ui::guarded([this, codUsuario] {
        app::openSiblingProgram(app::receivablesProgram(codUsuario), accessCheck(m_aux));
    });
}

void TFMenuDV::MnMonitoramentoClick()
{
    if (!connected())
        return;
    MostraMonitoracao();
    // MostraMonitoracao may return without creating a window, so the pointer is checked before it
    // is used.
    if (m_monitoring)
        m_monitoring->activateWindow();
}

void TFMenuDV::MnConfiguracoesClick()
{
    if (!connected())
        return;
    ui::guarded([this] {
        TFConf dialog(m_dm, this);
        dialog.exec();
    });
    // Runs after saving and cancelling alike. It reads the row as the dialog left it, so new terms
    // appear without waiting for the next activation.
    AplicaTermos();
}
