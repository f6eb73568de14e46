#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace dbupgrade {

/// One numbered step of the database's upgrade: the statements of
/// steps/NNNN-name.sql, run in order by SchemaUpgrade.
struct UpgradeStep
{
    int number = 0;
    QString name;
    QStringList statements;
};

/// The steps this program knows, in the order of their numbers (1, 2, 3...
/// without a gap: a missing number is a build fault and throws fb::Error).
const QList<UpgradeStep> &upgradeSteps();

/// The version a database reaches with every step: the last step's number.
int latestVersion();

/// Reads the steps from the files \a files, named NNNN-name.sql. Throws
/// fb::Error naming the file when a number is missing, doubled or unreadable.
QList<UpgradeStep> readUpgradeSteps(const QStringList &files);

} // namespace dbupgrade
