#pragma once

#include "platform/data/Dataset.h"
#include "platform/fb/Statement.h"

#include <QHash>

#include <array>
#include <exception>

namespace data {

/// The dataset's storage and machinery, shared with Field.
struct Dataset::Private
{
    explicit Private(Dataset &owner) : q(owner) {}

    enum class Change { Insert, Modify, Delete };
    /// Lock: the refresh statement WITH LOCK, which reads the stored row and
    /// holds it for the modify that follows.
    enum Writer { Refresh, Lock, Modify, Insert, Delete, WriterCount };

    struct Pending
    {
        Change change;
        QVector<QVariant> values;
        QVector<QVariant> old;
    };

    struct LookupDefinition
    {
        QString name;
        QString label;
        int size = 0;
        Field::Lookup lookup;
    };

    // --- helpers (Dataset.cpp, DatasetEdit.cpp) ------------------------------
    void prepare();
    void buildFields();
    void applyFieldSettings();
    void bindSelectParams();
    void execute();
    /// Makes the first row held current and tells everyone the dataset opened.
    void enterBrowse();
    /// Closes the cursor and tells everyone, without running handlers.
    void markClosed();
    void closeCursor();
    /// Fetches up to \a count rows without notifying anyone; returns how many came.
    int fetch(int count);
    int fetchNotify(int count);
    void scrolled();
    void checkOpen() const;
    void checkWritable() const;
    /// Leaves edit or insert the way moving away does: by posting.
    void checkBrowse();
    void requery(bool keepPosition);
    /// Runs the select with \a params and puts all its rows before the held ones.
    int prependWindow(const QVariantMap &params);
    /// Reopens at the end holding at least \a minimumRows when the result has
    /// them, on the row \a fromEnd rows before the last.
    void requeryAtEnd(int minimumRows, int fromEnd);
    void followMaster();
    /// Throws what a detail met while following this dataset, if anything.
    void raiseFollowerError();
    void runHandlers(const std::vector<Handler> &handlers);

    fb::Statement *writer(Writer which);
    void bind(fb::Statement &statement, const QVector<QVariant> &values,
              const QVector<QVariant> &old);
    void write(Change change, const QVector<QVariant> &values, const QVector<QVariant> &old);
    void run(Writer which, const QVector<QVariant> &values, const QVector<QVariant> &old);
    /// Runs the refresh or lock statement for the row with \a key and hands
    /// each column it reads that is a field of this dataset to \a take.
    void readStored(Writer which, const QVector<QVariant> &key,
                    const std::function<void(int, const QVariant &)> &take);
    /// Gives every column this record did not change the value stored now.
    void takeStoredValues(QVector<QVariant> &values, const QVector<QVariant> &old);
    void refreshRow(QVector<QVariant> &values);
    void validate(bool inserting);
    void storeBuffer();
    void dropInsertedRow();

    QVariant lookupValue(int fieldIndex, int row) const;
    QVariant *row(int r) { return data.data() + qsizetype(r) * width; }
    const QVariant *row(int r) const { return data.constData() + qsizetype(r) * width; }
    int indexOf(const QString &name) const { return fieldIndex.value(name.toUpper(), -1); }

    Dataset &q;

    // The select and its rows: every row's values stored one after the other.
    std::unique_ptr<fb::Statement> select;
    bool fieldsDirty = true;
    QVector<fb::Column> columns;
    std::vector<std::unique_ptr<Field>> fields;
    QHash<QString, int> fieldIndex;
    QVector<QVariant> data;
    int width = 0;
    int rows = 0;
    int current = -1;
    bool cursorOpen = false;

    // The record being edited and its values as read (the OLD_ values).
    QVector<QVariant> buffer;
    QVector<QVariant> original;
    int beforeInsert = -1;

    std::vector<Pending> pending;
    std::array<std::unique_ptr<fb::Statement>, WriterCount> writers;

    QString keyField;
    QString generator;
    QString conflictText;
    QHash<QString, QString> formats;
    QHash<QString, QString> masks;
    QHash<QString, QString> labels;
    QHash<QString, bool> required;
    std::vector<LookupDefinition> lookups;

    // Opened at the end: where it began and how to reach the rows before.
    EarlierWindow earlier;
    QVariantMap endParams;
    QVariantMap wholeParams;
    bool earlierDone = true;

    std::exception_ptr followerError;
    QMetaObject::Connection masterRecord;
    QMetaObject::Connection masterGone;
};

} // namespace data
