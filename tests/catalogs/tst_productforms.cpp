/*
 * Drives the product search, information, photo and picker windows with simulated key presses and
 * checks what they show against a database of known rows. Each test function that opens a window
 * builds its own Fixture, so a row changed or a list opened in one test does not reach the next.
 * The search windows put their results in a dataset owned by the auxiliary module, so the tests
 * can read the current row there as well as in the grid. A modal window blocks the call that opens
 * it, so a ModalDriver is set up beforehand and runs the checks from inside.
 */
#include "catalogs/PhotoView.h"
#include "catalogs/ProductSearchOpen.h"
#include "catalogs/UBuscaProduto.h"
#include "catalogs/UFotoProd.h"
#include "catalogs/UInfoProd.h"
#include "catalogs/UPesquisaProd.h"
#include "catalogs/UPesquisaProdComFotoA.h"
#include "catalogs/UPesquisaProdComFotoB.h"

#include "support/ModalDriver.h"
#include "support/Screenshot.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/WidgetSteps.h"

#include "data/UDmAssistencia.h"
#include "data/UDmAuxiliar.h"
#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"
#include "platform/ui/DbGrid.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const char *kSeed = R"(
INSERT INTO CONFASSISTENCIA (CODCONF, CODFILIAL, PESQUISAPROD) VALUES (1, 1, 'S');
INSERT INTO UNIDADES (CODUNIDADE, DESCRICAO, SIGLA) VALUES (1, 'Unidade', 'UN');
INSERT INTO UNIDADES (CODUNIDADE, DESCRICAO, SIGLA) VALUES (2, 'Caixa com 12', 'CX');
INSERT INTO PRODUTOS (CODPRODUTO, DESCRICAO, CODBARRAS, REFERENCIA, STATUS, PRECOVENDA,
    PRECOCOMPRA, CODUNIDADE) VALUES (1, 'Impressora jato de tinta', '7891000000017', '0042',
    'A', 899.9, 610, 1);
INSERT INTO PRODUTOS (CODPRODUTO, DESCRICAO, CODBARRAS, REFERENCIA, STATUS, PRECOVENDA,
    CODUNIDADE) VALUES (2, 'Cabo de impressora', '7891000000024', 'CB01', 'A', 19.9, 1);
INSERT INTO PRODUTOS (CODPRODUTO, DESCRICAO, CODBARRAS, REFERENCIA, STATUS, PRECOVENDA,
    PRECOCOMPRA, CODUNIDADE) VALUES (3, 'Toner preto', '7891000000031', 'TN12', 'A', 150,
    90, 1);
INSERT INTO PRODUTOS (CODPRODUTO, DESCRICAO, CODBARRAS, REFERENCIA, STATUS, PRECOVENDA,
    CODUNIDADE) VALUES (4, 'Impressora matricial', '7891000000048', '0099', 'I', 500, 1);
INSERT INTO PRODUTOSUNIDADES (CODPRODUTO, CODUNIDADE, FATOR, PRECOVENDA, PADRAO)
    VALUES (3, 1, 1, 150, 'S');
INSERT INTO PRODUTOSUNIDADES (CODPRODUTO, CODUNIDADE, FATOR, PRECOVENDA, PADRAO)
    VALUES (3, 2, 12, 1500, 'N');
INSERT INTO ESTOQUE (CODPRODUTO, CODUNIDADE, CODFILIAL, QTD) VALUES (3, 1, 1, 30);
INSERT INTO DETALHESPRODUTOS (CODPRODUTO, NOMECOMERCIAL, COMPOSICAO)
    VALUES (3, 'Tinta Laser Max', 'Carbono');
)";

// Encodes a plain 64 by 48 image in memory, with the buffer writing straight into the returned
// bytes. PNG is lossless, so a test can compare a pixel of the displayed photo with the exact
// colour given here.
QByteArray pngOf(const QColor &colour)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

/// A small catalog of products, one with a photo, and both modules connected.
struct Fixture
{
    // Members are destroyed in reverse order, so aux goes before the dm it was built on, and both
    // go before the database. Keep this order when adding members.
    TestDatabase db;
    TDmAssistencia dm;
    std::unique_ptr<TDmAuxiliar> aux;
    ScriptedDialogs dialogs;

