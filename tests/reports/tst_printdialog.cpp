/*
 * Tests the print dialog through a small subclass that prints one order, and calls the settings,
 * date and file name functions directly. A key or button first runs PreparaRelatorio, which checks
 * the date, opens the query and loads the template of the chosen printer; the result then goes to
 * the preview, the printer, the designer, a PDF or a spreadsheet. The templates print the
 * printer's name before the customer's, so the text of an output tells both which template and
 * which order were used. A DialogCase must exist before the form, because it writes those
 * templates.
 */
#include "ReportsFixture.h"

#include "report/ReportFixtures.h"

#include "support/FileSteps.h"
#include "support/ModalDriver.h"
#include "support/PdfProbe.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetSteps.h"
#include "support/XlsxProbe.h"

#include "platform/data/Dataset.h"
#include "platform/report/designer/ReportDesigner.h"
#include "platform/report/pipeline/DatasetPipeline.h"
#include "platform/report/format/TemplateFile.h"
#include "platform/report/preview/ReportPreview.h"
#include "reports/DateField.h"
#include "reports/HostReport.h"
#include "reports/PdfExport.h"
#include "reports/PrintDialog.h"
#include "reports/PrinterChoice.h"
#include "reports/UBuilder.h"

#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

using reports::PrinterKind;
using reports::YearDigits;

namespace {

/// A print dialog as the real ones are made: an order's customer printed on
/// the chosen printer's template, and a date field that must hold a date.
class FImprimeTeste : public reports::PrintDialog
{
public:
    // The name is the key under which the printer choice is stored, so two names act as two
    // separate forms. The first template belongs to RbMatricial, the second to RbOutros.
    FImprimeTeste(TDmAssistencia &dm, TDmAuxiliar &aux, const QString &name = kName)
        : reports::PrintDialog(dm, aux, name,
                               {QStringLiteral("TESTE - MATRICIAL.rtm"),
                                QStringLiteral("TESTE - OUTROS.rtm")})
        , EdData(new QLineEdit(this))
    {
        setRemembersPosition(false);
        EdData->setObjectName(QStringLiteral("EdData"));
        // Positions not yet filled show as underscores, so a half-typed date appears as
        // "12/0_/____", the text the error message quotes.
        EdData->setInputMask(QStringLiteral("99/99/9999;_"));
        EdData->setText(QStringLiteral("05/03/2025"));
        filterLayout()->addWidget(EdData);
    }

    static inline const QString kName = QStringLiteral("FImprimeTeste");

    QLineEdit *EdData;
    // Read anew at each preparation and for each proposed file name, so a test can change the
    // order between two exports of the same form.
    int codOs = 6;

protected:
    // The date is read first and its value dropped: the call is there to stop the preparation
    // before the query or the template is touched when the field holds no date.
    void PreparaRelatorio() override
    {
        reports::fieldDate(EdData, QStringLiteral("Dt. Inicio"), YearDigits::Four);
        TFBuilder &b = builder();
        // The builder is kept between keys, so the query may still be open from the last one. It
        // is closed before its SQL and parameter change.
        b.QMaster->close();
        b.QMaster->setSql({QStringLiteral("SELECT * FROM SPPESQOS O"),
                           QStringLiteral("WHERE O.CODOS=:CODOS")});
        b.QMaster->setParam(QStringLiteral("CODOS"), codOs);
        // The templates name this pipeline in their band and in OS.CLIENTE, so the name here and
        // in writeTemplate must stay the same.
        b.PipeMaster->setUserName(QStringLiteral("OS"));
        b.QMaster->open();
        // The template is looked up at each preparation, so a printer changed since the last key
        // counts. The name has to be set before loading.
        b.Report->setTemplateFileName(templateFile());
        b.Report->loadFromFile();
    }

    QString pdfName() const override
    {
        // Uses a fixed day instead of the field's, so order 6 always proposes "Teste 6
        // 05-03-2025.pdf".
        return reports::pdfFileName(QStringLiteral("Teste"), QString::number(codOs),
                                    QDate(2025, 3, 5));
    }
};

void writeTemplate(const QString &path, const QString &printer)
{
    using namespace fixtures;
    report::Template tpl;
    // One detail band with one field. With "Outros" as printer the expression is 'Outros: ' &
    // OS.CLIENTE, which for order 6 prints "Outros: Carlos Eduardo Pereira".
    tpl.bands = {band(report::BandKind::Detail, "Ordem", 8,
                      {field("'" + printer + ": ' & OS.CLIENTE", 0, 0, 150)}, "OS")};
    report::saveTemplate(tpl, path);
}

struct DialogCase : ReportsFixture
{
    ScriptedDialogs dialogs;
    // Takes the exported files, apart from the templates, so a test can list it to see whether
    // anything was written.
    QTemporaryDir work;

