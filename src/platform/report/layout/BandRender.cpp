/*
 * Turns a compiled band into a Block of positioned drawing items. render() first draws the
 * elements anchored to the top, since their growth decides where the others go, then lays out the
 * stretched and bottom ones and finally joins the pieces, each moved by its shift. Each element
 * passes through renderElement, which adds its place to expression errors, and renderValue, which
 * picks the drawing by kind. Texts that depend on later rows or pages are placed as empty runs
 * carrying the index of a Deferred. m_rendering names the current band for errors and warnings, so
 * it must be set before an element is drawn.
 */
#include "platform/report/layout/ReportRun.h"

#include "platform/data/FieldValue.h"
#include "platform/report/ReportError.h"
#include "platform/report/expr/ValueFormat.h"
#include "platform/report/layout/BandGrowth.h"
#include "platform/report/layout/Barcode.h"
#include "platform/report/layout/TextFitting.h"

#include <cmath>
#include <limits>

namespace report {

namespace {

// Of the sheet's height between its margins: a grown band shorter than this
// is never split.
constexpr double kSplitsFrom = 0.25;
// NaN stands for "no number", because zero is a value a field can really have. It travels as the
// number of labels, memos and other texts that are not a numeric field.
const double kNoNumber = std::numeric_limits<double>::quiet_NaN();

// The element's own format wins. The default branch serves PrintedOn, which shows date and time
// together.
QString systemFormat(SystemValue value, const QString &format)
{
    if (!format.isEmpty())
        return format;
    switch (value) {
    case SystemValue::Date:
        return QStringLiteral("dd/mm/yyyy");
    case SystemValue::Time:
        return QStringLiteral("hh:nn");
    default:
        return QStringLiteral("dd/mm/yyyy hh:nn");
    }
}

} // namespace

// Returns false, with the block untouched, when the band's condition does not hold. The fixed flag
// is only handed down to the text fitting; images, bar codes and lines do not see it.
bool ReportRun::render(const CompiledBand &band, Block &block, bool fixed)
{
    try {
        if (!band.visible.isEmpty() && !band.visible.isTrue(*this))
            return false;
    } catch (const ExpressionError &error) {
        // The expression is kept and the reason gains the band's place in parentheses, so the
        // message tells which band to open.
        throw ExpressionError(error.expression(),
                              QStringLiteral("%1 (%2)").arg(error.reason(), where(*band.band)));
    }
    // renderElement, renderValue and warn read the band through this pointer instead of taking it
    // as a parameter.
    m_rendering = &band;
    if (m_table)
        recordBand(band);

    // Elements that stay at the top first: how much they grow decides
    // where the ones anchored to the band's bottom go.
    const size_t count = band.elements.size();
    // pieces and shown have one entry per element, while items holds just the visible ones not
    // anchored to the bottom; itemPiece leads back. With elements Top, Bottom and Stretch, items
    // has two entries and itemPiece is {0, 2}.
    std::vector<Piece> pieces(count);
    std::vector<bool> shown(count, false);
    std::vector<GrowingItem> items;
    std::vector<size_t> itemPiece;
    items.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const CompiledElement &element = band.elements[i];
        try {
            if (!element.visible.isEmpty() && !element.visible.isTrue(*this))
                continue;
        } catch (const ExpressionError &error) {
            throw ExpressionError(error.expression(),
                                  QStringLiteral("%1 (%2)").arg(error.reason(),
                                                                where(*band.band,
                                                                      element.element)));
        }
        shown[i] = true;
        const QRectF &geometry = element.element->geometry;
        // A bottom element is placed by the growth of the whole band, so it can neither push nor
        // be pushed, and its shift stays 0.
        if (element.element->anchor == Anchor::Bottom)
            continue;
        if (element.element->anchor == Anchor::Top)
            renderElement(element, geometry, fixed, pieces[i]);
        // A stretched element has not been drawn yet, so its growth here is 0: it hands on the
        // shift it receives but adds nothing of its own.
        items.push_back({geometry.top(), geometry.bottom(), pieces[i].growth});
        itemPiece.push_back(i);
    }
    const std::vector<double> shifts = growthShifts(items);
    std::vector<double> shift(count, 0.0);
    double growth = 0;
    for (size_t k = 0; k < items.size(); ++k) {
        shift[itemPiece[k]] = shifts[k];
        // The band grows by the largest move of a bottom edge: an item pushed 3 that itself grew 4
        // gives 7. Free space under the item is not used up, so a band 20 high becomes 27 even if
        // the item ends at 5.
        growth = std::max(growth, shifts[k] + items[k].growth);
    }
    for (size_t i = 0; i < count; ++i) {
        if (!shown[i])
            continue;
        const CompiledElement &element = band.elements[i];
        const QRectF &geometry = element.element->geometry;
        if (element.element->anchor == Anchor::Stretch) {
            // Its top moves as the others do, its bottom with the band's.
            QRectF box = geometry.translated(0, shift[i]);
            // With a top of 2, a bottom of 10, a shift of 3 and a band growth of 5, the box runs
            // from 5 to 15.
            box.setBottom(geometry.bottom() + growth);
            renderElement(element, box, fixed, pieces[i]);
            // The box already includes the shift, and the joining loop below would apply it a
            // second time.
            shift[i] = 0;
        } else if (element.element->anchor == Anchor::Bottom) {
            renderElement(element, geometry.translated(0, growth), fixed, pieces[i]);
        }
    }
    // Stretched and bottom elements may outgrow their boxes too. That adds to the band's height
    // but moves no other element, and the largest counts, not the sum: growths of 2 and 3 over a
    // band growth of 5 give 8.
    double ownGrowth = growth;
    for (size_t i = 0; i < count; ++i) {
        if (shown[i] && band.elements[i].element->anchor != Anchor::Top)
            ownGrowth = std::max(ownGrowth, growth + pieces[i].growth);
        if (!shown[i])
            continue;
        // Top elements were drawn at their designed place, so this is where they move down. The
        // boxes of their warnings move by the same amount to stay on the element.
        block.items.append(pieces[i].items, 0, shift[i]);
        for (ReportWarning &warning : pieces[i].warnings) {
            warning.box.translate(0, shift[i]);
            block.warnings.push_back(std::move(warning));
        }
    }
    m_rendering = nullptr;
    block.height = band.band->height + ownGrowth;
    // A band that grew a line or two moves whole; one grown as tall as a good
    // part of the sheet breaks at a line between pages.
    const PageSetup &page = m_template.page;
    // On a sheet with 280 between its margins the limit is 70: a band grown to 60 stays whole, one
    // grown to 80 may be split. A band that did not grow stays whole at either height.
    const double sheet = page.pageSize().height() - page.marginTop - page.marginBottom;
    block.keepTogether = band.band->keepTogether || ownGrowth <= 0
                         || block.height < sheet * kSplitsFrom;
    block.keepWithNext = band.band->keepWithNext;
    block.kind = int(band.band->kind);
    block.state = rowState();
    return true;
}

