/*
 * Edits the settings row of QConf as one pending change. The constructor binds the edits, combos
 * and radio group to a shared data source, then FormCreate opens the lists and puts the row into
 * edit or append state. The controls write into that pending row until BtnGravarClick posts and
 * commits it. Cancelling goes through reject, which drops the pending row and rolls back. Both
 * ways out meet in done, which closes the lookup lists, and m_closing keeps a finished save from
 * being rolled back.
 */
#include "UConf.h"

#include "data/EntryRules.h"
#include "data/UDmAssistencia.h"
#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/fb/Transaction.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbLookupCombo.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldLink.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Dynamic property holding the settings value a radio stands for; readPesquisa matches the buttons
// by it.
const char *const kPesquisaValue = "pesquisaValue";

QLabel *fieldLabel(const QString &caption, QWidget *buddy)
{
    auto *label = new QLabel(caption);
    label->setBuddy(buddy);
    return label;
}

} // namespace

// The controls are bound before FormCreate opens the data, so whatever listens is already in
// place. The size is fixed last, once the layouts are filled.
TFConf::TFConf(TDmAssistencia &dm, QWidget *parent)
    : ui::FormBase(parent)
    , m_dm(dm)
    , m_pesquisa(new ui::FieldLink(this))
    , m_pesquisaGroup(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("FConf"));
    setWindowTitle(QStringLiteral("Configurações"));

    data::DataSource *conf = m_dm.DsConf;
    const auto makeEdit = [this, conf](const QString &field) {
        auto *edit = new ui::DbEdit(this);
        edit->bind(conf, field);
        return edit;
    };
    EdEquipamento = makeEdit(QStringLiteral("EQUIPAMENTO"));
    EdMarca = makeEdit(QStringLiteral("MARCA"));
    EdModelo = makeEdit(QStringLiteral("MODELO"));
    EdNrSerie = makeEdit(QStringLiteral("NRSERIE"));

    // The combo stores the list's key in the settings column and shows the display column:
    // CbFilial, for example, keeps CODFILIAL and shows NOME.
    const auto makeLookup = [this, conf](const QString &field, data::Dataset *list,
                                         const QString &key, const QString &display) {
        auto *combo = new ui::DbLookupCombo(this);
        combo->setList(list, key, display);
        combo->bind(conf, field);
        combo->setMinimumWidth(280);
        return combo;
    };
    // Both condition combos read the same QCondicao list but store into different settings
    // columns, so filtering the list for one would also narrow the other.
    CbCondicaoInicial = makeLookup(QStringLiteral("CONDICAOINICIAL"), m_dm.QCondicao,
                                   QStringLiteral("CODCONDICAO"), QStringLiteral("DESCRICAO"));
    CbCondicaoFinalizada = makeLookup(QStringLiteral("CONDICAOFINALIZADA"),
                                      m_dm.QCondicao, QStringLiteral("CODCONDICAO"),
                                      QStringLiteral("DESCRICAO"));
    CbPlanoContas = makeLookup(QStringLiteral("CODIGOCONTABIL"), m_dm.QPlanosdeContas,
                               QStringLiteral("CODIGOCONTABIL"), QStringLiteral("DESCRICAO"));
    CbFilial = makeLookup(QStringLiteral("CODFILIAL"), m_dm.QFiliais,
                          QStringLiteral("CODFILIAL"), QStringLiteral("NOME"));

    auto *pesquisa = new QGroupBox(QStringLiteral("Pesquisa de Produto"), this);
    CbSimples = new QRadioButton(QStringLiteral("Simples"), pesquisa);
    CbComFoto = new QRadioButton(QStringLiteral("Com Foto"), pesquisa);
    CbComFotoLateral = new QRadioButton(QStringLiteral("Com Foto Lateral"), pesquisa);
    auto *pesquisaLayout = new QHBoxLayout(pesquisa);
    // The letters are the values stored in PESQUISAPROD: clicking "Com Foto" writes "A".
    const QList<QPair<QRadioButton *, QString>> choices{
        {CbSimples, QStringLiteral("S")},
        {CbComFoto, QStringLiteral("A")},
        {CbComFotoLateral, QStringLiteral("B")}};
    for (const auto &[radio, value] : choices) {
        radio->setProperty(kPesquisaValue, value);
        m_pesquisaGroup->addButton(radio);
        pesquisaLayout->addWidget(radio);
        // Qt emits clicked for the user's action but not for setChecked, so readPesquisa can set
        // the radios without causing a write.
        connect(radio, &QRadioButton::clicked, this, [this, value] { writePesquisa(value); });
    }
    pesquisaLayout->addStretch();
    // The radios are not data-aware themselves; this link gives them the field and asks for a
    // fresh reading through readNeeded.
    m_pesquisa->bind(conf, QStringLiteral("PESQUISAPROD"));
    connect(m_pesquisa, &ui::FieldLink::readNeeded, this, &TFConf::readPesquisa);

    auto *terms = new QGroupBox(QStringLiteral("Termos usados pela loja"), this);
    auto *termsLayout = new QGridLayout(terms);
    termsLayout->setHorizontalSpacing(12);
    // Every column in entryrules::shopTerms() needs an entry here: value() gives null for an
    // unknown one, and focusBlankTerm uses the result directly.
    m_termEdits = {{QStringLiteral("EQUIPAMENTO"), EdEquipamento},
                   {QStringLiteral("MARCA"), EdMarca},
                   {QStringLiteral("MODELO"), EdModelo},
                   {QStringLiteral("NRSERIE"), EdNrSerie}};
    const QList<entryrules::ShopTerm> &shopTerms = entryrules::shopTerms();
    // Rows follow shopTerms(), the same order focusBlankTerm searches, so the first blank term is
    // also the topmost one.
    for (int row = 0; row < shopTerms.size(); ++row) {
        ui::DbEdit *edit = m_termEdits.value(shopTerms[row].column);
        termsLayout->addWidget(fieldLabel(shopTerms[row].label, edit), row, 0,
                               Qt::AlignRight | Qt::AlignVCenter);
        termsLayout->addWidget(edit, row, 1);
    }

    auto *billing = new QGroupBox(QStringLiteral("Ordens de serviço"), this);
    auto *billingLayout = new QGridLayout(billing);
    billingLayout->setHorizontalSpacing(12);
    const QList<QPair<QString, ui::DbLookupCombo *>> lookupRows{
        {QStringLiteral("Condição Inicial"), CbCondicaoInicial},
        {QStringLiteral("Condição Finalizada"), CbCondicaoFinalizada},
        {QStringLiteral("Plano de Contas para Faturamento"), CbPlanoContas},
        {QStringLiteral("Filial Padrão"), CbFilial}};
    for (int row = 0; row < lookupRows.size(); ++row) {
        billingLayout->addWidget(fieldLabel(lookupRows[row].first, lookupRows[row].second), row,
                                 0, Qt::AlignRight | Qt::AlignVCenter);
        billingLayout->addWidget(lookupRows[row].second, row, 1);
    }
    // Both groups share the label column width so the fields line up.
    const int labelWidth = fontMetrics().horizontalAdvance(
                               QStringLiteral("Plano de Contas para Faturamento")) + 4;
    termsLayout->setColumnMinimumWidth(0, labelWidth);
    billingLayout->setColumnMinimumWidth(0, labelWidth);

    BtnGravar = new QPushButton(QStringLiteral("Gravar"), this);
    BtnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    // With autoDefault on, Enter in a field could press one of these buttons in a QDialog.
    for (QPushButton *button : {BtnGravar, BtnCancelar})
        button->setAutoDefault(false);
    bindKey(BtnGravar, Qt::Key_F6);
    bindKey(BtnCancelar, Qt::Key_F7);
    connect(BtnGravar, &QPushButton::clicked, this, &TFConf::BtnGravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFConf::BtnCancelarClick);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnGravar);
    buttons->addWidget(BtnCancelar);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 12);
    layout->setSpacing(10);
    layout->addWidget(terms);
    layout->addWidget(billing);
    layout->addWidget(pesquisa);
    layout->addLayout(buttons);

    FormCreate();
    readPesquisa();
    setFixedSize(sizeHint());
}

