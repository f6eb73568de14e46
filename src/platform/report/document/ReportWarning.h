#pragma once

#include <QRectF>
#include <QString>

namespace report {

/// Something a report prints otherwise than its template asks: a text cut to
/// fit its box, an element that lies past the page's margins, a picture that
/// cannot print. The run collects them (ReportDocument::warnings()), the
/// designer finds the ones it can before printing (designWarnings()); the
/// preview lists them as "Textos cortados" and marks them on the page.
struct ReportWarning
{
    enum class Kind {
        CutText,   ///< \a text did not fit whole: it was shrunk past its minimum or cut
        OffPage,   ///< the element reaches past the printable area of the sheet
        NoPicture, ///< the picture cannot print; \a text says why
    };

    Kind kind = Kind::CutText;
    QString band;    ///< the band's name
    QString element; ///< the element's name
    int page = -1;   ///< 0-based page; -1 for a warning found before printing
    /// Millimetres: where on the page, or in the band for a warning found
    /// before printing.
    QRectF box;
    /// CutText: the whole text; NoPicture: the reason; OffPage: the printable
    /// width it passes, as shown ("200,0 mm").
    QString text;

    /// The warning in Portuguese, naming the element, its band and the page.
    QString message() const;

    friend bool operator==(const ReportWarning &, const ReportWarning &) = default;
};

/// A printable width as an off-page warning says it: "200,0 mm".
QString printableWidthText(double millimetres);

} // namespace report
