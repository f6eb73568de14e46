/*
 * Builds the Portuguese sentence for a warning: first the place (element, band and, if known,
 * page), then the wording its kind calls for.
 */
#include "platform/report/document/ReportWarning.h"

namespace report {

QString ReportWarning::message() const
{
    QString where = QStringLiteral("\"%1\" da banda \"%2\"").arg(element, band);
    if (page >= 0)
        where += QStringLiteral(", página %1").arg(page + 1);
    switch (kind) {
    case Kind::CutText:
        return QStringLiteral("Texto cortado em %1: \"%2\"").arg(where, text);
    case Kind::OffPage:
        return QStringLiteral("Elemento fora da área de impressão: %1 (passa da largura útil "
                              "de %2)")
                .arg(where, text);
    case Kind::NoPicture:
        return QStringLiteral("Imagem não impressa em %1: %2").arg(where, text);
    }
    return {};
}

QString printableWidthText(double millimetres)
{
    // QString::number writes a point whatever the locale, so it is swapped for the Portuguese
    // comma: 200 becomes "200,0 mm".
    return QString::number(millimetres, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','))
           + QStringLiteral(" mm");
}

} // namespace report
