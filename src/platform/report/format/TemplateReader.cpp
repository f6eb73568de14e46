/*
 * Turns template XML into a Template in one forward pass, throwing TemplateError at the first
 * thing it does not accept. loadTemplate reads the bytes and hands them to parseTemplate, which
 * runs a one-use Reader over them. The reader steps from element to element with nextElement,
 * fills objects from the shared attribute tables, and starts bands and their elements from their
 * kind's defaults. Checks that need the whole model wait until everything is read. The model is
 * returned at the end, so a throw leaves the caller no partial result.
 */
#include "platform/report/format/TemplateFile.h"

#include "platform/report/ReportError.h"
#include "platform/report/expr/Expression.h"
#include "platform/report/format/TemplateAttributes.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace report {

using namespace format;

namespace {

// Holds the stream position the read methods share. readPage, readPipeline and readBand expect
// m_xml to stand on their start element and leave it past the matching end. An instance serves one
// read() call, since the stream cannot go back.
class Reader
{
public:
    Reader(const QByteArray &bytes, const QString &fileName)
        : m_xml(bytes)
        , m_fileName(fileName)
    {}

    Template read()
    {
        Template tpl;
        if (!nextElement())
            fail(QStringLiteral("o arquivo não tem nenhum elemento XML"));
        if (m_xml.name() != QLatin1String("report")) {
            fail(QStringLiteral("não é um modelo de relatório (começa por <%1>)")
                         .arg(m_xml.name().toString()));
        }
        // The version is judged before any child is read, so a file of a newer format is reported
        // as newer rather than failing on an element this reader does not know.
        readRoot(tpl);
        bool seenPage = false;
        while (nextElement()) {
            const auto name = m_xml.name();
            if (name == QLatin1String("page")) {
                if (seenPage)
                    fail(QStringLiteral("há mais de um <page>"));
                seenPage = true;
                readPage(tpl.page);
            } else if (name == QLatin1String("pipeline")) {
                tpl.pipelines.push_back(readPipeline(tpl));
            } else if (name == QLatin1String("group")) {
                Group group;
                readAttributes(groupAttributes(), group);
                tpl.groups.push_back(group);
                endOfEmpty();
            } else if (name == QLatin1String("band")) {
                tpl.bands.push_back(readBand());
            } else {
                unknownElement();
            }
        }
        if (m_xml.hasError())
            xmlError();
        // Runs last because a band may stand before the group it names; the children of the root
        // are accepted in any order.
        check(tpl);
        return tpl;
    }

private:
    // Without a line argument the error carries the line the stream has reached. check passes a
    // stored line, because by then the stream is at the end of the root.
    [[noreturn]] void fail(const QString &reason, int line = -1) const
    {
        throw TemplateError(m_fileName, line >= 0 ? line : int(m_xml.lineNumber()), reason);
    }

    [[noreturn]] void xmlError() const
    {
        if (m_xml.error() == QXmlStreamReader::PrematureEndOfDocumentError)
            fail(QStringLiteral("o arquivo termina no meio (está incompleto)"));
        fail(QStringLiteral("o XML está malformado (%1)").arg(m_xml.errorString()));
    }

    [[noreturn]] void unknownElement() const
    {
        fail(QStringLiteral("elemento <%1> desconhecido").arg(m_xml.name().toString()));
    }

