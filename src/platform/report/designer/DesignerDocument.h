#pragma once

#include "platform/report/model/Template.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

namespace report {

class PipelineSet;

/// The template a designer edits: the model, the file it came from and the
/// undo history of every change. Views read the model and listen to
/// changed(); only undo commands write it.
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

    /// Writes the template to its file (keeping the previous one as backup)
    /// and marks the history clean. Throws ReportError.
    void save();

Q_SIGNALS:
    /// The model changed; views rebuild what they show of it.
    void changed();

private:
    QString m_path;
    PipelineSet &m_pipelines;
    Template m_template;
    QUndoStack m_undoStack;
};

} // namespace report
