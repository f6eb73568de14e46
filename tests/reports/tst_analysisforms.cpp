/*
 * Drives the dialogs of the analysis reports with keys and clicks on the demo database, then
 * checks the saved PDFs, the messages, the focus and the stored printer choice. Each test builds
 * its own Forms, and with it a new database, templates folder and record of messages. A modal
 * window holds up the key press or menu action that opens it, so a ModalDriver has to be set up
 * first and is asked afterwards whether it ran. Plain messages are read from the scripted dialogs
 * instead.
 */
#include "AnalysisFixture.h"

#include "support/FileSteps.h"
#include "support/ModalDriver.h"
#include "support/Screenshot.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetSteps.h"

#include "app/UMenuDV.h"
#include "orders/UPesqOs.h"
#include "platform/report/preview/ReportPreview.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/DbLookupCombo.h"
#include "reports/AnalysisFilterPanel.h"
#include "reports/AnalysisMenu.h"
#include "reports/HostReport.h"
#include "reports/ModelListPanel.h"
#include "reports/PrinterChoice.h"
#include "reports/URelOsPorCliente.h"
#include "reports/URelOsPorDefeito.h"
#include "reports/URelOsPorMO.h"
#include "reports/UBuilder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using reports::AnalysisFilterPanel;
using reports::AnalysisKind;

// Lets the enum travel as a column of test data through addColumn and QFETCH. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(reports::AnalysisKind)

namespace {

// Opens dialogs on the fixture's data modules and reaches their controls. The static helpers take
// the dialog as an argument, so one Forms can serve several dialogs in turn.
struct Forms : AnalysisFixture
{
    /// The report's form, shown; the model-list forms free themselves only
    /// when closed, so the test owns either kind until it ends.
    QDialog *open(AnalysisKind kind)
    {
        QDialog *form = reports::makeAnalysisForm(kind, dm, aux);
        // Without this a dialog that deletes itself on closing would be deleted a second time by
        // m_forms.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        m_forms.emplace_back(form);
        showActive(form);
        return form;
    }

    // Null when the form has no filter panel; the callers use the result without a check.
    static AnalysisFilterPanel *panel(QDialog *form)
    {
        return form->findChild<AnalysisFilterPanel *>();
    }

    // The builder sits in the model list when the form has one. The cast relies on every other
    // form being a PrintDialog.
    static TFBuilder &builder(QDialog *form)
    {
        if (auto models = form->findChild<reports::ModelListPanel *>())
            return models->builder();
        return static_cast<reports::PrintDialog *>(form)->builder();
    }

    /// Types \a text into the date field as a person does.
    static void typeDate(QLineEdit *edit, const QString &text)
    {
        // The old date is removed and the cursor put at the start, because with an input mask the
        // digits land where the cursor stands. The slashes may be typed or left out: "3101" fills
        // the field as "31/01/__". An empty text leaves the field blank.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        edit->setCursorPosition(0);
        QTest::keyClicks(edit, text);
    }

    /// Presses F9 and saves the PDF as \a path; returns the proposed name.
    static QString exportPdf(QDialog *form, const QString &path)
    {
        // Read before the path replaces it in the file dialog. It stays empty when a check inside
        // the callback fails, since QVERIFY then leaves the callback alone.
        QString proposed;
        ModalDriver driver(closing([&](QWidget *modal) {
            auto fileName = modal->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(qobject_cast<QFileDialog *>(modal) && fileName);
            proposed = fileName->text();
            fileName->setText(path);
            QTest::keyClick(fileName, Qt::Key_Return);
        }));
        // Returns once the file dialog has closed, so the driver must already be waiting.
        QTest::keyClick(form, Qt::Key_F9);
        // An empty text tells the caller that no dialog came up, for example because a message
        // stopped the export.
        return driver.ran() ? proposed : QString();
    }

private:
    // Being a member of the derived struct, the list is destroyed before dm, aux and the database
    // in the base, so the dialogs go while the modules they were built on still exist.
    std::vector<std::unique_ptr<QDialog>> m_forms;
};

/// The captions of the submenu "Relatórios" among \a actions; empty when none.
QStringList reportsMenu(const QList<QAction *> &actions, QMenu **menu)
{
    // The menu pointer is set only when the submenu is found, so callers start it at null. A
    // separator would count as an empty caption.
    QStringList captions;
    for (QAction *action : actions) {
        if (action->menu() && action->text() == QStringLiteral("Relatórios")) {
            *menu = action->menu();
            for (const QAction *item : (*menu)->actions())
                captions << item->text();
        }
    }
    return captions;
}

} // namespace

class TestAnalysisForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pdfFromEachForm_data();
    void pdfFromEachForm();
    void dateStopsThePreparation_data();
    void dateStopsThePreparation();
    void datesRestWithoutPorData();
    void criterionMustBeChosen();
    void printerChoiceRoundTrips_data();
    void printerChoiceRoundTrips();
    void modelListForm();
    void browserReportsMenu();
    void menuWindowReportsMenu();
    void captionKeysClickTheirButtons();
};

// "from" and "to" are days counted from today, which keeps the expected orders the same on
// whatever day the test runs. The keys go to the lookups in order, and the codes are listed in the
// order the PDF shows them.
void TestAnalysisForms::pdfFromEachForm_data()
{
    QTest::addColumn<AnalysisKind>("kind");
    QTest::addColumn<QVariantList>("keys");
    QTest::addColumn<bool>("porData");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("finalizada");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QString>("subject");

    using K = AnalysisKind;
    QTest::newRow("condição, finalização")
        << K::PorCondicao << QVariantList{6} << true << -15 << -10 << true << QList<int>{6, 7}
        << QStringLiteral("O.S. por Condição Entregue");
    // The zeros stand for dates that are not used: porData is false, so the order date does not
    // narrow the result.
    QTest::newRow("funcionário") << K::PorFuncionario << QVariantList{2} << false << 0 << 0 << false
                                 << QList<int>{8, 6, 1}
                                 << QStringLiteral("O.S. por Funcionário Juliana Ferreira Lopes");
    // The window runs from 13 to 11 days ago and leaves order 7.
    QTest::newRow("cliente, abertura")
        << K::PorCliente << QVariantList{4} << true << -13 << -11 << false << QList<int>{7}
        << QStringLiteral("O.S. por Cliente Fernanda Oliveira Santos");
    // Two criteria at once: condition 6 and labour 4, in the order of the lookups.
    QTest::newRow("condição e mão de obra")
        << K::PorMoCodicao << QVariantList{6, 4} << false << 0 << 0 << false << QList<int>{7}
        << QStringLiteral("O.S. por Condição e Mão de Obra Entregue - Troca de tela");
    QTest::newRow("defeito, abertura")
        << K::PorDefeito << QVariantList{2} << true << -5 << 0 << false << QList<int>{2, 4}
        << QStringLiteral("O.S. por Defeito Tela quebrada");
    // This row gives a real range although porData is false, because a panel without the CbPorData
    // box has its dates typed in regardless.
    QTest::newRow("mão de obra") << K::PorMO << QVariantList{4} << false << -30 << 0 << false
                                 << QList<int>{7, 2, 4}
                                 << QStringLiteral("O.S. por Mão de Obra Troca de tela");
}

