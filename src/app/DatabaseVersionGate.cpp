/*
 * Compares the schema version of the database with the one this program expects and decides
 * whether start-up may go on. Equal versions pass and newer ones are refused. An older one goes
 * through waiting for others to leave, consent, backup, a second wait and the upgrade, in that
 * order. The whole path runs guarded, so an error ends in a refusal with the module disconnected.
 */
#include "DatabaseVersionGate.h"

#include "BackupSettings.h"
#include "DeskBackup.h"
#include "MaintenanceProgress.h"

#include "data/UDmAssistencia.h"
#include "platform/fb/Attachment.h"
#include "platform/fb/Error.h"
#include "platform/system/IniFile.h"
#include "platform/ui/Dialogs.h"
#include "upgrade/SchemaUpgrade.h"
#include "upgrade/UpgradeSteps.h"

namespace app {

namespace {

/// Waits, as long as the person wants, until nobody else is connected.
bool aloneOrGiveUp(dbupgrade::SchemaUpgrade &upgrade)
{
    // The list is read anew after each Yes, so the question names whoever is connected at that
    // moment. An empty list at the first look asks nothing.
    for (QStringList others = upgrade.otherConnections(); !others.isEmpty();
         others = upgrade.otherConnections()) {
        const bool again = ui::dialogs().question(
            QStringLiteral("O banco de dados precisa ser atualizado, mas não pode ser enquanto "
                           "outros programas estão conectados a ele:\n  %1\n\n"
                           "Feche o programa nesses computadores e responda Sim para tentar de "
                           "novo, ou Não para sair.")
                .arg(others.join(QStringLiteral("\n  "))));
        if (!again)
            return false;
    }
    return true;
}

// True means the schema is upgraded and the module connected again. Each false return leaves the
// module disconnected, which suits the caller, since the program then ends.
bool upgradeOlder(TDmAssistencia &dm, const fb::ConnectParams &params, int version, QWidget *parent)
{
    const int latest = dbupgrade::latestVersion();
    // The desk's own connections would count as others, and hold the tables.
    dm.disconnect();
    // This one connection serves the checks for others and the upgrade itself, and stays open
    // while the backup is made.
    std::unique_ptr<fb::Attachment> attachment = fb::Attachment::connect(params);
    dbupgrade::SchemaUpgrade upgrade(*attachment, QStringLiteral("Dorvane"));
    if (!aloneOrGiveUp(upgrade))
        return false;
    if (!ui::dialogs().question(QStringLiteral("O banco de dados precisa ser atualizado da "
                                               "versão %1 para a %2. Fazer uma cópia de "
                                               "segurança e atualizar agora?")
                                    .arg(version)
                                    .arg(latest))) {
        ui::dialogs().message(QStringLiteral("O programa não pode trabalhar com o banco de dados "
                                             "na versão %1 e será fechado.")
                                  .arg(version));
        return false;
    }
    const BackupSettings settings = readBackupSettings(sys::IniFile(sys::iniFilePath()));
    const std::optional<dbbackup::BackupRecord> backup = backUpFromDesk(params, settings, parent);
    // Without a backup there is no upgrade. The reason has already been shown by backUpFromDesk,
    // so this message just tells the consequence.
    if (!backup) {
        ui::dialogs().message(QStringLiteral("O banco de dados não foi atualizado, pois a cópia "
                                             "de segurança não foi feita."));
        return false;
    }
    // The backup took a while: somebody may have come in meanwhile.
    if (!aloneOrGiveUp(upgrade))
        return false;
    MaintenanceProgress progress(QStringLiteral("Atualização do banco de dados"), parent);
    // On a stop the message gives the version reached so far, which may lie between the old one
    // and the latest.
    if (upgrade.run(progress.upgradeObserver()) == dbupgrade::SchemaUpgrade::Outcome::Stopped) {
        ui::dialogs().message(QStringLiteral("A atualização foi interrompida na versão %1 e "
                                             "continua quando o programa for aberto de novo.")
                                  .arg(upgrade.version()));
        return false;
    }
    // Closed before the record and the module open connections of their own.
    attachment.reset();
    // The backup already tried to record itself, but an older schema may have had no table for it,
    // so the record is made again on the upgraded one.
    recordDeskBackup(params, *backup);
    dm.connectTo(params);
    return true;
}

} // namespace

bool passDatabaseVersionGate(TDmAssistencia &dm, QWidget *parent)
{
    const fb::ConnectParams params = dm.connectionParams();
    bool pass = false;
    const bool ran = ui::guarded([&] {
        int version = 0;
        {
            // The inner block closes this connection as soon as the version is read. Left open, it
            // would show up among the other connections when upgradeOlder looks for them.
            std::unique_ptr<fb::Attachment> attachment = fb::Attachment::connect(params);
            version = dbupgrade::SchemaUpgrade(*attachment).version();
        }
        const int latest = dbupgrade::latestVersion();
        // The module keeps the connection it came with, and this is the one path that does not
        // disconnect it.
        if (version == latest) {
            pass = true;
            return;
        }
        if (version > latest) {
            dm.disconnect();
            ui::dialogs().error(dbupgrade::newerDatabaseText(version, latest));
            return;
        }
        pass = upgradeOlder(dm, params, version, parent);
    });
    // An error may strike before or after upgradeOlder has disconnected the module, so the state
    // is made the same here for both cases.
    if (!ran)
        dm.disconnect();
    return ran && pass;
}

} // namespace app
