#pragma once

#include <QStringList>

class QIODevice;

namespace report {

/// Writes the pages of \a files, in that order, as one PDF into \a out. The
/// first file's document information and metadata are the joined file's;
/// page contents are copied as they are, never inflated and deflated again.
/// Throws std::exception when a file cannot be read or \a out refuses.
void joinPdfFiles(const QStringList &files, QIODevice &out);

} // namespace report
