#include "platform/report/output/ReportExport.h"

#include "platform/report/ReportError.h"
#include "platform/report/document/ReportDocument.h"
#include "platform/report/output/PagePainter.h"
#include "platform/report/output/PdfJoin.h"
#include "platform/report/output/ShapedTexts.h"

#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <functional>
#include <future>
#include <vector>

namespace report {

namespace {

// Fewer pages than this per writer and a thread of its own, with its fonts
// embedded again in its part, costs more than it saves.
constexpr int kPagesPerPart = 32;
// Each writer adds its own memory; past eight, most of what is left of the
// time is the join, on one thread.
constexpr int kMaxParts = 8;

QPageSize pageSize(const QSizeF &mm)
{
    return QPageSize(mm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

ReportError cannotWrite(const QString &path)
{
    return ReportError(QStringLiteral("Não foi possível gravar o PDF \"%1\".")
                               .arg(QFileInfo(path).absoluteFilePath()));
}

/// Draws every character of every style of the document, so that each
/// part's font subsets hold the same glyphs in the same order and the join
/// can keep one of each. The page itself is left out of the joined file.
void paintGlyphPage(QPainter &painter, const ReportDocument &document, ShapedTexts &shaped)
{
    const std::vector<TextStyle> &styles = document.styles();
    for (int style = 0; style < int(styles.size()); ++style) {
        const QString characters = document.characters(style);
        if (characters.isEmpty())
            continue;
        painter.setFont(styles[size_t(style)].font);
        const ShapedTexts::Shaped &text =
                shaped.shaped(style, styles[size_t(style)].font, characters, painter.device());
        for (const QGlyphRun &glyphs : text.runs)
            painter.drawGlyphRun(QPointF(0, 0), glyphs);
    }
}

/// Paints pages [first, last) of \a document as one PDF into \a device,
/// after the glyph page when \a glyphPage, keeping up to \a keptTexts texts
/// shaped; false when the device refuses.
bool writePages(const ReportDocument &document, int first, int last, QIODevice &device,
                qsizetype keptTexts, bool glyphPage)
{
    QPdfWriter writer(&device);
    writer.setResolution(1200);
    writer.setCreator(QStringLiteral("Dorvane"));
    writer.setTitle(document.documentName());
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    if (last > first)
        writer.setPageSize(pageSize(document.pageSize(first)));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    ShapedTexts shaped(keptTexts);
    if (glyphPage) {
        paintGlyphPage(painter, document, shaped);
        writer.newPage();
    }
    for (int i = first; i < last; ++i) {
        if (i > first) {
            if (document.pageSize(i) != document.pageSize(i - 1))
                writer.setPageSize(pageSize(document.pageSize(i)));
            writer.newPage();
        }
        paintPage(painter, document, i, &shaped);
    }
    return painter.end();
}

int partCount(int pages)
{
    return std::max(1, std::min({QThread::idealThreadCount(), kMaxParts, pages / kPagesPerPart}));
}

/// Paints \a parts contiguous ranges of pages at the same time, each into a
/// file of its own, and joins them in page order into \a out; \a whenPainted
/// runs between the two, when the document is no longer read. One part is
/// joined too: the join names the font subsets.
bool writeInParts(const ReportDocument &document, int parts, QIODevice &out,
                  const std::function<void()> &whenPainted)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return false;
    const int pages = document.pageCount();
    const bool glyphPages = parts > 1;
    QStringList files;
    std::vector<std::future<bool>> painted;
    for (int part = 0; part < parts; ++part) {
        const int first = int(qint64(pages) * part / parts);
        const int last = int(qint64(pages) * (part + 1) / parts);
        files << folder.filePath(QStringLiteral("parte-%1.pdf").arg(part));
        painted.push_back(std::async(std::launch::async, [&document, first, last, parts,
                                                          glyphPages, file = files.constLast()] {
            // The writers share one writer's worth of shaped texts: each
            // keeping them all would multiply the memory by their number.
            QFile device(file);
            return device.open(QIODevice::WriteOnly)
                    && writePages(document, first, last, device,
                                  ShapedTexts::kKeptTexts / parts, glyphPages);
        }));
    }
    bool written = true;
    for (std::future<bool> &part : painted)
        written = part.get() && written;
    if (!written)
        return false;
    whenPainted();
    try {
        joinPdfFiles(files, out, glyphPages);
    } catch (const std::exception &) {
        return false;
    }
    return true;
}

void writePdf(const ReportDocument &document, const QString &path,
              const std::function<void()> &whenPainted)
{
    // Through a file beside the chosen one, renamed over it only when whole:
    // a failure leaves what was there before.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw cannotWrite(path);
    const bool written = writeInParts(document, partCount(document.pageCount()), file,
                                      whenPainted);
    if (!written || !file.commit())
        throw cannotWrite(path);
}

} // namespace

void exportPdf(const ReportDocument &document, const QString &path)
{
    writePdf(document, path, [] {});
}

void exportPdf(ReportDocument &&document, const QString &path)
{
    // The laid-out pages go before the parts are joined, so the join's own
    // memory takes their place instead of adding to it.
    writePdf(document, path, [&document] { document = ReportDocument(); });
}

} // namespace report
