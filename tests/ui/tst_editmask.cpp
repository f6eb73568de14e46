/*
 * Checks the conversion of Delphi edit masks to Qt input masks, first as strings, then by typing
 * into a QLineEdit and reading the value back through valueText(). A Delphi mask has three parts
 * split by semicolons: the mask, a 0 or 1 for saving literals, and the blank character.
 */
#include "platform/ui/EditMask.h"

#include <QLineEdit>
#include <QTest>

class TestEditMask : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void converts_data();
    void converts();
    void typedTextAsTheFieldKeepsIt_data();
    void typedTextAsTheFieldKeepsIt();
};

void TestEditMask::converts_data()
{
    QTest::addColumn<QString>("delphi");
    QTest::addColumn<QString>("qt");
    QTest::addColumn<bool>("saveLiterals");

    // Required and optional digits swap symbols: Delphi's 0 becomes Qt's 9 and its 9 becomes Qt's
    // 0. The leading ! is dropped, as in Qt it would switch case conversion off.
    QTest::newRow("date") << "!99/99/9999;1;_" << "00/00/0000;_" << true;
    QTest::newRow("time") << "!90:00;1;_" << "09:99;_" << true;
    QTest::newRow("zip without literals") << "00000\\-000;0;_" << "99999-999;_" << false;
    QTest::newRow("letters upper") << ">LLL-0000;1;_" << ">AAA-9999;_" << true;
    QTest::newRow("alnum and any") << "Aa Cc;1; " << "Nn Xx; " << true;
    QTest::newRow("case off") << "<>ll;1;_" << "!aa;_" << true;
    QTest::newRow("Qt mask letter as literal") << "\\N00;1;_" << "\\N99;_" << true;
    QTest::newRow("delphi blank") << "00_00;1;*" << "99 99;*" << true;
    // Qt starts the blank character at a semicolon, so the escaped one is dropped rather than
    // carried over.
    QTest::newRow("literal semicolon left out") << "0\\;0;1;_" << "99;_" << true;
    QTest::newRow("no mask") << "" << "" << true;
}

void TestEditMask::converts()
{
    QFETCH(QString, delphi);
    QFETCH(QString, qt);
    QFETCH(bool, saveLiterals);
    const ui::InputMask mask = ui::convertEditMask(delphi);
    QCOMPARE(mask.qtMask, qt);
    QCOMPARE(mask.saveLiterals, saveLiterals);
}

void TestEditMask::typedTextAsTheFieldKeepsIt_data()
{
    QTest::addColumn<QString>("delphi");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("value");

    QTest::newRow("date keeps slashes") << "!99/99/9999;1;_" << "25122024" << "25/12/2024";
    QTest::newRow("zip drops the dash") << "00000\\-000;0;_" << "01310100" << "01310100";
    QTest::newRow("phone drops literals") << "(00)0000-0000;0;_" << "1132145678"
                                          << "1132145678";
    // The field displays 25/12/____; the blanks go but both slashes stay, giving 25/12/.
    QTest::newRow("partly typed") << "!99/99/9999;1;_" << "2512" << "25/12/";
}

void TestEditMask::typedTextAsTheFieldKeepsIt()
{
    QFETCH(QString, delphi);
    QFETCH(QString, typed);
    QFETCH(QString, value);
    const ui::InputMask mask = ui::convertEditMask(delphi);
    QLineEdit edit;
    edit.setInputMask(mask.qtMask);
    edit.setCursorPosition(0);
    QTest::keyClicks(&edit, typed);
    QCOMPARE(mask.valueText(edit.displayText()), value);
}

QTEST_MAIN(TestEditMask)
#include "tst_editmask.moc"