    DialogCase()
        : ReportsFixture(TestDatabase::Content::Demo)
    {
        writeTemplate(file(QStringLiteral("TESTE - MATRICIAL.rtm")), QStringLiteral("Matricial"));
        writeTemplate(file(QStringLiteral("TESTE - OUTROS.rtm")), QStringLiteral("Outros"));
    }

    QString settings() const { return reports::printerSettingsPath(); }
};

/// Presses \a key on the dialog and answers the save dialog with \a path;
/// returns the name the dialog proposed.
QString exportWithKey(QWidget *dialog, Qt::Key key, const QString &path)
{
    QString proposed;
    ModalDriver driver(closing([&](QWidget *modal) {
        auto save = qobject_cast<QFileDialog *>(modal);
        QVERIFY(save);
        QCOMPARE(save->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(save->nameFilters(), QStringList{QStringLiteral("PDF (*.pdf)")});
        auto fileName = save->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(fileName);
        // The proposal is read before the next line overwrites it.
        proposed = fileName->text();
        fileName->setText(path);
        QTest::keyClick(fileName, Qt::Key_Return);
    }));
    QTest::keyClick(dialog, key);
    // QVERIFY cannot be used here because it expands to a plain return, which a function with a
    // result does not allow. The empty name makes the caller's comparison fail instead.
    if (!driver.ran())
        return {};
    return proposed;
}

} // namespace

// The slots ending in _data are not tests themselves: QTest calls them to fill the rows, then runs
// storedValues and dates once for each row.
class TestPrintDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void printerChoiceRoundTripsPerForm();
    void storedValues_data();
    void storedValues();
    void layoutAndKeys();
    void pdfKeyExportsThePreparedReport();
    void sheetKeyExportsThePreparedData();
    void cancelledSaveWritesNothing();
    void brokenPreparationShowsNothing();
    void dateFieldStopsThePreparation();
    void dates_data();
    void dates();
    void pdfFileNames();
};

void TestPrintDialog::printerChoiceRoundTripsPerForm()
{
    DialogCase c;
    // The comment, the foreign section, the blank after "valor" and the CRLF line ends are there
    // to be kept: saving one form's choice may change a single letter and nothing else.
    const QByteArray before = "; da suíte\r\n[OUTRA]\r\nCHAVE=valor \r\n"
                              "[IMPRESSORAS]\r\nFImprimeTeste=M\r\nFImprimeParcelas=O\r\n";
    QDir().mkpath(QFileInfo(c.settings()).absolutePath());
    writeFile(c.settings(), before);
    QCOMPARE(c.settings(), c.program.filePath(QStringLiteral("configuracoes/Configuracoes.Ini")));
    {
        FImprimeTeste form(c.dm, c.aux);
        showActive(&form);
        QVERIFY(form.RbMatricial->isChecked());
        QCOMPARE(form.templateFile(), c.file(QStringLiteral("TESTE - MATRICIAL.rtm")));
        QVERIFY(form.RbMatricial->hasFocus());
        // An arrow key moves the choice within a group of radio buttons, so this picks RbOutros
        // without the mouse.
        QTest::keyClick(form.RbMatricial, Qt::Key_Right);
        QVERIFY(form.RbOutros->isChecked());
        QTest::keyClick(&form, Qt::Key_Escape);
        QTRY_VERIFY(!form.isVisible());
    }
    QByteArray after = before;
    // Only this form's key is replaced in the expected bytes; FImprimeParcelas keeps its line.
    after.replace("FImprimeTeste=M", "FImprimeTeste=O");
    QCOMPARE(fileBytes(c.settings()), after);

    // Another form keeps a choice of its own.
    {
        FImprimeTeste other(c.dm, c.aux, QStringLiteral("FImprimeOutro"));
        showActive(&other);
        // The file has no key for this name yet, so the form starts on the default, although
        // FImprimeTeste has a stored choice.
        QVERIFY(other.RbOutros->isChecked());
        other.setPrinter(PrinterKind::Matricial);
        other.close();
    }
    // Both keys are read back, to show that saving one form's choice did not overwrite the
    // other's.
    QCOMPARE(reports::readPrinterChoice(QStringLiteral("FImprimeOutro")), PrinterKind::Matricial);
    QCOMPARE(reports::readPrinterChoice(FImprimeTeste::kName), PrinterKind::Outros);
    FImprimeTeste again(c.dm, c.aux, QStringLiteral("FImprimeOutro"));
    showActive(&again);
    QVERIFY(again.RbMatricial->isChecked());
    QCOMPARE(again.templateFile(), c.file(QStringLiteral("TESTE - MATRICIAL.rtm")));
}

