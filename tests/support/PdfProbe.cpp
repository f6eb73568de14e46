#include "PdfProbe.h"

#include <QProcess>
#include <QRegularExpression>

namespace pdfprobe {

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

QString text(const QString &pdf, int page)
{
    QStringList arguments{QStringLiteral("-layout"), QStringLiteral("-enc"),
                          QStringLiteral("UTF-8")};
    if (page > 0) {
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    }
    arguments << pdf << QStringLiteral("-");
    return run(QStringLiteral("pdftotext"), arguments);
}

int pageCount(const QString &pdf)
{
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"),
                                                             QRegularExpression::MultilineOption)
                                                  .match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QStringList fonts(const QString &pdf)
{
    // Columns: name, type, encoding, emb, sub, uni, object, id; after two heading lines.
    QStringList list;
    const QStringList lines = run(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'));
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList columns = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (columns.size() >= 8)
            list << columns.first() + QStringLiteral(": ") + columns[columns.size() - 5];
    }
    return list;
}

QStringList decodeBarcodes(const QString &png)
{
    const QString out = run(QStringLiteral("zbarimg"), {QStringLiteral("-q"), png});
    QStringList symbols;
    for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        symbols << (colon >= 0 ? line.mid(colon + 1) : line);
    }
    return symbols;
}

} // namespace pdfprobe
