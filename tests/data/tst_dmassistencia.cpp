/*
 * Drives the order module against a fresh Firebird database in each test and reads the outcome
 * back with plain SQL, so that what the datasets show and what is stored are both checked. Most
 * tests go through Fixture, which seeds the database and connects the module; newOrder then has to
 * come before the line helpers, because the lines belong to the current order. Reads through the
 * module's own transaction also see uncommitted work. Where only committed data may count, the
 * test opens a second connection.
 */
#include "support/TestDatabase.h"

#include "data/UDmAssistencia.h"
#include "data/UDmAuxiliar.h"
#include "platform/data/Dataset.h"
#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"
#include "platform/system/IniFile.h"
#include "platform/system/Scramble.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

using data::Dataset;

namespace {

// Conditions, employees, labour, expense types, units and products are numbered from 101, 201,
// 301, 401, 501 and 601, so a code written to the wrong column shows up. The settings name branch
// 2, not the first one, which tells a default taken from them apart from a plain 1.
const char *const Seed = R"(
INSERT INTO FILIAIS (CODFILIAL, CODEMPRESA, NOME) VALUES (1, 1, 'Matriz');
INSERT INTO FILIAIS (CODFILIAL, CODEMPRESA, NOME) VALUES (2, 1, 'Centro');
INSERT INTO CONDICAO (CODCONDICAO, DESCRICAO) VALUES (101, 'Em aberto');
INSERT INTO CONDICAO (CODCONDICAO, DESCRICAO) VALUES (102, 'Entregue');
INSERT INTO CONFASSISTENCIA (CODCONF, CONDICAOINICIAL, CONDICAOFINALIZADA, CODFILIAL,
    CODIGOCONTABIL) VALUES (1, 101, 102, 2, '1.1.01');
INSERT INTO FUNCIONARIOS (CODFUNCIONARIO, NOME, COMISSAO) VALUES (201, 'Ana Souza', 10);
INSERT INTO FUNCIONARIOS (CODFUNCIONARIO, NOME, COMISSAO) VALUES (202, 'Bruno Lima', 5);
INSERT INTO USUARIOS (CODUSUARIO, CODFUNCIONARIO, LOGIN) VALUES (11, 202, 'bruno');
INSERT INTO MAODEOBRA (CODMO, DESCRICAO, VALOR) VALUES (301, 'Troca de tela', 120);
INSERT INTO TIPODESPESA (CODTIPODESPESA, DESCRICAO) VALUES (401, 'Frete');
INSERT INTO UNIDADES (CODUNIDADE, DESCRICAO, SIGLA) VALUES (501, 'Unidade', 'UN');
INSERT INTO PRODUTOS (CODPRODUTO, DESCRICAO, CODUNIDADE, PRECOVENDA, STATUS)
    VALUES (601, 'Tela 15 polegadas', 501, 100, 'A');
INSERT INTO PRODUTOS (CODPRODUTO, DESCRICAO, CODUNIDADE, PRECOVENDA, STATUS)
    VALUES (602, 'Cabo de força', 501, 20, 'A');
)";

// The stock refuses product 603, as a real stock rule or a lost lock would.
const char *const RefusingStock = R"(
INSERT INTO PRODUTOS (CODPRODUTO, DESCRICAO, CODUNIDADE, PRECOVENDA, STATUS)
    VALUES (603, 'Placa bloqueada', 501, 50, 'A');
INSERT INTO ESTOQUE (CODPRODUTO, CODUNIDADE, CODFILIAL, QTD) VALUES (601, 501, 2, 10);
COMMIT;
SET TERM ^ ;
CREATE TRIGGER TST_RECUSA_ESTOQUE FOR MOVESTOQUE BEFORE INSERT AS
BEGIN
    IF (NEW.CODPRODUTO = 603) THEN
        EXCEPTION EX_ESTOQUE 'Produto 603 bloqueado no estoque';
END^
SET TERM ; ^
)";

// Reads one value through the module's transaction, so rows that were posted but not committed are
// visible. The module must be connected, because TsAssistencia() throws otherwise.
QVariant scalar(TDmAssistencia &dm, const QString &sql, const QVariantMap &params = {})
{
    return fb::selectValue(dm.TsAssistencia(), sql, params);
}

/// A fresh database with the seed and a connected module.
struct Fixture
{
    // The database is declared before the module, so the module is destroyed first, while its
    // database still exists.
    TestDatabase db;
    TDmAssistencia dm;

    explicit Fixture(const char *extra = "")
    {
        // The extra script runs after the seed and may refer to its rows, as RefusingStock does
        // with unit 501 and branch 2.
        db.run(QString::fromUtf8(Seed) + QString::fromUtf8(extra));
        dm.connectTo(db.connectParams());
    }

    /// A new order, posted and back in edit, as the editor leaves it.
    int newOrder()
    {
        dm.QOs->open();
        dm.QOs->append();
        // The key is already there after append, before anything is posted, so the caller can use
        // it in later queries.
        const int code = (*dm.QOs)[QStringLiteral("CODOS")].asInteger();
        // Posting comes before the lines are opened, so that they are opened for an order that is
        // already stored.
        dm.QOs->post();
        for (Dataset *detail : {dm.QItensOs, dm.QMoOs, dm.QDespOs, dm.QTecnicosOs,
                                dm.QDescricaoOs, dm.QFuncionarios, dm.QMaodeObra})
            detail->open();
        // Back in edit, the header accepts typed values and new totals without a further edit() in
        // the tests.
        dm.QOs->edit();
        return code;
    }

    // Adds a part line to the current order. The write-off flag defaults to "N"; pass "S" for a
    // line already written off, or a null QVariant for a line without a flag.
    void addPart(int product, double qtd, double valor,
                 const QVariant &baixado = QStringLiteral("N"))
    {
        dm.QItensOs->append();
        Dataset &line = *dm.QItensOs;
        line[QStringLiteral("CODPRODUTO")].setValue(product);
        line[QStringLiteral("CODUNIDADE")].setValue(501);
        line[QStringLiteral("QTD")].setValue(qtd);
        line[QStringLiteral("VALOR")].setValue(valor);
        // Set explicitly after append, so the argument replaces whatever default the module gave
        // the new line, null included.
        line[QStringLiteral("BAIXADO")].setValue(baixado);
        dm.QItensOs->post();
    }

