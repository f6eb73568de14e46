/*
 * Finds elements that would print badly and describes each problem as a warning that carries its
 * band and element indexes. checkElement() holds the rules: it looks at the position first, then
 * asks DataView what the element prints and measures that text against its box and the frames
 * around it. checkDesign() applies them to the whole template, while DesignChecker keeps the
 * warnings of each band and repeats the work only for bands that changed. runWarnings() takes
 * another path and ties the warnings of a finished run back to elements by name.
 */
#include "platform/report/designer/DesignChecks.h"

#include "platform/report/ReportError.h"
#include "platform/report/designer/DataView.h"
#include "platform/report/designer/DesignerEdits.h"
#include "platform/report/document/ReportWarning.h"
#include "platform/report/layout/TextFitting.h"
#include "platform/report/layout/TextMeasure.h"

#include <algorithm>

namespace report {

namespace {

// Slack in millimetres for comparing positions, so that rounding alone raises no warning.
constexpr double kEpsilon = 0.01;

// Formats with a decimal comma and one decimal place: 12.34 gives "12,3".
QString mm(double value)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(value, 'f', 1);
}

QString quoted(const QString &text)
{
    // Line breaks and runs of spaces become single spaces, so the warning stays on one line. Texts
    // of more than 40 characters keep 39 and an ellipsis.
    const QString line = text.simplified();
    return QStringLiteral("\u201c%1\u201d").arg(line.size() > 40 ? line.left(39) + QChar(0x2026)
                                                                  : line);
}

/// Where the letters of a fitted text stand in the element's box, as the
/// report lays them out (padding, alignment, lines, a smaller font).
QRectF textExtent(const Element &element, const FittedText &fitted, TextMeasure &measure)
{
    // The result is in the band's coordinates, like the geometry of the frames it is compared
    // with. For a box from 10 to 60 with padding 1 and letters 20 wide, the left edge is 11 when
    // aligned left, 25 when centred and 39 when aligned right.
    const QRectF rect = element.geometry;
    double width = 0;
    for (const QString &line : fitted.lines)
        width = std::max(width, measure.width(fitted.font, line));
    // What goes beyond the box is left out of the extent, so long lines do not seem to reach
    // frames further away.
    width = std::min(width, rect.width() - 2 * fitted.padding);
    const double height = std::min(fitted.lines.size() * fitted.lineHeight, rect.height());
    double left = rect.left() + fitted.padding;
    if (element.align == HAlign::Right)
        left = rect.right() - fitted.padding - width;
    else if (element.align == HAlign::Center)
        left = rect.center().x() - width / 2;
    double top = rect.top();
    if (element.valign == VAlign::Middle)
        top += std::max(0.0, (rect.height() - height) / 2);
    else if (element.valign == VAlign::Bottom)
        top += std::max(0.0, rect.height() - height);
    return QRectF(left, top, width, height);
}

/// The framed box of the band whose frame the letters touch, nullptr for none.
const Element *touchedFrame(const Band &band, const QRectF &letters)
{
    // Closer than this to a frame's line, letters look as if they touched it.
    constexpr double kClearance = 0.3;
    for (const Element &box : band.elements) {
        if (box.kind != ElementKind::Box || box.lineWidth <= 0)
            continue;
        const QRectF frame = box.geometry;
        const double reach = box.lineWidth / 2 + kClearance;
        // Four strips along the sides are tested instead of the whole box, because text standing
        // well inside a frame is the normal case and must not be reported.
        const QRectF edges[] = {
                QRectF(frame.left() - reach, frame.top() - reach, frame.width() + 2 * reach,
                       2 * reach),
                QRectF(frame.left() - reach, frame.bottom() - reach, frame.width() + 2 * reach,
                       2 * reach),
                QRectF(frame.left() - reach, frame.top() - reach, 2 * reach,
                       frame.height() + 2 * reach),
                QRectF(frame.right() - reach, frame.top() - reach, 2 * reach,
                       frame.height() + 2 * reach),
        };
        for (const QRectF &edge : edges) {
            // The first box in the band's order is reported, even when the letters touch several.
            if (edge.intersects(letters))
                return &box;
        }
    }
    return nullptr;
}

QString where(const Band &band, const Element &element)
{
    return QStringLiteral("%1 %2 (banda %3)")
            .arg(elementCaption(element.kind), element.name, band.name);
}

/// The warnings of one element, whose band is the \a b th.
void checkElement(const Template &tpl, int b, int e, const DataView &data,
                  std::vector<DesignWarning> &warnings)
{
    const Band &band = tpl.bands[size_t(b)];
    const Element &element = band.elements[size_t(e)];
    auto warn = [&](DesignWarning::Kind kind, const QString &text) {
        warnings.push_back(
                {kind, {b, e}, QStringLiteral("%1: %2").arg(where(band, element), text)});
    };
    const double width = edits::bandWidth(tpl);
    // Positions count from the band's left edge, so the right margin is added to reach the paper's
    // edge. With a width of 190 and a margin of 10, an element ending at 195 only passes the
    // margin, while one ending at 203 is 3.0 mm off the paper. A label sheet adds no margin.
    const double sheet = width + (tpl.page.paper == Paper::LabelSheet ? 0 : tpl.page.marginRight);
    const QRectF box = element.geometry;
    if (box.right() > sheet + kEpsilon)
        warn(DesignWarning::Kind::OffPage,
             QStringLiteral("sai da página (%1 mm além da borda do papel)")
                     .arg(mm(box.right() - sheet)));
    else if (box.right() > width + kEpsilon || box.left() < -kEpsilon)
        warn(DesignWarning::Kind::OffPage, QStringLiteral("passa da margem"));
    if (box.bottom() > band.height + kEpsilon || box.top() < -kEpsilon)
        warn(DesignWarning::Kind::OutsideBand,
             QStringLiteral("sai da banda e imprime sobre a seguinte"));

    // What does not print for the first records cannot be cut nor fail there.
    if (!data.prints(element, band))
        return;
    if (element.kind == ElementKind::Image || element.kind == ElementKind::Barcode) {
        const ShownData shown = data.shown(element, band, tpl);
        if (shown.failed)
            warn(DesignWarning::Kind::Unprintable, shown.text);
        return;
    }
    // A label's text is known without records, so it is checked even before they are read; other
    // texts have to wait.
    if (!element.isText() || (!data.isRead() && element.kind != ElementKind::Label))
        return;
    std::optional<QString> text;
    try {
        text = data.printedText(element, band, tpl);
    } catch (const ReportError &) {
        return; // the check of the template itself says why
    }
    // A calculation has no value yet and a blank text has no letters, so neither can touch a frame
    // or be cut.
    if (!text || text->isEmpty())
        return;
    TextMeasure &measure = data.measure();
    const FittedText fitted = data.fit(element, band, tpl, *text);
    // The letters are measured only if the band has a visible frame at all, since that means
    // measuring each line.
    const bool framed = std::any_of(band.elements.begin(), band.elements.end(),
                                    [](const Element &e) {
                                        return e.kind == ElementKind::Box && e.lineWidth > 0;
                                    });
    if (const Element *frame = framed ? touchedFrame(band, textExtent(element, fitted, measure))
                                      : nullptr)
        warn(DesignWarning::Kind::TouchesFrame,
             QStringLiteral("o texto encosta na moldura %1").arg(frame->name));
    if (!fitted.cut)
        return;
    const QString printed = fitted.lines.join(QLatin1Char(' '));
    // A long text cut near its end shows where the cut falls.
    const QString shown = printed.simplified().size() > 40
                                  ? QStringLiteral("\u201c\u2026%1\u201d")
                                            .arg(printed.simplified().right(30))
                                  : quoted(printed);
    // If no part of the text fits, only the text itself is quoted. Otherwise the warning sets the
    // whole text beside what remains of it.
    warn(DesignWarning::Kind::CutText,
         printed.trimmed().isEmpty()
                 ? QStringLiteral("%1 não cabe").arg(quoted(*text))
                 : QStringLiteral("%1 não cabe; imprime %2").arg(quoted(*text), shown));
}

void checkBand(const Template &tpl, int b, const DataView &data,
               std::vector<DesignWarning> &warnings)
{
    for (int e = 0; e < int(tpl.bands[size_t(b)].elements.size()); ++e)
        checkElement(tpl, b, e, data, warnings);
}

} // namespace

