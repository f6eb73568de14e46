#pragma once

#include <QString>
#include <QStringList>

namespace reports {

/// The lines of a query text file of the templates folder (UTF-8), blank
/// lines at its end left out. Throws sys::FileError naming the file when it
/// is missing or cannot be read.
QStringList queryFileLines(const QString &folder, const QString &fileName);

} // namespace reports