    // Only the employee code is set. The commission percentage is left to the module, which
    // commissionIsOnLabourOnly relies on.
    void addTechnician(int employee)
    {
        dm.QTecnicosOs->append();
        (*dm.QTecnicosOs)[QStringLiteral("CODFUNCIONARIO")].setValue(employee);
        dm.QTecnicosOs->post();
    }
};

} // namespace

class TestDmAssistencia : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void connectionOpensUsersAndSettings();
    void failedConnectionLeavesModuleUnconnected();
    void connectsWithTheIniSettings();
    void newOrderAndLinesTakeDefaultsAndAreWrittenThrough();
    void blankEntriesAreRefusedBeforeWriting();
    void displayRules();
    void installmentDocuments_data();
    void installmentDocuments();
    void commissionIsOnLabourOnly();
    void stockWriteOffMovesStockOnce_data();
    void stockWriteOffMovesStockOnce();
    void stockWriteOffRefusesUnknownKind();
    void stockWriteOffFailingHalfwayLeavesEverythingAsBefore();
    void closingChainFollowsTheMovement();
    void cashEntryIsOnePerMovementKindAndForm();
    void orderSummaryAndDescriptionSearch();
    void orderSummaryErrorsReachTheCaller();
    void leavingTheConnectionNeverEndsTheProgram();
};

void TestDmAssistencia::connectionOpensUsersAndSettings()
{
    Fixture f;
    QVERIFY(f.dm.isConnected());
    QVERIFY(f.dm.QUsuarios->isOpen());
    QVERIFY(f.dm.QConf->isOpen());
    QVERIFY(f.dm.temConfiguracao());
    QCOMPARE(f.dm.configuracao(QStringLiteral("CODFILIAL")).toInt(), 2);
    // The name is given in small letters on purpose: settings are found whatever the case of the
    // column name.
    QCOMPARE(f.dm.configuracao(QStringLiteral("codigocontabil")).toString(),
             QStringLiteral("1.1.01"));
    // A column the seed leaves empty and a name that is no column both read as null, so a caller
    // cannot tell the two apart.
    QVERIFY(f.dm.configuracao(QStringLiteral("EQUIPAMENTO")).isNull());
    QVERIFY(f.dm.configuracao(QStringLiteral("SEM_COLUNA")).isNull());
    QVERIFY(f.dm.TsAssistencia().isActive());
}

void TestDmAssistencia::failedConnectionLeavesModuleUnconnected()
{
    TestDatabase db;
    TDmAssistencia dm;
    fb::ConnectParams params = db.connectParams();
    // Everything but the file name stays valid, so the missing file is what makes the connection
    // fail.
    params.database = db.folder() + QStringLiteral("/nao-existe.fdb");
    try {
        dm.connectTo(params);
        QFAIL("connecting to a missing file must fail");
    } catch (const fb::Error &error) {
        QVERIFY(!error.message().isEmpty());
    }
    // After a failure the module must look as if it had never connected. Asking for a setting
    // quietly gives null, whereas whatever needs the transaction throws fb::Error.
    QVERIFY(!dm.isConnected());
    QVERIFY(!dm.QConf->isOpen());
    QVERIFY(!dm.temConfiguracao());
    QVERIFY(dm.configuracao(QStringLiteral("CODFILIAL")).isNull());
    QVERIFY_THROWS_EXCEPTION(fb::Error, dm.TsAssistencia());
    QVERIFY_THROWS_EXCEPTION(fb::Error, dm.AtualizaItensOs());
    QVERIFY_THROWS_EXCEPTION(fb::Error, dm.QOs->open());

    // The same module connects once the settings are right; a database without
    // its settings row reads as no settings.
    dm.connectTo(db.connectParams());
    QVERIFY(dm.isConnected());
    QVERIFY(!dm.temConfiguracao());
    QVERIFY(dm.configuracao(QStringLiteral("CODFILIAL")).isNull());
}

void TestDmAssistencia::connectsWithTheIniSettings()
{
    TestDatabase db;
    db.run(QString::fromUtf8(Seed));
    // A Linux server with no address: the path is local, DIR + "/velmaro/dados/velmaro.gdb".
    QVERIFY(QDir(db.folder()).mkpath(QStringLiteral("velmaro/dados")));
    // The link puts the same database under the path built from DIR, so the seeded rows are
    // reached without a second copy of the file.
    QVERIFY(QFile::link(db.path(), db.folder() + QStringLiteral("/velmaro/dados/velmaro.gdb")));
    sys::IniFile ini(db.folder() + QStringLiteral("/VELMARO.Ini"));
    ini.writeString(QStringLiteral("DADOS"), QStringLiteral("IP"), QString());
    // The password is stored scrambled, and the connection below works only if connectFromIni
    // reads it in that form.
    ini.writeString(QStringLiteral("DADOS"), QStringLiteral("SENHA"),
                    sys::scramble(db.connectParams().password));
    ini.writeString(QStringLiteral("DADOS"), QStringLiteral("TIPOSERVIDOR"), QStringLiteral("L"));
    ini.writeString(QStringLiteral("DADOS"), QStringLiteral("DIR"), db.folder());

    TDmAssistencia dm;
    TDmAuxiliar aux(dm);
    dm.connectFromIni(ini);
    // The value 101 comes from the seed, so this proves that the path and password from the
    // settings led to the right database.
    QCOMPARE((*dm.QConf)[QStringLiteral("CONDICAOINICIAL")].asInteger(), 101);
    // The seed registers no station under this name. User 11, the only one seeded, must still come
    // out as the logged user.
    aux.RegistraEstacao(QStringLiteral("SEM-CADASTRO"));
    QCOMPARE(aux.codUsuarioLogado().toInt(), 11);

    // After a reconnection the auxiliary module runs on the new transactions.
    dm.connectTo(db.connectParams());
    // A new connection closes the logged user's dataset, so the station has to be registered again
    // before the user can be asked for.
    QVERIFY(!aux.QUsuarioLogado->isOpen());
    aux.RegistraEstacao(QStringLiteral("SEM-CADASTRO"));
    // Employee 202 is the one user 11 is tied to in the seed.
    QCOMPARE(aux.codFuncionarioLogado().toInt(), 202);
}

