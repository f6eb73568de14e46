/*
 * Shows the template's name and page setup in a form and turns each edit into a command on the
 * document. The editors do not write to the template: their signals call change(), which copies
 * the current settings, alters one of them and pushes a ChangeReportSettings. reload() goes the
 * other way, from the template to the editors, with m_loading set so that filling a box is not
 * taken for an edit. It also decides which rows the chosen paper shows.
 */
#include "platform/report/designer/PageProperties.h"

#include "platform/report/designer/DesignerDocument.h"
#include "platform/report/designer/DesignerEdits.h"
#include "platform/report/designer/PropertyEditors.h"
#include "platform/report/designer/ReportCommands.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>

namespace report {

// The order matters: the signals need the editors to exist, and reload() fills them with the
// signals already connected, relying on m_loading to keep them quiet.
PageProperties::PageProperties(DesignerDocument &document, QWidget *parent)
    : QWidget(parent)
    , m_document(document)
{
    build();
    connectEditors();
    reload();
}

void PageProperties::build()
{
    m_form = new QFormLayout(this);
    m_form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    m_form->setContentsMargins(6, 6, 6, 6);
    m_name = new QLineEdit(this);
    m_form->addRow(QStringLiteral("Nome do relatório"), m_name);
    // Each choice carries its enum number as item data, so the order of the entries can change
    // without changing what is stored.
    m_paper = new ChoiceBox({{int(Paper::A4), QStringLiteral("A4")},
                             {int(Paper::Continuous), QStringLiteral("Formulário Contínuo")},
                             {int(Paper::Ledger), QStringLiteral("Razão")},
                             {int(Paper::LabelSheet), QStringLiteral("Folha de etiquetas")},
                             {int(Paper::Custom), QStringLiteral("Personalizado")}},
                            this);
    m_form->addRow(QStringLiteral("Papel"), m_paper);
    m_orientation = new ChoiceBox({{int(Orientation::Portrait), QStringLiteral("Retrato")},
                                   {int(Orientation::Landscape), QStringLiteral("Paisagem")}},
                                  this);
    m_form->addRow(QStringLiteral("Orientação"), m_orientation);
    m_width = millimetreBox(this, 10, 2000);
    m_form->addRow(QStringLiteral("Largura da folha"), m_width);
    m_height = millimetreBox(this, 10, 5000);
    m_form->addRow(QStringLiteral("Altura da folha"), m_height);
    m_endless = new QCheckBox(QStringLiteral("Sem quebra de página (contínuo sem fim)"), this);
    m_form->addRow(QString(), m_endless);
    // The same order as m_margins, which connectEditors() and reload() index by number: 0 is left,
    // 1 top, 2 right and 3 bottom. Change all of them together.
    const QString sides[4] = {QStringLiteral("Margem esquerda"), QStringLiteral("Margem superior"),
                              QStringLiteral("Margem direita"), QStringLiteral("Margem inferior")};
    for (int i = 0; i < 4; ++i) {
        m_margins[i] = millimetreBox(this, 0, 200);
        m_form->addRow(sides[i], m_margins[i]);
    }
    m_columns = new QSpinBox(this);
    m_columns->setRange(1, 20);
    m_form->addRow(QStringLiteral("Colunas de etiquetas"), m_columns);
    m_rows = new QSpinBox(this);
    m_rows->setRange(1, 50);
    m_form->addRow(QStringLiteral("Linhas de etiquetas"), m_rows);
    m_labelWidth = millimetreBox(this, 1, 1000);
    m_form->addRow(QStringLiteral("Largura da etiqueta"), m_labelWidth);
    m_labelHeight = millimetreBox(this, 1, 1000);
    m_form->addRow(QStringLiteral("Altura da etiqueta"), m_labelHeight);
    m_columnGap = millimetreBox(this, 0, 100);
    m_form->addRow(QStringLiteral("Espaço entre colunas"), m_columnGap);
    m_rowGap = millimetreBox(this, 0, 100);
    m_form->addRow(QStringLiteral("Espaço entre linhas"), m_rowGap);
}

void PageProperties::connectEditors()
{
    // The name is taken when editing ends, not at each key, so typing a name makes one change at
    // most.
    connect(m_name, &QLineEdit::editingFinished, this, [this] {
        change([t = m_name->text().trimmed()](ReportSettings &s) { s.name = t; });
    });
    // activated comes only from the user's choice, not from setValue() in reload().
    connect(m_paper, &QComboBox::activated, this, [this] {
        change([v = m_paper->value()](ReportSettings &s) { s.page.paper = Paper(v); });
    });
    connect(m_orientation, &QComboBox::activated, this, [this] {
        change([v = m_orientation->value()](ReportSettings &s) {
            s.page.orientation = Orientation(v);
        });
    });
    // Unlike activated, toggled also fires when reload() sets the box; m_loading filters that out,
    // as it does for the number boxes below.
    connect(m_endless, &QCheckBox::toggled, this,
            [this](bool on) { change([on](ReportSettings &s) { s.page.endless = on; }); });
    // Connects one millimetre box to one field of the page. The setter is captured by value
    // because the connection outlives this function. The value is rounded by roundMm before it is
    // stored, so the comparison in change() sees the rounded number.
    auto length = [this](QDoubleSpinBox *box, std::function<void(PageSetup &, double)> set) {
        connect(box, &QDoubleSpinBox::valueChanged, this, [this, set](double value) {
            change([set, value](ReportSettings &s) { set(s.page, edits::roundMm(value)); });
        });
    };
    length(m_width, [](PageSetup &p, double v) { p.width = v; });
    length(m_height, [](PageSetup &p, double v) { p.height = v; });
    length(m_margins[0], [](PageSetup &p, double v) { p.marginLeft = v; });
    length(m_margins[1], [](PageSetup &p, double v) { p.marginTop = v; });
    length(m_margins[2], [](PageSetup &p, double v) { p.marginRight = v; });
    length(m_margins[3], [](PageSetup &p, double v) { p.marginBottom = v; });
    length(m_labelWidth, [](PageSetup &p, double v) { p.labels.width = v; });
    length(m_labelHeight, [](PageSetup &p, double v) { p.labels.height = v; });
    length(m_columnGap, [](PageSetup &p, double v) { p.labels.columnGap = v; });
    length(m_rowGap, [](PageSetup &p, double v) { p.labels.rowGap = v; });
    connect(m_columns, &QSpinBox::valueChanged, this, [this](int value) {
        change([value](ReportSettings &s) { s.page.labels.columns = value; });
    });
    connect(m_rows, &QSpinBox::valueChanged, this, [this](int value) {
        change([value](ReportSettings &s) { s.page.labels.rows = value; });
    });
}

// Fills every editor, hidden ones included, so a row that appears after a change of paper already
// holds the template's value. Rows are shown and hidden only here, so a new paper needs a reload()
// before the form matches it.
void PageProperties::reload()
{
    const Template &tpl = m_document.tpl();
    const PageSetup &page = tpl.page;
    // Must be set before the first editor is touched. A stored width of 5 would show as 10, the
    // box's minimum, and without the flag that 10 would be written back to the template.
    m_loading = true;
    m_name->setText(tpl.name);
    m_paper->setValue(int(page.paper));
    m_orientation->setValue(int(page.orientation));
    m_width->setValue(page.width);
    m_height->setValue(page.height);
    m_endless->setChecked(page.endless);
    m_margins[0]->setValue(page.marginLeft);
    m_margins[1]->setValue(page.marginTop);
    m_margins[2]->setValue(page.marginRight);
    m_margins[3]->setValue(page.marginBottom);
    m_columns->setValue(page.labels.columns);
    m_rows->setValue(page.labels.rows);
    m_labelWidth->setValue(page.labels.width);
    m_labelHeight->setValue(page.labels.height);
    m_columnGap->setValue(page.labels.columnGap);
    m_rowGap->setValue(page.labels.rowGap);

    // Custom paper and label sheets are the two whose width and height are edited here; the label
    // grid belongs to the label sheet alone.
    const bool sized = page.paper == Paper::Custom || page.paper == Paper::LabelSheet;
    const bool labels = page.paper == Paper::LabelSheet;
    // setRowVisible hides the caption along with the editor, which hiding the editor alone would
    // not ensure.
    m_form->setRowVisible(m_orientation, page.paper != Paper::Ledger);
    m_form->setRowVisible(m_width, sized);
    m_form->setRowVisible(m_height, sized);
    m_form->setRowVisible(m_endless, page.paper == Paper::Continuous);
    for (QWidget *row : {static_cast<QWidget *>(m_columns), static_cast<QWidget *>(m_rows),
                         static_cast<QWidget *>(m_labelWidth),
                         static_cast<QWidget *>(m_labelHeight),
                         static_cast<QWidget *>(m_columnGap), static_cast<QWidget *>(m_rowGap)})
        m_form->setRowVisible(row, labels);
    m_loading = false;
}

// The one way from an editor to the document. It starts from the document's settings rather than
// from the other boxes, so a field that is hidden, or shown clamped to its range, keeps its stored
// value when another one is edited.
void PageProperties::change(const std::function<void(ReportSettings &)> &set)
{
    if (m_loading)
        return;
    ReportSettings settings{m_document.tpl().name, m_document.tpl().page};
    const ReportSettings before = settings;
    set(settings);
    // No command for an edit that changes nothing: leaving the name box untouched still ends its
    // editing, and would otherwise add an empty step to the history.
    if (settings == before)
        return;
    // When the document does not take the command, the editors go back to what the template holds.
    if (!m_document.push(new ChangeReportSettings(m_document, settings)))
        reload();
}

} // namespace report
