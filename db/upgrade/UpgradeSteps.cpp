/*
 * Turns the numbered SQL files in the program's resources into a checked list of upgrade steps.
 * upgradeSteps() finds the files and hands their paths to readUpgradeSteps(), which parses, sorts
 * and checks them; latestVersion() takes its number from the same cached list. An error throws
 * before anything is returned, so callers don't get a partial list.
 */
#include "upgrade/UpgradeSteps.h"

#include "upgrade/SqlScript.h"

#include "platform/fb/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace dbupgrade {

QList<UpgradeStep> readUpgradeSteps(const QStringList &files)
{
    static const QRegularExpression fileName(QStringLiteral("^(\\d{4})-([a-z0-9-]+)\\.sql$"));
    QList<UpgradeStep> steps;
    for (const QString &path : files) {
        const QString base = QFileInfo(path).fileName();
        const QRegularExpressionMatch match = fileName.match(base);
        if (!match.hasMatch())
            throw fb::Error(QStringLiteral("Nome de passo de atualização inválido: %1").arg(base));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw fb::Error(QStringLiteral("Não foi possível ler o passo %1: %2")
                                .arg(path, file.errorString()));
        steps.append({match.captured(1).toInt(), match.captured(2),
                      dbscript::splitStatements(QString::fromUtf8(file.readAll()))});
    }
    std::sort(steps.begin(), steps.end(),
              [](const UpgradeStep &a, const UpgradeStep &b) { return a.number < b.number; });
    // After sorting, position i must hold number i + 1, which catches gaps, doubles and a step
    // 0000 alike: 1, 2, 2 fails at i = 2, where 3 is expected.
    for (int i = 0; i < steps.size(); ++i) {
        if (steps.at(i).number != i + 1)
            throw fb::Error(QStringLiteral("Falta o passo de atualização %1 (há o %2-%3)")
                                .arg(i + 1)
                                .arg(steps.at(i).number)
                                .arg(steps.at(i).name));
    }
    return steps;
}

const QList<UpgradeStep> &upgradeSteps()
{
    // Built on the first call; if that throws, the next call tries again.
    static const QList<UpgradeStep> steps = [] {
        QStringList files;
        const QDir dir(QStringLiteral(":/db/upgrade/steps"));
        for (const QString &name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files))
            files << dir.filePath(name);
        return readUpgradeSteps(files);
    }();
    return steps;
}

int latestVersion()
{
    return upgradeSteps().isEmpty() ? 0 : upgradeSteps().last().number;
}

} // namespace dbupgrade
