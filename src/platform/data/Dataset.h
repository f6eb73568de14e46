#pragma once

#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/data/UpdateSql.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace fb { class Transaction; class Statement; struct Column; }

namespace data {

class DataSource;

enum class DatasetState { Inactive, Browse, Edit, Insert };

/// A query dataset: SQL as lines with ":NAME" parameters, opened on a
/// transaction, rows fetched on demand, a cursor over them, typed fields of the
/// current record and the edit cycle append/edit/post/cancel/remove.
///
/// Writing: with an UpdateSql set, post and remove write the row through its
/// statements. With cached updates and write-through (the house default) they
/// are applied at once inside the dataset's transaction; with cached updates
/// and no write-through they wait for applyUpdates(). A modify writes the
/// values this record changed over the row as stored now (read with a lock just
/// before), so what another connection committed meanwhile to other columns
/// stays. Without an UpdateSql the dataset is read only. A failed post leaves
/// the record in edit or insert with every typed value kept, and throws
/// fb::Error with the database's text.
///
/// Business events are plain callbacks, run in the order added; a handler may
/// throw to abort (before* events). UI notifications are Qt signals; nothing
/// connected to them may throw (Qt ends the program), so a detail's failure
/// to follow its master is thrown by the master's own call instead.
///
/// Moving the cursor, refresh and append post a record still in edit first
/// (a refused post stops the move). remove() on a record in edit cancels the
/// edit first, with its events, and deletes the row as stored.
class Dataset : public QObject
{
    Q_OBJECT

public:
    explicit Dataset(QObject *parent = nullptr);
    Dataset(const QString &name, fb::Transaction *transaction, QObject *parent = nullptr);
    ~Dataset() override;

    QString name() const { return objectName(); }
    /// Closes the dataset (dropping an edit in progress) and drops its statements,
    /// which belong to the old transaction. Even when a handler throws while
    /// closing, the dataset ends closed on the new transaction; the error is
    /// thrown afterwards.
    void setTransaction(fb::Transaction *transaction);
    fb::Transaction *transaction() const { return m_transaction; }

    // --- SQL and parameters -------------------------------------------------
    const QStringList &sql() const { return m_sql; }
    /// Replaces the text; closes the dataset when it is open.
    void setSql(const QStringList &lines);
    void addSqlLine(const QString &line);
    void clearSql();
    Params &params() { return m_params; }
    void setParam(const QString &name, const QVariant &value) { m_params.setValue(name, value); }

    // --- writing set-up -----------------------------------------------------
    void setUpdateSql(const UpdateSql &updateSql);
    const std::optional<UpdateSql> &updateSql() const { return m_updateSql; }
    void setCachedUpdates(bool cached) { m_cachedUpdates = cached; }
    bool cachedUpdates() const { return m_cachedUpdates; }
    /// Apply cached updates right after every post and remove (default true).
    void setWriteThrough(bool writeThrough) { m_writeThrough = writeThrough; }
    bool writeThrough() const { return m_writeThrough; }
    /// On append, \a keyField takes GEN_ID(\a generator, 1).
    void setGenerator(const QString &keyField, const QString &generator);
    QString generator() const;
    QString generatorKeyField() const;
    bool isReadOnly() const { return !m_updateSql.has_value(); }
    /// What a person reads, before the database's own text, when a write of
    /// this dataset meets another connection's uncommitted change of the row.
    void setConflictText(const QString &text);

    // --- master-detail ------------------------------------------------------
    /// When the master's dataset scrolls, opens, refreshes or posts a new key,
    /// this dataset reopens with each parameter that names a master field
    /// taken from it. Pass nullptr to unlink.
    void setMasterSource(DataSource *master);
    DataSource *masterSource() const { return m_master; }

    // --- open/close ---------------------------------------------------------
    void open();
    /// Opens on rows read elsewhere (another connection, another thread):
    /// \a values holds them one after the other, a value per column. For
    /// showing only; open() reads through the dataset's own select again.
    void openOnRows(const QVector<fb::Column> &columns, const QVector<QVariant> &values);
    void close();
    /// Close and open again, staying on the same record number when it exists.
    void refresh();
    bool isOpen() const { return m_state != DatasetState::Inactive; }
    void setActive(bool active) { active ? open() : close(); }
    /// Fetch every remaining row of the open cursor.
    void fetchAll();
    /// Fetch up to \a count more rows; returns how many came.
    int fetchMore(int count);
    bool allFetched() const;
    /// Rows fetched so far (all rows after fetchAll()).
    int fetchedCount() const;
    /// Rows in the result: fetches all of them first.
    int recordCount();
    bool isEmpty();

    // --- opening at the end ---------------------------------------------------
    /// Parameters of the dataset's text that select the rows just before the
    /// first row held, or nullopt when no row comes before it.
    using EarlierWindow = std::function<std::optional<QVariantMap>(Dataset &)>;
    /// Opens on the window that \a params select (the last rows of the result,
    /// in order), prepends earlier windows through \a earlier until at least
    /// \a minimumRows are held or none remain, and moves to the last row. The
    /// rows before stay unread until asked for: first(), locate(),
    /// recordCount() and fetchEarlier() read them. Record numbers count from
    /// the first row held. Closing ends this mode. \a whole, when given, are
    /// the parameters that select every window at once: a reader of the whole
    /// result (a report) runs them forward on a statement of its own instead
    /// of bringing every window into the dataset.
    void openAtEnd(const QVariantMap &params, EarlierWindow earlier, int minimumRows = 1,
                   const QVariantMap &whole = {});
    /// The parameters openAtEnd() was given for the whole result; empty when
    /// the dataset was not opened at its end or none were given.
    QVariantMap wholeResultParams() const;
    /// True while windows before the first row held remain unread.
    bool hasEarlierRows() const;
    /// Prepends earlier windows until at least \a count rows came or none
    /// remain; returns how many came. The current record stays the same.
    int fetchEarlier(int count);

