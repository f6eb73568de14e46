#pragma once

#include <QIcon>

/// The small pictures of the order windows, drawn rather than shipped.
namespace orders {

/// A part line not yet taken from stock: an open box.
QIcon stockPendingIcon();
/// A part line taken from stock: the box with a green tick.
QIcon stockTakenIcon();
/// A customer with notes: a yellow note.
QIcon customerNotesIcon();

} // namespace orders
