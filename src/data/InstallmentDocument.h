#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

/// The greatest installment document number, taken as a number: the column is
/// text, and its text maximum puts "9" above "10". Documents that are not all
/// digits (or too long for a number) take no part in the count.
QStringList installmentDocumentMaxSql();

/// The document of the next installment: one more than \a maximum (the value
/// of the query above), or "1" when there is none.
QString nextInstallmentDocument(const QVariant &maximum);
