#pragma once

#include <QDate>
#include <QString>

#include <optional>

class QWidget;

namespace reports {

class HostReport;

/// The name a print dialog proposes for its PDF: the document's kind, what
/// it is about (the order's code; may be empty) and the day, "Ordem de
/// Serviço 6 05-03-2025.pdf". Characters a file name cannot hold become "-".
QString pdfFileName(const QString &kind, const QString &subject,
                    const QDate &date = QDate::currentDate());

/// Asks where to save the PDF: a save dialog ("Salvar PDF") proposing
/// \a proposedName in the folder of the last export, else the documents
/// folder. nullopt when cancelled.
std::optional<QString> askPdfPath(QWidget *parent, const QString &proposedName);

/// Runs the report as it is prepared and writes it as PDF. Throws
/// report::ReportError.
void exportReportPdf(const HostReport &report, const QString &path);

/// The folder a save dialog of an export starts in: that of the last file
/// exported in this run, else the documents folder.
QString exportStartFolder();
/// Remembers the folder of \a file for the next export.
void rememberExportFolder(const QString &file);

} // namespace reports
