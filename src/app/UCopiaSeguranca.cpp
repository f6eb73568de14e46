/*
 * Lets the user view and change this computer's backup settings and start a backup. The
 * constructor fills the boxes from the INI file, and settings() turns them back into a
 * BackupSettings value. Saving and backing up both take their values from there, and
 * BtnCopiarClick saves first, so a backup runs with what the INI file then holds. showLast reads
 * the last verified backup from the database and refreshes the label, both on opening and after a
 * backup attempt.
 */
#include "UCopiaSeguranca.h"

#include "BackupAgeLabel.h"
#include "DeskBackup.h"

#include "data/UDmAssistencia.h"
#include "platform/system/FileError.h"
#include "platform/system/IniFile.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>

namespace {

// Counts start at 0, and QSpinBox clamps what it is given: a stored daily count of 400 would show,
// and be saved again, as 366.
QSpinBox *countBox(int maximum, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setRange(0, maximum);
    return box;
}

} // namespace

TFCopiaSeguranca::TFCopiaSeguranca(TDmAssistencia &dm, QWidget *parent)
    : ui::FormBase(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("FCopiaSeguranca"));
    setWindowTitle(QStringLiteral("Cópia de segurança"));

    EdPasta = new QLineEdit(this);
    EdPasta->setMinimumWidth(360);
    BtnPasta = new QPushButton(QStringLiteral("..."), this);
    BtnPasta->setToolTip(QStringLiteral("Escolher a pasta"));
    EdHora = new QTimeEdit(this);
    EdHora->setDisplayFormat(QStringLiteral("HH:mm"));
    CbNoFechamento = new QCheckBox(QStringLiteral("Também ao fechar o programa"), this);
    EdDiarias = countBox(366, this);
    EdSemanais = countBox(520, this);
    EdMensais = countBox(1200, this);
    EdAviso = countBox(365, this);
    // The warning limit is the one count that may not be 0, so the range from countBox is narrowed
    // to 1 to 365.
    EdAviso->setMinimum(1);
    LbUltima = new QLabel(this);
    BtnGravar = new QPushButton(QStringLiteral("Gravar"), this);
    BtnCopiar = new QPushButton(QStringLiteral("Copiar agora"), this);
    BtnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    bindKey(BtnGravar, QKeyCombination(Qt::Key_F6));
    bindKey(BtnCopiar, QKeyCombination(Qt::Key_F8));

    auto *folder = new QHBoxLayout;
    folder->addWidget(EdPasta, 1);
    folder->addWidget(BtnPasta);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Pasta das cópias:"), folder);
    form->addRow(QStringLiteral("Copiar ao abrir depois das:"), EdHora);
    form->addRow(QString(), CbNoFechamento);
    form->addRow(QStringLiteral("Cópias diárias guardadas:"), EdDiarias);
    form->addRow(QStringLiteral("Cópias semanais guardadas:"), EdSemanais);
    form->addRow(QStringLiteral("Cópias mensais guardadas:"), EdMensais);
    form->addRow(QStringLiteral("Avisar após (dias) sem cópia:"), EdAviso);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnGravar);
    buttons->addWidget(BtnCopiar);
    buttons->addWidget(BtnFechar);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(LbUltima);
    layout->addLayout(buttons);

    // The stored values must be in the boxes before showLast(), which takes the warning limit from
    // EdAviso.
    const app::BackupSettings current = app::readBackupSettings(sys::IniFile(sys::iniFilePath()));
    EdPasta->setText(current.folder);
    EdHora->setTime(current.hour);
    CbNoFechamento->setChecked(current.atClose);
    EdDiarias->setValue(current.rotation.daily);
    EdSemanais->setValue(current.rotation.weekly);
    EdMensais->setValue(current.rotation.monthly);
    EdAviso->setValue(current.warnAfterDays);
    showLast();

    connect(BtnPasta, &QPushButton::clicked, this, [this] {
        const QString chosen
            = QFileDialog::getExistingDirectory(this, windowTitle(), EdPasta->text());
        // An empty result means the folder dialog was cancelled; the folder already typed is kept.
        if (!chosen.isEmpty())
            EdPasta->setText(chosen);
    });
    connect(BtnGravar, &QPushButton::clicked, this, [this] { BtnGravarClick(); });
    connect(BtnCopiar, &QPushButton::clicked, this, &TFCopiaSeguranca::BtnCopiarClick);
    // Closing writes nothing: changes not saved with BtnGravar or BtnCopiar are dropped without a
    // question.
    connect(BtnFechar, &QPushButton::clicked, this, &QDialog::reject);
}

// Reads the boxes as they stand, saved or not. The folder is trimmed here, so stray blanks never
// reach the INI file.
app::BackupSettings TFCopiaSeguranca::settings() const
{
    app::BackupSettings settings;
    settings.folder = EdPasta->text().trimmed();
    settings.hour = EdHora->time();
    settings.atClose = CbNoFechamento->isChecked();
    settings.warnAfterDays = EdAviso->value();
    // Filled by position: daily, weekly, monthly. Swapping two of them would still compile and mix
    // up the counts.
    settings.rotation = {EdDiarias->value(), EdSemanais->value(), EdMensais->value()};
    return settings;
}

// A folder of blanks only counts as missing. On success the dialog stays open without a message;
// the result tells BtnCopiarClick whether to go on.
bool TFCopiaSeguranca::BtnGravarClick()
{
    if (EdPasta->text().trimmed().isEmpty()) {
        ui::dialogs().information(QStringLiteral("Informe a pasta das cópias de segurança."));
        EdPasta->setFocus();
        return false;
    }
    try {
        // Opening the INI file is inside the try as well, so a FileError from opening or from
        // writing ends in the same message.
        sys::IniFile ini(sys::iniFilePath());
        app::writeBackupSettings(ini, settings());
        return true;
    } catch (const sys::FileError &error) {
        ui::dialogs().error(error.message());
        return false;
    }
}

void TFCopiaSeguranca::BtnCopiarClick()
{
    // Checked before saving, so without a connection the settings file is left untouched.
    if (!m_dm.isConnected()) {
        ui::dialogs().message(QStringLiteral("Sem conexão com o banco de dados."));
        return;
    }
    if (!BtnGravarClick())
        return;
    // An empty result means no finished backup, so no success message is shown. The label is
    // refreshed in either case.
    if (const auto record = app::backUpFromDesk(m_dm.connectionParams(), settings(), this)) {
        ui::dialogs().message(
            QStringLiteral("Cópia de segurança feita e verificada:\n%1").arg(record->file));
    }
    showLast();
}

// Without a connection, or when the query fails, last stays empty and the label is still written
// from that. The failure is kept quiet because this also runs while the dialog is being built.
void TFCopiaSeguranca::showLast()
{
    std::optional<QDateTime> last;
    if (m_dm.isConnected())
        ui::guardedQuietly([&] { last = app::lastVerifiedBackup(m_dm.connectionParams()); });
    // text() requires this argument; the dialog uses only the returned text.
    bool late = false;
    LbUltima->setText(
        app::BackupAgeLabel::text(last, QDateTime::currentDateTime(), EdAviso->value(), late));
}
