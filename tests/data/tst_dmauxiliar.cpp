/*
 * Exercises TDmAuxiliar against a real test database, from choosing the user of a workstation to
 * access checks, simple lists, searches and open orders. Each test builds its own Fixture, which
 * runs the seed script plus optional SQL, connects TDmAssistencia and then hands it to
 * TDmAuxiliar. Results are read back through the public data sets, the return values and the
 * hooks, which record busy changes, messages and list displays. The expected codes in the tests
 * come straight from the seed rows, so changing a seed row can change the outcome of several
 * tests.
 */
#include "support/TestDatabase.h"

#include "data/UDmAssistencia.h"
#include "data/UDmAuxiliar.h"
#include "platform/data/Dataset.h"
#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"

#include <QTest>

#include <stdexcept>

using data::Dataset;

namespace {

const char *const Seed = R"(
INSERT INTO FILIAIS (CODFILIAL, CODEMPRESA, NOME) VALUES (1, 1, 'Matriz');
INSERT INTO FUNCIONARIOS (CODFUNCIONARIO, NOME) VALUES (201, 'Ana Souza');
INSERT INTO FUNCIONARIOS (CODFUNCIONARIO, NOME) VALUES (202, 'Bruno Lima');
INSERT INTO USUARIOS (CODUSUARIO, CODFUNCIONARIO, LOGIN, CODEMPRESA, ACESSOTOTAL)
    VALUES (11, 201, 'ana', 1, 'N');
INSERT INTO USUARIOS (CODUSUARIO, CODFUNCIONARIO, LOGIN, CODEMPRESA, ACESSOTOTAL)
    VALUES (12, 202, 'bruno', 1, 'S');
INSERT INTO DIREITOSUSUARIOS (CODUSUARIO, TABELA, ACAO) VALUES (11, 'TABELAS SIMPLES', 'ALTERAR');
INSERT INTO CLIENTES (CODCLIENTE, NOME, STATUS) VALUES (701, 'O''Brien Ltda', 'A');
INSERT INTO CLIENTES (CODCLIENTE, NOME, STATUS) VALUES (702, '100% Peças', 'B');
INSERT INTO CLIENTES (CODCLIENTE, NOME, STATUS) VALUES (703, 'Oficina Central', 'I');
INSERT INTO CLIENTES (CODCLIENTE, NOME, STATUS) VALUES (704, 'Oficina Excluída', 'X');
INSERT INTO DOCUMENTOSCLIENTES (CODCLIENTE, CPFCNPJ) VALUES (703, '12345678901');
INSERT INTO DOCUMENTOSCLIENTES (CODCLIENTE, CPFCNPJ) VALUES (701, '12345678000199');
INSERT INTO DOCUMENTOSCLIENTES (CODCLIENTE, CPFCNPJ) VALUES (702, '1234567800019');
INSERT INTO UNIDADES (CODUNIDADE, DESCRICAO, SIGLA) VALUES (501, 'Unidade', 'UN');
INSERT INTO PRODUTOS (CODPRODUTO, DESCRICAO, CODUNIDADE, PRECOVENDA, STATUS, REFERENCIA,
    CODBARRAS) VALUES (601, 'O''NEIL CABO 10%', 501, 10, 'A', 'R601', '7890000000601');
INSERT INTO PRODUTOS (CODPRODUTO, DESCRICAO, CODUNIDADE, PRECOVENDA, STATUS)
    VALUES (602, 'CABO INATIVO', 501, 10, 'I');
INSERT INTO TABELASSIMPLES (CODTABELASIMPLES, DESCRICAO, TIPO)
    VALUES (801, 'Tela quebrada', 'DEFEITOS');
INSERT INTO TABELASSIMPLES (CODTABELASIMPLES, DESCRICAO, TIPO)
    VALUES (802, 'Não liga', 'DEFEITOS');
INSERT INTO TABELASSIMPLES (CODTABELASIMPLES, DESCRICAO, TIPO) VALUES (803, 'Azul', 'CORES');
INSERT INTO RELATORIOS (CODRELATORIO, NOME, TIPO) VALUES (901, 'Ordem padrão', 'OS');
INSERT INTO RELATORIOS (CODRELATORIO, NOME, TIPO) VALUES (902, 'Etiqueta', 'ETIQUETA');
)";

