/*
 * Paints the held image either scaled into the frame or at its own size, and in the latter mode
 * raises the widget's minimum size to the image's.
 */
#include "catalogs/PhotoView.h"

#include <QPainter>

PhotoView::PhotoView(QWidget *parent)
    : QWidget(parent)
{
    setMinimumSize(160, 120);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
}

void PhotoView::setImage(const QImage &image)
{
    m_image = image;
    // In fit mode the minimum is left alone, so one set by the owner survives a change of picture.
    if (!m_fit)
        setMinimumSize(m_image.isNull() ? QSize(160, 120) : m_image.size());
    updateGeometry();
    update();
}

void PhotoView::setFitToWindow(bool fit)
{
    m_fit = fit;
    setMinimumSize(fit || m_image.isNull() ? QSize(160, 120) : m_image.size());
    updateGeometry();
    update();
}

QSize PhotoView::sizeHint() const
{
    return m_image.isNull() ? QSize(240, 180) : m_image.size();
}

void PhotoView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QColor(0xB0, 0xB8, 0xC4));
    // The outline of a one-pixel pen falls one pixel beyond the rectangle at the right and bottom,
    // hence the smaller rectangle.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (m_image.isNull()) {
        painter.setPen(QColor(0x80, 0x80, 0x80));
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Sem foto"));
        return;
    }
    const QRect area = rect().adjusted(4, 4, -4, -4);
    QSize size = m_image.size();
    // In a 208 by 108 widget the area is 200 by 100, so a 400 by 400 image becomes 100 by 100;
    // smaller images are enlarged likewise.
    if (m_fit)
        size.scale(area.size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), size);
    target.moveCenter(area.center());
    if (!m_fit)
        target.moveTopLeft(area.topLeft());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_image);
}
