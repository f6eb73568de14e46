/*
 * Drives the customer lookup, the open-order notice and the order summary with key presses, and
 * checks the text the windows show and the state their datasets are left in; a table of codes
 * covers the serial number function. A test that opens windows builds its own OrdersFixture. Modal
 * windows block the call that opens them, so a ModalDriver is set up beforehand and does its work
 * from inside the window. What the tests share is the temporary directory that initTestCase puts
 * into the environment.
 */
#include "orders/CustomerRegister.h"
#include "orders/OrderSerialNumber.h"
#include "orders/UDadosOs.h"
#include "orders/ULocClientes.h"
#include "orders/UMostraOSClienteAberta.h"

#include "support/ModalDriver.h"
#include "support/OrdersFixture.h"
#include "support/Screenshot.h"
#include "support/WidgetSteps.h"

#include "platform/data/Dataset.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/DbMemo.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Qt Test runs the private slots in the order declared and calls a slot with a _data twin once per
// row of that twin, so the two names have to change together.
class TestLocClientes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void searchOrder_data();
    void searchOrder();
    void confirmAndCancel();
    void registerOnF2();
    void openOrderNoticeShowsTheSummary();
    void summaryWithoutDescription();
    void serialNumber_data();
    void serialNumber();
    void screenshots();

private:
    // A member and not a local of initTestCase: the directory is deleted with this object, and
    // both environment variables point into it during the whole run.
    QTemporaryDir m_dir;
};

void TestLocClientes::initTestCase()
{
    // Checked first, since an invalid QTemporaryDir has no usable path. The variables are set
    // here, before the first fixture is built, and hold for the whole process.
    QVERIFY(m_dir.isValid());
    qputenv("VELMARO_INI", m_dir.filePath(QStringLiteral("VELMARO.Ini")).toLocal8Bit());
    qputenv("DORVANE_PROGRAM_DIR", m_dir.path().toLocal8Bit());
}

void TestLocClientes::searchOrder_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");

    // Length alone does not make a CPF or CNPJ: "maria apare" also has 11 characters and "ANA
    // MARIA COMÉ" 14, and both must be searched as names.
    QTest::newRow("CPF, 11 digits") << "12345678909" << QStringList{"Maria Aparecida"};
    QTest::newRow("CNPJ, 14 digits") << "11222333000181" << QStringList{"Ana Maria Comércio"};
    QTest::newRow("11 characters, no CPF: a name") << "maria apare"
                                                   << QStringList{"Maria Aparecida"};
    QTest::newRow("14 characters, no CNPJ: a name") << "ANA MARIA COMÉ"
                                                    << QStringList{"Ana Maria Comércio"};
    // The number is below 2147483647 and so fits a 32-bit code. Another customer is named
    // "2000000001 Comércio"; getting just the one with that code shows that a code match ends the
    // search before names are tried.
    QTest::newRow("10 digits in range: the code first")
        << "2000000001" << QStringList{"Zeta Silva"};
    QTest::newRow("code that finds no one: a name") << "2000000002" << QStringList{};
    QTest::newRow("name begins with, any case")
        << "maria" << QStringList{"Maria Aparecida"};
    QTest::newRow("a name only inside is not found") << "aparecida" << QStringList{};
    QTest::newRow("other status by code") << "3" << QStringList{};
    QTest::newRow("other status by CPF") << "98765432100" << QStringList{};
    QTest::newRow("other status by name") << "maria exc" << QStringList{};
    // The empty text lists the customers of all searched statuses in name order, digits first. The
    // customer behind the three rows above must be missing here too.
    QTest::newRow("statuses B and I are found")
        << "" << QStringList{"2000000001 Comércio", "Ana Maria Comércio", "José Pereira",
                             "Maria Aparecida", "Zeta Silva"};
}

