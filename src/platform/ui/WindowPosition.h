#pragma once

#include <QMargins>
#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class QScreen;
class QWidget;

namespace ui {

/// A window's place as kept in the INI file: sections "TOPO" and "MARGEM" (top
/// and left) and, for sizeable windows, "LARGURA" and "ALTURA"; the key is the
/// form's name.
struct StoredGeometry
{
    std::optional<QPoint> position; ///< only when both top and left are stored
    std::optional<QSize> size;      ///< only when both width and height are stored
};

StoredGeometry readWindowGeometry(const QString &formName);
/// Throws sys::FileError when the INI file cannot be written or its folder is
/// missing (window places never create it).
void writeWindowGeometry(const QString &formName, const QWidget *window, bool withSize);

/// Moves \a window to its stored position, or to \a fallback when none is
/// stored (no fallback: Qt places it); sizes it when \a withSize and stored.
/// Either way it then fits on the screen (fitOnScreen()).
void restoreWindowGeometry(QWidget *window, const QString &formName,
                           const std::optional<QPoint> &fallback, bool withSize);

/// The screen a window opens on: the one of \a place, else its parent's,
/// else its own.
QScreen *screenFor(const QWidget *window, const std::optional<QPoint> &place);

/// Makes \a window no larger than the available area of its screen (the
/// screen of \a place, else of its parent, else its own), frame included, and
/// moves it to \a place brought inside that area; without a place the window
/// system places it.
void fitOnScreen(QWidget *window, const std::optional<QPoint> &place);

/// The frame the window system puts around \a window: none for a window
/// without one, what it reported once shown, else a usual title bar.
QMargins expectedFrame(const QWidget *window);

/// For a form's setVisible(): restores the stored place (or \a fallback's) as the
/// window is about to show and saves it as the window hides; a place that
/// cannot be saved is reported on standard error.
void keepWindowGeometry(QWidget *window, bool visible,
                        const std::function<std::optional<QPoint>()> &fallback, bool withSize);

/// The name a form is remembered by: its objectName, else its class name
/// without the leading "T" for classes named "TF..." (TFPesqOs -> FPesqOs).
QString formName(const QWidget *form);

} // namespace ui
