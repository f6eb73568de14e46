/*
 * Checks the path from an INI file to an open database: connection settings are read or written,
 * turned into a database path and connect parameters, and then used to connect. The pure path
 * rules run from a table, while the other tests put INI files in a temporary folder and read them
 * back through the same functions the program calls. The last test gives the data module broken or
 * unusable files and inspects the text of the error. Its server row needs DORVANE_TEST_SERVER and
 * is skipped without it.
 */
#include "support/FileSteps.h"
#include "support/Unprivileged.h"

#include "data/ConnectionSettings.h"
#include "data/UDmAssistencia.h"
#include "platform/fb/Attachment.h"
#include "platform/system/IniFile.h"
#include "platform/system/Scramble.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Qt Test runs the private slots as tests and feeds a slot the rows of its namesake ending in
// _data. The class has no data members, so no state passes from one test to the next.
class tst_ConnectionSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void databasePath_data();
    void databasePath();
    void readsSectionWrittenByAnotherProgram();
    void installationWritesKeysInOrder();
    void installationAddress_data();
    void installationAddress();
    void installedSettingsConnect();
    void failedConnectionSaysWhatHappened_data();
    void failedConnectionSaysWhatHappened();

private:
    // Gives the text before the first '=' of each non-empty line, in file order. A section header
    // has no '=' and comes back whole, so a carriage return at its end would stay and break the
    // comparison. A file that cannot be opened gives an empty list.
    static QStringList keyLines(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList keys;
        const QList<QByteArray> lines = file.readAll().split('\n');
        for (const QByteArray &line : lines) {
            if (!line.isEmpty())
                keys << QString::fromLatin1(line.split('=').first());
        }
        return keys;
    }
};

// Rows for the path rules. The last two expect the design path untouched, without the address in
// front, because their type is neither "W" nor "L".
void tst_ConnectionSettings::databasePath_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("drive");
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("expected");
    const QString design = QStringLiteral("H:\\Velmaro\\Dados\\VELMARO.GDB");
    // The parts are joined as they stand: a drive ending in a backslash and a folder starting with
    // one give two in a row, and the result must keep both.
    QTest::newRow("windows keeps doubled backslash")
        << QStringLiteral("W") << QStringLiteral("192.168.0.10:") << QStringLiteral("C:\\")
        << QStringLiteral("\\velmaro")
        << QStringLiteral("192.168.0.10:C:\\\\velmaro\\Dados\\Velmaro.GDB");
    QTest::newRow("windows, local to the server")
        << QStringLiteral("W") << QString() << QStringLiteral("D:\\") << QStringLiteral("shop")
        << QStringLiteral("D:\\shop\\Dados\\Velmaro.GDB");
    // With type "L" the drive stays out of the path, and an empty folder leaves it starting at
    // /velmaro right after the address.
    QTest::newRow("linux, empty dir ignores the drive")
        << QStringLiteral("L") << QStringLiteral("servidor:") << QStringLiteral("C:\\")
        << QString() << QStringLiteral("servidor:/velmaro/dados/velmaro.gdb");
    QTest::newRow("linux with dir") << QStringLiteral("L") << QStringLiteral("10.0.0.2:")
                                    << QString() << QStringLiteral("/srv")
                                    << QStringLiteral("10.0.0.2:/srv/velmaro/dados/velmaro.gdb");
    QTest::newRow("linux local file") << QStringLiteral("L") << QString() << QStringLiteral("C:\\")
                                      << QStringLiteral("/home/loja")
                                      << QStringLiteral("/home/loja/velmaro/dados/velmaro.gdb");
    QTest::newRow("no type") << QString() << QStringLiteral("x:") << QStringLiteral("C:\\")
                             << QStringLiteral("\\velmaro") << design;
    // The type is compared with case, so "w" falls back to the design path just as an empty type
    // does.
    QTest::newRow("lower-case type is another type")
        << QStringLiteral("w") << QStringLiteral("x:") << QStringLiteral("C:\\")
        << QStringLiteral("\\velmaro") << design;
}

void tst_ConnectionSettings::databasePath()
{
    QFETCH(QString, type);
    QFETCH(QString, ip);
    QFETCH(QString, drive);
    QFETCH(QString, dir);
    QFETCH(QString, expected);
    ConnectionSettings settings;
    settings.serverType = type;
    settings.ip = ip;
    settings.drive = drive;
    settings.dir = dir;
    // The leading :: is needed: inside this slot the plain name would find the slot itself, which
    // hides the free function.
    QCOMPARE(::databasePath(settings, QStringLiteral("H:\\Velmaro\\Dados\\VELMARO.GDB")),
             expected);
}

