/*
 * Runs the SQL of the bulk generators: single definitions, generator reads and batched calls.
 * runBatches() works in the caller's started transaction and leaves it open, so the caller still
 * has to commit it.
 */
#include "BulkStatements.h"

#include "platform/fb/Attachment.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

namespace dbscript {

qint64 generatorValue(fb::Transaction &transaction, const char *generator)
{
    return fb::selectValue(transaction, QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE")
                                            .arg(QLatin1String(generator))).toLongLong();
}

void runDefinition(fb::Attachment &attachment, const QString &sql)
{
    fb::Transaction transaction(attachment);
    transaction.start();
    attachment.executeImmediate(transaction, sql);
    transaction.commit();
}

void runBatches(fb::Transaction &transaction, const QString &call, int count, int perCall,
                const std::function<QVariantMap(int done, int size)> &batch,
                const QString &what, const BulkProgress &progress)
{
    constexpr int kBatchesPerTransaction = 40;
    fb::Statement statement(transaction, call);
    int batches = 0;
    for (int done = 0; done < count; done += perCall) {
        // The last batch takes the rest: 1,200 rows at 500 per call go as 500, 500 and 200.
        const int size = qMin(perCall, count - done);
        const QVariantMap params = batch(done, size);
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            statement.setParam(it.key(), it.value());
        statement.execute();
        // A retaining commit makes the rows permanent yet keeps the transaction, so the same
        // statement serves the next batch. At 500 rows a batch it falls every 20,000 rows.
        if (++batches % kBatchesPerTransaction == 0) {
            transaction.commitRetaining();
            progress(QStringLiteral("%1: %2").arg(what).arg(done + size));
        }
    }
    transaction.commitRetaining();
    progress(QStringLiteral("%1: %2").arg(what).arg(count));
}

} // namespace dbscript
