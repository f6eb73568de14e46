#pragma once

#include "platform/ui/BoundLineEdit.h"

#include <QTime>

namespace ui {

/// A time box typed as HH:mm; empty means no time.
class DbTimeEdit : public BoundLineEdit
{
    Q_OBJECT

public:
    explicit DbTimeEdit(QWidget *parent = nullptr);

    /// The typed time; a null time when empty or not a time.
    QTime time() const;
    void setTime(const QTime &time);
    bool isBlank() const;

protected:
    void showField(data::Field *field) override;
    void writeField() override;
    QString inputError() const override;
};

} // namespace ui
