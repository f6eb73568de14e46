#include "SampleReport.h"
#include "support/Screenshot.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetSteps.h"

#include "platform/report/designer/DesignerDocument.h"
#include "platform/report/designer/ReportDesigner.h"
#include "platform/report/format/TemplateFile.h"

#include <QtTest>

using namespace report;

class TstReportDesigner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("OS.rtm"));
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
    }

    void unreadableTemplateIsReportedAndLeftAsItIs()
    {
        ScriptedDialogs dialogs;
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<report format=\"1\"><band kind=\"detail\">");
        file.close();
        PipelineSet pipelines;
        ReportDesigner designer(m_path, pipelines);
        QCOMPARE(designer.exec(), int(QDialog::Rejected));
        QVERIFY(dialogs.lastText().contains(QStringLiteral("termina no meio")));
        QVERIFY(dialogs.lastText().contains(m_path));
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

QTEST_MAIN(TstReportDesigner)
#include "tst_reportdesigner.moc"
