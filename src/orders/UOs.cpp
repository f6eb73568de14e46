/*
 * Runs the editor window for one service order: header, lines, technicians, description and
 * totals. The rules and database work sit in m_editing and m_lines, while this class turns keys,
 * menus and buttons into calls on them and reports errors through ui::guarded. The window works on
 * the shared datasets of the data module, so dialogs opened from here change the same records. A
 * new order is posted before its lines or description are edited, line changes are followed by a
 * recalculation, and the window closes through Gravar or the cancel question.
 */
#include "orders/UOs.h"

#include "orders/CustomerRegister.h"
#include "orders/DockIcons.h"
#include "orders/OrderHeader.h"
#include "orders/OrderLinesArea.h"
#include "orders/PrintCommands.h"
#include "orders/UDespesaOS.h"
#include "orders/UItenOs.h"
#include "orders/ULocClientes.h"
#include "orders/UMoOs.h"

#include "catalogs/FormHeading.h"
#include "catalogs/UCondicao.h"
#include "catalogs/UEquipamentos.h"
#include "catalogs/UMO.h"
#include "catalogs/UMarcas.h"
#include "catalogs/UModelo.h"

#include "data/OrderClosing.h"
#include "data/UDmAssistencia.h"
#include "data/UDmAuxiliar.h"
#include "finance/BillingWindows.h"
#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/system/DesktopCalculator.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/DbDateEdit.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/DbLabel.h"
#include "platform/ui/DbMemo.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/UProgresso.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using data::Dataset;
using Kind = OrderLines::Kind;

namespace {

// Right after "SOLUCAO:", where the solution is written.
constexpr int kSolutionCaret = 8;

} // namespace

TFOs::TFOs(TDmAssistencia &dm, TDmAuxiliar &aux, QWidget *parent)
    : ui::FormBase(parent)
    , m_dm(dm)
    , m_aux(aux)
    , m_editing(dm, aux)
    , m_lines(dm)
    , m_order(new data::DataSource(dm.QOs, this))
    , m_description(new data::DataSource(dm.QDescricaoOs, this))
    , m_atualizaEstoque(ui::commandButton(QStringLiteral("BtnAtualizaEstoque"),
                                          QStringLiteral("Atualizar Estoque  F9"), this))
    , m_faturar(ui::commandButton(QStringLiteral("BtnFaturar"), QStringLiteral("Faturar F8"),
                                  this))
    , m_gravar(ui::commandButton(QStringLiteral("BtnGravar"), QStringLiteral("Gravar   F6"),
                                 this))
    , m_cancelar(ui::commandButton(QStringLiteral("BtnCancelar"),
                                   QStringLiteral("Cancelar  F7"), this))
{
    setObjectName(QStringLiteral("FOs"));
    setWindowTitle(QStringLiteral("Ordem de Serviço"));
    setSizeable(true);
    resize(1060, 720);
    // The person types into the order and its description; that puts them in edit.
    m_order->setAutoEdit(true);
    m_description->setAutoEdit(true);
    // A failure here is caught and the constructor goes on, so the window is still built when a
    // list cannot be opened.
    ui::guarded([this] { m_editing.openLists(); });

    m_header = new OrderHeader(dm, aux, m_order, this);
    auto headerBox = new QGroupBox(QStringLiteral("Dados da O.S."), this);
    auto headerLayout = new QVBoxLayout(headerBox);
    headerLayout->addWidget(m_header);

    auto bottom = new QHBoxLayout;
    bottom->addWidget(m_atualizaEstoque);
    bottom->addWidget(orders::labelButton(m_dm, m_aux, this));
    bottom->addStretch();
    m_faturar->setIcon(orders::dockIcon(orders::DockIcon::Billing, 24));
    bottom->addWidget(m_faturar);
    bottom->addWidget(m_gravar);
    bottom->addWidget(m_cancelar);

    auto layout = new QVBoxLayout(this);
    // Must come before setMenuBar, because createMenu is what creates m_menu.
    createMenu();
    layout->setMenuBar(m_menu);
    layout->addWidget(new FormHeading(QStringLiteral("Ordem de Serviço"), this));
    layout->addWidget(headerBox);
    layout->addWidget(createLinesArea(), 1);
    layout->addWidget(createTotals());
    layout->addLayout(bottom);

    bindKey(m_header->btnPesquisaCliente, Qt::Key_F3);
    bindKey(Qt::Key_F5, [this] { AtualizaListas(); });
    bindKey(m_gravar, Qt::Key_F6);
    bindKey(m_cancelar, Qt::Key_F7);
    bindKey(m_faturar, Qt::Key_F8);
    bindKey(m_atualizaEstoque, Qt::Key_F9);
    bindKey(Qt::Key_F12, [this] { Calculadora(); });

    connectHeader();
    connect(m_gravar, &QPushButton::clicked, this, &TFOs::Gravar);
    connect(m_cancelar, &QPushButton::clicked, this, &TFOs::BtnCancelarClick);
    connect(m_faturar, &QPushButton::clicked, this, &TFOs::BtnFaturarClick);
    connect(m_atualizaEstoque, &QPushButton::clicked, this, &TFOs::BtnAtualizaEstoqueClick);
    // This signal covers the whole application, so onFocusChanged has to sort out the widgets that
    // matter. Connecting it last means m_header and m_area already exist when it first fires.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { onFocusChanged(now); });
    connect(m_order, &data::DataSource::recordChanged, this, [this] { showCustomerName(); });
    connect(m_order, &data::DataSource::fieldChanged, this, [this](data::Field *field) {
        // A null field names no single field, so it is treated as a possible change of customer
        // too.
        if (!field || field->fieldName() == QLatin1String("CODCLIENTE"))
            showCustomerName();
    });
    // The connections above only react to later changes, so the customer of the order that is
    // already current is shown here.
    showCustomerName();
}

