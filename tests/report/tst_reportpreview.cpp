/*
 * Checks a finished report as the user meets it: painted to pictures, shown in the preview window,
 * searched there and exported. Most tests run the sample template through sampleDocument and hand
 * the result to ReportPreview, which is then driven by keys, by its child widgets or by direct
 * calls. The number of part lines picks the size: 70 give three pages, 5 give one. Each test
 * builds its own document and window, so they can run in any order; what they share is the
 * directory for pictures.
 */
#include "ReportFixtures.h"
#include "SampleReport.h"
#include "support/PdfProbe.h"
#include "support/Screenshot.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetSteps.h"

#include "platform/report/ReportError.h"
#include "platform/report/layout/ReportEngine.h"
#include "platform/report/output/PagePainter.h"
#include "platform/report/output/ReportExport.h"
#include "platform/report/output/ShapedTexts.h"
#include "platform/report/pipeline/MemoryPipeline.h"
#include "platform/report/preview/ReportPreview.h"

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QListView>
#include <QListWidget>
#include <QtTest>

using namespace report;

namespace {

// The page numbers expected below hang on these rows and on the sample template, so a change to
// either moves them. keepTable must be true for a document that is to be exported as a sheet.
ReportDocument sampleDocument(int partLines, bool keepTable = false)
{
    const Template tpl = sample::orderPrint();
    PipelineSet set = sample::orderData(partLines);
    RunOptions options;
    options.keepTable = keepTable;
    // A fixed moment, so that the printed date does not change the pages from one run to the next.
    options.printedOn = QDateTime(QDate(2026, 12, 30), QTime(16, 45));
    // The window title of the preview ends with this name, which keysMoveThroughPagesAndZoom
    // compares in full.
    options.documentName = QStringLiteral("Velmaro - Imprimir O.S.");
    return ReportEngine(tpl, set).run(options);
}

} // namespace

