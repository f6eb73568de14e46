#include "platform/system/IniDocument.h"

#include <QString>

namespace sys {

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArray withoutBlanksAround(const QByteArray &value)
{
    qsizetype first = 0;
    qsizetype last = value.size();
    while (first < last && isBlank(value.at(first)))
        ++first;
    while (last > first && isBlank(value.at(last - 1)))
        --last;
    return value.mid(first, last - first);
}

bool sameName(const QByteArray &a, const QByteArray &b)
{
    return QString::fromLatin1(a).compare(QString::fromLatin1(b), Qt::CaseInsensitive) == 0;
}

} // namespace

IniDocument::IniDocument(const QByteArray &bytes)
    : m_bytes(bytes)
{
    parse();
}

void IniDocument::parse()
{
    m_lines.clear();
    qsizetype start = 0;
    // As in Windows, past the last line feed a carriage return alone ends a
    // line: a file with old Mac line ends is one line per key too.
    const qsizetype lastLineFeed = m_bytes.lastIndexOf('\n');
    while (start < m_bytes.size()) {
        const qsizetype newline = m_bytes.indexOf(start <= lastLineFeed ? '\n' : '\r', start);
        const qsizetype end = newline < 0 ? m_bytes.size() : newline + 1;
        qsizetype contentEnd = newline < 0 ? m_bytes.size() : newline;
        if (contentEnd > start && m_bytes.at(contentEnd - 1) == '\r')
            --contentEnd;
        m_lines.append(parseLine(start, contentEnd, end));
        start = end;
    }
}

IniDocument::Line IniDocument::parseLine(qsizetype start, qsizetype contentEnd,
                                         qsizetype end) const
{
    Line line;
    line.contentEnd = contentEnd;
    line.end = end;

    qsizetype first = start;
    if (start == 0 && m_bytes.startsWith(kUtf8Bom))
        first = qMin(contentEnd, kUtf8Bom.size());
    while (first < contentEnd && isBlank(m_bytes.at(first)))
        ++first;
    qsizetype last = contentEnd;
    while (last > first && isBlank(m_bytes.at(last - 1)))
        --last;
    const QByteArrayView content(m_bytes.constData() + first, last - first);

    if (content.isEmpty()) {
        line.kind = Kind::Blank;
    } else if (content.front() == ';' || content.front() == '#') {
        line.kind = Kind::Comment;
    } else if (content.front() == '[') {
        // As Windows does, a header without "]" is no header.
        const qsizetype close = content.lastIndexOf(']');
        if (close > 0) {
            line.kind = Kind::Section;
            line.name = content.sliced(1, close - 1).trimmed().toByteArray();
        }
    } else if (const qsizetype equals = content.indexOf('='); equals > 0) {
        line.name = content.first(equals).trimmed().toByteArray();
        if (!line.name.isEmpty()) {
            line.kind = Kind::Key;
            line.valueStart = first + equals + 1;
            while (line.valueStart < last && isBlank(m_bytes.at(line.valueStart)))
                ++line.valueStart;
            line.valueEnd = qMax(line.valueStart, last);
        }
    }
    return line;
}

qsizetype IniDocument::findKey(const QByteArray &section, const QByteArray &key,
                               qsizetype *insertAfter) const
{
    *insertAfter = -1;
    bool inSection = false;
    bool inFirstBlock = false;
    bool firstBlockSeen = false;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const Line &line = m_lines.at(i);
        if (line.kind == Kind::Section) {
            inSection = sameName(line.name, section);
            inFirstBlock = inSection && !firstBlockSeen;
            firstBlockSeen = firstBlockSeen || inSection;
        }
        if (!inSection)
            continue;
        if (line.kind == Kind::Key && sameName(line.name, key))
            return i;
        if (inFirstBlock && line.kind != Kind::Blank)
            *insertAfter = i;
    }
    return -1;
}

std::optional<QByteArray> IniDocument::value(const QByteArray &section,
                                             const QByteArray &key) const
{
    qsizetype insertAfter = -1;
    const qsizetype index = findKey(section, key, &insertAfter);
    if (index < 0)
        return std::nullopt;
    const Line &line = m_lines.at(index);
    return m_bytes.mid(line.valueStart, line.valueEnd - line.valueStart);
}

void IniDocument::setValue(const QByteArray &section, const QByteArray &key,
                           const QByteArray &givenValue)
{
    // Reading drops the blanks around a value, so the line keeps none: what is
    // written is what reads back, and the same value again changes nothing.
    const QByteArray value = withoutBlanksAround(givenValue);
    qsizetype insertAfter = -1;
    const qsizetype index = findKey(section, key, &insertAfter);
    if (index >= 0) {
        const Line &line = m_lines.at(index);
        m_bytes.replace(line.valueStart, line.valueEnd - line.valueStart, value);
        parse();
        return;
    }
    const QByteArray ending = lineEndingNear(insertAfter >= 0 ? insertAfter : m_lines.size() - 1);
    const QByteArray keyLine = key + '=' + value + ending;
    if (insertAfter >= 0) {
        // A last line without a line ending gets one before the new line.
        const Line &line = m_lines.at(insertAfter);
        insertAt(line.end, (line.contentEnd == line.end ? ending : QByteArray()) + keyLine);
        return;
    }
    QByteArray text;
    if (!m_lines.isEmpty()) {
        const Line &last = m_lines.constLast();
        if (last.contentEnd == last.end)
            text += ending;
        if (last.kind != Kind::Blank)
            text += ending;
    }
    text += '[' + section + ']' + ending + keyLine;
    insertAt(m_bytes.size(), text);
}

QByteArray IniDocument::lineEndingNear(qsizetype index) const
{
    for (qsizetype i = index; i >= 0; --i) {
        const Line &line = m_lines.at(i);
        if (line.end > line.contentEnd)
            return m_bytes.mid(line.contentEnd, line.end - line.contentEnd);
    }
    return QByteArrayLiteral("\n");
}

void IniDocument::insertAt(qsizetype position, const QByteArray &text)
{
    m_bytes.insert(position, text);
    parse();
}

} // namespace sys
