#include "AnalysisFixture.h"

#include "support/Screenshot.h"
#include "support/WidgetSteps.h"

#include "platform/report/designer/DataView.h"
#include "platform/report/designer/DesignChecks.h"
#include "platform/report/designer/DesignerDocument.h"
#include "platform/report/designer/DesignerScene.h"
#include "platform/report/designer/DesignerView.h"
#include "platform/report/designer/ReportDesigner.h"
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

Q_DECLARE_METATYPE(reports::AnalysisKind)

namespace {

/// A freight of 15,00 on order 6 (its parts 189,00, its labour 120,00).
const char *const Freight = R"(
INSERT INTO DESPESASOS (CODDESPESAOS, CODTIPODESPESA, CODOS, VALOR) VALUES (2, 1, 6, 15);
)";

enum class Feed { Order, Analysis, Label, Slips };

struct Shipped : AnalysisFixture
{
    TFBuilder builder{dm, aux};

    using AnalysisFixture::AnalysisFixture;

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
            for (const QVariant &value : criteria) {
                filter.criteria << value;
                filter.criteriaTexts << value.toString();
            }
            filter.inicio = QDate::currentDate().addDays(-60);
            filter.final = QDate::currentDate();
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

    /// What the designer warns of in the prepared template, for the first records.
    QStringList warnings()
    {
        report::PipelineSet pipelines = builder.pipelines();
        report::DataView data(pipelines, folder());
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
    void listsAddUpTheirColumnsAndPrintFourDigitYears_data();
    void listsAddUpTheirColumnsAndPrintFourDigitYears();
};

void TestShippedTemplates::printEveryValueWhole_data()
{
    QTest::addColumn<QString>("templateFile");
    QTest::addColumn<int>("feed");
    QTest::addColumn<AnalysisKind>("kind");
    QTest::addColumn<QVariantList>("criteria");
    struct Row
    {
        const char *file;
        Feed feed;
        AnalysisKind kind;
        QVariantList criteria;
    };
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
            {"RP 0023 - OS POR CLIENTE - OUTROS.rtm", Feed::Analysis, AnalysisKind::PorCliente,
             {2}},
            {"RP 0023 - OS POR CLIENTE - MATRICIAL.rtm", Feed::Analysis,
             AnalysisKind::PorCliente, {2}},
    };
    for (const Row &row : rows) {
        QTest::newRow(row.file) << QString::fromUtf8(row.file) << int(row.feed) << row.kind
                                << row.criteria;
    }
}

void TestShippedTemplates::printEveryValueWhole()
{
    QFETCH(QString, templateFile);
    QFETCH(int, feed);
    QFETCH(AnalysisKind, kind);
    QFETCH(QVariantList, criteria);
    Shipped shipped;
    shipped.prepare(Feed(feed), templateFile, kind, criteria);
    const QString folder = QStringLiteral(DORVANE_SCREENSHOT_DIR "/modelos");
    QDir().mkpath(folder);
    report::exportPngPages(shipped.builder.Report->run(),
                           folder + QLatin1Char('/') + templateFile.chopped(4)
                                   + QStringLiteral(".png"),
                           100);
    const QStringList warnings = shipped.warnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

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

void TestShippedTemplates::theDesignerShowsTheOrderWithItsData()
{
    Shipped shipped;
    const QString path = shipped.file(QStringLiteral("Ordem de Serviço.rtm"));
    shipped.prepare(Feed::Order, QStringLiteral("Ordem de Serviço.rtm"), AnalysisKind::PorCondicao,
                    {});
    report::PipelineSet pipelines = shipped.builder.pipelines();
    report::ReportDesigner designer(path, pipelines);
    designer.setWindowState(Qt::WindowNoState);
    designer.resize(1440, 900);
    showActive(&designer);
    QTest::keyClick(designer.view()->viewport(), Qt::Key_D, Qt::ControlModifier);
    QVERIFY(designer.scene()->showsData());

    report::DataView data(pipelines, shipped.folder());
    data.refresh();
    const report::Template &tpl = designer.document()->tpl();
    const report::Band &header = tpl.bands.front();
    auto shown = [&](const QString &name) {
        for (const report::Element &element : header.elements) {
            if (element.name == name)
                return data.shown(element, header, tpl);
        }
        return report::ShownData();
    };
    QVERIFY(!shown(QStringLiteral("Cabecalho2")).image.isNull());             // the shop's logo
    QVERIFY(shown(QStringLiteral("Cabecalho17")).drawing.boxes.size() > 10); // the order's bar code
    QCOMPARE(shown(QStringLiteral("Cabecalho16")).text, QStringLiteral("Nº 000006"));
    QVERIFY(!saveScreenshot(&designer, QStringLiteral("report_designer_data")).isEmpty());
    designer.reject();
}

void TestShippedTemplates::listsAddUpTheirColumnsAndPrintFourDigitYears_data()
{
    QTest::addColumn<QString>("templateFile");
    QTest::addColumn<AnalysisKind>("kind");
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
    static const QRegularExpression shortYear(QStringLiteral("\\b\\d\\d/\\d\\d/\\d\\d(?!\\d)"));
    QVERIFY2(!shortYear.match(text).hasMatch(), qPrintable(shortYear.match(text).captured()));
    QVERIFY2(text.contains(QStringLiteral("/%1").arg(QDate::currentDate().year())),
             qPrintable(text));
}

QTEST_MAIN(TestShippedTemplates)
#include "tst_shippedtemplates.moc"
