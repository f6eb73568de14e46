/*
 * Drives the login form, the installation form and the INI connection with awkward values and
 * checks the exact outcome of each. Every test is a pair: a _data method fills a table of inputs
 * and expected results, and the test runs once per row on fresh objects. The two form tests type
 * or paste into the real boxes and confirm by key, so box limits and paste handling are covered
 * too. The INI test writes raw bytes to the file instead, bypassing the installation form's
 * checks.
 */
#include "app/ShellFixture.h"
#include "support/HostileInput.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetSteps.h"

#include "app/ULogin.h"
#include "app/URegistra.h"
#include "data/ConnectionSettings.h"
#include "platform/fb/Statement.h"
#include "platform/system/IniFile.h"
#include "platform/system/Scramble.h"
#include "platform/ui/Dialogs.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

/// Hostile values in the shell: the login's user and password, the
/// installation dialog's fields, and the INI file's values as the connection
/// reads them. Each row says what comes of it: logged in, written, connected,
/// or the message that refuses it.
class TestBadInputShell : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a test with its table by name, so a renamed test needs its _data method
    // renamed with it.
    void login_data();
    void login();
    void installation_data();
    void installation();
    void iniValues_data();
    void iniValues();
};

namespace {

using hostile::letters;

// The form's help line must equal these texts exactly, so a change of wording in the login form
// has to be made here as well.
const QString kUnknown = QStringLiteral("Usuário não cadastrado");
const QString kWrong = QStringLiteral("Senha Inválida!");

} // namespace

void TestBadInputShell::login_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<Entry>("how");
    QTest::addColumn<QString>("help"); // the help line left; empty when logged in

    // The demo's "admin" has the password "dorvane". Both boxes stop at 10.
    const QString admin = QStringLiteral("admin");
    const QString right = QStringLiteral("dorvane");
    QTest::newRow("right user and password") << admin << right << Entry::Typed << QString();
    // Line breaks around a pasted value must not spoil the login. The password is exactly 10
    // characters with its breaks (2 + 7 + 1), so the limit of 10 cuts nothing from it.
    QTest::newRow("both with line breaks, pasted") << QStringLiteral("admin\r\n")
                                                   << QStringLiteral("\r\ndorvane\n")
                                                   << Entry::Pasted << QString();
    // Eleven characters: the box keeps "adminadmin", which must not be taken for "admin".
    QTest::newRow("user: one too many, typed") << QStringLiteral("adminadmin1") << right
                                               << Entry::Typed << kUnknown;
    QTest::newRow("user: 10 000 too many, pasted") << letters(10010) << right << Entry::Pasted
                                                   << kUnknown;
    QTest::newRow("user: empty") << QString() << right << Entry::Typed << kUnknown;
    QTest::newRow("user: only spaces") << QStringLiteral("   ") << right << Entry::Typed
                                       << kUnknown;
    // Characters the database may not be able to hold must end in the ordinary refusal, not in an
    // error from a conversion.
    QTest::newRow("user: outside Latin-1 and the BMP") << QString::fromUtf8("adm€n😀") << right
                                                       << Entry::Typed << kUnknown;
    QTest::newRow("user: SQL quotes") << hostile::kOrTrue << right << Entry::Typed << kUnknown;
    QTest::newRow("user: SQL words") << hostile::kDropTable << right << Entry::Pasted
                                     << kUnknown;
    // Cut at 10 this is "dorvane123", which still begins with the right password but must not pass
    // for it.
    QTest::newRow("password: one too many, typed") << admin << QStringLiteral("dorvane1234")
                                                   << Entry::Typed << kWrong;
    QTest::newRow("password: 10 000 too many, pasted") << admin << letters(10010)
                                                       << Entry::Pasted << kWrong;
    QTest::newRow("password: empty") << admin << QString() << Entry::Typed << kWrong;
    QTest::newRow("password: outside Latin-1") << admin << QString::fromUtf8("dorvane€")
                                               << Entry::Typed << kWrong;
    // QLineEdit counts its limit in UTF-16 units, and a character outside the BMP takes two, so a
    // cut at the limit can fall inside one.
    QTest::newRow("password: pair at the edge, pasted") << admin << hostile::pairAtTheEdge(10)
                                                        << Entry::Pasted << kWrong;
    QTest::newRow("password: SQL quotes") << admin << hostile::kOrTrue << Entry::Typed << kWrong;
    // Texts that look like numbers or dates must be compared as plain text. Each one goes into the
    // row's name, which keeps the names distinct.
    for (const char *text : {"1.234,56", "-5", "1e9", "31/02/2026"})
        QTest::addRow("password: %s", text) << admin << QString::fromLatin1(text)
                                            << Entry::Typed << kWrong;
}

