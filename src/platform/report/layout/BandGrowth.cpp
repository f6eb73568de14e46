/*
 * Works out how far elements of a band slide down when others print taller than designed.
 * growthShifts visits items from the top down, and PrefixMaximum, a binary indexed tree over the
 * sorted bottoms, answers how far the lowest edge above each item has moved.
 */
#include "platform/report/layout/BandGrowth.h"

#include <algorithm>
#include <numeric>

namespace report {

namespace {

constexpr double kEpsilon = 0.01;

/// The largest value put at or before a position.
class PrefixMaximum
{
public:
    explicit PrefixMaximum(size_t size)
        : m_tree(size + 1, 0.0)
    {}

    void put(size_t position, double value)
    {
        // i & (~i + 1) is the lowest set bit of i, so put climbs 5, 6, 8 while upTo(7) descends 7,
        // 6, 4.
        for (size_t i = position + 1; i < m_tree.size(); i += i & (~i + 1))
            m_tree[i] = std::max(m_tree[i], value);
    }

    /// Over positions [0, end).
    double upTo(size_t end) const
    {
        double best = 0;
        for (size_t i = end; i > 0; i -= i & (~i + 1))
            best = std::max(best, m_tree[i]);
        return best;
    }

private:
    std::vector<double> m_tree;
};

} // namespace

std::vector<double> growthShifts(const std::vector<GrowingItem> &items)
{
    std::vector<double> shifts(items.size(), 0.0);
    if (std::none_of(items.begin(), items.end(),
                     [](const GrowingItem &item) { return item.growth > kEpsilon; })) {
        return shifts;
    }
    std::vector<size_t> byTop(items.size());
    std::iota(byTop.begin(), byTop.end(), 0);
    // Top order settles the items above before those they push.
    std::stable_sort(byTop.begin(), byTop.end(),
                     [&](size_t a, size_t b) { return items[a].top < items[b].top; });
    std::vector<double> bottoms;
    bottoms.reserve(items.size());
    for (const GrowingItem &item : items)
        bottoms.push_back(item.bottom);
    std::sort(bottoms.begin(), bottoms.end());

    PrefixMaximum moved(bottoms.size());
    for (const size_t i : byTop) {
        const GrowingItem &item = items[i];
        const auto above = std::upper_bound(bottoms.begin(), bottoms.end(), item.top + kEpsilon);
        shifts[i] = moved.upTo(size_t(above - bottoms.begin()));
        const auto at = std::lower_bound(bottoms.begin(), bottoms.end(), item.bottom);
        // With bottom 5 and growth 3, an item topped at 5 shifts 3. Shrinking pulls nothing up.
        moved.put(size_t(at - bottoms.begin()), shifts[i] + std::max(0.0, item.growth));
    }
    return shifts;
}

} // namespace report
