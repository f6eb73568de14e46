/*
 * Takes the current record through append, edit, post, cancel and remove, and writes the changes
 * to the database. While a record is in edit, its values live in buffer and the values it started
 * from in original; post() validates the buffer, writes it or queues it in pending, then copies it
 * into the row storage. Rows sit in one flat vector, width values each, so data and rows must
 * change together. Writes pass through write(), run() and bind(), which fills statement parameters
 * by name.
 */
#include "platform/data/Dataset.h"

#include "platform/data/DatasetPrivate.h"
#include "platform/data/FieldValue.h"
#include "platform/fb/Error.h"
#include "platform/fb/Transaction.h"

namespace data {

namespace {

/// The refresh statement holding the row it reads until the transaction ends;
/// empty when there is no refresh statement.
QString lockSql(const QString &refreshSql)
{
    // The clause goes at the very end of the text, so refreshSql has to be a select that can take
    // it there, without a closing semicolon.
    return refreshSql.trimmed().isEmpty() ? QString() : refreshSql + QStringLiteral(" WITH LOCK");
}

} // namespace

void Dataset::append()
{
    d->checkWritable();
    d->checkBrowse();
    // New rows go after every row of the result, as a grid shows them.
    fetchAll();
    d->beforeInsert = d->current;
    d->buffer = QVector<QVariant>(d->width);
    d->original = d->buffer;
    // The blank row enters the storage at once, so data, rows and current agree while the values
    // are still only in the buffer; storeBuffer() fills it on post.
    d->data.resize(d->data.size() + d->width);
    ++d->rows;
    d->current = d->rows - 1;
    m_state = DatasetState::Insert;
    m_bof = m_eof = false;
    try {
        // The key is drawn before the handlers run, so they find it in the buffer. If either step
        // throws, the blank row is taken out again before stateChanged or rowsChanged is emitted
        // here.
        if (Field *key = d->generator.isEmpty() ? nullptr : findField(d->keyField)) {
            const qint64 next = fb::nextGeneratorValue(*m_transaction, d->generator);
            bool ok = false;
            d->buffer[key->index()] = value::toColumnType(key->type(), next, &ok);
        }
        d->runHandlers(m_onNewRecord);
    } catch (...) {
        d->dropInsertedRow();
        m_state = DatasetState::Browse;
        throw;
    }
    Q_EMIT stateChanged(m_state);
    Q_EMIT rowsChanged();
    d->scrolled();
}

void Dataset::edit()
{
    d->checkWritable();
    if (isEditing())
        return;
    if (isEmpty()) {
        append();
        return;
    }
    const QVariant *values = d->row(d->current);
    d->original = QVector<QVariant>(values, values + d->width);
    d->buffer = d->original;
    m_state = DatasetState::Edit;
    Q_EMIT stateChanged(m_state);
}

void Dataset::post()
{
    if (!isEditing())
        return;
    // Handlers run before validation, so values they fill in are checked and written too. A throw
    // from here, the validation or the write leaves state and buffer untouched, ready for another
    // post.
    d->runHandlers(m_beforePost);
    const bool inserting = m_state == DatasetState::Insert;
    d->validate(inserting);

    bool changed = inserting;
    for (int i = 0; !changed && i < d->width; ++i)
        changed = !value::same(d->buffer.at(i), d->original.at(i));
    if (changed) {
        const auto change = inserting ? Private::Change::Insert : Private::Change::Modify;
        if (!m_cachedUpdates || m_writeThrough) {
            d->write(change, d->buffer, d->original);
            // Reads the row back into the buffer before it is stored, so values the database
            // itself set, for instance in a trigger, show up in the record.
            d->refreshRow(d->buffer);
        } else {
            d->pending.push_back({change, d->buffer, d->original});
        }
    }
    d->storeBuffer();
    m_state = DatasetState::Browse;
    Q_EMIT stateChanged(m_state);
    Q_EMIT fieldChanged(nullptr);
    d->raiseFollowerError();
    d->runHandlers(m_afterPost);
}

void Dataset::cancel()
{
    if (!isEditing())
        return;
    const bool inserting = m_state == DatasetState::Insert;
    if (inserting)
        d->dropInsertedRow();
    d->buffer.clear();
    d->original.clear();
    m_state = DatasetState::Browse;
    m_eof = d->rows == 0;
    Q_EMIT stateChanged(m_state);
    if (inserting) {
        Q_EMIT rowsChanged();
        d->scrolled();
    } else {
        Q_EMIT fieldChanged(nullptr);
        d->raiseFollowerError();
    }
    d->runHandlers(m_afterCancel);
}

void Dataset::remove()
{
    d->checkWritable();
    // A record in edit is left the way cancel leaves it, events and signals
    // included; what is deleted is the row as stored, never the typed values.
    if (isEditing()) {
        const bool inserting = m_state == DatasetState::Insert;
        cancel();
        if (inserting)
            return;
    }
    if (isEmpty())
        throw fb::Error(QString::fromUtf8("O conjunto de dados %1 está vazio").arg(name()));
    d->runHandlers(m_beforeDelete);

    const QVariant *values = d->row(d->current);
    // Copied out because the storage is about to lose this row. It serves as both new and old
    // values, so the delete may name its key as ID or OLD_ID.
    const QVector<QVariant> row(values, values + d->width);
    if (!m_cachedUpdates || m_writeThrough)
        d->write(Private::Change::Delete, row, row);
    else
        d->pending.push_back({Private::Change::Delete, row, row});

    // With width 3 and current 2, values 6 to 8 go. The following row slides into the gap, so
    // current already points at it; if the last fetched row went, one more is fetched, and failing
    // that current steps back, to -1 when no row is left.
    const qsizetype start = qsizetype(d->current) * d->width;
    d->data.remove(start, d->width);
    --d->rows;
    // The next record may still be waiting in the cursor.
    if (d->current >= d->rows)
        d->fetch(1);
    if (d->current >= d->rows)
        d->current = d->rows - 1;
    m_bof = m_eof = d->rows == 0;
    Q_EMIT rowsChanged();
    d->scrolled();
    d->runHandlers(m_afterDelete);
}

void Dataset::applyUpdates()
{
    d->checkBrowse();
    size_t applied = 0;
    try {
        // If the third of five changes fails, applied is 2: the first two leave the queue, while
        // the failed one and the two after it stay in order.
        for (; applied < d->pending.size(); ++applied) {
            const Private::Pending &p = d->pending[applied];
            d->write(p.change, p.values, p.old);
        }
    } catch (...) {
        d->pending.erase(d->pending.begin(), d->pending.begin() + qsizetype(applied));
        throw;
    }
    d->pending.clear();
}

bool Dataset::hasPendingUpdates() const
{
    return !d->pending.empty();
}

void Dataset::cancelUpdates()
{
    cancel();
    if (d->pending.empty())
        return;
    d->pending.clear();
    // Nothing pending reached the database, so reading again restores the rows.
    if (isOpen())
        d->requery(true);
}

// --- machinery ----------------------------------------------------------------

fb::Statement *Dataset::Private::writer(Writer which)
{
    // Statements are built on first use and owned by writers; callers borrow the pointer. Without
    // refresh text the result is nullptr, as reading back is optional, but a missing insert,
    // modify or delete text throws.
    if (writers[which])
        return writers[which].get();
    const UpdateSql &sql = *q.m_updateSql;
    const QString text = which == Refresh  ? sql.refreshSql
                         : which == Lock   ? lockSql(sql.refreshSql)
                         : which == Modify ? sql.modifySql
                         : which == Insert ? sql.insertSql
                                           : sql.deleteSql;
    if (text.trimmed().isEmpty()) {
        if (which == Refresh || which == Lock)
            return nullptr;
        const char *verb = which == Modify ? "alterar" : which == Insert ? "incluir" : "excluir";
        throw fb::Error(QString::fromUtf8("O conjunto de dados %1 não permite %2 registros")
                            .arg(q.name(), QLatin1String(verb)));
    }
    q.m_transaction->ensureStarted();
    writers[which] = std::make_unique<fb::Statement>(*q.m_transaction, text);
    return writers[which].get();
}

void Dataset::Private::bind(fb::Statement &statement, const QVector<QVariant> &values,
                            const QVector<QVariant> &old)
{
    // Field names are tried first, then the OLD_ prefix, then the dataset's own parameters. With
    // ID changed from 5 to 7, :ID gets 7 and :OLD_ID gets 5. The test against width leaves out
    // fields that have no value in the stored row.
    for (const QString &name : statement.paramNames()) {
        int index = indexOf(name);
        if (index >= 0 && index < width) {
            statement.setParam(name, values.at(index));
            continue;
        }
        if (name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive)) {
            index = indexOf(name.mid(4));
            if (index >= 0 && index < width) {
                statement.setParam(name, old.at(index));
                continue;
            }
        }
        if (!q.m_params.contains(name))
            throw fb::Error(
                QString::fromUtf8("O parâmetro %1 de %2 não corresponde a nenhum campo")
                    .arg(name, q.name()));
        statement.setParam(name, q.m_params.value(name));
    }
}

