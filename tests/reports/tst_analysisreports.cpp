/*
 * Checks the analysis reports from filter to paper: a filter is prepared into a report, then the
 * tests look at the master query's rows, its SQL and parameters, the pipelines the template sees
 * and the text of the exported PDF. An Analysis object holds the data and one builder, and
 * prepare() has to run before rows, SQL or PDF are read from it. Calling prepare() again on the
 * same object switches that builder to another report, which several tests rely on. Periods are
 * written as day offsets from today, as are the ages of the demo orders, so the expected order
 * lists hold on whatever day the tests run.
 */
#include "AnalysisFixture.h"

#include "support/PdfProbe.h"

#include "platform/data/Dataset.h"
#include "platform/report/output/ReportExport.h"
#include "platform/report/pipeline/MemoryPipeline.h"
#include "platform/report/pipeline/PipelineSet.h"
#include "platform/system/FileError.h"
#include "reports/AnalysisPreparation.h"
#include "reports/AnalysisQuery.h"
#include "reports/AnalysisReport.h"
#include "reports/HostReport.h"
#include "reports/UBuilder.h"

#include <QTest>

using reports::AnalysisFilter;
using reports::AnalysisKind;
using reports::AnalysisReport;
using reports::DateBasis;

// Lets the two enums travel through QVariant, which the test data columns and QFETCH below depend
// on. The macro has to stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(reports::AnalysisKind)
Q_DECLARE_METATYPE(reports::DateBasis)

namespace {

// Fixture plus builder. The inherited constructors let a test pass extra SQL, as the labour line
// and shop name tests do, and the base is complete before the builder is made from its members.
struct Analysis : AnalysisFixture
{
    TFBuilder builder{dm, aux};

    using AnalysisFixture::AnalysisFixture;

    /// Prepares the report for the filter on its template ("Outros" for the
    /// printer choice, the demo model otherwise).
    void prepare(AnalysisKind kind, const AnalysisFilter &filter)
    {
        const AnalysisReport &report = reports::analysisReport(kind);
        // The preparation object is a temporary; what it produces stays in the builder, which is
        // where masterCodes() and pdf() pick it up afterwards.
        reports::AnalysisPreparation(builder, report)
            .PreparaRelatorio(filter, file(templateOf(report)));
    }

    // Picks the file name by variant: a printer choice report brings its own template name, while
    // the others are looked up by component name in demoModels().
    static QString templateOf(const AnalysisReport &report)
    {
        if (report.variant == reports::AnalysisVariant::PrinterChoice)
            return report.outrosTemplate;
        // A component name without an entry gives an empty file name, so a new report of this
        // variant also needs a line in demoModels().
        return demoModels().value(report.componentName);
    }

    static QMap<QString, QString> demoModels()
    {
        return {{QStringLiteral("FRelOSPorMoCodicao"),
                 QStringLiteral("OS POR CONDICAO E MAO DE OBRA.rtm")},
                {QStringLiteral("FRelOsPorDefeito"), QStringLiteral("OS POR DEFEITO.rtm")},
                {QStringLiteral("FRelOsPorMO"), QStringLiteral("OS POR MAO DE OBRA.rtm")}};
    }

    /// The order codes of the master query's rows, in order.
    QList<int> masterCodes() const
    {
        // Being const does not keep this from moving the query: the cursor is rewound with
        // first(), walked to the end and left there. The rewind makes the result independent of
        // where an earlier reader stopped.
        QList<int> codes;
        data::Dataset &master = *builder.QMaster;
        for (master.first(); !master.eof(); master.next())
            codes << master[QStringLiteral("CODOS")].asInteger();
        return codes;
    }