void TestDmAssistencia::newOrderAndLinesTakeDefaultsAndAreWrittenThrough()
{
    Fixture f;
    const int order = f.newOrder();
    Dataset &os = *f.dm.QOs;
    // None of these fields was typed. Condition 101 and branch 2 match CONDICAOINICIAL and
    // CODFILIAL in the settings row.
    QCOMPARE(os[QStringLiteral("FINALIZADA")].asString(), QStringLiteral("N"));
    QCOMPARE(os[QStringLiteral("CODCONDICAO")].asInteger(), 101);
    QCOMPARE(os[QStringLiteral("CODFILIAL")].asInteger(), 2);
    QCOMPARE(os[QStringLiteral("DATAABERTURA")].asDate(), QDate::currentDate());
    QVERIFY(!os[QStringLiteral("HORAABERTURA")].isNull());
    // Reading the row by SQL shows that post() already wrote it to the database, with no commit in
    // between.
    QCOMPARE(scalar(f.dm, QStringLiteral("SELECT CODFILIAL FROM OS WHERE CODOS = :C"),
                    {{QStringLiteral("C"), order}}).toInt(), 2);

    f.addPart(601, 2, 100);
    // addPart never sets CODOS; the new line takes it from the order it hangs on.
    QCOMPARE((*f.dm.QItensOs)[QStringLiteral("CODOS")].asInteger(), order);
    f.dm.QDescricaoOs->append();
    QCOMPARE((*f.dm.QDescricaoOs)[QStringLiteral("DESCRICAO")].asString(),
             QStringLiteral("SOLUCAO:"));
    (*f.dm.QDescricaoOs)[QStringLiteral("DESCRICAO")].setValue(QStringLiteral("SOLUCAO: tela"));
    f.dm.QDescricaoOs->post();

    const QVariantMap byOrder{{QStringLiteral("C"), order}};
    QCOMPARE(scalar(f.dm, QStringLiteral("SELECT BAIXADO FROM ITENSOS WHERE CODOS = :C"), byOrder)
                 .toString(),
             QStringLiteral("N"));
    QCOMPARE(scalar(f.dm, QStringLiteral("SELECT DESCRICAO FROM DESCRICAOOS WHERE CODOS = :C"),
                    byOrder).toString(),
             QStringLiteral("SOLUCAO: tela"));

    // Deleting writes through as well.
    f.dm.QItensOs->remove();
    QCOMPARE(scalar(f.dm, QStringLiteral("SELECT COUNT(*) FROM ITENSOS WHERE CODOS = :C"), byOrder)
                 .toInt(), 0);

    // A rollback undoes what was written since the last commit.
    f.dm.QOs->post();
    // Nothing has been committed through the module in this test, so the order itself disappears
    // and the count is 0. The retaining form keeps the transaction usable for the query that
    // follows.
    f.dm.TsAssistencia().rollbackRetaining();
    QCOMPARE(scalar(f.dm, QStringLiteral("SELECT COUNT(*) FROM OS")).toInt(), 0);
}

void TestDmAssistencia::blankEntriesAreRefusedBeforeWriting()
{
    Fixture f;
    TDmAuxiliar aux(f.dm);
    aux.AbreTabelaSimples(QString(), QStringLiteral("DEFEITOS"));
    // Pairs each dataset with the column it must refuse when blank. The value tried is made of
    // spaces and a tab, so testing for an empty string alone would not be enough.
    const QList<QPair<Dataset *, QString>> refusals{
        {f.dm.QEquipamentos, "DESCRICAO"}, {f.dm.QMarcas, "DESCRICAO"},
        {f.dm.QModelo, "DESCRICAO"},       {f.dm.QCondicao, "DESCRICAO"},
        {f.dm.QMaodeObra, "DESCRICAO"},    {aux.QTabelasSimples, "DESCRICAO"},
        {f.dm.QConf, "MARCA"}};
    for (const auto &[dataset, column] : refusals) {
        // Some are open by now, QConf for one since the connection was made, and must not be
        // opened twice.
        if (!dataset->isOpen())
            dataset->open();
        // On a table with no rows, such as EQUIPAMENTOS here, edit() starts a new record; on
        // MAODEOBRA it changes the seeded one. The two counts at the end cover both cases.
        dataset->edit();
        (*dataset)[column].setValue(QStringLiteral(" \t "));
        try {
            dataset->post();
            QFAIL(qPrintable(dataset->name() + QStringLiteral(" took a blank ") + column));
        } catch (const fb::Error &error) {
            QCOMPARE(error.message(), dataset == f.dm.QConf
                                          ? QStringLiteral("Informe o termo \"Equipamento\".")
                                          : QStringLiteral("Informe a descrição."));
        }
        // A refused post leaves the record in edit, so what was typed can be corrected. The cancel
        // then drops it before the next dataset is tried.
        QVERIFY(dataset->isEditing());
        dataset->cancel();
    }
    QCOMPARE(scalar(f.dm, QStringLiteral("SELECT COUNT(*) FROM EQUIPAMENTOS")).toInt(), 0);
    QCOMPARE(scalar(f.dm, QStringLiteral("SELECT COUNT(*) FROM MAODEOBRA "
                                         "WHERE DESCRICAO = 'Troca de tela'")).toInt(), 1);
}

