#pragma once

#include "platform/report/model/Template.h"

#include <QByteArray>
#include <QString>

namespace report {

/// The .rtm file: our own XML (see docs/report-templates.md). Only values that
/// differ from a new object's defaults are written.
QByteArray writeTemplate(const Template &tpl);
/// The same, written to replace \a previous (the file as it stands): what
/// did not change keeps the previous file's attribute order and spelling, so
/// a change to one band changes only its lines.
QByteArray writeTemplate(const Template &tpl, const QByteArray &previous);

/// Reads the XML strictly: anything malformed, truncated, unknown or of a
/// newer format throws TemplateError naming \a fileName and the line.
Template parseTemplate(const QByteArray &xml, const QString &fileName);

/// Loads a template file. Throws TemplateError (also when it cannot be opened).
Template loadTemplate(const QString &path);

/// Saves through a temporary file renamed over the target, so a failure never
/// leaves half a file; the previous version stays beside it as "<name>.rtm.bak".
/// What did not change is written as the previous version had it.
/// Throws ReportError.
void saveTemplate(const Template &tpl, const QString &path);

/// The backup file saveTemplate keeps for \a path.
QString templateBackupPath(const QString &path);

} // namespace report
