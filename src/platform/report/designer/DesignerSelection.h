#pragma once

#include <vector>

namespace report {

/// Where one element stands in the template: its band and its place there.
struct ElementRef
{
    int band = -1;
    int index = -1;

    friend bool operator==(const ElementRef &, const ElementRef &) = default;
    friend bool operator<(const ElementRef &a, const ElementRef &b)
    {
        return a.band < b.band || (a.band == b.band && a.index < b.index);
    }
};

/// What a change leaves selected: the current band and the elements.
struct Selection
{
    int band = -1;
    std::vector<ElementRef> elements;
};

} // namespace report
