#include "platform/report/output/PdfJoin.h"

#include <QCryptographicHash>
#include <QFile>
#include <QIODevice>

#include <qpdf/Buffer.hh>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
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

void addStream(QCryptographicHash &hash, QPDFObjectHandle stream)
{
    if (!stream.isStream())
        return;
    const std::shared_ptr<Buffer> data = stream.getRawStreamData();
    hash.addData(QByteArrayView(reinterpret_cast<const char *>(data->getBuffer()),
                                qsizetype(data->getSize())));
}

/// A name without the subset tag a writer may have put before it.
std::string untagged(const std::string &name)
{
    const size_t plus = name.find('+');
    return plus == 7 && name[0] == '/' ? "/" + name.substr(8) : name;
}

/// What tells two embedded fonts of the parts apart: the font program and
/// the glyph widths and text mapping that go with it.
QByteArray fontKey(QPDFObjectHandle font)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArray::fromStdString(untagged(font.getKey("/BaseFont").unparse())));
    addStream(hash, font.getKey("/ToUnicode"));
    QPDFObjectHandle descendants = font.getKey("/DescendantFonts");
    if (descendants.isArray() && descendants.getArrayNItems() > 0) {
        QPDFObjectHandle cid = descendants.getArrayItem(0);
        hash.addData(QByteArray::fromStdString(cid.getKey("/W").unparse()));
        addStream(hash, cid.getKey("/FontDescriptor").getKey("/FontFile2"));
    }
    return hash.result();
}

/// A picture's pixels and how to read them, with its transparency mask.
QByteArray imageKey(QPDFObjectHandle image)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    QPDFObjectHandle dict = image.getDict();
    for (const char *key : {"/Subtype", "/Width", "/Height", "/BitsPerComponent", "/ColorSpace",
                            "/Filter", "/DecodeParms", "/Decode", "/ImageMask"}) {
        if (dict.hasKey(key))
            hash.addData(QByteArray::fromStdString(std::string(key) + dict.getKey(key).unparse()));
    }
    addStream(hash, image);
    if (dict.hasKey("/SMask"))
        hash.addData(imageKey(dict.getKey("/SMask")));
    return hash.result();
}

/// "ABCDEF": six capitals made from the font's key.
std::string subsetTag(const QByteArray &key)
{
    std::string tag;
    for (int i = 0; i < 6; ++i)
        tag += char('A' + quint8(key[i]) % 26);
    return tag;
}

void nameSubset(QPDFObjectHandle font, const QByteArray &key)
{
    const std::string tag = subsetTag(key);
    auto rename = [&](QPDFObjectHandle dict, const char *entry) {
        if (dict.isDictionary() && dict.hasKey(entry) && dict.getKey(entry).isName()) {
            const std::string name = untagged(dict.getKey(entry).getName());
            dict.replaceKey(entry, QPDFObjectHandle::newName("/" + tag + "+" + name.substr(1)));
        }
    };
    rename(font, "/BaseFont");
    QPDFObjectHandle descendants = font.getKey("/DescendantFonts");
    if (descendants.isArray() && descendants.getArrayNItems() > 0) {
        QPDFObjectHandle cid = descendants.getArrayItem(0);
        rename(cid, "/BaseFont");
        rename(cid.getKey("/FontDescriptor"), "/FontName");
    }
}

/// Points every page's fonts and pictures that are alike at one object of
/// each, and names the font subsets. The copies left unreferenced are not
/// written.
void shareResources(QPDF &pdf)
{
    std::map<QByteArray, QPDFObjectHandle> fonts;
    std::map<QByteArray, QPDFObjectHandle> images;
    std::map<QPDFObjGen, QPDFObjectHandle> seen;
    for (QPDFPageObjectHelper &page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        QPDFObjectHandle resources = page.getObjectHandle().getKey("/Resources");
        if (!resources.isDictionary())
            continue;
        auto share = [&](const char *kind, std::map<QByteArray, QPDFObjectHandle> &kept,
                         QByteArray (*key)(QPDFObjectHandle), bool font) {
            QPDFObjectHandle dict = resources.getKey(kind);
            if (!dict.isDictionary())
                return;
            for (const std::string &name : dict.getKeys()) {
                QPDFObjectHandle object = dict.getKey(name);
                if (!object.isIndirect())
                    continue;
                const auto known = seen.find(object.getObjGen());
                if (known != seen.end()) {
                    dict.replaceKey(name, known->second);
                    continue;
                }
                if (font ? !object.isDictionary() : !object.isStream())
                    continue;
                const QByteArray k = key(object);
                const auto [it, added] = kept.emplace(k, object);
                if (added && font)
                    nameSubset(object, k);
                seen.emplace(object.getObjGen(), it->second);
                dict.replaceKey(name, it->second);
            }
        };
        share("/Font", fonts, fontKey, true);
        share("/XObject", images, imageKey, false);
    }
}

/// Within one file, pages with resources alike share one resources
/// dictionary and lose their empty annotation lists, so copying the pages
/// into the joined file copies those once and not once a page.
void shareWithinFile(QPDF &pdf)
{
    std::map<std::string, QPDFObjectHandle> kept;
    for (QPDFPageObjectHelper &page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        QPDFObjectHandle dict = page.getObjectHandle();
        QPDFObjectHandle annotations = dict.getKey("/Annots");
        if (annotations.isArray() && annotations.getArrayNItems() == 0)
            dict.removeKey("/Annots");
        QPDFObjectHandle resources = dict.getKey("/Resources");
        if (!resources.isDictionary())
            continue;
        const auto [it, added] = kept.emplace(resources.unparseResolved(), resources);
        if (!added)
            dict.replaceKey("/Resources", it->second);
    }
}

} // namespace

void joinPdfFiles(const QStringList &files, QIODevice &out, bool firstPagesAreGlyphs)
{
    if (files.isEmpty())
        throw std::invalid_argument("no PDF to join");
    // A copied page keeps reading its streams from its own file until the
    // joined one is written, so every source stays open till then.
    std::vector<std::unique_ptr<QPDF>> sources;
    QPDF joined;
    open(joined, files.constFirst());
    shareWithinFile(joined);
    QPDFPageDocumentHelper pages(joined);
    if (firstPagesAreGlyphs)
        pages.removePage(pages.getAllPages().front());
    for (qsizetype i = 1; i < files.size(); ++i) {
        QPDF &source = *sources.emplace_back(std::make_unique<QPDF>());
        open(source, files[i]);
        shareWithinFile(source);
        const std::vector<QPDFPageObjectHelper> sourcePages =
                QPDFPageDocumentHelper(source).getAllPages();
        for (size_t p = firstPagesAreGlyphs ? 1 : 0; p < sourcePages.size(); ++p)
            pages.addPage(sourcePages[p], false);
    }
    shareResources(joined);
    DevicePipeline device(out);
    QPDFWriter writer(joined);
    writer.setOutputPipeline(&device);
    writer.setDecodeLevel(qpdf_dl_none);
    writer.write();
}

} // namespace report
