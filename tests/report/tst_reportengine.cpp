/*
 * Runs the report engine on small in-memory data and checks what lands on the pages. A typical
 * test fills a PipelineSet, builds a Template from bands, lets ReportEngine::run turn both into a
 * ReportDocument, then inspects that document directly or exports it and reads the result back
 * through pdfprobe. Expected texts and page counts are worked out from the rows of ordersWithLines
 * and salesByCity, so changing a row there changes the results of several tests. Templates and
 * expressions that cannot work are expected to end in a ReportError instead of a document.
 */
#include "ReportFixtures.h"
#include "support/PdfProbe.h"

#include "platform/report/ReportError.h"
#include "platform/report/layout/ReportEngine.h"
#include "platform/report/output/ReportExport.h"
#include "platform/report/pipeline/MemoryPipeline.h"
#include "platform/report/pipeline/PipelineSet.h"

#include <QBuffer>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QtTest>

using namespace report;
using namespace fixtures;

namespace {

/// Orders with their parts and services, linked by CODOS.
PipelineSet ordersWithLines()
{
    // Order 1 has two parts and one service, order 2 one part and no service, order 3 two of both.
    // The parts add up to 135.50, 80.00 and 224.90, the totals the sub-detail test expects.
    PipelineSet set;
    // The set takes over the pipeline; rows are filled in through the reference that add returns.
    auto &orders = set.add(std::make_unique<MemoryPipeline>("OS", QStringList{"CODOS", "CLIENTE"}));
    orders.addRow({1, "Ana Souza"});
    orders.addRow({2, "Bruno Lima"});
    orders.addRow({3, "Carla Dias"});
    auto &parts = set.add(
            std::make_unique<MemoryPipeline>("Produtos",
                                             QStringList{"CODOS", "DESCRICAO", "VALOR"}));
    // Master and link field tie a part to its order: a row prints under the order whose CODOS has
    // the same value.
    parts.setMaster("OS");
    parts.setLinkFields({"CODOS"});
    parts.addRow({1, "Fonte ATX", 120.0});
    parts.addRow({1, "Cabo SATA", 15.5});
    parts.addRow({2, "Teclado", 80.0});
    parts.addRow({3, "Memória 8GB", 199.9});
    parts.addRow({3, "Pasta térmica", 25.0});
    auto &services = set.add(
            std::make_unique<MemoryPipeline>("Servicos", QStringList{"CODOS", "DESCRICAO"}));
    services.setMaster("OS");
    services.setLinkFields({"CODOS"});
    services.addRow({1, "Limpeza interna"});
    services.addRow({3, "Formatação"});
    services.addRow({3, "Backup"});
    return set;
}

/// Sales by city: Campinas 3 rows, Santos 2, Sorocaba 1.
PipelineSet salesByCity()
{
    // Rows of one city stand next to each other, as the group tests need. The sums are Campinas
    // 1350.50, Santos 100.00 and Sorocaba 7.25, together 1457.75.
    PipelineSet set;
    auto &sales = set.add(
            std::make_unique<MemoryPipeline>("Vendas", QStringList{"CIDADE", "CLIENTE", "VALOR"}));
    sales.addRow({"Campinas", "Ana", 100.0});
    sales.addRow({"Campinas", "Bia", 250.5});
    sales.addRow({"Campinas", "Caio", 1000.0});
    sales.addRow({"Santos", "Davi", 40.0});
    sales.addRow({"Santos", "Eva", 60.0});
    sales.addRow({"Sorocaba", "Fábio", 7.25});
    return set;
}

// The height of 8 mm is repeated in the calls of verifyFooterFree and in the sums of free space in
// the tests, so a change here has to be made there too.
Band pageFooter()
{
    return band(BandKind::PageFooter, "Rodape", 8,
                {systemValue(SystemValue::PageOfPages, 150, 1, 50, HAlign::Right)});
}

/// Lines of the text with runs of spaces made single, for comparisons.
QStringList lines(const QString &text)
{
    // Folding spaces also removes the indent that expressions such as '  peça: ' print, so a
    // comparison covers the words and their order but not their position.
    QStringList out;
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.simplified();
        if (!line.isEmpty())
            out << line;
    }
    return out;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot it is named after. The helpers stand in the plain private section so that they are not run
// as tests.
class TstReportEngine : public QObject
{
    Q_OBJECT

private:
    // One folder for the whole run, deleted together with the test object. The tests keep their
    // files apart by name.
    QTemporaryDir m_dir;

