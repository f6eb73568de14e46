/*
 * Tests charts and cross-tabs from the template through to the exported PDF. orders() supplies
 * rows whose counts and sums can be worked out by hand, withSummary() puts the elements under test
 * into a summary band, and ReportEngine turns both into a document. The tests then measure the
 * drawn items on a page or compare lines of text taken from the PDF. Misplaced elements are
 * expected to be refused by check(), while unfinished ones still print and say what they lack.
 */
#include "ReportFixtures.h"
#include "support/PdfProbe.h"
#include "support/Screenshot.h"

#include "platform/report/ReportError.h"
#include "platform/report/layout/ReportEngine.h"
#include "platform/report/output/ReportExport.h"
#include "platform/report/pipeline/MemoryPipeline.h"
#include "platform/report/pipeline/PipelineSet.h"

#include <QProcess>
#include <QtTest>

using namespace report;
using namespace fixtures;

namespace {

// The index is the order number modulo 3. The names are also in alphabetical order, so sorting by
// name or by index gives the same sequence.
const QStringList kConditions = {"Aguardando peça", "Em orçamento", "Pronta"};

/// Orders over three months and three conditions, each with one or two
/// technicians: order n opens in month n % 3 + 1 and waits in condition n % 3,
/// technician "Técnico (n % technicians)" works on it, and so does "Técnico
/// 99" on the orders of even number.
PipelineSet orders(int technicians = 4, int count = 30)
{
    PipelineSet set;
    // The fields carry column types here because the tests format the opening date as a month and
    // sum the total.
    auto &os = set.add(std::make_unique<MemoryPipeline>(
            "OS", QVector<PipelineField>{{"CODOS", fb::ColumnType::Integer},
                                         {"CONDICAO", fb::ColumnType::String},
                                         {"DATAABERTURA", fb::ColumnType::Date},
                                         {"TOTAL", fb::ColumnType::Double}}));
    auto &tec = set.add(std::make_unique<MemoryPipeline>("Tecnicos",
                                                         QStringList{"CODOS", "NOME"}));
    tec.setMaster("OS");
    tec.setLinkFields({"CODOS"});
    // Condition and month both come from n % 3, so one month holds exactly one condition: orders
    // 3, 6, 9 and so on are "Aguardando peça" in January. With 30 orders there are ten of each.
    for (int n = 1; n <= count; ++n) {
        os.addRow({n, kConditions[n % 3], QDate(2025, n % 3 + 1, 10), 100.0 * n});
        // The number is padded to two digits, which keeps the names in numeric order when sorted
        // as text. Keep technicians at 99 or below, or an order's own technician could also be
        // "Técnico 99" and the counts would merge.
        tec.addRow({n, QStringLiteral("Técnico %1").arg(n % technicians, 2, 10, QChar('0'))});
        if (n % 2 == 0)
            tec.addRow({n, QStringLiteral("Técnico 99")});
    }
    return set;
}

// Counts rows unless the caller sets another aggregate. The size is fixed at 90 by 60, so two
// charts fit side by side when the second starts at x 100.
Element chart(ChartType type, const QString &category, double x, double y)
{
    Element e = defaultElement(ElementKind::Chart);
    e.chart = type;
    e.category = category;
    e.aggregate = Aggregate::Count;
    e.geometry = QRectF(x, y, 90, 60);
    return e;
}

Element crossTab(double width = 190)
{
    Element e = defaultElement(ElementKind::CrossTab);
    e.text = QStringLiteral("Técnico");
    e.pipeline = QStringLiteral("Tecnicos");
    e.rows = QStringLiteral("Tecnicos.NOME");
    e.columns = QStringLiteral("OS.DATAABERTURA");
    e.columnFormat = QStringLiteral("mm/yyyy");
    e.aggregate = Aggregate::Count;
    // Starting at y 8 leaves room for a heading label above. The height of 10 is just a starting
    // value, as the table grows with its rows.
    e.geometry = QRectF(0, 8, width, 10);
    return e;
}

/// Orders with their technicians and, after them, a summary band.
Template withSummary(std::vector<Element> summary, double height = 70)
{
    Template tpl;
    // Tests reach into this list by position: 0 is the detail, 1 the technicians and 2 the
    // summary. A band added or moved here changes what they modify.
    tpl.bands = {band(BandKind::Detail, "Ordem", 5, {field("CODOS", 0, 0, 20)}, "OS"),
                 band(BandKind::SubDetail, "Tecnico", 4, {field("NOME", 25, 0, 60)}, "Tecnicos"),
                 band(BandKind::Summary, "Resumo", height, std::move(summary))};
    return tpl;
}

/// Bars as drawn: the palette's first colour, wider than a line's points.
std::vector<QRectF> bars(const Page &page)
{
    std::vector<QRectF> found;
    for (const BoxItem &box : page.items.boxes) {
        // The colour must match exactly, so a change to the palette's first colour leaves this
        // list empty. Bars come back in drawing order, which the tests rely on when they index
        // them.
        if (box.fill == QColor(0x44, 0x72, 0xc4) && box.rect.width() > 5)
            found.push_back(box.rect);
    }
    return found;
}

// Drops blank lines and folds runs of white space into single spaces. The gaps between table
// columns thus vanish, and a whole row can be compared as one string such as "Total 45 45 45 135".
QStringList simplifiedLines(const QString &text)
{
    QStringList lines;
    for (const QString &line : text.split('\n')) {
        if (!line.simplified().isEmpty())
            lines << line.simplified();
    }
    return lines;
}

} // namespace

