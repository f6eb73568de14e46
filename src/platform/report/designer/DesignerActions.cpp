/*
 * Turns menu clicks, buttons and keys into edits of the report template. The constructor builds
 * the actions through make(), which also adds them to the view, so the menus, the tool bar and the
 * context menu share the same QAction objects and show the same enabled and checked state. An
 * editing verb reads the selection or current band from the scene, copies the affected elements
 * out of the template, changes the copies and pushes one command to the document, so the edit can
 * be undone. Signals of the scene and the document lead back to updateEnabled(), which refreshes
 * what can be run. Element references are indexes into the template's bands, so they are fetched
 * afresh for each verb and not kept after a push.
 */
#include "platform/report/designer/DesignerActions.h"

#include "platform/report/designer/BandItem.h"
#include "platform/report/designer/DesignerDocument.h"
#include "platform/report/designer/DesignerEdits.h"
#include "platform/report/designer/DesignerScene.h"
#include "platform/report/designer/DesignerView.h"
#include "platform/report/designer/ElementClipboard.h"
#include "platform/report/designer/ElementPalette.h"
#include "platform/ui/Dialogs.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <algorithm>

namespace report {

namespace {

// Steps and sizes here are in millimetres. The fine step goes with Ctrl and ignores the grid; the
// free step is for plain arrows when snapping is off.
constexpr double kFineStep = 0.1;
constexpr double kFreeStep = 0.5;
// Smallest width or height that resizing by key leaves, so a box cannot shrink to nothing or turn
// negative.
constexpr double kMinimumSize = 0.5;
// Shift to the right and down for each try at finding a free place for pasted elements.
constexpr double kPasteOffset = 2.0;

// One row of the table from which the constructor makes the arrangement actions. The order of the
// rows matters: fillMenus() places its separators by position in it.
struct ArrangementEntry
{
    Arrangement arrangement;
    // UTF-8 bytes, decoded with fromUtf8(). It is the menu text and, through arrange(), also the
    // name of the undo step.
    const char *text;
    QKeyCombination key;
};

// Alt with the arrows aligns to that side; with Shift too, it centres (left,
// up) or spreads (right, down); L and T give the same largura and alTura.
const ArrangementEntry kArrangements[] = {
        {Arrangement::AlignLeft, "Alinhar à esquerda", Qt::ALT | Qt::Key_Left},
        {Arrangement::AlignRight, "Alinhar à direita", Qt::ALT | Qt::Key_Right},
        {Arrangement::AlignTop, "Alinhar pelo topo", Qt::ALT | Qt::Key_Up},
        {Arrangement::AlignBottom, "Alinhar pela base", Qt::ALT | Qt::Key_Down},
        {Arrangement::CenterHorizontally, "Alinhar no centro", Qt::ALT | Qt::SHIFT | Qt::Key_Left},
        {Arrangement::CenterVertically, "Alinhar no meio", Qt::ALT | Qt::SHIFT | Qt::Key_Up},
        {Arrangement::DistributeHorizontally, "Distribuir na horizontal",
         Qt::ALT | Qt::SHIFT | Qt::Key_Right},
        {Arrangement::DistributeVertically, "Distribuir na vertical",
         Qt::ALT | Qt::SHIFT | Qt::Key_Down},
        {Arrangement::SameWidth, "Mesma largura", Qt::ALT | Qt::Key_L},
        {Arrangement::SameHeight, "Mesma altura", Qt::ALT | Qt::Key_T},
};

// These values are exact in binary, so the constructor can compare them with the scene's step
// using ==. A scene step outside this list leaves no entry checked.
constexpr double kGridSteps[] = {0.5, 1.0, 2.0, 2.5, 5.0};

// Formats a length for the menu with a decimal comma and at most three significant digits, without
// trailing zeros: 2.5 gives "2,5 mm" and 1.0 gives "1 mm".
QString millimetres(double mm)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(mm, 'g', 3)
           + QStringLiteral(" mm");
}

} // namespace