    // Returns the path so that the caller can hand the file to pdfprobe. Data rows of one test
    // share a name, so a PDF has to be read before the next row writes its own.
    QString toPdf(const ReportDocument &document, const QString &name)
    {
        const QString path = m_dir.filePath(name + QStringLiteral(".pdf"));
        exportPdf(document, path);
        return path;
    }

    /// Asserts that nothing but the page footer reaches into its room.
    static void verifyFooterFree(const ReportDocument &document, const PageSetup &setup,
                                 double footerHeight)
    {
        // Measured in millimetres from the top edge of the sheet: 297 high, less a 5 mm margin and
        // an 8 mm footer, gives 284.
        const double limit = setup.pageSize().height() - setup.marginBottom - footerHeight;
        for (int p = 0; p < document.pageCount(); ++p) {
            const Page &page = document.page(p);
            for (const BandMark &mark : page.bands) {
                if (mark.kind == int(BandKind::PageFooter))
                    continue;
                // A mark describes the slice of the page's texts that its band placed, from
                // firstText on for textCount entries. A band without text has an empty slice.
                // Boxes, lines and images are not looked at.
                for (int i = mark.firstText; i < mark.firstText + mark.textCount; ++i) {
                    const TextRun &run = page.items.texts[size_t(i)];
                    // The 0.01 mm absorbs rounding. A failed check returns from this helper alone;
                    // the calling test runs on, though it is already marked as failed.
                    QVERIFY2(run.box.bottom() <= limit + 0.01,
                             qPrintable(QStringLiteral("\"%1\" on page %2 ends at %3 mm, below %4")
                                                .arg(run.text)
                                                .arg(p + 1)
                                                .arg(run.box.bottom())
                                                .arg(limit)));
                }
            }
        }
    }

private Q_SLOTS:
    // Under a master row the sub-details print in the order of their bands: the parts, their
    // total, then the services. The footer names the Produtos pipeline, which places it after the
    // last part of the order.
    void masterPrintsEverySubDetailRowUnderIt()
    {
        PipelineSet set = ordersWithLines();
        Template tpl;
        Band parts = band(BandKind::SubDetail, "Pecas", 5,
                          {field("'  peça: ' & Produtos.DESCRICAO", 10, 0, 100),
                           field("Produtos.VALOR", 120, 0, 30, "###,##0.00")},
                          "Produtos");
        Band services = band(BandKind::SubDetail, "Servicos", 5,
                             {field("'  serviço: ' & Servicos.DESCRICAO", 10, 0, 100)}, "Servicos");
        // The Pipeline scope starts again under each order: order 2 shows 80,00 and not 135,50 +
        // 80,00 = 215,50.
        tpl.bands = {
                band(BandKind::Detail, "Ordem", 7,
                     {field("'Ordem ' & CODOS & ' - ' & CLIENTE", 0, 1, 150)}, "OS"),
                parts,
                band(BandKind::SubDetailFooter, "TotalPecas", 6,
                     {label("Total peças:", 60, 0, 40),
                      calc(Aggregate::Sum, "Produtos.VALOR", AggregateScope::Pipeline, 120, 0, 30,
                           "###,##0.00")},
                     "Produtos"),
                services,
        };
        const QString pdf = toPdf(ReportEngine(tpl, set).run(), "subdetails");
        // Order 2 has no service, so its total is followed directly by order 3. In the pattern the
        // comma groups thousands and the point marks decimals; on paper the two are swapped.
        const QStringList expected = {"Ordem 1 - Ana Souza",       "peça: Fonte ATX 120,00",
                                      "peça: Cabo SATA 15,50",     "Total peças: 135,50",
                                      "serviço: Limpeza interna",  "Ordem 2 - Bruno Lima",
                                      "peça: Teclado 80,00",       "Total peças: 80,00",
                                      "Ordem 3 - Carla Dias",      "peça: Memória 8GB 199,90",
                                      "peça: Pasta térmica 25,00", "Total peças: 224,90",
                                      "serviço: Formatação",       "serviço: Backup"};
        QCOMPARE(lines(pdfprobe::text(pdf)), expected);
    }