void Dataset::Private::write(Change change, const QVector<QVariant> &values,
                             const QVector<QVariant> &old)
{
    try {
        if (change == Change::Modify) {
            QVector<QVariant> merged = values;
            takeStoredValues(merged, old);
            run(Modify, merged, old);
        } else {
            run(change == Change::Insert ? Insert : Delete, values, old);
        }
    } catch (const fb::Error &error) {
        if (!conflictText.isEmpty() && error.isConcurrentChange())
            throw error.explained(conflictText);
        throw;
    }
}

void Dataset::Private::run(Writer which, const QVector<QVariant> &values,
                           const QVector<QVariant> &old)
{
    fb::Statement *statement = writer(which);
    // writer() starts the transaction only when it builds a statement; a kept one can be used
    // again after that transaction has ended, so the start is ensured here too.
    q.m_transaction->ensureStarted();
    bind(*statement, values, old);
    statement->execute();
}

void Dataset::Private::readStored(Writer which, const QVector<QVariant> &key,
                                  const std::function<void(int, const QVariant &)> &take)
{
    fb::Statement *statement = writer(which);
    if (!statement)
        return;
    q.m_transaction->ensureStarted();
    bind(*statement, key, key);
    statement->execute();
    // At most one row is read. Columns are matched by name, so the select may order them freely or
    // omit some; when no row comes, the caller's values stay as they are.
    if (statement->fetch()) {
        const QVector<fb::Column> &stored = statement->columns();
        for (int c = 0; c < int(stored.size()); ++c) {
            const int index = indexOf(stored.at(c).name);
            if (index >= 0 && index < width)
                take(index, statement->value(c));
        }
    }
    if (statement->isOpen())
        statement->close();
}

