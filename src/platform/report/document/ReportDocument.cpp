/*
 * Pages pass through one open slot, m_open: starting the next page sends the previous one to the
 * PageStore. Reading a finished page starts from the stored copy, adds the late items kept for its
 * index, then puts in the deferred texts known by then. Styles and pictures are shared by index,
 * so equal ones are listed once.
 */
#include "platform/report/document/ReportDocument.h"

#include "platform/report/document/PageStore.h"

namespace report {

ReportDocument::ReportDocument()
    : m_store(std::make_unique<PageStore>())
{}

ReportDocument::~ReportDocument() = default;
ReportDocument::ReportDocument(ReportDocument &&) noexcept = default;
ReportDocument &ReportDocument::operator=(ReportDocument &&) noexcept = default;

int ReportDocument::pageCount() const
{
    return m_store->count() + (m_hasOpen ? 1 : 0);
}

Page ReportDocument::page(int index) const
{
    Page page = index < m_store->count() ? m_store->read(index) : m_open;
    const auto late = m_lateItems.find(index);
    if (late != m_lateItems.end())
        page.items.append(late->second, 0, 0);
    // Done last, so that deferred runs among the late items are filled in too.
    fillDeferred(page);
    return page;
}

QSizeF ReportDocument::pageSize(int index) const
{
    return index < m_store->count() ? m_store->size(index) : m_open.size;
}

Page &ReportDocument::addPage(const QSizeF &size)
{
    if (m_hasOpen) {
        // Noted while the runs are still in memory: characters() scans the open page itself but
        // does not read stored pages back.
        notePage(m_open);
        m_store->append(m_open);
    }
    // The same object serves each new page, so a reference from an earlier call now shows this
    // one.
    m_open = Page();
    m_open.size = size;
    m_hasOpen = true;
    return m_open;
}

void ReportDocument::notePage(const Page &page)
{
    for (const TextRun &run : page.items.texts) {
        if (run.style >= 0 && size_t(run.style) < m_characters.size())
            m_characters[size_t(run.style)].add(run.text);
    }
}

void ReportDocument::fillDeferred(Page &page) const
{
    for (TextRun &run : page.items.texts) {
        if (run.deferred < 0 || size_t(run.deferred) >= m_deferred.size())
            continue;
        const Resolved &resolved = m_deferred[size_t(run.deferred)];
        // An id not set yet leaves the run with the text it already has.
        if (resolved.known) {
            run.text = resolved.text;
            run.number = resolved.number;
        }
    }
}

void ReportDocument::setDeferredText(int deferred, const QString &text, double number)
{
    if (deferred < 0)
        return;
    // Ids may come in any order: setting 4 first makes five entries, and 0 to 3 stay unknown.
    if (size_t(deferred) >= m_deferred.size())
        m_deferred.resize(size_t(deferred) + 1);
    m_deferred[size_t(deferred)] = {text, number, true};
}

void ReportDocument::addLateItems(int page, const DisplayList &items)
{
    // Pages already written down get theirs when read back.
    notePage(Page{QSizeF(), items, {}});
    // The open page's index equals the store's count: with three pages stored, index 3 is m_open.
    if (page >= m_store->count())
        m_open.items.append(items, 0, 0);
    else
        m_lateItems[page].append(items, 0, 0);
}

int ReportDocument::styleIndex(const QFont &font, const QColor &color)
{
    const QPair<QFont, QRgb> key(font, color.rgba());
    const auto found = m_styleIndexes.constFind(key);
    if (found != m_styleIndexes.constEnd())
        return *found;
    m_styles.push_back({font, color});
    // Grows in step with m_styles, so one index serves both.
    m_characters.emplace_back();
    const int index = int(m_styles.size()) - 1;
    m_styleIndexes.insert(key, index);
    return index;
}

QString ReportDocument::characters(int style) const
{
    CharacterSet set;
    set.add(m_characters[size_t(style)]);
    for (const TextRun &run : m_open.items.texts) {
        if (run.style == style)
            set.add(run.text);
    }
    // Deferred values are not tied to a style here, so each style gets the characters of them all.
    for (const Resolved &resolved : m_deferred)
        set.add(resolved.text);
    return set.characters();
}

int ReportDocument::addImage(const QImage &image)
{
    const auto found = m_imageIndexes.constFind(image.cacheKey());
    if (found != m_imageIndexes.constEnd())
        return *found;
    m_images.push_back(image);
    const int index = int(m_images.size()) - 1;
    m_imageIndexes.insert(image.cacheKey(), index);
    return index;
}

void ReportDocument::addWarning(ReportWarning warning)
{
    // Counted before the limit is tested: after 1200 warnings the list holds 1000.
    ++m_warningCount;
    if (m_warnings.size() < size_t(kKeptWarnings))
        m_warnings.push_back(std::move(warning));
}

QString ReportDocument::pageText(int index) const
{
    QStringList lines;
    for (const TextRun &run : page(index).items.texts)
        lines << run.text;
    return lines.join(QLatin1Char('\n'));
}

} // namespace report
