/*
 * Checks the figures that the engine works out while it lays a report out: sums, counts and
 * averages by report, group and page. Each test fills a MemoryPipeline, describes the bands in a
 * Template, runs ReportEngine and reads the printed texts back through simplifiedLines. The scope
 * of an element says where its figure starts over, and its band or the running flag whether it
 * covers everything or only the rows so far. The expected lists rely on texts coming out band by
 * band and, within a band, in the order its elements were given.
 */
#include "ReportFixtures.h"

#include "platform/report/layout/ReportEngine.h"
#include "platform/report/pipeline/MemoryPipeline.h"
#include "platform/report/pipeline/PipelineSet.h"

#include <QtTest>

using namespace report;
using namespace fixtures;

namespace {

// Sets the flag on an element made by calc, placed at the top of its band. In a page header or
// footer, a Report sum then gives the amount reached at that point of the report.
Element running(Aggregate function, const QString &expression, AggregateScope scope, double x,
                double width, const QString &format = QString())
{
    Element e = calc(function, expression, scope, x, 0, width, format);
    e.running = true;
    return e;
}

// Returns the texts of one page exactly as stored, neither sorted nor trimmed, so the order of the
// engine is part of what the tests compare.
QStringList simplifiedLines(const ReportDocument &document, int page)
{
    QStringList lines;
    for (const TextRun &run : document.page(page).items.texts)
        lines << run.text;
    return lines;
}

} // namespace

