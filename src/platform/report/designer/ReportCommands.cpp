/*
 * Holds the undoable changes to the parts of a template outside its bands. Settings, groups and
 * whole templates are swapped through ChangeValue, which reads with value() and writes with
 * setValue(); adding and removing a group change the list's length, so they do their own undo and
 * redo and notify the document themselves.
 */
#include "platform/report/designer/ReportCommands.h"

namespace report {

// A template has one set of settings, so the list of targets is the single key 0, which value()
// and setValue() ignore.
ChangeReportSettings::ChangeReportSettings(DesignerDocument &document,
                                           const ReportSettings &settings, QUndoCommand *parent)
    : ChangeValue(document, QStringLiteral("Alterar página"), {0}, {settings}, NoMerge, parent)
{}

ReportSettings ChangeReportSettings::value(const int &) const
{
    return {document().tpl().name, document().tpl().page};
}

void ChangeReportSettings::setValue(const int &, const ReportSettings &value)
{
    document().model().name = value.name;
    document().model().page = value.page;
}

// The index may equal the number of groups, which appends; a larger one would be out of range.
AddGroup::AddGroup(DesignerDocument &document, int index, Group group, QUndoCommand *parent)
    : QUndoCommand(QStringLiteral("Inserir grupo"), parent)
    , m_document(document)
    , m_index(index)
    , m_group(std::move(group))
{}

void AddGroup::redo()
{
    std::vector<Group> &groups = m_document.model().groups;
    groups.insert(groups.begin() + m_index, m_group);
    m_document.notifyChanged({});
}

void AddGroup::undo()
{
    std::vector<Group> &groups = m_document.model().groups;
    groups.erase(groups.begin() + m_index);
    m_document.notifyChanged({});
}

RemoveGroup::RemoveGroup(DesignerDocument &document, int index, QUndoCommand *parent)
    : QUndoCommand(QStringLiteral("Excluir grupo"), parent)
    , m_document(document)
    , m_index(index)
{}

void RemoveGroup::redo()
{
    std::vector<Group> &groups = m_document.model().groups;
    // The group is copied before the erase, on every redo, so undo puts back the group as it was
    // just then.
    m_group = groups[size_t(m_index)];
    groups.erase(groups.begin() + m_index);
    m_document.notifyChanged({});
}

void RemoveGroup::undo()
{
    std::vector<Group> &groups = m_document.model().groups;
    groups.insert(groups.begin() + m_index, m_group);
    m_document.notifyChanged({});
}

ChangeGroups::ChangeGroups(DesignerDocument &document, std::vector<int> groups,
                           std::vector<Group> values, QUndoCommand *parent)
    : ChangeValue(document, QStringLiteral("Alterar grupo"), std::move(groups), std::move(values),
                  NoMerge, parent)
{}

Group ChangeGroups::value(const int &index) const
{
    return document().tpl().groups[size_t(index)];
}

void ChangeGroups::setValue(const int &index, const Group &value)
{
    document().model().groups[size_t(index)] = value;
}

// Key 0 stands for the whole template here, so undo brings back everything at once.
ReplaceTemplate::ReplaceTemplate(DesignerDocument &document, const QString &text,
                                 const Template &tpl)
    : ChangeValue(document, text, {0}, {tpl})
{}

} // namespace report
