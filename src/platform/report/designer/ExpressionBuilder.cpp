/*
 * A form for writing one expression: a tree of things that can go into it, a line edit holding the
 * text, and a label that judges it after each change. fill() stores the insert text and the help
 * on the tree items as item data, and insertEntry() and showHelp() read them back from there. An
 * insertion changes the line edit, whose textChanged signal runs check(); this looks at the syntax
 * first and then, when data has been read, works out a value. check() only reports: it leaves the
 * Confirmar button as it is.
 */
#include "platform/report/designer/ExpressionBuilder.h"

#include "platform/report/ReportError.h"
#include "platform/report/designer/DataView.h"
#include "platform/report/designer/ExpressionHelp.h"
#include "platform/report/designer/FieldList.h"
#include "platform/report/expr/Expression.h"
#include "platform/report/expr/ValueFormat.h"
#include "platform/report/pipeline/PipelineSet.h"
#include "platform/ui/FormKeys.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace report {

namespace {

// Both roles sit on column 0 of the items made by entry(). Group titles and pipelines are made
// without it and carry neither, so reading them gives an empty string.
constexpr int kInsertRole = Qt::UserRole + 1;
constexpr int kHelpRole = Qt::UserRole + 2;

QTreeWidgetItem *group(QTreeWidget *tree, const QString &title)
{
    auto *item = new QTreeWidgetItem(tree, {title});
    QFont bold = item->font(0);
    bold.setBold(true);
    item->setFont(0, bold);
    return item;
}

// The parent item owns the new one. An empty \a insert makes an entry that can be read about but
// not inserted, as for the number 12.5.
QTreeWidgetItem *entry(QTreeWidgetItem *parent, const QString &text, const QString &insert,
                       const QString &help)
{
    auto *item = new QTreeWidgetItem(parent, {text});
    item->setData(0, kInsertRole, insert);
    item->setData(0, kHelpRole, help);
    return item;
}

} // namespace

ExpressionBuilder::ExpressionBuilder(const QString &expression, PipelineSet &pipelines,
                                     const DataView *data, const QString &bandPipeline,
                                     QWidget *parent)
    : ui::FormBase(parent)
    , m_pipelines(pipelines)
    , m_data(data)
    , m_bandPipeline(bandPipeline)
    , m_edit(new QLineEdit(expression, this))
    , m_verdict(new QLabel(this))
    , m_entries(new QTreeWidget(this))
    , m_help(new QLabel(this))
    , m_confirm(new QPushButton(QStringLiteral("Confirmar"), this))
    , m_cancel(new QPushButton(QStringLiteral("Cancelar"), this))
{
    setObjectName(QStringLiteral("FExpressao"));
    setWindowTitle(QStringLiteral("Expressão"));
    setSizeable(true);
    // Enter has its own meaning in two widgets: in the line edit it accepts the form, in the tree
    // it inserts the current entry.
    m_edit->setProperty(ui::FormKeys::kTakesEnter, true);
    m_edit->setMinimumWidth(560);
    m_verdict->setWordWrap(true);
    m_entries->setHeaderHidden(true);
    m_entries->setProperty(ui::FormKeys::kTakesEnter, true);
    m_entries->setMinimumHeight(300);
    m_help->setWordWrap(true);
    m_help->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_help->setMinimumWidth(240);
    m_help->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *label = new QLabel(QStringLiteral("&Expressão"), this);
    label->setBuddy(m_edit);
    auto *middle = new QHBoxLayout;
    middle->addWidget(m_entries, 3);
    middle->addWidget(m_help, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_confirm);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_edit);
    layout->addWidget(m_verdict);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);
    // The buttons stay out of the Tab order and never become a dialog's default, so Enter is left
    // to the line edit and the tree.
    for (QPushButton *button : {m_confirm, m_cancel}) {
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
    }
    bindKey(m_confirm, Qt::Key_F6);
    bindKey(m_cancel, Qt::Key_Escape);
    connect(m_confirm, &QPushButton::clicked, this, &ExpressionBuilder::accept);
    connect(m_cancel, &QPushButton::clicked, this, &ExpressionBuilder::reject);
    connect(m_edit, &QLineEdit::returnPressed, this, &ExpressionBuilder::accept);
    connect(m_edit, &QLineEdit::textChanged, this, &ExpressionBuilder::check);
    connect(m_entries, &QTreeWidget::itemActivated, this, &ExpressionBuilder::insertEntry);
    connect(m_entries, &QTreeWidget::currentItemChanged, this, &ExpressionBuilder::showHelp);
    fill();
    // The starting text was set before textChanged was connected, so its verdict has to be asked
    // for here.
    check();
    m_edit->setFocus();
}

