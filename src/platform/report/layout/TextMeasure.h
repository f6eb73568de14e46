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
/// keeps its metrics and the widths it measured. Breaking a text into lines
/// takes time in proportion to its length, however long it is.
class TextMeasure
{
public:
    TextMeasure();

    static QFont toFont(const FontSpec &spec);
    /// What an ellipsis cut ends with.
    static QString ellipsis() { return QStringLiteral("…"); }

    /// A font equal to \a font that the measure keeps: elements given the same
    /// one are told apart from other fonts at a glance, not by their names.
    QFont shared(const QFont &font);

    double lineHeight(const QFont &font);
    /// The width of a single line of text.
    double width(const QFont &font, const QString &text);
    /// Breaks text into lines no wider than \a width, at spaces where it can
    /// (inside a word only when the word alone is wider), keeping the text's
    /// own line breaks.
    QStringList wrap(const QFont &font, const QString &text, double width);
    /// \a text when it fits in \a width, else its longest start that fits
    /// followed by an ellipsis; with \a marked, the ellipsis always (a text
    /// whose following lines are left out).
    QString elide(const QFont &font, const QString &text, double width, bool marked = false);

private:
    struct FontMeasure
    {
        FontMeasure(const QFont &font, QPaintDevice *reference);
        /// The width of \a text in dots.
        double width(const QString &text);
        /// How many characters of \a text fit in \a limit dots
        /// (at least one when \a atLeastOne).
        qsizetype fitting(QStringView text, double limit, bool atLeastOne);

        QFontMetricsF metrics;
        double height;
        // Unbounded, the widths of every value of a long report would pile up.
        static constexpr qsizetype kKeptWidths = 20000;
        KeptValues<QString, double> widths;
    };

    FontMeasure &measure(const QFont &font);
    void wrapParagraph(FontMeasure &m, QStringView paragraph, double limit, QStringList &lines);

    QImage m_reference;
    QHash<QFont, std::shared_ptr<FontMeasure>> m_fonts;
    QFont m_lastFont;
    FontMeasure *m_last = nullptr;
};

} // namespace report
