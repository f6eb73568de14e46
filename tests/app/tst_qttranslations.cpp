/*
 * Loads Qt's translations once for the process and then checks the captions in a message box, an
 * input box, a line edit's context menu and a file dialog. A modal call blocks until its box
 * closes, so each test first sets up a ModalDriver whose lambda inspects the box and presses a
 * key, and then makes the call. The value returned by the call shows how the key was understood,
 * and ran() shows that the lambda's checks took place at all.
 */
#include "support/ModalDriver.h"
#include "support/Screenshot.h"
#include "support/WidgetSteps.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/QtTranslations.h"
#include "reports/PdfExport.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

/// The buttons' captions of a window, mnemonics kept.
QStringList buttonTexts(QWidget *window)
{
    // Hidden buttons are left out. The list is sorted because the order of buttons in a box
    // depends on the platform's layout, so expected lists must be sorted as well.
    QStringList texts;
    const QList<QPushButton *> buttons = window->findChildren<QPushButton *>();
    for (const QPushButton *button : buttons) {
        if (button->isVisible())
            texts << button->text();
    }
    texts.sort();
    return texts;
}

} // namespace

/// The boxes and dialogs Qt draws itself speak Brazilian Portuguese once the
/// program loads Qt's translations, and the questions answer to S and N.
class TestQtTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void questionsAnswerSimOrNao_data();
    void questionsAnswerSimOrNao();
    void inputBoxAndContextMenu();
    void pdfSaveDialog();

private:
    QTemporaryDir m_dir;
};

void TestQtTranslations::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Replaces any value inherited from the environment with a path in the temporary folder. No
    // file is created there.
    qputenv("VELMARO_INI", m_dir.filePath(QStringLiteral("VELMARO.Ini")).toLocal8Bit());
    // Must come before any box is built, since widgets fetch their translated texts as they are
    // created.
    QVERIFY(ui::installQtTranslations());
}

void TestQtTranslations::questionsAnswerSimOrNao_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("answer");
    QTest::newRow("S") << int(Qt::Key_S) << true;
    QTest::newRow("N") << int(Qt::Key_N) << false;
}

void TestQtTranslations::questionsAnswerSimOrNao()
{
    QFETCH(int, key);
    QFETCH(bool, answer);
    // The lambda refers to the locals key and answer, which outlive the call to question() below.
    ModalDriver box(closing([&](QWidget *modal) {
        auto *question = qobject_cast<QMessageBox *>(modal);
        QVERIFY(question);
        // The box has to be active before the key is sent, or the key might not reach it.
        QTRY_VERIFY(question->isActiveWindow());
        QCOMPARE(question->windowTitle(), QString::fromUtf8("Atenção"));
        QCOMPARE(buttonTexts(question), (QStringList{QStringLiteral("&Não"),
                                                     QStringLiteral("&Sim")}));
        // Both rows show the same box, so one picture is enough.
        if (answer)
            QVERIFY(!saveScreenshot(question, QStringLiteral("app_pergunta_sim_nao")).isEmpty());
        // QMessageBox takes the mnemonic letter without Alt: S presses "&Sim" and the call returns
        // true, N presses "&Não" and it returns false.
        pressKey(question, Qt::Key(key));
        // The box shows the button pressed a moment before it answers.
        QTRY_VERIFY(!question->isVisible());
    }));
    QCOMPARE(ui::dialogs().question(QStringLiteral("Faturar O.S.?")), answer);
    QVERIFY(box.ran());
}

void TestQtTranslations::inputBoxAndContextMenu()
{
    ModalDriver box(closing([](QWidget *modal) {
        auto *input = qobject_cast<QInputDialog *>(modal);
        QVERIFY(input);
        QTRY_VERIFY(input->isActiveWindow());
        QCOMPARE(buttonTexts(input), (QStringList{QStringLiteral("Cancelar"),
                                                  QStringLiteral("OK")}));
        QVERIFY(!saveScreenshot(input, QStringLiteral("app_caixa_de_entrada")).isEmpty());
        pressKey(input, Qt::Key_Escape);
    }));
    // Escape gives no value at all, which is different from an empty text that was confirmed.
    QCOMPARE(ui::dialogs().inputBox(QStringLiteral("Pesquisa"), QStringLiteral("Digite o Nome"),
                                    {}),
             std::nullopt);
    QVERIFY(box.ran());

    QLineEdit line;
    line.setText(QStringLiteral("SN-777"));
    line.selectAll();
    // Qt hands ownership of this menu to the caller, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(line.createStandardContextMenu());
    QStringList actions;
    for (const QAction *action : menu->actions()) {
        // An action's text may carry its shortcut after a tab: "&Copiar\tCtrl+C" is cut to
        // "&Copiar". Separators have no caption to compare.
        if (!action->isSeparator())
            actions << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    QVERIFY2(actions.contains(QStringLiteral("&Copiar")), qPrintable(actions.join(u'|')));
    QVERIFY2(actions.contains(QStringLiteral("C&olar")), qPrintable(actions.join(u'|')));
}

void TestQtTranslations::pdfSaveDialog()
{
    ModalDriver save(closing([](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        // The labels and buttons can be searched only in a dialog that Qt draws itself; a native
        // one would not have them as child widgets.
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isActiveWindow());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Salvar PDF"));
        const auto *buttons = dialog->findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
        QStringList labels;
        // The file name label is looked up by its text among all labels, so the test does not
        // depend on Qt's internal object names.
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            labels << label->text();
        QVERIFY2(labels.contains(QStringLiteral("&Nome do arquivo:")),
                 qPrintable(labels.join(u'|')));
        QVERIFY(!saveScreenshot(dialog, QStringLiteral("reports_salvar_pdf")).isEmpty());
        pressKey(dialog, Qt::Key_Escape);
    }));
    // Leaving with Escape must give no path, although a file name was suggested.
    QCOMPARE(reports::askPdfPath(nullptr, QStringLiteral("Ordem de Serviço 20.pdf")),
             std::nullopt);
    QVERIFY(save.ran());
}

QTEST_MAIN(TestQtTranslations)
#include "tst_qttranslations.moc"