void TestAnalysisForms::pdfFromEachForm()
{
    QFETCH(AnalysisKind, kind);
    QFETCH(QVariantList, keys);
    QFETCH(bool, porData);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, finalizada);
    QFETCH(QList<int>, codes);
    QFETCH(QString, subject);

    Forms f;
    QDialog *form = f.open(kind);
    AnalysisFilterPanel *filter = Forms::panel(form);
    // A lookup without a key in the row keeps its initial state.
    for (int i = 0; i < keys.size(); ++i)
        filter->lookups[i]->setKeyValue(keys[i]);
    // CbPorData is null on panels that lack the box. Where it exists it must be clicked before the
    // dates are typed, since the date fields are disabled until then.
    if (filter->CbPorData && porData)
        QTest::mouseClick(filter->CbPorData, Qt::LeftButton);
    // The panels that offer a choice between opening and finishing date show the year with two
    // digits, the others with four.
    const int digits = filter->RbDtAbertura ? 2 : 4;
    if (porData || !filter->CbPorData) {
        Forms::typeDate(filter->EdDtInicio, AnalysisFixture::day(from, digits));
        Forms::typeDate(filter->EdDtFinal, AnalysisFixture::day(to, digits));
    }
    // The opening date is the preset choice, so just the rows about finishing dates need a click.
    if (finalizada)
        QTest::mouseClick(filter->RbDtFinalizada, Qt::LeftButton);

    const QString pdf = f.work.filePath(QStringLiteral("analise.pdf"));
    // The proposed name is the subject, a space and today's date with hyphens, as slashes cannot
    // stand in a file name.
    QCOMPARE(Forms::exportPdf(form, pdf),
             subject + QDate::currentDate().toString(QStringLiteral(" dd-MM-yyyy")) + ".pdf");
    // Waits for the file, which need not be there the moment the key press returns.
    QTRY_VERIFY(QFile::exists(pdf));
    // Compares the order too: 8, 6, 1 would not match 1, 6, 8.
    QCOMPARE(AnalysisFixture::printedCodes(pdf), codes);
    // Neither a message nor a question may have come up on the way.
    QCOMPARE(f.dialogs.shown().size(), 0);
}

// "inicio" and "final" are typed as they stand, and "field" is the object name of the control that
// must have the focus after the refusal. Each kind of form has one row.
void TestAnalysisForms::dateStopsThePreparation_data()
{
    QTest::addColumn<AnalysisKind>("kind");
    QTest::addColumn<QString>("inicio");
    QTest::addColumn<QString>("final");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");

    const QString today4 = AnalysisFixture::day(0, 4);
    const QString today2 = AnalysisFixture::day(0, 2);
    using K = AnalysisKind;
    QTest::newRow("empty, four digits")
        << K::PorDefeito << QString() << today4 << "EdDtInicio"
        << "Preencha o campo \"Dt. Inicio\" com uma data (dd/mm/aaaa).";
    // The 12 fills the day, the slash steps on to the month and the 0 takes its first place, which
    // leaves "12/0_/____". The message shows the places still blank.
    QTest::newRow("half-typed, four digits")
        << K::PorMO << today4 << QStringLiteral("12/0") << "EdDtFinal"
        << "O campo \"Dt. Final\" não tem uma data válida: \"12/0_/____\". "
           "Digite a data como dd/mm/aaaa.";
    QTest::newRow("empty, two digits") << K::PorCondicao << today2 << QString() << "EdDtFinal"
                                       << "Preencha o campo \"Dt. Final\" com uma data (dd/mm/aa).";
    QTest::newRow("half-typed, two digits")
        << K::PorCliente << QStringLiteral("3101") << today2 << "EdDtInicio"
        << "O campo \"Dt. Inicio\" não tem uma data válida: \"31/01/__\". "
           "Digite a data como dd/mm/aa.";
    // All places are filled, yet February has no day 31: a full mask is not enough.
    QTest::newRow("not in the calendar")
        << K::PorFuncionario << QStringLiteral("310225") << today2 << "EdDtInicio"
        << "O campo \"Dt. Inicio\" não tem uma data válida: \"31/02/25\". "
           "Digite a data como dd/mm/aa.";
    // Both dates are valid here, so the comparison between them is what refuses. The final date is
    // the one to correct and gets the focus.
    QTest::newRow("final before initial")
        << K::PorMoCodicao << today4 << AnalysisFixture::day(-1, 4) << "EdDtFinal"
        << QStringLiteral("A data final (%1) é anterior à data inicial (%2).")
               .arg(AnalysisFixture::day(-1, 4), today4);
}

