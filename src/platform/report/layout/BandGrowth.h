#pragma once

#include <vector>

namespace report {

/// One element of a band as the band's growth sees it (millimetres).
struct GrowingItem
{
    double top = 0;
    double bottom = 0;
    double growth = 0; ///< how much taller it printed than designed
};

/// How far each item moves down: an item whose top is at or below another
/// one's bottom moves with that one's bottom, which itself moved with what
/// stands above it. Takes time n log n for n items, so a band of a hundred
/// thousand elements lays out as fast as its elements print.
std::vector<double> growthShifts(const std::vector<GrowingItem> &items);

} // namespace report
