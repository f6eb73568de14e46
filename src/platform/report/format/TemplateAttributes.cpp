/*
 * Describes how report objects are saved as named text attributes and read back. Each of the
 * public tables lists Attribute entries for one struct, pairing a name with a function that writes
 * a member as text and one that reads it. The small factories such as text(), real() and choice()
 * build those entries on top of the matching write and read helpers. Readers share one convention:
 * an empty string means success, anything else is the reason for the refusal. The tables are
 * function-local statics, built on first use and then shared by reference.
 */
#include "platform/report/format/TemplateAttributes.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <utility>

namespace report::format {

namespace {

// Enum values with their names in a template. The names are bare pointers and are not copied, so
// they must be string literals or live just as long.
template<typename E>
using Names = std::vector<std::pair<E, const char *>>;

// These names double as element tags, through elementTag() and elementKindFromTag(). An enumerator
// can be renamed freely, but changing a string here makes templates saved with the old one
// unreadable.
const Names<ElementKind> &elementKinds()
{
    static const Names<ElementKind> names = {{ElementKind::Label, "label"},
                                             {ElementKind::Field, "field"},
                                             {ElementKind::Memo, "memo"},
                                             {ElementKind::Calc, "calc"},
                                             {ElementKind::System, "system"},
                                             {ElementKind::Line, "line"},
                                             {ElementKind::Box, "box"},
                                             {ElementKind::Image, "image"},
                                             {ElementKind::Barcode, "barcode"},
                                             {ElementKind::Chart, "chart"},
                                             {ElementKind::CrossTab, "crosstab"}};
    return names;
}

// Shared by the "kind" attribute of bands and by bandKindName() and readBandKind(), so all three
// accept and write the same words.
const Names<BandKind> &bandKinds()
{
    static const Names<BandKind> names = {{BandKind::Title, "title"},
                                          {BandKind::PageHeader, "page-header"},
                                          {BandKind::ColumnHeader, "column-header"},
                                          {BandKind::GroupHeader, "group-header"},
                                          {BandKind::Detail, "detail"},
                                          {BandKind::SubDetailHeader, "sub-detail-header"},
                                          {BandKind::SubDetail, "sub-detail"},
                                          {BandKind::SubDetailFooter, "sub-detail-footer"},
                                          {BandKind::TearOff, "tear-off"},
                                          {BandKind::GroupFooter, "group-footer"},
                                          {BandKind::Summary, "summary"},
                                          {BandKind::PageFooter, "page-footer"}};
    return names;
}

// An enumerator missing from the table gives empty text and no error, so a new enumerator must be
// added to its table as well.
template<typename E>
QString nameOf(const Names<E> &names, E value)
{
    for (const auto &[v, name] : names) {
        if (v == value)
            return QLatin1String(name);
    }
    return {};
}

// Matches exactly, case included: "Label" is not "label". On success *value is set and the result
// is empty; on failure *value is left alone and the message lists the accepted names in table
// order.
template<typename E>
QString parseName(const Names<E> &names, const QString &text, E *value)
{
    QStringList allowed;
    for (const auto &[v, name] : names) {
        if (text == QLatin1String(name)) {
            *value = v;
            return {};
        }
        // Collected while searching, so the list is complete by the time the loop ends without a
        // match.
        allowed << QLatin1String(name);
    }
    return QStringLiteral("\"%1\" não é um dos valores aceitos (%2)")
            .arg(text, allowed.join(QStringLiteral(", ")));
}

// The shortest text that reads back as the same number, so a saved template
// reads back equal to the one in memory.
QString number(double value)
{
    // QString::number() uses the C locale, so the decimal sign is a point whatever the user's
    // settings: 0.5 is written "0.5", which readNumber() takes back.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// Stores a finite number, negative ones included. The target changes only on success, so a refused
// text leaves the earlier value or the default in place.
QString readNumber(double &target, const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return QStringLiteral("\"%1\" não é um número (use ponto para decimais)").arg(text);
    target = value;
    return {};
}

// For counts: whole numbers from 0 up. "2.5", "-1" and a number too large for an int are refused,
// and the target then keeps its value.
QString readInt(int &target, const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 0)
        return QStringLiteral("\"%1\" não é um número inteiro positivo").arg(text);
    target = value;
    return {};
}

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Takes just the two words flag() writes; "True", "1" and empty text are refused, so a misspelt
// value is reported instead of being read as false.
QString readFlag(bool &target, const QString &text)
{
    if (text == QLatin1String("true") || text == QLatin1String("false")) {
        target = text == QLatin1String("true");
        return {};
    }
    return QStringLiteral("\"%1\" não é true nem false").arg(text);
}

QString colour(const QColor &color)
{
    // An invalid QColor stands for no colour and has no text form; name() would give it out as
    // black.
    if (!color.isValid())
        return {};
    // The alpha is written only when it matters: opaque red is "#ff0000", and half-transparent red
    // is "#80ff0000", with the alpha in front.
    return color.alpha() == 255 ? color.name(QColor::HexRgb) : color.name(QColor::HexArgb);
}

QString readColour(QColor &target, const QString &text)
{
    // Only the two forms the writer uses: QColor would also take 12 and 16 bits
    // a channel, which a saved template cannot keep.
    static const QRegularExpression form(QStringLiteral("^#([0-9A-Fa-f]{2})?[0-9A-Fa-f]{6}$"));
    const QColor color = QColor::fromString(text);
    // The pattern also keeps out colour names such as "red", which QColor would accept. The target
    // is assigned only after both tests pass.
    if (!form.match(text).hasMatch() || !color.isValid())
        return QStringLiteral("\"%1\" não é uma cor (#rrggbb)").arg(text);
    target = color;
    return {};
}

// Shorthands for the tables: a text member, a number, a flag, a colour, a name.
template<typename T>
Attribute<T> text(const char *name, QString T::*member, bool expression = false)
{
    // The member pointer is captured by value, so the entry depends on no particular object and
    // works on whichever T it is given. Reading text cannot fail, hence the constant empty reason.
    // The last value marks the members that hold an expression.
    return {name, [member](const T &o) { return o.*member; },
            [member](T &o, const QString &v) {
                o.*member = v;
                return QString();
            },
            expression};
}

// Only finiteness is checked on reading, through readNumber(); limits such as a minimum width are
// not enforced by the table.
template<typename T>
Attribute<T> real(const char *name, double T::*member)
{
    return {name, [member](const T &o) { return number(o.*member); },
            [member](T &o, const QString &v) {
                return readNumber(o.*member, v);
            }};
}

// Negative numbers are refused on reading by readInt(), but written as they are.
template<typename T>
Attribute<T> integer(const char *name, int T::*member)
{
    return {name, [member](const T &o) { return QString::number(o.*member); },
            [member](T &o, const QString &v) {
                return readInt(o.*member, v);
            }};
}

template<typename T>
Attribute<T> boolean(const char *name, bool T::*member)
{
    return {name, [member](const T &o) { return flag(o.*member); },
            [member](T &o, const QString &v) {
                return readFlag(o.*member, v);
            }};
}

template<typename T>
Attribute<T> color(const char *name, QColor T::*member)
{
    return {name, [member](const T &o) { return colour(o.*member); },
            [member](T &o, const QString &v) {
                return readColour(o.*member, v);
            }};
}

// Both lambdas keep a reference to names, not a copy, so the table must outlive the attribute
// list. That is why the callers pass function-local statics; a temporary table would leave the
// references dangling.
template<typename T, typename E>
Attribute<T> choice(const char *name, E T::*member, const Names<E> &names)
{
    return {name, [member, &names](const T &o) { return nameOf(names, o.*member); },
            [member, &names](T &o, const QString &v) {
                return parseName(names, v, &(o.*member));
            }};
}

// Works through a getter and setter of QRectF, which has no public members to point at. For a
// position pass moveLeft or moveTop: setLeft would keep the right edge and change the width, so a
// rectangle 50 wide moved to x = 10 would shrink to 40. With the move functions the attributes can
// be read in any order.
template<typename T>
Attribute<T> geometry(const char *name, qreal (QRectF::*get)() const, void (QRectF::*set)(qreal))
{
    return {name, [get](const T &o) { return number((o.geometry.*get)()); },
            [set](T &o, const QString &v) {
                // Read into a local first, so the rectangle is touched only when the text is a
                // valid number.
                double value = 0;
                const QString reason = readNumber(value, v);
                if (reason.isEmpty())
                    (o.geometry.*set)(value);
                return reason;
            }};
}

// Sides come out in a fixed order, so equal borders give equal text: left and bottom are "left
// bottom", and no border is empty text.
QString writeBorders(const Borders &b)
{
    QStringList sides;
    if (b.left)
        sides << QStringLiteral("left");
    if (b.top)
        sides << QStringLiteral("top");
    if (b.right)
        sides << QStringLiteral("right");
    if (b.bottom)
        sides << QStringLiteral("bottom");
    return sides.join(QLatin1Char(' '));
}

// Accepts the sides in any order, with repeats or extra spaces. It writes as it goes, so after an
// unknown side b holds the sides named before it.
QString readBorders(Borders &b, const QString &text)
{
    // The text states the whole set, so sides left from a default or an earlier read are cleared
    // first; empty text means no borders.
    b = Borders();
    for (const QString &side : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (side == QLatin1String("left"))
            b.left = true;
        else if (side == QLatin1String("top"))
            b.top = true;
        else if (side == QLatin1String("right"))
            b.right = true;
        else if (side == QLatin1String("bottom"))
            b.bottom = true;
        else
            return QStringLiteral("\"%1\" não é um lado (left, top, right, bottom)").arg(side);
    }
    return {};
}

} // namespace

QString elementTag(ElementKind kind)
{
    return nameOf(elementKinds(), kind);
}

// Uses only the success or failure of parseName() and drops its message. An unknown tag gives
// false and leaves *kind as it was.
bool elementKindFromTag(const QString &tag, ElementKind *kind)
{
    return parseName(elementKinds(), tag, kind).isEmpty();
}

QString bandKindName(BandKind kind)
{
    return nameOf(bandKinds(), kind);
}

// Returns the reason for a refusal, so unlike elementKindFromTag() an empty result here means the
// name was found.
QString readBandKind(const QString &name, BandKind *kind)
{
    return parseName(bandKinds(), name, kind);
}

// One table serves every kind of element: the entries for charts, barcodes, lines and text stand
// side by side, and nothing here ties an attribute to a kind. The kind itself is not an attribute,
// as elementTag() names it. The name tables must stay static, because the entries built by
// choice() refer to them for as long as the list lives.
const std::vector<Attribute<Element>> &elementAttributes()
{
    static const Names<HAlign> aligns = {{HAlign::Left, "left"},
                                         {HAlign::Center, "center"},
                                         {HAlign::Right, "right"}};
    static const Names<VAlign> valigns = {{VAlign::Top, "top"},
                                          {VAlign::Middle, "middle"},
                                          {VAlign::Bottom, "bottom"}};
    static const Names<Aggregate> aggregates = {{Aggregate::Sum, "sum"},
                                                {Aggregate::Count, "count"},
                                                {Aggregate::Average, "average"},
                                                {Aggregate::Min, "min"},
                                                {Aggregate::Max, "max"}};
    static const Names<AggregateScope> scopes = {{AggregateScope::Report, "report"},
                                                 {AggregateScope::Group, "group"},
                                                 {AggregateScope::Page, "page"},
                                                 {AggregateScope::Pipeline, "pipeline"}};
    static const Names<SystemValue> systems = {{SystemValue::Page, "page"},
                                               {SystemValue::PageCount, "page-count"},
                                               {SystemValue::PageOfPages, "page-of-pages"},
                                               {SystemValue::Date, "date"},
                                               {SystemValue::Time, "time"},
                                               {SystemValue::PrintedOn, "printed-on"},
                                               {SystemValue::ReportName, "report-name"},
                                               {SystemValue::Continued, "continued"}};
    static const Names<LineDirection> directions = {{LineDirection::Horizontal, "horizontal"},
                                                    {LineDirection::Vertical, "vertical"},
                                                    {LineDirection::DiagonalDown, "diagonal-down"},
                                                    {LineDirection::DiagonalUp, "diagonal-up"}};
    static const Names<PenStyle> pens = {{PenStyle::Solid, "solid"},
                                         {PenStyle::Dash, "dash"},
                                         {PenStyle::Dot, "dot"}};
    // The saved names need not follow the enumerators: Interleaved2of5 is stored as "itf".
    static const Names<BarcodeType> barcodes = {{BarcodeType::Code128, "code128"},
                                                {BarcodeType::Ean13, "ean13"},
                                                {BarcodeType::Code39, "code39"},
                                                {BarcodeType::Interleaved2of5, "itf"},
                                                {BarcodeType::QrCode, "qrcode"}};
    static const Names<TextFit> fits = {{TextFit::Grow, "grow"},
                                        {TextFit::Shrink, "shrink"},
                                        {TextFit::Ellipsis, "ellipsis"}};
    static const Names<Anchor> anchors = {{Anchor::Top, "top"},
                                          {Anchor::Bottom, "bottom"},
                                          {Anchor::Stretch, "stretch"}};
    static const Names<ChartType> charts = {{ChartType::Bar, "bar"},
                                            {ChartType::Line, "line"},
                                            {ChartType::Pie, "pie"}};

    using E = Element;
    // A member added to Element is saved and restored by way of this table only once it has an
    // entry here. The trailing true marks expression, the two conditions, and the category, rows
    // and columns of charts and crosstabs.
    static const std::vector<Attribute<E>> list = {
            text<E>("name", &E::name),
            geometry<E>("x", &QRectF::x, &QRectF::moveLeft),
            geometry<E>("y", &QRectF::y, &QRectF::moveTop),
            geometry<E>("width", &QRectF::width, &QRectF::setWidth),
            geometry<E>("height", &QRectF::height, &QRectF::setHeight),
            text<E>("text", &E::text),
            text<E>("expression", &E::expression, true),
            text<E>("format", &E::format),
            {"font-family", [](const E &e) { return e.font.family; },
             [](E &e, const QString &v) {
                 // The font's members sit one level down, and a pointer to a member of Element
                 // cannot name e.font.family. The font entries therefore spell out their lambdas,
                 // using the same helpers as the factories.
                 e.font.family = v;
                 return QString();
             }},
            {"font-size", [](const E &e) { return number(e.font.size); },
             [](E &e, const QString &v) {
                 return readNumber(e.font.size, v);
             }},
            {"bold", [](const E &e) { return flag(e.font.bold); },
             [](E &e, const QString &v) {
                 return readFlag(e.font.bold, v);
             }},
            {"italic", [](const E &e) { return flag(e.font.italic); },
             [](E &e, const QString &v) {
                 return readFlag(e.font.italic, v);
             }},
            {"underline", [](const E &e) { return flag(e.font.underline); },
             [](E &e, const QString &v) {
                 return readFlag(e.font.underline, v);
             }},
            choice<E>("align", &E::align, aligns),
            choice<E>("valign", &E::valign, valigns),
            boolean<E>("word-wrap", &E::wordWrap),
            color<E>("color", &E::color),
            color<E>("background", &E::background),
            {"borders", [](const E &e) { return writeBorders(e.borders); },
             [](E &e, const QString &v) {
                 // Four flags share this one attribute, so it too needs its own pair of functions
                 // instead of a factory.
                 return readBorders(e.borders, v);
             }},
            color<E>("border-color", &E::borderColor),
            text<E>("visible-when", &E::visibleWhen, true),
            text<E>("highlight-when", &E::highlightWhen, true),
            color<E>("highlight-color", &E::highlightColor),
            choice<E>("aggregate", &E::aggregate, aggregates),
            choice<E>("scope", &E::scope, scopes),
            text<E>("group", &E::group),
            text<E>("pipeline", &E::pipeline),
            choice<E>("system", &E::system, systems),
            choice<E>("direction", &E::direction, directions),
            real<E>("line-width", &E::lineWidth),
            choice<E>("pen", &E::pen, pens),
            text<E>("file", &E::file),
            boolean<E>("keep-aspect", &E::keepAspect),
            choice<E>("barcode", &E::barcode, barcodes),
            boolean<E>("show-text", &E::showText),
            choice<E>("fit", &E::fit, fits),
            real<E>("min-font-size", &E::minFontSize),
            choice<E>("anchor", &E::anchor, anchors),
            boolean<E>("running", &E::running),
            choice<E>("chart", &E::chart, charts),
            text<E>("category", &E::category, true),
            text<E>("category-format", &E::categoryFormat),
            text<E>("rows", &E::rows, true),
            text<E>("row-format", &E::rowFormat),
            text<E>("columns", &E::columns, true),
            text<E>("column-format", &E::columnFormat),
            boolean<E>("locked", &E::locked),
    };
    return list;
}

// Unlike an element, a band carries its kind as an ordinary attribute, checked against
// bandKinds(). Only visible-when is marked as an expression; pipeline, master and group are plain
// text, and whether such names exist is not checked while reading.
const std::vector<Attribute<Band>> &bandAttributes()
{
    using B = Band;
    static const std::vector<Attribute<B>> list = {
            choice<B>("kind", &B::kind, bandKinds()),
            text<B>("name", &B::name),
            real<B>("height", &B::height),
            text<B>("pipeline", &B::pipeline),
            text<B>("master", &B::master),
            text<B>("group", &B::group),
            boolean<B>("keep-together", &B::keepTogether),
            boolean<B>("new-page", &B::newPage),
            text<B>("visible-when", &B::visibleWhen, true),
            boolean<B>("keep-with-next", &B::keepWithNext),
            boolean<B>("repeat", &B::repeat),
    };
    return list;
}

// The key is marked as an expression and the name is plain text. Both accept any text when read,
// so only the two flags can be refused.
const std::vector<Attribute<Group>> &groupAttributes()
{
    using G = Group;
    static const std::vector<Attribute<G>> list = {
            text<G>("name", &G::name),
            text<G>("key", &G::key, true),
            boolean<G>("keep-together", &G::keepTogether),
            boolean<G>("new-page", &G::newPage),
    };
    return list;
}

// Paper and orientation are names from fixed lists, while width, height and margins are free
// numbers. Each attribute is read on its own: choosing a paper here does not fill in or check the
// width and height.
const std::vector<Attribute<PageSetup>> &pageAttributes()
{
    static const Names<Paper> papers = {{Paper::A4, "a4"},
                                        {Paper::Continuous, "continuous"},
                                        {Paper::Ledger, "ledger"},
                                        {Paper::LabelSheet, "labels"},
                                        {Paper::Custom, "custom"}};
    static const Names<Orientation> orientations = {{Orientation::Portrait, "portrait"},
                                                    {Orientation::Landscape, "landscape"}};
    using P = PageSetup;
    static const std::vector<Attribute<P>> list = {
            choice<P>("paper", &P::paper, papers),
            choice<P>("orientation", &P::orientation, orientations),
            real<P>("width", &P::width),
            real<P>("height", &P::height),
            boolean<P>("endless", &P::endless),
            real<P>("margin-left", &P::marginLeft),
            real<P>("margin-top", &P::marginTop),
            real<P>("margin-right", &P::marginRight),
            real<P>("margin-bottom", &P::marginBottom),
    };
    return list;
}

// All four members are plain text, so reading them never fails at this level; the SQL is stored as
// given and not examined.
const std::vector<Attribute<PipelineSource>> &pipelineAttributes()
{
    using P = PipelineSource;
    static const std::vector<Attribute<P>> list = {
            text<P>("name", &P::name),
            text<P>("file", &P::file),
            text<P>("sql", &P::sql),
            text<P>("master", &P::master),
    };
    return list;
}

// Columns and rows are whole counts, so "2.5" is refused for them, while the sizes and gaps may
// have decimals. Zero passes for the counts, so code that divides by them has to allow for it.
const std::vector<Attribute<LabelGrid>> &labelAttributes()
{
    using L = LabelGrid;
    static const std::vector<Attribute<L>> list = {
            integer<L>("columns", &L::columns),   integer<L>("rows", &L::rows),
            real<L>("width", &L::width),          real<L>("height", &L::height),
            real<L>("column-gap", &L::columnGap), real<L>("row-gap", &L::rowGap),
    };
    return list;
}

} // namespace report::format
