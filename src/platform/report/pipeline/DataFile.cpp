/*
 * Turns a delimited text file into a MemoryPipeline with typed columns. The bytes are decoded to
 * one string, Reader cuts that string into records, the first record becomes the field list, and
 * the later ones are converted value by value to the type of their column and added as rows.
 * Reader keeps the position and line count for the whole text, so records come in file order and
 * errors can give the line where a record starts. A problem found on the way throws ReportError,
 * and then no pipeline is returned.
 */
#include "platform/report/pipeline/DataFile.h"

#include "platform/data/DisplayFormat.h"
#include "platform/report/ReportError.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace report {

namespace {

struct Record
{
    int line = 0; ///< where it starts, 1-based
    QStringList values;
    std::vector<bool> quoted;
};

class Reader
{
public:
    Reader(const QString &path, const QString &text)
        : m_path(path)
        , m_text(text)
    {
        // Without a line break indexOf() gives -1, and left(-1) is the whole text. One tab in the
        // first line is enough to choose the tab, even if the line also holds a ";".
        const qsizetype end = m_text.indexOf(QLatin1Char('\n'));
        m_separator = m_text.left(end).contains(QLatin1Char('\t')) ? QLatin1Char('\t')
                                                                   : QLatin1Char(';');
    }

    [[noreturn]] void fail(int line, const QString &reason) const
    {
        throw ReportError(QStringLiteral("Arquivo de dados \"%1\", linha %2: %3")
                                  .arg(QFileInfo(m_path).absoluteFilePath())
                                  .arg(line)
                                  .arg(reason));
    }

    /// The next record, false at the end of the text; blank lines are skipped.
    bool next(Record &record)
    {
        while (m_at < m_text.size()) {
            record = Record();
            record.line = m_line;
            readRecord(record);
            // A blank line reads as one empty, unquoted value and is passed over. A line holding
            // just "" or just a separator is a real record: the first has a quoted value, the
            // second has two values.
            if (record.values.size() > 1 || !record.values.constFirst().isEmpty()
                || record.quoted.front())
                return true;
        }
        return false;
    }

private:
    void readRecord(Record &record)
    {
        QString value;
        bool quoted = false;
        for (;;) {
            if (m_at >= m_text.size())
                break;
            const QChar c = m_text[m_at++];
            // Quotes open a quoted part only at the start of a value: 5"x keeps its quote as a
            // character. After the closing quote reading goes on here, so "ab"c gives abc.
            if (c == QLatin1Char('"') && value.isEmpty() && !quoted) {
                quoted = true;
                readQuoted(value, record.line);
                continue;
            }
            if (c == m_separator) {
                record.values << value;
                record.quoted.push_back(quoted);
                value.clear();
                quoted = false;
                continue;
            }
            if (c == QLatin1Char('\n')) {
                ++m_line;
                break;
            }
            if (c != QLatin1Char('\r'))
                value += c;
        }
        record.values << value;
        record.quoted.push_back(quoted);
    }

    void readQuoted(QString &value, int line)
    {
        while (m_at < m_text.size()) {
            const QChar c = m_text[m_at++];
            if (c == QLatin1Char('"')) {
                // Two quotes in a row stand for one: "a ""b""" gives a "b". A single one ends the
                // quoted part.
                if (m_at < m_text.size() && m_text[m_at] == QLatin1Char('"')) {
                    value += c;
                    ++m_at;
                    continue;
                }
                return;
            }
            if (c == QLatin1Char('\n'))
                ++m_line;
            if (c != QLatin1Char('\r'))
                value += c;
        }
        fail(line, QStringLiteral("as aspas abertas nesta linha não se fecham"));
    }

    QString m_path;
    QString m_text;
    QChar m_separator;
    qsizetype m_at = 0;
    int m_line = 1;
};

QString decode(const QByteArray &bytes)
{
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    // Stateless makes a sequence cut off at the end of the bytes count as an error, where a
    // decoder waiting for more input would not report it.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Decoding runs on the conversion to QString, so the text must be stored before hasError() is
    // asked.
    QString text = utf8.decode(body);
    // A file a spreadsheet saved in the system's old code page is not UTF-8.
    if (utf8.hasError())
        text = QString::fromLatin1(body);
    return text;
}

// Expects a letter already trimmed and in lower case. For an unknown one ok becomes false and the
// returned String means nothing.
fb::ColumnType columnType(const QString &letter, bool *ok)
{
    *ok = true;
    if (letter == QLatin1String("i"))
        return fb::ColumnType::BigInt;
    if (letter == QLatin1String("f"))
        return fb::ColumnType::Double;
    if (letter == QLatin1String("d"))
        return fb::ColumnType::Date;
    if (letter == QLatin1String("s"))
        return fb::ColumnType::String;
    if (letter == QLatin1String("t"))
        return fb::ColumnType::TextBlob;
    if (letter == QLatin1String("b"))
        return fb::ColumnType::BinaryBlob;
    *ok = false;
    return fb::ColumnType::String;
}

} // namespace

