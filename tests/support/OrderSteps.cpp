/*
 * Builds a full order through the editor's own keys and then checks it in the database.
 * typeWholeOrder goes from header to lines to technician, and checkWholeOrderSaved expects exactly
 * the values typed there, so a change to one needs the same change in the other. Every child
 * window is served by a ModalDriver that exists before the key that opens it, because the key
 * press does not come back while that window waits in exec(). A window opened from another window
 * gets its own driver, made inside the outer callback.
 */
#include "OrderSteps.h"

#include "ModalDriver.h"
#include "OrdersFixture.h"
#include "WidgetSteps.h"

#include "catalogs/UBuscaProduto.h"
#include "catalogs/UEquipamentos.h"
#include "orders/OrderHeader.h"
#include "orders/UDespesaOS.h"
#include "orders/UItenOs.h"
#include "orders/ULocClientes.h"
#include "orders/UMoOs.h"
#include "orders/UMostraOSClienteAberta.h"
#include "orders/UOs.h"
#include "platform/data/Dataset.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DbDateEdit.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/DbLookupCombo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// Home goes to the first row, then Down is pressed until the text shows: the fourth row takes
// three presses. The loop stops after as many presses as there are rows, so a text that is not in
// the list fails the comparison instead of looping forever.
void chooseInCombo(QComboBox *combo, const QString &text)
{
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < combo->count() && combo->currentText() != text; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentText(), text);
}

// The callback keeps its own copy of the text, because it runs later, when the driver finds the
// window, and the caller's string may be gone by then.
std::function<void(QWidget *)> chooseCustomer(const QString &typed)
{
    return closing([typed](QWidget *modal) {
        auto *form = qobject_cast<TFLocClientes *>(modal);
        QVERIFY(form);
        QTest::keyClicks(form->edPesquisa(), typed);
        QTest::keyClick(form->edPesquisa(), Qt::Key_Return);
        QTest::keyClick(form->grid(), Qt::Key_Return);
    });
}

