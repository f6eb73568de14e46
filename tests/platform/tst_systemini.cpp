/*
 * Checks how an INI file shared with other programs is read and written, down to the exact bytes
 * on disk, and also the lookup of the suite file's path and the scrambling of passwords. The file
 * tests put a known state into a temporary folder of their own, call sys::IniFile or
 * sys::FileReplacement, then compare the answers with the file's bytes, status or neighbours.
 * Table-driven tests take their rows from the function of the same name ending in _data. Refusals
 * arrive as sys::FileError, which outcome() turns into text for comparison.
 */
#include "support/FileSteps.h"
#include "support/Unprivileged.h"

#include "platform/system/FileReplacement.h"
#include "platform/system/IniFile.h"
#include "platform/system/Scramble.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// A literal with its NUL bytes.
template<qsizetype N>
QByteArray raw(const char (&text)[N])
{
    // N counts the literal's terminating NUL, so N - 1 drops that one alone. Passing the length
    // keeps inner NULs: raw("x\0y") has N = 4 and gives 3 bytes, where a constructor without a
    // length would stop after x.
    return QByteArray(text, N - 1);
}

// What sys::FileError says, or "ok" when the call went through.
QString outcome(const std::function<void()> &call)
{
    // Other exception types pass through, so an unexpected one fails the test instead of being
    // taken for a refusal.
    try {
        call();
        return QStringLiteral("ok");
    } catch (const sys::FileError &error) {
        return error.message();
    }
}

// A suite file with everything another program may leave in it.
const QByteArray kSharedFile = raw("; VELMARO.Ini\r\n"
                                   "[Dados]\r\n"
                                   "MODO=CLIENTE\r\n"
                                   "linha sem igual\r\n"
                                   "; nulo\0 no meio\r\n"
                                   "[Clientes]\r\n"
                                   "FPesqClientes=7\r\n"
                                   "[TOPO]\r\n"
                                   "FPesqOs=10\r\n"
                                   "FPesqOs=99\r\n");

} // namespace

// Qt Test runs each private slot as a test, once per row where a _data slot exists. The object has
// no fields, so tests share nothing through it.
class tst_SystemIni : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void absentFileReadsDefaultsAndCreatesNothing();
    void writeCreatesFolderAndReadsBackIgnoringCase();
    void rawBytesSurviveOnDisk();
    void keepsWhatAnotherProgramWrote();
    void readsAsWindowsDoes_data();
    void readsAsWindowsDoes();
    void writeChangesOnlyItsLine_data();
    void writeChangesOnlyItsLine();
    void keepsModeAndOwner_data();
    void keepsModeAndOwner();
    void interruptedWriteLeavesTheOldFileWhole();
    void writesThroughASymbolicLink();
    void readOnlyFileIsNotReplaced();
    void unreadableFileIsNamed_data();
    void unreadableFileIsNamed();
    void everyCallSeesTheFileAsItIsNow();
    void refusesValuesTheFormatCannotKeep();
    void blanksAroundAValueAreNotWritten();
    void unwritableFileThrows();
    void readInt_data();
    void readInt();
    void suiteFileFollowsEnvironment();
    void scrambleRoundTrip_data();
    void scrambleRoundTrip();
    void scrambleShiftIsStable();
};

// The folder in the path is missing too, so the last two checks show that reading creates neither
// the file nor its folder.
void tst_SystemIni::absentFileReadsDefaultsAndCreatesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("velmaro/VELMARO.Ini"));
    const sys::IniFile ini(path);

    QVERIFY(!ini.exists());
    // Must not throw: a missing file counts as empty, not as unreadable.
    ini.checkReadable();
    QCOMPARE(ini.readString(QStringLiteral("Dados"), QStringLiteral("IP")), QString());
    QCOMPARE(ini.readString(QStringLiteral("Dados"), QStringLiteral("IP"), QStringLiteral("x")),
             QStringLiteral("x"));
    QCOMPARE(ini.readInt(QStringLiteral("TOPO"), QStringLiteral("FMenuDV"), 50), 50);
    QVERIFY(!ini.hasKey(QStringLiteral("TOPO"), QStringLiteral("FMenuDV")));
    QVERIFY(!QFile::exists(path));
    QVERIFY(!QDir(dir.filePath(QStringLiteral("velmaro"))).exists());
}

