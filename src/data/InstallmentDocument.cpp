#include "data/InstallmentDocument.h"

QStringList installmentDocumentMaxSql()
{
    return {QStringLiteral("SELECT MAX(CAST(TRIM(DOCUMENTO) AS BIGINT)) AS DOCUMENTO"),
            QStringLiteral("FROM PARCELASCONTAS"),
            QStringLiteral("WHERE TRIM(DOCUMENTO) SIMILAR TO '[0-9]{1,18}'")};
}

QString nextInstallmentDocument(const QVariant &maximum)
{
    if (maximum.isNull())
        return QStringLiteral("1");
    return QString::number(maximum.toLongLong() + 1);
}
