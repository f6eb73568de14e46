/*
 * Turns designer actions into undo commands and prepares the elements they carry. The command
 * builders read the template as it stands, create a parent QUndoCommand and hang the partial
 * changes on it as children; the document stays untouched until the caller hands the parent to
 * DesignerDocument::push(). Qt redoes children in the order they were created and undoes them in
 * reverse, so the order of the new expressions matters. The element helpers return plain values:
 * one is made, fitted to the template's width and names, and then wrapped by addElements().
 * Geometry is in millimetres, rounded to hundredths.
 */
#include "platform/report/designer/DesignerEdits.h"

#include "platform/report/designer/BandCommands.h"
#include "platform/report/designer/ElementCommands.h"
#include "platform/report/designer/ReportCommands.h"
#include "platform/report/pipeline/PipelineSet.h"

#include <algorithm>
#include <cmath>

namespace report::edits {

namespace {

/// A name stem from a caption: "Cabeçalho de página" gives "CabecalhoDePagina",
/// plain letters that read well in the file and in the engine's messages.
QString nameStem(const QString &caption)
{
    QString stem;
    bool wordStart = true;
    for (const QChar c : caption.normalized(QString::NormalizationForm_D)) {
        // The decomposed form splits an accented letter into its plain letter and a combining
        // mark; dropping the mark turns "ç" into "c".
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        // Spaces and punctuation are left out but start a new word, so the next letter becomes a
        // capital.
        if (!c.isLetterOrNumber()) {
            wordStart = true;
            continue;
        }
        stem += wordStart ? c.toUpper() : c;
        wordStart = false;
    }
    return stem;
}

// Empty when there is no detail band or when it names no pipeline.
QString detailPipeline(const Template &tpl)
{
    const Band *detail = tpl.firstBand(BandKind::Detail);
    return detail ? detail->pipeline : QString();
}

/// The pipeline a new sub-detail band prints: one linked to the detail's
/// pipeline that no band prints yet, else the first that no band prints.
/// Its header or footer takes the last sub-detail's.
QString subDetailPipeline(const Template &tpl, PipelineSet &pipelines, BandKind kind)
{
    const QString detail = detailPipeline(tpl);
    if (kind != BandKind::SubDetail) {
        // Searched from the end, so a header or footer joins the last sub-detail. With no
        // sub-detail in the template the search falls through and picks a pipeline as for a new
        // sub-detail.
        for (auto band = tpl.bands.rbegin(); band != tpl.bands.rend(); ++band) {
            if (band->kind == BandKind::SubDetail)
                return band->pipeline;
        }
    }
    // A band of whatever kind counts as printing its pipeline, and names match in any case.
    auto printed = [&tpl](const QString &name) {
        return std::any_of(tpl.bands.begin(), tpl.bands.end(), [&name](const Band &band) {
            return band.pipeline.compare(name, Qt::CaseInsensitive) == 0;
        });
    };
    const QStringList names = pipelines.names();
    QString fallback;
    for (const QString &name : names) {
        if (printed(name) || name.compare(detail, Qt::CaseInsensitive) == 0)
            continue;
        // Without the test for an empty detail, a pipeline with an empty master name would pass as
        // linked. The result of find() is used unchecked because the name comes from names().
        if (!detail.isEmpty()
            && pipelines.find(name)->masterName().compare(detail, Qt::CaseInsensitive) == 0)
            return name;
        // The first free pipeline is remembered, not returned, because a linked one may come
        // later: with detail Orders and free pipelines Stock and Items, where Items has Orders as
        // master, Stock is stored and Items returned.
        if (fallback.isEmpty())
            fallback = name;
    }
    // Empty when no pipeline is free.
    return fallback;
}

/// A group name not used by another group.
QString uniqueGroupName(const Template &tpl)
{
    // Takes the lowest free number: with Grupo1 and Grupo3 in use the result is Grupo2.
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("Grupo%1").arg(n);
        if (!tpl.findGroup(name))
            return name;
    }
}

} // namespace

