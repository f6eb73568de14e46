#pragma once

#include "platform/report/document/ReportDocument.h"
#include "platform/report/model/PageSetup.h"

#include <QVariant>

#include <functional>
#include <vector>

namespace report {

/// A value of a row that feeds a page-scope calculation of the page the row
/// lands on.
struct PageFeed
{
    int aggregate = -1;
    QVariant value;
};

/// One laid-out band: items relative to its top-left corner (the left margin
/// is added when placed), its height and what it feeds on its page.
struct Block
{
    DisplayList items;
    double height = 0;
    bool keepTogether = false;
    int kind = 0;
    std::vector<PageFeed> feeds;
};

/// Puts blocks on pages top to bottom. A block that does not fit moves to a
/// new page; one taller than a whole page is split at a line between its
/// items. The page footer's room is kept free on every page. Between
/// beginKeep and endKeep blocks are held and then placed together, on a new
/// page when they do not fit on this one.
class PageBuilder
{
public:
    struct Hooks
    {
        std::function<void()> pageStarted; ///< place the headers now
        std::function<void()> pageEnding;  ///< place the page footer now
        std::function<void(int page, int text)> textPlaced;
        std::function<void(int page, const PageFeed &)> feed;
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

private:
    void placeNow(Block block);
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
    int m_keepDepth = 0;
    std::vector<Block> m_kept;
};

} // namespace report