    /// Moves to the next start element inside the current one; false at its end.
    bool nextElement()
    {
        while (!m_xml.atEnd()) {
            const QXmlStreamReader::TokenType token = m_xml.readNext();
            // Texts in other encodings can hold what a UTF-8 file cannot keep.
            if (token == QXmlStreamReader::StartDocument && !m_xml.documentEncoding().isEmpty()
                && m_xml.documentEncoding().compare(QLatin1String("UTF-8"), Qt::CaseInsensitive)
                       != 0) {
                fail(QStringLiteral("o modelo deve estar em UTF-8, não em %1")
                             .arg(m_xml.documentEncoding().toString()));
            }
            if (token == QXmlStreamReader::StartElement)
                return true;
            // The end consumed here is taken for the current element's own, so callers must use up
            // each child to its end before asking for the next. A child left open would end its
            // parent's loop early.
            if (token == QXmlStreamReader::EndElement)
                return false;
            if (token == QXmlStreamReader::Characters && !m_xml.isWhitespace())
                fail(QStringLiteral("texto solto \"%1\" fora de um atributo")
                             .arg(m_xml.text().toString().trimmed().left(40)));
        }
        if (m_xml.hasError())
            xmlError();
        return false;
    }

    // Refuses any nested element and moves the stream past the current element's end, which the
    // parent's loop relies on.
    void endOfEmpty()
    {
        if (nextElement())
            unknownElement();
        if (m_xml.hasError())
            xmlError();
    }

    void readRoot(Template &tpl)
    {
        const QXmlStreamAttributes attributes = m_xml.attributes();
        if (!attributes.hasAttribute(QStringLiteral("format")))
            fail(QStringLiteral("falta a versão do formato (atributo format)"));
        bool ok = false;
        const int version = attributes.value(QStringLiteral("format")).toInt(&ok);
        // With kFormatVersion at 1, a format of 1 passes, 0 or "x" fails here as invalid, and 2
        // fails below as newer.
        if (!ok || version < 1)
            fail(QStringLiteral("versão do formato inválida \"%1\"")
                         .arg(attributes.value(QStringLiteral("format")).toString()));
        if (version > kFormatVersion) {
            fail(QStringLiteral("o modelo foi gravado no formato %1, mais novo que o %2 que "
                                "este programa lê; atualize o programa para abri-lo")
                         .arg(version)
                         .arg(kFormatVersion));
        }
        for (const QXmlStreamAttribute &attribute : attributes) {
            const auto name = attribute.name();
            if (name == QLatin1String("name"))
                tpl.name = attribute.value().toString();
            else if (name != QLatin1String("format"))
                fail(QStringLiteral("atributo \"%1\" desconhecido em <report>")
                             .arg(name.toString()));
        }
    }

    // Fills the object from the current start element, so it must run before the stream moves on.
    // Absent attributes leave the object as it was, which is why callers pass one already holding
    // the defaults; an unknown name is an error, not skipped.
    template<typename T>
    void readAttributes(const std::vector<Attribute<T>> &table, T &object)
    {
        const QString tag = m_xml.name().toString();
        for (const QXmlStreamAttribute &attribute : m_xml.attributes()) {
            const QString name = attribute.name().toString();
            const Attribute<T> *found = nullptr;
            for (const Attribute<T> &candidate : table) {
                if (name == QLatin1String(candidate.name))
                    found = &candidate;
            }
            if (!found)
                fail(QStringLiteral("atributo \"%1\" desconhecido em <%2>").arg(name, tag));
            const QString value = attribute.value().toString();
            const QString reason = found->read(object, value);
            if (!reason.isEmpty())
                fail(QStringLiteral("atributo \"%1\" de <%2>: %3").arg(name, tag, reason));
            if (found->expression) {
                // The check gets the raw text from the file after the table's read has stored it;
                // a bad expression still throws before the model leaves the reader.
                const QString error = Expression::check(value);
                if (!error.isEmpty()) {
                    fail(QStringLiteral("atributo \"%1\" de <%2>: erro na expressão \"%3\": %4")
                                 .arg(name, tag, value, error));
                }
            }
        }
    }

    void readPage(PageSetup &page)
    {
        readAttributes(pageAttributes(), page);
        bool seenLabels = false;
        while (nextElement()) {
            if (m_xml.name() != QLatin1String("labels") || seenLabels)
                unknownElement();
            seenLabels = true;
            readAttributes(labelAttributes(), page.labels);
            endOfEmpty();
        }
    }