void TestBadInputShell::login()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(Entry, how);
    QFETCH(QString, help);
    ShellFixture shell;
    shell.connectModules();
    ScriptedDialogs dialogs;
    // Declared after the shell because it works on the shell's auxiliary module; it is thus
    // destroyed first.
    TFLogin form(shell.auxiliar());
    showActive(&form);
    enterText(form.EdLogin, user, how);
    QTest::keyClick(form.EdLogin, Qt::Key_Return);
    // The password is entered only if Return moved the focus on. When the user name is refused and
    // the focus stays, the row ends with the help line of that refusal.
    if (form.EdSenha->hasFocus()) {
        enterText(form.EdSenha, password, how);
        QTest::keyClick(form.EdSenha, Qt::Key_Return);
    }
    // Holds for refusals as well: the login reports them in its help line, never in a message box.
    QCOMPARE(dialogs.texts(), QStringList());
    if (help.isEmpty()) {
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(shell.auxiliar().codUsuarioLogado().toInt(), 1);
        return;
    }
    QVERIFY(form.isVisible());
    QCOMPARE(form.LbAjuda->text(), help);
    // The demo's three users are still there, so no text entered was run as SQL against the table.
    QCOMPARE(fb::selectValue(shell.db().transaction(),
                             QStringLiteral("SELECT COUNT(*) FROM USUARIOS")).toInt(), 3);
}

void TestBadInputShell::installation_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<Entry>("how");
    // For a password this is the value after unscrambling, not the text in the file.
    QTest::addColumn<QString>("written"); // the key's value in the file, or the refusal
    QTest::addColumn<bool>("refused");

    // The file is Windows-ANSI, one byte a character; what it cannot keep is
    // refused before anything is written.
    const QString dir = QStringLiteral("DIR");
    // The INI path is unknown until the test makes its folder, so %INI% stands in for it.
    // QString::arg replaces only numbered markers and leaves it alone.
    const auto refusal = [](const char *key, const QString &character) {
        return QStringLiteral("O valor de \"%1\" não pode ser gravado em %INI%: contém o "
                              "caractere \"%2\", que o arquivo não aceita.")
            .arg(QLatin1String(key), character);
    };
    QTest::newRow("dir: € refused") << dir << QString::fromUtf8("\\velmaro€") << Entry::Typed
                                    << refusal("DIR", QString::fromUtf8("€")) << true;
    // This character is two UTF-16 units; the message must name it whole, not half of it.
    QTest::newRow("dir: outside the BMP refused") << dir << QString::fromUtf8("\\😀")
                                                  << Entry::Pasted
                                                  << refusal("DIR", QString::fromUtf8("😀"))
                                                  << true;
    QTest::newRow("dir: Latin-1 kept") << dir << QString::fromUtf8("\\lojão") << Entry::Typed
                                       << QString::fromUtf8("\\lojão") << false;
    QTest::newRow("dir: line breaks, pasted") << dir << QStringLiteral("\\velmaro\r\n")
                                              << Entry::Pasted << QStringLiteral("\\velmaro")
                                              << false;
    // Unlike the login boxes, this one must take the whole text: nothing may be cut on the way
    // into the file or back.
    QTest::newRow("dir: 10 000 characters, pasted") << dir << letters(10000) << Entry::Pasted
                                                    << letters(10000) << false;
    // The form accepts the spaces, yet the expected value is empty because reading the INI drops
    // them. Compare the password of spaces below, which survives because it is stored scrambled.
    QTest::newRow("dir: only spaces, read back empty as INI files read")
        << dir << QStringLiteral("   ") << Entry::Typed << QString() << false;
    QTest::newRow("dir: SQL quotes") << dir << hostile::kOrTrue << Entry::Typed
                                     << hostile::kOrTrue << false;
    const QString ip = QStringLiteral("IP");
    // The address is not checked for form, and it is stored with a colon after it.
    QTest::newRow("ip: 1.234,56") << ip << QStringLiteral("1.234,56") << Entry::Typed
                                  << QStringLiteral("1.234,56:") << false;
    QTest::newRow("ip: outside Latin-1 refused") << ip << hostile::outsideLatin1() << Entry::Pasted
                                                 << refusal("IP", QString::fromUtf8("€")) << true;
    const QString senha = QStringLiteral("SENHA");
    // The refusal here has no %INI% in it, so the replacement in the test leaves it as it is.
    QTest::newRow("password: empty")
        << senha << QString() << Entry::Typed << QStringLiteral("Senha Obrigatória") << true;
    QTest::newRow("password: only spaces") << senha << QStringLiteral("   ") << Entry::Typed
                                           << QStringLiteral("   ") << false;
    QTest::newRow("password: control characters, pasted")
        << senha << hostile::controlCharacters() << Entry::Pasted
        << QString::fromUtf8("Maria José da Silva") << false;
    QTest::newRow("password: 10 000 characters, pasted") << senha << letters(10000)
                                                         << Entry::Pasted << letters(10000)
                                                         << false;
    QTest::newRow("password: outside Latin-1 refused") << senha << QString::fromUtf8("senha€")
                                                       << Entry::Typed << passwordRefusal()
                                                       << true;
    // The letter itself is in Latin-1, so the refusal comes from its scrambled form and not from
    // the character typed.
    QTest::newRow("password: a letter that scrambles to a zero byte refused")
        << senha << QString::fromUtf8("senhaù") << Entry::Typed << passwordRefusal() << true;
}

