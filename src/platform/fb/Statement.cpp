/*
 * Runs one SQL command through Firebird's object interface and converts parameters and rows to and
 * from QVariant. The constructor replaces named parameters, prepares the text and lays out a
 * buffer for one row. Then execute() builds an input message from the bound values and either
 * opens a cursor or runs the command at once. A call to fetch() fills the row buffer, or hands
 * over the single row execute() left there, and value() decodes fields from it, so a row must be
 * read before the next fetch() or execute(). The free functions at the end wrap this cycle for
 * single commands.
 */
#include "platform/fb/Statement.h"

#include "platform/fb/Attachment.h"
#include "platform/fb/Blob.h"
#include "platform/fb/ParamParser.h"
#include "platform/fb/Status.h"
#include "platform/fb/Transaction.h"

#include <ibase.h>

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>
#include <cstring>

namespace fb {

namespace {

// Character set ids as Firebird numbers them. The id sits in the low byte of the metadata's value,
// with the collation above it, which is why comparisons mask with 0xFF.
constexpr unsigned kCharsetNone = 0;
constexpr unsigned kCharsetOctets = 1;
constexpr unsigned kCharsetUtf8 = 4;

// Widest character of the set, used to turn a byte length into a declared one: a UTF-8 column of
// 40 bytes holds 10 characters.
int bytesPerCharacter(unsigned charset)
{
    switch (charset & 0xFF) {
    case kCharsetUtf8: return 4;
    case 3: return 3; // UNICODE_FSS
    default: return 1;
    }
}

// Copies the bytes instead of casting the pointer, since a typed read from a byte buffer could
// break aliasing and alignment rules.
template<typename T>
T readAs(const unsigned char *at)
{
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// T decides how many bytes are written, so callers name it explicitly: writeAs<short> with -1 must
// write two bytes, not four.
template<typename T>
void writeAs(unsigned char *at, T value)
{
    std::memcpy(at, &value, sizeof value);
}

QDate decodeDate(ISC_DATE date)
{
    unsigned year = 0, month = 0, day = 0;
    util()->decodeDate(date, &year, &month, &day);
    return QDate(int(year), int(month), int(day));
}

// Firebird counts ten-thousandths of a second and QTime milliseconds: 1234 fractions become 123
// ms, and the last digit is dropped.
QTime decodeTime(ISC_TIME time)
{
    unsigned hours = 0, minutes = 0, seconds = 0, fractions = 0;
    util()->decodeTime(time, &hours, &minutes, &seconds, &fractions);
    return QTime(int(hours), int(minutes), int(seconds), int(fractions / 10));
}

ISC_DATE encodeDate(const QDate &date)
{
    return util()->encodeDate(unsigned(date.year()), unsigned(date.month()),
                              unsigned(date.day()));
}

// The reverse of decodeTime(): 123 ms is sent as 1230 fractions.
ISC_TIME encodeTime(const QTime &time)
{
    return util()->encodeTime(unsigned(time.hour()), unsigned(time.minute()),
                              unsigned(time.second()), unsigned(time.msec()) * 10);
}

// NUMERIC values arrive as integers with a negative power of ten: raw 12345 with scale -2 gives
// 12345 / 100 = 123.45. The result is a double, so beyond about 15 digits it may be rounded.
double scaled(qint64 raw, int scale)
{
    return scale < 0 ? double(raw) / std::pow(10.0, -scale) : double(raw);
}

/// Where one message field lives in a buffer, and how to read it.
struct Slot
{
    // SQL type code with its nullable bit cleared.
    unsigned type = 0;
    int subType = 0;
    int scale = 0;
    // Bytes of data; for SQL_VARYING the two-byte count in front is not included.
    unsigned length = 0;
    unsigned charset = 0;
    unsigned offset = 0;
    // Position of the field's two-byte null indicator, where nonzero means NULL.
    unsigned nullOffset = 0;
};

QVector<Slot> slotsOf(Firebird::IMessageMetadata *metadata)
{
    QVector<Slot> result;
    const unsigned count = checked([&](auto *s) { return metadata->getCount(s); });
    result.reserve(int(count));
    for (unsigned i = 0; i < count; ++i) {
        Slot slot;
        checked([&](auto *s) {
            // The lowest bit of a type code only says that the field is nullable. Clearing it lets
            // the switches compare with the plain constants: 497 is handled as SQL_LONG, which is
            // 496.
            slot.type = metadata->getType(s, i) & ~1u;
            slot.subType = metadata->getSubType(s, i);
            slot.scale = metadata->getScale(s, i);
            slot.length = metadata->getLength(s, i);
            slot.charset = metadata->getCharSet(s, i);
            slot.offset = metadata->getOffset(s, i);
            slot.nullOffset = metadata->getNullOffset(s, i);
        });
        result.append(slot);
    }
    return result;
}

// A negative scale is what tells a NUMERIC or DECIMAL column from a plain integer, as both use the
// same storage types. Types without a case, CHAR and VARCHAR among them, are reported as String.
ColumnType columnTypeOf(const Slot &slot)
{
    switch (slot.type) {
    case SQL_SHORT:
    case SQL_LONG:
        return slot.scale < 0 ? ColumnType::Numeric : ColumnType::Integer;
    case SQL_INT64:
        return slot.scale < 0 ? ColumnType::Numeric : ColumnType::BigInt;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return ColumnType::Double;
    case SQL_TYPE_DATE: return ColumnType::Date;
    case SQL_TYPE_TIME: return ColumnType::Time;
    case SQL_TIMESTAMP: return ColumnType::Timestamp;
    case SQL_BLOB: return slot.subType == 1 ? ColumnType::TextBlob : ColumnType::BinaryBlob;
    case SQL_BOOLEAN: return ColumnType::Boolean;
    default: return ColumnType::String;
    }
}

/// The builder keeps a field's old length when its type changes; fixed types
/// need theirs set.
unsigned fixedLength(unsigned type)
{
    switch (type) {
    case SQL_BOOLEAN: return 1;
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME: return 4;
    // Fits the 64-bit integer, the double and the timestamp, which is two 4-byte halves.
    default: return 8;
    }
}

QString upperName(const char *text)
{
    return QString::fromUtf8(text).trimmed().toUpper();
}

} // namespace

struct Statement::Private
{
    // Held by reference, so the transaction must outlive the statement.
    Transaction &transaction;
    Firebird::IStatement *statement = nullptr;
    Firebird::IResultSet *cursor = nullptr;
    Firebird::IMessageMetadata *inputMetadata = nullptr;
    Firebird::IMessageMetadata *outputMetadata = nullptr;
    unsigned statementType = 0;