void ExpressionBuilder::fill()
{
    QTreeWidgetItem *fields = group(m_entries, QStringLiteral("Campos"));
    for (const QString &name : m_pipelines.names()) {
        auto *pipeline = new QTreeWidgetItem(fields, {name});
        try {
            // A ReportError from here puts its reason beside this pipeline's name, and the loop
            // goes on with the others.
            for (const PipelineField &field : m_pipelines.find(name)->fields()) {
                // A field goes in with its pipeline, such as OS.TOTAL, because a bare TOTAL would
                // depend on the band's pipeline.
                const QString text = QStringLiteral("%1.%2").arg(name, field.name);
                entry(pipeline, field.name, text,
                      QStringLiteral("%1\n\nCampo do pipeline %2: %3.")
                              .arg(text, name, FieldList::typeCaption(field)));
            }
        } catch (const ReportError &error) {
            pipeline->setText(0, QStringLiteral("%1 (%2)").arg(name, error.message()));
        }
    }
    QTreeWidgetItem *functions = group(m_entries, QStringLiteral("Funções"));
    for (const LanguageEntry &function : expressionFunctions())
        entry(functions, function.syntax, function.insert,
              QStringLiteral("%1\n\n%2").arg(function.syntax, function.help));
    QTreeWidgetItem *operators = group(m_entries, QStringLiteral("Operadores"));
    for (const LanguageEntry &op : expressionOperators())
        entry(operators, op.syntax, op.insert, op.help);
    auto *values = group(m_entries, QStringLiteral("Valores"));
    // The insert text is two single quotes, which insertEntry() recognises in order to leave the
    // cursor between them.
    entry(values, QStringLiteral("'texto'"), QStringLiteral("''"),
          QStringLiteral("Um texto fixo, entre aspas simples; uma aspa dentro dele se escreve "
                         "dobrada: 'D''Ávila'."));
    entry(values, QStringLiteral("12.5"), QString(),
          QStringLiteral("Um número, com ponto para os decimais."));
    entry(values, QStringLiteral("NULL"), QStringLiteral("NULL"),
          QStringLiteral("Nenhum valor."));
    // Only this group starts open; it shows the pipelines with their fields still folded.
    fields->setExpanded(true);
}

QString ExpressionBuilder::expression() const
{
    // Trimmed, so a text of blanks alone counts as empty in check().
    return m_edit->text().trimmed();
}

QString ExpressionBuilder::verdict() const
{
    return m_verdict->text();
}

QString ExpressionBuilder::help() const
{
    return m_help->text();
}

void ExpressionBuilder::insertEntry(QTreeWidgetItem *item)
{
    const QString insert = item->data(0, kInsertRole).toString();
    if (insert.isEmpty())
        return;
    // The trailing parenthesis is what marks a function; other entries go in just as they are.
    const bool call = insert.endsWith(QLatin1Char('('));
    // Read before insert(), which replaces the selection. With OS.NOME selected, UPPER( gives
    // UPPER(OS.NOME) and the cursor ends after it; with nothing selected it gives UPPER() and the
    // cursor steps back one place.
    const QString selected = m_edit->selectedText();
    // A function wraps what is selected; else the cursor stands between its parentheses.
    m_edit->insert(call ? insert + selected + QLatin1Char(')') : insert);
    if (call && selected.isEmpty())
        m_edit->cursorBackward(false);
    else if (insert == QLatin1String("''"))
        m_edit->cursorBackward(false);
    // A double click leaves the focus in the tree; giving it back lets typing go on at the cursor.
    m_edit->setFocus();
}

// Takes the first case that applies: empty text, a syntax error, no data to try it on, and last a
// real evaluation. Only a syntax error or a ReportError while evaluating leaves fine false, which
// turns the label red.
void ExpressionBuilder::check()
{
    const QString text = expression();
    QString verdict;
    bool fine = false;
    if (text.isEmpty()) {
        verdict = QStringLiteral("Expressão vazia: o elemento não mostra nada.");
        fine = true;
    } else if (const QString reason = Expression::check(text); !reason.isEmpty()) {
        verdict = reason;
    } else if (!m_data || !m_data->isRead()) {
        verdict = QStringLiteral("A expressão está correta.");
        fine = true;
    } else {
        // A temporary field element and band carry the text to printedText(), with m_bandPipeline
        // as the band's pipeline, so nothing in the edited template changes.
        Element element = defaultElement(ElementKind::Field);
        element.expression = text;
        Band band;
        band.pipeline = m_bandPipeline;
        try {
            const std::optional<QString> value = m_data->printedText(element, band, Template());
            verdict = QStringLiteral("Para o primeiro registro: %1")
                              .arg(value->isEmpty() ? QStringLiteral("(vazio)") : *value);
            fine = true;
        } catch (const ReportError &error) {
            // An expression with correct syntax can still fail here, and the reason then stands in
            // place of the value.
            verdict = error.message();
        }
    }
    m_verdict->setText(verdict);
    // The empty style sheet removes the red left by an earlier failure.
    m_verdict->setStyleSheet(fine ? QString() : QStringLiteral("color: #a01010;"));
}

void ExpressionBuilder::showHelp()
{
    // There may be no current item; the label is then cleared, as it is for an item without help.
    QTreeWidgetItem *item = m_entries->currentItem();
    m_help->setText(item ? item->data(0, kHelpRole).toString() : QString());
}

} // namespace report
