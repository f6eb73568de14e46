/*
 * Checks that a report's data reaches XLSX and CSV files as values and not as printed text. The
 * rows of sales() and the layout of salesList() go through runKeepingTable, whose document keeps
 * the values beside the pages; the exports write them to a temporary directory and the tests read
 * the files back. One test goes through ReportPreview, which gets the values from a second run,
 * and another fills a table by hand to pass the row limit of a sheet. The single formats and texts
 * are checked directly, value by value.
 */
#include "ReportFixtures.h"
#include "support/XlsxProbe.h"

#include "platform/report/ReportError.h"
#include "platform/report/layout/ReportEngine.h"
#include "platform/report/output/SheetExport.h"
#include "platform/report/output/SheetValues.h"
#include "platform/report/pipeline/MemoryPipeline.h"
#include "platform/report/pipeline/PipelineSet.h"
#include "platform/report/preview/ReportPreview.h"

#include <QtTest>

using namespace report;
using namespace fixtures;

namespace {

// Long for a column of width 30; the exports must carry it whole, whatever the page shows of it.
const QString kLongName = QStringLiteral("Fábio Henrique de Albuquerque Vasconcelos");

// Each row brings a case of its own: a plain one, a long name with decimals, a semicolon inside a
// text, and last quotes, a line break, no city, a date before 1900 and a negative amount. The
// amounts add up to 1257.25, which the test of the total relies on.
PipelineSet sales()
{
    PipelineSet set;
    auto &sales = set.add(std::make_unique<MemoryPipeline>(
            "Vendas", QVector<PipelineField>{{"CODIGO", fb::ColumnType::Integer},
                                             {"CLIENTE", fb::ColumnType::String},
                                             {"CIDADE", fb::ColumnType::String},
                                             {"DATA", fb::ColumnType::Date},
                                             {"VALOR", fb::ColumnType::Double},
                                             {"QTD", fb::ColumnType::Double}}));
    sales.addRow({1, "Ana", "Campinas", QDate(2025, 3, 5), 1000.0, 2.0});
    sales.addRow({2, kLongName, "Santos", QDate(2024, 12, 31), 250.5, 1.5});
    sales.addRow({3, "Caio; Cia", "Sorocaba", QDate(2025, 1, 10), 7.25, 3.0});
    sales.addRow({4, "Dário \"DJ\"\nFilho", QVariant(), QDate(1899, 5, 1), -0.5, 1.0});
    return set;
}

/// A list whose name and city stand in one column on two lines, as shops
/// lay out their lists, with a total under it and the company above it.
Template salesList()
{
    Element value = field("VALOR", 72, 0, 25, "###,##0.00");
    value.align = HAlign::Right;
    Template tpl;
    // CLIENTE and CIDADE both start at x 17, the city 5 lower, under the one heading "Cliente".
    // The city therefore has no heading of its own, and the exports have to tell the two apart.
    tpl.bands = {band(BandKind::PageHeader, "Cab", 8, {label("Empresa Modelo", 0, 0, 80)}),
                 band(BandKind::ColumnHeader, "Colunas", 6,
                      {label("Código", 0, 0, 15), label("Cliente", 17, 0, 30),
                       label("Data", 50, 0, 20), label("Valor", 72, 0, 25),
                       label("Qtd", 100, 0, 15)}),
                 band(BandKind::Detail, "Venda", 10,
                      {field("CODIGO", 0, 0, 15), field("CLIENTE", 17, 0, 30),
                       field("Vendas.CIDADE", 17, 5, 30), field("DATA", 50, 0, 20, "dd/mm/yy"),
                       value, field("QTD", 100, 0, 15, "##0.##")},
                      "Vendas"),
                 band(BandKind::Summary, "Resumo", 6,
                      {label("Total", 0, 0, 15),
                       calc(Aggregate::Sum, "VALOR", AggregateScope::Report, 72, 0, 25,
                            "###,##0.00")}),
                 band(BandKind::PageFooter, "Rodape", 6,
                      {systemValue(SystemValue::PageOfPages, 150, 0, 50)})};
    return tpl;
}

// Without keepTable the document holds no values for a sheet, and an export from it throws. The
// set may be run again: previewExportsFromARunThatKeepsTheValues reads the same one three times.
ReportDocument runKeepingTable(const Template &tpl, PipelineSet &set)
{
    RunOptions options;
    options.keepTable = true;
    return ReportEngine(tpl, set).run(options);
}

// The day number by which Excel stores a date. Counting from 30 December 1899 allows for the 29
// February 1900 that Excel counts though it did not exist, so dates from March 1900 on agree: 5
// March 2025 is 45721.
QString serial(const QDate &date)
{
    return QString::number(QDate(1899, 12, 30).daysTo(date));
}

} // namespace

