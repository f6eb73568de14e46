#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace fb {
class Attachment;
class Transaction;
} // namespace fb

namespace dbupgrade {

struct UpgradeStep;

/// What an upgrade tells while it runs, and how it is asked to stop.
struct UpgradeObserver
{
    /// The work under way, and how far it is (\a total 0: not counted).
    std::function<void(const QString &text, qint64 done, qint64 total)> progress;
    /// Asked between statements and between the parts of a fill: true stops
    /// the upgrade there, to be resumed by the next run.
    std::function<bool()> stopRequested;
};

/// Brings a database to the latest version through the numbered steps.
///
/// The version is the highest step recorded as finished in VERSAODORVANE (0
/// when the table is missing: a database of the suite or of a version before
/// the table). A step runs its statements in order, committing after each
/// definition (the engine commits DDL on its own terms), and is recorded as
/// finished in the same transaction as its last statement. Every statement
/// is judged first (StepStatement), so a step that was stopped or killed half
/// way runs again from its start and does only what is still missing, and a
/// fill resumes after the last part it committed. A step that finds all its
/// objects in place fills nothing: they came with the schema, or with a later
/// program, and their triggers have kept the derived table from its start.
class SchemaUpgrade
{
public:
    explicit SchemaUpgrade(fb::Attachment &attachment, QString program = {});

    /// The database's version; 0 without the version table.
    int version();
    /// For each step the database has not finished: "passo N (nome): what is
    /// missing". Changes nothing. Empty when the database is up to date.
    QStringList lacking();

    enum class Outcome { Finished, Stopped };
    /// Runs every step after version(). Throws fb::Error naming the step that
    /// failed; the steps before it stay done. A database newer than this
    /// program is refused (fb::Error) without a write.
    Outcome run(const UpgradeObserver &observer = {});

    /// Records every step as done: for a database just made from db/schema.sql,
    /// which holds what the steps make.
    void recordCreated();

    /// The database's other connections, one line each for a person (the
    /// computer and user, the program when the engine knows it).
    QStringList otherConnections();

private:
    bool hasVersionTable(fb::Transaction &transaction);
    /// What the step's objects lack in the database; \a fillsTable, when
    /// given, gets the table its fill reads.
    QStringList objectsLacking(fb::Transaction &transaction, const UpgradeStep &step,
                               QString *fillsTable);
    Outcome runStep(int index, const UpgradeObserver &observer);
    Outcome runFill(int step, const class StepStatement &fill, const UpgradeObserver &observer,
                    fb::Transaction &transaction);
    void prepareFill(fb::Transaction &transaction, const UpgradeStep &step);
    void recordFinished(fb::Transaction &transaction, int step, const QString &name);

    fb::Attachment &m_attachment;
    QString m_program;
    bool m_fillNeeded = false;
};

/// "O banco de dados está na versão N, mais nova que a deste programa (M)...":
/// the refusal of a database a newer program has upgraded.
QString newerDatabaseText(int databaseVersion, int programVersion);

} // namespace dbupgrade
