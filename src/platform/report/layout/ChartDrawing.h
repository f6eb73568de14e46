#pragma once

#include "platform/report/document/DisplayList.h"
#include "platform/report/layout/Breakdowns.h"
#include "platform/report/model/Element.h"

#include <QFont>

namespace report {

class TextMeasure;

/// How a chart looks: its kind, its title, the font and styles of its texts
/// and the colour of its axes; bars, line and slices take a fixed palette.
struct ChartLook
{
    ChartType type = ChartType::Bar;
    QString title;
    QString format; ///< of the values written on the bars and slices
    QFont font;
    int style = 0;      ///< the document's text style of labels
    int titleStyle = 0; ///< of the title: bold
    QColor ink = Qt::black;
};

/// Draws the first column of \a values as a bar, line or pie chart into
/// \a rect (millimetres on the page) as vector items: bars and slices as
/// filled shapes, axes and the line as lines, labels as text.
void drawChart(const BreakdownTable &values, const ChartLook &look, const QRectF &rect,
               TextMeasure &measure, DisplayList &out);

} // namespace report