// Being a child of the view, this object is deleted with it, and so are the actions, which are
// children of this object. The handlers read members such as m_grid when they run, not when they
// are made, so an action's own handler may refer to the member it is being assigned to.
DesignerActions::DesignerActions(DesignerDocument &document, DesignerScene &scene,
                                 DesignerView &view)
    : QObject(&view)
    , m_document(document)
    , m_scene(scene)
    , m_view(view)
{
    QUndoStack *stack = m_document.undoStack();
    m_undo = make(QStringLiteral("Desfazer"), QKeySequence::Undo, [stack] { stack->undo(); });
    m_redo = make(QStringLiteral("Refazer"), QKeySequence(Qt::CTRL | Qt::Key_Y),
                  [stack] { stack->redo(); });
    // Replaces the single shortcut set by make(), so Ctrl+Y has to be listed again. The tooltip
    // keeps naming Ctrl+Y.
    m_redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y),
                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // Puts the name of the next step to undo in the tooltip: after a move it reads "Desfazer mover
    // (Ctrl+Z)".
    connect(stack, &QUndoStack::undoTextChanged, m_undo, [this](const QString &text) {
        m_undo->setToolTip(QStringLiteral("Desfazer %1 (Ctrl+Z)").arg(text.toLower()));
    });
    connect(stack, &QUndoStack::redoTextChanged, m_redo, [this](const QString &text) {
        m_redo->setToolTip(QStringLiteral("Refazer %1 (Ctrl+Y)").arg(text.toLower()));
    });
    connect(stack, &QUndoStack::canUndoChanged, m_undo, &QAction::setEnabled);
    connect(stack, &QUndoStack::canRedoChanged, m_redo, &QAction::setEnabled);
    // The stack signals only changes, so the starting state has to be read once by hand.
    m_undo->setEnabled(stack->canUndo());
    m_redo->setEnabled(stack->canRedo());

    m_cut = make(QStringLiteral("Recortar"), QKeySequence::Cut, [this] { cut(); }, true);
    m_copy = make(QStringLiteral("Copiar"), QKeySequence::Copy, [this] { copy(); }, true);
    m_paste = make(QStringLiteral("Colar"), QKeySequence::Paste, [this] { paste(); }, true);
    m_delete = make(QStringLiteral("Excluir"), QKeySequence::Delete,
                    [this] { deleteSelection(); }, true);
    m_selectAll = make(QStringLiteral("Selecionar tudo"), QKeySequence::SelectAll,
                       [this] { m_scene.selectAll(); }, true);
    m_deleteBand = make(QStringLiteral("Excluir banda"), QKeySequence(Qt::CTRL | Qt::Key_Delete),
                        [this] { deleteCurrentBand(); }, true);
    m_toFront = make(QStringLiteral("Trazer para a frente"),
                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageUp),
                     [this] { restack(RestackElements::ToFront); }, true);
    m_toBack = make(QStringLiteral("Enviar para trás"),
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageDown),
                    [this] { restack(RestackElements::ToBack); }, true);
    m_forward = make(QStringLiteral("Avançar"), QKeySequence(Qt::CTRL | Qt::Key_PageUp),
                     [this] { restack(RestackElements::Forward); }, true);
    m_backward = make(QStringLiteral("Recuar"), QKeySequence(Qt::CTRL | Qt::Key_PageDown),
                      [this] { restack(RestackElements::Backward); }, true);
    // toggleLock() does not look at the check mark that Qt flips on a click; it decides from the
    // elements themselves, and updateEnabled() sets the mark to match.
    m_lock = make(QStringLiteral("Bloquear posição e tamanho"),
                  QKeySequence(Qt::CTRL | Qt::Key_L), [this] { toggleLock(); }, true);
    m_lock->setCheckable(true);
    for (const ArrangementEntry &entry : kArrangements) {
        // A copy for the lambda to capture by value, as the handler runs long after the loop has
        // ended.
        const Arrangement arrangement = entry.arrangement;
        m_arrangements.emplace_back(arrangement,
                                    make(QString::fromUtf8(entry.text), QKeySequence(entry.key),
                                         [this, arrangement] { arrange(arrangement); }, true));
    }

    // Keeps the step and changes only the visibility; the grid size entries below do the reverse.
    // The handler hangs on triggered(), which setChecked() does not emit, so setting the starting
    // state does not write back to the scene.
    m_grid = make(QStringLiteral("Mostrar grade"), QKeySequence(Qt::CTRL | Qt::Key_G), [this] {
        m_scene.setGrid(m_scene.gridStep(), m_grid->isChecked());
    });
    m_grid->setCheckable(true);
    m_grid->setChecked(m_scene.isGridVisible());
    m_snap = make(QStringLiteral("Ajustar à grade"),
                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G),
                  [this] { m_scene.setSnap(m_snap->isChecked()); });
    m_snap->setCheckable(true);
    m_snap->setChecked(m_scene.snaps());
    // The group is exclusive by default: choosing one size unchecks the others.
    auto *steps = new QActionGroup(this);
    for (double step : kGridSteps) {
        QAction *action = make(millimetres(step), QKeySequence(), [this, step] {
            m_scene.setGrid(step, m_scene.isGridVisible());
        });
        action->setCheckable(true);
        action->setChecked(step == m_scene.gridStep());
        steps->addAction(action);
        m_gridSteps.emplace_back(step, action);
    }

    // Zooming in multiplies by 1.25 and zooming out divides by it, so one step each way returns to
    // the same zoom: 1.0 to 1.25 and back.
    m_zoomIn = make(QStringLiteral("Aumentar zoom"), QKeySequence::ZoomIn,
                    [this] { m_view.setZoom(m_view.zoom() * 1.25); });
    // Ctrl with the equals key lets the zoom work without Shift on keyboards where plus shares
    // that key.
    m_zoomIn->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    m_zoomOut = make(QStringLiteral("Diminuir zoom"), QKeySequence::ZoomOut,
                     [this] { m_view.setZoom(m_view.zoom() / 1.25); });
    m_zoomActual = make(QStringLiteral("Tamanho real"), QKeySequence(Qt::CTRL | Qt::Key_0),
                        [this] { m_view.setZoom(1.0); });

    makeArrowKeys();
    connect(&m_view, &DesignerView::contextMenuWanted, this, &DesignerActions::showContextMenu);
    // Both signals are needed: locking an element changes the document while the selection stays
    // the same, and selecting changes nothing in the document.
    connect(&m_scene, &DesignerScene::selectionChangedTo, this, &DesignerActions::updateEnabled);
    connect(&m_document, &DesignerDocument::changed, this, &DesignerActions::updateEnabled);
    updateEnabled();
}