// Reads a file with CRLF line ends, mixed-case keys and another key order than the installation
// writes, so reading must depend on neither case nor position.
void tst_ConnectionSettings::readsSectionWrittenByAnotherProgram()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VELMARO.Ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The password is scrambled from single-byte text, where E7 is the letter ç. It must come back
    // below as "segredoç", which shows the bytes are unscrambled first and then decoded.
    file.write("[DADOS]\r\nmodo=CLIENTE\r\nIP=srv:\r\nUnidade=C:\\\r\nSENHA="
               + sys::scramble(QByteArray("segredo\xE7")) + "\r\nTIPOSERVIDOR=W\r\n"
               "DIR=\\velmaro\r\n");
    file.close();

    const ConnectionSettings settings = readConnectionSettings(sys::IniFile(path));
    QCOMPARE(settings.mode, QStringLiteral("CLIENTE"));
    QCOMPARE(settings.drive, QStringLiteral("C:\\"));
    const fb::ConnectParams params = connectParams(settings, QString());
    QCOMPARE(params.database, QStringLiteral("srv:C:\\\\velmaro\\Dados\\Velmaro.GDB"));
    QCOMPARE(params.user, QStringLiteral("SYSDBA"));
    QCOMPARE(params.password, QStringLiteral("segredoç"));

    // A missing INI is no error at this stage: the settings come back empty, and the path falls
    // back to the design path passed in.
    const ConnectionSettings none = readConnectionSettings(
        sys::IniFile(dir.filePath(QStringLiteral("absent.Ini"))));
    QVERIFY(none.mode.isEmpty() && none.ip.isEmpty() && none.serverType.isEmpty());
    QCOMPARE(connectParams(none, QStringLiteral("design.gdb")).database,
             QStringLiteral("design.gdb"));
}

// Writes an installation twice to the same file: first for a Windows server, then for a Linux one
// with no folder, so the second pass also shows that existing keys are replaced.
void tst_ConnectionSettings::installationWritesKeysInOrder()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VELMARO.Ini"));
    sys::IniFile ini(path);
    InstallationChoices choices;
    choices.mode = QStringLiteral("CLIENTE");
    choices.address = QStringLiteral("192.168.0.10");
    choices.driveLetter = QStringLiteral("C");
    choices.password = QStringLiteral("masterkey");
    choices.directory = QStringLiteral("\\velmaro");
    writeInstallation(ini, choices);

    // Order matters here as well as presence: the list compares equal only with the header first
    // and the six keys in this sequence.
    QCOMPARE(keyLines(path), (QStringList{QStringLiteral("[DADOS]"), QStringLiteral("MODO"),
                                          QStringLiteral("IP"), QStringLiteral("UNIDADE"),
                                          QStringLiteral("SENHA"), QStringLiteral("TIPOSERVIDOR"),
                                          QStringLiteral("DIR")}));
    QCOMPARE(ini.readBytes("DADOS", "SENHA"), sys::scramble(QByteArray("masterkey")));
    const ConnectionSettings settings = readConnectionSettings(ini);
    QCOMPARE(settings.ip, QStringLiteral("192.168.0.10:"));
    QCOMPARE(settings.drive, QStringLiteral("C:\\"));
    QCOMPARE(settings.serverType, QStringLiteral("W"));
    QCOMPARE(settings.dir, QStringLiteral("\\velmaro"));
    QCOMPARE(connectParams(settings, QString()).password, QStringLiteral("masterkey"));

    choices.linuxServer = true;
    choices.directory.clear();
    writeInstallation(ini, choices);
    QCOMPARE(ini.readString(QStringLiteral("Dados"), QStringLiteral("TIPOSERVIDOR")),
             QStringLiteral("L"));
    // An empty folder must still be written as a key with no value. The "?" default below would
    // show up if the key were missing, so an empty answer means it is there.
    QVERIFY(ini.hasKey(QStringLiteral("Dados"), QStringLiteral("DIR")));
    QCOMPARE(ini.readString(QStringLiteral("Dados"), QStringLiteral("DIR"), QStringLiteral("?")),
             QString());
}

