/*
 * Prints the report templates with the demo shop's data and checks that nothing is cut, misplaced
 * or added up wrongly. A case builds the fixture with an optional SQL seed, prepares one template
 * through the print path it belongs to, and then looks at the run's warnings, the PDF text or the
 * designer. The fixture's builder carries the prepared state from one step to the next, so
 * preparing has to come first. Most templates are checked from a data table, once with the
 * ordinary texts and once with very long ones.
 */
#include "AnalysisFixture.h"

#include "support/Screenshot.h"
#include "support/WidgetSteps.h"

#include "platform/report/designer/DataView.h"
#include "platform/report/designer/DesignChecks.h"
#include "platform/report/designer/DesignerDocument.h"
#include "platform/report/designer/DesignerScene.h"
#include "platform/report/designer/DesignerView.h"
#include "platform/report/designer/ReportDesigner.h"
#include "platform/report/document/ReportWarning.h"
#include "platform/report/output/ReportExport.h"
#include "platform/report/pipeline/PipelineSet.h"
#include "reports/AnalysisPreparation.h"
#include "reports/AnalysisQuery.h"
#include "reports/AnalysisReport.h"
#include "reports/InstallmentSlips.h"
#include "reports/LabelPrint.h"
#include "reports/OrderPrint.h"
#include "reports/UBuilder.h"

#include <QTest>

using reports::AnalysisKind;

// Lets the kind of analysis travel through QVariant, which addColumn and QFETCH use for the test
// tables.
Q_DECLARE_METATYPE(reports::AnalysisKind)

namespace {

/// Every text the demo shop prints at the full length its column holds, in
/// words a shop would use: what a template must print whole.
const char *const LongValues = R"(
UPDATE EMPRESA SET NOMEFANTASIA = 'Dorvane Assistência Técnica em Informática, Celulares e Eletrônicos',
    RAZAO = 'Dorvane Assistência Técnica em Informática e Eletrônicos Ltda - EPP',
    ENDERECO = 'Avenida Doutor Moraes Salles de Campinas', BAIRRO = 'Jardim Chapadão Nova Campinas',
    CIDADE = 'São José do Rio Pardo das Águas Claras';
UPDATE CLIENTES SET NOME = 'Carlos Eduardo Pereira de Albuquerque Vasconcelos Cavalcanti Sobrinho';
UPDATE EQUIPAMENTOS SET DESCRICAO = 'Notebook conversível com tela sensível';
UPDATE MARCA SET DESCRICAO = 'Vexora Tecnologia Informática e Serviços';
UPDATE MODELO SET DESCRICAO = 'VX Book 14 Pro Max Ultra Slim 2024 Touch';
UPDATE CONDICAO SET DESCRICAO = 'Aguardando aprovação do orçamento envio';
UPDATE MAODEOBRA SET DESCRICAO = 'Formatação com backup e instalação total';
UPDATE TIPODESPESA SET DESCRICAO = 'Serviço terceirizado de reparo em placas';
UPDATE TABELASSIMPLES SET DESCRICAO = 'Não liga nem com a fonte original do fabricante X1';
UPDATE PRODUTOS SET DESCRICAO = 'Memória DDR4 8GB 3200MHz SODIMM para notebook Dell';
UPDATE UNIDADES SET DESCRICAO = 'Caixa lacrada com dez unidades';
UPDATE FUNCIONARIOS SET NOME = 'Juliana Ferreira Lopes de Magalhães Neto';
UPDATE OS SET NRSERIE = 'VXB14-55102-BR-2024X', SOLICITANTE = 'Carlos Eduardo Pereira Albuquerque Vasco';
)";

/// A freight of 15,00 on order 6 (its parts 189,00, its labour 120,00).
const char *const Freight = R"(
INSERT INTO DESPESASOS (CODDESPESAOS, CODTIPODESPESA, CODOS, VALOR) VALUES (2, 1, 6, 15);
)";

