#pragma once

#include "platform/report/document/ReportDocument.h"
#include "platform/report/model/PageSetup.h"

#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace report {

/// A value of a row for a calculation: the occurrence it counts in (-1: the
/// page the row lands on) and the value. Rows feed their calculations when
/// they are placed, so a running total counts what stands above it.
struct Feed
{
    int aggregate = -1;
    int instance = -1;
    QVariant value;
};

/// What the rows the layout reads stood at when a band was laid out: a page
/// footer shows the last row placed on its page, not one already read for
/// the next. Defined by the run; the builder only keeps it.
struct RowState;

/// One laid-out band: items relative to its top-left corner (the left margin
/// is added when placed), its height and what goes with it onto its page.
struct Block
{
    DisplayList items;
    double height = 0;
    bool keepTogether = false;
    /// Moves to the next page with the block after it rather than stay
    /// alone at the foot of this one.
    bool keepWithNext = false;
    int kind = 0;
    std::vector<Feed> feeds;
    std::vector<ReportWarning> warnings; ///< boxes relative to the block
    std::shared_ptr<const RowState> state;
    int mark = -1; ///< the run's own tag (a header to repeat), -1 for none
};

/// Puts blocks on pages top to bottom. A block that does not fit moves to a
/// new page; one taller than a whole page is split at a line between its
/// items. The page footer's room is kept free on every page. Between
/// beginKeep and endKeep blocks are held and then placed together, on a new
/// page when they do not fit on this one; a block that keeps with the next
/// is held until the next one comes.
class PageBuilder
{
public:
    struct Hooks
    {
        /// Place the headers now; \a continued for every page but the first.
        std::function<void(bool continued)> pageStarted;
        /// Place the page footer now, for the rows of \a state (the last
        /// block placed on the page; null when none was).
        std::function<void(const std::shared_ptr<const RowState> &state)> pageEnding;
        /// \a block stands on the last page from text \a firstText on.
        std::function<void(Block &block, int page, int firstText)> placed;
    };

    PageBuilder(ReportDocument &document, const PageSetup &setup, double footerHeight, Hooks hooks);

    void start();
    void finish();
    void newPage();

    void place(Block block);
    /// Places without any check (headers) and moves the body's top below it.
    void placeHeader(Block block);
    void placeFooter(Block block);
    /// Places at a fixed point of the page (a label's cell).
    void placeAt(Block block, double x, double y);

    void beginKeep();
    void endKeep();

    /// Nothing but headers on the page yet.
    bool isFresh() const;
    int pageIndex() const { return m_document.pageCount() - 1; }
    double printableWidth() const { return m_setup.printableWidth(); }

private:
    void placeFlowing(Block block);
    void placeWithNext(std::vector<Block> chain, Block block);
    void placeNow(Block block);
    void flushChain();
    void breakPage();
    void emit(Block &block, double x, double y);
    double limit() const;
    /// The lowest line at or above \a at that crosses no text or picture.
    static double cutPoint(const Block &block, double at);
    static Block splitAt(Block &block, double cut);

    ReportDocument &m_document;
    PageSetup m_setup;
    double m_footerHeight;
    Hooks m_hooks;
    double m_y = 0;
    double m_bodyTop = 0;
    bool m_endless = false;
    bool m_started = false;
    int m_keepDepth = 0;
    std::vector<Block> m_kept;
    std::vector<Block> m_chain; ///< blocks keeping with the next, waiting for it
    std::shared_ptr<const RowState> m_pageState;
};

} // namespace report