    QString pdf(const QString &name = QStringLiteral("relatorio")) { return pdfOf(builder, name); }
};

// Builds a filter from criterion values and day offsets: from -13 and to -11 gives a period of
// three days, both ends included. The defaults mean no date restriction requested, today as both
// ends and the opening date as basis.
AnalysisFilter filterOf(const QVariantList &criteria, bool porData = false, int from = 0,
                        int to = 0, DateBasis basis = DateBasis::Abertura)
{
    AnalysisFilter filter;
    for (const QVariant &value : criteria) {
        filter.criteria << value;
        // Values and texts are appended together so that both lists keep the same length and
        // order. A null value, meaning nothing chosen, gets an empty text; 6 gets "6", which a
        // test can overwrite with a readable name.
        filter.criteriaTexts << (value.isNull() ? QString() : value.toString());
    }
    filter.porData = porData;
    // The dates are filled in even when porData is false. That lets tests prove that most reports
    // then ignore the period, while the PorMO rows still obey it.
    filter.inicio = QDate::currentDate().addDays(from);
    filter.final = QDate::currentDate().addDays(to);
    filter.basis = basis;
    return filter;
}

} // namespace

// Qt Test runs the private slots in the order declared and pairs a slot with its _data twin by
// name. The tests that prepare reports create their own Analysis, so changed rows or removed files
// are not shared through a common object.
class TestAnalysisReports : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsTheOrdersTheFilterSelects_data();
    void listsTheOrdersTheFilterSelects();
    void orderWithSeveralLabourLinesIsListedOnce();
    void shopNamesOfTheEquipmentPrintUnderEveryOrder();
    void chosenValuesAreBound();
    void filterRules();
    void templatesSeeTheFilterAndOnlyThisReportsPipelines();
    void missingQueryFileStopsThePreparation();
    void screenshotsOfEachVariant();
    void summaryModelChartsTheOrdersAndCrossesTechniciansWithMonths();
};

