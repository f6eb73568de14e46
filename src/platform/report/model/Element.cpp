/*
 * Gives new elements their per-kind defaults and maps the model's enums to palette captions and to
 * Qt's pen styles and alignments. Nothing here keeps state: each result follows from the argument
 * or from the element's own kind.
 */
#include "platform/report/model/Element.h"

namespace report {

// Bar codes and charts count as non-text along with lines, boxes and images, although they too
// take an expression. A new kind is non-text until it gets a case here.
bool Element::isText() const
{
    switch (kind) {
    case ElementKind::Label:
    case ElementKind::Field:
    case ElementKind::Memo:
    case ElementKind::Calc:
    case ElementKind::System:
    case ElementKind::CrossTab:
        return true;
    default:
        return false;
    }
}

Element defaultElement(ElementKind kind)
{
    Element element;
    element.kind = kind;
    // Only departures from the struct's own initialisers stand here: a chart starts at 7 points
    // instead of 9, a cross table at 8 and right-aligned. Since template files leave out values
    // equal to these, a changed default also changes how stored templates read.
    switch (kind) {
    case ElementKind::Memo:
        element.wordWrap = true;
        break;
    case ElementKind::Calc:
        element.align = HAlign::Right;
        break;
    case ElementKind::Chart:
        element.font.size = 7;
        break;
    case ElementKind::CrossTab:
        element.font.size = 8;
        element.align = HAlign::Right;
        break;
    default:
        break;
    }
    return element;
}

QString elementCaption(ElementKind kind)
{
    switch (kind) {
    case ElementKind::Label:
        return QStringLiteral("Texto");
    case ElementKind::Field:
        return QStringLiteral("Campo");
    case ElementKind::Memo:
        return QStringLiteral("Memo");
    case ElementKind::Calc:
        return QStringLiteral("Cálculo");
    case ElementKind::System:
        return QStringLiteral("Valor do sistema");
    case ElementKind::Line:
        return QStringLiteral("Linha");
    case ElementKind::Box:
        return QStringLiteral("Retângulo");
    case ElementKind::Image:
        return QStringLiteral("Imagem");
    case ElementKind::Barcode:
        return QStringLiteral("Código de barras");
    case ElementKind::Chart:
        return QStringLiteral("Gráfico");
    case ElementKind::CrossTab:
        return QStringLiteral("Tabela cruzada");
    }
    // Every enumerator returns above, so only a value outside the enum gets this null string.
    return {};
}

Qt::PenStyle qtPenStyle(PenStyle pen)
{
    switch (pen) {
    case PenStyle::Dash:
        return Qt::DashLine;
    case PenStyle::Dot:
        return Qt::DotLine;
    case PenStyle::Solid:
        break;
    }
    return Qt::SolidLine;
}

Qt::AlignmentFlag qtAlignment(HAlign align)
{
    switch (align) {
    case HAlign::Center:
        return Qt::AlignHCenter;
    case HAlign::Right:
        return Qt::AlignRight;
    case HAlign::Left:
        break;
    }
    return Qt::AlignLeft;
}

} // namespace report
