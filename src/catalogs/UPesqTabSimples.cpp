/*
 * Lists, searches and maintains the entries of one kind of simple table, all through the auxiliary
 * module's shared QTabelasSimples dataset. Searching reopens that dataset with a filter, and the
 * grid shows it through m_source. New and change first put the dataset into insert or edit state
 * and only then open the edit dialog on it. Deleting commits at once. Closing cancels a pending
 * edit and reopens the list unfiltered, because the dataset outlives this window.
 */
#include "catalogs/UPesqTabSimples.h"

#include "catalogs/CatalogSearchPanel.h"
#include "catalogs/FormHeading.h"
#include "catalogs/UCaDTabSimples.h"

#include "data/UDmAuxiliar.h"
#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/fb/Transaction.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One name for every kind of simple table, so the access check does not tell one m_tipo from
// another.
const QString kTabelasSimples = QStringLiteral("Tabelas Simples");

// A check the database cannot answer refuses; the error box says why.
bool accessAllowed(TDmAuxiliar &aux, const QString &acao)
{
    bool allowed = false;
    ui::guarded([&] { allowed = aux.VerificaAcesso(kTabelasSimples, acao); });
    return allowed;
}

} // namespace

// m_source is declared before m_panel in the class and so is built first; the panel receives it
// ready. The search callback captures this and ends in search().
TFPesqTabSimples::TFPesqTabSimples(TDmAuxiliar &aux, const QString &tipo,
                                   const QString &titulo, QWidget *parent)
    : ui::FormBase(parent)
    , m_aux(aux)
    , m_tipo(tipo)
    , m_titulo(titulo)
    , m_source(new data::DataSource(aux.QTabelasSimples, this))
    , m_panel(new CatalogSearchPanel(m_source, [this](const QString &text) { search(text); },
                                     this))
    , m_novo(new QPushButton(QStringLiteral("Novo"), this))
    , m_pesquisar(new QPushButton(QStringLiteral("Pesquisar"), this))
    , m_alterar(new QPushButton(QStringLiteral("Alterar"), this))
    , m_sair(new QPushButton(QStringLiteral("Sair"), this))
{
    // This removes the title bar, so the mouse handlers below are what move the window.
    setWindowFlag(Qt::FramelessWindowHint);
    setWindowTitle(titulo);
    resize(480, 420);

    m_panel->grid()->setColumns(
        {{QStringLiteral("CODTABELASIMPLES"), QStringLiteral("Código"), 70},
         {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 340}});
    // Columns count from 0: this is DESCRICAO.
    m_panel->setStretchColumn(1);
    // F3 here only brings the focus to the box; Enter in it searches.
    m_panel->searchButton()->hide();
    // The form's key preview runs Ctrl+Del; the menu only shows the key.
    auto excluir = new QAction(QStringLiteral("Excluir\tCtrl+Del"), m_panel->grid());
    excluir->setObjectName(QStringLiteral("MnExcluir"));
    m_panel->grid()->addAction(excluir);
    // With this policy Qt builds the context menu from the grid's own actions; without it the
    // action added above would not show there.
    m_panel->grid()->setContextMenuPolicy(Qt::ActionsContextMenu);

    m_novo->setObjectName(QStringLiteral("BtnNovo"));
    m_pesquisar->setObjectName(QStringLiteral("BtnPesquisar"));
    m_alterar->setObjectName(QStringLiteral("BtnAlterar"));
    m_sair->setObjectName(QStringLiteral("BtnSair"));
    const QList<QPushButton *> buttons{m_novo, m_pesquisar, m_alterar, m_sair};
    // Clicking a button leaves the keyboard focus where it was, in the search box or the list.
    for (QPushButton *button : buttons)
        button->setFocusPolicy(Qt::NoFocus);

    auto commands = new QHBoxLayout;
    commands->addWidget(m_novo);
    commands->addWidget(m_pesquisar);
    commands->addWidget(m_alterar);
    commands->addStretch();
    commands->addWidget(m_sair);

    // Without a frame the window draws its own edge.
    auto frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("PnFundo"));
    frame->setFrameShape(QFrame::StyledPanel);
    // The selector must match the object name set above. A plain QFrame rule would also draw the
    // border on child frames and labels, since QLabel is a QFrame.
    frame->setStyleSheet(QStringLiteral("QFrame#PnFundo { border: 1px solid #1f4e79; }"));
    auto inner = new QVBoxLayout(frame);
    inner->addWidget(new FormHeading(titulo, frame));
    inner->addWidget(m_panel, 1);
    inner->addLayout(commands);
    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);

    bindKey(m_novo, Qt::Key_F2);
    bindKey(m_pesquisar, Qt::Key_F3);
    bindKey(m_alterar, Qt::Key_F4);
    bindKey(m_sair, Qt::Key_Escape);
    bindKey(QKeyCombination(Qt::ControlModifier, Qt::Key_Delete), [this] { ExcluirClick(); });

    connect(m_novo, &QPushButton::clicked, this, &TFPesqTabSimples::BtnNovoClick);
    connect(m_pesquisar, &QPushButton::clicked, this, &TFPesqTabSimples::BtnPesquisarClick);
    connect(m_alterar, &QPushButton::clicked, this, &TFPesqTabSimples::BtnAlterarClick);
    connect(m_sair, &QPushButton::clicked, this, &TFPesqTabSimples::reject);
    connect(excluir, &QAction::triggered, this, &TFPesqTabSimples::ExcluirClick);
    connect(m_panel->grid(), &ui::DbGrid::recordActivated, this,
            &TFPesqTabSimples::BtnAlterarClick);
}

