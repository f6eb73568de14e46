#pragma once

#include "platform/report/KeptValues.h"
#include "platform/report/model/Element.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QStringList>

#include <memory>

namespace report {

/// Text widths and line breaks in millimetres, measured on a fixed 1200 dpi
/// reference so that the layout does not depend on the screen. A report
/// measures the same captions and values on page after page, so each font
/// keeps its metrics and the widths it measured.
class TextMeasure
{
public:
    TextMeasure();

    static QFont toFont(const FontSpec &spec);

    double lineHeight(const QFont &font);
    /// The width of a single line of text.
    double width(const QFont &font, const QString &text);
    /// Breaks text into lines no wider than \a width, at spaces where it can,
    /// keeping the text's own line breaks.
    QStringList wrap(const QFont &font, const QString &text, double width);
    /// The longest start of \a text that fits in \a width (a single line).
    QString fit(const QFont &font, const QString &text, double width);

private:
    struct FontMeasure
    {
        FontMeasure(const QFont &font, QPaintDevice *reference);
        /// The width of \a text in dots.
        double width(const QString &text);

        QFontMetricsF metrics;
        double height;
        // Unbounded, the widths of every value of a long report would pile up.
        static constexpr qsizetype kKeptWidths = 20000;
        KeptValues<QString, double> widths;
    };

    FontMeasure &measure(const QFont &font);

    QImage m_reference;
    QHash<QFont, std::shared_ptr<FontMeasure>> m_fonts;
    QFont m_lastFont;
    FontMeasure *m_last = nullptr;
};

} // namespace report
