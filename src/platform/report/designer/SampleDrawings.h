#pragma once

#include "platform/report/document/DisplayList.h"
#include "platform/report/model/Element.h"

namespace report {

class TextMeasure;

/// A chart or cross-tab drawn as it will look, over sample values (its
/// totals are known only when the report runs), in the element's own
/// coordinates; its text runs' style 1 is bold. Empty for other kinds.
DisplayList sampleDrawing(const Element &element, TextMeasure &measure);

} // namespace report
