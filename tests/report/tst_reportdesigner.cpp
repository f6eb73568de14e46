/*
 * Drives the report designer through its own widgets with simulated mouse and keys, then checks
 * the template in its document, the scene's selection, the warnings shown and the files on disk.
 * Before each test a fresh folder receives the sample order print, and most tests open a designer
 * on that file and return to or compare with sample::orderPrint(). The helpers turn millimetres in
 * a band into pixels of the view, so the designer has to be shown before they are used. Tests that
 * end with edits often mark the undo stack clean, leaving no unsaved work when the designer goes.
 */
#include "SampleReport.h"
#include "support/ModalDriver.h"
#include "support/Screenshot.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetSteps.h"

#include "platform/report/designer/BandItem.h"
#include "platform/report/designer/BandProperties.h"
#include "platform/report/designer/DataView.h"
#include "platform/report/designer/DesignerDocument.h"
#include "platform/report/designer/DesignerEdits.h"
#include "platform/report/designer/ElementCommands.h"
#include "platform/report/designer/DesignerOutline.h"
#include "platform/report/designer/DesignerScene.h"
#include "platform/report/designer/DesignerSettings.h"
#include "platform/report/designer/DesignerView.h"
#include "platform/report/designer/ElementProperties.h"
#include "platform/report/designer/ElementPalette.h"
#include "platform/report/designer/ExpressionBuilder.h"
#include "platform/report/designer/ExpressionHelp.h"
#include "platform/report/designer/FieldList.h"
#include "platform/report/designer/PageProperties.h"
#include "platform/report/designer/PropertyEditors.h"
#include "platform/report/designer/PropertyPanel.h"
#include "platform/report/designer/ReportDesigner.h"
#include "platform/report/designer/WarningList.h"
#include "platform/report/expr/Expression.h"
#include "platform/report/format/TemplateFile.h"
#include "platform/report/layout/TextMeasure.h"
#include "platform/report/preview/ReportPreview.h"

#include <QtTest>
#include <QtWidgets>

using namespace report;

namespace {

/// Where a point of a band (millimetres) lies on the page's view.
QPoint onPage(ReportDesigner &designer, int band, const QPointF &mm)
{
    // The band item's own coordinates are millimetres; the view then applies its zoom and
    // scrolling. The result is a viewport pixel, good only until the view scrolls or zooms or the
    // band moves, so callers work it out anew for each action. Rounding to a pixel shifts the
    // point slightly, which snapping to the grid takes up again.
    const QPointF scenePos = designer.scene()->bandItem(band)->mapToScene(mm);
    return designer.view()->mapFromScene(scenePos);
}

/// Presses, moves in two steps and releases the left button on \a widget.
void drag(QWidget *widget, const QPoint &from, const QPoint &to,
          Qt::KeyboardModifiers modifiers = {})
{
    QTest::mousePress(widget, Qt::LeftButton, modifiers, from);
    // The half-way move makes the drag start and travel before it reaches its end, as a hand
    // would; a single jump would give the receiver one move to both start and finish on. The
    // modifiers go with the press and the release.
    QTest::mouseMove(widget, from + (to - from) / 2);
    QTest::mouseMove(widget, to);
    QTest::mouseRelease(widget, Qt::LeftButton, modifiers, to);
}

/// Drags an entry of the palette or the field list onto a point of a band.
void dropOnPage(ReportDesigner &designer, QTreeWidget *list, QTreeWidgetItem *entry, int band,
                const QPointF &mm)
{
    // Scrolled into view first, because visualItemRect gives a position in the viewport that
    // scrolling changes.
    list->scrollToItem(entry);
    const QPoint grab = list->visualItemRect(entry).center();
    // The widget that took the press keeps receiving the moves, even with the pointer outside it.
    // The target on the page is therefore carried through global coordinates into those of the
    // list's viewport.
    const QPoint drop = list->viewport()->mapFromGlobal(
            designer.view()->viewport()->mapToGlobal(onPage(designer, band, mm)));
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, grab);
    // 30 pixels sideways is well beyond Qt's usual start distance of 10, so this move turns the
    // press into a drag before the pointer leaves for the page.
    QTest::mouseMove(list->viewport(), grab + QPoint(30, 0));
    QTest::mouseMove(list->viewport(), drop);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, drop);
}

// Sends a plain click before the double click, as a real one begins, so the item is current by the
// time the second event arrives.
void doubleClick(QTreeWidget *tree, QTreeWidgetItem *item)
{
    tree->scrollToItem(item);
    const QPoint at = tree->visualItemRect(item).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
}

// Gives the first band of the kind, or -1 when there is none. Callers that index with the result
// unchecked ask for kinds the sample holds or that they have just added.
int bandIndex(const Template &tpl, BandKind kind)
{
    for (int i = 0; i < int(tpl.bands.size()); ++i) {
        if (tpl.bands[size_t(i)].kind == kind)
            return i;
    }
    return -1;
}

// New and pasted elements are appended, so this is the one just added. The band must hold at least
// one element. The reference points into the template's own list, so a caller that goes on editing
// keeps a copy instead.
const Element &lastElement(const Template &tpl, int band)
{
    return tpl.bands[size_t(band)].elements.back();
}

/// The sample order print open and shown in a designer, over three part
/// lines, with the dialogs scripted.
struct OpenDesigner
{
    // The order of the members matters: the dialogs are scripted and the pipelines filled before
    // the designer is built over them, and as destruction runs in reverse, both outlast it.
    ScriptedDialogs dialogs;
    PipelineSet pipelines = sample::orderData(3);
    ReportDesigner designer;

    explicit OpenDesigner(const QString &path)
        : designer(path, pipelines)
    {
        showActive(&designer);
    }
};

} // namespace