// Draws one element into its own piece and names the band and element in an expression error.
// Errors from the highlight condition pass here too, since renderText evaluates it.
void ReportRun::renderElement(const CompiledElement &compiled, const QRectF &box, bool fixed,
                              Piece &out)
{
    // The mark stays on the compiled element, so one that repeats with every row is reported once
    // and not once per row.
    if (compiled.offPage && !compiled.warned) {
        compiled.warned = true;
        warn(out, ReportWarning::Kind::OffPage, compiled, box, m_printableWidth);
    }
    try {
        renderValue(compiled, box, fixed, out);
    } catch (const ExpressionError &error) {
        throw ExpressionError(error.expression(),
                              QStringLiteral("%1 (%2)").arg(error.reason(),
                                                            where(*m_rendering->band,
                                                                  compiled.element)));
    }
}

// Picks the drawing by the element's kind. Texts known now go to renderText with -1 as the
// deferred index; the others go with an empty text and the index addDeferred returned.
void ReportRun::renderValue(const CompiledElement &compiled, const QRectF &box, bool fixed,
                            Piece &out)
{
    const Element &element = *compiled.element;
    switch (element.kind) {
    case ElementKind::Label:
        renderText(compiled, box, element.text, kNoNumber, -1, fixed, out);
        return;
    case ElementKind::Field: {
        // The number is kept beside the formatted text, so the run still holds the value itself
        // and not just its rounded or decorated form.
        const QVariant value = compiled.value.evaluate(*this);
        renderText(compiled, box, formatValue(value, element.format),
                   data::value::isNumberVariant(value) ? value.toDouble() : kNoNumber, -1, fixed,
                   out);
        return;
    }
    case ElementKind::Memo: {
        // An expression takes precedence over the memo's fixed text, which is not formatted.
        const QString text = compiled.value.isEmpty()
                                     ? element.text
                                     : formatValue(compiled.value.evaluate(*this), element.format);
        renderText(compiled, box, text, kNoNumber, -1, fixed, out);
        return;
    }
    case ElementKind::Calc: {
        Deferred deferred;
        deferred.aggregate = compiled.aggregate;
        // The occurrence has to be taken now, while the group or pipeline this value belongs to is
        // the current one. Read when the value is filled in, it could already be that of a later
        // group.
        deferred.instance = m_aggregates.currentInstance(compiled.aggregate);
        deferred.running = compiled.running;
        deferred.format = element.format;
        const auto cell = m_runningCells.constFind(&compiled);
        // An element without an entry keeps the default table record and value of Deferred.
        if (cell != m_runningCells.constEnd())
            std::tie(deferred.tableRecord, deferred.tableValue) = *cell;
        deferred.element = &compiled;
        deferred.band = m_rendering->band;
        renderText(compiled, box, QString(), kNoNumber, addDeferred(deferred), fixed, out);
        return;
    }
    case ElementKind::System:
        switch (element.system) {
        // Page numbers and counts are not known while a band is being drawn, so these three wait
        // as a calculated value does, but carry the system value instead of an aggregate.
        case SystemValue::Page:
        case SystemValue::PageCount:
        case SystemValue::PageOfPages: {
            Deferred deferred;
            deferred.system = element.system;
            deferred.format = element.format;
            deferred.element = &compiled;
            deferred.band = m_rendering->band;
            renderText(compiled, box, QString(), kNoNumber, addDeferred(deferred), fixed, out);
            return;
        }
        case SystemValue::Date:
            renderText(compiled, box,
                       formatValue(m_now.date(), systemFormat(element.system, element.format)),
                       kNoNumber, -1, fixed, out);
            return;
        case SystemValue::Time:
            renderText(compiled, box,
                       formatValue(m_now.time(), systemFormat(element.system, element.format)),
                       kNoNumber, -1, fixed, out);
            return;
        case SystemValue::PrintedOn:
            renderText(compiled, box,
                       formatValue(m_now, systemFormat(element.system, element.format)),
                       kNoNumber, -1, fixed, out);
            return;
        case SystemValue::ReportName:
            renderText(compiled, box, m_document.name(), kNoNumber, -1, fixed, out);
            return;
        // Outside a continuation nothing is drawn, not even the frame. The element's format serves
        // here as the text itself, in place of the default wording.
        case SystemValue::Continued:
            if (m_continued) {
                renderText(compiled, box,
                           element.format.isEmpty() ? QStringLiteral("(continuação)")
                                                    : element.format,
                           kNoNumber, -1, fixed, out);
            }
            return;
        }
        return;
    case ElementKind::Line:
        renderLine(element, box, out.items);
        return;
    case ElementKind::Box: {
        BoxItem item;
        item.rect = box;
        item.fill = element.background;
        // Without a line width the border gets an invalid colour, while the fill is kept.
        item.border = element.lineWidth > 0 ? element.color : QColor();
        item.width = element.lineWidth;
        item.pen = qtPenStyle(element.pen);
        out.items.boxes.push_back(item);
        return;
    }
    case ElementKind::Image:
        renderImage(compiled, box, out);
        return;
    case ElementKind::Barcode:
        renderBarcode(compiled, box, out);
        return;
    case ElementKind::Chart:
        renderChart(compiled, out);
        return;
    case ElementKind::CrossTab:
        renderCrossTab(compiled, out);
        return;
    }
}

