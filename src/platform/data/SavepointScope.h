#pragma once

#include <QList>

#include <functional>

namespace fb { class Transaction; }

namespace data {

class Dataset;

/// Runs a write of several statements as one piece inside a savepoint of
/// \a transaction. When \a work throws, the database goes back to the savepoint
/// (the transaction's earlier, uncommitted work stays), each dataset of \a shown
/// drops its edit and rereads what the database now holds (one that cannot is
/// closed), and the work's own error is thrown on. List every dataset the work
/// writes through, masters before details.
void runInSavepoint(fb::Transaction &transaction, const QList<Dataset *> &shown,
                    const std::function<void()> &work);

} // namespace data
