/*
 * Puts the backup and restore items in a menu and carries out a restore over the desk's local
 * database. A restore passes its checks and questions while the module is still connected, then
 * disconnects it and hands the files to the backup library. Success ends the program, while a
 * database error is shown and the module is connected again with the parameters kept from the
 * start.
 */
#include "BackupCommands.h"

#include "BackupSettings.h"
#include "MaintenanceProgress.h"
#include "UCopiaSeguranca.h"

#include "backup/DatabaseRestore.h"
#include "data/UDmAssistencia.h"
#include "platform/fb/Attachment.h"
#include "platform/fb/Error.h"
#include "platform/system/IniFile.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMenu>

namespace app {

void addBackupItems(QMenu *menu, TDmAssistencia &dm, QWidget *parent)
{
    QAction *backup = menu->addAction(QStringLiteral("Cópia de segurança"));
    backup->setObjectName(QStringLiteral("MnCopiaSeguranca"));
    QAction *restore = menu->addAction(QStringLiteral("Restaurar cópia de segurança"));
    restore->setObjectName(QStringLiteral("MnRestaurarCopia"));
    // The parent is the context object of both connections, so Qt drops them when it is destroyed.
    // The module is captured by reference and must outlive them.
    QObject::connect(backup, &QAction::triggered, parent, [&dm, parent] {
        ui::guarded([&] {
            TFCopiaSeguranca dialog(dm, parent);
            dialog.exec();
        });
    });
    QObject::connect(restore, &QAction::triggered, parent,
                     [&dm, parent] { restoreFromDesk(dm, parent); });
}

void restoreFromDesk(TDmAssistencia &dm, QWidget *parent)
{
    if (!dm.isConnected()) {
        ui::dialogs().message(QStringLiteral("Sem conexão com o banco de dados."));
        return;
    }
    // Taken before the disconnect, since the same parameters locate the file to replace and reopen
    // the connection if the restore fails.
    const fb::ConnectParams params = dm.connectionParams();
    if (fb::isServerPath(params.database)) {
        ui::dialogs().message(QStringLiteral(
            "O banco de dados está num servidor: a restauração é feita no servidor, com "
            "dorvane-db restore e o serviço do Firebird parado."));
        return;
    }
    const QString folder = readBackupSettings(sys::IniFile(sys::iniFilePath())).folder;
    const QString file
        = QFileDialog::getOpenFileName(parent, QStringLiteral("Restaurar cópia de segurança"),
                                       folder, QStringLiteral("Cópias de segurança (*.fbk.zst)"));
    // An empty name means the file dialog was cancelled; the connection has not been touched yet.
    if (file.isEmpty())
        return;
    if (!ui::dialogs().question(
            QStringLiteral(
                "Restaurar a cópia %1 no lugar do banco de dados %2?\nO banco atual será guardado "
                "ao lado, e o programa será fechado ao final.")
                .arg(file, params.database)))
        return;
    // The desk's own connection would otherwise be among those that the callback below reports for
    // this database.
    dm.disconnect();
    try {
        MaintenanceProgress progress(QStringLiteral("Restauração"), parent);
        const dbbackup::RestoreResult result = dbbackup::restoreDatabase(
            file, params.database, [&params] { return dbbackup::connectionsTo(params.database); },
            progress.backupObserver());
        ui::dialogs().message(QStringLiteral("Banco de dados restaurado e verificado. O banco "
                                             "anterior ficou em %1.\nAbra o programa de novo.")
                                  .arg(result.previousFile));
        // This asks the event loop to end and then returns, so the module stays disconnected while
        // the program closes.
        QApplication::quit();
    } catch (const fb::Error &error) {
        ui::dialogs().error(error.message());
        // Guarded on its own, because the reconnection can fail as well and this already runs
        // inside the error handler.
        ui::guarded([&] { dm.connectTo(params); });
    }
}

} // namespace app
