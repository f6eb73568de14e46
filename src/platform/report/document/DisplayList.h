#pragma once

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <cmath>
#include <limits>
#include <vector>

namespace report {

/// One line of text in its box; the painter aligns it within the box with its
/// own font metrics, so screen, printer and PDF agree.
struct TextRun
{
    QRectF box; ///< millimetres on the page
    QString text;
    int style = 0;     ///< index into ReportDocument::styles()
    int align = 0;     ///< Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight
    int deferred = -1; ///< a value filled in after the layout, -1 for none
    /// The value behind the text when it is a number (for spreadsheets).
    double number = std::numeric_limits<double>::quiet_NaN();

    bool hasNumber() const { return !std::isnan(number); }
};

struct LineItem
{
    QLineF line; ///< millimetres
    QColor color;
    double width = 0.2; ///< millimetres
    Qt::PenStyle pen = Qt::SolidLine;
};

/// A filled and/or framed rectangle; bar code modules are filled ones.
struct BoxItem
{
    QRectF rect;
    QColor fill;   ///< invalid: not filled
    QColor border; ///< invalid: no frame
    double width = 0.2;
    Qt::PenStyle pen = Qt::SolidLine;
};

/// A filled shape: a chart's slice. Charts are drawn once the pages are laid
/// out, so a band never holds one while it is placed or split.
struct PolygonItem
{
    QPolygonF points; ///< millimetres
    QColor fill;
    QColor border; ///< invalid: no outline
    double width = 0.2;
};

struct ImageItem
{
    QRectF rect;
    int image = 0; ///< index into ReportDocument::images()
    bool keepAspect = true;
};

/// Items of a band or a page. Painted boxes and shapes first, then images,
/// lines and text, so text always stands on top of what frames or shades it.
struct DisplayList
{
    std::vector<BoxItem> boxes;
    std::vector<PolygonItem> polygons;
    std::vector<ImageItem> images;
    std::vector<LineItem> lines;
    std::vector<TextRun> texts;

    bool isEmpty() const
    {
        return boxes.empty() && polygons.empty() && images.empty() && lines.empty()
               && texts.empty();
    }
    /// Adds every item of \a other moved down by \a dy and right by \a dx.
    void append(const DisplayList &other, double dx, double dy);
};

/// Which band an item range of a page came from (for spreadsheet export).
struct BandMark
{
    int kind = 0; ///< BandKind
    int firstText = 0;
    int textCount = 0;
};

struct Page
{
    QSizeF size; ///< millimetres
    DisplayList items;
    std::vector<BandMark> bands;
};

/// A font and colour shared by many text runs.
struct TextStyle
{
    QFont font;
    QColor color;
};

} // namespace report
