#include "platform/report/layout/TextMeasure.h"

namespace report {

namespace {

constexpr double kDpi = 1200.0;
constexpr double kMmPerDot = 25.4 / kDpi;
// Widths are added up word by word and space by space; this much wider than
// its room still counts as fitting (the rounding of the sums).
constexpr double kSlackDots = 0.5;

bool isSpace(QChar c)
{
    return c == QLatin1Char(' ');
}

} // namespace

TextMeasure::TextMeasure()
    : m_reference(1, 1, QImage::Format_Mono)
{
    const int dotsPerMeter = int(kDpi / 0.0254 + 0.5);
    m_reference.setDotsPerMeterX(dotsPerMeter);
    m_reference.setDotsPerMeterY(dotsPerMeter);
}

QFont TextMeasure::toFont(const FontSpec &spec)
{
    QFont font(spec.family);
    font.setPointSizeF(spec.size > 0 ? spec.size : 9.0);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    // Ligatures off ("fi", "fl" would reach the PDF as one character that
    // search and copy do not find as letters); letter spacing of its own is
    // what turns them off in Qt, at 100 % it changes no width or kerning.
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    return font;
}

TextMeasure::FontMeasure::FontMeasure(const QFont &font, QPaintDevice *reference)
    : metrics(font, reference)
    , height(metrics.height())
    , widths(kKeptWidths)
{}

double TextMeasure::FontMeasure::width(const QString &text)
{
    return widths.value(text, [&] { return metrics.horizontalAdvance(text); });
}

qsizetype TextMeasure::FontMeasure::fitting(QStringView text, double limit, bool atLeastOne)
{
    // Character by character, so a long run without spaces costs its length
    // and not its length times the number of tries.
    double total = 0;
    qsizetype n = 0;
    while (n < text.size()) {
        const qsizetype step = text[n].isHighSurrogate() && n + 1 < text.size() ? 2 : 1;
        const double advance = step == 1 ? metrics.horizontalAdvance(text[n])
                                         : metrics.horizontalAdvance(text.mid(n, 2).toString());
        if (total + advance > limit + kSlackDots)
            break;
        total += advance;
        n += step;
    }
    if (n == 0 && atLeastOne && !text.isEmpty())
        return text[0].isHighSurrogate() && text.size() > 1 ? 2 : 1;
    return n;
}

TextMeasure::FontMeasure &TextMeasure::measure(const QFont &font)
{
    // The elements of a band hold copies of one font: most calls ask for
    // the font of the call before.
    if (m_last && font == m_lastFont)
        return *m_last;
    std::shared_ptr<FontMeasure> &entry = m_fonts[font];
    if (!entry)
        entry = std::make_shared<FontMeasure>(font, &m_reference);
    m_lastFont = font;
    m_last = entry.get();
    return *entry;
}

QFont TextMeasure::shared(const QFont &font)
{
    measure(font);
    return m_fonts.constFind(font).key();
}

double TextMeasure::lineHeight(const QFont &font)
{
    return measure(font).height * kMmPerDot;
}

double TextMeasure::width(const QFont &font, const QString &text)
{
    return measure(font).width(text) * kMmPerDot;
}

QString TextMeasure::elide(const QFont &font, const QString &text, double width, bool marked)
{
    FontMeasure &m = measure(font);
    const double limit = width / kMmPerDot;
    if (!marked && m.width(text) <= limit + kSlackDots)
        return text;
    const double room = limit - m.width(ellipsis());
    if (room <= 0)
        return ellipsis();
    QString head = text.left(m.fitting(text, room, false));
    while (head.endsWith(QLatin1Char(' ')))
        head.chop(1);
    return head + ellipsis();
}

void TextMeasure::wrapParagraph(FontMeasure &m, QStringView paragraph, double limit,
                                QStringList &lines)
{
    const qsizetype n = paragraph.size();
    qsizetype lineStart = -1; // the line being filled: [lineStart, lineEnd)
    qsizetype lineEnd = 0;
    double lineWidth = 0;

    auto emitLine = [&] {
        if (lineStart < 0)
            return;
        const QString line = paragraph.mid(lineStart, lineEnd - lineStart).toString();
        lines << line;
        lineStart = -1;
        lineWidth = 0;
    };
    // A word wider than the whole line is broken where the line ends.
    auto startWith = [&](qsizetype begin, qsizetype end, double wordWidth) {
        while (wordWidth > limit + kSlackDots) {
            const qsizetype take = m.fitting(paragraph.mid(begin, end - begin), limit, true);
            lines << paragraph.mid(begin, take).toString();
            begin += take;
            wordWidth = m.width(paragraph.mid(begin, end - begin).toString());
        }
        lineStart = begin;
        lineEnd = end;
        lineWidth = wordWidth;
    };

    qsizetype i = 0;
    while (i < n) {
        const qsizetype spaceStart = i;
        while (i < n && isSpace(paragraph[i]))
            ++i;
        const qsizetype wordStart = i;
        while (i < n && !isSpace(paragraph[i]))
            ++i;
        if (wordStart == i)
            break; // spaces at the end of the paragraph
        const double wordWidth = m.width(paragraph.mid(wordStart, i - wordStart).toString());
        if (lineStart < 0 && spaceStart == 0 && wordStart > 0) {
            // The paragraph's own indent stays.
            startWith(0, i, m.width(paragraph.mid(0, i).toString()));
            continue;
        }
        if (lineStart < 0) {
            startWith(wordStart, i, wordWidth);
            continue;
        }
        const double spaceWidth = m.width(
                paragraph.mid(spaceStart, wordStart - spaceStart).toString());
        if (lineWidth + spaceWidth + wordWidth <= limit + kSlackDots) {
            lineEnd = i;
            lineWidth += spaceWidth + wordWidth;
            continue;
        }
        emitLine();
        startWith(wordStart, i, wordWidth);
    }
    emitLine();
}

QStringList TextMeasure::wrap(const QFont &font, const QString &text, double width)
{
    QStringList lines;
    FontMeasure &m = measure(font);
    const double limit = width / kMmPerDot;
    QString normalized = text;
    normalized.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QStringView paragraph : QStringView(normalized).split(QLatin1Char('\n'))) {
        const qsizetype before = lines.size();
        wrapParagraph(m, paragraph, limit, lines);
        if (lines.size() == before)
            lines << QString(); // an empty line of the text stays a line
    }
    return lines;
}

} // namespace report
