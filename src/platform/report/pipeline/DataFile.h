#pragma once

#include "platform/report/pipeline/MemoryPipeline.h"

#include <memory>

namespace report {

/// Reads a data file into a pipeline: text separated by tabs or by ";" (the
/// first line says which), its first line naming the columns, each with an
/// optional type after a colon: "CODIGO:i" a whole number, "VALOR:f" a number
/// (point or comma decimals), "DATA:d" a date (yyyy-mm-dd or dd/mm/yyyy),
/// "TEXTO:s" a text (the default) or ":t" a long text, "LOGO:b" a file (beside
/// the data file unless the path is absolute) whose bytes are the value. A
/// value "\N" is null, "\n" inside a value a line break; values in double
/// quotes may hold the separator, quotes doubled and line breaks, as
/// spreadsheets write them. UTF-8 (with or without a byte-order mark), or
/// Latin-1 when the bytes are not UTF-8.
///
/// Throws ReportError naming the file, the line and the column.
std::unique_ptr<MemoryPipeline> readDataFile(const QString &userName, const QString &path);

} // namespace report