class TstBreakdowns : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Writes the PDF that the test goes on to read and returns its path. The pages also go as PNG
    // files to the screenshot directory, which outlives the temporary one; no test reads those.
    // The directory macro must be a string literal, since it is joined to the text beside it at
    // compile time.
    QString toPdf(const ReportDocument &document, const QString &name)
    {
        const QString pdf = m_dir.filePath(name + ".pdf");
        exportPdf(document, pdf);
        const QString png = QStringLiteral(DORVANE_SCREENSHOT_DIR "/report_%1").arg(name);
        QDir().mkpath(QStringLiteral(DORVANE_SCREENSHOT_DIR));
        exportPngPages(document, png, 110);
        return pdf;
    }

private Q_SLOTS:
    void chartsDrawTheirValuesAsVectors()
    {
        PipelineSet set = orders();
        Element perCondition = chart(ChartType::Bar, "OS.CONDICAO", 0, 0);
        perCondition.text = QStringLiteral("O.S. por condição");
        Element perMonth = chart(ChartType::Line, "OS.DATAABERTURA", 100, 0);
        perMonth.categoryFormat = QStringLiteral("mm/yyyy");
        perMonth.aggregate = Aggregate::Sum;
        perMonth.expression = QStringLiteral("TOTAL");
        perMonth.format = QStringLiteral("###,##0");
        Element share = chart(ChartType::Pie, "OS.CONDICAO", 0, 65);
        Template tpl = withSummary({perCondition, perMonth, share}, 130);
        tpl.bands.erase(tpl.bands.begin() + 1); // the technicians play no part here
        const ReportDocument document = ReportEngine(tpl, set).run();
        // The summary comes after the rows, so its charts stand on the last page.
        const Page &page = document.page(document.pageCount() - 1);

        // Ten orders in each condition: three bars of one height, side by side.
        const std::vector<QRectF> drawn = bars(page);
        QCOMPARE(drawn.size(), size_t(3));
        QCOMPARE(drawn[0].height(), drawn[1].height());
        QCOMPARE(drawn[1].height(), drawn[2].height());
        QVERIFY(drawn[0].right() < drawn[1].left());
        // One polygon for each slice of the pie, and no image on the page: the charts consist of
        // drawn shapes.
        QCOMPARE(page.items.polygons.size(), size_t(3));
        QVERIFY(page.items.images.empty());

        const QString pdf = toPdf(document, "charts");
        const QString text = pdfprobe::text(pdf);
        for (const QString &expected :
             {"O.S. por condição", "Aguardando peça", "Em orçamento", "Pronta", "01/2025",
              "03/2025", "Aguardando peça: 10 (33,3%)"})
            QVERIFY2(text.contains(expected), qPrintable(expected + " in:\n" + text));
        // Month 1 holds orders 3, 6, ... 30: 16 500.
        QVERIFY2(text.contains("16.500"), qPrintable(text));
        QProcess images;
        images.start("pdfimages", {"-list", pdf});
        QVERIFY(images.waitForFinished());
        // pdfimages prints two heading lines before its list, so exactly two lines mean that the
        // PDF embeds no image. The tool has to be installed, or the wait above fails.
        QCOMPARE(simplifiedLines(QString::fromUtf8(images.readAllStandardOutput())).size(), 2);
    }

    void chartShowsItsWholeScopeWhereverItStands()
    {
        PipelineSet set = orders();
        Template tpl;
        tpl.groups.push_back({"Condicao", "OS.CONDICAO", false, false});
        // Counts a group's orders by month. It stands in the group's header, which prints before
        // the rows it has to count.
        Element inGroup = chart(ChartType::Bar, "OS.DATAABERTURA", 0, 0);
        inGroup.categoryFormat = QStringLiteral("mm/yyyy");
        inGroup.scope = AggregateScope::Group;
        inGroup.group = QStringLiteral("Condicao");
        // A chart without a category of its own over a group shows the group's totals.
        Element totals = chart(ChartType::Bar, QString(), 0, 0);
        totals.group = QStringLiteral("Condicao");
        // The title, three group headers and six rows take 62 + 3 × 62 + 6 × 3 = 266 in height.
        // The checks below read the first page alone, so taller bands could push some of the
        // charts out of their sight.
        tpl.bands = {band(BandKind::Title, "Titulo", 62, {totals}),
                     groupBand(BandKind::GroupHeader, "Cab", "Condicao", 62, {inGroup}),
                     band(BandKind::Detail, "Ordem", 3, {field("CODOS", 0, 0, 20)}, "OS")};
        // Rows ordered by condition, as a grouped report needs them.
        PipelineSet sorted;
        auto &os = sorted.add(std::make_unique<MemoryPipeline>(
                "OS", QVector<PipelineField>{{"CODOS", fb::ColumnType::Integer},
                                             {"CONDICAO", fb::ColumnType::String},
                                             {"DATAABERTURA", fb::ColumnType::Date}}));
        // Orders 1, 2 and 3 open in January, and 4, 5 and 7 in February. The groups then hold 1 +
        // 2, 1 + 1 and 1 + 0 orders in the two months, and a month without orders draws no bar.
        for (const int n : {1, 4, 7, 2, 5, 3}) // conditions 1, 1, 1, 2, 2, 0
            os.addRow({n, kConditions[n % 3], QDate(2025, n <= 3 ? 1 : 2, 1)});
        const ReportDocument document = ReportEngine(tpl, sorted).run();
        const std::vector<QRectF> drawn = bars(document.page(0));
        // The title's chart and each group's: 3 bars, then 2, 2 and 1.
        QCOMPARE(drawn.size(), size_t(3 + 2 + 2 + 1));
        // The title's, in the order of the conditions: 1, 3 and 2 orders.
        QVERIFY(drawn[1].height() > drawn[2].height());
        QVERIFY(drawn[2].height() > drawn[0].height());
        // The first group's, in its header: one order of January, two of February.
        QVERIFY(qFuzzyCompare(drawn[3].height() * 2, drawn[4].height()));
        toPdf(document, "chart_scopes");
    }

    void crossTabGrowsAcrossPagesWithItsHeading()
    {
        // Ninety technicians with one order apiece, plus "Técnico 99", make 91 table rows, too
        // many for one page.
        PipelineSet set = orders(90, 90);
        Template tpl = withSummary({label("Ordens por técnico e mês", 0, 0, 100), crossTab()}, 20);
        // Only the summary prints: the cross-tab starts at the top of the first page.
        tpl.bands[0].visibleWhen = tpl.bands[1].visibleWhen = QStringLiteral("FALSE");
        tpl.bands.push_back(band(BandKind::PageFooter, "Rodape", 6,
                                 {systemValue(SystemValue::PageOfPages, 150, 0, 40)}));
        const ReportDocument document = ReportEngine(tpl, set).run();
        const QString pdf = toPdf(document, "crosstab");
        // The page count depends on the row height and on the footer, which takes 6 from the page.
        QCOMPARE(pdfprobe::pageCount(pdf), 2);

        const QString heading = QStringLiteral("Técnico 01/2025 02/2025 03/2025 Total");
        const QStringList first = simplifiedLines(pdfprobe::text(pdf, 1));
        QVERIFY2(first.contains("Ordens por técnico e mês"), qPrintable(first.join('\n')));
        QVERIFY2(first.contains(heading), qPrintable(first.join('\n')));
        // Order 1, of February, is the only one of "Técnico 01".
        QVERIFY2(first.contains("Técnico 01 1 1"), qPrintable(first.join('\n')));

        // The rows go on to the next page under the heading again; the totals close them.
        const QStringList last = simplifiedLines(pdfprobe::text(pdf, 2));
        QVERIFY2(last.contains(heading), qPrintable(last.join('\n')));
        // There are 45 even orders among 90, and the multiples of 6 among them fall in January:
        // 15, with as many in each of the other months.
        QVERIFY2(last.contains("Técnico 99 15 15 15 45"), qPrintable(last.join('\n')));
        // A month has 30 orders with a technician each and 15 more entries for "Técnico 99", which
        // makes 45, and 135 for the three months.
        QVERIFY2(last.contains("Total 45 45 45 135"), qPrintable(last.join('\n')));
        // The label above the table belongs to the band and isn't repeated, unlike the table's own
        // heading.
        QVERIFY(!last.contains("Ordens por técnico e mês"));
    }

    void crossTabColumnsBeyondItsWidthFollowBelow()
    {
        PipelineSet set = orders(2);
        Element cross = crossTab(60);
        cross.text = QStringLiteral("Responsável");
        // One column per order number gives thirty columns. The month mask is cleared along with
        // this change, because it is meant for dates and the columns are now integers.
        cross.columns = QStringLiteral("OS.CODOS");
        cross.columnFormat = QString();
        const ReportDocument document = ReportEngine(withSummary({cross}), set).run();
        const QString pdf = toPdf(document, "crosstab_slices");
        const QStringList lines = simplifiedLines(pdfprobe::text(pdf));
        // Thirty orders do not fit in 60 mm: each slice heads its columns and
        // repeats the row labels, and the row totals come last.
        QVERIFY2(lines.filter(QRegularExpression("^Responsável( \\d+)+$")).size() > 2,
                 qPrintable(lines.join('\n')));
        // Exactly one heading may end in "Total"; the pattern accepts it with or without order
        // columns before it.
        QVERIFY2(lines.filter(QRegularExpression("^Responsável( \\d+)* Total$")).size() == 1,
                 qPrintable(lines.join('\n')));
        // "Técnico 99" has the 15 even orders out of 30. The match is on the whole line, so no
        // single count may stand beside that total.
        QVERIFY2(lines.contains("Técnico 99 15"), qPrintable(lines.join('\n')));
    }

    void unfinishedOnesSayWhatTheyLack()
    {
        // As the designer places them: no category, no rows and columns yet.
        PipelineSet set = orders();
        Element cross = crossTab();
        // The rows stay set, so this also shows that one missing half is enough to bring up the
        // message.
        cross.columns.clear();
        Element pie = chart(ChartType::Pie, QString(), 0, 40);
        Template tpl = withSummary({cross, pie}, 100);
        // run() must not throw here: the messages are printed in the elements' places so that the
        // rest of the report still comes out.
        const ReportDocument document = ReportEngine(tpl, set).run();
        const QString text = document.pageText(document.pageCount() - 1).simplified();
        QVERIFY2(text.contains("Tabela cruzada: diga o que dá as linhas e as colunas"),
                 qPrintable(text));
        QVERIFY2(text.contains("Gráfico: diga o que separa as barras"), qPrintable(text));
    }

    void misplacedChartsAndCrossTabsAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        // The first column picks the branch that builds the template, and the second is the part
        // of the message that tells one refusal from another.
        QTest::newRow("cross-tab before its rows")
                << "crosstab in detail" << "precisa de todas as suas linhas antes de imprimir";
        QTest::newRow("page scope") << "chart by page" << "não pode contar por página";
        QTest::newRow("two in a band") << "two crosstabs" << "já tem uma tabela cruzada";
    }

    void misplacedChartsAndCrossTabsAreRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        PipelineSet set = orders();
        Template tpl = withSummary({});
        Element cross = crossTab();
        Element byPage = chart(ChartType::Bar, "OS.CONDICAO", 0, 0);
        byPage.scope = AggregateScope::Page;
        if (kind == "crosstab in detail") {
            tpl.bands[0].elements.push_back(cross);
        } else if (kind == "chart by page") {
            tpl.bands[2].elements.push_back(byPage);
        } else {
            // This branch takes whatever kind the two above don't name, so a new data row needs a
            // branch of its own before it. The assignment replaces the band's elements, leaving
            // two cross-tabs and nothing else.
            tpl.bands[2].elements = {cross, cross};
        }
        try {
            // check() has to throw before anything is laid out. If it returns, QFAIL ends the
            // test; an exception of another type isn't caught here and fails it as well.
            ReportEngine(tpl, set).check();
            QFAIL("accepted");
        } catch (const ReportError &error) {
            QVERIFY2(error.message().contains(message), qPrintable(error.message()));
        }
    }
};

QTEST_MAIN(TstBreakdowns)
#include "tst_breakdowns.moc"
