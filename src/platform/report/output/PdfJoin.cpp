#include "platform/report/output/PdfJoin.h"

#include <QFile>
#include <QIODevice>

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <memory>
#include <stdexcept>
#include <vector>

namespace report {

namespace {

/// The end of qpdf's output chain: the bytes go to a Qt device.
class DevicePipeline final : public Pipeline
{
public:
    explicit DevicePipeline(QIODevice &device)
        : Pipeline("QIODevice", nullptr)
        , m_device(device)
    {}

    void write(unsigned char const *data, size_t length) override
    {
        if (m_device.write(reinterpret_cast<const char *>(data), qint64(length))
            != qint64(length)) {
            throw std::runtime_error(m_device.errorString().toStdString());
        }
    }

    void finish() override {}

private:
    QIODevice &m_device;
};

void open(QPDF &pdf, const QString &file)
{
    pdf.setSuppressWarnings(true);
    pdf.processFile(QFile::encodeName(file).constData());
}

} // namespace

void joinPdfFiles(const QStringList &files, QIODevice &out)
{
    if (files.isEmpty())
        throw std::invalid_argument("no PDF to join");
    // A copied page keeps reading its streams from its own file until the
    // joined one is written, so every source stays open till then.
    std::vector<std::unique_ptr<QPDF>> sources;
    QPDF joined;
    open(joined, files.constFirst());
    QPDFPageDocumentHelper pages(joined);
    for (qsizetype i = 1; i < files.size(); ++i) {
        QPDF &source = *sources.emplace_back(std::make_unique<QPDF>());
        open(source, files[i]);
        for (const QPDFPageObjectHelper &page : QPDFPageDocumentHelper(source).getAllPages())
            pages.addPage(page, false);
    }
    DevicePipeline device(out);
    QPDFWriter writer(joined);
    writer.setOutputPipeline(&device);
    writer.setDecodeLevel(qpdf_dl_none);
    writer.write();
}

} // namespace report
