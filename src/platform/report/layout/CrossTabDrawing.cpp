/*
 * Lays a breakdown table out as grid rows, divided into slices that each fit the given width.
 * layCrossTab first formats the values into Column records, because a column's width depends on
 * its texts, and then fills slices with as many columns as fit. Grid measures the texts and draws
 * one row at a time into its own display list, with y starting at 0. The row labels and the totals
 * row are repeated in each slice, while the row totals form the last column.
 */
#include "platform/report/layout/CrossTabDrawing.h"

#include "platform/report/expr/ValueFormat.h"
#include "platform/report/layout/TextMeasure.h"

#include <algorithm>

namespace report {

namespace {

constexpr double kPad = 0.8;          // millimetres between a cell's text and its lines
constexpr double kLeastColumn = 12.0; // a column of values is never narrower
constexpr double kLabelShare = 0.45;  // of the width, at most, for the row labels

// A column as text, ready to measure and print. The entry at index rows.size() is the column's
// total, which lets the totals row use the same index as the others.
struct Column
{
    QString heading;
    std::vector<QString> values; ///< per row, then the column's total
    double width = 0;
};

class Grid
{
public:
    Grid(const CrossTabLook &look, TextMeasure &measure)
        : m_look(look)
        , m_measure(measure)
        , m_rowHeight(measure.lineHeight(look.font) + 2 * kPad)
    {}

    double rowHeight() const { return m_rowHeight; }
    /// The width a cell needs for the text, in bold for a heading or a total.
    double width(const QString &text, bool bold = false)
    {
        return m_measure.width(bold ? m_look.boldFont : m_look.font, text) + 2 * kPad;
    }

    /// One row of cells from \a left: each cell's text and the lines around it.
    void row(DisplayList &out, double left, const std::vector<double> &widths,
             const QStringList &texts, bool heading, bool closingRow)
    {
        if (heading && m_look.headingFill.isValid()) {
            BoxItem fill;
            fill.rect = QRectF(left, 0, sum(widths), m_rowHeight);
            fill.fill = m_look.headingFill;
            out.boxes.push_back(fill);
        }
        double x = left;
        for (size_t i = 0; i < widths.size(); ++i) {
            const double w = widths[i];
            TextRun run;
            const bool bold = heading || closingRow;
            run.box = QRectF(x + kPad, kPad, w - 2 * kPad, m_rowHeight - 2 * kPad);
            run.text = fitted(texts[qsizetype(i)], w - 2 * kPad, bold);
            run.style = bold ? m_look.boldStyle : m_look.style;
            // The row label stays at the left even in the heading; the look's alignment applies to
            // the values alone.
            run.align = i == 0 ? Qt::AlignLeft
                               : heading ? Qt::AlignHCenter : qtAlignment(m_look.align);
            // An empty cell adds no text run, but its lines are still drawn.
            if (!run.text.isEmpty())
                out.texts.push_back(std::move(run));
            line(out, {x, 0}, {x, m_rowHeight});
            x += w;
        }
        line(out, {x, 0}, {x, m_rowHeight});
        // Only the heading draws its top line, as the bottom line of each row serves as the top of
        // the next.
        if (heading)
            line(out, {left, 0}, {x, 0});
        line(out, {left, m_rowHeight}, {x, m_rowHeight});
    }

private:
    static double sum(const std::vector<double> &widths)
    {
        double total = 0;
        for (const double w : widths)
            total += w;
        return total;
    }

    QString fitted(const QString &text, double width, bool bold)
    {
        return m_measure.elide(bold ? m_look.boldFont : m_look.font, text, width);
    }

    void line(DisplayList &out, QPointF a, QPointF b) const
    {
        if (m_look.lineWidth <= 0)
            return;
        LineItem item;
        item.line = QLineF(a, b);
        item.color = m_look.lines;
        item.width = m_look.lineWidth;
        out.lines.push_back(item);
    }

    const CrossTabLook &m_look;
    TextMeasure &m_measure;
    double m_rowHeight;
};

} // namespace

std::vector<CrossTabSlice> layCrossTab(const BreakdownTable &values, const CrossTabLook &look,
                                       double left, double width, TextMeasure &measure)
{
    Grid grid(look, measure);
    const QString total = QStringLiteral("Total");
    // The corner and "Total" are printed in bold and so measured in bold. The cap then leaves room
    // for values: in a width of 180 the labels get at most 81, and longer ones are shortened.
    double labelWidth = std::max(grid.width(look.corner, true), grid.width(total, true));
    for (const QString &label : values.rows)
        labelWidth = std::max(labelWidth, grid.width(label));
    labelWidth = std::min(labelWidth, width * kLabelShare);

    std::vector<Column> columns;
    auto addColumn = [&](const QString &heading, std::vector<QString> texts) {
        Column column{heading, std::move(texts),
                      std::max(kLeastColumn, grid.width(heading, true))};
        // Values are measured in bold, though only the total prints that way, so the total is sure
        // to fit.
        for (const QString &text : column.values)
            column.width = std::max(column.width, grid.width(text, true));
        columns.push_back(std::move(column));
    };
    for (int c = 0; c < values.columns.size(); ++c) {
        std::vector<QString> texts;
        for (const std::vector<QVariant> &row : values.cells)
            texts.push_back(formatValue(row[size_t(c)], look.format));
        // The total must come after the row values, at the index the totals row reads.
        texts.push_back(formatValue(values.columnTotals[size_t(c)], look.format));
        addColumn(values.columns[c], std::move(texts));
    }
    std::vector<QString> totals;
    for (const QVariant &rowTotal : values.rowTotals)
        totals.push_back(formatValue(rowTotal, look.format));
    totals.push_back(formatValue(values.total, look.format));
    // Added last, so it closes the last slice. It also means there is at least one column, and so
    // one slice, even for an empty table.
    addColumn(total, std::move(totals));

    std::vector<CrossTabSlice> slices;
    const double room = width - labelWidth;
    for (size_t first = 0; first < columns.size();) {
        size_t last = first + 1; // one column at least, however wide
        double used = columns[first].width;
        // With room for 100 and columns of 40, 35 and 30, the first two share a slice (75) and the
        // third starts another, since 105 is too much. The 0.01 absorbs rounding. A single column
        // wider than the room is still taken, or the outer loop would never advance.
        while (last < columns.size() && used + columns[last].width <= room + 0.01)
            used += columns[last++].width;
        std::vector<double> widths{labelWidth};
        QStringList heading{look.corner};
        for (size_t c = first; c < last; ++c) {
            widths.push_back(columns[c].width);
            heading << columns[c].heading;
        }
        CrossTabSlice slice;
        grid.row(slice.heading, left, widths, heading, true, false);
        slice.headingHeight = grid.rowHeight();
        // Runs one past the last label: that extra pass is the totals row.
        for (int r = 0; r <= values.rows.size(); ++r) {
            const bool totalsRow = r == values.rows.size();
            QStringList texts{totalsRow ? total : values.rows[r]};
            for (size_t c = first; c < last; ++c)
                texts << columns[c].values[size_t(r)];
            grid.row(slice.rows.emplace_back(), left, widths, texts, false, totalsRow);
            slice.rowHeights.push_back(grid.rowHeight());
        }
        slices.push_back(std::move(slice));
        first = last;
    }
    return slices;
}

} // namespace report