/// Thirty-six more installments on order 6's account: its list goes on on
/// a second page.
QString manyInstallments()
{
    // Each arg() call fills the lowest marker left, wherever it occurs, so the order of the calls
    // matters and %2 serves as both number and document. For n = 4 the row has code 104, number 4,
    // document '4' and falls due in 120 days; the last, n = 39, has code 139 and 1170 days.
    QString sql;
    for (int n = 4; n <= 39; ++n) {
        sql += QStringLiteral("INSERT INTO PARCELASCONTAS (CODPARCELA, CODCONTA, NRPARCELA, "
                              "VALORPARCELA, VENCIMENTO, DOCUMENTO) VALUES (%1, 1, %2, 10, "
                              "CURRENT_DATE + %3, '%2');\n")
                       .arg(n + 100)
                       .arg(n)
                       .arg(n * 30);
    }
    return sql;
}

// Names the preparation a template needs. It goes through the test table as an int and is cast
// back in printEveryValueWhole.
enum class Feed { Order, Analysis, Label, Slips };

// The fixture plus the builder that every check works on. The base is constructed first, so dm and
// aux exist when the builder takes them, also under the inherited constructors that accept a seed.
struct Shipped : AnalysisFixture
{
    TFBuilder builder{dm, aux};

    using AnalysisFixture::AnalysisFixture;

    // Fills the builder for one template. The order, label and slip paths work on order 6 and
    // ignore kind and criteria; only an analysis uses those two.
    void prepare(Feed feed, const QString &templateFile, AnalysisKind kind,
                 const QVariantList &criteria)
    {
        const QString path = file(templateFile);
        switch (feed) {
        case Feed::Order:
            reports::OrderPrint::PreparaRelatorio(builder, 6, path, QStringLiteral("O.S."));
            break;
        case Feed::Label:
            reports::LabelPrint::PreparaRelatorio(builder, 6, path, QStringLiteral("Etiqueta"));
            break;
        case Feed::Slips:
            reports::InstallmentSlips::PreparaRelatorio(builder, 6, path,
                                                        QStringLiteral("Parcelas"));
            break;
        case Feed::Analysis: {
            reports::AnalysisFilter filter;
            // Values and texts are filled in step, one text for each value. An unset QVariant
            // gives an empty text, so {6, QVariant()} becomes the texts "6" and "".
            for (const QVariant &value : criteria) {
                filter.criteria << value;
                filter.criteriaTexts << value.toString();
            }
            // The period slides with the clock, from 60 days ago up to today, and so keeps
            // covering data that is dated relative to today.
            filter.inicio = QDate::currentDate().addDays(-60);
            filter.final = QDate::currentDate();
            // The preparation object lives only for this statement; what it prepared stays in the
            // builder, from which the later steps print.
            reports::AnalysisPreparation(builder, reports::analysisReport(kind))
                    .PreparaRelatorio(filter, path);
            break;
        }
        }
    }

    QString printedText()
    {
        return DocumentsFixture::text(pdfOf(builder, QStringLiteral("modelo")));
    }

    /// What the run cut, put off the page or could not picture, over all the
    /// data, and what the designer finds besides (a text touching a frame).
    QStringList warnings()
    {
        QStringList texts;
        // Runs the report again instead of relying on an earlier run, so the result does not
        // depend on whether pictures were exported before.
        for (const report::ReportWarning &warning : builder.Report->run().warnings())
            texts << warning.message();
        // Both sources count alike: a template passes only when the run and the designer have
        // nothing to report.
        return texts + designerWarnings();
    }

    /// What the designer warns of in the prepared template, for the first records.
    QStringList designerWarnings()
    {
        report::PipelineSet pipelines = builder.pipelines();
        report::DataView data(pipelines, folder());
        // Loads the records before the check, which judges the template with the values that the
        // view holds.
        data.refresh();
        QStringList texts;
        for (const report::DesignWarning &warning :
             report::checkDesign(builder.Report->reportTemplate(), data))
            texts << warning.text;
        return texts;
    }
};

} // namespace

class TestShippedTemplates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void printEveryValueWhole_data();
    void printEveryValueWhole();
    void theOrderIsSignedByItsTechnicians();
    void theDesignerShowsTheOrderWithItsData();
    void installmentsGoOnUnderTheirHeadings();
    void listsAddUpTheirColumnsAndPrintFourDigitYears_data();
    void listsAddUpTheirColumnsAndPrintFourDigitYears();
};

