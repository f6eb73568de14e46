/*
 * Ties a report template to its data pipelines and serves field values while the report runs.
 * compile() turns pipeline names into cursors, field references into numbered slots and bands and
 * elements into compiled counterparts, and throws on a name it cannot resolve. From then on the
 * cursors carry the data: fetch() moves a pipeline to its next row and marks what hangs from it
 * stale, and fieldValue() reopens a stale pipeline when one of its fields is read. Binding comes
 * before reading, because it still grows the vectors that cursor and slot numbers index.
 */
#include "platform/report/layout/ReportRun.h"

#include "platform/report/ReportError.h"
#include "platform/report/pipeline/PipelineSet.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace report {

QString ReportRun::where(const Band &band, const Element *element) const
{
    if (element)
        return QStringLiteral("elemento \"%1\" da banda \"%2\"").arg(element->name, band.name);
    return QStringLiteral("banda \"%1\"").arg(band.name);
}

// Returns the cursor of a pipeline, binding it and its chain of masters on first use. Cursors are
// matched by pipeline object, so bands naming the same pipeline share one cursor and its current
// row. While the masters are being bound the entry holds -2, and meeting that value again means
// the chain closes on itself. That check is what lets the recursive walks over dependents end.
int ReportRun::cursorFor(const QString &name, const QString &where)
{
    Pipeline *pipeline = m_pipelines.find(name);
    if (!pipeline) {
        throw ReportError(QStringLiteral("O modelo usa o pipeline \"%1\" (%2), que este "
                                         "relatório não oferece.")
                                  .arg(name, where));
    }
    for (int i = 0; i < int(m_cursors.size()); ++i) {
        if (m_cursors[size_t(i)].pipeline == pipeline) {
            if (m_cursors[size_t(i)].master == -2) {
                throw ReportError(QStringLiteral("O pipeline \"%1\" é mestre de si mesmo "
                                                 "pela sua cadeia de mestres.")
                                          .arg(name));
            }
            return i;
        }
    }
    const int index = int(m_cursors.size());
    m_cursors.push_back(Cursor());
    m_cursors[size_t(index)].pipeline = pipeline;
    m_cursors[size_t(index)].master = -2; // being bound: a cycle comes back here
    int master = -1;
    // The recursive call may grow m_cursors and move its entries, so the new cursor is reached by
    // index up to here and a reference is taken only afterwards.
    if (!pipeline->masterName().isEmpty()) {
        master = cursorFor(pipeline->masterName(),
                           QStringLiteral("mestre do pipeline \"%1\"").arg(name));
        m_cursors[size_t(master)].dependents.push_back(index);
    }
    Cursor &cursor = m_cursors[size_t(index)];
    cursor.master = master;
    cursor.fields = pipeline->fields();
    cursor.row = QVector<QVariant>(cursor.fields.size());
    return index;
}

// Compiles a text and binds its fields to slots. A syntax error is thrown again with the place in
// the template added, which the expression compiler does not know.
Expression ReportRun::compileExpression(const QString &text, int defaultCursor,
                                        const QString &where)
{
    Expression expression;
    try {
        expression = Expression::compile(text);
    } catch (const ExpressionError &error) {
        throw ExpressionError(text, QStringLiteral("%1 (%2)").arg(error.reason(), where));
    }
    auto resolve = [&](const FieldRef &ref) {
        int cursor = defaultCursor;
        // A qualified field may bind a pipeline that no band names, so compiling an expression can
        // add cursors. An unqualified one falls back to the default cursor, and is refused when
        // that is -1.
        if (!ref.pipeline.isEmpty())
            cursor = cursorFor(ref.pipeline, where);
        if (cursor < 0) {
            throw ReportError(QStringLiteral("o campo \"%1\" não diz de que pipeline é "
                                             "(escreva Pipeline.%1; %2)")
                                      .arg(ref.field, where));
        }
        const QVector<PipelineField> &fields = m_cursors[size_t(cursor)].fields;
        int field = -1;
        for (int i = 0; i < fields.size(); ++i) {
            if (fields[i].name.compare(ref.field, Qt::CaseInsensitive) == 0) {
                field = i;
                break;
            }
        }
        if (field < 0) {
            throw ReportError(
                    QStringLiteral("o pipeline \"%1\" não tem o campo \"%2\" (%3)")
                            .arg(m_cursors[size_t(cursor)].pipeline->userName(), ref.field, where));
        }
        // Cursor in the high 32 bits, field in the low ones: cursor 2 and field 3 give 2 *
        // 4294967296 + 3 = 8589934595. Expressions that read the same field thus share one slot.
        const qint64 key = (qint64(cursor) << 32) | quint32(field);
        const auto known = m_slotIndexes.constFind(key);
        if (known != m_slotIndexes.constEnd())
            return *known;
        m_slots.push_back({cursor, field});
        m_slotIndexes.insert(key, int(m_slots.size()) - 1);
        return int(m_slots.size()) - 1;
    };
    expression.bind(resolve);
    return expression;
}