void TestAnalysisForms::dateStopsThePreparation()
{
    QFETCH(AnalysisKind, kind);
    QFETCH(QString, inicio);
    QFETCH(QString, final);
    QFETCH(QString, field);
    QFETCH(QString, message);

    Forms f;
    QDialog *form = f.open(kind);
    AnalysisFilterPanel *filter = Forms::panel(form);
    // With every criterion chosen, the dates are the one thing left to complain about.
    for (ui::DbLookupCombo *lookup : std::as_const(filter->lookups))
        lookup->setCurrentIndex(0);
    // The box brings the dates into play. Left unchecked, they would be ignored and nothing would
    // be refused.
    if (filter->CbPorData)
        QTest::mouseClick(filter->CbPorData, Qt::LeftButton);
    Forms::typeDate(filter->EdDtInicio, inicio);
    Forms::typeDate(filter->EdDtFinal, final);

    const QString printed = f.work.filePath(QStringLiteral("impresso.pdf"));
    // Sends printing to a file, so a print that got past the check would leave a trace instead of
    // paper.
    Forms::builder(form).Report->setPrintToFile(printed);
    // Preview, direct printing, configuration and PDF must all stop at the same check.
    for (const Qt::Key key : {Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9}) {
        // Leaves just this key's message for the comparison.
        f.dialogs.clear();
        // Takes the focus off the date fields; otherwise the field might still hold it from the
        // typing or from the key before.
        filter->lookups.constFirst()->setFocus();
        // Should a window open after all, this closes it, so the test fails instead of hanging.
        ModalDriver nothing([](QWidget *modal) { modal->close(); }, 300);
        QTest::keyClick(form, key);
        QCOMPARE(f.dialogs.texts(ScriptedDialogs::Kind::Message), QStringList{message});
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), field);
        // A null override cursor means that no wait cursor was left on after the refusal.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QVERIFY(!nothing.ran());
        QVERIFY(!QFile::exists(printed));
    }
}

void TestAnalysisForms::datesRestWithoutPorData()
{
    Forms f;
    QDialog *form = f.open(AnalysisKind::PorCondicao);
    AnalysisFilterPanel *filter = Forms::panel(form);
    QVERIFY(!filter->CbPorData->isChecked());
    QVERIFY(!filter->EdDtInicio->isEnabled());
    QVERIFY(!filter->RbDtFinalizada->isEnabled());
    // "!99/99/00;1;_": the year's two digits are required.
    QCOMPARE(filter->EdDtFinal->inputMask(), QStringLiteral("00/00/99;_"));
    QCOMPARE(filter->EdDtFinal->text(), AnalysisFixture::day(0, 2));
    // A blank initial date would be refused if the dates counted, so the export below shows that
    // they do not.
    filter->EdDtInicio->clear();
    filter->lookups[0]->setKeyValue(1);
    const QString pdf = f.work.filePath(QStringLiteral("abertas.pdf"));
    // A name that is not empty shows that the file dialog came up.
    QVERIFY(!Forms::exportPdf(form, pdf).isEmpty());
    QTRY_VERIFY(QFile::exists(pdf));
    QCOMPARE(AnalysisFixture::printedCodes(pdf), (QList<int>{3, 5}));
    QCOMPARE(f.dialogs.shown().size(), 0);

    // Checked, the dates apply: the first of the month to today to start with.
    QTest::mouseClick(filter->CbPorData, Qt::LeftButton);
    QVERIFY(filter->EdDtInicio->isEnabled());
    // Orders are filtered by their opening date unless the user picks the finishing date.
    QVERIFY(filter->RbDtAbertura->isChecked());
}

