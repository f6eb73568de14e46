/*
 * Builds the header widget of the order editor: it creates the boxes, binds them to the order's
 * data source, places them in a grid and sets the tab order. The free helpers at the top make the
 * repeated pieces (right-aligned captions, "+" buttons, lookup combos, horizontal groups), and the
 * constructor puts them together. The customer box is the exception to the binding: it shows only
 * what setCustomerName() is given. Four captions start empty and get their text from applyTerms(),
 * which the constructor calls last and which can be called again when the terms change.
 */
#include "orders/OrderHeader.h"

#include "catalogs/CatalogSpecs.h"

#include "data/UDmAssistencia.h"
#include "data/UDmAuxiliar.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/DbCheckBox.h"
#include "platform/ui/DbDateEdit.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbLabel.h"
#include "platform/ui/DbLookupCombo.h"
#include "platform/ui/DbTimeEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

QLabel *fieldLabel(const QString &text, QWidget *parent)
{
    auto label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// Taking no focus, the button stays out of the Tab chain, and clicking it leaves the focus in the
// field being filled in.
QToolButton *pickerButton(const QString &name, QWidget *parent)
{
    auto button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(QStringLiteral("+"));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The same column name serves as the key in the list and as the order's field, so this fits only
// where both tables name the column alike: CODFILIAL, for instance, is looked up in the branches
// and stored in the order. CbDefeito does not meet that condition and is set up by hand in the
// constructor.
ui::DbLookupCombo *lookup(const QString &name, data::Dataset *list, const QString &key,
                          const QString &shown, data::DataSource *order, QWidget *parent)
{
    auto combo = new ui::DbLookupCombo(parent);
    combo->setObjectName(name);
    combo->setList(list, key, shown);
    combo->bind(order, key);
    combo->setMinimumWidth(170);
    return combo;
}

// Only the first widget gets the stretch; the others are added with 0. The customer group,
// {edCliente, button, button}, thus gets 1, 0, 0 and the name box takes the spare width, while
// passing 0 favours no widget. The layout is created without a parent and gets its owner when the
// caller adds it to the grid.
QHBoxLayout *row(std::initializer_list<QWidget *> widgets, int stretchFirst = 1)
{
    auto layout = new QHBoxLayout;
    layout->setSpacing(4);
    bool first = true;
    for (QWidget *widget : widgets) {
        layout->addWidget(widget, first ? stretchFirst : 0);
        first = false;
    }
    return layout;
}

} // namespace

// The list pointers are read from dm and aux while this runs, so both modules must already have
// created their datasets. Only dm is kept afterwards, because applyTerms() reads the settings
// through it; aux serves just the defects combo.
OrderHeader::OrderHeader(TDmAssistencia &dm, TDmAuxiliar &aux, data::DataSource *order,
                         QWidget *parent)
    : QWidget(parent)
    , m_dm(dm)
{
    // Being generic, the lambda returns the same pointer type it was given, so one helper serves
    // the text, date and time boxes and its result can go straight into the typed member.
    const auto bindEdit = [order, this](auto *edit, const QString &name, const QString &field) {
        edit->setObjectName(name);
        edit->bind(order, field);
        return edit;
    };
    lbCodigo = new ui::DbLabel(this);
    lbCodigo->setObjectName(QStringLiteral("LbCodigo"));
    lbCodigo->bind(order, QStringLiteral("CODOS"));
    lbCodigo->setFrameShape(QFrame::StyledPanel);
    lbCodigo->setMinimumWidth(90);
    // The label's font cannot be altered in place: a copy is made bold and set back, which keeps
    // the family and size.
    QFont bold = lbCodigo->font();
    bold.setBold(true);
    lbCodigo->setFont(bold);
    edDataAbertura = bindEdit(new ui::DbDateEdit(this), QStringLiteral("EdDataAbertura"),
                              QStringLiteral("DATAABERTURA"));
    edHoraAbertura = bindEdit(new ui::DbTimeEdit(this), QStringLiteral("EdHoraAbertura"),
                              QStringLiteral("HORAABERTURA"));
    edHoraInicio = bindEdit(new ui::DbTimeEdit(this), QStringLiteral("EdHoraInicio"),
                            QStringLiteral("HORAINICIO"));

    // A plain line edit without a binding, since the order holds the customer's key and not the
    // name. Whoever changes the order's customer must also call setCustomerName(), or the old name
    // stays on screen. Read-only still lets the box take the focus, so it keeps its place in the
    // tab order.
    edCliente = new QLineEdit(this);
    edCliente->setObjectName(QStringLiteral("EdCliente"));
    edCliente->setReadOnly(true);
    edCliente->setToolTip(QStringLiteral("F3 pesquisa o cliente; Delete o retira da O.S."));
    btnPesquisaCliente = ui::commandButton(QStringLiteral("BtnPesquisaCliente"),
                                           QStringLiteral("<= F3"), this);
    btnPesquisaCliente->setToolTip(QStringLiteral("Pesquisar Clientes"));
    btnAtualizaClientes = ui::commandButton(QStringLiteral("BtnAtualizaClientes"),
                                            QStringLiteral("Atualizar Clientes"), this);

    edSolicitante = bindEdit(new ui::DbEdit(this), QStringLiteral("EdSolicitante"),
                             QStringLiteral("SOLICITANTE"));
    cbFilial = lookup(QStringLiteral("CbFilial"), dm.QFiliais, QStringLiteral("CODFILIAL"),
                      QStringLiteral("NOME"), order, this);
    cbEquipamento = lookup(QStringLiteral("CbEquipamento"), dm.QEquipamentos,
                           QStringLiteral("CODEQUIPAMENTO"), QStringLiteral("DESCRICAO"), order,
                           this);
    btnEquipamentos = pickerButton(QStringLiteral("BtnEquipamentos"), this);
    cbMarca = lookup(QStringLiteral("CbMarca"), dm.QMarcas, QStringLiteral("CODMARCA"),
                     QStringLiteral("DESCRICAO"), order, this);
    btnMarcas = pickerButton(QStringLiteral("BtnMarcas"), this);
    cbModelo = lookup(QStringLiteral("CbModelo"), dm.QModelo, QStringLiteral("CODMODELO"),
                      QStringLiteral("DESCRICAO"), order, this);
    btnModelos = pickerButton(QStringLiteral("BtnModelos"), this);
    edNrSerie = bindEdit(new ui::DbEdit(this), QStringLiteral("EdNrSerie"),
                         QStringLiteral("NRSERIE"));
    btnGerarNrSerie = ui::commandButton(QStringLiteral("BtnGerarNrSerie"),
                                        QStringLiteral("Gerar Número de Série"), this);
    cbCondicao = lookup(QStringLiteral("CbCondicao"), dm.QCondicao, QStringLiteral("CODCONDICAO"),
                        QStringLiteral("DESCRICAO"), order, this);
    btnCondicoes = pickerButton(QStringLiteral("BtnCondicoes"), this);
    btnCondicoes->setToolTip(QStringLiteral("Cadastrar Condição (Ctrl+C)"));
    // Set up without lookup() because the two key names differ: the list is keyed by
    // CODTABELASIMPLES, while the order stores the chosen value in CODDEFEITO.
    cbDefeito = new ui::DbLookupCombo(this);
    cbDefeito->setObjectName(QStringLiteral("CbDefeito"));
    cbDefeito->setList(aux.QTabelasSimples, QStringLiteral("CODTABELASIMPLES"),
                       QStringLiteral("DESCRICAO"));
    cbDefeito->bind(order, QStringLiteral("CODDEFEITO"));
    cbDefeito->setMinimumWidth(170);
    btnDefeitos = ui::commandButton(QStringLiteral("BtnDefeitos"),
                                    QStringLiteral("Cadastro de Defeitos"), this);
    edDataFechamento = bindEdit(new ui::DbDateEdit(this), QStringLiteral("EdDataFechamento"),
                                QStringLiteral("DATAFECHAMENTO"));
    edHoraFechamento = bindEdit(new ui::DbTimeEdit(this), QStringLiteral("EdHoraFechamento"),
                                QStringLiteral("HORAFECHAMENTO"));
    cbFinalizada = new ui::DbCheckBox(QStringLiteral("Finalizada"), this);
    cbFinalizada->setObjectName(QStringLiteral("CbFinalizada"));
    cbFinalizada->bind(order, QStringLiteral("FINALIZADA"));
    // The width limits keep the short date and time boxes from growing when the window is widened.
    for (QWidget *box : {static_cast<QWidget *>(edDataAbertura), static_cast<QWidget *>(
                             edDataFechamento)})
        box->setMaximumWidth(110);
    for (QWidget *box : {edHoraAbertura, edHoraInicio, edHoraFechamento})
        box->setMaximumWidth(70);

    // These four captions are kept as members, unlike the others, because their wording comes from
    // the settings. They are empty until applyTerms() fills them.
    m_lbEquipamento = fieldLabel(QString(), this);
    m_lbMarca = fieldLabel(QString(), this);
    m_lbModelo = fieldLabel(QString(), this);
    m_lbNrSerie = fieldLabel(QString(), this);

    // Columns 0 and 2 hold the captions, columns 1 and 3 the fields. A field with companions, such
    // as its "+" button, goes into a single cell as a nested row().
    auto grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(5);
    grid->addWidget(fieldLabel(QStringLiteral("Código"), this), 0, 0);
    grid->addLayout(row({lbCodigo, fieldLabel(QStringLiteral("Dt. Abertura"), this),
                         edDataAbertura, fieldLabel(QStringLiteral("Hr Abertura"), this),
                         edHoraAbertura, fieldLabel(QStringLiteral("Hr Inicio"), this),
                         edHoraInicio}, 0), 0, 1);
    grid->addWidget(fieldLabel(QStringLiteral("Filial"), this), 0, 2);
    grid->addWidget(cbFilial, 0, 3);
    grid->addWidget(fieldLabel(QStringLiteral("Cliente"), this), 1, 0);
    grid->addLayout(row({edCliente, btnPesquisaCliente, btnAtualizaClientes}), 1, 1);
    grid->addWidget(fieldLabel(QStringLiteral("Solicitante"), this), 1, 2);
    grid->addWidget(edSolicitante, 1, 3);
    grid->addWidget(m_lbEquipamento, 2, 0);
    grid->addLayout(row({cbEquipamento, btnEquipamentos}), 2, 1);
    grid->addWidget(m_lbMarca, 2, 2);
    grid->addLayout(row({cbMarca, btnMarcas}), 2, 3);
    grid->addWidget(m_lbModelo, 3, 0);
    grid->addLayout(row({cbModelo, btnModelos}), 3, 1);
    grid->addWidget(m_lbNrSerie, 3, 2);
    grid->addLayout(row({edNrSerie, btnGerarNrSerie}), 3, 3);
    grid->addWidget(fieldLabel(QStringLiteral("Condição"), this), 4, 0);
    grid->addLayout(row({cbCondicao, btnCondicoes}), 4, 1);
    grid->addWidget(fieldLabel(QStringLiteral("Defeito"), this), 4, 2);
    grid->addLayout(row({cbDefeito, btnDefeitos}), 4, 3);
    grid->addWidget(fieldLabel(QStringLiteral("Dt. Finalizada"), this), 5, 0);
    // With no stretch on the widgets, the spacer added at the end takes the spare width and keeps
    // the closing date, time and check box together at the left.
    auto closing = row({edDataFechamento, fieldLabel(QStringLiteral("Hr. Finalizada"), this),
                        edHoraFechamento, cbFinalizada}, 0);
    closing->addStretch();
    grid->addLayout(closing, 5, 1);
    // The two field columns share the width three to two; the caption columns have no stretch and
    // stay about as wide as their text.
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(3, 2);

    // Row by row, left to right, as the header reads.
    const QList<QWidget *> tabOrder{edDataAbertura, edHoraAbertura, edHoraInicio, cbFilial,
                                    edCliente,      edSolicitante,  cbEquipamento, cbMarca,
                                    cbModelo,       edNrSerie,      cbCondicao,   cbDefeito,
                                    edDataFechamento, edHoraFechamento, cbFinalizada};
    // Each call links one neighbouring pair, starting with edDataAbertura to edHoraAbertura, so
    // the 15 boxes need 14 links. A new field has to be inserted in the list above at its visual
    // position to be reached in order.
    for (int i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));

    // This must come after the captions and the "+" buttons exist, as it writes to both.
    applyTerms();
}