void TestDmAssistencia::displayRules()
{
    Fixture f;
    f.newOrder();
    f.addPart(601, 1.5, 100);
    f.addTechnician(201);
    Dataset &line = *f.dm.QItensOs;
    QCOMPARE(line[QStringLiteral("QTD")].displayFormat(), QStringLiteral("###,##0.000"));
    QCOMPARE(line[QStringLiteral("VALOR")].displayFormat(), QStringLiteral("###,##0.00"));
    QCOMPARE(line[QStringLiteral("COMISSAO")].displayFormat(), QStringLiteral("###,##0.00%"));
    // The format is written with a point for the decimals, but the text shown uses a decimal
    // comma: 1.5 becomes "1,500".
    QCOMPARE(line[QStringLiteral("QTD")].displayText(), QStringLiteral("1,500"));
    QCOMPARE((*f.dm.QOs)[QStringLiteral("DATAABERTURA")].editMask(),
             QStringLiteral("!99/99/9999;1;_"));
    QCOMPARE((*f.dm.QOs)[QStringLiteral("HORAABERTURA")].editMask(), QStringLiteral("!90:00;1;_"));
    QCOMPARE((*f.dm.QOs)[QStringLiteral("TOTAL")].displayFormat(), QStringLiteral("###,##0.00"));

    // A lookup field: the line stores employee code 201, and the field shows the name that goes
    // with it.
    data::Field &technician = (*f.dm.QTecnicosOs)[QStringLiteral("LKTECNICO")];
    QCOMPARE(technician.displayLabel(), QString::fromUtf8("Técnico"));
    QCOMPARE(technician.displayText(), QStringLiteral("Ana Souza"));
}

// Each row gives the documents already stored and those the next installments must receive. The
// number of expected entries also decides how many installments the test adds.
void TestDmAssistencia::installmentDocuments_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("first ever") << QStringList{}
                                << QStringList{QStringLiteral("1"), QStringLiteral("2")};
    QTest::newRow("after 41") << QStringList{QStringLiteral("41")}
                              << QStringList{QStringLiteral("42"), QStringLiteral("43"),
                                             QStringLiteral("44")};
    // Compared as text, "9" is greater than "10" and the next number would be 10 again. Compared
    // as numbers, the highest is 10 and the next is 11.
    QTest::newRow("9 and 10 by number")
        << QStringList{QStringLiteral("9"), QStringLiteral("10")}
        << QStringList{QStringLiteral("11")};
    // The lettered document and the empty one, stored as NULL, are passed over, which leaves 7 as
    // the highest.
    QTest::newRow("text documents do not count")
        << QStringList{QStringLiteral("BOLETO-A"), QStringLiteral("7"), QString()}
        << QStringList{QStringLiteral("8")};
}

void TestDmAssistencia::installmentDocuments()
{
    QFETCH(QStringList, existing);
    QFETCH(QStringList, expected);
    Fixture f;
    // The account is tied to movement 77 directly in the database, without going through an order.
    // The installments inserted below belong to it.
    f.db.run(QStringLiteral("INSERT INTO CONTASPAGARRECEBER (CODCONTA, CODMOVIMENTO, TIPO) "
                            "VALUES (900, 77, 'S');"));
    for (const QString &document : std::as_const(existing)) {
        const QString value = document.isEmpty()
                                  ? QStringLiteral("NULL")
                                  : QLatin1Char('\'') + document + QLatin1Char('\'');
        f.db.run(QStringLiteral("INSERT INTO PARCELASCONTAS (CODCONTA, NRPARCELA, VALORPARCELA, "
                                "VENCIMENTO, DOCUMENTO) VALUES (900, 1, 10, CURRENT_DATE, %1);")
                     .arg(value));
    }
    // The movement parameter selects account 900, and the installments opened next follow that
    // account. This is why CODCONTA is 900 on a new one without being set.
    f.dm.QContasPagarReceber->setParam(QStringLiteral("CODMOVIMENTO"), 77);
    f.dm.QContasPagarReceber->open();
    f.dm.QParcelas->open();

    QStringList documents;
    for (int i = 0; i < expected.size(); ++i) {
        f.dm.QParcelas->append();
        Dataset &installment = *f.dm.QParcelas;
        QCOMPARE(installment[QStringLiteral("CODCONTA")].asInteger(), 900);
        QCOMPARE(installment[QStringLiteral("PAGO")].asString(), QStringLiteral("N"));
        installment[QStringLiteral("NRPARCELA")].setValue(i + 1);
        installment[QStringLiteral("VALORPARCELA")].setValue(33.3333);
        installment[QStringLiteral("VENCIMENTO")].setValue(QDate::currentDate().addDays(30 * i));
        // The document is assigned by append and read before the post. The following append must
        // count on from the row just posted: after 41 come 42, 43 and 44.
        documents << installment[QStringLiteral("DOCUMENTO")].asString();
        f.dm.QParcelas->post();
    }
    QCOMPARE(documents, expected);
}

