/*
 * Draws one report element on the designer's page and tells which of its sizing handles lies under
 * a point. paint() shows the values handed over by setShown() when there are any, and otherwise
 * the design form: text in its box, or a graphic with a caption. Over that go the dotted frame,
 * the warning mark and the selection. Geometry is in millimetres with the item's origin at the
 * element's top-left corner, and text is scaled so that its point size holds. The helpers for
 * design text and print layer stand apart from the item and need only the element or its kind.
 */
#include "platform/report/designer/ElementItem.h"

#include "platform/report/designer/SampleDrawings.h"
#include "platform/report/layout/TextMeasure.h"

#include <QPainter>
#include <QPaintDevice>
#include <QStyleOptionGraphicsItem>

namespace report {

namespace {

// Backs elements whose content comes from data; a label without a background stays bare in the
// design form.
const QColor kDataTint(0xED, 0xF4, 0xFC);
const QColor kFrame(0x9A, 0xA8, 0xB8);
const QColor kSelection(0x2E, 0x86, 0xC1);
const QColor kWarning(0xE6, 0x7E, 0x22);
const QColor kFailure(0xA0, 0x10, 0x10);

QString aggregateCaption(Aggregate aggregate)
{
    switch (aggregate) {
    case Aggregate::Sum:
        return QStringLiteral("Soma");
    case Aggregate::Count:
        return QStringLiteral("Contagem");
    case Aggregate::Average:
        return QStringLiteral("Média");
    case Aggregate::Min:
        return QStringLiteral("Mínimo");
    case Aggregate::Max:
        return QStringLiteral("Máximo");
    }
    // Reached only by a value outside the cases above. With no default case, a compiler can point
    // out an enumerator that was added without a caption.
    return {};
}

QString systemCaption(SystemValue value)
{
    switch (value) {
    case SystemValue::Page:
        return QStringLiteral("<Página>");
    case SystemValue::PageCount:
        return QStringLiteral("<Total de páginas>");
    case SystemValue::PageOfPages:
        return QStringLiteral("<Página N de M>");
    case SystemValue::Date:
        return QStringLiteral("<Data>");
    case SystemValue::Time:
        return QStringLiteral("<Hora>");
    case SystemValue::PrintedOn:
        return QStringLiteral("<Impresso em>");
    case SystemValue::ReportName:
        return QStringLiteral("<Nome do relatório>");
    case SystemValue::Continued:
        return QStringLiteral("<Continuação>");
    }
    return {};
}

int alignmentFlags(const Element &element)
{
    // Qt takes both directions in one value, so the vertical flag is added to the horizontal one.
    int flags = qtAlignment(element.align);
    switch (element.valign) {
    case VAlign::Top:
        flags |= Qt::AlignTop;
        break;
    case VAlign::Middle:
        flags |= Qt::AlignVCenter;
        break;
    case VAlign::Bottom:
        flags |= Qt::AlignBottom;
        break;
    }
    return flags;
}

void drawText(QPainter *painter, const QRectF &rect, const Element &element, const QString &text,
              bool elide = true)
{
    // Borders are drawn before the scaling below, so their width is in millimetres. The floor of
    // 0.05 matters because Qt draws a pen of width 0 one pixel wide at any zoom.
    if (element.borders.any()) {
        QPen pen(element.borderColor, std::max(element.lineWidth, 0.05),
                 qtPenStyle(element.pen));
        // A flat cap ends the line at the corner; Qt's default square cap would run half a pen
        // width past it.
        pen.setCapStyle(Qt::FlatCap);
        painter->setPen(pen);
        if (element.borders.left)
            painter->drawLine(rect.topLeft(), rect.bottomLeft());
        if (element.borders.top)
            painter->drawLine(rect.topLeft(), rect.topRight());
        if (element.borders.right)
            painter->drawLine(rect.topRight(), rect.bottomRight());
        if (element.borders.bottom)
            painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    }
    // Fonts are sized in points for the device; painting in device pixels
    // inside the millimetre scene keeps them at their printed size.
    const double pixelsPerMm = painter->device()->logicalDpiY() / 25.4;
    painter->save();
    painter->scale(1 / pixelsPerMm, 1 / pixelsPerMm);
    painter->setFont(TextMeasure::toFont(element.font));
    painter->setPen(element.color);
    // The box grows by the factor the painter was shrunk by, so it covers the same place. At 96
    // dpi there are about 3.78 pixels per millimetre, and a box 50 mm wide becomes about 189
    // units.
    const QRectF box(rect.left() * pixelsPerMm, rect.top() * pixelsPerMm,
                     rect.width() * pixelsPerMm, rect.height() * pixelsPerMm);
    // A memo wraps whatever its wordWrap says.
    const bool wraps = element.wordWrap || element.kind == ElementKind::Memo;
    const int flags = alignmentFlags(element) | (wraps ? Qt::TextWordWrap : Qt::TextSingleLine);
    // A long expression in a narrow box shows its start, whatever its alignment,
    // so the clerk can still read which field it is.
    const QString shown = wraps || !elide ? text
                                          : painter->fontMetrics().elidedText(text, Qt::ElideRight,
                                                                              int(box.width()));
    // Cuts off wrapped lines that run out of the box; the restore below lifts the clip together
    // with the scale.
    painter->setClipRect(box);
    painter->drawText(box, flags, shown);
    painter->restore();
}

/// A text's lines as the report fitted them, in the font it fitted them in;
/// lines a grown text adds below its box are left out (the band grows in print).
void drawFitted(QPainter *painter, const QRectF &rect, const Element &element,
                const FittedText &fitted)
{
    // The empty text leaves drawText() nothing to draw but the borders.
    drawText(painter, rect, element, QString()); // its borders
    const double pixelsPerMm = painter->device()->logicalDpiY() / 25.4;
    painter->save();
    painter->scale(1 / pixelsPerMm, 1 / pixelsPerMm);
    painter->setFont(fitted.font);
    painter->setPen(element.color);
    const QRectF box(rect.left() * pixelsPerMm, rect.top() * pixelsPerMm,
                     rect.width() * pixelsPerMm, rect.height() * pixelsPerMm);
    painter->setClipRect(box);
    // Capped at the box height, so text that is too tall starts at the top and loses its last
    // lines, not its first. Three lines of 4 mm in a box of 20 mm make 12: Middle starts 4 mm
    // down, Bottom 8 mm.
    const double shown = std::min(fitted.lines.size() * fitted.lineHeight, rect.height());
    double top = rect.top();
    if (element.valign == VAlign::Middle)
        top += std::max(0.0, (rect.height() - shown) / 2);
    else if (element.valign == VAlign::Bottom)
        top += std::max(0.0, rect.height() - shown);
    for (int i = 0; i < fitted.lines.size(); ++i) {
        // The padding is taken off on both sides, hence twice from the width, so right-aligned and
        // centred lines keep their distance too.
        const QRectF line((rect.left() + fitted.padding) * pixelsPerMm,
                          (top + i * fitted.lineHeight) * pixelsPerMm,
                          (rect.width() - 2 * fitted.padding) * pixelsPerMm,
                          fitted.lineHeight * pixelsPerMm);
        // The vertical place is already in the line's rectangle, so the element's own vertical
        // alignment must not be applied again.
        painter->drawText(line, int(qtAlignment(element.align)) | Qt::AlignTop
                                        | Qt::TextSingleLine,
                          fitted.lines[i]);
    }
    painter->restore();
}

} // namespace

// Names an element's content while no data is at hand. The clipboard also uses it as plain text.
// Lines and boxes give an empty string, which callers must expect.
QString designText(const Element &element)
{
    switch (element.kind) {
    case ElementKind::Label:
        return element.text;
    case ElementKind::Field:
        return element.expression;
    case ElementKind::Memo:
        // The expression wins over the fixed text when a memo has both.
        return element.expression.isEmpty() ? element.text : element.expression;
    case ElementKind::Calc:
        // Without an expression the caption stands alone, as "Contagem"; with the expression
        // "valor", a sum reads "Soma de valor".
        if (element.expression.isEmpty())
            return aggregateCaption(element.aggregate);
        // Both values go into one arg() call, which replaces them in a single pass; with chained
        // calls, a "%1" inside an expression could be taken for a place marker.
        return QStringLiteral("%1 de %2").arg(aggregateCaption(element.aggregate),
                                              element.expression);
    case ElementKind::System:
        return systemCaption(element.system);
    case ElementKind::Image:
        return element.file.isEmpty() ? element.expression : element.file;
    case ElementKind::Barcode:
        return element.expression;
    case ElementKind::Chart:
        // A chart without a category is named by its group.
        return QStringLiteral("%1 por %2").arg(aggregateCaption(element.aggregate),
                                             element.category.isEmpty() ? element.group
                                                                        : element.category);
    case ElementKind::CrossTab:
        return QStringLiteral("%1: %2 × %3")
                .arg(aggregateCaption(element.aggregate), element.rows, element.columns);
    case ElementKind::Line:
    case ElementKind::Box:
        break;
    }
    return {};
}

// Higher layers cover lower ones: boxes and barcodes lie at the bottom, then images, then lines,
// and the remaining kinds, charts and cross tables among them, on top. The item uses the result as
// its Z value.
int printLayer(ElementKind kind)
{
    switch (kind) {
    case ElementKind::Box:
    case ElementKind::Barcode:
        return 0;
    case ElementKind::Image:
        return 1;
    case ElementKind::Line:
        return 2;
    default:
        return 3;
    }
}

ElementItem::ElementItem(const ElementRef &ref, const Element &element, QGraphicsItem *parent)
    : QGraphicsItem(parent)
    , m_ref(ref)
    , m_element(element)
{
    setFlag(ItemIsSelectable);
    // Stacked as printed, so a click picks what stands on top on paper.
    setZValue(printLayer(element.kind));
    setGeometry(element.geometry);
}

// Passing null returns the item to its design form, since paint() tests the pointer.
void ElementItem::setShown(std::shared_ptr<const ShownData> shown)
{
    m_shown = std::move(shown);
    update();
}

// An empty text clears both the mark and the tooltip.
void ElementItem::setWarning(const QString &warning)
{
    m_warning = warning;
    setToolTip(warning);
    update();
}

void ElementItem::setGeometry(const QRectF &geometry)
{
    // Must come before m_size changes, because boundingRect() depends on it and the scene has to
    // learn of the old area first; otherwise its index goes stale and traces of the old place can
    // remain.
    prepareGeometryChange();
    setPos(geometry.topLeft());
    m_size = geometry.size();
}

QRectF ElementItem::boundingRect() const
{
    // Handles are centred on the edges and reach half their size outside. The margin of a whole
    // handle covers that and the pen, so repaints leave no remains.
    const double margin = m_handleSize;
    return QRectF(QPointF(0, 0), m_size).adjusted(-margin, -margin, margin, margin);
}

// Gives the handle's centre on the rectangle; None falls through to the middle of the rectangle.
QPointF ElementItem::handlePoint(const QRectF &rect, Handle handle)
{
    switch (handle) {
    case TopLeft:
        return rect.topLeft();
    case Top:
        return QPointF(rect.center().x(), rect.top());
    case TopRight:
        return rect.topRight();
    case Right:
        return QPointF(rect.right(), rect.center().y());
    case BottomRight:
        return rect.bottomRight();
    case Bottom:
        return QPointF(rect.center().x(), rect.bottom());
    case BottomLeft:
        return rect.bottomLeft();
    case Left:
        return QPointF(rect.left(), rect.center().y());
    case None:
        break;
    }
    return rect.center();
}

bool ElementItem::hasHandle(Handle handle, double handleSize) const
{
    // On a thin element (a line) the handles across it would cover its body,
    // which must stay free to be dragged; the ones at its ends remain.
    const bool flat = m_size.height() < 2 * handleSize;
    const bool narrow = m_size.width() < 2 * handleSize;
    const bool across = handle != Left && handle != Right;
    const bool along = handle != Top && handle != Bottom;
    // Corners count as both across and along, so either condition drops them. A line of 100 by 1
    // mm with handles of 2 is flat, as 1 is less than 4, and keeps Left and Right; an element
    // small both ways has no handles.
    return !(flat && across) && !(narrow && along);
}

ElementItem::Handle ElementItem::handleAt(const QPointF &scenePos, double handleSize) const
{
    // Locked elements still show handles in paint(), but here they offer none to grab.
    if (!isSelected() || isLocked())
        return None;
    const QPointF local = mapFromScene(scenePos);
    const QRectF rect(QPointF(0, 0), m_size);
    // Relies on the handles being consecutive enumerators from TopLeft to Left. Where two areas
    // overlap, the first in that order wins.
    for (int h = TopLeft; h <= Left; ++h) {
        if (!hasHandle(Handle(h), handleSize))
            continue;
        const QPointF point = handlePoint(rect, Handle(h));
        // The area reaches a whole handleSize each way from the centre, while paint() draws half
        // of its own handle size each way, so for equal sizes the target is twice as wide as the
        // square seen.
        if (std::abs(local.x() - point.x()) <= handleSize
            && std::abs(local.y() - point.y()) <= handleSize)
            return Handle(h);
    }
    return None;
}

void ElementItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF rect(QPointF(0, 0), m_size);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    // Shown values take precedence over the design form. A cross table is sent to paintGraphic()
    // with the charts even if isText() counts it as text.
    if (m_shown) {
        paintShown(painter, rect);
    } else if (m_element.isText() && m_element.kind != ElementKind::CrossTab) {
        // The element's own background replaces the tint, so the tint never hides a chosen colour.
        if (m_element.background.isValid())
            painter->fillRect(rect, m_element.background);
        else if (m_element.kind != ElementKind::Label)
            painter->fillRect(rect, kDataTint);
        drawText(painter, rect, m_element, designText(m_element));
    } else {
        paintGraphic(painter, rect);
    }
    // A pen of width 0 stays one pixel wide at any zoom.
    QPen frame(kFrame, 0);
    frame.setStyle(Qt::DotLine);
    painter->setPen(frame);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect);
    // Drawn before the selection, so the top right handle stays visible over the mark.
    if (!m_warning.isEmpty())
        paintWarning(painter, rect);
    if (isSelected()) {
        painter->setPen(QPen(kSelection, 0));
        painter->drawRect(rect);
        // A locked element's handles are hollow: they do not size it.
        painter->setBrush(isLocked() ? QBrush(Qt::white) : QBrush(kSelection));
        const double h = m_handleSize / 2;
        // Asks the same hasHandle() as handleAt(), so a handle left out here cannot be grabbed
        // either when both use the same size.
        for (int handle = TopLeft; handle <= Left; ++handle) {
            if (!hasHandle(Handle(handle), m_handleSize))
                continue;
            const QPointF point = handlePoint(rect, Handle(handle));
            painter->drawRect(QRectF(point.x() - h, point.y() - h, 2 * h, 2 * h));
        }
    }
    painter->restore();
}