void typeWholeOrder(TFOs &editor, OrdersFixture &f)
{
    OrderHeader *header = editor.header();
    // A new equipment through its picker becomes the order's.
    {
        ModalDriver driver(closing([](QWidget *modal) {
            auto form = qobject_cast<TFEquipamentos *>(modal);
            QVERIFY(form);
            QTest::keyClicks(form->descricao(), QStringLiteral("Tablet"));
            QTest::keyClick(form->descricao(), Qt::Key_Return);
        }));
        // The callback runs inside this key press, so ran() can be checked on the next line
        // without waiting.
        QTest::keyClick(header->edDataAbertura, Qt::Key_E, Qt::ControlModifier);
        QVERIFY(driver.ran());
    }
    // The picker's new row must already be the chosen one here; nothing else in these steps sets
    // the equipment.
    QCOMPARE(header->cbEquipamento->currentText(), QStringLiteral("Tablet"));
    chooseInCombo(header->cbMarca, QStringLiteral("Tecnobras"));
    chooseInCombo(header->cbModelo, QStringLiteral("VX 14"));
    chooseInCombo(header->cbDefeito, QStringLiteral("Tela quebrada"));

    // F3: the customer, who has an open order, so the notice comes.
    bool noticeShown = false;
    {
        ModalDriver lookup(closing([&noticeShown](QWidget *modal) {
            auto form = qobject_cast<TFLocClientes *>(modal);
            QVERIFY(form);
            QTest::keyClicks(form->edPesquisa(), QStringLiteral("maria ap"));
            QTest::keyClick(form->edPesquisa(), Qt::Key_Return);
            QCOMPARE(gridColumn(form->grid(), 1), QStringList{QStringLiteral("Maria Aparecida")});
            // Made while the lookup is the active modal window, so this driver ignores the lookup
            // and waits for the window after it. It lives on the heap because the notice may open
            // after this callback has returned.
            auto notice = new ModalDriver(closing([&noticeShown](QWidget *next) {
                auto shown = qobject_cast<TFMostraOSClienteAberta *>(next);
                QVERIFY(shown);
                noticeShown = true;
                QCOMPARE(gridColumn(shown->grid(), 0), QStringList{QStringLiteral("10")});
                QTest::keyClick(shown->grid(), Qt::Key_Escape);
            }));
            // The owner is the lookup's parent, not the lookup, so that closing the lookup does
            // not destroy the driver before the notice comes.
            notice->setParent(modal->parentWidget());
            QTest::keyClick(form->grid(), Qt::Key_Return);
        }));
        QTest::keyClick(header->edDataAbertura, Qt::Key_F3);
        QVERIFY(lookup.ran());
    }
    // lookup.ran() speaks for the lookup only. The notice's driver is out of reach here, so its
    // callback reports through this flag.
    QVERIFY(noticeShown);
    QCOMPARE(header->edCliente->text(), QStringLiteral("Maria Aparecida"));
    // Waits, because the focus may settle only after the events of the closing windows are
    // handled.
    QTRY_COMPARE(QApplication::focusWidget(), header->edSolicitante);
    QTest::keyClicks(header->edSolicitante, QStringLiteral("Dona Maria"));

    // Entering the lines writes the order so the lines have its code.
    editor.gridItens()->setFocus();
    // The state is back to Edit once the new order has been posted and reopened.
    QTRY_COMPARE(f.dm.QOs->state(), data::DatasetState::Edit);
    // Read in the editor's own transaction, since the order need not be committed yet. The code 45
    // is fixed here, so the shop's data must lead to it.
    QCOMPARE(f.inEditor(QStringLiteral("SELECT COUNT(*) FROM OS WHERE CODOS = 45")).toInt(), 1);

    // Insert: a part by its code; Enter in the quantity saves it.
    {
        ModalDriver driver(closing([](QWidget *modal) {
            auto form = qobject_cast<TFItenOs *>(modal);
            QVERIFY(form);
            // Checked before typing, so that the description seen after Enter is known to come
            // from the code.
            QCOMPARE(form->lbDescricao()->text(), TFItenOs::noDescription());
            QTest::keyClicks(form->edCodigo(), QStringLiteral("101"));
            QTest::keyClick(form->edCodigo(), Qt::Key_Return);
            QCOMPARE(form->lbDescricao()->text(), QStringLiteral("Memória 8GB"));
            // Enter accepts the code, empties its box and moves on to the quantity; the next keys
            // rely on that order.
            QVERIFY(form->edCodigo()->text().isEmpty());
            QCOMPARE(QApplication::focusWidget(), form->edQtd());
            QTest::keyClicks(form->edQtd(), QStringLiteral("2"));
            QTest::keyClick(form->edQtd(), Qt::Key_Return);
        }));
        QTest::keyClick(editor.gridItens(), Qt::Key_Insert);
        QVERIFY(driver.ran());
    }
    // Insert again: a part through the product picker (F3).
    {
        ModalDriver driver(closing([](QWidget *modal) {
            auto form = qobject_cast<TFItenOs *>(modal);
            QVERIFY(form);
            auto picker = new ModalDriver(closing([](QWidget *next) {
                auto search = qobject_cast<TFBuscaProduto *>(next);
                QVERIFY(search);
                QTest::keyClicks(search->searchBox(), QStringLiteral("Cabo"));
                QTest::keyClick(search->searchBox(), Qt::Key_Return);
                QTest::keyClick(search->grid(), Qt::Key_Return);
            }));
            // The line window stays open under the picker, so it can own this driver. Being the
            // active modal window when the driver was made, it is not mistaken for the picker.
            picker->setParent(modal);
            QTest::keyClick(form->edCodigo(), Qt::Key_F3);
            QCOMPARE(form->lbDescricao()->text(), QStringLiteral("Cabo de força"));
            QTest::keyClicks(form->edQtd(), QStringLiteral("1"));
            QTest::keyClick(form->edQtd(), Qt::Key_Return);
        }));
        QTest::keyClick(editor.gridItens(), Qt::Key_Insert);
        QVERIFY(driver.ran());
    }
    // M twice: the catalog's value is suggested, then 12,5 and 12.5 typed.
    for (const QString &typed : {QStringLiteral("12,5"), QStringLiteral("12.5")}) {
        // A driver serves one window and then stops its timer, so each pass needs a new one. Both
        // spellings must end as the same amount, 12.5, which checkWholeOrderSaved counts as two
        // rows.
        ModalDriver driver(closing([&typed](QWidget *modal) {
            auto form = qobject_cast<TFMoOs *>(modal);
            QVERIFY(form);
            chooseInCombo(form->cbMaoDeObra(), QStringLiteral("Diagnóstico"));
            QCOMPARE(form->edValor()->value(), 40.0);
            QTest::keyClick(form->cbMaoDeObra(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), form->edValor());
            // The suggested 40 is still in the box; selecting it lets the typed amount replace it.
            form->edValor()->selectAll();
            QTest::keyClicks(form->edValor(), typed);
            QTest::keyClick(form->edValor(), Qt::Key_Return);
        }));
        QTest::keyClick(editor.gridItens(), Qt::Key_M);
        QVERIFY(driver.ran());
    }
    // D: an expense.
    {
        ModalDriver driver(closing([](QWidget *modal) {
            auto form = qobject_cast<TFDespesaOS *>(modal);
            QVERIFY(form);
            chooseInCombo(form->cbDespesa(), QStringLiteral("Frete"));
            form->edValor()->setFocus();
            QTest::keyClicks(form->edValor(), QStringLiteral("30"));
            QTest::keyClick(form->edValor(), Qt::Key_Return);
        }));
        QTest::keyClick(editor.gridItens(), Qt::Key_D);
        QVERIFY(driver.ran());
    }
    // Lines show grouped by kind, parts, labour and then expenses. The labour name appears twice,
    // once for each pass of the loop.
    QCOMPARE(gridColumn(editor.gridItens(), 1),
             (QStringList{QStringLiteral("Memória 8GB"), QStringLiteral("Cabo de força"),
                          QStringLiteral("Diagnóstico"), QStringLiteral("Diagnóstico"),
                          QStringLiteral("Frete")}));

    // A technician: the name list drops down at once on the new line; the
    // employee's commission comes with the name and 10 is typed over it.
    ui::DbGrid *technicians = editor.gridTecnicos();
    editor.activateWindow(); // the line dialogs were the active windows until now
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    technicians->setFocus();
    QTest::keyClick(technicians, Qt::Key_Insert);
    QComboBox *names = nullptr;
    // The cell's editor is created only after the Insert key is handled, so the search is repeated
    // until the combo exists and its list is open.
    QTRY_VERIFY((names = technicians->findChild<ui::DbLookupCombo *>())
                && names->view()->isVisible());
    // The open list takes the keys first: this Enter picks the highlighted row, and the next one,
    // sent to the combo, confirms the cell.
    QTest::keyClick(names->view(), Qt::Key_Return);
    QTRY_COMPARE(names->currentText(), QStringLiteral("Carlos Técnico"));
    QTest::keyClick(names, Qt::Key_Return);
    // Wait for the code before reading the commission, which is filled in along with it.
    QTRY_COMPARE((*f.dm.QTecnicosOs)[QStringLiteral("CODFUNCIONARIO")].asInteger(), 1);
    QCOMPARE((*f.dm.QTecnicosOs)[QStringLiteral("COMISSAO")].asDouble(), 5.0);
    QTest::keyClick(technicians, Qt::Key_Right);
    // F2 opens an editor in the commission cell, a different widget from the name's combo, so it
    // has to be looked up anew.
    QTest::keyClick(technicians, Qt::Key_F2);
    ui::AmountEdit *percent = nullptr;
    QTRY_VERIFY((percent = technicians->findChild<ui::AmountEdit *>()));
    // Without the selection, 10 would be added to the digits of the 5 already there.
    percent->selectAll();
    QTest::keyClicks(percent, QStringLiteral("10"));
    QTest::keyClick(percent, Qt::Key_Return);
}

