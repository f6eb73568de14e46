/*
 * Works out what an element shows when the designer's page is filled with data. shown() is the
 * main path: it asks prints() whether the element appears at all, then loads a picture, draws a
 * bar code or computes and fits a text, and turns a ReportError into a failed result with its
 * message. Values come from the first records of the pipelines, which refresh() reads. Loaded
 * pictures stay in a cache shared by the const methods until the next refresh().
 */
#include "platform/report/designer/DataView.h"

#include "platform/report/ReportError.h"
#include "platform/report/expr/Expression.h"
#include "platform/report/expr/ValueFormat.h"
#include "platform/report/layout/Barcode.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace report {

namespace {

// A picture is kept at no more pixels than a page on the screen needs.
constexpr int kPictureSide = 1600;

// Gives the text of a system element as it would stand on the first page. Dates and times are
// taken at the moment of the call, so they can differ from one drawing to the next.
QString systemText(const Element &element, const Template &tpl)
{
    const QString format = element.format;
    switch (element.system) {
    case SystemValue::Page:
    case SystemValue::PageCount:
    case SystemValue::PageOfPages: {
        // The first page of a report of one page: the count is known only when it runs.
        QString text = format;
        // Without a format, Page and PageCount give a bare "1", while PageOfPages falls back to a
        // pattern and becomes "Página 1 de 1".
        if (text.isEmpty()) {
            if (element.system != SystemValue::PageOfPages)
                return QStringLiteral("1");
            text = QStringLiteral("Página %1 de %2");
        }
        // Plain replacement, unlike arg(), lets a format leave out either marker or repeat it.
        return text.replace(QLatin1String("%1"), QLatin1String("1"))
                .replace(QLatin1String("%2"), QLatin1String("1"));
    }
    case SystemValue::Date:
        return formatValue(QDate::currentDate(),
                           format.isEmpty() ? QStringLiteral("dd/mm/yyyy") : format);
    case SystemValue::Time:
        return formatValue(QTime::currentTime(),
                           format.isEmpty() ? QStringLiteral("hh:nn") : format);
    case SystemValue::PrintedOn:
        return formatValue(QDateTime::currentDateTime(),
                           format.isEmpty() ? QStringLiteral("dd/mm/yyyy hh:nn") : format);
    case SystemValue::ReportName:
        return tpl.name;
    case SystemValue::Continued:
        return {}; // only on the pages a band is printed again, never on the first
    }
    return {};
}

QImage readScaled(QImageReader &reader)
{
    // The size is asked for before decoding, so that formats able to do so can decode straight to
    // the smaller size: 4000 x 3000 becomes 1600 x 1200. Smaller pictures are not enlarged, and
    // when the size cannot be told the picture is read as it is.
    const QSize size = reader.size();
    if (size.isValid() && std::max(size.width(), size.height()) > kPictureSide)
        reader.setScaledSize(size.scaled(kPictureSide, kPictureSide, Qt::KeepAspectRatio));
    return reader.read();
}

} // namespace

DataView::DataView(PipelineSet &pipelines, const QString &baseFolder)
    : m_records(pipelines)
    , m_baseFolder(baseFolder)
{}

void DataView::refresh()
{
    // Pictures taken from a pipeline's field belong to the old records, so they must go together
    // with them. This also makes picture files be read again.
    m_pictures.clear();
    m_records.read();
}

std::optional<QString> DataView::printedText(const Element &element, const Band &band,
                                             const Template &tpl) const
{
    switch (element.kind) {
    case ElementKind::Label:
        return element.text;
    case ElementKind::Field:
        return formatValue(m_records.value(element.expression, band.pipeline), element.format);
    case ElementKind::Memo:
        // An expression wins over the memo's fixed text, which is used only when there is none.
        if (element.expression.isEmpty())
            return element.text;
        return formatValue(m_records.value(element.expression, band.pipeline), element.format);
    case ElementKind::System:
        return systemText(element, tpl);
    default:
        // Distinct from an empty string: the caller learns that there is no text to fit, not that
        // the text is blank.
        return std::nullopt;
    }
}

bool DataView::prints(const Element &element, const Band &band) const
{
    if (!m_records.isRead())
        return true;
    // A band without a pipeline depends on no record and goes on to the condition.
    if (!band.pipeline.isEmpty() && !m_records.hasRecord(band.pipeline))
        return false;
    if (element.visibleWhen.isEmpty())
        return true;
    try {
        return truthy(m_records.value(element.visibleWhen, band.pipeline));
    } catch (const ReportError &) {
        return true;
    }
}

