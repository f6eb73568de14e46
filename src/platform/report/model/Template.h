#pragma once

#include "platform/report/model/Band.h"
#include "platform/report/model/PageSetup.h"

#include <QString>

#include <vector>

namespace report {

/// A group of the detail rows: a header when its key changes, a footer when it
/// ends. Groups nest in the template's order, the first the outermost.
struct Group
{
    QString name;
    QString key;               ///< a field or expression
    bool keepTogether = false; ///< moves whole to the next page when it does not fit
    bool newPage = false;      ///< every occurrence starts on a new page

    friend bool operator==(const Group &, const Group &) = default;
};

/// Where a pipeline's rows come from when the template prints on its own (the
/// command-line renderer): a query file of the template's folder, SQL text
/// after it or in its place, and the pipeline whose current row gives the
/// query's parameters. A program that offers its own pipelines ignores it.
struct PipelineSource
{
    QString name;
    QString file;
    QString sql;
    QString master;

    friend bool operator==(const PipelineSource &, const PipelineSource &) = default;
};

/// A report template: page set-up, groups and bands in print order. A plain
/// value: copy it to keep an undo state, compare it to see a change.
struct Template
{
    QString name; ///< the report's name, printed by SystemValue::ReportName
    PageSetup page;
    std::vector<PipelineSource> pipelines;
    std::vector<Group> groups;
    std::vector<Band> bands;

    Band *band(const QString &name);
    const Band *band(const QString &name) const;
    /// The first band of the kind, nullptr when there is none.
    const Band *firstBand(BandKind kind) const;
    const Group *findGroup(const QString &name) const;
    /// The index where a new band of the kind belongs, after the bands that
    /// print before it.
    int insertionIndex(BandKind kind) const;
    /// A band or element name not used yet: \a stem followed by a number.
    QString uniqueName(const QString &stem) const;

    friend bool operator==(const Template &, const Template &) = default;
};

} // namespace report