    QStringList paramNames;
    QVector<int> placeholderParams; ///< for each "?" in order, its index in paramNames
    // One value for each distinct name, not for each "?". A parameter that was never set is a null
    // QVariant and is sent as NULL.
    QVector<QVariant> paramValues;

    QVector<Column> columns;
    QVector<Slot> outputSlots;
    // Holds one row at a time; the next fetch overwrites it.
    QByteArray outputBuffer;
    bool rowReady = false;        ///< a fetched (or singleton) row is in the buffer
    bool singletonPending = false; ///< EXECUTE PROCEDURE returned its one row
    int affected = 0;

    explicit Private(Transaction &t) : transaction(t) {}

    Firebird::IAttachment *attachment() const { return transaction.attachment().raw(); }

    void closeCursor()
    {
        if (!cursor)
            return;
        try {
            // A successful close() also gives up the interface, so release() belongs only to the
            // failure path.
            checked([&](auto *s) { cursor->close(s); });
        } catch (...) {
            // The transaction that owned the cursor has already ended it.
            cursor->release();
        }
        cursor = nullptr;
    }

    // Describes the columns and sizes the row buffer, once, from the constructor. A command that
    // returns nothing has no output fields, so columns stays empty, and execute() takes that as
    // the sign that no row will come.
    void prepareOutput()
    {
        outputMetadata = checked([&](auto *s) { return statement->getOutputMetadata(s); });
        outputSlots = slotsOf(outputMetadata);
        const unsigned length = checked([&](auto *s) {
            return outputMetadata->getMessageLength(s);
        });
        outputBuffer = QByteArray(int(length), '\0');
        columns.reserve(outputSlots.size());
        for (int i = 0; i < outputSlots.size(); ++i) {
            const Slot &slot = outputSlots.at(i);
            Column column;
            checked([&](auto *s) {
                column.name = upperName(outputMetadata->getAlias(s, unsigned(i)));
                column.field = upperName(outputMetadata->getField(s, unsigned(i)));
                column.relation = upperName(outputMetadata->getRelation(s, unsigned(i)));
                column.nullable = outputMetadata->isNullable(s, unsigned(i));
            });
            // columnIndex() searches by name, so a column without an alias takes its field's name.
            if (column.name.isEmpty())
                column.name = column.field;
            column.type = columnTypeOf(slot);
            // Turned positive for callers: scale -2 means 2 decimal places.
            column.scale = -slot.scale;
            if (column.type == ColumnType::String)
                column.length = int(slot.length) / bytesPerCharacter(slot.charset);
            columns.append(column);
        }
    }

