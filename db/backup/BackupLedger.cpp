/*
 * Adds one row per verified backup to COPIASSEGURANCA and reads back the newest moment in it, both
 * asking the system tables first whether that table exists, since a query naming a missing table
 * would fail.
 */
#include "backup/BackupLedger.h"

#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

namespace dbbackup {

namespace {

bool hasLedger(fb::Transaction &transaction)
{
    // Firebird stores unquoted names in upper case, so the literal must be upper case too.
    return !fb::selectValue(transaction,
                            QStringLiteral("SELECT 1 FROM RDB$RELATIONS "
                                           "WHERE RDB$RELATION_NAME = 'COPIASSEGURANCA'"))
                .isNull();
}

} // namespace

bool recordBackup(fb::Attachment &attachment, const BackupRecord &record, const QString &computer)
{
    fb::Transaction transaction(attachment);
    transaction.start();
    if (!hasLedger(transaction))
        return false;
    // The texts are cut to 500 and 60 characters before they are bound. DURACAO holds
    // milliseconds, backup and verification together: 90000 and 60000 give 150000.
    fb::execute(
        transaction,
        QStringLiteral(
            "INSERT INTO COPIASSEGURANCA (DATAHORA, ARQUIVO, COMPUTADOR, TAMANHO, TABELAS, "
            "REGISTROS, DURACAO) VALUES (:DATAHORA, :ARQUIVO, :COMPUTADOR, :TAMANHO, :TABELAS, "
            ":REGISTROS, :DURACAO)"),
        {{QStringLiteral("DATAHORA"), record.moment},
         {QStringLiteral("ARQUIVO"), record.file.left(500)},
         {QStringLiteral("COMPUTADOR"), computer.left(60)},
         {QStringLiteral("TAMANHO"), record.size},
         {QStringLiteral("TABELAS"), int(record.counts.size())},
         {QStringLiteral("REGISTROS"), record.rows()},
         {QStringLiteral("DURACAO"), int(record.backupMs + record.verifyMs)}});
    transaction.commit();
    return true;
}

std::optional<QDateTime> lastVerifiedBackup(fb::Transaction &transaction)
{
    if (!hasLedger(transaction))
        return std::nullopt;
    const QVariant last
        = fb::selectValue(transaction, QStringLiteral("SELECT MAX(DATAHORA) FROM COPIASSEGURANCA"));
    // MAX over an empty table still returns a row, with NULL in it.
    if (last.isNull())
        return std::nullopt;
    return last.toDateTime();
}

} // namespace dbbackup
