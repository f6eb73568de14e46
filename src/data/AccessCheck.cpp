/*
 * Holds the access rules that need no database: the refusal text, the reading of PERMITIDO and the
 * permitted filter columns.
 */
#include "data/AccessCheck.h"

QString accessDeniedMessage(const QString &acao, const QString &tabela)
{
    return QString::fromUtf8("Usuário não autorizado a  (") + acao + QStringLiteral(")  (")
           + tabela + QLatin1Char(')');
}

bool accessAllowed(const QVariant &permitido)
{
    // Trimming lets a blank-padded "N " refuse too; a null value reads as empty text and allows.
    return permitido.toString().trimmed() != QLatin1String("N");
}

bool isUserFilterColumn(const QString &column)
{
    return column == QLatin1String("CODUSUARIO") || column == QLatin1String("LOGIN");
}