void ElementItem::paintGraphic(QPainter *painter, const QRectF &rect) const
{
    // The floor keeps a line of width 0 at a thin printed width instead of Qt's one-pixel pen.
    QPen pen(m_element.color, std::max(m_element.lineWidth, 0.05), qtPenStyle(m_element.pen));
    pen.setCapStyle(Qt::FlatCap);
    switch (m_element.kind) {
    case ElementKind::Line: {
        painter->setPen(pen);
        switch (m_element.direction) {
        case LineDirection::Horizontal:
            // Straight lines run through the middle of their box, so the box may be higher or
            // wider than the line itself.
            painter->drawLine(QPointF(rect.left(), rect.center().y()),
                              QPointF(rect.right(), rect.center().y()));
            break;
        case LineDirection::Vertical:
            painter->drawLine(QPointF(rect.center().x(), rect.top()),
                              QPointF(rect.center().x(), rect.bottom()));
            break;
        case LineDirection::DiagonalDown:
            painter->drawLine(rect.topLeft(), rect.bottomRight());
            break;
        case LineDirection::DiagonalUp:
            painter->drawLine(rect.bottomLeft(), rect.topRight());
            break;
        }
        break;
    }
    case ElementKind::Box:
        painter->setBrush(m_element.background.isValid() ? QBrush(m_element.background)
                                                         : QBrush(Qt::NoBrush));
        // Here a width of 0 means no border at all, unlike for a line, which still gets the 0.05
        // pen.
        painter->setPen(m_element.lineWidth > 0 ? pen : QPen(Qt::NoPen));
        painter->drawRect(rect);
        break;
    case ElementKind::Image:
    case ElementKind::Barcode:
    case ElementKind::Chart:
    case ElementKind::CrossTab: {
        painter->fillRect(rect, kDataTint);
        if (m_element.kind == ElementKind::Chart || m_element.kind == ElementKind::CrossTab) {
            // How it will look, faint under what it shows: its values come with the run.
            if (!m_sample) {
                // Made at the first paint and kept in m_sample for later ones. The static measurer
                // is shared by the items and built on first use.
                static TextMeasure measure;
                m_sample = sampleDrawing(m_element, measure);
            }
            painter->save();
            // Set between save and restore, so the caption that follows is drawn at full strength.
            painter->setOpacity(0.35);
            paintDrawing(painter, *m_sample);
            painter->restore();
        }
        // A changed copy lets drawText() do the work without touching the element: small centred
        // grey text that wraps, without the element's borders.
        Element caption = m_element;
        caption.font.size = 7;
        caption.align = HAlign::Center;
        caption.valign = VAlign::Middle;
        caption.color = kFrame.darker(150);
        caption.borders = Borders();
        caption.wordWrap = true;
        const QString text = designText(m_element);
        // Reads as the kind followed by its design text, or the kind alone when there is none, as
        // for an image with neither file nor expression.
        caption.text = text.isEmpty() ? elementCaption(m_element.kind)
                                      : QStringLiteral("%1: %2").arg(
                                                elementCaption(m_element.kind), text);
        drawText(painter, rect, caption, caption.text);
        break;
    }
    default:
        break;
    }
}

