#include "Screenshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

QString saveScreenshot(QWidget *widget, const QString &name)
{
    const QDir folder(QStringLiteral(DORVANE_SCREENSHOT_DIR));
    if (!folder.mkpath(QStringLiteral(".")))
        return {};
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    // Pending layout requests place headers and scroll bars before the grab.
    QCoreApplication::sendPostedEvents();
    return widget->grab().save(path, "PNG") ? path : QString();
}
