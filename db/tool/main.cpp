#include "BuildInterruption.h"
#include "BulkGenerator.h"
#include "DatabaseBuild.h"
#include "ScriptRunner.h"

#include "platform/fb/Attachment.h"
#include "platform/fb/Error.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTextStream>

namespace {

int usage(QTextStream &err)
{
    err << "Uso:\n"
           "  dorvane-db create CAMINHO [--demo]\n"
           "  dorvane-db bulk CAMINHO --orders N\n";
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2)
        return usage(err);
    const QString command = args.at(0);
    const QString path = args.at(1);
    const QStringList options = args.mid(2);

    try {
        QElapsedTimer timer;
        timer.start();
        if (command == QLatin1String("create")) {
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
            bool ok = false;
            const qint64 orders = options.size() == 2 && options.at(0) == QLatin1String("--orders")
                                      ? options.at(1).toLongLong(&ok) : 0;
            if (!ok || orders <= 0)
                return usage(err);
            dbscript::buildDatabase(path, [&](fb::Attachment &attachment) {
                dbscript::fillDatabase(attachment, true);
                dbscript::BulkGenerator generator(attachment,
                                                  dbscript::BulkSize::forOrders(orders));
                generator.setProgress([&](const QString &step) {
                    out << timer.elapsed() / 1000.0 << " s  " << step << Qt::endl;
                });
                generator.run();
            });
            out << "Banco criado: " << path << " (" << timer.elapsed() / 1000.0 << " s)\n";
            return 0;
        }
        return usage(err);
    } catch (const fb::Error &error) {
        err << error.message() << '\n';
        return 1;
    } catch (const dbscript::BuildInterrupted &interrupted) {
        err << "Interrompido: nenhum arquivo foi criado em " << path << Qt::endl;
        dbscript::BuildInterruption::endBySignal(interrupted.signal);
    }
}
