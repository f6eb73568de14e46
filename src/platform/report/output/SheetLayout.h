#pragma once

#include "platform/report/document/ReportTable.h"
#include "platform/report/output/SheetExport.h"

#include <functional>
#include <vector>

namespace report {

struct SheetColumn
{
    QString caption; ///< the heading of a data-only sheet
    double width = 0; ///< millimetres: the widest field in it
};

/// Where a report's values go in a sheet: which printed bands become rows
/// and which column each field takes. Two fields of one band never share a
/// column; fields of different bands that stand at the same place across the
/// page do (a column heading over its values), unless only the data is wanted,
/// where each field has a column of its own.
class SheetLayout
{
public:
    SheetLayout(const ReportTable &table, SheetContent content);

    const std::vector<SheetColumn> &columns() const { return m_columns; }
    /// A data-only sheet starts with a row of the columns' captions.
    bool hasHeading() const { return m_content == SheetContent::DataOnly; }

    using Row = std::function<void(const TableRecord &record, const std::vector<int> &slots)>;
    /// Calls \a row for each row of the sheet in order; slots[c] is the index
    /// in record.values of column c's value, -1 for an empty cell.
    void forEachRow(const Row &row) const;

private:
    bool takesBand(int kind) const;

    const ReportTable &m_table;
    SheetContent m_content;
    std::vector<int> m_fieldColumn; ///< per table field; -1 when left out
    std::vector<SheetColumn> m_columns;
};

} // namespace report
