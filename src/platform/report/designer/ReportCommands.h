#pragma once

#include "platform/report/designer/ChangeValue.h"

#include <QUndoCommand>

namespace report {

/// The parts of a template outside its bands: its name and its page.
struct ReportSettings
{
    QString name;
    PageSetup page;

    friend bool operator==(const ReportSettings &, const ReportSettings &) = default;
};

/// Sets the report's name and page (paper, orientation, margins, labels).
class ChangeReportSettings : public ChangeValue<int, ReportSettings>
{
public:
    ChangeReportSettings(DesignerDocument &document, const ReportSettings &settings,
                         QUndoCommand *parent = nullptr);

protected:
    ReportSettings value(const int &) const override;
    void setValue(const int &, const ReportSettings &value) override;
    Selection selection() const override { return {}; }
};

/// Adds a group of the detail rows at \a index (0 the outermost).
class AddGroup : public QUndoCommand
{
public:
    AddGroup(DesignerDocument &document, int index, Group group, QUndoCommand *parent = nullptr);
    void undo() override;
    void redo() override;

private:
    DesignerDocument &m_document;
    int m_index;
    Group m_group;
};

/// Removes a group (its bands go in commands of their own).
class RemoveGroup : public QUndoCommand
{
public:
    RemoveGroup(DesignerDocument &document, int index, QUndoCommand *parent = nullptr);
    void undo() override;
    void redo() override;

private:
    DesignerDocument &m_document;
    int m_index;
    Group m_group;
};

/// Sets a group's name, key and page options.
class ChangeGroups : public ChangeValue<int, Group>
{
public:
    ChangeGroups(DesignerDocument &document, std::vector<int> groups, std::vector<Group> values,
                 QUndoCommand *parent = nullptr);

protected:
    Group value(const int &index) const override;
    void setValue(const int &index, const Group &value) override;
    Selection selection() const override { return {}; }
};

/// Replaces the whole template (restoring a recovery copy).
class ReplaceTemplate : public ChangeValue<int, Template>
{
public:
    ReplaceTemplate(DesignerDocument &document, const QString &text, const Template &tpl);

protected:
    Template value(const int &) const override { return document().tpl(); }
    void setValue(const int &, const Template &value) override { document().model() = value; }
    Selection selection() const override { return {}; }
};

} // namespace report
