#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>

namespace dbbackup {

/// How many backups a folder keeps: the newest of each of the last \a daily
/// days, of each of the last \a weekly weeks (Monday to Sunday) and of each of
/// the last \a monthly months, today's day, week and month counting first.
struct Rotation
{
    int daily = 7;
    int weekly = 5;
    int monthly = 12;
};

/// The moments of \a backups that \a rotation keeps on \a today. The newest
/// backup and any from after today are always kept.
QList<QDateTime> keptBackups(const QList<QDateTime> &backups, const QDate &today,
                             const Rotation &rotation);

} // namespace dbbackup
