/*
 * Gives a report the rows of a dataset by one of three routes, chosen again at each open(): a
 * separate forward statement, the fetched rows by index, or the dataset's cursor. open() first
 * applies the master's values and makes sure the dataset is open, then sets the starting state
 * that next() reads from. Database errors raised while opening or reading become ReportErrors that
 * name the pipeline.
 */
#include "platform/report/pipeline/DatasetPipeline.h"

#include "platform/data/Dataset.h"
#include "platform/fb/Error.h"
#include "platform/fb/ParamParser.h"
#include "platform/fb/Statement.h"
#include "platform/report/ReportError.h"

#include <limits>

namespace report {

DatasetPipeline::DatasetPipeline(const QString &userName, data::Dataset *dataset,
                                 Reading reading)
    : Pipeline(userName)
    , m_dataset(dataset)
    , m_reading(reading)
{}

DatasetPipeline::~DatasetPipeline() = default;

void DatasetPipeline::fail(const QString &databaseText) const
{
    throw ReportError(QStringLiteral("Pipeline \"%1\": %2").arg(userName(), databaseText));
}

void DatasetPipeline::ensureOpen()
{
    // The dataset is not owned; the QPointer turns null when it is destroyed elsewhere.
    if (!m_dataset)
        fail(QStringLiteral("a consulta não existe mais."));
    try {
        if (!m_dataset->isOpen())
            m_dataset->open();
    } catch (const fb::Error &error) {
        fail(error.message());
    }
}

QVector<PipelineField> DatasetPipeline::fields()
{
    ensureOpen();
    QVector<PipelineField> list;
    for (int i = 0; i < m_dataset->fieldCount(); ++i) {
        const data::Field *field = m_dataset->field(i);
        list.append({field->fieldName(), field->type(), field->size()});
    }
    return list;
}

void DatasetPipeline::open(const MasterRow *master)
{
    if (!m_dataset)
        fail(QStringLiteral("a consulta não existe mais."));
    try {
        // A dataset with a master DataSource already follows its master.
        if (master && !m_dataset->masterSource()) {
            const QStringList names = fb::parseNamedParams(m_dataset->sqlText()).names;
            bool changed = false;
            for (const QString &name : names) {
                if (master->contains(name)) {
                    m_dataset->setParam(name, master->value(name));
                    changed = true;
                }
            }
            // An open dataset is closed so that ensureOpen() reopens it with the new parameters.
            // With :CODIGO in the text and CODIGO 7 in the master row it reopens for 7; with no
            // name in common it stays as it is.
            if (changed && m_dataset->isOpen())
                m_dataset->close();
        }
        ensureOpen();
        // next() prefers m_forward whenever it is set, so one left from the last reading must go
        // before the route is chosen.
        m_forward.reset();
        if (openForward()) {
            m_atFirst = true;
            return;
        }
        if (m_reading == Reading::MovingTheCursor)
            m_dataset->first();
        else // a list opened at its end holds only its last rows so far
            m_dataset->fetchEarlier(std::numeric_limits<int>::max());
    } catch (const fb::Error &error) {
        fail(error.message());
    }
    m_atFirst = true;
    m_nextRow = 0;
}

bool DatasetPipeline::openForward()
{
    // Reading a list opened at its end whole would bring every earlier window
    // into it; reading in place one not fetched to its end, every row left.
    // A list whose cursor must move (details follow it) is read through it.
    const QVariantMap whole = m_dataset->wholeResultParams();
    const bool atEnd = m_dataset->hasEarlierRows();
    // A list opened at its end goes forward in both readings, provided it gives whole-result
    // parameters. Any other list does so only when read in place, with rows still unfetched and no
    // master source.
    if (atEnd ? whole.isEmpty()
              : m_reading == Reading::MovingTheCursor || m_dataset->allFetched()
                        || m_dataset->masterSource()) {
        return false;
    }
    auto statement = std::make_unique<fb::Statement>(*m_dataset->transaction(),
                                                     m_dataset->sqlText());
    // Fields of its own (lookups) the statement does not give.
    if (statement->columns().size() != m_dataset->fieldCount())
        return false;
    for (const QString &name : statement->paramNames()) {
        QVariant value = m_dataset->params().value(name);
        // A whole-result parameter replaces the dataset's own value of the same name; the others
        // keep theirs.
        for (auto it = whole.cbegin(); it != whole.cend(); ++it) {
            if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                value = it.value();
        }
        statement->setParam(name, value);
    }
    statement->execute();
    // Kept only after execute() succeeded: if that throws, m_forward stays empty.
    m_forward = std::move(statement);
    return true;
}

void DatasetPipeline::close()
{
    // The dataset itself stays open with its rows.
    m_forward.reset();
}

bool DatasetPipeline::nextInPlace(QVector<QVariant> &row)
{
    // Asks for one more row only when the fetched ones are used up: with 50 fetched, rows 0 to 49
    // need no fetch.
    if (m_nextRow >= m_dataset->fetchedCount() && m_dataset->fetchMore(1) == 0)
        return false;
    const int count = m_dataset->fieldCount();
    row.resize(count);
    for (int i = 0; i < count; ++i)
        row[i] = m_dataset->rowValue(m_nextRow, i);
    ++m_nextRow;
    return true;
}

bool DatasetPipeline::next(QVector<QVariant> &row)
{
    if (!m_dataset || !m_dataset->isOpen())
        return false;
    try {
        if (m_forward) {
            if (!m_forward->fetch())
                return false;
            m_forward->readRow(row);
            return true;
        }
        if (m_reading == Reading::InPlace)
            return nextInPlace(row);
        // open() already put the cursor on the first row, so the first call must not move it or
        // that row would be lost.
        if (!m_atFirst)
            m_dataset->next();
        m_atFirst = false;
        if (m_dataset->eof() || m_dataset->recNo() == 0)
            return false;
        const int count = m_dataset->fieldCount();
        row.resize(count);
        for (int i = 0; i < count; ++i)
            row[i] = m_dataset->field(i)->value();
    } catch (const fb::Error &error) {
        fail(error.message());
    }
    return true;
}

} // namespace report
