/*
 * Copies whole blobs between memory and the database in segments of at most kSegment bytes. Both
 * directions open a handle in the given transaction, loop over the segments and close the handle
 * explicitly before returning.
 */
#include "platform/fb/Blob.h"

#include "platform/fb/Attachment.h"
#include "platform/fb/Status.h"
#include "platform/fb/Transaction.h"

namespace fb {

namespace {

constexpr unsigned kSegment = 32768;

// Releases the blob when an error skips close(). A successful close frees the interface itself, so
// the pointer is cleared to keep the destructor from releasing it again.
struct BlobHandle
{
    Firebird::IBlob *blob = nullptr;
    ~BlobHandle()
    {
        if (blob)
            blob->release();
    }
    void close()
    {
        checked([&](auto *s) { blob->close(s); });
        blob = nullptr;
    }
};

} // namespace

QByteArray readBlob(Transaction &transaction, ISC_QUAD id)
{
    BlobHandle handle;
    handle.blob = checked([&](auto *s) {
        return transaction.attachment().raw()->openBlob(s, transaction.raw(), &id, 0, nullptr);
    });
    QByteArray bytes;
    char chunk[kSegment];
    for (;;) {
        unsigned got = 0;
        const int result = checked([&](auto *s) {
            return handle.blob->getSegment(s, kSegment, chunk, &got);
        });
        // RESULT_SEGMENT means the segment was larger than the buffer and its rest comes with the
        // next call, so those bytes count too.
        if (result != Firebird::IStatus::RESULT_OK && result != Firebird::IStatus::RESULT_SEGMENT)
            break;
        bytes.append(chunk, int(got));
    }
    handle.close();
    return bytes;
}

ISC_QUAD writeBlob(Transaction &transaction, const QByteArray &bytes)
{
    ISC_QUAD id{};
    BlobHandle handle;
    handle.blob = checked([&](auto *s) {
        return transaction.attachment().raw()->createBlob(s, transaction.raw(), &id, 0, nullptr);
    });
    // 70000 bytes go out as 32768, 32768 and 4464. Empty input writes no segment but still yields
    // a blob id.
    for (qsizetype at = 0; at < bytes.size(); at += kSegment) {
        const auto length = unsigned(qMin<qsizetype>(kSegment, bytes.size() - at));
        checked([&](auto *s) { handle.blob->putSegment(s, length, bytes.constData() + at); });
    }
    handle.close();
    return id;
}

} // namespace fb
