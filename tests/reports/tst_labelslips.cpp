/*
 * Checks the order label and the installment slips, from the choice of template by printer kind to
 * the text, page count and bar code that come out. The data-driven tests call PreparaRelatorio
 * directly, after setPrinter, and read the builder behind the dialog. The others show the dialog
 * and work it by keyboard, with a ModalDriver answering the preview and the file dialog that block
 * the key press. Order 6 is the usual subject, with three installments or with seven when the
 * extra SQL is seeded.
 */
#include "DocumentsFixture.h"

#include "support/FileSteps.h"
#include "support/ModalDriver.h"
#include "support/Screenshot.h"
#include "support/WidgetSteps.h"

#include "platform/data/Dataset.h"
#include "platform/report/output/ReportExport.h"
#include "platform/report/pipeline/PipelineSet.h"
#include "platform/report/preview/ReportPreview.h"
#include "reports/PrinterChoice.h"
#include "reports/UImprimeEtiqueta.h"
#include "reports/UImprimeParcelas.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using reports::PrinterKind;

// Lets Qt Test keep the enum in a QVariant for addColumn and QFETCH. It has to stand at global
// scope and before the first use.
Q_DECLARE_METATYPE(reports::PrinterKind)

namespace {

/// Four more installments on order 6's account: seven slips in all.
const char *const MoreInstallments = R"(
UPDATE PARCELASCONTAS SET VALORPARCELA = 50 WHERE CODCONTA = 1;
INSERT INTO PARCELASCONTAS (CODPARCELA, CODCONTA, NRPARCELA, VALORPARCELA, VENCIMENTO, DOCUMENTO)
VALUES (11, 1, 4, 37.5, CURRENT_DATE + 105, '4');
INSERT INTO PARCELASCONTAS (CODPARCELA, CODCONTA, NRPARCELA, VALORPARCELA, VENCIMENTO, DOCUMENTO)
VALUES (12, 1, 5, 37.5, CURRENT_DATE + 135, '5');
INSERT INTO PARCELASCONTAS (CODPARCELA, CODCONTA, NRPARCELA, VALORPARCELA, VENCIMENTO, DOCUMENTO)
VALUES (13, 1, 6, 37.5, CURRENT_DATE + 165, '6');
INSERT INTO PARCELASCONTAS (CODPARCELA, CODCONTA, NRPARCELA, VALORPARCELA, VENCIMENTO, DOCUMENTO)
VALUES (14, 1, 7, 37.5, CURRENT_DATE + 195, '7');
)";

// Screenshots use this spelling as it is, while the template file names need it in upper case. Any
// kind other than Matricial counts as Outros.
QString suffix(PrinterKind kind)
{
    return kind == PrinterKind::Matricial ? QStringLiteral("Matricial")
                                          : QStringLiteral("Outros");
}

// The rows' dates move with the current day, so expected dates are offsets as well: -20 means
// twenty days ago. A fixed date would match on a single day only.
QString date(int daysFromToday)
{
    return QDate::currentDate().addDays(daysFromToday).toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

class TestLabelSlips : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void labelPrintsTheOrder_data();
    void labelPrintsTheOrder();
    void slipsOnePerInstallment_data();
    void slipsOnePerInstallment();
    void orderWithoutInstallmentsGivesNoSlip();
    void dialogsKeepTheirPrinterChoice();
    void keysPreviewAndExport();
    void everyCaptionKeyClicks();
    void missingTemplateStopsThePreparation();
};

void TestLabelSlips::labelPrintsTheOrder_data()
{
    QTest::addColumn<PrinterKind>("printer");
    QTest::newRow("Outros") << PrinterKind::Outros;
    QTest::newRow("Matricial") << PrinterKind::Matricial;
}

