/*
 * Turns grid columns into lines of text and back, and keeps that text in a file. Writing goes
 * through formatGridLayout() and throws on failure; reading goes through parseGridLayout() and
 * drops bad lines instead.
 */
#include "platform/ui/GridLayout.h"

#include "platform/system/IniFile.h"
#include "platform/system/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace ui {

QString formatGridLayout(const QVector<data::GridColumn> &columns)
{
    QString text;
    for (const data::GridColumn &column : columns) {
        QString title = column.title;
        // A line break in a title would split its record in two.
        title.replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('\r'));
        // The title is filled in last, so a "%1" inside it is not taken for a place marker.
        text += QStringLiteral("%1;%2;%3\n").arg(column.fieldName).arg(column.width).arg(title);
    }
    return text;
}

QVector<data::GridColumn> parseGridLayout(const QString &text)
{
    QVector<data::GridColumn> columns;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const int first = line.indexOf(QLatin1Char(';'));
        // In "NOME;80;Nome; social" the separators are at 4 and 7, so the width is "80" and the
        // title "Nome; social".
        const int second = first < 0 ? -1 : line.indexOf(QLatin1Char(';'), first + 1);
        if (second < 0)
            continue;
        bool ok = false;
        data::GridColumn column;
        column.fieldName = line.left(first).trimmed();
        column.width = line.mid(first + 1, second - first - 1).trimmed().toInt(&ok);
        column.title = line.mid(second + 1);
        if (ok && !column.fieldName.isEmpty())
            columns.append(column);
    }
    return columns;
}

void writeGridLayout(const QString &path, const QVector<data::GridColumn> &columns)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The data goes to a temporary file that replaces the old layout on commit(), so a failed
    // write leaves the old one in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(formatGridLayout(columns).toUtf8()) < 0
        || !file.commit()) {
        throw sys::FileError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                                 .arg(path, file.errorString()));
    }
}

std::optional<QVector<data::GridColumn>> readGridLayout(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // An empty file gives an empty list, not nullopt.
    return parseGridLayout(QString::fromUtf8(file.readAll()));
}

QString gridLayoutPath(const QString &formName, const QString &gridName, const QString &suffix)
{
    return QDir(sys::configFolder()).filePath(formName + gridName + suffix);
}

} // namespace ui
