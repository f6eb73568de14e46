/*
 * Turns a Template into XML and puts it in place of the file on disk. saveTemplate reads the
 * current file and passes its bytes to writeTemplate, which indexes them in a PreviousFile and
 * then writes page, pipelines, groups and bands in that order. For these objects it looks up the
 * old attributes by key and lets writeAttributes merge them with the model's values. Keys must be
 * built the same way when indexing and when writing, or the old order is not found. An existing
 * file is copied to the backup before the new one replaces it.
 */
#include "platform/report/format/TemplateFile.h"

#include "platform/report/ReportError.h"
#include "platform/report/format/TemplateAttributes.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace report {

using namespace format;

namespace {

/// The attributes of each object of the file a save replaces, in the file's
/// order and spelling, so that a save changes only the lines of what changed
/// (a file written by hand or by an older program keeps its own order).
/// Objects are known by name: bands and elements have names unique in the
/// template; an unnamed one goes by its place.
class PreviousFile
{
public:
    // Walks the old file once and stores attributes by key. A fault only ends the walk: what was
    // indexed before it stays usable, and the rest is written as if new. Empty input gives an
    // empty index.
    explicit PreviousFile(const QByteArray &bytes)
    {
        // A file that does not parse has no order worth keeping past its fault.
        QXmlStreamReader xml(bytes);
        int bands = 0;
        int elements = 0;
        QString band;
        while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::Invalid) {
            // An empty band means the walk is outside any band. Without this, a later stray tag
            // would be keyed as an element of the band just closed.
            if (xml.isEndElement() && xml.name() == QLatin1String("band"))
                band.clear();
            if (!xml.isStartElement())
                continue;
            const QStringView tag = xml.name();
            const QString name = xml.attributes().value(QLatin1String("name")).toString();
            QString key;
            if (tag == QLatin1String("report") || tag == QLatin1String("page")
                || tag == QLatin1String("labels")) {
                key = tag.toString();
            } else if (tag == QLatin1String("group")) {
                key = groupKey(name);
            } else if (tag == QLatin1String("pipeline") && band.isEmpty()) {
                // Inside a band, a pipeline tag falls through to the last branch, where it is
                // keyed and counted as an element.
                key = pipelineKey(name);
            } else if (tag == QLatin1String("band")) {
                // Named bands advance the count too, so the number is the band's place among all
                // bands, as in writeTemplate: an unnamed third band is "band#2" in both.
                key = band = bandKey(name, bands++);
                elements = 0;
            } else if (!band.isEmpty()) {
                key = elementKey(band, name, elements++);
            }
            if (key.isEmpty())
                continue;
            QXmlStreamAttributes attributes = xml.attributes();
            // A band's kind always leads, as the reader looks for it first.
            attributes.removeIf([](const QXmlStreamAttribute &attribute) {
                return attribute.name() == QLatin1String("kind");
            });
            m_objects.insert(key, attributes);
        }
    }

    static QString groupKey(const QString &name)
    {
        return QStringLiteral("group:") + name.toLower();
    }
    static QString pipelineKey(const QString &name)
    {
        return QStringLiteral("pipeline:") + name.toLower();
    }
    static QString bandKey(const QString &name, int index)
    {
        return name.isEmpty() ? QStringLiteral("band#%1").arg(index)
                              : QStringLiteral("band:") + name.toLower();
    }
    // An unnamed element hangs on its band's key: as second element of the band "Detail" it
    // becomes "band:detail#1". A named one leaves the band out, so its attributes are still found
    // after it moves to another band.
    static QString elementKey(const QString &band, const QString &name, int index)
    {
        return name.isEmpty() ? QStringLiteral("%1#%2").arg(band).arg(index)
                              : QStringLiteral("element:") + name.toLower();
    }

    // An unknown key yields an empty list, which makes writeAttributes fall back to the table's
    // order.
    QXmlStreamAttributes attributes(const QString &key) const { return m_objects.value(key); }

private:
    QHash<QString, QXmlStreamAttributes> m_objects;
};