// Fills in a default band, ties it to a pipeline or a group according to its kind, and makes
// AddBand the last child of the command.
QUndoCommand *addBand(DesignerDocument &document, BandKind kind)
{
    const Template &tpl = document.tpl();
    Band band = defaultBand(kind);
    band.name = tpl.uniqueName(nameStem(bandCaption(kind)));
    band.height = kind == BandKind::Detail || kind == BandKind::SubDetail ? 6 : 10;
    auto *command = new QUndoCommand(
            QStringLiteral("Inserir banda %1").arg(bandCaption(kind).toLower()));
    switch (kind) {
    case BandKind::Detail: {
        // Without pipelines the band keeps what defaultBand() gave it.
        const QStringList names = document.pipelines().names();
        if (!names.isEmpty())
            band.pipeline = names.front();
        break;
    }
    case BandKind::SubDetail:
    case BandKind::SubDetailHeader:
    case BandKind::SubDetailFooter:
        band.pipeline = subDetailPipeline(tpl, document.pipelines(), kind);
        break;
    case BandKind::GroupHeader: {
        band.group = uniqueGroupName(tpl);
        // Goes to the end of the list, as the innermost group. It is created before AddBand so
        // that the group exists when the band naming it goes in, and on undo is taken away after
        // that band.
        new AddGroup(document, int(tpl.groups.size()), {band.group, QString(), false, false},
                     command);
        break;
    }
    case BandKind::GroupFooter: {
        // Walks from the innermost group outwards and closes the first without a footer. With
        // groups A and B, where B has a footer, the new footer goes to A.
        for (auto group = tpl.groups.rbegin(); group != tpl.groups.rend(); ++group) {
            const bool hasFooter = std::any_of(tpl.bands.begin(), tpl.bands.end(),
                                               [&group](const Band &b) {
                                                   return b.kind == BandKind::GroupFooter
                                                          && b.group.compare(group->name,
                                                                             Qt::CaseInsensitive)
                                                                     == 0;
                                               });
            if (!hasFooter) {
                band.group = group->name;
                break;
            }
        }
        // No group is open: there are none, or each has its footer. The new footer then brings a
        // group of its own.
        if (band.group.isEmpty()) {
            band.group = uniqueGroupName(tpl);
            new AddGroup(document, int(tpl.groups.size()), {band.group, QString(), false, false},
                         command);
        }
        break;
    }
    default:
        break;
    }
    new AddBand(document, tpl.insertionIndex(kind), band, command);
    return command;
}

// The index must name an existing band; it is not checked here.
QUndoCommand *removeBand(DesignerDocument &document, int band)
{
    const Template &tpl = document.tpl();
    // A reference, not a copy: the search below tells this band from the others by its address.
    const Band &removed = tpl.bands[size_t(band)];
    auto *command = new QUndoCommand(
            QStringLiteral("Excluir banda %1").arg(bandCaption(removed.kind).toLower()));
    new RemoveBand(document, band, command);
    if (!removed.group.isEmpty()) {
        const bool othersLeft = std::any_of(tpl.bands.begin(), tpl.bands.end(),
                                            [&](const Band &b) {
                                                return &b != &removed
                                                       && b.group.compare(removed.group,
                                                                          Qt::CaseInsensitive)
                                                                  == 0;
                                            });
        // Skipped while another band still belongs to the group. RemoveGroup comes after
        // RemoveBand, so undo restores the group before the band that names it.
        for (int g = 0; !othersLeft && g < int(tpl.groups.size()); ++g) {
            if (tpl.groups[size_t(g)].name.compare(removed.group, Qt::CaseInsensitive) == 0) {
                new RemoveGroup(document, g, command);
                break;
            }
        }
    }
    return command;
}

