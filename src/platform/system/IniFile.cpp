#include "platform/system/IniFile.h"

#include "platform/system/FileReplacement.h"
#include "platform/system/IniDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sys {

namespace {

/// The file's bytes, or why there are none.
struct FileContent
{
    bool exists = false;
    QByteArray bytes;
    QString problem; ///< why an existing file cannot be read, else empty
};

QString displayPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString lineBreakRefusal(const QByteArray &key, const QString &path)
{
    return QStringLiteral("O valor de \"%1\" não pode ser gravado em %2: contém uma quebra de "
                          "linha ou um caractere nulo.")
        .arg(QString::fromLatin1(key), displayPath(path));
}

QByteArray readAll(int fd, int *error)
{
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            *error = errno;
        if (got <= 0)
            return bytes;
        bytes.append(buffer, got);
    }
}

// Anything at the path, even what cannot be looked into, is there.
bool isThere(int statResult)
{
    return statResult == 0 || (errno != ENOENT && errno != ENOTDIR);
}

FileContent readFile(const QString &path)
{
    FileContent content;
    const QByteArray name = QFile::encodeName(path);
    struct stat status = {};
    const int statResult = ::stat(name.constData(), &status);
    content.exists = isThere(statResult);
    if (statResult != 0) {
        if (content.exists)
            content.problem = systemErrorText(errno);
        return content;
    }
    if (S_ISDIR(status.st_mode)) {
        content.problem = systemErrorText(EISDIR);
        return content;
    }
    if (!S_ISREG(status.st_mode)) {
        content.problem = QStringLiteral("não é um arquivo comum");
        return content;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        content.problem = systemErrorText(errno);
        return content;
    }
    int error = 0;
    content.bytes = readAll(fd, &error);
    ::close(fd);
    if (error != 0) {
        content.problem = systemErrorText(error);
        content.bytes.clear();
    } else if (content.bytes.startsWith("\xFF\xFE") || content.bytes.startsWith("\xFE\xFF")) {
        // Read as bytes it would look empty, and a write would mix encodings.
        content.problem = QStringLiteral("está gravado em UTF-16, e o sistema lê arquivos INI "
                                         "em ANSI (Windows-1252)");
        content.bytes.clear();
    }
    return content;
}

QString unreadableText(const QString &path, const QString &problem)
{
    return QStringLiteral("Não foi possível ler o arquivo de configuração %1: %2.")
        .arg(displayPath(path), problem);
}

std::optional<QByteArray> lookUp(const QString &path, const QByteArray &section,
                                 const QByteArray &key)
{
    return IniDocument(readFile(path).bytes).value(section, key);
}

bool isWritableName(const QByteArray &name, char forbidden)
{
    return !name.isEmpty() && !name.contains('\n') && !name.contains('\r')
           && !name.contains('\0') && !name.contains(forbidden);
}

} // namespace

IniFile::IniFile(const QString &path)
    : m_path(path)
{}

bool IniFile::exists() const
{
    struct stat status = {};
    return isThere(::stat(QFile::encodeName(m_path).constData(), &status));
}

void IniFile::checkReadable() const
{
    const FileContent content = readFile(m_path);
    if (!content.problem.isEmpty())
        throw FileError(unreadableText(m_path, content.problem));
}

QByteArray IniFile::readBytes(const QByteArray &section, const QByteArray &key,
                              const QByteArray &defaultValue) const
{
    return lookUp(m_path, section, key).value_or(defaultValue);
}

void IniFile::writeBytes(const QByteArray &section, const QByteArray &key,
                         const QByteArray &value)
{
    if (value.contains('\0') || value.contains('\n') || value.contains('\r'))
        throw FileError(lineBreakRefusal(key, m_path));
    if (!isWritableName(section, ']') || !isWritableName(key, '=')) {
        throw FileError(QStringLiteral("A seção \"%1\" ou a chave \"%2\" não pode ser gravada "
                                       "em %3.")
                            .arg(QString::fromLatin1(section), QString::fromLatin1(key),
                                 displayPath(m_path)));
    }
    const FileContent content = readFile(m_path);
    if (!content.problem.isEmpty())
        throw FileError(unreadableText(m_path, content.problem));
    // Replacing the file through a rename would get past its read-only mode.
    if (content.exists && ::access(QFile::encodeName(m_path).constData(), W_OK) != 0) {
        throw FileError(QStringLiteral("Não foi possível gravar o arquivo %1: o arquivo é "
                                       "somente leitura.")
                            .arg(displayPath(m_path)));
    }

    IniDocument document(content.bytes);
    document.setValue(section, key, value);
    if (content.exists && document.bytes() == content.bytes)
        return;

    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder)) {
        throw FileError(QStringLiteral("Não foi possível criar a pasta %1.")
                            .arg(displayPath(folder)));
    }
    FileReplacement replacement(m_path, document.bytes());
    replacement.commit();
}

QString IniFile::readString(const QString &section, const QString &key,
                            const QString &defaultValue) const
{
    const auto value = lookUp(m_path, section.toLatin1(), key.toLatin1());
    return value ? QString::fromLatin1(*value) : defaultValue;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    if (const QString refusal = valueRefusal(key, value); !refusal.isEmpty())
        throw FileError(refusal);
    writeBytes(section.toLatin1(), key.toLatin1(), value.toLatin1());
}

QString IniFile::valueRefusal(const QString &key, const QString &value) const
{
    // The file holds one byte per character; anything wider would come back as "?".
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c.unicode() <= 0xFF)
            continue;
        const bool pair = c.isHighSurrogate() && i + 1 < value.size();
        return QStringLiteral("O valor de \"%1\" não pode ser gravado em %2: contém o caractere "
                              "\"%3\", que o arquivo não aceita.")
            .arg(key, displayPath(m_path), value.mid(i, pair ? 2 : 1));
    }
    if (value.contains(QChar(0)) || value.contains(QLatin1Char('\n'))
        || value.contains(QLatin1Char('\r')))
        return lineBreakRefusal(key.toLatin1(), m_path);
    return {};
}

int IniFile::readInt(const QString &section, const QString &key, int defaultValue) const
{
    bool ok = false;
    const int value = readString(section, key).trimmed().toInt(&ok);
    return ok ? value : defaultValue;
}

void IniFile::writeInt(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

bool IniFile::hasKey(const QString &section, const QString &key) const
{
    return lookUp(m_path, section.toLatin1(), key.toLatin1()).has_value();
}

QString iniFilePath()
{
    const QString fromEnvironment = qEnvironmentVariable("VELMARO_INI");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/velmaro/VELMARO.Ini");
}

bool iniFileExists()
{
    return IniFile(iniFilePath()).exists();
}

QString iniRead(const QString &section, const QString &key, const QString &defaultValue)
{
    return IniFile(iniFilePath()).readString(section, key, defaultValue);
}

void iniWrite(const QString &section, const QString &key, const QString &value)
{
    IniFile(iniFilePath()).writeString(section, key, value);
}

} // namespace sys
