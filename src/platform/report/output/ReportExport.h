#pragma once

#include <QString>

class QPrinter;

namespace report {

class ReportDocument;

/// Writes the whole document as PDF with real text and embedded fonts, so it
/// can be searched and copied. A long document is painted in parts at the same
/// time, one per processor up to eight, and joined. The file at \a path is
/// replaced only once the new one is whole. Throws ReportError when the file
/// cannot be written.
void exportPdf(const ReportDocument &document, const QString &path);
/// The same for a document that is no longer needed: its pages are released
/// once painted, before the parts are joined. \a document is left empty.
void exportPdf(ReportDocument &&document, const QString &path);

/// Writes one page as a PNG picture at \a dpi. Throws ReportError.
void exportPng(const ReportDocument &document, int pageIndex, const QString &path, int dpi = 150);
/// Writes every page as "<base>-<n>.png" beside \a basePath ("<base>.png" for
/// a single page); returns the files written. Throws ReportError.
QStringList exportPngPages(const ReportDocument &document, const QString &basePath, int dpi = 150);

struct PrintOptions
{
    int copies = 1;
    int fromPage = 0; ///< first page, 1-based; 0 for all
    int toPage = 0;   ///< last page, 1-based; 0 for the last
};

/// Sends pages to a printer already set up (its name, output file, copies may
/// come from a print dialog); the job takes the document's name. Throws
/// ReportError when the printer refuses.
void printDocument(const ReportDocument &document, QPrinter &printer,
                   const PrintOptions &options = {});

} // namespace report
