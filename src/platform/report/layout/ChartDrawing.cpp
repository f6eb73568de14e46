/*
 * Turns a one-column breakdown table into boxes, lines, polygons and text runs appended to a
 * display list. drawChart insets the rectangle, takes a strip off the top for the title and hands
 * what remains to drawPie or to drawAxes, which serves both bars and lines. They share one
 * Painter, which holds the look, the text measure and the output list. drawChart has to rule out
 * an empty table first, because drawAxes reads the least and greatest value and divides by the row
 * count. Positions are page millimetres, with y growing downwards.
 */
#include "platform/report/layout/ChartDrawing.h"

#include "platform/report/expr/ValueFormat.h"
#include "platform/report/layout/TextMeasure.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

constexpr double kPad = 1.0;       // millimetres around and between the parts
constexpr double kArcStep = 2.0;   // degrees between the points of a slice's edge
const QColor kGrid(0xd0, 0xd0, 0xd0);

QColor paletteColor(int index)
{
    static const QColor palette[] = {QColor(0x44, 0x72, 0xc4), QColor(0xed, 0x7d, 0x31),
                                     QColor(0xa5, 0xa5, 0xa5), QColor(0xff, 0xc0, 0x00),
                                     QColor(0x5b, 0x9b, 0xd5), QColor(0x70, 0xad, 0x47),
                                     QColor(0x26, 0x44, 0x78), QColor(0x9e, 0x48, 0x0e),
                                     QColor(0x63, 0x63, 0x63), QColor(0x99, 0x73, 0x00)};
    // The colours repeat after the tenth, so slice 10 looks like slice 0. The index must not be
    // negative.
    return palette[index % int(std::size(palette))];
}

/// Draws chart parts in millimetres on the page.
class Painter
{
public:
    // Keeps references to all three arguments, so they must outlive the painter. The line height
    // is measured once, here, since the font does not change during a chart.
    Painter(const ChartLook &look, TextMeasure &measure, DisplayList &out)
        : m_look(look)
        , m_measure(measure)
        , m_out(out)
        , m_lineHeight(measure.lineHeight(look.font))
    {}

    double lineHeight() const { return m_lineHeight; }
    double width(const QString &text) { return m_measure.width(m_look.font, text); }

    /// The text whole, or its start with an ellipsis when it is wider than \a width.
    QString fitted(const QString &text, double width)
    {
        return m_measure.elide(m_look.font, text, width);
    }

    void text(const QRectF &box, const QString &text, int align, int style = -1)
    {
        TextRun run;
        run.box = box;
        run.text = text;
        run.style = style < 0 ? m_look.style : style;
        run.align = align;
        m_out.texts.push_back(std::move(run));
    }

    void line(QPointF a, QPointF b, const QColor &color, double width)
    {
        LineItem item;
        item.line = QLineF(a, b);
        item.color = color;
        item.width = width;
        m_out.lines.push_back(item);
    }

    void box(const QRectF &rect, const QColor &fill)
    {
        BoxItem item;
        item.rect = rect;
        item.fill = fill;
        m_out.boxes.push_back(item);
    }

    void polygon(const QPolygonF &points, const QColor &fill)
    {
        PolygonItem item;
        item.points = points;
        item.fill = fill;
        item.border = Qt::white;
        // The thin white border keeps neighbouring slices apart, even where the palette repeats.
        item.width = 0.2;
        m_out.polygons.push_back(item);
    }

private:
    const ChartLook &m_look;
    TextMeasure &m_measure;
    DisplayList &m_out;
    double m_lineHeight;
};

double number(const QVariant &value)
{
    // A null cell counts as zero in the geometry. The labels are formatted from the cell itself,
    // so there a null still reaches formatValue as a null.
    return value.isNull() ? 0.0 : value.toDouble();
}

/// A step of 1, 2, 2.5 or 5 times a power of ten that splits \a range in
/// about four.
double niceStep(double range)
{
    // The range must be above zero, or the logarithm has no finite value. A range of 100 gives a
    // rough step of 25 and a magnitude of 10, and the factor 2.5 matches: 25. A range of 37 gives
    // 9.25 and a magnitude of 1, no factor reaches it, and the last return gives 10.
    const double rough = range / 4;
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 2.5, 5.0}) {
        if (rough <= factor * magnitude)
            return factor * magnitude;
    }
    return 10 * magnitude;
}