// Adds a warning to the piece rather than to the block, so that render() can still move its box
// with the element.
void ReportRun::warn(Piece &out, ReportWarning::Kind kind, const CompiledElement &compiled,
                     const QRectF &box, const QString &text)
{
    if (kind == ReportWarning::Kind::CutText) {
        // A cut caption of every page header is one warning, not one a page.
        const QPair<const Element *, QString> key(compiled.element, text);
        // The set is keyed by element and text, so two different texts cut in one element give two
        // warnings. Its size also caps them: once kKeptWarnings texts are held, new cut texts are
        // dropped, which keeps the set from growing with the report. Other kinds skip this test.
        if (m_cutTexts.contains(key) || m_cutTexts.size() >= ReportDocument::kKeptWarnings)
            return;
        m_cutTexts.insert(key);
    }
    ReportWarning warning;
    warning.kind = kind;
    warning.band = m_rendering->band->name;
    warning.element = compiled.element->name;
    warning.box = box;
    warning.text = text;
    out.warnings.push_back(std::move(warning));
}

void ReportRun::renderNotice(const CompiledElement &compiled, const QRectF &box,
                             const QString &text, Piece &out)
{
    // A notice stays inside the box, as small as it must to be read whole;
    // the warning that goes with it says the rest.
    renderText(compiled, box, text, kNoNumber, -1, {TextFit::Shrink, true, 4, true}, false, out);
}

