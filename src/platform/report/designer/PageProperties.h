#pragma once

#include <QWidget>

#include <functional>

class QCheckBox;
class QDoubleSpinBox;
class QFormLayout;
class QLineEdit;
class QSpinBox;

namespace report {

class ChoiceBox;
class DesignerDocument;
struct ReportSettings;

/// The report's name and its page: paper, orientation, size of a custom
/// sheet or a label sheet, margins and the label grid.
class PageProperties : public QWidget
{
    Q_OBJECT

public:
    explicit PageProperties(DesignerDocument &document, QWidget *parent = nullptr);

    void reload();

    ChoiceBox *paperBox() const { return m_paper; }

private:
    void build();
    void connectEditors();
    void change(const std::function<void(ReportSettings &)> &set);

    DesignerDocument &m_document;
    bool m_loading = false;

    QFormLayout *m_form = nullptr;
    QLineEdit *m_name;
    ChoiceBox *m_paper;
    ChoiceBox *m_orientation;
    QDoubleSpinBox *m_width;
    QDoubleSpinBox *m_height;
    QCheckBox *m_endless;
    QDoubleSpinBox *m_margins[4]; ///< left, top, right, bottom
    QSpinBox *m_columns;
    QSpinBox *m_rows;
    QDoubleSpinBox *m_labelWidth;
    QDoubleSpinBox *m_labelHeight;
    QDoubleSpinBox *m_columnGap;
    QDoubleSpinBox *m_rowGap;
};

} // namespace report
