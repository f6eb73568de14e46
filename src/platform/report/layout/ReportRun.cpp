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
    return ReportRun(m_template, m_pipelines, options).run();
}

void ReportEngine::check()
{
    ReportRun(m_template, m_pipelines, {}).check();
}

ReportRun::ReportRun(const Template &tpl, PipelineSet &pipelines, const RunOptions &options)
    : m_template(tpl)
    , m_pipelines(pipelines)
    , m_options(options)
    , m_now(options.printedOn.isValid() ? options.printedOn : QDateTime::currentDateTime())
{}

ReportDocument ReportRun::run()
{
    compile();
    m_document.setName(m_options.reportName.isEmpty() ? m_template.name : m_options.reportName);
    m_document.setDocumentName(m_options.documentName);

    const bool labels = m_template.page.paper == Paper::LabelSheet;
    double footerHeight = 0;
    if (!labels) {
        for (const int band : bandsOf(BandKind::PageFooter))
            footerHeight += m_bands[size_t(band)].band->height;
    }
    PageBuilder::Hooks hooks;
    if (!labels) {
        hooks.pageStarted = [this] {
            pageStarted();
        };
        hooks.pageEnding = [this] {
            pageEnding();
        };
    }
    hooks.textPlaced = [this](int page, int text) {
        const TextRun &run = m_document.lastPage().items.texts[size_t(text)];
        Deferred &deferred = m_deferred[size_t(run.deferred)];
        deferred.page = page;
        deferred.text = text;
        if (deferred.aggregate >= 0 && deferred.instance < 0)
            deferred.instance = page;
    };
    hooks.feed = [this](int page, const PageFeed &feed) {
        m_aggregates.feed(feed.aggregate, page, feed.value);
    };
    m_pages = std::make_unique<PageBuilder>(m_document, m_template.page, footerHeight, hooks);

    m_pages->start();
    if (labels) {
        runLabels();
    } else {
        runDetail();
        printBands(bandsOf(BandKind::Summary));
    }
    m_pages->finish();
    for (Cursor &cursor : m_cursors)
        cursor.pipeline->close();
    resolveDeferred();
    return std::move(m_document);
}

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

void ReportRun::printBands(const std::vector<int> &bands)
{
    for (const int index : bands) {
        const CompiledBand &band = m_bands[size_t(index)];
        if (band.band->newPage && !m_pages->isFresh())
            m_pages->newPage();
        Block block;
        if (render(band, block))
            m_pages->place(std::move(block));
    }
}

void ReportRun::pageStarted()
{
    auto header = [this](BandKind kind) {
        for (const int index : bandsOf(kind)) {
            Block block;
            if (render(m_bands[size_t(index)], block))
                m_pages->placeHeader(std::move(block));
        }
    };
    header(BandKind::PageHeader);
    if (m_firstPage)
        header(BandKind::Title);
    m_firstPage = false;
    header(BandKind::ColumnHeader);
}

void ReportRun::pageEnding()
{
    Block footer;
    double top = 0;
    for (const int index : bandsOf(BandKind::PageFooter)) {
        const CompiledBand &band = m_bands[size_t(index)];
        Block block;
        if (render(band, block))
            footer.items.append(block.items, 0, top);
        // The room was kept for the band's own height: it never grows here.
        top += band.band->height;
    }
    footer.height = top;
    footer.kind = int(BandKind::PageFooter);
    if (!footer.items.isEmpty())
        m_pages->placeFooter(std::move(footer));
}