void TestBadInputShell::installation()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(Entry, how);
    QFETCH(QString, written);
    QFETCH(bool, refused);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VELMARO.Ini"));
    // The folder is new and empty, so the file does not exist until the form writes it. The
    // refused rows rely on this.
    sys::IniFile ini(path);
    ScriptedDialogs dialogs;
    TFRegistra form(ini);
    showActive(&form);
    // Any field other than DIR and IP falls to the password box, so a row for a new field needs a
    // branch here.
    QLineEdit *box = field == QLatin1String("DIR")  ? form.EdDiretorio
                     : field == QLatin1String("IP") ? form.EdIp
                                                    : form.EdSenha;
    enterText(box, value, how);
    // What the box holds can differ from the value entered, for instance after a paste with line
    // breaks. A refusal must leave this text untouched for the user to correct.
    const QString shown = box->text();
    QTest::keyClick(box, Qt::Key_F6);
    if (refused) {
        QCOMPARE(dialogs.texts(), QStringList{QString(written).replace(
                                      QStringLiteral("%INI%"), QDir::toNativeSeparators(path))});
        QVERIFY(form.isVisible());
        QCOMPARE(box->text(), shown);
        // A refused value must not leave even a partly written file behind.
        QVERIFY(!ini.exists());
        return;
    }
    QCOMPARE(dialogs.texts(), QStringList());
    QCOMPARE(form.result(), int(QDialog::Accepted));
    const QString stored = ini.readString(QStringLiteral("DADOS"), field);
    // The password is unscrambled before the comparison; the other keys are stored as plain text.
    QCOMPARE(field == QLatin1String("SENHA") ? sys::unscramble(stored) : stored, written);
    // No row sets the server type: saving the form writes "W" by itself.
    QCOMPARE(ini.readString(QStringLiteral("DADOS"), QStringLiteral("TIPOSERVIDOR")),
             QStringLiteral("W"));
}