void drawAxes(const BreakdownTable &values, const ChartLook &look, const QRectF &area,
              Painter &painter)
{
    const int count = int(values.rows.size());
    std::vector<double> numbers;
    for (const std::vector<QVariant> &row : values.cells)
        numbers.push_back(number(row.front()));
    // Zero is forced into the range, so bars have a base line to stand on even when the values all
    // lie on one side of it.
    double low = std::min(0.0, *std::min_element(numbers.begin(), numbers.end()));
    double high = std::max(0.0, *std::max_element(numbers.begin(), numbers.end()));
    // When all values are zero the range is empty; a height of 1 keeps niceStep and the division
    // in y() defined.
    if (high - low <= 0)
        high = low + 1;
    // Counts and whole amounts step by whole numbers at least.
    const bool whole = std::all_of(numbers.begin(), numbers.end(),
                                   [](double n) { return n == std::round(n); });
    const double step = whole ? std::max(1.0, niceStep(high - low)) : niceStep(high - low);
    // Both ends move outwards to a multiple of the step. Values from -4 to 12 have a range of 16
    // and a step of 5, so the axis runs from -5 to 15. The 1e-9 stops a quotient that rounding
    // left a hair past a whole number from adding an empty step.
    low = std::floor(low / step + 1e-9) * step;
    high = std::ceil(high / step - 1e-9) * step;

    const double h = painter.lineHeight();
    std::vector<QString> ticks;
    double tickWidth = 0;
    // The quotient is whole but for rounding error, so it is rounded, not truncated, or the top
    // tick could be lost.
    const int steps = int(std::lround((high - low) / step));
    for (int i = 0; i <= steps; ++i) {
        ticks.push_back(formatValue(low + i * step, look.format));
        tickWidth = std::max(tickWidth, painter.width(ticks.back()));
    }
    // Room for the value over the tallest bar and for the categories below.
    const QRectF plot(area.left() + tickWidth + kPad, area.top() + h,
                      std::max(1.0, area.width() - tickWidth - 2 * kPad),
                      std::max(1.0, area.height() - 2 * h - kPad));
    auto y = [&](double value) {
        return plot.bottom() - (value - low) / (high - low) * plot.height();
    };
    for (size_t i = 0; i < ticks.size(); ++i) {
        const double at = y(low + double(i) * step);
        painter.line({plot.left(), at}, {plot.right(), at}, kGrid, 0.1);
        painter.text(QRectF(area.left(), at - h / 2, tickWidth, h), ticks[i], Qt::AlignRight);
    }

    const double slot = plot.width() / count;
    const QColor fill = paletteColor(0);
    QPointF previous;
    for (int i = 0; i < count; ++i) {
        const double value = numbers[size_t(i)];
        const double centre = plot.left() + slot * (i + 0.5);
        // A negative bar hangs below the zero line, so its upper edge is the zero line and not its
        // value.
        const double top = std::min(y(value), y(0));
        if (look.type == ChartType::Bar) {
            const double width = slot * 0.65;
            painter.box(QRectF(centre - width / 2, top, width, std::abs(y(value) - y(0))), fill);
        } else {
            const QPointF point(centre, y(value));
            if (i > 0)
                painter.line(previous, point, fill, 0.5);
            const double mark = 1.2;
            painter.box(QRectF(point.x() - mark / 2, point.y() - mark / 2, mark, mark), fill);
            previous = point;
        }
        const QString label = formatValue(values.cells[size_t(i)].front(), look.format);
        // A value wider than its slot is left out, whereas the category below is shortened with an
        // ellipsis: a number cut short would mislead.
        if (painter.width(label) <= slot)
            painter.text(QRectF(centre - slot / 2, y(value) - h - 0.3, slot, h), label,
                         Qt::AlignHCenter);
        painter.text(QRectF(centre - slot / 2, plot.bottom() + kPad / 2, slot, h),
                     painter.fitted(values.rows[i], slot), Qt::AlignHCenter);
    }
    painter.line(plot.bottomLeft(), plot.topLeft(), look.ink, 0.2);
    // The horizontal axis stands at zero, which is above the bottom of the plot when there are
    // negative values.
    painter.line({plot.left(), y(0)}, {plot.right(), y(0)}, look.ink, 0.2);
}

