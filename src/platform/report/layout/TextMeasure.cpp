#include "platform/report/layout/TextMeasure.h"

namespace report {

namespace {

constexpr double kDpi = 1200.0;
constexpr double kMmPerDot = 25.4 / kDpi;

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

double TextMeasure::lineHeight(const QFont &font)
{
    return measure(font).height * kMmPerDot;
}

double TextMeasure::width(const QFont &font, const QString &text)
{
    return measure(font).width(text) * kMmPerDot;
}

QString TextMeasure::fit(const QFont &font, const QString &text, double width)
{
    FontMeasure &m = measure(font);
    const double limit = width / kMmPerDot;
    if (m.width(text) <= limit)
        return text;
    qsizetype low = 0;
    qsizetype high = text.size();
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (m.metrics.horizontalAdvance(text.left(mid)) <= limit)
            low = mid;
        else
            high = mid - 1;
    }
    return text.left(low);
}

QStringList TextMeasure::wrap(const QFont &font, const QString &text, double width)
{
    QStringList lines;
    FontMeasure &m = measure(font);
    const double limit = width / kMmPerDot;
    QString normalized = text;
    normalized.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString &paragraph : normalized.split(QLatin1Char('\n'))) {
        QString rest = paragraph;
        if (rest.isEmpty()) {
            lines << QString();
            continue;
        }
        while (!rest.isEmpty()) {
            if (m.width(rest) <= limit) {
                lines << rest;
                break;
            }
            QString head = fit(font, rest, width);
            if (head.isEmpty())
                head = rest.left(1); // a column narrower than one letter still advances
            const qsizetype space = head.lastIndexOf(QLatin1Char(' '));
            if (space > 0 && head.size() < rest.size() && rest.at(head.size()) != QLatin1Char(' '))
                head = head.left(space);
            lines << head.trimmed();
            rest = rest.mid(head.size());
            while (rest.startsWith(QLatin1Char(' ')))
                rest.remove(0, 1);
        }
    }
    return lines;
}

} // namespace report
