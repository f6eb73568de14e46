/*
 * Computes new positions and sizes for boxes without touching the originals, and finds the guide a
 * dragged edge snaps to. arrange() first measures the bounding rectangle and the largest sizes of
 * all boxes, then adjusts each box on its own; equal gaps depend on the order of the boxes, so
 * those cases go to distribute(). nearestGuide() is independent of this and compares plain
 * coordinates along one axis.
 */
#include "platform/report/designer/Alignment.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace report {

namespace {

// Needs at least one box, which arrange() ensures by returning early on an empty list.
QRectF bounds(const std::vector<QRectF> &boxes)
{
    QRectF all = boxes.front();
    for (const QRectF &box : boxes)
        all = all.united(box);
    return all;
}

std::vector<QRectF> distribute(std::vector<QRectF> boxes, bool horizontally)
{
    if (boxes.size() < 3)
        return boxes;
    auto start = [horizontally](const QRectF &r) { return horizontally ? r.left() : r.top(); };
    auto length = [horizontally](const QRectF &r) {
        return horizontally ? r.width() : r.height();
    };
    // Sorting indices rather than boxes lets each box move in place, so the caller's order
    // survives; boxes with equal starts keep their given order.
    std::vector<size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return start(boxes[a]) < start(boxes[b]); });
    const QRectF &first = boxes[order.front()];
    const QRectF &last = boxes[order.back()];
    double occupied = 0;
    for (const QRectF &box : boxes)
        occupied += length(box);
    const double span = start(last) + length(last) - start(first);
    // Boxes 10, 20 and 10 wide at 0, 15 and 90 span 100 and fill 40, so each gap is 30 and the
    // middle box moves to 40. The gap turns negative when the boxes together are longer than the
    // span.
    const double gap = (span - occupied) / double(boxes.size() - 1);
    double at = start(first);
    for (size_t i : order) {
        if (horizontally)
            boxes[i].moveLeft(at);
        else
            boxes[i].moveTop(at);
        at += length(boxes[i]) + gap;
    }
    return boxes;
}

} // namespace

std::vector<QRectF> arrange(const std::vector<QRectF> &boxes, Arrangement arrangement)
{
    if (boxes.empty())
        return boxes;
    const QRectF all = bounds(boxes);
    std::vector<QRectF> result = boxes;
    double widest = 0;
    double tallest = 0;
    for (const QRectF &box : boxes) {
        widest = std::max(widest, box.width());
        tallest = std::max(tallest, box.height());
    }
    switch (arrangement) {
    case Arrangement::DistributeHorizontally:
        return distribute(boxes, true);
    case Arrangement::DistributeVertically:
        return distribute(boxes, false);
    default:
        break;
    }
    for (QRectF &box : result) {
        switch (arrangement) {
        case Arrangement::AlignLeft:
            box.moveLeft(all.left());
            break;
        case Arrangement::AlignRight:
            box.moveRight(all.right());
            break;
        case Arrangement::AlignTop:
            box.moveTop(all.top());
            break;
        case Arrangement::AlignBottom:
            box.moveBottom(all.bottom());
            break;
        case Arrangement::CenterHorizontally:
            box.moveCenter(QPointF(all.center().x(), box.center().y()));
            break;
        case Arrangement::CenterVertically:
            box.moveCenter(QPointF(box.center().x(), all.center().y()));
            break;
        case Arrangement::SameWidth:
            box.setWidth(widest);
            break;
        case Arrangement::SameHeight:
            box.setHeight(tallest);
            break;
        default:
            break;
        }
    }
    return result;
}

std::optional<Guide> nearestGuide(const std::vector<double> &values,
                                  const std::vector<double> &targets, double tolerance)
{
    std::optional<Guide> best;
    for (double value : values) {
        for (double target : targets) {
            const double offset = target - value;
            // The strict comparison keeps the first of equally near pairs. Values 10 and 50
            // against targets 12 and 49 within 3 give offset -1 at 49.
            if (std::abs(offset) <= tolerance
                && (!best || std::abs(offset) < std::abs(best->offset)))
                best = Guide{offset, target};
        }
    }
    return best;
}

} // namespace report