void drawPie(const BreakdownTable &values, const ChartLook &look, const QRectF &area,
             Painter &painter)
{
    // Negative values count as nothing, here and in the sweeps, so the slices fill exactly one
    // circle. With 30, 10 and -5 the total is 40 and the sweeps are 270, 90 and 0 degrees; the
    // third row gets no slice but keeps its legend entry, with its own value.
    double total = 0;
    for (const std::vector<QVariant> &row : values.cells)
        total += std::max(0.0, number(row.front()));
    const double h = painter.lineHeight();
    if (total <= 0) {
        painter.text(QRectF(area.left(), area.center().y() - h / 2, area.width(), h),
                     QStringLiteral("Sem valores"), Qt::AlignHCenter);
        return;
    }
    QStringList legend;
    double legendWidth = 0;
    for (int i = 0; i < values.rows.size(); ++i) {
        const double value = std::max(0.0, number(values.cells[size_t(i)].front()));
        // The three texts go into a single arg() call, so a category that itself contains "%2" is
        // not taken for a placeholder.
        legend << QStringLiteral("%1: %2 (%3%)")
                          .arg(values.rows[i],
                               formatValue(values.cells[size_t(i)].front(), look.format),
                               formatValue(value / total * 100, QStringLiteral("##0.#")));
        legendWidth = std::max(legendWidth, painter.width(legend.back()));
    }
    // The extra line height leaves room for the colour square. The legend takes at most half the
    // width, and longer entries are shortened when drawn.
    legendWidth = std::min(legendWidth + h + kPad, area.width() / 2);
    const double diameter = std::max(1.0, std::min(area.height(),
                                                   area.width() - legendWidth - 2 * kPad));
    const QPointF centre(area.left() + diameter / 2, area.top() + area.height() / 2);
    const double radius = diameter / 2;

    double start = -90; // from the top, clockwise
    for (int i = 0; i < values.rows.size(); ++i) {
        const double sweep = std::max(0.0, number(values.cells[size_t(i)].front())) / total * 360;
        if (sweep > 0) {
            QPolygonF slice{centre};
            // A quarter circle gets 45 steps, and a slice under two degrees still gets one. The
            // last point falls on start + sweep, where the next slice begins, so no gap opens
            // between them.
            const int steps = std::max(1, int(std::ceil(sweep / kArcStep)));
            for (int s = 0; s <= steps; ++s) {
                const double angle = qDegreesToRadians(start + sweep * s / steps);
                slice << centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
            }
            painter.polygon(slice, paletteColor(i));
            start += sweep;
        }
        const double top = area.top() + i * (h + 0.5);
        // Skips only the legend entry: the loop must go on, since later rows still have slices to
        // draw.
        if (top + h > area.bottom())
            continue; // the legend keeps to its box
        const double left = area.left() + diameter + 2 * kPad;
        painter.box(QRectF(left, top + h * 0.15, h * 0.7, h * 0.7), paletteColor(i));
        painter.text(QRectF(left + h, top, area.right() - left - h, h),
                     painter.fitted(legend[i], area.right() - left - h), Qt::AlignLeft);
    }
}

} // namespace

void drawChart(const BreakdownTable &values, const ChartLook &look, const QRectF &rect,
               TextMeasure &measure, DisplayList &out)
{
    Painter painter(look, measure, out);
    const double h = painter.lineHeight();
    QRectF area = rect.adjusted(kPad, kPad, -kPad, -kPad);
    if (!look.title.isEmpty()) {
        painter.text(QRectF(area.left(), area.top(), area.width(), h * 1.3),
                     painter.fitted(look.title, area.width()), Qt::AlignHCenter, look.titleStyle);
        area.setTop(area.top() + h * 1.3 + kPad);
    }
    // This comes after the title, so a chart without data still shows it.
    if (values.isEmpty()) {
        painter.text(QRectF(area.left(), area.center().y() - h / 2, area.width(), h),
                     QStringLiteral("Sem dados"), Qt::AlignHCenter);
        return;
    }
    if (look.type == ChartType::Pie)
        drawPie(values, look, area, painter);
    else
        drawAxes(values, look, area, painter);
}

} // namespace report
