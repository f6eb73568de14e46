#include "support/ModalDriver.h"
#include "support/OrderSteps.h"
#include "support/OrdersFixture.h"
#include "support/WidgetSteps.h"

#include "data/FinalizarLiberar.h"
#include "data/OrderClosing.h"
#include "finance/UFinalizaOs.h"
#include "finance/UParcelasMov.h"
#include "orders/OrderSearch.h"
#include "orders/UPesqOs.h"
#include "platform/data/Dataset.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/DbLabel.h"
#include "platform/ui/DbLookupCombo.h"

#include <QDate>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Kind = ScriptedDialogs::Kind;

/// The browser over OrdersFixture's shop with order 40 open and without a
/// customer, shown on its open orders.
struct Counter
{
    Counter()
    {
        f.db.run(QStringLiteral(
            "INSERT INTO OS (CODOS, CODCONDICAO, DATAABERTURA, HORAABERTURA, FINALIZADA, "
            "SOLICITANTE, CODFILIAL, NRSERIE) VALUES (40, 1, '2026-01-07', '11:00', 'N', "
            "'Balcão', 1, 'SEM-CLIENTE');"));
        browser = std::make_unique<TFPesqOs>(f.dm, *f.aux);
        browser->resize(1000, 640);
        showActive(browser.get());
    }

    void key(QKeyCombination key)
    {
        QTest::keyClick(browser->Grid, key.key(), key.keyboardModifiers());
    }
    QStringList codes() const { return gridColumn(browser->Grid, 0); }
    void byCode(const QString &code)
    {
        key(Qt::Key_F3);
        browser->EdCodigo->selectAll();
        QTest::keyClick(browser->EdCodigo, Qt::Key_Backspace);
        QTest::keyClicks(browser->EdCodigo, code);
        QTest::keyClick(browser->EdCodigo, Qt::Key_Return);
    }
    /// The condition shown on the list's row of the order, and whether the row
    /// is painted as a closed one.
    QString rowOf(int codOs)
    {
        if (!browser->LocalizaOs(codOs))
            return {};
        const QModelIndex row = browser->Grid->currentIndex();
        const QAbstractItemModel *model = browser->Grid->model();
        const bool green = model->index(row.row(), 0).data(Qt::ForegroundRole).value<QColor>()
                           == QColor(0x00, 0x80, 0x00);
        return model->index(row.row(), 3).data().toString()
               + (green ? QStringLiteral(" (fechada)") : QString());
    }

    OrdersFixture f;
    std::unique_ptr<TFPesqOs> browser;
};

/// Runs \a steps on the billing dialog that F5 brings up; Yes to "Faturar
/// O.S.?", No to taking the parts from stock.
void billWithF5(Counter &c, const std::function<void(TFFinalizaOs *)> &steps)
{
    c.f.dialogs.answerYes();
    c.f.dialogs.answerNo();
    ModalDriver driver(closing([&steps](QWidget *modal) {
        auto *billing = qobject_cast<TFFinalizaOs *>(modal);
        QVERIFY(billing);
        QTRY_VERIFY(billing->isActiveWindow());
        steps(billing);
    }));
    c.key(Qt::Key_F5);
    QVERIFY(driver.ran());
}

/// F8 in the billing dialog, the list of \a shares, Esc.
void installments(TFFinalizaOs *billing, const QStringList &shares)
{
    ModalDriver list(closing([&shares](QWidget *modal) {
        auto *parcelas = qobject_cast<TFParcelasMov *>(modal);
        QVERIFY(parcelas);
        QTRY_VERIFY(parcelas->isActiveWindow());
        QCOMPARE(gridColumn(parcelas->Grid, 1), shares);
        pressKey(parcelas, Qt::Key_Escape);
    }));
    pressKey(billing, Qt::Key_F8);
    QVERIFY(list.ran());
    showActive(billing);
}

} // namespace

/// The browser at the counter: an order without a customer is found like any
/// other, and a billed order reopened with F5 is billed again with the cash
/// its sale holds.
class TestPesqOsCounter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void orderWithoutCustomerIsFound();
    void reopenAndBillAgainKeepsTheCash();

private:
    QTemporaryDir m_dir;
};