// Hidden and failed are settled before the kind is looked at, so the cases below can count on
// values that are meant to be seen.
void ElementItem::paintShown(QPainter *painter, const QRectF &rect) const
{
    if (m_shown->hidden)
        return; // only its frame says where it would stand
    if (m_shown->failed) {
        Element notice = m_element;
        // Lowers large fonts so the message has a better chance to fit: size 10 becomes 7, while 6
        // stays 6.
        notice.font.size = std::min(notice.font.size, 7.0);
        notice.font.italic = true;
        notice.color = kFailure;
        notice.wordWrap = true;
        notice.borders = Borders();
        drawText(painter, rect, notice, m_shown->text);
        return;
    }
    switch (m_element.kind) {
    case ElementKind::Image:
        // Without an image only the frame from paint() marks the place.
        if (!m_shown->image.isNull()) {
            // With keepAspect, an image of 400 by 200 in a box of 50 by 50 becomes 50 by 25 and is
            // centred with 12.5 free above and below; without it the image is stretched to fill
            // the box.
            QSizeF size = m_shown->image.size();
            size.scale(rect.size(), m_element.keepAspect ? Qt::KeepAspectRatio
                                                         : Qt::IgnoreAspectRatio);
            QRectF target(QPointF(), size);
            target.moveCenter(rect.center());
            painter->drawImage(target, m_shown->image);
        }
        return;
    case ElementKind::Barcode:
        paintDrawing(painter, m_shown->drawing);
        return;
    case ElementKind::Line:
    case ElementKind::Box:
    case ElementKind::Chart:
    case ElementKind::CrossTab:
        // These look the same as in the design form; a chart or cross table keeps its faint sample
        // and caption.
        paintGraphic(painter, rect);
        return;
    case ElementKind::Calc:
        // A total is known only when the report runs: it shows what it sums.
        if (m_element.background.isValid())
            painter->fillRect(rect, m_element.background);
        else
            painter->fillRect(rect, kDataTint);
        drawText(painter, rect, m_element, designText(m_element));
        return;
    default:
        // No tint here, unlike in the design form, so an element without a background shows the
        // page behind it.
        if (m_element.background.isValid())
            painter->fillRect(rect, m_element.background);
        // The fitted lines keep the breaks and font already worked out. Without them the text is
        // drawn directly, and passing false cuts an overlong line at the box edge instead of
        // adding an ellipsis.
        if (m_shown->fitted)
            drawFitted(painter, rect, m_element, *m_shown->fitted);
        else
            drawText(painter, rect, m_element, m_shown->text, false);
        return;
    }
}

