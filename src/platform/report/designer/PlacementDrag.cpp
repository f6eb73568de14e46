/*
 * Turns mouse events of a list into the placing of an element on the page. A press asks the
 * factory for the element, moves past the drag distance show its box on the target, and a release
 * over a band hands a copy to the drop callback. Positions are compared and passed on in global
 * coordinates, as the list and the page are different widgets.
 */
#include "platform/report/designer/PlacementDrag.h"

#include "platform/report/designer/DesignerView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace report {

PlacementDrag::PlacementDrag(QAbstractItemView *source, DesignerView *target, Factory factory,
                             Drop drop)
    : QObject(source)
    , m_source(source)
    , m_target(target)
    , m_factory(std::move(factory))
    , m_drop(std::move(drop))
{
    // An item view gets its mouse events on the viewport but its keys on itself, so both are
    // watched.
    source->viewport()->installEventFilter(this);
    source->installEventFilter(this);
}

bool PlacementDrag::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (watched != m_source->viewport() || mouse->button() != Qt::LeftButton)
            break;
        // An entry that places nothing leaves m_pending empty, and the moves that follow stay with
        // the list. The press itself goes on to the list too, which can still select the entry.
        m_pending = m_factory(m_source->indexAt(mouse->position().toPoint()));
        m_pressGlobal = mouse->globalPosition().toPoint();
        m_active = false;
        break;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (watched != m_source->viewport() || !m_pending || !(mouse->buttons() & Qt::LeftButton))
            break;
        const QPoint global = mouse->globalPosition().toPoint();
        // Small moves are swallowed, so the list does not act on them. With a drag distance of 10,
        // 4 pixels right and 5 down make 9: still a click.
        if (!m_active
            && (global - m_pressGlobal).manhattanLength() < QApplication::startDragDistance())
            return true;
        m_active = true;
        m_target->showPlacement(global, m_pending->geometry.size());
        m_source->viewport()->setCursor(m_target->isOver(global) ? Qt::DragCopyCursor
                                                                 : Qt::ForbiddenCursor);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (watched != m_source->viewport() || mouse->button() != Qt::LeftButton || !m_active) {
            m_pending.reset();
            break;
        }
        const QPoint global = mouse->globalPosition().toPoint();
        // Copied first, because cancel() empties m_pending.
        Element element = *m_pending;
        cancel();
        QPointF at;
        // A negative band means the point is on none, and nothing is dropped.
        const int band = m_target->placementPoint(global, &at);
        if (band >= 0) {
            element.geometry.moveTopLeft(at);
            m_drop(band, element);
        }
        return true;
    }
    case QEvent::KeyPress:
        // Esc is taken only during a drag; otherwise the list keeps it.
        if (m_active && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            cancel();
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

void PlacementDrag::cancel()
{
    m_pending.reset();
    m_active = false;
    m_target->showPlacement(QPoint(), QSizeF());
    m_source->viewport()->unsetCursor();
}

} // namespace report