// Appends to the group keys, bands and slots without clearing them, so it binds a run once. The
// compiled bands and elements point into the template, which must outlive the run unchanged.
void ReportRun::compile()
{
    // The detail cursor is settled first because group keys and the other bands fall back to it
    // for unqualified fields. The search ends at the first detail band even if it names no
    // pipeline, and the cursor then stays -1.
    for (const Band &band : m_template.bands) {
        if (band.kind == BandKind::Detail) {
            if (!band.pipeline.isEmpty())
                m_detailCursor = cursorFor(band.pipeline, where(band));
            break;
        }
    }
    for (const Group &group : m_template.groups) {
        m_groupKeys.push_back(
                compileExpression(group.key, m_detailCursor,
                                  QStringLiteral("chave do grupo \"%1\"").arg(group.name)));
    }
    m_groupValues.resize(m_groupKeys.size());
    m_groupRepeats.resize(m_groupKeys.size(), -1);
    m_bands.reserve(m_template.bands.size());
    for (const Band &band : m_template.bands) {
        m_bands.push_back(compileBand(band));
        // The first detail band, the same one that gave m_detailCursor above.
        if (band.kind == BandKind::Detail && m_detailBand < 0)
            m_detailBand = int(m_bands.size()) - 1;
    }
    checkSubDetailChains();
}

void ReportRun::checkSubDetailChains() const
{
    // Each sub-detail must hang, through its masters, from the detail band;
    // one that hangs from nothing would never print, a circle never end.
    auto bandPrinting = [this](int cursor) -> const CompiledBand * {
        for (const CompiledBand &band : m_bands) {
            if (band.band->kind == BandKind::SubDetail && band.cursor == cursor)
                return &band;
        }
        return nullptr;
    };
    for (const CompiledBand &band : m_bands) {
        if (band.band->kind != BandKind::SubDetail)
            continue;
        // Climbs from master to master until the detail cursor is reached. With the detail on
        // cursor 0, A on 1 under 0 and B on 2 under 1, B goes from 1 through A to 0 and passes. If
        // A hung from B instead, the climb from A would go 2, then 1, which is already in the
        // list, and throw. Without a detail pipeline, a sub-detail that names no master has -1 on
        // both sides and passes at once.
        std::vector<int> seen{band.cursor};
        int master = band.master;
        while (master != m_detailCursor) {
            const CompiledBand *parent = bandPrinting(master);
            if (!parent) {
                throw ReportError(
                        QStringLiteral("O sub-detalhe \"%1\" fica sob o pipeline \"%2\", "
                                       "que nenhuma banda de detalhe imprime.")
                                .arg(band.band->name,
                                     master >= 0 ? m_cursors[size_t(master)].pipeline->userName()
                                                 : QString()));
            }
            if (std::find(seen.begin(), seen.end(), master) != seen.end()) {
                throw ReportError(QStringLiteral("O sub-detalhe \"%1\" fica, pelos seus mestres, "
                                                 "sob ele mesmo.")
                                          .arg(band.band->name));
            }
            seen.push_back(master);
            master = parent->master;
        }
    }
}

