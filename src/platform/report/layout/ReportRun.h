#pragma once

#include "platform/report/expr/Expression.h"
#include "platform/report/layout/Aggregates.h"
#include "platform/report/layout/Breakdowns.h"
#include "platform/report/layout/CrossTabDrawing.h"
#include "platform/report/layout/PageBuilder.h"
#include "platform/report/layout/ReportEngine.h"
#include "platform/report/layout/TextMeasure.h"
#include "platform/report/model/Template.h"
#include "platform/report/pipeline/Pipeline.h"

#include <QImage>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace report {

class PipelineSet;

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
        QFont font;
        int style = -1;
        int highlightStyle = -1;
        int fileImage = -1;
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
        QString format;
        int page = -1;
        int text = -1;
        const CompiledElement *chart = nullptr; ///< a chart, drawn where its placeholder landed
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

    // traversal (ReportRun.cpp)
    void pageStarted();
    void pageEnding();
    void runDetail();
    void runLabels();
    void printRow(int bandIndex);
    void runSubDetail(int bandIndex);
    void openGroup(int level);
    void closeGroup(int level);
    void printBands(const std::vector<int> &bands);
    void feedRow(int cursor);
    void resolveDeferred();
    std::vector<int> bandsOf(BandKind kind, int cursor = -2, int group = -1) const;

    // rendering (BandRender.cpp)
    bool render(const CompiledBand &band, Block &block);
    double renderElement(const CompiledElement &element, DisplayList &out);
    double renderText(const CompiledElement &element, const QString &text, double number,
                      int deferred, DisplayList &out, bool wrap = false);
    /// A notice in place of a picture or bar code that cannot be drawn.
    void renderNotice(const CompiledElement &element, const QString &text, DisplayList &out);
    void renderFrame(const Element &element, const QRectF &rect, DisplayList &out);
    void renderLine(const Element &element, DisplayList &out);
    void renderImage(const CompiledElement &element, DisplayList &out);
    void renderBarcode(const CompiledElement &element, DisplayList &out);
    int addDeferred(Deferred deferred);
    QString deferredText(const Deferred &deferred, double *number) const;

    // charts and cross-tabs (RunBreakdowns.cpp)
    void compileBreakdown(CompiledElement &compiled, const CompiledBand &band, int cursor,
                          const QString &where);
    void feedBreakdowns(int cursor);
    double renderChart(const CompiledElement &compiled, DisplayList &out);
    double renderCrossTab(const CompiledElement &compiled, DisplayList &out);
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

    mutable std::vector<Cursor> m_cursors;
    std::vector<Slot> m_slots;
    std::vector<CompiledBand> m_bands;
    std::vector<Expression> m_groupKeys;
    std::vector<QVariant> m_groupValues;
    int m_detailBand = -1;
    int m_detailCursor = -1;

    Aggregates m_aggregates;
    std::vector<Deferred> m_deferred;
    std::unique_ptr<PageBuilder> m_pages;
    std::vector<PageFeed> m_rowFeeds;
    bool m_firstPage = true;

    struct TableTotal
    {
        size_t record = 0;
        size_t value = 0;
        int aggregate = -1;
        int instance = -1;
    };
    ReportTable *m_table = nullptr; ///< when the run keeps its values
    std::vector<TableTotal> m_tableTotals;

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