// Changes the group itself first, then collects the bands that mention its old name into one
// ChangeBands child.
QUndoCommand *changeGroup(DesignerDocument &document, int group, const Group &value)
{
    const Template &tpl = document.tpl();
    const QString oldName = tpl.groups[size_t(group)].name;
    auto *command = new QUndoCommand(QStringLiteral("Alterar grupo"));
    new ChangeGroups(document, {group}, {value}, command);
    // This comparison minds case, unlike those below, so changing "cliente" to "Cliente" also
    // updates the bands.
    if (oldName == value.name)
        return command;
    // Each band's new value holds its elements, so the sums that count by the
    // group are renamed within the band's value.
    std::vector<int> bands;
    // Runs parallel to bands: renamed[i] is the new value of the band at index bands[i].
    std::vector<Band> renamed;
    for (int b = 0; b < int(tpl.bands.size()); ++b) {
        Band band = tpl.bands[size_t(b)];
        if (band.group.compare(oldName, Qt::CaseInsensitive) == 0)
            band.group = value.name;
        for (Element &element : band.elements) {
            if (element.kind == ElementKind::Calc
                && element.group.compare(oldName, Qt::CaseInsensitive) == 0)
                element.group = value.name;
        }
        // A band that came out equal is left out. If the group's header is band 1, its footer band
        // 4 and a sum by the group sits in band 5, the list is 1, 4, 5.
        if (!(band == tpl.bands[size_t(b)])) {
            bands.push_back(b);
            renamed.push_back(band);
        }
    }
    if (!bands.empty())
        new ChangeBands(document, command->text(), bands, renamed, NoMerge, command);
    return command;
}

// Sets starting values only; keeping the element inside a band is left to placedInBand().
Element newElement(ElementKind kind, const QPointF &at)
{
    Element element = defaultElement(kind);
    // In millimetres; labels and fields keep this size, the other kinds replace it.
    QSizeF size(30, 5);
    switch (kind) {
    case ElementKind::Label:
        element.text = QStringLiteral("Texto");
        break;
    case ElementKind::Memo:
        size = QSizeF(80, 10);
        break;
    case ElementKind::Calc:
        size = QSizeF(25, 5);
        element.aggregate = Aggregate::Count;
        element.format = QStringLiteral("###,##0");
        break;
    case ElementKind::System:
        element.system = SystemValue::PageOfPages;
        size = QSizeF(40, 5);
        break;
    case ElementKind::Line:
        size = QSizeF(40, 1);
        break;
    case ElementKind::Box:
        size = QSizeF(40, 15);
        break;
    case ElementKind::Image:
        size = QSizeF(30, 20);
        break;
    case ElementKind::Barcode:
        size = QSizeF(40, 12);
        break;
    case ElementKind::Chart:
        size = QSizeF(90, 50);
        element.aggregate = Aggregate::Count;
        break;
    case ElementKind::CrossTab:
        size = QSizeF(120, 20);
        element.aggregate = Aggregate::Count;
        break;
    case ElementKind::Field:
        break;
    }
    element.geometry = roundMm(QRectF(at, size));
    return element;
}