void TestAnalysisReports::listsTheOrdersTheFilterSelects_data()
{
    // The column names and types must match the QFETCH lines of the test, and the order of the
    // columns must match the order in which the row lambda streams its values.
    QTest::addColumn<AnalysisKind>("kind");
    QTest::addColumn<QVariantList>("criteria");
    QTest::addColumn<bool>("porData");
    QTest::addColumn<int>("from"); // days from today
    QTest::addColumn<int>("to");
    QTest::addColumn<DateBasis>("basis");
    QTest::addColumn<QList<int>>("codes");

    // Demo orders, opened (closed) days ago: 1: 3, 2: 2, 3: 1, 4: 1, 5: 0,
    // 6: 20 (15), 7: 12 (10), 8: 40 (38). Conditions 6 "Entregue": 6, 7, 8;
    // 1: 3, 5. Labour 4: 2, 4, 7; 5: 1, 8. Defect 2: 2, 4, 7. Technician 2:
    // 1, 6, 8; 3: 2, 7. Customer 3: 2; 4: 7; 7 (inactive): 8.
    const auto A = DateBasis::Abertura;
    const auto F = DateBasis::Finalizada;
    const QVariant none;
    // One call per case. The list of codes is ordered, since the test compares it as a sequence:
    // by opening date, or by closing date for basis F, oldest first.
    const auto row = [](const char *name, AnalysisKind kind, QVariantList criteria, bool porData,
                        int from, int to, DateBasis basis, QList<int> codes) {
        QTest::newRow(name) << kind << criteria << porData << from << to << basis << codes;
    };
    using K = AnalysisKind;
    // The period is yesterday only, when none of these three orders was opened, yet all are
    // expected because porData is false. The oldest comes first: 8 at 40 days, 6 at 20, 7 at 12.
    row("condição, todas as datas", K::PorCondicao, {6}, false, -1, -1, A, {8, 6, 7});
    // Both limits are inclusive: order 6 was opened exactly 20 days ago and order 7 exactly 12.
    row("condição, abertura", K::PorCondicao, {6}, true, -20, -12, A, {6, 7});
    // Together with the next row this separates the two date bases. For days -15 to -10 only order
    // 7 was opened (12 days ago), but both 6 and 7 were closed, exactly on the two limits.
    row("condição, abertura nos limites", K::PorCondicao, {6}, true, -15, -10, A, {7});
    row("condição, finalização", K::PorCondicao, {6}, true, -15, -10, F, {6, 7});
    row("condição, finalização de um dia", K::PorCondicao, {6}, true, -15, -15, F, {6});
    // Orders 6, 7 and 8 were closed 15, 10 and 38 days ago, so a period starting 9 days ago just
    // misses the latest of them.
    row("condição, sem finalizadas no período", K::PorCondicao, {6}, true, -9, 0, F, {});
    row("condição das abertas", K::PorCondicao, {1}, false, 0, 0, A, {3, 5});
    row("condição sem ordens", K::PorCondicao, {7}, false, 0, 0, A, {});
    row("funcionário", K::PorFuncionario, {2}, false, 0, 0, A, {8, 6, 1});
    row("funcionário, finalização", K::PorFuncionario, {2}, true, -40, -30, F, {8});
    row("funcionário, abertura", K::PorFuncionario, {3}, true, -2, -2, A, {2});
    row("funcionário sem ordens", K::PorFuncionario, {1}, false, 0, 0, A, {});
    row("cliente", K::PorCliente, {3}, false, 0, 0, A, {2});
    row("cliente inativo", K::PorCliente, {7}, false, 0, 0, A, {8});
    row("cliente, abertura", K::PorCliente, {4}, true, -13, -11, A, {7});
    // Order 7 was opened 12 days ago, one day before this period begins; the row above includes it
    // with a start of -13.
    row("cliente, fora do período", K::PorCliente, {4}, true, -11, 0, A, {});
    row("condição e mão de obra", K::PorMoCodicao, {6, 4}, false, 0, 0, A, {7});
    // A null labour criterion leaves the labour open, so the condition alone decides which of the
    // orders with labour lines appear.
    row("condição, qualquer mão de obra", K::PorMoCodicao, {6, none}, false, 0, 0, A, {8, 6, 7});
    row("condição e mão de obra, abertura", K::PorMoCodicao, {6, 5}, true, -41, -39, A, {8});
    row("condição e mão de obra, fora do período", K::PorMoCodicao, {6, 5}, true, -30, 0, A, {});
    // Orders 3 and 5 have condition 1, as the PorCondicao row shows, but no labour line. Leaving
    // the labour open therefore still does not bring in orders without any labour.
    row("condição sem mão de obra", K::PorMoCodicao, {1, none}, false, 0, 0, A, {});
    row("defeito", K::PorDefeito, {2}, false, 0, 0, A, {7, 2, 4});
    row("defeito, abertura", K::PorDefeito, {2}, true, -5, 0, A, {2, 4});
    row("defeito, um dia", K::PorDefeito, {2}, true, -12, -12, A, {7});
    row("defeito sem ordens", K::PorDefeito, {5}, false, 0, 0, A, {});
    row("mão de obra", K::PorMO, {4}, false, -30, 0, A, {7, 2, 4});
    // porData is false, yet the period counts: of the orders with labour 4, only order 4 was
    // opened yesterday. Order 2 (2 days ago) and order 7 (12 days ago) drop out.
    row("mão de obra, um dia", K::PorMO, {4}, false, -1, -1, A, {4});
    row("mão de obra 5", K::PorMO, {5}, false, -50, 0, A, {8, 1});
    row("mão de obra sem ordens", K::PorMO, {1}, false, -50, 0, A, {});
}

void TestAnalysisReports::listsTheOrdersTheFilterSelects()
{
    QFETCH(AnalysisKind, kind);
    QFETCH(QVariantList, criteria);
    QFETCH(bool, porData);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(DateBasis, basis);
    QFETCH(QList<int>, codes);

    Analysis a;
    a.prepare(kind, filterOf(criteria, porData, from, to, basis));
    QCOMPARE(a.masterCodes(), codes);
    const QString pdf = a.pdf();
    // The same list is checked a second time on the printed output, which catches a template that
    // loses, repeats or reorders orders the query delivered correctly. On failure the whole PDF
    // text is shown.
    QVERIFY2(Analysis::printedCodes(pdf) == codes, qPrintable(pdfprobe::text(pdf)));
}