void TestPesqOsCounter::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("VELMARO_INI", m_dir.filePath(QStringLiteral("VELMARO.Ini")).toLocal8Bit());
    qputenv("DORVANE_PROGRAM_DIR", m_dir.path().toLocal8Bit());
}

void TestPesqOsCounter::orderWithoutCustomerIsFound()
{
    Counter c;
    QCOMPARE(c.codes(), (QStringList{"10", "20", "40"}));
    c.byCode(QStringLiteral("40"));
    QCOMPARE(c.codes(), QStringList{"40"});
    c.byCode(QString());
    QCOMPARE(c.codes(), (QStringList{"10", "20", "30", "40"}));
    c.browser->Pesquisa(orders::OrderSearch::bySerialNumber(QStringLiteral("SEM-CLIENTE")));
    QCOMPARE(c.codes(), QStringList{"40"});
    // A customer's own list keeps to that customer.
    c.browser->PesquisaCliente(1);
    QCOMPARE(c.codes(), QStringList{"10"});
}

void TestPesqOsCounter::reopenAndBillAgainKeepsTheCash()
{
    Counter c;
    const QStringList thirds{QStringLiteral("121,66"), QStringLiteral("121,66"),
                             QStringLiteral("121,68")};
    QVERIFY(c.browser->LocalizaOs(20));
    billWithF5(c, [&](TFFinalizaOs *billing) {
        chooseInCombo(billing->CbFormaPgto, QStringLiteral("30/60/90"));
        billing->EdDinheiro->setFocus();
        QTest::keyClicks(billing->EdDinheiro, QStringLiteral("60"));
        installments(billing, thirds);
        pressKey(billing, Qt::Key_F6);
        QTRY_VERIFY(!billing->isVisible());
    });
    const auto sale = [&c] {
        return c.f.committed(QStringLiteral(
                                 "SELECT (SELECT LIST(VALOR) FROM DINHEIRO) || '|' || (SELECT "
                                 "LIST(FORMAPGTO || ':' || VALOR, ' ') FROM (SELECT * FROM "
                                 "CAIXAMOV ORDER BY FORMAPGTO)) || '|' || (SELECT COUNT(*) FROM "
                                 "PARCELASCONTAS) FROM RDB$DATABASE"))
            .toString();
    };
    const QString billed = QStringLiteral("60.00000000000000|A PRAZO:365.0000000000000 "
                                          "DINHEIRO:60.00000000000000|3");
    QCOMPARE(sale(), billed);

    // F5 on the billed order: the question, the list at once, the note.
    c.byCode(QString());
    QCOMPARE(c.rowOf(20), QStringLiteral("Entregue (fechada)"));
    c.f.dialogs.clear();
    c.f.dialogs.answerYes();
    c.key(Qt::Key_F5);
    QCOMPARE(c.f.dialogs.texts(Kind::Question),
             QStringList{reopenQuestion(20, QDate::currentDate())});
    QCOMPARE(c.f.dialogs.texts(Kind::Message), QStringList{reopenedText(20)});
    QCOMPARE(c.rowOf(20), QString::fromUtf8("Em análise"));
    QCOMPARE(sale(), billed);

    // Billed again: the dialog shows what the sale holds and F8 keeps the cash.
    billWithF5(c, [&](TFFinalizaOs *billing) {
        QCOMPARE(billing->EdDinheiro->text(), QStringLiteral("60,00"));
        QCOMPARE(billing->findChild<ui::DbLabel *>(QStringLiteral("LbTotalPrazo"))->text(),
                 QStringLiteral("365,00"));
        QCOMPARE(billing->findChild<ui::DbLabel *>(QStringLiteral("LbTotalPago"))->text(),
                 QStringLiteral("425,00"));
        QCOMPARE(billing->CbFormaPgto->currentText(), QStringLiteral("30/60/90"));
        installments(billing, thirds);
        pressKey(billing, Qt::Key_F6);
        QTRY_VERIFY(!billing->isVisible());
    });
    QCOMPARE(sale(), billed);
    QCOMPARE(c.rowOf(20), QStringLiteral("Entregue (fechada)"));
    QCOMPARE(c.f.dialogs.texts(Kind::Error), QStringList());
}

QTEST_MAIN(TestPesqOsCounter)
#include "tst_pesqoscounter.moc"
