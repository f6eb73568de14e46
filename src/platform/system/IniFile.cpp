#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

// Bytes stay bytes: the suite's file is Windows-ANSI, not UTF-8.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <string>

namespace sys {

FileError::FileError(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{}

namespace {

// Raw bytes in and out: no UTF-8 conversion, no multi-key or multi-line values.
void load(CSimpleIniA &ini, const QString &path)
{
    ini.SetUnicode(false);
    ini.SetMultiKey(false);
    ini.SetMultiLine(false);
    ini.SetSpaces(false);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray content = file.readAll();
    ini.LoadData(content.constData(), size_t(content.size()));
}

QString displayPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

IniFile::IniFile(const QString &path)
    : m_path(path)
{}

bool IniFile::exists() const
{
    return QFileInfo(m_path).isFile();
}

QByteArray IniFile::readBytes(const QByteArray &section, const QByteArray &key,
                              const QByteArray &defaultValue) const
{
    CSimpleIniA ini;
    load(ini, m_path);
    const char *value = ini.GetValue(section.constData(), key.constData(), nullptr);
    return value ? QByteArray(value) : defaultValue;
}

void IniFile::writeBytes(const QByteArray &section, const QByteArray &key,
                         const QByteArray &value)
{
    if (value.contains('\0') || value.contains('\n') || value.contains('\r')) {
        throw FileError(QStringLiteral("O valor de \"%1\" não pode ser gravado em %2: "
                                       "contém uma quebra de linha ou um caractere nulo.")
                            .arg(QString::fromLatin1(key), displayPath(m_path)));
    }
    CSimpleIniA ini;
    load(ini, m_path);
    if (ini.SetValue(section.constData(), key.constData(), value.constData()) < 0) {
        throw FileError(QStringLiteral("Não foi possível gravar em %1.")
                            .arg(displayPath(m_path)));
    }
    std::string content;
    ini.Save(content);

    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder)) {
        throw FileError(QStringLiteral("Não foi possível criar a pasta %1.")
                            .arg(displayPath(folder)));
    }
    // Written whole or not at all: the other programs never see half a file.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(content.data(), qint64(content.size())) != qint64(content.size())
        || !file.commit()) {
        throw FileError(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                            .arg(displayPath(m_path), file.errorString()));
    }
}

QString IniFile::readString(const QString &section, const QString &key,
                            const QString &defaultValue) const
{
    CSimpleIniA ini;
    load(ini, m_path);
    const char *value = ini.GetValue(section.toLatin1().constData(),
                                     key.toLatin1().constData(), nullptr);
    return value ? QString::fromLatin1(value) : defaultValue;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    // The file holds one byte per character; anything wider would come back as "?".
    for (const QChar c : value) {
        if (c.unicode() > 0xFF) {
            throw FileError(QStringLiteral("O valor de \"%1\" não pode ser gravado em %2: "
                                           "contém o caractere \"%3\", que o arquivo não "
                                           "aceita.")
                                .arg(key, displayPath(m_path), QString(c)));
        }
    }
    writeBytes(section.toLatin1(), key.toLatin1(), value.toLatin1());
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
    CSimpleIniA ini;
    load(ini, m_path);
    return ini.GetValue(section.toLatin1().constData(), key.toLatin1().constData(), nullptr)
           != nullptr;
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