// Makes an action owned by this object and runs the given function when it is triggered. An empty
// key, as the grid sizes have, leaves it without shortcut and with Qt's default tooltip. Pass true
// for onPage when the key must act only while the view or a child of it has the focus.
QAction *DesignerActions::make(const QString &text, const QKeySequence &key,
                               const std::function<void()> &run, bool onPage)
{
    auto *action = new QAction(text, this);
    if (!key.isEmpty()) {
        action->setShortcut(key);
        action->setToolTip(
                QStringLiteral("%1 (%2)").arg(text, key.toString(QKeySequence::NativeText)));
    }
    // Keys that act on elements belong to the page, so that Del or Ctrl+C in
    // a property field still edit its text.
    action->setShortcutContext(onPage ? Qt::WidgetWithChildrenShortcut : Qt::WindowShortcut);
    // A shortcut works only for an action that belongs to a widget; the arrow keys appear in no
    // menu, so this is what makes them work at all.
    m_view.addAction(action);
    connect(action, &QAction::triggered, this, run);
    return action;
}

// Makes four actions per arrow: plain moves, Shift resizes, and Ctrl added to either uses the fine
// step. They have no text and are not kept in members, since nothing else needs to reach them.
void DesignerActions::makeArrowKeys()
{
    struct Arrow
    {
        // The direction is a unit vector with y growing downwards. For resizing, the same vector
        // means wider or narrower, taller or lower: Shift+Right widens, Shift+Up lowers the
        // height.
        Qt::Key key;
        double dx;
        double dy;
    };
    const Arrow arrows[] = {{Qt::Key_Left, -1, 0},
                            {Qt::Key_Right, 1, 0},
                            {Qt::Key_Up, 0, -1},
                            {Qt::Key_Down, 0, 1}};
    for (const Arrow &arrow : arrows) {
        // Copied because the table is local and gone when a key is pressed. keyStep(), in
        // contrast, is called inside the handlers, so a later change of grid or snapping takes
        // effect at once.
        const double dx = arrow.dx;
        const double dy = arrow.dy;
        make(QString(), QKeySequence(arrow.key),
             [this, dx, dy] { nudge(dx * keyStep(), dy * keyStep()); }, true);
        make(QString(), QKeySequence(Qt::CTRL | arrow.key),
             [this, dx, dy] { nudge(dx * kFineStep, dy * kFineStep); }, true);
        make(QString(), QKeySequence(Qt::SHIFT | arrow.key),
             [this, dx, dy] { resizeBy(dx * keyStep(), dy * keyStep()); }, true);
        make(QString(), QKeySequence(Qt::CTRL | Qt::SHIFT | arrow.key),
             [this, dx, dy] { resizeBy(dx * kFineStep, dy * kFineStep); }, true);
    }
}

