#pragma once

#include <QDateTime>
#include <QLabel>

#include <optional>

class TDmAssistencia;

namespace app {

/// The age of the last verified backup of the shop's database, as the
/// monitoring window shows it, in red past the settings' warning.
class BackupAgeLabel : public QLabel
{
    Q_OBJECT

public:
    BackupAgeLabel(TDmAssistencia &dm, QWidget *parent = nullptr);

    /// Reads the last verified backup again (the monitoring window's timer).
    void refresh();

    /// The text for a backup made at \a last, seen at \a now; \a late: past the warning.
    static QString text(const std::optional<QDateTime> &last, const QDateTime &now,
                        int warnAfterDays, bool &late);

private:
    TDmAssistencia &m_dm;
};

} // namespace app
