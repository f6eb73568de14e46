#pragma once

#include <QString>

#include <functional>

namespace fb { class Attachment; }

namespace dbscript {

/// Thrown when SIGINT or SIGTERM stopped a build; nothing of it is left.
struct BuildInterrupted
{
    int signal = 0;
};

/// Builds a new database file at \a target all or nothing: \a fill runs on a
/// temporary file beside it, which is renamed into place only when complete.
/// A failure, or SIGINT or SIGTERM (BuildInterrupted), removes the temporary
/// file; a target that exists, even one appearing meanwhile, is never
/// replaced. Throws fb::Error with a Portuguese text.
void buildDatabase(const QString &target, const std::function<void(fb::Attachment &)> &fill);

/// The temporary file a build of \a target in this process works on.
QString partialPathFor(const QString &target);

} // namespace dbscript