void TestLocClientes::searchOrder()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, found);

    OrdersFixture f;
    TFLocClientes form(*f.aux);
    showActive(&form);
    QCOMPARE(QApplication::focusWidget(), form.edPesquisa());
    QTest::keyClicks(form.edPesquisa(), typed);
    QTest::keyClick(form.edPesquisa(), Qt::Key_Return);
    QCOMPARE(gridColumn(form.grid(), 1), found);
    // Focus follows the result: with rows it moves to the list, so the next Enter can pick one;
    // without rows it stays in the box for another try. The cast gives both branches of the
    // conditional the common type QWidget*.
    QCOMPARE(QApplication::focusWidget(),
             found.isEmpty() ? static_cast<QWidget *>(form.edPesquisa()) : form.grid());
}

void TestLocClientes::confirmAndCancel()
{
    OrdersFixture f;
    {
        TFLocClientes form(*f.aux);
        // The driver has to exist before exec(), which does not return until the window closes.
        // The first Enter searches, the second, in the list, confirms the current row.
        ModalDriver driver(closing([&form](QWidget *) {
            QTest::keyClicks(form.edPesquisa(), QStringLiteral("jos"));
            QTest::keyClick(form.edPesquisa(), Qt::Key_Return);
            QTest::keyClick(form.grid(), Qt::Key_Return);
        }));
        QCOMPARE(form.exec(), int(TFLocClientes::Confirmado));
        // exec() tells only that a choice was made. Which customer it was is read from the dataset
        // in f.aux, left on the chosen row.
        QCOMPARE((*f.aux->QLocClientes)[QStringLiteral("CODCLIENTE")].asInteger(), 2);
    }
    {
        TFLocClientes form(*f.aux);
        ModalDriver driver([&form](QWidget *) {
            QVERIFY(form.edPesquisa()->text().isEmpty()); // cleared on every show
            QTest::keyClick(form.edPesquisa(), Qt::Key_Escape);
        });
        QCOMPARE(form.exec(), int(TFLocClientes::Cancelado));
    }
    {
        // Enter on an empty list confirms nothing.
        TFLocClientes form(*f.aux);
        // Shown without exec(), so the test keeps control after Enter and can see that the window
        // is still open.
        showActive(&form);
        QTest::keyClicks(form.edPesquisa(), QStringLiteral("xyz"));
        QTest::keyClick(form.edPesquisa(), Qt::Key_Return);
        QTest::keyClick(form.grid(), Qt::Key_Return);
        QVERIFY(form.isVisible());
    }
}

void TestLocClientes::registerOnF2()
{
    OrdersFixture f;
    int opened = 0;
    orders::setCustomerRegisterCommand([&opened] { ++opened; });
    TFLocClientes form(*f.aux);
    showActive(&form);
    QCOMPARE(form.btnCadastro()->text(), QStringLiteral("Cadastro F2"));
    QTest::keyClick(form.edPesquisa(), Qt::Key_F2);
    // Emptied before the count is compared, because the command holds a reference to the local
    // counter, which ends with this function.
    orders::setCustomerRegisterCommand({});
    QCOMPARE(opened, 1);
}

void TestLocClientes::openOrderNoticeShowsTheSummary()
{
    OrdersFixture f;
    bool summaryShown = false;
    ModalDriver notice(closing([&f, &summaryShown](QWidget *modal) {
        auto form = qobject_cast<TFMostraOSClienteAberta *>(modal);
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("O.S. Aberta do Cliente"));
        QCOMPARE(gridColumn(form->grid(), 0), QStringList{QStringLiteral("10")});
        // Enter on the list blocks until the summary closes, so this second driver must be in
        // place before the key is sent. It is on the heap and parented to the notice, which
        // deletes it; summaryShown reports to the outer test that it ran.
        auto summary = new ModalDriver(closing([&summaryShown](QWidget *next) {
            auto data = qobject_cast<TFDadosOs *>(next);
            QVERIFY(data);
            summaryShown = true;
            QCOMPARE(data->field(QStringLiteral("CLIENTE"))->text(),
                     QStringLiteral("Maria Aparecida"));
            QCOMPARE(data->field(QStringLiteral("SOLICITANTE"))->text(), QStringLiteral("Maria"));
            QVERIFY(data->field(QStringLiteral("SOLICITANTE"))->isReadOnly());
            QTest::keyClick(data, Qt::Key_Escape);
        }));
        summary->setParent(modal);
        QTest::keyClick(form->grid(), Qt::Key_Return);
        QTest::keyClick(form->grid(), Qt::Key_Escape);
    }));
    QVERIFY(f.aux->VerificaOsAbertaCliente(1));
    QVERIFY(notice.ran());
    QVERIFY(summaryShown);
    QVERIFY(!f.dm.QDadosOs->isOpen());
}