// Twenty templates, each with normal and with long texts, give forty rows.
void TestShippedTemplates::printEveryValueWhole_data()
{
    QTest::addColumn<QString>("templateFile");
    QTest::addColumn<int>("feed");
    QTest::addColumn<AnalysisKind>("kind");
    QTest::addColumn<QVariantList>("criteria");
    QTest::addColumn<bool>("longValues");
    struct Row
    {
        // Held as UTF-8 bytes, since names such as "Ordem de Serviço" are not plain ASCII; they
        // become a QString when the row is added.
        const char *file;
        Feed feed;
        AnalysisKind kind;
        QVariantList criteria;
    };
    // A filler for the order, label and slip rows, where prepare() does not look at the kind. For
    // the two RP 0021 rows it is the real one.
    const auto K = AnalysisKind::PorCondicao;
    const QList<Row> rows = {
            {"Ordem de Serviço.rtm", Feed::Order, K, {}},
            {"RELPADRAO.rtm", Feed::Order, K, {}},
            {"RELPADRAO A4 D6.rtm", Feed::Order, K, {}},
            {"RELPADRAO A4 PAISAGEM D6.rtm", Feed::Order, K, {}},
            {"RELPADRAO CONTINUO D6.rtm", Feed::Order, K, {}},
            {"RELPADRAO CONTINUO PAISAGEM D6.rtm", Feed::Order, K, {}},
            {"RELPADRAO CONTINUO RAZAO D6.rtm", Feed::Order, K, {}},
            {"ETIQUETA - OUTROS.rtm", Feed::Label, K, {}},
            {"ETIQUETA - MATRICIAL.rtm", Feed::Label, K, {}},
            {"RP 0031 - PARCELAS OS - OUTROS.rtm", Feed::Slips, K, {}},
            {"RP 0031 - PARCELAS OS - MATRICIAL.rtm", Feed::Slips, K, {}},
            {"OS POR CONDICAO E MAO DE OBRA.rtm", Feed::Analysis, AnalysisKind::PorMoCodicao,
             {6, QVariant()}},
            {"OS POR DEFEITO.rtm", Feed::Analysis, AnalysisKind::PorDefeito, {2}},
            {"OS POR MAO DE OBRA.rtm", Feed::Analysis, AnalysisKind::PorMO, {4}},
            {"RP 0021 - OS POR CONDICAO - OUTROS.rtm", Feed::Analysis, K, {6}},
            {"RP 0021 - OS POR CONDICAO - MATRICIAL.rtm", Feed::Analysis, K, {6}},
            {"RP 0022 - OS POR FUNCIONARIO - OUTROS.rtm", Feed::Analysis,
             AnalysisKind::PorFuncionario, {2}},
            {"RP 0022 - OS POR FUNCIONARIO - MATRICIAL.rtm", Feed::Analysis,
             AnalysisKind::PorFuncionario, {2}},
            {"RP 0023 - OS POR CLIENTE - OUTROS.rtm", Feed::Analysis, AnalysisKind::PorCliente,
             {2}},
            {"RP 0023 - OS POR CLIENTE - MATRICIAL.rtm", Feed::Analysis,
             AnalysisKind::PorCliente, {2}},
    };
    for (const Row &row : rows) {
        for (const bool longValues : {false, true}) {
            // Cuts the four characters of ".rtm", so a row is called "OS POR DEFEITO" or "OS POR
            // DEFEITO, textos longos" and can be run by that name.
            const QByteArray name = QByteArray(row.file).chopped(4)
                                    + (longValues ? ", textos longos" : "");
            QTest::newRow(name) << QString::fromUtf8(row.file) << int(row.feed) << row.kind
                                << row.criteria << longValues;
        }
    }
}