// Only a capital M chooses Matricial; other values, a missing key and a missing file all fall back
// to Outros. The names of section and key match in either case, but the value does not.
void TestPrintDialog::storedValues_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("matricial");
    QTest::newRow("M") << QByteArray("[IMPRESSORAS]\nFImprimeTeste=M\n") << true;
    QTest::newRow("O") << QByteArray("[IMPRESSORAS]\nFImprimeTeste=O\n") << false;
    QTest::newRow("lower case m") << QByteArray("[IMPRESSORAS]\nFImprimeTeste=m\n") << false;
    QTest::newRow("other value") << QByteArray("[IMPRESSORAS]\nFImprimeTeste=X\n") << false;
    QTest::newRow("section and key in other case")
            << QByteArray("[impressoras]\nfimprimeteste=M\n") << true;
    QTest::newRow("no key") << QByteArray("[IMPRESSORAS]\nOutro=M\n") << false;
    QTest::newRow("no file") << QByteArray() << false;
}

void TestPrintDialog::storedValues()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, matricial);
    DialogCase c;
    // Empty content means that no file is written at all, so that row tests a missing file and not
    // an empty one.
    if (!content.isEmpty()) {
        QDir().mkpath(QFileInfo(c.settings()).absolutePath());
        writeFile(c.settings(), content);
    }
    QCOMPARE(reports::readPrinterChoice(FImprimeTeste::kName),
             matricial ? PrinterKind::Matricial : PrinterKind::Outros);
}

