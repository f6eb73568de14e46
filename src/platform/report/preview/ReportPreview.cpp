/*
 * Builds the preview dialog around a document it owns: thumbnails on the left, the page in a
 * scroll area, the warnings on the right, and a tool bar. Page changes from the buttons, the page
 * box, the thumbnails, a search hit or a warning all pass through setCurrentPage(), which moves
 * the canvas and then lets updateControls() bring the controls into line. The zoom is either
 * chosen, through setZoom(), or fitted, through applyFit(), which runs again when the viewport is
 * resized; m_fit tells which. Exporting picks the writer by the file's extension, and printing
 * goes through the system's print dialog.
 */
#include "platform/report/preview/ReportPreview.h"

#include "platform/report/ReportError.h"
#include "platform/report/output/ReportExport.h"
#include "platform/report/preview/PageCanvas.h"
#include "platform/report/preview/ThumbnailModel.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/Dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardPaths>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace report {

namespace {

// Must stay in ascending order: zoomStep() takes the first larger step going up and the first
// smaller one going down.
const double kZoomSteps[] = {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};

} // namespace

ReportPreview::ReportPreview(ReportDocument document, QWidget *parent)
    : QDialog(parent)
    , m_document(std::move(document))
{
    setWindowTitle(QStringLiteral("Visualização - %1").arg(m_document.documentName()));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    resize(1000, 720);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(bar);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    // The model and the canvas keep a reference to the document, so they get the member, not the
    // constructor's parameter.
    m_thumbnails = new ThumbnailModel(m_document, this);
    m_pages = new QListView(splitter);
    m_pages->setModel(m_thumbnails);
    // The view then measures one item and assumes the rest alike, so it need not draw every
    // thumbnail just to lay out a long report.
    m_pages->setUniformItemSizes(true);
    m_pages->setIconSize(QSize(ThumbnailModel::kWidth, ThumbnailModel::kWidth * 3 / 2));
    m_pages->setSpacing(6);
    m_pages->setFocusPolicy(Qt::NoFocus);
    m_pages->setMinimumWidth(ThumbnailModel::kWidth + 48);
    m_pages->setMaximumWidth(ThumbnailModel::kWidth + 80);
    m_scroll = new QScrollArea(splitter);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);
    // Created without a parent because setWidget() below takes ownership.
    m_canvas = new PageCanvas(m_document);
    m_scroll->setWidget(m_canvas);
    m_scroll->setFocusPolicy(Qt::StrongFocus);
    // applyFit() works from the viewport's size, so its resize events are watched rather than the
    // dialog's.
    m_scroll->viewport()->installEventFilter(this);
    splitter->addWidget(m_pages);
    splitter->addWidget(m_scroll);
    splitter->addWidget(buildWarningList(splitter));
    // Index 1 is the page's scroll area, which takes the extra room when the window grows.
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);

    m_status = new QLabel(this);
    m_status->setContentsMargins(8, 3, 8, 3);
    layout->addWidget(m_status);

    // Creates the page box, the zoom box and the other controls that updateControls() uses, so it
    // must run before the thumbnails are connected and before the call at the end.
    buildToolBar(bar);
    connect(m_pages->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &index) {
                if (index.isValid())
                    setCurrentPage(index.row());
            });
    m_scroll->setFocus();
    updateControls();
}

ReportPreview::~ReportPreview() = default;

QAction *ReportPreview::addAction(QToolBar *bar, const QString &text, const QKeySequence &key,
                                  void (ReportPreview::*slot)())
{
    auto *action = new QAction(text, this);
    if (!key.isEmpty()) {
        action->setShortcut(key);
        action->setToolTip(
                QStringLiteral("%1 (%2)").arg(text, key.toString(QKeySequence::NativeText)));
    }
    connect(action, &QAction::triggered, this, slot);
    // Adding the action to the dialog makes its shortcut work without a button, as for Ctrl+F,
    // which passes a null bar. The class name is needed because this method hides QWidget's.
    QWidget::addAction(action);
    if (bar)
        bar->addAction(action);
    return action;
}

