#include "platform/data/SavepointScope.h"

#include "platform/data/Dataset.h"
#include "platform/fb/Error.h"
#include "platform/fb/Savepoint.h"

namespace data {

namespace {

/// Drops the dataset's edit and whatever it had not applied.
void dropEdit(Dataset &dataset)
{
    try {
        dataset.cancel();
        dataset.cancelUpdates();
    } catch (const fb::Error &) {
        dataset.close();
    }
}

/// Shows the rolled-back state; a dataset that cannot reread is closed rather
/// than left showing rows the database no longer holds.
void reread(Dataset &dataset)
{
    try {
        if (dataset.isOpen())
            dataset.refresh();
    } catch (const fb::Error &) {
        dataset.close();
    }
}

} // namespace

void runInSavepoint(fb::Transaction &transaction, const QList<Dataset *> &shown,
                    const std::function<void()> &work)
{
    fb::Savepoint savepoint(transaction);
    try {
        work();
    } catch (...) {
        try {
            savepoint.rollback();
        } catch (const fb::Error &) {
            // The connection is gone: nothing of the work survives it anyway.
        }
        // Edits go first, details before masters: a master that leaves its edit
        // makes its details follow it, and a detail follows by posting.
        for (auto it = shown.crbegin(); it != shown.crend(); ++it)
            dropEdit(**it);
        for (Dataset *dataset : shown)
            reread(*dataset);
        throw;
    }
    savepoint.release();
}

} // namespace data
