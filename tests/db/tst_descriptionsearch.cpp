// The description search through the trigrams (SPPESQDESCRICAOOS) against the
// plain DESCRICAO CONTAINING over the same descriptions: the same orders in
// the same order, whatever the text, and still so after every kind of write.

#include "support/DescriptionTrigrams.h"
#include "support/TestDatabase.h"

#include "platform/fb/Statement.h"

#include <QtTest>

namespace {

// Binds the text as a parameter, so quotes, percent signs and line breaks reach the server as data
// and not as SQL. The codes are kept as fetched, duplicates included, which lets callers compare
// order as well as content.
QList<int> codes(fb::Transaction &transaction, const QString &sql, const QString &text)
{
    fb::Statement statement(transaction, sql);
    statement.setParam(QStringLiteral("TEXTO"), text);
    statement.execute();
    QList<int> found;
    while (statement.fetch())
        found << statement.value(0).toInt();
    return found;
}

QList<int> containing(fb::Transaction &transaction, const QString &text)
{
    return codes(transaction, QStringLiteral("SELECT CODOS FROM DESCRICAOOS "
                                             "WHERE DESCRICAO CONTAINING :TEXTO ORDER BY CODOS"),
                 text);
}

// No ORDER BY is given, so the list shows the order in which the procedure itself returns its
// rows.
QList<int> throughTrigrams(fb::Transaction &transaction, const QString &text)
{
    return codes(transaction, QStringLiteral("SELECT CODOS FROM SPPESQDESCRICAOOS(:TEXTO)"), text);
}

void describe(fb::Transaction &transaction, int codOs, const QVariant &text)
{
    fb::execute(transaction,
                QStringLiteral("INSERT INTO DESCRICAOOS (CODOS, DESCRICAO) VALUES (:C, :D)"),
                {{QStringLiteral("C"), codOs}, {QStringLiteral("D"), text}});
}

// 1020 letters and a blank make 1021 characters, so the word appended next starts at character
// 1022. The long probe in sameOrdersAsContaining_data() is built from the same prefix and has to
// stay a beginning of longDescription().
const QString kLongPrefix = QString(1020, QLatin1Char('x')) + QLatin1Char(' ');

/// A description longer than the pieces the trigrams are read in, with a word
/// across the border of the first two pieces (characters 1022 to 1026).
QString longDescription()
{
    QString text = kLongPrefix + QStringLiteral("LIMITE ");
    // The numbered words add 4290 characters (10 of 9, 90 of 10, 300 of 11), so AGULHA starts at
    // character 5319, far behind the first pieces.
    for (int i = 0; i < 400; ++i)
        text += QStringLiteral("palavra%1 ").arg(i);
    return text + QStringLiteral("AGULHA no palheiro; fim");
}

// init() stores these under their position plus one, and followsEveryWrite() addresses some by
// that number: 1 is the changed screen, 16 the C12 capacitor. An entry put in the middle shifts
// the codes behind it, so new ones belong at the end, and below code 100.
const QStringList kDescriptions = {
    QStringLiteral("SOLUCAO: Troca da tela e teste de toque."),
    QStringLiteral("SOLUCAO: memória defeituosa substituída; sistema reinstalado."),
    QStringLiteral("SOLUCAO: MEMÓRIA DDR4 trocada"),
    QStringLiteral("solução: limpeza geral\nEquipamento testado e aprovado."),
    QStringLiteral("Cabo 100% original_novo (O'Neil)"),
    QStringLiteral("Linha1\r\nLinha2\tcom tab"),
    QStringLiteral("ção ÇÃO Ção"),
    QString::fromUtf8("I \u0131 \u0130 i \u017F s S \u212A k"),
    QString::fromUtf8("stra\u00DFe STRASSE"),
    QString::fromUtf8("caf\u00E9 cafe\u0301 (decomposto)"),
    QString::fromUtf8("emoji \U0001F600 e \U00010400 mai\u00FAsculo \U00010428"),
    QString(),
    QStringLiteral("ab"),
    QStringLiteral("   espaços   à   toa   "),
    QStringLiteral("SOLUCAO:"),
    QStringLiteral("Troca do capacitor C12 da fonte"),
    QStringLiteral("Troca do capacitor C123 da fonte"),
    longDescription(),
};

} // namespace

class TestDescriptionSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void sameOrdersAsContaining_data();
    void sameOrdersAsContaining();
    void followsEveryWrite();
    void thousandsOfMatchesInOrder();
    void caseFoldingKeepsWhatContainingMatches();

private:
    // Made by init() and dropped by cleanup(), which Qt Test calls around each data row, so a row
    // never sees another row's writes.
    std::unique_ptr<TestDatabase> m_db;
};

void TestDescriptionSearch::init()
{
    m_db = std::make_unique<TestDatabase>();
    fb::Transaction &tx = m_db->transaction();
    for (int i = 0; i < kDescriptions.size(); ++i)
        describe(tx, i + 1, kDescriptions.at(i));
    describe(tx, 100, QVariant()); // a description row without text
    // Makes the rows permanent while the transaction stays usable; the rollback in
    // followsEveryWrite() returns to this point.
    tx.commitRetaining();
}

void TestDescriptionSearch::cleanup()
{
    m_db.reset();
}

void TestDescriptionSearch::sameOrdersAsContaining_data()
{
    QTest::addColumn<QString>("text");
    // Keeps a row from passing because both searches find nothing; with 0 the row asks for
    // agreement alone.
    QTest::addColumn<int>("atLeast");

    QTest::newRow("lower case") << "troca" << 3;
    QTest::newRow("upper case") << "TROCA" << 3;
    QTest::newRow("mixed case") << "TrOcA" << 3;
    QTest::newRow("accented, lower") << "memória" << 2;
    QTest::newRow("accented, upper") << "MEMÓRIA" << 2;
    QTest::newRow("accent left out") << "memoria" << 0;
    QTest::newRow("cedilla and tilde") << "çÃo" << 2;
    QTest::newRow("at the start") << "SOLUCAO" << 4;
    QTest::newRow("at the end") << "aprovado." << 1;
    QTest::newRow("the whole text") << "SOLUCAO: Troca da tela e teste de toque." << 1;
    QTest::newRow("across a line break") << "geral\nEquipamento" << 1;
    QTest::newRow("across CR LF") << "Linha1\r\nLinha2" << 1;
    QTest::newRow("across a tab") << "Linha2\tcom" << 1;
    QTest::newRow("across words") << "ca do ca" << 2;
    QTest::newRow("percent") << "100%" << 1;
    QTest::newRow("percent alone") << "%" << 1;
    QTest::newRow("underscore") << "l_n" << 1;
    QTest::newRow("underscore alone") << "_" << 1;
    QTest::newRow("quote") << "O'Neil" << 1;
    QTest::newRow("SQL words") << "' OR 1=1 --" << 0;
    QTest::newRow("empty") << "" << 10;
    // A text under three characters contains no trigram, so rows like this one need an answer
    // found another way.
    QTest::newRow("one character") << "a" << 5;
    QTest::newRow("two characters") << "ab" << 1;
    QTest::newRow("no three characters in a word") << "a b" << 0;
    QTest::newRow("a blank") << " " << 5;
    QTest::newRow("blanks") << "   à   " << 1;
    QTest::newRow("trailing blank") << "tela " << 1;
    QTest::newRow("leading blank") << " tela" << 1;
    QTest::newRow("capital I") << "I" << 1;
    QTest::newRow("Kelvin sign") << QString::fromUtf8("\u212A k") << 1;
    QTest::newRow("sharp s") << QString::fromUtf8("stra\u00DFe") << 1;
    QTest::newRow("double s") << "STRASSE" << 1;
    // The composed letter is one code point, the decomposed one an e followed by U+0301; order 10
    // holds both spellings.
    QTest::newRow("composed accent") << QString::fromUtf8("caf\u00E9") << 1;
    QTest::newRow("decomposed accent") << QString::fromUtf8("cafe\u0301") << 1;
    QTest::newRow("outside the BMP") << QString::fromUtf8("\U0001F600 e") << 1;
    QTest::newRow("letter case outside the BMP") << QString::fromUtf8("\U00010400") << 1;
    // C12 is also the beginning of C123, so both capacitor orders count.
    QTest::newRow("one number") << "C12" << 2;
    QTest::newRow("the longer number") << "C123 da" << 1;
    QTest::newRow("a number across words") << "12 d" << 1;
    QTest::newRow("word across two pieces") << "LIMITE" << 1;
    QTest::newRow("far in a long text") << "agulha NO palheiro" << 1;
    // A probe of 1040 characters, the exact beginning of the long description.
    QTest::newRow("long text found") << (kLongPrefix + QStringLiteral("LIMITE palavra0 pal"))
                                     << 1;
    // Longer than the longest description, which has 5341 characters.
    QTest::newRow("long text not found") << QString(9000, QLatin1Char('x')) << 0;
    QTest::newRow("nowhere") << "xyz" << 0;
}

