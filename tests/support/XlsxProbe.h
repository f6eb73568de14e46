#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

/// Reads an XLSX workbook back the way a spreadsheet does: unzips a sheet's
/// XML and its styles, so tests check cell types and formats in the file.
namespace xlsxprobe {

struct Cell
{
    QString type;   ///< "n" number (dates too), "s" text, "b" boolean
    QString value;  ///< the number as written, or the text
    QString format; ///< the number format code; empty for General
};

/// One row's cells by column letter ("A", "B"...).
using Row = std::map<QString, Cell>;

struct Sheet
{
    std::vector<Row> rows;
    QString autoFilter; ///< the range of an autofilter, empty without one
    QString frozen;     ///< the top-left cell of the part that scrolls, empty unfrozen
};

/// Sheet \a index (1-based) of \a xlsx; empty when it cannot be read.
Sheet read(const QString &xlsx, int index = 1);
/// The names of the sheets, in order.
QStringList sheetNames(const QString &xlsx);

} // namespace xlsxprobe
