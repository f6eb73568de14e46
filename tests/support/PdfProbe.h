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
/// The fonts pdffonts lists, each as "name: yes" or "name: no" for embedded.
QStringList fonts(const QString &pdf);
/// What zbarimg decodes from a picture, one symbol's data per entry.
QStringList decodeBarcodes(const QString &png);

} // namespace pdfprobe
