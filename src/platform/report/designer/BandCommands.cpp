#include "platform/report/designer/BandCommands.h"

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
    bands.insert(bands.begin() + m_index, m_band);
    m_document.notifyChanged(bandSelection(m_index));
}

void AddBand::undo()
{
    std::vector<Band> &bands = m_document.model().bands;
    bands.erase(bands.begin() + m_index);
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

} // namespace report
