#pragma once

#include "platform/report/pipeline/Pipeline.h"

#include <QTreeWidget>

#include <optional>

namespace report {

class PipelineSet;

/// The pipelines the report offers with their fields, as the template sees
/// them. A field is dragged onto a band, or double-clicked (or Enter) to go
/// to the current band.
class FieldList : public QTreeWidget
{
    Q_OBJECT

public:
    struct Entry
    {
        QString pipeline;
        PipelineField field;
    };

    explicit FieldList(PipelineSet &pipelines, QWidget *parent = nullptr);

    /// What kind of value a field holds, in words ("texto de 60 caracteres").
    static QString typeCaption(const PipelineField &field);

    std::optional<Entry> entry(const QModelIndex &index) const;
    /// The item of a field (any case), nullptr when the report does not offer it.
    QTreeWidgetItem *item(const QString &pipeline, const QString &field) const;

Q_SIGNALS:
    void fieldWanted(const report::FieldList::Entry &entry);

private:
    void fill(PipelineSet &pipelines);
    std::vector<Entry> m_entries;
};

} // namespace report