// The usual way in: the fitting comes from the element's own settings, and a cut text is reported.
void ReportRun::renderText(const CompiledElement &compiled, const QRectF &rect,
                           const QString &text, double number, int deferred, bool fixed,
                           Piece &out)
{
    renderText(compiled, rect, text, number, deferred, Fitting::of(*compiled.element, fixed),
               true, out);
}

// Fits the text to its box, then draws the frame and one run per line. Leaves in out.growth how
// much taller the text became, which render() uses to push the elements below.
void ReportRun::renderText(const CompiledElement &compiled, const QRectF &rect,
                           const QString &text, double number, int deferred,
                           const Fitting &fitting, bool warnCut, Piece &out)
{
    const Element &element = *compiled.element;
    const bool highlighted = !compiled.highlight.isEmpty() && compiled.highlight.isTrue(*this);
    FittedText fitted;
    if (deferred >= 0) {
        // Known only once laid out: one line, checked when it is filled in.
        fitted = fitText(m_measure, compiled.font, QString(), rect,
                         {TextFit::Ellipsis, false, element.minFontSize, true});
    } else {
        fitted = fitText(m_measure, compiled.font, text, rect, fitting);
    }
    // The compiled styles belong to the compiled font. When fitting chose another font, a style is
    // looked up for it with the colour that applies, highlighted or not.
    int style = highlighted ? compiled.highlightStyle : compiled.style;
    if (fitted.font != compiled.font)
        style = m_document.styleIndex(fitted.font,
                                      highlighted ? element.highlightColor : element.color);
    if (fitted.cut && warnCut)
        warn(out, ReportWarning::Kind::CutText, compiled, rect, text);

    // Two lines of 4 in a height of 10 take 8: centred they start 1 lower, at the bottom 2 lower.
    // The limit at zero keeps lines taller than the box from starting above it.
    const double shown = fitted.lines.size() * fitted.lineHeight;
    double top = rect.top();
    if (element.valign == VAlign::Middle)
        top += std::max(0.0, (fitted.height - shown) / 2);
    else if (element.valign == VAlign::Bottom)
        top += std::max(0.0, fitted.height - shown);

    // The frame takes the fitted height and not that of the box, so background and borders follow
    // a text that grew.
    renderFrame(element, QRectF(rect.left(), rect.top(), rect.width(), fitted.height),
                out.items);
    const int align = qtAlignment(element.align);
    const double innerWidth = rect.width() - 2 * fitted.padding;
    for (int i = 0; i < fitted.lines.size(); ++i) {
        TextRun run;
        run.box = QRectF(rect.left() + fitted.padding, top + i * fitted.lineHeight, innerWidth,
                         fitted.lineHeight);
        run.text = fitted.lines[i];
        run.style = style;
        run.align = align;
        if (i == 0) {
            // Only the first run carries the deferred index, so the value is filled in once. The
            // number goes only with a text that is whole on a single line; a part of it would not
            // match the value.
            run.deferred = deferred;
            if (fitted.lines.size() == 1 && !fitted.cut)
                run.number = number;
        }
        // Blank lines need no run, as the position of each line comes from its index. A deferred
        // run is empty for now and must be kept.
        if (!run.text.isEmpty() || run.deferred >= 0)
            out.items.texts.push_back(std::move(run));
    }
    out.growth = fitted.growth;
}

