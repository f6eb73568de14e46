/*
 * Asks for the database's location and password and writes them to the INI file. The constructor
 * builds the fields and wires the buttons; the server type decides through CbServidorClick which
 * fields can be edited. BtnGravarClick gathers the fields into an InstallationChoices and passes
 * it to writeInstallation. The dialog ends accepted only after a write that succeeded.
 */
#include "URegistra.h"

#include "data/ConnectionSettings.h"
#include "platform/system/IniFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/OneLineBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

TFRegistra::TFRegistra(sys::IniFile &ini, QWidget *parent)
    : ui::FormBase(parent)
    , m_ini(ini)
{
    setObjectName(QStringLiteral("FRegistra"));
    setWindowTitle(QStringLiteral("Instalação do Sistema"));
    setWindowFlag(Qt::Tool);
    // showEvent centres the dialog each time, so a remembered position would have no use.
    setRemembersPosition(false);

    CbModo = new QComboBox(this);
    CbModo->addItems({QStringLiteral("CLIENTE"), QStringLiteral("SERVIDOR")});

    CbUnidade = new QComboBox(this);
    // Offers 25 letters, A to Z without W.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (letter != 'W')
            CbUnidade->addItem(QString(QLatin1Char(letter)));
    }
    CbUnidade->setCurrentText(QStringLiteral("C"));

    EdIp = new QLineEdit(this);
    EdSenha = new QLineEdit(defaultDatabasePassword(), this);
    EdSenha->setEchoMode(QLineEdit::Password);
    EdSenha->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    // Marks a field that handles Enter itself; the two fields marked this way have returnPressed
    // wired to BtnGravar at the end of the constructor.
    EdSenha->setProperty(ui::FormKeys::kTakesEnter, true);

    // One row like the other fields; the shared parent keeps the choice exclusive.
    auto *tipo = new QWidget(this);
    CbWindows = new QRadioButton(QStringLiteral("Windows"), tipo);
    CbLinux = new QRadioButton(QStringLiteral("Linux"), tipo);
    CbWindows->setChecked(true);
    auto *tipoLayout = new QHBoxLayout(tipo);
    tipoLayout->setContentsMargins(0, 0, 0, 0);
    tipoLayout->setSpacing(16);
    tipoLayout->addWidget(CbWindows);
    tipoLayout->addWidget(CbLinux);
    tipoLayout->addStretch();

    EdDiretorio = new QLineEdit(QStringLiteral("\\velmaro"), this);
    EdDiretorio->setProperty(ui::FormKeys::kTakesEnter, true);
    for (QLineEdit *edit : {EdIp, EdSenha, EdDiretorio})
        ui::keepOnOneLine(edit);

    BtnGravar = new QPushButton(QStringLiteral("Gravar"), this);
    BtnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    // In a dialog, Enter presses an auto-default button; with both turned off, Enter in another
    // field cannot save or cancel by accident.
    BtnGravar->setAutoDefault(false);
    BtnCancelar->setAutoDefault(false);
    bindKey(BtnGravar, Qt::Key_F6);
    bindKey(BtnCancelar, Qt::Key_F7);

    auto *fields = new QGridLayout;
    fields->setHorizontalSpacing(12);
    fields->setVerticalSpacing(8);
    const auto addRow = [fields](int row, const QString &caption, QWidget *field) {
        // The label has no parent yet; it gets one when the grid is nested in the window's layout.
        auto *label = new QLabel(caption);
        label->setBuddy(field);
        fields->addWidget(label, row, 0, Qt::AlignRight | Qt::AlignVCenter);
        fields->addWidget(field, row, 1);
    };
    addRow(0, QStringLiteral("Modo"), CbModo);
    addRow(1, QStringLiteral("Unidade"), CbUnidade);
    addRow(2, QStringLiteral("IP do Servidor"), EdIp);
    addRow(3, QStringLiteral("Senha do Banco de Dados"), EdSenha);
    addRow(4, QStringLiteral("Tipo de Servidor"), tipo);
    addRow(5, QStringLiteral("Diretório no Linux"), EdDiretorio);
    fields->setColumnMinimumWidth(1, 240);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnGravar);
    buttons->addWidget(BtnCancelar);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(14);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    // Has to follow the layouts, since the size hint is computed from what they hold.
    setFixedSize(sizeHint());

    // clicked comes once for each press, where toggled would come from both buttons of the pair
    // whenever the choice changes.
    connect(CbWindows, &QRadioButton::clicked, this, &TFRegistra::CbServidorClick);
    connect(CbLinux, &QRadioButton::clicked, this, &TFRegistra::CbServidorClick);
    connect(BtnGravar, &QPushButton::clicked, this, &TFRegistra::BtnGravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFRegistra::BtnCancelarClick);
    // Enter in the last fields saves, as the button does.
    connect(EdSenha, &QLineEdit::returnPressed, BtnGravar, &QPushButton::click);
    connect(EdDiretorio, &QLineEdit::returnPressed, BtnGravar, &QPushButton::click);
}

// Picking Linux sets the mode to CLIENTE and locks both the mode and the drive. Going back to
// Windows unlocks them, but the mode stays at CLIENTE even if SERVIDOR was chosen before.
void TFRegistra::CbServidorClick()
{
    const bool onLinux = CbLinux->isChecked();
    // A Linux server is always reached as a client: the drive means nothing there.
    if (onLinux)
        CbModo->setCurrentText(QStringLiteral("CLIENTE"));
    CbModo->setEnabled(!onLinux);
    CbUnidade->setEnabled(!onLinux);
}

void TFRegistra::BtnGravarClick()
{
    // The password is the one field checked here; the others are passed on as they stand, the
    // address included when it is empty.
    if (EdSenha->text().isEmpty()) {
        ui::dialogs().message(QStringLiteral("Senha Obrigatória"));
        EdSenha->setFocus();
        return;
    }
    InstallationChoices choices;
    choices.mode = CbModo->currentText();
    choices.address = EdIp->text();
    choices.driveLetter = CbUnidade->currentText();
    choices.password = EdSenha->text();
    // The drive letter and the directory are both filled in whatever the server type, so this flag
    // has to go along with them.
    choices.linuxServer = CbLinux->isChecked();
    choices.directory = EdDiretorio->text();
    // When the write fails, guarded returns false and the dialog stays open with the entries
    // intact for another try.
    if (ui::guarded([&] { writeInstallation(m_ini, choices); }))
        accept();
}

void TFRegistra::BtnCancelarClick()
{
    // Nothing has been written at this point, so the INI file stays as it was.
    reject();
}

void TFRegistra::showEvent(QShowEvent *event)
{
    ui::FormBase::showEvent(event);
    // Subtracting the dialog's own centre turns the screen's centre into a top-left corner: with a
    // free area of 1920 by 1040 at the origin and a dialog of 400 by 300, it lands at 760, 370.
    if (const QScreen *target = screen())
        move(target->availableGeometry().center() - rect().center());
    CbModo->setFocus();
}
