/*
 * Lays out the lines grid, the technicians grid and the description memo, and ties each to its
 * data. The constructor first configures the two grids through setUpLines() and
 * setUpTechnicians(), then works out the minimum heights and nests the layouts. Row colours and
 * stock icons are not stored anywhere: the grid asks small callbacks for them by row number, and
 * these read TIPO and BAIXADO from the line list.
 */
#include "orders/OrderLinesArea.h"

#include "orders/IconCellDelegate.h"
#include "orders/LineIcons.h"
#include "orders/OrderLines.h"

#include "data/UDmAssistencia.h"
#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/DbMemo.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Position of DESCRICAO in the column list of setUpLines(). Both the stretching and the icon
// delegate use it, so it must change if the columns are reordered.
constexpr int kDescriptionColumn = 1;

// Reads by row number, so rows other than the current one can be asked for while painting. A field
// the dataset does not have gives an empty text, which the callbacks below treat as a black row
// without an icon.
QString rowText(const data::Dataset &dataset, int row, const QString &fieldName)
{
    const data::Field *field = dataset.findField(fieldName);
    return field ? dataset.rowValue(row, field->index()).toString().trimmed() : QString();
}

} // namespace

OrderLinesArea::OrderLinesArea(TDmAssistencia &dm, data::DataSource *description,
                               QWidget *parent)
    : QWidget(parent)
    , gridItens(new ui::DbGrid(this))
    , gridTecnicos(new ui::DbGrid(this))
    , memo(new ui::DbMemo(this))
    , btnAdicionarProduto(ui::commandButton(QStringLiteral("BtnAdicionarProduto"),
                                            QStringLiteral("Produto  Ins"), this))
    , btnAdicionarMaoDeObra(ui::commandButton(QStringLiteral("BtnAdicionarMaoDeObra"),
                                              QStringLiteral("Mão de Obra  M"), this))
    , btnAdicionarDespesa(ui::commandButton(QStringLiteral("BtnAdicionarDespesa"),
                                            QStringLiteral("Despesa  D"), this))
    , btnAlterarItem(ui::commandButton(QStringLiteral("BtnAlterarItem"),
                                       QStringLiteral("Alterar  Enter"), this))
    , btnExcluirItem(ui::commandButton(QStringLiteral("BtnExcluirItem"),
                                       QStringLiteral("Excluir  Ctrl+Del"), this))
    , m_dm(dm)
{
    setObjectName(QStringLiteral("PnItens"));
    setUpLines();
    setUpTechnicians();
    memo->setObjectName(QStringLiteral("MmDescricao"));
    memo->bind(description, QStringLiteral("DESCRICAO"));
    // The lines keep their room first: the description gives way down to two
    // lines of text, and grows only a third as much as the lines do.
    memo->setMaximumHeight(110);
    // Two text lines plus 12 pixels for the surroundings: with a line spacing of 16 that makes 44.
    memo->setMinimumHeight(2 * memo->fontMetrics().lineSpacing() + 12);
    // Ignored sets the memo's own height hint aside, leaving the limits above and the layout's
    // stretch to decide its height.
    memo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    const int rowsKept = 5;
    // Keeps the header and five rows visible in both grids. With a 24 pixel header, 30 pixel rows
    // and a frame of 1, the minimum is 24 + 150 + 2 = 176.
    for (ui::DbGrid *grid : {gridItens, gridTecnicos})
        grid->setMinimumHeight(grid->horizontalHeader()->sizeHint().height()
                               + rowsKept * grid->verticalHeader()->defaultSectionSize()
                               + 2 * grid->frameWidth());

    auto lineButtons = new QHBoxLayout;
    lineButtons->addWidget(new QLabel(QStringLiteral("Itens da O.S."), this));
    lineButtons->addStretch();
    for (QPushButton *button : {btnAdicionarProduto, btnAdicionarMaoDeObra, btnAdicionarDespesa,
                                btnAlterarItem, btnExcluirItem})
        lineButtons->addWidget(button);
    auto left = new QVBoxLayout;
    left->addLayout(lineButtons);
    left->addWidget(gridItens, 1);
    auto right = new QVBoxLayout;
    auto techniciansTitle = new QLabel(QStringLiteral("Técnicos (Ins inclui)"), this);
    // The left grid sits below a row of buttons and this one below a mere label; giving the label
    // a button's height lets both grids start at the same level.
    techniciansTitle->setMinimumHeight(btnAlterarItem->sizeHint().height());
    right->addWidget(techniciansTitle);
    right->addWidget(gridTecnicos, 1);
    auto grids = new QHBoxLayout;
    grids->addLayout(left, 3);
    grids->addLayout(right, 2);
    auto area = new QVBoxLayout(this);
    area->setContentsMargins(0, 0, 0, 0);
    area->addLayout(grids, 3);
    area->addWidget(new QLabel(QStringLiteral("Descrição / Solução"), this));
    area->addWidget(memo, 1);
}