ReportRun::CompiledBand ReportRun::compileBand(const Band &band)
{
    CompiledBand compiled;
    compiled.band = &band;
    switch (band.kind) {
    case BandKind::Detail:
        compiled.cursor = band.pipeline.isEmpty() ? -1 : cursorFor(band.pipeline, where(band));
        break;
    case BandKind::SubDetail:
    case BandKind::SubDetailHeader:
    case BandKind::SubDetailFooter:
        if (band.pipeline.isEmpty()) {
            throw ReportError(QStringLiteral("A banda \"%1\" (%2) não diz o seu pipeline.")
                                      .arg(band.name, bandCaption(band.kind)));
        }
        compiled.cursor = cursorFor(band.pipeline, where(band));
        if (band.kind == BandKind::SubDetail) {
            // Marks the pipeline as moved by a band loop, so that markLookupsStale() leaves its
            // position alone. Its place in m_drivenCursors is also its place in a saved RowState.
            m_cursors[size_t(compiled.cursor)].driven = true;
            m_drivenCursors.push_back(compiled.cursor);
            compiled.master = band.master.isEmpty() ? m_detailCursor
                                                    : cursorFor(band.master, where(band));
        }
        break;
    case BandKind::TearOff:
        compiled.cursor = band.pipeline.isEmpty() ? m_detailCursor
                                                  : cursorFor(band.pipeline, where(band));
        break;
    case BandKind::GroupHeader:
    case BandKind::GroupFooter:
        for (int i = 0; i < int(m_template.groups.size()); ++i) {
            if (m_template.groups[size_t(i)].name.compare(band.group, Qt::CaseInsensitive) == 0)
                compiled.group = i;
        }
        if (compiled.group < 0) {
            throw ReportError(QStringLiteral("A banda \"%1\" é do grupo \"%2\", que o modelo "
                                             "não define.")
                                      .arg(band.name, band.group));
        }
        break;
    default:
        break;
    }
    // Bands without a pipeline of their own, such as group headers, read unqualified fields from
    // the detail's current row.
    const int defaultCursor = compiled.cursor >= 0 ? compiled.cursor : m_detailCursor;
    compiled.visible = compileExpression(band.visibleWhen, defaultCursor, where(band));
    compiled.elements.reserve(band.elements.size());
    // Elements are compiled in template order and see those already in the band;
    // compileBreakdown() relies on this to find an earlier cross-tab.
    for (const Element &element : band.elements)
        compiled.elements.push_back(compileElement(element, compiled));
    return compiled;
}

