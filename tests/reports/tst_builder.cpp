/*
 * Fills the report host's queries as an order form would, then checks what comes out as PDF text,
 * as a printed file, in the preview and in the designer. Host joins the database fixture, a
 * scratch folder and one TFBuilder, so a test that uses it starts with fresh queries and
 * pipelines. The steps run in a fixed order: SQL and pipeline user names first, then the template
 * file name, then loading, then run, print or the designer. Windows that block are handled by a
 * ModalDriver set up beforehand. The shared builder's lifetime is tested on the bare fixture
 * instead.
 */
#include "ReportsFixture.h"

#include "report/ReportFixtures.h"

#include "support/ModalDriver.h"
#include "support/PdfProbe.h"
#include "support/Screenshot.h"

#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/report/ReportError.h"
#include "platform/report/designer/DesignerDocument.h"
#include "platform/report/designer/FieldList.h"
#include "platform/report/designer/ReportDesigner.h"
#include "platform/report/format/TemplateFile.h"
#include "platform/report/output/ReportExport.h"
#include "platform/report/pipeline/DatasetPipeline.h"
#include "platform/report/pipeline/MemoryPipeline.h"
#include "platform/report/pipeline/PipelineSet.h"
#include "platform/report/preview/ReportPreview.h"
#include "reports/HostDesigner.h"
#include "reports/HostReport.h"
#include "reports/UBuilder.h"

#include <QTemporaryDir>
#include <QTest>

using reports::HostReport;

namespace {

/// Orders with their parts as sub-detail rows, laid out in code: what an
/// order print asks of the host.
report::Template ordersWithParts()
{
    using namespace fixtures;
    report::Template tpl;
    // The bands find their data by pipeline user name, so the builder that prints this must have
    // pipelines called OS and Produtos. The second band prints CODOS from the part's own row,
    // which shows whether a part landed under the right order.
    tpl.bands = {band(BandKind::Detail, "Ordem", 6, {field("'Ordem ' & OS.CODOS", 0, 0, 80)},
                      QStringLiteral("OS")),
                 band(BandKind::SubDetail, "Pecas", 6,
                      {field("'peça ' & Produtos.CODITENSOS & ' da ' & Produtos.CODOS", 10, 0,
                             100)},
                      QStringLiteral("Produtos"))};
    return tpl;
}

/// The lines of a PDF's text that are not blank.
QStringList lines(const QString &pdf)
{
    // SkipEmptyParts drops only pieces with no characters at all. A line of blanks survives the
    // split and turns empty in the trim below, which is why empty strings are removed a second
    // time.
    QStringList lines = pdfprobe::text(pdf).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString &line : lines)
        line = line.trimmed();
    lines.removeAll(QString());
    return lines;
}

// The fixture is the base class, so dm and aux exist before builder takes them. Destruction runs
// the other way: the builder goes first, then the scratch folder, then the database.
struct Host : ReportsFixture
{
    QTemporaryDir work;
    TFBuilder builder{dm, aux};

    Host()
        : ReportsFixture(TestDatabase::Content::Demo)
    {}

    // The where text becomes its own SQL line between the select and the ORDER BY, so an empty
    // string selects every order; baseTemplates relies on that. Only the master is opened here,
    // and the detail queries are left to the test.
    void fillOrders(const QString &where)
    {
        builder.QMaster->setSql({QStringLiteral("SELECT * FROM SPPESQOS O"), where,
                                 QStringLiteral("ORDER BY O.CODOS")});
        builder.PipeMaster->setUserName(QStringLiteral("OS"));
        builder.QMaster->open();
    }

    // Takes the template through a real file: saved, named, loaded back and then run, so saving
    // and loading are covered as well. Both paths are fixed, so read one result before calling
    // this again on the same Host.
    QString pdfOf(const report::Template &tpl)
    {
        const QString path = work.filePath(QStringLiteral("modelo.rtm"));
        report::saveTemplate(tpl, path);
        builder.Report->setTemplateFileName(path);
        builder.Report->loadFromFile();
        const QString pdf = work.filePath(QStringLiteral("relatorio.pdf"));
        report::exportPdf(builder.Report->run(), pdf);
        return pdf;
    }
};

} // namespace

class TestBuilder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void offersTheQueriesAFormFilled();
    void linkedQueriesPrintUnderTheirMasterRow();
    void detailWithoutPipelinePrintsTheMaster();
    void printerDevicePrints();
    void screenDeviceOpensThePreview();
    void designerOpensOnTheModel();
    void noModelChosen();
    void sharedHostLivesWhileAFormHoldsIt();
    // Qt Test pairs this with baseTemplates by the _data suffix and calls it first to get the
    // rows.
    void baseTemplates_data();
    void baseTemplates();
};

