#include "platform/report/designer/SampleDrawings.h"

#include "platform/report/layout/ChartDrawing.h"
#include "platform/report/layout/CrossTabDrawing.h"
#include "platform/report/layout/TextMeasure.h"

namespace report {

namespace {

BreakdownTable sampleTable(const QStringList &rows, const QStringList &columns)
{
    BreakdownTable table;
    table.rows = rows;
    table.columns = columns;
    double grand = 0;
    table.columnTotals.assign(size_t(columns.size()), 0.0);
    for (int r = 0; r < rows.size(); ++r) {
        std::vector<QVariant> cells;
        double rowTotal = 0;
        for (int c = 0; c < columns.size(); ++c) {
            // Gives whole values from 2 to 8 that vary between neighbours. The two by two
            // cross-tab gets 2 and 5, then 7 and 3: row totals 7 and 10, column totals 9 and 8,
            // grand total 17.
            const double value = 2 + (r * 5 + c * 3) % 7;
            cells.push_back(value);
            rowTotal += value;
            table.columnTotals[size_t(c)] = table.columnTotals[size_t(c)].toDouble() + value;
        }
        table.cells.push_back(std::move(cells));
        table.rowTotals.push_back(rowTotal);
        grand += rowTotal;
    }
    table.total = grand;
    return table;
}

} // namespace

DisplayList sampleDrawing(const Element &element, TextMeasure &measure)
{
    DisplayList drawing;
    const QRectF box(QPointF(0, 0), element.geometry.size());
    QFont font = TextMeasure::toFont(element.font);
    QFont bold = font;
    bold.setBold(true);
    if (element.kind == ElementKind::Chart) {
        ChartLook look;
        look.type = element.chart;
        look.title = element.text;
        look.format = element.format;
        look.font = font;
        look.style = 0;
        look.titleStyle = 1;
        look.ink = element.color;
        // Four rows with a single unnamed column give the values 2, 7, 5 and 3.
        drawChart(sampleTable({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                               QStringLiteral("D")},
                              {QString()}),
                  look, box, measure, drawing);
    } else if (element.kind == ElementKind::CrossTab) {
        CrossTabLook look;
        look.corner = element.text;
        look.format = element.format;
        look.font = font;
        look.boldFont = bold;
        look.style = 0;
        look.boldStyle = 1;
        look.align = element.align;
        look.lines = element.borderColor;
        look.lineWidth = element.lineWidth;
        look.headingFill = element.background;
        const std::vector<CrossTabSlice> slices = layCrossTab(
                sampleTable({QStringLiteral("Linha 1"), QStringLiteral("Linha 2")},
                            {QStringLiteral("Coluna 1"), QStringLiteral("Coluna 2")}),
                look, 0, box.width(), measure);
        // The layout may return several slices or none; only the first is drawn, with its rows
        // stacked below the heading by their own heights.
        if (!slices.empty()) {
            const CrossTabSlice &slice = slices.front();
            drawing.append(slice.heading, 0, 0);
            double y = slice.headingHeight;
            for (size_t r = 0; r < slice.rows.size(); ++r) {
                drawing.append(slice.rows[r], 0, y);
                y += slice.rowHeights[r];
            }
        }
    }
    return drawing;
}

} // namespace report
