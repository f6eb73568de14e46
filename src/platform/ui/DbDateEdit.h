#pragma once

#include "platform/ui/BoundLineEdit.h"

#include <QDate>

namespace ui {

/// A date box typed as dd/MM/yyyy; empty means no date. Bound to a date field
/// or used alone through date()/setDate().
class DbDateEdit : public BoundLineEdit
{
    Q_OBJECT

public:
    explicit DbDateEdit(QWidget *parent = nullptr);

    /// The typed date; a null date when empty or not a date.
    QDate date() const;
    void setDate(const QDate &date);
    bool isBlank() const;

protected:
    void showField(data::Field *field) override;
    void writeField() override;
    QString inputError() const override;
};

} // namespace ui