QWidget *ReportPreview::buildWarningList(QWidget *parent)
{
    auto *panel = new QWidget(parent);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    const std::vector<ReportWarning> &warnings = m_document.warnings();
    QString title = QStringLiteral("Textos cortados (%1)").arg(m_document.warningCount());
    // The document may count more warnings than it keeps: with 250 counted and 100 kept, the title
    // reads "Textos cortados (250), os primeiros 100".
    if (m_document.warningCount() > int(warnings.size()))
        title += QStringLiteral(", os primeiros %1").arg(warnings.size());
    auto *heading = new QLabel(title, panel);
    heading->setStyleSheet(QStringLiteral("font-weight: bold"));
    layout->addWidget(heading);
    m_warnings = new QListWidget(panel);
    m_warnings->setObjectName(QStringLiteral("TextosCortados"));
    m_warnings->setWordWrap(true);
    m_warnings->setFocusPolicy(Qt::NoFocus);
    // Row i must stay warning i, since showWarning() uses the row as an index into the document's
    // list; sorting the widget would break that.
    for (const ReportWarning &warning : warnings)
        m_warnings->addItem(warning.message());
    connect(m_warnings, &QListWidget::currentRowChanged, this, &ReportPreview::showWarning);
    layout->addWidget(m_warnings, 1);
    panel->setMinimumWidth(220);
    panel->setMaximumWidth(360);
    panel->setVisible(!warnings.empty());
    return panel;
}

void ReportPreview::showWarning(int index)
{
    const std::vector<ReportWarning> &warnings = m_document.warnings();
    // The list reports row -1 when nothing is current, and a warning with a negative page has no
    // place to show.
    if (index < 0 || size_t(index) >= warnings.size() || warnings[size_t(index)].page < 0)
        return;
    const ReportWarning &warning = warnings[size_t(index)];
    // The page comes first: changing it clears the highlight, and toWidget() below must measure on
    // the page now shown.
    setCurrentPage(warning.page);
    m_canvas->setHighlight(warning.box);
    const QRect area = m_canvas->toWidget(warning.box);
    m_scroll->ensureVisible(area.center().x(), area.center().y(), 60, 60);
}