// Members are built in declaration order and destroyed in reverse, so aux goes before the dm it
// refers to, and dm before the database. The message hook captures this, so a Fixture must stay
// where it was built.
struct Fixture
{
    TestDatabase db;
    TDmAssistencia dm;
    TDmAuxiliar aux{dm};
    QStringList messages;

    explicit Fixture(const QString &extra = {})
    {
        // The script runs before dm connects. Since extra follows the seed, it can refer to seeded
        // rows, such as user 12, or delete them. The seed holds accented letters, so it is decoded
        // as UTF-8 and the source must be saved that way.
        db.run(QString::fromUtf8(Seed) + extra);
        dm.connectTo(db.connectParams());
        aux.setMessageHook([this](const QString &text) { messages << text; });
    }

    // Counts through dm's own transaction. The table name is joined to the SQL as it stands, so
    // pass only fixed names.
    int count(const QString &table)
    {
        return fb::selectValue(dm.TsAssistencia(), QStringLiteral("SELECT COUNT(*) FROM ") + table)
            .toInt();
    }
};

// Builds the row for BALCAO-01, the name that the test later registers. A null online becomes SQL
// NULL, whereas an empty but non-null string would become ''. The user goes in unquoted as a
// number, or as NULL when empty.
QString workstation(const QString &online, const QString &user)
{
    const QString quoted = QLatin1Char('\'') + online + QLatin1Char('\'');
    // The two-argument arg() fills both places in one pass, so a percent sign in the first value
    // can't be taken for a place marker.
    return QStringLiteral("INSERT INTO CONFESTACAOVELMARO (NOMEPC, ONLINE, CODUSUARIO) "
                          "VALUES ('BALCAO-01', %1, %2);")
        .arg(online.isNull() ? QStringLiteral("NULL") : quoted,
             user.isEmpty() ? QStringLiteral("NULL") : user);
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data only fills the table for the
// slot of the same name without the suffix, which then runs once per row, so the two names must
// stay in step.
class TestDmAuxiliar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void workstationChoosesUserAndLogin_data();
    void workstationChoosesUserAndLogin();
    void longHostNameFindsItsRow();
    void userFilterTakesOnlyKnownColumns();
    void noUserAllowsWithoutAskingTheDatabase();
    void accessCheckAsksTheProcedure_data();
    void accessCheckAsksTheProcedure();
    void simpleListsAndReportsOfOneKind();
    void customerSearchCascade_data();
    void customerSearchCascade();
    void searchTextIsMatchedAsText_data();
    void searchTextIsMatchedAsText();
    void nameSearchListsWhatThePlainConditionLists_data();
    void nameSearchListsWhatThePlainConditionLists();
    void productSearchKeepsActiveAndRestoresBusyOnError();
    void openOrdersNoticeOnlyWithOpenOrders();
    void savingASimpleListLeavesTheOrderUncommitted();
};

// The bound user is 12 in most of the rows because 11 is the fallback: a result of 12 can then
// only come from the workstation row.
void TestDmAuxiliar::workstationChoosesUserAndLogin_data()
{
    QTest::addColumn<QString>("extra");
    QTest::addColumn<int>("currentUser");
    QTest::addColumn<bool>("login");
    QTest::newRow("ONLINE N asks") << workstation(QStringLiteral("N"), QStringLiteral("12")) << 12
                                   << true;
    QTest::newRow("ONLINE S does not") << workstation(QStringLiteral("S"), QStringLiteral("12"))
                                       << 12 << false;
    QTest::newRow("ONLINE empty does not") << workstation(QString(), QStringLiteral("12")) << 12
                                           << false;
    QTest::newRow("no bound user: first user") << workstation(QStringLiteral("N"), QString())
                                               << 11 << true;
    // The seed has no workstation row, so an empty extra covers a computer that is not registered.
    // It still gets user 11 but is not asked to log in.
    QTest::newRow("no row: first user, no login") << QString() << 11 << false;
    // The flag is N here, which would ask for a login, but with USUARIOS emptied there is nobody
    // who could log in.
    QTest::newRow("no users: nobody, no login")
        << workstation(QStringLiteral("N"), QStringLiteral("12"))
               + QStringLiteral("DELETE FROM USUARIOS;")
        << 0 << false;
}