// Picks the kind from the column type, then sets format, alignment and width. A memo or an image
// keeps the size newElement() gave it.
Element fieldElement(const QString &pipeline, const PipelineField &field, const QPointF &at)
{
    ElementKind kind = ElementKind::Field;
    if (field.type == fb::ColumnType::TextBlob)
        kind = ElementKind::Memo;
    else if (field.type == fb::ColumnType::BinaryBlob)
        kind = ElementKind::Image;
    Element element = newElement(kind, at);
    element.expression = QStringLiteral("%1.%2").arg(pipeline, field.name);
    double width = 25;
    switch (field.type) {
    case fb::ColumnType::Double:
    case fb::ColumnType::Numeric:
        element.format = QStringLiteral("###,##0.00");
        element.align = HAlign::Right;
        break;
    case fb::ColumnType::Integer:
    case fb::ColumnType::BigInt:
        element.align = HAlign::Right;
        width = 18;
        break;
    case fb::ColumnType::Date:
        element.format = QStringLiteral("dd/mm/yyyy");
        width = 20;
        break;
    case fb::ColumnType::Time:
        element.format = QStringLiteral("hh:nn");
        width = 12;
        break;
    case fb::ColumnType::Timestamp:
        element.format = QStringLiteral("dd/mm/yyyy hh:nn");
        width = 30;
        break;
    case fb::ColumnType::String:
        // 1.8 mm per unit of size, held between 15 and 90: size 5 gives 9 and becomes 15, size 20
        // gives 36, size 100 gives 180 and becomes 90. A size of zero or less gives 40.
        width = field.size > 0 ? std::clamp(field.size * 1.8, 15.0, 90.0) : 40;
        break;
    default:
        // Types without a rule of their own keep the default width.
        width = element.geometry.width();
        break;
    }
    if (kind == ElementKind::Field)
        element.geometry.setWidth(roundMm(width));
    return element;
}

QUndoCommand *addElements(DesignerDocument &document, int band, std::vector<Element> elements)
{
    // The lowest bottom edge has to be found before the vector is moved into AddElements. An empty
    // vector gives 0.
    double bottom = 0;
    for (const Element &element : elements)
        bottom = std::max(bottom, element.geometry.bottom());
    auto *command = new QUndoCommand;
    // Growing comes first, so the band can hold the elements when they arrive; on undo it shrinks
    // after they have left.
    growBandsToHold(document, {{band, bottom}}, command);
    // The history shows the parent's text, so it is borrowed from the child.
    command->setText((new AddElements(document, band, std::move(elements), command))->text());
    return command;
}

double bandWidth(const Template &tpl)
{
    return tpl.page.paper == Paper::LabelSheet ? tpl.page.labels.width
                                               : tpl.page.printableWidth();
}

QRectF placedInBand(const Template &tpl, const QRectF &geometry)
{
    const double width = bandWidth(tpl);
    QRectF placed = geometry;
    // Narrowing comes first: otherwise width - placed.width() could be negative, and std::clamp is
    // undefined when its upper bound lies below its lower one.
    if (placed.width() > width)
        placed.setWidth(width);
    // In a band 190 wide, an element 30 wide dropped at 180 moves to 160; one dropped at -5 moves
    // to 0.
    placed.moveLeft(std::clamp(placed.left(), 0.0, width - placed.width()));
    placed.moveTop(std::max(placed.top(), 0.0));
    return roundMm(placed);
}

std::vector<Element> withUniqueNames(const Template &tpl, std::vector<Element> elements)
{
    Template names = tpl; // the names given so far count as used
    // An extra band in the copy collects the elements already named. Of two pasted elements both
    // called Total, the first keeps the name if it is free and the second gets a new one.
    names.bands.push_back(Band());
    for (Element &element : elements) {
        if (element.name.isEmpty() || nameUsed(names, element.name))
            element.name = names.uniqueName(nameStem(elementCaption(element.kind)));
        // Added after the naming, otherwise the element would find its own name in use.
        names.bands.back().elements.push_back(element);
    }
    return elements;
}

// Bands and elements share one set of names, so both are searched.
bool nameUsed(const Template &tpl, const QString &name)
{
    for (const Band &band : tpl.bands) {
        if (band.name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
        for (const Element &element : band.elements) {
            if (element.name.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

double roundMm(double mm)
{
    // 12.346 becomes 1234.6, rounds to 1235 and gives 12.35. Halves round away from zero.
    return std::round(mm * 100) / 100;
}

// Rounds position and size, not the right and bottom edges: x 1.004 with width 2.004 ends at 3.00,
// though the exact edge, 3.008, would round to 3.01.
QRectF roundMm(const QRectF &rect)
{
    return QRectF(roundMm(rect.x()), roundMm(rect.y()), roundMm(rect.width()),
                  roundMm(rect.height()));
}

} // namespace report::edits
