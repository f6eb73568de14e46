#include "DesktopCalculator.h"

#include <QProcess>
#include <QStandardPaths>

namespace sys {

QStringList knownCalculators()
{
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
            QStringLiteral("qalculate-qt"),     QStringLiteral("qalculate-gtk"),
            QStringLiteral("mate-calc"),        QStringLiteral("galculator"),
            QStringLiteral("xfce4-calculator"), QStringLiteral("xcalc")};
}

QString findDesktopCalculator()
{
    const QStringList calculators = knownCalculators();
    for (const QString &name : calculators) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

bool startDesktopCalculator()
{
    const QString program = findDesktopCalculator();
    return !program.isEmpty() && QProcess::startDetached(program, {});
}

} // namespace sys
