/*
 * Drives the installation dialog through its widgets and reads back what it stored in the INI.
 * Each test has a temporary folder and an IniFile for a file that does not exist yet, so the
 * dialog opens with its defaults. The dialog is opened with show() and not exec(), which lets the
 * test fill the fields, press Enter and look at result() without a nested event loop.
 */
#include "support/ScriptedDialogs.h"

#include "app/URegistra.h"
#include "platform/system/IniFile.h"
#include "platform/system/Scramble.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

class TestRegistra : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fieldsAsTheyOpen();
    void enterInTheLastFieldsSaves_data();
    void enterInTheLastFieldsSaves();
};

void TestRegistra::fieldsAsTheyOpen()
{
    QTemporaryDir dir;
    sys::IniFile ini(dir.filePath(QStringLiteral("VELMARO.Ini")));
    TFRegistra registra(ini);
    registra.show();
    QCOMPARE(registra.windowTitle(), QStringLiteral("Instalação do Sistema"));
    QVERIFY(registra.windowFlags().testFlag(Qt::Tool));
    QCOMPARE(registra.CbModo->count(), 2);
    // The alphabet without W: 26 letters less one.
    QCOMPARE(registra.CbUnidade->count(), 25);
    QCOMPARE(registra.CbUnidade->findText(QStringLiteral("W")), -1);
    QVERIFY(registra.CbWindows->isChecked());
    QCOMPARE(registra.EdDiretorio->text(), QStringLiteral("\\velmaro"));
    QCOMPARE(registra.EdSenha->echoMode(), QLineEdit::Password);
    QVERIFY(!registra.EdSenha->text().isEmpty());
    QCOMPARE(registra.BtnGravar->text(), QStringLiteral("Gravar  F6"));
    QCOMPARE(registra.BtnCancelar->text(), QStringLiteral("Cancelar  F7"));
    // Opening the dialog only fills the fields; the file must not appear before something is
    // saved.
    QVERIFY(!ini.exists());
}

void TestRegistra::enterInTheLastFieldsSaves_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("linuxServer");
    QTest::addColumn<bool>("enterInDirectory");
    QTest::addColumn<QStringList>("expected"); // MODO, IP, UNIDADE, TIPOSERVIDOR
    QTest::newRow("windows client")
        << "CLIENTE" << "192.168.0.10" << false << true
        << QStringList{"CLIENTE", "192.168.0.10:", "D:\\", "W"};
    QTest::newRow("server, no address")
        << "SERVIDOR" << "" << false << false << QStringList{"SERVIDOR", "", "D:\\", "W"};
    QTest::newRow("linux client")
        << "SERVIDOR" << "srv-linux" << true << true
        << QStringList{"CLIENTE", "srv-linux:", "D:\\", "L"};
}

void TestRegistra::enterInTheLastFieldsSaves()
{
    QFETCH(QString, mode);
    QFETCH(QString, address);
    QFETCH(bool, linuxServer);
    QFETCH(bool, enterInDirectory);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    sys::IniFile ini(dir.filePath(QStringLiteral("VELMARO.Ini")));
    ScriptedDialogs dialogs;
    TFRegistra registra(ini);
    registra.show();
    // The mode is set before the Linux button is clicked, so that the click has a choice to
    // override.
    registra.CbModo->setCurrentText(mode);
    registra.CbUnidade->setCurrentText(QStringLiteral("D"));
    registra.EdIp->setText(address);
    if (linuxServer)
        registra.CbLinux->click();
    registra.EdSenha->setText(QStringLiteral("segredo"));
    // Enter saves from the directory field as well as from the password field; the rows cover
    // both.
    QTest::keyClick(enterInDirectory ? registra.EdDiretorio : registra.EdSenha, Qt::Key_Return);

    QCOMPARE(registra.result(), int(QDialog::Accepted));
    QCOMPARE((QStringList{ini.readString("DADOS", "MODO"), ini.readString("DADOS", "IP"),
                          ini.readString("DADOS", "UNIDADE"),
                          ini.readString("DADOS", "TIPOSERVIDOR")}),
             expected);
    QCOMPARE(ini.readString("DADOS", "DIR"), QStringLiteral("\\velmaro"));
    // SENHA is stored scrambled, so it is compared after unscramble().
    QCOMPARE(sys::unscramble(ini.readString("DADOS", "SENHA")), QStringLiteral("segredo"));
    QVERIFY(dialogs.shown().isEmpty());
}

QTEST_MAIN(TestRegistra)
#include "tst_registra.moc"
