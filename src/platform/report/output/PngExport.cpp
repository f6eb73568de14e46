/*
 * Turns report pages into PNG pictures: the page's millimetres become pixels at the wanted dpi,
 * paintPage draws on a white image of that size, and a failed save becomes a ReportError.
 * exportPngPages calls exportPng page by page, so a failure midway leaves the pictures already
 * saved on disk.
 */
#include "platform/report/output/ReportExport.h"

#include "platform/report/ReportError.h"
#include "platform/report/document/ReportDocument.h"
#include "platform/report/output/PagePainter.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>

namespace report {

void exportPng(const ReportDocument &document, int pageIndex, const QString &path, int dpi)
{
    const QSizeF mm = document.pageSize(pageIndex);
    // 25.4 mm make an inch: a page 210 mm wide at 150 dpi gives 210 / 25.4 * 150 = 1240.2, so 1240
    // pixels.
    QImage image(qRound(mm.width() / 25.4 * dpi), qRound(mm.height() / 25.4 * dpi),
                 QImage::Format_RGB32);
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    {
        // The inner scope ends the painter before the image is saved.
        QPainter painter(&image);
        paintPage(painter, document, pageIndex);
    }
    if (!image.save(path, "PNG")) {
        throw ReportError(QStringLiteral("Não foi possível gravar a imagem \"%1\".")
                                  .arg(QFileInfo(path).absoluteFilePath()));
    }
}

QStringList exportPngPages(const ReportDocument &document, const QString &basePath, int dpi)
{
    QStringList files;
    QString base = basePath;
    if (base.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        base.chop(4);
    for (int i = 0; i < document.pageCount(); ++i) {
        const QString path = document.pageCount() == 1
                                     ? base + QStringLiteral(".png")
                                     : QStringLiteral("%1-%2.png").arg(base).arg(i + 1);
        exportPng(document, i, path, dpi);
        files << path;
    }
    return files;
}

} // namespace report
