#pragma once

class QPainter;

namespace report {

class ReportDocument;
class ShapedTexts;

/// Paints one page of a document: the one path behind the preview, the
/// printer, PDF and PNG. Coordinates follow the painter's device resolution
/// (its logical dpi) from the painter's current origin, so a caller may
/// translate and scale for zoom; text is drawn as text, never as pictures.
/// With \a shaped, the texts are shaped through it, once for all the pages
/// painted on the same device.
void paintPage(QPainter &painter, const ReportDocument &document, int pageIndex,
               ShapedTexts *shaped = nullptr);

} // namespace report