void TFOs::createMenu()
{
    m_menu = new QMenuBar(this);
    const auto item = [this](QMenu *menu, const QString &text, const QString &key,
                             const std::function<void()> &action) {
        QAction *a = menu->addAction(key.isEmpty() ? text : text + QLatin1Char('\t') + key);
        connect(a, &QAction::triggered, this, action);
        return a;
    };
    // The keys are the form's own (seen before its controls); the menu only shows them.
    QMenu *cadastros = m_menu->addMenu(QStringLiteral("Cadastros"));
    // Each entry pairs a key with the catalog it opens. The captions array below is matched to it
    // by position, so both must keep the same order and length: index 2 is Ctrl+M and "Modelos" in
    // both.
    const std::pair<QKeyCombination, std::function<void()>> pickers[] = {
        {QKeyCombination(Qt::ControlModifier, Qt::Key_E),
         [this] { newCatalogEntry<TFEquipamentos>(m_dm.QEquipamentos,
                                                  QStringLiteral("CODEQUIPAMENTO")); }},
        {QKeyCombination(Qt::ControlModifier, Qt::Key_A),
         [this] { newCatalogEntry<TFMarcas>(m_dm.QMarcas, QStringLiteral("CODMARCA")); }},
        {QKeyCombination(Qt::ControlModifier, Qt::Key_M),
         [this] { newCatalogEntry<TFModelo>(m_dm.QModelo, QStringLiteral("CODMODELO")); }},
        {QKeyCombination(Qt::ControlModifier, Qt::Key_C),
         [this] { newCatalogEntry<TFCondicao>(m_dm.QCondicao, QStringLiteral("CODCONDICAO")); }},
        {QKeyCombination(Qt::ControlModifier, Qt::Key_S),
         [this] { newCatalogEntry<TFMO>(m_dm.QMaodeObra, QString()); }},
    };
    const QString captions[] = {QStringLiteral("Equipamentos"), QStringLiteral("Marcas"),
                                QStringLiteral("Modelos"), QStringLiteral("Condição"),
                                QStringLiteral("Mão de Obra")};
    // The same function serves the menu item and the key binding, so the two cannot drift apart.
    for (int i = 0; i < 5; ++i) {
        item(cadastros, captions[i], QKeySequence(pickers[i].first).toString(),
             pickers[i].second);
        bindKey(pickers[i].first, pickers[i].second);
    }
    cadastros->addSeparator();
    item(cadastros, QStringLiteral("Defeitos"), QString(), [this] {
        ui::guarded([this] {
            m_aux.MostraTabelaSimples(QStringLiteral("DEFEITOS"), QStringLiteral("Defeitos"));
        });
    });
    item(cadastros, QStringLiteral("Clientes"), QString(), [] { orders::openCustomerRegister(); });
    QMenu *utilitarios = m_menu->addMenu(QStringLiteral("Utilitários"));
    item(utilitarios, QStringLiteral("Atualizar Listas"), QStringLiteral("F5"),
         [this] { AtualizaListas(); });
    item(utilitarios, QStringLiteral("Calculadora"), QStringLiteral("F12"),
         [this] { Calculadora(); });
}

