#pragma once

#include "platform/data/DatasetModel.h"

#include <QString>
#include <QVector>

#include <optional>

namespace ui {

/// A grid's column layout as text, one column per line "FIELD;WIDTH;TITLE" in
/// display order; the title is the rest of the line, so it may hold ";".
QString formatGridLayout(const QVector<data::GridColumn> &columns);
/// Lines that do not parse are skipped.
QVector<data::GridColumn> parseGridLayout(const QString &text);

/// Writes the layout file (UTF-8), creating its folder; throws sys::FileError.
void writeGridLayout(const QString &path, const QVector<data::GridColumn> &columns);
/// nullopt when the file is missing or unreadable.
std::optional<QVector<data::GridColumn>> readGridLayout(const QString &path);

/// sys::configFolder()/<form><grid><suffix>, e.g. "FPesqOsGrid.txt".
QString gridLayoutPath(const QString &formName, const QString &gridName,
                       const QString &suffix = QStringLiteral(".txt"));

} // namespace ui