class TstReportPreview : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void samplePagesAsPictures()
    {
        const ReportDocument document = sampleDocument(70);
        QCOMPARE(document.pageCount(), 3);
        const QString base = QStringLiteral(DORVANE_SCREENSHOT_DIR "/report_sample");
        // mkpath also succeeds where the directory already exists, so a second run is no error.
        QDir().mkpath(QStringLiteral(DORVANE_SCREENSHOT_DIR));
        const QStringList files = exportPngPages(document, base, 110);
        QCOMPARE(files.size(), 3);
        // A picture that is absent or unreadable loads as a null QImage of width 0 and fails here
        // too.
        for (const QString &file : files)
            QVERIFY(QImage(file).width() > 800);
    }

    // Qt Test calls the function of the same name without _data once for each row added here.
    void textsShapedOnceDrawAsEachTimeShaped_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::newRow("300 dpi") << 300;
        QTest::newRow("600 dpi") << 600;
    }

    // Glyphs laid from the font's kerned advances land where Qt's shaping
    // puts them: the same ink, give or take a shade no eye sees (a few of
    // the 256 greys on an edge, from positions rounded otherwise).
    void textsShapedOnceDrawAsEachTimeShaped()
    {
        QFETCH(int, dpi);
        const ReportDocument document = sampleDocument(70);
        // The picture returned holds the second page alone, as the fill between the two calls
        // wipes the first. Its size comes from page 0. With a null pointer there is no store that
        // could carry shapes from one page to the next.
        auto paint = [&](ShapedTexts *shaped) {
            const QSizeF mm = document.page(0).size;
            // Millimetres to pixels by way of inches of 25.4 mm: a width of 210 mm at 300 dpi
            // gives 2480.3, cut to 2480.
            QImage image(QSize(int(mm.width() / 25.4 * dpi), int(mm.height() / 25.4 * dpi)),
                         QImage::Format_RGB32);
            // Dots per metre, where adding 0.5 before the cut to int rounds to the nearest: 300
            // dpi gives 11811. It is set before the painter opens, since the size of a font in
            // points depends on the resolution of the image.
            image.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
            image.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
            image.fill(Qt::white);
            QPainter painter(&image);
            // The second page as well: what was shaped for the first is reused.
            paintPage(painter, document, 0, shaped);
            image.fill(Qt::white);
            paintPage(painter, document, 1, shaped);
            return image;
        };
        ShapedTexts shaped;
        const QImage once = paint(&shaped);
        const QImage each = paint(nullptr);
        // The loop below reads both pictures by the width and height of the first, so the sizes
        // must agree beforehand.
        QCOMPARE(once.size(), each.size());
        int shade = 0;
        for (int y = 0; y < once.height(); ++y) {
            // Format_RGB32 keeps each pixel in 32 bits, which is why a scan line can be read as an
            // array of QRgb.
            const auto *a = reinterpret_cast<const QRgb *>(once.constScanLine(y));
            const auto *b = reinterpret_cast<const QRgb *>(each.constScanLine(y));
            for (int x = 0; x < once.width(); ++x)
                shade = std::max(shade, std::abs(qGray(a[x]) - qGray(b[x])));
        }
        // The largest difference at a single pixel decides, not the average, so one misplaced
        // glyph is enough to fail. The message gives the value reached.
        QVERIFY2(shade <= 8, qPrintable(QString::number(shade)));
    }

    void keysMoveThroughPagesAndZoom()
    {
        ReportPreview preview(sampleDocument(70));
        preview.resize(1100, 800);
        showActive(&preview);
        QCOMPARE(preview.windowTitle(), QStringLiteral("Visualização - Velmaro - Imprimir O.S."));
        QCOMPARE(preview.currentPage(), 0);
        QTest::keyClick(&preview, Qt::Key_PageDown);
        QCOMPARE(preview.currentPage(), 1);
        QTest::keyClick(&preview, Qt::Key_End);
        QCOMPARE(preview.currentPage(), 2);
        // Already on the last of the three pages, counted from 0: the key has to leave it at 2 and
        // not run past the end.
        QTest::keyClick(&preview, Qt::Key_PageDown);
        QCOMPARE(preview.currentPage(), 2);
        QTest::keyClick(&preview, Qt::Key_PageUp);
        QCOMPARE(preview.currentPage(), 1);
        QTest::keyClick(&preview, Qt::Key_Home);
        QCOMPARE(preview.currentPage(), 0);

        // Starts from a known zoom instead of the one the window opened with. Plus goes to 1.25,
        // then Minus twice passes 1.0 and ends at 0.75.
        preview.setZoom(1.0);
        QTest::keyClick(&preview, Qt::Key_Plus);
        QCOMPARE(preview.zoom(), 1.25);
        QTest::keyClick(&preview, Qt::Key_Minus);
        QTest::keyClick(&preview, Qt::Key_Minus);
        QCOMPARE(preview.zoom(), 0.75);
        preview.fitPage();
        QVERIFY(preview.zoom() < 0.75);

        auto *pages = preview.findChild<QListView *>();
        // The list was looked up by type alone; its three rows, one for each page, show that it is
        // the list of pages.
        QCOMPARE(pages->model()->rowCount(), 3);
        pages->setCurrentIndex(pages->model()->index(2, 0));
        QCOMPARE(preview.currentPage(), 2);

        QTest::keyClick(&preview, Qt::Key_Escape);
        // The window may close only once events have been handled, so the check is repeated until
        // it holds or times out.
        QTRY_VERIFY(!preview.isVisible());
    }

    void searchFindsTextOnLaterPages()
    {
        // Records the dialogs that open during the test: none may appear while the searches
        // succeed, and the text of the last one is read after the search that fails.
        ScriptedDialogs dialogs;
        ReportPreview preview(sampleDocument(70));
        preview.resize(1100, 800);
        showActive(&preview);
        QTest::keyClick(&preview, Qt::Key_F, Qt::ControlModifier);
        auto *search = preview.findChild<QLineEdit *>();
        // Focus can arrive with a later event, and the keys typed next are meant for a field that
        // has it.
        QTRY_VERIFY(search->hasFocus());
        QTest::keyClicks(search, QStringLiteral("item 60"));
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(preview.currentPage(), 1);
        QTest::keyClick(search, Qt::Key_Return); // the only place: stays there
        QCOMPARE(preview.currentPage(), 1);
        QVERIFY(preview.find(QStringLiteral("COMPROVANTE DE ENTREGA")));
        QCOMPARE(preview.currentPage(), 2);
        QVERIFY(dialogs.shown().isEmpty());
        // A search without a hit returns false and also tells the user, quoting the text looked
        // for.
        QVERIFY(!preview.find(QStringLiteral("Orçamento recusado")));
        QCOMPARE(dialogs.lastText(),
                 QStringLiteral("O texto \"Orçamento recusado\" não foi encontrado no relatório."));
    }

    void screenshotOfThePreview()
    {
        ReportPreview preview(sampleDocument(70));
        preview.resize(1200, 860);
        showActive(&preview);
        preview.setZoom(1.0);
        QVERIFY(preview.find(QStringLiteral("Pasta térmica")));
        QVERIFY(!saveScreenshot(&preview, QStringLiteral("report_preview")).isEmpty());
    }

    // Each cut text of a long list is named in "Textos cortados"; choosing
    // one goes to its page, where it is framed.
    void cutTextsAreListedAndShownOnTheirPage()
    {
        PipelineSet set;
        auto &rows = set.add(std::make_unique<MemoryPipeline>("Itens", QStringList{"TEXTO"}));
        // 90 bands of height 6 add up to 540, too much for one page, so the last rows fall on the
        // second. Each text is too long for its width of 30 and is therefore cut, which gives 90
        // warnings.
        for (int i = 1; i <= 90; ++i)
            rows.addRow({QStringLiteral("Peça %1 com uma descrição longa demais").arg(i)});
        Element text = fixtures::field("TEXTO", 0, 0, 30);
        text.fit = TextFit::Ellipsis;
        Template tpl;
        tpl.bands = {fixtures::band(BandKind::Detail, "Item", 6, {text}, "Itens")};
        ReportPreview preview(ReportEngine(tpl, set).run());
        preview.resize(1100, 800);
        preview.show();
        QListWidget *list = preview.warningList();
        // isVisibleTo asks whether the list would show whenever its window does, so the answer
        // does not depend on the window system having mapped the window yet.
        QVERIFY(list->isVisibleTo(&preview));
        QCOMPARE(list->count(), 90);
        // The message counts pages from 1 and currentPage() from 0: "página 2" here is page 1
        // below.
        QCOMPARE(list->item(89)->text(),
                 QStringLiteral("Texto cortado em \"Item_1\" da banda \"Item\", página 2: "
                                "\"Peça 90 com uma descrição longa demais\""));
        // The page fits the width left beside the list.
        QApplication::processEvents();
        QVERIFY2(preview.zoom() > 0.5, qPrintable(QString::number(preview.zoom())));
        preview.setZoom(1.0);
        list->setCurrentRow(89);
        QCOMPARE(preview.currentPage(), 1);
        QVERIFY(!saveScreenshot(&preview, QStringLiteral("report_preview_cut_texts")).isEmpty());

        // With no text cut, the list stays hidden and leaves its room to the page.
        ReportPreview clean(sampleDocument(5));
        clean.show();
        QVERIFY(!clean.warningList()->isVisibleTo(&clean));
    }

    void exportsByExtension()
    {
        QTemporaryDir dir;
        ReportPreview preview(sampleDocument(5));
        const QString pdf = dir.filePath(QStringLiteral("os.pdf"));
        // The PDF needs no table run: it can be made from the document the preview already holds.
        preview.exportTo(pdf);
        QCOMPARE(pdfprobe::pageCount(pdf), 1);
        QVERIFY(pdfprobe::text(pdf).contains(QStringLiteral("Maria Aparecida dos Santos")));
        const QStringList fonts = pdfprobe::fonts(pdf);
        // Without this check an empty list would let the loop below pass with nothing examined.
        QVERIFY(!fonts.isEmpty());
        for (const QString &font : fonts)
            QVERIFY2(font.endsWith(QStringLiteral(": yes")), qPrintable(fonts.join(", ")));
        // The document shown was run without keepTable, so sheets take their values from this
        // second run, which keeps them.
        preview.setTableRun([] { return sampleDocument(5, true); });
        preview.exportTo(dir.filePath(QStringLiteral("os.xlsx")));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("os.xlsx"))));
        preview.exportTo(dir.filePath(QStringLiteral("os.csv")));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("os.csv"))));
        // An extension with no export behind it raises an error instead of falling back to another
        // format.
        QVERIFY_THROWS_EXCEPTION(ReportError,
                                 preview.exportTo(dir.filePath(QStringLiteral("os.doc"))));
    }
};

// Widgets need a QApplication, which this main provides.
QTEST_MAIN(TstReportPreview)
#include "tst_reportpreview.moc"
