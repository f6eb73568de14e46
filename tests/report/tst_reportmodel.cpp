/*
 * Checks the report template model and the in-memory pipeline without a GUI or a database. Each
 * test builds a small template, page setup or pipeline by hand and compares results with literal
 * values. The tests share no state, so they can run in any order.
 */
#include "ReportFixtures.h"

#include "platform/report/pipeline/MemoryPipeline.h"

#include <QtTest>

using namespace report;
using namespace fixtures;

class TstReportModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newBandsGoWhereTheyPrint()
    {
        Template tpl;
        tpl.bands = {band(BandKind::PageHeader, "Cab", 10, {}),
                     band(BandKind::Detail, "Det", 5, {label("A", 0, 0, 10)}),
                     band(BandKind::PageFooter, "Rod", 8, {})};
        // With header, detail and footer at 0, 1 and 2, a title goes between header and detail
        // (1), a second detail after the first (2), a summary before the page footer (2) and a
        // second page footer at the end (3).
        QCOMPARE(tpl.insertionIndex(BandKind::Title), 1);
        QCOMPARE(tpl.insertionIndex(BandKind::SubDetail), 2);
        QCOMPARE(tpl.insertionIndex(BandKind::Detail), 2);
        QCOMPARE(tpl.insertionIndex(BandKind::PageFooter), 3);
        QCOMPARE(tpl.insertionIndex(BandKind::Summary), 2);
        QCOMPARE(tpl.firstBand(BandKind::Detail)->name, QStringLiteral("Det"));
        QCOMPARE(tpl.firstBand(BandKind::Title), nullptr);
    }

    void uniqueNamesSkipBandsAndElements()
    {
        Template tpl;
        tpl.bands = {band(BandKind::Detail, "Campo1", 5, {label("A", 0, 0, 10)})};
        // The band takes number 1 and this element number 2 in spite of its lower case, so the
        // next free name is Campo3.
        tpl.bands[0].elements[0].name = "campo2";
        QCOMPARE(tpl.uniqueName("Campo"), QStringLiteral("Campo3"));
        QCOMPARE(tpl.band("CAMPO1"), &tpl.bands[0]);
    }

    void copiesCompareEqualUntilChanged()
    {
        Template tpl;
        tpl.bands = {band(BandKind::Detail, "Det", 5, {field("OS.TOTAL", 0, 0, 30, "###,##0.00")})};
        Template copy = tpl;
        QCOMPARE(copy, tpl);
        copy.bands[0].elements[0].geometry.moveLeft(2);
        QVERIFY(!(copy == tpl));
    }

    void printableWidthFollowsPaperAndMargins()
    {
        PageSetup setup;
        setup.paper = Paper::Ledger;
        setup.marginLeft = 10;
        // Only the left margin is set above; the 5 is the right margin's default.
        QCOMPARE(setup.printableWidth(), 381.0 - 10 - 5);
    }

    void memoryPipelineRefills()
    {
        MemoryPipeline text("PipeText", {{"Dados", fb::ColumnType::String, 255},
                                         {"Dados1", fb::ColumnType::String, 10},
                                         {"Dados2", fb::ColumnType::String, 10}});
        // One value short of the three columns, and dropped by clearRows, so the next row must be
        // the only one read.
        text.addRow({"primeira", "a"});
        text.clearRows();
        text.addRow({"segunda", "b", "c"});
        text.open(nullptr);
        QVector<QVariant> row;
        QVERIFY(text.next(row));
        QCOMPARE(row, (QVector<QVariant>{"segunda", "b", "c"}));
        QVERIFY(!text.next(row));
        QCOMPARE(text.fieldIndex("dados2"), 2);
    }

    void captionsInPortuguese()
    {
        QCOMPARE(bandCaption(BandKind::TearOff), QStringLiteral("Canhoto destacável"));
        QCOMPARE(elementCaption(ElementKind::Barcode), QStringLiteral("Código de barras"));
    }
};

QTEST_GUILESS_MAIN(TstReportModel)
#include "tst_reportmodel.moc"
