#pragma once

#include <QString>

/// Runs a script through isql-fb, a process of its own, on the same shared
/// engine root as this process, and returns what it printed (headings off).
/// A failed run fails with isql's own text as fb::Error.
QString runIsql(const QString &database, const QString &script);
