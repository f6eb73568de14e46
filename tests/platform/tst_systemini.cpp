#include "platform/system/IniFile.h"
#include "platform/system/Scramble.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_SystemIni : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void absentFileReadsDefaultsAndCreatesNothing();
    void writeCreatesFolderAndReadsBackIgnoringCase();
    void rawBytesSurviveOnDisk();
    void keepsWhatAnotherProgramWrote();
    void everyCallSeesTheFileAsItIsNow();
    void refusesValuesTheFormatCannotKeep();
    void unwritableFileThrows();
    void readInt_data();
    void readInt();
    void suiteFileFollowsEnvironment();
    void scrambleRoundTrip_data();
    void scrambleRoundTrip();
    void scrambleShiftIsStable();

private:
    static QByteArray fileBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

void tst_SystemIni::absentFileReadsDefaultsAndCreatesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("velmaro/VELMARO.Ini"));
    const sys::IniFile ini(path);

    QVERIFY(!ini.exists());
    QCOMPARE(ini.readString(QStringLiteral("Dados"), QStringLiteral("IP")), QString());
    QCOMPARE(ini.readString(QStringLiteral("Dados"), QStringLiteral("IP"), QStringLiteral("x")),
             QStringLiteral("x"));
    QCOMPARE(ini.readInt(QStringLiteral("TOPO"), QStringLiteral("FMenuDV"), 50), 50);
    QVERIFY(!ini.hasKey(QStringLiteral("TOPO"), QStringLiteral("FMenuDV")));
    QVERIFY(!QFile::exists(path));
    QVERIFY(!QDir(dir.filePath(QStringLiteral("velmaro"))).exists());
}

void tst_SystemIni::writeCreatesFolderAndReadsBackIgnoringCase()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a/b/VELMARO.Ini"));
    sys::IniFile ini(path);
    ini.writeString(QStringLiteral("DADOS"), QStringLiteral("TIPOSERVIDOR"), QStringLiteral("L"));
    ini.writeString(QStringLiteral("DADOS"), QStringLiteral("IP"), QString());

    QVERIFY(ini.exists());
    QCOMPARE(ini.readString(QStringLiteral("Dados"), QStringLiteral("tipoServidor")),
             QStringLiteral("L"));
    // An empty value is a present key, not a missing one.
    QVERIFY(ini.hasKey(QStringLiteral("dados"), QStringLiteral("ip")));
    QCOMPARE(ini.readString(QStringLiteral("dados"), QStringLiteral("ip"), QStringLiteral("?")),
             QString());
    QCOMPARE(fileBytes(path), QByteArray("[DADOS]\nTIPOSERVIDOR=L\nIP=\n"));
}

void tst_SystemIni::rawBytesSurviveOnDisk()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VELMARO.Ini"));
    sys::IniFile ini(path);
    QByteArray high;
    for (int code = 0x80; code <= 0xFF; ++code)
        high.append(char(code));
    const QString latin1 = QStringLiteral("Diretório ção ÿ");

    ini.writeBytes("Dados", "SENHA", high);
    ini.writeString(QStringLiteral("Dados"), QStringLiteral("DIR"), latin1);

    QCOMPARE(ini.readBytes("DADOS", "senha"), high);
    QCOMPARE(ini.readString(QStringLiteral("DADOS"), QStringLiteral("dir")), latin1);
    // One byte per character on disk, as the Windows programs write it.
    QVERIFY(fileBytes(path).contains("SENHA=" + high + "\n"));
    QVERIFY(fileBytes(path).contains("DIR=" + latin1.toLatin1() + "\n"));
}

void tst_SystemIni::keepsWhatAnotherProgramWrote()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VELMARO.Ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Dados]\r\nModo=CLIENTE\r\nip = 10.0.0.5:\r\n\r\n[TOPO]\r\nFMenuDV=120\r\n");
    file.close();

    sys::IniFile ini(path);
    QCOMPARE(ini.readString(QStringLiteral("DADOS"), QStringLiteral("MODO")),
             QStringLiteral("CLIENTE"));
    QCOMPARE(ini.readString(QStringLiteral("DADOS"), QStringLiteral("IP")),
             QStringLiteral("10.0.0.5:"));

    ini.writeString(QStringLiteral("MARGEM"), QStringLiteral("FMenuDV"), QStringLiteral("80"));
    QCOMPARE(ini.readInt(QStringLiteral("topo"), QStringLiteral("FMENUDV")), 120);
    QCOMPARE(ini.readString(QStringLiteral("DADOS"), QStringLiteral("IP")),
             QStringLiteral("10.0.0.5:"));
    QCOMPARE(ini.readInt(QStringLiteral("MARGEM"), QStringLiteral("FMenuDV")), 80);
}

void tst_SystemIni::everyCallSeesTheFileAsItIsNow()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VELMARO.Ini"));
    sys::IniFile mine(path);
    sys::IniFile theirs(path);

    mine.writeInt(QStringLiteral("TOPO"), QStringLiteral("FPesqOs"), 10);
    QCOMPARE(theirs.readInt(QStringLiteral("TOPO"), QStringLiteral("FPesqOs")), 10);
    theirs.writeInt(QStringLiteral("TOPO"), QStringLiteral("FMenuDV"), 20);
    mine.writeInt(QStringLiteral("TOPO"), QStringLiteral("FPesqOs"), 30);
    // mine's write must not have dropped the key theirs added meanwhile.
    QCOMPARE(theirs.readInt(QStringLiteral("TOPO"), QStringLiteral("FMenuDV")), 20);
    QCOMPARE(theirs.readInt(QStringLiteral("TOPO"), QStringLiteral("FPesqOs")), 30);
}

