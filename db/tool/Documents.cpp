/*
 * Completes Brazilian document numbers and EAN-13 codes with their check digits. The inputs must
 * hold only decimal digits and have the stated length, since neither is checked.
 */
#include "Documents.h"

namespace dbscript {

namespace {

int digitAt(const QString &digits, int i)
{
    return digits.at(i).digitValue();
}

/// Modulo-11 check digit with the weights given from the left.
int mod11Digit(const QString &digits, const int *weights)
{
    // For 111444777 with weights 10 to 2 the sum is 162, the rest 8 and the digit 3. The weights
    // need an entry for each digit.
    int sum = 0;
    for (int i = 0; i < digits.size(); ++i)
        sum += digitAt(digits, i) * weights[i];
    const int rest = sum % 11;
    return rest < 2 ? 0 : 11 - rest;
}

} // namespace

QString cpfFromBase(const QString &nineDigits)
{
    static const int first[] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
    static const int second[] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    QString cpf = nineDigits;
    cpf += QString::number(mod11Digit(cpf, first));
    // The second digit also covers the first, hence the longer weights.
    cpf += QString::number(mod11Digit(cpf, second));
    return cpf;
}

QString cnpjFromBase(const QString &twelveDigits)
{
    static const int first[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static const int second[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    QString cnpj = twelveDigits;
    cnpj += QString::number(mod11Digit(cnpj, first));
    cnpj += QString::number(mod11Digit(cnpj, second));
    return cnpj;
}

QString ean13FromBase(const QString &twelveDigits)
{
    int sum = 0;
    for (int i = 0; i < twelveDigits.size(); ++i)
        sum += digitAt(twelveDigits, i) * (i % 2 == 0 ? 1 : 3);
    // The outer modulo turns 10 into 0. 123456789012 sums to 92, giving 8.
    return twelveDigits + QString::number((10 - sum % 10) % 10);
}

} // namespace dbscript
