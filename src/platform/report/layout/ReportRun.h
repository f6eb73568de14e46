#pragma once

#include "platform/report/expr/Expression.h"
#include "platform/report/layout/Aggregates.h"
#include "platform/report/layout/Breakdowns.h"
#include "platform/report/layout/CrossTabDrawing.h"
#include "platform/report/layout/PageBuilder.h"
#include "platform/report/layout/PictureCache.h"
#include "platform/report/layout/TextFitting.h"
#include "platform/report/layout/ReportEngine.h"
#include "platform/report/layout/TextMeasure.h"
#include "platform/report/model/Template.h"
#include "platform/report/pipeline/Pipeline.h"

#include <QSet>

#include <memory>
#include <optional>
#include <vector>

namespace report {

class PipelineSet;

/// The rows of the pipelines that bands loop over, as they stood when a
/// band was laid out.
struct RowState
{
    std::vector<QVector<QVariant>> rows;
    std::vector<bool> hasRow;
};

/// One run of the engine: binds the template to the pipelines, walks the rows
/// and lays out the bands (ReportRun.cpp), renders each band's elements
/// (BandRender.cpp) and fills in the deferred values at the end.
class ReportRun : public ExpressionScope
{
public:
    ReportRun(const Template &tpl, PipelineSet &pipelines, const RunOptions &options);
    ReportDocument run();
    /// Only the binding of run(); reads no row.
    void check() { compile(); }

    QVariant fieldValue(int slot) const override;
    QDateTime now() const override { return m_now; }

private:
    struct Cursor
    {
        Pipeline *pipeline = nullptr;
        QVector<PipelineField> fields;
        QVector<QVariant> row;
        bool hasRow = false;
        bool stale = true;   ///< a looked-up pipeline must reopen before it is read
        bool driven = false; ///< a band loop moves it
        int master = -1;
        std::vector<int> dependents;
    };
    struct Slot
    {
        int cursor;
        int field;
    };
    struct CompiledElement
    {
        const Element *element = nullptr;
        Expression value;
        Expression visible;
        Expression highlight;
        int aggregate = -1;
        bool running = false; ///< Calc: the value so far, filled in where it is placed
        QFont font;
        int style = -1;
        int highlightStyle = -1;
        PictureCache::Picture filePicture;
        bool offPage = false;        ///< reaches past the printable width
        mutable bool warned = false; ///< its off-page warning is given
        int breakdown = -1;  ///< Chart, CrossTab: its values
        int scopeOf = -1;    ///< the calculated value whose occurrences it follows
        int boldStyle = -1;  ///< Chart's title, CrossTab's headings
    };
    struct CompiledBand
    {
        const Band *band = nullptr;
        int cursor = -1; ///< the band's own pipeline, -1 for none
        int master = -1; ///< SubDetail: the master's cursor
        int group = -1;  ///< GroupHeader/GroupFooter: the level
        Expression visible;
        std::vector<CompiledElement> elements;
    };
    struct Deferred
    {
        SystemValue system = SystemValue::Page; ///< Page, PageCount or PageOfPages
        int aggregate = -1;
        int instance = -1;
        bool running = false; ///< filled in when placed, not at the end
        QString format;
        int page = -1;
        QRectF box; ///< where it stands on its page (for a cut warning, a chart)
        const CompiledElement *element = nullptr;
        const Band *band = nullptr;
        const CompiledElement *chart = nullptr; ///< a chart, drawn where its placeholder landed
        /// A running value's cell of the spreadsheet's values, -1 for none.
        int tableRecord = -1;
        int tableValue = -1;
    };
    /// Header bands printed again on the pages their group or list goes on.
    struct Repeat
    {
        int id = 0;
        std::vector<int> bands;
        bool placed = false; ///< once placed, later pages repeat it
    };
    /// What one element printed, before the band's growth moves it.
    struct Piece
    {
        DisplayList items;
        std::vector<ReportWarning> warnings;
        double growth = 0;
    };

    // binding (RunBinding.cpp)
    void compile();
    CompiledBand compileBand(const Band &band);
    void checkSubDetailChains() const;
    CompiledElement compileElement(const Element &element, const CompiledBand &band);
    Expression compileExpression(const QString &text, int defaultCursor, const QString &where);
    int cursorFor(const QString &pipeline, const QString &where);
    QString where(const Band &band, const Element *element = nullptr) const;

    // cursors (RunBinding.cpp)
    void ensureCurrent(int cursor) const;
    void openCursor(int cursor) const;
    bool fetch(int cursor);
    void markStale(int cursor) const;
    /// The pipelines looked up through \a cursor's rows must reopen; the
    /// ones a band loop moves stay where they are.
    void markLookupsStale(int cursor) const;
    std::shared_ptr<const RowState> rowState();
    void applyRowState(const RowState &state);

