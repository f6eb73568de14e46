/*
 * Tests a proposed name rule by rule and returns the message of the first rule it breaks, or an
 * empty string.
 */
#include "reports/ModelName.h"

namespace reports {

QString modelNameProblem(const QString &name, int maxLength)
{
    if (name.trimmed().isEmpty())
        return QStringLiteral("Digite o nome do relatório.");
    // The name becomes "<folder>/<name>.rtm": a separator or ".." would put
    // the file somewhere else.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QStringLiteral("O nome do relatório não pode ter \"/\" nem \"\\\".");
    if (name.contains(QLatin1String("..")))
        return QStringLiteral("O nome do relatório não pode ter \"..\".");
    for (const QChar c : name) {
        // Other_Format covers invisible characters such as the zero-width space, which could make
        // two different names look the same.
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return QStringLiteral("O nome do relatório não pode ter caracteres de controle.");
    }
    // Exactly maxLength still passes: with the default of 70, 70 UTF-16 units are accepted and 71
    // refused.
    if (name.size() > maxLength)
        return QStringLiteral("O nome do relatório pode ter no máximo %1 letras.").arg(maxLength);
    return {};
}

} // namespace reports