void checkWholeOrderSaved(OrdersFixture &f, int code)
{
    // Each read below goes through f.committed, a connection of its own, so work left uncommitted
    // by the editor would not be seen and the checks would fail.
    const QVariantMap order{{QStringLiteral("CODOS"), code}};
    QCOMPARE(f.committed(QStringLiteral("SELECT CODCLIENTE FROM OS WHERE CODOS = :CODOS"), order)
                 .toInt(),
             1);
    QCOMPARE(f.committed(QStringLiteral("SELECT SOLICITANTE FROM OS WHERE CODOS = :CODOS"), order)
                 .toString(),
             QStringLiteral("Dona Maria"));
    QCOMPARE(f.committed(QStringLiteral("SELECT E.DESCRICAO FROM OS O JOIN EQUIPAMENTOS E ON "
                                        "E.CODEQUIPAMENTO = O.CODEQUIPAMENTO "
                                        "WHERE CODOS = :CODOS"),
                         order)
                 .toString(),
             QStringLiteral("Tablet"));
    // Packs three codes into one number: brand 2, model 2 and defect 2 give 200 + 20 + 2 = 222.
    // This is unambiguous only while the codes have one digit; 1, 12 and 2 would give 222 as well.
    QCOMPARE(f.committed(QStringLiteral("SELECT CODMARCA * 100 + CODMODELO * 10 + CODDEFEITO "
                                        "FROM OS WHERE CODOS = :CODOS"),
                         order)
                 .toInt(),
             222);
    // LIST joins the rows with commas, and the numbers are compared as the engine prints them, so
    // every zero counts. Each entry reads product:quantity:unit price.
    QCOMPARE(f.committed(QStringLiteral("SELECT LIST(CODPRODUTO || ':' || QTD || ':' || VALOR) "
                                        "FROM ITENSOS WHERE CODOS = :CODOS"),
                         order)
                 .toString(),
             QStringLiteral("101:2.000000000000000:180.0000000000000,"
                            "102:1.000000000000000:25.00000000000000"));
    // A count of 2 proves that the comma and the point were both read as the decimal sign.
    QCOMPARE(f.committed(QStringLiteral("SELECT COUNT(*) FROM MOOS WHERE CODOS = :CODOS AND "
                                        "VALOR = 12.5"),
                         order)
                 .toInt(),
             2);
    QCOMPARE(f.committed(QStringLiteral("SELECT SUM(VALOR) FROM DESPESASOS WHERE CODOS = :CODOS"),
                         order)
                 .toDouble(),
             30.0);
    // 10 is the typed rate; 5 here would mean the employee's own rate was kept.
    QCOMPARE(f.committed(QStringLiteral("SELECT COMISSAO FROM TECNICOSOS WHERE CODOS = :CODOS"),
                         order)
                 .toDouble(),
             10.0);
    // 10 % of the labour (25) only; parts and expenses do not count.
    QCOMPARE(f.committed(QStringLiteral("SELECT TOTALCOMISSAO FROM TECNICOSOS WHERE CODOS = "
                                        ":CODOS"),
                         order)
                 .toDouble(),
             2.5);
    const double total = f.committed(QStringLiteral("SELECT TOTAL FROM OS WHERE CODOS = :CODOS"),
                                     order)
                             .toDouble();
    // 360 for two memories, 25 for the cable, 25 for labour (2 x 12.5) and 30 for the expense make
    // 440.
    QCOMPARE(total, 2 * 180.0 + 25 + 25 + 30);
    // The stored procedure adds the order up by its own route and must agree with the total kept
    // in OS.
    QCOMPARE(f.committed(QStringLiteral("SELECT TOTALGERAL FROM SPTOTALOS(:CODOS)"), order)
                 .toDouble(),
             total);
}
