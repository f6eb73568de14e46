#pragma once

#include <QColor>
#include <QIcon>

#include <functional>

class QPainter;

namespace ui {

/// The colours of the pictures the program draws for its buttons.
namespace iconColour {
inline QColor ink() { return {0x1F, 0x4E, 0x79}; }
inline QColor accent() { return {0x2E, 0x86, 0xC1}; }
inline QColor light() { return {0xED, 0xF4, 0xFC}; }
} // namespace iconColour

/// A picture of \a size pixels that \a draw paints on a square of \a design
/// units, antialiased, with an ink pen of \a penWidth units.
QIcon drawnIcon(int size, qreal design, qreal penWidth,
                const std::function<void(QPainter &)> &draw);

} // namespace ui
