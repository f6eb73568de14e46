/*
 * Checks bar codes from the data given to the result on the page. Both tests are data driven and
 * use the same one-element report built by label(): one compares the printed text with what the
 * bars decode to, in a picture and in a PDF, and the other compares the reason for a refusal with
 * the text that takes the place of the bars. Exported files go to a temporary directory that lives
 * as long as the test object.
 */
#include "ReportFixtures.h"
#include "support/PdfProbe.h"

#include "platform/report/layout/Barcode.h"
#include "platform/report/layout/ReportEngine.h"
#include "platform/report/output/ReportExport.h"
#include "platform/report/pipeline/MemoryPipeline.h"
#include "platform/report/pipeline/PipelineSet.h"

#include <QtTest>

using namespace report;
using namespace fixtures;

class TstBarcodes : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Within this class the name hides fixtures::label(). The template and the pipelines are
    // locals that end with the call, so the returned document must not depend on them. The bar
    // code is the one element on the page, hence the page's text is the code's text alone.
    static ReportDocument label(BarcodeType type, const QString &data)
    {
        PipelineSet set;
        set.add(std::make_unique<MemoryPipeline>("Etiqueta", QStringList{"CODIGO"}))
                .addRow({data});
        Element code = defaultElement(ElementKind::Barcode);
        code.barcode = type;
        code.geometry = QRectF(10, 0, 80, 28);
        code.expression = "CODIGO";
        Template tpl;
        tpl.page.paper = Paper::Custom;
        tpl.page.width = 100;
        tpl.page.height = 40;
        tpl.bands = {band(BandKind::Detail, "Etiqueta", 28, {code}, "Etiqueta")};
        return ReportEngine(tpl, set).run();
    }

private Q_SLOTS:
    void printedTextIsWhatTheBarsEncode_data()
    {
        QTest::addColumn<BarcodeType>("type");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("encoded");
        // ITF encodes digits in pairs, so an odd count gets a leading zero.
        QTest::newRow("ITF of odd length, padded") << BarcodeType::Interleaved2of5 << "12345"
                                                   << "012345";
        QTest::newRow("Code 39 in small letters") << BarcodeType::Code39 << "abc-12" << "ABC-12";
        // The weights 1 and 3 alternate from the left: 32 + 3 × 28 = 116, and 4 more reach the
        // next multiple of ten.
        QTest::newRow("EAN-13 of 12 digits gets its check digit")
                << BarcodeType::Ean13 << "789012345678" << "7890123456784";
        QTest::newRow("EAN-13 of 13 digits") << BarcodeType::Ean13 << "7890123456784"
                                             << "7890123456784";
        // Zeros on the left fill the number to 12 digits before the check digit is worked out: 6 +
        // 3 × 9 = 33, which leaves 7.
        QTest::newRow("short EAN-13, padded") << BarcodeType::Ean13 << "12345"
                                              << "0000000123457";
        QTest::newRow("Code 128") << BarcodeType::Code128 << "OS-000123 b" << "OS-000123 b";
    }

    void printedTextIsWhatTheBarsEncode()
    {
        QFETCH(BarcodeType, type);
        QFETCH(QString, data);
        QFETCH(QString, encoded);
        const ReportDocument document = label(type, data);
        QCOMPARE(document.pageText(0), encoded);
        // The row's tag becomes the file name, so tags must be unique and free of characters that
        // a path can't hold, such as a slash.
        const QString png = m_dir.filePath(QStringLiteral("%1.png").arg(QTest::currentDataTag()));
        exportPng(document, 0, png, 300);
        // Reading the picture back proves the bars themselves; the comparison above covers just
        // the text beside them.
        QCOMPARE(pdfprobe::decodeBarcodes(png), QStringList{encoded});
        const QString pdf = m_dir.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
        exportPdf(document, pdf);
        // Text extraction can add white space around the page's content, so it is trimmed first.
        QCOMPARE(pdfprobe::text(pdf).trimmed(), encoded);
    }

    void refusedDataIsNamedInPortuguese_data()
    {
        QTest::addColumn<BarcodeType>("type");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("problem");
        QTest::newRow("EAN-13 with a letter")
                << BarcodeType::Ean13 << "78901234A" << "o EAN-13 aceita só algarismos";
        QTest::newRow("EAN-13 with a wrong check digit")
                << BarcodeType::Ean13 << "7890123456780"
                << "o dígito verificador de 7890123456780 está errado: deveria ser 4";
        QTest::newRow("EAN-13 too long")
                << BarcodeType::Ean13 << "78901234567890"
                << "o EAN-13 tem 12 algarismos e o dígito verificador; \"78901234567890\" tem 14";
        QTest::newRow("ITF with a letter") << BarcodeType::Interleaved2of5 << "12a"
                                           << "o ITF (2 de 5 intercalado) aceita só algarismos";
        // The message names the first character that can't be encoded. The "a" before it passes,
        // because small letters are turned into capitals.
        QTest::newRow("Code 39 with an accent")
                << BarcodeType::Code39 << "ação"
                << "o Code 39 não codifica \"ç\" (só letras sem acento, algarismos, espaço e "
                   "- . $ / + %)";
        QTest::newRow("Code 128 out of Latin-1")
                << BarcodeType::Code128 << "R$ 5 ou 1 €"
                << "o Code 128 não codifica \"€\" (só letras, algarismos e sinais do alfabeto "
                   "latino)";
        // A QR code holds at most 7089 digits, so 8000 exceed even the largest one.
        QTest::newRow("QR code too long") << BarcodeType::QrCode << QString(8000, QChar('9'))
                                          << "dados longos demais para o QR Code";
        // An empty problem stands for two outcomes: nothing to encode, and data that is accepted.
        QTest::newRow("empty prints nothing") << BarcodeType::Ean13 << "" << "";
        QTest::newRow("accepted") << BarcodeType::Code39 << "abc" << "";
    }

    void refusedDataIsNamedInPortuguese()
    {
        QFETCH(BarcodeType, type);
        QFETCH(QString, data);
        QFETCH(QString, problem);
        QCOMPARE(barcodeProblem(type, data), problem);
        // Without a refusal there is no message to look for on the page.
        if (problem.isEmpty())
            return;
        // The same reason stands in the element's box instead of the bars.
        const ReportDocument document = label(type, data);
        QCOMPARE(document.pageCount(), 1);
        // Bars are drawn as boxes, so an empty list means that none were drawn.
        QVERIFY(document.page(0).items.boxes.empty());
        // The message may wrap inside the element, so line breaks are folded into spaces and its
        // first 24 characters are enough for a match.
        QVERIFY2(document.pageText(0).simplified().contains(problem.left(24)),
                 qPrintable(document.pageText(0)));
    }
};

QTEST_MAIN(TstBarcodes)
#include "tst_barcodes.moc"