void TestAnalysisReports::orderWithSeveralLabourLinesIsListedOnce()
{
    // Order 7 already has labour 4 in the demo data. The added lines give it another labour and a
    // second line of labour 4, so a plain join would repeat the order both with the labour left
    // open and with labour 4 chosen.
    Analysis a(QStringLiteral("INSERT INTO MOOS (CODMOOS, CODOS, CODMO, VALOR) "
                              "VALUES (100, 7, 1, 40);"
                              "INSERT INTO MOOS (CODMOOS, CODOS, CODMO, VALOR) "
                              "VALUES (101, 7, 4, 150);"));
    a.prepare(AnalysisKind::PorMoCodicao, filterOf({6, QVariant()}));
    QCOMPARE(a.masterCodes(), (QList<int>{8, 6, 7}));
    a.prepare(AnalysisKind::PorMoCodicao, filterOf({6, 4}));
    QCOMPARE(a.masterCodes(), (QList<int>{7}));
}

void TestAnalysisReports::shopNamesOfTheEquipmentPrintUnderEveryOrder()
{
    // The shop's names come from a query with no parameters, read once for
    // the whole report.
    Analysis a(QStringLiteral("UPDATE CONFASSISTENCIA SET EQUIPAMENTO = 'Aparelho', "
                              "MARCA = 'Fabricante';"));
    a.prepare(AnalysisKind::PorDefeito, filterOf({2}));
    QCOMPARE(a.masterCodes(), (QList<int>{7, 2, 4}));
    const QString text = pdfprobe::text(a.pdf());
    // Three orders are listed, so each label has to occur three times. A count of one would mean
    // that the names ran out after the first order.
    QVERIFY2(text.count(QStringLiteral("Aparelho:")) == 3
                     && text.count(QStringLiteral("Fabricante:")) == 3,
             qPrintable(text));
}

void TestAnalysisReports::chosenValuesAreBound()
{
    Analysis a;
    a.prepare(AnalysisKind::PorCliente, filterOf({4}, true, -13, -11, DateBasis::Finalizada));
    const QStringList sql = a.builder.QMaster->sql();
    // The last three SQL lines are the parts that depend on the filter: criterion, period and
    // sorting. With the closing date as basis, both the period and the sort column must switch to
    // DATAFECHAMENTO.
    QCOMPARE(sql.mid(sql.size() - 3),
             (QStringList{QStringLiteral("WHERE O.CODCLIENTE =:CODCLIENTE"),
                          QStringLiteral("AND O.DATAFECHAMENTO>=:DATAI AND "
                                         "O.DATAFECHAMENTO<=:DATAF"),
                          QStringLiteral("ORDER BY O.DATAFECHAMENTO, O.CODOS")}));
    QCOMPARE(sql.constFirst(), QStringLiteral("SELECT O.*,"));
    const data::Params &params = a.builder.QMaster->params();
    QCOMPARE(params.value(QStringLiteral("CODCLIENTE")).toInt(), 4);
    QCOMPARE(params.value(QStringLiteral("DATAI")).toDate(), QDate::currentDate().addDays(-13));
    QCOMPARE(params.value(QStringLiteral("DATAF")).toDate(), QDate::currentDate().addDays(-11));
    // No quote character anywhere means that no text or date literal was written into the
    // statement; the chosen values arrive through the parameters checked above.
    QVERIFY(!sql.join(QLatin1Char(' ')).contains(QLatin1Char('\'')));
}