// Creates the lines area and keeps direct pointers to its grids and memo, which the key handling
// and the focus checks use. It has to run before anything that reads m_area, m_gridItens,
// m_gridTecnicos or m_memo.
QWidget *TFOs::createLinesArea()
{
    m_area = new OrderLinesArea(m_dm, m_description, this);
    m_gridItens = m_area->gridItens;
    m_gridTecnicos = m_area->gridTecnicos;
    m_memo = m_area->memo;
    const std::pair<QString, void (TFOs::*)()> lineCommands[] = {
        {QStringLiteral("Adicionar Produto\tIns"), &TFOs::AdicionarProduto},
        {QStringLiteral("Adicionar Mão de Obra\tM"), &TFOs::AdicionarMaoDeObra},
        {QStringLiteral("Adicionar Despesa\tD"), &TFOs::AdicionarDespesa},
        {QStringLiteral("Alterar\tEnter"), &TFOs::AlterarItem},
        {QStringLiteral("Excluir\tCtrl+Del"), &TFOs::ExcluirItem},
    };
    // The form's key preview runs the keys; the menu only shows them.
    for (const auto &[text, slot] : lineCommands) {
        auto action = new QAction(text, m_gridItens);
        connect(action, &QAction::triggered, this, slot);
        m_gridItens->addAction(action);
    }
    // With this policy Qt builds the context menu from the actions added to the grid, so no
    // handler is needed to show it.
    m_gridItens->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(m_gridItens, &ui::DbGrid::recordActivated, this, &TFOs::AlterarItem);
    connect(m_area->btnAdicionarProduto, &QPushButton::clicked, this, &TFOs::AdicionarProduto);
    connect(m_area->btnAdicionarMaoDeObra, &QPushButton::clicked, this,
            &TFOs::AdicionarMaoDeObra);
    connect(m_area->btnAdicionarDespesa, &QPushButton::clicked, this, &TFOs::AdicionarDespesa);
    connect(m_area->btnAlterarItem, &QPushButton::clicked, this, &TFOs::AlterarItem);
    connect(m_area->btnExcluirItem, &QPushButton::clicked, this, &TFOs::ExcluirItem);

    // The call is put off with a zero timer, so the grid finishes moving to the new cell before an
    // editor is opened in it. The connection belongs to the grid's present selection model and
    // would be lost if the grid were given another model.
    connect(m_gridTecnicos->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { QTimer::singleShot(0, this, &TFOs::openTechnicianNameAtOnce); });
    // Enter on a technician row goes on to the description.
    connect(m_gridTecnicos, &ui::DbGrid::recordActivated, this, [this] { focusNextChild(); });
    // Entering the memo has to put the description in edit first; eventFilter does that.
    m_memo->installEventFilter(this);
    return m_area;
}

QWidget *TFOs::createTotals()
{
    auto totals = new QWidget(this);
    auto row = new QHBoxLayout(totals);
    row->setContentsMargins(0, 0, 0, 0);
    // Each pair is the field in the totals dataset and the title beside it. The field also makes
    // the object name, so TOTALMO gives LbTOTALMO.
    const std::pair<const char *, const char *> shown[] = {{"TOTALPRODUTOS", "T.Produtos"},
                                                           {"TOTALMO", "T.M.O."},
                                                           {"TOTALDESPESAS", "T.Desp"},
                                                           {"TOTALGERAL", "Total"}};
    for (const auto &[field, title] : shown) {
        row->addWidget(new QLabel(QString::fromUtf8(title), totals));
        auto value = new ui::DbLabel(totals);
        value->setObjectName(QStringLiteral("Lb") + QString::fromLatin1(field));
        value->bind(m_dm.DsTotalOs, QString::fromLatin1(field));
        value->setFrameShape(QFrame::StyledPanel);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(100);
        row->addWidget(value);
        row->addSpacing(10);
    }
    m_recalcular = ui::commandButton(QStringLiteral("BtnRecalcular"),
                                     QStringLiteral("Recalcular"), totals);
    connect(m_recalcular, &QPushButton::clicked, this, &TFOs::BtnRecalcularClick);
    row->addWidget(m_recalcular);
    row->addStretch();
    return totals;
}

