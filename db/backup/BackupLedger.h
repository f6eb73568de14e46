#pragma once

#include "backup/BackupFiles.h"

#include <QDateTime>

#include <optional>

namespace fb {
class Attachment;
class Transaction;
} // namespace fb

namespace dbbackup {

/// Writes a verified backup into the database's COPIASSEGURANCA, where every
/// desk reads the age of the last one. A database without the table (one not
/// upgraded yet) is left alone: returns false.
bool recordBackup(fb::Attachment &attachment, const BackupRecord &record, const QString &computer);

/// The moment of the last verified backup the database knows of; nullopt for
/// none (or no table to know it).
std::optional<QDateTime> lastVerifiedBackup(fb::Transaction &transaction);

} // namespace dbbackup