class TstReportDesigner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each row of a data-driven one,
    // so no row sees files that another has written.
    void init()
    {
        // Assigning the new folder destroys the previous QTemporaryDir, which deletes its folder
        // and contents.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // The designer's preferences file is looked for beside this path, as the preferences test
        // confirms. Pointing it into the fresh folder keeps a zoom or grid chosen in one test out
        // of the next, and leaves the user's own settings alone.
        qputenv("VELMARO_INI", m_dir->filePath(QStringLiteral("VELMARO.Ini")).toLocal8Bit());
        m_path = m_dir->filePath(QStringLiteral("OS.rtm"));
        saveTemplate(sample::orderPrint(), m_path);
    }

    void opensMaximisedWithItsCaptionAndSavesToTheSameFile()
    {
        PipelineSet pipelines = sample::orderData(3);
        ReportDesigner designer(m_path, pipelines);
        QCOMPARE(designer.windowTitle(), QStringLiteral("Relatórios"));
        // The window is not shown here, so the maximised state has to come from the constructor.
        // It is one flag among several, hence the mask instead of a comparison.
        QVERIFY(designer.windowState() & Qt::WindowMaximized);
        QCOMPARE(designer.document()->tpl(), sample::orderPrint());
        QVERIFY(designer.save());
        QCOMPARE(loadTemplate(m_path), sample::orderPrint());
        // The backup has to be there after the save even though nothing in the template was
        // modified.
        QVERIFY(QFile::exists(templateBackupPath(m_path)));
    }

    void unreadableTemplateIsReportedAndLeftAsItIs()
    {
        ScriptedDialogs dialogs;
        // Cut off after an opening band tag, with neither element closed. Opening the file for
        // writing empties it first, so nothing remains of the template init saved.
        const QByteArray broken = "<report format=\"1\"><band kind=\"detail\">";
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(broken);
        file.close();
        PipelineSet pipelines;
        ReportDesigner designer(m_path, pipelines);
        // Nothing here would close the dialog, so exec has to return by itself; a designer that
        // opened anyway would hang the test.
        QCOMPARE(designer.exec(), int(QDialog::Rejected));
        QVERIFY(dialogs.lastText().contains(QStringLiteral("termina no meio")));
        QVERIFY(dialogs.lastText().contains(m_path));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compared byte for byte: neither opening nor giving up may rewrite a file that could not
        // be read, since its author may still repair it by hand.
        QCOMPARE(file.readAll(), broken);
    }

    // Goes through one editing session and keeps a copy of the template after each of its four
    // changes. Undo and redo are then checked against those copies, so a step that records too
    // much or too little shows at the exact point where it happens.
    void bandAndFieldAddedMovedResizedUndoneSavedAndReloaded()
    {
        ScriptedDialogs dialogs;
        PipelineSet pipelines = sample::orderData(3);
        ReportDesigner designer(m_path, pipelines);
        // Kept short so that the recovery copy appears within the five seconds QTRY_VERIFY waits
        // by default.
        designer.setRecoveryInterval(50);
        designer.resize(1400, 900);
        showActive(&designer);
        DesignerDocument &document = *designer.document();

        doubleClick(designer.palette(), designer.palette()->entry(BandKind::Summary));
        const int summary = bandIndex(document.tpl(), BandKind::Summary);
        QVERIFY(summary >= 0);
        QCOMPARE(document.tpl().bands[size_t(summary)].name, QStringLiteral("Resumo1"));
        // The band just added becomes the current one, which is what lets later insertions go into
        // it.
        QCOMPARE(designer.scene()->currentBand(), summary);
        const Template withBand = document.tpl();

        // A field dragged from the field list lands where it is dropped, on the grid.
        FieldList *fields = designer.fieldList();
        // The drop point is off the grid on purpose: 20.2 and 2.1 have to come to rest at 20 and
        // 2.
        dropOnPage(designer, fields, fields->item(QStringLiteral("OS"), QStringLiteral("CLIENTE")),
                   summary, QPointF(20.2, 2.1));
        QCOMPARE(document.tpl().bands[size_t(summary)].elements.size(), size_t(1));
        // A copy, because the edits that follow change the element in the document while the test
        // still needs its first geometry.
        Element added = lastElement(document.tpl(), summary);
        QCOMPARE(added.kind, ElementKind::Field);
        QCOMPARE(added.expression, QStringLiteral("OS.CLIENTE"));
        QCOMPARE(added.geometry.topLeft(), QPointF(20, 2));
        QCOMPARE(designer.scene()->selectedElements(),
                 std::vector<ElementRef>({{summary, 0}}));
        const Template withField = document.tpl();

        QWidget *page = designer.view()->viewport();
        const QRectF box = added.geometry;
        // Grabbed at its centre, away from the resize handles, and moved by 10 and 1 mm: the
        // corner goes from (20, 2) to (30, 3) and the size stays.
        drag(page, onPage(designer, summary, box.center()),
             onPage(designer, summary, box.center() + QPointF(10, 1)));
        QCOMPARE(lastElement(document.tpl(), summary).geometry,
                 QRectF(30, 3, box.width(), box.height()));
        const Template moved = document.tpl();

        // Takes the bottom right corner, 5 mm below the top at 3, and lets it go 7 mm below it.
        // The height becomes 7 and the width grows by 15, while the top left corner holds still.
        drag(page, onPage(designer, summary, QPointF(30, 3) + QPointF(box.width(), 5)),
             onPage(designer, summary, QPointF(30, 3) + QPointF(box.width() + 15, 7)));
        QCOMPARE(lastElement(document.tpl(), summary).geometry,
                 QRectF(30, 3, box.width() + 15, 7));
        const Template resized = document.tpl();

        // The shortcuts below are sent to the page, so the mouse work must have left the focus
        // there.
        QVERIFY(designer.view()->hasFocus());
        // Four changes, four undos: resize, move, field and band come off in reverse order. A drag
        // that recorded each mouse move as a step of its own would fail at the first comparison.
        QTest::keyClick(page, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(document.tpl(), moved);
        QTest::keyClick(page, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(document.tpl(), withField);
        QTest::keyClick(page, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(document.tpl(), withBand);
        QTest::keyClick(page, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(document.tpl(), sample::orderPrint());
        // Back at the state that was loaded, the document counts as unmodified although the redo
        // steps are still there.
        QVERIFY(!document.isModified());
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(page, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(document.tpl(), resized);

        const RecoveryCopy &recovery = designer.recoveryCopy();
        QTRY_VERIFY(recovery.exists());
        QCOMPARE(recovery.read(), resized);

        // Saving also removes the recovery copy, so the next designer on this file has nothing to
        // offer. The reject that follows then closes without a question.
        QTest::keyClick(page, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!document.isModified());
        QCOMPARE(loadTemplate(m_path), resized);
        QVERIFY(!recovery.exists());
        designer.reject();
        QVERIFY(dialogs.shown().isEmpty());

        // A second designer reads the file from disk, so what it holds cannot come from the first
        // one's memory.
        ReportDesigner reopened(m_path, pipelines);
        QCOMPARE(reopened.document()->tpl(), resized);
    }

    // Covers the keys that act on the selection, and how their presses are grouped in the undo
    // history.
    void keysMoveResizeCopyPasteAndDelete()
    {
        ScriptedDialogs dialogs;
        PipelineSet pipelines = sample::orderData(3);
        ReportDesigner designer(m_path, pipelines);
        showActive(&designer);
        DesignerDocument &document = *designer.document();
        QUndoStack *history = document.undoStack();
        const int order = bandIndex(document.tpl(), BandKind::Detail);
        // Element 1 of the detail band is the field OS.CLIENTE, named Ordem_2; many tests below
        // use it as their subject.
        const ElementRef client{order, 1};
        // Reads the document afresh at each call, so the same expression gives the geometry before
        // and after an edit.
        auto geometry = [&] {
            return document.tpl().bands[size_t(order)].elements[1].geometry;
        };
        const QRectF start = geometry();
        QWidget *page = designer.view()->viewport();
        QTest::mouseClick(page, Qt::LeftButton, {}, onPage(designer, order, start.center()));
        QCOMPARE(designer.scene()->selectedElements(), std::vector<ElementRef>({client}));

        // A plain arrow moves by 1 mm and one with Ctrl by 0.1 mm: three to the right and one fine
        // step down make (3, 0.1).
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(page, Qt::Key_Right);
        QTest::keyClick(page, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(geometry(), start.translated(3, 0.1));
        QCOMPARE(history->count(), 1); // a row of nudges is one step
        // With Shift the arrow resizes instead: two presses add 2 mm to the width and leave the
        // corner alone. They merge with each other but not with the moves before them, which makes
        // two steps in the history.
        QTest::keyClick(page, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(page, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(geometry(), QRectF(start.topLeft() + QPointF(3, 0.1),
                                    start.size() + QSizeF(2, 0)));
        QCOMPARE(history->count(), 2);
        QTest::keyClick(page, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(geometry(), start.translated(3, 0.1));
        QTest::keyClick(page, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(document.tpl(), sample::orderPrint());

        const size_t before = document.tpl().bands[size_t(order)].elements.size();
        QTest::keyClick(page, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(page, Qt::Key_V, Qt::ControlModifier);
        // A live reference to the band's list. It and the reference to the copy are read before
        // Delete takes the pasted element away again.
        const std::vector<Element> &elements = document.tpl().bands[size_t(order)].elements;
        QCOMPARE(elements.size(), before + 1);
        const Element &copy = elements.back();
        QCOMPARE(copy.expression, QStringLiteral("OS.CLIENTE"));
        // Pasted 2 mm to the right and 2 mm down, so the copy does not hide the original, and
        // under a name of its own, since the two lie in the same band.
        QCOMPARE(copy.geometry, start.translated(2, 2));
        QVERIFY(copy.name != elements[1].name);
        // The old count is the index of the new last element: the paste selects what it added, so
        // the Delete below removes the copy and not the original.
        QCOMPARE(designer.scene()->selectedElements(),
                 std::vector<ElementRef>({{order, int(before)}}));
        QTest::keyClick(page, Qt::Key_Delete);
        QCOMPARE(document.tpl(), sample::orderPrint());

        // Select all reaches across the bands, so the expected number is summed over the whole
        // template.
        QTest::keyClick(page, Qt::Key_A, Qt::ControlModifier);
        size_t all = 0;
        for (const Band &band : document.tpl().bands)
            all += band.elements.size();
        QCOMPARE(designer.scene()->selectedElements().size(), all);
        // With something selected, Escape lets go of it and the window stays. Pressed with nothing
        // selected it closes the designer, as the closing test relies on.
        QTest::keyClick(page, Qt::Key_Escape);
        QVERIFY(designer.scene()->selectedElements().empty());
        QVERIFY(designer.isVisible());
        QVERIFY(dialogs.shown().isEmpty());
    }

    // A line edit and a spin box have an undo of their own, which could swallow Ctrl+Z. This
    // checks that the keys reach the designer's history from inside a box, and that text being
    // typed still comes first.
    void undoAndRedoWorkFromAPropertyBox()
    {
        OpenDesigner open(m_path);
        ReportDesigner &designer = open.designer;
        DesignerDocument &document = *designer.document();
        const int order = bandIndex(document.tpl(), BandKind::Detail);
        auto client = [&]() -> const Element & {
            return document.tpl().bands[size_t(order)].elements[1];
        };
        const Element start = client();
        QWidget *page = designer.view()->viewport();
        QTest::mouseClick(page, Qt::LeftButton, {},
                          onPage(designer, order, start.geometry.center()));
        // Puts a step from the page beneath the one typed in the box, so undoing from the box has
        // to go back past the box's own change.
        QTest::keyClick(page, Qt::Key_Right);
        const Template moved = document.tpl();

        ElementProperties *properties = designer.propertyPanel()->elementProperties();
        QLineEdit *edit = properties->expressionEdit()->lineEdit();
        edit->setFocus();
        // Focus may arrive only after events have been handled, so it is waited for before keys
        // are sent.
        QTRY_VERIFY(edit->hasFocus());
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("UPPER(OS.CLIENTE)"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(client().expression, QStringLiteral("UPPER(OS.CLIENTE)"));
        const Template typed = document.tpl();

        // The designer's history, from the box that made the change.
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(document.tpl(), moved);
        // The box has to follow the history too; a text left over from the undone change could be
        // taken again when the focus moves on.
        QCOMPARE(edit->text(), QStringLiteral("OS.CLIENTE"));
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(document.tpl(), sample::orderPrint());
        QTest::keyClick(edit, Qt::Key_Y, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(document.tpl(), typed);
        QCOMPARE(edit->text(), QStringLiteral("UPPER(OS.CLIENTE)"));
        // Refilling the box after an undo must not cost it the focus, or a second Ctrl+Z would go
        // elsewhere.
        QVERIFY(edit->hasFocus());

        // Typing not yet taken is undone in the box first, then the history.
        edit->end(false);
        QTest::keyClicks(edit, QStringLiteral(" & 'x'"));
        // No Return was pressed, so the template is still the one in typed. This first undo ends
        // at the text the box had before the typing; with nothing left to undo there, the next one
        // takes back the change to the document.
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("UPPER(OS.CLIENTE)"));
        QCOMPARE(document.tpl(), typed);
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(document.tpl(), moved);

        // A number box: a value typed and taken is one step, undone from the box.
        QDoubleSpinBox *width = properties->geometryBox(2);
        // The geometry boxes are numbered: 0 is the left edge, 1 the top and 2 the width.
        width->setFocus();
        width->selectAll();
        QTest::keyClicks(width, QStringLiteral("55"));
        QTest::keyClick(width, Qt::Key_Return);
        QCOMPARE(client().geometry.width(), 55.0);
        QTest::keyClick(width, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(document.tpl(), moved);
        QCOMPARE(width->value(), start.geometry.width());
        QVERIFY(open.dialogs.shown().isEmpty());
        // The move from the beginning is still in place. Marking the stack clean makes the present
        // state count as saved.
        document.undoStack()->setClean();
    }

    // Selects two fields that agree in some properties and differ in others. A property they do
    // not share is shown as blank, and editing one property must not carry the first field's other
    // values over to the second.
    void severalElementsShowWhatTheyShareAndTakeOnlyWhatChanges()
    {
        OpenDesigner open(m_path);
        ReportDesigner &designer = open.designer;
        DesignerDocument &document = *designer.document();
        const int order = bandIndex(document.tpl(), BandKind::Detail);
        auto element = [&](int index) -> const Element & {
            return document.tpl().bands[size_t(order)].elements[size_t(index)];
        };
        const ElementRef client{order, 1};
        const ElementRef equipment{order, 5};
        // Pins the sample's layout: if its elements were reordered, the test would stop here
        // instead of at some puzzling value later on.
        QCOMPARE(element(5).expression, QStringLiteral("OS.EQUIPAMENTO"));
        QWidget *page = designer.view()->viewport();
        ElementProperties *properties = designer.propertyPanel()->elementProperties();

        // One of them wraps its text: click the box with only that one selected.
        QTest::mouseClick(page, Qt::LeftButton, {},
                          onPage(designer, order, element(1).geometry.center()));
        QTest::mouseClick(properties->wordWrapBox(), Qt::LeftButton);
        // One field now wraps and the other does not, which gives the half-checked state expected
        // once both are selected.
        QVERIFY(element(1).wordWrap);
        QTest::mouseClick(page, Qt::LeftButton, Qt::ControlModifier,
                          onPage(designer, order, element(5).geometry.center()));
        QCOMPARE(designer.scene()->selectedElements(),
                 std::vector<ElementRef>({client, equipment}));
        const Template before = document.tpl();
        // Taken after the setup's own step, so the counts below measure only what is done with
        // both fields selected.
        const int steps = document.undoStack()->count();

        QLineEdit *expression = properties->expressionEdit()->lineEdit();
        QCOMPARE(expression->text(), QString());
        QCOMPARE(expression->placeholderText(), QStringLiteral("(vários valores)"));
        // Both fields start at 30 mm and are 100 mm wide, so those boxes show the value. Their
        // tops differ, so that box is empty: a number there would claim something untrue of one of
        // them.
        QCOMPARE(properties->geometryBox(0)->text(), QStringLiteral("30,00 mm"));
        QCOMPARE(properties->geometryBox(1)->text(), QString());
        QCOMPARE(properties->geometryBox(2)->text(), QStringLiteral("100,00 mm"));
        QCOMPARE(properties->wordWrapBox()->checkState(), Qt::PartiallyChecked);

        // Passing through the boxes changes nothing.
        const std::initializer_list<QWidget *> boxes{expression, properties->geometryBox(1),
                                                    properties->geometryBox(0)};
        // Tabbing out of a box ends its editing. Two of these boxes are blank because the values
        // differ, and taking such a blank as input would wipe the expressions or tops of both
        // fields. The left edge stands for the shared case.
        for (QWidget *box : boxes) {
            box->setFocus();
            QTRY_VERIFY(box->hasFocus());
            QTest::keyClick(box, Qt::Key_Tab);
        }
        QCOMPARE(document.tpl(), before);
        QCOMPARE(document.undoStack()->count(), steps);

        // A value typed goes to both, and only that value: typed equal to the
        // first one's, it still reaches the other.
        NumberBox *top = properties->geometryBox(1);
        top->setFocus();
        // The box is blank, so there is nothing to select and replace before typing.
        QTest::keyClicks(top, QStringLiteral("0"));
        QTest::keyClick(top, Qt::Key_Return);
        QCOMPARE(element(1).geometry.top(), 0.0);
        QCOMPARE(element(5).geometry.top(), 0.0);
        QCOMPARE(element(5).expression, QStringLiteral("OS.EQUIPAMENTO"));
        // Compared with the template from before, since left edges and expressions have to come
        // through the change of the top untouched.
        QCOMPARE(element(1).geometry.left(),
                 before.bands[size_t(order)].elements[1].geometry.left());
        // Two elements changed, one step recorded, so a single undo takes the value back from
        // both.
        QCOMPARE(document.undoStack()->count(), steps + 1);
        QCOMPARE(top->text(), QStringLiteral("0,00 mm"));

        // Clicked while half checked, the box turns on for both instead of clearing the one that
        // had it.
        QTest::mouseClick(properties->wordWrapBox(), Qt::LeftButton);
        QVERIFY(element(1).wordWrap && element(5).wordWrap);
        QCOMPARE(properties->wordWrapBox()->checkState(), Qt::Checked);
        QCOMPARE(document.undoStack()->count(), steps + 2);
        QVERIFY(open.dialogs.shown().isEmpty());
        document.undoStack()->setClean();
    }

    // An element may not hang out to the right of its band, and a band has to grow when something
    // is put down across its bottom edge. Both are checked for a drop from the field list and for
    // a drag on the page.
    void whatIsDroppedOrDraggedLiesWithinItsBand()
    {
        OpenDesigner open(m_path);
        ReportDesigner &designer = open.designer;
        DesignerDocument &document = *designer.document();
        const int footer = bandIndex(document.tpl(), BandKind::PageFooter);
        // A live reference, so band.height below is the height after the drop. The two numbers
        // that follow are copies of the state before it.
        const Band &band = document.tpl().bands[size_t(footer)];
        const double height = band.height;
        const double width = designer.scene()->bandItem(footer)->width();
        // The footer comes low on the page and may be scrolled out of sight, where a drop would
        // miss the view.
        designer.view()->ensureVisible(designer.scene()->bandItem(footer)->sceneBoundingRect());

        // Dropped at the band's bottom right corner: pulled in from the right,
        // and the band grows under it, in one step.
        FieldList *fields = designer.fieldList();
        dropOnPage(designer, fields, fields->item(QStringLiteral("OS"), QStringLiteral("CLIENTE")),
                   footer, QPointF(width - 2, height - 1));
        const Element dropped = band.elements.back();
        QCOMPARE(dropped.expression, QStringLiteral("OS.CLIENTE"));
        // Let go 2 mm from the right edge, the field does not fit and is shifted left until its
        // right side meets the edge. Its top stays where it was dropped, 1 mm above the old
        // bottom, so the band's height has to become the field's bottom.
        QCOMPARE(dropped.geometry.right(), width);
        QCOMPARE(dropped.geometry.top(), height - 1);
        QCOMPARE(band.height, dropped.geometry.bottom());
        QCOMPARE(designer.scene()->bandItem(footer)->height(), band.height);
        // One undo has to take back the field and the band's growth together; otherwise the
        // template would not equal the sample again.
        QTest::keyClick(designer.view()->viewport(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(document.tpl(), sample::orderPrint());

        // Dragged down past the band's bottom by the mouse: the band grows too.
        const int order = bandIndex(document.tpl(), BandKind::Detail);
        const Element client = document.tpl().bands[size_t(order)].elements[1];
        const double orderHeight = document.tpl().bands[size_t(order)].height;
        QWidget *page = designer.view()->viewport();
        QTest::mouseClick(page, Qt::LeftButton, {},
                          onPage(designer, order, client.geometry.center()));
        // The centre goes to 1 mm above the band's bottom, which leaves the lower half sticking
        // out. A box 5 mm tall would end about 1.5 mm below the edge before snapping. The drop
        // point is still inside the band, so the field does not change bands.
        const QPointF to(client.geometry.center().x(), orderHeight - 1);
        drag(page, onPage(designer, order, client.geometry.center()), onPage(designer, order, to));
        const Element moved = document.tpl().bands[size_t(order)].elements[1];
        QVERIFY(moved.geometry.bottom() > orderHeight);
        QCOMPARE(document.tpl().bands[size_t(order)].height, moved.geometry.bottom());
        QTest::keyClick(page, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(document.tpl(), sample::orderPrint());
        QVERIFY(open.dialogs.shown().isEmpty());
    }

    void draggedEdgesComeToRestOnAlignmentGuides()
    {
        OpenDesigner open(m_path);
        ReportDesigner &designer = open.designer;
        designer.scene()->setSnap(false); // the guides alone, off the grid
        const int order = bandIndex(designer.document()->tpl(), BandKind::Detail);
        // Returns a copy of the element as it is at that moment, so start keeps the geometry from
        // before the drag.
        auto situation = [&] {
            return designer.document()->tpl().bands[size_t(order)].elements[6];
        };
        QCOMPARE(situation().text, QStringLiteral("Situação:"));
        const QRectF start = situation().geometry;
        // Its left edge dragged to 0,6 mm of the fields' left edge (30 mm).
        const QPointF grab = start.center();
        // Moves the left edge to 30.6 mm and the top by 0.2 mm, close to the alignment lines but
        // not on them. With the grid off, an exact 30 at the end can only come from a guide.
        const QPointF to = grab + QPointF(30.6 - start.left(), 0.2);
        QWidget *page = designer.view()->viewport();
        // Spelled out instead of calling drag, because the guides are there only while the button
        // is held and have to be looked at before the release.
        QTest::mousePress(page, Qt::LeftButton, {}, onPage(designer, order, grab));
        QTest::mouseMove(page, onPage(designer, order, (grab + to) / 2));
        QTest::mouseMove(page, onPage(designer, order, to));
        QCOMPARE(designer.scene()->verticalGuide(), std::optional<double>(30));
        // The guides are in scene coordinates, so the height within the band, 6 mm, is added to
        // the band's own position on the page.
        QCOMPARE(designer.scene()->horizontalGuide(),
                 std::optional<double>(designer.scene()->bandItem(order)->scenePos().y() + 6));
        QTest::mouseRelease(page, Qt::LeftButton, {}, onPage(designer, order, to));
        // Both edges settled: the left at 30 instead of 30.6, and the top back at its old value
        // instead of 0.2 mm lower.
        QCOMPARE(situation().geometry, QRectF(QPointF(30, start.top()), start.size()));
        QVERIFY(!designer.scene()->verticalGuide());
        designer.document()->undoStack()->setClean();
    }

    // An element's place in its band's list is its place in the stack, so the stacking keys are
    // checked by where the element ends up in that list. The lock is then tried against moving,
    // resizing and dragging.
    void stackingAndLockByKeys()
    {
        OpenDesigner open(m_path);
        ReportDesigner &designer = open.designer;
        DesignerDocument &document = *designer.document();
        QWidget *page = designer.view()->viewport();
        // Read anew through this reference after each key, while the copy in frame serves to
        // recognise the box wherever it has gone.
        const std::vector<Element> &header = document.tpl().bands[0].elements;
        QCOMPARE(header.front().kind, ElementKind::Box);
        const Element frame = header.front();
        // Selected directly, because a click inside the frame could find a text that prints over
        // it.
        designer.scene()->select(Selection{0, {{0, 0}}});
        // With Shift the element goes the whole way, here to the end of the list, which is the
        // front. Without Shift it goes one place at a time.
        QTest::keyClick(page, Qt::Key_PageUp, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(header.back(), frame);
        QCOMPARE(designer.scene()->selectedElements(),
                 std::vector<ElementRef>({{0, int(header.size()) - 1}}));
        // In front of the other boxes, but texts print over boxes: a click on
        // the shop's name still finds the name.
        ElementItem *name = designer.scene()->elementAt(
                designer.scene()->bandItem(0)->mapToScene(QPointF(60, 5)));
        // The name was at index 1; with the frame gone from index 0 to the end, it has moved down
        // to 0.
        QCOMPARE(name->ref(), ElementRef({0, 0}));
        // One place back from the front is the last index but one. The next key, with Shift,
        // returns it to index 0, and so to the sample's order.
        QTest::keyClick(page, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(header[header.size() - 2], frame);
        QTest::keyClick(page, Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(document.tpl(), sample::orderPrint());
        // The three stacking keys stay three steps: unlike arrow nudges they do not merge, so each
        // can be undone by itself.
        QCOMPARE(document.undoStack()->count(), 3);
        QTest::keyClick(page, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(header[header.size() - 2], frame);

        // A locked element stays where it is under the keys and the mouse.
        document.undoStack()->setIndex(0);
        const int order = bandIndex(document.tpl(), BandKind::Detail);
        const QRectF client = document.tpl().bands[size_t(order)].elements[1].geometry;
        QTest::mouseClick(page, Qt::LeftButton, {}, onPage(designer, order, client.center()));
        // Ctrl+L switches the lock on and, pressed again below, off. In between, the arrow, the
        // arrow with Shift and a drag of (20, 3) mm must all leave the geometry as it was.
        QTest::keyClick(page, Qt::Key_L, Qt::ControlModifier);
        QVERIFY(document.tpl().bands[size_t(order)].elements[1].locked);
        QTest::keyClick(page, Qt::Key_Right);
        QTest::keyClick(page, Qt::Key_Right, Qt::ShiftModifier);
        drag(page, onPage(designer, order, client.center()),
             onPage(designer, order, client.center() + QPointF(20, 3)));
        QCOMPARE(document.tpl().bands[size_t(order)].elements[1].geometry, client);
        designer.save();
        // Read back from disk, to show that the lock is part of the file and not just a state of
        // the designer.
        QVERIFY(loadTemplate(m_path).bands[size_t(order)].elements[1].locked);
        QTest::keyClick(page, Qt::Key_L, Qt::ControlModifier);
        // The same key that did nothing under the lock now moves the field by 1 mm, which shows
        // that the lock had stopped it and not a lost selection or focus.
        QTest::keyClick(page, Qt::Key_Right);
        QCOMPARE(document.tpl().bands[size_t(order)].elements[1].geometry,
                 client.translated(1, 0));
        document.undoStack()->setClean();
    }

    // Keeps the outline and the page in step both ways: choosing in one selects in the other, and
    // a change to the template renews the outline's entries.
    void outlineAndPageSelectTogether()
    {
        OpenDesigner open(m_path);
        ReportDesigner &designer = open.designer;
        DesignerDocument &document = *designer.document();
        DesignerOutline *outline = designer.outline();
        QCOMPARE(outline->topLevelItemCount(), int(document.tpl().bands.size()));
        const int order = bandIndex(document.tpl(), BandKind::Detail);
        QCOMPARE(outline->elementEntry({order, 1})->text(0),
                 QStringLiteral("Campo Ordem_2: OS.CLIENTE"));

        // Ctrl+2 goes to the outline; its selection is the page's.
        QTest::keyClick(designer.view()->viewport(), Qt::Key_2, Qt::ControlModifier);
        QTRY_VERIFY(outline->hasFocus());
        // Making an entry current replaces the selection, while setSelected below adds to it.
        outline->setCurrentItem(outline->elementEntry({order, 1}));
        QCOMPARE(designer.scene()->selectedElements(), std::vector<ElementRef>({{order, 1}}));
        outline->elementEntry({0, 1})->setSelected(true);
        // The element of band 0 was chosen last but comes first: the selection is given in the
        // template's order, not in the order of choosing.
        QCOMPARE(designer.scene()->selectedElements(),
                 std::vector<ElementRef>({{0, 1}, {order, 1}}));
        // Now the other way round, from the page to the outline, where the two entries selected
        // before have to be let go.
        designer.scene()->select(Selection{order, {{order, 3}}});
        QCOMPARE(outline->selectedItems(),
                 QList<QTreeWidgetItem *>{outline->elementEntry({order, 3})});

        // The keys of the selection work from the outline; the outline follows the change.
        const size_t count = document.tpl().bands[size_t(order)].elements.size();
        QTest::keyClick(outline, Qt::Key_Delete);
        QCOMPARE(document.tpl().bands[size_t(order)].elements.size(), count - 1);
        // The entries are looked up again after each change and not kept, as the outline may have
        // built new ones.
        QCOMPARE(outline->bandEntry(order)->childCount(), int(count - 1));
        QTest::keyClick(outline, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(document.tpl(), sample::orderPrint());
        QCOMPARE(outline->bandEntry(order)->childCount(), int(count));
    }

    // Shows the first record's values in place of the expressions, then provokes a text that does
    // not fit. The warnings already in the list serve as a baseline, so that just the new one is
    // looked at.
    void dataViewShowsTheFirstRecordsAndCutTextsAreListed()
    {
        OpenDesigner open(m_path);
        ReportDesigner &designer = open.designer;
        DesignerDocument &document = *designer.document();
        DesignerScene *scene = designer.scene();
        QWidget *page = designer.view()->viewport();
        const int order = bandIndex(document.tpl(), BandKind::Detail);
        QVERIFY(!scene->showsData());
        QTest::keyClick(page, Qt::Key_D, Qt::ControlModifier);
        QVERIFY(scene->showsData());
        QVERIFY(designer.dataViewAction()->isChecked());
        // A second view of the same data, independent of the designer's, asked directly what an
        // element shows.
        DataView data(open.pipelines, m_dir->path());
        data.refresh();
        const Template &tpl = document.tpl();
        auto shown = [&](int band, int index) {
            return data.shown(tpl.bands[size_t(band)].elements[size_t(index)],
                              tpl.bands[size_t(band)], tpl);
        };
        QCOMPARE(shown(order, 1).text, QStringLiteral("Maria Aparecida dos Santos"));
        QCOMPARE(shown(order, 3).text, QStringLiteral("28/12/2026 09:15"));
        // The order's bar code is the last element of the first band, which the next check
        // confirms before its drawing is examined.
        const int code = int(tpl.bands[0].elements.size()) - 1;
        QCOMPARE(tpl.bands[0].elements[size_t(code)].kind, ElementKind::Barcode);
        // A bar code is drawn as many separate bars, so more than ten boxes mean real bars and not
        // just a frame or a placeholder.
        QVERIFY(shown(0, code).drawing.boxes.size() > 10); // the order's code drawn

        // Narrowed, the customer's name no longer fits: marked and listed.
        // The sample's signature lines reach past their band's bottom.
        WarningList *list = designer.warningList();
        const QStringList before = list->texts();
        // The sample has two warnings of its own. The list with one added or taken away is
        // compared with these below.
        QCOMPARE(before.size(), 2);
        QVERIFY(before.front().endsWith(QStringLiteral("sai da banda e imprime sobre a seguinte")));
        const QRectF client = tpl.bands[size_t(order)].elements[1].geometry;
        QTest::mouseClick(page, Qt::LeftButton, {}, onPage(designer, order, client.center()));
        ElementProperties *properties = designer.propertyPanel()->elementProperties();
        NumberBox *width = properties->geometryBox(2);
        width->setFocus();
        width->selectAll();
        QTest::keyClicks(width, QStringLiteral("25"));
        QTest::keyClick(width, Qt::Key_Return);
        // Narrowed, the name breaks into lines and its band grows, as the report prints it.
        QCOMPARE(list->texts(), before);
        // Told to cut with an ellipsis instead, it is marked and listed.
        ChoiceBox *fit = properties->fitBox();
        fit->setCurrentIndex(fit->findData(int(TextFit::Ellipsis)));
        // Qt sends activated only when the user picks an entry, not when code sets the index. Sent
        // by hand, it makes the panel take the new value.
        Q_EMIT fit->activated(fit->currentIndex());
        QCOMPARE(tpl.bands[size_t(order)].elements[1].fit, TextFit::Ellipsis);
        // The new warning goes to the front, so the first entry is the cut text and the remaining
        // ones have to equal the baseline.
        const QStringList cut = list->texts().mid(0, 1);
        QCOMPARE(list->texts().mid(1), before);
        QVERIFY2(cut.front().startsWith(
                         QStringLiteral("Campo Ordem_2 (banda Ordem): “Maria Aparecida dos "
                                        "Santos” não cabe; imprime “Maria Apar")),
                 qPrintable(cut.front()));
        // The element on the page carries the same words as its entry in the list.
        QCOMPARE(scene->elementItem({order, 1})->warning(), cut.front());
        // Undone from the width box, though the change came from another box: the last step is the
        // way of fitting, so the field may grow again while its width stays at 25 mm.
        QTest::keyClick(width, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(list->texts(), before);
        QVERIFY(scene->elementItem({order, 1})->warning().isEmpty());
        QCOMPARE(tpl.bands[size_t(order)].elements[1].fit, TextFit::Grow);

        QTest::keyClick(page, Qt::Key_D, Qt::ControlModifier);
        QVERIFY(!scene->showsData());
        document.undoStack()->setClean();
    }

    // The warnings seen while editing go by the first records, so a text cut further down the data
    // stays unnoticed there. Ctrl+Shift+D runs the report over the whole data, and this test sets
    // up a text that only such a run can find.
    void theWholeDataIsCheckedOnRequest()
    {
        ScriptedDialogs dialogs;
        PipelineSet pipelines = sample::orderData(8);
        ReportDesigner designer(m_path, pipelines);
        showActive(&designer);
        DesignerDocument &document = *designer.document();
        const int parts = bandIndex(document.tpl(), BandKind::SubDetail);
        // The parts' description cut with an ellipsis, just wide enough for the first part.
        Element description = document.tpl().bands[size_t(parts)].elements[0];
        QCOMPARE(description.expression, QStringLiteral("Produtos.DESCRICAO"));
        TextMeasure measure;
        description.fit = TextFit::Ellipsis;
        // As wide as the first part's description plus 1.2 mm to spare, rounded the way the
        // designer rounds. The first part fits, while the wider description of item 3 does not.
        description.geometry.setWidth(
                edits::roundMm(measure.width(TextMeasure::toFont(description.font),
                                             QStringLiteral("Fonte ATX 500W (item 1)"))
                               + 1.2));
        // Pushed as a command straight onto the document, with no widget in between. The positions
        // and the new elements go in pairs, here one of each.
        document.push(new ChangeElements(document, QStringLiteral("Estreitar"), {{parts, 0}},
                                         {description}));
        WarningList *list = designer.warningList();
        const QStringList firstRecords = list->texts();
        // Before the full run nothing may be said about this element; otherwise finding the text
        // afterwards would prove little.
        for (const QString &text : firstRecords)
            QVERIFY2(!text.contains(QStringLiteral("Pecas_1")), qPrintable(text));

        QTest::keyClick(designer.view()->viewport(), Qt::Key_D,
                        Qt::ControlModifier | Qt::ShiftModifier);
        // The run's message names the element, its band, the page and the full text, unlike the
        // shorter notice that comes from the first record.
        const QString cut = QStringLiteral("Texto cortado em \"Pecas_1\" da banda \"Pecas\", "
                                           "página 1: \"Memória DDR4 8GB (item 3)\"");
        QVERIFY2(list->texts().contains(cut), qPrintable(list->texts().join(QLatin1Char('\n'))));
        QVERIFY(designer.scene()->elementItem({parts, 0})->warning().contains(cut));
        // A change makes the run's findings stale: they go until the next check.
        designer.scene()->select(Selection{parts, {{parts, 0}}});
        // The nudge does not alter the text or the width, yet the finding has to go, as the run it
        // came from was over another state of the template.
        QTest::keyClick(designer.view()->viewport(), Qt::Key_Right);
        QVERIFY(!list->texts().contains(cut));
        QVERIFY(dialogs.shown().isEmpty());
        document.undoStack()->setClean();
    }

    // Whether a bar code can be drawn depends on its data as well as on its type, so the same
    // expression is tried under two types.
    void aBarCodeItsSymbologyRefusesIsListedBeforePrinting()
    {
        OpenDesigner open(m_path);
        ReportDesigner &designer = open.designer;
        const Band &header = designer.document()->tpl().bands.front();
        const int code = int(header.elements.size()) - 1;
        QCOMPARE(header.elements[size_t(code)].kind, ElementKind::Barcode);
        designer.scene()->select(Selection{0, {{0, code}}});
        const QStringList before = designer.warningList()->texts();
        ElementProperties *properties = designer.propertyPanel()->elementProperties();
        ExpressionEdit *data = properties->expressionEdit();
        data->lineEdit()->setFocus();
        data->lineEdit()->selectAll();
        // Gives the code a customer's name for data, with letters and spaces in it.
        QTest::keyClicks(data->lineEdit(), QStringLiteral("OS.CLIENTE"));
        QTest::keyClick(data->lineEdit(), Qt::Key_Return);
        QCOMPARE(designer.warningList()->texts(), before); // Code 128 takes any text
        ChoiceBox *type = properties->barcodeBox();
        type->setFocus();
        type->setCurrentIndex(type->findData(int(BarcodeType::Ean13)));
        // Sent by hand, as setting the index from code does not count as the user's choice.
        Q_EMIT type->activated(type->currentIndex());
        QCOMPARE(header.elements[size_t(code)].barcode, BarcodeType::Ean13);
        const QStringList after = designer.warningList()->texts();
        QCOMPARE(after.size(), before.size() + 1);
        // One entry more than before, placed first, and quoting the value that was refused, so the
        // user can tell data from template as the cause.
        QVERIFY2(after.front().contains(QStringLiteral("Código de barras inválido: "))
                         && after.front().contains(QStringLiteral("(Maria Aparecida dos Santos)")),
                 qPrintable(after.front()));
        QCOMPARE(designer.scene()->elementItem({0, code})->warning(), after.front());
        designer.document()->undoStack()->setClean();
    }

    // Tries the dialog by itself, without a designer. It starts from an empty expression, with OS
    // as the pipeline that names refer to, and the data view supplies the first record for the
    // verdict.
    void expressionBuilderPutsFieldsAndFunctionsAtTheCursor()
    {
        PipelineSet pipelines = sample::orderData(3);
        DataView data(pipelines, m_dir->path());
        data.refresh();
        ExpressionBuilder builder(QString(), pipelines, &data, QStringLiteral("OS"));
        showActive(&builder);
        QTreeWidget *entries = builder.entries();
        // The entries lie below group nodes, hence the recursive search. Without a match it gives
        // null; nothing would then be current, and the help text checked next would not be the
        // expected one.
        auto find = [entries](const QString &text) {
            const QList<QTreeWidgetItem *> found
                    = entries->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
            return found.isEmpty() ? nullptr : found.front();
        };
        entries->setFocus();
        entries->setCurrentItem(find(QStringLiteral("UPPER(texto)")));
        QVERIFY(builder.help().contains(QStringLiteral("maiúsculas")));
        QTest::keyClick(entries, Qt::Key_Return);
        // The function goes in with its brackets and the cursor stays between them. That is why
        // the field inserted next lands inside, making UPPER(OS.CLIENTE), and not behind.
        QCOMPARE(builder.expression(), QStringLiteral("UPPER()"));
        QVERIFY(builder.edit()->hasFocus());
        // check returns the error's text, and an empty string for an expression it accepts. Empty
        // brackets are refused here, so the half-built expression is still an error.
        QVERIFY(!Expression::check(builder.expression()).isEmpty());
        entries->setCurrentItem(find(QStringLiteral("CLIENTE")));
        QVERIFY(builder.help().contains(QStringLiteral("Campo do pipeline OS: texto")));
        QTest::keyClick(entries, Qt::Key_Return);
        QCOMPARE(builder.expression(), QStringLiteral("UPPER(OS.CLIENTE)"));
        // Once the expression is complete, the verdict is its value for the first record, in
        // capitals because of UPPER.
        QCOMPARE(builder.verdict(),
                 QStringLiteral("Para o primeiro registro: MARIA APARECIDA DOS SANTOS"));
        // A bare name is looked up in the pipeline given to the dialog, so the message speaks of
        // OS although OS was not typed.
        QTest::keyClicks(builder.edit(), QStringLiteral(" & CIDADE"));
        QVERIFY(builder.verdict().endsWith(
                QStringLiteral("o pipeline \"OS\" não tem o campo \"CIDADE\"")));
        entries->setCurrentItem(find(QStringLiteral("IIF(condição, se sim, se não)")));
        QVERIFY(!saveScreenshot(&builder, QStringLiteral("report_expression_builder")).isEmpty());

        // Every function the builder offers is one the language knows.
        for (const LanguageEntry &function : expressionFunctions()) {
            // The inserted text ends with the opening bracket, so "UPPER(" with "1" and a closing
            // bracket becomes "UPPER(1)". The number of arguments is not at hand, so none to three
            // are tried, and one accepted form is enough.
            bool known = false;
            for (const QString &arguments : {QString(), QStringLiteral("1"), QStringLiteral("1, 1"),
                                             QStringLiteral("1, 1, 1")})
                known = known || Expression::check(function.insert + arguments + ')').isEmpty();
            QVERIFY2(known, qPrintable(function.name));
        }
    }

    // Follows Ctrl+E from the page into the expression dialog and back, where the outcome has to
    // be a single step in the history.
    void expressionBuilderFromThePageIsOneStep()
    {
        OpenDesigner open(m_path);
        ReportDesigner &designer = open.designer;
        DesignerDocument &document = *designer.document();
        const int order = bandIndex(document.tpl(), BandKind::Detail);
        QWidget *page = designer.view()->viewport();
        const QRectF client = document.tpl().bands[size_t(order)].elements[1].geometry;
        QTest::mouseClick(page, Qt::LeftButton, {}, onPage(designer, order, client.center()));
        QString opened;
        // Set up before the key is pressed, because the modal dialog runs its own event loop and
        // keyClick returns only once it has closed.
        ModalDriver driver(closing([&](QWidget *modal) {
            auto *builder = qobject_cast<ExpressionBuilder *>(modal);
            // A failed QVERIFY in here leaves the lambda alone, not the test. What the lambda saw
            // is therefore stored outside and compared afterwards.
            QVERIFY(builder);
            opened = builder->expression();
            builder->edit()->setText(QStringLiteral("TRIM(OS.CLIENTE)"));
            QTest::keyClick(builder->edit(), Qt::Key_Return);
        }));
        QTest::keyClick(page, Qt::Key_E, Qt::ControlModifier);
        // Without this, a key that opened no dialog at all would show up merely as an empty
        // expression.
        QVERIFY(driver.ran());
        QCOMPARE(opened, QStringLiteral("OS.CLIENTE"));
        QCOMPARE(document.tpl().bands[size_t(order)].elements[1].expression,
                 QStringLiteral("TRIM(OS.CLIENTE)"));
        QCOMPARE(document.undoStack()->count(), 1);
        showActive(&designer); // back from the dialog
        QTest::keyClick(page, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(document.tpl(), sample::orderPrint());
    }

    // Walks the menus and collects the commands without a key, so that a command added later
    // cannot be left for the mouse alone.
    void everyCommandIsInAMenuWithItsKey()
    {
        PipelineSet pipelines = sample::orderData(3);
        ReportDesigner designer(m_path, pipelines);
        QStringList keyless;
        // A std::function, because the lambda has to call itself for submenus, and it can do so by
        // name only through a variable whose type is written out.
        std::function<void(QMenu *)> walk = [&](QMenu *menu) {
            for (QAction *action : menu->actions()) {
                if (action->isSeparator())
                    continue;
                // The choices of a kind of band or a grid step are picked from their list.
                if (QMenu *sub = action->menu()) {
                    if (sub->title() != QStringLiteral("Inserir banda")
                        && sub->title() != QStringLiteral("Tamanho da grade"))
                        walk(sub);
                    continue;
                }
                // A key may also be given as text after a tab, which a Qt menu shows in its
                // shortcut column without binding it. Both forms count as having a key.
                if (action->shortcut().isEmpty() && !action->text().contains(QLatin1Char('\t')))
                    keyless << action->text();
            }
        };
        for (QMenuBar *bar : designer.findChildren<QMenuBar *>()) {
            for (QAction *action : bar->actions())
                walk(action->menu());
        }
        // Compared with an empty list instead of testing for emptiness, so that a failure reports
        // more than a plain false.
        QCOMPARE(keyless, QStringList());
    }

    // The answer travels as a plain int, for which Qt Test needs no type registered, and is cast
    // back in the test.
    void closingWithUnsavedWorkAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Sim salva e fecha") << int(ui::Dialogs::Answer::Yes) << true << true;
        QTest::newRow("Não fecha sem salvar") << int(ui::Dialogs::Answer::No) << true << false;
        QTest::newRow("Cancelar continua") << int(ui::Dialogs::Answer::Cancel) << false << false;
    }

    void closingWithUnsavedWorkAsks()
    {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(bool, saved);
        ScriptedDialogs dialogs;
        switch (ui::Dialogs::Answer(answer)) {
        case ui::Dialogs::Answer::Yes:
            dialogs.answerYes();
            break;
        case ui::Dialogs::Answer::No:
            dialogs.answerNo();
            break;
        case ui::Dialogs::Answer::Cancel:
            dialogs.answerCancel();
            break;
        }
        PipelineSet pipelines = sample::orderData(3);
        ReportDesigner designer(m_path, pipelines);
        designer.setRecoveryInterval(20);
        showActive(&designer);
        QWidget *page = designer.view()->viewport();
        // The nudge that follows makes the work unsaved. Which element lies at this point does not
        // matter, as long as it can be selected and moved.
        QTest::mouseClick(page, Qt::LeftButton, {}, onPage(designer, 0, QPointF(10, 3)));
        QTest::keyClick(page, Qt::Key_Down);
        const Template changed = designer.document()->tpl();
        QVERIFY(!(changed == sample::orderPrint()));
        // The copy has to exist before the question is asked, or finding it gone afterwards would
        // mean nothing.
        QTRY_VERIFY(designer.recoveryCopy().exists());

        QTest::keyClick(page, Qt::Key_Escape); // lets go of the selection
        QVERIFY(designer.isVisible());
        // Nothing is selected any more, so this second Escape is a request to close, and brings up
        // the question.
        QTest::keyClick(page, Qt::Key_Escape);
        QCOMPARE(dialogs.texts(ScriptedDialogs::Kind::QuestionYesNoCancel),
                 QStringList{QStringLiteral("Salvar as alterações?")});
        QCOMPARE(designer.isVisible(), !closes);
        // After Sim the file holds the change; after Não and Cancelar it is still the sample.
        QCOMPARE(loadTemplate(m_path), saved ? changed : sample::orderPrint());
        QCOMPARE(designer.document()->isModified(), !saved);
        // The recovery copy goes with saved or discarded work, and stays for work kept open.
        QCOMPARE(designer.recoveryCopy().exists(), !closes);
        // After Cancelar the dialog has not finished, and its result is still the initial 0, which
        // is also the value of Rejected.
        QCOMPARE(designer.result(), int(saved ? QDialog::Accepted : QDialog::Rejected));
    }

    // The row that refuses gives no answer in advance, and that must count as a no. In the last
    // row the template is the newer file, so nothing is asked at all.
    void newerRecoveryCopyIsOffered_data()
    {
        QTest::addColumn<bool>("newer");
        QTest::addColumn<bool>("restore");
        QTest::newRow("recuperada") << true << true;
        QTest::newRow("recusada") << true << false;
        QTest::newRow("mais velha que o modelo") << false << false;
    }

    void newerRecoveryCopyIsOffered()
    {
        QFETCH(bool, newer);
        QFETCH(bool, restore);
        ScriptedDialogs dialogs;
        if (restore)
            dialogs.answerYes();
        Template unsaved = sample::orderPrint();
        // A height unlike the sample's is enough to tell the two templates apart.
        unsaved.bands.front().height = 41;
        const RecoveryCopy copy(m_path);
        copy.write(unsaved);
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QDateTime copied = QFileInfo(copy.path()).lastModified();
        // The template's time is set an hour before or after the copy's. Two files written one
        // right after the other could carry the same time, and the outcome would then be a matter
        // of chance. Opening the file for reading and writing keeps its contents.
        QVERIFY(file.setFileTime(copied.addSecs(newer ? -3600 : 3600),
                                 QFileDevice::FileModificationTime));
        file.close();

        PipelineSet pipelines = sample::orderData(3);
        ReportDesigner designer(m_path, pipelines);
        // The window is not shown, so the question has to come while the designer is being
        // constructed.
        QCOMPARE(dialogs.texts(ScriptedDialogs::Kind::Question).size(), newer ? 1 : 0);
        if (newer) {
            QVERIFY(dialogs.lastText().startsWith(
                    QStringLiteral("Este modelo tem alterações que não foram salvas")));
        }
        QCOMPARE(designer.document()->tpl(), restore ? unsaved : sample::orderPrint());
        QCOMPARE(designer.document()->isModified(), restore);
        // Restored work is still unsaved, so its copy stays as a safeguard. Refused, or older than
        // the template, the copy is deleted and will not be offered again.
        QCOMPARE(copy.exists(), restore);
        if (restore) {
            // Taking the copy counts as one change on top of the file, so a single undo leads back
            // to what was saved.
            designer.document()->undoStack()->undo();
            QCOMPARE(designer.document()->tpl(), sample::orderPrint());
        }
    }

    // An expression or band setting that the report could not run with is turned down when it is
    // entered: a dialog gives the reason, the box returns to its old value, and neither the
    // template nor the history notices.
    void changesTheEngineWouldRefuseAreRefused()
    {
        ScriptedDialogs dialogs;
        PipelineSet pipelines = sample::orderData(3);
        ReportDesigner designer(m_path, pipelines);
        showActive(&designer);
        const int order = bandIndex(designer.document()->tpl(), BandKind::Detail);
        const QRectF client = designer.document()->tpl().bands[size_t(order)].elements[1].geometry;
        // A double click on a field puts the cursor in its expression.
        QTest::mouseClick(designer.view()->viewport(), Qt::LeftButton, {},
                          onPage(designer, order, client.center()));
        QTest::mouseDClick(designer.view()->viewport(), Qt::LeftButton, {},
                           onPage(designer, order, client.center()));
        ExpressionEdit *expression
                = designer.propertyPanel()->elementProperties()->expressionEdit();
        QLineEdit *edit = expression->lineEdit();
        QCOMPARE(edit->text(), QStringLiteral("OS.CLIENTE"));
        QTRY_VERIFY(edit->hasFocus());
        // The whole expression is selected, so typing replaces it. The next line depends on that.
        QCOMPARE(edit->selectedText(), QStringLiteral("OS.CLIENTE"));
        QTest::keyClicks(edit, QStringLiteral("OS.CLIENTE &"));
        QVERIFY(!expression->message().isEmpty()); // told while typing
        // Two presses take away the "&" and the space before it. The expression is complete again,
        // and the message has to disappear without Return.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QVERIFY(expression->message().isEmpty());
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("OS.CLIENT"));
        QTest::keyClick(edit, Qt::Key_Return);
        // The text names the expression, the cause, the element and the band, so the user can find
        // the place.
        QCOMPARE(dialogs.lastText(),
                 QStringLiteral("Esta alteração não pode ser feita: erro na expressão "
                                "\"OS.CLIENT\": o pipeline \"OS\" não tem o campo \"CLIENT\" "
                                "(elemento \"Ordem_2\" da banda \"Ordem\")"));
        QCOMPARE(designer.document()->tpl(), sample::orderPrint());
        QCOMPARE(edit->text(), QStringLiteral("OS.CLIENTE"));
        // A refused change must not leave an empty step, which would make one Ctrl+Z seem to do
        // nothing.
        QCOMPARE(designer.document()->undoStack()->count(), 0);

        // What is typed and saved at once, without Enter, is saved.
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("UPPER(OS.CLIENTE)"));
        // Saving first takes in what is still being typed; otherwise the file would be written
        // without it, though the screen shows it.
        QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(loadTemplate(m_path).bands[size_t(order)].elements[1].expression,
                 QStringLiteral("UPPER(OS.CLIENTE)"));
        QVERIFY(edit->hasFocus());
        // Takes the expression back and saves again, so that the file and the document are the
        // sample once more for the comparison at the end.
        designer.document()->undoStack()->undo();
        designer.save();

        // A sub-detail band without its pipeline would not print.
        const int parts = bandIndex(designer.document()->tpl(), BandKind::SubDetail);
        // A selection naming a band without elements brings up the band's own properties.
        designer.scene()->select(Selection{parts, {}});
        QComboBox *pipeline = designer.propertyPanel()->bandProperties()->pipelineBox();
        QCOMPARE(pipeline->currentText(), QStringLiteral("Produtos"));
        pipeline->setFocus();
        // Home goes to the first entry, which leaves the band without a pipeline, as the message
        // tells. The box then has to show Produtos again, or it would disagree with the template.
        QTest::keyClick(pipeline, Qt::Key_Home);
        QVERIFY(dialogs.lastText().contains(QStringLiteral("não diz o seu pipeline")));
        QCOMPARE(pipeline->currentText(), QStringLiteral("Produtos"));
        QCOMPARE(designer.document()->tpl(), sample::orderPrint());
        designer.reject();
    }

    // Two changes reach beyond the band they start from: a new height shifts the bands below, and
    // a group's header band and the group itself come and go together.
    void bandEdgeDraggedAndGroupBandRemovedWithItsGroup()
    {
        ScriptedDialogs dialogs;
        PipelineSet pipelines = sample::orderData(3);
        ReportDesigner designer(m_path, pipelines);
        showActive(&designer);
        DesignerDocument &document = *designer.document();
        const int order = bandIndex(document.tpl(), BandKind::Detail);
        const double height = document.tpl().bands[size_t(order)].height;
        const double nextTop = designer.scene()->bandItem(order + 1)->scenePos().y();
        // Takes the band's bottom edge and pulls it down by 8.2 mm, which the grid turns into 8.
        // The next band has to move down by the same 8.
        drag(designer.view()->viewport(), onPage(designer, order, QPointF(185, height)),
             onPage(designer, order, QPointF(185, height + 8.2)));
        QCOMPARE(document.tpl().bands[size_t(order)].height, height + 8);
        QCOMPARE(designer.scene()->bandItem(order + 1)->scenePos().y(), nextTop + 8);

        doubleClick(designer.palette(), designer.palette()->entry(BandKind::GroupHeader));
        QCOMPARE(document.tpl().groups.size(), size_t(1));
        const int header = bandIndex(document.tpl(), BandKind::GroupHeader);
        // The band refers to its group by name, so one left without the other would be a broken
        // reference.
        QCOMPARE(document.tpl().bands[size_t(header)].group, QStringLiteral("Grupo1"));
        const Template grouped = document.tpl();
        // Ctrl+Delete removes the current band, where Delete alone would act on selected elements.
        // The group goes in the same step, and one undo brings both back.
        QTest::keyClick(designer.view()->viewport(), Qt::Key_Delete, Qt::ControlModifier);
        QVERIFY(document.tpl().groups.empty());
        QCOMPARE(bandIndex(document.tpl(), BandKind::GroupHeader), -1);
        QTest::keyClick(designer.view()->viewport(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(document.tpl(), grouped);
        designer.document()->undoStack()->setClean();
        designer.reject();
        QVERIFY(dialogs.shown().isEmpty());
    }

    void rubberBandSelectsWhatItTouches()
    {
        PipelineSet pipelines = sample::orderData(3);
        ReportDesigner designer(m_path, pipelines);
        showActive(&designer);
        const int order = bandIndex(designer.document()->tpl(), BandKind::Detail);
        // From the gap after the equipment field across the labels and fields
        // of the second and third rows.
        drag(designer.view()->viewport(), onPage(designer, order, QPointF(131, 7.5)),
             onPage(designer, order, QPointF(1, 13)));
        std::vector<ElementRef> expected;
        const std::vector<Element> &elements
                = designer.document()->tpl().bands[size_t(order)].elements;
        for (int i = 0; i < int(elements.size()); ++i) {
            const QRectF box = elements[size_t(i)].geometry;
            // Overlapping is enough; a box need not lie wholly inside. The rectangle has the same
            // corners as the drag, put in order from top left to bottom right, since the mouse
            // went from right to left.
            if (box.intersects(QRectF(QPointF(1, 7.5), QPointF(131, 13))))
                expected.push_back({order, i});
        }
        // Makes sure the area still covers several elements, as two empty lists would compare
        // equal as well.
        QVERIFY(expected.size() >= 4);
        QCOMPARE(designer.scene()->selectedElements(), expected);
    }

    // Changes the zoom, the grid step and the snapping in one designer and looks for them in
    // another, with the settings file as the link between the two.
    void preferencesAreKeptInRBuilderIni()
    {
        PipelineSet pipelines = sample::orderData(3);
        {
            // Lives in a block of its own, so it is closed and destroyed before the second
            // designer reads the settings.
            ReportDesigner designer(m_path, pipelines);
            showActive(&designer);
            QTest::keyClick(designer.view()->viewport(), Qt::Key_Plus, Qt::ControlModifier);
            QCOMPARE(designer.view()->zoom(), 1.25);
            for (QAction *action : designer.findChildren<QAction *>()) {
                // The actions are found by their label. The first picks the grid step; the second
                // is a switch that starts out on, so triggering it turns snapping off.
                if (action->text() == QStringLiteral("2,5 mm"))
                    action->trigger();
                if (action->text() == QStringLiteral("Ajustar à grade"))
                    action->trigger();
            }
            QCOMPARE(designer.scene()->gridStep(), 2.5);
            QVERIFY(!designer.scene()->snaps());
            designer.reject();
        }
        const QString ini = m_dir->filePath(QStringLiteral("RBuilder.ini"));
        // The file lies beside the one named in VELMARO_INI, that is, inside the test's own
        // folder.
        QCOMPARE(DesignerSettings::filePath(), ini);
        QVERIFY(QFile::exists(ini));
        ReportDesigner again(m_path, pipelines);
        QCOMPARE(again.scene()->gridStep(), 2.5);
        QVERIFY(!again.scene()->snaps());
        QCOMPARE(again.view()->zoom(), 1.25);
    }

    void previewRunsTheTemplateOverThePipelines()
    {
        // 70 part lines are more than one page holds, so the preview has to break pages; three
        // lines would not show that.
        PipelineSet pipelines = sample::orderData(70);
        ReportDesigner designer(m_path, pipelines);
        showActive(&designer);
        int pages = 0;
        // Set up before F6, since the preview is modal. The page count is taken out by reference
        // because the preview is gone by the time it is compared.
        ModalDriver driver(closing([&pages](QWidget *modal) {
            auto *preview = qobject_cast<ReportPreview *>(modal);
            QVERIFY(preview);
            pages = preview->document().pageCount();
            QTest::keyClick(preview, Qt::Key_Escape);
        }));
        QTest::keyClick(designer.view()->viewport(), Qt::Key_F6);
        QVERIFY(driver.ran());
        QCOMPARE(pages, 3);
    }

    // Places a line from the palette, adds to and takes from the selection with Ctrl and a click,
    // then drags the line into another band, where its position has to be worked out anew.
    void paletteDragCtrlClickAndMoveToAnotherBand()
    {
        ScriptedDialogs dialogs;
        PipelineSet pipelines = sample::orderData(3);
        ReportDesigner designer(m_path, pipelines);
        showActive(&designer);
        DesignerDocument &document = *designer.document();
        const size_t headerCount = document.tpl().bands[0].elements.size();

        ElementPalette *palette = designer.palette();
        dropOnPage(designer, palette, palette->entry(ElementKind::Line), 0, QPointF(10, 28));
        QCOMPARE(document.tpl().bands[0].elements.size(), headerCount + 1);
        const Element line = lastElement(document.tpl(), 0);
        QCOMPARE(line.kind, ElementKind::Line);
        // The corner goes where the line was dropped; 40 by 1 mm is the size the palette gives it.
        QCOMPARE(line.geometry, QRectF(10, 28, 40, 1));
        const ElementRef lineRef{0, int(headerCount)};

        QWidget *page = designer.view()->viewport();
        const QPoint title = onPage(designer, 0, QPointF(60, 5)); // the shop's name, over its box
        QTest::mouseClick(page, Qt::LeftButton, Qt::ControlModifier, title);
        // Adding the name puts it before the line, since the list follows the template's order.
        // The same click again takes it out and leaves the line selected.
        QCOMPARE(designer.scene()->selectedElements(),
                 std::vector<ElementRef>({{0, 1}, lineRef}));
        QTest::mouseClick(page, Qt::LeftButton, Qt::ControlModifier, title);
        QCOMPARE(designer.scene()->selectedElements(), std::vector<ElementRef>({lineRef}));

        const int order = bandIndex(document.tpl(), BandKind::Detail);
        // The line is grabbed 20 mm to the right of its left end and 0.5 mm below its top. Dropped
        // at (20, 31.5) in the detail band, it starts at 20 - 20 = 0 and 31.5 - 0.5 = 31, measured
        // from that band's own corner.
        drag(page, onPage(designer, 0, QPointF(30, 28.5)),
             onPage(designer, order, QPointF(20, 31.5)));
        QCOMPARE(document.tpl().bands[0].elements.size(), headerCount);
        const Element moved = lastElement(document.tpl(), order);
        QCOMPARE(moved.kind, ElementKind::Line);
        QCOMPARE(moved.geometry, QRectF(0, 31, 40, 1));
        QTest::keyClick(page, Qt::Key_Z, Qt::ControlModifier);
        // Leaving one band and joining the other is a single step, so one undo puts the line back
        // with its old geometry.
        QCOMPARE(lastElement(document.tpl(), 0), line);
        QVERIFY(dialogs.shown().isEmpty());
        document.undoStack()->setClean();
    }

    void newTemplateBuiltWithTheKeyboard()
    {
        ScriptedDialogs dialogs;
        // No file exists under this name. The designer then starts with a template without bands
        // and does not report an error.
        const QString path = m_dir->filePath(QStringLiteral("Novo.rtm"));
        PipelineSet pipelines = sample::orderData(3);
        ReportDesigner designer(path, pipelines);
        showActive(&designer);
        QVERIFY(designer.document()->tpl().bands.empty());

        ElementPalette *palette = designer.palette();
        palette->setFocus();
        palette->setCurrentItem(palette->entry(BandKind::Detail));
        // Return on a palette or field entry inserts it without the mouse: first the band, then
        // two fields that go into it.
        QTest::keyClick(palette, Qt::Key_Return);
        FieldList *fields = designer.fieldList();
        fields->setFocus();
        fields->setCurrentItem(fields->item(QStringLiteral("OS"), QStringLiteral("CODOS")));
        QTest::keyClick(fields, Qt::Key_Return);
        fields->setCurrentItem(fields->item(QStringLiteral("OS"), QStringLiteral("TOTAL")));
        QTest::keyClick(fields, Qt::Key_Return);

        const Template &tpl = designer.document()->tpl();
        QCOMPARE(tpl.bands.size(), size_t(1));
        QCOMPARE(tpl.bands[0].kind, BandKind::Detail);
        // The new detail band is given a pipeline by itself, because one without would not be
        // accepted. Fields of another pipeline, OS, may still be placed in it.
        QCOMPARE(tpl.bands[0].pipeline, QStringLiteral("EMPRESA"));
        QCOMPARE(tpl.bands[0].elements.size(), size_t(2));
        QCOMPARE(tpl.bands[0].elements[0].expression, QStringLiteral("OS.CODOS"));
        // The second goes under the first, the band growing to hold it.
        QCOMPARE(tpl.bands[0].elements[1].geometry.top(),
                 tpl.bands[0].elements[0].geometry.bottom());
        QCOMPARE(tpl.bands[0].height, tpl.bands[0].elements[1].geometry.bottom());
        // The first save creates the file.
        QTest::keyClick(designer.view()->viewport(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(loadTemplate(path), tpl);
        QVERIFY(dialogs.shown().isEmpty());
    }

    void chartAndCrossTabPlacedFromThePalette()
    {
        ScriptedDialogs dialogs;
        PipelineSet pipelines = sample::orderData(3);
        ReportDesigner designer(m_path, pipelines);
        showActive(&designer);
        ElementPalette *palette = designer.palette();
        doubleClick(palette, palette->entry(BandKind::Summary));
        const int summary = bandIndex(designer.document()->tpl(), BandKind::Summary);
        // The summary band was just added and is the current one, so both elements land in it, one
        // after the other.
        for (const ElementKind kind : {ElementKind::Chart, ElementKind::CrossTab}) {
            doubleClick(palette, palette->entry(kind));
            QCOMPARE(lastElement(designer.document()->tpl(), summary).kind, kind);
        }
        // Still without categories, they say so in their boxes rather than refuse.
        QVERIFY2(dialogs.shown().isEmpty(), qPrintable(dialogs.lastText()));
        QCOMPARE(palette->entry(ElementKind::Chart)->text(0), QStringLiteral("Gráfico"));
        QCOMPARE(palette->entry(ElementKind::CrossTab)->text(0), QStringLiteral("Tabela cruzada"));
        // Each draws a sample of its kind under its caption.
        designer.resize(1440, 900);
        // The cross table was added last and the chart right before it, hence the last index but
        // one.
        const int chart
                = int(designer.document()->tpl().bands[size_t(summary)].elements.size()) - 2;
        designer.view()->ensureVisible(designer.scene()->elementItem({summary, chart}));
        QVERIFY(!saveScreenshot(&designer, QStringLiteral("report_designer_chart")).isEmpty());
        designer.document()->undoStack()->setClean();
    }

    void pagePaperChangesTheBandsWidth()
    {
        PipelineSet pipelines = sample::orderData(3);
        ReportDesigner designer(m_path, pipelines);
        showActive(&designer);
        // The second tab holds the page's properties.
        designer.propertyPanel()->setCurrentIndex(1);
        ChoiceBox *paper = designer.propertyPanel()->pageProperties()->paperBox();
        paper->setFocus();
        // On a closed combo box the down key picks the next entry at once, here the one after A4.
        QTest::keyClick(paper, Qt::Key_Down);
        QCOMPARE(designer.document()->tpl().page.paper, Paper::Continuous);
        // The bands span the paper's 240 mm less a margin of 10 on the left and on the right.
        QCOMPARE(designer.scene()->bandItem(0)->width(), 240.0 - 10 - 10);
        designer.document()->undoStack()->undo();
        QCOMPARE(designer.document()->tpl(), sample::orderPrint());
        // Undone through the history and not through the box, so the box has to follow the
        // document back.
        QCOMPARE(paper->currentText(), QStringLiteral("A4"));
    }

    void screenshotWithTheOrderTemplateOpen()
    {
        PipelineSet pipelines = sample::orderData(3);
        ReportDesigner designer(m_path, pipelines);
        // The designer opens maximised, which would make the picture as large as the screen.
        // Taking that state away lets the fixed size apply.
        designer.setWindowState(Qt::WindowNoState);
        designer.resize(1440, 900);
        showActive(&designer);
        const int order = bandIndex(designer.document()->tpl(), BandKind::Detail);
        const Element &client = designer.document()->tpl().bands[size_t(order)].elements[1];
        QTest::mouseClick(designer.view()->viewport(), Qt::LeftButton, {},
                          onPage(designer, order, client.geometry.center()));
        // Confirms that the click found the field, so the picture shows the property panel filled
        // in.
        QCOMPARE(designer.scene()->selectedElements(), std::vector<ElementRef>({{order, 1}}));
        QVERIFY(!saveScreenshot(&designer, QStringLiteral("report_designer")).isEmpty());
    }

private:
    // Held by pointer, so that init can put a new folder in its place for each test; the old one
    // deletes itself.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The sample template inside m_dir, written anew by init.
    QString m_path;
};

QTEST_MAIN(TstReportDesigner)
#include "tst_reportdesigner.moc"