// Wires the header's buttons to the same functions as the menu and the keys, so a brand added from
// the header ends up in the order just like one added with Ctrl+A.
void TFOs::connectHeader()
{
    OrderHeader *h = m_header;
    connect(h->btnPesquisaCliente, &QPushButton::clicked, this, &TFOs::BtnPesquisaClienteClick);
    connect(h->btnAtualizaClientes, &QPushButton::clicked, this,
            &TFOs::BtnAtualizaClientesClick);
    connect(h->btnGerarNrSerie, &QPushButton::clicked, this, &TFOs::BtnGerarNrSerieClick);
    connect(h->btnEquipamentos, &QToolButton::clicked, this, [this] {
        newCatalogEntry<TFEquipamentos>(m_dm.QEquipamentos, QStringLiteral("CODEQUIPAMENTO"));
    });
    connect(h->btnMarcas, &QToolButton::clicked, this,
            [this] { newCatalogEntry<TFMarcas>(m_dm.QMarcas, QStringLiteral("CODMARCA")); });
    connect(h->btnModelos, &QToolButton::clicked, this,
            [this] { newCatalogEntry<TFModelo>(m_dm.QModelo, QStringLiteral("CODMODELO")); });
    connect(h->btnCondicoes, &QToolButton::clicked, this, [this] {
        newCatalogEntry<TFCondicao>(m_dm.QCondicao, QStringLiteral("CODCONDICAO"));
    });
    connect(h->btnDefeitos, &QPushButton::clicked, this, [this] {
        ui::guarded([this] {
            m_aux.MostraTabelaSimples(QStringLiteral("DEFEITOS"), QStringLiteral("Defeitos"));
        });
    });
}

void TFOs::showEvent(QShowEvent *event)
{
    ui::FormBase::showEvent(event);
    m_header->applyTerms();
    m_header->edDataAbertura->setFocus();
}

// True for the area itself and for anything inside it, so a cell editor open in a grid still
// counts as being in that grid.
bool TFOs::focusIn(QWidget *area) const
{
    QWidget *focus = focusWidget();
    return focus && (focus == area || area->isAncestorOf(focus));
}

// Returns true for a key that has been used up and false to let it go on to the focused control.
// The keypad bit is masked out, so Insert and Delete on the keypad act like the main keys.
bool TFOs::formKeyPress(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (key == Qt::Key_Insert && modifiers == Qt::NoModifier) {
        // In the technicians' grid Insert adds a technician.
        if (focusIn(m_gridTecnicos))
            return false;
        AdicionarProduto();
        return true;
    }
    // The grid itself must hold the focus here, not a child of it. Otherwise the letters M and D
    // could not be typed into text boxes.
    if (modifiers == Qt::NoModifier && focusWidget() == m_gridItens
        && (key == Qt::Key_M || key == Qt::Key_D)) {
        key == Qt::Key_M ? AdicionarMaoDeObra() : AdicionarDespesa();
        return true;
    }
    if (key == Qt::Key_Delete && modifiers == Qt::ControlModifier) {
        // Ctrl+Del removes a technician when the focus is in that grid, and the selected order
        // line from anywhere else in the window.
        focusIn(m_gridTecnicos) ? ExcluirTecnico() : ExcluirItem();
        return true;
    }
    // Plain Delete in the customer box takes the customer off the order as a whole. Clearing
    // CODCLIENTE raises the field change that refreshes the name shown.
    if (key == Qt::Key_Delete && modifiers == Qt::NoModifier
        && focusWidget() == m_header->edCliente) {
        ui::guarded([this] {
            m_dm.QOs->edit();
            (*m_dm.QOs)[QStringLiteral("CODCLIENTE")].clear();
        });
        return true;
    }
    return false;
}

bool TFOs::eventFilter(QObject *watched, QEvent *event)
{
    // Runs as the memo gains the focus, before it handles the event itself. The order is posted,
    // then the description is opened if need be and put in edit; if any of this fails the caret is
    // left alone. The event is passed on in either case.
    if (watched == m_memo && event->type() == QEvent::FocusIn) {
        const bool editing = ui::guarded([this] {
            m_editing.postNewOrder();
            if (!m_dm.QDescricaoOs->isOpen())
                m_dm.QDescricaoOs->open();
            m_dm.QDescricaoOs->edit();
        });
        if (editing) {
            QTextCursor caret = m_memo->textCursor();
            // characterCount includes the closing paragraph mark, so the last valid position is
            // one less. An empty text counts 1 and gives position 0, five characters give 5, and
            // anything from eight characters up gives 8.
            caret.setPosition(qMin(kSolutionCaret, m_memo->document()->characterCount() - 1));
            m_memo->setTextCursor(caret);
        }
    }
    return ui::FormBase::eventFilter(watched, event);
}