// Both a and b are missing, so the first write has to create two levels of folder. The reads use a
// different letter case from the writes.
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
    // A new file gets LF line ends, and the second write joins the section made by the first.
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
    // Each character exists in Latin-1, so toLatin1() below loses nothing; in UTF-8 the accented
    // ones would take two bytes each.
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

    // FMenuDV already exists under TOPO with 120. Writing 80 under MARGEM must add a separate key,
    // so the search for a key has to respect section borders.
    ini.writeString(QStringLiteral("MARGEM"), QStringLiteral("FMenuDV"), QStringLiteral("80"));
    QCOMPARE(ini.readInt(QStringLiteral("topo"), QStringLiteral("FMENUDV")), 120);
    QCOMPARE(ini.readString(QStringLiteral("DADOS"), QStringLiteral("IP")),
             QStringLiteral("10.0.0.5:"));
    QCOMPARE(ini.readInt(QStringLiteral("MARGEM"), QStringLiteral("FMenuDV")), 80);
}

void tst_SystemIni::readsAsWindowsDoes_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("expected"); // "?" for a missing key

    QTest::newRow("CRLF") << raw("[Dados]\r\nDIR=\\velmaro\r\n") << raw("Dados") << raw("DIR")
                          << raw("\\velmaro");
    QTest::newRow("CR alone") << raw("[Dados]\rIP=a\rDIR=b\r") << raw("Dados") << raw("DIR")
                              << raw("b");
    // The only LF comes before the lone CR, so a reader that settled on LF for the whole file
    // would read IP as "a\rDIR=b" and miss DIR.
    QTest::newRow("CR alone after the last LF") << raw("[Dados]\nIP=a\rDIR=b")
                                                << raw("Dados") << raw("DIR") << raw("b");
    QTest::newRow("key after a NUL byte") << raw("; a\0b\n[Dados]\nIP=1\n") << raw("dados")
                                          << raw("ip") << raw("1");
    QTest::newRow("NUL byte in a value") << raw("[A]\nB=x\0y\n") << raw("A") << raw("B")
                                         << raw("x\0y");
    // Reading and writing have to agree on which duplicate counts; the "shared file" row of the
    // write table changes the first one too.
    QTest::newRow("first of duplicates") << raw("[TOPO]\nA=1\nA=2\n") << raw("TOPO") << raw("A")
                                         << raw("1");
    QTest::newRow("commented key") << raw("[TOPO]\n;A=1\n#A=2\n") << raw("TOPO") << raw("A")
                                   << raw("?");
    QTest::newRow("line without =") << raw("[TOPO]\nA\n") << raw("TOPO") << raw("A") << raw("?");
    QTest::newRow("header without ]") << raw("[TOPO\nA=1\n") << raw("TOPO") << raw("A")
                                      << raw("?");
    QTest::newRow("key before any section") << raw("A=1\n[TOPO]\n") << raw("TOPO") << raw("A")
                                            << raw("?");
    // The first TOPO block lacks B, so the search has to go on past X into the later block, whose
    // name differs only in case.
    QTest::newRow("second block of a section") << raw("[TOPO]\nA=1\n[X]\nB=3\n[topo]\nB=2\n")
                                               << raw("TOPO") << raw("B") << raw("2");
    // Blanks are dropped outside and inside the brackets, around the key and at both ends of the
    // value, but the one between 1 and 2 belongs to the value.
    QTest::newRow("spaces around") << raw("  [ TOPO ]  \n\t A \t=  1 2 \t\n") << raw("TOPO")
                                   << raw("A") << raw("1 2");
    // In Latin-1, 0xC7 and 0xC3 are the capitals of 0xE7 and 0xE3. Folding only ASCII letters
    // would leave the section unfound.
    QTest::newRow("Latin-1 letters ignore case") << raw("[SE\xC7\xC3O]\nCHAVE=1\n")
                                                 << raw("se\xE7\xE3o") << raw("chave") << raw("1");
    // If the three mark bytes counted as part of the line, it would not be a header and A would
    // belong to no section.
    QTest::newRow("UTF-8 mark before the first header") << raw("\xEF\xBB\xBF[TOPO]\nA=1\n")
                                                        << raw("TOPO") << raw("A") << raw("1");
}

void tst_SystemIni::readsAsWindowsDoes()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VELMARO.Ini"));
    writeFile(path, content);
    QCOMPARE(sys::IniFile(path).readBytes(section, key, "?"), expected);
}

