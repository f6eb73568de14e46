/*
 * Builds, beside the printed pages, a table of the report's values. prepareTable lays out one
 * field for each element that inTable accepts, with a caption found from nearby labels, the
 * expression or the element's name. recordBand then appends one record per call, its values in the
 * order of the band's elements, and notes where totals are still owed. resolveTable writes those
 * totals in once the records are there. Both prepareTable and recordBand filter with inTable, and
 * that shared test is what keeps a record's values in step with the band's list in bandFields.
 */
#include "platform/report/layout/ReportRun.h"

#include "platform/report/expr/ValueFormat.h"
#include "platform/report/layout/Barcode.h"

#include <QRegularExpression>

#include <algorithm>

namespace report {

namespace {

/// The elements whose values a spreadsheet takes: the texts and what a bar
/// code encodes; a cross-tab is a table of its own.
bool inTable(const Element &element)
{
    return (element.isText() && element.kind != ElementKind::CrossTab)
           || element.kind == ElementKind::Barcode;
}

// Collapses the white space first, so that a colon followed by blanks or a line break is still the
// last character: "Valor  total: " becomes "Valor total". A label of nothing but a colon comes out
// empty, which sends caption() on to its next source.
QString cleanCaption(QString text)
{
    text = text.simplified();
    while (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

// The length two ranges share, and 0 rather than a negative number when they lie apart: 0 to 30
// and 20 to 50 share 10.
double overlap(double a1, double a2, double b1, double b2)
{
    return std::max(0.0, std::min(a2, b2) - std::max(a1, b1));
}

/// How much of the narrower of two boxes the other covers across the page.
double columnShare(const QRectF &a, const QRectF &b)
{
    // The floor of 0.01 keeps a box of no width from dividing by zero. A heading from 10 to 40 and
    // a value from 30 to 50 share 10 of the narrower 20, a share of 0.5.
    return overlap(a.left(), a.right(), b.left(), b.right())
           / std::max(0.01, std::min(a.width(), b.width()));
}

/// A label on the element's own line, to its left: "Cliente:" before the name.
QString captionBeside(const Band &band, const Element &element)
{
    const QRectF at = element.geometry;
    const Element *best = nullptr;
    for (const Element &candidate : band.elements) {
        const QRectF r = candidate.geometry;
        // The label may reach 1.0 into the element, so boxes drawn slightly over each other still
        // pair up. It must also share at least half the height of the lower box: a label 5 high
        // beside a memo 20 high needs 2.5 in common.
        if (candidate.kind != ElementKind::Label || candidate.text.trimmed().isEmpty()
            || r.right() > at.left() + 1.0
            || overlap(r.top(), r.bottom(), at.top(), at.bottom())
                       < std::min(r.height(), at.height()) / 2)
            continue;
        // The label ending furthest right is the nearest one; between equals the first in the band
        // stays.
        if (!best || r.right() > best->geometry.right())
            best = &candidate;
    }
    return best ? cleanCaption(best->text) : QString();
}

/// The heading over the element's column in a band that heads it: the column
/// header of a detail, the sub-detail header of the same pipeline.
QString captionAbove(const Template &tpl, const Band &band, const Element &element)
{
    const QRectF at = element.geometry;
    const Element *best = nullptr;
    double bestShare = 0.5; // less than half of either width is another column's heading
    for (const Band &header : tpl.bands) {
        // A detail looks to column and group headers alike, a sub-detail only to the header of its
        // own pipeline. A band of another kind has no heading band, so its captions come from the
        // remaining sources.
        const bool heads = band.kind == BandKind::Detail
                                   ? header.kind == BandKind::ColumnHeader
                                             || header.kind == BandKind::GroupHeader
                                   : band.kind == BandKind::SubDetail
                                             && header.kind == BandKind::SubDetailHeader
                                             && header.pipeline.compare(band.pipeline,
                                                                        Qt::CaseInsensitive)
                                                        == 0;
        if (!heads)
            continue;
        for (const Element &candidate : header.elements) {
            const QRectF r = candidate.geometry;
            if (candidate.kind != ElementKind::Label || candidate.text.trimmed().isEmpty())
                continue;
            const double share = columnShare(r, at);
            // A heading belongs to the first line under it: "Cliente" over the
            // name, not over the city on the name's second line.
            const bool servesOneAbove = std::any_of(
                    band.elements.begin(), band.elements.end(), [&](const Element &other) {
                        // The margin of 0.01 keeps elements on one line from shutting each other
                        // out. With the name at top 0 and the city at top 5, both under "Cliente",
                        // the city finds the name above it and does not take the heading.
                        return other.kind != ElementKind::Label
                               && other.geometry.top() < at.top() - 0.01
                               && columnShare(r, other.geometry) > 0.5;
                    });
            // Strictly greater, so a share of exactly 0.5 is refused and the first of two equal
            // headings wins.
            if (share > bestShare && !servesOneAbove) {
                bestShare = share;
                best = &candidate;
            }
        }
    }
    return best ? cleanCaption(best->text) : QString();
}

// Tries the sources in order of trust: the label beside, the heading above, a bare field name in
// the expression, and last the element's own name.
QString caption(const Template &tpl, const Band &band, const Element &element)
{
    QString text = captionBeside(band, element);
    if (text.isEmpty())
        text = captionAbove(tpl, band, element);
    if (text.isEmpty()) {
        // Matches only an expression that is a single field, with or without a prefix:
        // "clientes.nome" gives "nome", while "a + b" gives nothing. The Unicode option lets \w
        // take accented letters.
        static const QRegularExpression bareField(
                QStringLiteral("^\\s*(?:\\w+\\.)?(\\w+)\\s*$"),
                QRegularExpression::UseUnicodePropertiesOption);
        const QRegularExpressionMatch match = bareField.match(element.expression);
        if (match.hasMatch())
            text = match.captured(1);
    }
    return text.isEmpty() ? element.name : text;
}

} // namespace

void ReportRun::prepareTable()
{
    m_table = &m_document.keepTable();
    m_table->bandFields.resize(m_template.bands.size());
    for (size_t b = 0; b < m_template.bands.size(); ++b) {
        const Band &band = m_template.bands[b];
        for (const Element &element : band.elements) {
            if (!inTable(element))
                continue;
            TableField field;
            field.band = int(b);
            field.kind = int(band.kind);
            field.format = element.format;
            field.left = element.geometry.left();
            field.top = element.geometry.top();
            field.width = element.geometry.width();
            field.data = element.kind != ElementKind::Label;
            field.bold = element.font.bold;
            if (field.data)
                field.caption = caption(m_template, band, element);
            // The index is read before the push, so it is the place the field is about to take in
            // the flat list.
            m_table->bandFields[b].push_back(int(m_table->fields.size()));
            m_table->fields.push_back(std::move(field));
        }
    }
}

// Needs prepareTable to have run, and band.band to point into m_template.bands: the band's index
// is worked out from that pointer, so the vector must not be reallocated in between.
void ReportRun::recordBand(const CompiledBand &band)
{
    const size_t bandIndex = size_t(band.band - m_template.bands.data());
    // Cleared before the early return too, so that places noted for an earlier band never outlive
    // it.
    m_runningCells.clear();
    if (m_table->bandFields[bandIndex].empty())
        return;
    TableRecord record;
    record.band = int(bandIndex);
    record.values.reserve(m_table->bandFields[bandIndex].size());
    for (const CompiledElement &compiled : band.elements) {
        const Element &element = *compiled.element;
        if (!inTable(element))
            continue;
        QVariant value;
        // A hidden element still adds an empty value below; skipping it would shift the values
        // after it into the wrong fields.
        if (compiled.visible.isEmpty() || compiled.visible.isTrue(*this)) {
            switch (element.kind) {
            case ElementKind::Label:
                value = element.text;
                break;
            case ElementKind::Memo:
                value = compiled.value.isEmpty() ? QVariant(element.text)
                                                 : compiled.value.evaluate(*this);
                break;
            case ElementKind::Barcode:
                // The value is formatted before it is encoded, whereas other fields keep the raw
                // value and leave the format to the field.
                value = barcodeText(element.barcode,
                                    formatValue(compiled.value.evaluate(*this), element.format));
                break;
            case ElementKind::Calc:
                // A running value is known where it is placed, a total at the end.
                if (compiled.running) {
                    // Only the cell's place is noted here, and the cell itself goes in empty.
                    m_runningCells.insert(&compiled, {int(m_table->records.size()),
                                                      int(record.values.size())});
                } else {
                    // Both sizes are taken before the pushes below, so they are the indexes this
                    // cell will have: the second value of the third record is stored as 2 and 1.
                    // The instance is taken now because the total belongs to the one current when
                    // the band is recorded.
                    m_tableTotals.push_back({m_table->records.size(), record.values.size(),
                                             compiled.aggregate,
                                             m_aggregates.currentInstance(compiled.aggregate)});
                }
                break;
            case ElementKind::System:
                switch (element.system) {
                case SystemValue::Date:
                    value = m_now.date();
                    break;
                case SystemValue::Time:
                    value = m_now.time();
                    break;
                case SystemValue::PrintedOn:
                    value = m_now;
                    break;
                case SystemValue::ReportName:
                    value = m_document.name();
                    break;
                default: // page numbers belong to the paper, not to the data
                    break;
                }
                break;
            default:
                value = compiled.value.evaluate(*this);
                break;
            }
        }
        record.values.push_back(std::move(value));
    }
    m_table->records.push_back(std::move(record));
}

// To be called when the aggregates are complete. Without a table there is nothing to fill.
void ReportRun::resolveTable()
{
    if (!m_table)
        return;
    for (const TableTotal &total : m_tableTotals) {
        // A page total has no one value: its rows lie on whichever pages they fell.
        if (total.instance < 0)
            continue;
        // Totals are found by index, not by pointer, because the records move in memory as their
        // vector grows.
        m_table->records[total.record].values[total.value] =
                m_aggregates.result(total.aggregate, total.instance);
    }
}

} // namespace report