    // Covers totals that stand before the rows they add up. The title shows the report's sum and
    // the city header that of its city, so both must be known before the first detail row is
    // printed.
    void groupFootersAndASumInTheGroupHeader()
    {
        PipelineSet set = salesByCity();
        Template tpl;
        tpl.groups.push_back({"Cidade", "CIDADE", false, false});
        Element headerSum = calc(Aggregate::Sum, "VALOR", AggregateScope::Group, 100, 0, 40,
                                 "###,##0.00");
        // The sum in the header is told which group it totals. Count and Max in the group footer
        // are given no group here and still cover just their own city.
        headerSum.group = "Cidade";
        tpl.bands = {
                band(BandKind::Title, "Titulo", 8,
                     {label("Vendas por cidade - total", 0, 0, 80),
                      calc(Aggregate::Sum, "VALOR", AggregateScope::Report, 100, 0, 40,
                           "###,##0.00")}),
                groupBand(BandKind::GroupHeader, "CabCidade", "Cidade", 6,
                          {field("'Cidade: ' & CIDADE", 0, 0, 80), headerSum}),
                band(BandKind::Detail, "Venda", 5,
                     {field("CLIENTE", 10, 0, 60), field("VALOR", 100, 0, 40, "###,##0.00")},
                     "Vendas"),
                groupBand(BandKind::GroupFooter, "RodCidade", "Cidade", 6,
                          {field("'Fim de ' & CIDADE & ', vendas:'", 0, 0, 60),
                           calc(Aggregate::Count, QString(), AggregateScope::Group, 60, 0, 10),
                           calc(Aggregate::Max, "VALOR", AggregateScope::Group, 100, 0, 40,
                                "###,##0.00")}),
                band(BandKind::Summary, "Resumo", 6,
                     {label("Média:", 0, 0, 60),
                      calc(Aggregate::Average, "VALOR", AggregateScope::Report, 100, 0, 40,
                           "###,##0.00")}),
        };
        const QString pdf = toPdf(ReportEngine(tpl, set).run(), "groups");
        // For Campinas, 100 + 250.50 + 1000 gives 1350.50, with three rows and a maximum of 1000.
        // The closing average is taken over rows, not cities: 1457.75 / 6 = 242.958, printed as
        // 242,96.
        const QStringList expected = {"Vendas por cidade - total 1.457,75",
                                      "Cidade: Campinas 1.350,50",
                                      "Ana 100,00",
                                      "Bia 250,50",
                                      "Caio 1.000,00",
                                      "Fim de Campinas, vendas: 3 1.000,00",
                                      "Cidade: Santos 100,00",
                                      "Davi 40,00",
                                      "Eva 60,00",
                                      "Fim de Santos, vendas: 2 60,00",
                                      "Cidade: Sorocaba 7,25",
                                      "Fábio 7,25",
                                      "Fim de Sorocaba, vendas: 1 7,25",
                                      "Média: 242,96"};
        QCOMPARE(lines(pdfprobe::text(pdf)), expected);
    }

    // Page 1 already has to say "de 3", a number that is settled only when the last row has its
    // place.
    void pageNumberOfPageCount()
    {
        PipelineSet set = salesByCity();
        Template tpl;
        // 287 mm between the margins less 8 of footer: two 120 mm rows a page, six rows.
        tpl.bands = {band(BandKind::Detail, "Venda", 120, {field("CLIENTE", 0, 0, 60)}, "Vendas"),
                     pageFooter()};
        const QString pdf = toPdf(ReportEngine(tpl, set).run(), "pages");
        // Two rows take 240 of the 279 mm and leave 39, too little for a third, so six rows need
        // three pages. pdfprobe counts pages from 1, whereas document.page counts from 0.
        QCOMPARE(pdfprobe::pageCount(pdf), 3);
        for (int page = 1; page <= 3; ++page) {
            QVERIFY2(pdfprobe::text(pdf, page).contains(QStringLiteral("Página %1 de 3").arg(page)),
                     qPrintable(pdfprobe::text(pdf, page)));
        }
        // Fábio is the sixth and last row, so finding it here shows that the data was printed to
        // its end.
        QVERIFY(pdfprobe::text(pdf, 3).contains(QStringLiteral("Fábio")));
    }

