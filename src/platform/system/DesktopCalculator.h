#pragma once

#include <QString>
#include <QStringList>

namespace sys {

/// The calculator programs of the usual desktops, in the order they are tried.
QStringList knownCalculators();

/// The first known calculator found on PATH; empty when none is installed.
QString findDesktopCalculator();

/// Starts the desktop's calculator, detached; false when none is installed or
/// it did not start.
bool startDesktopCalculator();

} // namespace sys
