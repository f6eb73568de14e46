#include "data/InstallmentDocument.h"

QStringList installmentDocumentMaxSql()
{
    // The expression is the one of the index IX_PARCELASCONTAS_DOCNUMERO, so a
    // database that has it reads the maximum from the index instead of the table.
    return {QStringLiteral("SELECT MAX(CASE WHEN TRIM(DOCUMENTO) SIMILAR TO '[0-9]{1,18}'"),
            QStringLiteral("THEN CAST(TRIM(DOCUMENTO) AS BIGINT) END) AS DOCUMENTO"),
            QStringLiteral("FROM PARCELASCONTAS")};
}

QString nextInstallmentDocument(const QVariant &maximum)
{
    if (maximum.isNull())
        return QStringLiteral("1");
    return QString::number(maximum.toLongLong() + 1);
}
