#pragma once

#include "platform/report/document/ReportDocument.h"
#include "platform/report/output/SheetExport.h"

#include <QDialog>

#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QScrollArea;
class QSpinBox;
class QToolBar;

namespace report {

class PageCanvas;
class ThumbnailModel;

/// The print preview: the page list with thumbnails, the page at a zoom (or
/// fitted to the width or the whole page), first / prior / next / last,
/// search in the text, print and export to PDF, PNG, XLSX and CSV. Keys: PgUp,
/// PgDn, Home, End, Ctrl+F (search), F3 (search again), Ctrl+P, + and -, Esc
/// closes. Owns its document. When the report printed something otherwise
/// than its template asks (a text cut, an element off the page, a picture
/// that cannot print), the list "Textos cortados" names each one; choosing
/// one shows it on its page.
class ReportPreview : public QDialog
{
    Q_OBJECT

public:
    explicit ReportPreview(ReportDocument document, QWidget *parent = nullptr);
    ~ReportPreview() override;

    const ReportDocument &document() const { return m_document; }

    int currentPage() const; ///< 0-based
    void setCurrentPage(int index);
    double zoom() const;
    void setZoom(double zoom);
    void fitWidth();
    void fitPage();

    /// Moves to the next place where \a text stands (any case), wrapping
    /// round; false (and a message) when it stands nowhere.
    bool find(const QString &text);
    /// A run of the same report that keeps the values behind its pages
    /// (RunOptions::keepTable), for the spreadsheets; without one they take
    /// the preview's own document, which must have kept them.
    using TableRun = std::function<ReportDocument()>;
    void setTableRun(TableRun run) { m_tableRun = std::move(run); }

    /// Writes the report by the file's extension (.pdf, .png, .xlsx, .csv);
    /// \a content says what a .xlsx holds. Throws ReportError.
    void exportTo(const QString &path, SheetContent content = SheetContent::Report) const;
    /// The list of warnings; hidden when there are none.
    QListWidget *warningList() const { return m_warnings; }
    /// Shows the document's warning at \a index on its page.
    void showWarning(int index);

Q_SIGNALS:
    void currentPageChanged(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Fit { None, Width, Page };

    void buildToolBar(QToolBar *bar);
    QWidget *buildWarningList(QWidget *parent);
    void zoomStep(int direction);
    void applyFit();
    void updateControls();
    void printWithDialog();
    void exportWithDialog(const QString &filter, const QString &extension,
                          SheetContent content = SheetContent::Report);
    QAction *addAction(QToolBar *bar, const QString &text, const QKeySequence &key,
                       void (ReportPreview::*slot)());
    void first();
    void prior();
    void next();
    void last();
    void zoomIn() { zoomStep(1); }
    void zoomOut() { zoomStep(-1); }
    void focusSearch();
    void searchAgain();

    ReportDocument m_document;
    PageCanvas *m_canvas = nullptr;
    QScrollArea *m_scroll = nullptr;
    QListView *m_pages = nullptr;
    ThumbnailModel *m_thumbnails = nullptr;
    QSpinBox *m_pageBox = nullptr;
    QLabel *m_pageCount = nullptr;
    QComboBox *m_zoomBox = nullptr;
    QLineEdit *m_search = nullptr;
    QLabel *m_status = nullptr;
    QListWidget *m_warnings = nullptr;
    Fit m_fit = Fit::Width;
    int m_hitPage = -1;
    int m_hitText = -1;
    TableRun m_tableRun;
};

} // namespace report
