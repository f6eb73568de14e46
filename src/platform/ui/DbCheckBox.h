#pragma once

#include "platform/ui/FieldLink.h"

#include <QCheckBox>

namespace ui {

/// A check box bound to a flag field holding "S" (checked) or "N".
class DbCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit DbCheckBox(const QString &text = {}, QWidget *parent = nullptr);

    void bind(data::DataSource *source, const QString &fieldName);
    FieldLink &link() { return m_link; }
    void setValues(const QString &checked, const QString &unchecked);

private:
    void readField();
    void onClicked(bool checked);

    FieldLink m_link;
    QString m_checked = QStringLiteral("S");
    QString m_unchecked = QStringLiteral("N");
};

} // namespace ui
