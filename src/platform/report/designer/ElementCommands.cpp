/*
 * Undoable edits of the elements in a template's bands: adding, removing, changing, restacking and
 * moving between bands. The commands address elements by band and index, so undo and redo must run
 * in strict stack order for the indexes to still fit. Adding, removing and restacking edit the
 * document's model directly and then report the selection to show through notifyChanged().
 * moveElementsCommand() builds a compound move out of the simpler commands.
 */
#include "platform/report/designer/ElementCommands.h"

#include "platform/report/designer/BandCommands.h"

#include <algorithm>
#include <map>

namespace report {

namespace {

// The band comes from the first ref, even when the refs span several bands; with no refs it keeps
// the Selection default.
Selection selectionOf(std::vector<ElementRef> refs)
{
    Selection selection;
    if (!refs.empty())
        selection.band = refs.front().band;
    selection.elements = std::move(refs);
    return selection;
}

} // namespace

// The base class is initialised before the members, so the caption still reads the full list
// before it is moved into m_elements.
AddElements::AddElements(DesignerDocument &document, int band, std::vector<Element> elements,
                         QUndoCommand *parent)
    : QUndoCommand(elements.size() == 1 ? QStringLiteral("Inserir %1").arg(
                                                  elementCaption(elements.front().kind).toLower())
                                        : QStringLiteral("Inserir elementos"),
                   parent)
    , m_document(document)
    , m_band(band)
    , m_elements(std::move(elements))
{}

void AddElements::redo()
{
    std::vector<Element> &target = m_document.model().bands[size_t(m_band)].elements;
    // Taken afresh at each redo. In a band of 3 elements, adding 2 gives m_first 3 and selects
    // indexes 3 and 4; undo then erases the range from 3 up to 5.
    m_first = int(target.size());
    target.insert(target.end(), m_elements.begin(), m_elements.end());
    std::vector<ElementRef> added;
    for (int i = 0; i < int(m_elements.size()); ++i)
        added.push_back({m_band, m_first + i});
    m_document.notifyChanged(selectionOf(added));
}

void AddElements::undo()
{
    std::vector<Element> &target = m_document.model().bands[size_t(m_band)].elements;
    target.erase(target.begin() + m_first, target.begin() + m_first + int(m_elements.size()));
    Selection selection;
    selection.band = m_band;
    m_document.notifyChanged(selection);
}

RemoveElements::RemoveElements(DesignerDocument &document, std::vector<ElementRef> refs,
                               QUndoCommand *parent)
    : QUndoCommand(QStringLiteral("Excluir"), parent)
    , m_document(document)
    , m_refs(std::move(refs))
{
    // redo() and undo() depend on ascending refs without repeats: a ref listed twice would also
    // remove the neighbour that slid into its place. unique() drops only adjacent equals, so the
    // sort comes first.
    std::sort(m_refs.begin(), m_refs.end());
    m_refs.erase(std::unique(m_refs.begin(), m_refs.end()), m_refs.end());
}

void RemoveElements::redo()
{
    Template &tpl = m_document.model();
    m_removed.assign(m_refs.size(), Element());
    // Goes from last to first so that an erase does not shift the indexes still to come. Removing
    // 1 and 3 from a, b, c, d takes d, then b; m_removed keeps each one in the slot of its ref.
    for (int i = int(m_refs.size()) - 1; i >= 0; --i) {
        std::vector<Element> &elements = tpl.bands[size_t(m_refs[size_t(i)].band)].elements;
        auto at = elements.begin() + m_refs[size_t(i)].index;
        m_removed[size_t(i)] = *at;
        elements.erase(at);
    }
    Selection selection;
    if (!m_refs.empty())
        selection.band = m_refs.front().band;
    m_document.notifyChanged(selection);
}

void RemoveElements::undo()
{
    Template &tpl = m_document.model();
    // Ascending order puts every element back at its old index: into a, c goes b at 1, and then d
    // fits at 3.
    for (size_t i = 0; i < m_refs.size(); ++i) {
        std::vector<Element> &elements = tpl.bands[size_t(m_refs[i].band)].elements;
        elements.insert(elements.begin() + m_refs[i].index, m_removed[i]);
    }
    m_document.notifyChanged(selectionOf(m_refs));
}

ChangeElements::ChangeElements(DesignerDocument &document, const QString &text,
                               std::vector<ElementRef> refs, std::vector<Element> values,
                               int mergeId, QUndoCommand *parent)
    : ChangeValue(document, text, std::move(refs), std::move(values), mergeId, parent)
{}

Element ChangeElements::value(const ElementRef &ref) const
{
    return document().tpl().bands[size_t(ref.band)].elements[size_t(ref.index)];
}

void ChangeElements::setValue(const ElementRef &ref, const Element &value)
{
    document().model().bands[size_t(ref.band)].elements[size_t(ref.index)] = value;
}

Selection ChangeElements::selection() const
{
    return selectionOf(targets());
}

// Works out the new order of each touched band once, from the document as it stands now; redo()
// and undo() only replay it. A band's last element is its front.
RestackElements::RestackElements(DesignerDocument &document, const std::vector<ElementRef> &refs,
                                 Move move, QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_document(document)
    , m_refs(refs)
{
    // Indexed by Move, so the texts must keep the order of that enum.
    const QString texts[] = {QStringLiteral("Trazer para a frente"),
                             QStringLiteral("Enviar para trás"), QStringLiteral("Avançar"),
                             QStringLiteral("Recuar")};
    setText(texts[move]);
    std::map<int, std::vector<bool>> selected;
    for (const ElementRef &ref : refs) {
        std::vector<bool> &flags = selected[ref.band];
        // Sized to the whole band at its first ref; further refs to the band leave the size alone,
        // and a repeated ref just sets its flag again.
        flags.resize(document.tpl().bands[size_t(ref.band)].elements.size(), false);
        flags[size_t(ref.index)] = true;
    }
    for (const auto &entry : selected) {
        const int band = entry.first;
        const std::vector<bool> &flags = entry.second;
        const int count = int(flags.size());
        std::vector<int> order;
        for (int i = 0; i < count; ++i)
            order.push_back(i);
        auto isSelected = [&flags](int index) { return flags[size_t(index)]; };
        switch (move) {
        case ToFront:
            // The stable partition keeps the relative order in both groups: with 1 selected, 0 1 2
            // 3 becomes 0 2 3 1.
            std::stable_partition(order.begin(), order.end(),
                                  [&](int index) { return !isSelected(index); });
            break;
        case ToBack:
            std::stable_partition(order.begin(), order.end(), isSelected);
            break;
        case Forward:
            // Walks down from the front so that an element advances at most one place, and
            // neighbours advance together: with 1 and 2 selected, 0 1 2 3 becomes 0 1 3 2, then 0
            // 3 1 2. Walking up would carry an element all the way to the front.
            for (int i = count - 2; i >= 0; --i) {
                if (isSelected(order[size_t(i)]) && !isSelected(order[size_t(i + 1)]))
                    std::swap(order[size_t(i)], order[size_t(i + 1)]);
            }
            break;
        case Backward:
            // The mirror of Forward: walking up from the back limits the step to one place.
            for (int i = 1; i < count; ++i) {
                if (isSelected(order[size_t(i)]) && !isSelected(order[size_t(i - 1)]))
                    std::swap(order[size_t(i)], order[size_t(i - 1)]);
            }
            break;
        }
        Order restacked{band, order, {}};
        for (int i = 0; i < count; ++i) {
            if (isSelected(order[size_t(i)]))
                restacked.moved.push_back({band, i});
        }
        m_orders.push_back(std::move(restacked));
    }
}

bool RestackElements::changesOrder() const
{
    // The order began as 0, 1, 2 and so on, so it is still sorted exactly when nothing moved.
    return std::any_of(m_orders.begin(), m_orders.end(), [](const Order &entry) {
        return !std::is_sorted(entry.order.begin(), entry.order.end());
    });
}

// Forward fills place i from old index order[i]; backward sends place i back to order[i]. With
// order 0 2 3 1, redo brings element 1 to place 3 and undo returns it from 3 to 1. The elements
// are moved out, so the order must cover the whole band.
void RestackElements::apply(bool forward)
{
    Selection selection;
    for (const Order &entry : m_orders) {
        std::vector<Element> &elements = m_document.model().bands[size_t(entry.band)].elements;
        std::vector<Element> reordered(elements.size());
        for (size_t i = 0; i < entry.order.size(); ++i) {
            if (forward)
                reordered[i] = std::move(elements[size_t(entry.order[i])]);
            else
                reordered[size_t(entry.order[i])] = std::move(elements[i]);
        }
        elements = std::move(reordered);
        if (forward)
            selection.elements.insert(selection.elements.end(), entry.moved.begin(),
                                      entry.moved.end());
    }
    if (!forward)
        selection.elements = m_refs;
    if (!selection.elements.empty())
        selection.band = selection.elements.front().band;
    m_document.notifyChanged(selection);
}

void RestackElements::redo()
{
    apply(true);
}

void RestackElements::undo()
{
    apply(false);
}

// Qt redoes child commands in the order they were created and undoes them in reverse, so the order
// of creation below matters. The caller owns the returned command.
QUndoCommand *moveElementsCommand(DesignerDocument &document, const std::vector<ElementRef> &refs,
                                  const std::vector<int> &bands,
                                  const std::vector<QRectF> &geometries)
{
    const Template &tpl = document.tpl();
    auto *command = new QUndoCommand(QStringLiteral("Mover"));
    std::map<int, double> bottoms;
    // A band's entry starts at 0 and ends as the lowest bottom edge among the elements it gets.
    for (size_t i = 0; i < refs.size(); ++i)
        bottoms[bands[i]] = std::max(bottoms[bands[i]], geometries[i].bottom());
    growBandsToHold(document, bottoms, command);
    std::vector<ElementRef> staying;
    std::vector<Element> moved;
    std::vector<ElementRef> leaving;
    std::vector<std::pair<int, Element>> arriving;
    for (size_t i = 0; i < refs.size(); ++i) {
        Element element = tpl.bands[size_t(refs[i].band)].elements[size_t(refs[i].index)];
        element.geometry = geometries[i];
        if (bands[i] == refs[i].band) {
            staying.push_back(refs[i]);
            moved.push_back(element);
        } else {
            leaving.push_back(refs[i]);
            arriving.emplace_back(bands[i], element);
        }
    }
    // Must precede the removal: these refs hold the indexes from before any element leaves, and a
    // removal in the same band would shift them.
    if (!staying.empty())
        new ChangeElements(document, command->text(), staying, moved, NoMerge, command);
    if (!leaving.empty()) {
        new RemoveElements(document, leaving, command);
        // Groups the arrivals by band, so a band gets one AddElements, and keeps their given order
        // within it.
        std::stable_sort(arriving.begin(), arriving.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        for (size_t i = 0; i < arriving.size();) {
            std::vector<Element> elements;
            const int band = arriving[i].first;
            for (; i < arriving.size() && arriving[i].first == band; ++i)
                elements.push_back(arriving[i].second);
            new AddElements(document, band, elements, command);
        }
    }
    return command;
}

} // namespace report
