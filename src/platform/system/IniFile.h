#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace sys {

/// A file that could not be written; what() is a Portuguese text naming the file.
class FileError : public std::runtime_error
{
public:
    explicit FileError(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

/// One Windows-style INI file shared with the suite's other programs. Section and
/// key names are case-insensitive; values are kept as raw bytes, so a scrambled
/// password survives. The QString API maps one character to one byte (Latin-1),
/// as the suite's file is a Windows-ANSI file.
///
/// Every call reads the file afresh and every write saves it at once, because
/// other programs read and write the same file while this one runs.
class IniFile
{
public:
    explicit IniFile(const QString &path);

    QString path() const { return m_path; }
    bool exists() const;

    /// The value, or defaultValue when the file, section or key is missing.
    /// A missing file is not created.
    QByteArray readBytes(const QByteArray &section, const QByteArray &key,
                         const QByteArray &defaultValue = {}) const;
    /// Writes one value and saves, creating the file and its folder when needed.
    /// Throws FileError when the file cannot be written or the value holds a
    /// line break or a zero byte (the file format cannot keep those).
    void writeBytes(const QByteArray &section, const QByteArray &key, const QByteArray &value);

    QString readString(const QString &section, const QString &key,
                       const QString &defaultValue = {}) const;
    /// Also throws FileError for a character outside Latin-1.
    void writeString(const QString &section, const QString &key, const QString &value);

    /// defaultValue when the key is missing or does not hold a whole number.
    int readInt(const QString &section, const QString &key, int defaultValue = 0) const;
    void writeInt(const QString &section, const QString &key, int value);

    bool hasKey(const QString &section, const QString &key) const;

private:
    QString m_path;
};

/// The suite's INI file: $VELMARO_INI when set, else VELMARO.Ini in the
/// "velmaro" folder of the user's configuration location.
QString iniFilePath();
bool iniFileExists();
QString iniRead(const QString &section, const QString &key, const QString &defaultValue = {});
void iniWrite(const QString &section, const QString &key, const QString &value);

} // namespace sys