// Draws the background and the chosen borders. Each side is a line of its own, so they can be
// switched on separately; a fully transparent background adds no box.
void ReportRun::renderFrame(const Element &element, const QRectF &rect, DisplayList &out)
{
    if (element.background.isValid() && element.background.alpha() > 0) {
        BoxItem box;
        box.rect = rect;
        box.fill = element.background;
        out.boxes.push_back(box);
    }
    if (!element.borders.any())
        return;
    auto side = [&](bool on, QPointF a, QPointF b) {
        if (!on)
            return;
        LineItem line;
        line.line = QLineF(a, b);
        line.color = element.borderColor;
        line.width = element.lineWidth;
        line.pen = qtPenStyle(element.pen);
        out.lines.push_back(line);
    };
    side(element.borders.top, rect.topLeft(), rect.topRight());
    side(element.borders.bottom, rect.bottomLeft(), rect.bottomRight());
    side(element.borders.left, rect.topLeft(), rect.bottomLeft());
    side(element.borders.right, rect.topRight(), rect.bottomRight());
}

// Horizontal and vertical lines run through the middle of the box, so its thickness across the
// line only moves the line by half; diagonals join opposite corners.
void ReportRun::renderLine(const Element &element, const QRectF &r, DisplayList &out)
{
    LineItem line;
    line.color = element.color;
    line.width = element.lineWidth;
    line.pen = qtPenStyle(element.pen);
    switch (element.direction) {
    case LineDirection::Horizontal:
        line.line = QLineF(r.left(), r.center().y(), r.right(), r.center().y());
        break;
    case LineDirection::Vertical:
        line.line = QLineF(r.center().x(), r.top(), r.center().x(), r.bottom());
        break;
    case LineDirection::DiagonalDown:
        line.line = QLineF(r.topLeft(), r.bottomRight());
        break;
    case LineDirection::DiagonalUp:
        line.line = QLineF(r.bottomLeft(), r.topRight());
        break;
    }
    out.lines.push_back(line);
}

void ReportRun::renderImage(const CompiledElement &compiled, const QRectF &box, Piece &out)
{
    const Element &element = *compiled.element;
    PictureCache::Picture picture = compiled.filePicture;
    // A value expression replaces the picture loaded from a file. It is prepared for the element's
    // designed size, while the drawing below uses the box, which may have been stretched.
    if (!compiled.value.isEmpty()) {
        const QVariant value = compiled.value.evaluate(*this);
        picture = m_pictures.fromBytes(value.toByteArray(), element.geometry.size(),
                                       element.keepAspect);
    }
    if (!picture.problem.isEmpty()) {
        // Where the picture should be, why it is not, instead of stopping the print.
        renderNotice(compiled, box, picture.problem, out);
        warn(out, ReportWarning::Kind::NoPicture, compiled, box, picture.problem);
        return;
    }
    // Neither a problem nor an image: the place stays blank, with no warning.
    if (picture.image < 0)
        return;
    ImageItem item;
    item.rect = box;
    item.image = picture.image;
    item.keepAspect = element.keepAspect;
    out.items.images.push_back(item);
}

void ReportRun::renderBarcode(const CompiledElement &compiled, const QRectF &box, Piece &out)
{
    const Element &element = *compiled.element;
    const QString data = formatValue(compiled.value.evaluate(*this), element.format);
    QRectF bars = box;
    const bool linear = element.barcode != BarcodeType::QrCode;
    const double textHeight = m_measure.lineHeight(compiled.font);
    // The caption takes its strip only if the bars keep more than half the height. With a text
    // height of 4, a box of 10 leaves 6 for the bars, while a box of 8 gets no caption.
    if (linear && element.showText && bars.height() > 2 * textHeight)
        bars.setBottom(bars.bottom() - textHeight);
    QString readable;
    const QString error = drawBarcode(element.barcode, data, bars, element.color, out.items,
                                      &readable);
    if (!error.isEmpty()) {
        // The reason first: long data would push it out of the box.
        const QString shown = data.size() > 40 ? data.left(39) + QChar(0x2026) : data;
        renderNotice(compiled, box,
                     QStringLiteral("Código de barras inválido: %1 (%2)").arg(error, shown), out);
        return;
    }
    // The bars end above the box only when the strip was reserved, so this repeats that decision
    // without the height test.
    if (linear && element.showText && bars.bottom() < box.bottom()) {
        TextRun run;
        run.box = QRectF(bars.left(), bars.bottom(), bars.width(), textHeight);
        run.text = readable;
        run.style = compiled.style;
        run.align = Qt::AlignHCenter;
        out.items.texts.push_back(std::move(run));
    }
}

} // namespace report
