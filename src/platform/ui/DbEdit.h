#pragma once

#include "platform/ui/BoundLineEdit.h"
#include "platform/ui/EditMask.h"

namespace ui {

/// An edit box bound to a field: its length limited by the field's size and
/// its input mask taken from the field's edit mask.
class DbEdit : public BoundLineEdit
{
    Q_OBJECT

public:
    explicit DbEdit(QWidget *parent = nullptr);

protected:
    void showField(data::Field *field) override;
    void writeField() override;
    QString inputError() const override { return {}; }

private:
    InputMask m_mask;
    QString m_maskSource;
};

} // namespace ui