void tst_SystemIni::writeChangesOnlyItsLine_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("after");

    // The names asked for are topo and FPESQOS, yet the line keeps its own spelling. Only the
    // first FPesqOs changes, from 10 to 42; the duplicate 99, the line without = and the comment
    // with a NUL stay byte for byte.
    QTest::newRow("shared file") << kSharedFile << raw("topo") << raw("FPESQOS")
                                 << raw("; VELMARO.Ini\r\n[Dados]\r\nMODO=CLIENTE\r\n"
                                        "linha sem igual\r\n; nulo\0 no meio\r\n"
                                        "[Clientes]\r\nFPesqClientes=7\r\n"
                                        "[TOPO]\r\nFPesqOs=42\r\nFPesqOs=99\r\n");
    // Only the value itself is replaced, so the space before it and the space and tab after it
    // survive.
    QTest::newRow("spelling and spaces kept")
        << raw("[topo]\nfpesqos = 1 \t\n") << raw("TOPO") << raw("FPesqOs")
        << raw("[topo]\nfpesqos = 42 \t\n");
    QTest::newRow("empty value") << raw("[Dados]\nIP=\nDIR=x") << raw("Dados") << raw("IP")
                                 << raw("[Dados]\nIP=42\nDIR=x");
    QTest::newRow("commented key left alone") << raw("[TOPO]\n;A=1\nA=2\n") << raw("TOPO")
                                              << raw("A") << raw("[TOPO]\n;A=1\nA=42\n");
    QTest::newRow("in the second block of a section")
        << raw("[TOPO]\r\nA=1\r\n[X]\r\n[TOPO]\r\nB=2\r\n") << raw("TOPO") << raw("B")
        << raw("[TOPO]\r\nA=1\r\n[X]\r\n[TOPO]\r\nB=42\r\n");
    // The new line goes after the last line with content, here a comment, and before the blank
    // line that sets the next section apart. It ends in CRLF like its neighbours.
    QTest::newRow("missing key ends its section")
        << raw("[TOPO]\r\nA=1\r\n; fim\r\n\r\n[MARGEM]\r\nB=2\r\n") << raw("topo") << raw("C")
        << raw("[TOPO]\r\nA=1\r\n; fim\r\nC=42\r\n\r\n[MARGEM]\r\nB=2\r\n");
    QTest::newRow("missing key goes to the first block")
        << raw("[TOPO]\nA=1\n[X]\n[TOPO]\nB=2\n") << raw("TOPO") << raw("C")
        << raw("[TOPO]\nA=1\nC=42\n[X]\n[TOPO]\nB=2\n");
    // A=1 has no line end, so one has to be added first; otherwise the result would run together
    // as A=1C=42.
    QTest::newRow("missing key after a last line without end")
        << raw("[TOPO]\r\nA=1") << raw("TOPO") << raw("C") << raw("[TOPO]\r\nA=1\r\nC=42\r\n");
    QTest::newRow("missing section appended")
        << raw("[TOPO]\r\nA=1\r\n") << raw("MARGEM") << raw("C")
        << raw("[TOPO]\r\nA=1\r\n\r\n[MARGEM]\r\nC=42\r\n");
    // With no line end in the file to follow, LF is used: one closes the comment line, one makes
    // the empty line before the header.
    QTest::newRow("missing section after a NUL byte and no line end")
        << raw("; a\0b") << raw("TOPO") << raw("C") << raw("; a\0b\n\n[TOPO]\nC=42\n");
    QTest::newRow("lines ended by CR alone")
        << raw("[TOPO]\rA=1\r") << raw("TOPO") << raw("A") << raw("[TOPO]\rA=42\r");
    QTest::newRow("missing key in lines ended by CR alone")
        << raw("[TOPO]\rA=1\r") << raw("TOPO") << raw("B") << raw("[TOPO]\rA=1\rB=42\r");
    // The first line's CRLF does not decide here. The last lines are parted by CR, so the open B=2
    // is closed with CR and C=42 ends in CR too.
    QTest::newRow("missing key after CR alone past the last LF")
        << raw("[TOPO]\r\nA=1\rB=2") << raw("TOPO") << raw("C")
        << raw("[TOPO]\r\nA=1\rB=2\rC=42\r");
    QTest::newRow("UTF-8 mark kept") << raw("\xEF\xBB\xBF[TOPO]\nA=1\n") << raw("TOPO")
                                     << raw("A") << raw("\xEF\xBB\xBF[TOPO]\nA=42\n");
}

