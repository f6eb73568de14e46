/*
 * Builds a form of property editors for the selected elements, fills it from the template and
 * turns edits into commands on the document. A selection comes in through setElements(), and
 * reload() then drops stale references, picks the rows that suit the kinds and loads the values.
 * In the other direction an editor's signal reaches change(), which alters copies of the elements
 * and pushes them as one command. Both directions share m_refs, the selection, and m_loading,
 * which keeps the filling of editors from being taken for edits. Where the selected elements
 * differ in a property, its editor shows a mixed or unset state instead of a value.
 */
#include "platform/report/designer/ElementProperties.h"

#include "platform/report/designer/DesignerDocument.h"
#include "platform/report/designer/DesignerEdits.h"
#include "platform/report/designer/ElementCommands.h"
#include "platform/report/designer/PropertyEditors.h"
#include "platform/report/pipeline/PipelineSet.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormKeys.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace report {

namespace {

// One bit per kind, so a set of kinds fits in an int and membership is a single AND. The kind's
// number must stay below 31 for the shift to fit a signed 32-bit int.
constexpr int bit(ElementKind kind)
{
    return 1 << int(kind);
}

// Charts and cross-tabs share most of their rows, so the sets below take them as a pair.
constexpr int kBreakdown = bit(ElementKind::Chart) | bit(ElementKind::CrossTab);
constexpr int kGathering = bit(ElementKind::Calc) | kBreakdown;
constexpr int kText = bit(ElementKind::Label) | bit(ElementKind::Field) | bit(ElementKind::Memo)
                      | bit(ElementKind::Calc) | bit(ElementKind::System) | kBreakdown;
// Sets every bit up to CrossTab's, which holds as long as CrossTab is the last kind. Were it
// number 10, its bit would be 1024 and 1024 * 2 - 1 = 2047, bits 0 to 10. showRows() also compares
// a row's mask with this exact value to find the rows that suit mixed kinds.
constexpr int kAll = bit(ElementKind::CrossTab) * 2 - 1;
constexpr int kWithExpression = bit(ElementKind::Field) | bit(ElementKind::Memo)
                                | bit(ElementKind::Calc) | bit(ElementKind::Barcode)
                                | bit(ElementKind::Image) | kBreakdown;
constexpr int kWithFormat = bit(ElementKind::Field) | bit(ElementKind::Memo)
                            | bit(ElementKind::Calc) | bit(ElementKind::System) | kBreakdown;
// Text kinds are included because their borders use the same width and pen style as a line or a
// box.
constexpr int kStroked = bit(ElementKind::Line) | bit(ElementKind::Box) | kText;

// Suggestions for the format box, which is editable and takes other formats too. The blank first
// entry lets the user pick "no format" from the list.
const QStringList kFormats = {QString(),
                              QStringLiteral("###,##0.00"),
                              QStringLiteral("###,##0"),
                              QStringLiteral("0.000"),
                              QStringLiteral("###,##0.00%"),
                              QStringLiteral("dd/mm/yyyy"),
                              QStringLiteral("dd/mm/yy"),
                              QStringLiteral("hh:nn"),
                              QStringLiteral("dd/mm/yyyy hh:nn"),
                              QStringLiteral("Página %1 de %2")};

// No margins, so a row made of several widgets lines up with the rows that hold a single editor.
QHBoxLayout *row(QWidget *parent)
{
    auto *layout = new QHBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

ElementProperties::ElementProperties(DesignerDocument &document, QWidget *parent)
    : QWidget(parent)
    , m_document(document)
{
    // build() must come first: connectEditors() connects the widgets that it creates.
    build();
    connectEditors();
}

void ElementProperties::addRow(QFormLayout *form, const QString &label, QWidget *field,
                               int kinds)
{
    // The field given here is what showRows() later uses to find the row, so it must be the widget
    // placed in the form itself. For a row of several widgets that is their container, not one of
    // the editors inside. A row added to the form without this method is not switched by kind.
    form->addRow(label, field);
    m_rows.emplace_back(field, kinds);
}

void ElementProperties::build()
{
    m_form = new QFormLayout(this);
    m_form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    m_form->setContentsMargins(6, 6, 6, 6);
    m_kind = new QLabel(this);
    QFont bold = m_kind->font();
    bold.setBold(true);
    m_kind->setFont(bold);
    // Added directly, not through addRow(), so the heading stays visible whatever is selected.
    m_form->addRow(m_kind);
    m_name = new QLineEdit(this);
    // Marked for all kinds, yet showRows() treats it apart: it is shown for a single element and
    // hidden for several.
    addRow(m_form, QStringLiteral("Nome"), m_name, kAll);
    m_text = new QLineEdit(this);
    addRow(m_form, QStringLiteral("Texto"), m_text,
           bit(ElementKind::Label) | bit(ElementKind::Memo) | kBreakdown);
    m_expression = new ExpressionEdit(this);
    addRow(m_form, QStringLiteral("Campo ou expressão"), m_expression, kWithExpression);
    m_format = new QComboBox(this);
    m_format->setEditable(true);
    m_format->addItems(kFormats);
    fitNarrowPanel(m_format);
    addRow(m_form, QStringLiteral("Formato"), m_format, kWithFormat);
    buildKindRows(m_form);
    buildBreakdownRows(m_form);
    buildText(m_form);
    buildFrame(m_form);
    buildPlace(m_form);
}

void ElementProperties::buildKindRows(QFormLayout *form)
{
    m_aggregate = new ChoiceBox({{int(Aggregate::Sum), QStringLiteral("Soma")},
                                 {int(Aggregate::Count), QStringLiteral("Contagem")},
                                 {int(Aggregate::Average), QStringLiteral("Média")},
                                 {int(Aggregate::Min), QStringLiteral("Mínimo")},
                                 {int(Aggregate::Max), QStringLiteral("Máximo")}},
                                this);
    addRow(form, QStringLiteral("Função"), m_aggregate, kGathering);
    m_scope = new ChoiceBox({{int(AggregateScope::Report), QStringLiteral("Relatório inteiro")},
                             {int(AggregateScope::Group), QStringLiteral("Grupo")},
                             {int(AggregateScope::Page), QStringLiteral("Página")},
                             {int(AggregateScope::Pipeline),
                              QStringLiteral("Linhas sob o registro mestre")}},
                            this);
    addRow(form, QStringLiteral("Abrangência"), m_scope, kGathering);
    // A check box carries its own caption, so its row has an empty label.
    m_running = new QCheckBox(QStringLiteral("Acumulado até onde está"), this);
    m_running->setToolTip(QStringLiteral("O valor até a linha em que é impresso (um total "
                                         "corrido, o número da linha), não o da abrangência "
                                         "inteira"));
    addRow(form, QString(), m_running, bit(ElementKind::Calc));
    // Left empty here: the names depend on the template, and load() fills the list again each
    // time. The same goes for the pipeline box below.
    m_group = new QComboBox(this);
    fitNarrowPanel(m_group);
    addRow(form, QStringLiteral("Grupo"), m_group, kGathering);
    m_calcPipeline = new QComboBox(this);
    fitNarrowPanel(m_calcPipeline);
    addRow(form, QStringLiteral("Pipeline"), m_calcPipeline, kGathering);
    m_system = new ChoiceBox({{int(SystemValue::Page), QStringLiteral("Número da página")},
                              {int(SystemValue::PageCount), QStringLiteral("Total de páginas")},
                              {int(SystemValue::PageOfPages), QStringLiteral("Página N de M")},
                              {int(SystemValue::Date), QStringLiteral("Data")},
                              {int(SystemValue::Time), QStringLiteral("Hora")},
                              {int(SystemValue::PrintedOn), QStringLiteral("Impresso em")},
                              {int(SystemValue::ReportName), QStringLiteral("Nome do relatório")},
                              {int(SystemValue::Continued),
                               QStringLiteral("Continuação, nas páginas em que repete")}},
                             this);
    addRow(form, QStringLiteral("Valor"), m_system, bit(ElementKind::System));
    m_direction = new ChoiceBox({{int(LineDirection::Horizontal), QStringLiteral("Horizontal")},
                                 {int(LineDirection::Vertical), QStringLiteral("Vertical")},
                                 {int(LineDirection::DiagonalDown),
                                  QStringLiteral("Diagonal descendo")},
                                 {int(LineDirection::DiagonalUp),
                                  QStringLiteral("Diagonal subindo")}},
                                this);
    addRow(form, QStringLiteral("Direção"), m_direction, bit(ElementKind::Line));
    // The line edit and its button sit in one container, so the row appears and disappears as a
    // whole.
    auto *picture = new QWidget(this);
    QHBoxLayout *pictureRow = row(picture);
    m_file = new QLineEdit(picture);
    m_file->setPlaceholderText(QStringLiteral("arquivo na pasta do modelo"));
    auto *browse = new QToolButton(picture);
    browse->setText(QStringLiteral("..."));
    browse->setToolTip(QStringLiteral("Escolher a imagem"));
    // Connected here rather than in connectEditors() because the button is not kept in a member.
    connect(browse, &QToolButton::clicked, this, &ElementProperties::choosePicture);
    pictureRow->addWidget(m_file, 1);
    pictureRow->addWidget(browse);
    addRow(form, QStringLiteral("Arquivo"), picture, bit(ElementKind::Image));
    m_keepAspect = new QCheckBox(QStringLiteral("Manter a proporção"), this);
    addRow(form, QString(), m_keepAspect, bit(ElementKind::Image));
    m_barcode = new ChoiceBox({{int(BarcodeType::Code128), QStringLiteral("Code 128")},
                               {int(BarcodeType::Ean13), QStringLiteral("EAN-13")},
                               {int(BarcodeType::Code39), QStringLiteral("Code 39")},
                               {int(BarcodeType::Interleaved2of5),
                                QStringLiteral("Intercalado 2 de 5")},
                               {int(BarcodeType::QrCode), QStringLiteral("QR Code")}},
                              this);
    addRow(form, QStringLiteral("Tipo de código"), m_barcode, bit(ElementKind::Barcode));
    m_showText = new QCheckBox(QStringLiteral("Mostrar o texto sob as barras"), this);
    addRow(form, QString(), m_showText, bit(ElementKind::Barcode));
}

void ElementProperties::buildBreakdownRows(QFormLayout *form)
{
    m_chart = new ChoiceBox({{int(ChartType::Bar), QStringLiteral("Barras")},
                             {int(ChartType::Line), QStringLiteral("Linha")},
                             {int(ChartType::Pie), QStringLiteral("Pizza")}},
                            this);
    addRow(form, QStringLiteral("Tipo de gráfico"), m_chart, bit(ElementKind::Chart));
    m_category = new ExpressionEdit(this);
    addRow(form, QStringLiteral("Categoria"), m_category, bit(ElementKind::Chart));
    m_categoryFormat = new QLineEdit(this);
    addRow(form, QStringLiteral("Formato da categoria"), m_categoryFormat,
           bit(ElementKind::Chart));
    m_crossRows = new ExpressionEdit(this);
    addRow(form, QStringLiteral("Linhas"), m_crossRows, bit(ElementKind::CrossTab));
    m_rowFormat = new QLineEdit(this);
    addRow(form, QStringLiteral("Formato das linhas"), m_rowFormat, bit(ElementKind::CrossTab));
    m_crossColumns = new ExpressionEdit(this);
    addRow(form, QStringLiteral("Colunas"), m_crossColumns, bit(ElementKind::CrossTab));
    m_columnFormat = new QLineEdit(this);
    addRow(form, QStringLiteral("Formato das colunas"), m_columnFormat,
           bit(ElementKind::CrossTab));
}

void ElementProperties::buildText(QFormLayout *form)
{
    auto *font = new QWidget(this);
    QHBoxLayout *fontRow = row(font);
    m_fontFamily = new QFontComboBox(font);
    fitNarrowPanel(m_fontFamily);
    m_fontSize = new NumberBox(font);
    // A fixed Brazilian locale, so the size is typed and shown with a decimal comma whatever the
    // system's settings.
    m_fontSize->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    m_fontSize->setRange(4, 96);
    m_fontSize->setDecimals(1);
    // Without keyboard tracking the spin box holds back its value while digits are being typed.
    // Typing 24,5 therefore does not pass through 24 as a value of its own.
    m_fontSize->setKeyboardTracking(false);
    fontRow->addWidget(m_fontFamily, 1);
    fontRow->addWidget(m_fontSize);
    addRow(form, QStringLiteral("Fonte"), font, kText);

    auto *style = new QWidget(this);
    QHBoxLayout *styleRow = row(style);
    // N, I, S as a Portuguese word processor writes them.
    auto styleButton = [style, styleRow](const QString &letter, const QString &tip,
                                         void (QFont::*set)(bool)) {
        // The QFont setter given as a member pointer draws the button's letter in the style it
        // stands for: with setBold the N itself is bold. The button is returned for the caller to
        // keep, while its parent widget owns it.
        auto *button = new QToolButton(style);
        button->setText(letter);
        button->setToolTip(tip);
        button->setCheckable(true);
        QFont look = button->font();
        (look.*set)(true);
        button->setFont(look);
        button->setMinimumWidth(28);
        styleRow->addWidget(button);
        return button;
    };
    m_bold = styleButton(QStringLiteral("N"), QStringLiteral("Negrito"), &QFont::setBold);
    m_italic = styleButton(QStringLiteral("I"), QStringLiteral("Itálico"), &QFont::setItalic);
    m_underline = styleButton(QStringLiteral("S"), QStringLiteral("Sublinhado"),
                              &QFont::setUnderline);
    styleRow->addStretch();
    addRow(form, QStringLiteral("Estilo"), style, kText);

    m_align = new ChoiceBox({{int(HAlign::Left), QStringLiteral("À esquerda")},
                             {int(HAlign::Center), QStringLiteral("Centralizado")},
                             {int(HAlign::Right), QStringLiteral("À direita")}},
                            this);
    addRow(form, QStringLiteral("Alinhamento"), m_align, kText);
    m_valign = new ChoiceBox({{int(VAlign::Top), QStringLiteral("No topo")},
                              {int(VAlign::Middle), QStringLiteral("No meio")},
                              {int(VAlign::Bottom), QStringLiteral("Na base")}},
                             this);
    addRow(form, QStringLiteral("Na vertical"), m_valign, kText);
    m_fit = new ChoiceBox({{int(TextFit::Grow), QStringLiteral("Quebra em linhas e cresce")},
                           {int(TextFit::Shrink), QStringLiteral("Diminui a fonte")},
                           {int(TextFit::Ellipsis), QStringLiteral("Corta com reticências")}},
                          this);
    addRow(form, QStringLiteral("Texto longo"), m_fit, kText);
    m_minFontSize = new NumberBox(this);
    m_minFontSize->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    m_minFontSize->setRange(2, 96);
    m_minFontSize->setDecimals(1);
    m_minFontSize->setKeyboardTracking(false);
    m_minFontSize->setUnit(QStringLiteral(" pt"));
    addRow(form, QStringLiteral("Fonte mínima"), m_minFontSize, kText);
    m_wordWrap = new QCheckBox(QStringLiteral("Quebrar em linhas"), this);
    m_wordWrap->setToolTip(QStringLiteral("Ao diminuir a fonte ou cortar, usa as linhas da "
                                          "altura do elemento"));
    addRow(form, QString(), m_wordWrap, kText);

    m_color = new ColorButton(false, this);
    addRow(form, QStringLiteral("Cor"), m_color, kStroked);
    m_background = new ColorButton(true, this);
    addRow(form, QStringLiteral("Fundo"), m_background, kText | bit(ElementKind::Box));
}

void ElementProperties::buildFrame(QFormLayout *form)
{
    auto *sides = new QWidget(this);
    auto *sidesGrid = new QGridLayout(sides);
    sidesGrid->setContentsMargins(0, 0, 0, 0);
    // The order left, top, right, bottom is the index into m_borders, and connectEditors() and
    // load() rely on it. Changing it here alone would tie a box to another side's value.
    const QString names[4] = {QStringLiteral("Esquerda"), QStringLiteral("Topo"),
                              QStringLiteral("Direita"), QStringLiteral("Base")};
    for (int i = 0; i < 4; ++i) {
        m_borders[i] = new QCheckBox(names[i], sides);
        // Two per line: index 0 goes to row 0, column 0; index 1 to row 0, column 1; index 2 to
        // row 1, column 0; index 3 to row 1, column 1.
        sidesGrid->addWidget(m_borders[i], i / 2, i % 2);
    }
    addRow(form, QStringLiteral("Bordas"), sides, kText);
    m_borderColor = new ColorButton(false, this);
    addRow(form, QStringLiteral("Cor da borda"), m_borderColor, kText);

    m_lineWidth = millimetreBox(this, 0, 10);
    m_lineWidth->setSingleStep(0.1);
    // Shown for lines and boxes, whose stroke it is, and for text kinds, whose borders it sizes.
    addRow(form, QStringLiteral("Espessura"), m_lineWidth, kStroked);
    m_pen = new ChoiceBox({{int(PenStyle::Solid), QStringLiteral("Contínuo")},
                           {int(PenStyle::Dash), QStringLiteral("Tracejado")},
                           {int(PenStyle::Dot), QStringLiteral("Pontilhado")}},
                          this);
    addRow(form, QStringLiteral("Traço"), m_pen, kStroked);
}

void ElementProperties::buildPlace(QFormLayout *form)
{
    // The index into m_geometry: 0 and 1 are the position, 2 and 3 the size. The signal handlers
    // and load() use the same numbers.
    const QString names[4] = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Largura"),
                              QStringLiteral("Altura")};
    for (int i = 0; i < 4; ++i) {
        // X and Y are given -1000 where width and height get 0, since a position may be negative
        // and a size may not.
        m_geometry[i] = millimetreBox(this, i < 2 ? -1000 : 0, 2000);
        addRow(form, names[i], m_geometry[i], kAll);
    }
    m_anchor = new ChoiceBox({{int(Anchor::Top), QStringLiteral("Fica no lugar")},
                              {int(Anchor::Bottom), QStringLiteral("Acompanha a base")},
                              {int(Anchor::Stretch), QStringLiteral("Estica com a banda")}},
                             this);
    m_anchor->setToolTip(QStringLiteral("O que faz quando um texto da banda cresce"));
    // Rows marked kAll from here on, like the four above, are also the ones left when elements of
    // different kinds are selected together.
    addRow(form, QStringLiteral("Banda que cresce"), m_anchor, kAll);
    m_locked = new QCheckBox(QStringLiteral("Bloquear posição e tamanho"), this);
    m_locked->setToolTip(QStringLiteral("O mouse e as setas não o movem (Ctrl+L)"));
    addRow(form, QString(), m_locked, kAll);
    m_visibleWhen = new ExpressionEdit(this);
    addRow(form, QStringLiteral("Visível quando"), m_visibleWhen, kAll);
    m_highlightWhen = new ExpressionEdit(this);
    addRow(form, QStringLiteral("Destacar quando"), m_highlightWhen, kText);
    m_highlightColor = new ColorButton(false, this);
    addRow(form, QStringLiteral("Cor do destaque"), m_highlightColor, kText);
}

void ElementProperties::connectEditors()
{
    // The name does not go straight to change(): rename() first checks that it is free and that a
    // single element is selected.
    onTextTaken(m_name, this, [this](const QString &name) { rename(name); });
    onTextTaken(m_text, this, [this](const QString &text) {
        change(QStringLiteral("texto"), [text](Element &e) { e.text = text; });
    });
    connect(m_expression, &ExpressionEdit::committed, this, [this](const QString &text) {
        change(QStringLiteral("campo"), [text](Element &e) { e.expression = text; });
    });
    // A format can arrive in two ways, typed into the line edit or picked from the list, so both
    // signals are connected. If both report the same text, the second finds nothing to alter in
    // change() and pushes no command.
    onTextTaken(m_format->lineEdit(), this, [this](const QString &text) {
        change(QStringLiteral("formato"), [t = text.trimmed()](Element &e) { e.format = t; });
    });
    connect(m_format, &QComboBox::activated, this, [this] {
        change(QStringLiteral("formato"),
               [t = m_format->currentText().trimmed()](Element &e) { e.format = t; });
    });
    // Ties a choice box to one property. QComboBox::activated is emitted when the user picks an
    // entry and not when code sets one, so load() does not trigger it. The value is read as the
    // signal arrives and copied into the setter, so each selected element gets the same one. The
    // setter receives an int and casts it back to the property's enum.
    auto choice = [this](ChoiceBox *box, const QString &what,
                         std::function<void(Element &, int)> set) {
        connect(box, &QComboBox::activated, this, [this, box, what, set] {
            change(what, [set, v = box->value()](Element &e) { set(e, v); });
        });
    };
    choice(m_aggregate, QStringLiteral("função"),
           [](Element &e, int v) { e.aggregate = Aggregate(v); });
    choice(m_scope, QStringLiteral("abrangência"),
           [](Element &e, int v) { e.scope = AggregateScope(v); });
    choice(m_system, QStringLiteral("valor"),
           [](Element &e, int v) { e.system = SystemValue(v); });
    choice(m_direction, QStringLiteral("direção"),
           [](Element &e, int v) { e.direction = LineDirection(v); });
    choice(m_barcode, QStringLiteral("tipo de código"),
           [](Element &e, int v) { e.barcode = BarcodeType(v); });
    choice(m_chart, QStringLiteral("tipo de gráfico"),
           [](Element &e, int v) { e.chart = ChartType(v); });
    // The member pointer names the QString to write, so one handler serves the category, the rows
    // and the columns. The box and the member must be paired as they are in load().
    auto expression = [this](ExpressionEdit *edit, const QString &what, QString Element::*member) {
        connect(edit, &ExpressionEdit::committed, this, [this, what, member](const QString &text) {
            change(what, [text, member](Element &e) { e.*member = text; });
        });
    };
    expression(m_category, QStringLiteral("categoria"), &Element::category);
    expression(m_crossRows, QStringLiteral("linhas"), &Element::rows);
    expression(m_crossColumns, QStringLiteral("colunas"), &Element::columns);
    // Like the expression helper, but for plain line edits, and the text is trimmed before it is
    // stored.
    auto format = [this](QLineEdit *edit, const QString &what, QString Element::*member) {
        onTextTaken(edit, this, [this, what, member](const QString &text) {
            change(what, [t = text.trimmed(), member](Element &e) { e.*member = t; });
        });
    };
    format(m_categoryFormat, QStringLiteral("formato da categoria"), &Element::categoryFormat);
    format(m_rowFormat, QStringLiteral("formato das linhas"), &Element::rowFormat);
    format(m_columnFormat, QStringLiteral("formato das colunas"), &Element::columnFormat);
    choice(m_align, QStringLiteral("alinhamento"), [](Element &e, int v) { e.align = HAlign(v); });
    choice(m_valign, QStringLiteral("alinhamento"),
           [](Element &e, int v) { e.valign = VAlign(v); });
    choice(m_pen, QStringLiteral("traço"), [](Element &e, int v) { e.pen = PenStyle(v); });
    choice(m_fit, QStringLiteral("texto longo"), [](Element &e, int v) { e.fit = TextFit(v); });
    choice(m_anchor, QStringLiteral("ancoragem"),
           [](Element &e, int v) { e.anchor = Anchor(v); });
    connect(m_minFontSize, &NumberBox::chosen, this, [this](double size) {
        change(QStringLiteral("fonte mínima"), [size](Element &e) { e.minFontSize = size; });
    });
    connect(m_group, &QComboBox::activated, this, [this] {
        // The name is taken from the list as text, and the blank first entry clears the group.
        change(QStringLiteral("grupo"), [t = m_group->currentText()](Element &e) { e.group = t; });
    });
    connect(m_calcPipeline, &QComboBox::activated, this, [this] {
        change(QStringLiteral("pipeline"),
               [t = m_calcPipeline->currentText()](Element &e) { e.pipeline = t; });
    });
    // This signal is also emitted when load() sets the font from code, so here it is m_loading
    // that keeps a mere selection from becoming an edit.
    connect(m_fontFamily, &QFontComboBox::currentFontChanged, this, [this](const QFont &font) {
        change(QStringLiteral("fonte"), [f = font.family()](Element &e) { e.font.family = f; });
    });
    connect(m_fontSize, &NumberBox::chosen, this, [this](double size) {
        change(QStringLiteral("tamanho da fonte"), [size](Element &e) { e.font.size = size; });
    });
    auto flag = [this](QAbstractButton *box, const QString &what,
                       std::function<void(Element &, bool)> set) {
        // A click, so that a box showing differing values sets them all.
        connect(box, &QAbstractButton::clicked, this, [this, box, what, set](bool on) {
            // A box showing differing values is in the partial state, and a click takes it to
            // checked, so "on" arrives as true and is set on all. Leaving it with three states
            // would bring the partial one back as a step of later clicks.
            if (auto *check = qobject_cast<QCheckBox *>(box))
                check->setTristate(false);
            change(what, [set, on](Element &e) { set(e, on); });
        });
    };
    flag(m_bold, QStringLiteral("negrito"), [](Element &e, bool on) { e.font.bold = on; });
    flag(m_italic, QStringLiteral("itálico"), [](Element &e, bool on) { e.font.italic = on; });
    flag(m_underline, QStringLiteral("sublinhado"),
         [](Element &e, bool on) { e.font.underline = on; });
    flag(m_wordWrap, QStringLiteral("quebra de linhas"),
         [](Element &e, bool on) { e.wordWrap = on; });
    flag(m_keepAspect, QStringLiteral("proporção"),
         [](Element &e, bool on) { e.keepAspect = on; });
    flag(m_showText, QStringLiteral("texto do código"),
         [](Element &e, bool on) { e.showText = on; });
    flag(m_locked, QStringLiteral("bloqueio"), [](Element &e, bool on) { e.locked = on; });
    flag(m_running, QStringLiteral("acumulado"), [](Element &e, bool on) { e.running = on; });
    // The four sides share one description but are separate flags, so a click on one leaves the
    // other three of each element as they are.
    flag(m_borders[0], QStringLiteral("bordas"), [](Element &e, bool on) { e.borders.left = on; });
    flag(m_borders[1], QStringLiteral("bordas"), [](Element &e, bool on) { e.borders.top = on; });
    flag(m_borders[2], QStringLiteral("bordas"),
         [](Element &e, bool on) { e.borders.right = on; });
    flag(m_borders[3], QStringLiteral("bordas"),
         [](Element &e, bool on) { e.borders.bottom = on; });
    // The same pattern for colours: the chosen colour is copied into the setter and given to each
    // selected element.
    auto colour = [this](ColorButton *button, const QString &what,
                         std::function<void(Element &, const QColor &)> set) {
        connect(button, &ColorButton::colorChosen, this, [this, what, set](const QColor &c) {
            change(what, [set, c](Element &e) { set(e, c); });
        });
    };
    colour(m_color, QStringLiteral("cor"), [](Element &e, const QColor &c) { e.color = c; });
    colour(m_background, QStringLiteral("fundo"),
           [](Element &e, const QColor &c) { e.background = c; });
    colour(m_borderColor, QStringLiteral("cor da borda"),
           [](Element &e, const QColor &c) { e.borderColor = c; });
    colour(m_highlightColor, QStringLiteral("cor do destaque"),
           [](Element &e, const QColor &c) { e.highlightColor = c; });
    connect(m_lineWidth, &NumberBox::chosen, this, [this](double width) {
        change(QStringLiteral("espessura"), [width](Element &e) { e.lineWidth = width; });
    });
    onTextTaken(m_file, this, [this](const QString &text) {
        change(QStringLiteral("arquivo"), [t = text.trimmed()](Element &e) { e.file = t; });
    });
    for (int i = 0; i < 4; ++i) {
        // The index is captured by value, so each box keeps its own number after the loop ends.
        // With several elements selected they all get the typed value: an X of 15 puts every left
        // edge at 15, while the other three numbers of each element stay as they were.
        connect(m_geometry[i], &NumberBox::chosen, this, [this, i](double value) {
            const QString what = i < 2 ? QStringLiteral("posição") : QStringLiteral("tamanho");
            change(what, [i, value](Element &e) {
                // Rounded before it is stored, so that change() compares the element with the
                // rounded number and a difference lost in rounding pushes nothing.
                const double mm = edits::roundMm(value);
                switch (i) {
                case 0:
                    // moveLeft() shifts the box and keeps its width, where setLeft() would drag
                    // the edge alone. With left 10 and width 30, an X of 15 gives 15 to 45;
                    // setLeft() would leave the right edge at 40 and the width at 25.
                    e.geometry.moveLeft(mm);
                    break;
                case 1:
                    e.geometry.moveTop(mm);
                    break;
                case 2:
                    // The left edge stays, so the box grows or shrinks on its right; setHeight()
                    // does the same at the bottom.
                    e.geometry.setWidth(mm);
                    break;
                default:
                    e.geometry.setHeight(mm);
                    break;
                }
            });
        });
    }
    connect(m_visibleWhen, &ExpressionEdit::committed, this, [this](const QString &text) {
        change(QStringLiteral("condição"), [text](Element &e) { e.visibleWhen = text; });
    });
    connect(m_highlightWhen, &ExpressionEdit::committed, this, [this](const QString &text) {
        change(QStringLiteral("destaque"), [text](Element &e) { e.highlightWhen = text; });
    });
}

void ElementProperties::setElements(const std::vector<ElementRef> &refs)
{
    // Keeps a copy of the references, not pointers to elements, so the selection can be looked up
    // again after the template changes.
    m_refs = refs;
    reload();
}

void ElementProperties::reload()
{
    const Template &tpl = m_document.tpl();
    // A reference that no longer fits the model is dropped rather than read.
    std::erase_if(m_refs, [&tpl](const ElementRef &ref) {
        // The band is tested before its elements are counted, and the order matters: the last test
        // indexes the band list. In a band of three elements an index of 3 is dropped and 2 is
        // kept.
        return ref.band < 0 || ref.band >= int(tpl.bands.size()) || ref.index < 0
               || ref.index >= int(tpl.bands[size_t(ref.band)].elements.size());
    });
    // With nothing left to show, the rows and values stay as they were, and an edit made in them
    // does nothing because change() and rename() return on an empty selection.
    if (m_refs.empty())
        return;
    // These pointers lead into the template and last for this call alone; they must not be kept
    // past a change to it.
    std::vector<const Element *> elements;
    for (const ElementRef &ref : m_refs)
        elements.push_back(&tpl.bands[size_t(ref.band)].elements[size_t(ref.index)]);
    // The first element stands for the selection: showRows() compares the other kinds with its
    // kind, and load() the other values with its values.
    showRows(*elements.front());
    load(elements);
}

void ElementProperties::focusMainField()
{
    // A memo shows both: what it prints comes from the expression when it has one.
    QLineEdit *edit = nullptr;
    // A label, or a memo without an expression, gets its text box. A field, or a memo with an
    // expression, gets the expression box. It relies on rows and values being up to date, so it
    // belongs after setElements().
    if (m_form->isRowVisible(m_text) && m_expression->text().isEmpty())
        edit = m_text;
    else if (m_form->isRowVisible(m_expression))
        edit = m_expression->lineEdit();
    // Neither row is visible for a line, a box or a selection of mixed kinds, and the focus then
    // stays where it was.
    if (!edit)
        return;
    // Selecting the whole text lets the first key typed replace it.
    edit->setFocus();
    edit->selectAll();
}

void ElementProperties::showRows(const Element &element)
{
    // One element of another kind is enough to make the selection mixed. The references are
    // indexed unchecked, as reload() has just dropped those that do not fit.
    bool sameKind = true;
    for (const ElementRef &ref : m_refs) {
        if (m_document.tpl().bands[size_t(ref.band)].elements[size_t(ref.index)].kind
            != element.kind)
            sameKind = false;
    }
    const int kinds = sameKind ? bit(element.kind) : 0;
    for (const auto &[field, served] : m_rows) {
        // Mixed kinds share only what every element has: place, size, condition.
        const bool shown = sameKind ? (served & kinds) != 0 : served == kAll && field != m_name;
        // For a single kind a row is shown when its mask holds that kind's bit: a calculation
        // shows the function row, a label does not. For mixed kinds the mask must be exactly kAll,
        // so a row that serves most kinds is hidden even if it would suit all the selected ones.
        m_form->setRowVisible(field, shown);
    }
    m_kind->setText(m_refs.size() == 1
                            ? elementCaption(element.kind)
                            : QStringLiteral("%1 elementos selecionados").arg(m_refs.size()));
    // Must follow the loop, which has just shown the name row for several elements of one kind. A
    // name belongs to one element, so it is offered for a single one.
    m_form->setRowVisible(m_name, m_refs.size() == 1);
}

void ElementProperties::load(const std::vector<const Element *> &elements)
{
    // The list must not be empty; reload() returns before this call when it would be.
    const Element &first = *elements.front();
    // True when every selected element has the first one's value of a property.
    using E = Element;
    auto shared = [&elements, &first](auto get) {
        // The first element is compared with itself as well, so a single selection shows its own
        // values. The test is exact, also for millimetres: widths of 30 and 30.01 count as
        // different.
        return std::all_of(elements.begin(), elements.end(),
                           [&](const Element *e) { return get(*e) == get(first); });
    };
    auto expression = [](ExpressionEdit *edit, const QString &value, bool same) {
        if (same)
            edit->setText(value);
        else
            edit->showMixed();
    };
    // From here to the end of the method change() and rename() return at once, because some
    // editors emit their signals when code sets them too. Without it, selecting elements could
    // write the first one's values over the others.
    m_loading = true;
    const Template &tpl = m_document.tpl();
    // Loaded without a comparison, because the row is hidden unless one element is selected.
    m_name->setText(first.name);
    showText(m_text, first.text, shared([](const E &e) { return e.text; }));
    expression(m_expression, first.expression, shared([](const E &e) { return e.expression; }));
    showText(m_format->lineEdit(), first.format, shared([](const E &e) { return e.format; }));
    auto choose = [](ChoiceBox *box, int value, bool same) {
        if (same)
            box->setValue(value);
        else
            box->showMixed();
    };
    choose(m_aggregate, int(first.aggregate), shared([](const E &e) { return e.aggregate; }));
    choose(m_scope, int(first.scope), shared([](const E &e) { return e.scope; }));
    auto fillNames = [](QComboBox *box, const QStringList &names, const QString &value,
                        bool same) {
        // The list is rebuilt on each load because groups and pipelines may have been added,
        // renamed or removed since. The blank entry goes first and stands for no name at all.
        box->clear();
        box->addItem(QString());
        box->addItems(names);
        if (same)
            box->setCurrentText(value);
        else
            box->setCurrentIndex(-1);
    };
    QStringList groups;
    for (const Group &group : tpl.groups)
        groups << group.name;
    fillNames(m_group, groups, first.group, shared([](const E &e) { return e.group; }));
    fillNames(m_calcPipeline, m_document.pipelines().names(), first.pipeline,
              shared([](const E &e) { return e.pipeline; }));
    choose(m_system, int(first.system), shared([](const E &e) { return e.system; }));
    // A font box has no mixed state of its own, so differing families are shown as no entry with a
    // placeholder in its place.
    if (shared([](const E &e) { return e.font.family; })) {
        m_fontFamily->setCurrentFont(QFont(first.font.family));
    } else {
        m_fontFamily->setCurrentIndex(-1);
        m_fontFamily->lineEdit()->setPlaceholderText(mixedValuesText());
    }
    // A number box gets the first element's value even when the others differ, along with the
    // request to show it as mixed.
    auto number = [](NumberBox *box, double value, bool same) {
        if (same)
            box->showValue(value);
        else
            box->showMixed(value);
    };
    number(m_fontSize, first.font.size, shared([](const E &e) { return e.font.size; }));
    // A style several elements differ in shows as off: a click sets it on all.
    m_bold->setChecked(first.font.bold && shared([](const E &e) { return e.font.bold; }));
    m_italic->setChecked(first.font.italic && shared([](const E &e) { return e.font.italic; }));
    m_underline->setChecked(first.font.underline
                            && shared([](const E &e) { return e.font.underline; }));
    choose(m_align, int(first.align), shared([](const E &e) { return e.align; }));
    choose(m_valign, int(first.valign), shared([](const E &e) { return e.valign; }));
    showCheck(m_wordWrap, first.wordWrap, shared([](const E &e) { return e.wordWrap; }));
    choose(m_fit, int(first.fit), shared([](const E &e) { return e.fit; }));
    number(m_minFontSize, first.minFontSize, shared([](const E &e) { return e.minFontSize; }));
    choose(m_anchor, int(first.anchor), shared([](const E &e) { return e.anchor; }));
    showCheck(m_running, first.running, shared([](const E &e) { return e.running; }));
    auto colour = [](ColorButton *button, const QColor &color, bool same) {
        if (same)
            button->setColor(color);
        else
            button->showMixed();
    };
    colour(m_color, first.color, shared([](const E &e) { return e.color; }));
    colour(m_background, first.background, shared([](const E &e) { return e.background; }));
    // The indices follow the order set in buildFrame(): left, top, right, bottom.
    showCheck(m_borders[0], first.borders.left, shared([](const E &e) { return e.borders.left; }));
    showCheck(m_borders[1], first.borders.top, shared([](const E &e) { return e.borders.top; }));
    showCheck(m_borders[2], first.borders.right,
              shared([](const E &e) { return e.borders.right; }));
    showCheck(m_borders[3], first.borders.bottom,
              shared([](const E &e) { return e.borders.bottom; }));
    colour(m_borderColor, first.borderColor, shared([](const E &e) { return e.borderColor; }));
    number(m_lineWidth, first.lineWidth, shared([](const E &e) { return e.lineWidth; }));
    choose(m_pen, int(first.pen), shared([](const E &e) { return e.pen; }));
    choose(m_direction, int(first.direction), shared([](const E &e) { return e.direction; }));
    showText(m_file, first.file, shared([](const E &e) { return e.file; }),
             QStringLiteral("arquivo na pasta do modelo"));
    showCheck(m_keepAspect, first.keepAspect, shared([](const E &e) { return e.keepAspect; }));
    choose(m_barcode, int(first.barcode), shared([](const E &e) { return e.barcode; }));
    showCheck(m_showText, first.showText, shared([](const E &e) { return e.showText; }));
    choose(m_chart, int(first.chart), shared([](const E &e) { return e.chart; }));
    expression(m_category, first.category, shared([](const E &e) { return e.category; }));
    showText(m_categoryFormat, first.categoryFormat,
             shared([](const E &e) { return e.categoryFormat; }));
    expression(m_crossRows, first.rows, shared([](const E &e) { return e.rows; }));
    showText(m_rowFormat, first.rowFormat, shared([](const E &e) { return e.rowFormat; }));
    expression(m_crossColumns, first.columns, shared([](const E &e) { return e.columns; }));
    showText(m_columnFormat, first.columnFormat,
             shared([](const E &e) { return e.columnFormat; }));
    // The indices follow buildPlace(): X, Y, width, height. Each is compared on its own, so
    // elements lined up on the left but of different widths show a common X and a mixed width.
    number(m_geometry[0], first.geometry.x(), shared([](const E &e) { return e.geometry.x(); }));
    number(m_geometry[1], first.geometry.y(), shared([](const E &e) { return e.geometry.y(); }));
    number(m_geometry[2], first.geometry.width(),
           shared([](const E &e) { return e.geometry.width(); }));
    number(m_geometry[3], first.geometry.height(),
           shared([](const E &e) { return e.geometry.height(); }));
    showCheck(m_locked, first.locked, shared([](const E &e) { return e.locked; }));
    expression(m_visibleWhen, first.visibleWhen, shared([](const E &e) { return e.visibleWhen; }));
    expression(m_highlightWhen, first.highlightWhen,
               shared([](const E &e) { return e.highlightWhen; }));
    colour(m_highlightColor, first.highlightColor,
           shared([](const E &e) { return e.highlightColor; }));
    // There must be no return between the start of loading and this line: with the flag left on,
    // the panel would ignore every later edit.
    m_loading = false;
}

void ElementProperties::change(const QString &what, const std::function<void(Element &)> &set)
{
    // The first test drops signals caused by load(), the second those that come with nothing
    // selected.
    if (m_loading || m_refs.empty())
        return;
    // Holds one altered copy per reference, in the order of m_refs, since the command receives the
    // two lists side by side. The template itself is not touched here.
    std::vector<Element> values;
    bool changed = false;
    for (const ElementRef &ref : m_refs) {
        // Indexes the template without a range test, so m_refs must still fit it. reload() is what
        // ensures that, and it has to run after elements or bands are removed and before the next
        // edit.
        Element element = m_document.tpl().bands[size_t(ref.band)].elements[size_t(ref.index)];
        const Element before = element;
        set(element);
        // One element that differs is enough. With font sizes 10 and 12 and 10 typed in, the first
        // stays equal and the second changes, so a command is pushed and carries both.
        changed = changed || !(element == before);
        values.push_back(element);
    }
    if (!changed) {
        reload(); // a box may show what no element holds (a value typed back as it was)
        return;
    }
    // One command covers the whole selection, so the edit is a single step however many elements
    // it alters. When push() returns false the editors are filled again, so they do not go on
    // showing a value that was not taken.
    if (!m_document.push(new ChangeElements(m_document, QStringLiteral("Alterar %1").arg(what),
                                            m_refs, values)))
        reload();
}

void ElementProperties::choosePicture()
{
    // The dialog opens in the folder of the template's file, which is also the folder that
    // relative names are measured from.
    const QDir folder = QFileInfo(m_document.path()).absoluteDir();
    const QString chosen = QFileDialog::getOpenFileName(
            this, QStringLiteral("Imagem"), folder.path(),
            QStringLiteral("Imagens (*.png *.jpg *.jpeg *.bmp *.gif)"));
    // An empty name means the dialog was cancelled, and the element keeps its picture.
    if (chosen.isEmpty())
        return;
    // Inside the templates' folder the name is kept relative, so the folder can move.
    const QString relative = folder.relativeFilePath(chosen);
    // A path that starts with ".." leads out of the folder, so the full one is kept. With the
    // template in /m, /m/img/a.png becomes img/a.png, while /x/a.png would be ../x/a.png and stays
    // /x/a.png. On Windows a file on another drive has no relative path; Qt then returns the full
    // one, which is kept too.
    const QString file = relative.startsWith(QLatin1String("..")) ? chosen : relative;
    // Setting the text from code is not an edit to a QLineEdit, which emits neither textEdited nor
    // editingFinished for it, so change() is called explicitly.
    m_file->setText(file);
    change(QStringLiteral("arquivo"), [file](Element &e) { e.file = file; });
}

void ElementProperties::rename(const QString &name)
{
    // Several elements cannot take one name, so this works on exactly one; the loading test is the
    // same as in change().
    if (m_loading || m_refs.size() != 1)
        return;
    const QString trimmed = name.trimmed();
    const ElementRef ref = m_refs.front();
    // A reference into the template, good until the name is changed by the command at the end, and
    // not used after that.
    const Element &current = m_document.tpl().bands[size_t(ref.band)].elements[size_t(ref.index)];
    // Leaving the box without a new name ends here, before the check for a used name could find
    // the element's own.
    if (trimmed == current.name)
        return;
    // nameUsed() gets a name but not the element that asks, so it could find the element itself. A
    // change of case alone, such as "total" to "Total", therefore skips it. An empty name skips it
    // too, so more than one element may go without a name.
    if (!trimmed.isEmpty() && trimmed.compare(current.name, Qt::CaseInsensitive) != 0
        && edits::nameUsed(m_document.tpl(), trimmed)) {
        ui::dialogs().information(
                QStringLiteral("Já existe uma banda ou um elemento com o nome \"%1\".")
                        .arg(trimmed));
        // Puts the current name back in the box, since the refused one was never stored.
        reload();
        return;
    }
    // From here a name is a property like the others, and change() makes the command.
    change(QStringLiteral("nome"), [trimmed](Element &e) { e.name = trimmed; });
}

} // namespace report
