/*
 * Lets the person choose, order, rename and size the columns of a grid. Each list row holds one
 * column, its values in item roles and its visibility in the check mark; the title and width boxes
 * edit the current row's roles directly. columns() rebuilds the layout from the rows, and
 * configure() hands it to the grid when the dialog is accepted, so a cancelled dialog leaves the
 * grid as it was.
 */
#include "platform/ui/UConfigGrids.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DbGrid.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The roles hold the real values; the text on show is derived from them and never read back.
enum Role { FieldRole = Qt::UserRole, TitleRole, WidthRole };

QListWidgetItem *makeItem(const QString &field, const QString &title, int width, bool shown)
{
    auto item = new QListWidgetItem;
    item->setData(FieldRole, field);
    item->setData(TitleRole, title);
    item->setData(WidthRole, width);
    // Both values go in with one arg() call, so a "%2" typed in a title is left alone.
    item->setText(QStringLiteral("%1  (%2)").arg(title, field));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(shown ? Qt::Checked : Qt::Unchecked);
    return item;
}

} // namespace

TFConfigGrids::TFConfigGrids(const QVector<data::GridColumn> &columns,
                             const QVector<FieldChoice> &fields, QWidget *parent)
    : ui::FormBase(parent)
    , m_list(new QListWidget(this))
    , m_title(new QLineEdit(this))
    , m_width(new QSpinBox(this))
    , m_up(new QPushButton(QStringLiteral("Subir"), this))
    , m_down(new QPushButton(QStringLiteral("Descer"), this))
{
    setObjectName(QStringLiteral("FConfigGrids"));
    setWindowTitle(QStringLiteral("Configurar Colunas da Grade"));

    QSet<QString> shown;
    for (const data::GridColumn &column : columns) {
        m_list->addItem(makeItem(column.fieldName, column.title, column.width, true));
        // Compared in upper case, so a column "Nome" keeps the field "NOME" from being listed a
        // second time.
        shown.insert(column.fieldName.toUpper());
    }
    // Fields not on the grid follow its columns, unticked, with their label as title and a width
    // of 80.
    for (const FieldChoice &field : fields) {
        if (!shown.contains(field.fieldName.toUpper()))
            m_list->addItem(makeItem(field.fieldName, field.label, 80, false));
    }

    m_width->setRange(10, 2000);
    m_width->setSuffix(QStringLiteral(" px"));
    auto toggle = new QPushButton(QStringLiteral("Mostrar/Ocultar"), this);
    auto ok = new QPushButton(QStringLiteral("OK"), this);
    auto cancel = new QPushButton(QStringLiteral("Cancelar"), this);

    auto side = new QVBoxLayout;
    side->addWidget(m_up);
    side->addWidget(m_down);
    side->addWidget(toggle);
    side->addStretch();
    auto top = new QHBoxLayout;
    top->addWidget(m_list, 1);
    top->addLayout(side);
    auto form = new QFormLayout;
    form->addRow(QStringLiteral("Título:"), m_title);
    form->addRow(QStringLiteral("Largura:"), m_width);
    auto buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(new QLabel(QStringLiteral("Marque as colunas que a grade mostra:"), this));
    layout->addLayout(top, 1);
    layout->addLayout(form);
    layout->addLayout(buttons);

    bindKey(toggle, Qt::Key_F5);
    bindKey(ok, Qt::Key_F6);
    bindKey(cancel, Qt::Key_F7);
    connect(m_up, &QPushButton::clicked, this, [this] { moveCurrent(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { moveCurrent(1); });
    connect(toggle, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem *item = m_list->currentItem())
            item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QListWidget::currentRowChanged, this, &TFConfigGrids::showCurrent);
    connect(m_title, &QLineEdit::textEdited, this, &TFConfigGrids::onTitleEdited);
    connect(m_width, &QSpinBox::valueChanged, this, &TFConfigGrids::onWidthChanged);

    resize(420, 440);
    m_list->setCurrentRow(m_list->count() > 0 ? 0 : -1);
    // An empty list has no row to change to and sends no signal, so this direct call is what
    // disables the boxes then.
    showCurrent();
}

// Row order is column order. Unticked rows are left out along with their edited title and width,
// and with none ticked the result is empty.
QVector<data::GridColumn> TFConfigGrids::columns() const
{
    QVector<data::GridColumn> result;
    for (int row = 0; row < m_list->count(); ++row) {
        const QListWidgetItem *item = m_list->item(row);
        if (item->checkState() != Qt::Checked)
            continue;
        data::GridColumn column;
        column.fieldName = item->data(FieldRole).toString();
        column.title = item->data(TitleRole).toString();
        column.width = item->data(WidthRole).toInt();
        result.append(column);
    }
    return result;
}

void TFConfigGrids::moveCurrent(int delta)
{
    const int row = m_list->currentRow();
    const int target = row + delta;
    // With no current row, row is -1 and moving down gives target 0, so row needs its own test.
    if (row < 0 || target < 0 || target >= m_list->count())
        return;
    // takeItem() leaves the item to the caller until insertItem() gives it back to the list. When
    // row 0 moves down, its neighbour slides to 0 and inserting at 1 puts the item after it.
    QListWidgetItem *item = m_list->takeItem(row);
    m_list->insertItem(target, item);
    // Taking the item out made another row current; selecting it again brings its values and the
    // right buttons back through showCurrent().
    m_list->setCurrentRow(target);
}

void TFConfigGrids::showCurrent()
{
    const QListWidgetItem *item = m_list->currentItem();
    m_title->setEnabled(item);
    m_width->setEnabled(item);
    m_up->setEnabled(item && m_list->currentRow() > 0);
    m_down->setEnabled(item && m_list->currentRow() < m_list->count() - 1);
    if (!item)
        return;
    m_title->setText(item->data(TitleRole).toString());
    // The box clamps to 10..2000: a stored width of 5 shows as 10, and without the blocker that 10
    // could be written to the item just by selecting it. The title needs no blocker, as setText()
    // does not send textEdited.
    const QSignalBlocker blocker(m_width);
    m_width->setValue(item->data(WidthRole).toInt());
}

void TFConfigGrids::onTitleEdited(const QString &text)
{
    if (QListWidgetItem *item = m_list->currentItem()) {
        item->setData(TitleRole, text);
        item->setText(QStringLiteral("%1  (%2)").arg(text, item->data(FieldRole).toString()));
    }
}

void TFConfigGrids::onWidthChanged(int width)
{
    if (QListWidgetItem *item = m_list->currentItem())
        item->setData(WidthRole, width);
}

// The grid must not be null. With no open dataset, the grid's present columns alone are offered.
bool TFConfigGrids::configure(ui::DbGrid *grid, QWidget *parent)
{
    QVector<FieldChoice> fields;
    data::Dataset *dataset = grid->dataSource() ? grid->dataSource()->dataset() : nullptr;
    if (dataset && dataset->isOpen()) {
        for (int i = 0; i < dataset->fieldCount(); ++i)
            fields.append({dataset->field(i)->fieldName(), dataset->field(i)->displayLabel()});
    }
    TFConfigGrids editor(grid->columns(), fields, parent);
    if (editor.exec() != QDialog::Accepted)
        return false;
    grid->setColumns(editor.columns());
    return true;
}
