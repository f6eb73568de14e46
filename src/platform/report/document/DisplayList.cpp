/*
 * Merges one display list into another, kind by kind, shifting copies so that the source stays
 * unchanged.
 */
#include "platform/report/document/DisplayList.h"

namespace report {

// The other list must not be this one, since the vectors being walked would grow. Style and image
// indexes are copied unchanged.
void DisplayList::append(const DisplayList &other, double dx, double dy)
{
    const QPointF offset(dx, dy);
    for (BoxItem box : other.boxes) {
        box.rect.translate(offset);
        boxes.push_back(box);
    }
    for (PolygonItem polygon : other.polygons) {
        polygon.points.translate(offset);
        polygons.push_back(polygon);
    }
    for (ImageItem image : other.images) {
        image.rect.translate(offset);
        images.push_back(image);
    }
    for (LineItem line : other.lines) {
        line.line.translate(offset);
        lines.push_back(line);
    }
    for (const TextRun &text : other.texts) {
        texts.push_back(text);
        texts.back().box.translate(offset);
    }
}

} // namespace report
