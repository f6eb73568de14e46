/*
 * Finds bands and groups by name or kind, and the place and name for new ones, by scanning the
 * template's vectors; the first match wins and names ignore case. The pointers returned lead into
 * those vectors, so adding or removing entries can invalidate them.
 */
#include "platform/report/model/Template.h"

namespace report {

Band *Template::band(const QString &name)
{
    for (Band &b : bands) {
        if (b.name.compare(name, Qt::CaseInsensitive) == 0)
            return &b;
    }
    return nullptr;
}

const Band *Template::band(const QString &name) const
{
    // The cast only shares the search, which changes nothing.
    return const_cast<Template *>(this)->band(name);
}

const Band *Template::firstBand(BandKind kind) const
{
    for (const Band &b : bands) {
        if (b.kind == kind)
            return &b;
    }
    return nullptr;
}

const Group *Template::findGroup(const QString &name) const
{
    for (const Group &g : groups) {
        if (g.name.compare(name, Qt::CaseInsensitive) == 0)
            return &g;
    }
    return nullptr;
}

int Template::insertionIndex(BandKind kind) const
{
    // Ends just past the last band that doesn't order after the kind: with orders 1, 2, 2, 4 a new
    // 2 goes to index 3. Zero when there is none.
    int index = 0;
    for (int i = 0; i < int(bands.size()); ++i) {
        if (bandOrder(bands[i].kind) <= bandOrder(kind))
            index = i + 1;
    }
    return index;
}

QString Template::uniqueName(const QString &stem) const
{
    auto used = [this](const QString &candidate) {
        for (const Band &b : bands) {
            if (b.name.compare(candidate, Qt::CaseInsensitive) == 0)
                return true;
            for (const Element &e : b.elements) {
                if (e.name.compare(candidate, Qt::CaseInsensitive) == 0)
                    return true;
            }
        }
        return false;
    };
    // Takes the first free number: beside Campo1 and campo2, the stem "Campo" gives Campo3.
    for (int n = 1;; ++n) {
        const QString candidate = stem + QString::number(n);
        if (!used(candidate))
            return candidate;
    }
}

} // namespace report
