#pragma once

#include "orders/OrderSearch.h"

#include <optional>

class QWidget;

namespace orders {

/// "Por Data de Abertura": asks the day in the date dialog; the filter, or
/// nullopt when the person gave up.
std::optional<OrderFilter> askOpeningDate(QWidget *parent);

/// "Por Período de Abertura": asks the first and then the last day (the first
/// one offered again); an end before the start is refused with a message.
std::optional<OrderFilter> askOpeningPeriod(QWidget *parent);

} // namespace orders
