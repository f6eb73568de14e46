#pragma once

#include "platform/ui/FieldLink.h"

#include <QPlainTextEdit>

namespace ui {

/// A multi-line text box bound to a text field or text blob; Enter makes a new line.
class DbMemo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit DbMemo(QWidget *parent = nullptr);

    void bind(data::DataSource *source, const QString &fieldName);
    FieldLink &link() { return m_link; }

private:
    void readField();
    void updateReadOnly();
    void onTextChanged();

    FieldLink m_link;
    bool m_reading = false;
};

} // namespace ui
