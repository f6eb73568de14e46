#pragma once

#include "platform/report/model/PageSetup.h"

#include <QString>
#include <QStringList>

namespace reports {

/// The paper a new model is made for ("Tamanho" of the new-model dialog).
enum class ModelPaper { A4, Continuo, Razao };

/// The base template of a new model for the paper and orientation; the
/// ledger form ("Razão") has one base whatever the orientation.
QString baseTemplateFile(ModelPaper paper, report::Orientation orientation);

/// The base used when the one of the paper and orientation is not in the
/// templates folder.
QString fallbackBaseTemplateFile();

/// Every base template, the fallback last.
QStringList baseTemplateFiles();

/// The base template's path in \a folder for the paper and orientation, or
/// the fallback's when that one is missing.
QString baseTemplatePath(const QString &folder, ModelPaper paper,
                         report::Orientation orientation);

} // namespace reports