// With snapping on and a grid of 2 mm an arrow moves by 2 mm; with snapping off it moves by 0.5 mm
// whatever the grid.
double DesignerActions::keyStep() const
{
    return m_scene.snaps() ? m_scene.gridStep() : kFreeStep;
}

// Brings the enabled and checked states in line with the selection. Paste and select all are left
// out and stay enabled; paste() itself returns when there is nothing to paste or no current band.
void DesignerActions::updateEnabled()
{
    const bool any = !m_scene.selectedElements().empty();
    m_cut->setEnabled(any);
    m_copy->setEnabled(any);
    m_delete->setEnabled(any);
    m_deleteBand->setEnabled(m_scene.currentBand() >= 0);
    for (QAction *action : {m_toFront, m_toBack, m_forward, m_backward, m_lock})
        action->setEnabled(any);
    // Checked only when the whole selection is locked; a mixed selection shows unchecked. Without
    // the test for a selection, an empty one would count as locked.
    m_lock->setChecked(any && movableSelection().empty());
    for (const auto &[arrangement, action] : m_arrangements) {
        // Spreading needs an element between two outer ones, hence three; aligning or matching
        // sizes makes sense from two on.
        const bool distribute = arrangement == Arrangement::DistributeHorizontally
                                || arrangement == Arrangement::DistributeVertically;
        action->setEnabled(m_scene.selectedElements().size() >= (distribute ? 3u : 2u));
    }
}

// Hands out the page's own actions, not copies, so a list that uses them follows the states set in
// updateEnabled().
QList<QAction *> DesignerActions::selectionActions() const
{
    return {m_cut,     m_copy,    m_paste,    m_delete, m_toFront,
            m_toBack,  m_forward, m_backward, m_lock,   m_deleteBand};
}

// Save, preview and close come from the caller, which also handles them. The menus kept in members
// are null until this has run, so their getters are of use only afterwards.
void DesignerActions::fillMenus(QMenuBar *menuBar, QAction *save, QAction *preview,
                                QAction *close)
{
    QMenu *file = m_fileMenu = menuBar->addMenu(QStringLiteral("&Arquivo"));
    file->addAction(save);
    file->addAction(preview);
    file->addSeparator();
    file->addAction(close);

    QMenu *edit = m_editMenu = menuBar->addMenu(QStringLiteral("&Editar"));
    edit->addActions({m_undo, m_redo});
    edit->addSeparator();
    edit->addActions({m_cut, m_copy, m_paste, m_delete});
    edit->addSeparator();
    edit->addAction(m_selectAll);

    QMenu *bands = menuBar->addMenu(QStringLiteral("&Banda"));
    QMenu *insert = bands->addMenu(QStringLiteral("Inserir banda"));
    // These entries are made for this menu alone. Passing this object as context ends the
    // connection when it is deleted, as the handler calls addBand() on it.
    for (const BandKind kind : allBandKinds())
        insert->addAction(bandCaption(kind), this, [this, kind] { addBand(kind); });
    bands->addAction(m_deleteBand);

    QMenu *arrangeMenu = menuBar->addMenu(QStringLiteral("&Organizar"));
    for (size_t i = 0; i < m_arrangements.size(); ++i) {
        // Positions follow kArrangements: 0 to 5 align and centre, 6 and 7 spread, 8 and 9 match
        // sizes. Adding or moving a row there means changing these numbers.
        if (i == 6 || i == 8)
            arrangeMenu->addSeparator();
        arrangeMenu->addAction(m_arrangements[i].second);
    }
    arrangeMenu->addSeparator();
    arrangeMenu->addActions({m_toFront, m_toBack, m_forward, m_backward});
    arrangeMenu->addSeparator();
    arrangeMenu->addAction(m_lock);

    QMenu *show = m_viewMenu = menuBar->addMenu(QStringLiteral("E&xibir"));
    show->addActions({m_grid, m_snap});
    QMenu *steps = show->addMenu(QStringLiteral("Tamanho da grade"));
    for (const auto &[step, action] : m_gridSteps)
        steps->addAction(action);
    show->addSeparator();
    show->addActions({m_zoomIn, m_zoomOut, m_zoomActual});
}

