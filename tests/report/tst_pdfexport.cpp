/*
 * Writes generated documents of numbered pages with exportPdf and reads the results back through
 * pdfprobe and the pdfinfo command line tool, which has to be on the path. numberedPages builds
 * the input; the helpers cut pdfinfo's text output down to lists that the tests compare. Page
 * counts are either a handful or in the hundreds, so that short and long documents meet the same
 * expectations. The tests share one temporary folder and keep apart by file name, except the one
 * on unwritable paths, which lists a folder of its own.
 */
#include "support/PdfProbe.h"

#include "platform/report/ReportError.h"
#include "platform/report/document/ReportDocument.h"
#include "platform/report/output/ReportExport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

using namespace report;

namespace {

// Millimetres. At 72 points to 25.4 mm, 210 becomes 595.3 and 297 becomes 841.9, hence the 595 and
// 842 points expected of the written pages.
const QSizeF kPortrait(210, 297);
const QSizeF kLandscape(297, 210);

/// \a pages pages, each with its number and a caption every page repeats;
/// the pages listed in \a landscape lie on their side.
ReportDocument numberedPages(int pages, const QList<int> &landscape)
{
    ReportDocument document;
    document.setDocumentName(QStringLiteral("Velmaro - Relatório de Teste"));
    const int style = document.styleIndex(QFont(QStringLiteral("DejaVu Sans"), 10), Qt::black);
    for (int i = 1; i <= pages; ++i) {
        Page &page = document.addPage(landscape.contains(i) ? kLandscape : kPortrait);
        TextRun caption;
        caption.box = QRectF(10, 10, 120, 6);
        caption.text = QStringLiteral("Ordens de serviço por defeito");
        caption.style = style;
        page.items.texts.push_back(caption);
        // Copied after the caption is pushed, so the number keeps its style index and differs in
        // box and text alone.
        TextRun number = caption;
        number.box = QRectF(10, 20, 120, 6);
        number.text = QStringLiteral("Página %1 de %2").arg(i).arg(pages);
        page.items.texts.push_back(number);
    }
    return document;
}

QString pdfinfo(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), arguments);
    // A tool that cannot start, or is not done in 60 seconds, gives whatever was read so far,
    // perhaps nothing. The callers then fail on their sizes or on the title.
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

/// The "Title", "Creator" and "Producer" lines pdfinfo shows.
QStringList documentInformation(const QString &pdf)
{
    static const QRegularExpression kept(QStringLiteral("^(Title|Creator|Producer):"));
    QStringList lines = pdfinfo({pdf}).split(QLatin1Char('\n'));
    // Other lines, such as the page count and the file size, rightly differ between a short and a
    // long PDF and would spoil the comparison.
    lines.removeIf([](const QString &line) { return !kept.match(line).hasMatch(); });
    return lines;
}

/// Each page's size as pdfinfo shows it, "842 x 595 pts".
QStringList pageSizes(const QString &pdf, int pages)
{
    // Needs two numbers around an "x", so the "File size" line, which gives bytes, is not taken
    // for a page.
    static const QRegularExpression size(QStringLiteral("size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    QStringList sizes;
    const QString info = pdfinfo({QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                  QString::number(pages), pdf});
    for (auto it = size.globalMatch(info); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // Rounded to whole points because the paper sizes in millimetres do not convert evenly.
        sizes << QStringLiteral("%1 x %2 pts")
                         .arg(qRound(match.captured(1).toDouble()))
                         .arg(qRound(match.captured(2).toDouble()));
    }
    return sizes;
}

} // namespace

class TstPdfExport : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private Q_SLOTS:
    void everyPageReadsBackInOrder_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<QList<int>>("landscape");
        // The listed pages count from 1, as in numberedPages.
        QTest::newRow("short, one writer") << 5 << QList<int>{2};
        // Long enough to be painted in parts; sideways pages on either side of
        // where parts meet and at both ends.
        QTest::newRow("long, in parts") << 400 << QList<int>{1, 50, 51, 100, 101, 200, 201, 400};
    }

    void everyPageReadsBackInOrder()
    {
        QFETCH(int, pages);
        QFETCH(QList<int>, landscape);
        const QString pdf = m_dir.filePath(QStringLiteral("paginas-%1.pdf").arg(pages));
        exportPdf(numberedPages(pages, landscape), pdf);

        QCOMPARE(pdfprobe::pageCount(pdf), pages);
        const QStringList sizes = pageSizes(pdf, pages);
        QCOMPARE(sizes.size(), pages);
        for (int i = 1; i <= pages; ++i) {
            const QString text = pdfprobe::text(pdf, i);
            QVERIFY2(text.contains(QStringLiteral("Ordens de serviço por defeito"))
                             && text.contains(QStringLiteral("Página %1 de %2").arg(i).arg(pages)),
                     qPrintable(QStringLiteral("página %1: %2").arg(i).arg(text)));
            // The list counts from 0 and the pages from 1, so page 2 is found at index 1.
            QCOMPARE(sizes[i - 1], landscape.contains(i) ? QStringLiteral("842 x 595 pts")
                                                         : QStringLiteral("595 x 842 pts"));
        }
        QVERIFY(pdfprobe::fonts(pdf).contains(QStringLiteral("DejaVuSans: yes")));
    }

    void documentInformationDoesNotDependOnLength()
    {
        const QString shortPdf = m_dir.filePath(QStringLiteral("curto.pdf"));
        const QString longPdf = m_dir.filePath(QStringLiteral("longo.pdf"));
        exportPdf(numberedPages(3, {}), shortPdf);
        exportPdf(numberedPages(300, {}), longPdf);
        const QStringList information = documentInformation(shortPdf);
        // The short file's values are checked first; otherwise two empty lists would compare equal
        // below.
        QVERIFY(information.contains(
                QStringLiteral("Title:           Velmaro - Relatório de Teste")));
        QVERIFY(information.contains(QStringLiteral("Creator:         Dorvane")));
        QCOMPARE(documentInformation(longPdf), information);
    }

    void unwritablePathStopsWithItsNameAndLeavesNothing_data()
    {
        // One name lies in a folder that does not exist; the other is taken by the folder "pasta",
        // created in the test.
        QTest::addColumn<QString>("name");
        QTest::newRow("missing folder") << QStringLiteral("nao-existe/relatorio.pdf");
        QTest::newRow("a folder") << QStringLiteral("pasta");
    }

    void unwritablePathStopsWithItsNameAndLeavesNothing()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("pasta"));
        const QString path = dir.filePath(name);
        for (int pages : {3, 300}) {
            try {
                exportPdf(numberedPages(pages, {}), path);
                QFAIL("the PDF was written");
            } catch (const ReportError &error) {
                QCOMPARE(error.message(),
                         QStringLiteral("Não foi possível gravar o PDF \"%1\".").arg(path));
            }
            // Listed after each attempt, so a partly written or temporary file left behind by the
            // failed export would show up next to "pasta".
            QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                     QStringList{QStringLiteral("pasta")});
        }
    }

    void newFileReplacesTheOldOneWhole()
    {
        const QString pdf = m_dir.filePath(QStringLiteral("substituido.pdf"));
        // The long file comes first, so that anything kept from it would give a page count other
        // than 4. The wildcard below also catches leftovers whose names begin alike.
        exportPdf(numberedPages(300, {}), pdf);
        exportPdf(numberedPages(4, {}), pdf);
        QCOMPARE(pdfprobe::pageCount(pdf), 4);
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("substituido*")}),
                 QStringList{QStringLiteral("substituido.pdf")});
    }
};

QTEST_MAIN(TstPdfExport)
#include "tst_pdfexport.moc"
