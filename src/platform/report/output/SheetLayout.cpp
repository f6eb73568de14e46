/*
 * Decides which columns a sheet has and which value goes in each. The constructor picks the fields
 * that take part and gives each a column, one apiece for a data-only sheet or shared by position
 * for a full report; forEachRow then walks the records in order and hands the caller, for each
 * row, the slot of every column's value. The table is held by reference, so it must outlive the
 * layout.
 */
#include "platform/report/output/SheetLayout.h"

#include "platform/report/model/Band.h"

#include <algorithm>
#include <numeric>

namespace report {

namespace {

constexpr double kColumnTolerance = 2.0; // millimetres

} // namespace

SheetLayout::SheetLayout(const ReportTable &table, SheetContent content)
    : m_table(table)
    , m_content(content)
    , m_fieldColumn(table.fields.size(), -1)
{
    // Only bands that printed get columns: a band that never showed up would
    // leave an empty one.
    std::vector<bool> printed(table.bandFields.size(), false);
    for (const TableRecord &record : table.records)
        printed[size_t(record.band)] = true;
    std::vector<int> fields;
    for (int f = 0; f < int(table.fields.size()); ++f) {
        const TableField &field = table.fields[size_t(f)];
        if (printed[size_t(field.band)] && takesBand(field.kind)
            && (field.data || content == SheetContent::Report))
            fields.push_back(f);
    }

    if (content == SheetContent::DataOnly) {
        // Columns follow the band, then the reading order within it: upper fields first, and left
        // to right at the same height.
        std::stable_sort(fields.begin(), fields.end(), [&](int a, int b) {
            const TableField &x = table.fields[size_t(a)];
            const TableField &y = table.fields[size_t(b)];
            return std::tie(x.band, x.top, x.left) < std::tie(y.band, y.top, y.left);
        });
        for (const int f : fields) {
            m_fieldColumn[size_t(f)] = int(m_columns.size());
            m_columns.push_back({table.fields[size_t(f)].caption, table.fields[size_t(f)].width});
        }
        return;
    }

    std::stable_sort(fields.begin(), fields.end(), [&](int a, int b) {
        return table.fields[size_t(a)].left < table.fields[size_t(b)].left;
    });
    struct Place
    {
        double left;
        double width;
        std::vector<int> bands;
    };
    std::vector<Place> places;
    for (const int f : fields) {
        const TableField &field = table.fields[size_t(f)];
        // Fields of two bands at 10 and 11.5 mm share a place, being within 2 mm; two fields of
        // one band at 10 and 10.5 mm do not, or one value would overwrite the other.
        auto fits = [&](const Place &place) {
            return std::abs(place.left - field.left) <= kColumnTolerance
                   && std::find(place.bands.begin(), place.bands.end(), field.band)
                              == place.bands.end();
        };
        auto it = std::find_if(places.begin(), places.end(), fits);
        // A place keeps the left edge of the field that opened it, so it does not drift as others
        // join.
        if (it == places.end())
            it = places.insert(places.end(), {field.left, 0, {}});
        it->bands.push_back(field.band);
        it->width = std::max(it->width, field.width);
        // This is a place's index for now; the last loop turns it into a column number.
        m_fieldColumn[size_t(f)] = int(it - places.begin());
    }
    // Places were opened left to right, but one opened for a second field of a
    // band may stand left of a later one: number them by where they stand.
    std::vector<int> order(places.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return places[size_t(a)].left < places[size_t(b)].left; });
    // order gives the place for each column; rank is its inverse, the column for each place.
    std::vector<int> rank(places.size());
    for (int i = 0; i < int(order.size()); ++i) {
        rank[size_t(order[size_t(i)])] = i;
        m_columns.push_back({QString(), places[size_t(order[size_t(i)])].width});
    }
    for (int &column : m_fieldColumn) {
        if (column >= 0)
            column = rank[size_t(column)];
    }
}

bool SheetLayout::takesBand(int kind) const
{
    const auto band = BandKind(kind);
    if (m_content == SheetContent::DataOnly)
        return band == BandKind::Detail || band == BandKind::SubDetail;
    return band != BandKind::PageHeader && band != BandKind::PageFooter;
}

void SheetLayout::forEachRow(const Row &row) const
{
    // One vector serves all rows and is refilled for each, so a callback that needs the slots
    // later must copy them.
    std::vector<int> slots(m_columns.size(), -1);
    bool columnHeaderDone = false;
    for (const TableRecord &record : m_table.records) {
        const std::vector<int> &fields = m_table.bandFields[size_t(record.band)];
        // The band's kind is read from its first field, so a band with records must have at least
        // one field.
        const int kind = m_table.fields[size_t(fields.front())].kind;
        if (!takesBand(kind))
            continue;
        // The column header stands on every page of the paper, once on a sheet.
        if (BandKind(kind) == BandKind::ColumnHeader) {
            if (columnHeaderDone)
                continue;
            columnHeaderDone = true;
        }
        std::fill(slots.begin(), slots.end(), -1);
        bool any = false;
        // A record with fewer values than its band has fields leaves the remaining cells empty.
        for (size_t i = 0; i < fields.size() && i < record.values.size(); ++i) {
            const int column = m_fieldColumn[size_t(fields[i])];
            if (column >= 0) {
                slots[size_t(column)] = int(i);
                any = true;
            }
        }
        // A band none of whose fields has a column makes no blank row.
        if (any)
            row(record, slots);
    }
}

} // namespace report
