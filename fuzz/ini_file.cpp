// The INI file shared with the suite's other programs: reading any bytes never
// fails, and writing one key reads back and leaves the rest of the file alone.
//
// The first byte of an input chooses what is written; the rest is the file.

#include "FuzzCheck.h"

#include "platform/system/IniFile.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <array>
#include <utility>

namespace {

using NameList = QList<std::pair<QByteArray, QByteArray>>; // section, key

QByteArray trimBlanks(QByteArray bytes)
{
    while (!bytes.isEmpty() && (bytes.front() == ' ' || bytes.front() == '\t'))
        bytes.remove(0, 1);
    while (!bytes.isEmpty() && (bytes.back() == ' ' || bytes.back() == '\t'))
        bytes.chop(1);
    return bytes;
}

// Only names a caller of IniFile could pass: the file's own odd names stay in
// the file, but nobody reads them through a key with "=" or a line break.
bool isPlainName(const QByteArray &name)
{
    if (name.isEmpty() || name.size() > 40 || name.front() == ' ' || name.back() == ' ')
        return false;
    for (const char c : name) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')
                             || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == ' ';
        if (!allowed)
            return false;
    }
    return true;
}

// The sections and keys of the file, found by a plain look at its lines; only
// used to pick names, so it need not agree with the reader on odd lines.
NameList plainNames(const QByteArray &file)
{
    NameList names;
    QByteArray section;
    for (const QByteArray &rawLine : file.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.startsWith('[') && line.endsWith(']')) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        const QByteArray key = line.left(equals).trimmed();
        if (equals > 0 && isPlainName(section) && isPlainName(key))
            names.append({section, key});
    }
    return names;
}

QByteArray sectionToWrite(int choice, const NameList &names)
{
    switch (choice) {
    case 0: return QByteArrayLiteral("DADOS");
    case 1: return QByteArrayLiteral("dados");
    case 2: return names.isEmpty() ? QByteArrayLiteral("TOPO") : names.constFirst().first;
    default: return QByteArrayLiteral("FUZZ");
    }
}

QByteArray keyToWrite(int choice, const NameList &names)
{
    switch (choice) {
    case 0: return QByteArrayLiteral("IP");
    case 1: return QByteArrayLiteral("senha");
    case 2: return names.isEmpty() ? QByteArrayLiteral("TFPesqOs") : names.constLast().second;
    default: return QByteArrayLiteral("NOVA");
    }
}

// Values the program writes, values from other programs and values the file
// cannot hold (the last three).
const std::array<QByteArray, 16> &valuesToWrite()
{
    static const std::array<QByteArray, 16> values = {
        QByteArray(),
        QByteArrayLiteral("192.168.0.10:"),
        QByteArrayLiteral("C:\\"),
        QByteArrayLiteral("\\velmaro"),
        QByteArrayLiteral("  espa\xe7os em volta  "),
        QByteArrayLiteral("\t12\t"),
        QByteArrayLiteral("a=b"),
        QByteArrayLiteral("[SECAO]"),
        QByteArrayLiteral(";n\xe3o \xe9 coment\xe1rio"),
        QByteArrayLiteral("\x80\xff\xe7\x01"),
        QByteArrayLiteral("\"entre aspas\""),
        QByteArray(300, 'x'),
        QByteArrayLiteral("="),
        QByteArrayLiteral("linha\nquebrada"),
        QByteArray("zero\0byte", 9),
        QByteArrayLiteral("retorno\r"),
    };
    return values;
}

bool fileCannotHold(const QByteArray &value)
{
    return value.contains('\n') || value.contains('\r') || value.contains('\0');
}

// In memory where the machine has it: every write syncs the file to disk.
QString temporaryFolderTemplate()
{
    const QString memory = QStringLiteral("/dev/shm");
    return (QDir(memory).exists() ? memory : QDir::tempPath())
           + QStringLiteral("/fuzz_ini_file-XXXXXX");
}

const QString &iniPath()
{
    static QTemporaryDir folder(temporaryFolderTemplate());
    static const QString path = folder.filePath(QStringLiteral("VELMARO.Ini"));
    return path;
}

void saveFile(const QByteArray &bytes)
{
    QFile file(iniPath());
    fuzz::check(file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                    && file.write(bytes) == bytes.size(),
                "the fuzzer can write its INI file");
}

QByteArray loadFile()
{
    QFile file(iniPath());
    fuzz::check(file.open(QIODevice::ReadOnly), "the INI file is still there");
    return file.readAll();
}

void readEverything(const sys::IniFile &ini, const NameList &names)
{
    for (const auto &[section, key] : names) {
        ini.readBytes(section, key);
        ini.readInt(QString::fromLatin1(section), QString::fromLatin1(key), -1);
        ini.hasKey(QString::fromLatin1(section), QString::fromLatin1(key));
    }
    ini.readString(QStringLiteral("Dados"), QStringLiteral("TIPOSERVIDOR"));
    ini.readBytes("DADOS", "SENHA", "ausente");
}

// Apart from one place inside one line (the key's value, or nothing when the
// key is new), both versions of the file are the same bytes.
void checkOnlyTheKeysLineChanged(const QByteArray &before, const QByteArray &after)
{
    const qsizetype shorter = qMin(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before.at(prefix) == after.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix
           && before.at(before.size() - 1 - suffix) == after.at(after.size() - 1 - suffix))
        ++suffix;
    const QByteArray removed = before.mid(prefix, before.size() - prefix - suffix);
    fuzz::check(!removed.contains('\n'), "a write changes its key's line and nothing else",
                QString::fromLatin1(removed.toPercentEncoding()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t choice = data[0];
    const QByteArray before(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    saveFile(before);

    const sys::IniFile ini(iniPath());
    const NameList names = plainNames(before);
    readEverything(ini, names);
    fuzz::check(loadFile() == before, "reading leaves the file as it was");

    QList<QByteArray> valuesBefore;
    for (const auto &[section, key] : names)
        valuesBefore.append(ini.readBytes(section, key, "\x01 missing"));

    const QByteArray section = sectionToWrite(choice & 3, names);
    const QByteArray key = keyToWrite((choice >> 2) & 3, names);
    const QByteArray value = valuesToWrite().at(choice >> 4);
    sys::IniFile writer(iniPath());
    try {
        writer.writeBytes(section, key, value);
    } catch (const sys::FileError &) {
        fuzz::check(loadFile() == before, "a refused write leaves the file as it was");
        return 0;
    }
    fuzz::check(!fileCannotHold(value), "a value with a line break or a zero byte is refused");

    const QByteArray after = loadFile();
    fuzz::check(ini.readBytes(section, key, "\x01 missing") == trimBlanks(value),
                "a written key reads back its value",
                QString::fromLatin1((section + " " + key).toPercentEncoding()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        const auto &[otherSection, otherKey] = names.at(i);
        if (otherSection.compare(section, Qt::CaseInsensitive) == 0
            && otherKey.compare(key, Qt::CaseInsensitive) == 0)
            continue;
        fuzz::check(ini.readBytes(otherSection, otherKey, "\x01 missing") == valuesBefore.at(i),
                    "every other key keeps its value",
                    QString::fromLatin1((otherSection + " " + otherKey).toPercentEncoding()));
    }

    checkOnlyTheKeysLineChanged(before, after);
    writer.writeBytes(section, key, value);
    fuzz::check(loadFile() == after, "writing the same value again changes nothing");
    return 0;
}
