#pragma once

#include <QString>

namespace reports {

/// Room of RELATORIOS.NOME.
constexpr int kModelNameLength = 70;

/// Why a name typed for a model cannot be the base name of its template file
/// in the templates folder, in Portuguese; empty when it can. The name is
/// taken as given: trim it first.
QString modelNameProblem(const QString &name, int maxLength = kModelNameLength);

} // namespace reports
