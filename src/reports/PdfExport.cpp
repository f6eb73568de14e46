/*
 * Proposes a PDF's file name, asks the person for the path and writes the report there. The folder
 * of the accepted path is held in one variable for the run of the program, which the spreadsheet
 * export reads and sets too through exportStartFolder() and rememberExportFolder().
 */
#include "reports/PdfExport.h"

#include "reports/HostReport.h"

#include "platform/report/output/ReportExport.h"
#include "platform/ui/BusyCursor.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace reports {

namespace {

// The folder of the last PDF written in this run: the next export goes there too.
QString g_lastFolder;

} // namespace

QString exportStartFolder()
{
    // The folder may have been removed since the last export, so it is tested again on each call.
    if (!g_lastFolder.isEmpty() && QFileInfo(g_lastFolder).isDir())
        return g_lastFolder;
    const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void rememberExportFolder(const QString &file)
{
    g_lastFolder = QFileInfo(file).absolutePath();
}

QString pdfFileName(const QString &kind, const QString &subject, const QDate &date)
{
    QStringList parts{kind};
    // An empty subject is skipped so that no double space appears.
    if (!subject.isEmpty())
        parts << subject;
    parts << date.toString(QStringLiteral("dd-MM-yyyy"));
    QString name = parts.join(QLatin1Char(' '));
    // Runs on the joined name, so a subject is covered as well: "Etiqueta", "6/A" and 5 March 2025
    // give "Etiqueta 6-A 05-03-2025.pdf".
    name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("-"));
    return name + QStringLiteral(".pdf");
}

std::optional<QString> askPdfPath(QWidget *parent, const QString &proposedName)
{
    QFileDialog dialog(parent, QStringLiteral("Salvar PDF"));
    dialog.setObjectName(QStringLiteral("SaveDialogPdf"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("PDF (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setDirectory(exportStartFolder());
    dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = dialog.selectedFiles().constFirst();
    // Reached only for an accepted path; cancelling leaves the remembered folder as it was.
    rememberExportFolder(path);
    return path;
}

void exportReportPdf(const HostReport &report, const QString &path)
{
    ui::BusyCursor busy;
    report::exportPdf(report.run(), path);
}

} // namespace reports
