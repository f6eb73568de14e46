/*
 * Checks the database schema against a live server: its system tables are read for columns,
 * parameters and generators, small hand-made data sets are run through the stored procedures, and
 * the demo content is read back and searched. Tests that need a database construct their own
 * TestDatabase, so they share no rows and do not depend on running order. The rows travel through
 * select(), which returns a whole result in memory, and are compared by column position with
 * figures worked out by hand. Script splitting and check digits are tested without a server.
 */
#include "support/TestDatabase.h"

#include "Documents.h"
#include "ScriptRunner.h"

#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"

#include <QImage>
#include <QtTest>

namespace {

using Rows = QVector<QVector<QVariant>>;

// Reads the result to its end and lets the statement go on return, so no cursor stays open when
// the caller writes next. The one row buffer is refilled by each fetch and appended as a copy.
// Callers address columns by their place in the SELECT list, so a change there moves the indexes
// in the tests.
Rows select(fb::Transaction &transaction, const QString &sql, const QVariantMap &params = {})
{
    fb::Statement statement(transaction, sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        statement.setParam(it.key(), it.value());
    statement.execute();
    Rows rows;
    QVector<QVariant> row;
    while (statement.fetch()) {
        statement.readRow(row);
        rows.append(row);
    }
    return rows;
}

// Firebird's system tables may pad names with blanks on the right, which is why each value is
// trimmed before it is compared. The row order is kept.
QStringList firstColumn(const Rows &rows)
{
    QStringList values;
    for (const auto &row : rows)
        values << row.at(0).toString().trimmed();
    return values;
}

// Empty parts are skipped, so an empty text gives an empty list rather than a list with one empty
// word. The procedures without output parameters depend on that. The text is read as Latin-1,
// enough for the plain identifiers passed here.
QStringList words(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

class TstSchema : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splitStatements_data();
    void splitStatements();
    void relationsHaveTheirColumns_data();
    void relationsHaveTheirColumns();
    void proceduresHaveTheirParameters_data();
    void proceduresHaveTheirParameters();
    void everyGeneratorExists();
    void textWiderThanItsColumnIsRejected();
    void orderLinesAndTotals();
    void movementTotals();
    void stockMovesPerProductUnitAndBranch();
    void stockMoveWithoutBranchIsRefused();
    void accessCheck_data();
    void accessCheck();
    void productSearch_data();
    void productSearch();
    void productSearchGivesWhatItsConditionGives_data();
    void productSearchGivesWhatItsConditionGives();
    void productSearchWithoutBranch();
    void orderViewResolvesNamesAndCustomerStatus();
    void demoShopIsComplete();
    void documentCheckDigits();
};

void TstSchema::splitStatements_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("expected");
    // Statements are expected without their terminator and without the line break between them.
    QTest::newRow("plain") << "CREATE TABLE A (X INTEGER);\nINSERT INTO A VALUES (1);"
                           << QStringList{"CREATE TABLE A (X INTEGER)",
                                          "INSERT INTO A VALUES (1)"};
    // The semicolons inside both comments must not split anything. The block comment leaves one
    // blank behind, which with the blanks on either side makes the three in the expected text; the
    // line comment leaves nothing.
    QTest::newRow("comments dropped")
        << "-- a; b\nSELECT 1 /* x; y */ FROM RDB$DATABASE;"
        << QStringList{"SELECT 1   FROM RDB$DATABASE"};
    // Inside quotes the semicolon and both comment openings are plain text. The doubled quote does
    // not end the string, so what follows it is still protected.
    QTest::newRow("terminator inside strings")
        << "INSERT INTO A VALUES ('a;b', 'it''s -- not /* a */ comment');"
        << QStringList{"INSERT INTO A VALUES ('a;b', 'it''s -- not /* a */ comment')"};
    // The SET TERM lines steer the splitting and are not returned. Between them the semicolon
    // stays part of the procedure body, and the second one brings it back as terminator for
    // COMMIT.
    QTest::newRow("set term around a body")
        << "SET TERM ^ ;\nCREATE PROCEDURE P AS BEGIN X = 1; END^\nSET TERM ; ^\nCOMMIT;"
        << QStringList{"CREATE PROCEDURE P AS BEGIN X = 1; END", "COMMIT"};
    // A last statement with nothing after it still counts, with the blanks around it removed.
    QTest::newRow("last without terminator") << "COMMIT;\n  SELECT 2 FROM T  \n"
                                             << QStringList{"COMMIT", "SELECT 2 FROM T"};
}

void TstSchema::splitStatements()
{
    QFETCH(QString, script);
    QFETCH(QStringList, expected);
    QCOMPARE(dbscript::splitStatements(script), expected);
}

void TstSchema::relationsHaveTheirColumns_data()
{
    QTest::addColumn<QString>("relation");
    QTest::addColumn<QStringList>("columns");
    // Column names in the order of their positions. A list may stop before the relation's last
    // column, because the test compares just the beginning. Some entries carry an SP prefix but
    // are looked up as relations like the others, so they have to be tables or views and not
    // procedures.
    const struct { const char *name; const char *columns; } relations[] = {
        {"CAIXAMOV", "CODCAIXAMOV DATA HORA DESCRICAO TIPOMOV FORMAPGTO VALOR CODMOVIMENTO "
                     "CODFILIAL"},
        {"CHCONTAS", "CODCHCONTA CODCONTA CODCHEQUE PGCOMISSAO"},
        {"CHDEPOSITADOS", "CODCHDEPOSITADO CODCHEQUE DATADEPOSITO"},
        {"CHDEVOLVIDOS", "CODCHDEVOLVIDO CODCHEQUE ALINEA"},
        {"CHEQUES", "CODCHEQUE AGENCIA BANCO CONTA CPFCNPJ NRCHEQUE VALOR VENCIMENTO TIPO "
                    "DATAEMISSAO"},
        {"CLIENTEMOVIMENTO", "CODMOVIMENTO CODCLIENTE"},
        {"CLIENTES", "CODCLIENTE TIPO NOME DATACADASTRO CODSITUACAO STATUS LIMITE"},
        {"CONDICAO", "CODCONDICAO DESCRICAO"},
        {"CONFASSISTENCIA", "CODCONF CONDICAOINICIAL CONDICAOFINALIZADA EQUIPAMENTO MARCA MODELO "
                            "NRSERIE CODIGOCONTABIL CODFILIAL PESQUISAPROD"},
        {"CONFESTACAOVELMARO", "CODCONFESTACAOVELMARO CODFILIAL NOMEPC IP ONLINE TIPOPRODUCAO "
                               "CODUSUARIO DESKTOP INICIACOMWIN DESLIGAPC SO USAPROTECAOTELA "
                               "TEMPOESPERAPROTECAO CORDEFUNDOPROTECAO IMPRESSORAFISCAL "
                               "MODELOIMPRESSORA FILIALNAOPADRAO LOGOFFPROTECAODETELA "
                               "CLIENTESPORFILIAL CRPORFILIAL PRODUTOSPORFILIAL "
                               "RELATORIOSPORFILIAL TIPOLOGIN ENVIAFILAIMPRESSAO NOCHAT "
                               "MOVIMENTACAOPORFILIAL"},
        {"CONTASPAGARRECEBER", "CODCONTA CODMOVIMENTO CODPLANOPGTO TIPO"},
        {"DADOSADICCLIENTES", "CODDADOADICCLI CODCLIENTE DESCRICAO NOME"},
        {"DADOSMOVIMENTO", "CODMOVIMENTO VALORMOVIMENTO DESCONTO ACRESCIMO TOTALFINAL "
                           "TIPODESCONTO TIPOACRESCIMO DINHEIRO TROCO"},
        {"DESCRICAOOS", "CODOS DESCRICAO"},
        {"DESPESASOS", "CODDESPESAOS CODTIPODESPESA CODOS VALOR"},
        {"DIAS", "CODDIA CODPLANOPGTO DIAS"},
        {"DINHEIRO", "CODDINHEIRO CODCONTA VALOR DATA"},
        {"EMPRESA", "CODEMPRESA"},
        {"EQUIPAMENTOS", "CODEQUIPAMENTO DESCRICAO"},
        {"FILIAIS", "CODFILIAL CODEMPRESA NOME"},
        {"FOTOPRODUTO", "CODPRODUTO FOTO"},
        {"FUNCIONARIOS", "CODFUNCIONARIO CODCIDADE CODCARGOINICIAL CADCARGOATUAL "
                         "CODDEPARTAMENTO NOME DATAADMISSAO CTPS RG CPF ENDERECO NR BAIRRO "
                         "COMPLEMENTO CEP DESCONTOMAX COMISSAO"},
        {"ITENSOS", "CODITENSOS CODOS CODPRODUTO VALOR QTD COMISSAO BAIXADO CODUNIDADE"},
        {"MAODEOBRA", "CODMO DESCRICAO VALOR"},
        {"MARCA", "CODMARCA DESCRICAO"},
        {"MODELO", "CODMODELO DESCRICAO"},
        {"MOOS", "CODMOOS CODOS CODMO VALOR"},
        {"MOVIMENTOSPRODUTOS", "CODMOVIMENTO CODIGOCONTABIL CODFUNCIONARIO CODFILIAL DATA TIPO "
                               "HORA"},
        {"OS", "CODOS CODCLIENTE CODCONDICAO CODEQUIPAMENTO CODMARCA DATAABERTURA HORAABERTURA "
               "DATAFECHAMENTO NRSERIE FINALIZADA TOTAL CODMODELO SOLICITANTE CODFILIAL "
               "CODDEFEITO CODEMPRESA CODENDERECOCLI HORAFECHAMENTO HORAINICIO"},
        {"PARCELASCONTAS", "CODPARCELA CODCONTA NRPARCELA VALORPARCELA VENCIMENTO DOCUMENTO PAGO "
                           "STATUS CODSITUACAO OBSPARCELA"},
        {"PLANOSDECONTAS", "CODIGOCONTABIL DESCRICAO PAI ESTOQUE TIPO FINANCEIRO"},
        {"PLANOSPAGAMENTO", "CODPLANOPGTO DESCRICAO ACRESCIMO STATUS"},
        {"PRODUTOS", "CODPRODUTO CODTRIBUTACAO CODMOEDA CODFABRICANTE CODUNIDADE CODGRUPO "
                     "DESCRICAO CODBARRAS PRECOCUSTO ACRESCIMO PRECOVENDA ESTOQUEMINIMO "
                     "PESOLIQUIDO PESOBRUTO COMISSAO TIPO STATUS PRECOCOMPRA REFERENCIA"},
        {"RELATORIOS", "CODRELATORIO NOME TIPO"},
        {"SERVICOS", "CODSERVICO CODMOVIMENTO CODOS TOTAL"},
        {"TABELASSIMPLES", "CODTABELASIMPLES DESCRICAO TIPO"},
        {"TECNICOSOS", "CODTECNICOSOS CODFUNCIONARIO CODOS COMISSAO TOTALCOMISSAO"},
        {"TIPODESPESA", "CODTIPODESPESA DESCRICAO"},
        {"USUARIOS", "CODUSUARIO CODFUNCIONARIO LOGIN SENHA CODEMPRESA CODNIVEL STATUS LIXEIRA "
                     "ACESSOTOTAL LIBERAVENDASEMESTOQUE LIBERAVENDAPORLIMITE PESQMOVRESTRITO "
                     "CLIENTERESTRITO"},
        {"SPPESQOS", "CODOS DATAABERTURA DATAFECHAMENTO HORAABERTURA FINALIZADA SOLICITANTE "
                     "CODCLIENTE CLIENTE CODCONDICAO CONDICAO NRSERIE CODDEFEITO DEFEITO "
                     "NRIDENTIFICACAO EQUIPAMENTO MARCA MODELO TOTAL STATUSCLIENTE"},
        {"SPCLIENTES", "CODCLIENTE NOME CPFCNPJ RGIE RAZAO STATUS TIPO OBS CODFILIAL "
                       "BLOQUEARPORLIMITE DIAVENCIMENTO"},
        {"VWCLIENTES", "CODCLIENTE NOME CPFCNPJ RGIE RAZAO STATUS TIPO OBS CODFILIAL "
                       "BLOQUEARPORLIMITE DIAVENCIMENTO"},
        {"SPUSUARIOLOGADO", "CODUSUARIO CODFUNCIONARIO NRIDENTIFICACAO CODFILIAL PESQMOVRESTRITO "
                            "ACESSOTOTAL LIBERAVENDAPORLIMITE LIBERAVENDASEMESTOQUE NOME "
                            "CLIENTERESTRITO SENHA LOGIN"},
        {"VWPRODUTOSPESQUISA", "CODIGO CODPRODUTO DESCRICAO PRECOVENDA UNIDADE STATUS CODBARRAS "
                               "PRECOCOMPRA REFERENCIA CODUNIDADE DESCTABELA PRECOCUSTO COMISSAO "
                               "TIPO SIGLA CODGRUPO NOMECOMERCIAL COMPOSICAO CODFABRICANTE "
                               "FABRICANTE APRESENTACAO"},
    };
    // The relation's name doubles as the row's name, so a failure says which one differs.
    for (const auto &relation : relations)
        QTest::newRow(relation.name) << QString::fromLatin1(relation.name)
                                     << words(relation.columns);
}

void TstSchema::relationsHaveTheirColumns()
{
    QFETCH(QString, relation);
    QFETCH(QStringList, columns);
    TestDatabase db;
    // This system table holds the columns of tables and views alike. Sorting by field position
    // matters because the comparison goes by order as well as by name.
    const QStringList actual = firstColumn(select(db.transaction(),
        QStringLiteral("SELECT RDB$FIELD_NAME FROM RDB$RELATION_FIELDS "
                       "WHERE RDB$RELATION_NAME = :NAME ORDER BY RDB$FIELD_POSITION"),
        {{QStringLiteral("NAME"), relation}}));
    // Further columns behind the listed ones are accepted; a missing, renamed or moved one is not.
    // A relation that does not exist gives an empty list and fails here too.
    QCOMPARE(actual.mid(0, columns.size()), columns);
}

void TstSchema::proceduresHaveTheirParameters_data()
{
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<int>("inputCount");
    QTest::addColumn<QStringList>("outputs");
    // Inputs are given by number alone, outputs by name and order. Inputs that have a default are
    // counted: SPPESQPRODVENDA stands here with 3, although productSearchWithoutBranch() calls it
    // with two. An empty output text marks a procedure that is run with EXECUTE PROCEDURE and
    // returns no row.
    const struct { const char *name; int inputs; const char *outputs; } procedures[] = {
        {"SPITENSOS", 1, "CODITEMOS CODIGO QTD VALOR CODUNIDADE BAIXADO DESCRICAO TOTAL UNIDADE "
                         "TIPO"},
        {"SPTOTALOS", 1, "TOTALPRODUTOS TOTALMO TOTALDESPESAS TOTALGERAL"},
        {"TOTALMOV", 1, "TOTALPRODUTOSSEMDESC TOTALPRODUTOS TOTALCUSTO TOTALDESPESAS TOTALGERAL "
                        "TOTALIPI PARCELAS CHEQUE SOMAPAGAMENTOS DINHEIRO CARTAO "
                        "COMISSAOPORPROD VALORDESCONTO TOTALAVISTA FRETE"},
        {"SPPESSOAMOV", 2, "CODPESSOA NOME NOMEFANTAZIA TIPO CPFCNPJ RGIE DATANASC TIPOPESSOA"},
        {"SPCONVERTEMOEDA", 1, "TOTALCOMPRA TOTALVENDA"},
        {"SPTABELAESTOQUE", 1, "CODUNIDADE UNIDADE SIGLA PRECOCUSTO PRECOVENDA ESTOQUE PADRAO"},
        {"SPPESQPRODVENDA", 3, "CODIGO CODPRODUTO DESCRICAO PRECOVENDA UNIDADE STATUS CODBARRAS "
                               "PRECOCOMPRA REFERENCIA CODUNIDADE DESCTABELA PRECOCUSTO COMISSAO "
                               "TIPO SIGLA CODGRUPO NOMECOMERCIAL COMPOSICAO CODFABRICANTE "
                               "FABRICANTE APRESENTACAO"},
        {"SPVERIFICAACESSO", 3, "PERMITIDO"},
        {"SPCONTATOSCLI", 1, "CODCONTATO TIPO CONTATO NOME"},
        {"SPPARCELASOS", 1, "CODMOVIMENTO CODCONTA CODPARCELA NRPARCELA QTDPARCELAS "
                            "VALORPARCELA VENCIMENTO DOCUMENTO PAGO STATUS OBSPARCELA CODCLIENTE "
                            "CLIENTE CPFCNPJ PLANOPGTO"},
        {"SPALTERAESTOQUE", 8, ""},
        {"SPAJUSTAESTOQUE", 5, ""},
    };
    for (const auto &procedure : procedures)
        QTest::newRow(procedure.name) << QString::fromLatin1(procedure.name) << procedure.inputs
                                      << words(procedure.outputs);
}

void TstSchema::proceduresHaveTheirParameters()
{
    QFETCH(QString, procedure);
    QFETCH(int, inputCount);
    QFETCH(QStringList, outputs);
    TestDatabase db;
    // The same query serves both directions: parameter type 0 is an input, 1 an output. Parameters
    // are numbered in the order of their declaration, which is the order positional calls rely on.
    const QString sql = QStringLiteral(
        "SELECT RDB$PARAMETER_NAME FROM RDB$PROCEDURE_PARAMETERS "
        "WHERE RDB$PROCEDURE_NAME = :NAME AND RDB$PARAMETER_TYPE = :KIND "
        "ORDER BY RDB$PARAMETER_NUMBER");
    const QStringList inputs = firstColumn(select(db.transaction(), sql,
        {{QStringLiteral("NAME"), procedure}, {QStringLiteral("KIND"), 0}}));
    QCOMPARE(inputs.size(), inputCount);
    const QStringList actual = firstColumn(select(db.transaction(), sql,
        {{QStringLiteral("NAME"), procedure}, {QStringLiteral("KIND"), 1}}));
    // Unlike the relations' columns, the outputs have to match in full, so a parameter added at
    // the end fails the test until it is listed.
    QCOMPARE(actual, outputs);
}

void TstSchema::everyGeneratorExists()
{
    TestDatabase db;
    // Leaves out the generators that belong to the engine itself. COALESCE takes in a row whose
    // flag is NULL, which a plain comparison with 0 would drop.
    const QStringList actual = firstColumn(select(db.transaction(),
        QStringLiteral("SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS "
                       "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0")));
    const QStringList expected = words(
        "GEN_EQUIPAMENTOS GEN_MARCA GEN_MODELO GEN_CONDICAO GEN_MAODEOBRA GEN_OS GEN_ITENSOS "
        "GEN_PRODUTOS GEN_MOOS GEN_DESPESASOS GEN_TIPODESPESA GEN_CLIENTES GEN_FUNCIONARIOS "
        "GEN_TECNICOSOS GEN_MOVIMENTOSPRODUTOS GEN_SERVICOS GEN_CONTASPAGARRECEBER "
        "GEN_PARCELASCONTAS GEN_DINHEIRO GEN_CONFASSISTENCIA GEN_CHEQUES GEN_CHCONTAS "
        "GEN_CAIXAMOV GEN_RELATORIOS GEN_TABELASSIMPLES GEN_CONFESTACAOVELMARO");
    // Presence is all that is asked; further generators and their order do not matter. The message
    // names the first one missing, and the test ends there.
    for (const QString &generator : expected)
        QVERIFY2(actual.contains(generator), qPrintable(generator));
}

void TstSchema::textWiderThanItsColumnIsRejected()
{
    TestDatabase db;
    // Forty letters that take two bytes each in UTF-8, 80 bytes in all, have to fit: the width
    // counts characters and not bytes.
    fb::execute(db.transaction(),
                QStringLiteral("INSERT INTO EQUIPAMENTOS (CODEQUIPAMENTO, DESCRICAO) "
                               "VALUES (1, :D)"),
                {{QStringLiteral("D"), QString(40, QChar(u'ç'))}});
    // One character more must raise an error instead of being cut off. The key is 2 because 1 is
    // taken by now, and a duplicate key would raise an error of its own and hide the result.
    QVERIFY_THROWS_EXCEPTION(fb::Error,
        fb::execute(db.transaction(),
                    QStringLiteral("INSERT INTO EQUIPAMENTOS (CODEQUIPAMENTO, DESCRICAO) "
                                   "VALUES (2, :D)"),
                    {{QStringLiteral("D"), QString(41, QLatin1Char('x'))}}));
}

void TstSchema::orderLinesAndTotals()
{
    TestDatabase db;
    // Order 1 gets two products, one labour line and one expense. Order 2 gets a single product
    // line without unit or BAIXADO, which must not show up in order 1's figures and has to survive
    // its deletion. Products, labour and expense kinds go in before the lines that refer to them.
    db.run(QStringLiteral(
        "INSERT INTO UNIDADES VALUES (1, 'Unidade', 'UN');"
        "INSERT INTO PRODUTOS (CODPRODUTO, DESCRICAO, CODUNIDADE) VALUES (10, 'Fonte', 1);"
        "INSERT INTO PRODUTOS (CODPRODUTO, DESCRICAO, CODUNIDADE) VALUES (11, 'Cabo', 1);"
        "INSERT INTO MAODEOBRA (CODMO, DESCRICAO, VALOR) VALUES (5, 'Limpeza', 80);"
        "INSERT INTO TIPODESPESA (CODTIPODESPESA, DESCRICAO) VALUES (3, 'Frete');"
        "INSERT INTO OS (CODOS) VALUES (1);"
        "INSERT INTO OS (CODOS) VALUES (2);"
        "INSERT INTO ITENSOS (CODITENSOS, CODOS, CODPRODUTO, VALOR, QTD, BAIXADO, CODUNIDADE) "
        "  VALUES (1, 1, 10, 150.5, 2, 'N', 1);"
        "INSERT INTO ITENSOS (CODITENSOS, CODOS, CODPRODUTO, VALOR, QTD, BAIXADO, CODUNIDADE) "
        "  VALUES (2, 1, 11, 12.25, 4, 'S', 1);"
        "INSERT INTO ITENSOS (CODITENSOS, CODOS, CODPRODUTO, VALOR, QTD) VALUES (3, 2, 10, 1, 1);"
        "INSERT INTO MOOS (CODMOOS, CODOS, CODMO, VALOR) VALUES (7, 1, 5, 80);"
        "INSERT INTO DESPESASOS (CODDESPESAOS, CODTIPODESPESA, CODOS, VALOR) "
        "  VALUES (9, 3, 1, 25);"));

    // No ORDER BY: the procedure itself has to give products first, then labour, then expenses.
    // The list of expected rows below follows that order.
    const Rows lines = select(db.transaction(), QStringLiteral(
        "SELECT TIPO, CODITEMOS, CODIGO, QTD, VALOR, TOTAL, DESCRICAO, UNIDADE, BAIXADO "
        "FROM SPITENSOS(:CODOS)"), {{QStringLiteral("CODOS"), 1}});
    // Has to hold before the loop, which uses the row number as index into the four expected
    // entries.
    QCOMPARE(lines.size(), 4);
    const struct { const char *tipo; int item; int code; double qtd; double total;
                   const char *description; } expected[] = {
        {"P", 1, 10, 2, 301.0, "Fonte"},
        {"P", 2, 11, 4, 49.0, "Cabo"},
        {"MO", 7, 5, 1, 80.0, "Limpeza"},
        {"DP", 9, 3, 1, 25.0, "Frete"},
    };
    for (int i = 0; i < lines.size(); ++i) {
        QCOMPARE(lines[i][0].toString().trimmed(), QString::fromLatin1(expected[i].tipo));
        QCOMPARE(lines[i][1].toInt(), expected[i].item);
        QCOMPARE(lines[i][2].toInt(), expected[i].code);
        QCOMPARE(lines[i][3].toDouble(), expected[i].qtd);
        QCOMPARE(lines[i][5].toDouble(), expected[i].total);
        QCOMPARE(lines[i][6].toString(), QString::fromLatin1(expected[i].description));
    }
    // The unit comes as its description, not as the short form "UN".
    QCOMPARE(lines[0][7].toString(), QStringLiteral("Unidade"));
    QCOMPARE(lines[1][8].toString(), QStringLiteral("S"));

    const Rows totals = select(db.transaction(), QStringLiteral(
        "SELECT TOTALPRODUTOS, TOTALMO, TOTALDESPESAS, TOTALGERAL FROM SPTOTALOS(:CODOS)"),
        {{QStringLiteral("CODOS"), 1}});
    QCOMPARE(totals.size(), 1);
    // 301 + 49 = 350 for the products, including the line marked 'S' in BAIXADO. With 80 for
    // labour and 25 for the expense the whole comes to 455.
    QCOMPARE(totals[0][0].toDouble(), 350.0);
    QCOMPARE(totals[0][1].toDouble(), 80.0);
    QCOMPARE(totals[0][2].toDouble(), 25.0);
    QCOMPARE(totals[0][3].toDouble(), 455.0);

    // An order without lines still gives one row of zeros.
    const Rows empty = select(db.transaction(),
                              QStringLiteral("SELECT TOTALGERAL FROM SPTOTALOS(99)"));
    QCOMPARE(empty.size(), 1);
    QCOMPARE(empty[0][0].toDouble(), 0.0);

    // Deleting an order takes its lines with it.
    fb::execute(db.transaction(), QStringLiteral("DELETE FROM OS WHERE CODOS = 1"));
    // The products, labour and expense of order 1 are gone, while order 2 keeps its one line.
    QVERIFY(select(db.transaction(), QStringLiteral("SELECT * FROM SPITENSOS(1)")).isEmpty());
    QCOMPARE(select(db.transaction(), QStringLiteral("SELECT * FROM SPITENSOS(2)")).size(), 1);
}

void TstSchema::movementTotals()
{
    TestDatabase db;
    // Movement 1 has a discount in percent and is paid in four ways through account 5. Movement 2
    // has the same value and discount figure but as an amount, and one instalment through account
    // 6. Payments hang on the account and not on the movement, so the totals have to pass through
    // CONTASPAGARRECEBER to find them.
    db.run(QStringLiteral(
        "INSERT INTO DADOSMOVIMENTO (CODMOVIMENTO, VALORMOVIMENTO, DESCONTO, TIPODESCONTO) "
        "  VALUES (1, 200, 10, '%');"
        "INSERT INTO DADOSMOVIMENTO (CODMOVIMENTO, VALORMOVIMENTO, DESCONTO, TIPODESCONTO) "
        "  VALUES (2, 200, 10, '$');"
        "INSERT INTO CONTASPAGARRECEBER (CODCONTA, CODMOVIMENTO) VALUES (5, 1);"
        "INSERT INTO CONTASPAGARRECEBER (CODCONTA, CODMOVIMENTO) VALUES (6, 2);"
        "INSERT INTO DINHEIRO (CODDINHEIRO, CODCONTA, VALOR) VALUES (1, 5, 30);"
        "INSERT INTO PARCELASCONTAS (CODPARCELA, CODCONTA, NRPARCELA, VALORPARCELA, VENCIMENTO) "
        "  VALUES (1, 5, 1, 50, CURRENT_DATE);"
        "INSERT INTO PARCELASCONTAS (CODPARCELA, CODCONTA, NRPARCELA, VALORPARCELA, VENCIMENTO) "
        "  VALUES (2, 5, 2, 50, CURRENT_DATE + 30);"
        "INSERT INTO CHEQUES (CODCHEQUE, VALOR) VALUES (1, 40);"
        "INSERT INTO CHCONTAS (CODCHCONTA, CODCONTA, CODCHEQUE) VALUES (1, 5, 1);"
        "INSERT INTO CARTOESCONTAS (CODCARTAOCONTA, CODCONTA, VALOR) VALUES (1, 5, 10);"
        "INSERT INTO PARCELASCONTAS (CODPARCELA, CODCONTA, NRPARCELA, VALORPARCELA, VENCIMENTO) "
        "  VALUES (3, 6, 1, 999, CURRENT_DATE);"));

    // The expected figures below are matched to these columns by position, so the two lists have
    // to change together.
    const QString sql = QStringLiteral(
        "SELECT TOTALPRODUTOSSEMDESC, VALORDESCONTO, TOTALGERAL, PARCELAS, CHEQUE, DINHEIRO, "
        "CARTAO, SOMAPAGAMENTOS, TOTALAVISTA FROM TOTALMOV(:M)");
    const Rows percent = select(db.transaction(), sql, {{QStringLiteral("M"), 1}});
    QCOMPARE(percent.size(), 1);
    // Ten percent of 200 is 20, which leaves 180. The instalments add up to 50 + 50 = 100, and
    // with 40 by cheque, 30 in cash and 10 by card the payments reach 180 as well.
    const double expected[] = {200, 20, 180, 100, 40, 30, 10, 180, 40};
    for (int i = 0; i < 9; ++i)
        QCOMPARE(percent[0][i].toDouble(), expected[i]);

    const Rows amount = select(db.transaction(), sql, {{QStringLiteral("M"), 2}});
    // With '$' the same 10 is taken off as it stands: 200 - 10 = 190. The instalment of 999
    // belongs to this movement's account alone, which is why it would stand out in the other's
    // figures. It also exceeds the total, so the sum of instalments is not held down to what is
    // due.
    QCOMPARE(amount[0][1].toDouble(), 10.0);
    QCOMPARE(amount[0][2].toDouble(), 190.0);
    QCOMPARE(amount[0][3].toDouble(), 999.0);
    QCOMPARE(amount[0][4].toDouble(), 0.0);

    const Rows none = select(db.transaction(), sql, {{QStringLiteral("M"), 77}});
    // A movement that does not exist gives one row and not an empty result, so a caller can read
    // the first row without asking.
    QCOMPARE(none.size(), 1);
    QCOMPARE(none[0][2].toDouble(), 0.0);
}

void TstSchema::stockMovesPerProductUnitAndBranch()
{
    TestDatabase db;
    // Product 3 is kept by the unit, which is its default, and by the box, which holds ten units
    // according to FATOR.
    db.run(QStringLiteral(
        "INSERT INTO UNIDADES VALUES (1, 'Unidade', 'UN');"
        "INSERT INTO UNIDADES VALUES (2, 'Caixa', 'CX');"
        "INSERT INTO PRODUTOS (CODPRODUTO, DESCRICAO, CODUNIDADE) VALUES (3, 'Cabo', 1);"
        "INSERT INTO PRODUTOSUNIDADES (CODPRODUTO, CODUNIDADE, FATOR, PADRAO) "
        "  VALUES (3, 1, 1, 'S');"
        "INSERT INTO PRODUTOSUNIDADES (CODPRODUTO, CODUNIDADE, FATOR) VALUES (3, 2, 10);"));
    const QString move = QStringLiteral(
        "EXECUTE PROCEDURE SPALTERAESTOQUE(:F, :FILIAL, :P, :U, :QTD, :TIPO, :MOV, :ITEM)");
    // Product, movement and item are the same for all the calls; branch, unit, quantity and
    // direction vary. The quantity is passed as a positive number, and the sign travels separately
    // in the kind.
    auto run = [&](int branch, const QVariant &unit, double qtd, const QString &kind) {
        fb::execute(db.transaction(), move,
                    {{QStringLiteral("F"), 1}, {QStringLiteral("FILIAL"), branch},
                     {QStringLiteral("P"), 3}, {QStringLiteral("U"), unit},
                     {QStringLiteral("QTD"), qtd}, {QStringLiteral("TIPO"), kind},
                     {QStringLiteral("MOV"), 40}, {QStringLiteral("ITEM"), 41}});
    };
    run(1, 2, 3, QStringLiteral("+"));   // three boxes in
    run(1, 1, 4, QStringLiteral("-"));   // four loose units out
    run(1, QVariant(), 2, QStringLiteral("-")); // no unit: the product's own
    run(2, 1, 5, QStringLiteral("+"));

    const Rows stock = select(db.transaction(), QStringLiteral(
        "SELECT CODUNIDADE, CODFILIAL, QTD FROM ESTOQUE WHERE CODPRODUTO = 3 "
        "ORDER BY CODFILIAL, CODUNIDADE"));
    // Four moves end in three rows, because stock is kept per branch and unit and the two
    // withdrawals of loose units fall on the same one.
    QCOMPARE(stock.size(), 3);
    // In branch 1 the loose units stand at -4 - 2 = -6: the call without a unit was booked on the
    // product's own unit 1. The boxes are not opened to cover them, so stock may go below zero.
    // The three boxes and the five units of branch 2 follow in the query's order.
    QCOMPARE(stock[0][2].toDouble(), -6.0);
    QCOMPARE(stock[1][2].toDouble(), 3.0);
    QCOMPARE(stock[2][2].toDouble(), 5.0);
    // The log keeps one entry for each call, also where two of them changed the same stock row.
    QCOMPARE(select(db.transaction(), QStringLiteral(
                 "SELECT COUNT(*) FROM MOVESTOQUE WHERE CODMOVIMENTO = 40 "
                 "AND CODITEMMOVIMENTO = 41"))[0][0].toInt(), 4);

    // 3 boxes of 10 - 6 units + 5 units = 29 units, or 2.9 boxes.
    const Rows table = select(db.transaction(), QStringLiteral(
        "SELECT CODUNIDADE, ESTOQUE, PADRAO FROM SPTABELAESTOQUE(3) ORDER BY ESTOQUE"));
    // One row for each unit of the product, each with the whole stock of both branches converted
    // to that unit. Sorted by stock, the larger unit comes first since it gives the smaller
    // number: the box with 2.9, then the single unit with 29, marked as default.
    QCOMPARE(table.size(), 2);
    QCOMPARE(table[0][0].toInt(), 2);
    QCOMPARE(table[0][1].toDouble(), 2.9);
    QCOMPARE(table[1][1].toDouble(), 29.0);
    QCOMPARE(table[1][2].toString(), QStringLiteral("S"));
}

void TstSchema::stockMoveWithoutBranchIsRefused()
{
    TestDatabase db;
    db.run(QStringLiteral("INSERT INTO PRODUTOS (CODPRODUTO, CODUNIDADE) VALUES (3, 1);"));
    // The first call leaves out the branch, the second has a direction that is neither '+' nor
    // '-'. The other arguments are the same, so the two refusals can be told apart by these alone.
    for (const char *sql : {"EXECUTE PROCEDURE SPALTERAESTOQUE(1, NULL, 3, 1, 1, '-', NULL, NULL)",
                            "EXECUTE PROCEDURE SPALTERAESTOQUE(1, 1, 3, 1, 1, '?', NULL, NULL)"}) {
        try {
            fb::execute(db.transaction(), QString::fromLatin1(sql));
            // Reached when the server accepts the call; QFAIL then ends the test, naming the
            // statement that got through.
            QFAIL(sql);
        } catch (const fb::Error &error) {
            // The word ties the error to the stock rule. An error of another kind, such as a wrong
            // number of arguments, should not pass for the refusal.
            QVERIFY2(error.message().contains(QStringLiteral("estoque")),
                     qPrintable(error.message()));
        }
    }
    // Neither refused call may leave a stock row behind.
    QVERIFY(select(db.transaction(), QStringLiteral("SELECT * FROM ESTOQUE")).isEmpty());
}

void TstSchema::accessCheck_data()
{
    QTest::addColumn<int>("user");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("permitted");
    // User 1 has no rights row at all; the full access flag alone gives the permission.
    QTest::newRow("full access") << 1 << "OS" << "Excluir" << "S";
    // The rights are stored in upper case, so table and action have to be compared without regard
    // to case.
    QTest::newRow("granted, any case") << 2 << "os" << "Cadastrar" << "S";
    QTest::newRow("denied row") << 2 << "OS" << "FINALIZAR" << "N";
    // A right that was not recorded counts as refused, just as one recorded with 'N' does.
    QTest::newRow("no row") << 2 << "OS" << "Excluir" << "N";
    QTest::newRow("unknown user") << 99 << "OS" << "Cadastrar" << "N";
}

void TstSchema::accessCheck()
{
    QFETCH(int, user);
    QFETCH(QString, table);
    QFETCH(QString, action);
    QFETCH(QString, permitted);
    TestDatabase db;
    db.run(QStringLiteral(
        "INSERT INTO USUARIOS (CODUSUARIO, LOGIN, ACESSOTOTAL) VALUES (1, 'dono', 'S');"
        "INSERT INTO USUARIOS (CODUSUARIO, LOGIN, ACESSOTOTAL) VALUES (2, 'tec', 'N');"
        "INSERT INTO DIREITOSUSUARIOS (CODUSUARIO, TABELA, ACAO, PERMITIDO) "
        "  VALUES (2, 'OS', 'CADASTRAR', 'S');"
        "INSERT INTO DIREITOSUSUARIOS (CODUSUARIO, TABELA, ACAO, PERMITIDO) "
        "  VALUES (2, 'OS', 'FINALIZAR', 'N');"));
    const Rows rows = select(db.transaction(),
        QStringLiteral("SELECT PERMITIDO FROM SPVERIFICAACESSO (:USUARIO, :TABELA, :ACAO)"),
        {{QStringLiteral("USUARIO"), user}, {QStringLiteral("TABELA"), table},
         {QStringLiteral("ACAO"), action}});
    // There is one row also for a user that does not exist, so the answer is a plain 'N' and not
    // an empty result that the caller would have to interpret.
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0][0].toString(), permitted);
}

