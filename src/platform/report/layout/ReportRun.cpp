/*
 * Produces the report in one pass: rows fetched from the pipelines decide which bands are rendered
 * into blocks, and the page builder places the blocks and calls back for page headers, page
 * footers and placed blocks. The values of a row travel with its block and reach m_aggregates when
 * the block is placed, or at once when the band renders nothing. Texts that cannot be known yet
 * are entries of m_deferred; placed() notes where each one landed, and resolveDeferred() fills in
 * those still open once the last page is finished. The order compile, lay out, finish, resolve
 * must therefore stay as it is.
 */
#include "platform/report/layout/ReportRun.h"

#include "platform/data/FieldValue.h"
#include "platform/report/ReportError.h"
#include "platform/report/expr/ValueFormat.h"

#include <limits>

namespace report {

ReportEngine::ReportEngine(const Template &tpl, PipelineSet &pipelines)
    : m_template(tpl)
    , m_pipelines(pipelines)
{}

ReportDocument ReportEngine::run(const RunOptions &options)
{
    // Each call gets its own ReportRun, so cursors, totals and pictures start afresh; the template
    // and the pipelines are what calls share.
    return ReportRun(m_template, m_pipelines, options).run();
}

void ReportEngine::check()
{
    ReportRun(m_template, m_pipelines, {}).check();
}

// The print moment is fixed here once, so a run that passes midnight does not change its date
// halfway.
ReportRun::ReportRun(const Template &tpl, PipelineSet &pipelines, const RunOptions &options)
    : m_template(tpl)
    , m_pipelines(pipelines)
    , m_options(options)
    , m_now(options.printedOn.isValid() ? options.printedOn : QDateTime::currentDateTime())
    , m_pictures(m_document)
{}

ReportDocument ReportRun::run()
{
    compile();
    if (m_options.keepTable)
        prepareTable();
    m_document.setName(m_options.reportName.isEmpty() ? m_template.name : m_options.reportName);
    m_document.setDocumentName(m_options.documentName);

    const bool labels = m_template.page.paper == Paper::LabelSheet;
    // The room reserved is the sum of the bands' template heights. pageEnding() steps down by the
    // same heights even for a band that renders nothing, so bands of 8 and 5 reserve 13 and the
    // second starts at 8 in either case.
    double footerHeight = 0;
    if (!labels) {
        for (const int band : bandsOf(BandKind::PageFooter))
            footerHeight += m_bands[size_t(band)].band->height;
    }
    PageBuilder::Hooks hooks;
    if (!labels) {
        hooks.pageStarted = [this](bool continued) {
            pageStarted(continued);
        };
        hooks.pageEnding = [this](const std::shared_ptr<const RowState> &state) {
            pageEnding(state);
        };
    }
    hooks.placed = [this](Block &block, int page, int firstText) {
        placed(block, page, firstText);
    };
    // Stored before start() is called, because the hooks place headers and footers through
    // m_pages.
    m_pages = std::make_unique<PageBuilder>(m_document, m_template.page, footerHeight, hooks);

    m_pages->start();
    if (labels) {
        runLabels();
    } else {
        runDetail();
        printBands(bandsOf(BandKind::Summary));
    }
    // Ending the last page comes before resolving: only then are the page count and the totals
    // final.
    m_pages->finish();
    for (Cursor &cursor : m_cursors)
        cursor.pipeline->close();
    resolveDeferred();
    resolveTable();
    // The document is moved out of the run, so run() can be used once per object.
    return std::move(m_document);
}

// Lists bands by index in m_bands order, which is also the order they print in. A cursor of -2
// matches any band, because -1 is itself a value to look for (a band without a pipeline); a
// negative group matches any group.
std::vector<int> ReportRun::bandsOf(BandKind kind, int cursor, int group) const
{
    std::vector<int> list;
    for (int i = 0; i < int(m_bands.size()); ++i) {
        const CompiledBand &band = m_bands[size_t(i)];
        if (band.band->kind != kind)
            continue;
        if (cursor != -2 && band.cursor != cursor)
            continue;
        if (group >= 0 && band.group != group)
            continue;
        list.push_back(i);
    }
    return list;
}

void ReportRun::printBands(const std::vector<int> &bands, int mark)
{
    for (const int index : bands) {
        const CompiledBand &band = m_bands[size_t(index)];
        // A break asked for on a page that holds nothing but headers is skipped, as it would leave
        // an empty page behind.
        if (band.band->newPage && !m_pages->isFresh())
            m_pages->newPage();
        Block block;
        if (render(band, block)) {
            block.mark = mark;
            placeBand(std::move(block));
        }
    }
}

// Registers the headers to show again on following pages. The entry is pushed even when none of
// the bands repeats, so that each push has its matching popRepeat().
int ReportRun::pushRepeat(const std::vector<int> &bands)
{
    Repeat repeat;
    repeat.id = ++m_nextRepeat;
    for (const int band : bands) {
        if (m_bands[size_t(band)].band->repeat)
            repeat.bands.push_back(band);
    }
    m_repeats.push_back(repeat);
    return repeat.id;
}

// Removes the entry only when it is the innermost one; an id that is not on top leaves the stack
// untouched.
void ReportRun::popRepeat(int id)
{
    if (!m_repeats.empty() && m_repeats.back().id == id)
        m_repeats.pop_back();
}

void ReportRun::pageStarted(bool continued)
{
    auto header = [this](int index) {
        Block block;
        if (render(m_bands[size_t(index)], block))
            m_pages->placeHeader(std::move(block));
    };
    auto headers = [&](BandKind kind) {
        for (const int index : bandsOf(kind))
            header(index);
    };
    headers(BandKind::PageHeader);
    // Titles go between the page header and the column header, and on the first page only.
    if (m_firstPage)
        headers(BandKind::Title);
    m_firstPage = false;
    headers(BandKind::ColumnHeader);
    if (!continued)
        return;
    // The groups and lists that go on from the page before show their
    // headers again, outermost first.
    m_continued = true;
    for (const Repeat &repeat : m_repeats) {
        // A header that has not reached a page yet is still on its way as its own block, perhaps
        // the very block that caused this page break. Repeating it here would print it twice.
        if (!repeat.placed)
            continue;
        for (const int index : repeat.bands)
            header(index);
    }
    m_continued = false;
    placeRepeatedHeading();
}

void ReportRun::pageEnding(const std::shared_ptr<const RowState> &state)
{
    // The footer shows the rows of the last band placed on its page, also
    // when the layout has read further (keeping bands together).
    const std::shared_ptr<const RowState> current = rowState();
    // Snapshots are compared by pointer. A null state, from a page on which no block was placed,
    // leaves the current rows in use.
    const bool other = state && state != current;
    if (other)
        applyRowState(*state);
    // The footer bands are merged into one block, each shifted down by the heights above it, so
    // the builder places them in a single step.
    Block footer;
    double top = 0;
    for (const int index : bandsOf(BandKind::PageFooter)) {
        const CompiledBand &band = m_bands[size_t(index)];
        Block block;
        if (render(band, block, true)) {
            footer.items.append(block.items, 0, top);
            for (ReportWarning &warning : block.warnings) {
                warning.box.translate(0, top);
                footer.warnings.push_back(std::move(warning));
            }
            for (Feed &feed : block.feeds)
                footer.feeds.push_back(std::move(feed));
        }
        top += band.band->height;
    }
    // The row loop goes on after this page break and must find the rows it had already read.
    if (other)
        applyRowState(*current);
    footer.height = top;
    footer.kind = int(BandKind::PageFooter);
    if (!footer.items.isEmpty() || !footer.warnings.empty())
        m_pages->placeFooter(std::move(footer));
}

// A negative instance means the total belongs to a page, and that page is known only now. A row
// held back on page index 2 and placed on index 3 counts on 3. Clearing the list keeps a block
// from being counted again.
void ReportRun::applyFeeds(std::vector<Feed> &feeds, int page)
{
    for (const Feed &feed : feeds)
        m_aggregates.feed(feed.aggregate, feed.instance < 0 ? page : feed.instance, feed.value);
    feeds.clear();
}

void ReportRun::placed(Block &block, int page, int firstText)
{
    // Feeds go in before the texts below are worked out, so a running sum includes its own row:
    // after 10 and 20, a row of 5 shows 35.
    applyFeeds(block.feeds, page);
    // From here on the header with this mark really stands on a page, which allows pageStarted()
    // to repeat it.
    for (Repeat &repeat : m_repeats) {
        if (repeat.id == block.mark)
            repeat.placed = true;
    }
    std::vector<TextRun> &texts = m_document.lastPage().items.texts;
    for (size_t i = size_t(firstText); i < texts.size(); ++i) {
        TextRun &run = texts[i];
        if (run.deferred < 0)
            continue;
        Deferred &deferred = m_deferred[size_t(run.deferred)];
        deferred.page = page;
        deferred.box = run.box;
        if (deferred.aggregate >= 0 && deferred.instance < 0)
            deferred.instance = page;
        // A running value must be read now, as later rows will change the total. It loses its
        // deferred index here, and resolveDeferred() passes over it.
        if (deferred.running) {
            run.text = deferredText(deferred, page, &run.number);
            run.deferred = -1;
            if (m_table && deferred.tableRecord >= 0) {
                m_table->records[size_t(deferred.tableRecord)].values[size_t(
                        deferred.tableValue)] =
                        m_aggregates.result(deferred.aggregate, deferred.instance);
            }
        }
    }
}

// Evaluates the values to total while the row is current, but only queues them in m_rowFeeds. The
// instance is taken now as well, so a row placed late still counts in the group that was open when
// it was read.
void ReportRun::feedRow(int cursor)
{
    if (cursor < 0)
        return;
    feedBreakdowns(cursor);
    for (const int index : m_aggregates.fedBy(cursor)) {
        const Aggregates::Definition &definition = m_aggregates.definition(index);
        QVariant value;
        try {
            // A calculation without an expression is still fed once per row, with an invalid
            // value.
            if (!definition.value.isEmpty())
                value = definition.value.evaluate(*this);
        } catch (const ExpressionError &error) {
            throw ExpressionError(error.expression(),
                                  QStringLiteral("%1 (%2)").arg(error.reason(), definition.where));
        }
        m_rowFeeds.push_back({index, m_aggregates.currentInstance(index), value});
    }
}

// Drives the report's main loop. Without a pipeline the detail band prints once; with one, each
// new row first closes the groups it ends, then becomes the current row, opens the new groups and
// prints.
void ReportRun::runDetail()
{
    if (m_detailBand < 0)
        return;
    if (m_detailCursor < 0) {
        printRow(m_detailBand);
        return;
    }
    const int levels = int(m_groupKeys.size());
    openCursor(m_detailCursor);
    m_cursors[size_t(m_detailCursor)].driven = true;
    m_drivenCursors.push_back(m_detailCursor);
    bool first = true;
    for (;;) {
        Cursor &cursor = m_cursors[size_t(m_detailCursor)];
        QVector<QVariant> incoming;
        if (!cursor.pipeline->next(incoming))
            break;
        // The keys of the new row decide which groups end; the groups that
        // end still print with the row they ended on.
        std::vector<QVariant> keys(static_cast<size_t>(levels));
        // The new row is swapped in just long enough to evaluate its keys and then swapped back,
        // so the footers of ending groups still see the old row.
        if (levels > 0) {
            cursor.row.swap(incoming);
            const bool hadRow = cursor.hasRow;
            cursor.hasRow = true;
            for (int level = 0; level < levels; ++level) {
                try {
                    keys[size_t(level)] = m_groupKeys[size_t(level)].evaluate(*this);
                } catch (const ExpressionError &error) {
                    throw ExpressionError(
                            error.expression(),
                            QStringLiteral("%1 (chave do grupo \"%2\")")
                                    .arg(error.reason(), m_template.groups[size_t(level)].name));
                }
            }
            cursor.row.swap(incoming);
            cursor.hasRow = hadRow;
        }
        // Finds the outermost level whose key differs; the levels inside it end too, even with
        // equal keys. With three levels and a change at level 1, levels 2 and 1 close, then 1 and
        // 2 open. The first row opens all levels.
        int changed = levels;
        for (int level = 0; level < levels; ++level) {
            if (first || !data::value::same(keys[size_t(level)], m_groupValues[size_t(level)])) {
                changed = level;
                break;
            }
        }
        if (!first) {
            for (int level = levels - 1; level >= changed; --level)
                closeGroup(level);
        }
        Cursor &current = m_cursors[size_t(m_detailCursor)];
        current.row.swap(incoming);
        current.hasRow = true;
        markStale(m_detailCursor);
        for (int level = changed; level < levels; ++level) {
            m_groupValues[size_t(level)] = keys[size_t(level)];
            openGroup(level);
        }
        printRow(m_detailBand);
        first = false;
    }
    // Without a single row no group was opened, so there is none to close.
    if (!first) {
        for (int level = levels - 1; level >= 0; --level)
            closeGroup(level);
    }
}

void ReportRun::openGroup(int level)
{
    const Group &group = m_template.groups[size_t(level)];
    // Totals start over before the headers are rendered, so a total shown in a header belongs to
    // the group being opened.
    m_aggregates.startGroup(level);
    if (group.newPage && !m_pages->isFresh())
        m_pages->newPage();
    // Keeping begins after the page break above and before the headers, so the headers are held
    // together with the rows.
    if (group.keepTogether)
        m_pages->beginKeep();
    const std::vector<int> headers = bandsOf(BandKind::GroupHeader, -2, level);
    m_groupRepeats[size_t(level)] = pushRepeat(headers);
    printBands(headers, m_groupRepeats[size_t(level)]);
}

void ReportRun::closeGroup(int level)
{
    // Footers print before the repeat entry goes: in a group not kept together, a page break
    // caused by a footer still shows the group's headers again.
    printBands(bandsOf(BandKind::GroupFooter, -2, level));
    popRepeat(m_groupRepeats[size_t(level)]);
    if (m_template.groups[size_t(level)].keepTogether)
        m_pages->endKeep();
}

// Prints one row with all that hangs under it: its band, its sub-details, then its tear-offs.
// runSubDetail() calls back here for each of its rows, so sub-details nest through their master
// cursor.
void ReportRun::printRow(int bandIndex)
{
    const CompiledBand &band = m_bands[size_t(bandIndex)];
    const int cursor = band.cursor;
    std::vector<int> subDetails;
    for (int i = 0; i < int(m_bands.size()); ++i) {
        const CompiledBand &candidate = m_bands[size_t(i)];
        if (candidate.band->kind == BandKind::SubDetail && candidate.master == cursor
            && i != bandIndex)
            subDetails.push_back(i);
    }
    // A sub-detail's totals shown in this row belong to its opening under it.
    for (const int sub : subDetails)
        m_aggregates.startPipeline(m_bands[size_t(sub)].cursor);

    feedRow(cursor);
    const std::vector<int> tearOffs = bandsOf(BandKind::TearOff, cursor);
    // With tear-offs, the row, its sub-details and the tear-offs are held as one unit until
    // endKeep().
    if (!tearOffs.empty())
        m_pages->beginKeep();
    if (band.band->newPage && !m_pages->isFresh())
        m_pages->newPage();
    Block block;
    if (render(band, block)) {
        block.feeds = std::move(m_rowFeeds);
        m_pages->place(std::move(block));
    } else {
        // A row whose band renders nothing still counts in the totals, on the page being filled.
        applyFeeds(m_rowFeeds, m_pages->pageIndex());
    }
    // The list may have been moved from and must be empty before the sub-detail rows queue their
    // own values in it.
    m_rowFeeds.clear();
    for (const int sub : subDetails)
        runSubDetail(sub);
    printBands(tearOffs);
    if (!tearOffs.empty())
        m_pages->endKeep();
}

void ReportRun::runSubDetail(int bandIndex)
{
    const int cursor = m_bands[size_t(bandIndex)].cursor;
    openCursor(cursor);
    int rows = 0;
    int repeat = -1;
    while (fetch(cursor)) {
        // Headers wait for the first row, so a sub-detail without rows prints neither headers nor
        // footers, and the headers can show values of that row.
        if (rows == 0) {
            const std::vector<int> headers = bandsOf(BandKind::SubDetailHeader, cursor);
            repeat = pushRepeat(headers);
            printBands(headers, repeat);
        }
        ++rows;
        printRow(bandIndex);
    }
    if (rows > 0) {
        printBands(bandsOf(BandKind::SubDetailFooter, cursor));
        popRepeat(repeat);
    }
}

void ReportRun::runLabels()
{
    const PageSetup &setup = m_template.page;
    const LabelGrid &grid = setup.labels;
    // At least one column and one row are assumed, which keeps the divisions by columns and
    // perPage from dividing by zero.
    const int columns = std::max(1, grid.columns);
    const int perPage = columns * std::max(1, grid.rows);
    int placed = 0;
    auto printLabel = [&] {
        feedRow(m_detailCursor);
        Block block;
        // A label that renders nothing takes no cell; the next one moves up into its place.
        if (!render(m_bands[size_t(m_detailBand)], block, true)) {
            applyFeeds(m_rowFeeds, m_pages->pageIndex());
            return;
        }
        block.feeds = std::move(m_rowFeeds);
        m_rowFeeds.clear();
        // The break waits for a label that needs the room, so exactly 24 labels at 24 per page
        // fill one page and leave no empty second one.
        if (placed > 0 && placed % perPage == 0)
            m_pages->newPage();
        // Cells fill row by row: with 3 columns, cell 4 is column 1 of row 1. At a left margin of
        // 5, a width of 60 and a gap of 2, its x is 67.
        const int cell = placed % perPage;
        const double x = setup.marginLeft + (cell % columns) * (grid.width + grid.columnGap);
        const double y = setup.marginTop + (cell / columns) * (grid.height + grid.rowGap);
        m_pages->placeAt(std::move(block), x, y);
        ++placed;
    };
    if (m_detailBand < 0)
        return;
    if (m_detailCursor < 0) {
        printLabel();
        return;
    }
    openCursor(m_detailCursor);
    m_cursors[size_t(m_detailCursor)].driven = true;
    m_drivenCursors.push_back(m_detailCursor);
    while (fetch(m_detailCursor))
        printLabel();
}

// The returned index is what a text run carries and what setDeferredText() is given, so entries
// must not be removed or reordered.
int ReportRun::addDeferred(Deferred deferred)
{
    m_deferred.push_back(std::move(deferred));
    return int(m_deferred.size()) - 1;
}

// Gives the text and, for a numeric total, its value in number; page texts and other values leave
// NaN there. Page indexes count from 0, so page 2 of 12 with the format "%1/%2" prints "3/12".
QString ReportRun::deferredText(const Deferred &deferred, int page, double *number) const
{
    *number = std::numeric_limits<double>::quiet_NaN();
    if (deferred.aggregate >= 0) {
        const QVariant value = m_aggregates.result(deferred.aggregate,
                                                   deferred.instance < 0 ? page
                                                                         : deferred.instance);
        if (data::value::isNumberVariant(value))
            *number = value.toDouble();
        return formatValue(value, deferred.format);
    }
    const QString pageText = QString::number(page + 1);
    const QString count = QString::number(m_document.pageCount());
    QString format = deferred.format;
    if (format.isEmpty()) {
        switch (deferred.system) {
        case SystemValue::Page:
            return pageText;
        case SystemValue::PageCount:
            return count;
        default:
            format = QStringLiteral("Página %1 de %2");
            break;
        }
    }
    return format.replace(QLatin1String("%1"), pageText).replace(QLatin1String("%2"), count);
}

void ReportRun::resolveDeferred()
{
    for (size_t i = 0; i < m_deferred.size(); ++i) {
        const Deferred &deferred = m_deferred[i];
        // Entries without a page never landed on one, and running values were settled in placed().
        if (deferred.page < 0 || deferred.running)
            continue;
        if (deferred.chart) {
            drawChartAt(deferred);
            continue;
        }
        double number = 0;
        const QString text = deferredText(deferred, deferred.page, &number);
        m_document.setDeferredText(int(i), text, number);
        // A value known only now can still be too wide for its box.
        const CompiledElement &element = *deferred.element;
        // The text is set even when it is too wide; the warning only reports it. The slack of 0.05
        // lets a box 20 wide hold text up to 20.05 without one.
        if (!text.isEmpty()
            && m_measure.width(element.font, text) > deferred.box.width() + 0.05) {
            ReportWarning warning;
            warning.kind = ReportWarning::Kind::CutText;
            warning.band = deferred.band->name;
            warning.element = element.element->name;
            warning.page = deferred.page;
            warning.box = deferred.box;
            warning.text = text;
            m_document.addWarning(std::move(warning));
        }
    }
}

} // namespace report