void ReportPreview::buildToolBar(QToolBar *bar)
{
    addAction(bar, QStringLiteral("Primeira"), QKeySequence(Qt::Key_Home), &ReportPreview::first);
    addAction(bar, QStringLiteral("Anterior"), QKeySequence(Qt::Key_PageUp), &ReportPreview::prior);
    m_pageBox = new QSpinBox(this);
    m_pageBox->setRange(1, std::max(1, m_document.pageCount()));
    // Without this, typing 12 would go to page 1 on the way.
    m_pageBox->setKeyboardTracking(false);
    m_pageBox->setPrefix(QStringLiteral("Página "));
    // The box counts from 1, the preview from 0.
    connect(m_pageBox, &QSpinBox::valueChanged, this,
            [this](int value) { setCurrentPage(value - 1); });
    bar->addWidget(m_pageBox);
    m_pageCount = new QLabel(QStringLiteral(" de %1 ").arg(m_document.pageCount()), this);
    bar->addWidget(m_pageCount);
    addAction(bar, QStringLiteral("Próxima"), QKeySequence(Qt::Key_PageDown), &ReportPreview::next);
    addAction(bar, QStringLiteral("Última"), QKeySequence(Qt::Key_End), &ReportPreview::last);
    bar->addSeparator();

    addAction(bar, QStringLiteral("−"), QKeySequence(Qt::Key_Minus), &ReportPreview::zoomOut)
            ->setToolTip(QStringLiteral("Diminuir (-)"));
    m_zoomBox = new QComboBox(this);
    for (const double step : kZoomSteps)
        m_zoomBox->addItem(QStringLiteral("%1%").arg(qRound(step * 100)), step);
    // Negative data marks the two fitting modes, as no real zoom is negative. updateControls()
    // looks up the same values, so change them together.
    m_zoomBox->addItem(QStringLiteral("Largura da página"), -1.0);
    m_zoomBox->addItem(QStringLiteral("Página inteira"), -2.0);
    m_zoomBox->setFocusPolicy(Qt::NoFocus);
    // activated fires only when the user picks an entry, so setting the index from code does not
    // change the zoom.
    connect(m_zoomBox, &QComboBox::activated, this, [this](int index) {
        const double value = m_zoomBox->itemData(index).toDouble();
        if (value == -1.0)
            fitWidth();
        else if (value == -2.0)
            fitPage();
        else
            setZoom(value);
    });
    bar->addWidget(m_zoomBox);
    addAction(bar, QStringLiteral("+"), QKeySequence(Qt::Key_Plus), &ReportPreview::zoomIn)
            ->setToolTip(QStringLiteral("Aumentar (+)"));
    // The "=" key shares the "+" key on most keyboards; Ctrl with either works too.
    auto *zoomInKeys = new QAction(this);
    zoomInKeys->setShortcuts({QKeySequence(Qt::Key_Equal), QKeySequence(QKeySequence::ZoomIn)});
    connect(zoomInKeys, &QAction::triggered, this, &ReportPreview::zoomIn);
    QWidget::addAction(zoomInKeys);
    auto *zoomOutKeys = new QAction(this);
    zoomOutKeys->setShortcut(QKeySequence(QKeySequence::ZoomOut));
    connect(zoomOutKeys, &QAction::triggered, this, &ReportPreview::zoomOut);
    QWidget::addAction(zoomOutKeys);
    bar->addSeparator();

    m_search = new QLineEdit(this);
    m_search->setPlaceholderText(QStringLiteral("Procurar no texto (Ctrl+F)"));
    m_search->setClearButtonEnabled(true);
    m_search->setMaximumWidth(220);
    connect(m_search, &QLineEdit::returnPressed, this, &ReportPreview::searchAgain);
    bar->addWidget(m_search);
    addAction(nullptr, QString(), QKeySequence(QKeySequence::Find), &ReportPreview::focusSearch);
    addAction(bar, QStringLiteral("Procurar"), QKeySequence(Qt::Key_F3),
              &ReportPreview::searchAgain);
    bar->addSeparator();

    addAction(bar, QStringLiteral("Imprimir"), QKeySequence(Qt::CTRL | Qt::Key_P),
              &ReportPreview::printWithDialog);
    auto *exportButton = new QToolButton(this);
    exportButton->setText(QStringLiteral("Exportar"));
    exportButton->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(exportButton);
    menu->addAction(QStringLiteral("PDF..."), this, [this] {
        // The extension given here also decides the format, because exportTo() looks at nothing
        // but the end of the path.
        exportWithDialog(QStringLiteral("Documento PDF (*.pdf)"), QStringLiteral(".pdf"));
    });
    menu->addAction(QStringLiteral("Imagens PNG..."), this, [this] {
        exportWithDialog(QStringLiteral("Imagem PNG (*.png)"), QStringLiteral(".png"));
    });
    menu->addAction(QStringLiteral("Planilha XLSX..."), this, [this] {
        exportWithDialog(QStringLiteral("Planilha do Excel (*.xlsx)"), QStringLiteral(".xlsx"));
    });
    // Same file type as the entry above; only the content argument differs.
    menu->addAction(QStringLiteral("Planilha XLSX só com os dados..."), this, [this] {
        exportWithDialog(QStringLiteral("Planilha do Excel (*.xlsx)"), QStringLiteral(".xlsx"),
                         SheetContent::DataOnly);
    });
    menu->addAction(QStringLiteral("Dados em CSV..."), this, [this] {
        exportWithDialog(QStringLiteral("Texto CSV para planilhas (*.csv)"),
                         QStringLiteral(".csv"));
    });
    exportButton->setMenu(menu);
    bar->addWidget(exportButton);
    bar->addSeparator();
    // The action has no shortcut of its own because QDialog already rejects on Esc.
    auto *close = new QAction(QStringLiteral("Fechar (Esc)"), this);
    connect(close, &QAction::triggered, this, &QDialog::reject);
    bar->addAction(close);
}

int ReportPreview::currentPage() const
{
    return m_canvas->page();
}

void ReportPreview::setCurrentPage(int index)
{
    if (m_document.pageCount() == 0)
        return;
    // Callers may pass an index just outside the range: prior() on the first page gives -1, which
    // becomes 0 and counts as no change.
    index = std::clamp(index, 0, m_document.pageCount() - 1);
    const bool changed = index != m_canvas->page();
    if (changed) {
        m_canvas->setPage(index);
        // A new page is shown from its top; find() and showWarning() scroll on to their spot
        // afterwards.
        m_scroll->verticalScrollBar()->setValue(0);
    }
    // Runs even without a change, so the controls are always put back to the page really shown.
    // The signal comes last, when canvas and controls already agree.
    updateControls();
    if (changed)
        Q_EMIT currentPageChanged(index);
}

void ReportPreview::first()
{
    setCurrentPage(0);
}

void ReportPreview::prior()
{
    setCurrentPage(currentPage() - 1);
}

void ReportPreview::next()
{
    setCurrentPage(currentPage() + 1);
}