void ElementItem::paintWarning(QPainter *painter, const QRectF &rect) const
{
    // A small triangle in the top right corner, the size of a handle whatever the zoom.
    const double side = std::min({m_handleSize * 1.6, rect.width(), std::max(rect.height(), 1.0)});
    const QPointF corner = rect.topRight();
    const QPolygonF mark({corner, corner - QPointF(side, 0), corner + QPointF(0, side)});
    painter->setPen(Qt::NoPen);
    painter->setBrush(kWarning);
    painter->drawPolygon(mark);
}

// Paints by type, boxes first, then polygons, lines and texts, so fills cannot cover the lines or
// the lettering. Coordinates are used as they stand, relative to the item's origin.
void ElementItem::paintDrawing(QPainter *painter, const DisplayList &drawing) const
{
    painter->save();
    for (const BoxItem &box : drawing.boxes) {
        painter->setBrush(box.fill.isValid() ? QBrush(box.fill) : QBrush(Qt::NoBrush));
        // A box or polygon without a valid border colour gets no outline; without NoPen, the pen
        // of the previous shape would be used.
        painter->setPen(box.border.isValid() ? QPen(box.border, box.width, box.pen)
                                             : QPen(Qt::NoPen));
        painter->drawRect(box.rect);
    }
    for (const PolygonItem &shape : drawing.polygons) {
        painter->setBrush(shape.fill);
        painter->setPen(shape.border.isValid() ? QPen(shape.border, shape.width) : QPen(Qt::NoPen));
        painter->drawPolygon(shape.points);
    }
    for (const LineItem &line : drawing.lines) {
        painter->setPen(QPen(line.color, line.width, line.pen, Qt::FlatCap));
        painter->drawLine(line.line);
    }
    painter->restore();
    for (const TextRun &run : drawing.texts) {
        // Font family, size and colour come from the element; the run gives the text, its box, its
        // alignment and extra bold.
        Element text = m_element;
        text.align = run.align == Qt::AlignRight    ? HAlign::Right
                     : run.align == Qt::AlignHCenter ? HAlign::Center
                                                     : HAlign::Left;
        text.valign = VAlign::Top;
        // Without this, drawText() would draw the element's borders around every run.
        text.borders = Borders();
        text.wordWrap = false;
        // Other runs keep the element's own weight, so a bold element stays bold throughout.
        if (run.style == 1)
            text.font.bold = true;
        drawText(painter, run.box, text, run.text, false);
    }
}

} // namespace report
