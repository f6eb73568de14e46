#pragma once

#include "platform/report/model/Element.h"

#include <QString>

#include <vector>

namespace report {

/// Kinds of band, in the order they stand in a template and in the designer.
enum class BandKind {
    PageHeader,      ///< top of every page
    Title,           ///< once, on the first page under the page header
    ColumnHeader,    ///< under the page header (and the title), every page
    GroupHeader,     ///< when a group's key changes
    Detail,          ///< once per row of its pipeline (once when it names none)
    SubDetailHeader, ///< before the rows of a sub-detail, when it has rows
    SubDetail,       ///< once per row of a pipeline linked to a master row
    SubDetailFooter, ///< after the rows of a sub-detail, when it had rows
    TearOff,         ///< the stub at the foot of each row of its pipeline (a slip)
    GroupFooter,     ///< when a group ends
    Summary,         ///< once, after the last row
    PageFooter,      ///< bottom of every page; nothing ever overlaps it
};

struct Band
{
    BandKind kind = BandKind::Detail;
    QString name;
    double height = 10.0; ///< millimetres; grows with its memos
    /// Detail, SubDetail and its header and footer, TearOff: the pipeline's user name.
    QString pipeline;
    /// SubDetail: the pipeline under whose rows it prints (default: the detail's).
    QString master;
    QString group;             ///< GroupHeader, GroupFooter: the group's name
    bool keepTogether = false; ///< never split across pages; moves whole instead
    bool newPage = false;      ///< starts on a new page
    /// Never left alone at a page's foot: moves to the next page with the
    /// band after it. Default for group and sub-detail headers.
    bool keepWithNext = false;
    /// GroupHeader, SubDetailHeader: printed again under the page header of
    /// every page its group or list goes on (default).
    bool repeat = false;
    QString visibleWhen;       ///< condition; empty: always printed
    std::vector<Element> elements;

    friend bool operator==(const Band &, const Band &) = default;
};

/// A new band of the kind with that kind's defaults; the template file
/// writes only what differs from these.
Band defaultBand(BandKind kind);
/// Rank of a kind in the template's band order (lower prints higher up).
int bandOrder(BandKind kind);
/// The band kind's caption as the designer shows it ("Detalhe").
QString bandCaption(BandKind kind);

} // namespace report