void ReportPreview::last()
{
    setCurrentPage(m_document.pageCount() - 1);
}

double ReportPreview::zoom() const
{
    return m_canvas->zoom();
}

void ReportPreview::setZoom(double zoom)
{
    // A chosen zoom ends the fitting; otherwise the next resize would overwrite it.
    m_fit = Fit::None;
    m_canvas->setZoom(std::clamp(zoom, 0.1, 8.0));
    updateControls();
}

// Goes to the nearest step beyond the present zoom, which need not be a step itself: from a fitted
// 0.83, up gives 1.0 and down gives 0.75. Past the last step the zoom stays, but setZoom() still
// ends the fitting.
void ReportPreview::zoomStep(int direction)
{
    const double current = zoom();
    double target = current;
    if (direction > 0) {
        for (const double step : kZoomSteps) {
            // The small margin keeps a zoom that differs from a step only by rounding from
            // "moving" to that same step.
            if (step > current + 0.001) {
                target = step;
                break;
            }
        }
    } else {
        for (auto it = std::rbegin(kZoomSteps); it != std::rend(kZoomSteps); ++it) {
            if (*it < current - 0.001) {
                target = *it;
                break;
            }
        }
    }
    setZoom(target);
}

void ReportPreview::fitWidth()
{
    m_fit = Fit::Width;
    applyFit();
}

void ReportPreview::fitPage()
{
    m_fit = Fit::Page;
    applyFit();
}

void ReportPreview::applyFit()
{
    const QSizeF page = m_canvas->pageSizeAtFullScale(currentPage());
    if (page.isEmpty() || m_fit == Fit::None)
        return;
    // 24 is the canvas's 12-pixel desk on both sides and must follow kDesk in PageCanvas.cpp; 4
    // more pixels are left spare.
    const QSize view = m_scroll->viewport()->size() - QSize(24 + 4, 24 + 4);
    const int scrollBar = m_scroll->verticalScrollBar()->sizeHint().width();
    // When fitting the width, room is set aside for the vertical scroll bar. For example, 804
    // pixels of view less a 17-pixel bar, over a page 794 wide, gives about 0.99.
    double zoom = (view.width() - (m_fit == Fit::Width ? scrollBar : 0)) / page.width();
    // The smaller ratio lets both sides fit: a page of 794 by 1123 in a view of 800 by 600 gets
    // 0.53 from the height, not 1.01 from the width.
    if (m_fit == Fit::Page)
        zoom = std::min(zoom, view.height() / page.height());
    // Set on the canvas directly, since setZoom() would turn the fitting off.
    m_canvas->setZoom(std::clamp(zoom, 0.1, 8.0));
    updateControls();
}

bool ReportPreview::eventFilter(QObject *watched, QEvent *event)
{
    // The page fits the room it is shown in, which the layout sizes after
    // the window itself.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize)
        applyFit();
    return QDialog::eventFilter(watched, event);
}

void ReportPreview::updateControls()
{
    const int page = currentPage();
    // The box and the list report changes to setCurrentPage(), which calls this method again, so
    // their signals are held back while they are set.
    const QSignalBlocker blockPage(m_pageBox);
    m_pageBox->setValue(page + 1);
    const QSignalBlocker blockList(m_pages->selectionModel());
    m_pages->setCurrentIndex(m_thumbnails->index(page));
    m_pages->scrollTo(m_thumbnails->index(page));
    const QSignalBlocker blockZoom(m_zoomBox);
    if (m_fit == Fit::Width)
        m_zoomBox->setCurrentIndex(m_zoomBox->findData(-1.0));
    else if (m_fit == Fit::Page)
        m_zoomBox->setCurrentIndex(m_zoomBox->findData(-2.0));
    else
        m_zoomBox->setCurrentIndex(m_zoomBox->findData(zoom()));
    m_status->setText(QStringLiteral("Página %1 de %2    Zoom %3%")
                              .arg(page + 1)
                              .arg(m_document.pageCount())
                              .arg(qRound(zoom() * 100)));
}

void ReportPreview::focusSearch()
{
    m_search->setFocus();
    m_search->selectAll();
}

void ReportPreview::searchAgain()
{
    if (m_search->text().isEmpty())
        focusSearch();
    else
        find(m_search->text());
}

