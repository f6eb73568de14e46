#pragma once

#include "platform/report/KeptValues.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QList>
#include <QString>

#include <utility>

class QPaintDevice;

namespace report {

/// The glyphs of each text a document draws, shaped once per font and text:
/// the captions, the company header and most values come back on every
/// page, and shaping them again on each is most of the cost of drawing a
/// long report's text. Meant for one painter's device at a time, of print
/// resolution (printer, PDF): at screen resolutions a glyph may land a
/// fraction of a pixel away from where QPainter::drawText puts it. A text
/// whose every character the style's font holds is laid glyph by glyph with
/// the font's kerned advances, as the layout measured it (ligatures are off,
/// so nothing else would change); any other goes through Qt's shaping.
class ShapedTexts
{
public:
    struct Shaped
    {
        QList<QGlyphRun> runs; ///< placed from the top left of the text's line
        double width = 0;
    };

    /// Unbounded, the glyphs of every value of a long report would pile up.
    static constexpr qsizetype kKeptTexts = 20000;

    /// Keeps up to \a keptTexts shaped texts; past that, starts over.
    explicit ShapedTexts(qsizetype keptTexts = kKeptTexts)
        : m_shaped(keptTexts)
    {}

    /// \a style tells the fonts apart cheaply; \a font is that style's font,
    /// sized for \a device.
    const Shaped &shaped(int style, const QFont &font, const QString &text,
                         QPaintDevice *device);

private:
    /// The style's font at the device's size, for laying glyphs directly.
    const QRawFont &rawFont(int style, const QFont &font, QPaintDevice *device);

    KeptValues<std::pair<int, QString>, Shaped> m_shaped;
    QHash<int, QRawFont> m_rawFonts;
};

} // namespace report
