/*
 * Runs the window in which a report template is edited. The constructor loads the document;
 * buildWindow() then joins the page scene, the docks, the actions and the warning checker around
 * that one document. The undo stack's signals refresh the file status and mark the recovery copy
 * as due, and the document's changed signal runs the design checks again. Saving, checking,
 * previewing and closing first call commitPendingEdit(), so a value still being typed takes part.
 * When loading fails none of these parts is built, and the dialog reports the error once shown.
 */
#include "platform/report/designer/ReportDesigner.h"

#include "platform/report/ReportError.h"
#include "platform/report/designer/BandItem.h"
#include "platform/report/designer/DataView.h"
#include "platform/report/designer/DesignerActions.h"
#include "platform/report/designer/DesignerDocument.h"
#include "platform/report/designer/DesignerOutline.h"
#include "platform/report/designer/DesignerEdits.h"
#include "platform/report/designer/DesignerScene.h"
#include "platform/report/designer/DesignerSettings.h"
#include "platform/report/designer/DesignerView.h"
#include "platform/report/designer/ElementProperties.h"
#include "platform/report/designer/ExpressionBuilder.h"
#include "platform/report/designer/ElementPalette.h"
#include "platform/report/designer/FieldList.h"
#include "platform/report/designer/HistoryKeys.h"
#include "platform/report/designer/PlacementDrag.h"
#include "platform/report/designer/PropertyEditors.h"
#include "platform/report/designer/PropertyPanel.h"
#include "platform/report/designer/ReportCommands.h"
#include "platform/report/designer/WarningList.h"
#include "platform/report/layout/ReportEngine.h"
#include "platform/report/preview/ReportPreview.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace report {

namespace {

// In milliseconds, so one minute; setRecoveryInterval() also uses it as its upper limit.
constexpr int kRecoveryInterval = 60 * 1000;
const QLocale kBrazil(QLocale::Portuguese, QLocale::Brazil);

// Two decimals in Brazilian style: 12.5 gives "12,50" and 1234.5 gives "1.234,50".
QString mm(double value)
{
    return kBrazil.toString(value, 'f', 2);
}

QString placeText(const QRectF &geometry)
{
    return QStringLiteral("X %1   Y %2   Largura %3   Altura %4 mm")
            .arg(mm(geometry.x()), mm(geometry.y()), mm(geometry.width()),
                 mm(geometry.height()));
}

} // namespace