/// Writes the attributes that differ from the defaults. Those the replaced
/// file had come first, in its order and with its own text while that still
/// reads as the same value (so "1.50" or a default written out stay as they
/// were); the others follow in the table's order.
template<typename T>
void writeAttributes(QXmlStreamWriter &xml, const std::vector<Attribute<T>> &attributes,
                     const T &object, const T &defaults, const QXmlStreamAttributes &previous)
{
    // Marks the table entries the first pass has settled, including those it left out because they
    // went back to the default, so the second pass skips them.
    std::vector<bool> written(attributes.size(), false);
    for (const QXmlStreamAttribute &before : previous) {
        for (size_t i = 0; i < attributes.size(); ++i) {
            const Attribute<T> &attribute = attributes[i];
            if (written[i] || before.name() != QLatin1String(attribute.name))
                continue;
            written[i] = true;
            const QString value = attribute.write(object);
            const QString text = before.value().toString();
            // The old text is tried on a copy, so the model stays as it is. For a number that was
            // "1.50" in the file and is now 2, the copy writes back something other than the
            // model's value, so the old text is dropped and the new one written, unless 2 is the
            // default.
            T reread = object;
            if (text == value
                || (attribute.read(reread, text).isEmpty() && attribute.write(reread) == value))
                xml.writeAttribute(QLatin1String(attribute.name), text);
            else if (value != attribute.write(defaults))
                xml.writeAttribute(QLatin1String(attribute.name), value);
        }
    }
    for (size_t i = 0; i < attributes.size(); ++i) {
        const QString value = attributes[i].write(object);
        if (!written[i] && value != attributes[i].write(defaults))
            xml.writeAttribute(QLatin1String(attributes[i].name), value);
    }
}

} // namespace

QByteArray writeTemplate(const Template &tpl)
{
    return writeTemplate(tpl, QByteArray());
}

QByteArray writeTemplate(const Template &tpl, const QByteArray &previous)
{
    const PreviousFile before(previous);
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
    writeAttributes(xml, pageAttributes(), tpl.page, PageSetup(),
                    before.attributes(QStringLiteral("page")));
    // A label sheet gets the element even when its grid is all defaults, and a changed grid is
    // written under any other paper too, so its values survive a save.
    if (tpl.page.paper == Paper::LabelSheet || !(tpl.page.labels == LabelGrid())) {
        xml.writeStartElement(QStringLiteral("labels"));
        writeAttributes(xml, labelAttributes(), tpl.page.labels, LabelGrid(),
                        before.attributes(QStringLiteral("labels")));
        xml.writeEndElement();
    }
    xml.writeEndElement();

    for (const PipelineSource &source : tpl.pipelines) {
        xml.writeStartElement(QStringLiteral("pipeline"));
        writeAttributes(xml, pipelineAttributes(), source, PipelineSource(),
                        before.attributes(PreviousFile::pipelineKey(source.name)));
        xml.writeEndElement();
    }
    for (const Group &group : tpl.groups) {
        xml.writeStartElement(QStringLiteral("group"));
        writeAttributes(xml, groupAttributes(), group, Group(),
                        before.attributes(PreviousFile::groupKey(group.name)));
        xml.writeEndElement();
    }
    for (size_t b = 0; b < tpl.bands.size(); ++b) {
        const Band &band = tpl.bands[b];
        const QString bandKey = PreviousFile::bandKey(band.name, int(b));
        xml.writeStartElement(QStringLiteral("band"));
        xml.writeAttribute(QStringLiteral("kind"), bandKindName(band.kind));
        // These must be the defaults the reader starts a band from, since a value equal to them is
        // left out of the file. kind equals its default here, so the table does not write it a
        // second time.
        const Band defaults = defaultBand(band.kind); // kind written above, whatever it is
        writeAttributes(xml, bandAttributes(), band, defaults, before.attributes(bandKey));
        for (size_t e = 0; e < band.elements.size(); ++e) {
            const Element &element = band.elements[e];
            xml.writeStartElement(elementTag(element.kind));
            writeAttributes(xml, elementAttributes(), element, defaultElement(element.kind),
                            before.attributes(
                                    PreviousFile::elementKey(bandKey, element.name, int(e))));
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
    QByteArray previous;
    QFile current(path);
    if (current.open(QIODevice::ReadOnly))
        previous = current.readAll();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail(file.errorString());
    // This goes to the temporary file, so the target still holds the old version when it is copied
    // below. A failed write shows up when commit returns false.
    file.write(writeTemplate(tpl, previous));
    if (QFile::exists(path)) {
        const QString backup = templateBackupPath(path);
        // QFile::copy does not overwrite, so the old backup has to go first. A throw here destroys
        // the uncommitted QSaveFile, which discards the temporary file and leaves the target as it
        // was.
        if (QFile::exists(backup) && !QFile::remove(backup))
            fail(QStringLiteral("a cópia de segurança anterior não pôde ser apagada"));
        if (!QFile::copy(path, backup))
            fail(QStringLiteral("a cópia de segurança não pôde ser feita"));
    }
    if (!file.commit())
        fail(file.errorString());
}

} // namespace report
