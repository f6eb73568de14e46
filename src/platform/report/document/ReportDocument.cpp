#include "platform/report/document/ReportDocument.h"

namespace report {

Page &ReportDocument::addPage(const QSizeF &size)
{
    m_pages.emplace_back();
    m_pages.back().size = size;
    return m_pages.back();
}

void ReportDocument::addLateItems(int page, const DisplayList &items)
{
    m_pages[size_t(page)].items.append(items, 0, 0);
}

int ReportDocument::styleIndex(const QFont &font, const QColor &color)
{
    for (int i = 0; i < int(m_styles.size()); ++i) {
        if (m_styles[size_t(i)].font == font && m_styles[size_t(i)].color == color)
            return i;
    }
    m_styles.push_back({font, color});
    return int(m_styles.size()) - 1;
}

int ReportDocument::addImage(const QImage &image)
{
    for (int i = 0; i < int(m_images.size()); ++i) {
        if (m_images[size_t(i)].cacheKey() == image.cacheKey())
            return i;
    }
    m_images.push_back(image);
    return int(m_images.size()) - 1;
}

QString ReportDocument::pageText(int index) const
{
    QStringList lines;
    for (const TextRun &run : page(index).items.texts)
        lines << run.text;
    return lines.join(QLatin1Char('\n'));
}

} // namespace report
