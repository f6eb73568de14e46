#pragma once

#include <QByteArray>

#include <ibase.h>

namespace fb {

class Transaction;

/// Reads a whole blob of the transaction's attachment.
QByteArray readBlob(Transaction &transaction, ISC_QUAD id);
/// Writes bytes into a new blob and returns its id for binding.
ISC_QUAD writeBlob(Transaction &transaction, const QByteArray &bytes);

} // namespace fb
