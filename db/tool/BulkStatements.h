#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>

namespace fb { class Attachment; class Transaction; }

namespace dbscript {

using BulkProgress = std::function<void(const QString &step)>;

/// The generator's value as it stands (GEN_ID(name, 0)).
qint64 generatorValue(fb::Transaction &transaction, const char *generator);

/// Runs one statement of data definition in a transaction of its own.
void runDefinition(fb::Attachment &attachment, const QString &sql);

/// Executes \a call once per batch of up to \a perCall rows out of \a count,
/// bound to what \a batch gives for the rows done .. done + size - 1, and
/// commits and reports "<what>: rows" every 40 batches and at the end.
void runBatches(fb::Transaction &transaction, const QString &call, int count, int perCall,
                const std::function<QVariantMap(int done, int size)> &batch,
                const QString &what, const BulkProgress &progress);

} // namespace dbscript