ReportRun::CompiledElement ReportRun::compileElement(const Element &element,
                                                     const CompiledBand &band)
{
    CompiledElement compiled;
    compiled.element = &element;
    const QString at = where(*band.band, &element);
    int defaultCursor = band.cursor >= 0 ? band.cursor : m_detailCursor;
    // These kinds gather rows and may name a pipeline other than the band's. For the rest, the
    // element's pipeline is not consulted.
    const bool gathers = element.kind == ElementKind::Calc || element.kind == ElementKind::Chart
                         || element.kind == ElementKind::CrossTab;
    if (gathers && !element.pipeline.isEmpty())
        defaultCursor = cursorFor(element.pipeline, at);

    // A chart or cross-tab has its value compiled in compileBreakdown() instead, since the
    // breakdown owns it.
    switch (element.kind) {
    case ElementKind::Field:
    case ElementKind::Memo:
    case ElementKind::Barcode:
    case ElementKind::Image:
    case ElementKind::Calc:
        compiled.value = compileExpression(element.expression, defaultCursor, at);
        break;
    default:
        break;
    }
    compiled.visible = compileExpression(element.visibleWhen, defaultCursor, at);
    compiled.highlight = compileExpression(element.highlightWhen, defaultCursor, at);
    compiled.font = m_measure.shared(TextMeasure::toFont(element.font));
    compiled.style = m_document.styleIndex(compiled.font, element.color);
    compiled.highlightStyle = m_document.styleIndex(compiled.font, element.highlightColor);

    if (element.kind == ElementKind::Calc) {
        if (defaultCursor < 0) {
            throw ReportError(
                    QStringLiteral("O cálculo %1 não diz sobre que pipeline conta.").arg(at));
        }
        Aggregates::Definition definition;
        definition.function = element.aggregate;
        definition.scope = element.scope;
        definition.cursor = defaultCursor;
        // With three groups, a calculation in the detail band that names none takes index 2, the
        // innermost. With no groups the default is 3 - 3 = -1 and the check below throws.
        if (element.scope == AggregateScope::Group) {
            // The band's own group, or in any other band the innermost one.
            definition.group = band.group >= 0 ? band.group : int(m_template.groups.size()) - 1;
            for (int i = 0; i < int(m_template.groups.size()); ++i) {
                if (m_template.groups[size_t(i)].name.compare(element.group, Qt::CaseInsensitive)
                    == 0)
                    definition.group = i;
            }
            if (definition.group < 0) {
                throw ReportError(QStringLiteral("O cálculo %1 soma por um grupo que o modelo "
                                                 "não define (\"%2\").")
                                          .arg(at, element.group));
            }
        }
        // Compiled apart from the element's own value because the aggregate takes ownership of its
        // definition. Both bind to the same slots.
        definition.value = compileExpression(element.expression, defaultCursor, at);
        definition.where = at;
        compiled.aggregate = m_aggregates.add(std::move(definition));
        // In the band whose own rows feed it, only the value so far makes
        // sense: the whole total on every row would repeat one number.
        const bool ownRows = (band.band->kind == BandKind::Detail
                              || band.band->kind == BandKind::SubDetail)
                             && band.cursor == defaultCursor;
        // For rows of 10, 20 and 30, a running sum in their own band prints 10, 30 and 60, where
        // the whole total would print 60 three times.
        compiled.running = element.running || ownRows;
    }
    if (element.kind == ElementKind::Chart || element.kind == ElementKind::CrossTab)
        compileBreakdown(compiled, band, defaultCursor, at);
    // A picture from a file does not depend on the row, so it is loaded once here. A relative name
    // is taken from the base folder; QDir::filePath leaves an absolute one as it is.
    if (element.kind == ElementKind::Image && !element.file.isEmpty()) {
        compiled.filePicture = m_pictures.fromFile(QDir(m_options.baseFolder)
                                                           .filePath(element.file),
                                                   element.geometry.size(), element.keepAspect);
    }
    const double width = m_template.page.paper == Paper::LabelSheet
                                  ? m_template.page.labels.width
                                  : m_template.page.printableWidth();
    // The 0.01 slack absorbs rounding: on a width of 190 a right edge at 190.005 passes and one at
    // 190.02 is marked. Only the sides are tested here, because height depends on how the band
    // grows.
    compiled.offPage = element.geometry.left() < -0.01
                       || element.geometry.right() > width + 0.01;
    m_printableWidth = printableWidthText(width);
    return compiled;
}

// Marks everything below the cursor, direct or not, but not the cursor itself. Nothing is reopened
// here: a dependent is read again when a field of it is next asked for, so an unread lookup costs
// no query.
void ReportRun::markStale(int cursor) const
{
    for (const int dependent : m_cursors[size_t(cursor)].dependents) {
        m_cursors[size_t(dependent)].stale = true;
        markStale(dependent);
    }
}

void ReportRun::markLookupsStale(int cursor) const
{
    for (const int dependent : m_cursors[size_t(cursor)].dependents) {
        if (!m_cursors[size_t(dependent)].driven)
            m_cursors[size_t(dependent)].stale = true;
        // The walk goes on below a driven cursor too, since the lookups hanging from it may still
        // need reopening.
        markLookupsStale(dependent);
    }
}

