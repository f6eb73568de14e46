/*
 * Gathers values by category for charts and cross-tabs and puts the results on the pages.
 * compileBreakdown() registers a breakdown next to a row count whose occurrences tell one scope
 * from the next, and feedBreakdowns() adds the current row to the occurrence that is open. The two
 * kinds then part ways. A chart leaves a placeholder and is drawn by drawChartAt() when its values
 * are complete, while a cross-tab is laid out at once into m_crossTab, which placeBand() must take
 * up before another band is rendered.
 */
#include "platform/report/layout/ReportRun.h"

#include "platform/report/ReportError.h"
#include "platform/report/layout/ChartDrawing.h"

namespace report {

namespace {

// Slack for comparing positions, so that rounding does not move an item to the wrong side of a
// cut.
constexpr double kEpsilon = 0.01;

/// The items of \a list whose top stands at or below \a at go to \a below,
/// moved up by \a lift (\a liftBeside for those above \a shiftedFrom); the
/// others stay in \a above.
struct ItemSplit
{
    double at;
    double shiftedFrom;
    double lift;
    double liftBeside;

    template<typename Item, typename Top, typename Move>
    void split(const std::vector<Item> &items, Top top, Move move, std::vector<Item> &above,
               std::vector<Item> &below) const
    {
        for (const Item &item : items) {
            const double y = top(item);
            if (y < at - kEpsilon) {
                above.push_back(item);
                continue;
            }
            below.push_back(item);
            // The item is moved after being copied, so the source list stays as it was. Items
            // beside the table and items under it rise by different amounts, because the table's
            // height is taken out only for the latter.
            move(below.back(), y >= shiftedFrom - kEpsilon ? -lift : -liftBeside);
        }
    }

