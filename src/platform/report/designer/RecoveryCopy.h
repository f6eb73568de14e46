#pragma once

#include "platform/report/model/Template.h"

#include <QDateTime>
#include <QString>

namespace report {

/// The copy of a template's unsaved work that the designer writes every
/// minute or so, so a crash loses no more than that. It lives in the
/// "Recuperacao" folder beside the designer's preferences, named after the
/// template and its full path; saving or discarding the work removes it.
class RecoveryCopy
{
public:
    explicit RecoveryCopy(const QString &templatePath);

    QString path() const { return m_path; }
    bool exists() const;
    /// True when there is a copy written after the template file was last saved.
    bool isNewerThanTemplate() const;
    QDateTime writtenAt() const;

    /// Throws ReportError when it cannot be written.
    void write(const Template &tpl) const;
    /// Throws TemplateError when the copy cannot be read.
    Template read() const;
    void remove() const;

private:
    QString m_templatePath;
    QString m_path;
};

} // namespace report