// The pictures are written before the warnings are checked, so a failing template leaves its pages
// behind to look at.
void TestShippedTemplates::printEveryValueWhole()
{
    QFETCH(QString, templateFile);
    QFETCH(int, feed);
    QFETCH(AnalysisKind, kind);
    QFETCH(QVariantList, criteria);
    QFETCH(bool, longValues);
    // The long texts are a seed, in place before anything is prepared; an empty seed leaves the
    // demo shop as it is.
    Shipped shipped(longValues ? QString::fromUtf8(LongValues) : QString());
    shipped.prepare(Feed(feed), templateFile, kind, criteria);
    const QString folder = QStringLiteral(DORVANE_SCREENSHOT_DIR "/modelos");
    // Creates the folder with its parents, and does no harm when it is already there.
    QDir().mkpath(folder);
    // The suffix " - longos" keeps the second run from overwriting the pictures of the first.
    report::exportPngPages(shipped.builder.Report->run(),
                           folder + QLatin1Char('/') + templateFile.chopped(4)
                                   + (longValues ? QStringLiteral(" - longos") : QString())
                                   + QStringLiteral(".png"),
                           100);
    const QStringList warnings = shipped.warnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

// The text is read row by row across the page, so both names come first and both captions after
// them. The expected string therefore proves that customer and technician stand side by side, each
// above a signature caption.
void TestShippedTemplates::theOrderIsSignedByItsTechnicians()
{
    Shipped shipped;
    shipped.prepare(Feed::Order, QStringLiteral("Ordem de Serviço.rtm"), AnalysisKind::PorCondicao,
                    {});
    const QString text = shipped.printedText();
    QVERIFY2(text.contains(QStringLiteral("Carlos Eduardo Pereira Juliana Ferreira Lopes "
                                          "Assinatura do cliente Técnico responsável")),
             qPrintable(text));
}

// With 39 installments the list has to break. The second page must repeat the title, marked as
// continued, together with the column headings; the first page must not carry that mark.
void TestShippedTemplates::installmentsGoOnUnderTheirHeadings()
{
    Shipped shipped(manyInstallments());
    shipped.prepare(Feed::Order, QStringLiteral("Ordem de Serviço.rtm"), AnalysisKind::PorCondicao,
                    {});
    const QString pdf = shipped.pdfOf(shipped.builder, QStringLiteral("parcelas"));
    QVERIFY(pdfprobe::pageCount(pdf) >= 2);
    const QString second = DocumentsFixture::text(pdf, 2); // pdftotext counts from 1
    QVERIFY2(second.contains(QStringLiteral("PARCELAS (continuação) Parcela Vencimento Documento "
                                            "Valor Situação")),
             qPrintable(second));
    QVERIFY(!DocumentsFixture::text(pdf, 1).contains(QStringLiteral("(continuação)")));
    QVERIFY(shipped.warnings().isEmpty());
}

void TestShippedTemplates::theDesignerShowsTheOrderWithItsData()
{
    Shipped shipped;
    const QString path = shipped.file(QStringLiteral("Ordem de Serviço.rtm"));
    // Prepared before the designer opens, so that the pipelines it is given already have records
    // to show.
    shipped.prepare(Feed::Order, QStringLiteral("Ordem de Serviço.rtm"), AnalysisKind::PorCondicao,
                    {});
    report::PipelineSet pipelines = shipped.builder.pipelines();
    report::ReportDesigner designer(path, pipelines);
    // A maximized window would not keep the size set next, and the screenshot is meant to come out
    // at 1440 by 900.
    designer.setWindowState(Qt::WindowNoState);
    designer.resize(1440, 900);
    showActive(&designer);
    // Ctrl+D is sent to the view's viewport and has to switch the scene from field names to data,
    // as the next line checks.
    QTest::keyClick(designer.view()->viewport(), Qt::Key_D, Qt::ControlModifier);
    QVERIFY(designer.scene()->showsData());

    // A second view of the same pipelines, used to ask what single elements show without reading
    // it off the screen.
    report::DataView data(pipelines, shipped.folder());
    data.refresh();
    const report::Template &tpl = designer.document()->tpl();
    // The elements looked up below are all expected in the first band, so a template whose header
    // is not first would fail here.
    const report::Band &header = tpl.bands.front();
    // Finds an element by name and returns what it shows. An unknown name gives an empty result,
    // which then fails the check on its image, boxes or text.
    auto shown = [&](const QString &name) {
        for (const report::Element &element : header.elements) {
            if (element.name == name)
                return data.shown(element, header, tpl);
        }
        return report::ShownData();
    };
    QVERIFY(!shown(QStringLiteral("Cabecalho2")).image.isNull());             // the shop's logo
    QVERIFY(shown(QStringLiteral("Cabecalho17")).drawing.boxes.size() > 10); // the order's bar code
    // The order number is padded to six digits, 6 becoming 000006.
    QCOMPARE(shown(QStringLiteral("Cabecalho16")).text, QStringLiteral("Nº 000006"));
    QVERIFY(!saveScreenshot(&designer, QStringLiteral("report_designer_data")).isEmpty());
    // The designer was shown without a modal loop, so the test has to close it itself.
    designer.reject();
}

// The expected row works out as 189,00 + 120,00 + 15,00 = 324,00. The freight seed supplies the
// 15,00, so the expenses differ from zero and a total that left them out would show 309,00.
void TestShippedTemplates::listsAddUpTheirColumnsAndPrintFourDigitYears_data()
{
    QTest::addColumn<QString>("templateFile");
    QTest::addColumn<AnalysisKind>("kind");
    // The one value to filter by, whose meaning depends on the kind; the test wraps it in a list
    // for prepare().
    QTest::addColumn<int>("criterion");
    QTest::addColumn<QString>("row");
    // Parts, labour, expenses and their total; by employee, the commission after it.
    QTest::newRow("por cliente") << "RP 0023 - OS POR CLIENTE - OUTROS.rtm"
                                 << AnalysisKind::PorCliente << 2
                                 << "189,00 120,00 15,00 324,00";
    QTest::newRow("por cliente, matricial") << "RP 0023 - OS POR CLIENTE - MATRICIAL.rtm"
                                            << AnalysisKind::PorCliente << 2
                                            << "189,00 120,00 15,00 324,00";
    QTest::newRow("por funcionário") << "RP 0022 - OS POR FUNCIONARIO - OUTROS.rtm"
                                     << AnalysisKind::PorFuncionario << 2
                                     << "189,00 120,00 15,00 324,00 12,00";
    QTest::newRow("por funcionário, matricial") << "RP 0022 - OS POR FUNCIONARIO - MATRICIAL.rtm"
                                                << AnalysisKind::PorFuncionario << 2
                                                << "189,00 120,00 15,00 324,00 12,00";
    QTest::newRow("por condição") << "RP 0021 - OS POR CONDICAO - OUTROS.rtm"
                                  << AnalysisKind::PorCondicao << 6
                                  << "189,00 120,00 15,00 324,00";
}

// Looks for the amounts as one run of text, which checks their order across the columns as well as
// the sums.
void TestShippedTemplates::listsAddUpTheirColumnsAndPrintFourDigitYears()
{
    QFETCH(QString, templateFile);
    QFETCH(AnalysisKind, kind);
    QFETCH(int, criterion);
    QFETCH(QString, row);
    Shipped shipped(QString::fromUtf8(Freight));
    shipped.prepare(Feed::Analysis, templateFile, kind, {criterion});
    const QString text = shipped.printedText();
    QVERIFY2(text.contains(row), qPrintable(text));
    // Matches a year of exactly two digits: 05/03/24 is caught, while in 05/03/2024 the "20" is
    // followed by another digit and the lookahead refuses it.
    static const QRegularExpression shortYear(QStringLiteral("\\b\\d\\d/\\d\\d/\\d\\d(?!\\d)"));
    QVERIFY2(!shortYear.match(text).hasMatch(), qPrintable(shortYear.match(text).captured()));
    // The counterpart of the check above, which a page without any dates would pass: at least one
    // date must end in the current year, written in full.
    QVERIFY2(text.contains(QStringLiteral("/%1").arg(QDate::currentDate().year())),
             qPrintable(text));
}

QTEST_MAIN(TestShippedTemplates)
#include "tst_shippedtemplates.moc"
