#include "platform/report/output/ReportExport.h"

#include "platform/report/ReportError.h"
#include "platform/report/document/ReportDocument.h"
#include "platform/report/output/PagePainter.h"
#include "platform/report/output/ShapedTexts.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace report {

namespace {

QPageSize pageSize(const QSizeF &mm)
{
    return QPageSize(mm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

} // namespace

void exportPdf(const ReportDocument &document, const QString &path)
{
    QPdfWriter writer(path);
    writer.setResolution(1200);
    writer.setCreator(QStringLiteral("Dorvane"));
    writer.setTitle(document.documentName());
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    if (document.pageCount() > 0)
        writer.setPageSize(pageSize(document.page(0).size));
    QPainter painter;
    if (!painter.begin(&writer)) {
        throw ReportError(QStringLiteral("Não foi possível gravar o PDF \"%1\".")
                                  .arg(QFileInfo(path).absoluteFilePath()));
    }
    ShapedTexts shaped;
    for (int i = 0; i < document.pageCount(); ++i) {
        if (i > 0) {
            if (document.page(i).size != document.page(i - 1).size)
                writer.setPageSize(pageSize(document.page(i).size));
            writer.newPage();
        }
        paintPage(painter, document, i, &shaped);
    }
    if (!painter.end()) {
        throw ReportError(QStringLiteral("Não foi possível gravar o PDF \"%1\".")
                                  .arg(QFileInfo(path).absoluteFilePath()));
    }
}

} // namespace report