void TestAnalysisForms::criterionMustBeChosen()
{
    // One fixture serves the four forms in turn, each closed before the next one opens.
    Forms f;
    for (const auto &[kind, message] :
         {std::pair{AnalysisKind::PorCondicao, QStringLiteral("Escolha a condição.")},
          std::pair{AnalysisKind::PorMoCodicao, QStringLiteral("Escolha a condição.")},
          std::pair{AnalysisKind::PorMO, QStringLiteral("Escolha a mão de obra.")},
          std::pair{AnalysisKind::PorCliente, QStringLiteral("Escolha o cliente.")}}) {
        QDialog *form = f.open(kind);
        AnalysisFilterPanel *filter = Forms::panel(form);
        // Index -1 means that nothing is chosen when the form opens, so the first record is not
        // taken unasked.
        QCOMPARE(filter->lookups.constFirst()->currentIndex(), -1);
        const QString printed = f.work.filePath(QStringLiteral("impresso.pdf"));
        // As above, a print that was not stopped would show as a file.
        Forms::builder(form).Report->setPrintToFile(printed);
        f.dialogs.clear();
        filter->EdDtFinal->setFocus();
        QTest::keyClick(form, Qt::Key_F7);
        // A choice still to be made, not a fault: a plain message.
        QCOMPARE(f.dialogs.texts(ScriptedDialogs::Kind::Message), QStringList{message});
        QCOMPARE(f.dialogs.texts(ScriptedDialogs::Kind::Error), QStringList());
        // The user is led to the choice that is missing.
        QVERIFY(filter->lookups.constFirst()->hasFocus());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QVERIFY(!QFile::exists(printed));
        form->close();
    }
}

// "name" is both the form's object name and its key in the printer settings, and "matricial" is
// the template for the dot-matrix choice. The kinds listed here must be PrintDialogs, because the
// test casts to that type.
void TestAnalysisForms::printerChoiceRoundTrips_data()
{
    QTest::addColumn<AnalysisKind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("matricial");
    QTest::newRow("condição") << AnalysisKind::PorCondicao << "FRelOsPorCondicao"
                              << "RP 0021 - OS POR CONDICAO - MATRICIAL.rtm";
    QTest::newRow("funcionário") << AnalysisKind::PorFuncionario << "FRelOsPorFuncionario"
                                 << "RP 0022 - OS POR FUNCIONARIO - MATRICIAL.rtm";
    QTest::newRow("cliente") << AnalysisKind::PorCliente << "FRelOsPorCliente"
                             << "RP 0023 - OS POR CLIENTE - MATRICIAL.rtm";
}

void TestAnalysisForms::printerChoiceRoundTrips()
{
    QFETCH(AnalysisKind, kind);
    QFETCH(QString, name);
    QFETCH(QString, matricial);

    Forms f;
    auto first = static_cast<reports::PrintDialog *>(f.open(kind));
    QCOMPARE(first->objectName(), name);
    // RbOutros is the choice when nothing has been saved yet.
    QVERIFY(first->RbOutros->isChecked());
    QTest::mouseClick(first->RbMatricial, Qt::LeftButton);
    QTest::keyClick(first, Qt::Key_Escape);
    // The settings are read after the form has gone from the screen.
    QTRY_VERIFY(!first->isVisible());
    // The entry is the form's name with the letter M, as in FRelOsPorCliente=M.
    QVERIFY(fileBytes(reports::printerSettingsPath()).contains(name.toUtf8() + "=M"));

    // A second dialog of the same kind. The first is hidden but still owned by f, so the checked
    // button has to come from the stored choice.
    auto second = static_cast<reports::PrintDialog *>(f.open(kind));
    QVERIFY(second->RbMatricial->isChecked());
    // The choice must also select the template, taken from the fixture's own Relatorios folder.
    QCOMPARE(second->templateFile(), f.file(matricial));
    // The criterion has the focus, not the printer choice.
    QCOMPARE(QApplication::focusWidget(), Forms::panel(second)->lookups.constFirst());
    const QString pdf = f.work.filePath(QStringLiteral("matricial.pdf"));
    // Which record is chosen does not matter: the check below is about the font of the layout.
    Forms::panel(second)->lookups[0]->setCurrentIndex(0);
    QVERIFY(!Forms::exportPdf(second, pdf).isEmpty());
    QTRY_VERIFY(QFile::exists(pdf));
    QVERIFY(pdfprobe::fonts(pdf).join(QLatin1Char(' ')).contains(QStringLiteral("Mono")));
    // Set by call this time instead of by click. The choice is read right after close(), so it has
    // to be stored by the time close() returns.
    second->setPrinter(reports::PrinterKind::Outros);
    second->close();
    QCOMPARE(reports::readPrinterChoice(name), reports::PrinterKind::Outros);
}

