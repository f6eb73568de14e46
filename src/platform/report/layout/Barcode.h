#pragma once

#include "platform/report/document/DisplayList.h"
#include "platform/report/model/Element.h"

#include <QString>

namespace report {

/// Why \a data cannot be printed as a bar code of the type, in Portuguese
/// ("o EAN-13 aceita só algarismos"); empty when it can, and for empty data,
/// which prints nothing. The designer asks it before anything is printed.
QString barcodeProblem(BarcodeType type, const QString &data);

/// The data as a symbol of the type holds it, which its printed line shows:
/// \a data itself when the symbology refuses it.
QString barcodeText(BarcodeType type, const QString &data);

/// Draws \a data as a bar code of the type into \a rect (millimetres) as
/// filled modules, through Zint: vector output, so it stays sharp in PDF and
/// on the printer. Linear codes stretch to the rect; QR codes stay square and
/// centred. \a text gets the human-readable line: the data as the symbol
/// holds it (ITF and EAN-13 padded with zeros, EAN-13 with its check digit,
/// Code 39 in capitals). Returns barcodeProblem()'s reason when the data
/// cannot be encoded (nothing is drawn then).
QString drawBarcode(BarcodeType type, const QString &data, const QRectF &rect, const QColor &color,
                    DisplayList &out, QString *text = nullptr);

} // namespace report