    // traversal (ReportRun.cpp)
    void pageStarted(bool continued);
    void pageEnding(const std::shared_ptr<const RowState> &state);
    void placed(Block &block, int page, int firstText);
    void runDetail();
    void runLabels();
    void printRow(int bandIndex);
    void runSubDetail(int bandIndex);
    void openGroup(int level);
    void closeGroup(int level);
    void printBands(const std::vector<int> &bands, int mark = -1);
    int pushRepeat(const std::vector<int> &bands);
    void popRepeat(int id);
    void feedRow(int cursor);
    void applyFeeds(std::vector<Feed> &feeds, int page);
    void resolveDeferred();
    std::vector<int> bandsOf(BandKind kind, int cursor = -2, int group = -1) const;

    // rendering (BandRender.cpp)
    /// \a fixed: the band keeps its height (the page footer, a label), so
    /// what does not fit is cut and warned.
    bool render(const CompiledBand &band, Block &block, bool fixed = false);
    void renderElement(const CompiledElement &element, const QRectF &box, bool fixed,
                       Piece &out);
    void renderValue(const CompiledElement &element, const QRectF &box, bool fixed, Piece &out);
    void renderText(const CompiledElement &element, const QRectF &box, const QString &text,
                    double number, int deferred, bool fixed, Piece &out);
    void renderText(const CompiledElement &element, const QRectF &box, const QString &text,
                    double number, int deferred, const Fitting &fitting, bool warnCut,
                    Piece &out);
    /// A notice in place of a picture or bar code that cannot be drawn.
    void renderNotice(const CompiledElement &element, const QRectF &box, const QString &text,
                      Piece &out);
    void renderFrame(const Element &element, const QRectF &rect, DisplayList &out);
    void renderLine(const Element &element, const QRectF &box, DisplayList &out);
    void renderImage(const CompiledElement &element, const QRectF &box, Piece &out);
    void renderBarcode(const CompiledElement &element, const QRectF &box, Piece &out);
    void warn(Piece &out, ReportWarning::Kind kind, const CompiledElement &element,
              const QRectF &box, const QString &text);
    int addDeferred(Deferred deferred);
    QString deferredText(const Deferred &deferred, int page, double *number) const;

    // charts and cross-tabs (RunBreakdowns.cpp)
    void compileBreakdown(CompiledElement &compiled, const CompiledBand &band, int cursor,
                          const QString &where);
    void feedBreakdowns(int cursor);
    void renderChart(const CompiledElement &compiled, Piece &out);
    void renderCrossTab(const CompiledElement &compiled, Piece &out);
    void drawChartAt(const Deferred &deferred);
    /// Places a rendered band; one holding a cross-tab goes row by row.
    void placeBand(Block block);
    void placeRepeatedHeading();

    // the values behind the pages, for spreadsheets (RunTable.cpp)
    void prepareTable();
    void recordBand(const CompiledBand &band);
    void resolveTable();

    const Template &m_template;
    PipelineSet &m_pipelines;
    RunOptions m_options;
    QDateTime m_now;
    ReportDocument m_document;
    TextMeasure m_measure;
    PictureCache m_pictures;

    mutable std::vector<Cursor> m_cursors;
    std::vector<int> m_drivenCursors;
    std::vector<Slot> m_slots;
    QHash<qint64, int> m_slotIndexes; ///< (cursor, field) to its slot
    std::vector<CompiledBand> m_bands;
    std::vector<Expression> m_groupKeys;
    std::vector<QVariant> m_groupValues;
    int m_detailBand = -1;
    int m_detailCursor = -1;
    const CompiledBand *m_rendering = nullptr; ///< the band render() lays out

    Aggregates m_aggregates;
    std::vector<Deferred> m_deferred;
    std::unique_ptr<PageBuilder> m_pages;
    std::vector<Feed> m_rowFeeds;
    std::shared_ptr<const RowState> m_lastState;
    std::vector<Repeat> m_repeats; ///< outermost first
    std::vector<int> m_groupRepeats; ///< each group level's entry
    int m_nextRepeat = 0;
    bool m_continued = false; ///< render() prints a header again on a new page
    bool m_firstPage = true;
    QSet<QPair<const Element *, QString>> m_cutTexts; ///< warned already
    QString m_printableWidth; ///< as an off-page warning says it

    struct TableTotal
    {
        size_t record = 0;
        size_t value = 0;
        int aggregate = -1;
        int instance = -1;
    };
    ReportTable *m_table = nullptr; ///< when the run keeps its values
    std::vector<TableTotal> m_tableTotals;
    /// The cells of the band's running values in the record being made.
    QHash<const CompiledElement *, std::pair<int, int>> m_runningCells;

    struct CrossTabRows
    {
        double top = 0;          ///< of the element in its band
        double designHeight = 0;
        double height = 0;       ///< of all its slices
        double gap = 0;          ///< between two slices
        std::vector<CrossTabSlice> slices;
    };
    Breakdowns m_breakdowns;
    CrossTabRows m_crossTab;               ///< of the band being rendered
    std::optional<Block> m_repeatedHeading; ///< a cross-tab's, while its rows are placed
};

} // namespace report
