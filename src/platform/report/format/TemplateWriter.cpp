#include "platform/report/format/TemplateFile.h"

#include "platform/report/ReportError.h"
#include "platform/report/format/TemplateAttributes.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamWriter>

namespace report {

using namespace format;

namespace {

template<typename T>
void writeAttributes(QXmlStreamWriter &xml, const std::vector<Attribute<T>> &attributes,
                     const T &object, const T &defaults)
{
    for (const Attribute<T> &attribute : attributes) {
        const QString value = attribute.write(object);
        if (value != attribute.write(defaults))
            xml.writeAttribute(QLatin1String(attribute.name), value);
    }
}

} // namespace

QByteArray writeTemplate(const Template &tpl)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("report"));
    xml.writeAttribute(QStringLiteral("format"), QString::number(kFormatVersion));
    if (!tpl.name.isEmpty())
        xml.writeAttribute(QStringLiteral("name"), tpl.name);

    xml.writeStartElement(QStringLiteral("page"));
    writeAttributes(xml, pageAttributes(), tpl.page, PageSetup());
    if (tpl.page.paper == Paper::LabelSheet || !(tpl.page.labels == LabelGrid())) {
        xml.writeStartElement(QStringLiteral("labels"));
        writeAttributes(xml, labelAttributes(), tpl.page.labels, LabelGrid());
        xml.writeEndElement();
    }
    xml.writeEndElement();

    for (const PipelineSource &source : tpl.pipelines) {
        xml.writeStartElement(QStringLiteral("pipeline"));
        writeAttributes(xml, pipelineAttributes(), source, PipelineSource());
        xml.writeEndElement();
    }
    for (const Group &group : tpl.groups) {
        xml.writeStartElement(QStringLiteral("group"));
        writeAttributes(xml, groupAttributes(), group, Group());
        xml.writeEndElement();
    }
    for (const Band &band : tpl.bands) {
        xml.writeStartElement(QStringLiteral("band"));
        xml.writeAttribute(QStringLiteral("kind"), bandKindName(band.kind));
        const Band defaults = defaultBand(band.kind); // kind written above, whatever it is
        writeAttributes(xml, bandAttributes(), band, defaults);
        for (const Element &element : band.elements) {
            xml.writeStartElement(elementTag(element.kind));
            writeAttributes(xml, elementAttributes(), element, defaultElement(element.kind));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

QString templateBackupPath(const QString &path)
{
    return path + QStringLiteral(".bak");
}

void saveTemplate(const Template &tpl, const QString &path)
{
    const QString shown = QFileInfo(path).absoluteFilePath();
    auto fail = [&](const QString &reason) {
        throw ReportError(
                QStringLiteral("Não foi possível gravar o modelo \"%1\": %2").arg(shown, reason));
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail(file.errorString());
    file.write(writeTemplate(tpl));
    if (QFile::exists(path)) {
        const QString backup = templateBackupPath(path);
        if (QFile::exists(backup) && !QFile::remove(backup))
            fail(QStringLiteral("a cópia de segurança anterior não pôde ser apagada"));
        if (!QFile::copy(path, backup))
            fail(QStringLiteral("a cópia de segurança não pôde ser feita"));
    }
    if (!file.commit())
        fail(file.errorString());
}

} // namespace report
