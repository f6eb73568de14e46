/*
 * Writes a report's table as an XLSX workbook through libxlsxwriter. exportXlsx creates a
 * temporary file beside the target, lets Workbook fill it, closes it and renames it over the
 * target. Workbook takes its rows from SheetLayout, its number formats from SheetValues, and opens
 * another sheet when one is full. The library runs in constant memory mode, so rows must be
 * written from the top down: the heading first, then each record, with no return to an earlier
 * row.
 */
#include "platform/report/output/SheetExport.h"

#include "platform/data/FieldValue.h"
#include "platform/report/ReportError.h"
#include "platform/report/document/ReportDocument.h"
#include "platform/report/output/SheetLayout.h"
#include "platform/report/output/SheetValues.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <cmath>
#include <filesystem>

namespace report {

namespace {

constexpr int kMaxCellText = 32767;          // Excel keeps no more in a cell
constexpr double kExactIntegers = 9007199254740992.0; // 2^53: a double holds each below it

ReportError cannotWrite(const QString &path)
{
    return ReportError(QStringLiteral("Não foi possível gravar a planilha \"%1\".")
                               .arg(QFileInfo(path).absoluteFilePath()));
}

/// One workbook being written: its sheets (a new one past Excel's last row)
/// and the cell formats it made, one per number format and weight.
class Workbook
{
public:
    // Neither pointer nor layout is owned here: exportXlsx closes the workbook after write(), and
    // the layout must live until then.
    Workbook(lxw_workbook *workbook, const SheetLayout &layout)
        : m_workbook(workbook)
        , m_layout(layout)
    {}

    void write(const ReportTable &table)
    {
        // Added before any record is seen, so a report without rows still gets a sheet with its
        // columns.
        addSheet();
        m_layout.forEachRow([&](const TableRecord &record, const std::vector<int> &slots) {
            // Rows count from 0, so the last one allowed is LXW_ROW_MAX - 1; the record in hand
            // goes to the new sheet.
            if (m_row >= LXW_ROW_MAX)
                addSheet();
            const std::vector<int> &fields = table.bandFields[size_t(record.band)];
            for (size_t column = 0; column < slots.size(); ++column) {
                const int slot = slots[column];
                if (slot < 0)
                    continue;
                // A slot counts within the record's band: it picks both the value and, through the
                // band's list, the field that describes it.
                const TableField &field = table.fields[size_t(fields[size_t(slot)])];
                writeCell(lxw_col_t(column), record.values[size_t(slot)], field);
            }
            // The row advances even when all its values were null, which leaves a blank row in the
            // band's place.
            ++m_row;
        });
        finishSheet();
    }

private:
    void addSheet()
    {
        // The old sheet must be finished while m_sheet and m_row still speak of it.
        if (m_sheet)
            finishSheet();
        ++m_sheets;
        // Sheet names must differ within a workbook: the first has no number, the next is
        // "Relatório 2".
        const QByteArray name = m_sheets == 1 ? QByteArrayLiteral("Relatório")
                                              : QStringLiteral("Relatório %1")
                                                        .arg(m_sheets)
                                                        .toUtf8();
        m_sheet = workbook_add_worksheet(m_workbook, name.constData());
        m_row = 0;
        const std::vector<SheetColumn> &columns = m_layout.columns();
        for (size_t c = 0; c < columns.size(); ++c) {
            // A field of 38 mm gets 38 / 1.9 = 20 characters; one of 190 mm would get 100 and is
            // held to 60. A long caption can widen a column, but only up to the same limit.
            double width = columns[c].width / 1.9; // millimetres to Excel's character widths
            if (m_layout.hasHeading())
                width = std::max(width, columns[c].caption.size() + 2.0);
            worksheet_set_column(m_sheet, lxw_col_t(c), lxw_col_t(c),
                                 std::clamp(width, 6.0, 60.0), nullptr);
        }
        if (!m_layout.hasHeading())
            return;
        for (size_t c = 0; c < columns.size(); ++c) {
            const QByteArray caption = columns[c].caption.toUtf8();
            worksheet_write_string(m_sheet, 0, lxw_col_t(c), caption.constData(),
                                   format(QString(), true));
        }
        // Keeps the heading row in view while the data scrolls; data then starts at row 1.
        worksheet_freeze_panes(m_sheet, 1, 0);
        m_row = 1;
    }

    void finishSheet()
    {
        // m_row is the next free row, so more than 1 means there is data under the heading. With
        // 10 records it is 11, and the filter covers rows 0 to 10.
        if (m_layout.hasHeading() && m_row > 1 && !m_layout.columns().empty()) {
            worksheet_autofilter(m_sheet, 0, 0, m_row - 1,
                                 lxw_col_t(m_layout.columns().size() - 1));
        }
    }

    lxw_format *format(const QString &numberFormat, bool bold)
    {
        // The weight is part of the key, so "0.00" in bold and in normal weight are two formats.
        const QString key = numberFormat + (bold ? QStringLiteral("\n1") : QStringLiteral("\n0"));
        auto it = m_formats.constFind(key);
        if (it != m_formats.constEnd())
            return *it;
        // Null stands for the default cell format. It is stored like the others, and the search
        // above tells a stored null from a missing key.
        lxw_format *made = nullptr;
        if (!numberFormat.isEmpty() || bold) {
            made = workbook_add_format(m_workbook);
            if (!numberFormat.isEmpty())
                format_set_num_format(made, numberFormat.toUtf8().constData());
            if (bold)
                format_set_bold(made);
        }
        m_formats.insert(key, made);
        return made;
    }