void TestDescriptionSearch::sameOrdersAsContaining()
{
    QFETCH(QString, text);
    QFETCH(int, atLeast);
    fb::Transaction &tx = m_db->transaction();
    const QList<int> expected = containing(tx, text);
    QVERIFY2(expected.size() >= atLeast, qPrintable(QString::number(expected.size())));
    QCOMPARE(throughTrigrams(tx, text), expected);
}

void TestDescriptionSearch::followsEveryWrite()
{
    fb::Transaction &tx = m_db->transaction();
    const QStringList probes{QStringLiteral("troca"), QStringLiteral("ARMÁRIO"),
                             QStringLiteral("tela"), QStringLiteral("memória")};
    // A failing macro returns from the lambda alone: the test is marked failed, but the later
    // writes still run.
    const auto check = [&](const char *step) {
        for (const QString &probe : probes)
            QVERIFY2(throughTrigrams(tx, probe) == containing(tx, probe),
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(step), probe)));
        QVERIFY2(trigramsOutOfStep(tx) == 0, step);
    };
    check("as inserted");
    // Each write in turn, on what the ones before left.
    const struct { const char *step; const char *sql; } writes[] = {
        {"text changed", "UPDATE DESCRICAOOS SET DESCRICAO = 'Armário sem tela' WHERE CODOS = 1"},
        {"saved unchanged", "UPDATE DESCRICAOOS SET DESCRICAO = DESCRICAO WHERE CODOS = 1"},
        {"order code changed", "UPDATE DESCRICAOOS SET CODOS = 500 WHERE CODOS = 2"},
        {"text emptied", "UPDATE DESCRICAOOS SET DESCRICAO = NULL WHERE CODOS = 3"},
        {"text given", "UPDATE DESCRICAOOS SET DESCRICAO = 'troca de tela' WHERE CODOS = 100"},
        {"description deleted", "DELETE FROM DESCRICAOOS WHERE CODOS = 16"},
        {"order added", "INSERT INTO OS (CODOS) VALUES (17)"},
        {"order deleted", "DELETE FROM OS WHERE CODOS = 17"},
    };
    // The probe "troca" shows the chain: it finds 1, 3, 16 and 17 at first, loses 1 when that text
    // changes and 3 when it is emptied, gains 100 when that row gets a text, and loses 16 on
    // deletion. The new order code moves a match for "memória" from 2 to 500. Reordering the
    // writes changes what later ones act on.
    for (const auto &write : writes) {
        fb::execute(tx, QString::fromUtf8(write.sql));
        check(write.step);
    }
    // Undoes the writes back to the commit in init(); the trigrams have to go back with them.
    tx.rollbackRetaining();
    check("rolled back");
}

