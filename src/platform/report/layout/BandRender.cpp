#include "platform/report/layout/ReportRun.h"

#include "platform/data/FieldValue.h"
#include "platform/report/expr/ValueFormat.h"
#include "platform/report/layout/Barcode.h"

#include <QFileInfo>

#include <cmath>
#include <limits>

namespace report {

namespace {

constexpr double kPadding = 0.5; // millimetres between a text and its box's sides
constexpr double kEpsilon = 0.01;
const double kNoNumber = std::numeric_limits<double>::quiet_NaN();

QString systemFormat(SystemValue value, const QString &format)
{
    if (!format.isEmpty())
        return format;
    switch (value) {
    case SystemValue::Date:
        return QStringLiteral("dd/mm/yyyy");
    case SystemValue::Time:
        return QStringLiteral("hh:nn");
    default:
        return QStringLiteral("dd/mm/yyyy hh:nn");
    }
}

} // namespace

bool ReportRun::render(const CompiledBand &band, Block &block)
{
    if (!band.visible.isEmpty() && !band.visible.isTrue(*this))
        return false;
    if (m_table)
        recordBand(band);

    struct Piece
    {
        DisplayList items;
        double top = 0;
        double bottom = 0;
        double growth = 0;
    };
    std::vector<Piece> pieces;
    pieces.reserve(band.elements.size());
    for (const CompiledElement &element : band.elements) {
        if (!element.visible.isEmpty() && !element.visible.isTrue(*this))
            continue;
        Piece piece;
        piece.top = element.element->geometry.top();
        piece.bottom = element.element->geometry.bottom();
        piece.growth = renderElement(element, piece.items);
        pieces.push_back(std::move(piece));
    }

    // What stands below a memo that grew moves down with it.
    double growth = 0;
    for (const Piece &piece : pieces) {
        double shift = 0;
        for (const Piece &above : pieces) {
            if (above.growth > 0 && above.bottom <= piece.top + kEpsilon)
                shift = std::max(shift, above.growth);
        }
        block.items.append(piece.items, 0, shift);
        growth = std::max(growth, shift + piece.growth);
    }
    block.height = band.band->height + growth;
    block.keepTogether = band.band->keepTogether || growth <= 0;
    block.kind = int(band.band->kind);
    return true;
}

double ReportRun::renderElement(const CompiledElement &compiled, DisplayList &out)
{
    const Element &element = *compiled.element;
    switch (element.kind) {
    case ElementKind::Label:
        return renderText(compiled, element.text, kNoNumber, -1, out);
    case ElementKind::Field: {
        const QVariant value = compiled.value.evaluate(*this);
        return renderText(compiled, formatValue(value, element.format),
                          data::value::isNumberVariant(value) ? value.toDouble() : kNoNumber, -1,
                          out);
    }
    case ElementKind::Memo: {
        const QString text = compiled.value.isEmpty()
                                     ? element.text
                                     : formatValue(compiled.value.evaluate(*this), element.format);
        return renderText(compiled, text, kNoNumber, -1, out);
    }
    case ElementKind::Calc: {
        Deferred deferred;
        deferred.aggregate = compiled.aggregate;
        deferred.instance = m_aggregates.currentInstance(compiled.aggregate);
        deferred.format = element.format;
        return renderText(compiled, QString(), kNoNumber, addDeferred(deferred), out);
    }
    case ElementKind::System:
        switch (element.system) {
        case SystemValue::Page:
        case SystemValue::PageCount:
        case SystemValue::PageOfPages: {
            Deferred deferred;
            deferred.system = element.system;
            deferred.format = element.format;
            return renderText(compiled, QString(), kNoNumber, addDeferred(deferred), out);
        }
        case SystemValue::Date:
            return renderText(compiled,
                              formatValue(m_now.date(),
                                          systemFormat(element.system, element.format)),
                              kNoNumber, -1, out);
        case SystemValue::Time:
            return renderText(compiled,
                              formatValue(m_now.time(),
                                          systemFormat(element.system, element.format)),
                              kNoNumber, -1, out);
        case SystemValue::PrintedOn:
            return renderText(compiled,
                              formatValue(m_now, systemFormat(element.system, element.format)),
                              kNoNumber, -1, out);
        case SystemValue::ReportName:
            return renderText(compiled, m_document.name(), kNoNumber, -1, out);
        }
        return 0;
    case ElementKind::Line:
        renderLine(element, out);
        return 0;
    case ElementKind::Box: {
        BoxItem box;
        box.rect = element.geometry;
        box.fill = element.background;
        box.border = element.lineWidth > 0 ? element.color : QColor();
        box.width = element.lineWidth;
        box.pen = qtPenStyle(element.pen);
        out.boxes.push_back(box);
        return 0;
    }
    case ElementKind::Image:
        renderImage(compiled, out);
        return 0;
    case ElementKind::Barcode:
        renderBarcode(compiled, out);
        return 0;
    case ElementKind::Chart:
        return renderChart(compiled, out);
    case ElementKind::CrossTab:
        return renderCrossTab(compiled, out);
    }
    return 0;
}

void ReportRun::renderNotice(const CompiledElement &compiled, const QString &text, DisplayList &out)
{
    renderText(compiled, text, kNoNumber, -1, out, true);
}

double ReportRun::renderText(const CompiledElement &compiled, const QString &text, double number,
                             int deferred, DisplayList &out, bool wrap)
{
    const Element &element = *compiled.element;
    const QRectF rect = element.geometry;
    const bool highlighted = !compiled.highlight.isEmpty() && compiled.highlight.isTrue(*this);
    const int style = highlighted ? compiled.highlightStyle : compiled.style;
    const double padding = rect.width() > 4 * kPadding ? kPadding : 0;
    const double innerWidth = rect.width() - 2 * padding;
    const double lineHeight = m_measure.lineHeight(compiled.font);
    const bool memo = element.kind == ElementKind::Memo;

    QStringList lines;
    if (deferred >= 0) {
        lines << QString();
    } else if (memo || wrap || element.wordWrap) {
        lines = m_measure.wrap(compiled.font, text, innerWidth);
    } else {
        for (const QString &line : text.split(QLatin1Char('\n')))
            lines << m_measure.fit(compiled.font, line, innerWidth);
    }

    double height = rect.height();
    double growth = 0;
    const double content = lines.size() * lineHeight;
    if (memo && content > height + kEpsilon) {
        growth = content - height;
        height = content;
    } else if (!memo) {
        const int fitting = std::max(1, int((height + kEpsilon) / lineHeight));
        while (lines.size() > fitting)
            lines.removeLast();
    }
    const double shown = lines.size() * lineHeight;
    double top = rect.top();
    if (element.valign == VAlign::Middle)
        top += std::max(0.0, (height - shown) / 2);
    else if (element.valign == VAlign::Bottom)
        top += std::max(0.0, height - shown);

    renderFrame(element, QRectF(rect.left(), rect.top(), rect.width(), height), out);
    const int align = qtAlignment(element.align);
    for (int i = 0; i < lines.size(); ++i) {
        TextRun run;
        run.box = QRectF(rect.left() + padding, top + i * lineHeight, innerWidth, lineHeight);
        run.text = lines[i];
        run.style = style;
        run.align = align;
        if (i == 0) {
            run.deferred = deferred;
            if (lines.size() == 1)
                run.number = number;
        }
        if (!run.text.isEmpty() || run.deferred >= 0)
            out.texts.push_back(std::move(run));
    }
    return growth;
}

void ReportRun::renderFrame(const Element &element, const QRectF &rect, DisplayList &out)
{
    if (element.background.isValid() && element.background.alpha() > 0) {
        BoxItem box;
        box.rect = rect;
        box.fill = element.background;
        out.boxes.push_back(box);
    }
    if (!element.borders.any())
        return;
    auto side = [&](bool on, QPointF a, QPointF b) {
        if (!on)
            return;
        LineItem line;
        line.line = QLineF(a, b);
        line.color = element.borderColor;
        line.width = element.lineWidth;
        line.pen = qtPenStyle(element.pen);
        out.lines.push_back(line);
    };
    side(element.borders.top, rect.topLeft(), rect.topRight());
    side(element.borders.bottom, rect.bottomLeft(), rect.bottomRight());
    side(element.borders.left, rect.topLeft(), rect.bottomLeft());
    side(element.borders.right, rect.topRight(), rect.bottomRight());
}

void ReportRun::renderLine(const Element &element, DisplayList &out)
{
    const QRectF r = element.geometry;
    LineItem line;
    line.color = element.color;
    line.width = element.lineWidth;
    line.pen = qtPenStyle(element.pen);
    switch (element.direction) {
    case LineDirection::Horizontal:
        line.line = QLineF(r.left(), r.center().y(), r.right(), r.center().y());
        break;
    case LineDirection::Vertical:
        line.line = QLineF(r.center().x(), r.top(), r.center().x(), r.bottom());
        break;
    case LineDirection::DiagonalDown:
        line.line = QLineF(r.topLeft(), r.bottomRight());
        break;
    case LineDirection::DiagonalUp:
        line.line = QLineF(r.bottomLeft(), r.topRight());
        break;
    }
    out.lines.push_back(line);
}

void ReportRun::renderImage(const CompiledElement &compiled, DisplayList &out)
{
    const Element &element = *compiled.element;
    int index = compiled.fileImage;
    if (!compiled.value.isEmpty()) {
        const QVariant value = compiled.value.evaluate(*this);
        const QImage image = QImage::fromData(value.toByteArray());
        index = image.isNull() ? -1 : m_document.addImage(image);
    } else if (index < 0 && !element.file.isEmpty()) {
        // A missing picture shows where it should be instead of stopping the print.
        renderNotice(compiled,
                     QStringLiteral("Imagem não encontrada: %1")
                             .arg(QFileInfo(element.file).fileName()),
                     out);
        return;
    }
    if (index < 0)
        return;
    ImageItem item;
    item.rect = element.geometry;
    item.image = index;
    item.keepAspect = element.keepAspect;
    out.images.push_back(item);
}

void ReportRun::renderBarcode(const CompiledElement &compiled, DisplayList &out)
{
    const Element &element = *compiled.element;
    const QString data = formatValue(compiled.value.evaluate(*this), element.format);
    QRectF bars = element.geometry;
    const bool linear = element.barcode != BarcodeType::QrCode;
    const double textHeight = m_measure.lineHeight(compiled.font);
    if (linear && element.showText && bars.height() > 2 * textHeight)
        bars.setBottom(bars.bottom() - textHeight);
    QString readable;
    const QString error = drawBarcode(element.barcode, data, bars, element.color, out, &readable);
    if (!error.isEmpty()) {
        // The reason first: long data would push it out of the box.
        const QString shown = data.size() > 40 ? data.left(39) + QChar(0x2026) : data;
        renderNotice(compiled,
                     QStringLiteral("Código de barras inválido: %1 (%2)").arg(error, shown), out);
        return;
    }
    if (linear && element.showText && bars.bottom() < element.geometry.bottom()) {
        TextRun run;
        run.box = QRectF(bars.left(), bars.bottom(), bars.width(), textHeight);
        run.text = readable;
        run.style = compiled.style;
        run.align = Qt::AlignHCenter;
        out.texts.push_back(std::move(run));
    }
}

} // namespace report