// Builds a fresh menu at each call. The shared actions outlive it because this object owns them,
// while the submenus and the band entries go with it.
void DesignerActions::showContextMenu(const QPoint &globalPos)
{
    QMenu menu;
    menu.addActions({m_cut, m_copy, m_paste, m_delete});
    menu.addSeparator();
    QMenu *arrangeMenu = menu.addMenu(QStringLiteral("Organizar"));
    for (const auto &[arrangement, action] : m_arrangements)
        arrangeMenu->addAction(action);
    menu.addActions({m_toFront, m_toBack});
    menu.addAction(m_lock);
    menu.addSeparator();
    QMenu *insert = menu.addMenu(QStringLiteral("Inserir banda"));
    for (const BandKind kind : allBandKinds())
        insert->addAction(bandCaption(kind), this, [this, kind] { addBand(kind); });
    menu.addAction(m_deleteBand);
    // Blocks until the menu closes, which is why the menu can live on the stack.
    menu.exec(globalPos);
}

void DesignerActions::fillToolBar(QToolBar *bar, QAction *save, QAction *preview)
{
    bar->addActions({save, preview});
    bar->addSeparator();
    bar->addActions({m_undo, m_redo});
    bar->addSeparator();
    bar->addActions({m_cut, m_copy, m_paste, m_delete});
    bar->addSeparator();
    bar->addActions({m_grid, m_snap});
}

// Once the push succeeds, the band the scene then holds as current is brought into view.
void DesignerActions::addBand(BandKind kind)
{
    if (m_document.push(edits::addBand(m_document, kind))) {
        // Its left end, so a band wider than the view does not scroll it sideways.
        if (BandItem *band = m_scene.bandItem(m_scene.currentBand())) {
            const QRectF area = band->sceneBoundingRect();
            // Only a strip 20 scene units wide is asked for, at the band's full height.
            m_view.ensureVisible(QRectF(area.left(), area.top(), 20, area.height()));
        }
    }
    // Returns the focus to the page after a menu was used, so the arrow keys and Del act on
    // elements again.
    m_view.setFocus();
}

// The geometry is fitted first, then the name is made unique against the whole template, not just
// this band. The element is taken by value, so the caller's own stays as it was.
void DesignerActions::addElement(int band, Element element)
{
    element.geometry = edits::placedInBand(m_document.tpl(), element.geometry);
    std::vector<Element> named = edits::withUniqueNames(m_document.tpl(), {element});
    m_document.push(edits::addElements(m_document, band, named));
    m_view.setFocus();
}

// Without a current band it only tells the user to insert one; otherwise it picks the place and
// leaves the rest to addElement().
void DesignerActions::addElementToCurrentBand(Element element)
{
    const int band = m_scene.currentBand();
    if (band < 0) {
        ui::dialogs().information(QStringLiteral("Insira uma banda antes de pôr elementos no "
                                                 "relatório."));
        return;
    }
    // Below the lowest element, the band growing to hold it: never over another.
    double bottom = 0;
    for (const Element &other : m_document.tpl().bands[size_t(band)].elements)
        bottom = std::max(bottom, other.geometry.bottom());
    // Goes to the band's left edge. With elements ending at 7 and 12 mm the top is 12 passed
    // through the scene's snapping; in an empty band it starts from 0.
    element.geometry.moveTopLeft(QPointF(0, m_scene.snap(bottom)));
    addElement(band, element);
}