// Posts a new order as soon as the focus enters the lines area. The widget is null when the
// application loses the focus, and an order that is no longer being inserted needs no posting, so
// both cases return at once.
void TFOs::onFocusChanged(QWidget *now)
{
    if (!now || !m_area->isAncestorOf(now) || !m_editing.isInserting())
        return;
    // Caught here rather than by ui::guarded because the focus must move before the message
    // appears. That move raises this signal again, but its target lies outside the lines area and
    // the nested call returns at once.
    try {
        m_editing.postNewOrder();
    } catch (const std::exception &error) {
        // Back to the header first, so closing the box does not bring the focus here again.
        m_header->edSolicitante->setFocus();
        ui::dialogs().error(ui::errorText(error));
    }
}

// Opens the name cell for typing when the current technician row has nobody chosen yet. It runs
// from a timer, so everything is checked afresh: the focus may have left the grid, or the current
// cell may be another column by now.
void TFOs::openTechnicianNameAtOnce()
{
    if (focusWidget() != m_gridTecnicos)
        return;
    const QModelIndex current = m_gridTecnicos->currentIndex();
    const QVector<data::GridColumn> columns = m_gridTecnicos->columns();
    if (!current.isValid() || current.column() >= columns.size()
        || columns.at(current.column()).fieldName != OrderLinesArea::technicianNameField())
        return;
    const Dataset &technicians = *m_dm.QTecnicosOs;
    if (!technicians.isOpen() || technicians.recNo() == 0)
        return;
    const data::Field *employee = technicians.findField(QStringLiteral("CODFUNCIONARIO"));
    // A positive code means a technician is already chosen, and the cell is left closed. Null or 0
    // goes on to open the editor.
    if (employee && !employee->isNull() && employee->asInteger() > 0)
        return;
    m_gridTecnicos->editCurrentCell();
}

// Adds a catalog record and edits it in EditForm, which works on the record appended just before
// it is created. On acceptance the new key is copied to the order field of the same name: a new
// brand with CODMARCA 12 sets the order's CODMARCA to 12. An empty orderField, as labour passes,
// adds the entry without touching the order.
template <typename EditForm>
void TFOs::newCatalogEntry(Dataset *catalog, const QString &orderField)
{
    ui::guarded([&] {
        if (!catalog->isOpen())
            catalog->open();
        catalog->append();
        EditForm form(m_dm, this);
        if (form.exec() != QDialog::Accepted || orderField.isEmpty())
            return;
        // The entry just made is the one this order is about.
        const QVariant key = (*catalog)[orderField].value();
        m_dm.QOs->edit();
        (*m_dm.QOs)[orderField].setValue(key);
    });
}

// Fills the customer box from the order's CODCLIENTE. The last code shown is remembered, so the
// frequent record signals do not repeat the lookup while the code is unchanged and the box has
// text. With force the name is read again regardless, for when the customer's own record may have
// changed.
void TFOs::showCustomerName(bool force)
{
    const Dataset &order = *m_dm.QOs;
    const QVariant code = order.isOpen() && order.recNo() > 0
                              ? order[QStringLiteral("CODCLIENTE")].value()
                              : QVariant();
    if (!force && code == m_shownCustomer && !m_header->edCliente->text().isEmpty())
        return;
    m_shownCustomer = code;
    QString name;
    // Runs inside the order's signals, which must not throw.
    try {
        name = m_editing.customerName();
    } catch (const std::exception &) {
        name.clear();
    }
    m_header->setCustomerName(name);
}

// Reports an error by itself and returns normally, so callers can carry on with their remaining
// steps, such as giving the focus back to the grid.
void TFOs::recalculate()
{
    ui::guarded([this] { m_editing.recalculate(); });
}