    void groupThatDoesNotFitMovesWhole()
    {
        PipelineSet set = salesByCity();
        Template tpl;
        tpl.groups.push_back({"Cidade", "CIDADE", true, false});
        tpl.bands = {
                band(BandKind::PageHeader, "Cabecalho", 10, {label("Vendas", 0, 0, 60)}),
                groupBand(BandKind::GroupHeader, "CabCidade", "Cidade", 10,
                          {field("'Cidade: ' & CIDADE", 0, 0, 80)}),
                band(BandKind::Detail, "Venda", 60, {field("CLIENTE", 10, 0, 60)}, "Vendas"),
                groupBand(BandKind::GroupFooter, "RodCidade", "Cidade", 10,
                          {field("'Fim de ' & CIDADE", 0, 0, 80)}),
                pageFooter(),
        };
        // Campinas takes 200 of the 269 mm; Santos (140 mm) moves to page 2 whole;
        // Sorocaba (80 mm) still fits under it.
        const ReportDocument document = ReportEngine(tpl, set).run();
        // The check needs the band marks, which the document holds, so it runs on the document and
        // not on the exported PDF.
        verifyFooterFree(document, tpl.page, 8);
        const QString pdf = toPdf(document, "keep");
        QCOMPARE(pdfprobe::pageCount(pdf), 2);
        const QString first = pdfprobe::text(pdf, 1);
        const QString second = pdfprobe::text(pdf, 2);
        QVERIFY(first.contains("Fim de Campinas"));
        // After Campinas 69 mm are free, enough for the 10 mm header of Santos by itself. Its
        // absence from page 1 therefore shows that the group was measured as a whole and not band
        // by band.
        QVERIFY2(!first.contains("Santos") && !first.contains("Davi"), qPrintable(first));
        for (const char *text :
             {"Cidade: Santos", "Davi", "Eva", "Fim de Santos", "Cidade: Sorocaba"})
            QVERIFY2(second.contains(QString::fromUtf8(text)), text);
    }

    // Reaches the bottom of the page in different ways: with 206 detail rows of 7 mm and with a
    // long memo, which stands in the title and again in the summary.
    void bandsNeverOverlapThePageFooter()
    {
        PipelineSet set = salesByCity();
        // The cast holds because salesByCity adds "Vendas" as a MemoryPipeline; find gives no
        // access to addRow by itself.
        auto *sales = static_cast<MemoryPipeline *>(set.find("Vendas"));
        for (int i = 0; i < 200; ++i)
            sales->addRow({"Campinas", QStringLiteral("Cliente %1").arg(i), i});
        Element memo = defaultElement(ElementKind::Memo);
        // The memo is drawn 4 mm high but holds 60 sentences, so it has to grow and push down what
        // follows.
        memo.geometry = QRectF(0, 5, 150, 4);
        memo.text = QString("Observação longa que ocupa várias linhas. ").repeated(60);
        Template tpl;
        tpl.bands = {band(BandKind::Title, "Titulo", 10, {memo}),
                     band(BandKind::Detail, "Venda", 7, {field("CLIENTE", 0, 0, 60)}, "Vendas"),
                     band(BandKind::Summary, "Resumo", 80, {memo}), pageFooter()};
        const ReportDocument document = ReportEngine(tpl, set).run();
        verifyFooterFree(document, tpl.page, 8);
        const QString text = pdfprobe::text(toPdf(document, "flow"));
        QVERIFY(text.contains("Cliente 199"));
        // Title and summary carry 60 sentences each, 120 in all. A line lost or printed twice at a
        // page break would change the count.
        QCOMPARE(text.count("Observação longa"), 2 * 60);
    }

    void grownMemoBreaksAcrossPagesUnlessKeptTogether_data()
    {
        QTest::addColumn<bool>("keepTogether");
        QTest::newRow("breaks") << false;
        QTest::newRow("kept together") << true;
    }

    // Both data rows have to print the same 20 lines on two pages. keepTogether decides whether
    // page 1 gets a share of them or the whole band moves to page 2.
    void grownMemoBreaksAcrossPagesUnlessKeptTogether()
    {
        QFETCH(bool, keepTogether);
        PipelineSet set = salesByCity();
        Element memo = defaultElement(ElementKind::Memo);
        memo.geometry = QRectF(0, 0, 150, 4);
        QStringList paragraphs;
        for (int i = 1; i <= 20; ++i)
            paragraphs << QStringLiteral("Linha %1 da observação").arg(i);
        memo.text = paragraphs.join('\n');
        // As drawn, the band is 4 mm high and would fit in the space left on page 1. Only its
        // grown height does not, so the decision has to be made after the memo is measured.
        Band summary = band(BandKind::Summary, "Resumo", 4, {memo});
        summary.keepTogether = keepTogether;
        Template tpl;
        // Six rows of 40 mm leave 39 mm of the first page: room for some lines only.
        tpl.bands = {band(BandKind::Detail, "Venda", 40, {field("CLIENTE", 0, 0, 60)}, "Vendas"),
                     summary, pageFooter()};
        const ReportDocument document = ReportEngine(tpl, set).run();
        verifyFooterFree(document, tpl.page, 8);
        QCOMPARE(document.pageCount(), 2);
        const QString first = document.pageText(0);
        const QString second = document.pageText(1);
        // The " da" after the number keeps "Linha 1" from matching "Linha 10" to "Linha 19".
        QCOMPARE(first.contains("Linha 1 da"), !keepTogether);
        QVERIFY(second.contains("Linha 20 da"));
        // Adding up both pages shows that no line was dropped or repeated at the break.
        QCOMPARE(first.count("da observação") + second.count("da observação"), 20);
    }

