/*
 * Lays a text into a box and returns its lines, font, height and whether anything was cut. A
 * single line that fits the width returns at once; otherwise the text grows the box, is cut with
 * an ellipsis, or shrinks step by step and is cut only if that was not enough. Widths and breaks
 * come from TextMeasure, and the helpers inside fitText share the result being built.
 */
#include "platform/report/layout/TextFitting.h"

#include "platform/report/layout/TextMeasure.h"

#include <QRegularExpression>

namespace report {

namespace {

constexpr double kPadding = 0.5; // millimetres between a text and its box's sides
// Slack in the comparisons, so that rounding does not make an exact fit look too large.
constexpr double kEpsilon = 0.01;
constexpr double kShrinkStep = 0.5; // points

/// The text's own lines, each whole.
QStringList ownLines(const QString &text)
{
    // The pair goes first: replacing the lone \r before it would turn one Windows line end into
    // two breaks and add an empty line.
    QString normalized = text;
    normalized.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return normalized.split(QLatin1Char('\n'));
}

} // namespace

Fitting Fitting::of(const Element &element, bool fixed)
{
    return {element.fit, element.wordWrap, element.minFontSize, fixed};
}

FittedText fitText(TextMeasure &measure, const QFont &font, const QString &text,
                   const QRectF &box, const Fitting &fitting)
{
    FittedText fitted;
    fitted.font = font;
    // A box 2 mm wide or less gives up its padding, which would otherwise take half its width or
    // more.
    fitted.padding = box.width() > 4 * kPadding ? kPadding : 0;
    fitted.lineHeight = measure.lineHeight(font);
    fitted.height = box.height();
    const double innerWidth = box.width() - 2 * fitted.padding;
    QStringList &lines = fitted.lines;

    // Most values are one short line: a single measure, kept for the next time.
    const bool oneLine = !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'));
    if (oneLine && measure.width(font, text) <= innerWidth + kEpsilon) {
        lines << text;
        return fitted;
    }
    // Reads fitted.font at each call, so the shrinking loop gets breaks for the size being tried.
    // Growing wraps even when wordWrap is off.
    auto breakLines = [&] {
        return fitting.wordWrap || fitting.fit == TextFit::Grow
                       ? measure.wrap(fitted.font, text, innerWidth)
                       : ownLines(text);
    };
    // What does not fit is cut at its last line that fits, with an ellipsis.
    auto cutToBox = [&] {
        // At least one line stays, however low the box. A height of 10 with lines of 4 holds 2.
        const int inBox = std::max(1, int((box.height() + kEpsilon) / fitted.lineHeight));
        for (QString &line : lines) {
            const QString elided = measure.elide(fitted.font, line, innerWidth);
            fitted.cut = fitted.cut || elided != line;
            line = elided;
        }
        if (lines.size() > inBox) {
            fitted.cut = true;
            lines.erase(lines.begin() + inBox, lines.end());
            // A line already elided for its width does not get a second ellipsis.
            if (!lines.last().endsWith(TextMeasure::ellipsis()))
                lines.last() = measure.elide(fitted.font, lines.last(), innerWidth, true);
        }
    };

    if (fitting.fit == TextFit::Grow && !fitting.fixed) {
        lines = breakLines();
        const double content = lines.size() * fitted.lineHeight;
        if (content > fitted.height + kEpsilon) {
            // Three lines of 4 in a box 10 high give a growth of 2 and a height of 12; shorter
            // content leaves the height alone.
            fitted.growth = content - fitted.height;
            fitted.height = content;
        }
        return fitted;
    }
    if (fitting.fit == TextFit::Ellipsis) {
        lines = breakLines();
        cutToBox();
        return fitted;
    }
    // Shrinking, also what would have grown in a band that cannot: every
    // line and every word whole within the box.
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    const QStringList words = text.split(spaces, Qt::SkipEmptyParts);
    // Words are measured apart from the lines because wrapping breaks an overlong word into pieces
    // that each fit, and the lines alone would hide that.
    auto fits = [&] {
        if (lines.size() * fitted.lineHeight > box.height() + kEpsilon)
            return false;
        for (const QStringList *list : {static_cast<const QStringList *>(&lines), &words}) {
            for (const QString &piece : *list) {
                if (measure.width(fitted.font, piece) > innerWidth + kEpsilon)
                    return false;
            }
        }
        return true;
    };
    lines = breakLines();
    // The designed size is tested first. From 10 points with a minimum of 5 the loop tries 9.5, 9
    // and so on, with 5 itself as the last try.
    for (double size = font.pointSizeF() - kShrinkStep;
         !fits() && size >= fitting.minFontSize - kEpsilon; size -= kShrinkStep) {
        fitted.font.setPointSizeF(size);
        fitted.lineHeight = measure.lineHeight(fitted.font);
        lines = breakLines();
    }
    cutToBox();
    return fitted;
}

} // namespace report
