#pragma once

#include <QString>

namespace fb {
class Transaction;
}

namespace dbupgrade {

/// One statement of an upgrade step, judged against a database: what it makes,
/// whether the database already has it, and what to run so that it does.
///
/// "CREATE TABLE", "CREATE SEQUENCE", "CREATE EXCEPTION", "ALTER TABLE ... ADD"
/// and a plain "CREATE PROCEDURE" (or trigger, view) make their object when it
/// is missing. "CREATE INDEX" is satisfied by any index of the same table on
/// the same columns (or expression), in the same direction, unique when asked,
/// whatever its name. "CREATE OR ALTER" runs when the object is missing or its
/// source differs. "FILL IN PARTS OF N TABLE.KEY statement" fills a table in
/// parts of keys (see SchemaUpgrade). Anything else runs every time its step
/// runs.
class StepStatement
{
public:
    enum class Kind { Table, Column, Index, Sequence, Exception, Routine, Fill, Other };

    explicit StepStatement(const QString &sql);

    Kind kind() const { return m_kind; }
    /// The object made: table, index, procedure... (the column for Column).
    QString objectName() const { return m_name; }
    /// The table of an index, a column or a fill.
    QString table() const { return m_table; }

    /// What the database lacks of this statement's object, in Portuguese;
    /// empty when it has it (and always for Other and Fill).
    QString lack(fb::Transaction &transaction) const;
    /// The statement that gives the database what lack() names.
    QString repair(fb::Transaction &transaction) const;

    /// For Fill: keys per part, the key column and the statement of one part,
    /// which reads its keys from :PRIMEIRO to :ULTIMO.
    int partSize() const { return m_partSize; }
    QString keyColumn() const { return m_keyColumn; }
    QString partSql() const { return m_sql; }

private:
    enum class IndexState { Present, Missing, Inactive };
    IndexState indexState(fb::Transaction &transaction) const;
    bool exists(fb::Transaction &transaction) const;
    QString storedSource(fb::Transaction &transaction, bool &found) const;

    QString m_sql;
    Kind m_kind = Kind::Other;
    QString m_routineKind; ///< PROCEDURE, TRIGGER, VIEW, FUNCTION
    bool m_createOrAlter = false;
    QString m_name;
    QString m_table;
    bool m_unique = false;
    bool m_descending = false;
    QString m_indexDefinition; ///< "(A,B)" columns or the normalised expression
    bool m_computed = false;
    int m_partSize = 0;
    QString m_keyColumn;
};

/// The text with every run of blanks made one blank and trimmed: the engine
/// keeps a routine's source as written, and comments are gone already.
QString normalisedSource(const QString &source);

} // namespace dbupgrade