void TestPrintDialog::layoutAndKeys()
{
    DialogCase c;
    FImprimeTeste form(c.dm, c.aux);
    showActive(&form);
    QCOMPARE(form.windowTitle(), QStringLiteral("Imprimir"));
    QCOMPARE(form.GbImpressora->title(), QStringLiteral("Impressora"));
    QCOMPARE(form.RbMatricial->text(), QStringLiteral("Matricial"));
    QCOMPARE(form.RbOutros->text(), QStringLiteral("Outros"));
    QCOMPARE(form.BtnVideo->text(), QStringLiteral("Vídeo  F6"));
    QCOMPARE(form.BtnImpressora->text(), QStringLiteral("Impressora  F7"));
    QCOMPARE(form.BtnConfigurar->text(), QStringLiteral("Configurar  F8"));
    QCOMPARE(form.BtnPdf->text(), QStringLiteral("PDF  F9"));
    QCOMPARE(form.BtnPlanilha->text(), QStringLiteral("Planilha  F10"));

    // F6: the preview of the chosen template.
    int previewPages = 0;
    // The page count is taken while the preview is open, since the window may be gone once the key
    // press returns. One order with one short line makes one page.
    ModalDriver preview(closing([&](QWidget *modal) {
        auto window = qobject_cast<report::ReportPreview *>(modal);
        QVERIFY(window);
        previewPages = window->document().pageCount();
        window->close();
    }));
    QTest::keyClick(&form, Qt::Key_F6);
    QVERIFY(preview.ran());
    QCOMPARE(previewPages, 1);

    // F7: the printer (here a file in its place).
    const QString printed = c.work.filePath(QStringLiteral("impresso.pdf"));
    // Has to be set before F7, or the report would go to a real printer.
    form.builder().Report->setPrintToFile(printed);
    QTest::keyClick(&form, Qt::Key_F7);
    // The file may appear after the key press has returned, so the check keeps the event loop
    // turning until it does.
    QTRY_VERIFY(QFile::exists(printed));
    QVERIFY(pdfprobe::text(printed).contains(QStringLiteral("Outros: Carlos Eduardo Pereira")));

    // F8: the designer on the template of the chosen printer.
    form.setPrinter(PrinterKind::Matricial);
    QString designed;
    ModalDriver designer(closing([&](QWidget *modal) {
        auto window = qobject_cast<report::ReportDesigner *>(modal);
        QVERIFY(window);
        // Read while the designer is open, to see the template it was opened on and not one set
        // later.
        designed = form.builder().Report->templateFileName();
        window->close();
    }));
    QTest::keyClick(&form, Qt::Key_F8);
    QVERIFY(designer.ran());
    QCOMPARE(designed, c.file(QStringLiteral("TESTE - MATRICIAL.rtm")));
    QCOMPARE(c.dialogs.shown().size(), 0);
    // A null cursor means that no wait cursor was left behind by the three runs.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TestPrintDialog::pdfKeyExportsThePreparedReport()
{
    DialogCase c;
    FImprimeTeste form(c.dm, c.aux);
    showActive(&form);
    const QString pdf = c.work.filePath(QStringLiteral("ordem.pdf"));
    QCOMPARE(exportWithKey(&form, Qt::Key_F9, pdf), QStringLiteral("Teste 6 05-03-2025.pdf"));
    QTRY_VERIFY(QFile::exists(pdf));
    QVERIFY(pdfprobe::text(pdf).contains(QStringLiteral("Outros: Carlos Eduardo Pereira")));

    // The button does the same, on what the dialog shows now.
    form.codOs = 7;
    form.setPrinter(PrinterKind::Matricial);
    // Typed without an extension, so the dialog has to add ".pdf" itself.
    const QString second = c.work.filePath(QStringLiteral("segunda"));
    ModalDriver driver(closing([&](QWidget *modal) {
        auto fileName = modal->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(fileName);
        QCOMPARE(fileName->text(), QStringLiteral("Teste 7 05-03-2025.pdf"));
        fileName->setText(second);
        QTest::keyClick(fileName, Qt::Key_Return);
    }));
    form.BtnPdf->click();
    QVERIFY(driver.ran());
    QTRY_VERIFY(QFile::exists(second + QStringLiteral(".pdf")));
    QVERIFY(pdfprobe::text(second + QStringLiteral(".pdf"))
                    .contains(QStringLiteral("Matricial: Fernanda Oliveira Santos")));
    QCOMPARE(c.dialogs.shown().size(), 0);
}

void TestPrintDialog::sheetKeyExportsThePreparedData()
{
    DialogCase c;
    FImprimeTeste form(c.dm, c.aux);
    showActive(&form);
    auto saveAs = [&](const QString &filter, const QString &path) {
        QString proposed;
        ModalDriver driver(closing([&](QWidget *modal) {
            auto save = qobject_cast<QFileDialog *>(modal);
            QVERIFY(save);
            QCOMPARE(save->objectName(), QStringLiteral("SaveDialogPlanilha"));
            QCOMPARE(save->nameFilters().size(), 3);
            // The filter is chosen before the name is read, so the proposal is the one that goes
            // with the chosen kind.
            save->selectNameFilter(filter);
            auto fileName = save->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(fileName);
            proposed = fileName->text();
            fileName->setText(path);
            QTest::keyClick(fileName, Qt::Key_Return);
        }));
        QTest::keyClick(&form, Qt::Key_F10);
        // An empty name tells the caller that no dialog came up.
        return driver.ran() ? proposed : QString();
    };

    const QString xlsx = c.work.filePath(QStringLiteral("dados"));
    QCOMPARE(saveAs(QStringLiteral("Planilha XLSX só com os dados (*.xlsx)"), xlsx),
             QStringLiteral("Teste 6 05-03-2025.xlsx"));
    QTRY_VERIFY(QFile::exists(xlsx + QStringLiteral(".xlsx")));
    const xlsxprobe::Sheet sheet = xlsxprobe::read(xlsx + QStringLiteral(".xlsx"));
    // One row of headings and one for the order, so the data is in rows[1].
    QCOMPARE(sheet.rows.size(), size_t(2));
    QCOMPARE(sheet.rows[1].at("A").value, QStringLiteral("Outros: Carlos Eduardo Pereira"));

    // A name typed with ".csv" writes CSV, whatever kind is chosen.
    const QString csv = c.work.filePath(QStringLiteral("dados.csv"));
    QVERIFY(!saveAs(QStringLiteral("Planilha XLSX do relatório (*.xlsx)"), csv).isEmpty());
    QTRY_VERIFY(QFile::exists(csv));
    // The file starts with the UTF-8 byte order mark and ends its lines with CRLF. The escape \xBF
    // stops before the "O" only because that is not a hex digit; a heading starting with A to F
    // would need the literal split there.
    QCOMPARE(fileBytes(csv),
             QByteArray("\xEF\xBB\xBFOrdem_1\r\nOutros: Carlos Eduardo Pereira\r\n"));
    QCOMPARE(c.dialogs.shown().size(), 0);
}

void TestPrintDialog::cancelledSaveWritesNothing()
{
    DialogCase c;
    FImprimeTeste form(c.dm, c.aux);
    showActive(&form);
    ModalDriver driver(closing([](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Escape); }));
    QTest::keyClick(&form, Qt::Key_F9);
    QVERIFY(driver.ran());
    QCOMPARE(QDir(c.work.path()).entryList(QDir::Files), QStringList());
    // Cancelling is no error, so no message may follow it.
    QCOMPARE(c.dialogs.shown().size(), 0);
}

