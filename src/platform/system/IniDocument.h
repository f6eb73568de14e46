#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

namespace sys {

/// The bytes of a Windows-style INI file, read and changed one line at a time.
/// Reading and writing share one line parser, so the line a value is read from
/// is the line a write changes, and a write changes that line only: every other
/// byte (line ends, comments, lines without "=", duplicates, NUL bytes) stays.
///
/// Sections and keys match ignoring letter case (Latin-1). Of duplicate keys,
/// as in Windows, the first one counts: it is read and it is written; a section
/// written more than once is one section whose keys are searched in file order.
/// Lines end at a line feed, and past the last one at a carriage return alone.
/// Lines starting with ";" or "#" are comments; values lose the spaces and
/// tabs around them and are raw bytes otherwise.
class IniDocument
{
public:
    explicit IniDocument(const QByteArray &bytes = {});

    QByteArray bytes() const { return m_bytes; }

    std::optional<QByteArray> value(const QByteArray &section, const QByteArray &key) const;

    /// Changes the value bytes of the key's line; a missing key becomes a new
    /// line at the end of its section (after its last non-blank line), a
    /// missing section is appended. New lines end as the lines before them. The
    /// value goes in without the blanks around it, which reading drops anyway.
    /// The caller checks that names and value hold no line break.
    void setValue(const QByteArray &section, const QByteArray &key, const QByteArray &value);

private:
    enum class Kind { Blank, Comment, Section, Key, Other };
    struct Line
    {
        qsizetype contentEnd = 0; ///< where its line ending starts
        qsizetype end = 0;        ///< after its line ending
        Kind kind = Kind::Other;
        QByteArray name;          ///< section or key name, trimmed
        qsizetype valueStart = 0; ///< the value without the spaces around it
        qsizetype valueEnd = 0;
    };

    void parse();
    Line parseLine(qsizetype start, qsizetype contentEnd, qsizetype end) const;
    /// Index of the key's line, or of the line after which it would go
    /// (insertAfter), or neither when the section is missing.
    qsizetype findKey(const QByteArray &section, const QByteArray &key,
                      qsizetype *insertAfter) const;
    /// The ending of that line or of the nearest one before it that has one,
    /// so that new lines end as the lines around them ("\n" in a file of none).
    QByteArray lineEndingNear(qsizetype index) const;
    void insertAt(qsizetype position, const QByteArray &text);

    QByteArray m_bytes;
    QList<Line> m_lines;
};

} // namespace sys