void TestDmAuxiliar::workstationChoosesUserAndLogin()
{
    QFETCH(QString, extra);
    QFETCH(int, currentUser);
    QFETCH(bool, login);
    Fixture f(extra);
    QList<bool> busy;
    f.aux.setBusyHook([&busy](bool on) { busy << on; });
    f.aux.RegistraEstacao(QStringLiteral("BALCAO-01"));
    QCOMPARE(f.aux.codUsuarioLogado().toInt(), currentUser);
    QCOMPARE(f.aux.LoginNecessario(), login);
    // Registration must switch busy on once and off once, including in the rows where no
    // workstation or no user is found.
    QCOMPARE(busy, (QList<bool>{true, false}));
}

void TestDmAuxiliar::longHostNameFindsItsRow()
{
    // The column holds 30 characters; the computer's name is longer.
    const QString host = QStringLiteral("oficina-balcao-01.filial-centro.example");
    // The host has 39 characters and the stored name is its first 30, ending in "filial-centr".
    // RegistraEstacao receives the full name and has to cut it the same way to find the row.
    Fixture f(QStringLiteral("INSERT INTO CONFESTACAOVELMARO (NOMEPC, ONLINE, CODUSUARIO) "
                             "VALUES ('%1', 'N', 12);")
                  .arg(host.left(30)));
    f.aux.RegistraEstacao(host);
    // User 12 proves that the row was matched, because an unknown workstation would have given
    // user 11.
    QCOMPARE(f.aux.codUsuarioLogado().toInt(), 12);
    QCOMPARE(f.aux.codFuncionarioLogado().toInt(), 202);
    QVERIFY(f.aux.LoginNecessario());
}

void TestDmAuxiliar::userFilterTakesOnlyKnownColumns()
{
    Fixture f;
    f.aux.SelecionaUsuario(QStringLiteral("LOGIN"), QStringLiteral("bruno"));
    QCOMPARE(f.aux.codUsuarioLogado().toInt(), 12);
    QCOMPARE(f.aux.codFuncionarioLogado().toInt(), 202);
    // Reloading must come back to the user chosen by the filter, 12, and not to the first user.
    f.aux.RecarregaUsuario();
    QCOMPARE(f.aux.codUsuarioLogado().toInt(), 12);

    // Pasted into the SQL between quotes, this text would make the condition true for other rows
    // and select somebody. Taken as a plain value it equals no login, and the earlier user 12 must
    // be dropped too.
    f.aux.SelecionaUsuario(QStringLiteral("LOGIN"), QStringLiteral("x' OR '1'='1"));
    QVERIFY(!f.aux.temUsuarioLogado());
    // A column name can't be bound as a parameter, so SelecionaUsuario has to refuse names it does
    // not accept. Both a plain column name and a piece of SQL ending in a valid one must raise
    // fb::Error.
    QVERIFY_THROWS_EXCEPTION(fb::Error, f.aux.SelecionaUsuario(QStringLiteral("SENHA"), 1));
    QVERIFY_THROWS_EXCEPTION(
        fb::Error, f.aux.SelecionaUsuario(QStringLiteral("1=1 OR LOGIN"), QStringLiteral("ana")));
}

