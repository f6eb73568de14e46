/*
 * Works the login dialog with keys and clicks, as a user would, and checks its help line, focus
 * and result. Each test builds its own ShellFixture, connects the modules, then shows the dialog
 * and waits for its window to become active, because focus cannot be checked before that.
 * ScriptedDialogs stands in for the message boxes, so an answer must be queued before the key or
 * click that asks for it. Who has logged in is read from the auxiliary module, which the fixture
 * and the dialog share.
 */
#include "app/ShellFixture.h"
#include "support/ScriptedDialogs.h"

#include "app/ULogin.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class TestLogin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unknownUserAndWrongPasswordKeepTheDialogOpen();
    void rightPasswordLogsThatUserIn_data();
    void rightPasswordLogsThatUserIn();
    void unknownLoginCannotSkipToThePassword();
    void passwordAloneIsCheckedForTheWorkstationUser();
    void emptyUsersTableLetsAnybodyIn();
    void escapeAsksBeforeLeaving();
};

namespace {

// Replaces whatever the field held and presses Return, which is what makes the dialog check the
// entry. It sets the focus itself, so a test can go to the password without passing through the
// login.
void typeAndEnter(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Looks for the colour code in the label's style sheet, so the dialog has to write it in exactly
// this form.
bool isRed(const QLabel *label)
{
    return label->styleSheet().contains(QStringLiteral("#C00000"));
}

} // namespace

void TestLogin::unknownUserAndWrongPasswordKeepTheDialogOpen()
{
    ShellFixture shell;
    shell.connectModules();
    ScriptedDialogs dialogs;
    TFLogin login(shell.auxiliar());
    login.show();
    login.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&login));
    QCOMPARE(login.LbAjuda->text(), QStringLiteral("Digite o usuário e pressione enter"));

    typeAndEnter(login.EdLogin, QStringLiteral("ninguem"));
    QCOMPARE(login.LbAjuda->text(), QStringLiteral("Usuário não cadastrado"));
    QVERIFY(isRed(login.LbAjuda));
    QVERIFY(login.EdLogin->hasFocus());
    // The rejected name stays selected, so that typing the next one replaces it.
    QCOMPARE(login.EdLogin->selectedText(), QStringLiteral("ninguem"));

    typeAndEnter(login.EdLogin, QStringLiteral("juliana"));
    QVERIFY(login.EdSenha->hasFocus());
    QCOMPARE(login.LbAjuda->text(), QStringLiteral("Digite a senha e pressione enter"));
    // A known user must also clear the red left by the failed attempt before.
    QVERIFY(!isRed(login.LbAjuda));

    typeAndEnter(login.EdSenha, QStringLiteral("errada"));
    QCOMPARE(login.LbAjuda->text(), QStringLiteral("Senha Inválida!"));
    QVERIFY(isRed(login.LbAjuda));
    QVERIFY(login.EdSenha->text().isEmpty());
    QVERIFY(login.isVisible());
    // 0 is both the initial result and the value of Rejected, so it proves little by itself;
    // together with the visible window it means that the dialog has not been closed.
    QCOMPARE(login.result(), 0);
    // Wrong entries are reported in the help line only, without a message box.
    QVERIFY(dialogs.shown().isEmpty());
}

void TestLogin::rightPasswordLogsThatUserIn_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("code");
    QTest::newRow("admin") << "admin" << "dorvane" << 1;
    QTest::newRow("juliana") << "juliana" << "tec2024" << 2;
    // A user whose password is empty gets in by pressing Return in the empty field.
    QTest::newRow("empty password") << "balcao" << "" << 3;
}

void TestLogin::rightPasswordLogsThatUserIn()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, code);
    ShellFixture shell;
    shell.connectModules();
    ScriptedDialogs dialogs;
    TFLogin login(shell.auxiliar());
    login.show();
    login.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&login));
    typeAndEnter(login.EdLogin, user);
    typeAndEnter(login.EdSenha, password);
    // An accepted dialog is hidden, not destroyed, so its result can still be read here.
    QCOMPARE(login.result(), int(QDialog::Accepted));
    QVERIFY(!login.isVisible());
    QCOMPARE(shell.auxiliar().codUsuarioLogado().toInt(), code);
}

