/*
 * Writes the report's table as semicolon-separated UTF-8 text, a line of captions and then one
 * line for each row the layout yields. The layout settles the columns and tells, row by row, which
 * of the record's values fills each of them. Everything goes through a QSaveFile, so the chosen
 * path changes only when the commit succeeds.
 */
#include "platform/report/output/SheetExport.h"

#include "platform/report/ReportError.h"
#include "platform/report/document/ReportDocument.h"
#include "platform/report/output/SheetLayout.h"
#include "platform/report/output/SheetValues.h"

#include <QFileInfo>
#include <QSaveFile>

namespace report {

namespace {

// Quotes a text only when it holds the separator, a quote or a line break, and doubles the quotes
// inside: a;"b" becomes "a;""b""".
QByteArray csvField(const QString &text)
{
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"'))
        && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text.toUtf8();
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return '"' + quoted.toUtf8() + '"';
}

} // namespace

void exportCsv(const ReportDocument &document, const QString &path)
{
    if (!document.hasTable())
        throw ReportError(QStringLiteral("O relatório foi montado sem os valores da planilha."));
    const ReportTable &table = document.table();
    const SheetLayout layout(table, SheetContent::DataOnly);
    QSaveFile file(path);
    const auto fail = [&path] {
        return ReportError(QStringLiteral("Não foi possível gravar o arquivo CSV \"%1\".")
                                   .arg(QFileInfo(path).absoluteFilePath()));
    };
    if (!file.open(QIODevice::WriteOnly))
        throw fail();
    // Excel takes a file without the mark for the system's old code page.
    QByteArray line = QByteArrayLiteral("\xEF\xBB\xBF");
    const std::vector<SheetColumn> &columns = layout.columns();
    for (size_t c = 0; c < columns.size(); ++c) {
        if (c > 0)
            line += ';';
        line += csvField(columns[c].caption);
    }
    // Write results aren't looked at here or below: QSaveFile remembers a failed write and
    // commit() then returns false.
    file.write(line + "\r\n");
    layout.forEachRow([&](const TableRecord &record, const std::vector<int> &slots) {
        line.clear();
        // A slot counts within the record's band: it picks the value directly, but the field only
        // through this list of indexes into table.fields.
        const std::vector<int> &fields = table.bandFields[size_t(record.band)];
        for (size_t c = 0; c < slots.size(); ++c) {
            if (c > 0)
                line += ';';
            // A negative slot leaves the cell empty. The separator is already written, so later
            // columns keep their place: slots 0, -1, 1 give a;;b.
            if (slots[c] < 0)
                continue;
            const TableField &field = table.fields[size_t(fields[size_t(slots[c])])];
            line += csvField(csvText(record.values[size_t(slots[c])], field.format));
        }
        file.write(line + "\r\n");
    });
    if (!file.commit())
        throw fail();
}

} // namespace report