void OrderLinesArea::setUpLines()
{
    gridItens->setObjectName(QStringLiteral("GridItens"));
    gridItens->setDataSource(m_dm.DsSpitensOs);
    gridItens->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("Código"), 70},
                           {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 250},
                           {QStringLiteral("QTD"), QStringLiteral("Qtd"), 70},
                           {QStringLiteral("UNIDADE"), QStringLiteral("U.M."), 70},
                           {QStringLiteral("VALOR"), QStringLiteral("Valor"), 85},
                           {QStringLiteral("TOTAL"), QStringLiteral("Total"), 90}});
    gridItens->horizontalHeader()->setSectionResizeMode(kDescriptionColumn,
                                                        QHeaderView::Stretch);
    // The callbacks capture this pointer and not the widget, so the dataset has to exist for as
    // long as the grid can paint.
    data::Dataset *lines = m_dm.QSpitensOs;
    // Parts black, expenses red, labour blue.
    gridItens->datasetModel()->setRowTextColour([lines](int row) {
        const QString tipo = rowText(*lines, row, QStringLiteral("TIPO"));
        if (tipo == QLatin1String("DP"))
            return QColor(Qt::red);
        if (tipo == QLatin1String("MO"))
            return QColor(Qt::blue);
        return QColor(Qt::black);
    });
    // Only parts carry an icon, as labour and expenses have no stock to leave. "S" in BAIXADO
    // shows the part as taken; any other value, an empty one included, shows it as pending.
    const auto stockIcon = [lines](int row) {
        if (OrderLines::kindOf(rowText(*lines, row, QStringLiteral("TIPO")))
            != OrderLines::Kind::Part)
            return QIcon();
        return rowText(*lines, row, QStringLiteral("BAIXADO")) == QLatin1String("S")
                   ? orders::stockTakenIcon()
                   : orders::stockPendingIcon();
    };
    // The view does not take ownership of a column delegate, so the grid is passed as its parent
    // to have it deleted along with the grid.
    gridItens->setItemDelegateForColumn(
        kDescriptionColumn,
        new orders::IconCellDelegate(stockIcon, orders::IconCellDelegate::Place::BeforeText,
                                     gridItens));
}

void OrderLinesArea::setUpTechnicians()
{
    gridTecnicos->setObjectName(QStringLiteral("GridTecnicos"));
    gridTecnicos->setDataSource(m_dm.DsTecnicosOs);
    gridTecnicos->setColumns(
        {{technicianNameField(), QStringLiteral("Técnico"), 170},
         {QStringLiteral("COMISSAO"), QStringLiteral("Comissão"), 80},
         {QStringLiteral("TOTALCOMISSAO"), QStringLiteral("Total Comissão"), 100},
         {QStringLiteral("CODFUNCIONARIO"), QStringLiteral("Cód."), 50}});
    // Column 0 is the technician's name, the first entry of the list above.
    gridTecnicos->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    gridTecnicos->setEditable(true);
    // Rows are added in the grid itself, so a technician row can exist before its employee is
    // chosen.
    gridTecnicos->setAppendsRows(true);
    // The amount is computed; the employee is chosen by name.
    gridTecnicos->datasetModel()->setReadOnlyFields(
        {QStringLiteral("TOTALCOMISSAO"), QStringLiteral("CODFUNCIONARIO")});
}
