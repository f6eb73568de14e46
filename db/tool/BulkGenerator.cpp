/*
 * Runs the whole generation in order: the plain indexes and the description trigger are switched
 * off, customers, products and orders are written, and then the trigger and the indexes are
 * switched on again. The orders come last because they draw from the key ranges the other two
 * steps return, and one BulkTexts object serves all three before it is dropped. Steps are reported
 * through the caller's function, if one is set.
 */
#include "BulkGenerator.h"

#include "BulkParts.h"
#include "BulkTexts.h"

#include "platform/fb/Attachment.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

namespace dbscript {

namespace {

/// The tables the generator fills, whose plain indexes wait for the end.
const char *const kBulkTables[] = {
    "CLIENTES", "DOCUMENTOSCLIENTES", "ENDERECOSCLIENTES", "CONTATOSCLIENTES", "PRODUTOS",
    "DETALHESPRODUTOS", "PRODUTOSUNIDADES", "ESTOQUE", "OS", "ITENSOS", "MOVESTOQUE", "MOOS",
    "TECNICOSOS", "DESPESASOS", "DESCRICAOOS", "DESCRICAOOSTRIGRAMAS", "SERVICOS",
    "MOVIMENTOSPRODUTOS", "CLIENTEMOVIMENTO", "DADOSMOVIMENTO", "CONTASPAGARRECEBER",
    "PARCELASCONTAS", "DINHEIRO", "CARTOESCONTAS", "CHEQUES", "CHCONTAS", "CAIXAMOV"};

} // namespace

// 100000 orders give 10000 customers and 5000 products. The floor of 50 holds for small shops: 300
// orders would give 30 and 15, and get 50 of each.
BulkSize BulkSize::forOrders(qint64 orders)
{
    BulkSize size;
    size.orders = orders;
    size.customers = int(qMax<qint64>(50, orders / 10));
    size.products = int(qMax<qint64>(50, orders / 20));
    return size;
}

BulkGenerator::BulkGenerator(fb::Attachment &attachment, const BulkSize &size)
    : m_attachment(attachment)
    , m_size(size)
{}

void BulkGenerator::setProgress(std::function<void(const QString &)> progress)
{
    m_progress = std::move(progress);
}

void BulkGenerator::report(const QString &step) const
{
    if (m_progress)
        m_progress(step);
}

void BulkGenerator::run()
{
    const BulkProgress progress = [this](const QString &step) { report(step); };
    setIndexesActive(false);
    // The order block inserts the rows of DESCRICAOOSTRIGRAMAS itself, from trigrams worked out
    // once per text, so the trigger stays off while it runs.
    setDescriptionTriggerActive(false);
    BulkTexts texts(m_attachment);
    const BulkCustomers customers =
        insertBulkCustomers(m_attachment, texts, m_size.customers, progress);
    const BulkProducts products =
        insertBulkProducts(m_attachment, texts, m_size.products, progress);
    insertBulkOrders(m_attachment, texts, m_size.orders, customers, products, progress);
    texts.drop();
    setDescriptionTriggerActive(true);
    report(QStringLiteral("reconstruindo os índices"));
    setIndexesActive(true);
    report(QStringLiteral("concluído"));
}

void BulkGenerator::setDescriptionTriggerActive(bool active)
{
    runDefinition(m_attachment, QStringLiteral("ALTER TRIGGER DESCRICAOOS_TRIGRAMAS %1")
                                    .arg(active ? QStringLiteral("ACTIVE")
                                                : QStringLiteral("INACTIVE")));
}

void BulkGenerator::setIndexesActive(bool active)
{
    QStringList tables;
    for (const char *table : kBulkTables)
        tables << QLatin1Char('\'') + QLatin1String(table) + QLatin1Char('\'');
    fb::Transaction transaction(m_attachment);
    transaction.start();
    // The names are collected first and the statement is closed by its block, because the loop
    // below commits after each change and would end the transaction under an open cursor.
    QStringList indexes;
    {
        fb::Statement select(transaction,
            QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES "
                           "WHERE RDB$RELATION_NAME IN (%1) ORDER BY RDB$INDEX_NAME")
                .arg(tables.join(QLatin1Char(','))));
        select.execute();
        while (select.fetch())
            indexes << select.value(0).toString();
    }
    for (const QString &index : indexes) {
        // Only plain indexes can be switched off; those behind keys stay, but
        // every index gets fresh statistics for the optimizer at the end.
        if (index.startsWith(QLatin1String("IX_")))
            m_attachment.executeImmediate(transaction,
                QStringLiteral("ALTER INDEX %1 %2")
                    .arg(index, active ? QStringLiteral("ACTIVE") : QStringLiteral("INACTIVE")));
        else if (active)
            m_attachment.executeImmediate(transaction,
                                          QStringLiteral("SET STATISTICS INDEX %1").arg(index));
        else
            continue;
        // Each index is committed by itself, so a rebuild that is done stays done. The skipped
        // indexes never get here, and the transaction started after the last change is ended by
        // the commit below the loop.
        transaction.commit();
        transaction.start();
    }
    transaction.commit();
}

} // namespace dbscript
