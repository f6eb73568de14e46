#pragma once

#include "platform/report/document/DisplayList.h"
#include "platform/report/document/ReportTable.h"

#include <QImage>
#include <QString>

#include <vector>

namespace report {

/// A laid-out report: light pages of text runs, lines, boxes and images, plus
/// the shared styles and pictures they refer to. Made by ReportEngine::run;
/// painted by PagePainter for the preview, the printer, PDF and PNG.
class ReportDocument
{
public:
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    /// The name a printer queue and a PDF's title show ("Velmaro - Imprimir O.S.").
    QString documentName() const { return m_documentName.isEmpty() ? m_name : m_documentName; }
    void setDocumentName(const QString &name) { m_documentName = name; }

    int pageCount() const { return int(m_pages.size()); }
    const Page &page(int index) const { return m_pages[size_t(index)]; }
    Page &page(int index) { return m_pages[size_t(index)]; }
    Page &addPage(const QSizeF &size);
    /// Adds items to a page already laid out (charts, drawn once their
    /// values are known), over what it holds.
    void addLateItems(int page, const DisplayList &items);

    const std::vector<TextStyle> &styles() const { return m_styles; }
    int styleIndex(const QFont &font, const QColor &color);
    const std::vector<QImage> &images() const { return m_images; }
    int addImage(const QImage &image);

    /// Every page's text, one line per run (for searching and tests).
    QString pageText(int index) const;

    /// The values behind the pages, when the run kept them (for spreadsheets).
    bool hasTable() const { return m_hasTable; }
    const ReportTable &table() const { return m_table; }
    ReportTable &keepTable()
    {
        m_hasTable = true;
        return m_table;
    }

private:
    QString m_name;
    QString m_documentName;
    std::vector<Page> m_pages;
    std::vector<TextStyle> m_styles;
    std::vector<QImage> m_images;
    bool m_hasTable = false;
    ReportTable m_table;
};

} // namespace report
