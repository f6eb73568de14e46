/*
 * Shows how old the last verified backup is, as a bold red warning when it is too old or there is
 * none. The constructor calls refresh(), which reads the backup's time from the database and the
 * limit from the INI file, then has text() build the wording and set the flag that picks the
 * style.
 */
#include "BackupAgeLabel.h"

#include "BackupSettings.h"

#include "backup/BackupLedger.h"
#include "data/UDmAssistencia.h"
#include "platform/fb/Error.h"
#include "platform/fb/Transaction.h"
#include "platform/system/IniFile.h"

namespace app {

namespace {

// Rounds down to whole units, and counts hours up to two days: 90000 s gives "há 25 h", 172800 s
// "há 2 dias". A time in the future shows as 0 min.
QString age(qint64 seconds)
{
    if (seconds < 3600)
        return QStringLiteral("há %1 min").arg(qMax<qint64>(0, seconds / 60));
    if (seconds < 2 * 86400)
        return QStringLiteral("há %1 h").arg(seconds / 3600);
    return QStringLiteral("há %1 dias").arg(seconds / 86400);
}

} // namespace

BackupAgeLabel::BackupAgeLabel(TDmAssistencia &dm, QWidget *parent)
    : QLabel(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("LbCopiaSeguranca"));
    refresh();
}

QString BackupAgeLabel::text(const std::optional<QDateTime> &last, const QDateTime &now,
                             int warnAfterDays, bool &late)
{
    if (!last) {
        late = true;
        return QStringLiteral("Atenção: nenhuma cópia de segurança verificada do banco de dados.");
    }
    const qint64 seconds = last->secsTo(now);
    // Compares seconds, not whole days: with a limit of 7, 604800 s is still in time and 604801 s
    // is late.
    late = seconds > qint64(warnAfterDays) * 86400;
    const QString when = QStringLiteral("%1 (%2)").arg(
        last->toString(QStringLiteral("dd/MM/yyyy HH:mm")), age(seconds));
    return late ? QStringLiteral("Atenção: a última cópia de segurança verificada é de %1.")
                      .arg(when)
                : QStringLiteral("Última cópia de segurança verificada: %1.").arg(when);
}

void BackupAgeLabel::refresh()
{
    // Without a connection the label keeps the text and style it had.
    if (!m_dm.isConnected())
        return;
    std::optional<QDateTime> last;
    try {
        fb::Transaction transaction(m_dm.DbAssistencia());
        transaction.start();
        last = dbbackup::lastVerifiedBackup(transaction);
    } catch (const fb::Error &) {
        // The counts beside say what went wrong with the connection.
        return;
    }
    bool late = false;
    const int warnAfterDays = readBackupSettings(sys::IniFile(sys::iniFilePath())).warnAfterDays;
    // text() sets late, so it must run before the style is chosen; the empty style clears an
    // earlier warning.
    setText(text(last, QDateTime::currentDateTime(), warnAfterDays, late));
    setStyleSheet(late ? QStringLiteral("color: #B00020; font-weight: bold;") : QString());
}

} // namespace app