    explicit Fixture(TestDatabase::Content content = TestDatabase::Content::SchemaOnly)
        : db(content)
    {
        // Only the bare schema gets the seed rows; the demo content is used as it comes, so tests
        // on it cannot count on the seed's products.
        if (content == TestDatabase::Content::SchemaOnly) {
            db.run(QString::fromUtf8(kSeed));
            // The photo is binary, so it is bound as a parameter rather than written into the SQL
            // script. Product 1 is the only seeded product that gets one.
            fb::execute(db.transaction(),
                        QStringLiteral("INSERT INTO FOTOPRODUTO (CODPRODUTO, FOTO) "
                                       "VALUES (1, :FOTO)"),
                        {{QStringLiteral("FOTO"), pngOf(QColor(0x3A, 0x6E, 0xA5))}});
            // The modules connect for themselves below, and another transaction sees these rows
            // only once they are committed.
            db.transaction().commitRetaining();
        }
        dm.connectTo(db.connectParams());
        // Held by pointer so that it can be constructed here, after dm has connected, and not in
        // the member initialisation.
        aux = std::make_unique<TDmAuxiliar>(dm);
    }
};

} // namespace

class TestProductForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void searchBox_data();
    void searchBox();
    void upDownMoveTheList();
    void informationShowsPricesAndStock();
    void photoWindowFollowsAndCloses();
    void photoVariantsFollowTheRow_data();
    void photoVariantsFollowTheRow();
    void settingChoosesWindow_data();
    void settingChoosesWindow();
    void pickerReturnsProduct();
    void captionKeysClickTheirButtons();
    void screenshots();

private:
    QTemporaryDir m_dir;
};

void TestProductForms::initTestCase()
{
    // QTest runs this before the other test functions, so both variables point into the temporary
    // directory before the first form or module is created.
    QVERIFY(m_dir.isValid());
    qputenv("VELMARO_INI", m_dir.filePath(QStringLiteral("VELMARO.Ini")).toLocal8Bit());
    qputenv("DORVANE_PROGRAM_DIR", m_dir.path().toLocal8Bit());
}

// The key decides how the text gets in: with Return it is typed in the search box, with F5 or F6
// it answers the input dialog that the key opens. The codes are the first grid column from top to
// bottom, so their order and repetitions count.
void TestProductForms::searchBox_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<bool>("notFound");

    const int enter = Qt::Key_Return;
    // Product 2 contains "impressora" but does not begin with it, and product 4 is inactive, which
    // leaves product 1.
    QTest::newRow("word") << enter << "imp" << QStringList{"1"} << false;
    // The order is by description: Cabo, Impressora, then Toner once for each of its units.
    QTest::newRow("empty lists active products")
        << enter << "" << QStringList{"2", "1", "3", "3"} << false; // toner in two units
    // Thirteen characters beginning with 2 carry a reference in the next four, here TN12, which
    // belongs to product 3.
    QTest::newRow("shop bar code") << enter << "2TN1200000001" << QStringList{"3", "3"} << false;
    QTest::newRow("unknown number") << enter << "987654" << QStringList{} << true;
    // This is the bar code of product 4, so the row exists and is rejected for its status alone.
    QTest::newRow("inactive bar code") << enter << "7891000000048" << QStringList{} << true;
    QTest::newRow("code box") << int(Qt::Key_F5) << "3" << QStringList{"3", "3"} << false;
    QTest::newRow("code box, inactive") << int(Qt::Key_F5) << "4" << QStringList{} << true;
    QTest::newRow("reference box") << int(Qt::Key_F6) << "CB01" << QStringList{"2"} << false;
    QTest::newRow("reference box, unknown") << int(Qt::Key_F6) << "XX" << QStringList{} << true;
}

void TestProductForms::searchBox()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(QStringList, codes);
    QFETCH(bool, notFound);

    Fixture f;
    TFPesquisaProd form(f.dm, *f.aux);
    showActive(&form);
    QCOMPARE(form.windowTitle(), QStringLiteral("Produtos"));
    QLineEdit *box = form.searchBox();
    if (key == Qt::Key_Return) {
        box->setText(text);
    } else {
        // The answer has to be queued before the key press, because the dialog opens and is
        // answered within keyClick.
        f.dialogs.answerInput(text);
    }
    QTest::keyClick(box, Qt::Key(key));

    QCOMPARE(gridColumn(form.grid(), 0), codes);
    // Compares the whole list of messages, so a successful search must also show none.
    QCOMPARE(f.dialogs.texts(ScriptedDialogs::Kind::Message),
             notFound ? QStringList{"Produto não cadastrado ou inativado"} : QStringList{});
    // After any search, found or not, the focus stays in the box with its text selected, so the
    // next code typed replaces the last one.
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->selectedText(), box->text());
    if (key == Qt::Key_F5)
        QCOMPARE(f.dialogs.shown().first().caption, QStringLiteral("Pesquisa por Código"));
}

