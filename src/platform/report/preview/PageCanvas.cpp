/*
 * Draws one page of the document, scaled by the zoom, with the warning frames and the highlight on
 * top. Page and zoom both decide the widget's fixed size, so their setters recompute it before
 * repainting. Positions on the page are in millimetres, and toWidget() turns them into widget
 * pixels for the painting here and for callers that scroll to a spot.
 */
#include "platform/report/preview/PageCanvas.h"

#include "platform/report/document/ReportDocument.h"
#include "platform/report/output/PagePainter.h"

#include <QPainter>

namespace report {

namespace {

constexpr int kDesk = 12; // pixels of grey around the page

} // namespace

PageCanvas::PageCanvas(const ReportDocument &document, QWidget *parent)
    : QWidget(parent)
    , m_document(document)
{
    updateSize();
}

double PageCanvas::pixelsPerMm() const
{
    return logicalDpiX() / 25.4;
}

QSizeF PageCanvas::pageSizeAtFullScale(int index) const
{
    // The default QSizeF is -1 by -1, which isEmpty() reports as empty, so callers can test for a
    // missing page.
    if (index < 0 || index >= m_document.pageCount())
        return {};
    return m_document.pageSize(index) * pixelsPerMm();
}

void PageCanvas::setPage(int index)
{
    m_page = index;
    // The mark belongs to the page being left, so callers must set the page first and the
    // highlight after it.
    m_highlight = QRectF();
    updateSize();
    update();
}

void PageCanvas::setZoom(double zoom)
{
    m_zoom = zoom;
    updateSize();
    update();
}

void PageCanvas::setHighlight(const QRectF &mm)
{
    m_highlight = mm;
    update();
}

QRect PageCanvas::toWidget(const QRectF &mm) const
{
    const double scale = pixelsPerMm() * m_zoom;
    // At 96 dpi and zoom 1, a box 25.4 mm from the left starts at 12 + 96 = 108. Rounding goes
    // outwards, so the whole box is covered.
    return QRectF(kDesk + mm.left() * scale, kDesk + mm.top() * scale, mm.width() * scale,
                  mm.height() * scale)
            .toAlignedRect();
}

void PageCanvas::updateSize()
{
    const QSizeF page = pageSizeAtFullScale(m_page) * m_zoom;
    setFixedSize(int(page.width()) + 2 * kDesk, int(page.height()) + 2 * kDesk);
}

void PageCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x80, 0x80, 0x80));
    if (m_page < 0 || m_page >= m_document.pageCount())
        return;
    const QSizeF page = pageSizeAtFullScale(m_page) * m_zoom;
    // A shadow shifted by 3 pixels; the white page painted next leaves only its right and bottom
    // edges showing.
    painter.fillRect(QRectF(kDesk + 3, kDesk + 3, page.width(), page.height()),
                     QColor(0x50, 0x50, 0x50));
    painter.fillRect(QRectF(kDesk, kDesk, page.width(), page.height()), Qt::white);
    painter.save();
    painter.translate(kDesk, kDesk);
    painter.scale(m_zoom, m_zoom);
    paintPage(painter, m_document, m_page);
    // toWidget() already includes the desk and the zoom, so the frames must be drawn without the
    // painter's transformation.
    painter.restore();
    // What printed otherwise than its template asks, framed in red.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xd0, 0x20, 0x20), 1.5, Qt::DashLine));
    for (const ReportWarning &warning : m_document.warnings()) {
        if (warning.page == m_page)
            painter.drawRect(toWidget(warning.box).adjusted(-2, -2, 2, 2));
    }
    if (!m_highlight.isEmpty()) {
        painter.setPen(QPen(QColor(0xd0, 0x80, 0x00), 1.5));
        painter.setBrush(QColor(255, 220, 0, 90));
        painter.drawRect(toWidget(m_highlight).adjusted(-2, -1, 2, 1));
    }
}

} // namespace report
