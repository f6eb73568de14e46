#include "platform/report/output/XlsxExport.h"

#include "platform/report/ReportError.h"
#include "platform/report/document/ReportDocument.h"
#include "platform/report/model/Band.h"

#include <QFileInfo>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace report {

namespace {

constexpr double kColumnTolerance = 2.0; // millimetres

bool exported(int kind, bool &columnHeaderDone)
{
    const auto band = BandKind(kind);
    if (band == BandKind::PageHeader || band == BandKind::PageFooter)
        return false;
    if (band == BandKind::ColumnHeader) {
        if (columnHeaderDone)
            return false;
        columnHeaderDone = true;
    }
    return true;
}

/// The left edges of the texts, merged when closer than the tolerance.
std::vector<double> columnEdges(const ReportDocument &document)
{
    std::vector<double> lefts;
    bool headerDone = false;
    for (int p = 0; p < document.pageCount(); ++p) {
        const Page page = document.page(p);
        for (const BandMark &mark : page.bands) {
            if (!exported(mark.kind, headerDone))
                continue;
            for (int i = mark.firstText; i < mark.firstText + mark.textCount; ++i)
                lefts.push_back(page.items.texts[size_t(i)].box.left());
        }
    }
    std::sort(lefts.begin(), lefts.end());
    std::vector<double> edges;
    for (const double left : lefts) {
        if (edges.empty() || left - edges.back() > kColumnTolerance)
            edges.push_back(left);
    }
    return edges;
}

int columnOf(const std::vector<double> &edges, double left)
{
    const auto it = std::upper_bound(edges.begin(), edges.end(), left + kColumnTolerance);
    return std::max(0, int(it - edges.begin()) - 1);
}

} // namespace

void exportXlsx(const ReportDocument &document, const QString &path)
{
    const QByteArray file = QFileInfo(path).absoluteFilePath().toUtf8();
    lxw_workbook *workbook = workbook_new(file.constData());
    if (!workbook) {
        throw ReportError(QStringLiteral("Não foi possível gravar a planilha \"%1\".")
                                  .arg(QFileInfo(path).absoluteFilePath()));
    }
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, "Relatório");
    lxw_format *decimal = workbook_add_format(workbook);
    format_set_num_format(decimal, "#,##0.00");

    const std::vector<double> edges = columnEdges(document);
    std::vector<double> widths(edges.size(), 8.0);
    lxw_row_t row = 0;
    bool headerDone = false;
    for (int p = 0; p < document.pageCount(); ++p) {
        const Page page = document.page(p);
        for (const BandMark &mark : page.bands) {
            if (!exported(mark.kind, headerDone) || mark.textCount == 0)
                continue;
            std::map<int, QString> texts;
            std::map<int, double> numbers;
            for (int i = mark.firstText; i < mark.firstText + mark.textCount; ++i) {
                const TextRun &run = page.items.texts[size_t(i)];
                const int column = columnOf(edges, run.box.left());
                if (run.hasNumber() && !texts.count(column)) {
                    numbers[column] = run.number;
                } else {
                    QString &cell = texts[column];
                    cell = cell.isEmpty() ? run.text : cell + QLatin1Char('\n') + run.text;
                    numbers.erase(column);
                }
                widths[size_t(column)] = std::max(widths[size_t(column)],
                                                  std::min(60.0, run.text.size() * 1.1));
            }
            for (const auto &[column, number] : numbers) {
                const bool whole = std::floor(number) == number && std::fabs(number) < 1e15;
                worksheet_write_number(sheet, row, lxw_col_t(column), number,
                                       whole ? nullptr : decimal);
            }
            for (const auto &[column, text] : texts) {
                if (numbers.count(column))
                    continue;
                worksheet_write_string(sheet, row, lxw_col_t(column), text.toUtf8().constData(),
                                       nullptr);
            }
            ++row;
        }
    }
    for (size_t c = 0; c < widths.size(); ++c)
        worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), widths[c], nullptr);
    if (workbook_close(workbook) != LXW_NO_ERROR) {
        throw ReportError(QStringLiteral("Não foi possível gravar a planilha \"%1\".")
                                  .arg(QFileInfo(path).absoluteFilePath()));
    }
}

} // namespace report
