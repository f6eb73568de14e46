/*
 * Builds the dialog around a report host of its own and leaves the work of the buttons to
 * ReportActions, which calls back PreparaRelatorio() and pdfName() of the concrete form. The
 * printer choice lives in the radio buttons while the dialog is open; it is loaded from the
 * settings when the dialog is shown and stored when it is hidden, under the object name.
 */
#include "reports/PrintDialog.h"

#include "reports/UBuilder.h"

#include "platform/system/Paths.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Dialogs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace reports {

// The two callbacks reach pure virtual methods, so they must not run before the derived form is
// constructed; here they are only stored. The actions keep a reference to the host, so m_builder
// has to stay declared ahead of m_actions.
PrintDialog::PrintDialog(TDmAssistencia &dm, TDmAuxiliar &aux, const QString &formName,
                         const PrinterTemplates &templates, QWidget *parent)
    : ui::FormBase(parent)
    , GbImpressora(new QGroupBox(QStringLiteral("Impressora"), this))
    , RbMatricial(new QRadioButton(QStringLiteral("Matricial"), GbImpressora))
    , RbOutros(new QRadioButton(QStringLiteral("Outros"), GbImpressora))
    , BtnVideo(ui::commandButton(QStringLiteral("BtnVideo"), QStringLiteral("Vídeo"), this))
    , BtnImpressora(ui::commandButton(QStringLiteral("BtnImpressora"), QStringLiteral("Impressora"),
                                      this))
    , BtnConfigurar(ui::commandButton(QStringLiteral("BtnConfigurar"), QStringLiteral("Configurar"),
                                      this))
    , BtnPdf(ui::commandButton(QStringLiteral("BtnPdf"), QStringLiteral("PDF"), this))
    , BtnPlanilha(ui::commandButton(QStringLiteral("BtnPlanilha"), QStringLiteral("Planilha"),
                                    this))
    , m_builder(std::make_unique<TFBuilder>(dm, aux))
    , m_templates(templates)
    , m_actions(*this, *m_builder, [this] { PreparaRelatorio(); }, [this] { return pdfName(); })
    , m_filters(new QVBoxLayout)
{
    // Also the key of the stored printer choice: renaming the form loses the choice kept so far.
    setObjectName(formName);
    setWindowTitle(QStringLiteral("Imprimir"));
    GbImpressora->setObjectName(QStringLiteral("GbImpressora"));
    RbMatricial->setObjectName(QStringLiteral("RbMatricial"));
    RbOutros->setObjectName(QStringLiteral("RbOutros"));
    // Holds until showEvent() puts the stored choice in its place.
    RbOutros->setChecked(true);

    auto choice = new QHBoxLayout(GbImpressora);
    choice->addWidget(RbMatricial);
    choice->addWidget(RbOutros);
    choice->addStretch();

    auto buttons = new QHBoxLayout;
    for (QPushButton *button : {BtnVideo, BtnImpressora, BtnConfigurar, BtnPdf, BtnPlanilha}) {
        button->setMinimumWidth(110);
        buttons->addWidget(button);
    }
    m_filters->setContentsMargins(0, 0, 0, 0);
    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(10);
    layout->addLayout(m_filters);
    layout->addWidget(GbImpressora);
    layout->addLayout(buttons);
    // The dialog keeps the size its content asks for, so filter fields that a derived form adds
    // later still fit.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_actions.bindButtons(*this, BtnVideo, BtnImpressora, BtnConfigurar, BtnPdf,
                         BtnPlanilha);
}

// Defined here because the unique_ptr needs the complete TFBuilder, which the header only
// declares.
PrintDialog::~PrintDialog() = default;

PrinterKind PrintDialog::printer() const
{
    return RbMatricial->isChecked() ? PrinterKind::Matricial : PrinterKind::Outros;
}

void PrintDialog::setPrinter(PrinterKind kind)
{
    (kind == PrinterKind::Matricial ? RbMatricial : RbOutros)->setChecked(true);
}

QString PrintDialog::templateFile() const
{
    // Follows the radio button at the time of the call, so a changed choice takes effect at the
    // next preparation.
    return sys::reportsFolder() + QLatin1Char('/')
           + (printer() == PrinterKind::Matricial ? m_templates.matricial : m_templates.outros);
}

void PrintDialog::showEvent(QShowEvent *event)
{
    ui::FormBase::showEvent(event);
    // Spontaneous events come from the window system, as when a minimized window is restored;
    // reading the settings then would undo a choice not yet written.
    if (event->spontaneous())
        return;
    setPrinter(readPrinterChoice(objectName()));
    (printer() == PrinterKind::Matricial ? RbMatricial : RbOutros)->setFocus();
}

void PrintDialog::hideEvent(QHideEvent *event)
{
    ui::FormBase::hideEvent(event);
    // Writing can throw sys::FileError, which must not leave a Qt event handler.
    if (!event->spontaneous())
        ui::guardedQuietly([this] { writePrinterChoice(objectName(), printer()); });
}

} // namespace reports
