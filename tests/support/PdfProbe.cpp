/*
 * Runs command-line tools and parses what they print. All calls go through run(), which reports no
 * errors: a tool that cannot start or takes too long yields an empty text, and the callers turn
 * that into an empty list, or -1 for the page count. The table readers split lines at spaces and
 * pick columns by position, so they depend on the tools' layout.
 */
#include "PdfProbe.h"

#include <QProcess>
#include <QRegularExpression>

namespace pdfprobe {

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Also false when the program could not be started, so a tool that is not installed looks like
    // empty output.
    if (!process.waitForFinished(60000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

QString text(const QString &pdf, int page)
{
    QStringList arguments{QStringLiteral("-layout"), QStringLiteral("-enc"),
                          QStringLiteral("UTF-8")};
    // Page 3 becomes "-f 3 -l 3"; with 0 neither limit is passed and the whole file is read.
    if (page > 0) {
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    }
    // The final "-" sends the text to standard output, where run() collects it.
    arguments << pdf << QStringLiteral("-");
    return run(QStringLiteral("pdftotext"), arguments);
}

int pageCount(const QString &pdf)
{
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    // The multiline option lets ^ match at any line, as other fields come before the count.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"),
                                                             QRegularExpression::MultilineOption)
                                                  .match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QStringList fonts(const QString &pdf)
{
    // "ABCDEF+Arial" becomes "Arial", so the result does not depend on the tag.
    static const QRegularExpression tag(QStringLiteral("^[A-Z]{6}\\+"));
    QStringList list;
    for (const PdfFont &font : fontList(pdf)) {
        list << QString(font.name).remove(tag) + QStringLiteral(": ")
                        + (font.embedded ? QStringLiteral("yes") : QStringLiteral("no"));
    }
    return list;
}

QList<PdfImage> images(const QString &pdf)
{
    // Columns: page num type width height color comp bpc enc interp object ID ...
    QList<PdfImage> list;
    const QStringList lines = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                      .split(QLatin1Char('\n'));
    // The first two lines are the headings and the dashes below them.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList columns = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Skips the empty piece after the last line break too.
        if (columns.size() < 12)
            continue;
        list.append({columns[0].toInt(), columns[2], columns[3].toInt(), columns[4].toInt(),
                     columns[10].toInt()});
    }
    return list;
}

QList<PdfFont> fontList(const QString &pdf)
{
    // Columns: name, type (one or two words), encoding, emb, sub, uni, object, id.
    QList<PdfFont> list;
    const QStringList lines = run(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'));
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList columns = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (columns.size() < 8)
            continue;
        const qsizetype n = columns.size();
        // Counted from the right, because a two-word type shifts the columns after it: "emb" is at
        // index 3 of 8 or 4 of 9, in both cases n - 5.
        list.append({columns.first(), columns[n - 5] == QLatin1String("yes"),
                     columns[n - 4] == QLatin1String("yes")});
    }
    return list;
}

QStringList decodeBarcodes(const QString &png)
{
    const QString out = run(QStringLiteral("zbarimg"), {QStringLiteral("-q"), png});
    QStringList symbols;
    for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Cuts at the first colon only: "QR-Code:a:b" gives "a:b".
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        symbols << (colon >= 0 ? line.mid(colon + 1) : line);
    }
    return symbols;
}

} // namespace pdfprobe
