#pragma once

#include "platform/ui/FieldLink.h"

#include <QLabel>

namespace ui {

/// A label showing a field's value as displayed (its display format).
class DbLabel : public QLabel
{
    Q_OBJECT

public:
    explicit DbLabel(QWidget *parent = nullptr);

    void bind(data::DataSource *source, const QString &fieldName);

private:
    void readField();

    FieldLink m_link;
};

} // namespace ui