// Checks that the arrow keys move the result list while the focus remains in the search box.
void TestProductForms::upDownMoveTheList()
{
    Fixture f;
    TFPesquisaProd form(f.dm, *f.aux);
    showActive(&form);
    QTest::keyClick(form.searchBox(), Qt::Key_Return);
    data::Dataset &results = *f.aux->QPesquisaProdutos;
    QCOMPARE(results.recNo(), 1);
    // The label counts rows, not products: three active products give four rows because toner
    // appears in two units.
    QCOMPARE(form.countLabel()->text(), QStringLiteral("4 item(ns) encontrado(s)"));
    // Some leftover text is needed to show that moving through the list empties the box.
    form.searchBox()->setText(QStringLiteral("abc"));
    QTest::keyClick(form.searchBox(), Qt::Key_Down);
    QTest::keyClick(form.searchBox(), Qt::Key_Down);
    // Two steps down from record 1 lead to record 3. Records count from 1 and grid rows from 0,
    // hence row 2 below.
    QCOMPARE(results.recNo(), 3);
    QCOMPARE(form.grid()->currentIndex().row(), 2);
    QVERIFY(form.searchBox()->text().isEmpty());
    QTest::keyClick(form.searchBox(), Qt::Key_Up);
    // One step up leads to record 2, which is product 1 in the order 2, 1, 3, 3.
    QCOMPARE(results[QStringLiteral("CODIGO")].asInteger(), 1);
    QCOMPARE(QApplication::focusWidget(), form.searchBox());
}

void TestProductForms::informationShowsPricesAndStock()
{
    Fixture f;
    TFPesquisaProd form(f.dm, *f.aux);
    showActive(&form);
    form.searchBox()->setText(QStringLiteral("toner"));
    QTest::keyClick(form.searchBox(), Qt::Key_Return);

    // keyClick does not return until the modal window closes, so the driver must exist before the
    // key is pressed. A failing QVERIFY or QCOMPARE in the lambda leaves the lambda only, but the
    // test is still marked as failed.
    ModalDriver driver(closing([](QWidget *modal) {
        auto info = qobject_cast<TFInfoProd *>(modal);
        QVERIFY(info);
        QCOMPARE(info->shownValue(QStringLiteral("Pr. Venda")), QStringLiteral("150,00"));
        QCOMPARE(info->shownValue(QStringLiteral("Pr. Compra")), QStringLiteral("90,00"));
        QCOMPARE(info->shownValue(QStringLiteral("Nome Comerc.")),
                 QStringLiteral("Tinta Laser Max"));
        QCOMPARE(gridColumn(info->stockGrid(), 1), (QStringList{"CX", "UN"}));
        // One stock quantity is shown in each unit: 30 single units divided by the factor 12 make
        // 2.5 boxes.
        QCOMPARE(gridColumn(info->stockGrid(), 4), (QStringList{"2,500", "30,000"}));
        // The box shows its own price of 1500 from PRODUTOSUNIDADES, not 12 times 150, which would
        // be 1800.
        QCOMPARE(gridColumn(info->stockGrid(), 3), (QStringList{"1.500,00", "150,00"}));
        QTest::keyClick(info, Qt::Key_Escape);
    }));
    QTest::keyClick(form.searchBox(), Qt::Key_I, Qt::ControlModifier);
    // Without this, the test would pass with none of the checks in the lambda carried out if no
    // window opened.
    QVERIFY(driver.ran());
    QVERIFY(f.dialogs.shown().isEmpty());
}

void TestProductForms::photoWindowFollowsAndCloses()
{
    Fixture f;
    // A QPointer turns null when its object is deleted, so it can be tested after the form in the
    // inner block is gone.
    QPointer<TFFotoProd> photo;
    {
        TFPesquisaProdComFotoA form(f.dm, *f.aux);
        showActive(&form);
        QTest::keyClick(form.searchBox(), Qt::Key_F, Qt::ShiftModifier);
        QVERIFY(!form.photoWindow()); // nothing listed yet

        form.searchBox()->setText(QStringLiteral("imp"));
        QTest::keyClick(form.searchBox(), Qt::Key_Return);
        QTest::keyClick(form.searchBox(), Qt::Key_F, Qt::ShiftModifier);
        photo = form.photoWindow();
        QVERIFY(photo);
        QVERIFY(photo->isVisible());
        // The window must not be modal, since the search box goes on being used while it is open.
        QVERIFY(!photo->isModal());
        QCOMPARE(photo->produto().toInt(), 1);
        QCOMPARE(photo->photo()->image().pixelColor(10, 10), QColor(0x3A, 0x6E, 0xA5));

        form.searchBox()->setText(QStringLiteral("toner"));
        // A new search has to carry the open window along to product 3. That product has no photo,
        // so the earlier picture must be cleared, not left standing beside the wrong product.
        QTest::keyClick(form.searchBox(), Qt::Key_Return);
        QCOMPARE(photo->produto().toInt(), 3);
        QVERIFY(!photo->photo()->hasImage());

        form.btnSair()->click();
        QVERIFY(!f.aux->QPesquisaProdutos->isOpen());
        // Closing may finish only when events are processed, so this waits, and accepts the window
        // as either hidden or already deleted.
        QTRY_VERIFY(!photo || !photo->isVisible());
    }
    // The form has been destroyed by now, and the photo window must not outlive it.
    QVERIFY(!photo);
}