void TestLogin::unknownLoginCannotSkipToThePassword()
{
    // The current user list is empty after an unknown login; that must not
    // count as "no users at all".
    ShellFixture shell;
    shell.connectModules();
    ScriptedDialogs dialogs;
    TFLogin login(shell.auxiliar());
    login.show();
    login.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&login));
    typeAndEnter(login.EdLogin, QStringLiteral("ninguem"));
    // Goes to the password although the login was refused. Return there must bring back the
    // login's message and the focus on that field.
    typeAndEnter(login.EdSenha, QString());
    QVERIFY(login.isVisible());
    QCOMPARE(login.result(), 0);
    QCOMPARE(login.LbAjuda->text(), QStringLiteral("Usuário não cadastrado"));
    QVERIFY(login.EdLogin->hasFocus());
}

void TestLogin::passwordAloneIsCheckedForTheWorkstationUser()
{
    // The workstation is bound to admin (1); juliana's password is not his.
    ShellFixture shell;
    shell.connectModules();
    ScriptedDialogs dialogs;
    TFLogin login(shell.auxiliar());
    login.show();
    login.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&login));
    // No login is typed in this test. The password of another existing user is refused, and the
    // dialog stays open for the right one.
    typeAndEnter(login.EdSenha, QStringLiteral("tec2024"));
    QVERIFY(login.isVisible());
    QCOMPARE(login.LbAjuda->text(), QStringLiteral("Senha Inválida!"));
    typeAndEnter(login.EdSenha, QStringLiteral("dorvane"));
    QCOMPARE(login.result(), int(QDialog::Accepted));
    QCOMPARE(shell.auxiliar().codUsuarioLogado().toInt(), 1);
}

void TestLogin::emptyUsersTableLetsAnybodyIn()
{
    ShellFixture shell;
    // The table is emptied before the modules connect, so that they find no users from the start.
    shell.db().run(QStringLiteral("DELETE FROM USUARIOS;"));
    shell.connectModules();
    ScriptedDialogs dialogs;
    TFLogin login(shell.auxiliar());
    login.show();
    login.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&login));
    typeAndEnter(login.EdLogin, QStringLiteral("qualquer"));
    // With no users at all, an unknown name is not refused, and the focus moves on as it would for
    // a known one.
    QVERIFY(login.EdSenha->hasFocus());
    typeAndEnter(login.EdSenha, QStringLiteral("x"));
    QCOMPARE(login.result(), int(QDialog::Accepted));
    // The dialog is accepted, but nobody counts as logged in, so code that runs after the login
    // must cope with having no user.
    QVERIFY(!shell.auxiliar().temUsuarioLogado());
}

void TestLogin::escapeAsksBeforeLeaving()
{
    ShellFixture shell;
    shell.connectModules();
    ScriptedDialogs dialogs;
    TFLogin login(shell.auxiliar());
    login.show();
    login.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&login));

    // Queued before the key press, because the question opens and is answered while keyClick is
    // still running.
    dialogs.answerNo();
    QTest::keyClick(login.EdLogin, Qt::Key_Escape);
    QVERIFY(login.isVisible());

    dialogs.answerYes();
    // The button is the second way out and must ask just as Escape does.
    login.BtnSair->click();
    QVERIFY(!login.isVisible());
    QCOMPARE(login.result(), int(QDialog::Rejected));

    // One box for each attempt: the no to Escape and the yes to the button. The loop checks that
    // both ask the same question.
    QCOMPARE(dialogs.shown().size(), 2);
    for (const ScriptedDialogs::Shown &box : dialogs.shown()) {
        QCOMPARE(box.kind, ScriptedDialogs::Kind::Question);
        QCOMPARE(box.caption, QStringLiteral("Atenção"));
        QCOMPARE(box.text, QStringLiteral("Sair do sistema?"));
    }
}

QTEST_MAIN(TestLogin)
#include "tst_login.moc"
