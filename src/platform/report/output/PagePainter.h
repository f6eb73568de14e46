#pragma once

class QPainter;

namespace report {

class ReportDocument;

/// Paints one page of a document: the one path behind the preview, the
/// printer, PDF and PNG. Coordinates follow the painter's device resolution
/// (its logical dpi) from the painter's current origin, so a caller may
/// translate and scale for zoom; text is drawn as text, never as pictures.
void paintPage(QPainter &painter, const ReportDocument &document, int pageIndex);

} // namespace report
