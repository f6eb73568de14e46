#include "platform/report/designer/ReportDesigner.h"

#include "platform/report/ReportError.h"
#include "platform/report/designer/DesignerDocument.h"
#include "platform/report/designer/DesignerScene.h"
#include "platform/report/designer/DesignerView.h"
#include "platform/ui/Dialogs.h"

#include <QAction>
#include <QLabel>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace report {

ReportDesigner::ReportDesigner(const QString &templatePath, PipelineSet &pipelines,
                               QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Relatórios"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    setWindowState(Qt::WindowMaximized);
    try {
        m_document = new DesignerDocument(templatePath, pipelines, this);
    } catch (const ReportError &error) {
        m_loadError = error.message();
    }
    buildWindow();
}

ReportDesigner::~ReportDesigner() = default;

void ReportDesigner::buildWindow()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (!m_document)
        return;
    auto *bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(bar);
    auto *saveAction = bar->addAction(QStringLiteral("Salvar"));
    saveAction->setShortcut(QKeySequence::Save);
    connect(saveAction, &QAction::triggered, this, &ReportDesigner::save);

    m_scene = new DesignerScene(*m_document, this);
    m_view = new DesignerView(m_scene, this);
    layout->addWidget(m_view, 1);
    m_status = new QLabel(this);
    m_status->setContentsMargins(8, 3, 8, 3);
    layout->addWidget(m_status);
    connect(m_document->undoStack(), &QUndoStack::cleanChanged, this,
            &ReportDesigner::updateStatus);
    updateStatus();
}

void ReportDesigner::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_document) {
        // A template that cannot be read is reported and left as it is.
        QTimer::singleShot(0, this, [this] {
            ui::dialogs().error(m_loadError);
            reject();
        });
    }
}

bool ReportDesigner::save()
{
    return ui::guarded([this] { m_document->save(); });
}

void ReportDesigner::updateStatus()
{
    QString text = m_document->path();
    if (m_document->isModified())
        text += QStringLiteral("  \u2013  alterado");
    m_status->setText(text);
}

} // namespace report