void tst_SystemIni::refusesValuesTheFormatCannotKeep()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VELMARO.Ini"));
    sys::IniFile ini(path);
    ini.writeString(QStringLiteral("Dados"), QStringLiteral("DIR"), QStringLiteral("\\velmaro"));
    const QByteArray before = fileBytes(path);

    for (const QByteArray &bad : {QByteArray("a\nb"), QByteArray("a\rb"), QByteArray("a\0b", 3)}) {
        QVERIFY_THROWS_EXCEPTION(sys::FileError, ini.writeBytes("Dados", "DIR", bad));
        QCOMPARE(fileBytes(path), before);
    }
    QVERIFY_THROWS_EXCEPTION(sys::FileError,
                             ini.writeString(QStringLiteral("Dados"), QStringLiteral("DIR"),
                                             QStringLiteral("R$ 5 €")));
    QCOMPARE(fileBytes(path), before);
}

void tst_SystemIni::unwritableFileThrows()
{
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("notafolder"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    sys::IniFile ini(blocker + QStringLiteral("/VELMARO.Ini"));
    try {
        ini.writeString(QStringLiteral("Dados"), QStringLiteral("IP"), QString());
        QFAIL("no exception");
    } catch (const sys::FileError &error) {
        QVERIFY(error.message().contains(QStringLiteral("notafolder")));
    }
}

void tst_SystemIni::readInt_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("number") << QByteArray("120") << 120;
    QTest::newRow("negative") << QByteArray("-8") << -8;
    QTest::newRow("spaces") << QByteArray("  35  ") << 35;
    QTest::newRow("text") << QByteArray("abc") << -1;
    QTest::newRow("empty") << QByteArray("") << -1;
    QTest::newRow("decimal") << QByteArray("1,5") << -1;
}

void tst_SystemIni::readInt()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, expected);
    QTemporaryDir dir;
    sys::IniFile ini(dir.filePath(QStringLiteral("VELMARO.Ini")));
    ini.writeBytes("LARGURA", "FMonitoracao", stored);
    QCOMPARE(ini.readInt(QStringLiteral("LARGURA"), QStringLiteral("FMonitoracao"), -1), expected);
}

void tst_SystemIni::suiteFileFollowsEnvironment()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("suite/VELMARO.Ini"));
    const QByteArray saved = qgetenv("VELMARO_INI");
    qunsetenv("VELMARO_INI");
    QVERIFY(sys::iniFilePath().endsWith(QStringLiteral("/velmaro/VELMARO.Ini")));

    qputenv("VELMARO_INI", path.toLocal8Bit());
    QCOMPARE(sys::iniFilePath(), path);
    QVERIFY(!sys::iniFileExists());
    QCOMPARE(sys::iniRead(QStringLiteral("Dados"), QStringLiteral("MODO")), QString());
    QVERIFY(!QFile::exists(path));
    sys::iniWrite(QStringLiteral("DADOS"), QStringLiteral("MODO"), QStringLiteral("SERVIDOR"));
    QVERIFY(sys::iniFileExists());
    QCOMPARE(sys::iniRead(QStringLiteral("Dados"), QStringLiteral("Modo")),
             QStringLiteral("SERVIDOR"));

    if (saved.isNull())
        qunsetenv("VELMARO_INI");
    else
        qputenv("VELMARO_INI", saved);
}

void tst_SystemIni::scrambleRoundTrip_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("shift");
    QByteArray all;
    for (int code = 0; code < 256; ++code)
        all.append(char(code));
    QTest::newRow("empty") << QByteArray() << sys::kScrambleShift;
    QTest::newRow("password") << QByteArray("masterkey") << sys::kScrambleShift;
    QTest::newRow("every byte") << all << sys::kScrambleShift;
    QTest::newRow("wraps past 255") << QByteArray("\xF9\xFE\xFF") << sys::kScrambleShift;
    QTest::newRow("large shift") << all << 300;
    QTest::newRow("negative shift") << all << -3;
}

void tst_SystemIni::scrambleRoundTrip()
{
    QFETCH(QByteArray, text);
    QFETCH(int, shift);
    const QByteArray scrambled = sys::scramble(text, shift);
    QCOMPARE(scrambled.size(), text.size());
    QCOMPARE(sys::unscramble(scrambled, shift), text);

    const QString latin1 = QString::fromLatin1(text);
    const QString scrambledText = sys::scramble(latin1, shift);
    QCOMPARE(scrambledText.size(), latin1.size());
    QCOMPARE(scrambledText.toLatin1(), scrambled);
    QCOMPARE(sys::unscramble(scrambledText, shift), latin1);
}

void tst_SystemIni::scrambleShiftIsStable()
{
    // Files already installed hold passwords in this form; it must never change.
    QCOMPARE(sys::scramble(QByteArray("masterkey")), QByteArray("thz{lyrl\x80"));
    QCOMPARE(sys::scramble(QByteArray("\xFA\xFF")), QByteArray("\x01\x06"));
    QCOMPARE(sys::unscramble(QString::fromLatin1("thz{lyrl\x80")), QStringLiteral("masterkey"));
}

QTEST_GUILESS_MAIN(tst_SystemIni)
#include "tst_systemini.moc"
