/*
 * Brings a database up to the program's version by running numbered steps, and records them in the
 * table VERSAODORVANE. The version is the highest step with an end time; run() starts after it and
 * runStep makes only the objects that are lacking. Steps that fill a derived table work through
 * the keys in parts and save the last key done, so a later run can resume. prepareFill decides
 * whether a fill is owed and leaves the answer in m_fillNeeded for runStep.
 */
#include "upgrade/SchemaUpgrade.h"

#include "upgrade/SqlScript.h"
#include "upgrade/StepStatement.h"
#include "upgrade/UpgradeSteps.h"

#include "platform/fb/Attachment.h"
#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

#include <QCoreApplication>

namespace dbupgrade {

using dbscript::isCommit;
using dbscript::isDdl;
using dbscript::isToolCommand;

namespace {

QString stepLabel(const UpgradeStep &step)
{
    return QStringLiteral("passo %1 (%2)").arg(step.number).arg(step.name);
}

// Both callbacks of the observer are optional: without progress nothing is reported, and without
// stopRequested the work is never asked to stop.
void report(const UpgradeObserver &observer, const QString &text, qint64 done, qint64 total)
{
    if (observer.progress)
        observer.progress(text, done, total);
}

bool stopRequested(const UpgradeObserver &observer)
{
    return observer.stopRequested && observer.stopRequested();
}

} // namespace

QString newerDatabaseText(int databaseVersion, int programVersion)
{
    return QStringLiteral("O banco de dados está na versão %1, mais nova que a deste programa "
                          "(versão %2): um programa mais novo já o atualizou.\n"
                          "Instale nesta estação a versão atual do programa. O banco de dados "
                          "não foi alterado.")
        .arg(databaseVersion)
        .arg(programVersion);
}

// Keeps a reference to the attachment, which must outlive this object. The program name ends up in
// the PROGRAMA column through recordFinished.
SchemaUpgrade::SchemaUpgrade(fb::Attachment &attachment, QString program)
    : m_attachment(attachment)
    , m_program(program.isEmpty() ? QCoreApplication::applicationName() : std::move(program))
{
}

// The query yields a row only when the table exists, so a null value means it does not.
bool SchemaUpgrade::hasVersionTable(fb::Transaction &transaction)
{
    return !fb::selectValue(transaction,
                            QStringLiteral("SELECT 1 FROM RDB$RELATIONS "
                                           "WHERE RDB$RELATION_NAME = 'VERSAODORVANE'"))
                .isNull();
}

// A database without the table counts as version 0. Steps with no end time are left out: with
// steps 1 to 5 finished and 6 begun, the result is 5.
int SchemaUpgrade::version()
{
    fb::Transaction transaction(m_attachment);
    transaction.start();
    if (!hasVersionTable(transaction))
        return 0;
    return fb::selectValue(transaction,
                           QStringLiteral("SELECT COALESCE(MAX(PASSO), 0) FROM VERSAODORVANE "
                                          "WHERE FIM IS NOT NULL"))
        .toInt();
}

// Collects a text for each object of the step that is missing, leaving commits and tool commands
// aside. A fill statement makes no object, so it is only noted through fillsTable, which may be
// null when the caller does not care.
QStringList SchemaUpgrade::objectsLacking(fb::Transaction &transaction, const UpgradeStep &step,
                                          QString *fillsTable)
{
    QStringList lacks;
    for (const QString &sql : step.statements) {
        if (isCommit(sql) || isToolCommand(sql))
            continue;
        const StepStatement statement(sql);
        if (statement.kind() == StepStatement::Kind::Fill) {
            if (fillsTable)
                *fillsTable = statement.table();
            continue;
        }
        // Objects of earlier statements of the step may be missing too: what
        // refers to them cannot be judged, and is missing as well.
        try {
            if (const QString lack = statement.lack(transaction); !lack.isEmpty())
                lacks << lack;
        } catch (const fb::Error &) {
            lacks << QStringLiteral("falta %1").arg(statement.objectName());
        }
    }
    return lacks;
}

// Describes the steps above the current version, one line each, for the check command. A step gets
// a line even when its objects are all there, because it has not been recorded as finished.
QStringList SchemaUpgrade::lacking()
{
    const int current = version();
    QStringList lines;
    fb::Transaction transaction(m_attachment);
    transaction.start();
    for (const UpgradeStep &step : upgradeSteps()) {
        if (step.number <= current)
            continue;
        QString fillsTable;
        QStringList lacks = objectsLacking(transaction, step, &fillsTable);
        // Finished steps were passed over above, so a row found here belongs to a step that began
        // its fill and did not end it.
        const bool fillStarted
            = hasVersionTable(transaction)
              && !fb::selectValue(transaction,
                                  QStringLiteral("SELECT 1 FROM VERSAODORVANE WHERE PASSO = :P"),
                                  {{QStringLiteral("P"), step.number}})
                      .isNull();
        // The fill is owed under the same conditions prepareFill uses: the step's row exists or
        // objects are missing. If neither holds, the derived table is taken as complete.
        if (!fillsTable.isEmpty() && (fillStarted || !lacks.isEmpty()))
            lacks << QStringLiteral("falta preencher o que deriva da tabela %1").arg(fillsTable);
        if (lacks.isEmpty())
            lacks << QStringLiteral("não registrado como feito");
        lines << stepLabel(step) + QStringLiteral(": ") + lacks.join(QStringLiteral("; "));
    }
    return lines;
}

SchemaUpgrade::Outcome SchemaUpgrade::run(const UpgradeObserver &observer)
{
    const int current = version();
    // Refuses before any statement runs, so an older program does not alter a newer database.
    if (current > latestVersion())
        throw fb::Error(newerDatabaseText(current, latestVersion()));
    const QList<UpgradeStep> &steps = upgradeSteps();
    // Step n sits at index n - 1, so version 5 starts at index 5, which is step 6. This needs the
    // steps numbered from 1 without gaps; runFill relies on it too.
    for (int index = current; index < steps.size(); ++index) {
        if (runStep(index, observer) == Outcome::Stopped)
            return Outcome::Stopped;
    }
    return Outcome::Finished;
}

// Runs one step and records it as finished. When it stops or fails midway, what was committed
// stays, and the next run takes the step from its first statement again, passing over objects that
// now exist.
SchemaUpgrade::Outcome SchemaUpgrade::runStep(int index, const UpgradeObserver &observer)
{
    const UpgradeStep &step = upgradeSteps().at(index);
    const QString label = QStringLiteral("Atualizando o banco de dados: ") + stepLabel(step);
    fb::Transaction transaction(m_attachment);
    transaction.start();
    QString running;
    try {
        const bool fills
            = std::any_of(step.statements.cbegin(), step.statements.cend(), [](const QString &sql) {
                  return StepStatement(sql).kind() == StepStatement::Kind::Fill;
              });
        // Must come before the loop: once the objects are made, nothing would show that the fill
        // is still owed. It reads VERSAODORVANE, so a step with a fill needs that table to exist
        // already.
        if (fills)
            prepareFill(transaction, step);
        for (int i = 0; i < step.statements.size(); ++i) {
            if (stopRequested(observer))
                return Outcome::Stopped;
            const QString &sql = step.statements.at(i);
            // Remembered for the error text in the catch block below.
            running = sql;
            report(observer, label, i, step.statements.size());
            if (isCommit(sql)) {
                // A new transaction starts at once, because the code after this point expects an
                // active one.
                transaction.commit();
                transaction.start();
                continue;
            }
            if (isToolCommand(sql))
                continue;
            const StepStatement statement(sql);
            if (statement.kind() == StepStatement::Kind::Fill) {
                // When prepareFill found nothing owed, the statement is passed over and the
                // derived table stays as it is.
                if (m_fillNeeded
                    && runFill(step.number, statement, observer, transaction) == Outcome::Stopped)
                    return Outcome::Stopped;
                continue;
            }
            if (statement.kind() != StepStatement::Kind::Other) {
                // An object already in place needs nothing; otherwise repair() supplies the SQL to
                // run in place of the step's own text.
                if (statement.lack(transaction).isEmpty())
                    continue;
                m_attachment.executeImmediate(transaction, statement.repair(transaction));
            } else {
                // Statements of this kind have no test for being done, so they run again whenever
                // the step is repeated. A new step should hold only ones that bear that.
                m_attachment.executeImmediate(transaction, sql);
            }
            if (isDdl(sql)) {
                // Firebird carries out DDL at the commit, so later statements of the step can rely
                // on the object only from here.
                transaction.commit();
                transaction.start();
            }
        }
        // From here an error comes from the recording, so the message should not quote the step's
        // last statement.
        running.clear();
        // Shares a transaction with whatever the step has not yet committed, so that work and the
        // finished mark take effect together.
        recordFinished(transaction, step.number, step.name);
        transaction.commit();
    } catch (const fb::Error &error) {
        QString text = QStringLiteral("A atualização do banco de dados parou no %1: %2")
                           .arg(stepLabel(step), error.message());
        if (!running.isEmpty())
            text += QStringLiteral("\n\n") + running.left(300);
        // Keeps the original codes and database text, so callers can still tell errors apart by
        // them.
        throw fb::Error(text, error.sqlCode(), error.gdsCode(), error.databaseText());
    }
    report(observer, label, step.statements.size(), step.statements.size());
    return Outcome::Finished;
}

// Fills a derived table in key ranges of partSize(), going on after the last key saved. With keys
// 1 to 2500 and parts of 1000 the ranges are 1-1000, 1001-2000 and 2001-3000; if 2000 was saved,
// only the third one runs.
SchemaUpgrade::Outcome SchemaUpgrade::runFill(int step, const StepStatement &fill,
                                              const UpgradeObserver &observer,
                                              fb::Transaction &transaction)
{
    const QVariantMap stepParam{{QStringLiteral("P"), step}};
    const QVariant filled = fb::selectValue(
        transaction, QStringLiteral("SELECT PREENCHIDOATE FROM VERSAODORVANE WHERE PASSO = :P"),
        stepParam);
    fb::Statement range(
        transaction,
        QStringLiteral("SELECT MIN(%1), MAX(%1) FROM %2").arg(fill.keyColumn(), fill.table()));
    range.execute();
    range.fetch();
    // MIN over an empty table still returns a row, holding null, so the null test tells an empty
    // table from one whose lowest key is 0.
    const bool empty = range.isNull(0);
    const qint64 first = range.value(0).toLongLong();
    const qint64 last = range.value(1).toLongLong();
    range.close();
    if (empty)
        return Outcome::Finished;
    const QString text = QStringLiteral("Preenchendo %1 a partir de %2")
                             .arg(upgradeSteps().at(step - 1).name, fill.table());
    // This is the span of the keys, not the number of rows, so gaps in the keys make the progress
    // an estimate.
    const qint64 total = last - first + 1;
    fb::Statement part(transaction, fill.partSql());
    fb::Statement progress(
        transaction,
        QStringLiteral("UPDATE VERSAODORVANE SET PREENCHIDOATE = :ATE WHERE PASSO = :P"));
    // A null mark means no part was done yet. The maximum keeps the start from falling below the
    // lowest key present.
    qint64 from = filled.isNull() ? first : qMax(first, filled.toLongLong() + 1);
    while (from <= last) {
        report(observer, text, from - first, total);
        if (stopRequested(observer))
            return Outcome::Stopped;
        const qint64 to = from + fill.partSize() - 1;
        part.setParam(QStringLiteral("PRIMEIRO"), from);
        part.setParam(QStringLiteral("ULTIMO"), to);
        part.execute();
        progress.setParam(QStringLiteral("ATE"), to);
        progress.setParam(QStringLiteral("P"), step);
        progress.execute();
        // Commits the part together with its mark, so an interruption loses at most the range in
        // hand and none is applied twice. Retaining keeps the transaction open for the two
        // prepared statements of the next round.
        transaction.commitRetaining();
        from = to + 1;
    }
    report(observer, text, total, total);
    return Outcome::Finished;
}

void SchemaUpgrade::prepareFill(fb::Transaction &transaction, const UpgradeStep &step)
{
    // A database that has every object of the step already got them from the
    // schema or a later program, whose triggers kept the derived table whole
    // from its first row: nothing to fill. Otherwise the step's row, which
    // carries the last key filled, is written before anything else, so that a
    // run killed after the objects are made still knows the fill is owed.
    const QVariantMap stepParam{{QStringLiteral("P"), step.number}};
    if (!fb::selectValue(transaction,
                         QStringLiteral("SELECT 1 FROM VERSAODORVANE WHERE PASSO = :P"), stepParam)
             .isNull()) {
        // A row for a step that run() still has to do means an earlier run stopped midway; its
        // fill is owed even if the objects are all there now.
        m_fillNeeded = true;
        return;
    }
    m_fillNeeded = !objectsLacking(transaction, step, nullptr).isEmpty();
    if (!m_fillNeeded)
        return;
    fb::execute(
        transaction,
        QStringLiteral(
            "INSERT INTO VERSAODORVANE (PASSO, NOME, INICIO) VALUES (:P, :N, CURRENT_TIMESTAMP)"),
        {{QStringLiteral("P"), step.number}, {QStringLiteral("N"), step.name}});
    // Committed on its own so that the row outlives a failure in the statements that follow.
    transaction.commit();
    transaction.start();
}

// Writes or completes the step's row. The start time set by prepareFill is kept; a step without a
// row gets the current time as both start and end. PREENCHIDOATE is not named, so an update leaves
// it alone.
void SchemaUpgrade::recordFinished(fb::Transaction &transaction, int step, const QString &name)
{
    fb::execute(transaction,
                QStringLiteral(
                    "UPDATE OR INSERT INTO VERSAODORVANE (PASSO, NOME, INICIO, FIM, PROGRAMA) "
                    "VALUES (:P, :N, COALESCE((SELECT INICIO FROM VERSAODORVANE WHERE PASSO = :P), "
                    "CURRENT_TIMESTAMP), CURRENT_TIMESTAMP, :PROGRAMA) MATCHING (PASSO)"),
                {{QStringLiteral("P"), step},
                 {QStringLiteral("N"), name},
                 {QStringLiteral("PROGRAMA"), m_program.left(60)}});
}

// Marks all the steps as finished for a database just made from the schema, so that version()
// gives the latest number. The table must exist by then, and the single commit records all of the
// steps or none.
void SchemaUpgrade::recordCreated()
{
    fb::Transaction transaction(m_attachment);
    transaction.start();
    for (const UpgradeStep &step : upgradeSteps())
        recordFinished(transaction, step.number, step.name);
    transaction.commit();
}

// Lists the other users' connections as readable lines; an empty list means the upgrade may go on.
// The query leaves out this connection and Firebird's own system ones. Firebird shows a user
// without administrative rights only that user's own connections, so the list is complete only for
// an administrator or the database owner.
QStringList SchemaUpgrade::otherConnections()
{
    // The monitoring tables are a snapshot of the transaction's start: a new one.
    fb::Transaction transaction(m_attachment);
    transaction.start();
    fb::Statement statement(
        transaction,
        QStringLiteral(
            "SELECT TRIM(MON$USER), MON$REMOTE_HOST, MON$REMOTE_ADDRESS, MON$REMOTE_PROCESS "
            "FROM MON$ATTACHMENTS "
            "WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND MON$SYSTEM_FLAG = 0 "
            "ORDER BY MON$REMOTE_HOST, MON$USER"));
    statement.execute();
    QStringList lines;
    while (statement.fetch()) {
        const QString host = statement.value(1).toString().trimmed();
        const QString address = statement.value(2).toString().trimmed();
        const QString process = statement.value(3).toString().trimmed();
        // With neither host nor address the connection is taken as local; with one of them that
        // one is shown, and with both the address follows in brackets.
        QString where = host.isEmpty() && address.isEmpty() ? QStringLiteral("este computador")
                        : host.isEmpty()                    ? address
                        : address.isEmpty()                 ? host
                                            : QStringLiteral("%1 (%2)").arg(host, address);
        QString line = QStringLiteral("%1, usuário %2").arg(where, statement.value(0).toString());
        if (!process.isEmpty())
            line += QStringLiteral(", programa %1").arg(process);
        lines << line;
    }
    return lines;
}

} // namespace dbupgrade
