#include "SampleReport.h"
#include "support/ModalDriver.h"
#include "support/Screenshot.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetSteps.h"

#include "platform/report/designer/BandItem.h"
#include "platform/report/designer/BandProperties.h"
#include "platform/report/designer/DesignerDocument.h"
#include "platform/report/designer/DesignerScene.h"
#include "platform/report/designer/DesignerSettings.h"
#include "platform/report/designer/DesignerView.h"
#include "platform/report/designer/ElementProperties.h"
#include "platform/report/designer/ElementPalette.h"
#include "platform/report/designer/FieldList.h"
#include "platform/report/designer/PageProperties.h"
#include "platform/report/designer/PropertyEditors.h"
#include "platform/report/designer/PropertyPanel.h"
#include "platform/report/designer/ReportDesigner.h"
#include "platform/report/format/TemplateFile.h"
#include "platform/report/preview/ReportPreview.h"

#include <QtTest>
#include <QtWidgets>

using namespace report;

namespace {

/// Where a point of a band (millimetres) lies on the page's view.
QPoint onPage(ReportDesigner &designer, int band, const QPointF &mm)
{
    const QPointF scenePos = designer.scene()->bandItem(band)->mapToScene(mm);
    return designer.view()->mapFromScene(scenePos);
}

/// Presses, moves in two steps and releases the left button on \a widget.
void drag(QWidget *widget, const QPoint &from, const QPoint &to,
          Qt::KeyboardModifiers modifiers = {})
{
    QTest::mousePress(widget, Qt::LeftButton, modifiers, from);
    QTest::mouseMove(widget, from + (to - from) / 2);
    QTest::mouseMove(widget, to);
    QTest::mouseRelease(widget, Qt::LeftButton, modifiers, to);
}

void doubleClick(QTreeWidget *tree, QTreeWidgetItem *item)
{
    tree->scrollToItem(item);
    const QPoint at = tree->visualItemRect(item).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
}

int bandIndex(const Template &tpl, BandKind kind)
{
    for (int i = 0; i < int(tpl.bands.size()); ++i) {
        if (tpl.bands[size_t(i)].kind == kind)
            return i;
    }
    return -1;
}

const Element &lastElement(const Template &tpl, int band)
{
    return tpl.bands[size_t(band)].elements.back();
}

} // namespace