// Runs at the end of construction. The lists may already be open from elsewhere, so each is opened
// only if closed but is read to its end either way.
void TFConf::FormCreate()
{
    ui::guarded([this] {
        for (data::Dataset *list :
             {m_dm.QCondicao, m_dm.QPlanosdeContas, m_dm.QFiliais}) {
            if (!list->isOpen())
                list->open();
            list->fetchAll();
        }
        data::Dataset *conf = m_dm.QConf;
        if (!conf->isOpen())
            conf->open();
        // A database without its settings row gets one when the dialog saves.
        if (conf->isEmpty())
            conf->append();
        else
            conf->edit();
    });
}

void TFConf::showEvent(QShowEvent *event)
{
    ui::FormBase::showEvent(event);
    CbCondicaoInicial->setFocus();
}

// Checks the radio whose value equals the field. "B" selects CbComFotoLateral; a value outside S,
// A and B leaves all three unchecked.
void TFConf::readPesquisa()
{
    data::Field *field = m_pesquisa->field();
    const QString value = field ? field->asString() : QString();
    // An exclusive group refuses to uncheck its current button, so exclusivity is lifted while the
    // states are set.
    m_pesquisaGroup->setExclusive(false);
    for (QAbstractButton *radio : m_pesquisaGroup->buttons())
        radio->setChecked(radio->property(kPesquisaValue).toString() == value);
    m_pesquisaGroup->setExclusive(true);
}

