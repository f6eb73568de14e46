/*
 * Builds template elements and bands for tests in single calls. The element builders start from
 * defaultElement() for their kind and overwrite the fields given as arguments, so whatever they
 * leave alone keeps its default. Finished elements are handed by value to band(), which gives a
 * name to those that have none; groupBand() goes through band() first and then ties the result to
 * a group.
 */
#pragma once

#include "platform/report/model/Template.h"

#include <QString>

#include <utility>
#include <vector>

/// Small builders for templates made in code by the report tests.
namespace fixtures {

using namespace report;

inline Element label(const QString &text, double x, double y, double width, double height = 5)
{
    Element e = defaultElement(ElementKind::Label);
    e.text = text;
    e.geometry = QRectF(x, y, width, height);
    return e;
}

inline Element field(const QString &expression, double x, double y, double width,
                     const QString &format = QString(), double height = 5)
{
    Element e = defaultElement(ElementKind::Field);
    e.expression = expression;
    e.format = format;
    e.geometry = QRectF(x, y, width, height);
    return e;
}

inline Element calc(Aggregate function, const QString &expression, AggregateScope scope, double x,
                    double y, double width, const QString &format = QString())
{
    Element e = defaultElement(ElementKind::Calc);
    e.aggregate = function;
    e.expression = expression;
    e.scope = scope;
    e.format = format;
    e.geometry = QRectF(x, y, width, 5);
    return e;
}

inline Element systemValue(SystemValue value, double x, double y, double width,
                           HAlign align = HAlign::Left)
{
    Element e = defaultElement(ElementKind::System);
    e.system = value;
    e.align = align;
    e.geometry = QRectF(x, y, width, 5);
    return e;
}

inline Band band(BandKind kind, const QString &name, double height, std::vector<Element> elements,
                 const QString &pipeline = QString())
{
    Band b = defaultBand(kind);
    b.name = name;
    b.height = height;
    b.pipeline = pipeline;
    b.elements = std::move(elements);
    // The counter moves on for unnamed elements alone. In band "Ordem", an unnamed, a named and
    // another unnamed element become Ordem_1, the name given and Ordem_2.
    int n = 0;
    for (Element &e : b.elements) {
        if (e.name.isEmpty())
            e.name = QStringLiteral("%1_%2").arg(name).arg(++n);
    }
    return b;
}

inline Band groupBand(BandKind kind, const QString &name, const QString &group, double height,
                      std::vector<Element> elements)
{
    Band b = band(kind, name, height, std::move(elements));
    b.group = group;
    return b;
}

} // namespace fixtures