void TestBuilder::offersTheQueriesAFormFilled()
{
    Host h;
    QCOMPARE(h.builder.windowTitle(), QStringLiteral("Relatório"));
    QVERIFY(h.builder.QEmpresa->isOpen());
    QCOMPARE(h.builder.QEmpresa->sqlText(), QStringLiteral("select * from EMPRESA"));
    QCOMPARE(h.builder.PipeTexto->userName(), QStringLiteral("PipeText"));
    QCOMPARE(h.builder.PipeTexto->fields().size(), 3);
    QCOMPARE(h.builder.PipeTexto->fields()[0].size, 255);
    QCOMPARE(h.builder.PipeTexto->fields()[2].name, QStringLiteral("Dados2"));
    // Before a form fills anything, just these two pipelines are offered. The list comparison also
    // fixes their order.
    QCOMPARE(h.builder.pipelines().names(),
             (QStringList{QStringLiteral("EMPRESA"), QStringLiteral("PipeText")}));
    // This compares addresses: Q1 has to work in the data module's own transaction object, not in
    // one with equal settings.
    QCOMPARE(h.builder.Q1->transaction(), &h.dm.TsAssistencia());
    QCOMPARE(h.builder.QID2->masterSource(), nullptr);

    h.fillOrders(QStringLiteral("WHERE O.CODOS = 6"));
    // Q9 gets no master source here, yet FormaPgto is expected under OS below, so that link comes
    // with the builder.
    h.builder.Q9->setSql({QStringLiteral("SELECT S.CODMOVIMENTO FROM SERVICOS S"),
                          QStringLiteral("WHERE S.CODOS=:CODOS")});
    h.builder.PIPE9->setUserName(QStringLiteral("FormaPgto"));
    // Q11 is hung from Ds9, and its :CODMOVIMENTO names the column Q9 selects. The result is a
    // chain of three levels: OS, then FormaPgto, then Total.
    h.builder.Q11->setMasterSource(h.builder.Ds9);
    h.builder.Q11->setSql({QStringLiteral("SELECT * FROM TOTALMOV(:CODMOVIMENTO);")});
    h.builder.PIPE11->setUserName(QStringLiteral("Total"));
    // A query without parameters stands alone, so its pipeline must report an empty master name.
    h.builder.QID1->setSql({QStringLiteral("SELECT * FROM CONDICAO")});
    h.builder.PipeInd1->setUserName(QStringLiteral("Condicoes"));

    report::PipelineSet set = h.builder.pipelines();
    // The two pipelines offered from the start plus the four named above: OS, FormaPgto, Total and
    // Condicoes.
    QCOMPARE(set.names().size(), 6);
    QCOMPARE(set.find(QStringLiteral("OS"))->masterName(), QString());
    QCOMPARE(set.find(QStringLiteral("FormaPgto"))->masterName(), QStringLiteral("OS"));
    QCOMPARE(set.find(QStringLiteral("Total"))->masterName(), QStringLiteral("FormaPgto"));
    QCOMPARE(set.find(QStringLiteral("Condicoes"))->masterName(), QString());
    QCOMPARE(set.find(QStringLiteral("EMPRESA"))->masterName(), QString());
}

void TestBuilder::linkedQueriesPrintUnderTheirMasterRow()
{
    Host h;
    h.fillOrders(QStringLiteral("WHERE O.CODOS IN (1, 2)"));
    h.builder.Q1->setSql({QStringLiteral("SELECT CODITENSOS, CODOS FROM ITENSOS"),
                          QStringLiteral("WHERE CODOS=:CODOS ORDER BY CODITENSOS")});
    h.builder.Pipe1->setUserName(QStringLiteral("Produtos"));
    // Opened once, after the master. The parts of order 2 can only appear if the run reads this
    // query again when the master moves on.
    h.builder.Q1->open();

    // Order 1 has parts 1 and 2 and order 2 has part 3. A detail stuck on the first order would
    // print "da 1" under "Ordem 2".
    const QStringList printed = lines(h.pdfOf(ordersWithParts()));
    QCOMPARE(printed, (QStringList{QStringLiteral("Ordem 1"), QStringLiteral("peça 1 da 1"),
                                   QStringLiteral("peça 2 da 1"), QStringLiteral("Ordem 2"),
                                   QStringLiteral("peça 3 da 2")}));
}

