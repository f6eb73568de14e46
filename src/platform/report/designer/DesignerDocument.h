#pragma once

#include "platform/report/designer/DesignerSelection.h"
#include "platform/report/designer/TemplateCheck.h"
#include "platform/report/model/Template.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <optional>
#include <vector>

namespace report {

class PipelineSet;

/// The template a designer edits: the model, the file it came from and the
/// undo history of every change. Views read the model and listen to
/// changed(); only undo commands write it, and each goes through push(),
/// which refuses a change that would leave a template the engine refuses.
class DesignerDocument : public QObject
{
    Q_OBJECT

public:
    /// Loads \a path; a file that does not exist yet gives an empty template
    /// that saving creates. Throws TemplateError for a file that cannot be read.
    DesignerDocument(const QString &path, PipelineSet &pipelines, QObject *parent = nullptr);

    const Template &tpl() const { return m_template; }
    QString path() const { return m_path; }
    PipelineSet &pipelines() const { return m_pipelines; }
    QUndoStack *undoStack() { return &m_undoStack; }
    bool isModified() const { return !m_undoStack.isClean(); }

    /// Runs the command and keeps it in the history, unless the template it
    /// leaves has a fault the template before it did not have: then the
    /// command is dropped, the reason shown and false returned. Takes it.
    bool push(QUndoCommand *command);
    /// The reason the last refused change was refused.
    QString lastRefusal() const { return m_lastRefusal; }

    /// Writes the template to its file (keeping the previous one as backup)
    /// and marks the history clean. Throws ReportError.
    void save();

    /// For the undo commands: the model they change, and the notice they
    /// give when they are done, with what the change leaves selected.
    Template &model() { return m_template; }
    void notifyChanged(const Selection &selection);

Q_SIGNALS:
    /// The model changed; views rebuild what they show of it and select
    /// what \a selection names.
    void changed(const report::Selection &selection);

private:
    QString m_path;
    PipelineSet &m_pipelines;
    Template m_template;
    QUndoStack m_undoStack;
    TemplateCheck m_check;
    bool m_trying = false;
    std::optional<QString> m_fault; ///< the current template's, while it is known
    QString m_lastRefusal;
};

} // namespace report
