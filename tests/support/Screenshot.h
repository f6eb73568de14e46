#pragma once

#include <QString>

class QWidget;

/// Saves widget->grab() as <name>.png in DORVANE_SCREENSHOT_DIR (created when
/// missing) and returns the file's path; empty when it could not be written.
QString saveScreenshot(QWidget *widget, const QString &name);