// A client's address replaces the old one. A server with an address leaves the key as it was,
// present or absent, but with an empty address it blanks the key.
void tst_ConnectionSettings::installationAddress_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("before");  // "-" when the key is absent
    QTest::addColumn<QString>("after");
    QTest::newRow("client") << QStringLiteral("CLIENTE") << QStringLiteral("srv")
                            << QStringLiteral("old:") << QStringLiteral("srv:");
    // An empty address is stored as an empty value, not as a lone colon, which would otherwise end
    // up at the front of the database path.
    QTest::newRow("client, empty address") << QStringLiteral("CLIENTE") << QString()
                                           << QStringLiteral("old:") << QString();
    QTest::newRow("server, empty address") << QStringLiteral("SERVIDOR") << QString()
                                           << QStringLiteral("old:") << QString();
    QTest::newRow("server keeps the old address") << QStringLiteral("SERVIDOR")
                                                  << QStringLiteral("srv")
                                                  << QStringLiteral("old:")
                                                  << QStringLiteral("old:");
    QTest::newRow("server, nothing before") << QStringLiteral("SERVIDOR") << QStringLiteral("srv")
                                            << QStringLiteral("-") << QStringLiteral("-");
}

void tst_ConnectionSettings::installationAddress()
{
    QFETCH(QString, mode);
    QFETCH(QString, address);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QTemporaryDir dir;
    sys::IniFile ini(dir.filePath(QStringLiteral("VELMARO.Ini")));
    if (before != QLatin1String("-"))
        ini.writeString(QStringLiteral("Dados"), QStringLiteral("IP"), before);
    InstallationChoices choices;
    choices.mode = mode;
    choices.address = address;
    choices.driveLetter = QStringLiteral("E");
    choices.password = QStringLiteral("x");
    writeInstallation(ini, choices);

    // The default equals the marker used in the table, so a key that is still absent reads as "-"
    // and matches the expected value.
    const QString absent = QStringLiteral("-");
    QCOMPARE(ini.readString(QStringLiteral("DADOS"), QStringLiteral("IP"), absent), after);
    QCOMPARE(ini.readString(QStringLiteral("DADOS"), QStringLiteral("MODO")), mode);
}

void tst_ConnectionSettings::installedSettingsConnect()
{
    // What the demo does: a Linux server type with no address is a local file.
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("loja"));
    // The folders must exist first, because Firebird creates the database file but not the
    // directories above it.
    QVERIFY(QDir().mkpath(base + QStringLiteral("/velmaro/dados")));
    fb::ConnectParams createParams;
    createParams.database = base + QStringLiteral("/velmaro/dados/velmaro.gdb");
    fb::Attachment::create(createParams)->disconnect();

    sys::IniFile ini(dir.filePath(QStringLiteral("VELMARO.Ini")));
    InstallationChoices choices;
    choices.mode = QStringLiteral("CLIENTE");
    // The drive letter is given although the server type is Linux; the path comparison below fails
    // if it leaks into the database name.
    choices.driveLetter = QStringLiteral("C");
    choices.password = defaultDatabasePassword();
    choices.linuxServer = true;
    choices.directory = base;
    writeInstallation(ini, choices);

    const fb::ConnectParams params =
        connectParams(readConnectionSettings(ini), designTimeDatabasePath());
    QCOMPARE(params.database, createParams.database);
    const std::unique_ptr<fb::Attachment> attachment = fb::Attachment::connect(params);
    QVERIFY(attachment->isConnected());
}

// Each expected part is looked for separately in the message, so the rows fix the wording but not
// the order of the parts. Rows for an unreadable INI expect the reason the file could not be read.
void tst_ConnectionSettings::failedConnectionSaysWhatHappened_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("expected"); // parts of the message; %INI% is the file
    const QString lead = QStringLiteral("Não foi possível abrir o banco de dados.\n");
    const QString iniLine = QStringLiteral("\nArquivo de configuração: %INI%\n");
    const QString engine = QStringLiteral("\nMensagem do banco de dados: ");
    const QString unreadable = QStringLiteral("Não foi possível ler o arquivo de configuração "
                                              "%INI%: ");
    QTest::newRow("garbage INI")
        << "garbage"
        << QStringList{lead, QStringLiteral("Banco de dados: ") + designTimeDatabasePath(),
                       iniLine,
                       QStringLiteral("\"TIPOSERVIDOR\" não está na seção [Dados]: foi usado o "
                                      "caminho padrão.\n"),
                       engine};
    // The length counts the leading slash, 1048576 letters and the 26 characters of
    // "/velmaro/dados/velmaro.gdb": 1048603, shown with Brazilian separators as 1.048.603. The
    // message must keep both ends of the path and leave out the middle.
    QTest::newRow("1 MB DIR")
        << "long dir"
        << QStringList{lead, QStringLiteral("Banco de dados: /aaaa"),
                       QStringLiteral("aaaa/velmaro/dados/velmaro.gdb (%1 caracteres)\n")
                           .arg(QLocale(QLocale::Portuguese, QLocale::Brazil)
                                    .toString(qlonglong(1 + (1 << 20) + 26))),
                       iniLine, engine};
    QTest::newRow("unknown server type")
        << "type X"
        << QStringList{lead, iniLine, QStringLiteral("\"TIPOSERVIDOR\" vale \"X\", e não \"W\" "
                                                     "nem \"L\": foi usado o caminho padrão."),
                       engine};
    QTest::newRow("server refuses the password")
        << "server" << QStringList{lead, QStringLiteral("Banco de dados: 127.0.0.1/"), iniLine,
                                   engine};
    QTest::newRow("INI is a folder")
        << "folder" << QStringList{unreadable + QStringLiteral("é uma pasta, não um arquivo.")};
    QTest::newRow("INI in UTF-16") << "utf16"
                                   << QStringList{unreadable + QStringLiteral("está gravado em "
                                                                              "UTF-16")};
    QTest::newRow("INI without permission")
        << "mode 0000" << QStringList{unreadable + QStringLiteral("sem permissão.")};
}

