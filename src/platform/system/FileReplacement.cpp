#include "platform/system/FileReplacement.h"

#include "platform/system/FileError.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sys {

namespace {

QString resolvedTarget(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return info.absoluteFilePath();
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

bool writeAll(int fd, const QByteArray &content)
{
    qsizetype done = 0;
    while (done < content.size()) {
        const ssize_t written = ::write(fd, content.constData() + done,
                                        size_t(content.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// Keeps the old file's mode and owner on the new one; errno set on failure.
bool takeOverAttributes(int fd, const QString &target)
{
    struct stat old = {};
    if (::stat(QFile::encodeName(target).constData(), &old) != 0)
        return errno == ENOENT;
    struct stat created = {};
    if (::fstat(fd, &created) != 0)
        return false;
    if ((created.st_uid != old.st_uid || created.st_gid != old.st_gid)
        && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        return false;
    }
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

} // namespace

FileReplacement::FileReplacement(const QString &path, const QByteArray &content)
    : m_target(resolvedTarget(path))
{
    const QFileInfo target(m_target);
    int fd = -1;
    // Opened with 0666 so that a new file gets the umask's mode, as any other.
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        m_temporary = target.absolutePath() + QStringLiteral("/.") + target.fileName()
                      + QLatin1Char('.')
                      + QString::number(QRandomGenerator::global()->generate(), 36);
        fd = ::open(QFile::encodeName(m_temporary).constData(),
                    O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int error = errno;
        m_temporary.clear();
        fail(error);
    }
    const bool written = writeAll(fd, content) && takeOverAttributes(fd, m_target)
                         && ::fsync(fd) == 0;
    const int error = errno;
    if (::close(fd) != 0 || !written)
        fail(written ? errno : error);
}

FileReplacement::~FileReplacement()
{
    if (!m_committed && !m_temporary.isEmpty())
        ::unlink(QFile::encodeName(m_temporary).constData());
}

void FileReplacement::commit()
{
    if (::rename(QFile::encodeName(m_temporary).constData(),
                 QFile::encodeName(m_target).constData()) != 0) {
        fail(errno);
    }
    m_committed = true;
    // The rename itself reaches the disk with the folder.
    const int folder = ::open(QFile::encodeName(QFileInfo(m_target).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

void FileReplacement::fail(int error)
{
    if (!m_committed && !m_temporary.isEmpty()) {
        ::unlink(QFile::encodeName(m_temporary).constData());
        m_temporary.clear();
    }
    throw FileError(QStringLiteral("Não foi possível gravar o arquivo %1: %2.")
                        .arg(QDir::toNativeSeparators(m_target), systemErrorText(error)));
}

} // namespace sys
