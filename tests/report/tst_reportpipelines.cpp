/*
 * Feeds reports from a real Firebird database, through datasets the host has already opened and
 * through SQL statements the engine opens itself. The tests compare the printed text with rows
 * queried directly or with known numbers. They also check that a dataset read by a report keeps
 * its fetched rows and its position, and that a statement that cannot run ends in a ReportError
 * naming its pipeline. Each test creates its own database object, and the datasets and transaction
 * behind a pipeline set are declared before the set, so they outlive it.
 */
#include "ReportFixtures.h"
#include "support/PdfProbe.h"
#include "support/TestDatabase.h"

#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/fb/Statement.h"
#include "platform/report/ReportError.h"
#include "platform/report/layout/ReportEngine.h"
#include "platform/report/output/ReportExport.h"
#include "platform/report/pipeline/DatasetPipeline.h"
#include "platform/report/pipeline/PipelineSet.h"
#include "platform/report/pipeline/SqlPipeline.h"

#include <QtTest>

#include <optional>

using namespace report;
using namespace fixtures;

namespace {

// The pipeline and the query for the expected text share this statement, so both get the same rows
// in the same order. :CODOS links an item to its order.
const char *const kItems
        = "SELECT P.DESCRICAO FROM ITENSOS I JOIN PRODUTOS P ON (P.CODPRODUTO = I.CODPRODUTO) "
          "WHERE I.CODOS = :CODOS ORDER BY I.CODITENSOS";
const char *const kTechnicians = "SELECT F.NOME FROM TECNICOSOS T JOIN FUNCIONARIOS F ON "
                                 "(F.CODFUNCIONARIO = T.CODFUNCIONARIO) "
                                 "WHERE T.CODOS = :CODOS ORDER BY T.CODTECNICOSOS";

// Returns the first column of each row as text, in the order of the query. It reads the database
// without datasets or pipelines, which makes it an independent source for the expected lines.
// Parameters have to be set before execute().
QStringList column(fb::Transaction &tx, const QString &sql, const QVariantMap &params = {})
{
    fb::Statement statement(tx, sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        statement.setParam(it.key(), it.value());
    statement.execute();
    QStringList values;
    while (statement.fetch())
        values << statement.value(0).toString();
    return values;
}

Template orderList()
{
    Template tpl;
    // Both sub-details hang from "OS", so each order prints its line, then all its items, then all
    // its technicians. The expected list in the test is built in that same sequence.
    tpl.bands = {
            band(BandKind::Title, "Titulo", 8, {field("EMPRESA.NOMEFANTASIA", 0, 0, 150)}),
            band(BandKind::Detail, "Ordem", 6, {field("'O.S. ' & OS.CODOS", 0, 0, 60)}, "OS"),
            band(BandKind::SubDetail, "Itens", 5, {field("'peça ' & Itens.DESCRICAO", 10, 0, 150)},
                 "Itens"),
            band(BandKind::SubDetail, "Tecnicos", 5,
                 {field("'técnico ' & Tecnicos.NOME", 10, 0, 150)}, "Tecnicos"),
    };
    return tpl;
}

// Drops blank lines and folds runs of spaces, so the comparison depends on the words and their
// order, not on the spacing of the extracted text.
QStringList lines(const QString &text)
{
    QStringList out;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (!line.simplified().isEmpty())
            out << line.simplified();
    }
    return out;
}

} // namespace

