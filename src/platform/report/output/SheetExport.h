#pragma once

#include <QString>

namespace report {

class ReportDocument;

/// What a spreadsheet holds of a report.
enum class SheetContent {
    /// Every band but the page header and footer, in print order, one row
    /// each (the column header once): the report as a sheet.
    Report,
    /// Only the rows of the data (detail and sub-detail bands), under one
    /// heading row of column titles.
    DataOnly,
};

/// Writes the report as an XLSX workbook from the values behind its pages:
/// typed cells (dates as dates, numbers as numbers, each with its field's
/// format), whole values, one column per field and one row per printed band.
/// The document must come from a run that kept its table (RunOptions). The
/// file is replaced only once the new one is whole. Throws ReportError.
void exportXlsx(const ReportDocument &document, const QString &path,
                SheetContent content = SheetContent::Report);

/// Writes the data rows as CSV the way Brazilian spreadsheets read it: UTF-8
/// with a byte-order mark, ";" between values, comma decimals, dates as
/// dd/mm/yyyy, a first line of column titles. Throws ReportError.
void exportCsv(const ReportDocument &document, const QString &path);

} // namespace report
