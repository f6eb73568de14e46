/*
 * Carries out the output actions of a print dialog on its report host. Each action first runs
 * prepare() and stops if that fails, then works on the host's Report or Designer inside
 * ui::guarded. The PDF and spreadsheet actions ask for a path in between, and cancelling there
 * ends them without output.
 */
#include "reports/ReportActions.h"

#include "reports/DateField.h"
#include "reports/HostDesigner.h"
#include "reports/HostReport.h"
#include "reports/PdfExport.h"
#include "reports/SpreadsheetExport.h"
#include "reports/UBuilder.h"

#include "platform/ui/BusyCursor.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBase.h"

#include <QLineEdit>
#include <QPushButton>

namespace reports {

// Form and host are held by reference and must outlive this object. The preparation is kept as a
// callback because it runs again for each action, with the filters as they then stand.
ReportActions::ReportActions(QWidget &form, TFBuilder &builder, std::function<void()> prepare,
                             std::function<QString()> pdfName)
    : m_form(form)
    , m_builder(builder)
    , m_prepare(std::move(prepare))
    , m_pdfName(std::move(pdfName))
{}

bool ReportActions::prepare()
{
    try {
        // Declared inside the try block, so the hourglass is gone before a handler below shows its
        // message.
        ui::BusyCursor busy;
        m_prepare();
        return true;
    } catch (const DateFieldError &error) {
        // This handler must stay ahead of the general one, which shows an error box and moves no
        // focus.
        ui::dialogs().message(error.message());
        // The error may carry no field; then the message is all that happens.
        if (QWidget *field = error.field()) {
            field->setFocus();
            if (auto edit = qobject_cast<QLineEdit *>(field))
                edit->selectAll();
        }
    } catch (const std::exception &error) {
        ui::dialogs().error(ui::errorText(error));
    }
    return false;
}

void ReportActions::bindButtons(ui::FormBase &form, QPushButton *video, QPushButton *printer,
                                QPushButton *designer, QPushButton *pdf, QPushButton *sheet)
{
    form.bindKey(video, kVideoKey);
    form.bindKey(printer, kPrinterKey);
    form.bindKey(designer, kDesignerKey);
    form.bindKey(pdf, kPdfKey);
    form.bindKey(sheet, kSheetKey);
    // The form as context ends the connections with it, but the lambdas capture this object, so it
    // has to live as long as the buttons can be clicked.
    QObject::connect(video, &QPushButton::clicked, &form, [this] { Video(); });
    QObject::connect(printer, &QPushButton::clicked, &form, [this] { Impressora(); });
    QObject::connect(designer, &QPushButton::clicked, &form, [this] { Configurar(); });
    QObject::connect(pdf, &QPushButton::clicked, &form, [this] { Pdf(); });
    QObject::connect(sheet, &QPushButton::clicked, &form, [this] { Planilha(); });
}

void ReportActions::Video()
{
    if (!prepare())
        return;
    ui::guarded([this] {
        // Video() and Impressora() share one Report, so each sets the device before printing;
        // otherwise the one used last would still apply.
        m_builder.Report->setDevice(HostReport::Device::Screen);
        m_builder.Report->print(&m_form);
    });
}

void ReportActions::Impressora()
{
    if (!prepare())
        return;
    ui::guarded([this] {
        m_builder.Report->setDevice(HostReport::Device::Printer);
        m_builder.Report->print(&m_form);
    });
}

void ReportActions::Configurar()
{
    if (!prepare())
        return;
    ui::guarded([this] { m_builder.Designer->showModal(&m_form); });
}

void ReportActions::Pdf()
{
    if (!prepare())
        return;
    // Asked after the preparation, so a wrong filter is reported before the person picks a file.
    const std::optional<QString> path = askPdfPath(&m_form, m_pdfName());
    if (!path)
        return;
    ui::guarded([this, &path] { exportReportPdf(*m_builder.Report, *path); });
}

void ReportActions::Planilha()
{
    if (!prepare())
        return;
    const std::optional<SheetChoice> choice = askSheetPath(&m_form, m_pdfName());
    if (!choice)
        return;
    ui::guarded([this, &choice] { exportReportSheet(*m_builder.Report, *choice); });
}

} // namespace reports