void TestBadInputShell::iniValues_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("outcome"); // "connected", or a part of the failure's message

    // A Linux-server INI whose DIR leads to the test database; one key made hostile.
    // The engine on this desk opens its own files whatever the password.
    const QByteArray senha("SENHA");
    const QByteArray dir("DIR");
    const QString connected = QStringLiteral("connected");
    // The password rows put their bytes in as they are, without scrambling, so they check that
    // reading back arbitrary bytes does not stop the connection.
    QTest::newRow("password: 10 000 characters") << senha << QByteArray(10000, 'x') << connected;
    QTest::newRow("password: control characters and Windows-ANSI bytes")
        << senha << QByteArray("\x01\x7f\x80\x9d") << connected;
    QTest::newRow("password: empty") << senha << QByteArray() << connected;
    QTest::newRow("password: SQL quotes") << senha << hostile::kOrTrue.toLatin1() << connected;
    // With no DIR the path starts at the root. The line break at the end of the expected text
    // proves that nothing follows the file name.
    QTest::newRow("dir: empty") << dir << QByteArray()
                                << QStringLiteral("Banco de dados: /velmaro/dados/velmaro.gdb\n");
    QTest::newRow("dir: only spaces, read as empty") << dir << QByteArray("   ")
                                                     << QStringLiteral("Banco de dados: "
                                                                       "/velmaro/dados/");
    // The message gives a long path's length: 10 000 for DIR plus 26 for
    // "/velmaro/dados/velmaro.gdb" makes 10.026, with the Portuguese thousands point.
    QTest::newRow("dir: 10 000 characters") << dir << QByteArray(10000, 'd')
                                            << QStringLiteral("(10.026 caracteres)");
    QTest::newRow("dir: a control character") << dir << QByteArray("/tmp/\x01")
                                              << QStringLiteral("Banco de dados: /tmp/\x01/");
    // In UTF-8 "ã" is the two bytes C3 A3. Read one character a byte, they show as two letters in
    // the path.
    QTest::newRow("dir: UTF-8 bytes, read one character a byte")
        << dir << QString::fromUtf8("/lojão").toUtf8()
        << QStringLiteral("Banco de dados: /loj\u00c3\u00a3o/");
    // The text is only a folder name here, so it must come back unchanged in the path, followed by
    // the slash before the next folder.
    QTest::newRow("dir: SQL quotes") << dir << hostile::kDropTable.toLatin1()
                                     << QStringLiteral("Banco de dados: '; DROP TABLE OS; --/");
    // Only the end of the message is matched: the value's length is given, then the two letters
    // that are allowed.
    QTest::newRow("server type: 10 000 characters")
        << QByteArray("TIPOSERVIDOR") << QByteArray(10000, 'T')
        << QStringLiteral("caracteres)\", e não \"W\" nem \"L\"");
}

void TestBadInputShell::iniValues()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    QFETCH(QString, outcome);
    ShellFixture shell;
    shell.linkDatabaseForIni();
    // These values connect as they stand, thanks to the link made above. The row then replaces
    // exactly one of them, so a failure can only come from that key.
    QMap<QByteArray, QByteArray> keys{{"SENHA", sys::scramble(QByteArray("masterkey"))},
                                      {"TIPOSERVIDOR", "L"},
                                      {"DIR", QFile::encodeName(shell.folder())}};
    keys[key] = value;
    QByteArray content = "[Dados]\r\nMODO=CLIENTE\r\nIP=\r\n";
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        content += it.key() + '=' + it.value() + "\r\n";
    // Written in binary so that control characters and bytes above 7F reach the file exactly as
    // the row gives them.
    QFile file(shell.iniPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    TDmAssistencia dm;
    // Stays so unless the connection throws. If a row that should connect fails, the comparison
    // then prints the real error text.
    QString message = QStringLiteral("connected");
    try {
        dm.connectFromIni(sys::IniFile(shell.iniPath()));
    } catch (const std::exception &error) {
        message = ui::errorText(error);
    }
    if (outcome == QLatin1String("connected")) {
        QCOMPARE(message, outcome);
        QVERIFY(dm.isConnected());
        return;
    }
    // Shortened to 600 characters so that a failing row with a huge value does not flood the test
    // log.
    QVERIFY2(message.contains(outcome), qPrintable(message.left(600)));
    QVERIFY2(message.contains(QStringLiteral("Arquivo de configuração: ") + shell.iniPath()),
             qPrintable(message.left(600)));
    // Even a value of 10 000 characters must be shortened in the message, or it would not fit a
    // dialog.
    QVERIFY2(message.size() < 2000, qPrintable(message.left(600)));
    // The failing rows keep the valid password in the file, and the message must not reveal it
    // unscrambled.
    QVERIFY(!message.contains(QStringLiteral("masterkey")));
    QVERIFY(!dm.isConnected());
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestBadInputShell)
#include "tst_badinput_shell.moc"