std::unique_ptr<MemoryPipeline> readDataFile(const QString &userName, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw ReportError(QStringLiteral("Não foi possível abrir o arquivo de dados \"%1\" (%2).")
                                  .arg(QFileInfo(path).absoluteFilePath(), file.errorString()));
    }
    Reader reader(path, decode(file.readAll()));
    Record header;
    if (!reader.next(header))
        reader.fail(1, QStringLiteral("o arquivo está vazio: a primeira linha deve dar os nomes "
                                      "das colunas"));
    QVector<PipelineField> fields;
    for (const QString &column : header.values) {
        // The last colon splits name and type, so "A:B:i" is a column "A:B" of whole numbers.
        const qsizetype colon = column.lastIndexOf(QLatin1Char(':'));
        PipelineField field;
        field.name = (colon < 0 ? column : column.left(colon)).trimmed();
        if (field.name.isEmpty())
            reader.fail(header.line, QStringLiteral("uma coluna não tem nome"));
        // Fields are looked up by name without regard to case, so the second of CODIGO and Codigo
        // could not be reached by name.
        for (const PipelineField &other : fields) {
            if (other.name.compare(field.name, Qt::CaseInsensitive) == 0) {
                reader.fail(header.line,
                            QStringLiteral("a coluna \"%1\" aparece duas vezes").arg(field.name));
            }
        }
        if (colon >= 0) {
            bool ok = false;
            const QString letter = column.mid(colon + 1).trimmed().toLower();
            field.type = columnType(letter, &ok);
            if (!ok) {
                reader.fail(header.line,
                            QStringLiteral("a coluna \"%1\" tem o tipo \"%2\", que não existe "
                                           "(use i, f, d, s, t ou b)")
                                    .arg(field.name, letter));
            }
        }
        fields.append(field);
    }

    auto pipeline = std::make_unique<MemoryPipeline>(userName, fields);
    const QDir folder = QFileInfo(path).absoluteDir();
    Record record;
    while (reader.next(record)) {
        // A short record is accepted, since addRow() leaves the missing columns null. This check
        // also keeps fields[c] below in range.
        if (record.values.size() > fields.size()) {
            reader.fail(record.line, QStringLiteral("há %1 valores, mas o cabeçalho dá %2 colunas")
                                             .arg(record.values.size())
                                             .arg(fields.size()));
        }
        QVariantList row;
        for (int c = 0; c < record.values.size(); ++c) {
            const PipelineField &field = fields[c];
            QString text = record.values[c];
            // Does not return, because fail() throws; the conversions below rely on that to skip
            // the append after a failed parse.
            auto refuse = [&](const QString &what) {
                reader.fail(record.line, QStringLiteral("coluna %1: \"%2\" %3")
                                                 .arg(field.name, text, what));
            };
            // Only the bare form is null; in quotes the two characters go on as an ordinary value.
            if (text == QLatin1String("\\N") && !record.quoted[size_t(c)]) {
                row << QVariant();
                continue;
            }
            text.replace(QLatin1String("\\n"), QLatin1String("\n"));
            const bool isText = field.type == fb::ColumnType::String
                               || field.type == fb::ColumnType::TextBlob;
            // An empty value is null for numbers, dates and files, but in a text column it stays
            // an empty text, distinct from null.
            if (text.trimmed().isEmpty() && !isText) {
                row << QVariant();
                continue;
            }
            bool ok = true;
            switch (field.type) {
            case fb::ColumnType::BigInt: {
                // Also fails for a number outside 64 bits or one with decimals, such as 1,5.
                const qint64 number = text.trimmed().toLongLong(&ok);
                if (!ok)
                    refuse(QStringLiteral("não é um número inteiro"));
                row << number;
                break;
            }
            case fb::ColumnType::Double: {
                const double number = data::parseNumber(text, &ok);
                if (!ok)
                    refuse(QStringLiteral("não é um número"));
                row << number;
                break;
            }
            case fb::ColumnType::Date: {
                const QString trimmed = text.trimmed();
                // 05/03/2024 is not an ISO date, so the second try reads it as 5 March; neither
                // form can be mistaken for the other.
                QDate date = QDate::fromString(trimmed, Qt::ISODate);
                if (!date.isValid())
                    date = QDate::fromString(trimmed, QStringLiteral("dd/MM/yyyy"));
                if (!date.isValid())
                    refuse(QStringLiteral("não é uma data (aaaa-mm-dd ou dd/mm/aaaa)"));
                row << date;
                break;
            }
            case fb::ColumnType::BinaryBlob: {
                QFile bytes(folder.filePath(text.trimmed()));
                if (!bytes.open(QIODevice::ReadOnly))
                    refuse(QStringLiteral("não pôde ser aberto (%1)").arg(bytes.errorString()));
                row << bytes.readAll();
                break;
            }
            default:
                row << text;
                break;
            }
        }
        pipeline->addRow(row);
    }
    return pipeline;
}

} // namespace report
