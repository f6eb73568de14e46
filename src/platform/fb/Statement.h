#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVector>

#include <memory>

namespace fb {

class Attachment;
class Transaction;

enum class ColumnType { Integer, BigInt, Double, Numeric, String, Date, Time, Timestamp, TextBlob, BinaryBlob, Boolean };

/// Metadata of one result column, from the prepared statement.
struct Column
{
    QString name;      ///< alias as the select names it (upper case)
    QString field;     ///< underlying column, empty for expressions
    QString relation;  ///< underlying table or procedure, empty for expressions
    ColumnType type = ColumnType::String;
    int scale = 0;     ///< for Numeric: digits after the point
    int length = 0;    ///< characters for String, 0 otherwise
    bool nullable = true;
};

/// A prepared statement with named ":PARAM" parameters. A name used twice is
/// bound once. Values are QVariants: int/qint64, double, QString, QDate, QTime,
/// QDateTime, QByteArray (binary blob); a null QVariant binds NULL.
/// Text blobs read back as QString, binary blobs as QByteArray.
class Statement
{
public:
    Statement(Transaction &transaction, const QString &sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    const QStringList &paramNames() const;
    bool hasParam(const QString &name) const;
    void setParam(const QString &name, const QVariant &value);
    void clearParams();

    const QVector<Column> &columns() const;
    int columnIndex(const QString &name) const; ///< -1 when absent
    bool isSelect() const;

    /// Runs a statement; for a select it opens the cursor.
    void execute();
    /// Moves to the next row of an open cursor; false at the end (cursor closed).
    bool fetch();
    bool isOpen() const;
    void close();

    QVariant value(int column) const;
    bool isNull(int column) const;
    /// Reads the current row into \a row (resized to the column count).
    void readRow(QVector<QVariant> &row) const;

    /// Rows changed by the last insert, update or delete.
    int affectedRows() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

/// Runs a statement with parameters and returns the first row's first value
/// (or a null QVariant): for generators and single values.
QVariant selectValue(Transaction &transaction, const QString &sql,
                     const QVariantMap &params = {});
/// Runs a statement with parameters and no result.
void execute(Transaction &transaction, const QString &sql, const QVariantMap &params = {});
/// Next value of a generator: GEN_ID(name, 1).
qint64 nextGeneratorValue(Transaction &transaction, const QString &generator);

} // namespace fb
