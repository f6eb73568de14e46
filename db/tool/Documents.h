#pragma once

#include <QString>

namespace dbscript {

/// A CPF (11 digits) from its first nine digits, with both check digits.
QString cpfFromBase(const QString &nineDigits);
/// A CNPJ (14 digits) from its first twelve digits, with both check digits.
QString cnpjFromBase(const QString &twelveDigits);
/// An EAN-13 bar code from its first twelve digits, with the check digit.
QString ean13FromBase(const QString &twelveDigits);

} // namespace dbscript
