#pragma once

#include "platform/report/document/ReportWarning.h"

#include <vector>

namespace report {

struct Template;

/// What the template will print otherwise than it shows, found without its
/// data, for the designer to mark: a fixed text (a label) cut in its box as
/// the run would cut it, and an element that reaches past the printable
/// width of the page (of the label, on a label sheet) or below a page
/// footer, which keeps its height. Each warning's page is -1 and its box
/// is the element's, in its band. What depends on the data (a field's
/// value) is in the run's own warnings: ReportDocument::warnings().
std::vector<ReportWarning> designWarnings(const Template &tpl);

} // namespace report
