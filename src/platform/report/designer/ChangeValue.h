#pragma once

#include "platform/report/designer/DesignerDocument.h"
#include "platform/report/designer/UndoIds.h"

#include <QUndoCommand>

#include <vector>

namespace report {

/// The generic command of the designer: sets a value on each of its targets
/// and gives the old values back on undo. Subclasses say how a target's
/// value is read and written and what the change leaves selected. The old
/// values are read when the command runs, so it can be made from the new
/// values alone. Commands of the same merge id on the same targets merge.
template<typename Target, typename Value>
class ChangeValue : public QUndoCommand
{
public:
    ChangeValue(DesignerDocument &document, const QString &text, std::vector<Target> targets,
                std::vector<Value> values, int mergeId = NoMerge,
                QUndoCommand *parent = nullptr)
        : QUndoCommand(text, parent)
        , m_document(document)
        , m_targets(std::move(targets))
        , m_newValues(std::move(values))
        , m_mergeId(mergeId)
    {}

    void undo() override
    {
        setValues(m_oldValues);
        QUndoCommand::undo();
    }

    void redo() override
    {
        std::vector<Value> old;
        old.reserve(m_targets.size());
        for (const Target &target : m_targets)
            old.push_back(value(target));
        setValues(m_newValues);
        m_oldValues = std::move(old);
        QUndoCommand::redo();
    }

    int id() const override { return m_mergeId; }

    bool mergeWith(const QUndoCommand *other) override
    {
        auto *change = dynamic_cast<const ChangeValue *>(other);
        if (!change || change->m_targets != m_targets)
            return false;
        m_newValues = change->m_newValues;
        setObsolete(m_newValues == m_oldValues);
        return true;
    }

protected:
    DesignerDocument &document() const { return m_document; }
    const std::vector<Target> &targets() const { return m_targets; }

    virtual Value value(const Target &target) const = 0;
    virtual void setValue(const Target &target, const Value &value) = 0;
    /// What stays selected after the change.
    virtual Selection selection() const = 0;

private:
    void setValues(const std::vector<Value> &values)
    {
        for (size_t i = 0; i < m_targets.size(); ++i)
            setValue(m_targets[i], values[i]);
        m_document.notifyChanged(selection());
    }

    DesignerDocument &m_document;
    std::vector<Target> m_targets;
    std::vector<Value> m_oldValues;
    std::vector<Value> m_newValues;
    int m_mergeId;
};

} // namespace report
