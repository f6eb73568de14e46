#pragma once

#include "platform/system/FileError.h"

#include <QByteArray>
#include <QString>

namespace sys {

/// One Windows-style INI file shared with the suite's other programs. Section and
/// key names are case-insensitive; values are kept as raw bytes, so a scrambled
/// password survives. The QString API maps one character to one byte (Latin-1),
/// as the suite's file is a Windows-ANSI file. Of duplicate keys the first one
/// is read and written, as in Windows (see IniDocument).
///
/// Every call reads the file afresh and every write saves it at once, because
/// other programs read and write the same file while this one runs. A write
/// changes its key's line and nothing else, and replaces the file atomically,
/// keeping its mode and owner (see FileReplacement).
class IniFile
{
public:
    explicit IniFile(const QString &path);

    QString path() const { return m_path; }
    /// True when anything is at the path, also a file that cannot be read or a
    /// folder: only a missing file counts as missing.
    bool exists() const;
    /// Throws FileError naming the file and why it cannot be read (no
    /// permission, a folder, a UTF-16 file). A missing file passes.
    void checkReadable() const;

    /// The value, or defaultValue when the file, section or key is missing or
    /// the file cannot be read. A missing file is not created.
    QByteArray readBytes(const QByteArray &section, const QByteArray &key,
                         const QByteArray &defaultValue = {}) const;
    /// Writes one value and saves, creating the file and its folder when needed.
    /// Throws FileError when the file cannot be read or written or the value
    /// holds a line break or a zero byte (the file format cannot keep those).
    void writeBytes(const QByteArray &section, const QByteArray &key, const QByteArray &value);

    QString readString(const QString &section, const QString &key,
                       const QString &defaultValue = {}) const;
    /// Also throws FileError for a character outside Latin-1.
    void writeString(const QString &section, const QString &key, const QString &value);
    /// Why writeString() would refuse \a value for \a key (a character outside
    /// Latin-1, a line break, a zero byte), naming the key, the file and the
    /// character; empty when it would write it.
    QString valueRefusal(const QString &key, const QString &value) const;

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