void TestLabelSlips::labelPrintsTheOrder()
{
    QFETCH(PrinterKind, printer);
    DocumentsFixture f;
    TFImprimeEtiqueta dialog(f.dm, f.aux, 6);
    // Must come before PreparaRelatorio, since the printer kind decides which template file is
    // loaded.
    dialog.setPrinter(printer);
    QCOMPARE(dialog.templateFile(),
             f.file(QStringLiteral("ETIQUETA - %1.rtm").arg(suffix(printer).toUpper())));
    // Fills the queries and loads the template. The builder is not ready to export before this.
    dialog.PreparaRelatorio();
    QCOMPARE(dialog.builder().Report->documentName(),
             QStringLiteral("Velmaro - Etiqueta da O.S. 6"));
    const QString pdf = f.pdfOf(dialog.builder(), QStringLiteral("etiqueta"));
    QCOMPARE(pdfprobe::pageCount(pdf), 1);
    const QString text = DocumentsFixture::text(pdf);
    for (const QString &part : {QStringLiteral("O.S. 000006"),
                                QStringLiteral("Carlos Eduardo Pereira"),
                                QStringLiteral("Notebook Vexora VX Book 14"),
                                QStringLiteral("Série: VXB14-55102"), date(-20)})
        QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral("\n--- in ---\n") + text));

    // The bar code as a label printer prints it, read back by a scanner's decoder.
    const QString png = QStringLiteral(DORVANE_SCREENSHOT_DIR "/Etiqueta - %1.png")
                                .arg(suffix(printer));
    // The PNG export below writes into this folder, so it is created first; mkpath also succeeds
    // when it already exists.
    QDir().mkpath(QStringLiteral(DORVANE_SCREENSHOT_DIR));
    report::exportPng(dialog.builder().Report->run(), 0, png, 300);
    // Comparing the whole list demands exactly one readable bar code, holding the order number
    // padded to six digits.
    QCOMPARE(pdfprobe::decodeBarcodes(png), QStringList{QStringLiteral("000006")});
}

void TestLabelSlips::slipsOnePerInstallment_data()
{
    QTest::addColumn<PrinterKind>("printer");
    QTest::addColumn<QString>("seed");
    QTest::addColumn<int>("slips");
    QTest::addColumn<int>("pages");
    // The page counts fit three slips to a page: 3 slips take one page, and 7 take three pages as
    // 3 + 3 + 1.
    QTest::newRow("Outros") << PrinterKind::Outros << QString() << 3 << 1;
    QTest::newRow("Matricial") << PrinterKind::Matricial << QString() << 3 << 1;
    QTest::newRow("Outros, seven")
            << PrinterKind::Outros << QString::fromUtf8(MoreInstallments) << 7 << 3;
    QTest::newRow("Matricial, seven")
            << PrinterKind::Matricial << QString::fromUtf8(MoreInstallments) << 7 << 3;
}

void TestLabelSlips::slipsOnePerInstallment()
{
    QFETCH(PrinterKind, printer);
    QFETCH(QString, seed);
    QFETCH(int, slips);
    QFETCH(int, pages);
    DocumentsFixture f(seed);
    TFImprimeParcelas dialog(f.dm, f.aux, 6);
    dialog.setPrinter(printer);
    QCOMPARE(dialog.templateFile(),
             f.file(QStringLiteral("RP 0031 - PARCELAS OS - %1.rtm")
                            .arg(suffix(printer).toUpper())));
    dialog.PreparaRelatorio();
    TFBuilder &b = dialog.builder();
    // The dialog's four pipelines come first and the builder's standing EMPRESA and PipeText last;
    // the order is part of the check.
    QCOMPARE(b.pipelines().names(),
             (QStringList{"OS", "Parcelas", "DadosCliente", "DadosClienteEnd", "EMPRESA",
                          "PipeText"}));
    // The order number goes in as a parameter and is not written into the SQL text.
    QCOMPARE(b.QMaster->sql().last(), QStringLiteral("WHERE O.CODOS=:CODOS"));
    QCOMPARE(b.Q1->recordCount(), slips);

    const QString pdf = f.pdfOf(b, QStringLiteral("parcelas"));
    QCOMPARE(pdfprobe::pageCount(pdf), pages);
    const QString text = DocumentsFixture::text(pdf);
    for (int n = 1; n <= slips; ++n) {
        // Both numbers are padded to two digits, so slip 1 of 7 is looked for as "01/07". The
        // padding also keeps one slip's text from matching inside another's.
        const QString installment = QStringLiteral("%1/%2").arg(n, 2, 10, QLatin1Char('0'))
                                            .arg(slips, 2, 10, QLatin1Char('0'));
        // The customer's slip and the shop's stub.
        QCOMPARE(text.count(installment), 2);
    }
    for (const QString &part : {QStringLiteral("Dorvane Assistência"),
                                QStringLiteral("Carlos Eduardo Pereira"),
                                QStringLiteral("CPF 036.251.987-03"),
                                QStringLiteral("Rua Sampainho, 87 - Cambuí - Campinas/SP"),
                                QStringLiteral("30/60/90 dias"), date(15), date(75)})
        QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral("\n--- in ---\n") + text));
    // The seed lowers the existing installments to 50 and adds four of 37,50. The amount found
    // therefore tells which data was printed.
    QVERIFY(text.contains(slips == 3 ? QStringLiteral("100,00") : QStringLiteral("37,50")));

    // The picture is named after the printer kind alone, so a seeded row would write to the same
    // name. Its three pages would not meet the single page expected here either.
    if (seed.isEmpty()) {
        const QStringList png = report::exportPngPages(
                b.Report->run(),
                QStringLiteral(DORVANE_SCREENSHOT_DIR "/Parcelas - %1.png").arg(suffix(printer)));
        QCOMPARE(png.size(), 1);
    }
}