// Each term is requested by its setting key together with a built-in wording. Three of them are
// also used in the tooltips of the "+" buttons: with "Aparelho" as the equipment term, the caption
// reads "Aparelho" and the tooltip "Cadastrar Aparelho (Ctrl+E)". The serial number's term changes
// its caption only; the text of the button that generates the number is fixed.
void OrderHeader::applyTerms()
{
    const QString equipamento = catalogs::configuredTerm(m_dm, QStringLiteral("EQUIPAMENTO"),
                                                         QStringLiteral("Equipamento"));
    const QString marca = catalogs::configuredTerm(m_dm, QStringLiteral("MARCA"),
                                                   QStringLiteral("Marca"));
    const QString modelo = catalogs::configuredTerm(m_dm, QStringLiteral("MODELO"),
                                                    QStringLiteral("Modelo"));
    m_lbEquipamento->setText(equipamento);
    m_lbMarca->setText(marca);
    m_lbModelo->setText(modelo);
    m_lbNrSerie->setText(catalogs::configuredTerm(m_dm, QStringLiteral("NRSERIE"),
                                                  QStringLiteral("Nr de Série")));
    btnEquipamentos->setToolTip(QStringLiteral("Cadastrar %1 (Ctrl+E)").arg(equipamento));
    btnMarcas->setToolTip(QStringLiteral("Cadastrar %1 (Ctrl+A)").arg(marca));
    btnModelos->setToolTip(QStringLiteral("Cadastrar %1 (Ctrl+M)").arg(modelo));
}

void OrderHeader::setCustomerName(const QString &name)
{
    edCliente->setText(name);
    // Setting the text leaves the cursor at its end, which would scroll a long name so that its
    // beginning is hidden.
    edCliente->setCursorPosition(0);
}