// SET TERM changes the script's terminator to ^ so that the semicolons inside the procedure body
// do not end the statement early. EX_ESTOQUE must exist in the test schema for the altered
// procedure to compile.
void TestDmAuxiliar::noUserAllowsWithoutAskingTheDatabase()
{
    // A procedure that fails when called proves the check never calls it.
    Fixture f(QStringLiteral(
        "SET TERM ^ ;"
        "ALTER PROCEDURE SPVERIFICAACESSO (USUARIO INTEGER, TABELA VARCHAR(30), "
        "ACAO VARCHAR(30)) RETURNS (PERMITIDO VARCHAR(1)) AS "
        "BEGIN EXCEPTION EX_ESTOQUE 'consultado'; END^"
        "SET TERM ; ^"));
    // No user has been selected at this point. The next check covers the other way to have none, a
    // filter that matches nobody.
    QVERIFY(f.aux.VerificaAcesso(QStringLiteral("OS"), QStringLiteral("Cadastrar")));
    f.aux.SelecionaUsuario(QStringLiteral("LOGIN"), QStringLiteral("ninguem"));
    QVERIFY(f.aux.VerificaAcesso(QStringLiteral("OS"), QStringLiteral("Excluir")));
    QVERIFY(f.messages.isEmpty());

    // This is the counter-check: with a user selected the procedure is called, and its exception
    // arrives as fb::Error. Without it, the checks above would also pass if the procedure had not
    // been replaced.
    f.aux.SelecionaUsuario(QStringLiteral("LOGIN"), QStringLiteral("ana"));
    QVERIFY_THROWS_EXCEPTION(
        fb::Error, f.aux.VerificaAcesso(QStringLiteral("OS"), QStringLiteral("Excluir")));
}

// Ana's only right is stored in capitals as TABELAS SIMPLES and ALTERAR, so the mixed-case row
// passes only if case is ignored. Bruno has no row in DIREITOSUSUARIOS, so his answer rests on
// ACESSOTOTAL.
void TestDmAuxiliar::accessCheckAsksTheProcedure_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("no right refuses") << "ana" << "OS" << "Cadastrar" << false;
    QTest::newRow("right in any case") << "ana" << "Tabelas Simples" << "Alterar" << true;
    QTest::newRow("full access") << "bruno" << "OS" << "Aterar Finalizada" << true;
}

void TestDmAuxiliar::accessCheckAsksTheProcedure()
{
    QFETCH(QString, login);
    QFETCH(QString, table);
    QFETCH(QString, action);
    QFETCH(bool, allowed);
    Fixture f;
    f.aux.SelecionaUsuario(QStringLiteral("LOGIN"), login);
    // The silent form, with false as third argument, goes first, so that the empty message list
    // proves that it reported nothing. The second call uses the default and must give the same
    // answer, adding a message only on refusal.
    QCOMPARE(f.aux.VerificaAcesso(table, action, false), allowed);
    QVERIFY(f.messages.isEmpty());
    QCOMPARE(f.aux.VerificaAcesso(table, action), allowed);
    if (allowed)
        QVERIFY(f.messages.isEmpty());
    else
        QCOMPARE(f.messages, QStringList{QString::fromUtf8(
                                 "Usuário não autorizado a  (Cadastrar)  (OS)")});
}