// Qt has already checked the clicked radio by now. Reading the field back afterwards returns the
// group to the stored value if the write was refused.
void TFConf::writePesquisa(const QString &value)
{
    ui::guarded([this, &value] {
        if (m_pesquisa->beginWrite())
            m_pesquisa->write(value);
    });
    readPesquisa();
}

// An error in post skips the commit, and guarded then reports false. In that case the dialog stays
// open with m_closing still false, so a later cancel still rolls back.
void TFConf::BtnGravarClick()
{
    const bool saved = ui::guarded([this] {
        fb::Transaction &transaction = m_dm.TSCadSimples();
        transaction.ensureStarted();
        if (m_dm.QConf->isEditing())
            m_dm.QConf->post();
        transaction.commitRetaining();
    });
    if (!saved) {
        focusBlankTerm();
        return;
    }
    // Set before accept() so that any reject() arriving afterwards leaves the committed data
    // alone.
    m_closing = true;
    accept();
}

// A save can also fail for another reason; if no term is blank, the focus stays where it was.
void TFConf::focusBlankTerm()
{
    for (const entryrules::ShopTerm &term : entryrules::shopTerms()) {
        ui::DbEdit *edit = m_termEdits.value(term.column);
        if (entryrules::isBlank(edit->text())) {
            edit->setFocus();
            edit->selectAll();
            return;
        }
    }
}

void TFConf::BtnCancelarClick()
{
    reject();
}

// Qt sends Esc and closing the window here too, so the rollback covers them as well as the button.
// The guarded result is ignored: a failed rollback does not keep the dialog open.
void TFConf::reject()
{
    if (!m_closing) {
        ui::guarded([this] {
            fb::Transaction &transaction = m_dm.TSCadSimples();
            // The dataset's pending edit or append is cancelled first, then the database work is
            // rolled back with the transaction retained.
            transaction.ensureStarted();
            if (m_dm.QConf->isEditing())
                m_dm.QConf->cancel();
            transaction.rollbackRetaining();
        });
        m_closing = true;
    }
    ui::FormBase::reject();
}

// Reached with both results. Only the lookup lists are closed; QConf stays open, as the menu
// window goes on reading the settings.
void TFConf::done(int result)
{
    ui::guarded([this] {
        for (data::Dataset *list :
             {m_dm.QCondicao, m_dm.QPlanosdeContas, m_dm.QFiliais})
            list->close();
    });
    ui::FormBase::done(result);
}
