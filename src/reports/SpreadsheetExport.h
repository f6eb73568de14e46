#pragma once

#include "platform/report/output/SheetExport.h"

#include <QString>

#include <optional>

class QWidget;

namespace reports {

class HostReport;

/// Where and how a print dialog writes its report as a spreadsheet.
struct SheetChoice
{
    enum class Kind { Xlsx, XlsxDataOnly, Csv };
    QString path;
    Kind kind = Kind::Xlsx;
};

/// Asks where to save the spreadsheet: a save dialog ("Salvar planilha")
/// offering the report as an XLSX sheet, its data only as XLSX, or its data
/// as CSV, proposing \a proposedName (an extension it has is replaced) in the
/// folder of the last export. A typed ".csv" or ".xlsx" decides the kind.
/// nullopt when cancelled.
std::optional<SheetChoice> askSheetPath(QWidget *parent, const QString &proposedName);

/// Runs the report as it is prepared, keeping its values, and writes the
/// spreadsheet. Throws report::ReportError.
void exportReportSheet(const HostReport &report, const SheetChoice &choice);

} // namespace reports