void TestDmAssistencia::commissionIsOnLabourOnly()
{
    Fixture f;
    const int order = f.newOrder();
    f.addPart(601, 1, 100);
    f.dm.QDespOs->append();
    (*f.dm.QDespOs)[QStringLiteral("CODTIPODESPESA")].setValue(401);
    (*f.dm.QDespOs)[QStringLiteral("VALOR")].setValue(30.0);
    f.dm.QDespOs->post();
    f.addTechnician(201);
    f.addTechnician(202);
    // The employee's percentage is suggested when the technician is chosen.
    QCOMPARE((*f.dm.QTecnicosOs)[QStringLiteral("COMISSAO")].asDouble(), 5.0);

    // The part at 100 and the expense at 30 make a total of 130. There is no labour yet, so the
    // commissions must add up to 0.
    f.dm.AtualizaTotaisOs();
    const QString commissions = QStringLiteral(
        "SELECT SUM(TOTALCOMISSAO) FROM TECNICOSOS WHERE CODOS = :C");
    const QVariantMap byOrder{{QStringLiteral("C"), order}};
    QCOMPARE(scalar(f.dm, commissions, byOrder).toDouble(), 0.0);
    QCOMPARE((*f.dm.QOs)[QStringLiteral("TOTAL")].asDouble(), 130.0);

    // Posting a labour line recomputes by itself; its value comes from the
    // catalog, overwriting what was typed before.
    f.dm.QMoOs->append();
    (*f.dm.QMoOs)[QStringLiteral("VALOR")].setValue(999.0);
    (*f.dm.QMoOs)[QStringLiteral("CODMO")].setValue(301);
    // Choosing the service replaces the value at once, before the line is posted.
    QCOMPARE((*f.dm.QMoOs)[QStringLiteral("VALOR")].asDouble(), 120.0);
    f.dm.QMoOs->post();

    // Labour is 120, so 10% gives 12 for employee 201 and 5% gives 6 for employee 202. Taken on
    // the order's total of 250, the first would be 25.
    QCOMPARE(scalar(f.dm, QStringLiteral("SELECT TOTALCOMISSAO FROM TECNICOSOS "
                                         "WHERE CODOS = :C AND CODFUNCIONARIO = 201"), byOrder)
                 .toDouble(), 12.0);
    QCOMPARE(scalar(f.dm, QStringLiteral("SELECT TOTALCOMISSAO FROM TECNICOSOS "
                                         "WHERE CODOS = :C AND CODFUNCIONARIO = 202"), byOrder)
                 .toDouble(), 6.0);
    // The 130 from before plus 120 of labour.
    QCOMPARE((*f.dm.QOs)[QStringLiteral("TOTAL")].asDouble(), 250.0);

    // Without labour again, every commission goes back to zero.
    f.dm.QMoOs->remove();
    QCOMPARE(scalar(f.dm, commissions, byOrder).toDouble(), 0.0);
    QCOMPARE((*f.dm.QOs)[QStringLiteral("TOTAL")].asDouble(), 130.0);
}

// The seed holds no stock row for product 601, so the three pieces moved are its whole stock
// afterwards. The kinds that remove must therefore be able to leave it at -3.
void TestDmAssistencia::stockWriteOffMovesStockOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("stock");
    QTest::newRow("purchase adds") << QStringLiteral("CO") << 3.0;
    QTest::newRow("entry adds") << QStringLiteral("CE") << 3.0;
    QTest::newRow("sale removes") << QStringLiteral("VE") << -3.0;
    QTest::newRow("exit removes") << QStringLiteral("CS") << -3.0;
}

