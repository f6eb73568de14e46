/*
 * Paints one page in layers: boxes, polygons, pictures, lines and then texts, so a later kind
 * covers an earlier one. Millimetres become device units through one factor per axis, taken from
 * the device's logical dpi. Texts go last under a scale of their own, either shaped through the
 * caller's ShapedTexts or laid out by Qt. The painter's state is saved first and restored at the
 * end.
 */
#include "platform/report/output/PagePainter.h"

#include "platform/report/document/ReportDocument.h"
#include "platform/report/output/ShapedTexts.h"

#include <QPaintDevice>
#include <QPainter>

namespace report {

namespace {

// The layout's text resolution, about 47.24 dots per millimetre.
constexpr double kTextDotsPerMm = 1200 / 25.4;

} // namespace

void paintPage(QPainter &painter, const ReportDocument &document, int pageIndex,
               ShapedTexts *shaped)
{
    const Page page = document.page(pageIndex);
    const double sx = painter.device()->logicalDpiX() / 25.4;
    const double sy = painter.device()->logicalDpiY() / 25.4;
    auto point = [&](const QPointF &mm) {
        return QPointF(mm.x() * sx, mm.y() * sy);
    };
    auto rect = [&](const QRectF &mm) {
        return QRectF(mm.left() * sx, mm.top() * sy, mm.width() * sx, mm.height() * sy);
    };
    auto pen = [&](const QColor &color, double widthMm, Qt::PenStyle style) {
        // The floor of half a unit keeps hairlines visible: at 96 dpi a 0.1 mm line would be 0.38
        // wide and is drawn at 0.5.
        QPen p(color, std::max(widthMm * sx, 0.5), style);
        // Qt's default square cap would run half the pen's width past each end.
        p.setCapStyle(Qt::FlatCap);
        return p;
    };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const BoxItem &box : page.items.boxes) {
        // An invalid colour means no fill here, and no border below; the same holds for polygons.
        painter.setBrush(box.fill.isValid() ? QBrush(box.fill) : QBrush(Qt::NoBrush));
        painter.setPen(box.border.isValid() ? pen(box.border, box.width, box.pen)
                                            : QPen(Qt::NoPen));
        painter.drawRect(rect(box.rect));
    }
    for (const PolygonItem &polygon : page.items.polygons) {
        painter.setBrush(polygon.fill.isValid() ? QBrush(polygon.fill) : QBrush(Qt::NoBrush));
        painter.setPen(polygon.border.isValid() ? pen(polygon.border, polygon.width, Qt::SolidLine)
                                                : QPen(Qt::NoPen));
        QPolygonF points;
        points.reserve(polygon.points.size());
        for (const QPointF &mm : polygon.points)
            points << point(mm);
        painter.drawPolygon(points);
    }
    const std::vector<QImage> &images = document.images();
    for (const ImageItem &item : page.items.images) {
        const QImage &image = images[size_t(item.image)];
        QRectF target = rect(item.rect);
        if (item.keepAspect && !image.isNull()) {
            // Fits the picture inside its box and centres it: 200 x 100 pixels in a 100 x 100 box
            // become 100 x 50, set 25 down. A null image has no proportions to keep and skips
            // this.
            const QSizeF fitted = QSizeF(image.size()).scaled(target.size(), Qt::KeepAspectRatio);
            target = QRectF(target.left() + (target.width() - fitted.width()) / 2,
                            target.top() + (target.height() - fitted.height()) / 2, fitted.width(),
                            fitted.height());
        }
        painter.drawImage(target, image);
    }
    painter.setBrush(Qt::NoBrush);
    for (const LineItem &line : page.items.lines) {
        painter.setPen(pen(line.color, line.width, line.pen));
        painter.drawLine(point(line.line.p1()), point(line.line.p2()));
    }
    // On low-resolution devices (screen, thumbnails, PNG) glyphs get whole
    // pixel sizes and grow wider than the layout measured; drawing the text
    // at the layout's 1200 dpi and scaling it down keeps every line as wide
    // as it was laid out.
    const double textScale = sx < kTextDotsPerMm ? sx / kTextDotsPerMm : 1.0;
    const std::vector<TextStyle> &styles = document.styles();
    painter.save();
    painter.scale(textScale, textScale);
    // Dividing by the text scale cancels it for positions: at 96 dpi the scale is 0.08, so tx is
    // 47.24 and the box still lands where sx would put it.
    const double tx = sx / textScale;
    const double ty = sy / textScale;
    // Font and pen are set again only when the style changes; -1 is no index into the styles, so
    // the first text printed sets them.
    int currentStyle = -1;
    QFont font;
    for (const TextRun &run : page.items.texts) {
        if (run.text.isEmpty())
            continue;
        if (run.style != currentStyle) {
            currentStyle = run.style;
            const TextStyle &style = styles[size_t(run.style)];
            font = style.font;
            if (textScale != 1.0)
                font.setPointSizeF(font.pointSizeF() / textScale);
            // The size set here is enlarged to make up for the painter's scale: at 96 dpi, 9
            // points become 112.5, which 0.08 brings back to 9.
            painter.setFont(font);
            painter.setPen(style.color);
        }
        const QRectF box(run.box.left() * tx, run.box.top() * ty, run.box.width() * tx,
                         run.box.height() * ty);
        // Without a cache Qt aligns the text itself, on one line, and a text wider than its box
        // runs past it uncut.
        if (!shaped) {
            painter.drawText(box,
                             run.align | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                             run.text);
            continue;
        }
        const ShapedTexts::Shaped &text =
                shaped->shaped(run.style, font, run.text, painter.device());
        // Glyph runs carry no alignment, so the start comes from the shaped width: a text 60 wide
        // in a box of 100 starts 40 in when right-aligned, 20 when centred.
        double left = box.left();
        if (run.align & Qt::AlignRight)
            left = box.right() - text.width;
        else if (run.align & Qt::AlignHCenter)
            left = box.left() + (box.width() - text.width) / 2;
        for (const QGlyphRun &glyphs : text.runs)
            painter.drawGlyphRun(QPointF(left, box.top()), glyphs);
    }
    // The first restore drops the text scale, the second the hints, pens and brushes set since the
    // start.
    painter.restore();
    painter.restore();
}

} // namespace report
