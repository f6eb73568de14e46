/*
 * Reads a whole query file and cuts it into lines without their line ends.
 */
#include "reports/QueryFile.h"

#include "platform/system/FileError.h"

#include <QDir>
#include <QFile>

namespace reports {

QStringList queryFileLines(const QString &folder, const QString &fileName)
{
    const QString path = QDir(folder).filePath(fileName);
    QFile file(path);
    // Tested apart from opening so that a missing file gets a message of its own.
    if (!file.exists())
        throw sys::FileError(
            QStringLiteral("O arquivo de consulta \"%1\" não foi encontrado.").arg(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw sys::FileError(QStringLiteral("Não foi possível ler o arquivo de consulta \"%1\": %2")
                                 .arg(path, file.errorString()));
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    // "SELECT 1" followed by two line ends splits into three entries and leaves one. Blank lines
    // between others stay, and a wholly blank file gives an empty list.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace reports
