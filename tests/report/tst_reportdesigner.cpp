#include "SampleReport.h"
#include "support/ModalDriver.h"
#include "support/Screenshot.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetSteps.h"

#include "platform/report/designer/BandItem.h"
#include "platform/report/designer/DesignerDocument.h"
#include "platform/report/designer/DesignerScene.h"
#include "platform/report/designer/DesignerSettings.h"
#include "platform/report/designer/DesignerView.h"
#include "platform/report/designer/ElementPalette.h"
#include "platform/report/designer/FieldList.h"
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

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

QTEST_MAIN(TstReportDesigner)
#include "tst_reportdesigner.moc"