void TestLabelSlips::orderWithoutInstallmentsGivesNoSlip()
{
    DocumentsFixture f;
    // Orders 1 and 7 have no installments. Preparation and export must still go through; only the
    // slips are absent from the text.
    for (const int codOs : {1, 7}) {
        TFImprimeParcelas dialog(f.dm, f.aux, codOs);
        dialog.PreparaRelatorio();
        QVERIFY(dialog.builder().Q1->isEmpty());
        const QString pdf = f.pdfOf(dialog.builder(), QStringLiteral("sem"));
        const QString text = DocumentsFixture::text(pdf);
        QVERIFY2(!text.contains(QStringLiteral("Parcela")), qPrintable(text));
    }
}

void TestLabelSlips::dialogsKeepTheirPrinterChoice()
{
    DocumentsFixture f;
    {
        // Each dialog lives in its own block, so it is closed and destroyed before the settings
        // file is read.
        TFImprimeEtiqueta label(f.dm, f.aux, 6);
        showActive(&label);
        QVERIFY(label.RbOutros->isChecked());
        // The arrow goes to the button itself, because a radio button moves the choice within its
        // group on arrow keys. Left from Outros lands on Matricial.
        QTest::keyClick(label.RbOutros, Qt::Key_Left);
        QVERIFY(label.RbMatricial->isChecked());
        // Escape leaves without printing, and the choice must be stored all the same.
        QTest::keyClick(&label, Qt::Key_Escape);
        QTRY_VERIFY(!label.isVisible());
    }
    {
        TFImprimeParcelas slips(f.dm, f.aux, 6);
        showActive(&slips);
        QVERIFY(slips.RbOutros->isChecked());
        QTest::keyClick(&slips, Qt::Key_Escape);
        QTRY_VERIFY(!slips.isVisible());
    }
    // Compared byte for byte: one section with one letter per dialog. The slips dialog writes its
    // O although nothing was changed in it.
    QCOMPARE(fileBytes(reports::printerSettingsPath()),
             QByteArray("[IMPRESSORAS]\nFImprimeEtiqueta=M\nFImprimeParcelas=O\n"));
    // A new dialog has to start from the stored M, and the template file must follow the restored
    // choice.
    TFImprimeEtiqueta again(f.dm, f.aux, 6);
    showActive(&again);
    QVERIFY(again.RbMatricial->isChecked());
    QCOMPARE(again.templateFile(), f.file(QStringLiteral("ETIQUETA - MATRICIAL.rtm")));
}