void TestDmAuxiliar::simpleListsAndReportsOfOneKind()
{
    Fixture f;
    f.aux.AbreTabelaSimples(QString(), QStringLiteral("DEFEITOS"));
    QCOMPARE(f.aux.QTabelasSimples->recordCount(), 2);
    // This entry has code 802 and the other 801, so finding it first shows that the list is
    // ordered by description and not by code.
    QCOMPARE((*f.aux.QTabelasSimples)[QStringLiteral("DESCRICAO")].asString(),
             QString::fromUtf8("Não liga"));

    // The extra condition is added to the filter by kind, and its value travels as a named
    // parameter. It must be in capitals because it is compared with UPPER(DESCRICAO); TELA leaves
    // only 'Tela quebrada'.
    f.aux.AbreTabelaSimples(QStringLiteral("AND UPPER(DESCRICAO) STARTING WITH :PESQUISA"),
                            QStringLiteral("DEFEITOS"),
                            {{QStringLiteral("PESQUISA"), QStringLiteral("TELA")}});
    QCOMPARE(f.aux.QTabelasSimples->recordCount(), 1);

    // A kind without entries gives an open, empty list and not an error.
    f.aux.AbreTabelaSimples(QString(), QStringLiteral("NENHUM"));
    QVERIFY(f.aux.QTabelasSimples->isEmpty());

    // New entries take their key from the generator and reach the table at once.
    f.aux.AbreTabelaSimples(QString(), QStringLiteral("CORES"));
    f.aux.QTabelasSimples->append();
    (*f.aux.QTabelasSimples)[QStringLiteral("DESCRICAO")].setValue(QStringLiteral("Verde"));
    (*f.aux.QTabelasSimples)[QStringLiteral("TIPO")].setValue(QStringLiteral("CORES"));
    f.aux.QTabelasSimples->post();
    const QString cores = QStringLiteral("SELECT COUNT(*) FROM TABELASSIMPLES WHERE TIPO = 'CORES'");
    // The count uses the data set's own transaction, which sees the posted row before any commit.
    // The seeded 'Azul' and the new 'Verde' make 2.
    QCOMPARE(fb::selectValue(*f.aux.QTabelasSimples->transaction(), cores).toInt(), 2);

    QString shownKind;
    // The list must already be open when the hook runs, as it reads the record count. A failing
    // QCOMPARE returns only from the lambda, so the lines after MostraTabelaSimples still run.
    f.aux.setSimpleListHook([&](const QString &tipo, const QString &titulo) {
        shownKind = tipo + QLatin1Char('/') + titulo;
        QCOMPARE(f.aux.QTabelasSimples->recordCount(), 2);
    });
    f.aux.MostraTabelaSimples(QStringLiteral("DEFEITOS"), QStringLiteral("Defeitos"));
    QCOMPARE(shownKind, QStringLiteral("DEFEITOS/Defeitos"));

    f.aux.AbreRelatorios(QStringLiteral("OS"));
    QCOMPARE(f.aux.QRelatorios->recordCount(), 1);
    QCOMPARE((*f.aux.QRelatorios)[QStringLiteral("CODRELATORIO")].asInteger(), 901);
}

// The search tries the text as a code, then as a document, then as the start of a name. Expected
// codes are in name order, which is why 702, '100% Peças', leads the first row.
void TestDmAuxiliar::customerSearchCascade_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("found");
    QTest::newRow("empty lists A, B and I") << QString() << QList<int>{702, 701, 703};
    QTest::newRow("code") << QStringLiteral("703") << QList<int>{703};
    // No customer has code 100, but the name '100% Peças' starts with it, so the search must go on
    // after the code fails.
    QTest::newRow("code of nobody falls to name") << QStringLiteral("100") << QList<int>{702};
    QTest::newRow("CPF") << QStringLiteral("12345678901") << QList<int>{703};
    QTest::newRow("CNPJ") << QStringLiteral("12345678000199") << QList<int>{701};
    // Customer 702 is stored with exactly this document. The empty result therefore shows that the
    // length is checked, 11 for a CPF and 14 for a CNPJ, before documents are compared.
    QTest::newRow("13 characters are no document") << QStringLiteral("1234567800019")
                                                   << QList<int>{};
    QTest::newRow("name start any case") << QStringLiteral("ofic") << QList<int>{703};
    // Customer 704 exists with status X. Its code is not accepted, and no name starts with 704
    // either.
    QTest::newRow("other status never") << QStringLiteral("704") << QList<int>{};
}

void TestDmAuxiliar::customerSearchCascade()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, found);
    Fixture f;
    // The return value must agree with the list: true exactly when at least one customer was
    // found. Comparing the codes afterwards checks their order as well.
    QCOMPARE(f.aux.PesquisaClientes(text), !found.isEmpty());
    QList<int> codes;
    for (f.aux.QLocClientes->first(); !f.aux.QLocClientes->eof(); f.aux.QLocClientes->next())
        codes << (*f.aux.QLocClientes)[QStringLiteral("CODCLIENTE")].asInteger();
    QCOMPARE(codes, found);
}

// A customer of 0 means that nothing may be found.
void TestDmAuxiliar::searchTextIsMatchedAsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("customer");
    QTest::newRow("quote") << QStringLiteral("o'brien") << 701;
    QTest::newRow("percent") << QStringLiteral("100%") << 702;
    // As a LIKE pattern this would match every name. As text it matches none, since no seeded name
    // starts with a percent sign.
    QTest::newRow("percent alone") << QStringLiteral("%") << 0;
    QTest::newRow("SQL words") << QStringLiteral("' OR 1=1; DELETE FROM CLIENTES; --") << 0;
}

