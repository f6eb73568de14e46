#pragma once

#include "platform/report/designer/Alignment.h"
#include "platform/report/designer/ElementCommands.h"
#include "platform/report/model/Band.h"

#include <QObject>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

namespace report {

class DesignerDocument;
class DesignerScene;
class DesignerView;

/// The editing verbs of the designer and the menu entries, buttons and keys
/// that run them: undo and redo, cut, copy, paste, delete, select all, the
/// arrow keys (move; Shift resizes; Ctrl for a tenth of a millimetre),
/// bands, alignment, grid and zoom. The keys that act on elements work while
/// the page has the focus, so the property fields keep theirs.
class DesignerActions : public QObject
{
    Q_OBJECT

public:
    DesignerActions(DesignerDocument &document, DesignerScene &scene, DesignerView &view);

    void fillMenus(QMenuBar *menuBar, QAction *save, QAction *preview, QAction *close);
    /// The menus fillMenus made, for the window's own entries.
    QMenu *fileMenu() const { return m_fileMenu; }
    QMenu *editMenu() const { return m_editMenu; }
    QMenu *viewMenu() const { return m_viewMenu; }
    void fillToolBar(QToolBar *bar, QAction *save, QAction *preview);
    QAction *undoAction() const { return m_undo; }
    QAction *redoAction() const { return m_redo; }
    /// The verbs on the selected elements that a list of them (the outline)
    /// offers on its keys as the page does: cut, copy, paste, delete,
    /// stacking, lock, and deleting the current band.
    QList<QAction *> selectionActions() const;

    void addBand(BandKind kind);
    /// Puts the element in the band at its geometry, with a name of its own.
    void addElement(int band, Element element);
    /// Puts the element in the current band, below what is there (the band grows).
    void addElementToCurrentBand(Element element);
    void deleteSelection();
    void deleteCurrentBand();
    void copy();
    void cut();
    void paste();
    /// Moves the selected elements by millimetres (a row of moves is one undo step).
    void nudge(double dx, double dy);
    /// Changes the size of the selected elements by millimetres.
    void resizeBy(double dw, double dh);
    void arrange(Arrangement arrangement);
    /// Stacks the selected elements in front of or behind the others of their band.
    void restack(RestackElements::Move move);
    /// Locks the selected elements' place and size, or unlocks them when all are locked.
    void toggleLock();
    /// The editing verbs at the mouse (a right click on the page).
    void showContextMenu(const QPoint &globalPos);

private:
    QAction *make(const QString &text, const QKeySequence &key, const std::function<void()> &run,
                  bool onPage = false);
    void makeArrowKeys();
    void updateEnabled();
    double keyStep() const;
    /// The selected elements that the mouse and keys may move (the unlocked ones).
    std::vector<ElementRef> movableSelection() const;

    DesignerDocument &m_document;
    DesignerScene &m_scene;
    DesignerView &m_view;
    QAction *m_undo;
    QAction *m_redo;
    QAction *m_cut;
    QAction *m_copy;
    QAction *m_paste;
    QAction *m_delete;
    QAction *m_selectAll;
    QAction *m_deleteBand;
    QAction *m_toFront;
    QAction *m_toBack;
    QAction *m_forward;
    QAction *m_backward;
    QAction *m_lock;
    QAction *m_grid;
    QAction *m_snap;
    QAction *m_zoomIn;
    QAction *m_zoomOut;
    QAction *m_zoomActual;
    QMenu *m_fileMenu = nullptr;
    QMenu *m_editMenu = nullptr;
    QMenu *m_viewMenu = nullptr;
    std::vector<std::pair<Arrangement, QAction *>> m_arrangements;
    std::vector<std::pair<double, QAction *>> m_gridSteps;
};

} // namespace report
