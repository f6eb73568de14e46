#pragma once

#include <QIcon>

namespace orders {

/// The pictures of the print commands, drawn here rather than loaded.
enum class PrintIcon { Order, Installments, Label };

QIcon printIcon(PrintIcon icon, int size = 48);

} // namespace orders