    /// Builds an input message whose field types follow the values bound, so the
    /// server converts them and reports overflows in its own words.
    Firebird::IMessageMetadata *buildInput(QByteArray &buffer, QVector<QByteArray> &texts);
    // Expects the metadata, buffer and texts of one buildInput() call, because the field lengths
    // were declared from those same texts.
    void fillInput(Firebird::IMessageMetadata *metadata, QByteArray &buffer,
                   const QVector<QByteArray> &texts);
    QVariant decode(int column) const;
};

Statement::Statement(Transaction &transaction, const QString &sql)
    : d(std::make_unique<Private>(transaction))
{
    const ParsedSql parsed = parseNamedParams(sql);
    d->paramNames = parsed.names;
    d->placeholderParams = parsed.placeholders;
    d->paramValues.resize(d->paramNames.size());

    // Preparing needs the transaction's handle, so the transaction has to be started first.
    transaction.ensureStarted();
    const QByteArray text = parsed.sql.toUtf8();
    d->statement = checked([&](auto *s) {
        // Length 0 makes the engine read up to the terminating zero, and 3 is the SQL dialect.
        return d->attachment()->prepare(s, transaction.raw(), 0, text.constData(), 3,
                                        Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    });
    d->statementType = checked([&](auto *s) { return d->statement->getType(s); });
    d->inputMetadata = checked([&](auto *s) { return d->statement->getInputMetadata(s); });
    d->prepareOutput();
}

Statement::~Statement()
{
    // The cursor goes first, since it depends on the statement freed below.
    d->closeCursor();
    if (d->inputMetadata)
        d->inputMetadata->release();
    if (d->outputMetadata)
        d->outputMetadata->release();
    if (d->statement) {
        try {
            // As with the cursor, a successful free() also gives up the interface.
            checked([&](auto *s) { d->statement->free(s); });
        } catch (...) {
            // A lost connection cannot free it on the server; drop the handle.
            d->statement->release();
        }
    }
}

const QStringList &Statement::paramNames() const { return d->paramNames; }

bool Statement::hasParam(const QString &name) const
{
    return d->paramNames.contains(name.toUpper());
}

void Statement::setParam(const QString &name, const QVariant &value)
{
    // The parser stores names in upper case, so "id" and "ID" set the same parameter.
    const int index = d->paramNames.indexOf(name.toUpper());
    if (index < 0)
        throw Error(QStringLiteral("Parâmetro %1 não encontrado").arg(name));
    d->paramValues[index] = value;
}

// Bound values stay from one execute() to the next. After this call each parameter is sent as NULL
// until it is set again.
void Statement::clearParams()
{
    for (QVariant &value : d->paramValues)
        value = QVariant();
}

const QVector<Column> &Statement::columns() const { return d->columns; }

int Statement::columnIndex(const QString &name) const
{
    const QString upper = name.toUpper();
    // When two columns share a name, the first one is found.
    for (int i = 0; i < d->columns.size(); ++i) {
        if (d->columns.at(i).name == upper)
            return i;
    }
    return -1;
}

// Decides whether execute() opens a cursor. EXECUTE PROCEDURE does not count as a select, even
// though it can return a row.
bool Statement::isSelect() const
{
    return d->statementType == isc_info_sql_stmt_select
           || d->statementType == isc_info_sql_stmt_select_for_upd;
}

// Returns metadata that the caller must release. The buffer comes back zeroed at the message's
// length, and texts holds the bytes of text and blob values, indexed by "?" position. A string
// bound to an INTEGER column, for example, travels as VARYING and is converted by the server.
Firebird::IMessageMetadata *Statement::Private::buildInput(QByteArray &buffer,
                                                           QVector<QByteArray> &texts)
{
    // A "?" written directly in the SQL raises the engine's count but has no entry in
    // placeholderParams, so it is caught here instead of reading past the list.
    const unsigned count = checked([&](auto *s) { return inputMetadata->getCount(s); });
    if (count != unsigned(placeholderParams.size()))
        throw Error(QStringLiteral("O comando espera %1 parâmetros e recebeu %2")
                        .arg(count).arg(placeholderParams.size()));
    auto *builder = checked([&](auto *s) { return inputMetadata->getBuilder(s); });
    texts.resize(int(count));
    try {
        for (unsigned i = 0; i < count; ++i) {
            // A repeated name sends its value again at each "?": placeholders [0, 0] read
            // paramValues[0] twice.
            const QVariant &value = paramValues.at(placeholderParams.at(int(i)));
            const unsigned described = checked([&](auto *s) {
                return inputMetadata->getType(s, i) & ~1u;
            });
            auto setType = [&](unsigned type, unsigned length = 0, unsigned charset = 0) {
                checked([&](auto *s) {
                    // The nullable bit is set whatever the value, so the null indicator written by
                    // fillInput() is honoured.
                    builder->setType(s, i, type | 1u);
                    // Values are sent unscaled. If the scale of a NUMERIC(10,2) column were kept,
                    // an integer 5 would be read as 0.05.
                    builder->setScale(s, i, 0);
                    builder->setLength(s, i, length ? length : fixedLength(type));
                    if (type == SQL_VARYING)
                        builder->setCharSet(s, i, charset);
                });
            };
            // A null gives no useful type to follow, and a blob is passed by id, so both keep the
            // type the server described.
            if (value.isNull() || described == SQL_BLOB) {
                const unsigned describedLength = checked([&](auto *s) {
                    return inputMetadata->getLength(s, i);
                });
                const unsigned describedCharset = checked([&](auto *s) {
                    return inputMetadata->getCharSet(s, i);
                });
                setType(described, describedLength, describedCharset);
                // Only the bytes are collected here; fillInput() creates the blob. A QByteArray is
                // taken as it is, and other values as UTF-8 text.
                if (described == SQL_BLOB && !value.isNull())
                    texts[int(i)] = value.typeId() == QMetaType::QByteArray
                                        ? value.toByteArray()
                                        : value.toString().toUtf8();
                continue;
            }
            switch (value.typeId()) {
            case QMetaType::Bool:
                // Where the server expects something other than BOOLEAN, the flag goes as the
                // number 1 or 0.
                if (described == SQL_BOOLEAN)
                    setType(SQL_BOOLEAN);
                else
                    setType(SQL_INT64);
                break;
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
                setType(SQL_INT64);
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                setType(SQL_DOUBLE);
                break;
            case QMetaType::QDate:
                setType(SQL_TYPE_DATE);
                break;
            case QMetaType::QTime:
                setType(SQL_TYPE_TIME);
                break;
            case QMetaType::QDateTime:
                setType(SQL_TIMESTAMP);
                break;
            case QMetaType::QByteArray:
                texts[int(i)] = value.toByteArray();
                // A length of 0 would make setType() fall back to fixedLength(), so an empty value
                // is declared with 1 byte; fillInput() still writes its real size, 0. The
                // character set is NONE because the bytes need not be valid text.
                setType(SQL_VARYING, unsigned(qMax<qsizetype>(1, texts[int(i)].size())),
                        kCharsetNone);
                break;
            default:
                texts[int(i)] = value.toString().toUtf8();
                setType(SQL_VARYING, unsigned(qMax<qsizetype>(1, texts[int(i)].size())),
                        kCharsetUtf8);
                break;
            }
        }
        auto *metadata = checked([&](auto *s) { return builder->getMetadata(s); });
        builder->release();
        // The message length is known only once the builder has laid out all the fields.
        const unsigned length = checked([&](auto *s) { return metadata->getMessageLength(s); });
        buffer = QByteArray(int(length), '\0');
        return metadata;
    } catch (...) {
        builder->release();
        throw;
    }
}

void Statement::Private::fillInput(Firebird::IMessageMetadata *metadata, QByteArray &buffer,
                                   const QVector<QByteArray> &texts)
{
    const QVector<Slot> inputSlots = slotsOf(metadata);
    auto *base = reinterpret_cast<unsigned char *>(buffer.data());
    for (int i = 0; i < inputSlots.size(); ++i) {
        const Slot &slot = inputSlots.at(i);
        const QVariant &value = paramValues.at(placeholderParams.at(i));
        unsigned char *at = base + slot.offset;
        const bool null = value.isNull();
        // The indicator is -1 for NULL and 0 otherwise. Leaving early for a null also keeps
        // described types without a case below, such as SQL_TEXT, away from the final throw.
        writeAs<short>(base + slot.nullOffset, null ? -1 : 0);
        if (null)
            continue;
        switch (slot.type) {
        case SQL_BOOLEAN:
            *at = value.toBool() ? 1 : 0;
            break;
        case SQL_INT64:
            writeAs<qint64>(at, value.toLongLong());
            break;
        case SQL_DOUBLE:
            writeAs<double>(at, value.toDouble());
            break;
        case SQL_TYPE_DATE:
            writeAs<ISC_DATE>(at, encodeDate(value.toDate()));
            break;
        case SQL_TYPE_TIME:
            writeAs<ISC_TIME>(at, encodeTime(value.toTime()));
            break;
        case SQL_TIMESTAMP: {
            const QDateTime stamp = value.toDateTime();
            ISC_TIMESTAMP ts{encodeDate(stamp.date()), encodeTime(stamp.time())};
            writeAs<ISC_TIMESTAMP>(at, ts);
            break;
        }
        case SQL_VARYING: {
            const QByteArray &bytes = texts.at(i);
            // A varying field is a two-byte count followed by the bytes: "abc" is written as 3 and
            // then its three characters.
            writeAs<unsigned short>(at, static_cast<unsigned short>(bytes.size()));
            std::memcpy(at + sizeof(unsigned short), bytes.constData(), size_t(bytes.size()));
            break;
        }
        case SQL_BLOB:
            // The message carries only the blob's id, so the content is written first, within the
            // same transaction.
            writeAs<ISC_QUAD>(at, writeBlob(transaction, texts.at(i)));
            break;
        default:
            throw Error(QStringLiteral("Tipo de parâmetro não suportado"));
        }
    }
}

void Statement::execute()
{
    // A cursor left from an earlier run must be closed before the statement opens another, and the
    // flags are reset so that its last row can no longer be read.
    d->closeCursor();
    d->rowReady = false;
    d->singletonPending = false;
    d->affected = 0;
    d->transaction.ensureStarted();

    QByteArray input;
    QVector<QByteArray> texts;
    Firebird::IMessageMetadata *metadata = d->buildInput(input, texts);
    // Releases the message's metadata on every way out, including an exception from fillInput() or
    // from the engine.
    struct Release { Firebird::IMessageMetadata *m; ~Release() { m->release(); } } guard{metadata};
    d->fillInput(metadata, input, texts);
    auto *inputData = input.isEmpty() ? nullptr : input.data();

    if (isSelect()) {
        // No row is read yet; the first one arrives with fetch(). The affected count stays 0 for a
        // select.
        d->cursor = checked([&](auto *s) {
            return d->statement->openCursor(s, d->transaction.raw(), metadata, inputData,
                                            d->outputMetadata, 0);
        });
        return;
    }
    // Commands such as EXECUTE PROCEDURE or INSERT ... RETURNING write their row straight into the
    // buffer during the call, and singletonPending keeps it for fetch().
    const bool hasOutput = !d->columns.isEmpty();
    checked([&](auto *s) {
        d->statement->execute(s, d->transaction.raw(), metadata, inputData,
                              hasOutput ? d->outputMetadata : nullptr,
                              hasOutput ? d->outputBuffer.data() : nullptr);
    });
    d->singletonPending = hasOutput;
    d->affected = int(checked([&](auto *s) { return d->statement->getAffectedRecords(s); }));
}

bool Statement::fetch()
{
    // Delivers the row of a command without a cursor exactly once: the first call returns true,
    // and the second finds no cursor and returns false.
    if (d->singletonPending) {
        d->singletonPending = false;
        d->rowReady = true;
        return true;
    }
    if (!d->cursor) {
        d->rowReady = false;
        return false;
    }
    const int result = checked([&](auto *s) {
        return d->cursor->fetchNext(s, d->outputBuffer.data());
    });
    d->rowReady = result == Firebird::IStatus::RESULT_OK;
    // At the end of the data the cursor is closed at once, so isOpen() turns false without a call
    // to close().
    if (!d->rowReady)
        d->closeCursor();
    return d->rowReady;
}

// For a single returned row, open means that it has not been fetched yet.
bool Statement::isOpen() const { return d->cursor != nullptr || d->singletonPending; }

// Ends the current result only. The statement stays prepared with its parameters and can be
// executed again.
void Statement::close()
{
    d->closeCursor();
    d->rowReady = false;
    d->singletonPending = false;
}

QVariant Statement::Private::decode(int column) const
{
    const Slot &slot = outputSlots.at(column);
    const auto *base = reinterpret_cast<const unsigned char *>(outputBuffer.constData());
    // The null indicator is checked first, since the data bytes of a NULL field carry no value.
    if (readAs<short>(base + slot.nullOffset) != 0)
        return QVariant();
    const unsigned char *at = base + slot.offset;
    switch (slot.type) {
    case SQL_TEXT: {
        const char *text = reinterpret_cast<const char *>(at);
        int length = int(slot.length);
        // CHAR values are padded with spaces to their full length: "AB" in a UTF-8 CHAR(5) column
        // fills 20 bytes, and the 18 spaces are cut here.
        while (length > 0 && text[length - 1] == ' ')
            --length;
        if ((slot.charset & 0xFF) == kCharsetOctets)
            return QByteArray(text, length);
        return QString::fromUtf8(text, length);
    }
    case SQL_VARYING: {
        const unsigned short length = readAs<unsigned short>(at);
        const char *text = reinterpret_cast<const char *>(at + sizeof(unsigned short));
        // OCTETS marks binary data, which must not go through text decoding.
        if ((slot.charset & 0xFF) == kCharsetOctets)
            return QByteArray(text, length);
        return QString::fromUtf8(text, length);
    }
    case SQL_SHORT:
        return slot.scale < 0 ? QVariant(scaled(readAs<short>(at), slot.scale))
                              : QVariant(int(readAs<short>(at)));
    case SQL_LONG:
        return slot.scale < 0 ? QVariant(scaled(readAs<qint32>(at), slot.scale))
                              : QVariant(readAs<qint32>(at));
    case SQL_INT64:
        return slot.scale < 0 ? QVariant(scaled(readAs<qint64>(at), slot.scale))
                              : QVariant(readAs<qint64>(at));
    case SQL_FLOAT:
        return double(readAs<float>(at));
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return readAs<double>(at);
    case SQL_TYPE_DATE:
        return decodeDate(readAs<ISC_DATE>(at));
    case SQL_TYPE_TIME:
        return decodeTime(readAs<ISC_TIME>(at));
    case SQL_TIMESTAMP: {
        const auto stamp = readAs<ISC_TIMESTAMP>(at);
        return QDateTime(decodeDate(stamp.timestamp_date), decodeTime(stamp.timestamp_time));
    }
    case SQL_BOOLEAN:
        return *at != 0;
    case SQL_BLOB: {
        // The row holds only the blob's id. The content is read through the transaction on each
        // call, so asking twice for the same column reads it twice.
        const QByteArray bytes = readBlob(transaction, readAs<ISC_QUAD>(at));
        if (slot.subType == 1)
            return QString::fromUtf8(bytes);
        return bytes;
    }
    default:
        throw Error(QStringLiteral("Tipo de coluna não suportado"));
    }
}

QVariant Statement::value(int column) const
{
    // Without a current row the buffer holds zeros or an earlier row, which would decode into
    // plausible but wrong values.
    if (!d->rowReady)
        throw Error(QStringLiteral("Nenhuma linha atual"));
    return d->decode(column);
}

bool Statement::isNull(int column) const
{
    const Slot &slot = d->outputSlots.at(column);
    return readAs<short>(reinterpret_cast<const unsigned char *>(d->outputBuffer.constData())
                         + slot.nullOffset) != 0;
}

void Statement::readRow(QVector<QVariant> &row) const
{
    row.resize(d->columns.size());
    for (int i = 0; i < row.size(); ++i)
        row[i] = value(i);
}

int Statement::affectedRows() const { return d->affected; }

namespace {

// A name that the SQL does not contain throws in setParam(), while a parameter missing from the
// map is sent as NULL.
void bind(Statement &statement, const QVariantMap &params)
{
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        statement.setParam(it.key(), it.value());
}

} // namespace

// Gives the first column of the first row and ignores the rest. A null QVariant can mean no
// columns, no row or a NULL value, and the caller cannot tell these apart.
QVariant selectValue(Transaction &transaction, const QString &sql, const QVariantMap &params)
{
    Statement statement(transaction, sql);
    bind(statement, params);
    statement.execute();
    if (statement.columns().isEmpty() || !statement.fetch())
        return QVariant();
    const QVariant result = statement.value(0);
    statement.close();
    return result;
}

// A row returned by the command is dropped with the statement. Nothing is committed here; that is
// left to the owner of the transaction.
void execute(Transaction &transaction, const QString &sql, const QVariantMap &params)
{
    Statement statement(transaction, sql);
    bind(statement, params);
    statement.execute();
}

// GEN_ID adds 1 and returns the new value. Generators work outside transaction control, so a
// rollback does not give the number back and gaps can appear.
qint64 nextGeneratorValue(Transaction &transaction, const QString &generator)
{
    // An identifier cannot be bound as a parameter, so the name goes into the SQL text and has to
    // match a plain unquoted identifier first.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    if (!identifier.match(generator).hasMatch())
        throw Error(QStringLiteral("Nome de gerador inválido: %1").arg(generator));
    return selectValue(transaction, QStringLiteral("SELECT GEN_ID(%1, 1) FROM RDB$DATABASE")
                                        .arg(generator)).toLongLong();
}

} // namespace fb