void tst_SystemIni::writeChangesOnlyItsLine()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VELMARO.Ini"));
    writeFile(path, before);
    sys::IniFile ini(path);

    ini.writeBytes(section, key, "42");
    QCOMPARE(fileBytes(path), after);
    QCOMPARE(ini.readBytes(section, key), QByteArray("42"));

    // The same value again leaves the file itself alone.
    const ino_t inode = fileStatus(path).st_ino;
    ini.writeBytes(section, key, "42");
    // A real change puts a new file in place under another inode, as keepsModeAndOwner() checks,
    // so an equal inode shows that nothing was replaced.
    QCOMPARE(fileStatus(path).st_ino, inode);
    // Hidden files are listed too, as a leftover temporary file could have a name starting with a
    // dot.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("VELMARO.Ini")});
}

void tst_SystemIni::keepsModeAndOwner_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("0600") << 0600;
    QTest::newRow("0644") << 0644;
    QTest::newRow("0000") << 0000;
}

// A replacement is a new file, which by itself would belong to the writing user and have a mode of
// its own. The old file's mode, user and group have to be carried over.
void tst_SystemIni::keepsModeAndOwner()
{
    QFETCH(int, mode);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VELMARO.Ini"));
    writeFile(path, kSharedFile);
    const QByteArray name = QFile::encodeName(path);
    QCOMPARE(::chmod(name.constData(), mode_t(mode)), 0);
    const bool root = ::geteuid() == 0;
    // Root may hand the file to another user and still write it.
    if (root)
        QCOMPARE(::chown(name.constData(), 65534, 65534), 0);
    const struct stat before = fileStatus(path);

    sys::IniFile ini(path);
    const QString result = outcome([&] { ini.writeBytes("TOPO", "FPesqOs", "42"); });
    const struct stat after = fileStatus(path);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);

    QByteArray expected = kSharedFile;
    // Root passes the permission checks, so for root even mode 0000 must succeed; for another user
    // that mode alone is refused.
    if (root || mode != 0) {
        QCOMPARE(result, QStringLiteral("ok"));
        QVERIFY(after.st_ino != before.st_ino); // replaced, not rewritten in place
        expected.replace("FPesqOs=10", "FPesqOs=42");
    } else {
        // The owner cannot read it either: refused, untouched.
        QVERIFY2(result.contains(QStringLiteral("sem permissão")), qPrintable(result));
        ::chmod(name.constData(), 0600);
    }
    // In the refused case the mode was set to 0600 just before, as the owner could not read the
    // file otherwise.
    QCOMPARE(fileBytes(path), expected);
}

void tst_SystemIni::interruptedWriteLeavesTheOldFileWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VELMARO.Ini"));
    writeFile(path, kSharedFile);

    // A process that dies between writing the new content and the rename.
    const pid_t child = ::fork();
    if (child == 0) {
        // Constructing the object writes the new content to a temporary file but does not yet move
        // it over the old one. _exit() skips destructors, so neither this object nor the child's
        // copy of dir cleans up, and the folder stays for the parent.
        sys::FileReplacement replacement(path, "[TOPO]\nFPesqOs=42\n");
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QCOMPARE(fileBytes(path), kSharedFile);
    const QStringList leftOver = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    // The suite file and the temporary file the dead child left behind.
    QCOMPARE(leftOver.size(), 2);

    // Given up in this process, the temporary file goes with it.
    { sys::FileReplacement abandoned(path, "[TOPO]\nFPesqOs=42\n"); }
    // The second temporary file went away with the destructor at the end of its block, while the
    // child's stays, so the list is the same as before.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), leftOver);
    QCOMPARE(fileBytes(path), kSharedFile);

    // The stale temporary file must not get in the way of later reads and writes.
    sys::IniFile ini(path);
    QCOMPARE(ini.readInt(QStringLiteral("TOPO"), QStringLiteral("FPesqOs")), 10);
    ini.writeInt(QStringLiteral("TOPO"), QStringLiteral("FPesqOs"), 42);
    QCOMPARE(ini.readInt(QStringLiteral("TOPO"), QStringLiteral("FPesqOs")), 42);
}

