#pragma once

#include <QString>
#include <QStringList>

/// Reads a PDF back the way a person's tools do (poppler's pdftotext and
/// pdfinfo), so tests check the real file and not the engine's own model.
namespace pdfprobe {

/// The text of one page (1-based) or of all pages (0), in reading order.
QString text(const QString &pdf, int page = 0);
/// The page count pdfinfo reports; -1 when it cannot read the file.
int pageCount(const QString &pdf);
/// The fonts pdffonts lists, each as "name: yes" or "name: no" for embedded;
/// the name without a subset's tag.
QStringList fonts(const QString &pdf);
/// One image object pdfimages lists: the page it is drawn on, its type
/// ("image", "smask"), its size in pixels and its object number.
struct PdfImage
{
    int page = 0;
    QString type;
    int width = 0;
    int height = 0;
    int object = 0;
};
/// Every image drawn, page by page, as "pdfimages -list" shows it.
QList<PdfImage> images(const QString &pdf);

/// One font pdffonts lists: its name as written (a subset's starts with a
/// six-letter tag and "+"), whether it is embedded and whether a subset.
struct PdfFont
{
    QString name;
    bool embedded = false;
    bool subset = false;
};
QList<PdfFont> fontList(const QString &pdf);

/// What zbarimg decodes from a picture, one symbol's data per entry.
QStringList decodeBarcodes(const QString &png);

} // namespace pdfprobe