    // Without rows the detail band is left out, while title, column header, summary and page
    // footer still print. Count then gives 0 and Sum gives 0,00, not blank text.
    void emptyPipelineStillPrintsItsOtherBands()
    {
        PipelineSet set;
        set.add(std::make_unique<MemoryPipeline>("Vendas", QStringList{"CLIENTE", "VALOR"}));
        Template tpl;
        tpl.bands = {band(BandKind::Title, "Titulo", 10, {label("Vendas do dia", 0, 0, 80)}),
                     band(BandKind::ColumnHeader, "Colunas", 6, {label("Cliente", 0, 0, 40)}),
                     band(BandKind::Detail, "Venda", 5, {field("CLIENTE", 0, 0, 60)}, "Vendas"),
                     band(BandKind::Summary, "Resumo", 6,
                          {label("Vendas:", 0, 0, 30),
                           calc(Aggregate::Count, QString(), AggregateScope::Report, 30, 0, 20),
                           calc(Aggregate::Sum, "VALOR", AggregateScope::Report, 60, 0, 30,
                                "###,##0.00")}),
                     pageFooter()};
        const QString pdf = toPdf(ReportEngine(tpl, set).run(), "empty");
        QCOMPARE(pdfprobe::pageCount(pdf), 1);
        QCOMPARE(lines(pdfprobe::text(pdf)),
                 (QStringList{"Vendas do dia", "Cliente", "Vendas: 0 0,00", "Página 1 de 1"}));
    }

    // Goes beyond comparing texts: the page is drawn to a PNG and the codes are read back from the
    // picture.
    void barcodesDecodeBack()
    {
        PipelineSet set;
        auto &orders = set.add(std::make_unique<MemoryPipeline>("OS", QStringList{"CODOS"}));
        orders.addRow({123});
        Element linear = defaultElement(ElementKind::Barcode);
        linear.geometry = QRectF(10, 10, 70, 25);
        // FORMAT pads the number to six digits, so 123 becomes 000123 and the code reads OS000123.
        linear.expression = "'OS' & FORMAT(CODOS, '000000')";
        Element qr = defaultElement(ElementKind::Barcode);
        qr.barcode = BarcodeType::QrCode;
        qr.geometry = QRectF(110, 5, 35, 35);
        qr.expression = "'Ordem de serviço ' & CODOS";
        Template tpl;
        tpl.page.paper = Paper::Custom;
        tpl.page.width = 160;
        tpl.page.height = 50;
        tpl.bands = {band(BandKind::Detail, "Etiqueta", 45, {linear, qr}, "OS")};
        const ReportDocument document = ReportEngine(tpl, set).run();
        const QString png = m_dir.filePath("barcodes.png");
        exportPng(document, 0, png, 300);
        QStringList decoded = pdfprobe::decodeBarcodes(png);
        // Sorting makes the comparison independent of the order in which the codes are found. The
        // sort is case-sensitive, which puts "OS" before "Or".
        decoded.sort();
        QCOMPARE(decoded, (QStringList{"OS000123", "Ordem de serviço 123"}));
        QVERIFY(pdfprobe::text(toPdf(document, "barcodes")).contains("OS000123"));
    }

    // Six customers on a sheet of two by two labels make one full page and a second with two
    // labels.
    void labelSheetFillsCellsAcrossThenDown()
    {
        PipelineSet set = salesByCity();
        Template tpl;
        tpl.page.paper = Paper::LabelSheet;
        tpl.page.labels = {2, 2, 90, 30, 5, 2};
        tpl.bands = {
                band(BandKind::Detail, "Etiqueta", 30, {field("CLIENTE", 2, 2, 80)}, "Vendas")};
        const ReportDocument document = ReportEngine(tpl, set).run();
        QCOMPARE(document.pageCount(), 2);
        const std::vector<TextRun> cells = document.page(0).items.texts;
        QCOMPARE(cells.size(), size_t(4));
        QCOMPARE(cells[1].text, QStringLiteral("Bia"));
        // Ana and Bia stand side by side and Caio comes under Ana. The strict comparisons with the
        // label size, 90 mm across and 30 mm down, also require a gap between the cells.
        QVERIFY(cells[1].box.left() > cells[0].box.left() + 90);
        QCOMPARE(cells[2].box.left(), cells[0].box.left());
        QVERIFY(cells[2].box.top() > cells[0].box.top() + 30);
    }

