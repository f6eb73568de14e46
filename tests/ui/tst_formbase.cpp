/*
 * Checks what a window gets from the form base classes: Enter moving the focus, function keys
 * bound to buttons, Escape closing, and placement kept in an INI file. Small subclasses override
 * hooks, so a test can compare default and changed behaviour. init() points VELMARO_INI into a new
 * temporary folder before each test, so a position saved by one test cannot reach the next. The
 * placement tests show, move and then hide or close a form, and read the result from the INI or
 * from a second form with the same name.
 */
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetSteps.h"

#include "platform/system/IniFile.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/FormOpen.h"
#include "platform/ui/MainFormBase.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {

/// A small form: three boxes, a memo, a save button on F6.
class KeyForm : public ui::FormBase
{
public:
    explicit KeyForm(QWidget *parent = nullptr)
        : ui::FormBase(parent)
    {
        auto layout = new QVBoxLayout(this);
        for (QLineEdit *edit : {first, second, third})
            layout->addWidget(edit);
        layout->addWidget(memo);
        layout->addWidget(save);
        bindKey(save, Qt::Key_F6);
    }

    // These initialisers run before the constructor body, so the layout code can use the pointers.
    // Creation order also sets Qt's default tab order, first to second to third, which the Enter
    // test follows.
    QLineEdit *first = new QLineEdit(this);
    QLineEdit *second = new QLineEdit(this);
    QLineEdit *third = new QLineEdit(this);
    QPlainTextEdit *memo = new QPlainTextEdit(this);
    QPushButton *save = new QPushButton(QStringLiteral("Gravar"), this);

    int previewed = 0;
    bool takeEnter = false;
    bool keepOpenOnEscape = false;

protected:
    // Returning true claims the key and stops the form's own Enter handling. Only Key_Return is
    // claimed, not the keypad's Key_Enter, and previewed counts calls whether or not the key is
    // claimed.
    bool formKeyPress(QKeyEvent *event) override
    {
        ++previewed;
        return takeEnter && event->key() == Qt::Key_Return;
    }
    void escapePressed() override
    {
        // The base version does the closing, so leaving out this call is all it takes to stay
        // open.
        if (!keepOpenOnEscape)
            ui::FormBase::escapePressed();
    }
};

// Gives a known starting place, so a test can tell the default (50, 50) from a stored position.
class PlacedForm : public ui::FormBase
{
protected:
    std::optional<QPoint> defaultPosition() const override { return QPoint(50, 50); }
};

// Q_OBJECT gives this class its own meta-object name; without it className() would report the base
// class.
class TFFormaTeste : public ui::FormBase
{
    Q_OBJECT
};

} // namespace

class TestFormBase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void enterMovesToTheNextField();
    void enterTakenByTheFormOrKeptByAMemo();
    void fKeyClicksItsButtonFromAnyField();
    void keysArePreviewedOncePerPress();
    void escapeRejectsUnlessOverridden();
    void mainFormClosesOnEscape();
    void positionStoredOrDefault();
    void sizeableWindowKeepsItsSize();
    void unsavedPositionGoesToStandardError();
    void formNameComesFromObjectOrClassName();
    void formIsOpen();

private:
    // Assigning a new folder in init() deletes the one from the previous test, along with its INI
    // file.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestFormBase::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    qputenv("VELMARO_INI", m_dir->filePath(QStringLiteral("VELMARO.Ini")).toLocal8Bit());
}

void TestFormBase::enterMovesToTheNextField()
{
    KeyForm form;
    showActive(&form);
    form.first->setFocus();
    QTest::keyClick(form.first, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), form.second);
    // The keypad's Enter has its own key code, so it is checked apart from Return.
    QTest::keyClick(form.second, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(QApplication::focusWidget(), form.third);
}

void TestFormBase::enterTakenByTheFormOrKeptByAMemo()
{
    KeyForm form;
    showActive(&form);
    form.takeEnter = true;
    form.first->setFocus();
    QTest::keyClick(form.first, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), form.first);

    form.takeEnter = false;
    form.memo->setFocus();
    QTest::keyClicks(form.memo, QStringLiteral("a"));
    QTest::keyClick(form.memo, Qt::Key_Return);
    QTest::keyClicks(form.memo, QStringLiteral("b"));
    QCOMPARE(QApplication::focusWidget(), form.memo);
    QCOMPARE(form.memo->toPlainText(), QStringLiteral("a\nb"));
}

void TestFormBase::fKeyClicksItsButtonFromAnyField()
{
    KeyForm form;
    // bindKey() added two spaces and the key name to the caption, which was created as plain
    // "Gravar".
    QCOMPARE(form.save->text(), QStringLiteral("Gravar  F6"));
    showActive(&form);
    QSignalSpy clicked(form.save, &QPushButton::clicked);
    form.second->setFocus();
    // One press goes to another field and one to the form itself, which makes two clicks. The
    // later press, with the button disabled, must leave the count at 2.
    QTest::keyClick(form.second, Qt::Key_F6);
    QTest::keyClick(&form, Qt::Key_F6);
    QCOMPARE(clicked.count(), 2);

    form.save->setEnabled(false);
    QTest::keyClick(form.second, Qt::Key_F6);
    QCOMPARE(clicked.count(), 2);

    // A caption that already names its key keeps its own spacing.
    QPushButton billing(QStringLiteral("Faturar F8"));
    form.bindKey(&billing, Qt::Key_F8);
    QCOMPARE(billing.text(), QStringLiteral("Faturar F8"));
}

