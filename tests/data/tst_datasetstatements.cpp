// Every statement of both data modules, prepared against a fresh database: a
// typo in a column list, a table or a generator fails here, not at a desk.

#include "support/TestDatabase.h"

#include "data/UDmAssistencia.h"
#include "data/UDmAuxiliar.h"
#include "platform/data/Dataset.h"
#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"

#include <QTest>

#include <functional>
#include <optional>

using data::Dataset;

using Builder = std::function<void(TDmAssistencia &, TDmAuxiliar &)>;
// The test table stores its cells by meta type, so the std::function is declared as one here, at
// global scope, before addColumn<Builder> and QFETCH use it.
Q_DECLARE_METATYPE(Builder)

namespace {

/// What is wrong with the dataset's select, writing statements and generator,
/// each prepared and never run. A writing statement's parameters must name a
/// column of the select (or OLD_ and one) or a parameter of the dataset.
QStringList problemsOf(Dataset &dataset, fb::Transaction &transaction)
{
    QStringList problems;
    // A message starts with the dataset and the kind of statement, as in "QMarcas (select): ...".
    // typosAreFound looks for that bracketed kind, so the format is part of the test.
    const auto fail = [&](const QString &what, const QString &why) {
        problems << QStringLiteral("%1 (%2): %3").arg(dataset.name(), what, why);
    };
    if (dataset.sql().isEmpty()) {
        fail(QStringLiteral("select"), QStringLiteral("no SQL text at construction"));
        return problems;
    }
    // Column names are kept in capitals because the parameters are turned to capitals as well
    // before the two are compared.
    QStringList columns;
    try {
        const fb::Statement select(transaction, dataset.sqlText());
        for (const fb::Column &column : select.columns())
            columns << column.name.toUpper();
    } catch (const fb::Error &error) {
        fail(QStringLiteral("select"), error.message());
        // Without the selected columns no parameter could be matched, and the one real fault would
        // drown in messages that merely follow from it.
        return problems;
    }

    if (!dataset.generator().isEmpty()) {
        if (!columns.contains(dataset.generatorKeyField()))
            fail(QStringLiteral("generator"), dataset.generatorKeyField() + " is not selected");
        try {
            // Preparing this makes the server look the generator up by name. The step of 0 would
            // leave its value alone even if the statement were run.
            const fb::Statement next(transaction, QStringLiteral("SELECT GEN_ID(%1, 0) FROM "
                                                                 "RDB$DATABASE")
                                                      .arg(dataset.generator()));
        } catch (const fb::Error &error) {
            fail(QStringLiteral("generator"), error.message());
        }
    }

    // Accepts a parameter the dataset can fill. With CODMARCA selected, both CODMARCA and
    // OLD_CODMARCA pass, since mid(4) drops the prefix and leaves the column name. The dataset's
    // own parameters pass too.
    const auto bindable = [&](const QString &param) {
        const QString name = param.toUpper();
        return columns.contains(name)
               || (name.startsWith(QLatin1String("OLD_")) && columns.contains(name.mid(4)))
               || dataset.params().contains(name);
    };
    const std::optional<data::UpdateSql> &update = dataset.updateSql();
    // A dataset without writing statements is finished here; its select and generator have been
    // checked by now.
    if (!update)
        return problems;
    const std::pair<const char *, QString> writers[] = {{"refresh", update->refreshSql},
                                                        {"modify", update->modifySql},
                                                        {"insert", update->insertSql},
                                                        {"delete", update->deleteSql}};
    for (const auto &[what, text] : writers) {
        if (text.trimmed().isEmpty())
            continue;
        try {
            const fb::Statement writer(transaction, text);
            for (const QString &param : writer.paramNames()) {
                if (!bindable(param))
                    fail(QString::fromLatin1(what), param + " matches no field");
            }
        } catch (const fb::Error &error) {
            // A statement that cannot be prepared does not stop the loop, so one wrong column may
            // be reported for several statements.
            fail(QString::fromLatin1(what), error.message());
        }
    }
    return problems;
}

QList<Dataset *> everyDataset(const TDmAssistencia &dm, const TDmAuxiliar &aux)
{
    return dm.datasets() + aux.datasets();
}

} // namespace