    // An endless form has no page breaks; the sheet gets its height from what was printed.
    void endlessContinuousFormIsOnePageAsTallAsItsContent()
    {
        PipelineSet set = salesByCity();
        Template tpl;
        tpl.page.paper = Paper::Continuous;
        tpl.page.endless = true;
        tpl.bands = {band(BandKind::Detail, "Venda", 100, {field("CLIENTE", 0, 0, 60)}, "Vendas"),
                     pageFooter()};
        const ReportDocument document = ReportEngine(tpl, set).run();
        QCOMPARE(document.pageCount(), 1);
        // The height is made of the top margin 5, six rows of 100, the footer 8 and the bottom
        // margin 5, together 618 mm.
        QCOMPARE(document.page(0).size, QSizeF(240, 5 + 600 + 8 + 5));
    }

    // Covers conditions on a whole band, on one element and on a colour, evaluated anew for each
    // row.
    void conditionsHideAndColour()
    {
        PipelineSet set = salesByCity();
        Element value = field("VALOR", 100, 0, 40, "###,##0.00");
        value.highlightWhen = "VALOR >= 1000";
        value.highlightColor = QColor(0xC0, 0, 0);
        Element note = label("acima de 200", 150, 0, 40);
        note.visibleWhen = "VALOR > 200";
        Band detail = band(BandKind::Detail, "Venda", 5, {field("CLIENTE", 0, 0, 60), value, note},
                           "Vendas");
        // Hides the entire band for Davi and Eva, so their rows leave no text at all.
        detail.visibleWhen = "CIDADE <> 'Santos'";
        Template tpl;
        tpl.bands = {detail};
        const ReportDocument document = ReportEngine(tpl, set).run();
        QCOMPARE(document.pageText(0), QStringLiteral("Ana\n100,00\nBia\n250,50\nacima de 200\n"
                                                      "Caio\n1.000,00\nacima de 200\nFábio\n7,25"));
        const std::vector<TextRun> texts = document.page(0).items.texts;
        // A text run holds the index of its style; the colour itself is found in the document's
        // style list.
        auto colourOf = [&](int i) {
            return document.styles()[size_t(texts[size_t(i)].style)].color;
        };
        // Counting from 0, text 3 is Bia's 250,50 and text 6 is Caio's 1.000,00. Only the latter
        // reaches the limit of 1000 and turns red. The positions shift if a text is added or
        // hidden before them.
        QCOMPARE(colourOf(3), QColor(Qt::black));
        QCOMPARE(colourOf(6), QColor(0xC0, 0, 0));
    }

    // Combines a picture from a file, a file that does not exist, a picture held in a field and a
    // row whose field is null.
    void imagesFromAFileAndFromABlobField()
    {
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(m_dir.filePath("logo.png")));
        QByteArray photo;
        // The buffer writes the PNG bytes into photo, which must be complete before it goes into a
        // row.
        QBuffer buffer(&photo);
        buffer.open(QIODevice::WriteOnly);
        picture.scaled(10, 10).save(&buffer, "PNG");

        PipelineSet set;
        auto &products = set.add(std::make_unique<MemoryPipeline>(
                "Produtos", QVector<PipelineField>{{"DESCRICAO", fb::ColumnType::String, 40},
                                                   {"FOTO", fb::ColumnType::BinaryBlob, 0}}));
        products.addRow({"Com foto", photo});
        products.addRow({"Sem foto", QVariant()});
        Element logo = defaultElement(ElementKind::Image);
        logo.geometry = QRectF(0, 0, 40, 20);
        logo.file = "logo.png";
        // The copy keeps the settings of logo and differs in place and file name. Since no such
        // file was saved, a message is printed in its stead.
        Element missing = logo;
        missing.geometry = QRectF(50, 0, 60, 20);
        missing.file = "apagado.png";
        Element blob = defaultElement(ElementKind::Image);
        blob.geometry = QRectF(100, 0, 10, 10);
        blob.expression = "FOTO";
        Template tpl;
        tpl.bands = {band(BandKind::Title, "Titulo", 22, {logo, missing}),
                     band(BandKind::Detail, "Produto", 12, {field("DESCRICAO", 0, 0, 60), blob},
                          "Produtos")};
        RunOptions options;
        // The templates name their pictures without a folder; this tells the engine where to look
        // for them.
        options.baseFolder = m_dir.path();
        const ReportDocument document = ReportEngine(tpl, set).run(options);
        // The two pictures are the logo and the photo of "Com foto". The missing file and the null
        // photo add none.
        QCOMPARE(document.page(0).items.images.size(), size_t(2));
        QCOMPARE(document.images().size(), size_t(2));
        QCOMPARE(document.images()[0].size(), QSize(40, 20));
        QVERIFY2(document.pageText(0).simplified().contains("Imagem não encontrada: apagado.png"),
                 qPrintable(document.pageText(0)));
    }

