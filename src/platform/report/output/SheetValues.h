#pragma once

#include <QString>
#include <QVariant>

namespace report {

/// The Excel number format that shows \a value as a template's display
/// format shows it on paper: "###,##0.00" and "dd/mm/yyyy" stay as they are,
/// minutes "nn" become "mm", literal text is escaped so Excel neither
/// multiplies by a "%" nor reads a letter as a code. A format with optional
/// decimals ("##0.##") loses its decimal point for a whole value, which the
/// paper prints without one. Empty for Excel's General.
QString excelFormat(const QString &format, const QVariant &value);

/// The text of a value in a CSV file for Brazilian spreadsheets: numbers with
/// a decimal comma, no grouping, every decimal they have and at least those
/// the format shows; dates dd/mm/yyyy, times hh:mm (and seconds when there
/// are); other values as the report prints them.
QString csvText(const QVariant &value, const QString &format);

} // namespace report