// Renaming a new file onto the link's own path would turn the link into a plain file and leave the
// target stale, so the write has to replace the file the link points to.
void tst_SystemIni::writesThroughASymbolicLink()
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("real"));
    const QString target = dir.filePath(QStringLiteral("real/VELMARO.Ini"));
    const QString link = dir.filePath(QStringLiteral("VELMARO.Ini"));
    writeFile(target, "[TOPO]\nFPesqOs=1\n");
    QVERIFY(QFile::link(QStringLiteral("real/VELMARO.Ini"), link));

    sys::IniFile(link).writeInt(QStringLiteral("TOPO"), QStringLiteral("FPesqOs"), 42);
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(fileBytes(target), QByteArray("[TOPO]\nFPesqOs=42\n"));
}

void tst_SystemIni::readOnlyFileIsNotReplaced()
{
    QTemporaryDir dir;
    // QTemporaryDir makes a folder for its owner alone. Others need read and search rights to
    // reach the file, and write rights so that replacing it would be possible as far as the folder
    // goes.
    QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ReadOther
                                          | QFile::ExeOther | QFile::WriteOther);
    const QString path = dir.filePath(QStringLiteral("VELMARO.Ini"));
    writeFile(path, kSharedFile);
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0444), 0);

    // The folder is open to all, so only the file's own mode stops the write.
    const QString result = runUnprivileged([&path] {
        // A rename needs rights on the folder, not on the file it replaces, so mode 0444 would not
        // stop it by itself. The refusal has to come from a check of the file.
        return outcome([&path] { sys::IniFile(path).writeBytes("TOPO", "FPesqOs", "42"); });
    });
    QVERIFY2(result.contains(QStringLiteral("somente leitura")), qPrintable(result));
    QVERIFY(result.contains(path));
    QCOMPARE(fileBytes(path), kSharedFile);
}

void tst_SystemIni::unreadableFileIsNamed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder") << "folder" << "é uma pasta, não um arquivo";
    QTest::newRow("UTF-16") << "utf16" << "está gravado em UTF-16";
    QTest::newRow("no permission") << "mode 0000" << "sem permissão";
}

void tst_SystemIni::unreadableFileIsNamed()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // Lets another user enter the folder, so that in the "no permission" row the file's own mode
    // causes the refusal.
    QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ReadOther
                                          | QFile::ExeOther);
    const QString path = dir.filePath(QStringLiteral("VELMARO.Ini"));
    const QByteArray utf16("\xFF\xFE[\0D\0a\0d\0o\0s\0]\0\r\0\n\0", 22);
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == QLatin1String("utf16")) {
        writeFile(path, utf16);
    } else {
        writeFile(path, kSharedFile);
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0), 0);
    }

    // The four answers travel as one string, so that both branches of the choice below yield the
    // same type; splitting at | gives them back.
    const auto run = [&path] {
        sys::IniFile ini(path);
        return QStringList{ini.exists() ? QStringLiteral("exists") : QStringLiteral("missing"),
                           outcome([&ini] { ini.checkReadable(); }),
                           ini.readString(QStringLiteral("Dados"), QStringLiteral("MODO"),
                                          QStringLiteral("default")),
                           outcome([&ini] { ini.writeBytes("TOPO", "FPesqOs", "42"); })}
            .join(QLatin1Char('|'));
    };
    // Only the permission row needs another user, because root could read the file whatever its
    // mode.
    const QStringList results = (kind == QLatin1String("mode 0000") ? runUnprivileged(run) : run())
                                    .split(QLatin1Char('|'));
    QCOMPARE(results.size(), 4);
    QCOMPARE(results.at(0), QStringLiteral("exists"));
    const QString expected =
        QStringLiteral("Não foi possível ler o arquivo de configuração %1: %2").arg(path, reason);
    QVERIFY2(results.at(1).startsWith(expected), qPrintable(results.at(1)));
    // Reading a value does not throw but falls back to the default; the cause is learned from
    // checkReadable().
    QCOMPARE(results.at(2), QStringLiteral("default"));
    // A write has to keep the rest of the file, so it must fail with the same message rather than
    // replace content it could not read.
    QCOMPARE(results.at(3), results.at(1));

    if (kind == QLatin1String("folder")) {
        QVERIFY(QFileInfo(path).isDir());
    } else {
        ::chmod(QFile::encodeName(path).constData(), 0600);
        QCOMPARE(fileBytes(path), kind == QLatin1String("utf16") ? utf16 : kSharedFile);
    }
}