    // Without a footer the three pages hold Ana and Bia, Caio and Davi, Eva and Fábio. Printing
    // pages 2 to 3 has to leave out the first pair.
    void printerTakesThePagesAndTheDocumentName()
    {
        PipelineSet set = salesByCity();
        Template tpl;
        tpl.bands = {band(BandKind::Detail, "Venda", 120, {field("CLIENTE", 0, 0, 60)}, "Vendas")};
        ReportDocument document = ReportEngine(tpl, set).run();
        document.setDocumentName("Velmaro - Imprimir O.S.");
        QPrinter printer(QPrinter::HighResolution);
        const QString pdf = m_dir.filePath("impressora.pdf");
        // With a file name ending in .pdf, QPrinter writes a PDF, so the test needs no real
        // printer.
        printer.setOutputFileName(pdf);
        PrintOptions options;
        // The range counts from 1 and includes both ends, which gives two pages.
        options.fromPage = 2;
        options.toPage = 3;
        printDocument(document, printer, options);
        QCOMPARE(printer.docName(), QStringLiteral("Velmaro - Imprimir O.S."));
        QCOMPARE(pdfprobe::pageCount(pdf), 2);
        QCOMPARE(lines(pdfprobe::text(pdf)), (QStringList{"Caio", "Davi", "Eva", "Fábio"}));
    }

