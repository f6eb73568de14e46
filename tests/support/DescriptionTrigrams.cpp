#include "DescriptionTrigrams.h"

#include "platform/fb/Statement.h"

qint64 trigramsOutOfStep(fb::Transaction &transaction)
{
    // With E the trigrams the descriptions make and T the table's rows, both
    // the rows of E found in T: what T lacks (E less both) plus what T holds
    // beyond E, once or twice over (T less both).
    const QString made = QStringLiteral(
        "(SELECT DISTINCT G.TRIGRAMA, D.CODOS FROM DESCRICAOOS D "
        "CROSS JOIN SPTRIGRAMAS(D.DESCRICAO) G)");
    return fb::selectValue(transaction, QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM %1 E) + (SELECT COUNT(*) FROM DESCRICAOOSTRIGRAMAS) "
        "- 2 * (SELECT COUNT(*) FROM %1 E WHERE EXISTS (SELECT 1 FROM DESCRICAOOSTRIGRAMAS T "
        "WHERE T.TRIGRAMA = E.TRIGRAMA AND T.CODOS = E.CODOS)) FROM RDB$DATABASE")
        .arg(made)).toLongLong();
}
