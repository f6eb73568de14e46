#include "catalogs/CatalogSearch.h"

#include "platform/data/Dataset.h"
#include "platform/data/TypedText.h"

void searchByDescription(data::Dataset &dataset, const QString &table, const QString &text,
                         const QString &condition)
{
    QStringList where;
    if (!condition.isEmpty())
        where.append(condition);
    // STARTING WITH takes the text literally: a typed "%" or "_" is no wildcard.
    // Cast wide, a text longer than the column finds nothing instead of failing.
    if (!text.isEmpty())
        where.append(QStringLiteral(
            "UPPER(DESCRICAO) STARTING WITH UPPER(CAST(:PESQUISA AS VARCHAR(255)))"));

    QStringList sql{QStringLiteral("SELECT * FROM ") + table};
    if (!where.isEmpty())
        sql.append(QStringLiteral("WHERE ") + where.join(QStringLiteral(" AND ")));
    sql.append(QStringLiteral("ORDER BY DESCRICAO"));

    dataset.close();
    dataset.setSql(sql);
    if (!text.isEmpty())
        dataset.setParam(QStringLiteral("PESQUISA"), data::truncated(text, 255));
    dataset.open();
}
