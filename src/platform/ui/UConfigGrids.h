#pragma once

#include "platform/ui/FormBase.h"
#include "platform/data/DatasetModel.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSpinBox;

namespace ui { class DbGrid; }

/// The column editor of a grid: every field of its dataset in display order,
/// checked when shown, moved up and down, with title and width; OK applies.
class TFConfigGrids : public ui::FormBase
{
    Q_OBJECT

public:
    struct FieldChoice
    {
        QString fieldName;
        QString label; ///< the field's own label, the title of a newly shown column
    };

    TFConfigGrids(const QVector<data::GridColumn> &columns, const QVector<FieldChoice> &fields,
                  QWidget *parent = nullptr);

    /// The shown columns in their order, as edited.
    QVector<data::GridColumn> columns() const;

    /// Opens the editor on \a grid and applies the result on OK; true when applied.
    static bool configure(ui::DbGrid *grid, QWidget *parent = nullptr);

    QListWidget *list() const { return m_list; }
    QLineEdit *titleEdit() const { return m_title; }
    QSpinBox *widthEdit() const { return m_width; }
    QPushButton *upButton() const { return m_up; }
    QPushButton *downButton() const { return m_down; }

private:
    void moveCurrent(int delta);
    void showCurrent();
    void onTitleEdited(const QString &text);
    void onWidthChanged(int width);

    QListWidget *m_list;
    QLineEdit *m_title;
    QSpinBox *m_width;
    QPushButton *m_up;
    QPushButton *m_down;
};
