#pragma once

#include "platform/report/designer/DesignerDocument.h"
#include "platform/report/pipeline/Pipeline.h"

#include <QPointF>

#include <vector>

class QUndoCommand;

namespace report {

/// The designer's verbs that touch more than one part of the template, made
/// into undo commands from the template as it stands.
namespace edits {

/// A new band of the kind at its place in the band order. A detail band
/// takes the first pipeline; a sub-detail band (and its header and footer)
/// the first pipeline not printed yet, one linked to the detail's first; a
/// group header starts a new innermost group, a group footer closes the
/// innermost group that has none.
QUndoCommand *addBand(DesignerDocument &document, BandKind kind);
/// Removes the band with its elements, and its group when no other band is
/// left of it.
QUndoCommand *removeBand(DesignerDocument &document, int band);
/// Renames a group, the bands of the group and the calculations that sum by it.
QUndoCommand *changeGroup(DesignerDocument &document, int group, const Group &value);

/// A new element of the kind, of its usual size, with its top-left at \a at.
Element newElement(ElementKind kind, const QPointF &at);
/// The element that prints a pipeline's field: a field (a memo for long
/// text, a picture for a binary blob) with the field's display format.
Element fieldElement(const QString &pipeline, const PipelineField &field, const QPointF &at);
/// Puts elements at the end of a band (dropped, pasted), the band growing to
/// hold them; their geometry should be placedInBand() already.
QUndoCommand *addElements(DesignerDocument &document, int band, std::vector<Element> elements);

/// The width a band's elements stand in: the printable width, or one
/// label's on a label sheet.
double bandWidth(const Template &tpl);
/// Where an element put into a band lies: moved inside the band's width
/// (narrowed to it when wider) and not above its top. Its bottom may still
/// pass the band's, which then grows.
QRectF placedInBand(const Template &tpl, const QRectF &geometry);

/// Gives each element without a name, or with a name already used, a new one.
std::vector<Element> withUniqueNames(const Template &tpl, std::vector<Element> elements);

/// True when a band or an element of the template has the name (any case).
bool nameUsed(const Template &tpl, const QString &name);

/// A length rounded to a hundredth of a millimetre, the finest the file keeps
/// exactly, so a saved template reads back equal.
double roundMm(double mm);
QRectF roundMm(const QRectF &rect);

} // namespace edits

} // namespace report
