/*
 * Checks data against the rules of a bar code type, encodes it with Zint and turns the resulting
 * vector into filled boxes. The three public functions share encode(), which asks refusal() first
 * and calls Zint only when that finds nothing wrong. Checking and reading the caption need just
 * the encoding; drawing also asks for the vector. Problems come back as text, and an empty one
 * means success.
 */
#include "platform/report/layout/Barcode.h"

#include <zint.h>

#include <algorithm>
#include <memory>

namespace report {

namespace {

constexpr int kEanDigits = 12; // the check digit makes the thirteenth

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

QString symbologyName(BarcodeType type)
{
    switch (type) {
    case BarcodeType::Code128:
        return QStringLiteral("Code 128");
    case BarcodeType::Ean13:
        return QStringLiteral("EAN-13");
    case BarcodeType::Code39:
        return QStringLiteral("Code 39");
    case BarcodeType::Interleaved2of5:
        return QStringLiteral("ITF (2 de 5 intercalado)");
    case BarcodeType::QrCode:
        return QStringLiteral("QR Code");
    }
    return {};
}

// A symbol made by ZBarcode_Create has to be released by ZBarcode_Delete, which also frees its
// vector. Pointers into the symbol are therefore valid only while its owner lives.
struct SymbolDeleter
{
    void operator()(zint_symbol *symbol) const { ZBarcode_Delete(symbol); }
};
using Symbol = std::unique_ptr<zint_symbol, SymbolDeleter>;

// Compares with 0 to 9 because QChar::isDigit() also accepts the digits of other scripts. Empty
// data passes.
bool digitsOnly(const QString &data)
{
    return std::all_of(data.begin(), data.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// Small letters pass because they are compared as capitals; accented ones stay outside A to Z.
bool code39Character(QChar c)
{
    static const QString others = QStringLiteral(" -.$/+%");
    const QChar upper = c.toUpper();
    return (upper >= QLatin1Char('A') && upper <= QLatin1Char('Z'))
           || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || others.contains(c);
}

// Weights alternate 1 and 3 from the left. For 123456789012 the sum is 26 + 3 * 22 = 92, and the
// digit 8 completes it to 100. The outer remainder turns 10 into 0 when the sum is already a
// multiple of ten.
int eanCheckDigit(const QString &twelve)
{
    int sum = 0;
    for (int i = 0; i < twelve.size(); ++i)
        sum += twelve[i].digitValue() * (i % 2 == 0 ? 1 : 3);
    return (10 - sum % 10) % 10;
}

/// What the symbology refuses before Zint is asked, in words a person reads.
QString refusal(BarcodeType type, const QString &data)
{
    const QString name = symbologyName(type);
    switch (type) {
    case BarcodeType::Ean13:
        if (!digitsOnly(data))
            return QStringLiteral("o EAN-13 aceita só algarismos");
        if (data.size() > kEanDigits + 1) {
            return QStringLiteral("o EAN-13 tem 12 algarismos e o dígito verificador; "
                                  "\"%1\" tem %2")
                    .arg(data)
                    .arg(data.size());
        }
        // A thirteenth digit is compared with the computed one. Twelve digits or fewer pass, as
        // the check digit is then still to be added.
        if (data.size() == kEanDigits + 1) {
            const int expected = eanCheckDigit(data.left(kEanDigits));
            if (data.back().digitValue() != expected) {
                return QStringLiteral("o dígito verificador de %1 está errado: deveria ser %2")
                        .arg(data)
                        .arg(expected);
            }
        }
        return {};
    case BarcodeType::Interleaved2of5:
        return digitsOnly(data) ? QString() : QStringLiteral("o %1 aceita só algarismos").arg(name);
    case BarcodeType::Code39:
        for (const QChar c : data) {
            if (!code39Character(c)) {
                return QStringLiteral("o Code 39 não codifica \"%1\" (só letras sem acento, "
                                      "algarismos, espaço e - . $ / + %)")
                        .arg(c);
            }
        }
        return {};
    case BarcodeType::Code128:
        for (const QChar c : data) {
            if (c.unicode() > 0xFF) {
                return QStringLiteral("o Code 128 não codifica \"%1\" (só letras, algarismos e "
                                      "sinais do alfabeto latino)")
                        .arg(c);
            }
        }
        return {};
    case BarcodeType::QrCode:
        return {};
    }
    return {};
}

/// The data as given to Zint: an EAN-13 shorter than twelve digits is
/// padded, since Zint would otherwise make an EAN-8 or an add-on of it.
QString symbolData(BarcodeType type, const QString &data)
{
    // "12345" becomes "000000012345". Twelve or thirteen digits go through as they are.
    if (type == BarcodeType::Ean13 && data.size() < kEanDigits)
        return data.rightJustified(kEanDigits, QLatin1Char('0'));
    return data;
}

// The symbol is null when refusal() turned the data down, so problem must be tested before the
// symbol is used.
struct Encoded
{
    Symbol symbol;
    QString problem;
};

Encoded encode(BarcodeType type, const QString &data, bool vector)
{
    Encoded encoded;
    encoded.problem = refusal(type, data);
    if (!encoded.problem.isEmpty())
        return encoded;
    encoded.symbol.reset(ZBarcode_Create());
    zint_symbol *symbol = encoded.symbol.get();
    symbol->symbology = symbology(type);
    symbol->input_mode = UNICODE_MODE;
    // Zint adds no caption to the vector; the caller writes the line from humanReadable().
    symbol->show_hrt = 0;
    // The quiet zones count in the vector's size, so the blank margins readers need lie inside the
    // target rect.
    symbol->output_options |= BARCODE_QUIET_ZONES;
    // UTF-8 has more bytes than the string has characters exactly when something is not ASCII: "é"
    // is one against two. Plain ASCII codes thus go without ECI.
    const QByteArray bytes = symbolData(type, data).toUtf8();
    // Readers guess the character set of a QR code without ECI and often take
    // accented text for Japanese; ECI 26 says it is UTF-8.
    if (type == BarcodeType::QrCode && bytes.size() != data.size())
        symbol->eci = 26;
    const auto *input = reinterpret_cast<const unsigned char *>(bytes.constData());
    const int result = vector ? ZBarcode_Encode_and_Buffer_Vector(symbol, input,
                                                                  int(bytes.size()), 0)
                              : ZBarcode_Encode(symbol, input, int(bytes.size()));
    // Tested first because the general error test below would also catch it with a vaguer message.
    // Results under ZINT_ERROR are warnings, and the symbol is used.
    if (result == ZINT_ERROR_TOO_LONG) {
        encoded.problem = QStringLiteral("dados longos demais para o %1").arg(symbologyName(type));
    } else if (result >= ZINT_ERROR || (vector && !symbol->vector)) {
        encoded.problem = QStringLiteral("o %1 não codifica \"%2\"")
                                  .arg(symbologyName(type), data);
    }
    return encoded;
}

// "*ABC*" becomes "ABC" for Code 39. The length test keeps a lone asterisk from counting as both
// start and stop.
QString humanReadable(BarcodeType type, const zint_symbol &symbol)
{
    QString text = QString::fromUtf8(reinterpret_cast<const char *>(symbol.text));
    // Zint shows Code 39's start and stop characters, which no reader returns.
    if (type == BarcodeType::Code39 && text.size() >= 2 && text.startsWith(QLatin1Char('*'))
        && text.endsWith(QLatin1Char('*')))
        text = text.mid(1, text.size() - 2);
    return text;
}

} // namespace

QString barcodeProblem(BarcodeType type, const QString &data)
{
    if (data.isEmpty())
        return {};
    return encode(type, data, false).problem;
}

QString barcodeText(BarcodeType type, const QString &data)
{
    // A QR code has no printed line to derive, so its data comes back without encoding.
    if (data.isEmpty() || type == BarcodeType::QrCode)
        return data;
    const Encoded encoded = encode(type, data, false);
    return encoded.problem.isEmpty() ? humanReadable(type, *encoded.symbol) : data;
}

QString drawBarcode(BarcodeType type, const QString &data, const QRectF &rect, const QColor &color,
                    DisplayList &out, QString *text)
{
    if (data.isEmpty() || rect.isEmpty())
        return {};
    const Encoded encoded = encode(type, data, true);
    if (!encoded.problem.isEmpty())
        return encoded.problem;
    const zint_symbol &symbol = *encoded.symbol;
    // Set only after a successful encoding; on empty data, an empty rect or a problem the caller's
    // string keeps its content.
    if (text)
        *text = humanReadable(type, symbol);

    const zint_vector &vector = *symbol.vector;
    if (vector.width <= 0 || vector.height <= 0)
        return {};
    double sx = rect.width() / vector.width;
    double sy = rect.height() / vector.height;
    double ox = rect.left();
    double oy = rect.top();
    // The smaller scale serves both directions and the rest is split evenly. A 100 by 100 vector
    // in a rect of 40 by 20 takes the scale 0.2, is 20 wide and starts 10 from the left.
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