void tst_ConnectionSettings::failedConnectionSaysWhatHappened()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, expected);
    const QString server = qEnvironmentVariable("DORVANE_TEST_SERVER");
    if (kind == QLatin1String("server") && server.isEmpty())
        QSKIP("no test server: run through scripts/test.sh");

    QTemporaryDir dir;
    // QTemporaryDir opens its folder to the owner alone. Another user needs read and search
    // permission on it to reach the INI, or the failure would come from the folder instead of the
    // file.
    QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ReadOther
                                          | QFile::ExeOther);
    const QString path = dir.filePath(QStringLiteral("VELMARO.Ini"));
    const QByteArray password("segredo-da-loja");
    const QByteArray keys = "[Dados]\r\nSENHA=" + sys::scramble(password) + "\r\n";
    QByteArray content;
    if (kind == QLatin1String("garbage")) {
        // A fixed seed gives the same bytes on every run, so a failure can be repeated. The upper
        // bound is exclusive: values run from 1 to 255, with no zero byte.
        QRandomGenerator random(8);
        for (int i = 0; i < 4096; ++i)
            content.append(char(random.bounded(1, 256)));
    } else if (kind == QLatin1String("long dir")) {
        content = keys + "TIPOSERVIDOR=L\r\nDIR=/" + QByteArray(1 << 20, 'a') + "\r\n";
    } else if (kind == QLatin1String("type X")) {
        content = keys + "TIPOSERVIDOR=X\r\n";
    } else if (kind == QLatin1String("server")) {
        content = keys + "IP=" + server.toLatin1() + ":\r\nTIPOSERVIDOR=L\r\n"
                  "DIR=" + QFile::encodeName(dir.path()) + "\r\n";
    } else if (kind == QLatin1String("utf16")) {
        // Byte order mark plus "[Dados]" in two-byte characters: 2 + 7 * 2 = 16. The length is
        // passed because the text contains zero bytes, at which a plain C string would end.
        content = QByteArray("\xFF\xFE[\0D\0a\0d\0o\0s\0]\0", 16);
    } else {
        content = keys;
    }
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    else
        writeFile(path, content);
    // Permissions are dropped after the file is written, since an ordinary user could no longer
    // open it for writing.
    if (kind == QLatin1String("mode 0000"))
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0), 0);

    TDmAssistencia dm;
    // An unexpected success returns a text that contains none of the expected parts, so the checks
    // below fail and show it.
    const auto attempt = [&dm, &path] {
        try {
            dm.connectFromIni(sys::IniFile(path));
            return QStringLiteral("connected");
        } catch (const std::exception &error) {
            return ui::errorText(error);
        }
    };
    // Root can read a file whatever its mode, so this row makes the attempt without privileges;
    // otherwise the permission error would not appear when the tests run as root.
    const QString message = kind == QLatin1String("mode 0000") ? runUnprivileged(attempt)
                                                               : attempt();
    for (const QString &part : std::as_const(expected)) {
        QVERIFY2(message.contains(QString(part).replace(QStringLiteral("%INI%"), path)),
                 qPrintable(QStringLiteral("%1\n-- in --\n%2").arg(part, message.left(2000))));
    }
    // The limit is what proves a 1 MB folder name is shortened, and the output of a failing check
    // is cut to the same length.
    QVERIFY2(message.size() < 2000, qPrintable(message.left(2000)));
    // The message quotes settings from the file, so neither the plain password nor its scrambled
    // form may appear in it.
    QVERIFY(!message.contains(QString::fromLatin1(password)));
    QVERIFY(!message.contains(QString::fromLatin1(sys::scramble(password))));
    QVERIFY(!dm.isConnected());
}

// Runs with a QCoreApplication and no display, so the data module and the error text must work
// without a GUI.
QTEST_GUILESS_MAIN(tst_ConnectionSettings)
#include "tst_connectionsettings.moc"
