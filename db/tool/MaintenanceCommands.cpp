/*
 * Carries out the tool's maintenance commands on existing databases and desk settings.
 * runMaintenanceCommand picks the command's function, which checks its own arguments, does the
 * work through the backup and upgrade classes and returns an exit code. Upgrade, backup and
 * restore share one stop flag: a signal handler sets it and the observers handed to the long
 * operations read it. File errors become exit code 1 here, while fb::Error passes through to the
 * caller.
 */
#include "MaintenanceCommands.h"

#include "ScriptRunner.h"

#include "backup/BackupLedger.h"
#include "backup/DatabaseBackup.h"
#include "backup/DatabaseRestore.h"
#include "upgrade/SchemaUpgrade.h"
#include "upgrade/UpgradeSteps.h"

#include "data/ConnectionSettings.h"
#include "platform/fb/Attachment.h"
#include "platform/fb/Error.h"
#include "platform/system/FileError.h"
#include "platform/system/HostName.h"
#include "platform/system/IniFile.h"

#include <QLocale>
#include <QTextStream>

#include <atomic>
#include <csignal>

namespace dbscript {

namespace {

// main prints the usage text when it gets this value, so it must stay equal to the 2 that main
// tests for.
constexpr int kWrongArguments = 2;
// Only check returns this one, when steps are still to be run; kNewer comes from both check and
// upgrade. Scripts can tell the cases apart by these codes.
constexpr int kNeedsUpgrade = 3;
constexpr int kNewer = 4;

// Set by the signal handler and read by the observers. Nothing clears it, which suits a process
// that runs a single command.
std::atomic<bool> g_stop{false};

// Does no more than store a flag, because very little else may be done inside a signal handler.
void onStopSignal(int)
{
    g_stop.store(true);
}

/// Ctrl-C and SIGTERM stop the work at its next safe point instead of at once.
void stopOnSignals()
{
    // Zeroing the structure leaves sa_flags at 0, so SA_RESTART is off and a blocking system call
    // may return early with EINTR when the signal arrives.
    struct sigaction action = {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

QString megabytes(qint64 bytes)
{
    // 5767168 bytes divided by 1048576 give "5,5 MB", with the Brazilian decimal comma whatever
    // the system's locale.
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(bytes / 1048576.0, 'f', 1)
           + QStringLiteral(" MB");
}

/// Options "--name N" after the fixed arguments; false for anything else.
bool rotationFrom(const QStringList &options, dbbackup::Rotation &rotation)
{
    for (int i = 0; i < options.size(); i += 2) {
        bool ok = false;
        // A name without a value leaves ok false, so an odd number of options is refused here too.
        // Zero is accepted; negative numbers are not.
        const int value = i + 1 < options.size() ? options.at(i + 1).toInt(&ok) : 0;
        if (!ok || value < 0)
            return false;
        // Counts that are not named keep the value the caller passed in, and a repeated option
        // takes its last value. On a false return some fields may already have changed, so the
        // caller must not use them.
        if (options.at(i) == QLatin1String("--diarias"))
            rotation.daily = value;
        else if (options.at(i) == QLatin1String("--semanais"))
            rotation.weekly = value;
        else if (options.at(i) == QLatin1String("--mensais"))
            rotation.monthly = value;
        else
            return false;
    }
    return true;
}

// The observer holds a reference to the stream, which must outlive it. Qt::endl flushes, so
// progress shows at once even when the output is a pipe.
dbbackup::BackupObserver printingObserver(QTextStream &out)
{
    dbbackup::BackupObserver observer;
    observer.progress = [&out](const QString &text) {
        out << text << Qt::endl;
    };
    observer.stopRequested = [] {
        return g_stop.load();
    };
    return observer;
}

// Makes and reports the copy for both the backup command and upgrade's --copia. The summary is
// printed only when backupDatabase returns; its exceptions go on to the caller.
dbbackup::BackupRecord backUp(const QString &database, const QString &folder,
                              const dbbackup::Rotation &rotation, QTextStream &out)
{
    const fb::ConnectParams params = localParams(database);
    const dbbackup::BackupRecord record
        = dbbackup::backupDatabase(params, folder, rotation, printingObserver(out));
    out << "Cópia verificada: " << record.file << " (" << megabytes(record.size) << ", "
        << record.counts.size() << " tabelas, " << record.rows() << " linhas; cópia "
        << record.backupMs / 1000.0 << " s, verificação " << record.verifyMs / 1000.0 << " s)"
        << Qt::endl;
    return record;
}

// Enters the finished copy in the database over a connection of its own. An fb::Error becomes a
// message and not a failure, because the copy already exists; the backup command still returns 0.
void recordInDatabase(const QString &database, const dbbackup::BackupRecord &record,
                      QTextStream &err)
{
    try {
        std::unique_ptr<fb::Attachment> attachment = fb::Attachment::connect(localParams(database));
        dbbackup::recordBackup(*attachment, record, sys::hostName());
    } catch (const fb::Error &error) {
        err << "A cópia está guardada, mas não foi registrada no banco: " << error.message()
            << Qt::endl;
    }
}

dbupgrade::UpgradeObserver printingUpgradeObserver(QTextStream &out)
{
    dbupgrade::UpgradeObserver observer;
    // The last printed line lives inside the lambda, which is why it is mutable.
    observer.progress = [&out, last = QString()](const QString &text, qint64 done,
                                                 qint64 total) mutable {
        // A line when the work or its tenth changes.
        const QString line
            = total > 0 ? QStringLiteral("%1 (%2%)").arg(text).arg(100 * done / total / 10 * 10)
                        : text;
        if (line == last)
            return;
        last = line;
        out << line << Qt::endl;
    };
    observer.stopRequested = [] {
        return g_stop.load();
    };
    return observer;
}

// Compares versions first, then optionally copies the database, then runs the steps. A newer
// database returns 4, a current one 0 without any copy, and other open connections or a stopped
// run return 1.
int upgrade(const QStringList &args, QTextStream &out, QTextStream &err)
{
    const bool backupFirst = args.size() == 3 && args.at(1) == QLatin1String("--copia");
    if (args.size() != 1 && !backupFirst)
        return kWrongArguments;
    const QString database = args.at(0);
    {
        // The block gives up this first connection before the copy is made; the steps run over a
        // new one.
        std::unique_ptr<fb::Attachment> attachment = fb::Attachment::connect(localParams(database));
        dbupgrade::SchemaUpgrade upgrade(*attachment);
        const int version = upgrade.version();
        if (version > dbupgrade::latestVersion()) {
            err << dbupgrade::newerDatabaseText(version, dbupgrade::latestVersion()) << Qt::endl;
            return kNewer;
        }
        if (version == dbupgrade::latestVersion()) {
            out << "O banco de dados já está na versão " << version << "." << Qt::endl;
            return 0;
        }
        if (const QStringList others = upgrade.otherConnections(); !others.isEmpty()) {
            err << "O banco de dados não foi atualizado: há outras conexões.\n  "
                << others.join(QStringLiteral("\n  ")) << Qt::endl;
            return 1;
        }
        out << "Atualizando da versão " << version << " para a " << dbupgrade::latestVersion()
            << "." << Qt::endl;
    }
    // Installed only now, so that Ctrl-C still ends the process in the usual way during the checks
    // above.
    stopOnSignals();
    std::optional<dbbackup::BackupRecord> backup;
    // An exception from the copy leaves the function here, before any step has run.
    if (backupFirst)
        backup = backUp(database, args.at(2), {}, out);
    std::unique_ptr<fb::Attachment> attachment = fb::Attachment::connect(localParams(database));
    dbupgrade::SchemaUpgrade upgrade(*attachment, QStringLiteral("dorvane-db upgrade"));
    if (upgrade.run(printingUpgradeObserver(out)) == dbupgrade::SchemaUpgrade::Outcome::Stopped) {
        // version() counts finished steps only, so the number shown is the last complete one.
        err << "Atualização interrompida na versão " << upgrade.version()
            << "; a próxima continua de onde parou." << Qt::endl;
        return 1;
    }
    // Uses the connection that ran the steps, and only after all of them finished; a stopped run
    // has returned by now.
    if (backup)
        dbbackup::recordBackup(*attachment, *backup, sys::hostName());
    out << "O banco de dados está na versão " << upgrade.version() << "." << Qt::endl;
    return 0;
}

// Reports the version and what the unfinished steps still lack. Since lacking() gives a line for
// each step above the version, an empty list means the database is current.
int check(const QStringList &args, QTextStream &out)
{
    if (args.size() != 1)
        return kWrongArguments;
    std::unique_ptr<fb::Attachment> attachment = fb::Attachment::connect(localParams(args.at(0)));
    dbupgrade::SchemaUpgrade upgrade(*attachment);
    const int version = upgrade.version();
    out << "Versão do banco de dados: " << version
        << "; deste programa: " << dbupgrade::latestVersion() << "." << Qt::endl;
    if (version > dbupgrade::latestVersion()) {
        out << dbupgrade::newerDatabaseText(version, dbupgrade::latestVersion()) << Qt::endl;
        return kNewer;
    }
    const QStringList lacking = upgrade.lacking();
    if (lacking.isEmpty()) {
        out << "Nada falta." << Qt::endl;
        return 0;
    }
    for (const QString &line : lacking)
        out << line << Qt::endl;
    return kNeedsUpgrade;
}

int backup(const QStringList &args, QTextStream &out, QTextStream &err)
{
    dbbackup::Rotation rotation;
    // The size is tested first; the options begin after the database and the folder.
    if (args.size() < 2 || !rotationFrom(args.mid(2), rotation))
        return kWrongArguments;
    stopOnSignals();
    const dbbackup::BackupRecord record = backUp(args.at(0), args.at(1), rotation, out);
    recordInDatabase(args.at(0), record, err);
    return 0;
}

int restore(const QStringList &args, QTextStream &out)
{
    if (args.size() != 2)
        return kWrongArguments;
    stopOnSignals();
    const QString target = args.at(1);
    // The lambda lets restoreDatabase ask about connections to the target when it needs to. It
    // refers to target, which lives until the call returns.
    const dbbackup::RestoreResult result = dbbackup::restoreDatabase(
        args.at(0), target, [&target] { return dbbackup::connectionsTo(target); },
        printingObserver(out));
    qint64 rows = 0;
    for (const qint64 count : result.counts)
        rows += count;
    out << "Banco restaurado e verificado: " << target << " (" << result.counts.size()
        << " tabelas, " << rows << " linhas)." << Qt::endl;
    // A name is given only when an earlier database was set aside, so a restore to a fresh path
    // prints nothing here.
    if (!result.previousFile.isEmpty())
        out << "O banco anterior ficou em " << result.previousFile << Qt::endl;
    return 0;
}

/// The lines of a desk's INI for a shop's server, the password read from the
/// standard input and kept scrambled as the installation dialog keeps it.
int deskIni(const QStringList &args, QTextStream &out)
{
    if (args.size() != 4)
        return kWrongArguments;
    QTextStream in(stdin);
    // Reading the password from the standard input keeps it out of the argument list. An empty
    // line or no input ends the command with an error before the INI is touched.
    const QString password = in.readLine();
    if (password.isEmpty())
        throw fb::Error(QStringLiteral("Senha Obrigatória"));
    sys::IniFile ini(args.at(0));
    InstallationChoices choices;
    choices.mode = QStringLiteral("CLIENTE");
    choices.address = args.at(1);
    choices.driveLetter = QStringLiteral("C");
    choices.password = password;
    choices.linuxServer = true;
    choices.directory = args.at(2);
    writeInstallation(ini, choices);
    writeDatabaseUser(ini, args.at(3));
    out << "Configuração da estação gravada em " << args.at(0) << Qt::endl;
    return 0;
}

} // namespace

// Returns -1 when no name matches, which main answers with the usage text.
int runMaintenanceCommand(const QString &command, const QStringList &args, QTextStream &out,
                          QTextStream &err)
{
    try {
        if (command == QLatin1String("upgrade"))
            return upgrade(args, out, err);
        if (command == QLatin1String("check"))
            return check(args, out);
        if (command == QLatin1String("backup"))
            return backup(args, out, err);
        if (command == QLatin1String("restore"))
            return restore(args, out);
        if (command == QLatin1String("desk-ini"))
            return deskIni(args, out);
    } catch (const sys::FileError &error) {
        err << error.message() << Qt::endl;
        return 1;
    }
    return -1;
}

} // namespace dbscript