// The codes are listed in ascending order because the test sorts what it finds. A product with two
// units appears twice, once for each unit.
void TstSchema::productSearch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QList<int>>("codes");
    // Demo catalogue: 1 "Impressora", 2 "IMPRESSORA a laser", 3 "Cabo de impressora"
    // (sold by the unit and by the box), 13 inactive.
    QTest::newRow("bar code") << "7891000000038" << "CB" << QList<int>{3, 3};
    QTest::newRow("reference") << "IMP100" << "RE" << QList<int>{1};
    // The reference IMP100 begins with this text, but a reference has to match in full.
    QTest::newRow("reference is exact") << "IMP" << "RE" << QList<int>{};
    QTest::newRow("code") << "2" << "CO" << QList<int>{2};
    // Text that is no number gives an empty result instead of a conversion error.
    QTest::newRow("code not a number") << "2a" << "CO" << QList<int>{};
    // The caller supplies the wildcards. With one at the end alone, the text has to stand at the
    // beginning, which leaves out product 3, where the word comes last.
    QTest::newRow("description begins, any case") << "impressora%" << "DE" << QList<int>{1, 2};
    QTest::newRow("description with inner wildcard") << "IMP%laser%" << "DE" << QList<int>{2};
    QTest::newRow("commercial name contains") << "%usb a-b%" << "NC" << QList<int>{3, 3};
    QTest::newRow("composition contains") << "%SILICONE%" << "CP" << QList<int>{10};
    // A text wider than the column it is compared with has to find nothing, rather than stop the
    // search with a truncation error.
    QTest::newRow("text longer than a reference") << QString(40, QLatin1Char('9')) << "RE"
                                                  << QList<int>{};
    QTest::newRow("text longer than a bar code") << QString(40, QLatin1Char('7')) << "CB"
                                                 << QList<int>{};
    // A kind the procedure does not know gives no rows and no error.
    QTest::newRow("unknown kind") << "1" << "XX" << QList<int>{};
    QTest::newRow("initial list") << "0" << "RE" << QList<int>{};
}