void DesignerActions::deleteSelection()
{
    // Del takes elements only; a whole band goes with Ctrl+Del, on purpose.
    const std::vector<ElementRef> refs = m_scene.selectedElements();
    if (!refs.empty())
        m_document.push(new RemoveElements(m_document, refs));
}

// Works on the current band, whether or not elements are selected.
void DesignerActions::deleteCurrentBand()
{
    const int band = m_scene.currentBand();
    if (band >= 0)
        m_document.push(edits::removeBand(m_document, band));
}

// Copies the elements as they stand in the template. With nothing selected the clipboard keeps
// what it had.
void DesignerActions::copy()
{
    std::vector<Element> elements;
    for (const ElementRef &ref : m_scene.selectedElements())
        elements.push_back(m_document.tpl().bands[size_t(ref.band)].elements[size_t(ref.index)]);
    if (!elements.empty())
        QApplication::clipboard()->setMimeData(clipboard::mimeData(elements));
}

// The copy has to come first, since it reads the elements from the template by index and the
// command takes them out.
void DesignerActions::cut()
{
    copy();
    const std::vector<ElementRef> refs = m_scene.selectedElements();
    if (refs.empty())
        return;
    auto *command = new RemoveElements(m_document, refs);
    // Renames the step before the push, so that undo speaks of cutting and not of deleting.
    command->setText(QStringLiteral("Recortar"));
    m_document.push(command);
}

// Adds the clipboard's elements to the current band as one undo step, whichever band they were
// copied from.
void DesignerActions::paste()
{
    std::vector<Element> elements = clipboard::elements(QApplication::clipboard()->mimeData());
    const int band = m_scene.currentBand();
    if (elements.empty() || band < 0)
        return;
    // Pasted over the originals, the copies move aside so both can be seen.
    const std::vector<Element> &existing = m_document.tpl().bands[size_t(band)].elements;
    // Counts as covered only when position and size are both equal; boxes that merely overlap do
    // not make the paste move.
    auto covers = [&existing](const Element &pasted) {
        return std::any_of(existing.begin(), existing.end(), [&pasted](const Element &e) {
            return e.geometry == pasted.geometry;
        });
    };
    // The elements move together, keeping their places relative to each other, until none of them
    // covers an existing one. Pasting an element from (10, 10) when a copy already stands at (12,
    // 12) takes two tries and lands at (14, 14). The limit of 20 tries, or 40 mm, ends the search
    // even if no free place turned up.
    for (int tries = 0; tries < 20
                        && std::any_of(elements.begin(), elements.end(), covers);
         ++tries) {
        for (Element &element : elements)
            element.geometry = edits::roundMm(element.geometry.translated(kPasteOffset,
                                                                          kPasteOffset));
    }
    // Comes after the shifting, which pays no heed to the limits of the page or band.
    for (Element &element : elements)
        element.geometry = edits::placedInBand(m_document.tpl(), element.geometry);
    QUndoCommand *command = edits::addElements(m_document, band,
                                               edits::withUniqueNames(m_document.tpl(), elements));
    command->setText(QStringLiteral("Colar"));
    m_document.push(command);
}

// Filters a copy, so the scene's selection stays whole. An empty result means either nothing
// selected or everything selected locked; callers that must tell these apart check the selection
// too.
std::vector<ElementRef> DesignerActions::movableSelection() const
{
    std::vector<ElementRef> refs = m_scene.selectedElements();
    std::erase_if(refs, [this](const ElementRef &ref) {
        return m_document.tpl().bands[size_t(ref.band)].elements[size_t(ref.index)].locked;
    });
    return refs;
}

