/*
 * Translates between the backup settings and their INI section. Reading starts from a
 * default-constructed struct and replaces a value when the file holds a usable one, so a missing
 * or malformed key leaves the default standing. Writing stores every setting as text under the
 * same keys that reading uses, so the two key lists must stay in step.
 */
#include "BackupSettings.h"

#include "platform/system/IniFile.h"

#include <QDir>

namespace app {

namespace {

const QString kSection = QStringLiteral("COPIASEGURANCA");

// Missing, non-numeric and negative values give the fallback, while zero is accepted: with a
// fallback of 2, "0" gives 0, but "-3" and "abc" give 2.
int number(const sys::IniFile &ini, const QString &key, int fallback)
{
    bool ok = false;
    const int value = ini.readString(kSection, key).trimmed().toInt(&ok);
    return ok && value >= 0 ? value : fallback;
}

} // namespace

QString BackupSettings::defaultFolder()
{
    return QDir::homePath() + QStringLiteral("/.local/share/velmaro/copias");
}

BackupSettings readBackupSettings(const sys::IniFile &ini)
{
    BackupSettings settings;
    settings.folder = ini.readString(kSection, QStringLiteral("PASTA")).trimmed();
    // Noted before the default path is filled in, because afterwards a chosen folder and the
    // default one look the same.
    settings.folderChosen = !settings.folder.isEmpty();
    if (!settings.folderChosen)
        settings.folder = BackupSettings::defaultFolder();
    const QTime hour = QTime::fromString(ini.readString(kSection, QStringLiteral("HORA")).trimmed(),
                                         QStringLiteral("HH:mm"));
    // An impossible hour such as "25:00" is invalid and leaves the default of 12:00.
    if (hour.isValid())
        settings.hour = hour;
    // Anything but an upper-case "N" counts as yes, a missing key included.
    settings.atClose
        = ini.readString(kSection, QStringLiteral("NOFECHAMENTO")).trimmed() != QLatin1String("N");
    // The warning has a minimum of one day, so a stored "0", which the helper accepts, becomes 1.
    // The rotation counts below have no such minimum and may be 0.
    settings.warnAfterDays
        = qMax(1, number(ini, QStringLiteral("AVISODIAS"), settings.warnAfterDays));
    settings.rotation.daily = number(ini, QStringLiteral("DIARIAS"), settings.rotation.daily);
    settings.rotation.weekly = number(ini, QStringLiteral("SEMANAIS"), settings.rotation.weekly);
    settings.rotation.monthly = number(ini, QStringLiteral("MENSAIS"), settings.rotation.monthly);
    return settings;
}

void writeBackupSettings(sys::IniFile &ini, const BackupSettings &settings)
{
    // A non-blank folder reads back as chosen, so writing the default path also sets folderChosen
    // at the next read.
    const QList<std::pair<QString, QString>> keys{
        {QStringLiteral("PASTA"), settings.folder},
        {QStringLiteral("HORA"), settings.hour.toString(QStringLiteral("HH:mm"))},
        {QStringLiteral("NOFECHAMENTO"),
         settings.atClose ? QStringLiteral("S") : QStringLiteral("N")},
        {QStringLiteral("AVISODIAS"), QString::number(settings.warnAfterDays)},
        {QStringLiteral("DIARIAS"), QString::number(settings.rotation.daily)},
        {QStringLiteral("SEMANAIS"), QString::number(settings.rotation.weekly)},
        {QStringLiteral("MENSAIS"), QString::number(settings.rotation.monthly)}};
    for (const auto &[key, value] : keys)
        ini.writeString(kSection, key, value);
}

} // namespace app
