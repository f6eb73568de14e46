#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace reports {

/// Changes to files that are undone, the last first, unless kept: the file
/// half of a piece of work whose database half may still fail. Each change
/// throws sys::FileError naming the files when it cannot be made.
class FileChanges
{
public:
    FileChanges() = default;
    ~FileChanges();
    FileChanges(const FileChanges &) = delete;
    FileChanges &operator=(const FileChanges &) = delete;

    /// Copies \a from to \a to, which must not exist yet.
    void copy(const QString &from, const QString &to);
    /// Renames \a from to \a to, which must not exist yet.
    void rename(const QString &from, const QString &to);
    /// Takes the file away: it is moved aside until keep() deletes it.
    void remove(const QString &path);
    /// The changes stay.
    void keep();

private:
    std::vector<std::function<void()>> m_undo;
    QStringList m_asides;
    bool m_kept = false;
};

} // namespace reports