void TstSchema::productSearch()
{
    QFETCH(QString, text);
    QFETCH(QString, kind);
    QFETCH(QList<int>, codes);
    TestDatabase db(TestDatabase::Content::Demo);
    // The status filter sits outside the procedure, which returns the status as a column for that
    // purpose. It is what keeps the inactive product 13 out of the result.
    const Rows rows = select(db.transaction(), QStringLiteral(
        "SELECT CODIGO FROM SPPESQPRODVENDA(:PESQUISA, :TIPO, :CODFILIAL) P "
        "WHERE P.STATUS = 'A' ORDER BY P.DESCRICAO, P.CODUNIDADE"),
        {{QStringLiteral("PESQUISA"), text}, {QStringLiteral("TIPO"), kind},
         {QStringLiteral("CODFILIAL"), 1}});
    QList<int> actual;
    for (const auto &row : rows)
        actual << row[0].toInt();
    // The sort makes the comparison independent of the order; duplicates stay, so the number of
    // units still counts. The order of the results is checked in
    // productSearchGivesWhatItsConditionGives().
    std::sort(actual.begin(), actual.end());
    QCOMPARE(actual, codes);
}

void TstSchema::productSearchGivesWhatItsConditionGives_data()
{
    // The condition each kind stands for over the view, as plain as it reads.
    QTest::addColumn<QString>("text");
    // The kind picks the column searched; the condition says the same in plain SQL over the view.
    // Rows marked as ordered also have to come back sorted by description.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<bool>("ordered");
    const QString like = QStringLiteral("UPPER(DESCRICAO) LIKE UPPER(:P)");
    QTest::newRow("bar code") << "7890000000042" << "CB" << "CODBARRAS = :P" << false;
    // References repeat after 200 products, so R42 belongs to eight of them, 42 to 1442. Number
    // 442 is a multiple of 13 and therefore inactive, which leaves seven.
    QTest::newRow("reference") << "R42" << "RE" << "REFERENCIA = :P" << false;
    QTest::newRow("code") << "42" << "CO" << "CODPRODUTO = 42" << false;
    // The pattern is bound as the parameter P for this condition; the rows that spell out their
    // beginning use no parameter.
    QTest::newRow("every product") << "%%" << "DE" << like << true;
    // A lone wildcard accepts any description, but not a missing one, since NULL matches no
    // pattern.
    QTest::newRow("the empty beginning") << "%" << "DE" << "DESCRICAO IS NOT NULL" << true;
    QTest::newRow("a letter, every case") << "c%" << "DE"
                                          << "UPPER(DESCRICAO) STARTING WITH 'C'" << true;
    QTest::newRow("a word") << "cabo%" << "DE" << "UPPER(DESCRICAO) STARTING WITH 'CABO'"
                            << true;
    QTest::newRow("accented letter") << "ímã%" << "DE"
                                     << "UPPER(DESCRICAO) STARTING WITH 'ÍMÃ'" << true;
    // The expected side leaves it to the server's own UPPER which letter the dotless i turns into,
    // so the row asks for agreement and fixes no mapping here.
    QTest::newRow("dotless i") << QString::fromUtf8("\u0131%") << "DE"
                               << QString::fromUtf8("UPPER(DESCRICAO) STARTING WITH "
                                                    "UPPER('\u0131')") << true;
    QTest::newRow("digit first") << "1%" << "DE" << "UPPER(DESCRICAO) STARTING WITH '1'" << true;
    // The underscore stands for exactly one character: "cabo" fits the pattern and "capa" does
    // not, having an a where the o should be.
    QTest::newRow("inner wildcard") << "ca_o%" << "DE" << like << true;
    QTest::newRow("leading wildcard") << "%rede%" << "DE" << like << true;
    // The one row that may find nothing; the test makes an exception for exactly this text.
    QTest::newRow("no description") << "zzz%" << "DE"
                                    << "UPPER(DESCRICAO) STARTING WITH 'ZZZ'" << true;
    // The details of product 9999 contain the word too, but no such product exists, so neither
    // side may return them.
    QTest::newRow("commercial name") << "%linha%" << "NC"
                                     << "UPPER(NOMECOMERCIAL) LIKE UPPER(:P)" << true;
    QTest::newRow("composition") << "%cobre%" << "CP" << "UPPER(COMPOSICAO) LIKE UPPER(:P)"
                                 << false;
}