void ReportRun::feedRow(int cursor)
{
    if (cursor < 0)
        return;
    for (const int index : m_aggregates.fedBy(cursor)) {
        const Aggregates::Definition &definition = m_aggregates.definition(index);
        const QVariant value = definition.value.isEmpty() ? QVariant()
                                                          : definition.value.evaluate(*this);
        if (definition.scope == AggregateScope::Page)
            m_rowFeeds.push_back({index, value});
        else
            m_aggregates.feed(index, m_aggregates.currentInstance(index), value);
    }
}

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
    bool first = true;
    for (;;) {
        Cursor &cursor = m_cursors[size_t(m_detailCursor)];
        QVector<QVariant> incoming;
        if (!cursor.pipeline->next(incoming))
            break;
        // The keys of the new row decide which groups end; the groups that
        // end still print with the row they ended on.
        std::vector<QVariant> keys(static_cast<size_t>(levels));
        if (levels > 0) {
            cursor.row.swap(incoming);
            const bool hadRow = cursor.hasRow;
            cursor.hasRow = true;
            for (int level = 0; level < levels; ++level)
                keys[size_t(level)] = m_groupKeys[size_t(level)].evaluate(*this);
            cursor.row.swap(incoming);
            cursor.hasRow = hadRow;
        }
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
    if (!first) {
        for (int level = levels - 1; level >= 0; --level)
            closeGroup(level);
    }
}

void ReportRun::openGroup(int level)
{
    const Group &group = m_template.groups[size_t(level)];
    m_aggregates.startGroup(level);
    if (group.newPage && !m_pages->isFresh())
        m_pages->newPage();
    if (group.keepTogether)
        m_pages->beginKeep();
    printBands(bandsOf(BandKind::GroupHeader, -2, level));
}

void ReportRun::closeGroup(int level)
{
    printBands(bandsOf(BandKind::GroupFooter, -2, level));
    if (m_template.groups[size_t(level)].keepTogether)
        m_pages->endKeep();
}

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
    if (!tearOffs.empty())
        m_pages->beginKeep();
    if (band.band->newPage && !m_pages->isFresh())
        m_pages->newPage();
    Block block;
    if (render(band, block)) {
        block.feeds = std::move(m_rowFeeds);
        m_pages->place(std::move(block));
    } else {
        for (const PageFeed &feed : m_rowFeeds)
            m_aggregates.feed(feed.aggregate, m_pages->pageIndex(), feed.value);
    }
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
    while (fetch(cursor)) {
        if (rows == 0)
            printBands(bandsOf(BandKind::SubDetailHeader, cursor));
        ++rows;
        printRow(bandIndex);
    }
    if (rows > 0)
        printBands(bandsOf(BandKind::SubDetailFooter, cursor));
}

void ReportRun::runLabels()
{
    const PageSetup &setup = m_template.page;
    const LabelGrid &grid = setup.labels;
    const int columns = std::max(1, grid.columns);
    const int perPage = columns * std::max(1, grid.rows);
    int placed = 0;
    auto printLabel = [&] {
        feedRow(m_detailCursor);
        Block block;
        if (!render(m_bands[size_t(m_detailBand)], block)) {
            m_rowFeeds.clear();
            return;
        }
        block.feeds = std::move(m_rowFeeds);
        m_rowFeeds.clear();
        if (placed > 0 && placed % perPage == 0)
            m_pages->newPage();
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
    while (fetch(m_detailCursor))
        printLabel();
}

int ReportRun::addDeferred(Deferred deferred)
{
    m_deferred.push_back(std::move(deferred));
    return int(m_deferred.size()) - 1;
}

QString ReportRun::deferredText(const Deferred &deferred, double *number) const
{
    *number = std::numeric_limits<double>::quiet_NaN();
    if (deferred.aggregate >= 0) {
        const QVariant value = m_aggregates.result(deferred.aggregate, deferred.instance);
        if (data::value::isNumberVariant(value))
            *number = value.toDouble();
        return formatValue(value, deferred.format);
    }
    const QString page = QString::number(deferred.page + 1);
    const QString count = QString::number(m_document.pageCount());
    QString format = deferred.format;
    if (format.isEmpty()) {
        switch (deferred.system) {
        case SystemValue::Page:
            return page;
        case SystemValue::PageCount:
            return count;
        default:
            format = QStringLiteral("Página %1 de %2");
            break;
        }
    }
    return format.replace(QLatin1String("%1"), page).replace(QLatin1String("%2"), count);
}

void ReportRun::resolveDeferred()
{
    for (const Deferred &deferred : m_deferred) {
        if (deferred.page < 0)
            continue;
        double number = 0;
        const QString text = deferredText(deferred, &number);
        m_document.setDeferredText(int(&deferred - m_deferred.data()), text, number);
    }
}

} // namespace report
