#include "data/ConnectionSettings.h"
#include "platform/fb/Attachment.h"
#include "platform/system/IniFile.h"
#include "platform/system/Scramble.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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

private:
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

void tst_ConnectionSettings::databasePath_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("drive");
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("expected");
    const QString design = QStringLiteral("H:\\Velmaro\\Dados\\VELMARO.GDB");
    QTest::newRow("windows keeps doubled backslash")
        << QStringLiteral("W") << QStringLiteral("192.168.0.10:") << QStringLiteral("C:\\")
        << QStringLiteral("\\velmaro")
        << QStringLiteral("192.168.0.10:C:\\\\velmaro\\Dados\\Velmaro.GDB");
    QTest::newRow("windows, local to the server")
        << QStringLiteral("W") << QString() << QStringLiteral("D:\\") << QStringLiteral("shop")
        << QStringLiteral("D:\\shop\\Dados\\Velmaro.GDB");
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
    QCOMPARE(::databasePath(settings, QStringLiteral("H:\\Velmaro\\Dados\\VELMARO.GDB")),
             expected);
}

void tst_ConnectionSettings::readsSectionWrittenByAnotherProgram()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VELMARO.Ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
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

    const ConnectionSettings none = readConnectionSettings(
        sys::IniFile(dir.filePath(QStringLiteral("absent.Ini"))));
    QVERIFY(none.mode.isEmpty() && none.ip.isEmpty() && none.serverType.isEmpty());
    QCOMPARE(connectParams(none, QStringLiteral("design.gdb")).database,
             QStringLiteral("design.gdb"));
}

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
    QVERIFY(ini.hasKey(QStringLiteral("Dados"), QStringLiteral("DIR")));
    QCOMPARE(ini.readString(QStringLiteral("Dados"), QStringLiteral("DIR"), QStringLiteral("?")),
             QString());
}

void tst_ConnectionSettings::installationAddress_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("before");  // "-" when the key is absent
    QTest::addColumn<QString>("after");
    QTest::newRow("client") << QStringLiteral("CLIENTE") << QStringLiteral("srv")
                            << QStringLiteral("old:") << QStringLiteral("srv:");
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

    const QString absent = QStringLiteral("-");
    QCOMPARE(ini.readString(QStringLiteral("DADOS"), QStringLiteral("IP"), absent), after);
    QCOMPARE(ini.readString(QStringLiteral("DADOS"), QStringLiteral("MODO")), mode);
}

void tst_ConnectionSettings::installedSettingsConnect()
{
    // What the demo does: a Linux server type with no address is a local file.
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("loja"));
    QVERIFY(QDir().mkpath(base + QStringLiteral("/velmaro/dados")));
    fb::ConnectParams createParams;
    createParams.database = base + QStringLiteral("/velmaro/dados/velmaro.gdb");
    fb::Attachment::create(createParams)->disconnect();

    sys::IniFile ini(dir.filePath(QStringLiteral("VELMARO.Ini")));
    InstallationChoices choices;
    choices.mode = QStringLiteral("CLIENTE");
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

QTEST_GUILESS_MAIN(tst_ConnectionSettings)
#include "tst_connectionsettings.moc"