std::vector<DesignWarning> checkDesign(const Template &tpl, const DataView &data)
{
    std::vector<DesignWarning> warnings;
    for (int b = 0; b < int(tpl.bands.size()); ++b)
        checkBand(tpl, b, data, warnings);
    return warnings;
}

std::vector<DesignWarning> runWarnings(const Template &tpl,
                                       const std::vector<ReportWarning> &warnings)
{
    std::vector<DesignWarning> found;
    for (const ReportWarning &warning : warnings) {
        for (int b = 0; b < int(tpl.bands.size()); ++b) {
            const Band &band = tpl.bands[size_t(b)];
            // Band and element must both match by exact name. A warning whose names are no longer
            // in the template is dropped, and names used twice give one entry for each match.
            if (band.name != warning.band)
                continue;
            for (int e = 0; e < int(band.elements.size()); ++e) {
                if (band.elements[size_t(e)].name != warning.element)
                    continue;
                // Kinds other than the two tested below are shown as cut text.
                DesignWarning::Kind kind = DesignWarning::Kind::CutText;
                if (warning.kind == ReportWarning::Kind::OffPage)
                    kind = DesignWarning::Kind::OffPage;
                else if (warning.kind == ReportWarning::Kind::NoPicture)
                    kind = DesignWarning::Kind::Unprintable;
                found.push_back({kind, {b, e}, warning.message()});
            }
        }
    }
    return found;
}

DesignChecker::DesignChecker(const DataView &data)
    : m_data(data)
{}

std::vector<DesignWarning> DesignChecker::check(const Template &tpl)
{
    // The report's name and page reach every band (its width, its name printed).
    if (tpl.name != m_name || !(tpl.page == m_page))
        m_bands.clear();
    m_name = tpl.name;
    m_page = tpl.page;
    // Kept results belong to a position, and the indexes inside their warnings stay right for that
    // reason. A band inserted at the front moves the others, which then differ from the copies
    // kept at their new places and are checked again.
    m_bands.resize(tpl.bands.size());
    std::vector<DesignWarning> warnings;
    for (int b = 0; b < int(tpl.bands.size()); ++b) {
        Checked &checked = m_bands[size_t(b)];
        // The whole band is compared, not single elements, because moving a frame can change the
        // warnings of the texts around it.
        if (!checked.band || !(*checked.band == tpl.bands[size_t(b)])) {
            checked.band = tpl.bands[size_t(b)];
            // checkBand() only appends, so the old warnings have to go first.
            checked.warnings.clear();
            checkBand(tpl, b, m_data, checked.warnings);
        }
        warnings.insert(warnings.end(), checked.warnings.begin(), checked.warnings.end());
    }
    return warnings;
}

} // namespace report
