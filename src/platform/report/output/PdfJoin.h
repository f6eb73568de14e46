#pragma once

#include <QStringList>

class QIODevice;

namespace report {

/// Writes the pages of \a files, in that order, as one PDF into \a out,
/// leaving out the first page of each file when \a firstPagesAreGlyphs (the
/// page a part draws only to fill its font subsets in the same order as the
/// other parts). A font or picture that several files embed alike is
/// embedded once; every embedded font subset is named with the six-letter
/// tag readers expect ("ABCDEF+DejaVuSans"), made from its contents. The
/// first file's document information and metadata are the joined file's;
/// page contents are copied as they are, never inflated and deflated again.
/// Throws std::exception when a file cannot be read or \a out refuses.
void joinPdfFiles(const QStringList &files, QIODevice &out, bool firstPagesAreGlyphs);

} // namespace report