void TestDmAuxiliar::searchTextIsMatchedAsText()
{
    QFETCH(QString, text);
    QFETCH(int, customer);
    Fixture f;
    QCOMPARE(f.aux.PesquisaClientes(text), customer != 0);
    if (customer)
        QCOMPARE((*f.aux.QLocClientes)[QStringLiteral("CODCLIENTE")].asInteger(), customer);
    // The text has to travel as a parameter and leave no trace in the statement. For the row with
    // a lone percent sign, this means that the SQL may not contain that character at all, and the
    // same holds for the product search below.
    QVERIFY(!f.aux.QLocClientes->sqlText().contains(text));

    f.aux.PesquisaProduto(text, QStringLiteral("DE"), 1);
    QVERIFY(!f.aux.QPesquisaProdutos->sqlText().contains(text));
    f.aux.SelecionaUsuario(QStringLiteral("LOGIN"), text);
    QVERIFY(!f.aux.temUsuarioLogado());

    // The totals include customer 704, hidden from searches, and show that the DELETE inside one
    // of the texts was not executed.
    QCOMPARE(f.count(QStringLiteral("CLIENTES")), 4);
    QCOMPARE(f.count(QStringLiteral("USUARIOS")), 2);
}

// These rows aim at letters whose upper and lower case are hard to pair, because the search must
// find the same customers as a plain comparison on UPPER(NOME).
void TestDmAuxiliar::nameSearchListsWhatThePlainConditionLists_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::newRow("everyone") << QString() << true;
    QTest::newRow("one lower-case letter") << "m" << true;
    QTest::newRow("upper case") << "MA" << true;
    QTest::newRow("accented, lower case") << "márc" << true;
    QTest::newRow("accented first letter") << "ícaro" << true;
    QTest::newRow("i, whose cases differ by language") << "i" << true;
    // The upper case of the dotless i is a plain I, so this text finds names such as 'Isabel'.
    QTest::newRow("dotless i") << QString::fromUtf8("\u0131") << true;
    QTest::newRow("sharp s, which the box upper-cases to SS")
        << QString::fromUtf8("\u00DF") << false;
    QTest::newRow("first and last name") << "maria silva" << true;
    // The generated codes start at 1000, so no customer has code 1 and the search falls through to
    // names such as '1ª Igreja'.
    QTest::newRow("a digit first") << "1" << true;
    QTest::newRow("nobody") << "xavante" << false;
}

