#include "platform/report/layout/Barcode.h"

#include <zint.h>

#include <memory>

namespace report {

namespace {

int symbology(BarcodeType type)
{
    switch (type) {
    case BarcodeType::Code128:
        return BARCODE_CODE128;
    case BarcodeType::Ean13:
        return BARCODE_EANX;
    case BarcodeType::Code39:
        return BARCODE_CODE39;
    case BarcodeType::Interleaved2of5:
        return BARCODE_C25INTER;
    case BarcodeType::QrCode:
        return BARCODE_QRCODE;
    }
    return BARCODE_CODE128;
}

struct SymbolDeleter
{
    void operator()(zint_symbol *symbol) const { ZBarcode_Delete(symbol); }
};

} // namespace

QString drawBarcode(BarcodeType type, const QString &data, const QRectF &rect, const QColor &color,
                    DisplayList &out)
{
    if (data.isEmpty() || rect.isEmpty())
        return {};
    std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    symbol->symbology = symbology(type);
    symbol->input_mode = UNICODE_MODE;
    symbol->show_hrt = 0;
    symbol->output_options |= BARCODE_QUIET_ZONES;
    const QByteArray bytes = data.toUtf8();
    // Readers guess the character set of a QR code without ECI and often take
    // accented text for Japanese; ECI 26 says it is UTF-8.
    if (type == BarcodeType::QrCode && bytes.size() != data.size())
        symbol->eci = 26;
    const int result = ZBarcode_Encode_and_Buffer_Vector(symbol.get(),
                                                         reinterpret_cast<const unsigned char *>(
                                                                 bytes.constData()),
                                                         int(bytes.size()), 0);
    if (result >= ZINT_ERROR || !symbol->vector)
        return QString::fromUtf8(symbol->errtxt);

    const zint_vector &vector = *symbol->vector;
    if (vector.width <= 0 || vector.height <= 0)
        return {};
    double sx = rect.width() / vector.width;
    double sy = rect.height() / vector.height;
    double ox = rect.left();
    double oy = rect.top();
    if (type == BarcodeType::QrCode) {
        sx = sy = std::min(sx, sy);
        ox += (rect.width() - vector.width * sx) / 2;
        oy += (rect.height() - vector.height * sy) / 2;
    }
    for (const zint_vector_rect *r = vector.rectangles; r; r = r->next) {
        BoxItem box;
        box.rect = QRectF(ox + r->x * sx, oy + r->y * sy, r->width * sx, r->height * sy);
        box.fill = color;
        out.boxes.push_back(box);
    }
    return {};
}

} // namespace report
