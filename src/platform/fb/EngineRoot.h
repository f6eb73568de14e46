#pragma once

#include <QString>
#include <QStringList>

namespace fb {

/// The Firebird root folder this process's embedded engine runs from.
///
/// The client library reads firebird.conf from the folder named by the
/// FIREBIRD variable when it starts. The system's own root leaves the engine in
/// its exclusive mode, which locks a database file to one process; ours says
/// ServerMode = Classic, so the desk, the suite's other programs and isql-fb
/// given the same FIREBIRD open one file at the same time. The root holds that
/// firebird.conf and links to every other entry of the system's root (engine
/// messages, plugins, character sets), and is brought up to date at each start.
class EngineRoot
{
public:
    struct Settings
    {
        QString serverMode;
        int cachePages = 0;
    };

    /// Pages of cache for each attachment in the shared mode (8 KB pages: 16 MB).
    static constexpr int kSharedCachePages = 2048;
    static Settings sharedSettings() { return {QStringLiteral("Classic"), kSharedCachePages}; }

    /// ~/.local/share/velmaro/firebird: one root for all the suite's programs.
    static QString defaultPath();
    /// Folders where the system's Firebird root may be, found beside the client
    /// library in use (Debian keeps it in <multiarch lib>/firebird/3.0).
    static QStringList systemCandidates();
    /// The first candidate holding the embedded engine; throws fb::Error when none does.
    static QString findSystemRoot(const QStringList &candidates);
    /// Creates or refreshes a root at \a root. Safe against other processes doing
    /// the same at once: every file and link is replaced by an atomic rename.
    static void write(const QString &root, const QString &systemRoot, const Settings &settings);

    /// The root of this process, prepared before the client library starts
    /// (fb::master() asks for it first). A FIREBIRD already set is kept as it is.
    static const EngineRoot &forProcess();

    /// The folder FIREBIRD names; empty when none could be prepared.
    QString path() const { return m_path; }
    /// Throws fb::Error with the reason a local database cannot be opened.
    void requireEmbedded() const;

private:
    static EngineRoot prepare();

    QString m_path;
    QString m_problem;
};

} // namespace fb
