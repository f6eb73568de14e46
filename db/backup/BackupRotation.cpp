/*
 * Decides which backup moments survive a rotation, working on dates alone and touching no file:
 * each rule adds moments to one shared set, so a moment that several rules pick is kept once and a
 * rule never removes what another kept.
 */
#include "backup/BackupRotation.h"

#include <QSet>

#include <algorithm>

namespace dbbackup {

namespace {

/// The newest of \a sorted (newest first) within [from, to], if any.
void keepNewestWithin(const QList<QDateTime> &sorted, const QDate &from, const QDate &to,
                      QSet<QDateTime> &kept)
{
    for (const QDateTime &moment : sorted) {
        if (moment.date() >= from && moment.date() <= to) {
            kept.insert(moment);
            return;
        }
    }
}

} // namespace

QList<QDateTime> keptBackups(const QList<QDateTime> &backups, const QDate &today,
                             const Rotation &rotation)
{
    QList<QDateTime> sorted = backups;
    // Newest first: keepNewestWithin takes the first match it meets, so this order is what makes
    // that the newest.
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    QSet<QDateTime> kept;
    if (!sorted.isEmpty())
        kept.insert(sorted.first());
    for (const QDateTime &moment : std::as_const(sorted)) {
        if (moment.date() > today)
            kept.insert(moment);
    }
    for (int day = 0; day < rotation.daily; ++day)
        keepNewestWithin(sorted, today.addDays(-day), today.addDays(-day), kept);
    // dayOfWeek() runs from 1 (Monday) to 7 (Sunday): Wednesday the 14th goes back 2 days to
    // Monday the 12th.
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    for (int week = 0; week < rotation.weekly; ++week) {
        const QDate start = monday.addDays(-7 * week);
        keepNewestWithin(sorted, start, start.addDays(6), kept);
    }
    const QDate firstOfMonth(today.year(), today.month(), 1);
    for (int month = 0; month < rotation.monthly; ++month) {
        const QDate start = firstOfMonth.addMonths(-month);
        // Counting from the 1st keeps addMonths from clamping a day such as the 31st.
        keepNewestWithin(sorted, start, start.addMonths(1).addDays(-1), kept);
    }
    QList<QDateTime> result;
    for (const QDateTime &moment : std::as_const(sorted)) {
        if (kept.contains(moment))
            result.append(moment);
    }
    return result;
}

} // namespace dbbackup