void Dataset::Private::takeStoredValues(QVector<QVariant> &values, const QVector<QVariant> &old)
{
    // The row is found by its key as read: the modify may change the key.
    readStored(Lock, old, [&values, &old](int index, const QVariant &stored) {
        // A value equal to its old one was not touched here, so the stored one wins. Say name A
        // and price 10 were read, price 12 was typed and another connection committed name B: the
        // row is written as B and 12, not A and 12.
        if (value::same(values.at(index), old.at(index)))
            values[index] = stored;
    });
}

void Dataset::Private::refreshRow(QVector<QVariant> &values)
{
    // The row is now stored as posted, so its old key is its current key.
    readStored(Refresh, values,
               [&values](int index, const QVariant &stored) { values[index] = stored; });
}

void Dataset::Private::validate(bool inserting)
{
    // Only fields the statement names directly are checked. Asking for the statement also refuses
    // the post when its text is missing, even if no value changed or the change would only be
    // queued.
    const QStringList &written = writer(inserting ? Insert : Modify)->paramNames();
    for (int i = 0; i < width; ++i) {
        const Field &f = *fields[size_t(i)];
        if (!written.contains(f.fieldName(), Qt::CaseInsensitive))
            continue;
        const QVariant &v = buffer.at(i);
        if (v.isNull()) {
            if (f.isRequired())
                throw fb::Error(
                    QString::fromUtf8("O campo %1 é obrigatório").arg(f.displayLabel()));
        } else if (f.type() == fb::ColumnType::String && f.size() > 0
                   && v.toString().size() > f.size()) {
            throw fb::Error(QString::fromUtf8("O campo %1 aceita no máximo %2 caracteres")
                                .arg(f.displayLabel())
                                .arg(f.size()));
        }
    }
}

void Dataset::Private::storeBuffer()
{
    QVariant *target = row(current);
    for (int i = 0; i < width; ++i)
        target[i] = buffer.at(i);
    buffer.clear();
    original.clear();
}

void Dataset::Private::dropInsertedRow()
{
    // Relies on the inserted row being the last one, which append() ensures by fetching all rows
    // first. On a dataset that was empty, current ends at -1.
    data.resize(data.size() - width);
    --rows;
    current = beforeInsert < rows ? beforeInsert : rows - 1;
}

} // namespace data
