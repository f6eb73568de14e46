/*
 * Asks for the paper, orientation and name of a new report model and returns them as one value.
 * ask() runs the registered dialog, or a temporary one, and reads choice() only after acceptance.
 * BtnGravarClick stands between the user and accept(), so a name with a problem keeps the dialog
 * open. A reused dialog keeps its last paper and orientation, because showing it clears just the
 * name.
 */
#include "reports/UModeloNovoRel.h"

#include "reports/ModelName.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/FormKeys.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Does not own the dialog. QPointer turns null when the dialog is destroyed, so a later one can
// register in its place.
QPointer<TFModeloNovoRel> g_instance;

// Adding the buttons to the group's layout makes the group their parent. Qt keeps radio buttons
// exclusive among siblings, so each group then holds its own choice.
QGroupBox *choiceGroup(const QString &title, const QList<QRadioButton *> &choices,
                       QWidget *parent)
{
    auto group = new QGroupBox(title, parent);
    auto layout = new QVBoxLayout(group);
    for (QRadioButton *choice : choices)
        layout->addWidget(choice);
    layout->addStretch();
    return group;
}

} // namespace

TFModeloNovoRel::TFModeloNovoRel(QWidget *parent)
    : ui::FormBase(parent)
    , RbA4(new QRadioButton(QStringLiteral("A4"), this))
    , RbContinuo(new QRadioButton(QStringLiteral("Formulário Contínuo"), this))
    , RbRazo(new QRadioButton(QStringLiteral("Razão"), this))
    , RbRetrato(new QRadioButton(QStringLiteral("Retrato"), this))
    , RbPaisagem(new QRadioButton(QStringLiteral("Paisagem"), this))
    , EdNome(new QLineEdit(this))
    , BtnGravar(new QPushButton(QStringLiteral("Gravar"), this))
    , BtnCancelar(new QPushButton(QStringLiteral("Cancelar"), this))
{
    setObjectName(QStringLiteral("FModeloNovoRel"));
    setWindowTitle(QStringLiteral("Novo Relatório"));
    RbA4->setObjectName(QStringLiteral("RbA4"));
    RbContinuo->setObjectName(QStringLiteral("RbContinuo"));
    RbRazo->setObjectName(QStringLiteral("RbRazo"));
    RbRetrato->setObjectName(QStringLiteral("RbRetrato"));
    RbPaisagem->setObjectName(QStringLiteral("RbPaisagem"));
    EdNome->setObjectName(QStringLiteral("EdNome"));
    BtnGravar->setObjectName(QStringLiteral("BtnGravar"));
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));

    GbTamanho = choiceGroup(QStringLiteral("Tamanho"), {RbA4, RbContinuo, RbRazo}, this);
    GbOrientacao = choiceGroup(QStringLiteral("Orientação"), {RbRetrato, RbPaisagem}, this);
    // Must come after the grouping: while all five buttons share one parent, checking RbRetrato
    // would uncheck RbA4.
    RbA4->setChecked(true);
    RbRetrato->setChecked(true);
    // Disabling the group leaves its checked button as it is, so the orientation returns unchanged
    // when another paper is chosen.
    connect(RbRazo, &QRadioButton::toggled, GbOrientacao, &QWidget::setDisabled);

    EdNome->setMaxLength(reports::kModelNameLength);
    EdNome->setMinimumWidth(320);
    EdNome->setProperty(ui::FormKeys::kTakesEnter, true);
    // Enter goes through the button's click, so it meets the same name check as the mouse and F6.
    connect(EdNome, &QLineEdit::returnPressed, BtnGravar, &QPushButton::click);
    auto nameLabel = new QLabel(QStringLiteral("Nome de Relatório"), this);
    nameLabel->setBuddy(EdNome);

    auto groups = new QHBoxLayout;
    groups->addWidget(GbTamanho, 1);
    groups->addWidget(GbOrientacao, 1);
    auto buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnGravar);
    buttons->addWidget(BtnCancelar);
    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(10);
    layout->addLayout(groups);
    layout->addWidget(nameLabel);
    layout->addWidget(EdNome);
    layout->addSpacing(4);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Without auto-default, Enter in the name box cannot also press a button through the dialog's
    // own handling. Without focus, a click on a button leaves the cursor in the name.
    for (QPushButton *button : {BtnGravar, BtnCancelar}) {
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
    }
    bindKey(BtnGravar, Qt::Key_F6);
    bindKey(BtnCancelar, Qt::Key_Escape);
    connect(BtnGravar, &QPushButton::clicked, this, &TFModeloNovoRel::BtnGravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFModeloNovoRel::reject);

    if (!g_instance)
        g_instance = this;
}

TFModeloNovoRel::~TFModeloNovoRel() = default;

TFModeloNovoRel *TFModeloNovoRel::instance()
{
    return g_instance;
}

std::optional<reports::NewModel> TFModeloNovoRel::ask()
{
    std::unique_ptr<TFModeloNovoRel> own;
    // Read before a temporary dialog is made, since that one registers itself too; its entry goes
    // when own is destroyed.
    TFModeloNovoRel *dialog = g_instance;
    if (!dialog) {
        own = std::make_unique<TFModeloNovoRel>();
        dialog = own.get();
    }
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog->choice();
}

reports::NewModel TFModeloNovoRel::choice() const
{
    reports::NewModel model;
    model.paper = RbRazo->isChecked()       ? reports::ModelPaper::Razao
                  : RbContinuo->isChecked() ? reports::ModelPaper::Continuo
                                            : reports::ModelPaper::A4;
    // Read for the ledger form too: with Razão chosen, the result still carries the orientation
    // last checked in the disabled group.
    model.orientation = RbPaisagem->isChecked() ? report::Orientation::Landscape
                                                : report::Orientation::Portrait;
    model.name = EdNome->text().trimmed();
    return model;
}

void TFModeloNovoRel::showEvent(QShowEvent *event)
{
    ui::FormBase::showEvent(event);
    EdNome->clear();
    EdNome->setFocus();
}

void TFModeloNovoRel::BtnGravarClick()
{
    // Trimmed as in choice(), so the name checked is the name returned. An empty result means
    // there is no problem.
    const QString problem = reports::modelNameProblem(EdNome->text().trimmed());
    if (!problem.isEmpty()) {
        ui::dialogs().message(problem);
        EdNome->setFocus();
        return;
    }
    accept();
}
