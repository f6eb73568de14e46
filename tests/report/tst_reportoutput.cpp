/*
 * Runs templates through the report engine, exports the documents to PDF and probes the files for
 * their images, fonts and text; the test of large pictures looks at the document itself instead.
 * The data comes from two in-memory pipelines, one row for the company with its logo as a blob and
 * a list of text rows. The tests share a temporary folder, which is both the engine's base folder
 * for picture files and the place the PDFs are written to. initTestCase has to write the title
 * picture there before the image test uses it.
 */
#include "ReportFixtures.h"
#include "support/PdfProbe.h"

#include "platform/report/layout/ReportEngine.h"
#include "platform/report/output/ReportExport.h"
#include "platform/report/pipeline/MemoryPipeline.h"
#include "platform/report/pipeline/PipelineSet.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSet>
#include <QtTest>

using namespace report;
using namespace fixtures;

namespace {

QByteArray encoded(const QImage &image, const char *format)
{
    // The buffer writes straight into this array, so on return it holds what a file of that format
    // would hold.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

/// A logo as a shop would have one: a drawing with a transparent corner.
QImage logoPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // A new QImage has undefined pixels; without this fill the area outside the ellipse would be
    // noise instead of transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setBrush(QColor(0x1F, 0x4E, 0x79));
    painter.drawEllipse(QRectF(0, 0, width, height));
    return image;
}

Element image(double x, double y, double width, double height)
{
    Element e = defaultElement(ElementKind::Image);
    e.geometry = QRectF(x, y, width, height);
    return e;
}

/// A company with a logo in a blob field and \a rows rows of text.
PipelineSet companyAndRows(const QByteArray &logo, int rows)
{
    PipelineSet set;
    // The set takes ownership of the pipeline and hands back a reference, through which the rows
    // are filled in. Values in a row follow the order of the fields: the name first, then the
    // logo.
    auto &company = set.add(std::make_unique<MemoryPipeline>(
            "EMPRESA", QVector<PipelineField>{{"NOME", fb::ColumnType::String, 60},
                                              {"LOGO", fb::ColumnType::BinaryBlob, 0}}));
    company.addRow({"Assistência Técnica Modelo", logo});
    auto &lines = set.add(std::make_unique<MemoryPipeline>("Linhas", QStringList{"TEXTO"}));
    for (int i = 0; i < rows; ++i)
        lines.addRow({QStringLiteral("Linha %1: configuração do fluxo e filtro").arg(i + 1)});
    return set;
}

/// The page header shows the company's logo from its blob field, the title
/// a picture from a file, the detail one text per row.
Template logoOnEveryPage(const QString &titlePicture)
{
    // The two pictures take different routes: this one is read from a field through its
    // expression, the other from a file named relative to the base folder.
    Element logo = image(0, 0, 30, 20);
    logo.expression = QStringLiteral("EMPRESA.LOGO");
    Element picture = image(0, 0, 20, 10);
    picture.file = titlePicture;
    Template tpl;
    tpl.bands = {band(BandKind::PageHeader, "Cabecalho", 22,
                      {logo, field("EMPRESA.NOME", 35, 0, 120)}),
                 band(BandKind::Title, "Titulo", 12, {picture}),
                 band(BandKind::Detail, "Linha", 5, {field("TEXTO", 0, 0, 150)}, "Linhas")};
    return tpl;
}

} // namespace

class TstReportOutput : public QObject
{
    Q_OBJECT

private:
    // Removed with all its contents when the test object is destroyed.
    QTemporaryDir m_dir;

    ReportDocument run(const Template &tpl, PipelineSet &set)
    {
        RunOptions options;
        // Lets a template name a picture by its bare file name, such as titulo.png, and have it
        // found in the temporary folder.
        options.baseFolder = m_dir.path();
        return ReportEngine(tpl, set).run(options);
    }

    QString toPdf(const ReportDocument &document, const QString &name)
    {
        const QString path = m_dir.filePath(name + QStringLiteral(".pdf"));
        exportPdf(document, path);
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // At 200 x 100 pixels this picture is below what its 20 x 10 mm box takes at 300 dpi
        // (about 236 x 118), so it is not scaled down and its width of 200 tells it from the logo
        // in the PDF.
        QVERIFY(logoPicture(200, 100).save(m_dir.filePath("titulo.png")));
    }

