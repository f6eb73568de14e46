/*
 * Prints a range of pages as one job. The range is first clamped to the pages there are, the
 * printer is then set up before the painter begins on it, and the pages are drawn in order with
 * one ShapedTexts for the whole job, so texts that repeat can be reused.
 */
#include "platform/report/output/ReportExport.h"

#include "platform/report/ReportError.h"
#include "platform/report/document/ReportDocument.h"
#include "platform/report/output/PagePainter.h"
#include "platform/report/output/ShapedTexts.h"

#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace report {

void printDocument(const ReportDocument &document, QPrinter &printer, const PrintOptions &options)
{
    if (document.pageCount() == 0)
        return;
    // For 10 pages, 0 and 0 print pages 1 to 10; from 8 to 3 raises the end to 8 and prints that
    // page alone.
    const int first = std::clamp(options.fromPage > 0 ? options.fromPage : 1, 1,
                                 document.pageCount());
    const int last = std::clamp(options.toPage > 0 ? options.toPage : document.pageCount(), first,
                                document.pageCount());
    printer.setDocName(document.documentName());
    printer.setCopyCount(std::max(1, options.copies));
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    auto sizeOf = [&](int index) {
        return QPageSize(document.pageSize(index), QPageSize::Millimeter, QString(),
                         QPageSize::ExactMatch);
    };
    printer.setPageSize(sizeOf(first - 1));
    QPainter painter;
    if (!painter.begin(&printer)) {
        throw ReportError(QStringLiteral("A impressora \"%1\" não aceitou o relatório.")
                                  .arg(printer.printerName()));
    }
    ShapedTexts shaped;
    for (int i = first - 1; i < last; ++i) {
        if (i > first - 1) {
            // The size must change before newPage, which starts the page it applies to.
            if (document.pageSize(i) != document.pageSize(i - 1))
                printer.setPageSize(sizeOf(i));
            printer.newPage();
        }
        paintPage(painter, document, i, &shaped);
    }
    painter.end();
}

} // namespace report