// The block adds 600 customers. MOD(I, 12) picks the name and MOD(I * 7, 50) its suffix, and the
// pair repeats after 300 rows, so I = 0 and I = 300 both give 'Maria Silva 0'. Every 17th row gets
// status X and must stay out: of those two, I = 0 is hidden and I = 300 is listed.
void TestDmAuxiliar::nameSearchListsWhatThePlainConditionLists()
{
    QFETCH(QString, text);
    QFETCH(bool, found);
    // Every case of each first letter, names that sort between the cases of
    // another, the same name twice.
    Fixture f(QStringLiteral(
        "SET TERM ^ ;\n"
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE N VARCHAR(70); BEGIN "
        "WHILE (I < 600) DO BEGIN "
        "N = CASE MOD(I, 12) WHEN 0 THEN 'Maria Silva' WHEN 1 THEN 'maria silva' "
        "WHEN 2 THEN 'MÁRCIA' WHEN 3 THEN 'márcia Souza' WHEN 4 THEN 'Ícaro' "
        "WHEN 5 THEN 'ícaro Lima' WHEN 6 THEN 'Isabel' WHEN 7 THEN '\u0131smail' "
        "WHEN 8 THEN '\u00DFtrasse' WHEN 9 THEN 'Nair' WHEN 10 THEN '1ª Igreja' "
        "ELSE 'Zélia' END || ' ' || CAST(MOD(I * 7, 50) AS VARCHAR(3)); "
        "INSERT INTO CLIENTES (CODCLIENTE, NOME, STATUS) VALUES (1000 + :I, :N, "
        "IIF(MOD(:I, 17) = 0, 'X', 'A')); I = I + 1; END END^\n"
        "SET TERM ; ^\n"));
    QCOMPARE(f.aux.PesquisaClientes(text), found);
    // This is the yardstick: the simple condition, run on the same transaction as the search. If
    // the accepted statuses or the order of PesquisaClientes change, this statement must change
    // with them.
    Dataset plain(QStringLiteral("QLocClientes"), &f.dm.TsAssistencia());
    plain.setSql({QStringLiteral("Select * from SPCLIENTES"),
                  QStringLiteral("WHERE STATUS IN ('A','B','I')"),
                  QStringLiteral("AND UPPER(NOME) STARTING WITH CAST(:NOME AS VARCHAR(255))"),
                  QStringLiteral("ORDER BY NOME")});
    plain.setParam(QStringLiteral("NOME"), text.toUpper());
    plain.open();
    // Starts again from first() and leaves the data set at its end, so it can be called twice on
    // the same one, for names and then for codes.
    const auto column = [](Dataset &dataset, const char *name) {
        QStringList values;
        for (dataset.first(); !dataset.eof(); dataset.next())
            values << dataset[QString::fromLatin1(name)].asString();
        return values;
    };
    // Names in the same order; equal names may come in either order.
    QCOMPARE(column(*f.aux.QLocClientes, "NOME"), column(plain, "NOME"));
    QStringList codes = column(*f.aux.QLocClientes, "CODCLIENTE");
    QStringList expected = column(plain, "CODCLIENTE");
    // Sorting as text is enough because both lists are sorted alike. Repeated or missing rows
    // still show up as a difference.
    codes.sort();
    expected.sort();
    QCOMPARE(codes, expected);
}

void TestDmAuxiliar::productSearchKeepsActiveAndRestoresBusyOnError()
{
    Fixture f;
    QList<bool> busy;
    f.aux.setBusyHook([&busy](bool on) { busy << on; });

    // Unlike in the customer search, the percent signs act as wildcards here: CABO stands in the
    // middle of the name of 601. Product 602 also contains it but is inactive, so one record
    // remains.
    QVERIFY(f.aux.PesquisaProduto(QStringLiteral("%CABO%"), QStringLiteral("DE"), 1,
                                  QString::fromLatin1(TDmAuxiliar::OrdemDescricao)));
    QCOMPARE(f.aux.QPesquisaProdutos->recordCount(), 1);
    QCOMPARE((*f.aux.QPesquisaProdutos)[QStringLiteral("CODPRODUTO")].asInteger(), 601);
    QVERIFY(f.aux.PesquisaProduto(QStringLiteral("O'NEIL%"), QStringLiteral("DE"), 1));
    QCOMPARE(busy, (QList<bool>{true, false, true, false}));

    busy.clear();
    // The last argument is added to the statement as SQL, so an unknown column makes the database
    // refuse it. Busy must still be switched off on the way out.
    QVERIFY_THROWS_EXCEPTION(fb::Error,
                             f.aux.PesquisaProduto(QStringLiteral("x"), QStringLiteral("DE"), 1,
                                                   {}, QStringLiteral("AND P.NAOEXISTE = 1")));
    QCOMPARE(busy, (QList<bool>{true, false}));

    // The same product is found by its code, its barcode and its reference. An inactive product or
    // an empty text finds nothing.
    QVERIFY(f.aux.BuscaProduto(QStringLiteral("601"), 1));
    QVERIFY(f.aux.BuscaProduto(QStringLiteral("7890000000601"), 1));
    QVERIFY(f.aux.BuscaProduto(QStringLiteral("R601"), 1));
    QCOMPARE((*f.aux.QBuscaProduto)[QStringLiteral("CODPRODUTO")].asInteger(), 601);
    QVERIFY(!f.aux.BuscaProduto(QStringLiteral("602"), 1));
    QVERIFY(!f.aux.BuscaProduto(QString(), 1));

    // A hook failing while it restores never hides the search's own outcome.
    f.aux.setBusyHook([](bool on) {
        // Fails only when busy is switched off, so the search itself starts normally.
        if (!on)
            throw std::runtime_error("cursor");
    });
    QVERIFY(f.aux.PesquisaProduto(QStringLiteral("601"), QStringLiteral("CO"), 1));
    // Here two errors meet, and the caller must receive the database's fb::Error and not the
    // hook's runtime_error. An exception leaving a destructor while another is being handled by
    // unwinding would end the program.
    QVERIFY_THROWS_EXCEPTION(fb::Error,
                             f.aux.PesquisaProduto(QStringLiteral("x"), QStringLiteral("DE"), 1,
                                                   {}, QStringLiteral("AND P.NAOEXISTE = 1")));
}

