/*
 * Carries report elements through the clipboard. Copying wraps them in a template with a single
 * band and stores its file form under the program's own type, with the design texts beside it as
 * plain text. Pasting parses that form again and yields nothing unless it holds exactly one band.
 */
#include "platform/report/designer/ElementClipboard.h"

#include "platform/report/ReportError.h"
#include "platform/report/designer/ElementItem.h"
#include "platform/report/format/TemplateFile.h"

#include <QMimeData>
#include <QStringList>

namespace report::clipboard {

QString mimeType()
{
    return QStringLiteral("application/x-dorvane-report-elements");
}

QMimeData *mimeData(const std::vector<Element> &elements)
{
    Template holder;
    Band band;
    band.elements = elements;
    holder.bands.push_back(band);
    QStringList texts;
    for (const Element &element : elements) {
        // Lines and boxes have no design text; skipping them keeps blank lines out of the plain
        // text.
        const QString text = designText(element);
        if (!text.isEmpty())
            texts << text;
    }
    auto *data = new QMimeData;
    data->setData(mimeType(), writeTemplate(holder));
    data->setText(texts.join(QLatin1Char('\n')));
    return data;
}

std::vector<Element> elements(const QMimeData *data)
{
    if (!data || !data->hasFormat(mimeType()))
        return {};
    try {
        const Template holder = parseTemplate(data->data(mimeType()), mimeType());
        if (holder.bands.size() != 1)
            return {};
        return holder.bands.front().elements;
    } catch (const ReportError &) {
        // Another program's data under our type: nothing to paste.
        return {};
    }
}

} // namespace report::clipboard
