/*
 * Remembers where a window stood, in the INI file under the name from formName(), and brings it
 * back inside a screen. keepWindowGeometry() drives both directions: before a show it reads the
 * stored numbers, applies the size and lets fitOnScreen() limit size and place; before a hide it
 * writes them. Nothing is cached here, so each read or write builds its own IniFile. A form with
 * no usable name is neither read nor written, yet is still fitted to the screen.
 */
#include "platform/ui/WindowPosition.h"

#include "platform/system/IniFile.h"
#include "platform/ui/Dialogs.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace ui {

namespace {

const QString kTop = QStringLiteral("TOPO");
const QString kLeft = QStringLiteral("MARGEM");
const QString kWidth = QStringLiteral("LARGURA");
const QString kHeight = QStringLiteral("ALTURA");

// An entry that is not a whole number becomes nullopt, so it cannot be confused with a stored 0,
// which is a valid coordinate.
std::optional<int> readNumber(const sys::IniFile &ini, const QString &section,
                              const QString &key)
{
    bool ok = false;
    const int value = ini.readString(section, key).trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

StoredGeometry readWindowGeometry(const QString &formName)
{
    StoredGeometry stored;
    if (formName.isEmpty())
        return stored;
    const sys::IniFile ini(sys::iniFilePath());
    const auto top = readNumber(ini, kTop, formName);
    const auto left = readNumber(ini, kLeft, formName);
    if (top && left)
        stored.position = QPoint(*left, *top);
    const auto width = readNumber(ini, kWidth, formName);
    const auto height = readNumber(ini, kHeight, formName);
    // A zero or negative size is dropped, while negative coordinates are kept: a screen left of
    // the main one has them.
    if (width && height && *width > 0 && *height > 0)
        stored.size = QSize(*width, *height);
    return stored;
}

void writeWindowGeometry(const QString &formName, const QWidget *window, bool withSize)
{
    if (formName.isEmpty())
        return;
    sys::IniFile ini(sys::iniFilePath());
    try {
        // The installation makes the folder; a folder gone stays gone.
        const QString folder = QFileInfo(ini.path()).absolutePath();
        if (!QFileInfo(folder).isDir()) {
            throw sys::FileError(QStringLiteral("A pasta %1 do arquivo de configuração não "
                                                "existe.")
                                     .arg(folder));
        }
        // y() and x() include the frame, as move() does, so saving and restoring does not shift
        // the window.
        ini.writeInt(kTop, formName, window->y());
        ini.writeInt(kLeft, formName, window->x());
        if (withSize) {
            ini.writeInt(kWidth, formName, window->width());
            ini.writeInt(kHeight, formName, window->height());
        }
    } catch (const sys::FileError &error) {
        throw sys::FileError(QStringLiteral("A posição da janela %1 não foi gravada. %2")
                                 .arg(formName, error.message()));
    }
}

void restoreWindowGeometry(QWidget *window, const QString &formName,
                           const std::optional<QPoint> &fallback, bool withSize)
{
    const StoredGeometry stored = readWindowGeometry(formName);
    // Must come before fitOnScreen(): resize() marks the window WA_Resized, which makes the stored
    // size the one that is checked.
    if (withSize && stored.size)
        window->resize(*stored.size);
    fitOnScreen(window, stored.position ? stored.position : fallback);
}

QMargins expectedFrame(const QWidget *window)
{
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return {};
    if (const QWindow *handle = window->windowHandle()) {
        const QMargins known = handle->frameMargins();
        if (!known.isNull())
            return known;
    }
    // Before its first show the window system has not said: a common title bar.
    return {4, 32, 4, 4};
}

QScreen *screenFor(const QWidget *window, const std::optional<QPoint> &place)
{
    // screenAt() gives null for a point on no screen, such as one on a monitor since unplugged,
    // and the parent's screen is then used.
    QScreen *screen = place ? QGuiApplication::screenAt(*place) : nullptr;
    if (!screen && window->parentWidget())
        screen = window->parentWidget()->window()->screen();
    return screen ? screen : window->screen();
}

void fitOnScreen(QWidget *window, const std::optional<QPoint> &place)
{
    const QScreen *screen = screenFor(window, place);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = expectedFrame(window);
    // With 1920x1040 available and a frame of 4, 32, 4, 4, the content may take 1912x1004.
    const QSize room = area.size().shrunkBy(frame);
    // A window never sized by hand takes its layout's size when it shows.
    const QSize wanted = window->testAttribute(Qt::WA_Resized)
                             ? window->size()
                             : window->sizeHint().expandedTo(window->minimumSizeHint());
    if (wanted.width() > room.width() || wanted.height() > room.height())
        window->resize(wanted.boundedTo(room));
    if (!place)
        return;
    // A place kept from a larger screen, or one no longer there, comes back
    // inside this one: frame and all.
    const QSize outer =
        (window->testAttribute(Qt::WA_Resized) ? window->size() : wanted.boundedTo(room))
            .grownBy(frame);
    // The inner max keeps the upper bound from falling below the lower, which std::clamp requires.
    // With an area from 0 to 1920 and an outer width of 808, a stored x of 2500 becomes 1112.
    const int x = std::clamp(place->x(), area.left(),
                             std::max(area.left(), area.left() + area.width() - outer.width()));
    const int y = std::clamp(place->y(), area.top(),
                             std::max(area.top(), area.top() + area.height() - outer.height()));
    window->move(x, y);
}

QString formName(const QWidget *form)
{
    if (!form->objectName().isEmpty())
        return form->objectName();
    const QString className = QString::fromLatin1(form->metaObject()->className());
    if (className.startsWith(QLatin1String("TF")))
        return className.mid(1);
    return {};
}

void keepWindowGeometry(QWidget *window, bool visible,
                        const std::function<std::optional<QPoint>()> &fallback, bool withSize)
{
    // Only a real change acts, so the call must come before the base setVisible() alters
    // isVisible(). The fallback is called on every such show, even when a place is stored.
    if (visible && !window->isVisible())
        restoreWindowGeometry(window, formName(window), fallback(), withSize);
    else if (!visible && window->isVisible())
        guardedQuietly([&] { writeWindowGeometry(formName(window), window, withSize); });
}

} // namespace ui
