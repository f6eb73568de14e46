#pragma once

#include "platform/report/model/Element.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QStringList>

#include <map>
#include <memory>

namespace report {

/// Text widths and line breaks in millimetres, measured on a fixed 1200 dpi
/// reference so that the layout does not depend on the screen.
class TextMeasure
{
public:
    TextMeasure();

    static QFont toFont(const FontSpec &spec);

    double lineHeight(const QFont &font);
    /// Breaks text into lines no wider than \a width, at spaces where it can,
    /// keeping the text's own line breaks.
    QStringList wrap(const QFont &font, const QString &text, double width);
    /// The longest start of \a text that fits in \a width (a single line).
    QString fit(const QFont &font, const QString &text, double width);

private:
    QFontMetricsF &metrics(const QFont &font);

    QImage m_reference;
    std::map<QString, std::unique_ptr<QFontMetricsF>> m_metrics;
};

} // namespace report
