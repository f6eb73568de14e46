/*
 * Builds a stand-by serial number by joining four codes as text and filling the front with zeros.
 */
#include "orders/OrderSerialNumber.h"

namespace {

constexpr int kSerialWidth = 8;

QString codeText(const QVariant &code)
{
    return code.isNull() ? QString() : code.toString();
}

} // namespace

QString orderSerialNumber(const QVariant &codEquipamento, const QVariant &codMarca,
                          const QVariant &codModelo, const QVariant &codOs)
{
    const QString joined = codeText(codEquipamento) + codeText(codMarca) + codeText(codModelo)
                           + codeText(codOs);
    // Codes 7, 3, 12 and 450 join to 7312450, seven characters, and become 07312450.
    return joined.rightJustified(kSerialWidth, QLatin1Char('0'));
}
