#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace fuzz {

/// A property that does not hold stops the run as a crash, so libFuzzer keeps
/// the input; the message names the property and the value that broke it.
inline void check(bool holds, const char *property, const QString &detail = {})
{
    if (holds)
        return;
    std::fprintf(stderr, "Property does not hold: %s\n", property);
    if (!detail.isEmpty()) {
        // Control characters written out, so the detail shows every one of them.
        QString shown;
        for (const QChar c : detail) {
            const QString code = QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            shown += c.isPrint() ? QString(c) : code;
        }
        std::fprintf(stderr, "  %s\n", shown.toUtf8().constData());
    }
    std::abort();
}

/// The input as text: libFuzzer's bytes read as UTF-8, invalid sequences
/// replaced, as pasted text would arrive.
inline QString text(const uint8_t *data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

} // namespace fuzz