void TFPesqTabSimples::install(TDmAuxiliar &aux)
{
    // The lambda holds aux by reference, so aux must be alive whenever the hook runs. The form
    // lives on the stack: exec() returns once it is closed, and it is then destroyed.
    aux.setSimpleListHook([&aux](const QString &tipo, const QString &titulo) {
        TFPesqTabSimples form(aux, tipo, titulo, QApplication::activeWindow());
        form.exec();
    });
}

QString TFPesqTabSimples::deleteQuestion()
{
    return QStringLiteral("Excluir Arquivo?");
}

void TFPesqTabSimples::showEvent(QShowEvent *event)
{
    ui::FormBase::showEvent(event);
    m_panel->resetSearch();
}

// The typed text travels as the bound parameter PESQUISA, so a quote in it is plain data. UPPER on
// both sides ignores case: "tel" finds "Tela quebrada" but not "Sem tela". An empty text lists the
// whole kind.
void TFPesqTabSimples::search(const QString &text)
{
    if (text.isEmpty()) {
        m_aux.AbreTabelaSimples(QString(), m_tipo);
        return;
    }
    m_aux.AbreTabelaSimples(QStringLiteral("AND UPPER(DESCRICAO) STARTING WITH UPPER(:PESQUISA)"),
                            m_tipo, {{QStringLiteral("PESQUISA"), text}});
}

void TFPesqTabSimples::BtnNovoClick()
{
    if (!accessAllowed(m_aux, QStringLiteral("Cadastrar")))
        return;
    data::Dataset &dataset = *m_aux.QTabelasSimples;
    // The transaction must be running before the append. TIPO is filled in here so that the new
    // entry belongs to the kind this window lists. If a step throws, the edit dialog does not
    // open.
    if (!ui::guarded([&] {
            dataset.transaction()->ensureStarted();
            dataset.append();
            dataset.fieldByName(QStringLiteral("TIPO"))->setValue(m_tipo);
        }))
        return;
    runEditForm();
}

void TFPesqTabSimples::BtnPesquisarClick()
{
    m_panel->focusSearch();
}

void TFPesqTabSimples::BtnAlterarClick()
{
    // An empty list has no current record to edit.
    if (m_panel->isListEmpty())
        return;
    if (!accessAllowed(m_aux, QStringLiteral("Alterar")))
        return;
    if (ui::guarded([this] { m_aux.QTabelasSimples->edit(); }))
        runEditForm();
}

// Expects the dataset already in insert or edit state; both callers see to that. The dialog gets
// the same dataset and its transaction, and the focus then returns to the list.
void TFPesqTabSimples::runEditForm()
{
    data::Dataset &dataset = *m_aux.QTabelasSimples;
    TFCaDTabSimples form(dataset, *dataset.transaction(), m_titulo, this);
    form.exec();
    m_panel->grid()->setFocus();
}

// An empty list ends here before the question is asked. Both steps share one guard, so a failed
// remove() skips the commit.
void TFPesqTabSimples::ExcluirClick()
{
    if (m_panel->isListEmpty() || !ui::dialogs().question(deleteQuestion()))
        return;
    data::Dataset &dataset = *m_aux.QTabelasSimples;
    ui::guarded([&dataset] {
        dataset.remove();
        // The dataset's own transaction makes the deletion durable.
        dataset.transaction()->commitRetaining();
    });
}

// A pending insert or edit is cancelled before the list is reopened without the search filter. The
// base call stays outside the guard, so a database error is reported but does not keep the window
// open.
void TFPesqTabSimples::done(int result)
{
    ui::guarded([this] {
        if (m_aux.QTabelasSimples->isEditing())
            m_aux.QTabelasSimples->cancel();
        m_aux.AbreTabelaSimples(QString(), m_tipo);
    });
    ui::FormBase::done(result);
}

void TFPesqTabSimples::mousePressEvent(QMouseEvent *event)
{
    // Keeps the distance from the window's corner to the cursor: a window at (100, 50) pressed at
    // (130, 60) gives (30, 10).
    if (event->button() == Qt::LeftButton)
        m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    ui::FormBase::mousePressEvent(event);
}

void TFPesqTabSimples::mouseMoveEvent(QMouseEvent *event)
{
    // In a move event button() is always NoButton, so the held buttons are tested. With the offset
    // (30, 10), a cursor at (200, 90) puts the window at (170, 80).
    if (event->buttons() & Qt::LeftButton)
        move(event->globalPosition().toPoint() - m_dragOffset);
    ui::FormBase::mouseMoveEvent(event);
}
