#pragma once

#include "platform/report/designer/ChangeValue.h"

#include <QUndoCommand>

#include <vector>

namespace report {

/// Adds elements at the end of a band (dropped, pasted, moved in).
class AddElements : public QUndoCommand
{
public:
    AddElements(DesignerDocument &document, int band, std::vector<Element> elements,
                QUndoCommand *parent = nullptr);
    void undo() override;
    void redo() override;

private:
    DesignerDocument &m_document;
    int m_band;
    std::vector<Element> m_elements;
    int m_first = 0;
};

/// Removes elements from their bands.
class RemoveElements : public QUndoCommand
{
public:
    RemoveElements(DesignerDocument &document, std::vector<ElementRef> refs,
                   QUndoCommand *parent = nullptr);
    void undo() override;
    void redo() override;

private:
    DesignerDocument &m_document;
    std::vector<ElementRef> m_refs; ///< in template order
    std::vector<Element> m_removed;
};

/// Sets new values (geometry, text, font, ...) on elements.
class ChangeElements : public ChangeValue<ElementRef, Element>
{
public:
    ChangeElements(DesignerDocument &document, const QString &text, std::vector<ElementRef> refs,
                   std::vector<Element> values, int mergeId = NoMerge,
                   QUndoCommand *parent = nullptr);

protected:
    Element value(const ElementRef &ref) const override;
    void setValue(const ElementRef &ref, const Element &value) override;
    Selection selection() const override;
};

/// Changes the order elements stack in within their bands: to the front or
/// the back of all the others, or past the next one.
class RestackElements : public QUndoCommand
{
public:
    enum Move { ToFront, ToBack, Forward, Backward };
    RestackElements(DesignerDocument &document, const std::vector<ElementRef> &refs, Move move,
                    QUndoCommand *parent = nullptr);
    /// False when the elements stand where the move would put them already.
    bool changesOrder() const;
    void undo() override;
    void redo() override;

private:
    /// A band's new order: the old index of the element at each place.
    struct Order
    {
        int band;
        std::vector<int> order;
        std::vector<ElementRef> moved; ///< where the selected elements end up
    };
    void apply(bool forward);
    DesignerDocument &m_document;
    std::vector<Order> m_orders;
    std::vector<ElementRef> m_refs;
};

/// Moves elements to other bands at new places: \a bands[i] and
/// \a geometries[i] for \a refs[i]. Elements that stay in their band only
/// move; a band grows to hold the bottom of what it gets.
QUndoCommand *moveElementsCommand(DesignerDocument &document, const std::vector<ElementRef> &refs,
                                  const std::vector<int> &bands,
                                  const std::vector<QRectF> &geometries);

} // namespace report
