#pragma once

#include <QString>

namespace sys {

/// The folder of the program: $DORVANE_PROGRAM_DIR when set, else the folder
/// of the running executable.
QString programFolder();
/// programFolder()/configuracoes: the grid layout files.
QString configFolder();
/// programFolder()/Relatorios: report templates and query files.
QString reportsFolder();

} // namespace sys