void TestLabelSlips::keysPreviewAndExport()
{
    DocumentsFixture f;
    const QString today = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
    struct Case
    {
        // A factory and not a dialog, so each one is made in its own turn of the loop, where a
        // unique_ptr takes ownership of it.
        std::function<reports::PrintDialog *()> make;
        QString proposed;
        QString printed;
    };
    const QList<Case> cases{
            {[&] { return new TFImprimeEtiqueta(f.dm, f.aux, 6); },
             QStringLiteral("Etiqueta 6 %1.pdf").arg(today), QStringLiteral("O.S. 000006")},
            {[&] { return new TFImprimeParcelas(f.dm, f.aux, 6); },
             QStringLiteral("Parcelas 6 %1.pdf").arg(today), QStringLiteral("Parcela 03/03")}};
    for (const Case &test : cases) {
        std::unique_ptr<reports::PrintDialog> dialog(test.make());
        showActive(dialog.get());
        saveScreenshot(dialog.get(), dialog->metaObject()->className());

        int pages = 0;
        // A QVERIFY that fails in here leaves the lambda, not the test. The page count then stays
        // 0 and the comparison after the key press fails too.
        ModalDriver preview(closing([&](QWidget *modal) {
            auto window = qobject_cast<report::ReportPreview *>(modal);
            QVERIFY(window);
            pages = window->document().pageCount();
            window->close();
        }));
        QTest::keyClick(dialog.get(), Qt::Key_F6);
        QVERIFY(preview.ran());
        QCOMPARE(pages, 1);

        const QString pdf = f.work.filePath(QStringLiteral("exportado.pdf"));
        QString proposed;
        // Finds the name field of Qt's own file dialog by its object name. The proposed name is
        // read before it is overwritten with the scratch path, and Return accepts the dialog.
        ModalDriver save(closing([&](QWidget *modal) {
            auto fileName = modal->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(qobject_cast<QFileDialog *>(modal) && fileName);
            proposed = fileName->text();
            fileName->setText(pdf);
            QTest::keyClick(fileName, Qt::Key_Return);
        }));
        QTest::keyClick(dialog.get(), Qt::Key_F9);
        QVERIFY(save.ran());
        QCOMPARE(proposed, test.proposed);
        QVERIFY2(DocumentsFixture::text(pdf).contains(test.printed), qPrintable(test.printed));
        // Both cases export to the same path. Removing the file makes sure the second one cannot
        // pass on the first one's PDF.
        QVERIFY(QFile::remove(pdf));
        // Neither the preview nor the export may raise a message box.
        QCOMPARE(f.dialogs.shown().size(), 0);
    }
}

void TestLabelSlips::everyCaptionKeyClicks()
{
    DocumentsFixture f;
    const QString printed = f.work.filePath(QStringLiteral("impressora.pdf"));
    // One of the keys tried may start a print, so the report is sent to a file before the dialog
    // is handed over.
    const auto printingToFile = [&](reports::PrintDialog *dialog) {
        dialog->builder().Report->setPrintToFile(printed);
        return dialog;
    };
    // The helper gets a factory so that it can make dialogs itself. It returns the captions whose
    // key did nothing, and joining them puts those names in the failure message.
    QCOMPARE(captionKeysNotClicking([&] {
                 return printingToFile(new TFImprimeEtiqueta(f.dm, f.aux, 6));
             }).join(u'|'),
             QString());
    QCOMPARE(captionKeysNotClicking([&] {
                 return printingToFile(new TFImprimeParcelas(f.dm, f.aux, 6));
             }).join(u'|'),
             QString());
}

void TestLabelSlips::missingTemplateStopsThePreparation()
{
    DocumentsFixture f;
    // This is the template for Outros, the kind a new dialog starts on here.
    QVERIFY(QFile::remove(f.file(QStringLiteral("RP 0031 - PARCELAS OS - OUTROS.rtm"))));
    TFImprimeParcelas dialog(f.dm, f.aux, 6);
    showActive(&dialog);
    // Acts as a guard: no preview may open when preparation fails, and if one does it is closed
    // and ran() gives it away.
    ModalDriver nothing([](QWidget *modal) { modal->close(); }, 300);
    QTest::keyClick(&dialog, Qt::Key_F6);
    QVERIFY(!nothing.ran());
    QVERIFY2(f.dialogs.lastText().contains(QStringLiteral("RP 0031 - PARCELAS OS - OUTROS.rtm")),
             qPrintable(f.dialogs.lastText()));
    // A null pointer means no override cursor is left. A wait cursor set for the preparation has
    // to be undone on the failing path too.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

QTEST_MAIN(TestLabelSlips)
#include "tst_labelslips.moc"
