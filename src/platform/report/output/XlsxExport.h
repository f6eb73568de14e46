#pragma once

#include <QString>

namespace report {

class ReportDocument;

/// Writes a list-like report as one spreadsheet: every printed band but the
/// page header and footer becomes a row (the column header only once), its
/// texts placed in columns by where they stand across the page, and numbers
/// stay numbers. Throws ReportError when the file cannot be written.
void exportXlsx(const ReportDocument &document, const QString &path);

} // namespace report
