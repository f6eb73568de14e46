/*
 * Checks each element of a template against the space it will print in and collects a warning for
 * each one that reaches outside it or whose fixed text would be cut. The measuring is left to
 * fitText, under the rules Fitting::of gives for the element. One element can bring both warnings,
 * since the first check does not end its turn.
 */
#include "platform/report/layout/DesignWarnings.h"

#include "platform/report/layout/TextFitting.h"
#include "platform/report/layout/TextMeasure.h"
#include "platform/report/model/Template.h"

namespace report {

namespace {

constexpr double kEpsilon = 0.01;

ReportWarning warning(ReportWarning::Kind kind, const Band &band, const Element &element,
                      const QString &text)
{
    ReportWarning w;
    w.kind = kind;
    w.band = band.name;
    w.element = element.name;
    w.box = element.geometry;
    w.text = text;
    return w;
}

} // namespace

std::vector<ReportWarning> designWarnings(const Template &tpl)
{
    std::vector<ReportWarning> warnings;
    TextMeasure measure;
    const bool labels = tpl.page.paper == Paper::LabelSheet;
    const double width = labels ? tpl.page.labels.width : tpl.page.printableWidth();
    for (const Band &band : tpl.bands) {
        // These bands keep their height, so an element below the bottom edge counts as off the
        // page; in other bands only the sides are checked. The same flag tells the text fitting
        // whether the band is fixed.
        const bool fixed = band.kind == BandKind::PageFooter
                           || (labels && band.kind == BandKind::Detail);
        for (const Element &element : band.elements) {
            const QRectF &box = element.geometry;
            if (box.left() < -kEpsilon || box.right() > width + kEpsilon
                || (fixed && box.bottom() > band.height + kEpsilon)) {
                warnings.push_back(warning(ReportWarning::Kind::OffPage, band, element,
                                           printableWidthText(width)));
            }
            if (element.kind != ElementKind::Label || element.text.isEmpty())
                continue;
            const FittedText fitted = fitText(measure, TextMeasure::toFont(element.font),
                                              element.text, box, Fitting::of(element, fixed));
            if (fitted.cut)
                warnings.push_back(warning(ReportWarning::Kind::CutText, band, element,
                                           element.text));
        }
    }
    return warnings;
}

} // namespace report
