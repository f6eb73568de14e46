/*
 * Checks a date dialog, a progress window and a wait cursor tied to a scope. askDate() blocks, so
 * each call has its own ModalDriver made just before it, which confirms with F6 or cancels with
 * Escape; the same dialog object serves both calls.
 */
#include "support/ModalDriver.h"
#include "support/Screenshot.h"

#include "platform/ui/BusyCursor.h"
#include "platform/ui/UData.h"
#include "platform/ui/UProgresso.h"

#include <QApplication>
#include <QDateEdit>
#include <QProgressBar>
#include <QTest>

class TestSmallForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dateDialogReturnsTheDateOrNothing();
    void progressStepsUpToItsMaximum();
    void busyCursorComesBackEvenOnException();
};

void TestSmallForms::dateDialogReturnsTheDateOrNothing()
{
    TFData dialog;
    QCOMPARE(dialog.dateEdit()->displayFormat(), QStringLiteral("dd/MM/yyyy"));
    ModalDriver confirm([](QWidget *modal) {
        // The cast is unchecked and relies on the active modal being the TFData opened below.
        auto form = static_cast<TFData *>(modal);
        form->dateEdit()->setDate(QDate(2024, 7, 9));
        saveScreenshot(form, QStringLiteral("data"));
        QTest::keyClick(form->dateEdit(), Qt::Key_F6);
    });
    QCOMPARE(dialog.askDate(QDate(2024, 1, 1)), std::optional<QDate>(QDate(2024, 7, 9)));
    QVERIFY(confirm.ran());

    ModalDriver cancel([](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    QCOMPARE(dialog.askDate(), std::optional<QDate>());
    QVERIFY(cancel.ran());
}

void TestSmallForms::progressStepsUpToItsMaximum()
{
    TFProgresso progress(QStringLiteral("Abrindo tabelas"));
    progress.setText(QStringLiteral("Clientes"));
    progress.setMax(3);
    progress.show();
    // Five steps against a maximum of 3: the last two must not move the position.
    for (int i = 0; i < 5; ++i)
        progress.step();
    QCOMPARE(progress.position(), 3);
    QCOMPARE(progress.bar()->maximum(), 3);
    QCOMPARE(progress.windowTitle(), QStringLiteral("Abrindo tabelas"));
    saveScreenshot(&progress, QStringLiteral("progresso"));
}

void TestSmallForms::busyCursorComesBackEvenOnException()
{
    try {
        ui::BusyCursor outer;
        {
            ui::BusyCursor inner;
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
            // The second restore() and inner's destructor must both do nothing, or they would
            // remove outer's cursor and the check after this block would fail.
            inner.restore();
            inner.restore();
        }
        QVERIFY(QApplication::overrideCursor());
        // Unwinding destroys outer, which has to remove the last override cursor before the final
        // check.
        throw std::runtime_error("falhou");
    } catch (const std::runtime_error &) {
    }
    QVERIFY(!QApplication::overrideCursor());
}

QTEST_MAIN(TestSmallForms)
#include "tst_smallforms.moc"
