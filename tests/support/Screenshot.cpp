#include "Screenshot.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

QString saveScreenshot(QWidget *widget, const QString &name)
{
    const QDir folder(QStringLiteral(DORVANE_SCREENSHOT_DIR));
    if (!folder.mkpath(QStringLiteral(".")))
        return {};
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    return widget->grab().save(path, "PNG") ? path : QString();
}