class TstSpreadsheets : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests, so each must write under file names of its own. The directory goes away
    // with the test object.
    QTemporaryDir m_dir;

private Q_SLOTS:
    void reportSheetHasTypedCellsOneColumnPerField()
    {
        PipelineSet set = sales();
        const QString path = m_dir.filePath("vendas.xlsx");
        exportXlsx(runKeepingTable(salesList(), set), path);
        const xlsxprobe::Sheet sheet = xlsxprobe::read(path);

        // The column header once, four sales and the total: no page header or footer.
        QCOMPARE(sheet.rows.size(), size_t(6));
        const xlsxprobe::Row &heading = sheet.rows[0];
        QCOMPARE(heading.at("A").value, QStringLiteral("Código"));
        QCOMPARE(heading.at("B").value, QStringLiteral("Cliente"));
        // "Data" stands in D and not in C, because the city takes the column after the name even
        // without a heading.
        QCOMPARE(heading.at("D").value, QStringLiteral("Data"));
        QCOMPARE(heading.at("E").value, QStringLiteral("Valor"));

        const xlsxprobe::Row &ana = sheet.rows[1];
        // "n" marks a number and "s" a text. Numbers and dates must be of the first kind, or a
        // spreadsheet could not add or sort them.
        QCOMPARE(ana.at("A").type, QStringLiteral("n"));
        QCOMPARE(ana.at("A").value, QStringLiteral("1"));
        // Name and city, one above the other on paper, each in a cell of its own.
        QCOMPARE(ana.at("B").value, QStringLiteral("Ana"));
        QCOMPARE(ana.at("C").value, QStringLiteral("Campinas"));
        QCOMPARE(ana.at("D").type, QStringLiteral("n"));
        // A date is stored as its day number; only the format makes it look like a date.
        QCOMPARE(ana.at("D").value, serial(QDate(2025, 3, 5)));
        QCOMPARE(ana.at("D").format, QStringLiteral("dd/mm/yy"));
        // A whole amount takes the field's format like any other.
        QCOMPARE(ana.at("E").value, QStringLiteral("1000"));
        QCOMPARE(ana.at("E").format, QStringLiteral("###,##0.00"));
        // Optional decimals: a whole quantity shows no decimal point, as on paper.
        QCOMPARE(ana.at("F").format, QStringLiteral("##0"));

        const xlsxprobe::Row &fabio = sheet.rows[2];
        QCOMPARE(fabio.at("B").value, kLongName);
        QCOMPARE(fabio.at("E").value, QStringLiteral("250.5"));
        QCOMPARE(fabio.at("E").format, QStringLiteral("###,##0.00"));
        // The format is chosen cell by cell: 1.5 keeps the optional decimals that the whole
        // quantity 2 above had to lose.
        QCOMPARE(fabio.at("F").format, QStringLiteral("##0.##"));

        const xlsxprobe::Row &dario = sheet.rows[4];
        QCOMPARE(dario.at("B").value, QStringLiteral("Dário \"DJ\"\nFilho"));
        // A null value leaves no cell at all, not an empty text.
        QVERIFY(!dario.count("C"));
        // Excel's calendar starts in 1900: an older date stays the text printed.
        QCOMPARE(dario.at("D").type, QStringLiteral("s"));
        // The year is written in full, though the field's format gives it two digits.
        QCOMPARE(dario.at("D").value, QStringLiteral("01/05/1899"));

        const xlsxprobe::Row &total = sheet.rows[5];
        QCOMPARE(total.at("A").value, QStringLiteral("Total"));
        QCOMPARE(total.at("E").type, QStringLiteral("n"));
        // The total goes in as a number too: 1000 + 250.5 + 7.25 - 0.5.
        QCOMPARE(total.at("E").value, QStringLiteral("1257.25"));
        QCOMPARE(total.at("E").format, QStringLiteral("###,##0.00"));
    }

    void dataOnlySheetLeavesHeadersAndFootersOut()
    {
        PipelineSet set = sales();
        const QString path = m_dir.filePath("dados.xlsx");
        exportXlsx(runKeepingTable(salesList(), set), path, SheetContent::DataOnly);
        const xlsxprobe::Sheet sheet = xlsxprobe::read(path);
        // The captions and the four sales; the total row is gone as well.
        QCOMPARE(sheet.rows.size(), size_t(5));
        QStringList captions;
        for (const auto &[column, cell] : sheet.rows[0])
            captions << cell.value;
        // Fields under a heading come first, in the order of their headings. The city has none, so
        // it goes last under its field name, which moves the date to C and the amount to D, unlike
        // in the full sheet above.
        QCOMPARE(captions, (QStringList{"Código", "Cliente", "Data", "Valor", "Qtd", "CIDADE"}));
        QCOMPARE(sheet.rows[1].at("A").value, QStringLiteral("1"));
        QCOMPARE(sheet.rows[1].at("C").format, QStringLiteral("dd/mm/yy"));
        QCOMPARE(sheet.rows[4].at("D").value, QStringLiteral("-0.5"));
        QCOMPARE(sheet.rows[3].at("F").value, QStringLiteral("Sorocaba"));
        // Six columns by five rows, captions included. Freezing at A2 keeps the caption row in
        // view while the sales scroll.
        QCOMPARE(sheet.autoFilter, QStringLiteral("A1:F5"));
        QCOMPARE(sheet.frozen, QStringLiteral("A2"));
    }

    void csvForBrazilianSpreadsheets()
    {
        PipelineSet set = sales();
        const QString path = m_dir.filePath("dados.csv");
        exportCsv(runKeepingTable(salesList(), set), path);
        QFile file(path);
        // Opened without the Text flag, so that line ends are compared as the bytes written.
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The UTF-8 byte order mark, by which Excel recognises the encoding; without it accented
        // letters can come out wrong. The comparison below skips its three bytes.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        // A semicolon separates the fields because the comma is the decimal sign. A text holding a
        // semicolon, a quote or a line break is quoted and its quotes doubled. The break inside
        // stays a bare LF while each record ends in CRLF, and the null city leaves the last field
        // empty.
        QCOMPARE(QString::fromUtf8(bytes.mid(3)),
                 QStringLiteral("Código;Cliente;Data;Valor;Qtd;CIDADE\r\n"
                                "1;Ana;05/03/2025;1000,00;2;Campinas\r\n"
                                "2;%1;31/12/2024;250,50;1,5;Santos\r\n"
                                "3;\"Caio; Cia\";10/01/2025;7,25;3;Sorocaba\r\n"
                                "4;\"Dário \"\"DJ\"\"\nFilho\";01/05/1899;-0,50;1;\r\n")
                         .arg(kLongName));
    }

    void previewExportsFromARunThatKeepsTheValues()
    {
        PipelineSet set = sales();
        const Template tpl = salesList();
        // Run without keepTable, as for mere viewing, so the first export has no values to write
        // and must throw.
        ReportPreview preview(ReportEngine(tpl, set).run());
        const QString path = m_dir.filePath("previa.csv");
        QVERIFY_THROWS_EXCEPTION(ReportError, preview.exportTo(path));
        int runs = 0;
        // Called once for each export, hence two runs below. The lambda refers to tpl, set and
        // runs, so the preview may only export while they live.
        preview.setTableRun([&] {
            ++runs;
            return runKeepingTable(tpl, set);
        });
        preview.exportTo(path);
        preview.exportTo(m_dir.filePath("previa.xlsx"), SheetContent::DataOnly);
        QCOMPARE(runs, 2);
        QCOMPARE(xlsxprobe::read(m_dir.filePath("previa.xlsx")).rows.size(), size_t(5));
        QVERIFY(QFileInfo(path).size() > 100);
    }

    // The first two columns go in, the other two come out: the format for Excel and the text for
    // the CSV file.
    void formatsAndTextsOfValues_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("excel");
        QTest::addColumn<QString>("csv");
        // The CSV text has a decimal comma but no thousands separator.
        QTest::newRow("amount") << QVariant(1234.5) << "###,##0.00" << "###,##0.00" << "1234,50";
        // The format sets the least number of decimals in a CSV, not the most: 2.675 is not
        // rounded to 2,68, while the 7 below is filled up to 7,00.
        QTest::newRow("more decimals than shown")
                << QVariant(2.675) << "0.00" << "0.00" << "2,675";
        QTest::newRow("whole number, two decimals")
                << QVariant(qint64(7)) << "0.00" << "0.00" << "7,00";
        QTest::newRow("optional decimals, whole") << QVariant(12.0) << "##0.##" << "##0" << "12";
        QTest::newRow("optional decimals") << QVariant(12.5) << "##0.##" << "##0.##" << "12,5";
        // Unescaped, the sign would make Excel multiply by 100 and show 1500%. The CSV leaves it
        // out, so that the field remains a number.
        QTest::newRow("a percent sign is text on paper")
                << QVariant(15.0) << "###,##0.00%" << "###,##0.00\\%" << "15,00";
        // Quoted text becomes single characters, each behind a backslash, the space included; the
        // CSV leaves it out.
        QTest::newRow("quoted text") << QVariant(-5.0) << "'R$ '###,##0.00"
                                     << "\\R\\$\\ ###,##0.00" << "-5,00";
        QTest::newRow("no format") << QVariant(0.1) << "" << "" << "0,1";
        // The template writes minutes as nn, Excel as mm. The CSV keeps the 30 seconds that the
        // format does not show.
        QTest::newRow("minutes")
                << QVariant(QDateTime(QDate(2025, 3, 5), QTime(8, 5, 30))) << "dd/mm/yyyy hh:nn"
                << "dd/mm/yyyy hh:mm" << "05/03/2025 08:05:30";
        QTest::newRow("date of no format") << QVariant(QDate(2025, 3, 5)) << "" << "dd/mm/yyyy"
                                           << "05/03/2025";
        // A format that does not suit the value is passed over, and the date gets the same default
        // as one without a format.
        QTest::newRow("date under a number format")
                << QVariant(QDate(2025, 3, 5)) << "###,##0" << "dd/mm/yyyy" << "05/03/2025";
        QTest::newRow("time") << QVariant(QTime(8, 5)) << "" << "hh:mm" << "08:05";
        // Digits held as text stay text, so the leading zeros survive.
        QTest::newRow("text") << QVariant("000123") << "" << "" << "000123";
        QTest::newRow("picture") << QVariant(QByteArray("\x89PNG")) << "" << "" << "";
    }

    void formatsAndTextsOfValues()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, format);
        QFETCH(QString, excel);
        QFETCH(QString, csv);
        QCOMPARE(excelFormat(format, value), excel);
        QCOMPARE(csvText(value, format), csv);
    }

    void rowsPastExcelsLastGoOnASecondSheet()
    {
        // The table is filled directly, with no engine run and no pages behind it; a data-only
        // export needs nothing else.
        ReportDocument document;
        ReportTable &table = document.keepTable();
        TableField number;
        number.kind = int(BandKind::Detail);
        number.caption = QStringLiteral("Número");
        table.fields = {number};
        table.bandFields = {{0}};
        // A sheet ends at row 1048576. With one row spent on the caption, the first sheet takes
        // 1048575 of these 1048600 records and leaves 25, which with a caption of their own make
        // the 26 rows expected below.
        const int rows = 1048576 + 24;
        table.records.reserve(size_t(rows));
        for (int i = 1; i <= rows; ++i)
            table.records.push_back({0, {QVariant(i)}});
        const QString path = m_dir.filePath("longa.xlsx");
        exportXlsx(document, path, SheetContent::DataOnly);
        QCOMPARE(xlsxprobe::sheetNames(path), (QStringList{"Relatório", "Relatório 2"}));
        const xlsxprobe::Sheet second = xlsxprobe::read(path, 2);
        QCOMPARE(second.rows.size(), size_t(26));
        QCOMPARE(second.rows.front().at("A").value, QStringLiteral("Número"));
        QCOMPARE(second.rows.back().at("A").value, QString::number(rows));
    }

    void aFileThatCannotBeWrittenIsReported()
    {
        PipelineSet set = sales();
        // The values are kept here, so the only thing left to fail is the path, whose folders do
        // not exist.
        const ReportDocument document = runKeepingTable(salesList(), set);
        const QString missing = m_dir.filePath("nao/existe/dados");
        QVERIFY_THROWS_EXCEPTION(ReportError, exportXlsx(document, missing + ".xlsx"));
        QVERIFY_THROWS_EXCEPTION(ReportError, exportCsv(document, missing + ".csv"));
    }
};

QTEST_MAIN(TstSpreadsheets)
#include "tst_spreadsheets.moc"
