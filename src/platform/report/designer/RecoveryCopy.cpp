/*
 * Keeps a second file with a template's unsaved work, at a path worked out once from the
 * template's own path. The methods hold no other state: they ask the disk each time, so a copy
 * left by an earlier run is found again by the same path.
 */
#include "platform/report/designer/RecoveryCopy.h"

#include "platform/report/ReportError.h"
#include "platform/report/designer/DesignerSettings.h"
#include "platform/report/format/TemplateFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace report {

// The path is made absolute first, so a relative and a full path to one file lead to the same
// copy. "Vendas.rtm" becomes "Vendas-", ten hex digits of the hash and ".rtm".
RecoveryCopy::RecoveryCopy(const QString &templatePath)
    : m_templatePath(QFileInfo(templatePath).absoluteFilePath())
{
    // Two templates of the same name in different folders get copies of their own.
    const QByteArray hash = QCryptographicHash::hash(m_templatePath.toUtf8(),
                                                     QCryptographicHash::Sha1)
                                    .toHex()
                                    .left(10);
    const QString folder = QFileInfo(DesignerSettings::filePath()).absolutePath()
                           + QStringLiteral("/Recuperacao");
    m_path = QStringLiteral("%1/%2-%3.rtm")
                     .arg(folder, QFileInfo(m_templatePath).completeBaseName(),
                          QString::fromLatin1(hash));
}

bool RecoveryCopy::exists() const
{
    return QFileInfo::exists(m_path);
}

bool RecoveryCopy::isNewerThanTemplate() const
{
    const QFileInfo copy(m_path);
    if (!copy.exists())
        return false;
    const QFileInfo original(m_templatePath);
    // A missing template counts as older, so its copy can still be recovered.
    return !original.exists() || copy.lastModified() > original.lastModified();
}

QDateTime RecoveryCopy::writtenAt() const
{
    return QFileInfo(m_path).lastModified();
}

void RecoveryCopy::write(const Template &tpl) const
{
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath())) {
        throw ReportError(QStringLiteral("Não foi possível criar a pasta da cópia de "
                                         "recuperação \"%1\".")
                                  .arg(QFileInfo(m_path).absolutePath()));
    }
    // QSaveFile replaces the old copy on commit(), so a failed write leaves the previous one
    // whole.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(writeTemplate(tpl)) < 0 || !file.commit()) {
        throw ReportError(QStringLiteral("Não foi possível gravar a cópia de recuperação "
                                         "\"%1\" (%2).")
                                  .arg(m_path, file.errorString()));
    }
}

Template RecoveryCopy::read() const
{
    return loadTemplate(m_path);
}

void RecoveryCopy::remove() const
{
    QFile::remove(m_path);
}

} // namespace report