    // Pages enough for the PDF to be painted in parts and joined.
    void eachDistinctImageIsOneObjectOfTheWholePdf_data()
    {
        QTest::addColumn<int>("rows");
        // 80 rows of 5 mm make 400 mm, already more than one page, so even the short case shows
        // whether the header's logo is shared between pages.
        QTest::newRow("one part") << 80;
        QTest::newRow("parts joined") << 12000;
    }

    // Each picture is also kept no larger than its box needs at 300 dpi: the
    // 400 x 300 logo in a 30 x 20 mm box at most 355 x 237 pixels.
    void eachDistinctImageIsOneObjectOfTheWholePdf()
    {
        QFETCH(int, rows);
        PipelineSet set = companyAndRows(encoded(logoPicture(400, 300), "PNG"), rows);
        const ReportDocument document = run(logoOnEveryPage("titulo.png"), set);
        QVERIFY(document.pageCount() > 1);
        const QString pdf = toPdf(document, QStringLiteral("logos-%1").arg(rows));

        QSet<int> objects;
        QSet<int> pagesWithLogo;
        for (const pdfprobe::PdfImage &image : pdfprobe::images(pdf)) {
            // PDF stores the transparency of a picture as a separate mask image; counting those
            // entries would spoil the number of distinct objects.
            if (image.type != QLatin1String("image"))
                continue;
            objects.insert(image.object);
            // Whatever is not 200 pixels wide is the logo. The bounds are its box in pixels
            // rounded up: 30 / 25.4 * 300 = 354.3 and 20 / 25.4 * 300 = 236.2.
            if (image.width != 200) {
                QVERIFY2(image.width <= 355 && image.height <= 237,
                         qPrintable(QStringLiteral("%1 x %2").arg(image.width).arg(image.height)));
                pagesWithLogo.insert(image.page);
            }
        }
        // Every page must show the logo, yet the whole file may hold only two picture objects, the
        // logo and the title picture. A logo stored again for each page or each joined part would
        // raise the second count.
        QCOMPARE(pagesWithLogo.size(), document.pageCount());
        QCOMPARE(objects.size(), 2);
    }

