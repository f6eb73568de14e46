/*
 * Checks the message, question and input boxes at two levels. Most tests put a ScriptedDialogs on
 * the stack, which stands in for ui::Dialogs::instance() until its scope ends, gives out queued
 * answers and records what was shown. The caption and screen-fit tests install no script, so a
 * real modal box opens and blocks the call; a ModalDriver built beforehand inspects and closes it
 * from inside that call.
 */
#include "support/ModalDriver.h"
#include "support/Screenshot.h"
#include "support/ScriptedDialogs.h"

#include "data/ConnectionSettings.h"
#include "platform/fb/Error.h"
#include "platform/ui/Dialogs.h"

#include <QMessageBox>
#include <QScreen>
#include <QTest>

class TestDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void questionsAreAnsweredInOrderAndRecorded();
    void inputBoxesAnswerOrCancel();
    void guardedShowsTheErrorsOwnText();
    void theScriptLeavesWithItsScope();
    void messageBoxesCarryTheirCaption_data();
    void messageBoxesCarryTheirCaption();
    void connectionErrorFitsTheScreen();
};

void TestDialogs::questionsAreAnsweredInOrderAndRecorded()
{
    ScriptedDialogs script;
    // Answers are used up first in, first out, so the Yes goes to the deletion question and the No
    // to the exit question.
    script.answerYes();
    script.answerNo();
    QVERIFY(ui::dialogs().question(QStringLiteral("Excluir OS ?")));
    QVERIFY(!ui::dialogs().question(QStringLiteral("Sair do Módulo de Dorvane?")));
    QCOMPARE(script.shown().size(), 2);
    QCOMPARE(script.shown().at(0).caption, QStringLiteral("Atenção"));
    QCOMPARE(script.shown().at(1).text, QStringLiteral("Sair do Módulo de Dorvane?"));
    QCOMPARE(script.unanswered(), 0);

    // Nothing queued: No, counted as unanswered.
    QVERIFY(!ui::dialogs().question(QStringLiteral("Mais uma?")));
    QCOMPARE(script.unanswered(), 1);

    script.answerCancel();
    QCOMPARE(ui::dialogs().questionYesNoCancel(QStringLiteral("Gravar alterações?")),
             ui::Dialogs::Answer::Cancel);
    QCOMPARE(script.shown().last().caption, QStringLiteral("Atenção"));
}

void TestDialogs::inputBoxesAnswerOrCancel()
{
    ScriptedDialogs script;
    // An empty string is an accepted answer, while nullopt stands for cancel; only has_value()
    // tells the two apart.
    script.answerInput(QString());
    script.answerInput(std::nullopt);
    const auto empty = ui::dialogs().inputBox(QStringLiteral("Pesquisa"),
                                              QStringLiteral("Digite o Nome"), {});
    QVERIFY(empty.has_value());
    QVERIFY(empty->isEmpty());
    QVERIFY(!ui::dialogs().inputBox(QStringLiteral("Pesquisa"), QStringLiteral("Digite"), {}));
    QCOMPARE(script.shown().first().caption, QStringLiteral("Pesquisa"));
    QCOMPARE(script.texts(ScriptedDialogs::Kind::InputBox),
             QStringList({QStringLiteral("Digite o Nome"), QStringLiteral("Digite")}));
}

void TestDialogs::guardedShowsTheErrorsOwnText()
{
    ScriptedDialogs script;
    // guarded() returns true when the callable finishes. A thrown fb::Error or plain
    // std::runtime_error becomes a false result and one error box with the exception's text.
    QVERIFY(ui::guarded([] {}));
    QVERIFY(!ui::guarded([] { throw fb::Error(QStringLiteral("violation of PRIMARY KEY")); }));
    QVERIFY(!ui::guarded([] { throw std::runtime_error("sem memória"); }));
    QCOMPARE(script.texts(ScriptedDialogs::Kind::Error),
             QStringList({QStringLiteral("violation of PRIMARY KEY"),
                          QStringLiteral("sem memória")}));
}

void TestDialogs::theScriptLeavesWithItsScope()
{
    // Taken before a script exists, so the last comparison proves that the original object is
    // back. Scripts nest: leaving inner brings back outer, not this one.
    ui::Dialogs *boxes = &ui::Dialogs::instance();
    {
        ScriptedDialogs outer;
        {
            ScriptedDialogs inner;
            QCOMPARE(&ui::Dialogs::instance(), &inner);
        }
        QCOMPARE(&ui::Dialogs::instance(), &outer);
    }
    QCOMPARE(&ui::Dialogs::instance(), boxes);
}

void TestDialogs::messageBoxesCarryTheirCaption_data()
{
    QTest::addColumn<bool>("asking");
    QTest::newRow("refusal") << false;
    QTest::newRow("question") << true;
}

void TestDialogs::messageBoxesCarryTheirCaption()
{
    QFETCH(bool, asking);
    const QString text =
        QStringLiteral("Usuário não autorizado a  (Cadastrar)  (Tabelas Simples)");
    QString caption;
    QString shown;
    // The driver has to exist before the box opens, because the call below returns only once the
    // box is closed. A QVERIFY in the lambda returns from the lambda alone, not from the test.
    ModalDriver driver([&](QWidget *modal) {
        auto box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        caption = box->windowTitle();
        shown = box->text();
        // Closing without pressing a button has to count as No, which the asking branch relies on.
        box->close();
    });
    if (asking) {
        QVERIFY(!ui::dialogs().question(text));
    } else {
        ui::dialogs().information(text);
    }
    QVERIFY(driver.ran());
    QCOMPARE(caption, QStringLiteral("Atenção"));
    QCOMPARE(shown, text);
}

void TestDialogs::connectionErrorFitsTheScreen()
{
    // A path the engine still takes, named again in the engine's own text.
    ConnectionSettings settings;
    settings.serverType = QStringLiteral("L");
    // One slash and 250 letters make 251 characters with no space to wrap at, so a box as wide as
    // its longest word could outgrow the screen.
    settings.dir = QLatin1Char('/') + QString(250, QLatin1Char('a'));
    const QString database = databasePath(settings, designTimeDatabasePath());
    const QString text = connectionFailureText(
        QStringLiteral("/home/loja/.config/velmaro/VELMARO.Ini"), settings, database,
        QStringLiteral("I/O error during \"open\" operation for file \"%1\"\n"
                       "-Error while trying to open file\n-No such file or directory")
            .arg(database));
    QRect box;
    ModalDriver driver([&box](QWidget *modal) {
        // The frame is measured only after exposure, since the window system may not have added it
        // earlier.
        QVERIFY(QTest::qWaitForWindowExposed(modal));
        box = modal->frameGeometry();
        QVERIFY(!saveScreenshot(modal, QStringLiteral("ui_erro_conexao")).isEmpty());
        modal->close();
    });
    ui::dialogs().error(text);
    QVERIFY(driver.ran());
    QVERIFY2(box.width() <= QGuiApplication::primaryScreen()->availableGeometry().width(),
             qPrintable(QString::number(box.width())));
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