void TestFormBase::keysArePreviewedOncePerPress()
{
    // A key that the line edit ignores travels up to the form; the form's
    // handler still runs once per press.
    KeyForm form;
    showActive(&form);
    form.first->setFocus();
    QTest::keyClick(form.first, Qt::Key_F9);
    QTest::keyClick(form.first, Qt::Key_F9);
    QCOMPARE(form.previewed, 2);
}

void TestFormBase::escapeRejectsUnlessOverridden()
{
    KeyForm form;
    // exec() blocks, so Escape has to be sent from inside it. When no widget has the focus, the
    // key goes to the dialog itself.
    ModalDriver driver([](QWidget *modal) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : modal,
                        Qt::Key_Escape);
    });
    QCOMPARE(form.exec(), int(QDialog::Rejected));
    QVERIFY(driver.ran());

    KeyForm stays;
    stays.keepOpenOnEscape = true;
    showActive(&stays);
    QTest::keyClick(stays.first, Qt::Key_Escape);
    QVERIFY(stays.isVisible());
}

void TestFormBase::mainFormClosesOnEscape()
{
    ui::MainFormBase window;
    auto edit = new QLineEdit(&window);
    window.setCentralWidget(edit);
    showActive(&window);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
}

void TestFormBase::positionStoredOrDefault()
{
    {
        PlacedForm form;
        form.setObjectName(QStringLiteral("FPosicao"));
        form.show();
        QCOMPARE(form.pos(), QPoint(50, 50));
        form.move(120, 80);
        form.close();
    }
    // After the move to (120, 80), y is stored under TOPO and x under MARGEM, with the object name
    // as the key. This form was not made sizeable, so no LARGURA entry may appear.
    sys::IniFile ini(sys::iniFilePath());
    QCOMPARE(ini.readString(QStringLiteral("TOPO"), QStringLiteral("FPosicao")),
             QStringLiteral("80"));
    QCOMPARE(ini.readString(QStringLiteral("MARGEM"), QStringLiteral("FPosicao")),
             QStringLiteral("120"));
    QVERIFY(!ini.hasKey(QStringLiteral("LARGURA"), QStringLiteral("FPosicao")));

    PlacedForm again;
    again.setObjectName(QStringLiteral("FPosicao"));
    again.show();
    QCOMPARE(again.pos(), QPoint(120, 80));

    // Only one of the two stored: the default place.
    ini.writeString(QStringLiteral("TOPO"), QStringLiteral("FMeia"), QStringLiteral("300"));
    PlacedForm half;
    half.setObjectName(QStringLiteral("FMeia"));
    half.show();
    QCOMPARE(half.pos(), QPoint(50, 50));
}

void TestFormBase::sizeableWindowKeepsItsSize()
{
    {
        ui::FormBase form;
        form.setObjectName(QStringLiteral("FGrande"));
        form.setSizeable(true);
        form.show();
        form.move(100, 120);
        form.resize(640, 420);
        // Hiding is enough to store the geometry; close() is not needed.
        form.hide();
    }
    ui::FormBase again;
    again.setObjectName(QStringLiteral("FGrande"));
    again.setSizeable(true);
    again.show();
    QCOMPARE(again.pos(), QPoint(100, 120));
    QCOMPARE(again.size(), QSize(640, 420));
}

void TestFormBase::unsavedPositionGoesToStandardError()
{
    // The INI's folder is gone: nothing brings it back, and no box holds the close.
    QVERIFY(m_dir->remove());
    // Should an error box be raised after all, it is recorded here instead of blocking the test.
    ScriptedDialogs dialogs;
    // Has to be registered before the close that logs the warning. QTest also fails the test if
    // the expected message never arrives.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^A posição da janela FSumiu não foi "
                                                           "gravada. A pasta .* do arquivo de "
                                                           "configuração não existe.$")));
    PlacedForm form;
    form.setObjectName(QStringLiteral("FSumiu"));
    form.show();
    form.close();
    QVERIFY(dialogs.texts(ScriptedDialogs::Kind::Error).isEmpty());
    QVERIFY(!QFileInfo::exists(QFileInfo(sys::iniFilePath()).absolutePath()));
}

void TestFormBase::formNameComesFromObjectOrClassName()
{
    {
        // No object name is set, so the key comes from the class name without its first T:
        // TFFormaTeste becomes FFormaTeste.
        TFFormaTeste form;
        form.show();
        form.move(33, 44);
        form.hide();
    }
    sys::IniFile ini(sys::iniFilePath());
    QCOMPARE(ini.readInt(QStringLiteral("TOPO"), QStringLiteral("FFormaTeste")), 44);
    QCOMPARE(ini.readInt(QStringLiteral("MARGEM"), QStringLiteral("FFormaTeste")), 33);
}

void TestFormBase::formIsOpen()
{
    QVERIFY(!ui::isFormOpen(nullptr));
    KeyForm form;
    QVERIFY(!ui::isFormOpen(&form));
    form.show();
    QVERIFY(ui::isFormOpen(&form));
    // A visible child of an open form is not itself an open form.
    QVERIFY(!ui::isFormOpen(form.first));
    form.hide();
    QVERIFY(!ui::isFormOpen(&form));
}

QTEST_MAIN(TestFormBase)
#include "tst_formbase.moc"