void TestPrintDialog::brokenPreparationShowsNothing()
{
    DialogCase c;
    // Removed after DialogCase wrote it and before the form opens. With no stored choice the form
    // starts on Outros, so each key below needs just this file.
    QFile::remove(c.file(QStringLiteral("TESTE - OUTROS.rtm")));
    FImprimeTeste form(c.dm, c.aux);
    showActive(&form);
    for (const Qt::Key key : {Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9}) {
        // Cleared for each key, so the count of one error below belongs to that key alone.
        c.dialogs.clear();
        // This driver is meant to stay idle. Should a window open in spite of the error, it closes
        // it, and the test fails on ran() instead of waiting for someone to close it.
        ModalDriver nothing([](QWidget *modal) { modal->close(); }, 300);
        QTest::keyClick(&form, key);
        QCOMPARE(c.dialogs.texts(ScriptedDialogs::Kind::Error).size(), 1);
        QVERIFY(c.dialogs.lastText().contains(QStringLiteral("TESTE - OUTROS.rtm")));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QVERIFY(!nothing.ran());
    }
}

void TestPrintDialog::dateFieldStopsThePreparation()
{
    DialogCase c;
    FImprimeTeste form(c.dm, c.aux);
    showActive(&form);
    const QString printed = c.work.filePath(QStringLiteral("impresso.pdf"));
    form.builder().Report->setPrintToFile(printed);
    // One pass with nothing typed and one with a date broken off in the month. Both must stop F7
    // with a single message and leave no printed file.
    for (const QString &typed : {QString(), QStringLiteral("12/0")}) {
        form.EdData->clear();
        form.EdData->setFocus();
        QTest::keyClicks(form.EdData, typed);
        // The focus is moved away first, so finding it on the date field afterwards proves that
        // the dialog put it back.
        form.RbOutros->setFocus();
        c.dialogs.clear();
        QTest::keyClick(&form, Qt::Key_F7);
        QCOMPARE(c.dialogs.texts(ScriptedDialogs::Kind::Message).size(), 1);
        QVERIFY2(c.dialogs.lastText().contains(QStringLiteral("\"Dt. Inicio\"")),
                 qPrintable(c.dialogs.lastText()));
        QTRY_VERIFY(form.EdData->hasFocus());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QVERIFY(!QFile::exists(printed));
    }
    // The text is from the last pass, where "12/0" stands in the mask as "12/0_/____".
    QCOMPARE(c.dialogs.lastText(),
             QStringLiteral("O campo \"Dt. Inicio\" não tem uma data válida: \"12/0_/____\". "
                            "Digite a data como dd/mm/aaaa."));
}