// Saves the driven rows, handing out the previous snapshot again while nothing has moved, so that
// many blocks can share one.
std::shared_ptr<const RowState> ReportRun::rowState()
{
    // Rows are swapped in whole as they are read, so an unchanged row is the
    // same shared data as the last time.
    bool same = m_lastState && m_lastState->rows.size() == m_drivenCursors.size();
    for (size_t i = 0; same && i < m_drivenCursors.size(); ++i) {
        const Cursor &cursor = m_cursors[size_t(m_drivenCursors[i])];
        // Compares addresses, not values. This holds because the last snapshot keeps its row data
        // alive, so a new row cannot reuse the address, and because reading swaps in a new vector
        // instead of writing into the old one.
        same = cursor.row.constData() == m_lastState->rows[i].constData()
               && cursor.hasRow == m_lastState->hasRow[i];
    }
    if (same)
        return m_lastState;
    auto state = std::make_shared<RowState>();
    for (const int index : m_drivenCursors) {
        state->rows.push_back(m_cursors[size_t(index)].row);
        state->hasRow.push_back(m_cursors[size_t(index)].hasRow);
    }
    m_lastState = state;
    return m_lastState;
}

// Puts back only the cached rows; the driven pipelines keep their reading position, so a loop can
// go on with fetch() afterwards. Lookups are marked stale because they still hold what matched the
// other rows.
void ReportRun::applyRowState(const RowState &state)
{
    for (size_t i = 0; i < m_drivenCursors.size() && i < state.rows.size(); ++i) {
        Cursor &cursor = m_cursors[size_t(m_drivenCursors[i])];
        cursor.row = state.rows[i];
        cursor.hasRow = state.hasRow[i];
        markLookupsStale(m_drivenCursors[i]);
    }
}

// Restarts a pipeline and leaves it before its first row. The master is made current first, which
// may in turn open its own masters up the chain.
void ReportRun::openCursor(int index) const
{
    Cursor &cursor = m_cursors[size_t(index)];
    if (cursor.master >= 0) {
        ensureCurrent(cursor.master);
        const Cursor &master = m_cursors[size_t(cursor.master)];
        // A master without a row is passed on as a row of nulls as wide as its field list, so its
        // columns can still be looked up by position.
        const QVector<QVariant> nulls(master.fields.size());
        const MasterRow row(master.fields, master.hasRow ? master.row : nulls);
        cursor.pipeline->open(&row);
    } else {
        cursor.pipeline->open(nullptr);
    }
    cursor.hasRow = false;
    cursor.stale = false;
    cursor.row.fill(QVariant());
}

// Reads a looked-up pipeline on demand and takes just its first row. An empty result leaves the
// cursor not stale but without a row, so it is not queried again until something marks it stale.
void ReportRun::ensureCurrent(int index) const
{
    Cursor &cursor = m_cursors[size_t(index)];
    if (!cursor.stale)
        return;
    openCursor(index);
    QVector<QVariant> row;
    if (cursor.pipeline->next(row)) {
        cursor.row.swap(row);
        cursor.hasRow = true;
    }
}

// Moves to the next row of a pipeline that is already open. At the end it returns false and leaves
// the last row in place, so fields read after a loop still see that row.
bool ReportRun::fetch(int index)
{
    Cursor &cursor = m_cursors[size_t(index)];
    QVector<QVariant> row;
    if (!cursor.pipeline->next(row))
        return false;
    cursor.row.swap(row);
    cursor.hasRow = true;
    cursor.stale = false;
    // Unlike markLookupsStale(), this reaches driven dependents as well: under a new master row
    // their current rows belong to the old one.
    markStale(index);
    return true;
}

// Gives a null value when the pipeline has no current row or the row is shorter than its field
// list, so an expression over an empty lookup still evaluates.
QVariant ReportRun::fieldValue(int slot) const
{
    const Slot &s = m_slots[size_t(slot)];
    ensureCurrent(s.cursor);
    const Cursor &cursor = m_cursors[size_t(s.cursor)];
    if (!cursor.hasRow || s.field >= cursor.row.size())
        return {};
    return cursor.row[s.field];
}

} // namespace report