class TstReportTotals : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // In the detail band a sum is the sum so far, a count the line number;
    // by group they start over with each city.
    void runningTotalsAndLineNumbersInTheDetail()
    {
        PipelineSet set;
        auto &sales = set.add(std::make_unique<MemoryPipeline>(
                "Vendas", QStringList{"CIDADE", "CLIENTE", "VALOR"}));
        // The rows of a city stand together, so each city opens one group and gets one header.
        sales.addRow({"Campinas", "Ana", 100.0});
        sales.addRow({"Campinas", "Bia", 250.5});
        sales.addRow({"Campinas", "Caio", 1000.0});
        sales.addRow({"Santos", "Davi", 40.0});
        sales.addRow({"Santos", "Eva", 60.0});
        Template tpl;
        tpl.groups.push_back({QStringLiteral("Cidade"), QStringLiteral("CIDADE"), false, false});
        // A count with no expression counts rows. Tied to the group "Cidade", it starts again at 1
        // for Davi, the first row of Santos.
        Element line = calc(Aggregate::Count, QString(), AggregateScope::Group, 0, 0, 10);
        line.group = QStringLiteral("Cidade");
        // Not a running figure although its header is printed before the rows: it must already say
        // 1.350,50, which is 100 + 250,50 + 1000.
        Element cityTotal = calc(Aggregate::Sum, "VALOR", AggregateScope::Group, 80, 0, 30,
                                 "###,##0.00");
        cityTotal.group = QStringLiteral("Cidade");
        // In the detail band the Report sum runs on across cities, from 1.350,50 at Caio to
        // 1.390,50 at Davi. The average names no group yet starts over with the city: 350,50 / 2
        // gives 175,25 for Bia, 1350,50 / 3 is rounded to 450,17 for Caio, and Davi begins at
        // 40,00.
        tpl.bands = {groupBand(BandKind::GroupHeader, "CabCidade", "Cidade", 6,
                               {field("CIDADE", 0, 0, 40), cityTotal}),
                     band(BandKind::Detail, "Venda", 5,
                          {line, field("CLIENTE", 12, 0, 30),
                           calc(Aggregate::Sum, "VALOR", AggregateScope::Report, 50, 0, 30,
                                "###,##0.00"),
                           calc(Aggregate::Average, "VALOR", AggregateScope::Group, 80, 0, 30,
                                "###,##0.00")},
                          "Vendas"),
                     band(BandKind::Summary, "Resumo", 6,
                          {calc(Aggregate::Sum, "VALOR", AggregateScope::Report, 50, 0, 30,
                                "###,##0.00")})};
        const ReportDocument document = ReportEngine(tpl, set).run();
        QCOMPARE(simplifiedLines(document, 0),
                 QStringList({"Campinas", "1.350,50",               // the header: whole group
                              "1", "Ana", "100,00", "100,00",       //
                              "2", "Bia", "350,50", "175,25",       // so far: sum, average
                              "3", "Caio", "1.350,50", "450,17",    //
                              "Santos", "100,00",                   //
                              "1", "Davi", "1.390,50", "40,00",     // line numbers start over
                              "2", "Eva", "1.450,50", "50,00",      //
                              "1.450,50"}));                        // the summary: whole report
    }

    // 60 sales of 1 to 60 on pages of some 26 rows: each page footer says
    // what the pages so far add up to and what this page does, the next
    // page header carries it.
    void pageTotalsAreCarriedToTheNextPage()
    {
        PipelineSet set;
        auto &sales = set.add(std::make_unique<MemoryPipeline>("Vendas",
                                                               QStringList{"CLIENTE", "VALOR"}));
        for (int i = 1; i <= 60; ++i)
            sales.addRow({QStringLiteral("Cliente %1").arg(i), double(i)});
        // The same running sum stands in header and footer. They differ only in the moment they
        // are printed: before the rows of the page and after them.
        Element carried = running(Aggregate::Sum, "Vendas.VALOR", AggregateScope::Report, 100, 40,
                                  "'Transporte: '###,##0.00");
        Element toCarry = running(Aggregate::Sum, "Vendas.VALOR", AggregateScope::Report, 100, 40,
                                  "'A transportar: '###,##0.00");
        // Page scope starts over on each page, so this says what the page itself adds.
        Element pageTotal = calc(Aggregate::Sum, "Vendas.VALOR", AggregateScope::Page, 40, 0, 40,
                                 "'Página: '###,##0.00");
        Template tpl;
        tpl.bands = {band(BandKind::PageHeader, "Cab", 8, {carried}),
                     band(BandKind::Detail, "Venda", 10,
                          {field("CLIENTE", 0, 0, 40), field("VALOR", 50, 0, 30)}, "Vendas"),
                     band(BandKind::PageFooter, "Rodape", 8, {pageTotal, toCarry})};
        const ReportDocument document = ReportEngine(tpl, set).run();
        // Three pages at least, so that one in the middle both receives an amount and passes one
        // on.
        QVERIFY(document.pageCount() >= 3);

        // The sum of the pages already checked, taken from the rows actually printed. The test
        // thus holds wherever the page breaks fall.
        double before = 0;
        for (int p = 0; p < document.pageCount(); ++p) {
            const QStringList lines = simplifiedLines(document, p);
            double onPage = 0;
            for (int i = 0; i + 1 < lines.size(); ++i) {
                if (lines[i].startsWith(QLatin1String("Cliente ")))
                    onPage += lines[i + 1].toDouble();
            }
            // Writes amounts as the formats above print them in Brazil: 1830 becomes 1.830,00.
            const auto money = [](double value) {
                return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(value, 'f', 2);
            };
            // The header is compared before the rows of this page are added and the footer after.
            // If the first page held 26 rows, its header would say 0,00, its footer 351,00 and the
            // next header 351,00 again.
            QCOMPARE(lines.first(), QStringLiteral("Transporte: ") + money(before));
            before += onPage;
            QCOMPARE(lines.mid(lines.size() - 2),
                     QStringList({QStringLiteral("Página: ") + money(onPage),
                                  QStringLiteral("A transportar: ") + money(before)}));
        }
        // 60 × 61 / 2 = 1830: no row was lost or printed twice at a page break.
        QCOMPARE(before, 1830.0);
    }
};

QTEST_MAIN(TstReportTotals)
#include "tst_reporttotals.moc"
