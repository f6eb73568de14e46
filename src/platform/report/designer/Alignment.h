#pragma once

#include <QRectF>

#include <vector>

namespace report {

enum class Arrangement {
    AlignLeft,
    AlignRight,
    AlignTop,
    AlignBottom,
    CenterHorizontally, ///< the centres on one vertical line
    CenterVertically,   ///< the centres on one horizontal line
    DistributeHorizontally,
    DistributeVertically,
    SameWidth,
    SameHeight,
};

/// The boxes arranged: edges lined up with the outermost one, centres with
/// the middle of all of them, equal gaps between the first and the last box
/// (by position; three or more boxes), or the size of the widest or tallest.
/// The boxes come back in the order they were given.
std::vector<QRectF> arrange(const std::vector<QRectF> &boxes, Arrangement arrangement);

} // namespace report
