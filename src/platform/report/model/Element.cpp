#include "platform/report/model/Element.h"

namespace report {

bool Element::isText() const
{
    switch (kind) {
    case ElementKind::Label:
    case ElementKind::Field:
    case ElementKind::Memo:
    case ElementKind::Calc:
    case ElementKind::System:
        return true;
    default:
        return false;
    }
}

Element defaultElement(ElementKind kind)
{
    Element element;
    element.kind = kind;
    switch (kind) {
    case ElementKind::Memo:
        element.wordWrap = true;
        break;
    case ElementKind::Calc:
        element.align = HAlign::Right;
        break;
    case ElementKind::Image:
    case ElementKind::Barcode:
        element.color = Qt::black;
        break;
    default:
        break;
    }
    return element;
}

} // namespace report