void TestProductForms::photoVariantsFollowTheRow_data()
{
    QTest::addColumn<bool>("side");
    QTest::newRow("A") << true;
    QTest::newRow("B") << false;
}

// Runs the same steps on both variants through their common base class. The list starts on product
// 2 without a photo, moves to product 1 with one, then to product 3 without, so both loading and
// clearing the picture are covered.
void TestProductForms::photoVariantsFollowTheRow()
{
    QFETCH(bool, side);
    Fixture f;
    std::unique_ptr<ProductSearchForm> form;
    if (side) {
        form = std::make_unique<TFPesquisaProdComFotoA>(f.dm, *f.aux);
    } else {
        form = std::make_unique<TFPesquisaProdComFotoB>(f.dm, *f.aux);
    }
    showActive(form.get());
    QVERIFY(form->photo());
    QVERIFY(!form->photo()->hasImage());
    QTest::keyClick(form->searchBox(), Qt::Key_Return); // 2, 1, 3 by description
    QVERIFY(!form->photo()->hasImage());
    QTest::keyClick(form->searchBox(), Qt::Key_Down);
    QVERIFY(form->photo()->hasImage());
    QTest::keyClick(form->searchBox(), Qt::Key_Down);
    QVERIFY(!form->photo()->hasImage());
}

void TestProductForms::settingChoosesWindow_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("window");
    QTest::newRow("S") << "S" << "TFPesquisaProd";
    QTest::newRow("empty") << "" << "TFPesquisaProd";
    QTest::newRow("A") << "A" << "TFPesquisaProdComFotoA";
    QTest::newRow("B") << "B" << "TFPesquisaProdComFotoB";
    // A value that matches no window must open none and show a message instead.
    QTest::newRow("names no window") << "N" << "";
}

void TestProductForms::settingChoosesWindow()
{
    QFETCH(QString, setting);
    QFETCH(QString, window);
    Fixture f;
    // The empty case is stored as NULL, so it stands for a setting that was not filled in.
    fb::execute(f.dm.TSCadSimples(),
                QStringLiteral("UPDATE CONFASSISTENCIA SET PESQUISAPROD = :P"),
                {{QStringLiteral("P"), setting.isEmpty() ? QVariant() : QVariant(setting)}});
    // QConf may still hold the row as read before the update, so it is refreshed before the
    // setting is used.
    f.dm.QConf->refresh();
    QString shown;
    // Records the class name of whatever modal window opens. If none does, the string stays empty,
    // which is what the last data row expects.
    ModalDriver driver(closing([&shown](QWidget *modal) {
        shown = QString::fromLatin1(modal->metaObject()->className());
    }));
    productsearch::showProductSearch(f.dm, *f.aux);
    QCOMPARE(shown, window);
    // Either a window opens or a message appears, never both and never neither.
    QCOMPARE(f.dialogs.texts().isEmpty(), !window.isEmpty());
}