ShownData DataView::shown(const Element &element, const Band &band, const Template &tpl) const
{
    ShownData shown;
    if (!prints(element, band)) {
        shown.hidden = true;
        return shown;
    }
    try {
        if (element.kind == ElementKind::Image) {
            shown.image = picture(element, band);
            // Only a picture named by file is reported as missing. A field that gives no picture
            // leaves the element blank without an error.
            if (shown.image.isNull() && !element.file.isEmpty()) {
                shown.failed = true;
                shown.text = QStringLiteral("Imagem não encontrada: %1")
                                     .arg(QFileInfo(element.file).fileName());
            }
        } else if (element.kind == ElementKind::Barcode) {
            drawBarcode(element, band, shown);
        } else if (const std::optional<QString> text = printedText(element, band, tpl)) {
            shown.text = *text;
            shown.fitted = fit(element, band, tpl, *text);
        }
    } catch (const ReportError &error) {
        shown.failed = true;
        shown.text = error.message();
    }
    return shown;
}

FittedText DataView::fit(const Element &element, const Band &band, const Template &tpl,
                         const QString &text) const
{
    const bool fixed = band.kind == BandKind::PageFooter
                       || (tpl.page.paper == Paper::LabelSheet && band.kind == BandKind::Detail);
    return fitText(m_measure, TextMeasure::toFont(element.font), text, element.geometry,
                   Fitting::of(element, fixed));
}

QImage DataView::picture(const Element &element, const Band &band) const
{
    // The line break keeps pipeline "ab" with field "c" apart from "a" with "bc". A file's key
    // holds no pipeline, so elements in different bands share one loaded picture.
    const QString key = element.file.isEmpty() ? band.pipeline + QLatin1Char('\n')
                                                         + element.expression
                                               : QStringLiteral("file:") + element.file;
    const auto kept = m_pictures.constFind(key);
    // Null images are kept too, so a missing file is not looked for again at each repaint.
    if (kept != m_pictures.constEnd())
        return *kept;
    QImage image;
    if (!element.file.isEmpty()) {
        QImageReader reader(QDir(m_baseFolder).filePath(element.file));
        image = readScaled(reader);
    } else if (!element.expression.isEmpty()) {
        // The bytes need a variable of their own because the buffer and the reader work on them
        // until the picture is read. QImageReader opens the buffer itself.
        QByteArray bytes = m_records.value(element.expression, band.pipeline).toByteArray();
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        image = readScaled(reader);
    }
    m_pictures.insert(key, image);
    return image;
}

void DataView::drawBarcode(const Element &element, const Band &band, ShownData &shown) const
{
    const QString data = formatValue(m_records.value(element.expression, band.pipeline),
                                     element.format);
    const QRectF box(QPointF(0, 0), element.geometry.size());
    QRectF bars = box;
    const bool linear = element.barcode != BarcodeType::QrCode;
    const QFont font = TextMeasure::toFont(element.font);
    const double textHeight = m_measure.lineHeight(font);
    // With text lines of 3 mm, a 10 mm box gives 7 mm to the bars and 3 mm to the text. At 6 mm or
    // less the bars take the whole box and the text is left out.
    if (linear && element.showText && bars.height() > 2 * textHeight)
        bars.setBottom(bars.bottom() - textHeight);
    QString encoded;
    // The qualifier is needed: inside the class the plain name finds this method, not the free
    // function.
    const QString error = report::drawBarcode(element.barcode, data, bars, element.color,
                                              shown.drawing, &encoded);
    if (!error.isEmpty()) {
        // As the report prints it: the reason first, long data would push it out.
        const QString data40 = data.size() > 40 ? data.left(39) + QChar(0x2026) : data;
        shown.failed = true;
        shown.text = QStringLiteral("Código de barras inválido: %1 (%2)").arg(error, data40);
        return;
    }
    // The bars end above the box only if room was set aside earlier, so this test repeats that
    // decision without repeating its arithmetic.
    if (linear && element.showText && bars.bottom() < box.bottom()) {
        TextRun run;
        run.box = QRectF(bars.left(), bars.bottom(), bars.width(), textHeight);
        run.text = encoded;
        run.align = Qt::AlignHCenter;
        shown.drawing.texts.push_back(run);
    }
}

} // namespace report
