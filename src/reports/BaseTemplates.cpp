/*
 * Maps a paper and orientation to a base template's file name and resolves that name inside a
 * folder. The sized names live in one switch, and both the full list and the path lookup go
 * through it, so a changed name reaches both. Only the path lookup touches the disk.
 */
#include "reports/BaseTemplates.h"

#include <QDir>
#include <QFileInfo>

namespace reports {

QString baseTemplateFile(ModelPaper paper, report::Orientation orientation)
{
    const bool landscape = orientation == report::Orientation::Landscape;
    switch (paper) {
    case ModelPaper::A4:
        return landscape ? QStringLiteral("RELPADRAO A4 PAISAGEM D6.rtm")
                         : QStringLiteral("RELPADRAO A4 D6.rtm");
    case ModelPaper::Continuo:
        return landscape ? QStringLiteral("RELPADRAO CONTINUO PAISAGEM D6.rtm")
                         : QStringLiteral("RELPADRAO CONTINUO D6.rtm");
    case ModelPaper::Razao:
        // Both orientations give this name, so baseTemplateFiles() asks for this paper once and
        // its list holds no duplicate.
        return QStringLiteral("RELPADRAO CONTINUO RAZAO D6.rtm");
    }
    return fallbackBaseTemplateFile();
}

QString fallbackBaseTemplateFile()
{
    return QStringLiteral("RELPADRAO.rtm");
}

QStringList baseTemplateFiles()
{
    QStringList files;
    for (const ModelPaper paper : {ModelPaper::A4, ModelPaper::Continuo}) {
        for (const auto orientation : {report::Orientation::Portrait,
                                       report::Orientation::Landscape})
            files << baseTemplateFile(paper, orientation);
    }
    files << baseTemplateFile(ModelPaper::Razao, report::Orientation::Portrait)
          << fallbackBaseTemplateFile();
    return files;
}

QString baseTemplatePath(const QString &folder, ModelPaper paper,
                         report::Orientation orientation)
{
    const QDir dir(folder);
    const QString path = dir.filePath(baseTemplateFile(paper, orientation));
    if (QFileInfo::exists(path))
        return path;
    // The fallback's own existence is not checked, so the caller may receive the path of a missing
    // file.
    return dir.filePath(fallbackBaseTemplateFile());
}

} // namespace reports
