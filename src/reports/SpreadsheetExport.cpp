/*
 * Asks for a spreadsheet's path and kind, then runs the report and writes it as XLSX or CSV. The
 * name typed and the filter selected together settle the kind, which travels in SheetChoice to
 * exportReportSheet(). The start folder is shared with the PDF export.
 */
#include "reports/SpreadsheetExport.h"

#include "reports/HostReport.h"
#include "reports/PdfExport.h"

#include "platform/report/document/ReportDocument.h"
#include "platform/ui/BusyCursor.h"

#include <QFileDialog>
#include <QFileInfo>

namespace reports {

namespace {

// These texts also serve as identifiers: the selected filter is compared with them, so they must
// differ from one another, even where the pattern is the same.
const QString kReportFilter = QStringLiteral("Planilha XLSX do relatório (*.xlsx)");
const QString kDataFilter = QStringLiteral("Planilha XLSX só com os dados (*.xlsx)");
const QString kCsvFilter = QStringLiteral("Dados em CSV (*.csv)");

} // namespace

std::optional<SheetChoice> askSheetPath(QWidget *parent, const QString &proposedName)
{
    QFileDialog dialog(parent, QStringLiteral("Salvar planilha"));
    dialog.setObjectName(QStringLiteral("SaveDialogPlanilha"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({kReportFilter, kDataFilter, kCsvFilter});
    dialog.setDefaultSuffix(QStringLiteral("xlsx"));
    dialog.setDirectory(exportStartFolder());
    // Drops just the last extension: "Etiqueta 6 05-03-2025.pdf" becomes "Etiqueta 6
    // 05-03-2025.xlsx".
    dialog.selectFile(QFileInfo(proposedName).completeBaseName() + QStringLiteral(".xlsx"));
    // The suffix follows the kind chosen, as long as the name is the proposed one.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString &filter) {
                         dialog.setDefaultSuffix(filter == kCsvFilter ? QStringLiteral("csv")
                                                                      : QStringLiteral("xlsx"));
                     });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    SheetChoice choice;
    choice.path = dialog.selectedFiles().constFirst();
    const QString filter = dialog.selectedNameFilter();
    // A known ending wins over the filter: "a.csv" is Csv even under an XLSX filter, and "a.xlsx"
    // under the CSV filter is Xlsx. The filter decides between the two XLSX kinds, which share
    // their ending.
    if (choice.path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        choice.kind = SheetChoice::Kind::Csv;
    else if (choice.path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        choice.kind = filter == kDataFilter ? SheetChoice::Kind::XlsxDataOnly
                                            : SheetChoice::Kind::Xlsx;
    else if (filter == kCsvFilter)
        choice.kind = SheetChoice::Kind::Csv;
    rememberExportFolder(choice.path);
    return choice;
}

void exportReportSheet(const HostReport &report, const SheetChoice &choice)
{
    ui::BusyCursor busy;
    // The argument asks the run to keep the values, which the PDF export does without.
    const report::ReportDocument document = report.run(true);
    // There is no default branch: a new Kind without a case here would end with no file written
    // and no error.
    switch (choice.kind) {
    case SheetChoice::Kind::Csv:
        report::exportCsv(document, choice.path);
        break;
    case SheetChoice::Kind::XlsxDataOnly:
        report::exportXlsx(document, choice.path, report::SheetContent::DataOnly);
        break;
    case SheetChoice::Kind::Xlsx:
        report::exportXlsx(document, choice.path);
        break;
    }
}

} // namespace reports