// Looks at one text run at a time, so a phrase split over two runs is not found, and a run holding
// the text twice counts as one hit. m_hitPage and m_hitText remember the last hit, and the next
// search goes on from the run after it. Empty text or an empty document returns false without a
// message.
bool ReportPreview::find(const QString &text)
{
    if (m_search->text() != text)
        m_search->setText(text);
    const int pages = m_document.pageCount();
    if (text.isEmpty() || pages == 0)
        return false;
    int page = m_hitPage >= 0 ? m_hitPage : currentPage();
    int start = m_hitPage >= 0 ? m_hitText + 1 : 0;
    // One visit more than there are pages, so the starting page is seen again from its first run.
    // With 3 pages and the last hit on page 1, the order is 1, 2, 0, 1; a text that stands only
    // once is therefore found again.
    for (int visited = 0; visited <= pages; ++visited) {
        const std::vector<TextRun> texts = m_document.page(page).items.texts;
        for (int i = start; i < int(texts.size()); ++i) {
            if (texts[size_t(i)].text.contains(text, Qt::CaseInsensitive)) {
                m_hitPage = page;
                m_hitText = i;
                // Must precede setHighlight(), as a page change clears the mark.
                setCurrentPage(page);
                m_canvas->setHighlight(texts[size_t(i)].box);
                const QRect area = m_canvas->toWidget(texts[size_t(i)].box);
                m_scroll->ensureVisible(area.center().x(), area.center().y(), 60, 60);
                return true;
            }
        }
        page = (page + 1) % pages;
        start = 0;
    }
    // Forgets the last hit, so the next search starts at the page then shown.
    m_hitPage = -1;
    ui::dialogs().information(
            QStringLiteral("O texto \"%1\" não foi encontrado no relatório.").arg(text));
    return false;
}

void ReportPreview::exportTo(const QString &path, SheetContent content) const
{
    ui::BusyCursor busy;
    // Only for comparing, so "REL.PDF" works too; the writers get the path as typed.
    const QString lower = path.toLower();
    const bool sheet = lower.endsWith(QLatin1String(".xlsx"))
                       || lower.endsWith(QLatin1String(".csv"));
    if (lower.endsWith(QLatin1String(".pdf"))) {
        exportPdf(m_document, path);
    } else if (lower.endsWith(QLatin1String(".png"))) {
        exportPngPages(m_document, path);
    } else if (!sheet) {
        throw ReportError(QStringLiteral("Não sei exportar para \"%1\": use .pdf, .png, .xlsx ou "
                                         ".csv.")
                                  .arg(path));
    } else {
        // The pages hold the printed texts; a sheet wants the values behind them.
        const bool again = !m_document.hasTable() && m_tableRun;
        const ReportDocument kept = again ? m_tableRun() : ReportDocument();
        // A reference avoids copying the document; kept is a local of this block so that it
        // outlives the writers' use of it.
        const ReportDocument &values = again ? kept : m_document;
        if (lower.endsWith(QLatin1String(".csv")))
            exportCsv(values, path);
        else
            exportXlsx(values, path, content);
    }
}

void ReportPreview::exportWithDialog(const QString &filter, const QString &extension,
                                     SheetContent content)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Exportar relatório"),
                                                QDir(folder).filePath(m_document.documentName()
                                                                      + extension),
                                                filter);
    if (path.isEmpty())
        return;
    // A name typed without the ending gets it, "vendas" becoming "vendas.pdf", since exportTo()
    // refuses a path whose ending it does not know.
    if (!path.endsWith(extension, Qt::CaseInsensitive))
        path += extension;
    ui::guarded([&] { exportTo(path, content); });
}

void ReportPreview::printWithDialog()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_document.documentName());
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Imprimir"));
    dialog.setMinMax(1, std::max(1, m_document.pageCount()));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // When neither a range nor the current page is chosen, the page limits keep the defaults of
    // PrintOptions.
    PrintOptions options;
    options.copies = printer.copyCount();
    if (printer.printRange() == QPrinter::PageRange) {
        options.fromPage = printer.fromPage();
        options.toPage = printer.toPage();
    } else if (printer.printRange() == QPrinter::CurrentPage) {
        // Print pages count from 1, so the preview's page index 4 is printed as 5 to 5.
        options.fromPage = options.toPage = currentPage() + 1;
    }
    // The number of copies now travels in options and must be read before this reset. Left on the
    // printer as well, 3 copies could come out as 9.
    printer.setCopyCount(1);
    ui::guarded([&] {
        ui::BusyCursor busy;
        printDocument(m_document, printer, options);
    });
}

} // namespace report
