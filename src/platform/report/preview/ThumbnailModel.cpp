/*
 * Feeds the preview's page list with one row per page, its number and a small picture. A picture
 * is drawn the first time the view asks for it and then served from a cache by page number, which
 * these methods never empty, so the document must not change under the model.
 */
#include "platform/report/preview/ThumbnailModel.h"

#include "platform/report/document/ReportDocument.h"
#include "platform/report/output/PagePainter.h"

#include <QImage>
#include <QPainter>

namespace report {

ThumbnailModel::ThumbnailModel(const ReportDocument &document, QObject *parent)
    : QAbstractListModel(parent)
    , m_document(document)
{}

int ThumbnailModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_document.pageCount();
}

QPixmap ThumbnailModel::thumbnail(int page) const
{
    const auto cached = m_cache.constFind(page);
    if (cached != m_cache.constEnd())
        return *cached;
    const QSizeF mm = m_document.pageSize(page);
    // Picks the resolution at which the page is exactly kWidth pixels wide. With 120 pixels, a
    // page of 210 by 297 mm gets about 14.5 dpi and a height of 170.
    const double dpi = kWidth / (mm.width() / 25.4);
    QImage image(kWidth, qRound(mm.height() / 25.4 * dpi), QImage::Format_RGB32);
    // Tells the painter the image's resolution, in dots per metre, so that drawing by physical
    // size fits the small image.
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    {
        // The block ends the painter before the image is converted.
        QPainter painter(&image);
        paintPage(painter, m_document, page);
        painter.setPen(QColor(0x90, 0x90, 0x90));
        // drawRect() reaches one pixel past the rectangle's width and height, so it is shrunk to
        // keep the right and bottom edges inside the image.
        painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    }
    const QPixmap pixmap = QPixmap::fromImage(image);
    m_cache.insert(page, pixmap);
    return pixmap;
}

QVariant ThumbnailModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_document.pageCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return QString::number(index.row() + 1);
    case Qt::DecorationRole:
        return thumbnail(index.row());
    case Qt::ToolTipRole:
        return QStringLiteral("Página %1").arg(index.row() + 1);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignHCenter | Qt::AlignBottom);
    default:
        return {};
    }
}

} // namespace report
