#pragma once

#include "platform/ui/DataControl.h"
#include "platform/ui/FieldLink.h"

#include <QLineEdit>

namespace ui {

/// The common part of the one-line data controls: what the person types is
/// written at once when it converts; commit() (on leaving the box and before
/// a key action) writes the rest or shows why it cannot, keeping the text.
/// What is pasted into a box without a mask is put on one line first.
/// Unbound, the box only checks its input.
class BoundLineEdit : public QLineEdit, public DataControl
{
    Q_OBJECT

public:
    void bind(data::DataSource *source, const QString &fieldName);
    FieldLink &link() { return m_link; }

    bool commit() override;
    /// A grid's cell editor: the grid writes the text and says why it cannot,
    /// so commit() and leaving the box leave that to the grid.
    void setCellEditor(bool cellEditor) { m_cellEditor = cellEditor; }

protected:
    explicit BoundLineEdit(QWidget *parent);

    /// Shows the field's value; \a field is nullptr when closed or unbound.
    virtual void showField(data::Field *field) = 0;
    /// Writes the input through link(); throws when the field refuses it.
    virtual void writeField() = 0;
    /// Why the input does not convert; empty when it does.
    virtual QString inputError() const = 0;

    void readField();
    /// Only digits go in: another key, or a paste without a digit, leaves the
    /// box as it is instead of erasing what is selected.
    void setDigitsOnly(bool digitsOnly) { m_digitsOnly = digitsOnly; }

    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void onTextEdited();
    void updateReadOnly();

    FieldLink m_link;
    QVariant m_before; // the field's value when the typing began
    bool m_dirty = false;
    bool m_committing = false;
    bool m_digitsOnly = false;
    bool m_cellEditor = false;
};

} // namespace ui