void TestBuilder::detailWithoutPipelinePrintsTheMaster()
{
    Host h;
    h.fillOrders(QStringLiteral("WHERE O.CODOS IN (3, 4, 5)"));
    report::Template tpl = ordersWithParts();
    // Produtos is not filled in this test, so its band goes. The remaining band then loses its
    // pipeline name and has to walk the master by itself, giving one line for each of the three
    // orders.
    tpl.bands.pop_back();
    tpl.bands[0].pipeline.clear();
    QCOMPARE(lines(h.pdfOf(tpl)),
             (QStringList{QStringLiteral("Ordem 3"), QStringLiteral("Ordem 4"),
                          QStringLiteral("Ordem 5")}));
}

void TestBuilder::printerDevicePrints()
{
    Host h;
    h.fillOrders(QStringLiteral("WHERE O.CODOS = 7"));
    const QString path = h.file(QStringLiteral("RELPADRAO A4 D6.rtm"));
    h.builder.Report->setTemplateFileName(path);
    h.builder.Report->loadFromFile();
    h.builder.Report->setDevice(HostReport::Device::Printer);
    h.builder.Report->setDocumentName(QStringLiteral("Velmaro - Imprimir O.S."));
    const QString printed = h.work.filePath(QStringLiteral("impresso.pdf"));
    // Must be set before print(), so that the job ends in a file the probe can read and not on a
    // printer.
    h.builder.Report->setPrintToFile(printed);
    h.builder.Report->print();

    QCOMPARE(pdfprobe::pageCount(printed), 1);
    const QString text = pdfprobe::text(printed);
    QVERIFY2(text.contains(QStringLiteral("Fernanda Oliveira Santos")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Dorvane Assistência")));
}

void TestBuilder::screenDeviceOpensThePreview()
{
    Host h;
    h.fillOrders(QStringLiteral("WHERE O.CODOS = 2"));
    h.builder.Report->setTemplateFileName(h.file(QStringLiteral("RELPADRAO.rtm")));
    h.builder.Report->loadFromFile();
    h.builder.Report->setDocumentName(QStringLiteral("Velmaro - Imprimir O.S."));
    // No device was chosen, so this pins Screen as the default before print() depends on it.
    QCOMPARE(h.builder.Report->device(), HostReport::Device::Screen);
    bool maximised = false;
    int pages = 0;
    QString title;
    // Has to exist before print(), which blocks in the preview's modal loop until the callback
    // closes it. The values are copied to locals because they are compared after the window has
    // closed.
    ModalDriver driver([&](QWidget *modal) {
        auto preview = qobject_cast<report::ReportPreview *>(modal);
        if (preview) {
            maximised = preview->windowState().testFlag(Qt::WindowMaximized);
            pages = preview->document().pageCount();
            title = preview->windowTitle();
        }
        // Closes even an unexpected window, so the test fails at the checks below and does not
        // hang.
        modal->close();
    });
    h.builder.Report->print();
    QVERIFY(driver.ran());
    QVERIFY(maximised);
    QCOMPARE(pages, 1);
    QCOMPARE(title, QStringLiteral("Visualização - Velmaro - Imprimir O.S."));
}

void TestBuilder::designerOpensOnTheModel()
{
    Host h;
    h.fillOrders(QStringLiteral("WHERE O.CODOS <= 3"));
    h.builder.Q1->setSql({QStringLiteral("SELECT * FROM ITENSOS WHERE CODOS=:CODOS")});
    h.builder.Pipe1->setUserName(QStringLiteral("Produtos"));
    const QString path = h.file(QStringLiteral("RELPADRAO A4 D6.rtm"));
    // Only the file name is set and loadFromFile() is not called, so showModal() has to bring the
    // model in itself.
    h.builder.Report->setTemplateFileName(path);
    QString caption;
    bool maximised = false;
    QStringList offered;
    ModalDriver driver([&](QWidget *modal) {
        auto designer = qobject_cast<report::ReportDesigner *>(modal);
        // Any other window, or a designer without a document, is closed at once. The caption then
        // stays empty and the comparison after showModal() fails.
        if (!designer || !designer->document()) {
            modal->close();
            return;
        }
        caption = designer->windowTitle();
        maximised = designer->windowState().testFlag(Qt::WindowMaximized);
        const report::FieldList *fields = designer->fieldList();
        // PIPE9 is the negative case: it got neither SQL nor a user name here, so it must not be
        // offered. Only the first entry spells out std::pair, which fixes the element type for the
        // plain braces after it.
        for (const auto &[pipeline, field] :
             {std::pair{"OS", "CLIENTE"}, {"Produtos", "VALOR"}, {"EMPRESA", "NOMEFANTASIA"},
              {"PipeText", "Dados"}, {"PIPE9", "CODOS"}}) {
            if (fields->item(QString::fromLatin1(pipeline), QString::fromLatin1(field)))
                offered << QString::fromLatin1(pipeline);
        }
        saveScreenshot(designer, QStringLiteral("reports_designer_modelo_base"));
        designer->document()->model().name = QStringLiteral("Ordens abertas");
        // save() comes before reject(), so the new name reaches the file through the save alone.
        designer->save();
        designer->reject();
    });
    h.builder.Designer->showModal();
    QVERIFY(driver.ran());
    QCOMPARE(caption, QStringLiteral("Relatórios"));
    QVERIFY(maximised);
    QCOMPARE(offered, (QStringList{QStringLiteral("OS"), QStringLiteral("Produtos"),
                                   QStringLiteral("EMPRESA"), QStringLiteral("PipeText")}));
    // Saved to the same file, which the report reads again.
    QCOMPARE(report::loadTemplate(path).name, QStringLiteral("Ordens abertas"));
    QCOMPARE(h.builder.Report->reportTemplate().name, QStringLiteral("Ordens abertas"));
}

void TestBuilder::noModelChosen()
{
    Host h;
    h.builder.Report->setTemplateFileName(QString());
    for (const auto &step : std::vector<std::function<void()>>{
                 [&] { h.builder.Report->loadFromFile(); },
                 [&] { h.builder.Designer->showModal(); }}) {
        // Declared anew for each step: a step that does not throw leaves it empty and fails the
        // comparison. No ModalDriver is set up, so the designer has to refuse before it opens a
        // window.
        QString message;
        try {
            step();
        } catch (const report::ReportError &error) {
            message = error.message();
        }
        QCOMPARE(message, QStringLiteral("Nenhum modelo de relatório foi escolhido."));
    }
}

void TestBuilder::sharedHostLivesWhileAFormHoldsIt()
{
    // The bare fixture is used because Host would bring a TFBuilder of its own next to the shared
    // one.
    ReportsFixture f;
    QCOMPARE(TFBuilder::FBuilder(), nullptr);
    std::shared_ptr<TFBuilder> first = TFBuilder::shared(f.dm, f.aux);
    std::shared_ptr<TFBuilder> second = TFBuilder::shared(f.dm, f.aux);
    QCOMPARE(first.get(), second.get());
    QCOMPARE(TFBuilder::FBuilder(), first.get());
    // The form that made it closes first: the one still open keeps its host.
    first.reset();
    QCOMPARE(TFBuilder::FBuilder(), second.get());
    second.reset();
    QCOMPARE(TFBuilder::FBuilder(), nullptr);
    // The temporary pointer is the sole owner, so this host is made and destroyed within the one
    // statement. FBuilder() therefore reports null again on the next line.
    QVERIFY(TFBuilder::shared(f.dm, f.aux).get() != nullptr);
    QCOMPARE(TFBuilder::FBuilder(), nullptr);
}

void TestBuilder::baseTemplates_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &file : reports::baseTemplateFiles())
        QTest::newRow(qPrintable(file)) << file;
}

