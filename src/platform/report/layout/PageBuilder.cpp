/*
 * Stacks blocks down the pages of a document, breaking to a new page when one does not fit and
 * splitting those that may or must be cut. A block given to place() waits in m_kept while a keep
 * group is open, then in m_chain if it must stay with the next block, and otherwise goes to
 * placeNow, which does the breaking. start() has to run before anything is placed, and finish()
 * closes the last page. m_y is where the next block goes, and m_bodyTop is where the body begins
 * below the headers.
 */
#include "platform/report/layout/PageBuilder.h"

#include "platform/report/ReportError.h"

#include <algorithm>
#include <limits>

namespace report {

namespace {

constexpr double kEpsilon = 0.01;

double totalHeight(const std::vector<Block> &blocks)
{
    double total = 0;
    for (const Block &block : blocks)
        total += block.height;
    return total;
}

} // namespace

PageBuilder::PageBuilder(ReportDocument &document, const PageSetup &setup, double footerHeight,
                         Hooks hooks)
    : m_document(document)
    , m_setup(setup)
    , m_footerHeight(footerHeight)
    , m_hooks(std::move(hooks))
    , m_endless(setup.endless && setup.paper == Paper::Continuous)
{}

double PageBuilder::limit() const
{
    // An endless page has no lower limit, so its blocks are neither moved nor split. Otherwise the
    // footer's space is reserved from the start: a height of 297 with a margin of 10 and a footer
    // of 15 gives 272.
    if (m_endless)
        return std::numeric_limits<double>::infinity();
    return m_setup.pageSize().height() - m_setup.marginBottom - m_footerHeight;
}

void PageBuilder::start()
{
    m_document.addPage(m_setup.pageSize());
    // The position and the page state are reset before the hook runs, so that headers placed from
    // it land at the top of the new page.
    m_y = m_bodyTop = m_setup.marginTop;
    m_pageState.reset();
    const bool continued = m_started;
    m_started = true;
    if (m_hooks.pageStarted)
        m_hooks.pageStarted(continued);
}

void PageBuilder::finish()
{
    // Blocks waiting for a successor have none on this page any more and must be placed before its
    // height is fixed and the ending hook runs. Blocks of an open keep group are not placed here,
    // so endKeep() comes first.
    flushChain();
    if (m_endless) {
        Page &page = m_document.lastPage();
        page.size.setHeight(m_y + m_footerHeight + m_setup.marginBottom);
    }
    if (m_hooks.pageEnding)
        m_hooks.pageEnding(m_pageState);
}

void PageBuilder::newPage()
{
    // Blocks held for keeping together stand before the break: place them first.
    std::vector<Block> kept = std::move(m_kept);
    m_kept.clear();
    // Goes to placeFlowing and not place(), which would put the blocks back into m_kept while the
    // group is open.
    for (Block &block : kept)
        placeFlowing(std::move(block));
    flushChain();
    breakPage();
}

void PageBuilder::breakPage()
{
    finish();
    start();
}

bool PageBuilder::isFresh() const
{
    return m_y <= m_bodyTop + kEpsilon;
}

void PageBuilder::emit(Block &block, double x, double y)
{
    const int page = pageIndex();
    Page &target = m_document.lastPage();
    const int firstText = int(target.items.texts.size());
    // The band entry records which texts of the page came from this block, so the index is taken
    // before they are appended.
    target.items.append(block.items, x, y);
    const int count = int(target.items.texts.size()) - firstText;
    target.bands.push_back({block.kind, firstText, count});
    for (ReportWarning &warning : block.warnings) {
        warning.box.translate(x, y);
        warning.page = page;
        m_document.addWarning(std::move(warning));
    }
    block.warnings.clear();
    // A block without a state leaves the previous one in force; the ending hook receives the last
    // one set on the page.
    if (block.state)
        m_pageState = block.state;
    if (m_hooks.placed)
        m_hooks.placed(block, page, firstText);
    // Cleared after the hook has seen them. Together with splitAt, which does not copy feeds to
    // the remainder, this reports them once, with the first part of a split block.
    block.feeds.clear();
}

void PageBuilder::placeHeader(Block block)
{
    emit(block, m_setup.marginLeft, m_y);
    m_y += block.height;
    // Moving the body top along keeps a page that holds only headers fresh. Otherwise a block too
    // tall for it would break to a new page again and again.
    m_bodyTop = m_y;
}

void PageBuilder::placeFooter(Block block)
{
    // m_y stays as it is: the footer stands in the space limit() holds back, or right after the
    // content on an endless page, where finish() adds its height.
    const double top = m_endless ? m_y
                                 : m_setup.pageSize().height() - m_setup.marginBottom
                                           - m_footerHeight;
    emit(block, m_setup.marginLeft, top);
}

void PageBuilder::placeAt(Block block, double x, double y)
{
    emit(block, x, y);
}

void PageBuilder::place(Block block)
{
    if (m_keepDepth > 0) {
        m_kept.push_back(std::move(block));
        return;
    }
    placeFlowing(std::move(block));
}

void PageBuilder::placeFlowing(Block block)
{
    if (block.keepWithNext) {
        m_chain.push_back(std::move(block));
        return;
    }
    if (m_chain.empty()) {
        placeNow(std::move(block));
        return;
    }
    // The chain is taken out of the member before any break, because breakPage() calls finish(),
    // which would flush it onto the old page.
    std::vector<Block> chain = std::move(m_chain);
    m_chain.clear();
    placeWithNext(std::move(chain), std::move(block));
}

void PageBuilder::placeWithNext(std::vector<Block> chain, Block block)
{
    // The chain needs room for itself and the first line of what follows.
    double lead = block.height;
    // A block that may be split needs only its first line beside the chain. After a heading of 10,
    // a block of 60 whose first text ends at 5 asks for 15, not 70. If a taller text alongside
    // rules out that cut, the full height counts.
    if (!block.keepTogether && !block.items.texts.empty()) {
        double firstBottom = block.height;
        for (const TextRun &text : block.items.texts)
            firstBottom = std::min(firstBottom, text.box.bottom());
        const double cut = cutPoint(block, firstBottom);
        if (cut > kEpsilon)
            lead = cut;
    }
    if (!isFresh() && totalHeight(chain) + lead > limit() - m_y + kEpsilon)
        breakPage();
    for (Block &held : chain)
        placeNow(std::move(held));
    placeNow(std::move(block));
}

void PageBuilder::flushChain()
{
    // Emptied first, since placeNow may break the page and so come back here.
    std::vector<Block> chain = std::move(m_chain);
    m_chain.clear();
    for (Block &block : chain)
        placeNow(std::move(block));
}

void PageBuilder::placeNow(Block block)
{
    for (;;) {
        const double room = limit() - m_y;
        if (block.height <= room + kEpsilon) {
            emit(block, m_setup.marginLeft, m_y);
            m_y += block.height;
            return;
        }
        // Nothing has been placed and there is still no room; without this error the loop would
        // break pages for ever.
        if (isFresh() && room <= kEpsilon) {
            throw ReportError(
                    QStringLiteral("Os cabeçalhos e o rodapé da página ocupam a folha "
                                   "inteira: não sobra lugar para o resto do relatório."));
        }
        // A grown text breaks across pages; other bands move whole.
        double cut = block.keepTogether ? 0 : cutPoint(block, room);
        // No cut is possible here, so the block moves whole to a new page and is tried again with
        // the full height.
        if (cut <= kEpsilon && !isFresh()) {
            breakPage();
            continue;
        }
        // On a fresh page moving on gains nothing, so even a block to be kept together is cut,
        // between its texts if possible.
        if (cut <= kEpsilon)
            cut = cutPoint(block, room);
        if (cut <= kEpsilon)
            cut = room; // one item taller than the page: cut through it
        Block rest = splitAt(block, cut);
        emit(block, m_setup.marginLeft, m_y);
        breakPage();
        block = std::move(rest);
    }
}

void PageBuilder::beginKeep()
{
    ++m_keepDepth;
}

void PageBuilder::endKeep()
{
    // Groups can nest, and only the end of the outermost one releases the blocks. A call without
    // an open group does nothing.
    if (m_keepDepth == 0 || --m_keepDepth > 0)
        return;
    std::vector<Block> kept = std::move(m_kept);
    m_kept.clear();
    std::vector<Block> chain = std::move(m_chain);
    m_chain.clear();
    // The waiting chain counts with the group, as it must stay with the group's first block. On a
    // fresh page a break would not help, and placeNow splits what is too tall.
    if (totalHeight(chain) + totalHeight(kept) > limit() - m_y + kEpsilon && !isFresh())
        breakPage();
    for (Block &block : chain)
        placeNow(std::move(block));
    for (Block &block : kept)
        placeNow(std::move(block));
}

double PageBuilder::cutPoint(const Block &block, double at)
{
    // The texts and pictures that overlap one another form runs no cut may
    // cross: the cut moves up to the top of the run it would cross.
    std::vector<std::pair<double, double>> spans;
    spans.reserve(block.items.texts.size() + block.items.images.size());
    for (const TextRun &text : block.items.texts)
        spans.emplace_back(text.box.top(), text.box.bottom());
    for (const ImageItem &image : block.items.images)
        spans.emplace_back(image.rect.top(), image.rect.bottom());
    // The runs are built in one pass, which needs the spans ordered by their tops. With spans 0–5,
    // 5–10 and 8–14 and a cut at 12, the last two merge into a run from 5 to 14, so the cut moves
    // up to 5. A result near zero tells the caller there is no place to cut.
    std::sort(spans.begin(), spans.end());
    double runTop = 0;
    double runBottom = -std::numeric_limits<double>::infinity();
    for (const auto &[top, bottom] : spans) {
        if (top >= at - kEpsilon)
            break;
        if (top >= runBottom - kEpsilon) {
            runTop = top;
            runBottom = bottom;
        } else {
            runBottom = std::max(runBottom, bottom);
        }
    }
    return runBottom > at + kEpsilon ? runTop : at;
}

namespace {

/// Items wholly below the cut move up into \a rest; the others stay.
template<typename Item>
void splitWhole(const std::vector<Item> &items, QRectF Item::*rect, double cut,
                std::vector<Item> &stay, std::vector<Item> &rest)
{
    for (const Item &item : items) {
        // The top edge alone decides, so an item that crosses the cut stays whole in the first
        // part.
        if ((item.*rect).top() >= cut - kEpsilon) {
            rest.push_back(item);
            (rest.back().*rect).translate(0, -cut);
        } else {
            stay.push_back(item);
        }
    }
}

} // namespace

Block PageBuilder::splitAt(Block &block, double cut)
{
    Block rest;
    rest.kind = block.kind;
    rest.state = block.state;
    rest.height = std::max(0.0, block.height - cut);
    DisplayList stay;
    splitWhole(block.items.texts, &TextRun::box, cut, stay.texts, rest.items.texts);
    splitWhole(block.items.images, &ImageItem::rect, cut, stay.images, rest.items.images);
    std::vector<ReportWarning> staying;
    splitWhole(block.warnings, &ReportWarning::box, cut, staying, rest.warnings);
    block.warnings = std::move(staying);
    // Boxes and lines do not hold back a cut and are divided by it: a box from 0 to 30 cut at 20
    // leaves 0 to 20 here and 0 to 10 in the remainder.
    for (const BoxItem &box : block.items.boxes) {
        if (box.rect.top() < cut) {
            BoxItem top = box;
            top.rect.setBottom(std::min(box.rect.bottom(), cut));
            stay.boxes.push_back(top);
        }
        if (box.rect.bottom() > cut) {
            BoxItem bottom = box;
            bottom.rect.setTop(std::max(box.rect.top(), cut));
            bottom.rect.translate(0, -cut);
            rest.items.boxes.push_back(bottom);
        }
    }
    for (const LineItem &line : block.items.lines) {
        const double y1 = line.line.y1();
        const double y2 = line.line.y2();
        if (std::max(y1, y2) <= cut + kEpsilon) {
            stay.lines.push_back(line);
        } else if (std::min(y1, y2) >= cut - kEpsilon) {
            rest.items.lines.push_back(line);
            rest.items.lines.back().line.translate(0, -cut);
        } else {
            // The ends lie on opposite sides of the cut here, so y2 - y1 is not zero. A line from
            // 0 to 40 cut at 10 is divided at a quarter of its length.
            const double t = (cut - y1) / (y2 - y1);
            const QPointF middle = line.line.pointAt(t);
            LineItem first = line;
            LineItem second = line;
            // Both halves keep the direction of the original line, whichever end is higher.
            const bool downwards = y2 > y1;
            first.line = downwards ? QLineF(line.line.p1(), middle)
                                   : QLineF(middle, line.line.p2());
            second.line = downwards ? QLineF(middle, line.line.p2())
                                    : QLineF(line.line.p1(), middle);
            second.line.translate(0, -cut);
            stay.lines.push_back(first);
            rest.items.lines.push_back(second);
        }
    }
    block.items = std::move(stay);
    block.height = cut;
    return rest;
}

} // namespace report
