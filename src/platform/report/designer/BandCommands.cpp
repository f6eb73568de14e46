/*
 * Makes undoable changes to the list of bands in a designer document. The adding and removing
 * commands edit the model's vector by position and then notify the document with the band to
 * select. Because positions are plain indices, undo and redo must run in strict stack order, with
 * the list as the command left it.
 */
#include "platform/report/designer/BandCommands.h"

#include <cmath>

namespace report {

namespace {

Selection bandSelection(int band)
{
    Selection selection;
    selection.band = band;
    return selection;
}

} // namespace

AddBand::AddBand(DesignerDocument &document, int index, Band band, QUndoCommand *parent)
    : QUndoCommand(QStringLiteral("Inserir banda %1").arg(bandCaption(band.kind).toLower()),
                   parent)
    , m_document(document)
    , m_index(index)
    , m_band(std::move(band))
{}

void AddBand::redo()
{
    std::vector<Band> &bands = m_document.model().bands;
    // A copy is inserted and m_band is kept, so redo works again after an undo.
    bands.insert(bands.begin() + m_index, m_band);
    m_document.notifyChanged(bandSelection(m_index));
}

void AddBand::undo()
{
    std::vector<Band> &bands = m_document.model().bands;
    bands.erase(bands.begin() + m_index);
    // Erasing index 2 of three bands selects index 1; with no band left the selection is -1.
    m_document.notifyChanged(bandSelection(std::min(m_index, int(bands.size()) - 1)));
}

RemoveBand::RemoveBand(DesignerDocument &document, int index, QUndoCommand *parent)
    : QUndoCommand(QStringLiteral("Excluir banda"), parent)
    , m_document(document)
    , m_index(index)
{}

void RemoveBand::redo()
{
    std::vector<Band> &bands = m_document.model().bands;
    // Kept before the erase, as undo() has no other source for the band.
    m_band = bands[size_t(m_index)];
    bands.erase(bands.begin() + m_index);
    m_document.notifyChanged(bandSelection(std::min(m_index, int(bands.size()) - 1)));
}

void RemoveBand::undo()
{
    std::vector<Band> &bands = m_document.model().bands;
    bands.insert(bands.begin() + m_index, m_band);
    m_document.notifyChanged(bandSelection(m_index));
}

ChangeBands::ChangeBands(DesignerDocument &document, const QString &text, std::vector<int> bands,
                         std::vector<Band> values, int mergeId, QUndoCommand *parent)
    : ChangeValue(document, text, std::move(bands), std::move(values), mergeId, parent)
{}

Band ChangeBands::value(const int &index) const
{
    return document().tpl().bands[size_t(index)];
}

void ChangeBands::setValue(const int &index, const Band &value)
{
    document().model().bands[size_t(index)] = value;
}

Selection ChangeBands::selection() const
{
    return bandSelection(targets().empty() ? -1 : targets().front());
}

void growBandsToHold(DesignerDocument &document, const std::map<int, double> &bottoms,
                     QUndoCommand *parent)
{
    std::vector<int> bands;
    std::vector<Band> grown;
    for (const auto &[index, bottom] : bottoms) {
        Band band = document.tpl().bands[size_t(index)];
        // Up to the next hundredth, the finest a template keeps.
        const double height = std::ceil(bottom * 100 - 1e-6) / 100;
        // The small subtraction above absorbs floating-point noise: a bottom of 12.341 gives
        // 12.35, but 1230.0000000002 hundredths still give 12.30. Bands only grow here; a height
        // that suffices is left alone.
        if (height <= band.height)
            continue;
        band.height = height;
        bands.push_back(index);
        grown.push_back(band);
    }
    // The parent command takes ownership of the new one, so it must not be null.
    if (!bands.empty())
        new ChangeBands(document, QStringLiteral("Altura da banda"), bands, grown, NoMerge, parent);
}

} // namespace report
