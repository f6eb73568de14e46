#pragma once

#include <QString>

namespace reports {

/// The printer a print dialog with two fixed templates prints for: the
/// dot-matrix one or any other.
enum class PrinterKind { Matricial, Outros };

/// The print dialogs' settings file, Configuracoes.Ini in the program's
/// configuration folder (beside the grid layouts).
QString printerSettingsPath();

/// The choice kept for the form (key = its component name in the section
/// "IMPRESSORAS"): "M" is the dot-matrix printer; any other value, none or a
/// file that cannot be read is "Outros".
PrinterKind readPrinterChoice(const QString &formName);

/// Keeps "M" or "O" for the form; every other byte of the file stays.
/// Throws sys::FileError.
void writePrinterChoice(const QString &formName, PrinterKind kind);

} // namespace reports
