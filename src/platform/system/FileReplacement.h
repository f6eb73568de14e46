#pragma once

#include <QByteArray>
#include <QString>

namespace sys {

/// New content for a file, written to a temporary file in the same folder and
/// put in the file's place with one atomic rename: until commit() the file
/// stays as it was, and a crash on the way leaves it whole (at most a stray
/// hidden temporary file beside it). A replaced file keeps its mode and owner;
/// a new one takes the usual mode (0666 less the umask). A symbolic link is
/// followed: its target is replaced, the link stays.
class FileReplacement
{
public:
    /// Writes and flushes the temporary file. Throws FileError naming the file,
    /// also when the old file's owner cannot be kept.
    FileReplacement(const QString &path, const QByteArray &content);
    /// Removes the temporary file unless committed.
    ~FileReplacement();
    FileReplacement(const FileReplacement &) = delete;
    FileReplacement &operator=(const FileReplacement &) = delete;

    /// Renames the temporary file over the file. Throws FileError.
    void commit();

private:
    [[noreturn]] void fail(int error);

    QString m_target;
    QString m_temporary;
    bool m_committed = false;
};

} // namespace sys