void TestAnalysisReports::filterRules()
{
    using reports::analysisReport;
    const AnalysisReport &moCondicao = analysisReport(AnalysisKind::PorMoCodicao);
    // The condition is required; the labour may stay open.
    QCOMPARE(reports::missingCriterion(moCondicao, filterOf({QVariant(), 4})), 0);
    // The result is the position of a required criterion that has no value, or -1 when nothing
    // required is missing.
    QCOMPARE(reports::missingCriterion(moCondicao, filterOf({6, QVariant()})), -1);
    QCOMPARE(reports::missingCriterion(analysisReport(AnalysisKind::PorMO), filterOf({QVariant()})),
             0);
    for (const AnalysisKind kind : {AnalysisKind::PorDefeito, AnalysisKind::PorCondicao,
                                    AnalysisKind::PorFuncionario, AnalysisKind::PorCliente})
        QCOMPARE(reports::missingCriterion(analysisReport(kind), filterOf({QVariant()})), 0);

    // A reversed period only counts where it applies: always for "Por Mão
    // de Obra", with "Por Data" elsewhere.
    const AnalysisFilter reversed = filterOf({6}, false, 0, -1);
    QVERIFY(reports::periodProblem(analysisReport(AnalysisKind::PorCondicao), reversed).isEmpty());
    AnalysisFilter checked = reversed;
    checked.porData = true;
    // The message names the final date first and the initial date second, so the argument order
    // matters here.
    QCOMPARE(reports::periodProblem(analysisReport(AnalysisKind::PorCondicao), checked),
             QStringLiteral("A data final (%1) é anterior à data inicial (%2).")
                 .arg(checked.final.toString(QStringLiteral("dd/MM/yyyy")),
                      checked.inicio.toString(QStringLiteral("dd/MM/yyyy"))));
    QVERIFY(!reports::periodProblem(analysisReport(AnalysisKind::PorMO), reversed).isEmpty());
}

void TestAnalysisReports::templatesSeeTheFilterAndOnlyThisReportsPipelines()
{
    Analysis a;
    // Prepared first on purpose: whatever this report registers in the builder must be gone after
    // the second prepare(), or the exact list of pipeline names below would not match.
    a.prepare(AnalysisKind::PorMoCodicao, filterOf({6, QVariant()}));
    AnalysisFilter entregue = filterOf({6}, true, -20, -12);
    // Replaces the "6" that filterOf() derived from the value, because the heading prints the
    // criterion's text and not its code.
    entregue.criteriaTexts = QStringList{QStringLiteral("Entregue")};
    a.prepare(AnalysisKind::PorCondicao, entregue);
    QCOMPARE(a.builder.pipelines().names(),
             (QStringList{QStringLiteral("OS"), QStringLiteral("Produtos"),
                          QStringLiteral("Mao_de_Obra"), QStringLiteral("Despesas"),
                          QStringLiteral("Descricao"), QStringLiteral("Funcionario"),
                          QStringLiteral("EMPRESA"), QStringLiteral("PipeText")}));
    QCOMPARE(a.builder.PipeTexto->rowCount(), 1);
    QCOMPARE(a.builder.Report->documentName(), QStringLiteral("Velmaro - O.S. por Condição"));

    const QString text = Analysis::text(a.pdf());
    const QString period =
        QStringLiteral("Abertura de %1 a %2")
            .arg(QDate::currentDate().addDays(-20).toString(QStringLiteral("dd/MM/yyyy")),
                 QDate::currentDate().addDays(-12).toString(QStringLiteral("dd/MM/yyyy")));
    QVERIFY2(text.contains(QStringLiteral("Condição: Entregue ") + period), qPrintable(text));
    // The order's own lines print under it, and the month's total under the month.
    QVERIFY(text.contains(QStringLiteral("Memória DDR4 8GB")));
    QVERIFY(text.contains(QStringLiteral("Formatação e instalação")));
    QVERIFY(text.contains(QStringLiteral("Juliana Ferreira Lopes")));
    QVERIFY(text.contains(QStringLiteral("memória defeituosa substituída")));
    QVERIFY(text.contains(QStringLiteral("831,00"))); // 309 + 522
}