    PipelineSource readPipeline(const Template &tpl)
    {
        PipelineSource source;
        readAttributes(pipelineAttributes(), source);
        if (source.name.trimmed().isEmpty())
            fail(QStringLiteral("falta o nome do pipeline (atributo name)"));
        if (source.file.trimmed().isEmpty() && source.sql.trimmed().isEmpty())
            fail(QStringLiteral("o pipeline \"%1\" não diz de onde vêm as linhas (atributo "
                                "file ou sql)")
                         .arg(source.name));
        // Names that differ only in case clash: "Orders" after "orders" is refused. The new source
        // is not in the list yet, so it is not compared with itself.
        for (const PipelineSource &other : tpl.pipelines) {
            if (other.name.compare(source.name, Qt::CaseInsensitive) == 0)
                fail(QStringLiteral("o pipeline \"%1\" aparece duas vezes").arg(source.name));
        }
        endOfEmpty();
        return source;
    }

    Band readBand()
    {
        if (!m_xml.attributes().hasAttribute(QStringLiteral("kind")))
            fail(QStringLiteral("falta o tipo da banda (atributo kind)"));
        // The kind's own defaults first, so what the file leaves out is what
        // the writer left out.
        BandKind kind = BandKind::Detail;
        const QString kindText = m_xml.attributes().value(QStringLiteral("kind")).toString();
        const QString reason = readBandKind(kindText, &kind);
        if (!reason.isEmpty())
            fail(QStringLiteral("atributo \"kind\" de <band>: %1").arg(reason));
        Band band = defaultBand(kind);
        // This goes through kind once more along with the others, so the band table has to list
        // it, or each band would be refused as having an unknown attribute.
        readAttributes(bandAttributes(), band);
        // Taken before the elements move the stream on to later lines.
        m_bandLines.push_back(int(m_xml.lineNumber()));
        while (nextElement()) {
            ElementKind kind;
            if (!elementKindFromTag(m_xml.name().toString(), &kind))
                unknownElement();
            Element element = defaultElement(kind);
            readAttributes(elementAttributes(), element);
            band.elements.push_back(element);
            endOfEmpty();
        }
        return band;
    }

    void check(const Template &tpl) const
    {
        for (size_t i = 0; i < tpl.bands.size(); ++i) {
            const Band &band = tpl.bands[i];
            const bool grouped = band.kind == BandKind::GroupHeader
                                 || band.kind == BandKind::GroupFooter;
            if (grouped && !tpl.findGroup(band.group)) {
                fail(QStringLiteral("a banda \"%1\" é do grupo \"%2\", que o modelo não define")
                             .arg(band.name, band.group),
                     m_bandLines[i]);
            }
            if (band.height < 0)
                fail(QStringLiteral("a banda \"%1\" tem altura negativa").arg(band.name),
                     m_bandLines[i]);
        }
    }

    QXmlStreamReader m_xml;
    QString m_fileName;
    // Runs index for index with the template's bands: readBand adds a line, then read appends the
    // band it returns. check depends on this to report the line of the band at fault.
    std::vector<int> m_bandLines;
};

} // namespace

Template parseTemplate(const QByteArray &xml, const QString &fileName)
{
    // White space alone counts as empty. Without this test the stream reader would report such a
    // file as cut off in the middle.
    if (xml.trimmed().isEmpty())
        throw TemplateError(fileName, 1, QStringLiteral("o arquivo está vazio"));
    return Reader(xml, fileName).read();
}

Template loadTemplate(const QString &path)
{
    QFile file(path);
    const QString shown = QFileInfo(path).absoluteFilePath();
    if (!file.open(QIODevice::ReadOnly)) {
        throw TemplateError(shown, 0,
                            QStringLiteral("não foi possível abrir o arquivo (%1)")
                                    .arg(file.errorString()));
    }
    return parseTemplate(file.readAll(), shown);
}

} // namespace report
