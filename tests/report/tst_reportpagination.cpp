#include "ReportFixtures.h"

#include "platform/report/layout/ReportEngine.h"
#include "platform/report/pipeline/MemoryPipeline.h"
#include "platform/report/pipeline/PipelineSet.h"

#include <QtTest>

using namespace report;
using namespace fixtures;

namespace {

/// \a counts rows in each city "Cidade A", "Cidade B", ..., sales of 1,00.
PipelineSet salesIn(const QList<int> &counts)
{
    PipelineSet set;
    auto &sales = set.add(
            std::make_unique<MemoryPipeline>("Vendas", QStringList{"CIDADE", "CLIENTE", "VALOR"}));
    for (int city = 0; city < counts.size(); ++city) {
        for (int i = 1; i <= counts[city]; ++i) {
            sales.addRow({QStringLiteral("Cidade %1").arg(QChar(u'A' + city)),
                          QStringLiteral("Cliente %1%2").arg(QChar(u'A' + city)).arg(i), 1.0});
        }
    }
    return set;
}

/// Rows of 10 mm under a 7 mm city header, on pages with 287 mm for them.
Template citiesList()
{
    Template tpl;
    tpl.groups.push_back({QStringLiteral("Cidade"), QStringLiteral("CIDADE"), false, false});
    Element continued = systemValue(SystemValue::Continued, 60, 1, 40);
    tpl.bands = {groupBand(BandKind::GroupHeader, "CabCidade", "Cidade", 7,
                           {field("CIDADE", 0, 1, 50), continued}),
                 band(BandKind::Detail, "Venda", 10, {field("CLIENTE", 5, 0, 80)}, "Vendas")};
    return tpl;
}

QStringList pageLines(const ReportDocument &document, int page)
{
    return document.pageText(page).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class TstReportPagination : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // 27 rows of city A fill 277 mm: city B's header would fit under them,
    // its first row would not.
    void aGroupHeaderIsNotLeftAloneAtThePageFoot_data()
    {
        QTest::addColumn<bool>("keepWithNext");
        QTest::newRow("keeps with its first row (the default)") << true;
        QTest::newRow("left alone when asked") << false;
    }

    void aGroupHeaderIsNotLeftAloneAtThePageFoot()
    {
        QFETCH(bool, keepWithNext);
        PipelineSet set = salesIn({27, 5});
        Template tpl = citiesList();
        tpl.bands[0].keepWithNext = keepWithNext;
        const ReportDocument document = ReportEngine(tpl, set).run();
        QCOMPARE(document.pageCount(), 2);
        const QStringList first = pageLines(document, 0);
        const QStringList second = pageLines(document, 1);
        QCOMPARE(first.last() == QLatin1String("Cidade B"), !keepWithNext);
        // Left alone, it comes again over its rows as any group going on.
        QCOMPARE(second.mid(0, 2),
                 keepWithNext ? QStringList({"Cidade B", "Cliente B1"})
                              : QStringList({"Cidade B", "(continuação)"}));
    }

    // City A's rows go on to a second page: its header comes again there,
    // saying it goes on, and city B's header says nothing of the kind.
    void aGroupHeaderRepeatsOnTheGroupsNextPage()
    {
        PipelineSet set = salesIn({40, 3});
        const ReportDocument document = ReportEngine(citiesList(), set).run();
        QCOMPARE(document.pageCount(), 2);
        const QStringList second = pageLines(document, 1);
        QCOMPARE(second.mid(0, 3), QStringList({"Cidade A", "(continuação)", "Cliente A29"}));
        QVERIFY(second.contains(QStringLiteral("Cidade B")));
        QCOMPARE(second.count(QStringLiteral("(continuação)")), 1);
        QCOMPARE(pageLines(document, 0).count(QStringLiteral("(continuação)")), 0);

        Template once = citiesList();
        once.bands[0].repeat = false;
        PipelineSet again = salesIn({40, 3});
        QCOMPARE(pageLines(ReportEngine(once, again).run(), 1).first(),
                 QStringLiteral("Cliente A29"));
    }

    // The 70 parts of one order: page 2 starts with the list's heading.
    void aSubDetailHeaderRepeatsOnTheListsNextPage()
    {
        PipelineSet set;
        auto &orders = set.add(std::make_unique<MemoryPipeline>("OS", QStringList{"CODOS"}));
        orders.addRow({7});
        auto &parts = set.add(std::make_unique<MemoryPipeline>(
                "Produtos", QStringList{"CODOS", "DESCRICAO"}));
        parts.setMaster("OS");
        parts.setLinkFields({"CODOS"});
        for (int i = 1; i <= 70; ++i)
            parts.addRow({7, QStringLiteral("Peça %1").arg(i)});
        Template tpl;
        tpl.bands = {band(BandKind::Detail, "Ordem", 10, {field("'O.S. ' & CODOS", 0, 0, 50)},
                          "OS"),
                     band(BandKind::SubDetailHeader, "CabPecas", 6,
                          {label("Código", 0, 0, 20), label("Descrição", 22, 0, 60),
                           systemValue(SystemValue::Continued, 90, 0, 40)},
                          "Produtos"),
                     band(BandKind::SubDetail, "Peca", 5, {field("DESCRICAO", 22, 0, 60)},
                          "Produtos")};
        const ReportDocument document = ReportEngine(tpl, set).run();
        QCOMPARE(document.pageCount(), 2);
        QCOMPARE(pageLines(document, 1).mid(0, 3),
                 QStringList({"Código", "Descrição", "(continuação)"}));
    }

    // Rows whose text grew to three lines: the one at a page's foot moves
    // whole to the next page rather than leave a line behind.
    void aRowThatGrewALittleMovesWhole()
    {
        PipelineSet set;
        auto &rows = set.add(std::make_unique<MemoryPipeline>("Itens", QStringList{"TEXTO"}));
        for (int i = 1; i <= 60; ++i)
            rows.addRow({QStringLiteral("Linha %1: troca da tela e do conector").arg(i)});
        Template tpl;
        tpl.bands = {
                band(BandKind::Detail, "Item", 4, {field("TEXTO", 0, 0, 22, {}, 4)}, "Itens")};
        const ReportDocument document = ReportEngine(tpl, set).run();
        QVERIFY(document.pageCount() > 1);
        for (int p = 0; p < document.pageCount(); ++p) {
            const QStringList lines = pageLines(document, p);
            QVERIFY2(lines.first().startsWith(QLatin1String("Linha ")), qPrintable(lines.first()));
            QVERIFY2(!lines.last().startsWith(QLatin1String("Linha ")), qPrintable(lines.last()));
        }
    }

    // City B does not fit under city A and moves whole to page 2: page 1's
    // footer still names the last sale on page 1.
    void thePageFooterShowsTheLastRowOfItsPage()
    {
        PipelineSet set = salesIn({20, 10});
        Template tpl = citiesList();
        tpl.groups[0].keepTogether = true;
        tpl.bands.push_back(band(BandKind::PageFooter, "Rodape", 8,
                                 {field("'Última venda: ' & Vendas.CLIENTE", 0, 1, 120)}));
        const ReportDocument document = ReportEngine(tpl, set).run();
        QCOMPARE(document.pageCount(), 2);
        QCOMPARE(pageLines(document, 0).last(), QStringLiteral("Última venda: Cliente A20"));
        QCOMPARE(pageLines(document, 1).last(), QStringLiteral("Última venda: Cliente B10"));
    }
};

QTEST_MAIN(TstReportPagination)
#include "tst_reportpagination.moc"