void TestBuilder::baseTemplates()
{
    QFETCH(QString, file);
    Host h;
    // An empty condition takes in all the demo orders, which the expected total of 8 counts.
    h.fillOrders(QString());
    h.builder.Report->setTemplateFileName(h.file(file));
    h.builder.Report->loadFromFile();
    // Run once and exported twice, so the PNG pages and the PDF show the same document.
    const report::ReportDocument document = h.builder.Report->run();

    const QString name = QFileInfo(file).completeBaseName();
    QDir().mkpath(QStringLiteral(DORVANE_SCREENSHOT_DIR));
    const QStringList pages = report::exportPngPages(
            document, QStringLiteral(DORVANE_SCREENSHOT_DIR "/modelo_base_") + name, 110);
    QCOMPARE(pages.size(), 1);
    const QString pdf = h.work.filePath(QStringLiteral("base.pdf"));
    report::exportPdf(document, pdf);
    const QString text = pdfprobe::text(pdf);
    for (const char *expected :
         {"Dorvane Assistência", "Dorvane Assistência Técnica Ltda",
          "Rua Barão de Jaguara, 1120 - Centro - Campinas/SP - CEP 13015-001",
          "CNPJ 11.222.333/0001-81", "O.S.", "Cliente", "000001", "Ana Paula de Souza",
          "Luciana Martins Costa", "Página 1 de 1", "Impresso em", "Quantidade de O.S.:", "8",
          "1.822,90"}) {
        QVERIFY2(text.contains(QString::fromUtf8(expected)),
                 qPrintable(QStringLiteral("%1 em\n%2").arg(QString::fromUtf8(expected), text)));
    }
    // Each base template prints its own name: for "RELPADRAO.rtm" the text must contain
    // "RELPADRAO".
    QVERIFY(text.contains(name));
}

QTEST_MAIN(TestBuilder)
#include "tst_builder.moc"
