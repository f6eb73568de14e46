#pragma once

#include "platform/ui/FieldLink.h"

#include <QComboBox>

namespace ui {

/// A list of fixed texts bound to a text field: choosing one writes it. A
/// value that is not among them shows no choice.
class DbComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit DbComboBox(const QStringList &items, QWidget *parent = nullptr);

    void bind(data::DataSource *source, const QString &fieldName);
    FieldLink &link() { return m_link; }

private:
    void readField();
    void onActivated(int index);

    FieldLink m_link;
};

} // namespace ui
