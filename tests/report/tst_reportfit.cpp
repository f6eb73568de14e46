/*
 * Checks what the engine does when content does not fit the space drawn for it: text that grows,
 * shrinks or is cut, elements past the page, and frames beside a growing memo. The tests feed
 * one-column rows to ReportEngine::run and compare positions and warnings in the resulting
 * ReportDocument, without exporting it. One test calls designWarnings instead, which works on the
 * template without data. Positions on a page include the top margin, while those in a template are
 * relative to the band.
 */
#include "ReportFixtures.h"

#include "platform/report/layout/DesignWarnings.h"
#include "platform/report/layout/ReportEngine.h"
#include "platform/report/pipeline/MemoryPipeline.h"
#include "platform/report/pipeline/PipelineSet.h"

#include <QtTest>

using namespace report;
using namespace fixtures;

namespace {

// Used in fields narrower than the text, so that it has to wrap, shrink or be cut. Its length
// decides the outcomes expected below.
const QString kLong =
        QStringLiteral("Troca da tela com defeito e do conector de carga do aparelho");

// Builds one "Itens" row with a single TEXTO field for each value, so the number of values sets
// the number of detail rows.
PipelineSet texts(const QStringList &values)
{
    PipelineSet set;
    auto &rows = set.add(std::make_unique<MemoryPipeline>("Itens", QStringList{"TEXTO"}));
    for (const QString &value : values)
        rows.addRow({value});
    return set;
}

// Takes an expression and not fixed text, so the content comes from the data and its height is
// known only at run time.
Element memo(const QString &expression, double x, double y, double width, double height = 5)
{
    Element e = defaultElement(ElementKind::Memo);
    e.expression = expression;
    e.geometry = QRectF(x, y, width, height);
    return e;
}

Element frame(double x, double y, double width, double height, Anchor anchor)
{
    Element e = defaultElement(ElementKind::Box);
    e.geometry = QRectF(x, y, width, height);
    e.anchor = anchor;
    return e;
}

Element vertical(double x, double y, double height, Anchor anchor)
{
    Element e = defaultElement(ElementKind::Line);
    e.direction = LineDirection::Vertical;
    e.geometry = QRectF(x, y, 0.4, height);
    e.anchor = anchor;
    return e;
}

/// The lowest text line the page draws, in millimetres.
double lowestText(const Page &page)
{
    // Starts at 0, which is also the result for a page without text.
    double bottom = 0;
    for (const TextRun &run : page.items.texts)
        bottom = std::max(bottom, run.box.bottom());
    return bottom;
}

QString joined(const Page &page)
{
    // A wrapped text is stored as several runs. Joining them with spaces restores the sentence,
    // apart from extra spaces that callers fold with simplified.
    QStringList texts;
    for (const TextRun &run : page.items.texts)
        texts << run.text;
    return texts.join(QLatin1Char(' '));
}

} // namespace

class TstReportFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A 30 mm field for a text of some 95 mm.
    void aTextTooLongForItsBox_data()
    {
        // "whole" means that the full text is printed, "grown" that the label below moved down,
        // and "warned" that the document reports a cut.
        QTest::addColumn<TextFit>("fit");
        QTest::addColumn<double>("minFontSize");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("grown");
        QTest::addColumn<bool>("warned");
        QTest::newRow("grows by default") << TextFit::Grow << 5.0 << true << true << false;
        QTest::newRow("shrinks down to 2 pt") << TextFit::Shrink << 2.0 << true << false << false;
        // At 6 pt the text is still too wide for 30 mm. Shrinking stops there and the rest is cut,
        // while the limit of 2 pt in the row above leaves room for all of it.
        QTest::newRow("shrinks to 6 pt, then is cut")
                << TextFit::Shrink << 6.0 << false << false << true;
        QTest::newRow("ellipsis") << TextFit::Ellipsis << 5.0 << false << false << true;
    }

    void aTextTooLongForItsBox()
    {
        QFETCH(TextFit, fit);
        QFETCH(double, minFontSize);
        QFETCH(bool, whole);
        QFETCH(bool, grown);
        QFETCH(bool, warned);
        PipelineSet set = texts({kLong});
        Element text = field("TEXTO", 0, 0, 30);
        text.fit = fit;
        text.minFontSize = minFontSize;
        Template tpl;
        tpl.bands = {band(BandKind::Detail, "Item", 5, {text, label("Fim", 0, 5, 20)}, "Itens")};
        const ReportDocument document = ReportEngine(tpl, set).run();
        const Page page = document.page(0);

        QCOMPARE(joined(page).simplified() == kLong + QStringLiteral(" Fim"), whole);
        // A cut text has to show the reader that something is missing.
        if (!whole)
            QVERIFY2(joined(page).contains(QStringLiteral("…")), qPrintable(joined(page)));
        // What stands under the text moves down when it grew.
        const TextRun &end = page.items.texts.back();
        QCOMPARE(end.text, QStringLiteral("Fim"));
        // The label is drawn 5 mm below the top of the band, the first one on the page. The extra
        // 0.5 mm keeps rounding from counting as a move.
        QCOMPARE(end.box.top() > tpl.page.marginTop + 5.5, grown);
        QCOMPARE(document.warnings().size(), size_t(warned ? 1 : 0));
        if (warned) {
            const ReportWarning &warning = document.warnings().front();
            QCOMPARE(warning.kind, ReportWarning::Kind::CutText);
            // The warning carries the full text and not the shortened one. Its page counts from 0,
            // while the message shows it from 1.
            QCOMPARE(warning.text, kLong);
            QCOMPARE(warning.page, 0);
            QCOMPARE(warning.message(),
                     QStringLiteral("Texto cortado em \"Item_1\" da banda \"Item\", página 1: "
                                    "\"%1\"").arg(kLong));
        }
    }

    // The label reaches to 190 + 20 = 210 mm and is printed in 120 rows over several pages. It
    // gives one warning for the element, not one for each row.
    void anElementPastThePrintableWidthIsWarnedOnce()
    {
        PipelineSet set = texts(QStringList(120, QStringLiteral("linha")));
        Template tpl;
        tpl.bands = {band(BandKind::Detail, "Item", 5,
                          {field("TEXTO", 0, 0, 30), label("Além", 190, 0, 20)}, "Itens")};
        const ReportDocument document = ReportEngine(tpl, set).run();
        QVERIFY(document.pageCount() > 1);
        QCOMPARE(document.warnings().size(), size_t(1));
        QCOMPARE(document.warnings()[0].kind, ReportWarning::Kind::OffPage);
        QCOMPARE(document.warnings()[0].element, QStringLiteral("Item_2"));
    }

    // Before printing, the designer learns of a caption its box cuts and of
    // what lies past the page, from the template alone.
    void theDesignerIsWarnedWithoutData()
    {
        Element title = label(QStringLiteral("O.S. por Condição e Mão de Obra"), 0, 0, 40);
        // Text grows by default, so this title would wrap without a warning. Ellipsis makes the 40
        // mm box cut it.
        title.fit = TextFit::Ellipsis;
        Template tpl;
        tpl.bands = {band(BandKind::Title, "Titulo", 8,
                          {title, label("Cabe", 60, 0, 40), label("Fora", 195, 0, 20)}),
                     band(BandKind::PageFooter, "Rodape", 6,
                          {label(QStringLiteral("Impresso em"), 0, 0, 25),
                           label(QStringLiteral("Assinatura do responsável técnico pela "
                                                "ordem de serviço"),
                                 30, 0, 20),
                           label("Abaixo", 60, 4, 20)})};
        QStringList found;
        for (const ReportWarning &warning : designWarnings(tpl)) {
            // No page exists yet when only the template is examined, which -1 stands for.
            QCOMPARE(warning.page, -1);
            found << QStringLiteral("%1 %2").arg(int(warning.kind)).arg(warning.element);
        }
        // Cut: 0, off the page: 1. A caption that only had to shrink a little
        // in the footer is fine.
        QCOMPARE(found, QStringList({"0 Titulo_1", "1 Titulo_3", "0 Rodape_2", "1 Rodape_3"}));
    }

    // A memo that grows four lines beside a box and a vertical line, with a
    // label under the frame: anchored to the top they keep their place,
    // stretched or at the bottom they follow the band's bottom.
    void framesFollowAGrownMemo_data()
    {
        QTest::addColumn<Anchor>("anchor");
        QTest::addColumn<bool>("follows");
        QTest::newRow("top") << Anchor::Top << false;
        QTest::newRow("stretch") << Anchor::Stretch << true;
    }

    // The memo outgrows the frame in both data rows; the anchor alone decides whether box and line
    // go along.
    void framesFollowAGrownMemo()
    {
        QFETCH(Anchor, anchor);
        QFETCH(bool, follows);
        const QString text = (kLong + QLatin1Char(' ')).repeated(3);
        PipelineSet set = texts({text});
        Element note = label("Total", 60, 8, 20);
        // A bottom anchor keeps the distance to the lower edge of the band, so the label moves
        // down as the band grows.
        note.anchor = Anchor::Bottom;
        Template tpl;
        tpl.bands = {band(BandKind::Detail, "Item", 10,
                          {frame(0, 0, 100, 7, anchor), memo("TEXTO", 1, 1, 40),
                           vertical(50, 0, 7, anchor), note},
                          "Itens")};
        const ReportDocument document = ReportEngine(tpl, set).run();
        const Page page = document.page(0);
        const double margin = tpl.page.marginTop;
        double memoBottom = 0;
        for (const TextRun &run : page.items.texts) {
            if (run.text != QLatin1String("Total"))
                memoBottom = std::max(memoBottom, run.box.bottom());
        }
        // Makes sure the memo really grew. The box was drawn down to 7 mm, so a frame that stayed
        // in place cannot pass the comparisons below.
        QVERIFY(memoBottom > margin + 15);
        const double frameBottom = page.items.boxes.at(0).rect.bottom();
        // Takes the larger end, so it does not matter in which direction the line was stored.
        const double lineBottom = std::max(page.items.lines.at(0).line.y1(),
                                           page.items.lines.at(0).line.y2());
        QCOMPARE(frameBottom >= memoBottom, follows);
        QCOMPARE(lineBottom >= memoBottom, follows);
        if (follows)
            QVERIFY(qAbs(frameBottom - lineBottom) < 0.01);
        // The label at the bottom keeps its 2 mm under the frame either way.
        const TextRun &total = page.items.texts.back();
        QCOMPARE(total.text, QStringLiteral("Total"));
        QVERIFY2(total.box.top() >= memoBottom, qPrintable(QString::number(total.box.top())));
    }

    // The page footer keeps its height: a memo that would grow is shrunk and
    // cut inside it, with a warning, and "Página" stays on the sheet.
    void thePageFooterIsFixedAndClipsWithAWarning()
    {
        // Twelve copies of the sentence are far more than a 12 mm footer can hold, even with
        // smaller type.
        PipelineSet set = texts({(kLong + QLatin1Char(' ')).repeated(12)});
        Template tpl;
        tpl.bands = {band(BandKind::Detail, "Item", 5, {label("corpo", 0, 0, 30)}, "Itens"),
                     band(BandKind::PageFooter, "Rodape", 12,
                          {memo("Itens.TEXTO", 0, 0, 120),
                           systemValue(SystemValue::PageOfPages, 140, 6, 50, HAlign::Right)})};
        const ReportDocument document = ReportEngine(tpl, set).run();
        QCOMPARE(document.pageCount(), 1);
        const Page page = document.page(0);
        const double sheet = tpl.page.pageSize().height() - tpl.page.marginBottom;
        // The lowest text has to end above the bottom margin; a footer that grew would push its
        // text past it.
        QVERIFY2(lowestText(page) <= sheet + 0.01, qPrintable(QString::number(lowestText(page))));
        QVERIFY(joined(page).contains(QStringLiteral("Página 1 de 1")));
        QCOMPARE(document.warnings().size(), size_t(1));
        // The one warning comes from the footer, so the short detail label caused none.
        QCOMPARE(document.warnings()[0].band, QStringLiteral("Rodape"));
    }
};

QTEST_MAIN(TstReportFit)
#include "tst_reportfit.moc"