void TstSchema::productSearchGivesWhatItsConditionGives()
{
    QFETCH(QString, text);
    QFETCH(QString, kind);
    QFETCH(QString, condition);
    QFETCH(bool, ordered);
    TestDatabase db;
    // The script below writes 1500 products whose data follow from their number. Product 70, for
    // example, becomes 'Cabo 90' (70 x 37 = 2590, modulo 100), with bar code 7890000000070 and
    // reference R70. Being a multiple of 7 it gets the box as a further unit, and as a multiple of
    // 5 the details 'Linha 1' and 'Cobre'. Every hundredth product repeats the description, so 100
    // different texts occur 15 times each. SET TERM keeps the semicolons inside the block from
    // ending the statement.
    fb::Transaction &tx = db.transaction();
    // Descriptions of every case of a few first letters, a unit table for
    // some products, commercial details for others.
    db.run(QStringLiteral(
        "INSERT INTO UNIDADES (CODUNIDADE, DESCRICAO, SIGLA) VALUES (1, 'Unidade', 'UN');\n"
        "INSERT INTO UNIDADES (CODUNIDADE, DESCRICAO, SIGLA) VALUES (2, 'Caixa', 'CX');\n"
        "SET TERM ^ ;\n"
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 1500) DO BEGIN "
        "INSERT INTO PRODUTOS (CODPRODUTO, DESCRICAO, CODUNIDADE, STATUS, CODBARRAS, "
        "REFERENCIA) "
        "VALUES (:I, CASE MOD(:I, 10) WHEN 0 THEN 'Cabo ' WHEN 1 THEN 'cabo ' "
        "WHEN 2 THEN 'CABO de rede ' WHEN 3 THEN 'Ímã ' WHEN 4 THEN 'ímã ' "
        "WHEN 5 THEN '\u0131tem ' WHEN 6 THEN 'Item ' WHEN 7 THEN '10 parafusos ' "
        "WHEN 8 THEN 'Chave ' ELSE 'capa ' END || MOD(:I * 37, 100), 1, "
        "IIF(MOD(:I, 13) = 0, 'I', 'A'), '78900000000' || :I, 'R' || MOD(:I, 200)); "
        "IF (MOD(:I, 7) = 0) THEN INSERT INTO PRODUTOSUNIDADES (CODPRODUTO, CODUNIDADE, "
        "FATOR, PADRAO) VALUES (:I, 2, 10, 'N'); "
        "IF (MOD(:I, 5) = 0) THEN INSERT INTO DETALHESPRODUTOS (CODPRODUTO, NOMECOMERCIAL, "
        "COMPOSICAO) VALUES (:I, 'Linha ' || MOD(:I, 3), IIF(MOD(:I, 2) = 0, 'Cobre', 'Aço')); "
        "I = I + 1; END END^\n"
        "SET TERM ; ^\n"
        "INSERT INTO DETALHESPRODUTOS (CODPRODUTO, NOMECOMERCIAL) VALUES (9999, 'linha sem "
        "produto');\n"));
    // No ORDER BY, so the rows arrive in whatever order the procedure gives them; the sorted rows
    // are tested on that.
    const Rows found = select(tx, QStringLiteral(
        "SELECT CODIGO, CODUNIDADE, DESCRICAO FROM SPPESQPRODVENDA(:PESQUISA, :TIPO, 1) P "
        "WHERE P.STATUS = 'A'"), {{QStringLiteral("PESQUISA"), text},
                                  {QStringLiteral("TIPO"), kind}});
    // The condition is placed in the SQL as text, and it comes from the data rows above, not from
    // a user. The parameter is passed just where the condition mentions it, so that no value is
    // set for a name the statement lacks.
    const Rows expected = select(tx, QStringLiteral(
        "SELECT CODIGO, CODUNIDADE, DESCRICAO FROM VWPRODUTOSPESQUISA "
        "WHERE STATUS = 'A' AND %1 ORDER BY DESCRICAO").arg(condition),
        condition.contains(QLatin1String(":P")) ? QVariantMap{{QStringLiteral("P"), text}}
                                                : QVariantMap{});
    // Two empty results would agree without showing anything, so a row has to find something,
    // apart from the one meant to find nothing.
    QVERIFY(!expected.isEmpty() || text == QLatin1String("zzz%"));
    // Takes the descriptions in the order found, so comparing two of these lists compares the
    // sorting.
    const auto descriptions = [](const Rows &rows) {
        QStringList values;
        for (const auto &row : rows)
            values << row.at(2).toString();
        return values;
    };
    // Code and unit together tell the rows of one product apart, as in 70/2 for the box. The list
    // is sorted, so it shows which rows were found and how often, but not in what order.
    const auto keys = [](const Rows &rows) {
        QStringList values;
        for (const auto &row : rows)
            values << row.at(0).toString() + QLatin1Char('/') + row.at(1).toString();
        values.sort();
        return values;
    };
    // In description order where the kind has one; equal descriptions in any.
    if (ordered)
        QCOMPARE(descriptions(found), descriptions(expected));
    // Runs for all kinds. Together with the descriptions it allows products of equal description
    // to change places, while a lost, doubled or surplus row still fails.
    QCOMPARE(keys(found), keys(expected));
}