void TestLocClientes::summaryWithoutDescription()
{
    OrdersFixture f;
    ModalDriver summary(closing([](QWidget *modal) {
        auto data = qobject_cast<TFDadosOs *>(modal);
        QVERIFY(data);
        QCOMPARE(data->field(QStringLiteral("CODOS"))->text(), QStringLiteral("10"));
        QVERIFY(data->memoObservacao()->toPlainText().isEmpty());
    }));
    // Opens the summary directly, without the notice, and returns after the driver has finished
    // with it.
    f.dm.MostraDadosOs(10);
    QVERIFY(summary.ran());
}

void TestLocClientes::serialNumber_data()
{
    QTest::addColumn<QVariant>("equipment");
    QTest::addColumn<QVariant>("brand");
    QTest::addColumn<QVariant>("model");
    QTest::addColumn<QVariant>("order");
    QTest::addColumn<QString>("serial");
    // The codes are joined as text, 1, 2, 3 and 45 giving "12345", then filled with zeros on the
    // left up to eight characters.
    QTest::newRow("short codes padded") << QVariant(1) << QVariant(2) << QVariant(3)
                                        << QVariant(45) << "00012345";
    QTest::newRow("exactly eight") << QVariant(12) << QVariant(34) << QVariant(56)
                                   << QVariant(78) << "12345678";
    // Eight is a minimum width, not a limit: these codes join to eleven digits and none is cut.
    QTest::newRow("longer kept whole") << QVariant(123) << QVariant(45) << QVariant(6)
                                       << QVariant(78901) << "12345678901";
    // An empty QVariant contributes no digit of its own: 7 and 45 join to "745", and five zeros of
    // padding complete the eight.
    QTest::newRow("a code not chosen adds nothing")
        << QVariant() << QVariant(7) << QVariant() << QVariant(45) << "00000745";
}

void TestLocClientes::serialNumber()
{
    QFETCH(QVariant, equipment);
    QFETCH(QVariant, brand);
    QFETCH(QVariant, model);
    QFETCH(QVariant, order);
    QFETCH(QString, serial);
    QCOMPARE(orderSerialNumber(equipment, brand, model, order), serial);
}

void TestLocClientes::screenshots()
{
    OrdersFixture f;
    {
        TFLocClientes form(*f.aux);
        showActive(&form);
        QTest::keyClick(form.edPesquisa(), Qt::Key_Return);
        gridColumn(form.grid(), 1);
        // The check is that saveScreenshot gives back a non-empty result; the picture itself is
        // not compared with anything.
        QVERIFY(!saveScreenshot(&form, QStringLiteral("orders_customer_lookup")).isEmpty());
    }
    ModalDriver notice(closing([](QWidget *modal) {
        // Waits until the window is really on screen, so that the picture is not taken before it
        // has been drawn.
        QVERIFY(QTest::qWaitForWindowExposed(modal));
        QVERIFY(!saveScreenshot(modal, QStringLiteral("orders_open_order_notice")).isEmpty());
    }));
    f.aux->VerificaOsAbertaCliente(2);
    QVERIFY(notice.ran());
    ModalDriver summary(closing([](QWidget *modal) {
        QVERIFY(QTest::qWaitForWindowExposed(modal));
        QVERIFY(!saveScreenshot(modal, QStringLiteral("orders_summary")).isEmpty());
    }));
    f.dm.MostraDadosOs(20);
    QVERIFY(summary.ran());
}

QTEST_MAIN(TestLocClientes)
#include "tst_locclientes.moc"
