#pragma once

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

#include <functional>

namespace data { class DatasetModel; class Field; }

namespace ui {

/// The cell editors of an editable DbGrid, one per kind of field: a lookup list
/// for lookup columns, an amount box for money and quantities (where "," and "."
/// are both the decimal separator), the date and time boxes of the forms, a text
/// box limited to the column's width. A cell's value goes to the dataset's current
/// record (put into edit); a value the field refuses is reported, and the editor
/// opens again with what was typed.
class DbGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit DbGridDelegate(data::DatasetModel &model, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

    /// The next editor opened on \a index starts with \a text instead of the value.
    void reopenWith(const QModelIndex &index, const QString &text);
    /// The editor open now, if any.
    QWidget *openEditor() const { return m_editor; }

Q_SIGNALS:
    /// A cell's value was refused: the grid shows \a message and reopens the cell.
    void cellRefused(const QModelIndex &index, const QString &typed, const QString &message) const;
    /// A cell's value reached the record.
    void cellWritten(const QModelIndex &index) const;

private:
    /// \a label names the field in a refusal: the column's heading.
    void writeCell(QWidget *editor, data::Field &field, const QString &label) const;

    data::DatasetModel &m_model;
    mutable QPointer<QWidget> m_editor;
    QPersistentModelIndex m_reopenIndex;
    QString m_reopenText;
};

} // namespace ui