    void pageSizes_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("A4") << int(Paper::A4) << int(Orientation::Portrait) << QSizeF(210, 297);
        QTest::newRow("A4 landscape")
                << int(Paper::A4) << int(Orientation::Landscape) << QSizeF(297, 210);
        QTest::newRow("continuous")
                << int(Paper::Continuous) << int(Orientation::Portrait) << QSizeF(240, 280);
        // The sheet comes out wider than high, 381 by 279.4 mm, although the row asks for
        // portrait.
        QTest::newRow("ledger ignores orientation")
                << int(Paper::Ledger) << int(Orientation::Portrait) << QSizeF(381, 279.4);
        QTest::newRow("custom") << int(Paper::Custom) << int(Orientation::Landscape)
                                << QSizeF(150, 100);
    }

    // Checks the size twice: as the page setup computes it, and as pdfinfo reports it for the
    // exported file.
    void pageSizes()
    {
        QFETCH(int, paper);
        QFETCH(int, orientation);
        QFETCH(QSizeF, size);
        Template tpl;
        tpl.page.paper = Paper(paper);
        tpl.page.orientation = Orientation(orientation);
        // Matters for the custom row alone, where landscape swaps 100 by 150 into 150 by 100. The
        // other papers bring their own size.
        tpl.page.width = 100;
        tpl.page.height = 150;
        tpl.bands = {band(BandKind::Title, "Titulo", 10, {label("Razão", 0, 0, 60)})};
        PipelineSet set;
        const QString pdf = toPdf(ReportEngine(tpl, set).run(), "size");
        QCOMPARE(tpl.page.pageSize(), size);
        QProcess info;
        // pdfinfo has to be installed and on the path. If it cannot start, its output stays empty
        // and the check below fails.
        info.start("pdfinfo", {pdf});
        info.waitForFinished();
        // A point is 1/72 inch and an inch 25.4 mm, so 210 by 297 mm is looked for as "595 x 842
        // pts".
        const QString points = QStringLiteral("%1 x %2 pts")
                                       .arg(qRound(size.width() / 25.4 * 72))
                                       .arg(qRound(size.height() / 25.4 * 72));
        QVERIFY2(QString::fromUtf8(info.readAllStandardOutput()).contains(points),
                 qPrintable(points));
    }

    // The number in the first column selects the case in the switch of the test; 3 is handled by
    // its default branch.
    void brokenTemplatesStopBeforeAnythingPrints_data()
    {
        QTest::addColumn<int>("breakage");
        QTest::addColumn<QString>("message");
        QTest::newRow("sub-detail under nothing")
                << 0
                << "O sub-detalhe \"Pecas\" fica sob o pipeline \"Servicos\", que nenhuma banda de "
                   "detalhe imprime.";
        QTest::newRow("sub-details in a circle")
                << 1 << "O sub-detalhe \"Pecas\" fica, pelos seus mestres, sob ele mesmo.";
        QTest::newRow("no room between header and footer")
                << 2 << "Os cabeçalhos e o rodapé da página ocupam a folha inteira";
        QTest::newRow("sub-detail without pipeline")
                << 3 << "A banda \"Pecas\" (Sub-detalhe) não diz o seu pipeline.";
    }

    void brokenTemplatesStopBeforeAnythingPrints()
    {
        QFETCH(int, breakage);
        QFETCH(QString, message);
        PipelineSet set = ordersWithLines();
        Template tpl;
        Band parts = band(BandKind::SubDetail, "Pecas", 5, {field("DESCRICAO", 0, 0, 60)},
                          "Produtos");
        Band services = band(BandKind::SubDetail, "Servicos", 5, {field("DESCRICAO", 0, 0, 60)},
                             "Servicos");
        tpl.bands = {band(BandKind::Detail, "Ordem", 5, {field("CLIENTE", 0, 0, 60)}, "OS")};
        switch (breakage) {
        case 0:
            // The master set on the band counts here, although the pipeline itself names "OS". No
            // band prints "Servicos" in this template, so the parts have nothing to stand under.
            parts.master = "Servicos";
            tpl.bands.push_back(parts);
            break;
        case 1:
            // Parts stand under services and services under parts, so following the masters leads
            // back to the start.
            parts.master = "Servicos";
            services.master = "Produtos";
            tpl.bands.push_back(parts);
            tpl.bands.push_back(services);
            break;
        case 2:
            // Header and footer take 200 + 90 = 290 mm, more than the 287 between the margins.
            tpl.bands.push_back(band(BandKind::PageHeader, "Cab", 200, {}));
            tpl.bands.push_back(band(BandKind::PageFooter, "Rod", 90, {}));
            break;
        default:
            parts.pipeline.clear();
            tpl.bands.push_back(parts);
            break;
        }
        try {
            ReportEngine(tpl, set).run();
            QFAIL("no error");
        } catch (const ReportError &error) {
            // The beginning of the message is compared, so a message may go on with further
            // details.
            QVERIFY2(error.message().startsWith(message), qPrintable(error.message()));
        }
    }

    // The first two rows name things that do not exist; the other two fail while a value is being
    // computed.
    void errorsNameTheExpressionAndWhereItStands_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown field") << "Vendas.SALDO"
                                       << "o pipeline \"Vendas\" não tem o campo \"SALDO\"";
        QTest::newRow("unknown pipeline") << "Caixa.SALDO"
                                          << "O modelo usa o pipeline \"Caixa\"";
        // Ana is the customer in the first row, so the message also shows which value could not be
        // used.
        QTest::newRow("evaluation") << "CLIENTE * 2"
                                    << "\"Ana\" não é um número";
        // Both factors fit a 64-bit integer, but their product, 10 to the power of 30, is far
        // beyond its limit of about 9.2 times 10 to the power of 18.
        QTest::newRow("overflow") << "1000000000000000 * 1000000000000000"
                                  << "passa do maior número inteiro";
    }

    void errorsNameTheExpressionAndWhereItStands()
    {
        QFETCH(QString, expression);
        QFETCH(QString, message);
        PipelineSet set = salesByCity();
        Template tpl;
        Element broken = field(expression, 0, 0, 60);
        // The name appears in the expected message, together with that of the band, so that a user
        // can find the element in the template.
        broken.name = "Saldo";
        tpl.bands = {band(BandKind::Detail, "Venda", 5, {broken}, "Vendas")};
        try {
            ReportEngine(tpl, set).run();
            QFAIL("no error");
        } catch (const ReportError &error) {
            QVERIFY2(error.message().contains(message), qPrintable(error.message()));
            QVERIFY2(error.message().contains(expression), qPrintable(error.message()));
            QVERIFY2(error.message().contains("elemento \"Saldo\" da banda \"Venda\""),
                     qPrintable(error.message()));
        }
    }
};

// The class is declared in this .cpp, so the moc output has to be included below; without it the
// meta-object code would be missing at link time.
QTEST_MAIN(TstReportEngine)
#include "tst_reportengine.moc"