void TestDmAssistencia::stockWriteOffMovesStockOnce()
{
    QFETCH(QString, kind);
    QFETCH(double, stock);
    Fixture f;
    // The module asks this function who is working; the stock movement must carry the 201 it
    // returns.
    f.dm.setLoggedEmployeeProvider([] { return QVariant(201); });
    const int order = f.newOrder();
    f.addPart(601, 3, 100);
    f.addPart(602, 5, 20, QStringLiteral("S")); // already written off: never moves
    f.addPart(602, 7, 20, QVariant());           // no flag is not "N": never moves

    QList<QPair<int, int>> steps;
    f.dm.BaixaEstoqueOs(kind, [&steps](int done, int total) { steps << qMakePair(done, total); });
    // The first call turned the flag of the moved line to "S", so this one finds no line marked
    // "N" and must change nothing.
    f.dm.BaixaEstoqueOs(kind);

    // Progress is reported once before the first line and again after each one. The total counts
    // the skipped lines too, so it is 3 although a single line moves.
    QCOMPARE(steps, (QList<QPair<int, int>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
    QCOMPARE(scalar(f.dm, QStringLiteral("SELECT COUNT(*) FROM MOVESTOQUE")).toInt(), 1);
    QCOMPARE(scalar(f.dm, QStringLiteral("SELECT CODFUNCIONARIO FROM MOVESTOQUE")).toInt(), 201);
    QCOMPARE(scalar(f.dm, QStringLiteral("SELECT CODFILIAL FROM MOVESTOQUE")).toInt(), 2);
    QCOMPARE(scalar(f.dm, QStringLiteral("SELECT QTD FROM ESTOQUE WHERE CODPRODUTO = 601"))
                 .toDouble(), stock);
    // No stock row at all, rather than one at zero: the skipped lines never touched product 602.
    QVERIFY(scalar(f.dm, QStringLiteral("SELECT QTD FROM ESTOQUE WHERE CODPRODUTO = 602"))
                .isNull());
    // The line moved now and the one that was "S" from the start. The line without a flag keeps it
    // empty.
    QCOMPARE(scalar(f.dm, QStringLiteral("SELECT COUNT(*) FROM ITENSOS "
                                         "WHERE CODOS = :C AND BAIXADO = 'S'"),
                    {{QStringLiteral("C"), order}}).toInt(), 2);
}

void TestDmAssistencia::stockWriteOffRefusesUnknownKind()
{
    Fixture f;
    f.newOrder();
    f.addPart(601, 3, 100);
    // The kind is refused before any line is touched: no movement is written and the flag stays
    // "N".
    QVERIFY_THROWS_EXCEPTION(fb::Error, f.dm.BaixaEstoqueOs(QStringLiteral("XX")));
    QCOMPARE(scalar(f.dm, QStringLiteral("SELECT COUNT(*) FROM MOVESTOQUE")).toInt(), 0);
    QCOMPARE((*f.dm.QItensOs)[QStringLiteral("BAIXADO")].asString(), QStringLiteral("N"));
}

void TestDmAssistencia::stockWriteOffFailingHalfwayLeavesEverythingAsBefore()
{
    // Product 601 starts with 10 in stock, so an undone write-off can be told from one that never
    // had a stock row. The trigger makes the first line with product 603 fail.
    Fixture f(RefusingStock);
    f.dm.setLoggedEmployeeProvider([] { return QVariant(201); });
    const int order = f.newOrder();
    Dataset &os = *f.dm.QOs;
    os[QStringLiteral("SOLICITANTE")].setValue(QStringLiteral("Carlos"));
    // Posted but not committed. The failing write-off must not take this value back, nor the
    // labour line added next.
    os.post();
    f.dm.QMoOs->append();
    (*f.dm.QMoOs)[QStringLiteral("CODMO")].setValue(301);
    f.dm.QMoOs->post();
    // The refused product is third of five, so two lines have gone through when the failure comes.
    // Products 601 and 602 each appear again after it.
    for (const auto &[product, qtd] : {std::pair{601, 1}, {602, 2}, {603, 3}, {601, 4}, {602, 5}})
        f.addPart(product, qtd, 10);
    f.dm.AtualizaItensOs();
    // Typed on the header and on the last line, and not posted yet.
    os[QStringLiteral("NRSERIE")].setValue(QStringLiteral("SN-77"));
    f.dm.QItensOs->edit();
    (*f.dm.QItensOs)[QStringLiteral("QTD")].setValue(6.0);

    QList<int> progressed;
    try {
        f.dm.BaixaEstoqueOs(QStringLiteral("VE"), [&](int done, int) { progressed << done; });
        QFAIL("the refused line was written off");
    } catch (const fb::Error &error) {
        QVERIFY2(error.message().contains(QLatin1String("bloqueado")), qPrintable(error.message()));
    }
    // Zero at the start and one step for each of the two lines that worked; the refused line
    // reports nothing.
    QCOMPARE(progressed, (QList<int>{0, 1, 2}));

    const QVariantMap byOrder{{QStringLiteral("C"), order}};
    // Takes the transaction as an argument so that the same checks serve the module's view now and
    // another connection's view later. A failed check leaves only the lambda, but still fails the
    // test.
    const auto checkStored = [&](fb::Transaction &reader) {
        const auto value = [&](const char *sql) {
            const QString text = QString::fromLatin1(sql);
            // The order code is passed only to the queries that mention :C.
            return fb::selectValue(reader, text, text.contains(":C") ? byOrder : QVariantMap());
        };
        // The first line had already taken one piece, so a stock of 10 shows that its work was
        // undone. The same goes for product 602, whose stock row must be gone.
        QCOMPARE(value("SELECT QTD FROM ESTOQUE WHERE CODPRODUTO = 601").toDouble(), 10.0);
        QVERIFY(value("SELECT QTD FROM ESTOQUE WHERE CODPRODUTO = 602").isNull());
        QCOMPARE(value("SELECT COUNT(*) FROM MOVESTOQUE").toInt(), 0);
        QCOMPARE(value("SELECT COUNT(*) FROM ITENSOS WHERE CODOS = :C AND BAIXADO = 'N'").toInt(),
                 5);
        QCOMPARE(value("SELECT COUNT(*) FROM ITENSOS WHERE CODOS = :C").toInt(), 5);
        // The quantities add up to 1 + 2 + 3 + 4 + 6 = 16, not 15: the change typed on the last
        // line was saved by the write-off and outlives its failure.
        QCOMPARE(value("SELECT SUM(QTD) FROM ITENSOS WHERE CODOS = :C").toDouble(), 16.0);
        // The labour line was uncommitted when the write-off failed. Its survival shows that only
        // the write-off is undone, not everything since the last commit.
        QCOMPARE(value("SELECT COUNT(*) FROM MOOS WHERE CODOS = :C").toInt(), 1);
        QCOMPARE(value("SELECT SOLICITANTE FROM OS WHERE CODOS = :C").toString(),
                 QStringLiteral("Carlos"));
    };
    checkStored(f.dm.TsAssistencia());

    // The module's datasets show the same, and the header keeps what was typed.
    QCOMPARE(f.dm.QItensOs->state(), data::DatasetState::Browse);
    QCOMPARE(f.dm.QItensOs->recordCount(), 5);
    // The datasets are walked as well as the tables, because their buffers could still show "S"
    // after the database was put back. QSpitensOs is checked only on rows of type "P".
    for (Dataset *lines : {f.dm.QItensOs, f.dm.QSpitensOs}) {
        for (lines->first(); !lines->eof(); lines->next()) {
            const bool part = lines != f.dm.QSpitensOs
                              || (*lines)[QStringLiteral("TIPO")].asString() == "P";
            if (part)
                QCOMPARE((*lines)[QStringLiteral("BAIXADO")].asString(), QStringLiteral("N"));
        }
    }
    QCOMPARE(f.dm.QMoOs->recordCount(), 1);
    // The header had an unposted serial number. It must stay in edit with that text, while the
    // stored SOLICITANTE remains as it was.
    QVERIFY(os.isEditing());
    QCOMPARE(os[QStringLiteral("NRSERIE")].asString(), QStringLiteral("SN-77"));
    QCOMPARE(os[QStringLiteral("SOLICITANTE")].asString(), QStringLiteral("Carlos"));

    // Saved, the order reaches another desk as it was before the write-off.
    os.post();
    // The other connection can see the order only once this commit is made.
    f.dm.TsAssistencia().commitRetaining();
    auto other = f.db.connectAgain();
    fb::Transaction otherTx(*other);
    checkStored(otherTx);
    QCOMPARE(fb::selectValue(otherTx, QStringLiteral("SELECT NRSERIE FROM OS WHERE CODOS = :C"),
                             byOrder).toString(),
             QStringLiteral("SN-77"));

    // Without the refused line the write-off goes through, once.
    QVERIFY(f.dm.QItensOs->locate(QStringLiteral("CODPRODUTO"), 603));
    f.dm.QItensOs->remove();
    // With product 603 gone, product 601 loses 1 + 4 and falls from 10 to 5. Product 602 loses 2 +
    // 6 and goes to -8, having had no stock. The four remaining lines give four movements.
    f.dm.BaixaEstoqueOs(QStringLiteral("VE"));
    QCOMPARE(scalar(f.dm, QStringLiteral("SELECT QTD FROM ESTOQUE WHERE CODPRODUTO = 601"))
                 .toDouble(), 5.0);
    QCOMPARE(scalar(f.dm, QStringLiteral("SELECT QTD FROM ESTOQUE WHERE CODPRODUTO = 602"))
                 .toDouble(), -8.0);
    QCOMPARE(scalar(f.dm, QStringLiteral("SELECT COUNT(*) FROM MOVESTOQUE")).toInt(), 4);
}

void TestDmAssistencia::closingChainFollowsTheMovement()
{
    Fixture f;
    f.dm.setLoggedEmployeeProvider([] { return QVariant(202); });
    f.newOrder();
    f.dm.QServicosMov->open();
    // The order of steps matters below: the service record is stored first, the movement next, and
    // then the service record is given the movement's code.
    f.dm.QServicosMov->edit(); // an order without a service record gets one
    f.dm.QServicosMov->post();
    f.dm.QMovProd->open();
    // There is no movement yet, so edit() starts a new one and fills in its defaults.
    f.dm.QMovProd->edit();
    Dataset &movement = *f.dm.QMovProd;
    QCOMPARE(movement[QStringLiteral("TIPO")].asString(), QStringLiteral("S"));
    // Comes from the provider set above, not from the order.
    QCOMPARE(movement[QStringLiteral("CODFUNCIONARIO")].asInteger(), 202);
    // The movement is expected in branch 1 even though the settings name branch 2, so the default
    // used for the order must not be carried over here.
    QCOMPARE(movement[QStringLiteral("CODFILIAL")].asInteger(), 1);
    QCOMPARE(movement[QStringLiteral("CODIGOCONTABIL")].asString(), QStringLiteral("1.1.01"));
    QCOMPARE(movement[QStringLiteral("DATA")].asDate(), QDate::currentDate());
    // The key exists before the post, and is kept because the service record needs it next.
    const int code = movement[QStringLiteral("CODMOVIMENTO")].asInteger();
    f.dm.QMovProd->post();
    f.dm.QServicosMov->edit();
    (*f.dm.QServicosMov)[QStringLiteral("CODMOVIMENTO")].setValue(code);
    f.dm.QServicosMov->post();
    // The service record now points at the movement, which the detail follows.
    QCOMPARE((*f.dm.QMovProd)[QStringLiteral("CODMOVIMENTO")].asInteger(), code);

    // None of the three has a row for this movement. edit() creates one in each, and the
    // movement's code must be filled in without being set.
    for (Dataset *side : {f.dm.QContasPagarReceber, f.dm.QCliMov, f.dm.QDadosMov}) {
        side->open();
        side->edit();
        QCOMPARE((*side)[QStringLiteral("CODMOVIMENTO")].asInteger(), code);
        side->post();
    }
    QCOMPARE((*f.dm.QContasPagarReceber)[QStringLiteral("TIPO")].asString(), QStringLiteral("S"));
    // Read once the account is stored; the datasets that follow hang on this code rather than on
    // the movement's.
    const int account = (*f.dm.QContasPagarReceber)[QStringLiteral("CODCONTA")].asInteger();

    for (Dataset *byAccount : {f.dm.QDinheiroMov, f.dm.QChContas}) {
        byAccount->open();
        byAccount->append();
        QCOMPARE((*byAccount)[QStringLiteral("CODCONTA")].asInteger(), account);
        // The new row was only needed to look at its default. It is cancelled, and the check after
        // the loop confirms that nothing was kept.
        byAccount->cancel();
    }
    QVERIFY(f.dm.QDinheiroMov->isEmpty());
    f.dm.QCheques->open();
    f.dm.QCheques->append();
    QCOMPARE((*f.dm.QCheques)[QStringLiteral("DATAEMISSAO")].asDate(), QDate::currentDate());
    f.dm.QCheques->cancel();
    f.dm.QtotalMov->open();
    QCOMPARE(f.dm.QtotalMov->recordCount(), 1);
}

void TestDmAssistencia::cashEntryIsOnePerMovementKindAndForm()
{
    Fixture f;
    f.newOrder();
    const auto entries = [&f] {
        return scalar(f.dm, QStringLiteral("SELECT COUNT(*) FROM CAIXAMOV")).toInt();
    };
    // A unit is a ten-thousandth, so 1000000 is 100 and 333333 is 33.3333, the amount read back
    // below.
    f.dm.LancaCaixa(QStringLiteral("VENDA A VISTA"), QStringLiteral("VENDA"), QStringLiteral("55"),
                    QStringLiteral("DINHEIRO"), money::Currency::fromUnits(1000000));
    // Same movement, kind and form as the first call, so the existing entry takes the new value.
    // The amounts are not added together.
    f.dm.LancaCaixa(QStringLiteral("VENDA A VISTA"), QStringLiteral("VENDA"), QStringLiteral("55"),
                    QStringLiteral("DINHEIRO"), money::Currency::fromUnits(333333));
    QCOMPARE(entries(), 1);
    QCOMPARE(scalar(f.dm, QStringLiteral("SELECT VALOR FROM CAIXAMOV")).toDouble(), 33.3333);
    QCOMPARE(scalar(f.dm, QStringLiteral("SELECT CODFILIAL FROM CAIXAMOV")).toInt(), 2);
    QCOMPARE(scalar(f.dm, QStringLiteral("SELECT DATA FROM CAIXAMOV")).toDate(),
             QDate::currentDate());

    // Another form for movement 55 makes a second entry, and the same form for movement 56 makes a
    // third.
    f.dm.LancaCaixa(QStringLiteral("Maria"), QStringLiteral("VENDA"), QStringLiteral("55"),
                    QStringLiteral("CHEQUE"), money::Currency::fromUnits(500000));
    f.dm.LancaCaixa(QStringLiteral("Maria"), QStringLiteral("VENDA"), QStringLiteral("56"),
                    QStringLiteral("CHEQUE"), money::Currency::fromUnits(500000));
    QCOMPARE(entries(), 3);

    // The movement code arrives as text, and "5a" is no number. The call must throw without
    // leaving an entry behind.
    QVERIFY_THROWS_EXCEPTION(fb::Error,
                             f.dm.LancaCaixa(QStringLiteral("x"), QStringLiteral("VENDA"),
                                             QStringLiteral("5a"), QStringLiteral("CHEQUE"),
                                             money::Currency::fromUnits(1)));
    QCOMPARE(entries(), 3);
}

void TestDmAssistencia::orderSummaryAndDescriptionSearch()
{
    Fixture f;
    f.db.run(QStringLiteral(
        "INSERT INTO CLIENTES (CODCLIENTE, NOME, STATUS) VALUES (700, 'Maria', 'A');"));
    const int order = f.newOrder();
    (*f.dm.QOs)[QStringLiteral("CODCLIENTE")].setValue(700);
    f.dm.QOs->post();
    f.dm.QDescricaoOs->append();
    (*f.dm.QDescricaoOs)[QStringLiteral("DESCRICAO")].setValue(
        QStringLiteral("SOLUCAO: troca do cabo 100% original (O'Neil)"));
    f.dm.QDescricaoOs->post();

    QString client;
    QString text;
    // The hook stands in for the window and runs while the summary datasets are open. The values
    // are copied out here because the datasets are closed again when MostraDadosOs returns.
    f.dm.setShowOrderDataHook([&] {
        client = (*f.dm.QDadosOs)[QStringLiteral("CLIENTE")].asString();
        text = (*f.dm.QDescricaoDadosOs)[QStringLiteral("DESCRICAO")].asString();
    });
    f.dm.MostraDadosOs(order);
    QCOMPARE(client, QStringLiteral("Maria"));
    QVERIFY(text.contains(QStringLiteral("cabo")));
    QVERIFY(!f.dm.QDadosOs->isOpen());

    // The typed text is matched as plain text, quotes and "%" included.
    QVERIFY(f.dm.PesquisaDescricao(QStringLiteral("100% ORIGINAL")));
    QVERIFY(f.dm.PesquisaDescricao(QStringLiteral("O'Neil")));
    QVERIFY(!f.dm.PesquisaDescricao(QStringLiteral("%x%")));
    QVERIFY(!f.dm.PesquisaDescricao(QStringLiteral("' OR 1=1 --")));
}

void TestDmAssistencia::orderSummaryErrorsReachTheCaller()
{
    Fixture f;
    const int order = f.newOrder();
    f.dm.QOs->post();
    // The handler looks at this flag on each close, so the test can switch the refusal on and off
    // between the calls.
    bool refuseClose = true;
    f.dm.QDescricaoDadosOs->beforeClose([&](Dataset &) {
        if (refuseClose)
            throw fb::Error(QStringLiteral("Não fecha"));
    });

    // The window fails and the summary refuses to close: the window's error arrives.
    f.dm.setShowOrderDataHook([] { throw fb::Error(QStringLiteral("Janela falhou")); });
    try {
        f.dm.MostraDadosOs(order);
        QFAIL("the window's failure was lost");
    } catch (const fb::Error &error) {
        QCOMPARE(error.message(), QStringLiteral("Janela falhou"));
    }

    // With both failures switched off, this call must succeed and close the summary, even though
    // the previous one could not.
    refuseClose = false;
    f.dm.setShowOrderDataHook([] {});
    f.dm.MostraDadosOs(order);
    QVERIFY(!f.dm.QDescricaoDadosOs->isOpen());

    // Only the closing fails: that error reaches the caller.
    refuseClose = true;
    try {
        f.dm.MostraDadosOs(order);
        QFAIL("a failure to close was lost");
    } catch (const fb::Error &error) {
        QCOMPARE(error.message(), QString::fromUtf8("Não fecha"));
    }
}

void TestDmAssistencia::leavingTheConnectionNeverEndsTheProgram()
{
    // The database stands outside the inner block, so it can still be queried after both modules
    // are destroyed.
    TestDatabase db;
    db.run(QString::fromUtf8(Seed));
    {
        TDmAssistencia dm;
        TDmAuxiliar aux(dm);
        dm.connectTo(db.connectParams());
        // An installment left half typed: posting it is refused for its
        // required fields, and nothing may try while the module goes.
        dm.QContasPagarReceber->open();
        dm.QParcelas->open();
        dm.QParcelas->append();

        bool refuse = true;
        dm.QOs->beforeClose([&](Dataset &) {
            if (refuse)
                throw fb::Error(QStringLiteral("Não fecha"));
        });
        dm.QOs->open();
        // The refusal is reported to the caller, yet the disconnection is carried through to the
        // end: the module is unconnected and the installment is dropped without being posted.
        QVERIFY_THROWS_EXCEPTION(fb::Error, dm.disconnect());
        QVERIFY(!dm.isConnected());
        QVERIFY(!dm.QParcelas->isOpen());
        QVERIFY(!aux.QUsuarios->isOpen());
        // The auxiliary module must let go of the transaction too, or its datasets would keep
        // pointing at one that no longer serves.
        QCOMPARE(aux.QUsuarios->transaction(), nullptr);

        // A disconnection that threw must not prevent a new one, so the same module is connected
        // and put in the same state again, this time to be destroyed in it.
        dm.connectTo(db.connectParams());
        dm.QOs->open();
        dm.QContasPagarReceber->open();
        dm.QParcelas->open();
        dm.QParcelas->append();
    } // both modules go with the refusing handler and the half-typed installment
    const QString installments = QStringLiteral("SELECT COUNT(*) FROM PARCELASCONTAS");
    // Read through the database's own transaction; neither of the two half-typed installments may
    // have been stored.
    QCOMPARE(fb::selectValue(db.transaction(), installments).toInt(), 0);
}

QTEST_GUILESS_MAIN(TestDmAssistencia)
#include "tst_dmassistencia.moc"
