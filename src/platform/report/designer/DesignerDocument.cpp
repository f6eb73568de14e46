#include "platform/report/designer/DesignerDocument.h"

#include "platform/report/format/TemplateFile.h"
#include "platform/ui/Dialogs.h"

#include <QFileInfo>

#include <memory>

namespace report {

DesignerDocument::DesignerDocument(const QString &path, PipelineSet &pipelines, QObject *parent)
    : QObject(parent)
    , m_path(QFileInfo(path).absoluteFilePath())
    , m_pipelines(pipelines)
    , m_check(pipelines)
{
    if (QFileInfo::exists(m_path))
        m_template = loadTemplate(m_path);
}

bool DesignerDocument::push(QUndoCommand *command)
{
    std::unique_ptr<QUndoCommand> owned(command);
    if (!m_fault)
        m_fault = m_check.fault(m_template);
    const QString before = *m_fault;
    // A trial run: the change is kept only when it brings no new fault.
    m_trying = true;
    owned->redo();
    const QString after = m_check.fault(m_template);
    owned->undo();
    m_trying = false;
    if (!after.isEmpty() && after != before) {
        // The reason goes on after a colon: its first word loses its capital
        // unless it is an abbreviation ("O sub-detalhe" but "XML").
        QString reason = after;
        const QString firstWord = reason.section(QLatin1Char(' '), 0, 0);
        if (firstWord.size() == 1 || firstWord != firstWord.toUpper())
            reason[0] = reason[0].toLower();
        m_lastRefusal = QStringLiteral("Esta alteração não pode ser feita: %1").arg(reason);
        ui::dialogs().information(m_lastRefusal);
        return false;
    }
    m_undoStack.push(owned.release());
    m_fault = after;
    return true;
}

void DesignerDocument::notifyChanged(const Selection &selection)
{
    if (m_trying)
        return;
    m_fault.reset();
    Q_EMIT changed(selection);
}

void DesignerDocument::save()
{
    saveTemplate(m_template, m_path);
    m_undoStack.setClean();
}

} // namespace report