    // --- cursor -------------------------------------------------------------
    void first();
    void last();
    void next();
    void prior();
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    /// Current record number, 1-based; 0 when empty or closed.
    int recNo() const;
    void setRecNo(int recNo);
    /// Moves to the first record whose field equals the value; fetches as needed.
    /// Text comparison is exact; numbers compare by value.
    bool locate(const QString &fieldName, const QVariant &value);
    /// Reads a value of any fetched row without moving (for grids). 0-based row.
    QVariant rowValue(int row, int fieldIndex) const;
    /// The row's value as displayed (the field's display format).
    QString rowDisplayText(int row, int fieldIndex) const;

    // --- fields -------------------------------------------------------------
    int fieldCount() const;
    Field *field(int index) const;
    Field *findField(const QString &name) const; ///< nullptr when absent
    /// Throws fb::Error "Campo X não encontrado" when absent.
    Field *fieldByName(const QString &name) const;
    Field &operator[](const QString &name) const { return *fieldByName(name); }
    QStringList fieldNames() const;
    /// Adds a lookup field, shown like a column (for example LKTECNICO). Must be
    /// called before open; it stays across reopenings.
    void addLookupField(const QString &name, const QString &label, int size,
                        const Field::Lookup &lookup);
    /// Display rules set before open and applied to the fields at every open.
    void setFieldFormat(const QString &fieldName, const QString &displayFormat);
    void setFieldMask(const QString &fieldName, const QString &editMask);
    void setFieldLabel(const QString &fieldName, const QString &label);
    void setFieldRequired(const QString &fieldName, bool required);

    // --- editing ------------------------------------------------------------
    DatasetState state() const { return m_state; }
    bool isEditing() const { return m_state == DatasetState::Edit || m_state == DatasetState::Insert; }
    /// Appends a new record at the end and makes it current (insert state).
    void append();
    /// Same as append (rows are always appended here).
    void insert() { append(); }
    /// On an empty dataset, appends instead.
    void edit();
    void post();
    void cancel();
    /// Deletes the current record (write-through as for post). On a record in
    /// edit, cancels first; on a record in insert, only cancels.
    void remove();
    /// Writes pending cached changes through the UpdateSql.
    void applyUpdates();
    bool hasPendingUpdates() const;
    void cancelUpdates();

    // --- business events ----------------------------------------------------
    using Handler = std::function<void(Dataset &)>;
    void onNewRecord(Handler handler) { m_onNewRecord.push_back(std::move(handler)); }
    void beforePost(Handler handler) { m_beforePost.push_back(std::move(handler)); }
    void afterPost(Handler handler) { m_afterPost.push_back(std::move(handler)); }
    void beforeDelete(Handler handler) { m_beforeDelete.push_back(std::move(handler)); }
    void afterDelete(Handler handler) { m_afterDelete.push_back(std::move(handler)); }
    void afterScroll(Handler handler) { m_afterScroll.push_back(std::move(handler)); }
    void afterOpen(Handler handler) { m_afterOpen.push_back(std::move(handler)); }
    void beforeClose(Handler handler) { m_beforeClose.push_back(std::move(handler)); }
    void afterCancel(Handler handler) { m_afterCancel.push_back(std::move(handler)); }

    /// The SQL text as one statement (lines joined by newlines).
    QString sqlText() const { return m_sql.join(QLatin1Char('\n')); }

Q_SIGNALS:
    void opened();
    void closed();
    void stateChanged(data::DatasetState state);
    /// The current record moved.
    void scrolled();
    /// A value of the current record changed (field nullptr: whole record).
    void fieldChanged(data::Field *field);
    /// Rows were fetched at the end: [first, last] 0-based.
    void rowsFetched(int first, int last);
    /// \a count rows were put before the first row held (openAtEnd()).
    void rowsPrepended(int count);
    /// A row was appended (insert state) or removed; grids reset their rows.
    void rowsChanged();

private:
    friend class Field;
    struct Private;
    std::unique_ptr<Private> d;

    QStringList m_sql;
    Params m_params;
    fb::Transaction *m_transaction = nullptr;
    std::optional<UpdateSql> m_updateSql;
    bool m_cachedUpdates = true;
    bool m_writeThrough = true;
    DataSource *m_master = nullptr;
    DatasetState m_state = DatasetState::Inactive;
    bool m_eof = true;
    bool m_bof = true;

    std::vector<Handler> m_onNewRecord, m_beforePost, m_afterPost, m_beforeDelete,
        m_afterDelete, m_afterScroll, m_afterOpen, m_beforeClose, m_afterCancel;
};

/// Takes every dataset of \a datasets off its transaction, the last first: a
/// detail listed after its master is closed before it, so it posts nothing into
/// a transaction about to go. Edits in progress are dropped. Every dataset ends
/// detached; then the first error met, if any, is thrown.
void detachAll(const QList<Dataset *> &datasets);

} // namespace data
