/*
 * Shows the model list in a grid and turns its menu entries into operations of the host's
 * catalogue. Each entry is a QAction from addItem(), whose handler runs the operation, gives the
 * focus back to the grid and, after a model was added, calls the handler set by setModelAdded().
 * The constructor opens the list once grid and menu are ready, and the destructor closes it.
 */
#include "reports/ModelListPanel.h"

#include "reports/ModelCatalog.h"
#include "reports/UBuilder.h"

#include "data/UDmAuxiliar.h"
#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Dialogs.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QVBoxLayout>

namespace reports {

ModelListPanel::ModelListPanel(TDmAssistencia &dm, TDmAuxiliar &aux, const QString &tipo,
                               QWidget *parent)
    : QWidget(parent)
    , m_aux(aux)
    , m_builder(TFBuilder::shared(dm, aux))
    , m_tipo(tipo)
    , m_grid(new ui::DbGrid(this))
    , m_menu(new QMenu(this))
{
    m_grid->setObjectName(QStringLiteral("GridRelatorios"));
    m_grid->setDataSource(aux.DsRelatorios);
    m_grid->setColumns({{QStringLiteral("NOME"), QStringLiteral("Relatório"), 300}});
    m_grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The grid is a scroll area, so the requested position is in viewport coordinates and has to
    // be mapped from the viewport, not from the grid.
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_menu->exec(m_grid->viewport()->mapToGlobal(at)); });

    m_menu->setObjectName(QStringLiteral("PopupMenu"));
    // The last argument is true for the entries that leave a new model to design; "Excluir" and
    // "Renomear" pass false because they add none.
    MnNovo = addItem(QStringLiteral("Novo"), QKeySequence(Qt::Key_F2),
                     [this] { return m_builder->models().NovoModelo(m_tipo); }, true);
    MnCopiar = addItem(QStringLiteral("Copiar"), QKeySequence(Qt::CTRL | Qt::Key_C),
                       [this] { return m_builder->models().CopiarModelo(m_tipo); }, true);
    MnExcluir = addItem(QStringLiteral("Excluir"), QKeySequence(Qt::CTRL | Qt::Key_Delete),
                        [this] { return m_builder->models().ExcluirModelo(); }, false);
    MnImportar = addItem(QStringLiteral("Importar"), QKeySequence(Qt::Key_Insert),
                         [this] { return m_builder->models().ImportarModelo(m_tipo); }, true);
    MnRenomear = addItem(QStringLiteral("Renomear"), QKeySequence(Qt::Key_F4),
                         [this] { return m_builder->models().RenomearModelo(); }, false);

    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);

    ui::guarded([this] { m_aux.AbreRelatorios(m_tipo); });
}

ModelListPanel::~ModelListPanel()
{
    // An exception that leaves a destructor ends the program, so closing the list is guarded.
    ui::guardedQuietly([this] { m_aux.QRelatorios->close(); });
}

QString ModelListPanel::currentModelFile() const
{
    return m_builder->models().currentModelFile();
}

bool ModelListPanel::isListEmpty() const
{
    return !m_aux.QRelatorios->isOpen() || m_aux.QRelatorios->isEmpty();
}

QAction *ModelListPanel::addItem(const QString &caption, const QKeySequence &key,
                                 const std::function<bool()> &operation, bool opensDesigner)
{
    QAction *action = m_menu->addAction(caption);
    action->setShortcut(key);
    // The key fires while the panel or a child such as the grid has the focus, so Ctrl+C keeps its
    // usual meaning in fields outside the panel.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // On the panel as well, so the key works without opening the menu.
    addAction(action);
    connect(action, &QAction::triggered, this, [this, operation, opensDesigner] {
        // Starts as false, so an operation that throws is not taken for one that added a model.
        bool added = false;
        ui::guarded([&] { added = operation(); });
        // Done before the handler below, which may open another window; the shortcuts depend on
        // this focus.
        m_grid->setFocus();
        // The handler is optional, and calling an empty std::function would throw.
        if (added && opensDesigner && m_modelAdded)
            m_modelAdded();
    });
    return action;
}

} // namespace reports