void TestDmAuxiliar::openOrdersNoticeOnlyWithOpenOrders()
{
    Fixture f(QStringLiteral(
        "INSERT INTO OS (CODOS, CODCLIENTE, FINALIZADA) VALUES (1001, 701, 'N');"
        "INSERT INTO OS (CODOS, CODCLIENTE, FINALIZADA) VALUES (1002, 701, 'S');"
        "INSERT INTO OS (CODOS, CODCLIENTE, FINALIZADA) VALUES (1003, 702, 'S');"));
    QList<int> shown;
    // The hook reads QLocOsPorCli, so the list must be open and on its first order when it is
    // called. One call adds two values, the order's code and the record count.
    f.aux.setOpenOrdersHook([&] {
        shown << (*f.aux.QLocOsPorCli)[QStringLiteral("CODOS")].asInteger()
              << f.aux.QLocOsPorCli->recordCount();
    });
    // Customer 701 has a finished order too, 1002, which must not be counted. Customer 702 has
    // only a finished order and 703 none, so the list of shown values stays at two.
    QVERIFY(f.aux.VerificaOsAbertaCliente(701));
    QCOMPARE(shown, (QList<int>{1001, 1}));
    QVERIFY(!f.aux.VerificaOsAbertaCliente(702));
    QVERIFY(!f.aux.VerificaOsAbertaCliente(703));
    QCOMPARE(shown.size(), 2);
}

void TestDmAuxiliar::savingASimpleListLeavesTheOrderUncommitted()
{
    Fixture f;
    // The order is written in dm's transaction and left open there, as if somebody were still
    // editing it.
    fb::execute(f.dm.TsAssistencia(),
                QStringLiteral("INSERT INTO OS (CODOS, FINALIZADA) VALUES (9001, 'N')"));
    f.aux.AbreTabelaSimples(QString(), QStringLiteral("DEFEITOS"));
    f.aux.QTabelasSimples->append();
    (*f.aux.QTabelasSimples)[QStringLiteral("DESCRICAO")].setValue(QStringLiteral("Sem som"));
    (*f.aux.QTabelasSimples)[QStringLiteral("TIPO")].setValue(QStringLiteral("DEFEITOS"));
    f.aux.QTabelasSimples->post();
    // Commits only the list's transaction. If QTabelasSimples shared the transaction of dm, this
    // would commit the unfinished order as well.
    f.aux.QTabelasSimples->transaction()->commitRetaining();

    auto other = f.db.connectAgain();
    // A second connection sees only committed work. The transaction starts after the commit, so
    // that even a snapshot includes the new entry, and it is destroyed before the connection it
    // uses.
    fb::Transaction look(*other);
    QCOMPARE(fb::selectValue(look, QStringLiteral("SELECT COUNT(*) FROM TABELASSIMPLES "
                                                  "WHERE DESCRICAO = 'Sem som'")).toInt(), 1);
    QCOMPARE(fb::selectValue(look, QStringLiteral("SELECT COUNT(*) FROM OS WHERE CODOS = 9001"))
                 .toInt(), 0);
}

// Needs no GUI, so only a core application is created. The moc include below is required because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestDmAuxiliar)
#include "tst_dmauxiliar.moc"