    void fontsAreTaggedSubsetsEachOnce_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("one part") << 80;
        QTest::newRow("parts joined") << 12000;
    }

    void fontsAreTaggedSubsetsEachOnce()
    {
        QFETCH(int, rows);
        PipelineSet set = companyAndRows(QByteArray(), rows);
        Template tpl = logoOnEveryPage(QString());
        Element bold = field("'Total geral'", 0, 6, 60);
        bold.font.bold = true;
        // Band 2 is the detail, so each row prints regular and bold text. The bold field starts at
        // 6 mm, below the 5 mm the band had, hence the new height.
        tpl.bands[2].elements.push_back(bold);
        tpl.bands[2].height = 12;
        const QString pdf = toPdf(run(tpl, set), QStringLiteral("fontes-%1").arg(rows));

        // An embedded subset is named with six capitals and a plus sign before the font name, as
        // in ABCDEF+DejaVuSans; mid(7) below cuts off those seven characters.
        static const QRegularExpression tagged(QStringLiteral("^[A-Z]{6}\\+"));
        QStringList names;
        for (const pdfprobe::PdfFont &font : pdfprobe::fontList(pdf)) {
            QVERIFY2(font.embedded && font.subset, qPrintable(font.name));
            QVERIFY2(tagged.match(font.name).hasMatch(), qPrintable(font.name));
            names << font.name.mid(7);
        }
        names.sort();
        // The names are kept in a list, not a set, so a font embedded once per joined part would
        // show up as a repeated entry and fail here.
        QCOMPARE(names, QStringList({"DejaVuSans", "DejaVuSans-Bold"}));
    }

    // Under a reading limit of 1 MiB, as an 8000 x 8000 photo is under Qt's
    // own: a photo is read already scaled to its box, from a file as from a
    // blob; one that cannot print says why in its box and in the warnings.
    void largePicturesPrintScaledOrSayWhy_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QSizeF>("box");
        QTest::addColumn<QString>("problem");
        const QSizeF small(20, 15);
        QTest::newRow("JPEG file") << QByteArray("JPEG") << "file" << small << QString();
        QTest::newRow("JPEG blob") << QByteArray("JPEG") << "blob" << small << QString();
        QTest::newRow("PNG file") << QByteArray("PNG") << "file" << small << QString();
        QTest::newRow("PNG blob") << QByteArray("PNG") << "blob" << small << QString();
        // At 300 dpi a box of 200 x 150 mm would take about 2362 x 1772 pixels, more than the
        // photo has. It cannot be read any smaller, and whole it breaks the limit.
        QTest::newRow("whole photo needed")
                << QByteArray("JPEG") << "blob" << QSizeF(200, 150)
                << "Imagem grande demais para imprimir (1600 × 1200 pixels)";
        QTest::newRow("damaged") << QByteArray("PNG") << "damaged" << small
                                 << "Imagem em formato desconhecido ou danificada";
        QTest::newRow("missing file") << QByteArray("PNG") << "missing" << small
                                      << "Imagem não encontrada: apagada.png";
    }

    void largePicturesPrintScaledOrSayWhy()
    {
        QFETCH(QByteArray, format);
        QFETCH(QString, source);
        QFETCH(QSizeF, box);
        QFETCH(QString, problem);
        QImage photo(1600, 1200, QImage::Format_RGB888);
        photo.fill(QColor(0x80, 0x40, 0x20));
        QByteArray bytes = encoded(photo, format.constData());
        // 40 bytes keep the PNG signature (8) and the header chunk (25) but cut into what follows,
        // so the format can be recognised while the picture cannot be read.
        if (source == QLatin1String("damaged"))
            bytes = bytes.left(40);
        const QString file = QStringLiteral("foto.") + QString::fromLatin1(format).toLower();
        // Written for every data row, even where the blob is used; the "missing" row points to
        // another name. It is closed before the run so that the engine finds all the bytes on
        // disk.
        QFile out(m_dir.filePath(file));
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
        out.close();

        PipelineSet set = companyAndRows(bytes, 1);
        Element picture = image(0, 0, box.width(), box.height());
        if (source == QLatin1String("file"))
            picture.file = file;
        else if (source == QLatin1String("missing"))
            picture.file = QStringLiteral("apagada.png");
        else
            picture.expression = QStringLiteral("EMPRESA.LOGO");
        Template tpl;
        tpl.bands = {band(BandKind::Title, "Titulo", box.height() + 2, {picture})};
        const int limit = QImageReader::allocationLimit();
        // The limit is in MiB and holds for the whole process. The photo needs over 5 MiB at three
        // bytes a pixel, its scaled copy well under one. The old limit is put back before any
        // check, because a failing check returns at once and would leave the low limit to later
        // tests.
        QImageReader::setAllocationLimit(1);
        const ReportDocument document = run(tpl, set);
        QImageReader::setAllocationLimit(limit);

        const Page page = document.page(0);
        if (problem.isEmpty()) {
            QCOMPARE(page.items.images.size(), size_t(1));
            // 20 x 15 mm at 300 dpi.
            const QSize kept = document.images()[size_t(page.items.images[0].image)].size();
            // Rounded up from 236.2 x 177.2 pixels.
            QVERIFY2(kept.width() <= 237 && kept.height() <= 178,
                     qPrintable(QStringLiteral("%1 x %2").arg(kept.width()).arg(kept.height())));
            QVERIFY(document.warnings().empty());
            return;
        }
        QVERIFY(page.items.images.empty());
        // The message may wrap inside the narrow box, so line breaks are folded into spaces before
        // the search.
        QVERIFY2(document.pageText(0).simplified().contains(problem),
                 qPrintable(document.pageText(0)));
        QCOMPARE(document.warnings().size(), size_t(1));
        QCOMPARE(document.warnings()[0].kind, ReportWarning::Kind::NoPicture);
        QVERIFY2(document.warnings()[0].message().contains(problem),
                 qPrintable(document.warnings()[0].message()));
    }

    void textIsFoundAsWritten()
    {
        PipelineSet set = companyAndRows(QByteArray(), 3);
        const QString pdf = toPdf(run(logoOnEveryPage(QString()), set), QStringLiteral("texto"));
        const QString text = pdfprobe::text(pdf);
        // The first three words contain "fi" or "fl", which a font may draw as a single ligature
        // glyph; the extracted text must still give separate letters. The last comes from the page
        // header and, like the first, checks accents.
        for (const char *word : {"configuração", "fluxo", "filtro", "Assistência"})
            QVERIFY2(text.contains(QString::fromUtf8(word)), qPrintable(text));
    }
};

// Laying out text needs fonts and so a GUI application, which this macro creates.
QTEST_MAIN(TstReportOutput)
#include "tst_reportoutput.moc"
