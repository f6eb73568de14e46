#pragma once

#include "platform/report/document/DisplayList.h"
#include "platform/report/model/Element.h"

#include <QString>

namespace report {

/// Draws \a data as a bar code of the type into \a rect (millimetres) as
/// filled modules, through Zint: vector output, so it stays sharp in PDF and
/// on the printer. Linear codes stretch to the rect; QR codes stay square and
/// centred. Returns Zint's reason when the data cannot be encoded (nothing is
/// drawn then).
QString drawBarcode(BarcodeType type, const QString &data, const QRectF &rect, const QColor &color,
                    DisplayList &out);

} // namespace report
