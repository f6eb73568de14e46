#pragma once

#include "platform/report/designer/DesignerSelection.h"
#include "platform/report/model/Element.h"

#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QToolButton;

namespace report {

class ChoiceBox;
class ColorButton;
class DesignerDocument;
class ExpressionEdit;
class NumberBox;

/// The properties of the selected elements: what each kind prints, font,
/// alignment, borders, colours, place and size, conditions. A value the
/// selected elements share is shown; one they differ in shows empty (a check
/// box in its third state). A change goes to every selected element as one
/// undo step, and only that property changes.
class ElementProperties : public QWidget
{
    Q_OBJECT

public:
    explicit ElementProperties(DesignerDocument &document, QWidget *parent = nullptr);

    void setElements(const std::vector<ElementRef> &refs);
    /// Shows the model's values again (after undo, or a refused change).
    void reload();
    /// Puts the cursor in the field of what the element prints (its text or expression).
    void focusMainField();

    ExpressionEdit *expressionEdit() const { return m_expression; }
    /// X, Y, width and height (0 to 3).
    NumberBox *geometryBox(int index) const { return m_geometry[index]; }
    QCheckBox *wordWrapBox() const { return m_wordWrap; }
    ChoiceBox *barcodeBox() const { return m_barcode; }
    ChoiceBox *fitBox() const { return m_fit; }

private:
    void build();
    void buildText(QFormLayout *form);
    void buildFrame(QFormLayout *form);
    void buildKindRows(QFormLayout *form);
    void buildBreakdownRows(QFormLayout *form);
    void buildPlace(QFormLayout *form);
    void connectEditors();
    void showRows(const Element &element);
    void load(const std::vector<const Element *> &elements);
    void change(const QString &what, const std::function<void(Element &)> &set);
    void rename(const QString &name);
    void choosePicture();
    void addRow(QFormLayout *form, const QString &label, QWidget *field, int kinds);

    DesignerDocument &m_document;
    std::vector<ElementRef> m_refs;
    bool m_loading = false;

    QFormLayout *m_form = nullptr;
    std::vector<std::pair<QWidget *, int>> m_rows; ///< field and the kinds it serves
    QLabel *m_kind;
    QLineEdit *m_name;
    QLineEdit *m_text;
    ExpressionEdit *m_expression;
    QComboBox *m_format;
    ChoiceBox *m_aggregate;
    ChoiceBox *m_scope;
    QComboBox *m_group;
    QComboBox *m_calcPipeline;
    ChoiceBox *m_system;
    QFontComboBox *m_fontFamily;
    NumberBox *m_fontSize;
    QToolButton *m_bold;
    QToolButton *m_italic;
    QToolButton *m_underline;
    ChoiceBox *m_align;
    ChoiceBox *m_valign;
    ChoiceBox *m_fit;
    NumberBox *m_minFontSize;
    QCheckBox *m_wordWrap;
    ColorButton *m_color;
    ColorButton *m_background;
    QCheckBox *m_borders[4];
    ColorButton *m_borderColor;
    NumberBox *m_lineWidth;
    ChoiceBox *m_pen;
    ChoiceBox *m_direction;
    QLineEdit *m_file;
    QCheckBox *m_keepAspect;
    ChoiceBox *m_barcode;
    QCheckBox *m_showText;
    ChoiceBox *m_chart;
    ExpressionEdit *m_category;
    QLineEdit *m_categoryFormat;
    ExpressionEdit *m_crossRows;
    QLineEdit *m_rowFormat;
    ExpressionEdit *m_crossColumns;
    QLineEdit *m_columnFormat;
    NumberBox *m_geometry[4]; ///< x, y, width, height
    ChoiceBox *m_anchor;
    QCheckBox *m_locked;
    QCheckBox *m_running;
    ExpressionEdit *m_visibleWhen;
    ExpressionEdit *m_highlightWhen;
    ColorButton *m_highlightColor;
};

} // namespace report