// Two objects on one path act like two programs, so neither may rely on content remembered from an
// earlier call.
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

    // A line break would split the value over two lines. The length 3 is given because the
    // constructor would otherwise stop at the NUL and pass a harmless "a".
    for (const QByteArray &bad : {QByteArray("a\nb"), QByteArray("a\rb"), QByteArray("a\0b", 3)}) {
        QVERIFY_THROWS_EXCEPTION(sys::FileError, ini.writeBytes("Dados", "DIR", bad));
        QCOMPARE(fileBytes(path), before);
    }
    // The euro sign has no code in Latin-1, the one-byte form used on disk, so it could not be
    // read back.
    QVERIFY_THROWS_EXCEPTION(sys::FileError,
                             ini.writeString(QStringLiteral("Dados"), QStringLiteral("DIR"),
                                             QStringLiteral("R$ 5 €")));
    QCOMPARE(fileBytes(path), before);
}

void tst_SystemIni::blanksAroundAValueAreNotWritten()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VELMARO.Ini"));
    writeFile(path, raw("[Dados]\r\nDIR = \\velmaro\r\n"));
    sys::IniFile ini(path);

    // The second pass writes over the result of the first, to show that blanks do not pile up. DIR
    // keeps the blanks around its = because they were in the line already; IP is a new line and
    // gets none.
    for (int i = 0; i < 2; ++i) {
        ini.writeBytes("Dados", "DIR", " \t\\loja \t");
        ini.writeBytes("Dados", "IP", "  10.0.0.1:  ");
        QCOMPARE(fileBytes(path), raw("[Dados]\r\nDIR = \\loja\r\nIP=10.0.0.1:\r\n"));
    }
    QCOMPARE(ini.readBytes("Dados", "DIR"), QByteArray("\\loja"));
}

void tst_SystemIni::unwritableFileThrows()
{
    QTemporaryDir dir;
    // An ordinary file stands where the path needs a folder, so the write fails for any user, root
    // included.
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
    // -1 is the default that readInt() passes, so in this row and the next two it means that the
    // stored text is no whole number.
    QTest::newRow("text") << QByteArray("abc") << -1;
    QTest::newRow("empty") << QByteArray("") << -1;
    // Not cut down to 1: text that is a number only in part gives the default.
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
    // qgetenv() gives a null array for an unset variable and an empty one for a variable set to
    // nothing. The difference decides at the end between removing and restoring it.
    const QByteArray saved = qgetenv("VELMARO_INI");
    qunsetenv("VELMARO_INI");
    QVERIFY(sys::iniFilePath().endsWith(QStringLiteral("/velmaro/VELMARO.Ini")));

    // The path was already asked for once without the variable, so this also shows that it is
    // looked up anew and not remembered.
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
    // 300 exceeds the range of a byte and -3 goes below it, so the shift has to wrap both ways for
    // unscramble() to give the text back.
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

    // Latin-1 maps each byte to the character of the same code, so the text overload has to agree
    // with the byte overload.
    const QString latin1 = QString::fromLatin1(text);
    const QString scrambledText = sys::scramble(latin1, shift);
    QCOMPARE(scrambledText.size(), latin1.size());
    QCOMPARE(scrambledText.toLatin1(), scrambled);
    QCOMPARE(sys::unscramble(scrambledText, shift), latin1);
}

// Pins the default shift to 7: m (0x6D) becomes t (0x74) and y (0x79) becomes 0x80. A round trip
// alone would still pass with another shift.
void tst_SystemIni::scrambleShiftIsStable()
{
    // Files already installed hold passwords in this form; it must never change.
    QCOMPARE(sys::scramble(QByteArray("masterkey")), QByteArray("thz{lyrl\x80"));
    // The sum wraps at 256: 0xFA + 7 = 0x101 leaves 0x01, and 0xFF + 7 = 0x106 leaves 0x06.
    QCOMPARE(sys::scramble(QByteArray("\xFA\xFF")), QByteArray("\x01\x06"));
    QCOMPARE(sys::unscramble(QString::fromLatin1("thz{lyrl\x80")), QStringLiteral("masterkey"));
}

// Builds a main() on QCoreApplication, so no display is needed. The moc file follows because a
// Q_OBJECT class declared in a .cpp file needs its generated code in the same unit.
QTEST_GUILESS_MAIN(tst_SystemIni)
#include "tst_systemini.moc"