void TestProductForms::pickerReturnsProduct()
{
    Fixture f;
    {
        // The picker starts with a search text that finds something, so the focus is already in
        // the grid and Return takes the current row. Of toner's two rows that is the single unit
        // at 150, not the box at 1500.
        ModalDriver driver(closing([](QWidget *modal) {
            auto picker = qobject_cast<TFBuscaProduto *>(modal);
            QVERIFY(picker);
            QCOMPARE(QApplication::focusWidget(), picker->grid());
            QTest::keyClick(picker->grid(), Qt::Key_Return);
        }));
        const auto chosen = TFBuscaProduto::escolher(f.dm, *f.aux, QStringLiteral("TN12"));
        QVERIFY(chosen);
        QCOMPARE(chosen->codProduto, 3);
        QCOMPARE(chosen->precoVenda, 150.0);
        QCOMPARE(chosen->codUnidade.toInt(), 1);
    }
    {
        // Here the picker starts without a text, the search is typed, and Escape leaves although a
        // row is listed. The result must then be empty and the shared dataset closed.
        ModalDriver driver(closing([](QWidget *modal) {
            auto picker = qobject_cast<TFBuscaProduto *>(modal);
            QTest::keyClicks(picker->searchBox(), QStringLiteral("imp"));
            QTest::keyClick(picker->searchBox(), Qt::Key_Return);
            QTest::keyClick(picker->grid(), Qt::Key_Escape);
        }));
        QVERIFY(!TFBuscaProduto::escolher(f.dm, *f.aux));
        QVERIFY(driver.ran());
        QVERIFY(!f.aux->QPesquisaProdutos->isOpen());
    }
}

void TestProductForms::captionKeysClickTheirButtons()
{
    Fixture f;
    // Each entry builds its window when called, so the windows are not all created at once. The
    // last one is opened directly on product 3.
    const QList<std::function<QWidget *()>> windows{
        [&f] { return new TFPesquisaProd(f.dm, *f.aux); },
        [&f] { return new TFPesquisaProdComFotoA(f.dm, *f.aux); },
        [&f] { return new TFPesquisaProdComFotoB(f.dm, *f.aux); },
        [&f] { return new TFBuscaProduto(f.dm, *f.aux); },
        [&f] { return new TFInfoProd(f.dm, *f.aux, 3); }};
    // Joining the failing keys into one string makes a failed comparison print which ones they
    // are.
    for (const auto &make : windows)
        QCOMPARE(captionKeysNotClicking(make).join(u'|'), QString());
}

// Saves a picture of each window with the demo content, and fails if a picture cannot be saved or
// an expected photo is absent.
void TestProductForms::screenshots()
{
    Fixture f(TestDatabase::Content::Demo);

    TFPesquisaProd plain(f.dm, *f.aux);
    showActive(&plain);
    QTest::keyClick(plain.searchBox(), Qt::Key_Return);
    QVERIFY(!saveScreenshot(&plain, QStringLiteral("TFPesquisaProd")).isEmpty());

    ModalDriver info(closing([](QWidget *modal) {
        QVERIFY(!saveScreenshot(modal, QStringLiteral("TFInfoProd")).isEmpty());
    }));
    QTest::keyClick(plain.searchBox(), Qt::Key_I, Qt::ControlModifier);
    QVERIFY(info.ran());
    // The next forms search through the same dataset in aux, so this one is closed first.
    plain.close();

    for (bool side : {true, false}) {
        std::unique_ptr<ProductSearchForm> form;
        if (side) {
            form = std::make_unique<TFPesquisaProdComFotoA>(f.dm, *f.aux);
        } else {
            form = std::make_unique<TFPesquisaProdComFotoB>(f.dm, *f.aux);
        }
        showActive(form.get());
        QTest::keyClick(form->searchBox(), Qt::Key_Return);
        data::Dataset &results = *f.aux->QPesquisaProdutos;
        // Goes to product 1 by its code, because its position in the demo list is not fixed here.
        // The demo content must contain this product with a photo.
        QVERIFY(results.locate(QStringLiteral("CODIGO"), 1));
        QVERIFY(form->photo()->hasImage());
        QVERIFY(!saveScreenshot(form.get(), side ? QStringLiteral("TFPesquisaProdComFotoA")
                                                 : QStringLiteral("TFPesquisaProdComFotoB"))
                     .isEmpty());
        if (side) {
            QTest::keyClick(form->searchBox(), Qt::Key_F, Qt::ShiftModifier);
            QVERIFY(form->photoWindow()->photo()->hasImage());
            QVERIFY(!saveScreenshot(form->photoWindow(), QStringLiteral("TFFotoProd")).isEmpty());
        }
        form->close();
    }

    ModalDriver picker(closing([](QWidget *modal) {
        QVERIFY(!saveScreenshot(modal, QStringLiteral("TFBuscaProduto")).isEmpty());
    }));
    // The choice is ignored, since the call serves only to open the picker for its picture.
    TFBuscaProduto::escolher(f.dm, *f.aux, QStringLiteral("c"));
    QVERIFY(picker.ran());
}

// The tests show real widgets, so they need the full QApplication that this macro creates.
QTEST_MAIN(TestProductForms)
#include "tst_productforms.moc"