void TestAnalysisForms::modelListForm()
{
    Forms f;
    // Made here and not through open(), because the form must keep its habit of deleting itself.
    // The QPointer turns null when that happens.
    QPointer<QDialog> form = new TFRelOsPorDefeito(f.dm, f.aux);
    showActive(form);
    QCOMPARE(form->objectName(), QStringLiteral("FRelOsPorDefeito"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Imprimir O.S."));
    auto models = form->findChild<reports::ModelListPanel *>();
    QCOMPARE(gridColumn(models->grid(), 0), QStringList{QStringLiteral("OS POR DEFEITO")});
    AnalysisFilterPanel *filter = Forms::panel(form);
    // "!99/99/9999;1;_": every digit may stay blank while typing.
    QCOMPARE(filter->EdDtInicio->inputMask(), QStringLiteral("00/00/0000;_"));
    // The digits 01 are literal in the date format, so this is the first day of the current month.
    QCOMPARE(filter->EdDtInicio->text(),
             QDate::currentDate().toString(QStringLiteral("01/MM/yyyy")));
    filter->lookups[0]->setKeyValue(2);
    saveScreenshot(form, QStringLiteral("analise-form-os-por-defeito"));

    // Enter on a model previews it: a page per order of the filter and the summary.
    int pages = 0;
    // The pages have to be counted inside the callback: once the preview is closed and the key
    // press has returned, the window may be gone.
    ModalDriver preview(closing([&](QWidget *modal) {
        auto window = qobject_cast<report::ReportPreview *>(modal);
        QVERIFY(window);
        pages = window->document().pageCount();
        window->close();
    }));
    models->grid()->setFocus();
    QTest::keyClick(models->grid(), Qt::Key_Return);
    QVERIFY(preview.ran());
    // Three orders and the summary make four pages.
    QCOMPARE(pages, 4);
    QCOMPARE(f.dialogs.shown().size(), 0);

    // It frees itself when it closes.
    QTest::keyClick(form, Qt::Key_Escape);
    QTRY_VERIFY(form.isNull());
}

void TestAnalysisForms::browserReportsMenu()
{
    Forms f;
    // The browser is not shown; its popup menu exists without that.
    TFPesqOs browser(f.dm, f.aux);
    QMenu *menu = nullptr;
    QCOMPARE(
        reportsMenu(browser.PopupMenu->actions(), &menu),
        (QStringList{QStringLiteral("O.S. Por Condição e Mão de Obra"),
                     QStringLiteral("O.S. Por condição"), QStringLiteral("O.S. Por Funcionário"),
                     QStringLiteral("O.S. Por Cliente"), QStringLiteral("O.S. Por Defeito")}));

    // In the order of the captions above, as names[i] is compared with what the menu's action i
    // opens. Capitals count, as in FRelOSPorMoCodicao.
    const QStringList names{QStringLiteral("FRelOSPorMoCodicao"),
                            QStringLiteral("FRelOsPorCondicao"),
                            QStringLiteral("FRelOsPorFuncionario"),
                            QStringLiteral("FRelOsPorCliente"), QStringLiteral("FRelOsPorDefeito")};
    for (int i = 0; i < names.size(); ++i) {
        // Watches the dialog without owning it. It must be declared outside the callback to be
        // read after the dialog has closed.
        QPointer<QWidget> opened;
        QString title;
        ModalDriver driver(closing([&](QWidget *modal) {
            opened = modal;
            title = modal->objectName();
            modal->close();
        }));
        // Comes back when the callback has closed the dialog.
        menu->actions()[i]->trigger();
        QVERIFY(driver.ran());
        QCOMPARE(title, names[i]);
        // Freed once closed, whichever kind of form it was.
        QTRY_VERIFY(opened.isNull());
    }
}

void TestAnalysisForms::menuWindowReportsMenu()
{
    Forms f;
    TFMenuDV menuWindow(f.dm, f.aux);
    QMenu *menu = nullptr;
    // This menu starts with the report by labour, where the browser's menu has condition and
    // labour together.
    QCOMPARE(
        reportsMenu(menuWindow.menuBar()->actions(), &menu),
        (QStringList{QStringLiteral("O.S. Por mão de obra"), QStringLiteral("O.S. Por Condição"),
                     QStringLiteral("O.S. Por Funcionário"), QStringLiteral("O.S. Por Cliente"),
                     QStringLiteral("O.S. Por Defeito")}));
    QString opened;
    ModalDriver driver(closing([&](QWidget *modal) {
        opened = modal->objectName();
        modal->close();
    }));
    // Found by its object name, so its position in the menu plays no part.
    menuWindow.findChild<QAction *>(QStringLiteral("MnRelOsPorMO"))->trigger();
    QVERIFY(driver.ran());
    QCOMPARE(opened, QStringLiteral("FRelOsPorMO"));

    // Without a connection it says so and opens nothing.
    f.dm.disconnect();
    ModalDriver nothing([](QWidget *modal) { modal->close(); }, 300);
    menuWindow.findChild<QAction *>(QStringLiteral("MnRelOsPorCliente"))->trigger();
    // The driver had no window to close, so the action stopped before it made a form.
    QVERIFY(!nothing.ran());
    // The messages were not cleared in this test, so a single one also shows that the first report
    // opened without any.
    QCOMPARE(f.dialogs.texts(ScriptedDialogs::Kind::Message),
             QStringList{QStringLiteral("Sem conexão com o banco de dados.")});
}

void TestAnalysisForms::captionKeysClickTheirButtons()
{
    Forms f;
    // Opens and closes every kind once, and takes a picture of two of them.
    for (const AnalysisKind kind : reports::analysisKinds()) {
        QDialog *form = f.open(kind);
        if (kind == AnalysisKind::PorMoCodicao || kind == AnalysisKind::PorCondicao)
            saveScreenshot(form, QStringLiteral("analise-form-") + form->objectName());
        form->close();
    }
    // Owned by the pointer and never closed here, so its deletion on closing cannot clash with the
    // pointer. The captions carry the shortcut keys that the checks below try out.
    auto modelList = std::make_unique<TFRelOsPorMO>(f.dm, f.aux);
    QCOMPARE(modelList->BtnVideo->text(), QStringLiteral("Gerar Relatório em Vídeo  F6"));
    QCOMPARE(modelList->BtnImpressora->text(),
             QStringLiteral("Gerar Relatório direto para impressora  F7"));
    QCOMPARE(modelList->BtnConfigurar->text(), QStringLiteral("Configurar Relatório  F8"));
    QCOMPARE(modelList->BtnPdf->text(), QStringLiteral("Gerar Relatório em PDF  F9"));
    QCOMPARE(modelList->BtnPlanilha->text(), QStringLiteral("Gerar Planilha (XLSX ou CSV)  F10"));
    QCOMPARE(modelList->BtnSair->text(), QStringLiteral("Sair  Esc"));
    // The helper gets a function that makes forms and returns the keys that did not click their
    // button; an empty list is a pass.
    QCOMPARE(captionKeysNotClicking([&f] { return new TFRelOsPorCliente(f.dm, f.aux); }),
             QStringList());
    QCOMPARE(captionKeysNotClicking([&f] {
                 auto form = new TFRelOsPorMO(f.dm, f.aux);
                 // Keeps a key that closes the form, such as Esc, from deleting it while the
                 // helper may still use it.
                 form->setAttribute(Qt::WA_DeleteOnClose, false);
                 return form;
             }),
             QStringList());
}

// The forms are widgets and need the application object that this macro creates before the tests
// run.
QTEST_MAIN(TestAnalysisForms)
#include "tst_analysisforms.moc"