class TstReportDesigner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        qputenv("VELMARO_INI", m_dir->filePath(QStringLiteral("VELMARO.Ini")).toLocal8Bit());
        m_path = m_dir->filePath(QStringLiteral("OS.rtm"));
        saveTemplate(sample::orderPrint(), m_path);
    }

    void opensMaximisedWithItsCaptionAndSavesToTheSameFile()
    {
        PipelineSet pipelines = sample::orderData(3);
        ReportDesigner designer(m_path, pipelines);
        QCOMPARE(designer.windowTitle(), QStringLiteral("Relatórios"));
        QVERIFY(designer.windowState() & Qt::WindowMaximized);
        QCOMPARE(designer.document()->tpl(), sample::orderPrint());
        QVERIFY(designer.save());
        QCOMPARE(loadTemplate(m_path), sample::orderPrint());
        QVERIFY(QFile::exists(templateBackupPath(m_path)));
    }

    void unreadableTemplateIsReportedAndLeftAsItIs()
    {
        ScriptedDialogs dialogs;
        const QByteArray broken = "<report format=\"1\"><band kind=\"detail\">";
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(broken);
        file.close();
        PipelineSet pipelines;
        ReportDesigner designer(m_path, pipelines);
        QCOMPARE(designer.exec(), int(QDialog::Rejected));
        QVERIFY(dialogs.lastText().contains(QStringLiteral("termina no meio")));
        QVERIFY(dialogs.lastText().contains(m_path));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), broken);
    }

    void bandAndFieldAddedMovedResizedUndoneSavedAndReloaded()
    {
        ScriptedDialogs dialogs;
        PipelineSet pipelines = sample::orderData(3);
        ReportDesigner designer(m_path, pipelines);
        designer.setRecoveryInterval(50);
        designer.resize(1400, 900);
        showActive(&designer);
        DesignerDocument &document = *designer.document();

        doubleClick(designer.palette(), designer.palette()->entry(BandKind::Summary));
        const int summary = bandIndex(document.tpl(), BandKind::Summary);
        QVERIFY(summary >= 0);
        QCOMPARE(document.tpl().bands[size_t(summary)].name, QStringLiteral("Resumo1"));
        QCOMPARE(designer.scene()->currentBand(), summary);
        const Template withBand = document.tpl();

        // A field dragged from the field list lands where it is dropped, on the grid.
        FieldList *fields = designer.fieldList();
        QTreeWidgetItem *client = fields->item(QStringLiteral("OS"), QStringLiteral("CLIENTE"));
        fields->scrollToItem(client);
        const QPoint grab = fields->visualItemRect(client).center();
        const QPoint dropGlobal = designer.view()->viewport()->mapToGlobal(
                onPage(designer, summary, QPointF(20.2, 2.1)));
        const QPoint drop = fields->viewport()->mapFromGlobal(dropGlobal);
        QTest::mousePress(fields->viewport(), Qt::LeftButton, {}, grab);
        QTest::mouseMove(fields->viewport(), grab + QPoint(30, 0));
        QTest::mouseMove(fields->viewport(), drop);
        QTest::mouseRelease(fields->viewport(), Qt::LeftButton, {}, drop);
        QCOMPARE(document.tpl().bands[size_t(summary)].elements.size(), size_t(1));
        Element added = lastElement(document.tpl(), summary);
        QCOMPARE(added.kind, ElementKind::Field);
        QCOMPARE(added.expression, QStringLiteral("OS.CLIENTE"));
        QCOMPARE(added.geometry.topLeft(), QPointF(20, 2));
        QCOMPARE(designer.scene()->selectedElements(),
                 std::vector<ElementRef>({{summary, 0}}));
        const Template withField = document.tpl();

        QWidget *page = designer.view()->viewport();
        const QRectF box = added.geometry;
        drag(page, onPage(designer, summary, box.center()),
             onPage(designer, summary, box.center() + QPointF(10, 1)));
        QCOMPARE(lastElement(document.tpl(), summary).geometry,
                 QRectF(30, 3, box.width(), box.height()));
        const Template moved = document.tpl();

        drag(page, onPage(designer, summary, QPointF(30, 3) + QPointF(box.width(), 5)),
             onPage(designer, summary, QPointF(30, 3) + QPointF(box.width() + 15, 7)));
        QCOMPARE(lastElement(document.tpl(), summary).geometry,
                 QRectF(30, 3, box.width() + 15, 7));
        const Template resized = document.tpl();

        QVERIFY(designer.view()->hasFocus());
        QTest::keyClick(page, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(document.tpl(), moved);
        QTest::keyClick(page, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(document.tpl(), withField);
        QTest::keyClick(page, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(document.tpl(), withBand);
        QTest::keyClick(page, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(document.tpl(), sample::orderPrint());
        QVERIFY(!document.isModified());
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(page, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(document.tpl(), resized);

        const RecoveryCopy &recovery = designer.recoveryCopy();
        QTRY_VERIFY(recovery.exists());
        QCOMPARE(recovery.read(), resized);

        QTest::keyClick(page, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!document.isModified());
        QCOMPARE(loadTemplate(m_path), resized);
        QVERIFY(!recovery.exists());
        designer.reject();
        QVERIFY(dialogs.shown().isEmpty());

        ReportDesigner reopened(m_path, pipelines);
        QCOMPARE(reopened.document()->tpl(), resized);
    }

    void keysMoveResizeCopyPasteAndDelete()
    {
        ScriptedDialogs dialogs;
        PipelineSet pipelines = sample::orderData(3);
        ReportDesigner designer(m_path, pipelines);
        showActive(&designer);
        DesignerDocument &document = *designer.document();
        QUndoStack *history = document.undoStack();
        const int order = bandIndex(document.tpl(), BandKind::Detail);
        const ElementRef client{order, 1};
        auto geometry = [&] {
            return document.tpl().bands[size_t(order)].elements[1].geometry;
        };
        const QRectF start = geometry();
        QWidget *page = designer.view()->viewport();
        QTest::mouseClick(page, Qt::LeftButton, {}, onPage(designer, order, start.center()));
        QCOMPARE(designer.scene()->selectedElements(), std::vector<ElementRef>({client}));

        for (int i = 0; i < 3; ++i)
            QTest::keyClick(page, Qt::Key_Right);
        QTest::keyClick(page, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(geometry(), start.translated(3, 0.1));
        QCOMPARE(history->count(), 1); // a row of nudges is one step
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
        const std::vector<Element> &elements = document.tpl().bands[size_t(order)].elements;
        QCOMPARE(elements.size(), before + 1);
        const Element &copy = elements.back();
        QCOMPARE(copy.expression, QStringLiteral("OS.CLIENTE"));
        QCOMPARE(copy.geometry, start.translated(2, 2));
        QVERIFY(copy.name != elements[1].name);
        QCOMPARE(designer.scene()->selectedElements(),
                 std::vector<ElementRef>({{order, int(before)}}));
        QTest::keyClick(page, Qt::Key_Delete);
        QCOMPARE(document.tpl(), sample::orderPrint());

        QTest::keyClick(page, Qt::Key_A, Qt::ControlModifier);
        size_t all = 0;
        for (const Band &band : document.tpl().bands)
            all += band.elements.size();
        QCOMPARE(designer.scene()->selectedElements().size(), all);
        QTest::keyClick(page, Qt::Key_Escape);
        QVERIFY(designer.scene()->selectedElements().empty());
        QVERIFY(designer.isVisible());
        QVERIFY(dialogs.shown().isEmpty());
    }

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
        QTest::mouseClick(page, Qt::LeftButton, {}, onPage(designer, 0, QPointF(10, 3)));
        QTest::keyClick(page, Qt::Key_Down);
        const Template changed = designer.document()->tpl();
        QVERIFY(!(changed == sample::orderPrint()));
        QTRY_VERIFY(designer.recoveryCopy().exists());

        QTest::keyClick(page, Qt::Key_Escape); // lets go of the selection
        QVERIFY(designer.isVisible());
        QTest::keyClick(page, Qt::Key_Escape);
        QCOMPARE(dialogs.texts(ScriptedDialogs::Kind::QuestionYesNoCancel),
                 QStringList{QStringLiteral("Salvar as alterações?")});
        QCOMPARE(designer.isVisible(), !closes);
        QCOMPARE(loadTemplate(m_path), saved ? changed : sample::orderPrint());
        QCOMPARE(designer.document()->isModified(), !saved);
        // The recovery copy goes with saved or discarded work, and stays for work kept open.
        QCOMPARE(designer.recoveryCopy().exists(), !closes);
        QCOMPARE(designer.result(), int(saved ? QDialog::Accepted : QDialog::Rejected));
    }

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
        unsaved.bands.front().height = 41;
        const RecoveryCopy copy(m_path);
        copy.write(unsaved);
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QDateTime copied = QFileInfo(copy.path()).lastModified();
        QVERIFY(file.setFileTime(copied.addSecs(newer ? -3600 : 3600),
                                 QFileDevice::FileModificationTime));
        file.close();

        PipelineSet pipelines = sample::orderData(3);
        ReportDesigner designer(m_path, pipelines);
        QCOMPARE(dialogs.texts(ScriptedDialogs::Kind::Question).size(), newer ? 1 : 0);
        if (newer) {
            QVERIFY(dialogs.lastText().startsWith(
                    QStringLiteral("Este modelo tem alterações que não foram salvas")));
        }
        QCOMPARE(designer.document()->tpl(), restore ? unsaved : sample::orderPrint());
        QCOMPARE(designer.document()->isModified(), restore);
        QCOMPARE(copy.exists(), restore);
        if (restore) {
            designer.document()->undoStack()->undo();
            QCOMPARE(designer.document()->tpl(), sample::orderPrint());
        }
    }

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
        QCOMPARE(edit->selectedText(), QStringLiteral("OS.CLIENTE"));
        QTest::keyClicks(edit, QStringLiteral("OS.CLIENTE &"));
        QVERIFY(!expression->message().isEmpty()); // told while typing
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QVERIFY(expression->message().isEmpty());
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("OS.CLIENT"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(dialogs.lastText(),
                 QStringLiteral("Esta alteração não pode ser feita: erro na expressão "
                                "\"OS.CLIENT\": o pipeline \"OS\" não tem o campo \"CLIENT\" "
                                "(elemento \"Ordem_2\" da banda \"Ordem\")"));
        QCOMPARE(designer.document()->tpl(), sample::orderPrint());
        QCOMPARE(edit->text(), QStringLiteral("OS.CLIENTE"));
        QCOMPARE(designer.document()->undoStack()->count(), 0);

        // What is typed and saved at once, without Enter, is saved.
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("UPPER(OS.CLIENTE)"));
        QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(loadTemplate(m_path).bands[size_t(order)].elements[1].expression,
                 QStringLiteral("UPPER(OS.CLIENTE)"));
        QVERIFY(edit->hasFocus());
        designer.document()->undoStack()->undo();
        designer.save();

        // A sub-detail band without its pipeline would not print.
        const int parts = bandIndex(designer.document()->tpl(), BandKind::SubDetail);
        designer.scene()->select(Selection{parts, {}});
        QComboBox *pipeline = designer.propertyPanel()->bandProperties()->pipelineBox();
        QCOMPARE(pipeline->currentText(), QStringLiteral("Produtos"));
        pipeline->setFocus();
        QTest::keyClick(pipeline, Qt::Key_Home);
        QVERIFY(dialogs.lastText().contains(QStringLiteral("não diz o seu pipeline")));
        QCOMPARE(pipeline->currentText(), QStringLiteral("Produtos"));
        QCOMPARE(designer.document()->tpl(), sample::orderPrint());
        designer.reject();
    }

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
        drag(designer.view()->viewport(), onPage(designer, order, QPointF(185, height)),
             onPage(designer, order, QPointF(185, height + 8.2)));
        QCOMPARE(document.tpl().bands[size_t(order)].height, height + 8);
        QCOMPARE(designer.scene()->bandItem(order + 1)->scenePos().y(), nextTop + 8);

        doubleClick(designer.palette(), designer.palette()->entry(BandKind::GroupHeader));
        QCOMPARE(document.tpl().groups.size(), size_t(1));
        const int header = bandIndex(document.tpl(), BandKind::GroupHeader);
        QCOMPARE(document.tpl().bands[size_t(header)].group, QStringLiteral("Grupo1"));
        const Template grouped = document.tpl();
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
            if (box.intersects(QRectF(QPointF(1, 7.5), QPointF(131, 13))))
                expected.push_back({order, i});
        }
        QVERIFY(expected.size() >= 4);
        QCOMPARE(designer.scene()->selectedElements(), expected);
    }

    void preferencesAreKeptInRBuilderIni()
    {
        PipelineSet pipelines = sample::orderData(3);
        {
            ReportDesigner designer(m_path, pipelines);
            showActive(&designer);
            QTest::keyClick(designer.view()->viewport(), Qt::Key_Plus, Qt::ControlModifier);
            QCOMPARE(designer.view()->zoom(), 1.25);
            for (QAction *action : designer.findChildren<QAction *>()) {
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
        QCOMPARE(DesignerSettings::filePath(), ini);
        QVERIFY(QFile::exists(ini));
        ReportDesigner again(m_path, pipelines);
        QCOMPARE(again.scene()->gridStep(), 2.5);
        QVERIFY(!again.scene()->snaps());
        QCOMPARE(again.view()->zoom(), 1.25);
    }

    void previewRunsTheTemplateOverThePipelines()
    {
        PipelineSet pipelines = sample::orderData(70);
        ReportDesigner designer(m_path, pipelines);
        showActive(&designer);
        int pages = 0;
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

    void paletteDragCtrlClickAndMoveToAnotherBand()
    {
        ScriptedDialogs dialogs;
        PipelineSet pipelines = sample::orderData(3);
        ReportDesigner designer(m_path, pipelines);
        showActive(&designer);
        DesignerDocument &document = *designer.document();
        const size_t headerCount = document.tpl().bands[0].elements.size();

        ElementPalette *palette = designer.palette();
        QTreeWidgetItem *lineEntry = palette->entry(ElementKind::Line);
        palette->scrollToItem(lineEntry);
        const QPoint grab = palette->visualItemRect(lineEntry).center();
        const QPoint drop = palette->viewport()->mapFromGlobal(
                designer.view()->viewport()->mapToGlobal(onPage(designer, 0, QPointF(10, 28))));
        QTest::mousePress(palette->viewport(), Qt::LeftButton, {}, grab);
        QTest::mouseMove(palette->viewport(), grab + QPoint(0, 20));
        QTest::mouseMove(palette->viewport(), drop);
        QTest::mouseRelease(palette->viewport(), Qt::LeftButton, {}, drop);
        QCOMPARE(document.tpl().bands[0].elements.size(), headerCount + 1);
        const Element line = lastElement(document.tpl(), 0);
        QCOMPARE(line.kind, ElementKind::Line);
        QCOMPARE(line.geometry, QRectF(10, 28, 40, 1));
        const ElementRef lineRef{0, int(headerCount)};

        QWidget *page = designer.view()->viewport();
        const QPoint title = onPage(designer, 0, QPointF(60, 5)); // the shop's name, over its box
        QTest::mouseClick(page, Qt::LeftButton, Qt::ControlModifier, title);
        QCOMPARE(designer.scene()->selectedElements(),
                 std::vector<ElementRef>({{0, 1}, lineRef}));
        QTest::mouseClick(page, Qt::LeftButton, Qt::ControlModifier, title);
        QCOMPARE(designer.scene()->selectedElements(), std::vector<ElementRef>({lineRef}));

        const int order = bandIndex(document.tpl(), BandKind::Detail);
        drag(page, onPage(designer, 0, QPointF(30, 28.5)),
             onPage(designer, order, QPointF(20, 30.5)));
        QCOMPARE(document.tpl().bands[0].elements.size(), headerCount);
        const Element moved = lastElement(document.tpl(), order);
        QCOMPARE(moved.kind, ElementKind::Line);
        QCOMPARE(moved.geometry, QRectF(0, 30, 40, 1));
        QTest::keyClick(page, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(lastElement(document.tpl(), 0), line);
        QVERIFY(dialogs.shown().isEmpty());
        document.undoStack()->setClean();
    }

    void newTemplateBuiltWithTheKeyboard()
    {
        ScriptedDialogs dialogs;
        const QString path = m_dir->filePath(QStringLiteral("Novo.rtm"));
        PipelineSet pipelines = sample::orderData(3);
        ReportDesigner designer(path, pipelines);
        showActive(&designer);
        QVERIFY(designer.document()->tpl().bands.empty());

        ElementPalette *palette = designer.palette();
        palette->setFocus();
        palette->setCurrentItem(palette->entry(BandKind::Detail));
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
        QCOMPARE(tpl.bands[0].pipeline, QStringLiteral("EMPRESA"));
        QCOMPARE(tpl.bands[0].elements.size(), size_t(2));
        QCOMPARE(tpl.bands[0].elements[0].expression, QStringLiteral("OS.CODOS"));
        // The second goes under the first while the band has room, else at its top.
        QCOMPARE(tpl.bands[0].elements[1].geometry.top(), 0.0);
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
        for (const ElementKind kind : {ElementKind::Chart, ElementKind::CrossTab}) {
            doubleClick(palette, palette->entry(kind));
            QCOMPARE(lastElement(designer.document()->tpl(), summary).kind, kind);
        }
        // Still without categories, they say so in their boxes rather than refuse.
        QVERIFY2(dialogs.shown().isEmpty(), qPrintable(dialogs.lastText()));
        QCOMPARE(palette->entry(ElementKind::Chart)->text(0), QStringLiteral("Gráfico"));
        QCOMPARE(palette->entry(ElementKind::CrossTab)->text(0), QStringLiteral("Tabela cruzada"));
    }

    void pagePaperChangesTheBandsWidth()
    {
        PipelineSet pipelines = sample::orderData(3);
        ReportDesigner designer(m_path, pipelines);
        showActive(&designer);
        designer.propertyPanel()->setCurrentIndex(1);
        ChoiceBox *paper = designer.propertyPanel()->pageProperties()->paperBox();
        paper->setFocus();
        QTest::keyClick(paper, Qt::Key_Down);
        QCOMPARE(designer.document()->tpl().page.paper, Paper::Continuous);
        QCOMPARE(designer.scene()->bandItem(0)->width(), 240.0 - 10 - 10);
        designer.document()->undoStack()->undo();
        QCOMPARE(designer.document()->tpl(), sample::orderPrint());
        QCOMPARE(paper->currentText(), QStringLiteral("A4"));
    }

    void screenshotWithTheOrderTemplateOpen()
    {
        PipelineSet pipelines = sample::orderData(3);
        ReportDesigner designer(m_path, pipelines);
        designer.setWindowState(Qt::WindowNoState);
        designer.resize(1440, 900);
        showActive(&designer);
        const int order = bandIndex(designer.document()->tpl(), BandKind::Detail);
        const Element &client = designer.document()->tpl().bands[size_t(order)].elements[1];
        QTest::mouseClick(designer.view()->viewport(), Qt::LeftButton, {},
                          onPage(designer, order, client.geometry.center()));
        QCOMPARE(designer.scene()->selectedElements(), std::vector<ElementRef>({{order, 1}}));
        QVERIFY(!saveScreenshot(&designer, QStringLiteral("report_designer")).isEmpty());
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

QTEST_MAIN(TstReportDesigner)
#include "tst_reportdesigner.moc"
