#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

namespace report {

enum class ElementKind {
    Label,
    Field,
    Memo,
    Calc,
    System,
    Line,
    Box,
    Image,
    Barcode,
    Chart,
    CrossTab,
};
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
enum class Aggregate { Sum, Count, Average, Min, Max };
/// Which rows a calculated value covers: the whole run, one occurrence of a
/// group, one page, or one opening of its pipeline (a sub-detail under its
/// master row).
enum class AggregateScope { Report, Group, Page, Pipeline };
/// Continued prints its format ("(continuação)" when empty) only where its
/// band is printed again at the top of a page the group or list goes on.
enum class SystemValue {
    Page,
    PageCount,
    PageOfPages,
    Date,
    Time,
    PrintedOn,
    ReportName,
    Continued
};
enum class LineDirection { Horizontal, Vertical, DiagonalDown, DiagonalUp };
enum class PenStyle { Solid, Dash, Dot };
enum class BarcodeType { Code128, Ean13, Code39, Interleaved2of5, QrCode };
/// How a text that is longer than its box prints. None of them loses text
/// unsaid: a text still cut is in the run's warnings.
enum class TextFit {
    /// Breaks into lines at spaces; the element and its band grow. In a band
    /// that keeps its height (the page footer, a label) it shrinks instead.
    Grow,
    Shrink,   ///< a smaller font, down to minFontSize; past that cut with "…"
    Ellipsis, ///< cut at the end of the box with "…"
};
/// How an element follows its band when a text in the band grows.
enum class Anchor {
    Top,     ///< stays, or moves down with a grown text above it
    Bottom,  ///< keeps its distance to the band's bottom
    Stretch, ///< its top as Top, its bottom keeps its distance to the band's bottom
};
enum class ChartType { Bar, Line, Pie };

struct FontSpec
{
    QString family = QStringLiteral("DejaVu Sans");
    double size = 9.0; ///< points
    bool bold = false;
    bool italic = false;
    bool underline = false;

    friend bool operator==(const FontSpec &, const FontSpec &) = default;
};

/// The sides of a text element's frame; drawn with lineWidth, pen and borderColor.
struct Borders
{
    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;

    bool any() const { return left || top || right || bottom; }
    friend bool operator==(const Borders &, const Borders &) = default;
};

/// One printable element of a band. A single plain struct for every kind, so
/// that a designer copies, compares and stores it as one value; each kind
/// reads only the members its comment names. Lengths are millimetres, the
/// geometry relative to the band's top-left corner.
struct Element
{
    ElementKind kind = ElementKind::Label;
    QString name;
    QRectF geometry;

    QString text;       ///< Label; Memo when it has no expression
    QString expression; ///< Field, Memo, Calc (value per row), Barcode (data), Image (blob field)
    /// Field and Calc: a display format ("###,##0.00", "dd/mm/yyyy"); System:
    /// a date or time format, or for the page values a text with %1 (page)
    /// and %2 (page count), such as "Página %1 de %2".
    QString format;

    FontSpec font;
    HAlign align = HAlign::Left;
    VAlign valign = VAlign::Top;
    bool wordWrap = false;    ///< Shrink and Ellipsis: break into lines within the box
    QColor color = Qt::black; ///< text; the stroke of Line and Box
    QColor background;        ///< invalid: transparent
    Borders borders;
    QColor borderColor = Qt::black;

    TextFit fit = TextFit::Grow;
    double minFontSize = 5.0; ///< points; TextFit::Shrink goes no smaller
    Anchor anchor = Anchor::Top;

    QString visibleWhen;   ///< condition; empty: always visible
    QString highlightWhen; ///< condition for highlightColor as text colour
    QColor highlightColor = Qt::red;

    Aggregate aggregate = Aggregate::Sum;
    AggregateScope scope = AggregateScope::Report;
    QString group;    ///< AggregateScope::Group: the group's name
    QString pipeline; ///< Calc: the pipeline whose rows feed it (default: the band's)
    /// Calc: the value so far where it stands (a running total, a line
    /// number), not the total of the whole scope. Always so in the band
    /// whose own rows feed it.
    bool running = false;

    SystemValue system = SystemValue::Page;

    LineDirection direction = LineDirection::Horizontal;
    double lineWidth = 0.2; ///< Line, Box, borders
    PenStyle pen = PenStyle::Solid;

    QString file; ///< Image from a file (relative to the template's folder)
    bool keepAspect = true;

    BarcodeType barcode = BarcodeType::Code128;
    bool showText = true; ///< the human-readable line under a linear bar code

    // Chart and CrossTab gather their values as Calc does (expression,
    // aggregate, scope, group, pipeline, format), one per category or cell.
    ChartType chart = ChartType::Bar;
    QString category;       ///< Chart: the bar, point or slice a row counts in
    QString categoryFormat; ///< Chart: how a category is shown and grouped
    QString rows;           ///< CrossTab: the row a value counts in
    QString rowFormat;
    QString columns;        ///< CrossTab: the column a value counts in
    QString columnFormat;

    bool locked = false; ///< the designer's mouse and arrow keys leave its place and size

    bool isText() const;
    friend bool operator==(const Element &, const Element &) = default;
};

/// A new element of the kind with that kind's defaults (a memo wraps, a line
/// is thin and wide); the template file writes only what differs from these.
Element defaultElement(ElementKind kind);
/// The kind's caption as the designer's palette shows it ("Campo").
QString elementCaption(ElementKind kind);

/// The Qt pen and horizontal alignment that print and the designer draw with.
Qt::PenStyle qtPenStyle(PenStyle pen);
Qt::AlignmentFlag qtAlignment(HAlign align);

} // namespace report
