/*
 * Reads back just enough of an .xlsx file for tests to check cells, number formats, filter, frozen
 * pane and sheet names. The file is a zip of XML parts, so each part is extracted by the unzip
 * program and parsed as a stream. read() loads the styles first, because a cell carries only an
 * index into them. No error is raised for a part that cannot be extracted: its output is empty,
 * and so is what is read from it.
 */
#include "XlsxProbe.h"

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace xlsxprobe {

namespace {

QByteArray member(const QString &xlsx, const QString &name)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, name});
    unzip.waitForFinished(120000);
    return unzip.readAllStandardOutput();
}

/// Style index to number format code: cellXfs point at numFmts or at the
/// built-in codes (0 General, 14 a date...).
std::vector<QString> cellFormats(const QString &xlsx)
{
    QXmlStreamReader xml(member(xlsx, QStringLiteral("xl/styles.xml")));
    // Built-in formats have no numFmt element, so 14 is entered by hand. Other ids without one, 0
    // included, yield an empty code: xf entries with ids 0, 14 and 164, the last declared as
    // "0.00", give "", "m/d/yyyy" and "0.00".
    std::map<int, QString> codes{{14, QStringLiteral("m/d/yyyy")}};
    std::vector<QString> formats;
    bool inCellXfs = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("numFmt")) {
            codes[xml.attributes().value(QStringLiteral("numFmtId")).toInt()] =
                    xml.attributes().value(QStringLiteral("formatCode")).toString();
        } else if (xml.name() == QLatin1String("cellXfs")) {
            // Set at the opening tag and cleared at the closing one, because xf elements also
            // occur in cellStyleXfs, which would shift the indexes.
            inCellXfs = xml.isStartElement();
        } else if (inCellXfs && xml.isStartElement() && xml.name() == QLatin1String("xf")) {
            formats.push_back(codes[xml.attributes().value(QStringLiteral("numFmtId")).toInt()]);
        }
    }
    return formats;
}

} // namespace

Sheet read(const QString &xlsx, int index)
{
    const std::vector<QString> formats = cellFormats(xlsx);
    // The index is the number in the part's name, starting at 1 by convention; it is not looked up
    // in the workbook's sheet list.
    QXmlStreamReader xml(member(xlsx, QStringLiteral("xl/worksheets/sheet%1.xml").arg(index)));
    Sheet sheet;
    Cell cell;
    QString column;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            // Stored at the closing tag, once the value inside the cell has been read.
            if (xml.isEndElement() && xml.name() == QLatin1String("c"))
                sheet.rows.back()[column] = cell;
            continue;
        }
        const auto name = xml.name();
        const QXmlStreamAttributes attributes = xml.attributes();
        if (name == QLatin1String("row")) {
            sheet.rows.emplace_back();
        } else if (name == QLatin1String("c")) {
            // Keeps the letters of the reference as the key, so "AB12" becomes "AB".
            column = attributes.value(QStringLiteral("r")).toString().remove(
                    QRegularExpression(QStringLiteral("[0-9]")));
            const QString type = attributes.value(QStringLiteral("t")).toString();
            cell = Cell();
            // Both ways of writing text directly become "s", and a cell without a type is a
            // number, "n"; other types stay as written.
            cell.type = type == QLatin1String("inlineStr") || type == QLatin1String("str")
                                ? QStringLiteral("s")
                                : type.isEmpty() ? QStringLiteral("n") : type;
            const int style = attributes.value(QStringLiteral("s")).toInt();
            // Style 0 and indexes beyond the list leave the format empty.
            if (style > 0 && style < int(formats.size()))
                cell.format = formats[size_t(style)];
        } else if (name == QLatin1String("v") || name == QLatin1String("t")) {
            // Appends, because text split into several runs has one t element for each.
            cell.value += xml.readElementText();
        } else if (name == QLatin1String("autoFilter")) {
            sheet.autoFilter = attributes.value(QStringLiteral("ref")).toString();
        } else if (name == QLatin1String("pane")) {
            sheet.frozen = attributes.value(QStringLiteral("topLeftCell")).toString();
        }
    }
    return sheet;
}

QStringList sheetNames(const QString &xlsx)
{
    QXmlStreamReader xml(member(xlsx, QStringLiteral("xl/workbook.xml")));
    QStringList names;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("sheet"))
            names << xml.attributes().value(QStringLiteral("name")).toString();
    }
    return names;
}

} // namespace xlsxprobe