void TstSchema::productSearchWithoutBranch()
{
    TestDatabase db(TestDatabase::Content::Demo);
    // The third argument is left out, so the procedure has to supply a default for the branch. The
    // reference belongs to the product with two units, hence the two rows.
    const Rows rows = select(db.transaction(), QStringLiteral(
        "SELECT CODIGO FROM SPPESQPRODVENDA(:PESQUISA, :TIPO) P WHERE P.STATUS = 'A'"),
        {{QStringLiteral("PESQUISA"), QStringLiteral("CAB015")},
         {QStringLiteral("TIPO"), QStringLiteral("RE")}});
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0][0].toInt(), 3);
}

void TstSchema::orderViewResolvesNamesAndCustomerStatus()
{
    TestDatabase db(TestDatabase::Content::Demo);
    // Order 4 of the demo is read through the view, which has to replace the codes by names. The
    // expected texts below follow the order of this SELECT list, the last being the customer's
    // status.
    const Rows order = select(db.transaction(), QStringLiteral(
        "SELECT CLIENTE, CONDICAO, DEFEITO, EQUIPAMENTO, MARCA, MODELO, NRIDENTIFICACAO, "
        "STATUSCLIENTE FROM SPPESQOS WHERE CODOS = :CODOS"), {{QStringLiteral("CODOS"), 4}});
    QCOMPARE(order.size(), 1);
    const QStringList expected{"José Roberto Almeida", "Em manutenção", "Tela quebrada",
                               "Celular", "Calipso", "Calipso C9", "71460238001", "B"};
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(order[0][i].toString(), expected[i]);

    // The browser's begins-with filter on the requester, both sides upper-cased.
    const Rows requester = select(db.transaction(), QStringLiteral(
        "SELECT CODOS FROM SPPESQOS WHERE STATUSCLIENTE IN ('A','B','I') "
        "AND UPPER(SOLICITANTE) STARTING WITH UPPER(:SOLICITANTE) ORDER BY CODOS"),
        {{QStringLiteral("SOLICITANTE"), QStringLiteral("jos")}});
    // Lower-case "jos" has to find the order whatever the case of the stored name. Its customer
    // has status B, one of the three the filter lets through, so the order is not lost on that
    // side.
    QCOMPARE(requester.size(), 1);
    QCOMPARE(requester[0][0].toInt(), 4);
}

