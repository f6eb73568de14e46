/*
 * Checks the password and login rules as plain functions, without a database. Tables of inputs and
 * expected results feed three tests: the stored form of a password, the comparison of a typed
 * password with it, and the decision whether a workstation must ask for a login.
 */
#include "data/LoginRules.h"

#include <QTest>

class tst_LoginRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void storedForm_data();
    void storedForm();
    void passwordMatches_data();
    void passwordMatches();
    void loginRequired_data();
    void loginRequired();
};

// Each character code is raised by the user's code, modulo 256: 'a' is 97, and with user 1 becomes
// 98, 'b'.
void tst_LoginRules::storedForm_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("codUsuario");
    QTest::addColumn<QString>("stored");
    QTest::newRow("shift by code") << QStringLiteral("abc") << 1 << QStringLiteral("bcd");
    // 255 + 2 = 257 wraps to 1, while 'z', 122, becomes 124, the vertical bar.
    QTest::newRow("wraps past 255") << QStringLiteral("ÿz") << 2
                                    << QString::fromLatin1("\x01|");
    // 257 modulo 256 is 1, so 'A' moves by a single place.
    QTest::newRow("code above 255") << QStringLiteral("A") << 257 << QStringLiteral("B");
    QTest::newRow("code 256 is no shift") << QStringLiteral("senha") << 256
                                          << QStringLiteral("senha");
    QTest::newRow("empty") << QString() << 7 << QString();
}

void tst_LoginRules::storedForm()
{
    QFETCH(QString, typed);
    QFETCH(int, codUsuario);
    QFETCH(QString, stored);
    QCOMPARE(storedPasswordForm(typed, codUsuario), stored);
}

void tst_LoginRules::passwordMatches_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("codUsuario");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("matches");
    QTest::newRow("right") << QStringLiteral("1234") << 3 << QStringLiteral("4567") << true;
    QTest::newRow("wrong") << QStringLiteral("1235") << 3 << QStringLiteral("4567") << false;
    // With code 4 the same text would be stored as 5678, so a stored form is valid only for its
    // own user.
    QTest::newRow("another user's code") << QStringLiteral("1234") << 4
                                         << QStringLiteral("4567") << false;
    QTest::newRow("clear text is not the stored form") << QStringLiteral("1234") << 3
                                                       << QStringLiteral("1234") << false;
    // 0xFD is 253; 253 + 200 = 453, less 256 gives 197, or 0xC5. The second character gives 0xC6
    // in the same way.
    QTest::newRow("wrapping compares equal") << QStringLiteral("ýþ") << 200
                                             << QString::fromLatin1("\xC5\xC6") << true;
    QTest::newRow("empty password") << QString() << 9 << QString() << true;
    QTest::newRow("empty typed, password set") << QString() << 9 << QStringLiteral("a") << false;
    // U+20AC has the low byte 0xAC; it must not pass for the Latin-1 character 0xAC.
    QTest::newRow("outside Latin-1") << QStringLiteral("€") << 1
                                     << QString::fromLatin1("\xAD") << false;
}

void tst_LoginRules::passwordMatches()
{
    QFETCH(QString, typed);
    QFETCH(int, codUsuario);
    QFETCH(QString, stored);
    QFETCH(bool, matches);
    // The leading :: is needed, because inside the class the plain name finds the test slot, which
    // takes no arguments.
    QCOMPARE(::passwordMatches(typed, codUsuario, stored), matches);
}

// A login needs three things together: a workstation row, a flag of exactly capital N and at least
// one user. The rows after the first break one condition at a time.
void tst_LoginRules::loginRequired_data()
{
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("online");
    QTest::addColumn<int>("users");
    QTest::addColumn<bool>("required");
    QTest::newRow("offline with users") << true << QStringLiteral("N") << 3 << true;
    QTest::newRow("online") << true << QStringLiteral("S") << 3 << false;
    QTest::newRow("empty flag") << true << QString() << 3 << false;
    QTest::newRow("lower-case n") << true << QStringLiteral("n") << 3 << false;
    QTest::newRow("no users") << true << QStringLiteral("N") << 0 << false;
    QTest::newRow("no workstation row") << false << QStringLiteral("N") << 3 << false;
}

void tst_LoginRules::loginRequired()
{
    QFETCH(bool, found);
    QFETCH(QString, online);
    QFETCH(int, users);
    QFETCH(bool, required);
    QCOMPARE(::loginRequired(found, online, users), required);
}

QTEST_GUILESS_MAIN(tst_LoginRules)
#include "tst_loginrules.moc"
