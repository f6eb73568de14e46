#pragma once

#include <QHash>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace fb { struct ConnectParams; class Transaction; }

/// Kills a desk at work over and over and checks the database after each kill.
///
/// The worker (tests/crash/CrashWork.cpp) saves orders with lines and bills
/// them in a loop on a database of the harness's own. At a random moment after
/// it starts working the harness kills it with SIGKILL, or kills the Firebird
/// server it works through: a private server on a free loopback port with a
/// root of its own (scripts/firebird-server.sh prepares it), started again
/// after each kill. Then the database must open, pass gfix's full validation,
/// find every row through each index, hold no half-written work, and hold
/// every order the worker reported saved or billed before it died. Nothing the
/// harness started outlives it.
class CrashHarness
{
public:
    enum class Victim { Worker, Server };

    struct Report
    {
        int points = 0;
        int saved = 0;  ///< orders the worker reported saved, over all points
        int billed = 0; ///< orders it reported billed
        /// How many validations gave each kind of gfix warning ("database page
        /// warnings": orphan pages, "pointer page warnings": stale hint bits,
        /// "index page warnings": an orphan child page of an index).
        QMap<QString, int> warnings;
        qint64 elapsedMs = 0;
        quint32 seed = 0;
        /// What the checks found, each prefixed by its kill point; empty when
        /// the database came through every kill whole.
        QStringList findings;
    };

    /// \a maxDelayMs: the kill comes between 0 and this many milliseconds
    /// after the worker starts working. \a seed makes the moments repeatable.
    CrashHarness(Victim victim, int maxDelayMs, quint32 seed);
    ~CrashHarness();
    CrashHarness(const CrashHarness &) = delete;
    CrashHarness &operator=(const CrashHarness &) = delete;

    Report run(int points);

    /// "nenhum", or each kind of warning with its count of validations.
    static QString describe(const QMap<QString, int> &warnings);

private:
    fb::ConnectParams params() const;
    QString address() const;
    void startServer();
    void stopServer();
    /// Runs the worker until the kill; returns false when it never got to work.
    bool killWorkerAtRandom(QStringList &findings, const QString &point);
    void takeWorkerLines(const QByteArray &output);
    /// gfix -v -full, the checks of halfWrittenWork(), the stock and what was
    /// reported durable since the last check (all of it when \a everything).
    QStringList check(bool everything);
    QStringList validate();
    /// The rows of each single-column index's table that a look-up through
    /// the index does not find.
    static QStringList rowsIndexesMiss(fb::Transaction &transaction);

    Victim m_victim;
    int m_maxDelayMs;
    QRandomGenerator m_random;
    quint32 m_seed;
    QTemporaryDir m_dir;
    QString m_database;
    QString m_password;
    QString m_serverRoot;
    quint16 m_port = 0;
    std::unique_ptr<QProcess> m_server;
    QHash<int, int> m_saved;   ///< order -> lines, as reported
    QSet<int> m_billed;
    QMap<QString, int> m_warnings;
    QList<int> m_uncheckedSaved;
    QList<int> m_uncheckedBilled;
};