void TstSchema::demoShopIsComplete()
{
    TestDatabase db(TestDatabase::Content::Demo);
    fb::Transaction &tr = db.transaction();

    const Rows settings = select(tr, QStringLiteral(
        "SELECT EQUIPAMENTO, MARCA, MODELO, NRSERIE, PESQUISAPROD FROM CONFASSISTENCIA"));
    // Exactly one row of settings, so a reader need not choose between several.
    QCOMPARE(settings.size(), 1);
    QCOMPARE(settings[0][3].toString(), QStringLiteral("Nº Série"));
    QCOMPARE(settings[0][4].toString(), QStringLiteral("S"));

    // Stored password form: each code plus CODUSUARIO, modulo 256.
    const Rows admin = select(tr, QStringLiteral(
        "SELECT CODUSUARIO, SENHA FROM USUARIOS WHERE LOGIN = 'admin'"));
    QCOMPARE(admin.size(), 1);
    QString stored;
    // With user code 1, for example, 'd' (100) is stored as 101, the letter 'e'. The code is read
    // from the row and not assumed, because another one gives a different stored text for the same
    // password.
    for (const QChar c : QStringLiteral("dorvane"))
        stored += QChar((c.unicode() + admin[0][0].toInt()) % 256);
    QCOMPARE(admin[0][1].toString(), stored);

    // The last two digits are dropped, worked out anew and compared. An 11-digit number is a CPF
    // with 9 digits in front of them; anything else is treated as a CNPJ with 12. The numbers
    // therefore have to be stored without dots or dashes.
    for (const auto &row : select(tr, QStringLiteral("SELECT CPFCNPJ FROM DOCUMENTOSCLIENTES"))) {
        const QString number = row[0].toString();
        const QString rebuilt = number.size() == 11 ? dbscript::cpfFromBase(number.left(9))
                                                    : dbscript::cnpjFromBase(number.left(12));
        QCOMPARE(rebuilt, number);
    }
    // An EAN-13 has a single check digit behind twelve others.
    for (const auto &row : select(tr, QStringLiteral("SELECT CODBARRAS FROM PRODUTOS")))
        QCOMPARE(dbscript::ean13FromBase(row[0].toString().left(12)), row[0].toString());

    const Rows photos = select(tr, QStringLiteral("SELECT FOTO FROM FOTOPRODUTO"));
    QVERIFY(photos.size() >= 3);
    // An image that Qt cannot decode comes out null, so this proves the stored bytes are real
    // pictures. QImage works without a GUI application, which suits the main function used below.
    for (const auto &row : photos)
        QVERIFY(!QImage::fromData(row[0].toByteArray()).isNull());

    // The product search tests count on these three names; the spelling is compared exactly,
    // including the capitals of the second.
    QCOMPARE(select(tr, QStringLiteral("SELECT CODPRODUTO FROM PRODUTOS WHERE DESCRICAO IN "
                                       "('Impressora', 'IMPRESSORA a laser', "
                                       "'Cabo de impressora')")).size(), 3);
    // The demo needs at least one open and one finished order; how many does not matter.
    QVERIFY(select(tr, QStringLiteral("SELECT 1 FROM OS WHERE FINALIZADA = 'N'")).size() > 0);
    QVERIFY(select(tr, QStringLiteral("SELECT 1 FROM OS WHERE FINALIZADA = 'S'")).size() > 0);
    QCOMPARE(select(tr, QStringLiteral("SELECT COUNT(*) FROM CONFESTACAOVELMARO"))[0][0].toInt(),
             1);

    // Generators continue after the demo's keys.
    const qint64 next = fb::nextGeneratorValue(tr, QStringLiteral("GEN_OS"));
    // The generator has to stand exactly at the highest order code. If it lagged behind, the next
    // new order would collide with an existing key; if it were ahead, codes would be skipped. No
    // order is inserted in between, so the maximum is still that of the demo.
    QCOMPARE(next, select(tr, QStringLiteral("SELECT MAX(CODOS) FROM OS"))[0][0].toLongLong() + 1);
}