    void writeText(lxw_col_t column, const QString &text, lxw_format *cellFormat)
    {
        if (text.isEmpty())
            return;
        // The cut is made on the QString, before the conversion to UTF-8, so accented letters do
        // not use up the limit twice and no byte sequence is split by a cut in bytes.
        worksheet_write_string(m_sheet, m_row, column, text.left(kMaxCellText).toUtf8().constData(),
                               cellFormat);
    }

    void writeCell(lxw_col_t column, const QVariant &value, const TableField &field)
    {
        if (value.isNull())
            return;
        const int type = value.metaType().id();
        if (type == QMetaType::QByteArray) // a picture has no cell
            return;
        // The format depends on the value as well as on the field: with "##0.##", 3 takes "##0"
        // and 3.5 takes "##0.##", so one column can use several formats.
        lxw_format *cellFormat = format(excelFormat(field.format, value), field.bold);
        if (type == QMetaType::QDate || type == QMetaType::QDateTime
            || type == QMetaType::QTime) {
            const QDateTime moment = type == QMetaType::QDate ? value.toDate().startOfDay()
                                     : type == QMetaType::QTime
                                             ? QDateTime(QDate(), value.toTime())
                                             : value.toDateTime();
            const QDate date = moment.date();
            // Excel's calendar starts in 1900: an older date goes as the text printed.
            if (date.isValid() && date.year() < 1900) {
                writeText(column, value.toDate().toString(QStringLiteral("dd/MM/yyyy")), nullptr);
                return;
            }
            const QTime time = moment.time();
            // A plain time has no valid date and goes with year, month and day 0, which the
            // library stores as a fraction of a day: 06:00 is 0.25. Milliseconds travel in the
            // seconds: 5 s and 250 ms make 5.25.
            lxw_datetime stamp{date.isValid() ? date.year() : 0, date.isValid() ? date.month() : 0,
                               date.isValid() ? date.day() : 0, time.hour(), time.minute(),
                               time.second() + time.msec() / 1000.0};
            worksheet_write_datetime(m_sheet, m_row, column, &stamp, cellFormat);
            return;
        }
        // Tested before the numbers, so a yes or no value becomes a boolean cell whatever
        // isNumberVariant says of it.
        if (type == QMetaType::Bool) {
            worksheet_write_boolean(m_sheet, m_row, column, value.toBool(), cellFormat);
            return;
        }
        if (data::value::isNumberVariant(value)) {
            const double number = value.toDouble();
            // A value a double cannot hold exactly keeps every digit as text.
            if (!std::isfinite(number)
                || (data::value::isIntegralVariant(value) && std::fabs(number) > kExactIntegers)) {
                // No cell format is passed, as a number format means nothing for text.
                writeText(column, value.toString(), nullptr);
                return;
            }
            worksheet_write_number(m_sheet, m_row, column, number, cellFormat);
            return;
        }
        writeText(column, value.toString(), field.bold ? format(QString(), true) : nullptr);
    }

    lxw_workbook *m_workbook;
    const SheetLayout &m_layout;
    lxw_worksheet *m_sheet = nullptr;
    // The next row to write in the current sheet, counted from 0.
    lxw_row_t m_row = 0;
    int m_sheets = 0;
    // The formats belong to the workbook, which frees them when it is closed; the pointers are of
    // no use after that.
    QHash<QString, lxw_format *> m_formats;
};

} // namespace

void exportXlsx(const ReportDocument &document, const QString &path, SheetContent content)
{
    // Checked before a file is made, so this refusal touches nothing on disk.
    if (!document.hasTable())
        throw ReportError(QStringLiteral("O relatório foi montado sem os valores da planilha."));
    // Written beside the chosen file and renamed over it only when whole: a
    // failure leaves what was there before.
    const QFileInfo target(path);
    // The same folder keeps the rename within one file system, where it need not copy the
    // contents.
    QTemporaryFile part(target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX")
                                                              .arg(target.fileName())));
    if (!part.open())
        throw cannotWrite(path);
    // Opening was needed only to create the file under a unique name; the library opens it again
    // by that name. Until auto-removal is turned off, every throw below also deletes it.
    part.close();
    const QByteArray partName = QFile::encodeName(part.fileName());
    lxw_workbook_options options{};
    // Rows go to the file as they are written, so memory stays flat on long reports.
    options.constant_memory = LXW_TRUE;
    lxw_workbook *workbook = workbook_new_opt(partName.constData(), &options);
    if (!workbook)
        throw cannotWrite(path);
    const SheetLayout layout(document.table(), content);
    Workbook(workbook, layout).write(document.table());
    // Closing completes the workbook file, so late write errors show up here. It also frees the
    // workbook, even when it fails, so the pointer must not be used again.
    if (workbook_close(workbook) != LXW_NO_ERROR)
        throw cannotWrite(path);
    // A temporary file is the owner's alone; a spreadsheet is read by others too.
    part.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                        | QFileDevice::ReadOther);
    // With an error_code the rename reports failure instead of throwing filesystem_error, and
    // callers get the ReportError they expect.
    std::error_code error;
    std::filesystem::rename(partName.constData(), QFile::encodeName(target.absoluteFilePath())
                                                          .constData(),
                            error);
    if (error)
        throw cannotWrite(path);
    // Only after the rename: the file now bears the target's name, and nothing is left to delete
    // under the temporary one.
    part.setAutoRemove(false);
}

} // namespace report
