#pragma once

#include "platform/report/model/Element.h"

#include <QFont>
#include <QRectF>
#include <QStringList>

namespace report {

class TextMeasure;

/// How a text is fitted into its box.
struct Fitting
{
    TextFit fit = TextFit::Grow;
    bool wordWrap = false;
    double minFontSize = 5.0;
    /// The band keeps its height (a page footer, a label): nothing grows,
    /// what would have grown shrinks.
    bool fixed = false;

    static Fitting of(const Element &element, bool fixed);
};

/// A text laid into its box: the lines it prints, in which font, and
/// whether anything of it was cut.
struct FittedText
{
    QStringList lines;
    QFont font;
    double lineHeight = 0;
    double padding = 0;   ///< between the text and the box's sides
    double height = 0;    ///< the box's height, grown with the text
    double growth = 0;    ///< how much taller than designed
    bool cut = false;
};

/// Fits \a text into \a box as \a fitting says: it grows (lines broken at
/// spaces), shrinks down to the minimum size with every word whole, or is
/// cut at the box's end with an ellipsis. The run and the designer's check
/// fit texts alike through it.
FittedText fitText(TextMeasure &measure, const QFont &font, const QString &text,
                   const QRectF &box, const Fitting &fitting);

} // namespace report