// A ReportError is kept in m_loadError rather than shown here, because the dialog is not on screen
// yet; showEvent() reports it.
ReportDesigner::ReportDesigner(const QString &templatePath, PipelineSet &pipelines,
                               QWidget *parent)
    : QDialog(parent)
    , m_recovery(templatePath)
{
    setWindowTitle(QStringLiteral("Relatórios"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    try {
        m_document = new DesignerDocument(templatePath, pipelines, this);
    } catch (const ReportError &error) {
        m_loadError = error.message();
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_document) {
        // The window comes first: a recovered template is pushed on the undo stack, and the
        // connections made in buildWindow() must be there to see it.
        buildWindow();
        offerRecovery();
    }
    setWindowState(windowState() | Qt::WindowMaximized);
}

// Defaulted here, where the types behind the unique_ptr members are complete.
ReportDesigner::~ReportDesigner() = default;

// The order matters: the scene needs the document, the view needs the scene, and the actions need
// all three. The docks use the actions, the saved layout needs the docks, and the first refresh at
// the end needs everything.
void ReportDesigner::buildWindow()
{
    const DesignerSettings settings = DesignerSettings::load();
    m_main = new QMainWindow(this);
    m_main->setWindowFlags(Qt::Widget); // its constructor makes it a window of its own
    layout()->addWidget(m_main);

    // Made before the checker, which is given a reference to it. The template's folder goes in as
    // well, the same one runOptions() uses as the base folder for a run.
    m_data = std::make_unique<DataView>(m_document->pipelines(),
                                        QFileInfo(m_document->path()).absolutePath());
    m_data->refresh();
    m_checker = std::make_unique<DesignChecker>(*m_data);
    m_scene = new DesignerScene(*m_document, this);
    m_scene->setGrid(settings.gridStep, settings.gridVisible);
    m_scene->setSnap(settings.snap);
    m_view = new DesignerView(m_scene, m_main);
    m_main->setCentralWidget(m_view);
    m_actions = new DesignerActions(*m_document, *m_scene, *m_view);

    auto *saveAction = new QAction(QStringLiteral("Salvar"), this);
    saveAction->setShortcut(QKeySequence::Save);
    saveAction->setToolTip(QStringLiteral("Salvar o modelo (Ctrl+S)"));
    connect(saveAction, &QAction::triggered, this, &ReportDesigner::save);
    auto *previewAction = new QAction(QStringLiteral("Visualizar"), this);
    previewAction->setShortcut(QKeySequence(Qt::Key_F6));
    previewAction->setToolTip(QStringLiteral("Visualizar o relatório com os dados (F6)"));
    connect(previewAction, &QAction::triggered, this, &ReportDesigner::preview);
    m_dataViewAction = new QAction(QStringLiteral("Mostrar dados"), this);
    m_dataViewAction->setCheckable(true);
    m_dataViewAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    m_dataViewAction->setToolTip(QStringLiteral("Mostrar o que os elementos imprimem para o "
                                                "primeiro registro (Ctrl+D)"));
    // Switching off hands the scene a null pointer, which takes the data view away; m_data itself
    // lives on for the checker and the expression builder.
    connect(m_dataViewAction, &QAction::toggled, this,
            [this](bool on) { m_scene->setDataView(on ? m_data.get() : nullptr); });
    addAction(m_dataViewAction);
    // Esc closes from the page once nothing is selected; the menu says so.
    auto *checkAction = new QAction(QStringLiteral("Verificar com todos os dados"), this);
    checkAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    checkAction->setToolTip(QStringLiteral("Lista o que o relatório corta ou não imprime com "
                                           "todos os dados (Ctrl+Shift+D)"));
    connect(checkAction, &QAction::triggered, this, &ReportDesigner::checkWithAllData);
    addAction(checkAction);
    // Text after the tab is only displayed in the menu's shortcut column. No key is registered, so
    // Esc still reaches the widget with the focus.
    auto *closeAction = new QAction(QStringLiteral("Fechar\tEsc"), this);
    connect(closeAction, &QAction::triggered, this, &ReportDesigner::reject);
    addActions({saveAction, previewAction});
    m_actions->fillMenus(m_main->menuBar(), saveAction, previewAction, closeAction);
    // The check is inserted before closeAction, so fillMenus() must have placed that action first.
    m_actions->fileMenu()->insertAction(closeAction, checkAction);

    auto *bar = m_main->addToolBar(QStringLiteral("Ferramentas"));
    bar->setObjectName(QStringLiteral("Ferramentas"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_actions->fillToolBar(bar, saveAction, previewAction);
    bar->addAction(m_dataViewAction);
    bar->addSeparator();
    bar->addWidget(new QLabel(QStringLiteral(" Zoom "), bar));
    m_zoom = new QComboBox(bar);
    m_zoom->setEditable(true);
    m_zoom->setInsertPolicy(QComboBox::NoInsert);
    // The text is a percentage and the item's data the factor setZoom() takes: "150%" carries 1.5.
    for (int percent : {50, 75, 100, 125, 150, 200, 300})
        m_zoom->addItem(QStringLiteral("%1%").arg(percent), percent / 100.0);
    bar->addWidget(m_zoom);
    connect(m_zoom, &QComboBox::activated, this,
            [this](int index) { m_view->setZoom(m_zoom->itemData(index).toDouble()); });
    // A typed zoom may have the sign or not, and takes a decimal comma: "12,5%" is read as 12.5
    // and sets 0.125. Text that is no number is replaced by the zoom in force.
    connect(m_zoom->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        QString text = m_zoom->currentText();
        text.remove(QLatin1Char('%'));
        bool ok = false;
        const double percent = kBrazil.toDouble(text.trimmed(), &ok);
        if (ok)
            m_view->setZoom(percent / 100);
        else
            m_zoom->setEditText(QStringLiteral("%1%").arg(qRound(m_view->zoom() * 100)));
    });
    // Keeps the box in step when the zoom changes elsewhere, rounded to a whole percent: 1.254
    // shows as "125%".
    connect(m_view, &DesignerView::zoomChanged, this, [this](double zoom) {
        m_zoom->setEditText(QStringLiteral("%1%").arg(qRound(zoom * 100)));
    });

    buildDocks();
    m_selectionStatus = new QLabel(m_main);
    m_fileStatus = new QLabel(m_main);
    m_main->statusBar()->addWidget(m_selectionStatus, 1);
    m_main->statusBar()->addPermanentWidget(m_fileStatus);

    m_view->setZoom(settings.zoom);
    // restoreState() finds toolbars and docks by object name, so buildDocks() and the toolbar
    // above must have made them already.
    m_main->restoreState(settings.panels);
    restoreGeometry(settings.geometry);

    connect(m_scene, &DesignerScene::selectionChangedTo, this,
            &ReportDesigner::updateSelectionStatus);
    connect(m_scene, &DesignerScene::selectionChangedTo, m_properties,
            &PropertyPanel::showSelection);
    // A width of zero marks the drag of a band's edge, where only the height counts: a height of
    // 25 reads "Altura da banda 25,00 mm".
    connect(m_scene, &DesignerScene::dragging, this, [this](const QRectF &geometry) {
        m_selectionStatus->setText(
                geometry.width() > 0
                        ? placeText(geometry)
                        : QStringLiteral("Altura da banda %1 mm").arg(mm(geometry.height())));
    });
    // Tab 0 is the selection tab; it must be in front before the field in it can take the focus.
    connect(m_scene, &DesignerScene::elementActivated, this, [this] {
        m_properties->setCurrentIndex(0);
        m_properties->elementProperties()->focusMainField();
    });
    connect(m_document->undoStack(), &QUndoStack::cleanChanged, this,
            &ReportDesigner::updateStatus);
    // Pushing, undoing and redoing all move the index, so each of them makes the recovery copy out
    // of date. The flag is all that is set here; the timer does the writing, so a burst of edits
    // costs one write.
    connect(m_document->undoStack(), &QUndoStack::indexChanged, this,
            [this] { m_recoveryPending = true; });
    m_recoveryTimer.setInterval(kRecoveryInterval);
    connect(&m_recoveryTimer, &QTimer::timeout, this, &ReportDesigner::writeRecovery);
    m_recoveryTimer.start();
    connect(m_document, &DesignerDocument::changed, this, [this] {
        m_runWarnings.clear(); // the run was of the template before the change
        updateWarnings();
    });
    // The connections above missed whatever the scene and the document signalled while being
    // built, so the first state is shown by hand.
    m_properties->showSelection(m_scene->selectedElements(), m_scene->currentBand());
    updateWarnings();
    updateStatus();
    updateSelectionStatus();
    m_view->setFocus();
}

// Builds the panels around the page and connects them to it. It runs after the scene, the view and
// the actions exist, since the docks and the menu entries use all three.
void ReportDesigner::buildDocks()
{
    auto dock = [this](const QString &title, const QString &name, QWidget *content,
                       Qt::DockWidgetArea area) {
        auto *widget = new QDockWidget(title, m_main);
        // The layout is saved and restored under this name, not under the title. Changing it would
        // make a saved layout lose track of the dock.
        widget->setObjectName(name);
        // DockWidgetClosable is left out, so a panel can be moved or floated but has no close
        // button.
        widget->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
        widget->setWidget(content);
        // Floated, a dock is a window of its own: the history keys go with it.
        widget->addActions({m_actions->undoAction(), m_actions->redoAction()});
        m_main->addDockWidget(area, widget);
        return widget;
    };
    m_palette = new ElementPalette(m_main);
    m_fields = new FieldList(m_document->pipelines(), m_main);
    m_outline = new DesignerOutline(*m_document, *m_scene, m_main);
    m_properties = new PropertyPanel(*m_document, m_main);
    QDockWidget *components = dock(QStringLiteral("Componentes"), QStringLiteral("Componentes"),
                                   m_palette, Qt::LeftDockWidgetArea);
    QDockWidget *fields = dock(QStringLiteral("Campos"), QStringLiteral("Campos"), m_fields,
                               Qt::LeftDockWidgetArea);
    QDockWidget *outline = dock(QStringLiteral("Estrutura"), QStringLiteral("Estrutura"),
                                m_outline, Qt::LeftDockWidgetArea);
    // Fields and outline share one place on the left; raise() leaves the fields in front.
    m_main->tabifyDockWidget(fields, outline);
    fields->raise();
    QDockWidget *properties = dock(QStringLiteral("Propriedades"), QStringLiteral("Propriedades"),
                                   m_properties, Qt::RightDockWidgetArea);
    m_warnings = new WarningList(m_main);
    QDockWidget *warnings = dock(QStringLiteral("Textos cortados"),
                                 QStringLiteral("TextosCortados"), m_warnings,
                                 Qt::BottomDockWidgetArea);
    m_main->resizeDocks({warnings}, {90}, Qt::Vertical);
    // The selection carries the band along with the element. The item is looked up afterwards and
    // may be null, in which case the view does not scroll.
    connect(m_warnings, &WarningList::elementWanted, this, [this](const ElementRef &ref) {
        m_scene->select(Selection{ref.band, {ref}});
        if (ElementItem *item = m_scene->elementItem(ref))
            m_view->ensureVisible(item);
    });
    // These widths are a starting point: buildWindow() restores the saved layout later, and that
    // replaces them when there is one.
    m_main->resizeDocks({components, properties}, {210, 330}, Qt::Horizontal);
    // The outline's keys act on what it selects, as the page's do.
    m_outline->addActions(m_actions->selectionActions());
    // One signal passes into the other, so activating an element in the outline runs the same
    // handler as on the page, which brings its main field into focus.
    connect(m_outline, &DesignerOutline::elementActivated, m_scene,
            &DesignerScene::elementActivated);

    // addGoTo() adds to this menu, so it has to exist before the calls below.
    m_goTo = m_actions->viewMenu()->addMenu(QStringLiteral("Ir para"));
    addGoTo(QStringLiteral("Página"), QKeySequence(Qt::CTRL | Qt::Key_1), m_view);
    addGoTo(QStringLiteral("Estrutura"), QKeySequence(Qt::CTRL | Qt::Key_2), m_outline);
    addGoTo(QStringLiteral("Propriedades"), QKeySequence(Qt::CTRL | Qt::Key_3), m_properties);
    addGoTo(QStringLiteral("Componentes"), QKeySequence(Qt::CTRL | Qt::Key_4), m_palette);
    addGoTo(QStringLiteral("Campos"), QKeySequence(Qt::CTRL | Qt::Key_5), m_fields);
    addGoTo(QStringLiteral("Textos cortados"), QKeySequence(Qt::CTRL | Qt::Key_6), m_warnings);
    m_actions->viewMenu()->addAction(m_dataViewAction);
    routeHistoryKeys(m_properties, m_actions->undoAction(), m_actions->redoAction());
    offerExpressionBuilder();

    connect(m_palette, &ElementPalette::bandWanted, m_actions, &DesignerActions::addBand);
    connect(m_palette, &ElementPalette::elementWanted, this, [this](ElementKind kind) {
        m_actions->addElementToCurrentBand(edits::newElement(kind, QPointF()));
    });
    connect(m_fields, &FieldList::fieldWanted, this, [this](const FieldList::Entry &entry) {
        m_actions->addElementToCurrentBand(
                edits::fieldElement(entry.pipeline, entry.field, QPointF()));
    });
    // Both drags end the same way; they differ in how a row becomes an element.
    auto drop = [this](int band, const Element &element) { m_actions->addElement(band, element); };
    new PlacementDrag(
            m_palette, m_view,
            [this](const QModelIndex &index) -> std::optional<Element> {
                // A row without an element kind gives nullopt, so there is no element to place.
                if (const auto kind = m_palette->elementKind(index))
                    return edits::newElement(*kind, QPointF());
                return std::nullopt;
            },
            drop);
    new PlacementDrag(
            m_fields, m_view,
            [this](const QModelIndex &index) -> std::optional<Element> {
                if (const auto entry = m_fields->entry(index))
                    return edits::fieldElement(entry->pipeline, entry->field, QPointF());
                return std::nullopt;
            },
            drop);
}

// Gives the panel's expression fields the builder dialog and adds a shortcut to it from the page
// and the outline. It runs after the panel and the outline are made: findChildren() reaches the
// fields that exist at this moment, and one created later would have no builder.
void ReportDesigner::offerExpressionBuilder()
{
    const ExpressionEdit::Builder builder = [this](const QString &expression) {
        const int band = m_scene->currentBand();
        // The dialog gets the pipeline of the band current when it opens, not when the builder was
        // set. With no band the index is negative and must not reach the vector, so the name is
        // empty.
        const QString pipeline = band >= 0 ? m_document->tpl().bands[size_t(band)].pipeline
                                           : QString();
        ExpressionBuilder dialog(expression, m_document->pipelines(), m_data.get(), pipeline,
                                 this);
        return dialog.exec() == QDialog::Accepted ? std::optional<QString>(dialog.expression())
                                                  : std::nullopt;
    };
    for (ExpressionEdit *edit : m_properties->findChildren<ExpressionEdit *>())
        edit->setBuilder(builder);
    // From the page or the outline, on what the selected elements print.
    auto *build = new QAction(QStringLiteral("Editor de expressão..."), this);
    build->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    // The key works while the focus is in the page view or the outline. With the default,
    // window-wide context it would clash with the expression fields' own Ctrl+E, and Qt triggers
    // neither action when a key is ambiguous.
    build->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(build, &QAction::triggered, this, [this] {
        ElementProperties *properties = m_properties->elementProperties();
        // Nothing happens without selected elements or when the field is hidden inside the panel.
        // isVisibleTo() looks no higher than the panel, so a panel behind another dock's tab does
        // not count as hidden.
        if (m_scene->selectedElements().empty()
            || !properties->expressionEdit()->isVisibleTo(m_properties))
            return;
        properties->expressionEdit()->openBuilder();
    });
    m_view->addAction(build);
    m_outline->addAction(build);
    m_actions->editMenu()->addSeparator();
    m_actions->editMenu()->addAction(build);
}

// Adds an entry that moves the focus to a part of the window. The page view is the central widget
// and sits in no dock, so for it the walk up the parents raises nothing.
void ReportDesigner::addGoTo(const QString &text, const QKeySequence &key, QWidget *target)
{
    QAction *action = m_goTo->addAction(text, this, [this, target] {
        // A dock behind another one's tab comes to the front first.
        for (QWidget *parent = target->parentWidget(); parent; parent = parent->parentWidget()) {
            if (auto *dock = qobject_cast<QDockWidget *>(parent)) {
                dock->show();
                dock->raise();
            }
        }
        target->setFocus(Qt::ShortcutFocusReason);
    });
    action->setShortcut(key);
    addAction(action);
}

// With no document, the error waits for a zero timer so that this event ends before a message box
// opens. QDialog::reject() is called by name to pass over the override here, whose questions about
// saving make no sense without a document.
void ReportDesigner::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_document) {
        // A template that cannot be read is reported and left as it is.
        QTimer::singleShot(0, this, [this] {
            ui::dialogs().error(m_loadError);
            QDialog::reject();
        });
    }
}

// Offers the unsaved work of an earlier session. A copy no newer than the template, or one the
// clerk turns down, is removed at once. One that is accepted stays on disk until the work is saved
// or discarded, so a second crash does not lose it.
void ReportDesigner::offerRecovery()
{
    if (!m_recovery.exists())
        return;
    if (!m_recovery.isNewerThanTemplate()) {
        m_recovery.remove(); // the template was saved after it: nothing to recover
        return;
    }
    const QDateTime when = m_recovery.writtenAt();
    const QString question
            = QStringLiteral("Este modelo tem alterações que não foram salvas, guardadas em "
                             "%1 às %2. Recuperar essas alterações?")
                      .arg(when.toString(QStringLiteral("dd/MM/yyyy")),
                           when.toString(QStringLiteral("HH:mm")));
    if (!ui::dialogs().question(question)) {
        m_recovery.remove();
        return;
    }
    ui::guarded([this] {
        const Template recovered = m_recovery.read();
        // Pushed as a command, so the document counts as changed and undo returns to the template
        // as saved. If read() throws, this is not reached and the document stays as loaded.
        m_document->push(new ReplaceTemplate(*m_document,
                                             QStringLiteral("Recuperar alterações"), recovered));
    });
}

// Can shorten the interval but not stretch it: 5000 gives five seconds, while 120000 is cut to the
// usual 60000.
void ReportDesigner::setRecoveryInterval(int milliseconds)
{
    m_recoveryTimer.setInterval(std::min(milliseconds, kRecoveryInterval));
}

// Called by the timer; without a change since the last call it leaves the disk alone.
void ReportDesigner::writeRecovery()
{
    if (!m_recoveryPending)
        return;
    m_recoveryPending = false;
    // Undoing back to the saved state also moves the undo index, but leaves nothing to recover, so
    // the copy goes.
    if (!m_document->isModified()) {
        m_recovery.remove();
        return;
    }
    // A copy that cannot be written must not interrupt the work on the template.
    ui::guardedQuietly([this] { m_recovery.write(m_document->tpl()); });
}

void ReportDesigner::commitPendingEdit()
{
    // A property typed but not yet confirmed is taken as if the clerk had left its field.
    QWidget *focus = QApplication::focusWidget();
    // Focus outside the panel means there is no property field to hand over. The test of
    // m_properties covers a dialog whose window was never built, as reject() can get here too.
    if (!focus || !m_properties || !m_properties->isAncestorOf(focus))
        return;
    // Losing the focus makes the field report its text; giving it back lets the clerk go on typing
    // in the same place.
    focus->clearFocus();
    focus->setFocus();
}

// The pending edit is taken first, or the file would lack the value being typed. When saving fails
// the recovery copy and its flag are left alone, so the work stays covered. Returns false then,
// which mayClose() passes on to keep the window open.
bool ReportDesigner::save()
{
    if (!m_document)
        return false;
    commitPendingEdit();
    if (!ui::guarded([this] { m_document->save(); }))
        return false;
    m_recovery.remove();
    m_recoveryPending = false;
    // Stays set for the life of the dialog: reject() ends with Accepted even if changes made after
    // this save are discarded.
    m_saved = true;
    return true;
}

// An unnamed report takes the file's name without its last extension: "Vendas.rtm" gives "Vendas".
RunOptions ReportDesigner::runOptions() const
{
    const QFileInfo file(m_document->path());
    RunOptions options;
    options.baseFolder = file.absolutePath();
    options.documentName = m_document->tpl().name.isEmpty() ? file.completeBaseName()
                                                            : m_document->tpl().name;
    return options;
}

void ReportDesigner::takeRunWarnings(const ReportDocument &document)
{
    m_runWarnings = runWarnings(m_document->tpl(), document.warnings());
    m_shownWarnings.clear(); // shown again with the run's
    updateWarnings();
}

// Runs the whole report for its warnings and drops the pages. The result goes to the warning list
// and a summary to the status bar, where the next selection or drag replaces it.
void ReportDesigner::checkWithAllData()
{
    commitPendingEdit();
    ui::guarded([this] {
        ui::BusyCursor busy;
        const ReportDocument document = ReportEngine(m_document->tpl(), m_document->pipelines())
                                                .run(runOptions());
        takeRunWarnings(document);
        const QString said
                = document.warningCount() == 0
                          ? QStringLiteral("Com todos os dados, nada sai cortado nem fora da "
                                           "página.")
                          : QStringLiteral("Com todos os dados: %1 aviso(s), em \"Textos "
                                           "cortados\".")
                                    .arg(document.warningCount());
        m_selectionStatus->setText(said);
    });
}

// Runs the report and shows it in a modal window, so the template stays as it is until the preview
// closes.
void ReportDesigner::preview()
{
    commitPendingEdit();
    ui::guarded([this] {
        ui::BusyCursor busy;
        const RunOptions options = runOptions();
        ReportDocument document = ReportEngine(m_document->tpl(), m_document->pipelines())
                                          .run(options);
        // Must come before the document is moved into the preview, as it reads the document's
        // warnings.
        takeRunWarnings(document);
        // The cursor is put back now: the end of its scope comes after exec(), and the preview
        // would be used under a busy cursor until then.
        busy.restore();
        ReportPreview preview(std::move(document), this);
        // The run that keeps the table is handed over as a function, so its cost is paid when the
        // preview calls it. It changes keepTable in its own copy of the options, hence mutable.
        preview.setTableRun([this, options = options]() mutable {
            options.keepTable = true;
            return ReportEngine(m_document->tpl(), m_document->pipelines()).run(options);
        });
        preview.setWindowState(Qt::WindowMaximized);
        preview.exec();
    });
}

// Tells whether the window may go, asking when there are unsaved changes. Yes depends on the save
// succeeding, and Cancel keeps the window open.
bool ReportDesigner::mayClose()
{
    if (!m_document || !m_document->isModified())
        return true;
    switch (ui::dialogs().questionYesNoCancel(QStringLiteral("Salvar as alterações?"))) {
    case ui::Dialogs::Answer::Yes:
        return save();
    case ui::Dialogs::Answer::No:
        // Discarded work must not be offered again the next time the template is opened.
        m_recovery.remove();
        return true;
    case ui::Dialogs::Answer::Cancel:
        break;
    }
    return false;
}

// Esc, the menu entry and the window's close button all end up here, as QDialog turns a close into
// reject(). The pending edit is taken before mayClose(), so that a value just typed counts as a
// change and brings up the question.
void ReportDesigner::reject()
{
    commitPendingEdit();
    if (!mayClose())
        return;
    // Stopped once closing is certain, so no late tick writes a copy after the work was saved or
    // discarded.
    m_recoveryTimer.stop();
    if (m_document)
        saveSettings();
    done(m_saved ? QDialog::Accepted : QDialog::Rejected);
}

// Stores what buildWindow() reads at the next opening. A failure is kept quiet, because
// preferences should not hold up closing.
void ReportDesigner::saveSettings() const
{
    DesignerSettings settings;
    settings.gridStep = m_scene->gridStep();
    settings.gridVisible = m_scene->isGridVisible();
    settings.snap = m_scene->snaps();
    settings.zoom = m_view->zoom();
    settings.panels = m_main->saveState();
    settings.geometry = saveGeometry();
    ui::guardedQuietly([&settings] { settings.save(); });
}

void ReportDesigner::updateStatus()
{
    m_fileStatus->setText(m_document->isModified()
                                  ? QStringLiteral("%1 (alterado)").arg(m_document->path())
                                  : m_document->path());
}

void ReportDesigner::updateWarnings()
{
    // The design check covers the template as it stands, and the last run's warnings are added
    // after it. Since a change to the template clears those, the two parts speak of the same
    // template.
    std::vector<DesignWarning> warnings = m_checker->check(m_document->tpl());
    warnings.insert(warnings.end(), m_runWarnings.begin(), m_runWarnings.end());
    // The page keeps its marks over a rebuild: only a change of them is shown.
    if (warnings == m_shownWarnings)
        return;
    m_shownWarnings = std::move(warnings);
    m_scene->setWarnings(m_shownWarnings);
    m_warnings->showWarnings(m_shownWarnings);
}

// Goes from the most specific to the least: one element with its place, a count of several, the
// current band, and last the hint for a page without one. The references are used as plain indexes
// into the template, so they must match its present state.
void ReportDesigner::updateSelectionStatus()
{
    const std::vector<ElementRef> refs = m_scene->selectedElements();
    const Template &tpl = m_document->tpl();
    if (refs.size() == 1) {
        const Element &e = tpl.bands[size_t(refs.front().band)].elements[size_t(
                refs.front().index)];
        m_selectionStatus->setText(QStringLiteral("%1 %2   %3")
                                           .arg(elementCaption(e.kind), e.name,
                                                placeText(e.geometry)));
    } else if (!refs.empty()) {
        m_selectionStatus->setText(QStringLiteral("%1 elementos selecionados").arg(refs.size()));
    } else if (m_scene->currentBand() >= 0) {
        const Band &band = tpl.bands[size_t(m_scene->currentBand())];
        m_selectionStatus->setText(QStringLiteral("Banda %1 %2   Altura %3 mm")
                                           .arg(bandCaption(band.kind), band.name,
                                                mm(band.height)));
    } else {
        m_selectionStatus->setText(QStringLiteral("Insira uma banda pela lista de componentes."));
    }
}

} // namespace report