// Moves the unlocked part of the selection and leaves locked elements where they are. If nothing
// can move, no undo step is made.
void DesignerActions::nudge(double dx, double dy)
{
    const std::vector<ElementRef> refs = movableSelection();
    if (refs.empty())
        return;
    std::vector<Element> moved;
    for (const ElementRef &ref : refs) {
        Element element = m_document.tpl().bands[size_t(ref.band)].elements[size_t(ref.index)];
        // Rounding after each move keeps small floating-point errors from adding up over many key
        // presses.
        element.geometry = edits::roundMm(element.geometry.translated(dx, dy));
        moved.push_back(element);
    }
    // Values and references go in the same order, one new element per reference. The last argument
    // marks the command as a key move, distinct from the marker that resizing passes.
    m_document.push(new ChangeElements(m_document, QStringLiteral("Mover"), refs, moved,
                                       NudgeElements));
}

// Keeps the top left corner and moves the right and bottom edges; locked elements are skipped.
void DesignerActions::resizeBy(double dw, double dh)
{
    const std::vector<ElementRef> refs = movableSelection();
    if (refs.empty())
        return;
    std::vector<Element> sized;
    for (const ElementRef &ref : refs) {
        Element element = m_document.tpl().bands[size_t(ref.band)].elements[size_t(ref.index)];
        QRectF geometry = element.geometry;
        // A width of 0.8 mm reduced by 0.5 would be 0.3 and becomes 0.5. The height is limited on
        // its own in the same way.
        geometry.setWidth(std::max(kMinimumSize, geometry.width() + dw));
        geometry.setHeight(std::max(kMinimumSize, geometry.height() + dh));
        element.geometry = edits::roundMm(geometry);
        sized.push_back(element);
    }
    m_document.push(new ChangeElements(m_document, QStringLiteral("Redimensionar"), refs, sized,
                                       ResizeElementsByKey));
}

// Locked elements take no part: they neither move nor serve as a reference for the others.
void DesignerActions::arrange(Arrangement arrangement)
{
    const std::vector<ElementRef> refs = movableSelection();
    std::vector<QRectF> boxes;
    for (const ElementRef &ref : refs)
        boxes.push_back(m_document.tpl().bands[size_t(ref.band)].elements[size_t(ref.index)]
                                .geometry);
    // The qualified name is needed, as this method hides the free function of the same name. The
    // result is read by the same index as the references, so the order must not change in between.
    const std::vector<QRectF> arranged = report::arrange(boxes, arrangement);
    std::vector<Element> changed;
    for (size_t i = 0; i < refs.size(); ++i) {
        Element element = m_document.tpl().bands[size_t(refs[i].band)]
                                  .elements[size_t(refs[i].index)];
        element.geometry = edits::roundMm(arranged[i]);
        changed.push_back(element);
    }
    QString text;
    // Takes the undo text from the action's label, so the undo step reads just like the menu
    // entry.
    for (const auto &[entry, action] : m_arrangements) {
        if (entry == arrangement)
            text = action->text();
    }
    if (!refs.empty())
        m_document.push(new ChangeElements(m_document, text, refs, changed));
}

// Unlike moving, this applies to locked elements too, as the lock covers only place and size.
void DesignerActions::restack(RestackElements::Move move)
{
    const std::vector<ElementRef> refs = m_scene.selectedElements();
    if (refs.empty())
        return;
    // The command is built first because it can tell whether the order would change. If not, the
    // unique_ptr deletes it and no empty step enters the history; otherwise release() hands it to
    // the document.
    auto command = std::make_unique<RestackElements>(m_document, refs, move);
    if (command->changesOrder())
        m_document.push(command.release());
}

void DesignerActions::toggleLock()
{
    const std::vector<ElementRef> refs = m_scene.selectedElements();
    if (refs.empty())
        return;
    // One unlocked element is enough to lock them all: with two of three locked, the first use
    // locks the third and the next unlocks the three.
    const bool lock = !movableSelection().empty();
    std::vector<Element> values;
    for (const ElementRef &ref : refs) {
        Element element = m_document.tpl().bands[size_t(ref.band)].elements[size_t(ref.index)];
        element.locked = lock;
        values.push_back(element);
    }
    const QString text = lock ? QStringLiteral("Bloquear") : QStringLiteral("Desbloquear");
    m_document.push(new ChangeElements(m_document, text, refs, values));
}

} // namespace report
