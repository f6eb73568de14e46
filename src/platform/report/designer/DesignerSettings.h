#pragma once

#include <QByteArray>
#include <QString>

namespace report {

/// The designer's preferences, kept for the user in "RBuilder.ini" in the
/// user's configuration folder (beside the suite's own INI file).
struct DesignerSettings
{
    double gridStep = 1.0; ///< millimetres
    bool gridVisible = true;
    bool snap = true;
    double zoom = 1.0;
    QByteArray panels;   ///< the docks' places (QMainWindow::saveState)
    QByteArray geometry; ///< the window's place (QWidget::saveGeometry)

    static QString filePath();
    /// The stored preferences; defaults for what is missing or unreadable.
    static DesignerSettings load();
    /// Throws sys::FileError when the file cannot be written.
    void save() const;
};

} // namespace report
