#include "platform/data/SavepointScope.h"

#include "platform/data/Dataset.h"
#include "platform/fb/Savepoint.h"

namespace data {

namespace {

/// A dataset that cannot show the rolled-back state is closed rather than left
/// showing rows the database no longer holds.
void closeQuietly(Dataset &dataset)
{
    try {
        dataset.close();
    } catch (...) {
        // Its own handler refused; the work's error is the one to report.
    }
}

void dropEdits(Dataset &dataset)
{
    try {
        dataset.cancel();
        dataset.cancelUpdates();
    } catch (...) {
        closeQuietly(dataset);
    }
}

void reread(Dataset &dataset)
{
    try {
        if (dataset.isOpen())
            dataset.refresh();
    } catch (...) {
        closeQuietly(dataset);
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
        } catch (...) {
            // The connection is gone: nothing of the work survives it anyway.
        }
        // Details first: a master's cancel makes its details follow it, and a
        // detail still in edit would post its part of the work again.
        for (auto it = shown.crbegin(); it != shown.crend(); ++it)
            dropEdits(**it);
        for (Dataset *dataset : shown)
            reread(*dataset);
        throw;
    }
    savepoint.release();
}

} // namespace data
