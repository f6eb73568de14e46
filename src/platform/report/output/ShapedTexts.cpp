/*
 * Lays out texts as glyph runs and keeps them for reuse. shaped() looks a text up by style and,
 * when it is new, places the glyphs itself from the raw font that rawFont() finds; a text that
 * font cannot cover goes to Qt's full layout instead. Both caches go by the style number and not
 * by the font or device, so a style must mean the same font at the same size for as long as the
 * object is used.
 */
#include "platform/report/output/ShapedTexts.h"

#include <QTextLayout>

#include <cmath>

namespace report {

namespace {

/// One line of \a text shaped by Qt on \a device.
ShapedTexts::Shaped shapedByQt(const QFont &font, const QString &text, QPaintDevice *device)
{
    QTextLayout layout(text, font, device);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    ShapedTexts::Shaped shaped;
    shaped.runs = layout.glyphRuns();
    shaped.width = line.isValid() ? line.naturalTextWidth() : 0;
    return shaped;
}

} // namespace

const QRawFont &ShapedTexts::rawFont(int style, const QFont &font, QPaintDevice *device)
{
    auto found = m_rawFonts.find(style);
    if (found == m_rawFonts.end()) {
        // The very font Qt draws the style with on this device.
        const Shaped sample = shapedByQt(font, QStringLiteral("x"), device);
        // With no sample run an invalid font is stored: the search is not repeated, and shaped()
        // then goes through Qt.
        found = m_rawFonts.insert(style, sample.runs.isEmpty() ? QRawFont()
                                                               : sample.runs.first().rawFont());
    }
    return *found;
}

const ShapedTexts::Shaped &ShapedTexts::shaped(int style, const QFont &font,
                                               const QString &text, QPaintDevice *device)
{
    return m_shaped.value({style, text}, [&] {
        const QRawFont &raw = rawFont(style, font, device);
        const QList<quint32> glyphs = raw.isValid() ? raw.glyphIndexesForString(text)
                                                    : QList<quint32>();
        // Glyph 0 marks a character the font lacks; a single one sends the whole text to Qt, which
        // can take glyphs from other fonts.
        if (!glyphs.isEmpty() && !glyphs.contains(0)) {
            // Some ten times faster than shaping, with the same advances.
            const QList<QPointF> advances = raw.advancesForGlyphIndexes(
                    glyphs, QRawFont::KernedAdvances);
            // In Qt's own fixed point (1/64 of a pixel), as shaping places them.
            auto fixed = [](double value) { return std::round(value * 64) / 64; };
            QList<QPointF> positions;
            positions.reserve(glyphs.size());
            double x = 0;
            for (const QPointF &advance : advances) {
                // Glyphs are placed by their baseline, so the ascent puts the top of the line at
                // 0.
                positions.append(QPointF(x, fixed(raw.ascent())));
                // Each advance is rounded before it is added: 7.51 becomes 481/64 = 7.515625.
                x += fixed(advance.x());
            }
            QGlyphRun run;
            run.setRawFont(raw);
            run.setGlyphIndexes(glyphs);
            run.setPositions(positions);
            run.setUnderline(font.underline());
            run.setStrikeOut(font.strikeOut());
            run.setOverline(font.overline());
            Shaped shaped;
            shaped.runs = {run};
            shaped.width = x;
            return shaped;
        }
        return shapedByQt(font, text, device);
    });
}

} // namespace report