// Saves the order and closes the window, stopping at the first step that fails and leaving the
// window open. The focused control is committed first, so that a value still being typed takes
// part in the checks and in the save.
bool TFOs::Gravar()
{
    if (!ui::commitFocusedControl(this))
        return false;
    QString refusal;
    // Two outcomes are kept apart: a check that fails with an error ends here, while a check that
    // works and objects returns a text, shown below.
    if (!ui::guarded([&] { refusal = m_editing.saveRefusal(); }))
        return false;
    if (!refusal.isEmpty()) {
        ui::dialogs().information(refusal);
        return false;
    }
    if (!ui::guarded([this] { m_editing.save(); }))
        return false;
    // Only reached after a successful save, so an accepted result means the order was stored.
    accept();
    return true;
}

void TFOs::BtnCancelarClick()
{
    if (!ui::dialogs().question(cancelQuestion()))
        return;
    // The base class is called directly, because this class's own reject leads back to this method
    // and would ask the question again. If the cancelling fails, the window stays open.
    if (ui::guarded([this] { m_editing.cancel(); }))
        ui::FormBase::reject();
}

void TFOs::BtnFaturarClick()
{
    if (!ui::commitFocusedControl(this))
        return;
    ui::guarded([this] {
        // Returning here leaves only the lambda, before the details are settled or the closing has
        // begun.
        if (!m_editing.mayClose())
            return;
        m_editing.settleDetails();
        // The closing ends with the editor's own save; a save the database
        // refuses leaves the closed order here to be saved again or cancelled.
        OrderClosing(m_dm, billingWindows(m_dm, this), [this] { Gravar(); }).Faturar();
    });
}

void TFOs::reject()
{
    // Esc and the window's close button reach QDialog through reject, so both get the same
    // question and the same undoing as the Cancelar button.
    BtnCancelarClick();
}

void TFOs::BtnPesquisaClienteClick()
{
    // The lookup leaves its choice in QLocClientes, which is read only after a Confirmado result.
    // Any other result leaves the order unchanged.
    TFLocClientes lookup(m_aux, this);
    if (lookup.exec() != TFLocClientes::Confirmado)
        return;
    QVariant code;
    // The code is declared outside the guard because the check for open orders needs it
    // afterwards. That check has its own guard, so an error in it does not take the customer off
    // the order again.
    const bool taken = ui::guarded([&] {
        code = (*m_aux.QLocClientes)[QStringLiteral("CODCLIENTE")].value();
        m_dm.QOs->edit();
        (*m_dm.QOs)[QStringLiteral("CODCLIENTE")].setValue(code);
    });
    if (taken)
        ui::guarded([&] { m_aux.VerificaOsAbertaCliente(code); });
    // The notice may have been the last window active: the typing goes on here.
    activateWindow();
    m_header->edSolicitante->setFocus();
}

void TFOs::BtnAtualizaClientesClick()
{
    // The code is unchanged here, so without force the remembered one would stop the name from
    // being read again.
    showCustomerName(true);
}

void TFOs::BtnGerarNrSerieClick()
{
    ui::guarded([this] { m_editing.generateSerialNumber(); });
}

void TFOs::BtnAtualizaEstoqueClick()
{
    ui::guarded([this] {
        // A new order is posted before the stock routine works on it.
        m_editing.postNewOrder();
        ui::BusyCursor busy;
        TFProgresso progress(QStringLiteral("Atualizando o estoque..."), this);
        progress.setText(QStringLiteral("Baixando os produtos da O.S. do estoque"));
        progress.show();
        // The routine reports progress as done and total. The maximum is set on each call because
        // the total is only known inside the routine; at 3 of 10 the bar gets a maximum of 10 and
        // a position of 3.
        m_dm.BaixaEstoqueOs(QStringLiteral("VE"), [&progress](int done, int total) {
            progress.setMax(total);
            progress.setPosition(done);
        });
        // Under the same guard as the stock step, so it is skipped when that step fails. The busy
        // cursor and the progress window are local objects and go away in either case.
        m_editing.recalculate();
    });
}

void TFOs::BtnRecalcularClick()
{
    recalculate();
}

void TFOs::AtualizaListas()
{
    ui::BusyCursor busy;
    TFProgresso progress(QStringLiteral("Atualizando as listas..."), this);
    // The bar moves one step for each callback, so ReloadSteps has to match the number of times
    // reloadLists calls it.
    progress.setMax(OrderEditing::ReloadSteps);
    progress.show();
    ui::guarded([&] { m_editing.reloadLists([&progress] { progress.step(); }); });
    // Runs even when the reload failed, and with force, as the customer's name may have changed
    // while the code did not.
    showCustomerName(true);
}

