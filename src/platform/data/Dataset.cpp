#include "platform/data/Dataset.h"

#include "platform/data/DataSource.h"
#include "platform/data/DatasetPrivate.h"
#include "platform/data/FieldValue.h"
#include "platform/fb/Error.h"
#include "platform/fb/Transaction.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

namespace data {

namespace {

constexpr int kLocateBatch = 256;

} // namespace

Dataset::Dataset(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>(*this))
{}

Dataset::Dataset(const QString &name, fb::Transaction *transaction, QObject *parent)
    : Dataset(parent)
{
    setObjectName(name);
    m_transaction = transaction;
}

Dataset::~Dataset() = default;

void Dataset::setTransaction(fb::Transaction *transaction)
{
    if (transaction == m_transaction)
        return;
    std::exception_ptr error;
    try {
        close();
    } catch (...) {
        error = std::current_exception();
    }
    // The cursor and the statements belong to the old transaction: they go
    // whatever a handler said, and its error is the one the caller hears.
    if (isOpen())
        d->markClosed();
    d->followerError = nullptr;
    d->select.reset();
    for (auto &writer : d->writers)
        writer.reset();
    m_transaction = transaction;
    if (error)
        std::rethrow_exception(error);
}

void Dataset::setSql(const QStringList &lines)
{
    close();
    m_sql = lines;
    d->select.reset();
}

void Dataset::addSqlLine(const QString &line)
{
    close();
    m_sql << line;
    d->select.reset();
}

void Dataset::clearSql()
{
    setSql({});
}

void Dataset::setUpdateSql(const UpdateSql &updateSql)
{
    m_updateSql = updateSql;
    for (auto &writer : d->writers)
        writer.reset();
}

void Dataset::setGenerator(const QString &keyField, const QString &generator)
{
    d->keyField = keyField.toUpper();
    d->generator = generator;
}

void Dataset::setConflictText(const QString &text)
{
    d->conflictText = text;
}

QString Dataset::generator() const
{
    return d->generator;
}

QString Dataset::generatorKeyField() const
{
    return d->keyField;
}

void Dataset::setMasterSource(DataSource *master)
{
    if (master == m_master)
        return;
    disconnect(d->masterRecord);
    disconnect(d->masterGone);
    m_master = master;
    if (!master)
        return;
    d->masterRecord = connect(master, &DataSource::recordChanged, this,
                              [this] { d->followMaster(); });
    d->masterGone = connect(master, &QObject::destroyed, this, [this] { m_master = nullptr; });
}

// --- open/close ---------------------------------------------------------------

void Dataset::open()
{
    if (isOpen())
        return;
    d->prepare();
    d->execute();
    d->enterBrowse();
}

void Dataset::openOnRows(const QVector<fb::Column> &columns, const QVector<QVariant> &values)
{
    close();
    // The rows come from elsewhere; a select prepared here describes its own
    // columns, so open() prepares again.
    d->select.reset();
    d->columns = columns;
    d->width = int(columns.size());
    d->buildFields();
    d->applyFieldSettings();
    d->data = values;
    d->rows = d->width > 0 ? int(values.size() / d->width) : 0;
    d->cursorOpen = false;
    d->enterBrowse();
}

void Dataset::Private::enterBrowse()
{
    current = rows > 0 ? 0 : -1;
    q.m_state = DatasetState::Browse;
    q.m_bof = true;
    q.m_eof = rows == 0;
    Q_EMIT q.stateChanged(q.m_state);
    Q_EMIT q.opened();
    raiseFollowerError();
    runHandlers(q.m_afterOpen);
    runHandlers(q.m_afterScroll);
}

void Dataset::close()
{
    if (!isOpen())
        return;
    d->runHandlers(m_beforeClose);
    d->markClosed();
    d->raiseFollowerError();
}

void Dataset::refresh()
{
    if (!isOpen()) {
        open();
        return;
    }
    d->checkBrowse();
    d->requery(true);
}

void Dataset::fetchAll()
{
    if (isOpen())
        d->fetchNotify(std::numeric_limits<int>::max());
}

int Dataset::fetchMore(int count)
{
    return isOpen() ? d->fetchNotify(count) : 0;
}

bool Dataset::allFetched() const
{
    return !d->cursorOpen;
}

int Dataset::fetchedCount() const
{
    return d->rows;
}

int Dataset::recordCount()
{
    fetchAll();
    fetchEarlier(std::numeric_limits<int>::max());
    return d->rows;
}

bool Dataset::isEmpty()
{
    if (!isOpen())
        return true;
    if (d->rows == 0)
        fetchMore(1);
    if (d->rows == 0)
        fetchEarlier(1);
    return d->rows == 0;
}

// --- opening at the end ---------------------------------------------------------

void Dataset::openAtEnd(const QVariantMap &params, EarlierWindow earlier, int minimumRows,
                        const QVariantMap &whole)
{
    close();
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        m_params.setValue(it.key(), it.value());
    open();
    d->earlier = std::move(earlier);
    d->endParams = params;
    d->wholeParams = whole;
    d->earlierDone = false;
    fetchAll();
    if (d->rows < minimumRows)
        fetchEarlier(minimumRows - d->rows);
    if (d->rows > 0)
        last();
}

QVariantMap Dataset::wholeResultParams() const
{
    return d->earlier ? d->wholeParams : QVariantMap();
}

bool Dataset::hasEarlierRows() const
{
    return isOpen() && d->earlier && !d->earlierDone;
}

int Dataset::fetchEarlier(int count)
{
    if (!hasEarlierRows() || count <= 0)
        return 0;
    d->checkBrowse();
    int added = 0;
    const auto announce = [this, &added] {
        if (added > 0)
            Q_EMIT rowsPrepended(added);
    };
    try {
        while (added < count && !d->earlierDone) {
            const std::optional<QVariantMap> window = d->earlier(*this);
            if (!window) {
                d->earlierDone = true;
                break;
            }
            added += d->prependWindow(*window);
        }
    } catch (...) {
        // The windows read before the failure stay, and grids must know them.
        announce();
        throw;
    }
    announce();
    return added;
}

// --- cursor -------------------------------------------------------------------

void Dataset::first()
{
    d->checkOpen();
    d->checkBrowse();
    fetchEarlier(std::numeric_limits<int>::max());
    if (isEmpty()) {
        m_bof = m_eof = true;
        return;
    }
    d->current = 0;
    m_bof = true;
    m_eof = false;
    d->scrolled();
}

void Dataset::last()
{
    d->checkOpen();
    d->checkBrowse();
    fetchAll();
    m_eof = true;
    m_bof = d->rows == 0;
    if (d->rows == 0)
        return;
    d->current = d->rows - 1;
    d->scrolled();
}

void Dataset::next()
{
    d->checkOpen();
    d->checkBrowse();
    if (d->current + 1 < d->rows || d->fetchNotify(1) > 0) {
        ++d->current;
        m_bof = m_eof = false;
        d->scrolled();
    } else {
        m_eof = true;
    }
}

void Dataset::prior()
{
    d->checkOpen();
    d->checkBrowse();
    if (d->current > 0) {
        --d->current;
        m_bof = m_eof = false;
        d->scrolled();
    } else {
        m_bof = true;
    }
}

int Dataset::recNo() const
{
    return isOpen() && d->current >= 0 ? d->current + 1 : 0;
}

void Dataset::setRecNo(int recNo)
{
    d->checkOpen();
    d->checkBrowse();
    if (recNo > d->rows)
        d->fetchNotify(recNo - d->rows);
    if (d->rows == 0)
        return;
    d->current = qBound(1, recNo, d->rows) - 1;
    m_bof = m_eof = false;
    d->scrolled();
}

bool Dataset::locate(const QString &fieldName, const QVariant &value)
{
    d->checkOpen();
    const Field *field = fieldByName(fieldName);
    d->checkBrowse();
    bool ok = false;
    QVariant wanted = value::toColumnType(field->type(), value, &ok);
    if (!ok)
        wanted = value;
    const auto found = [this](int row) {
        d->current = row;
        m_bof = m_eof = false;
        d->scrolled();
        return true;
    };
    for (int row = 0;; ++row) {
        if (row >= d->rows && d->fetchNotify(kLocateBatch) == 0)
            break;
        if (value::same(rowValue(row, field->index()), wanted))
            return found(row);
    }
    // Opened at the end: the rows before the held ones come window by window.
    while (const int added = fetchEarlier(kLocateBatch)) {
        for (int row = 0; row < added; ++row) {
            if (value::same(rowValue(row, field->index()), wanted))
                return found(row);
        }
    }
    return false;
}

QVariant Dataset::rowValue(int row, int fieldIndex) const
{
    if (row < 0 || row >= d->rows || fieldIndex < 0 || fieldIndex >= int(d->fields.size()))
        return {};
    if (fieldIndex >= d->width)
        return d->lookupValue(fieldIndex, row);
    if (row == d->current && isEditing())
        return d->buffer.at(fieldIndex);
    return d->row(row)[fieldIndex];
}

QString Dataset::rowDisplayText(int row, int fieldIndex) const
{
    const Field *f = field(fieldIndex);
    if (!f)
        return {};
    return value::display(f->type(), rowValue(row, fieldIndex), f->displayFormat());
}

// --- fields -------------------------------------------------------------------

int Dataset::fieldCount() const
{
    return int(d->fields.size());
}

Field *Dataset::field(int index) const
{
    if (index < 0 || index >= int(d->fields.size()))
        return nullptr;
    return d->fields[size_t(index)].get();
}

Field *Dataset::findField(const QString &name) const
{
    return field(d->indexOf(name));
}

Field *Dataset::fieldByName(const QString &name) const
{
    Field *found = findField(name);
    if (!found)
        throw fb::Error(
            QString::fromUtf8("Campo %1 não encontrado em %2").arg(name, this->name()));
    return found;
}

QStringList Dataset::fieldNames() const
{
    QStringList names;
    for (const auto &f : d->fields)
        names << f->fieldName();
    return names;
}

void Dataset::addLookupField(const QString &name, const QString &label, int size,
                             const Field::Lookup &lookup)
{
    d->lookups.push_back({name.toUpper(), label, size, lookup});
    d->fieldsDirty = true;
}

void Dataset::setFieldFormat(const QString &fieldName, const QString &displayFormat)
{
    d->formats.insert(fieldName.toUpper(), displayFormat);
    if (Field *f = findField(fieldName))
        f->setDisplayFormat(displayFormat);
}

void Dataset::setFieldMask(const QString &fieldName, const QString &editMask)
{
    d->masks.insert(fieldName.toUpper(), editMask);
    if (Field *f = findField(fieldName))
        f->setEditMask(editMask);
}

void Dataset::setFieldLabel(const QString &fieldName, const QString &label)
{
    d->labels.insert(fieldName.toUpper(), label);
    if (Field *f = findField(fieldName))
        f->setDisplayLabel(label);
}

void Dataset::setFieldRequired(const QString &fieldName, bool required)
{
    d->required.insert(fieldName.toUpper(), required);
    if (Field *f = findField(fieldName))
        f->setRequired(required);
}

// --- machinery ----------------------------------------------------------------

void Dataset::Private::prepare()
{
    if (!q.m_transaction)
        throw fb::Error(
            QString::fromUtf8("O conjunto de dados %1 não tem transação").arg(q.name()));
    if (q.m_sql.isEmpty())
        throw fb::Error(QString::fromUtf8("O conjunto de dados %1 não tem comando SQL")
                            .arg(q.name()));
    q.m_transaction->ensureStarted();
    if (!select) {
        select = std::make_unique<fb::Statement>(*q.m_transaction, q.sqlText());
        columns = select->columns();
        width = int(columns.size());
        fieldsDirty = true;
    }
    if (fieldsDirty)
        buildFields();
    applyFieldSettings();
}

void Dataset::Private::buildFields()
{
    // Settings and change handlers follow a field by name into the new set, so
    // a data module's rules survive a change of the SQL text.
    std::vector<std::unique_ptr<Field>> previous = std::move(fields);
    QHash<QString, Field *> byName;
    for (const auto &f : previous)
        byName.insert(f->fieldName(), f.get());

    fields.clear();
    fieldIndex.clear();
    auto adopt = [&](std::unique_ptr<Field> f) {
        if (const Field *old = byName.value(f->fieldName())) {
            f->m_label = old->m_label;
            f->m_displayFormat = old->m_displayFormat;
            f->m_editMask = old->m_editMask;
            f->m_displayWidth = old->m_displayWidth;
            f->m_readOnly = old->m_readOnly;
            f->m_onChange = old->m_onChange;
        }
        fieldIndex.insert(f->fieldName().toUpper(), int(fields.size()));
        fields.push_back(std::move(f));
    };
    for (int i = 0; i < width; ++i)
        adopt(std::make_unique<Field>(q, i, columns.at(i)));
    for (const LookupDefinition &lookup : lookups) {
        fb::Column column;
        column.name = lookup.name;
        column.type = fb::ColumnType::String;
        column.length = lookup.size;
        auto f = std::make_unique<Field>(q, int(fields.size()), column);
        f->m_calculated = true;
        f->m_label = lookup.label;
        f->m_displayWidth = lookup.size;
        f->setLookup(lookup.lookup);
        adopt(std::move(f));
    }
    fieldsDirty = false;
}

void Dataset::Private::applyFieldSettings()
{
    for (auto it = formats.cbegin(); it != formats.cend(); ++it) {
        if (Field *f = q.findField(it.key()))
            f->setDisplayFormat(it.value());
    }
    for (auto it = masks.cbegin(); it != masks.cend(); ++it) {
        if (Field *f = q.findField(it.key()))
            f->setEditMask(it.value());
    }
    for (auto it = labels.cbegin(); it != labels.cend(); ++it) {
        if (Field *f = q.findField(it.key()))
            f->setDisplayLabel(it.value());
    }
    for (auto it = required.cbegin(); it != required.cend(); ++it) {
        if (Field *f = q.findField(it.key()))
            f->setRequired(it.value());
    }
}

void Dataset::Private::bindSelectParams()
{
    const Dataset *master = q.m_master ? q.m_master->dataset() : nullptr;
    for (const QString &name : select->paramNames()) {
        if (const Field *f = master ? master->findField(name) : nullptr)
            q.m_params.setValue(name, f->value());
        select->setParam(name, q.m_params.value(name));
    }
}

void Dataset::Private::execute()
{
    closeCursor();
    q.m_transaction->ensureStarted();
    bindSelectParams();
    select->execute();
    cursorOpen = true;
    fetch(1);
}

void Dataset::Private::markClosed()
{
    closeCursor();
    pending.clear();
    earlier = nullptr;
    wholeParams.clear();
    earlierDone = true;
    q.m_state = DatasetState::Inactive;
    q.m_bof = q.m_eof = true;
    Q_EMIT q.stateChanged(q.m_state);
    Q_EMIT q.closed();
}

void Dataset::Private::closeCursor()
{
    if (select && select->isOpen())
        select->close();
    cursorOpen = false;
    data.clear();
    rows = 0;
    current = -1;
    buffer.clear();
    original.clear();
}

int Dataset::Private::fetch(int count)
{
    int fetched = 0;
    while (cursorOpen && fetched < count) {
        if (!select->fetch()) {
            cursorOpen = false;
            break;
        }
        // Values go straight into their slots: no row vector per record.
        const qsizetype start = data.size();
        data.resize(start + width);
        QVariant *slot = data.data() + start;
        for (int i = 0; i < width; ++i)
            slot[i] = select->value(i);
        ++rows;
        ++fetched;
    }
    return fetched;
}

int Dataset::Private::fetchNotify(int count)
{
    const int first = rows;
    const int fetched = fetch(count);
    if (fetched > 0)
        Q_EMIT q.rowsFetched(first, first + fetched - 1);
    return fetched;
}

void Dataset::Private::scrolled()
{
    Q_EMIT q.scrolled();
    raiseFollowerError();
    runHandlers(q.m_afterScroll);
}

void Dataset::Private::checkOpen() const
{
    if (!q.isOpen())
        throw fb::Error(QString::fromUtf8("O conjunto de dados %1 está fechado").arg(q.name()));
}

void Dataset::Private::checkWritable() const
{
    checkOpen();
    if (q.isReadOnly())
        throw fb::Error(QString::fromUtf8("O conjunto de dados %1 é somente leitura")
                            .arg(q.name()));
}

void Dataset::Private::checkBrowse()
{
    if (q.isEditing())
        q.post();
}

void Dataset::Private::requery(bool keepPosition)
{
    if (earlier) {
        // Opened at the end: the same distance from the last row, as many rows held.
        requeryAtEnd(rows, keepPosition && current >= 0 ? rows - 1 - current : 0);
        return;
    }
    const int wanted = q.recNo();
    runHandlers(q.m_beforeClose);
    execute();
    if (keepPosition && wanted > rows)
        fetch(wanted - rows);
    current = rows == 0 ? -1 : (keepPosition ? qBound(1, wanted, rows) - 1 : 0);
    q.m_state = DatasetState::Browse;
    q.m_bof = current <= 0;
    q.m_eof = rows == 0;
    Q_EMIT q.opened();
    raiseFollowerError();
    runHandlers(q.m_afterOpen);
    runHandlers(q.m_afterScroll);
}

int Dataset::Private::prependWindow(const QVariantMap &params)
{
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.m_params.setValue(it.key(), it.value());
    q.m_transaction->ensureStarted();
    bindSelectParams();
    select->execute();
    QVector<QVariant> window;
    int count = 0;
    while (select->fetch()) {
        const qsizetype start = window.size();
        window.resize(start + width);
        for (int i = 0; i < width; ++i)
            window[start + i] = select->value(i);
        ++count;
    }
    if (count == 0)
        return 0;
    data.insert(0, window.size(), QVariant());
    std::move(window.begin(), window.end(), data.begin());
    rows += count;
    if (current >= 0)
        current += count;
    return count;
}

void Dataset::Private::requeryAtEnd(int minimumRows, int fromEnd)
{
    runHandlers(q.m_beforeClose);
    const EarlierWindow windows = earlier;
    const QVariantMap params = endParams;
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.m_params.setValue(it.key(), it.value());
    execute();
    fetch(std::numeric_limits<int>::max());
    earlierDone = false;
    while (rows < minimumRows && !earlierDone) {
        const std::optional<QVariantMap> window = windows(q);
        if (window)
            prependWindow(*window);
        else
            earlierDone = true;
    }
    current = rows == 0 ? -1 : qMax(0, rows - 1 - fromEnd);
    q.m_state = DatasetState::Browse;
    q.m_bof = rows == 0;
    q.m_eof = rows == 0;
    Q_EMIT q.opened();
    raiseFollowerError();
    runHandlers(q.m_afterOpen);
    runHandlers(q.m_afterScroll);
}

void Dataset::Private::followMaster()
{
    if (!q.isOpen())
        return;
    // This runs inside the master's signal, and an exception must not cross
    // Qt's signal delivery: the master raises it once the signal returns.
    try {
        checkBrowse();
        requery(false);
    } catch (...) {
        Dataset *master = q.m_master ? q.m_master->dataset() : nullptr;
        if (master && !master->d->followerError)
            master->d->followerError = std::current_exception();
    }
}

void Dataset::Private::raiseFollowerError()
{
    if (!followerError)
        return;
    const std::exception_ptr error = std::exchange(followerError, nullptr);
    std::rethrow_exception(error);
}

void Dataset::Private::runHandlers(const std::vector<Handler> &handlers)
{
    for (const Handler &handler : handlers)
        handler(q);
}

QVariant Dataset::Private::lookupValue(int fieldIndex, int row) const
{
    const LookupDefinition &definition = lookups.at(size_t(fieldIndex - width));
    const Field::Lookup &lookup = definition.lookup;
    Dataset *source = lookup.lookupDataset;
    const int keyIndex = indexOf(lookup.keyField);
    if (!source || !source->isOpen() || keyIndex < 0)
        return {};
    const QVariant key = q.rowValue(row, keyIndex);
    if (key.isNull())
        return {};
    const Field *sourceKey = source->findField(lookup.lookupKeyField);
    const Field *result = source->findField(lookup.lookupResultField);
    if (!sourceKey || !result)
        return {};
    source->fetchAll();
    for (int r = 0; r < source->fetchedCount(); ++r) {
        if (value::same(source->rowValue(r, sourceKey->index()), key))
            return source->rowValue(r, result->index());
    }
    return {};
}

void detachAll(const QList<Dataset *> &datasets)
{
    std::exception_ptr first;
    for (auto it = datasets.crbegin(); it != datasets.crend(); ++it) {
        try {
            (*it)->setTransaction(nullptr);
        } catch (...) {
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}

} // namespace data