void TestDescriptionSearch::thousandsOfMatchesInOrder()
{
    fb::Transaction &tx = m_db->transaction();
    // Codes 1000 to 3999 give 3000 rows. A third of them, 1000, say "de fontes", and 1000 codes
    // begin with 2, so two of the probes meet the minimum of 1000 exactly.
    fb::execute(tx, QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1000; BEGIN WHILE (I < 4000) DO BEGIN "
        "INSERT INTO DESCRICAOOS (CODOS, DESCRICAO) VALUES (:I, 'SOLUCAO: troca em lote ' "
        "|| IIF(MOD(:I, 3) = 0, 'de fontes', 'de telas') || ' nº ' || :I); "
        "I = I + 1; END END"));
    for (const QString &text : {QStringLiteral("em lote"), QStringLiteral("LOTE DE FONTES"),
                                QStringLiteral("nº 2"), QStringLiteral("troca")}) {
        const QList<int> expected = containing(tx, text);
        QVERIFY(expected.size() >= 1000);
        QCOMPARE(throughTrigrams(tx, text), expected);
    }
}

void TestDescriptionSearch::caseFoldingKeepsWhatContainingMatches()
{
    // The trigrams hold the upper-cased text: whatever CONTAINING takes as the
    // same letter must upper-case to the same letter, or a trigram would be
    // missed. Every pair of characters of the ranges a shop's texts use.
    fb::Transaction &tx = m_db->transaction();
    fb::execute(tx, QStringLiteral(
        "CREATE GLOBAL TEMPORARY TABLE LETRAS (L VARCHAR(1), B BLOB SUB_TYPE TEXT) "
        "ON COMMIT PRESERVE ROWS"));
    // Firebird completes the table creation at commit; before that the INSERT below could not be
    // prepared.
    tx.commitRetaining();
    // One parameter fills both columns, so a row holds the same character as VARCHAR and as blob.
    fb::Statement insert(tx, QStringLiteral("INSERT INTO LETRAS (L, B) VALUES (:L, :L)"));
    // Both ends of a range are included. Without the two skipped letters this makes 1163 rows,
    // about 1.35 million pairs for the join below.
    const QList<QPair<char32_t, char32_t>> ranges{
        {0x20, 0x7E}, {0xA0, 0x236}, {0x370, 0x3FF}, {0x400, 0x45F}, {0x1E00, 0x1EFF},
        {0x2100, 0x214F}, {0xFB00, 0xFB06}, {0x10400, 0x1044F}};
    // Letters whose upper case is shorter in UTF-8 make the engine's CONTAINING
    // answer at random, in a plain query as much as anywhere.
    const QList<char32_t> unsteady{0x131, 0x17F};
    for (const auto &[from, to] : ranges) {
        for (char32_t c = from; c <= to; ++c) {
            if (unsteady.contains(c))
                continue;
            // A code point above U+FFFF becomes two UTF-16 units in the string but is one
            // character for the server.
            insert.setParam(QStringLiteral("L"), QString::fromUcs4(&c, 1));
            insert.execute();
        }
    }
    // Lists the pairs that CONTAINING takes as equal while their upper cases differ. With no such
    // pair LIST gives NULL, which reads as an empty string. The other direction, equal upper case
    // without a match, is not reported.
    const QString disagreeing = fb::selectValue(tx, QStringLiteral(
        "SELECT LIST(A.L || B.L, ' ') FROM LETRAS A, LETRAS B "
        "WHERE A.B CONTAINING B.L "
        "AND UPPER(CAST(A.L AS VARCHAR(4))) <> UPPER(CAST(B.L AS VARCHAR(4)))")).toString();
    QVERIFY2(disagreeing.isEmpty(), qPrintable(disagreeing));
}

QTEST_GUILESS_MAIN(TestDescriptionSearch)
#include "tst_descriptionsearch.moc"
