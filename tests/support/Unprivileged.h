#pragma once

#include <QString>

#include <functional>

/// Runs \a work as a user without rights on this user's private files and
/// returns its result: when the test runs as root (who may read anything) in
/// a child process switched to the user "nobody", else in place. The files
/// \a work touches must lie in folders that user may enter.
QString runUnprivileged(const std::function<QString()> &work);