void TFOs::Calculadora()
{
    if (!sys::startDesktopCalculator())
        ui::dialogs().message(noCalculator());
}

void TFOs::AdicionarProduto()
{
    addLine(Kind::Part);
}

void TFOs::AdicionarMaoDeObra()
{
    addLine(Kind::Labour);
}

void TFOs::AdicionarDespesa()
{
    addLine(Kind::Expense);
}

// False either because the check itself failed, with the error already reported, or because the
// lines are locked, with the reason shown here. Callers can simply return without another message.
bool TFOs::linesMayChange()
{
    QString refusal;
    if (!ui::guarded([&] { refusal = m_editing.linesLockedText(); }))
        return false;
    if (refusal.isEmpty())
        return true;
    ui::dialogs().information(refusal);
    return false;
}

// Common path for the three kinds of line. The focused control is committed before anything else,
// then the lock is checked, so a refused entry or a locked order leaves no half-made line behind.
void TFOs::addLine(Kind kind)
{
    if (!ui::commitFocusedControl(this) || !linesMayChange())
        return;
    Dataset &line = m_lines.dataset(kind);
    const bool added = ui::guarded([&] {
        // The order is posted before the line is appended, and the dialog opens only when both
        // worked. It then fills in the record appended here.
        m_editing.postNewOrder();
        if (!line.isOpen())
            line.open();
        line.append();
    });
    if (added)
        runLineDialog(kind, QString());
}

// The grid shows one combined list, while each kind of line has its own dataset. The selected row
// gives the kind, locateForChange finds the record behind it, and only then is that dataset put in
// edit for the dialog.
void TFOs::AlterarItem()
{
    const std::optional<Kind> kind = m_lines.selectedKind();
    if (!kind || !linesMayChange())
        return;
    QString refusal;
    if (!ui::guarded([&] { refusal = m_lines.locateForChange(); }))
        return;
    if (!refusal.isEmpty()) {
        ui::dialogs().message(refusal);
        return;
    }
    // The text comes from the combined list, as the part dialog is told the description rather
    // than looking it up. The other two dialogs do not use it.
    const QString descricao = (*m_dm.QSpitensOs)[QStringLiteral("DESCRICAO")].asString();
    if (ui::guarded([&] { m_lines.dataset(*kind).edit(); }))
        runLineDialog(*kind, descricao);
}

// Expects the line's dataset to be in insert or edit already. The result of the dialog is not
// looked at: totals are recalculated after a cancel too, and the focus returns to the lines grid,
// where M and D add the next line.
void TFOs::runLineDialog(Kind kind, const QString &descricao)
{
    switch (kind) {
    case Kind::Part: {
        TFItenOs form(m_dm, m_aux, this);
        form.setDescricao(descricao);
        form.exec();
        break;
    }
    case Kind::Labour: {
        TFMoOs form(m_dm, this);
        form.exec();
        break;
    }
    case Kind::Expense: {
        TFDespesaOS form(m_dm, this);
        form.exec();
        break;
    }
    }
    recalculate();
    m_gridItens->setFocus();
}

void TFOs::ExcluirItem()
{
    const std::optional<Kind> kind = m_lines.selectedKind();
    if (!kind || !linesMayChange())
        return;
    QString refusal;
    // The record is located before the question is asked, so nobody is asked to confirm a removal
    // that would then be refused.
    if (!ui::guarded([&] { refusal = m_lines.locateForDelete(); }))
        return;
    if (!refusal.isEmpty()) {
        ui::dialogs().message(refusal);
        return;
    }
    if (!ui::dialogs().question(OrderLines::deleteQuestion()))
        return;
    ui::guarded([this] { m_lines.removeLocated(); });
    // Follows the removal even when that failed, so the totals are worked out again from whatever
    // lines remain.
    recalculate();
}

void TFOs::ExcluirTecnico()
{
    Dataset &technicians = *m_dm.QTecnicosOs;
    // The tests run from left to right, so with no technician on the order the question never
    // appears.
    if (!technicians.isOpen() || technicians.recNo() == 0
        || !ui::dialogs().question(QStringLiteral("Excluir Técnico?")))
        return;
    ui::guarded([&] { technicians.remove(); });
    recalculate();
}
