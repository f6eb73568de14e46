/*
 * Command line entry of dorvane-db. It handles create and bulk itself, building a new database
 * through buildDatabase with a callback that fills it, and hands other commands to
 * runMaintenanceCommand. Exit codes are 0 for success, 1 for an error and 2 for wrong usage,
 * besides those the maintenance commands define.
 */
#include "BuildInterruption.h"
#include "BulkGenerator.h"
#include "DatabaseBuild.h"
#include "MaintenanceCommands.h"
#include "ScriptRunner.h"

#include "platform/fb/Attachment.h"
#include "platform/fb/Error.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QStringList>
#include <QTextStream>

#include <limits>
#include <optional>

namespace {

/// The sizes a bulk command asks for: --orders is required, the others
/// default to the usual proportions; nullopt for anything else.
std::optional<dbscript::BulkSize> bulkSize(const QStringList &options)
{
    QMap<QString, qint64> values;
    for (int i = 0; i + 1 < options.size(); i += 2) {
        bool ok = false;
        // The upper limit lets customers and products be cast to int below without loss. Zero,
        // negative numbers and a repeated option are refused.
        const qint64 value = options.at(i + 1).toLongLong(&ok);
        if (!ok || value <= 0 || value > std::numeric_limits<qint32>::max()
            || values.contains(options.at(i)))
            return std::nullopt;
        values.insert(options.at(i), value);
    }
    const QStringList known{QStringLiteral("--orders"), QStringLiteral("--customers"),
                            QStringLiteral("--products")};
    // The loop above passes over a last name without a value, so the odd count is caught here.
    if (options.size() % 2 != 0 || !values.contains(known.first()))
        return std::nullopt;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (!known.contains(it.key()))
            return std::nullopt;
    }
    // The defaults follow from the number of orders; an explicit option then replaces its own
    // default. With "--orders 1000 --products 50" only the customers keep the derived figure.
    dbscript::BulkSize size = dbscript::BulkSize::forOrders(values.value(known.at(0)));
    size.customers = int(values.value(known.at(1), size.customers));
    size.products = int(values.value(known.at(2), size.products));
    return size;
}

// Returns the exit code as well, so callers can write "return usage(err)".
int usage(QTextStream &err)
{
    err << "Uso:\n"
           "  dorvane-db create CAMINHO [--demo]\n"
           "  dorvane-db bulk CAMINHO --orders N [--customers N] [--products N]\n"
           "  dorvane-db check BANCO\n"
           "  dorvane-db upgrade BANCO [--copia PASTA]\n"
           "  dorvane-db backup BANCO PASTA [--diarias N] [--semanais N] [--mensais N]\n"
           "  dorvane-db restore COPIA CAMINHO\n"
           "  dorvane-db desk-ini ARQUIVO.Ini SERVIDOR DIR USUARIO   (senha na entrada)\n"
           "BANCO: um arquivo local ou servidor:caminho; ISC_USER e ISC_PASSWORD dão o login.\n";
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    // Every command needs at least one argument after its name.
    if (args.size() < 2)
        return usage(err);
    const QString command = args.at(0);
    const QString path = args.at(1);
    const QStringList options = args.mid(2);

    try {
        QElapsedTimer timer;
        timer.start();
        if (command == QLatin1String("create")) {
            // Only no option or exactly one --demo is accepted; a repeated --demo also leads to
            // the usage text.
            if (!options.isEmpty() && options != QStringList{QStringLiteral("--demo")})
                return usage(err);
            const bool demo = options.contains(QStringLiteral("--demo"));
            dbscript::buildDatabase(path, [demo](fb::Attachment &attachment) {
                dbscript::fillDatabase(attachment, demo);
            });
            out << "Banco criado: " << path << " (" << timer.elapsed() << " ms)\n";
            return 0;
        }
        if (command == QLatin1String("bulk")) {
            const std::optional<dbscript::BulkSize> size = bulkSize(options);
            if (!size)
                return usage(err);
            dbscript::buildDatabase(path, [&](fb::Attachment &attachment) {
                // Bulk data is always generated on top of the demo shop.
                dbscript::fillDatabase(attachment, true);
                dbscript::BulkGenerator generator(attachment, *size);
                generator.setProgress([&](const QString &step) {
                    out << timer.elapsed() / 1000.0 << " s  " << step << Qt::endl;
                });
                generator.run();
            });
            out << "Banco criado: " << path << " (" << timer.elapsed() / 1000.0 << " s)\n";
            return 0;
        }
        // The command's name is dropped, so the maintenance functions count their arguments from
        // the database or file.
        const int maintenance = dbscript::runMaintenanceCommand(command, args.mid(1), out, err);
        if (maintenance == 2 || maintenance < 0)
            return usage(err);
        return maintenance;
    } catch (const fb::Error &error) {
        err << error.message() << '\n';
        // The interruption arrives as an exception, so the build's objects have been unwound
        // before the process is ended by the signal that caused it.
        return 1;
    } catch (const dbscript::BuildInterrupted &interrupted) {
        err << "Interrompido: nenhum arquivo foi criado em " << path << Qt::endl;
        dbscript::BuildInterruption::endBySignal(interrupted.signal);
    }
}