class TstReportPipelines : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private Q_SLOTS:
    void datasetsAndStatementsOfTheDatabase()
    {
        TestDatabase db(TestDatabase::Content::Demo);
        fb::Transaction tx(db.attachment());
        tx.start();

        data::Dataset orders(QStringLiteral("QMaster"), &tx);
        orders.setSql({"SELECT CODOS FROM OS", "WHERE CODOS <= :ATE", "ORDER BY CODOS"});
        orders.setParam("ATE", 4);
        orders.open();
        data::DataSource ordersSource(&orders);
        // One detail follows its master through the dataset layer, one is
        // reopened by the engine with the master row's CODOS.
        data::Dataset technicians(QStringLiteral("Q3"), &tx);
        technicians.setSql({kTechnicians});
        // The master source supplies :CODOS, so it is set before open(), and the orders dataset is
        // already open by then.
        technicians.setMasterSource(&ordersSource);
        technicians.open();
        data::Dataset company(QStringLiteral("QEmpresa"), &tx);
        company.setSql({"select * from EMPRESA"});
        company.open();

        PipelineSet set;
        // The pipeline is given the address of a dataset that the host still owns, unlike the SQL
        // pipeline below, which gets the statement's text and the transaction.
        set.add(std::make_unique<DatasetPipeline>("OS", &orders));
        set.add(std::make_unique<DatasetPipeline>("EMPRESA", &company));
        set.add(std::make_unique<SqlPipeline>("Itens", tx, kItems)).setMaster("OS");
        set.add(std::make_unique<DatasetPipeline>("Tecnicos", &technicians)).setMaster("OS");

        QStringList expected = column(tx, "SELECT NOMEFANTASIA FROM EMPRESA");
        for (const QString &code :
             column(tx, "SELECT CODOS FROM OS WHERE CODOS <= 4 ORDER BY CODOS")) {
            expected << "O.S. " + code;
            for (const QString &item : column(tx, kItems, {{"CODOS", code.toInt()}}))
                expected << "peça " + item;
            for (const QString &name : column(tx, kTechnicians, {{"CODOS", code.toInt()}}))
                expected << "técnico " + name;
        }
        // Guards the test itself: with no items or technicians in the demo data, the comparison
        // below would pass without having tried the sub-details.
        QVERIFY2(expected.filter("peça").size() >= 2 && expected.filter("técnico").size() >= 1,
                 qPrintable(expected.join('|')));

        const Template tpl = orderList();
        const QString pdf = m_dir.filePath("ordens.pdf");
        exportPdf(ReportEngine(tpl, set).run(), pdf);
        QCOMPARE(lines(pdfprobe::text(pdf)), expected);
        // The report leaves the host's datasets usable: run it again.
        exportPdf(ReportEngine(tpl, set).run(), pdf);
        QCOMPARE(lines(pdfprobe::text(pdf)), expected);
    }

    // A list opened at its end, as the browser's start-up list, reads all
    // its rows into the report but none of its earlier windows into itself;
    // so does, read in place, a list that has fetched only its first rows.
    void aListHoldingPartOfItsRowsIsReadForward_data()
    {
        QTest::addColumn<DatasetPipeline::Reading>("reading");
        QTest::addColumn<bool>("atEnd");
        QTest::newRow("at its end, moving the cursor")
                << DatasetPipeline::Reading::MovingTheCursor << true;
        QTest::newRow("at its end, in place") << DatasetPipeline::Reading::InPlace << true;
        QTest::newRow("first rows, in place") << DatasetPipeline::Reading::InPlace << false;
    }

    // The list holds only 100 of 3000 rows when the report starts. The report must print all of
    // them, while the list ends with the same rows and position as before.
    void aListHoldingPartOfItsRowsIsReadForward()
    {
        QFETCH(DatasetPipeline::Reading, reading);
        QFETCH(bool, atEnd);
        TestDatabase db;
        fb::Transaction &tx = db.transaction();
        db.attachment().executeImmediate(tx,
                                         "CREATE TABLE NUMEROS (N INTEGER NOT NULL PRIMARY KEY)");
        // Firebird lets rows be inserted into a new table only after the commit that creates it;
        // the retaining form keeps the transaction open for the next statement.
        tx.commitRetaining();
        db.attachment().executeImmediate(tx, "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN "
                                             "WHILE (I <= 3000) DO BEGIN INSERT INTO NUMEROS "
                                             "VALUES (:I); I = I + 1; END END");
        tx.commitRetaining();
        data::Dataset list(QStringLiteral("QNumeros"), &tx);
        list.setSql({"SELECT N FROM NUMEROS", "WHERE N > :DE AND N <= :ATE", "ORDER BY N"});
        // Lower bound of the earliest window handed out so far. It is shared through a pointer so
        // that every copy of the callback moves the same value.
        auto below = std::make_shared<int>(2900);
        if (atEnd) {
            // Opens on rows 2901 to 3000. The callback gives the window before the current one:
            // first 2800 to 2900, at last 0 to 100, and then nothing, as the bound has reached 0.
            // The final argument spans the whole range in one go.
            list.openAtEnd({{"DE", 2900}, {"ATE", 3000}},
                           [below](data::Dataset &) -> std::optional<QVariantMap> {
                               if (*below <= 0)
                                   return std::nullopt;
                               *below -= 100;
                               return QVariantMap{{"DE", *below}, {"ATE", *below + 100}};
                           },
                           30, {{"DE", 0}, {"ATE", 3000}});
        } else {
            list.setParam("DE", 0);
            list.setParam("ATE", 3000);
            list.open();
            // 99 more rows make the 100 checked below, so open() has already fetched one.
            list.fetchMore(99);
        }
        QCOMPARE(list.fetchedCount(), 100);
        const int current = list.recNo();

        PipelineSet set;
        set.add(std::make_unique<DatasetPipeline>("Numeros", &list, reading));
        Template tpl;
        tpl.bands = {band(BandKind::Detail, "Numero", 4, {field("N", 0, 0, 30)}, "Numeros"),
                     band(BandKind::Summary, "Total", 5,
                          {calc(Aggregate::Count, QString(), AggregateScope::Report, 0, 0, 30)})};
        const ReportDocument document = ReportEngine(tpl, set).run();
        // The report must begin with the table's first row, even though the list at its end holds
        // nothing before 2901.
        QCOMPARE(document.pageText(0).section('\n', 0, 1), QStringLiteral("1\n2"));
        // The last two lines are the last row, 3000, and the summary's count, also 3000. Skipped
        // rows, or rows read twice where windows meet, would change the count.
        QCOMPARE(document.pageText(document.pageCount() - 1).section('\n', -2),
                 QStringLiteral("3000\n3000"));
        // Rows read for the report must not stay in the list. Earlier rows are still to be fetched
        // only where it was opened at its end.
        QCOMPARE(list.fetchedCount(), 100);
        QCOMPARE(list.hasEarlierRows(), atEnd);
        QCOMPARE(list.recNo(), current);
    }

    void statementParametersAndTheirErrors()
    {
        TestDatabase db(TestDatabase::Content::Demo);
        fb::Transaction tx(db.attachment());
        PipelineSet set;
        auto &orders = set.add(std::make_unique<SqlPipeline>(
                "OS", tx, "SELECT CODOS FROM OS WHERE CODOS BETWEEN :DE AND :ATE ORDER BY CODOS"));
        orders.setParam("DE", 2);
        orders.setParam("ATE", 3);
        Template tpl;
        tpl.bands = {
                band(BandKind::Detail, "Ordem", 6, {field("'O.S. ' & CODOS", 0, 0, 60)}, "OS")};
        QCOMPARE(ReportEngine(tpl, set).run().pageText(0), QStringLiteral("O.S. 2\nO.S. 3"));

        // Added under a name the set already has. The error expected below comes from this
        // statement's parameter, so the new pipeline has to take the place of the first one, and
        // the reference to that one is not used again.
        set.add(std::make_unique<SqlPipeline>("OS", tx,
                                              "SELECT CODOS FROM OS WHERE CODOS = :NUMERO"));
        try {
            ReportEngine(tpl, set).run();
            // Reached only if run() returns normally. The add() above stands outside the try
            // block, so the error has to come from running the report, not from adding the
            // pipeline.
            QFAIL("no error");
        } catch (const ReportError &error) {
            QVERIFY2(error.message().contains("Pipeline \"OS\": o parâmetro :NUMERO não tem valor"),
                     qPrintable(error.message()));
        }
        // Here the database itself refuses the statement, as the table does not exist. The message
        // must start with the pipeline's name and still carry the name of the table.
        set.add(std::make_unique<SqlPipeline>("OS", tx, "SELECT CODOS FROM NADA"));
        try {
            ReportEngine(tpl, set).run();
            QFAIL("no error");
        } catch (const ReportError &error) {
            QVERIFY2(error.message().startsWith("Pipeline \"OS\": ")
                             && error.message().contains("NADA"),
                     qPrintable(error.message()));
        }
    }
};

QTEST_MAIN(TstReportPipelines)
#include "tst_reportpipelines.moc"
