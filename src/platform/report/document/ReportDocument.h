#pragma once

#include "platform/report/document/CharacterSet.h"
#include "platform/report/document/DisplayList.h"
#include "platform/report/document/ReportTable.h"
#include "platform/report/document/ReportWarning.h"

#include <QHash>
#include <QImage>
#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace report {

class PageStore;

/// A laid-out report: light pages of text runs, lines, boxes and images, plus
/// the shared styles and pictures they refer to. Made by ReportEngine::run;
/// painted by PagePainter for the preview, the printer, PDF and PNG.
///
/// Pages are added one after the other: the last one stays open for the
/// layout to fill, the ones before are written down in a PageStore and read
/// back as copies. Texts whose value is known only at the end (page counts,
/// totals shown before their scope ends) carry a deferred id; their text is
/// set once with setDeferredText and filled in whenever their page is read.
class ReportDocument
{
public:
    ReportDocument();
    ~ReportDocument();
    ReportDocument(ReportDocument &&) noexcept;
    ReportDocument &operator=(ReportDocument &&) noexcept;

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    /// The name a printer queue and a PDF's title show ("Velmaro - Imprimir O.S.").
    QString documentName() const { return m_documentName.isEmpty() ? m_name : m_documentName; }
    void setDocumentName(const QString &name) { m_documentName = name; }

    int pageCount() const;
    /// A copy of the page, its deferred texts filled in. Safe to call from
    /// several threads once the layout is done. Throws ReportError when a
    /// page kept in the temporary file cannot be read back.
    Page page(int index) const;
    QSizeF pageSize(int index) const;
    /// Starts a new page, writing down the one before; returns the new one.
    Page &addPage(const QSizeF &size);
    /// The page being laid out: the last one.
    Page &lastPage() { return m_open; }
    const Page &lastPage() const { return m_open; }
    /// Adds items to a page already laid out (charts, drawn once their
    /// values are known), over what it holds.
    void addLateItems(int page, const DisplayList &items);

    /// The text of a deferred value, once it is known.
    void setDeferredText(int deferred, const QString &text, double number);

    const std::vector<TextStyle> &styles() const { return m_styles; }
    int styleIndex(const QFont &font, const QColor &color);
    /// Every character the document draws in the style.
    QString characters(int style) const;

    const std::vector<QImage> &images() const { return m_images; }
    /// Adds a picture; the same picture again (the same QImage or a copy of
    /// it) gives the index it already has.
    int addImage(const QImage &image);

    /// What printed otherwise than the template asks, as the run found it; at most
    /// kKeptWarnings of them, warningCount() tells how many there were.
    const std::vector<ReportWarning> &warnings() const { return m_warnings; }
    int warningCount() const { return m_warningCount; }
    void addWarning(ReportWarning warning);
    static constexpr int kKeptWarnings = 1000;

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
    struct Resolved
    {
        QString text;
        double number = 0;
        bool known = false;
    };

    void notePage(const Page &page);
    void fillDeferred(Page &page) const;

    QString m_name;
    QString m_documentName;
    std::unique_ptr<PageStore> m_store;
    Page m_open;
    bool m_hasOpen = false;
    std::vector<Resolved> m_deferred;
    std::vector<TextStyle> m_styles;
    QHash<QPair<QFont, QRgb>, int> m_styleIndexes;
    std::vector<CharacterSet> m_characters;
    std::vector<QImage> m_images;
    QHash<qint64, int> m_imageIndexes;
    std::map<int, DisplayList> m_lateItems; ///< by page, drawn over what it holds
    std::vector<ReportWarning> m_warnings;
    int m_warningCount = 0;
    bool m_hasTable = false;
    ReportTable m_table;
};

} // namespace report
