#include "DatabaseBuild.h"

#include "BuildInterruption.h"
#include "ScriptRunner.h"

#include "platform/fb/Attachment.h"
#include "platform/fb/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace dbscript {

namespace {

constexpr int kBuildCachePages = 16384; // 128 MB of 8 KB pages

fb::Error existsError(const QString &target)
{
    return fb::Error(QStringLiteral("O arquivo já existe: %1").arg(target));
}

/// Renames without ever replacing a file that is already at \a target.
void moveIntoPlace(const QString &partial, const QString &target)
{
    const QByteArray from = QFile::encodeName(partial);
    const QByteArray to = QFile::encodeName(target);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return;
    // File systems without the no-replace rename: a hard link fails the same way.
    if ((errno == EINVAL || errno == ENOSYS) && ::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return;
    }
    if (errno == EEXIST)
        throw existsError(target);
    throw fb::Error(QStringLiteral("Não foi possível gravar %1: %2")
                        .arg(target, QString::fromLocal8Bit(std::strerror(errno))));
}

/// Takes the unfinished database away; the engine's drop first, since it also
/// forgets the file's locks, then whatever is left on disk.
void discard(std::unique_ptr<fb::Attachment> &attachment, const QString &partial)
{
    if (attachment && attachment->isConnected()) {
        try {
            attachment->dropDatabase();
        } catch (const fb::Error &) {
            attachment.reset();
        }
    }
    QFile::remove(partial);
}

} // namespace

QString partialPathFor(const QString &target)
{
    return QStringLiteral("%1.parcial-%2").arg(target).arg(QCoreApplication::applicationPid());
}

void buildDatabase(const QString &target, const std::function<void(fb::Attachment &)> &fill)
{
    const QFileInfo info(target);
    if (info.exists() || info.isSymLink())
        throw existsError(target);
    if (!info.absoluteDir().exists())
        throw fb::Error(QStringLiteral("A pasta não existe: %1").arg(info.absolutePath()));
    const QString partial = partialPathFor(target);
    BuildInterruption interruption;
    std::unique_ptr<fb::Attachment> attachment;
    try {
        // Until the file is complete its pages need not wait for the disk: a
        // build that fails is thrown away. A large cache spares rereading them.
        fb::ConnectParams building = localParams(partial);
        building.forcedWrites = false;
        building.cachePages = kBuildCachePages;
        attachment = fb::Attachment::create(building);
        interruption.watch(*attachment);
        fill(*attachment);
        interruption.stop();
        if (interruption.signal())
            throw BuildInterrupted{interruption.signal()};
        attachment->disconnect();
        fb::ConnectParams finished = localParams(partial);
        finished.forcedWrites = true;
        fb::Attachment::connect(finished)->disconnect();
        moveIntoPlace(partial, target);
    } catch (...) {
        interruption.stop();
        discard(attachment, partial);
        if (interruption.signal())
            throw BuildInterrupted{interruption.signal()};
        throw;
    }
}

} // namespace dbscript
