#pragma once

#include <QString>
#include <QVariant>

#include <vector>

namespace report {

/// A text element of the template whose values a spreadsheet takes.
struct TableField
{
    int band = 0;    ///< the band's index in the template
    int kind = 0;    ///< BandKind of that band
    QString caption; ///< its column's title when a sheet holds only the data
    QString format;  ///< the element's display format
    double left = 0; ///< millimetres from the band's left edge
    double top = 0;
    double width = 0;
    bool data = true; ///< false for a fixed text (a label)
    bool bold = false;
};

/// One printed band: the values behind its fields, whole and typed (a date
/// stays a date, a number a number), null where an element was hidden.
struct TableRecord
{
    int band = 0;
    std::vector<QVariant> values; ///< in the order of ReportTable::bandFields[band]
};

/// The values a report printed, band by band in print order, for
/// spreadsheets: kept only when the run is asked for it (RunOptions).
struct ReportTable
{
    std::vector<TableField> fields;
    std::vector<std::vector<int>> bandFields; ///< per template band, its fields
    std::vector<TableRecord> records;
};

} // namespace report