class TestDatasetStatements : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyDatasetAsBuilt();
    void shapesBuiltAtRunTime_data();
    void shapesBuiltAtRunTime();
    void typosAreFound_data();
    void typosAreFound();
};

void TestDatasetStatements::everyDatasetAsBuilt()
{
    TestDatabase db;
    // The statements are only prepared, so the modules need no connection.
    TDmAssistencia dm;
    TDmAuxiliar aux(dm);
    const QList<Dataset *> all = everyDataset(dm, aux);
    // Guards against a sweep over nothing: an empty list, or one lacking a module, would report no
    // problems and pass.
    QVERIFY(all.contains(dm.QOs) && all.contains(aux.QLocClientes));
    QStringList problems;
    for (Dataset *dataset : all)
        problems << problemsOf(*dataset, db.transaction());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// Each row calls a module method that sets up a statement for its arguments, then names the
// dataset to inspect. The name must equal Dataset::name() exactly, or the lookup finds nothing and
// the row fails.
void TestDatasetStatements::shapesBuiltAtRunTime_data()
{
    QTest::addColumn<Builder>("build");
    QTest::addColumn<QString>("dataset");
    QTest::newRow("one order") << Builder([](TDmAssistencia &dm, TDmAuxiliar &) {
        dm.AbreOs(1);
    }) << "QOs";
    QTest::newRow("description search") << Builder([](TDmAssistencia &dm, TDmAuxiliar &) {
        dm.PesquisaDescricao(QStringLiteral("tela"));
    }) << "QPesquisaDescricao";
    QTest::newRow("every user") << Builder([](TDmAssistencia &, TDmAuxiliar &aux) {
        aux.SelecionaUsuario();
    }) << "QUsuarioLogado";
    QTest::newRow("user by code") << Builder([](TDmAssistencia &, TDmAuxiliar &aux) {
        aux.SelecionaUsuario(QStringLiteral("CODUSUARIO"), 11);
    }) << "QUsuarioLogado";
    QTest::newRow("user by login") << Builder([](TDmAssistencia &, TDmAuxiliar &aux) {
        aux.SelecionaUsuario(QStringLiteral("LOGIN"), QStringLiteral("ana"));
    }) << "QUsuarioLogado";
    QTest::newRow("simple list") << Builder([](TDmAssistencia &, TDmAuxiliar &aux) {
        aux.AbreTabelaSimples(QString(), QStringLiteral("DEFEITOS"));
    }) << "QTabelasSimples";
    QTest::newRow("customer by name") << Builder([](TDmAssistencia &, TDmAuxiliar &aux) {
        // A failed QVERIFY leaves just this lambda, not the test, which is why
        // shapesBuiltAtRunTime asks currentTestFailed() after the call.
        QVERIFY(aux.PesquisaClientes(QStringLiteral("mar")));
    }) << "QLocClientes";
    QTest::newRow("customer by code") << Builder([](TDmAssistencia &, TDmAuxiliar &aux) {
        QVERIFY(aux.PesquisaClientes(QStringLiteral("5")));
    }) << "QLocClientes";
    QTest::newRow("customer by CNPJ") << Builder([](TDmAssistencia &, TDmAuxiliar &aux) {
        QVERIFY(aux.PesquisaClientes(QStringLiteral("12345678000199")));
    }) << "QLocClientes";
    QTest::newRow("product search by description")
        << Builder([](TDmAssistencia &, TDmAuxiliar &aux) {
               aux.PesquisaProduto(QStringLiteral("TELA"), QStringLiteral("DE"), 1,
                                   QString::fromLatin1(TDmAuxiliar::OrdemDescricao));
           })
        << "QPesquisaProdutos";
    QTest::newRow("product lookup") << Builder([](TDmAssistencia &, TDmAuxiliar &aux) {
        aux.BuscaProduto(QStringLiteral("601"), 1);
    }) << "QBuscaProduto";
}

void TestDatasetStatements::shapesBuiltAtRunTime()
{
    QFETCH(Builder, build);
    QFETCH(QString, dataset);
    TestDatabase db;
    // One customer serves the three customer searches: "mar" fits the name Maria, "5" the code and
    // the 14 digits the document. Those rows require the search to return true, so they depend on
    // this data.
    db.run(QStringLiteral(
        "INSERT INTO CLIENTES (CODCLIENTE, NOME, STATUS) VALUES (5, 'Maria', 'A');"
        "INSERT INTO DOCUMENTOSCLIENTES (CODCLIENTE, CPFCNPJ) VALUES (5, '12345678000199');"));
    TDmAssistencia dm;
    TDmAuxiliar aux(dm);
    // The module has to be connected here because the builders call its searches;
    // everyDatasetAsBuilt only prepares and does without.
    dm.connectTo(db.connectParams());
    try {
        build(dm, aux);
    } catch (const fb::Error &error) {
        QFAIL(qPrintable(error.message()));
    }
    if (QTest::currentTestFailed())
        return;
    Dataset *built = nullptr;
    for (Dataset *candidate : everyDataset(dm, aux)) {
        if (candidate->name() == dataset)
            built = candidate;
    }
    QVERIFY(built);
    // The statement is checked as the builder left it, on the test's own transaction rather than
    // the module's.
    const QStringList problems = problemsOf(*built, db.transaction());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestDatasetStatements::typosAreFound_data()
{
    QTest::addColumn<QString>("select");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QString>("generator");
    QTest::addColumn<QString>("found");
    const QStringList columns{"CODMARCA", "DESCRICAO"};
    QTest::newRow("select") << "SELECT CODMARCA, DESCRICA FROM MARCA" << columns << "GEN_MARCA"
                            << "(select)";
    // The wrong name is in the written columns only, so the select passes and the refresh
    // statement, the first writer tried, is the one looked for.
    QTest::newRow("written column") << "SELECT * FROM MARCA"
                                    << QStringList{"CODMARCA", "DESCRICA"} << "GEN_MARCA"
                                    << "(refresh)";
    // The column exists in MARCA, so the writing statements can be prepared. Only the comparison
    // with the select shows that DESCRICAO would have no field to take its value from.
    QTest::newRow("column not selected") << "SELECT CODMARCA FROM MARCA" << columns
                                         << "GEN_MARCA" << "DESCRICAO matches no field";
    QTest::newRow("generator") << "SELECT * FROM MARCA" << columns << "GEN_MARCAS"
                               << "(generator)";
}

// Feeds problemsOf one deliberate mistake per row. Without this, a checker that had stopped
// finding anything would still let everyDatasetAsBuilt pass.
void TestDatasetStatements::typosAreFound()
{
    QFETCH(QString, select);
    QFETCH(QStringList, written);
    QFETCH(QString, generator);
    QFETCH(QString, found);
    TestDatabase db;
    Dataset dataset(QStringLiteral("QMarcas"), nullptr);
    dataset.setSql({select});
    dataset.setUpdateSql(data::UpdateSql::forTable(QStringLiteral("MARCA"), {"CODMARCA"}, written));
    dataset.setGenerator(QStringLiteral("CODMARCA"), generator);
    const QString problems = problemsOf(dataset, db.transaction()).join(QLatin1Char('\n'));
    // Looks for the expected text among the messages instead of comparing the whole, since one
    // mistake can produce more than one message.
    QVERIFY2(problems.contains(found), qPrintable(problems));
}

QTEST_GUILESS_MAIN(TestDatasetStatements)
#include "tst_datasetstatements.moc"