// A row expects either a date and no message or a message and no date. Text without a digit asks
// for the field to be filled in; text with some digits that make no date is quoted back.
void TestPrintDialog::dates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("message");
    const QString empty = QStringLiteral("Preencha o campo \"Dt. Final\" com uma data (%1).");
    const QString invalid =
            QStringLiteral("O campo \"Dt. Final\" não tem uma data válida: \"%1\". "
                           "Digite a data como %2.");
    const QString four = QStringLiteral("dd/mm/aaaa");
    const QString two = QStringLiteral("dd/mm/aa");
    // The two-digit rows are worked out from the current year, so they stay right as the years
    // pass.
    const int thisYear = QDate::currentDate().year();

    QTest::newRow("whole date") << "05/03/2025" << 4 << QDate(2025, 3, 5) << QString();
    // The blank in the day is dropped, so "5_" reads as 5, while a blank in the year makes the
    // date invalid.
    QTest::newRow("one-digit day") << "5_/03/2025" << 4 << QDate(2025, 3, 5) << QString();
    QTest::newRow("leap day") << "29/02/2024" << 4 << QDate(2024, 2, 29) << QString();
    QTest::newRow("empty mask") << "__/__/____" << 4 << QDate() << empty.arg(four);
    QTest::newRow("blank") << "" << 4 << QDate() << empty.arg(four);
    QTest::newRow("spaces") << "  /  /    " << 2 << QDate() << empty.arg(two);
    QTest::newRow("year half-typed")
            << "05/03/20__" << 4 << QDate() << invalid.arg(QStringLiteral("05/03/20__"), four);
    QTest::newRow("no month")
            << "05/__/2025" << 4 << QDate() << invalid.arg(QStringLiteral("05/__/2025"), four);
    QTest::newRow("not in the calendar")
            << "31/02/2025" << 4 << QDate() << invalid.arg(QStringLiteral("31/02/2025"), four);
    QTest::newRow("month 13")
            << "01/13/2025" << 4 << QDate() << invalid.arg(QStringLiteral("01/13/2025"), four);
    QTest::newRow("no slashes")
            << "05032025" << 4 << QDate() << invalid.arg(QStringLiteral("05032025"), four);
    QTest::newRow("two-digit year, this century")
            << QStringLiteral("05/03/%1").arg(thisYear % 100, 2, 10, QLatin1Char('0')) << 2
            << QDate(thisYear, 3, 5) << QString();
    // Two-digit years fall between 49 years back and 50 ahead, a span of exactly 100 years, so
    // each pair of digits fits one year. In 2025, "76" is 1976 and "75" is 2075; this row and the
    // next test both ends.
    const int old = thisYear - 49;
    QTest::newRow("two-digit year, 49 years ago")
            << QStringLiteral("01/01/%1").arg(old % 100, 2, 10, QLatin1Char('0')) << 2
            << QDate(old, 1, 1) << QString();
    const int ahead = thisYear + 50;
    QTest::newRow("two-digit year, 50 years ahead")
            << QStringLiteral("01/01/%1").arg(ahead % 100, 2, 10, QLatin1Char('0')) << 2
            << QDate(ahead, 1, 1) << QString();
    // A full year is refused where two digits are asked for, not cut down to its last two.
    QTest::newRow("four digits where two are asked")
            << "05/03/2025" << 2 << QDate() << invalid.arg(QStringLiteral("05/03/2025"), two);
}

void TestPrintDialog::dates()
{
    QFETCH(QString, text);
    QFETCH(int, digits);
    QFETCH(QDate, date);
    QFETCH(QString, message);
    try {
        // The rows hold plain numbers that are cast, so they rely on YearDigits having the values
        // 2 and 4.
        QCOMPARE(reports::fieldDate(text, QStringLiteral("Dt. Final"), YearDigits(digits)), date);
        // Without this a row that expects a message could pass by returning an invalid date, which
        // equals the QDate() it lists.
        QVERIFY(message.isEmpty());
    } catch (const reports::DateFieldError &error) {
        QCOMPARE(error.message(), message);
    }
}

void TestPrintDialog::pdfFileNames()
{
    const QDate day(2025, 3, 5);
    QCOMPARE(reports::pdfFileName(QStringLiteral("Ordem de Serviço"), QStringLiteral("6"), day),
             QStringLiteral("Ordem de Serviço 6 05-03-2025.pdf"));
    // An empty middle part must not leave two spaces before the date.
    QCOMPARE(reports::pdfFileName(QStringLiteral("O.S. por Condição"), QString(), day),
             QStringLiteral("O.S. por Condição 05-03-2025.pdf"));
    // The slash, the colon and both quotation marks each become a hyphen, as file names cannot
    // hold them on every system: Serviços: "A" turns into Serviços- -A-. Accents and full stops
    // are kept.
    QCOMPARE(reports::pdfFileName(QStringLiteral("Peças/Serviços: \"A\""), QStringLiteral("1"),
                                  day),
             QStringLiteral("Peças-Serviços- -A- 1 05-03-2025.pdf"));
}

QTEST_MAIN(TestPrintDialog)
#include "tst_printdialog.moc"
