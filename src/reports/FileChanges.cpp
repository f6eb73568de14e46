/*
 * Makes file changes at once and records an undo action for each, which the destructor runs unless
 * keep() was called. An action is recorded only after its change succeeded, so a throw midway
 * leaves just the completed changes to undo. A removal is a rename, which keeps it reversible
 * until keep().
 */
#include "reports/FileChanges.h"

#include "platform/system/FileError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace reports {

namespace {

[[noreturn]] void fail(const QString &what, const QFile &file)
{
    throw sys::FileError(QStringLiteral("%1: %2").arg(what, file.errorString()));
}

void refuseExisting(const QString &path)
{
    if (QFileInfo::exists(path)) {
        throw sys::FileError(
                QStringLiteral("O arquivo \"%1\" já existe.").arg(QDir::toNativeSeparators(path)));
    }
}

/// A hidden name beside the file that nothing else uses.
QString asideName(const QString &path)
{
    const QFileInfo info(path);
    for (int n = 0;; ++n) {
        // Staying in the same folder keeps the rename on one file system. Process 812 removing
        // "a.rtm" tries ".a.rtm.excluindo-812-0", then the same name ending in 1 if that is taken.
        const QString candidate = info.dir().filePath(
                QStringLiteral(".%1.excluindo-%2-%3")
                        .arg(info.fileName())
                        .arg(QCoreApplication::applicationPid())
                        .arg(n));
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

} // namespace

FileChanges::~FileChanges()
{
    if (m_kept)
        return;
    // The order matters: after renaming A to B and copying C to A, the copy must go before B can
    // return to A, as QFile::rename does not overwrite. A failed undo step is not reported.
    for (auto it = m_undo.rbegin(); it != m_undo.rend(); ++it)
        (*it)();
}

void FileChanges::copy(const QString &from, const QString &to)
{
    refuseExisting(to);
    QFile source(from);
    if (!source.copy(to)) {
        fail(QStringLiteral("Não foi possível copiar \"%1\" para \"%2\"")
                     .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to)),
             source);
    }
    m_undo.push_back([to] { QFile::remove(to); });
}

void FileChanges::rename(const QString &from, const QString &to)
{
    refuseExisting(to);
    QFile file(from);
    if (!file.rename(to)) {
        fail(QStringLiteral("Não foi possível renomear \"%1\" para \"%2\"")
                     .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to)),
             file);
    }
    m_undo.push_back([from, to] { QFile::rename(to, from); });
}

void FileChanges::remove(const QString &path)
{
    const QString aside = asideName(path);
    QFile file(path);
    if (!file.rename(aside)) {
        fail(QStringLiteral("Não foi possível excluir \"%1\"").arg(QDir::toNativeSeparators(path)),
             file);
    }
    m_asides << aside;
    m_undo.push_back([path, aside] { QFile::rename(aside, path); });
}

void FileChanges::keep()
{
    // Set before the deletions, since a file deleted below can no longer be brought back. An aside
    // that cannot be deleted stays in the folder without an error.
    m_kept = true;
    for (const QString &aside : std::as_const(m_asides))
        QFile::remove(aside);
}

} // namespace reports