void TestAnalysisReports::missingQueryFileStopsThePreparation()
{
    Analysis a;
    QFile::remove(a.file(QStringLiteral("RP 0021 - MO OS.txt")));
    QVERIFY_THROWS_EXCEPTION(sys::FileError, a.prepare(AnalysisKind::PorCondicao, filterOf({6})));
    // The first file is still missing at this point, so the check on the message also shows that
    // the error raised for this report names its own query file.
    QFile::remove(a.file(QStringLiteral("RP 0022 - OS POR FUNCIONARIO.txt")));
    // Caught by hand because the message has to be inspected, which the macro used above does not
    // offer. The QFAIL line is reached only if prepare() returns normally.
    try {
        a.prepare(AnalysisKind::PorFuncionario, filterOf({2}));
        QFAIL("a preparação seguiu sem o arquivo");
    } catch (const sys::FileError &error) {
        QVERIFY2(error.message().contains(QStringLiteral("RP 0022 - OS POR FUNCIONARIO.txt")),
                 qPrintable(error.message()));
    }
}

void TestAnalysisReports::screenshotsOfEachVariant()
{
    Analysis a;
    a.prepare(AnalysisKind::PorCondicao, filterOf({6}));
    const QString list = a.pdf(QStringLiteral("lista"));
    QCOMPARE(pdfprobe::pageCount(list), 1);
    // The directory has to exist before the images are written. The macro must expand to a string
    // literal, since it is joined with the file names at compile time.
    QDir().mkpath(QStringLiteral(DORVANE_SCREENSHOT_DIR));
    const QStringList pages = report::exportPngPages(
        a.builder.Report->run(),
        QStringLiteral(DORVANE_SCREENSHOT_DIR "/analise-os-por-condicao-outros.png"));
    QCOMPARE(pages.size(), 1);

    a.prepare(AnalysisKind::PorDefeito, filterOf({2}));
    report::exportPngPages(a.builder.Report->run(),
                           QStringLiteral(DORVANE_SCREENSHOT_DIR "/analise-os-por-defeito.png"));

    // The builder holds the PorDefeito report by now, so the data is prepared again before the
    // other template is put on it.
    a.prepare(AnalysisKind::PorCondicao, filterOf({6}));
    a.builder.Report->setTemplateFileName(
        a.file(reports::analysisReport(AnalysisKind::PorCondicao).matricialTemplate));
    // Setting the file name comes first, then the load, so that run() prints the matricial layout
    // over the data already prepared.
    a.builder.Report->loadFromFile();
    report::exportPngPages(
        a.builder.Report->run(),
        QStringLiteral(DORVANE_SCREENSHOT_DIR "/analise-os-por-condicao-matricial.png"));
}

void TestAnalysisReports::summaryModelChartsTheOrdersAndCrossesTechniciansWithMonths()
{
    Analysis a;
    const AnalysisReport &report = reports::analysisReport(AnalysisKind::PorMO);
    // Calls the preparation directly because prepare() would choose the standard PorMO model
    // instead of the summary one. The period of 60 days covers orders 7, 2 and 4, opened 12, 2 and
    // 1 days ago.
    reports::AnalysisPreparation(a.builder, report)
            .PreparaRelatorio(filterOf({4}, false, -60, 0),
                              a.file(QStringLiteral("OS POR MAO DE OBRA - RESUMO.rtm")));
    QCOMPARE(a.masterCodes(), (QList<int>{7, 2, 4}));
    const QString text = pdfprobe::text(a.pdf(QStringLiteral("resumo")));
    for (const QString &expected :
         {QStringLiteral("O.S. por mês de abertura"), QStringLiteral("O.S. por condição"),
          QStringLiteral("Valor das O.S. por mês de abertura"),
          QStringLiteral("O.S. POR TÉCNICO E MÊS DE ABERTURA"), QStringLiteral("Técnico")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in:\n") + text));
    report::exportPngPages(a.builder.Report->run(),
                           QStringLiteral(DORVANE_SCREENSHOT_DIR "/analise-os-por-mo-resumo.png"));
}

// Supplies main() with an application object and runs the test class. The moc file is included
// after it because a Q_OBJECT class defined in a source file needs its generated code in the same
// translation unit.
QTEST_MAIN(TestAnalysisReports)
#include "tst_analysisreports.moc"
