#pragma once

#include "platform/report/designer/ChangeValue.h"

#include <QUndoCommand>

#include <map>

namespace report {

/// Inserts a band at its place in the band order.
class AddBand : public QUndoCommand
{
public:
    AddBand(DesignerDocument &document, int index, Band band, QUndoCommand *parent = nullptr);
    void undo() override;
    void redo() override;

private:
    DesignerDocument &m_document;
    int m_index;
    Band m_band;
};

/// Removes a band with its elements.
class RemoveBand : public QUndoCommand
{
public:
    RemoveBand(DesignerDocument &document, int index, QUndoCommand *parent = nullptr);
    void undo() override;
    void redo() override;

private:
    DesignerDocument &m_document;
    int m_index;
    Band m_band;
};

/// Sets new values on bands (height, name, pipeline, conditions, ...).
class ChangeBands : public ChangeValue<int, Band>
{
public:
    ChangeBands(DesignerDocument &document, const QString &text, std::vector<int> bands,
                std::vector<Band> values, int mergeId = NoMerge, QUndoCommand *parent = nullptr);

protected:
    Band value(const int &index) const override;
    void setValue(const int &index, const Band &value) override;
    Selection selection() const override;
};

/// Makes each band of \a bottoms (band index: the lowest bottom it must
/// hold) at least that tall, as a child of \a parent; nothing when all are.
/// The parent runs it before the steps that put the elements there.
void growBandsToHold(DesignerDocument &document, const std::map<int, double> &bottoms,
                     QUndoCommand *parent);

} // namespace report