    void split(const DisplayList &list, DisplayList &above, DisplayList &below) const
    {
        split(list.boxes, [](const BoxItem &b) { return b.rect.top(); },
              [](BoxItem &b, double dy) { b.rect.translate(0, dy); }, above.boxes, below.boxes);
        split(list.polygons, [](const PolygonItem &p) { return p.points.boundingRect().top(); },
              [](PolygonItem &p, double dy) { p.points.translate(0, dy); }, above.polygons,
              below.polygons);
        split(list.images, [](const ImageItem &i) { return i.rect.top(); },
              [](ImageItem &i, double dy) { i.rect.translate(0, dy); }, above.images,
              below.images);
        // A line may be drawn upwards, so its higher end decides the side.
        split(list.lines, [](const LineItem &l) { return std::min(l.line.y1(), l.line.y2()); },
              [](LineItem &l, double dy) { l.line.translate(0, dy); }, above.lines, below.lines);
        split(list.texts, [](const TextRun &t) { return t.box.top(); },
              [](TextRun &t, double dy) { t.box.translate(0, dy); }, above.texts, below.texts);
    }
};

// The lowest edge reached by the items, or 0 for an empty list.
double bottomOf(const DisplayList &list)
{
    double bottom = 0;
    for (const BoxItem &b : list.boxes)
        bottom = std::max(bottom, b.rect.bottom());
    for (const LineItem &l : list.lines)
        bottom = std::max(bottom, std::max(l.line.y1(), l.line.y2()));
    for (const TextRun &t : list.texts)
        bottom = std::max(bottom, t.box.bottom());
    for (const ImageItem &i : list.images)
        bottom = std::max(bottom, i.rect.bottom());
    return bottom;
}

} // namespace

// Checks a chart or cross-tab and registers what it gathers. Its scope is turned into a group
// level first, because both the checks and the default category depend on it.
void ReportRun::compileBreakdown(CompiledElement &compiled, const CompiledBand &band, int cursor,
                                 const QString &at)
{
    const Element &element = *compiled.element;
    const bool chart = element.kind == ElementKind::Chart;
    const QString what = chart ? QStringLiteral("O gráfico") : QStringLiteral("A tabela cruzada");
    if (cursor < 0)
        throw ReportError(QStringLiteral("%1 %2 não diz sobre que pipeline conta.").arg(what, at));
    if (element.scope == AggregateScope::Page) {
        throw ReportError(QStringLiteral("%1 %2 não pode contar por página: use o relatório, "
                                         "um grupo ou as linhas sob o registro mestre.")
                                  .arg(what, at));
    }
    // A cross-tab reads its values while its band is rendered, so it may stand only where its rows
    // have already passed. A chart is drawn later and has no such limit.
    if (!chart && band.band->kind != BandKind::Summary && band.band->kind != BandKind::GroupFooter
        && band.band->kind != BandKind::SubDetailFooter) {
        throw ReportError(QStringLiteral("A tabela cruzada %1 precisa de todas as suas linhas "
                                         "antes de imprimir: ponha-a num resumo ou num rodapé "
                                         "de grupo ou de sub-detalhe.")
                                  .arg(at));
    }
    // m_crossTab has room for one table per band. The list holds just the elements compiled before
    // this one, so the second cross-tab is the one that throws.
    for (const CompiledElement &other : band.elements) {
        if (!chart && other.element->kind == ElementKind::CrossTab) {
            throw ReportError(QStringLiteral("A banda \"%1\" já tem uma tabela cruzada: ponha "
                                             "a outra numa banda própria.")
                                      .arg(band.band->name));
        }
    }

    // The occurrences of its scope are those of a row count of the same scope.
    Aggregates::Definition scope;
    scope.function = Aggregate::Count;
    scope.scope = element.scope;
    scope.cursor = cursor;
    // Starts from the band's own group, or -1 in a band without one. Unlike a calculated value, it
    // does not fall back to the innermost group, so a group scope there must name its group.
    scope.group = band.group;
    for (int i = 0; i < int(m_template.groups.size()); ++i) {
        if (m_template.groups[size_t(i)].name.compare(element.group, Qt::CaseInsensitive) == 0)
            scope.group = i;
    }
    if (element.scope == AggregateScope::Group && scope.group < 0) {
        throw ReportError(QStringLiteral("%1 %2 conta por um grupo que o modelo não define "
                                         "(\"%3\").")
                                  .arg(what, at, element.group));
    }

    QFont bold = compiled.font;
    bold.setBold(true);
    compiled.boldStyle = m_document.styleIndex(bold, element.color);
    // Without a category of its own, a chart over a group shows the group's totals.
    QString category = element.category;
    // For a report-wide chart tied to a group keyed by city, the city key becomes the category,
    // and the chart shows one value per city.
    if (chart && category.trimmed().isEmpty() && scope.group >= 0
        && element.scope == AggregateScope::Report)
        category = m_template.groups[size_t(scope.group)].key;
    // One just placed in the designer says in its box what it still lacks.
    if (chart ? category.trimmed().isEmpty()
              : element.rows.trimmed().isEmpty() || element.columns.trimmed().isEmpty())
        return;

    // Reached only when the categories are known. Otherwise the breakdown index stays -1, and
    // rendering prints a notice in the element's box.
    Breakdowns::Definition definition;
    definition.function = element.aggregate;
    definition.cursor = cursor;
    definition.value = compileExpression(element.expression, cursor, at);
    if (chart) {
        definition.row = compileExpression(category, cursor, at);
        definition.rowFormat = element.categoryFormat;
    } else {
        definition.row = compileExpression(element.rows, cursor, at);
        definition.rowFormat = element.rowFormat;
        definition.column = compileExpression(element.columns, cursor, at);
        definition.columnFormat = element.columnFormat;
    }
    // The element and the breakdown keep the same scope index, so feeding and drawing agree on
    // which occurrence a value belongs to.
    compiled.scopeOf = m_aggregates.add(std::move(scope));
    definition.scopeOf = compiled.scopeOf;
    compiled.breakdown = m_breakdowns.add(std::move(definition));
}

// Adds the cursor's current row to the breakdowns that it feeds. The aggregates must already stand
// on the occurrence this row belongs to, since the instance is read from them at this moment.
void ReportRun::feedBreakdowns(int cursor)
{
    for (const int index : m_breakdowns.fedBy(cursor)) {
        const int scope = m_breakdowns.definition(index).scopeOf;
        m_breakdowns.feed(index, m_aggregates.currentInstance(scope), *this);
    }
}

void ReportRun::renderChart(const CompiledElement &compiled, Piece &out)
{
    if (compiled.breakdown < 0) {
        renderNotice(compiled, compiled.element->geometry,
                     QStringLiteral("Gráfico: diga o que separa as barras (Categoria) ou de "
                                    "que grupo mostra os totais"),
                     out);
        return;
    }
    // Drawn once the run is over, when every value of its scope is known: for
    // now a place holder that learns the page and the place it lands on.
    Deferred deferred;
    deferred.chart = &compiled;
    // The occurrence is noted now, because by the end of the run the current one may be another
    // group's.
    deferred.instance = m_aggregates.currentInstance(compiled.scopeOf);
    TextRun run;
    run.box = compiled.element->geometry;
    run.style = compiled.style;
    run.deferred = addDeferred(deferred);
    out.items.texts.push_back(std::move(run));
}

// Draws a chart where its placeholder landed. The box is by now a position on the page, no longer
// in the band, and the breakdown must have received all its rows.
void ReportRun::drawChartAt(const Deferred &deferred)
{
    const CompiledElement &compiled = *deferred.chart;
    const Element &element = *compiled.element;
    const QRectF rect = deferred.box;
    DisplayList items;
    // The fill goes in before the chart's own items so that it lies behind them. An unset or fully
    // transparent colour adds no box.
    if (element.background.isValid() && element.background.alpha() > 0) {
        BoxItem fill;
        fill.rect = rect;
        fill.fill = element.background;
        items.boxes.push_back(fill);
    }
    ChartLook look;
    look.type = element.chart;
    look.title = element.text;
    look.format = element.format;
    look.font = compiled.font;
    look.style = compiled.style;
    look.titleStyle = compiled.boldStyle;
    look.ink = element.color;
    drawChart(m_breakdowns.table(compiled.breakdown, deferred.instance), look, rect, m_measure,
              items);
    m_document.addLateItems(deferred.page, items);
}

// Lays out the table but adds nothing to the piece except its growth; the slices wait in
// m_crossTab for placeBand().
void ReportRun::renderCrossTab(const CompiledElement &compiled, Piece &out)
{
    const Element &element = *compiled.element;
    if (compiled.breakdown < 0) {
        renderNotice(compiled, element.geometry,
                     QStringLiteral("Tabela cruzada: diga o que dá as linhas e as colunas"), out);
        return;
    }
    CrossTabLook look;
    look.corner = element.text;
    look.format = element.format;
    look.font = compiled.font;
    look.boldFont = compiled.font;
    look.boldFont.setBold(true);
    look.style = compiled.style;
    look.boldStyle = compiled.boldStyle;
    look.align = element.align;
    look.lines = element.borderColor;
    look.lineWidth = element.lineWidth;
    look.headingFill = element.background;
    const BreakdownTable values = m_breakdowns.table(
            compiled.breakdown, m_aggregates.currentInstance(compiled.scopeOf));
    m_crossTab.top = element.geometry.top();
    m_crossTab.designHeight = element.geometry.height();
    m_crossTab.slices = layCrossTab(values, look, element.geometry.left(),
                                    element.geometry.width(), m_measure);
    m_crossTab.gap = m_measure.lineHeight(compiled.font);
    // Starting one gap below zero leaves gaps only between slices. Two slices with a heading of 6,
    // three rows of 5 and a gap of 4 give -4 + 25 + 25 = 46. In a box designed 30 high, the growth
    // is then 16.
    m_crossTab.height = -m_crossTab.gap;
    for (const CrossTabSlice &slice : m_crossTab.slices) {
        m_crossTab.height += slice.headingHeight + m_crossTab.gap;
        for (const double height : slice.rowHeights)
            m_crossTab.height += height;
    }
    out.growth = std::max(0.0, m_crossTab.height - m_crossTab.designHeight);
}

// Places a band whole, or in parts when it holds a cross-tab: what stands above the table, its
// headings and rows, then the rest.
void ReportRun::placeBand(Block block)
{
    if (m_crossTab.slices.empty()) {
        m_pages->place(std::move(block));
        return;
    }
    // The rows go one by one, so a long table breaks between them and its
    // heading comes again at the top of the next page; the band's elements
    // above the table print before it, the others after it.
    CrossTabRows table = std::move(m_crossTab);
    // Emptied at once so that the next band is not taken for one with a cross-tab.
    m_crossTab = CrossTabRows();
    // A table shorter than its box still takes up the designed height, so what stands below keeps
    // its distance.
    const double occupied = std::max(table.height, table.designHeight);
    // With the table at 10 and 46 high, an item at 8 stays in the first part. One beside the table
    // at 15 moves to 5 in the last part, and one below at 60 rises by 56 to 4.
    const ItemSplit split{table.top, table.top + occupied, table.top + occupied, table.top};
    Block before;
    Block after;
    before.kind = after.kind = block.kind;
    // What goes with the band onto its page goes with its first part.
    before.feeds = std::move(block.feeds);
    before.warnings = std::move(block.warnings);
    before.state = after.state = block.state;
    before.mark = block.mark;
    split.split(block.items, before.items, after.items);
    before.height = table.top;
    // Items beside a table may reach lower than the space left under it, so the part is made tall
    // enough for them.
    after.height = std::max(block.height - table.top - occupied, bottomOf(after.items));
    auto rowBlock = [&](const DisplayList &items, double height) {
        Block row;
        row.items = items;
        row.height = height;
        row.keepTogether = true;
        row.kind = block.kind;
        return row;
    };

    for (size_t s = 0; s < table.slices.size(); ++s) {
        const CrossTabSlice &slice = table.slices[s];
        Block heading = rowBlock(slice.heading, slice.headingHeight);
        // Keeps a heading with its first row, so that it does not end a page alone. For the first
        // slice, the part above the table is kept with them.
        m_pages->beginKeep();
        if (s == 0 && (before.height > kEpsilon || !before.items.isEmpty() || before.mark >= 0))
            m_pages->place(std::move(before));
        if (s > 0)
            m_pages->place(rowBlock({}, table.gap));
        m_pages->place(heading);
        // Relies on a slice having at least one row and as many heights as rows.
        m_pages->place(rowBlock(slice.rows.front(), slice.rowHeights.front()));
        m_pages->endKeep();
        // Set only after the heading itself is placed, so a page break before that does not print
        // it twice. From here a new page can repeat it above the remaining rows.
        m_repeatedHeading = std::move(heading);
        for (size_t r = 1; r < slice.rows.size(); ++r)
            m_pages->place(rowBlock(slice.rows[r], slice.rowHeights[r]));
        // Cleared before the gap, the next slice or the last part goes down, as none of those
        // belong under this heading.
        m_repeatedHeading.reset();
    }
    if (after.height > kEpsilon || !after.items.isEmpty())
        m_pages->place(std::move(after));
}

// Does nothing unless the rows of a cross-tab are being placed.
void ReportRun::placeRepeatedHeading()
{
    if (m_repeatedHeading)
        m_pages->placeHeader(*m_repeatedHeading);
}

} // namespace report
