#pragma once

#include <QRectF>

#include <optional>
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

/// An alignment guide a dragged edge or centre comes to rest on.
struct Guide
{
    double offset = 0; ///< what to add to the dragged value to stand on the guide
    double at = 0;     ///< where the guide runs
};

/// The guide nearest to any of \a values (the dragged box's edges and
/// centre) among \a targets (those of the boxes that stay), when one lies
/// within \a tolerance.
std::optional<Guide> nearestGuide(const std::vector<double> &values,
                                  const std::vector<double> &targets, double tolerance);

} // namespace report