void TstSchema::documentCheckDigits()
{
    // The digits times 10 down to 2 add up to 295, which leaves 9 modulo 11, so the first check
    // digit is 11 - 9 = 2. With it appended and weights from 11 down to 2 the sum is 347,
    // remainder 6, and the second digit is 5.
    QCOMPARE(dbscript::cpfFromBase(QStringLiteral("529982247")), QStringLiteral("52998224725"));
    QCOMPARE(dbscript::cpfFromBase(QStringLiteral("111444777")), QStringLiteral("11144477735"));
    // The weights of a CNPJ run 5 to 2 and then 9 to 2: the sum 102 leaves 3, which gives 8. The
    // second round starts at 6, reaches 120 with remainder 10, and gives 1.
    QCOMPARE(dbscript::cnpjFromBase(QStringLiteral("112223330001")),
             QStringLiteral("11222333000181"));
    // Weights alternate between 1 and 3: 7 + 24 + 9 + 3 + 9 = 52, and 8 is missing to the next
    // multiple of ten. This is the bar code productSearch_data() looks up.
    QCOMPARE(dbscript::ean13FromBase(QStringLiteral("789100000003")),
             QStringLiteral("7891000000038"));
    QCOMPARE(dbscript::ean13FromBase(QStringLiteral("400638133393")),
             QStringLiteral("4006381333931"));
}

QTEST_GUILESS_MAIN(TstSchema)

#include "tst_schema.moc"
