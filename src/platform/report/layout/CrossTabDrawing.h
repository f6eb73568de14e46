#pragma once

#include "platform/report/document/DisplayList.h"
#include "platform/report/layout/Breakdowns.h"
#include "platform/report/model/Element.h"

#include <QFont>

#include <vector>

namespace report {

class TextMeasure;

/// How a cross-tab looks: its font and styles, the heading of its row labels,
/// the format of its values and the lines and shading of its grid.
struct CrossTabLook
{
    QString corner; ///< over the row labels ("Técnico")
    QString format;
    QFont font;     ///< values and row labels
    QFont boldFont; ///< headings and totals
    int style = 0;
    int boldStyle = 0;
    HAlign align = HAlign::Right; ///< of the values
    QColor lines = Qt::black;
    double lineWidth = 0.2;
    QColor headingFill; ///< invalid: none
};

/// The columns that fit across the cross-tab's width, as printed: a heading
/// row and one row per label, the totals last. Each row's items stand from
/// its own top, so a row moves to another page as a whole.
struct CrossTabSlice
{
    DisplayList heading;
    double headingHeight = 0;
    std::vector<DisplayList> rows;
    std::vector<double> rowHeights;
};

/// Lays \a values out in \a width from \a left (millimetres in the band):
/// the row labels, then as many columns as fit; the columns beyond go in
/// further slices, each with the row labels again, and the row totals
/// ("Total") close the last. A label too wide for its cell ends in "…".
std::vector<CrossTabSlice> layCrossTab(const BreakdownTable &values, const CrossTabLook &look,
                                       double left, double width, TextMeasure &measure);

} // namespace report
