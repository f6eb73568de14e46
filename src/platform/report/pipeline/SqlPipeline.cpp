/*
 * Runs one SQL statement on the caller's transaction and hands out its rows one by one. The
 * statement is prepared once, by the first fields() or open(), and kept. Each open() closes a
 * cursor still open, binds the parameters again and executes, so a linked pipeline can be reopened
 * for another master row; next() then fetches until it returns false. The fb::Error exceptions
 * caught here leave as ReportError with the pipeline's name.
 */
#include "platform/report/pipeline/SqlPipeline.h"

#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"
#include "platform/report/ReportError.h"

namespace report {

SqlPipeline::SqlPipeline(const QString &userName, fb::Transaction &transaction, const QString &sql)
    : Pipeline(userName)
    , m_transaction(transaction)
    , m_sql(sql)
{}

SqlPipeline::~SqlPipeline() = default;

void SqlPipeline::setParam(const QString &name, const QVariant &value)
{
    m_params.insert(name.toUpper(), value);
}

void SqlPipeline::fail(const QString &databaseText) const
{
    // Both texts go in through one arg() call, so a "%1" inside the database's message is left as
    // it is.
    throw ReportError(QStringLiteral("Pipeline \"%1\": %2").arg(userName(), databaseText));
}

void SqlPipeline::prepare()
{
    // When the constructor below throws, m_statement stays null and the next call tries again.
    if (m_statement)
        return;
    try {
        m_transaction.ensureStarted();
        m_statement = std::make_unique<fb::Statement>(m_transaction, m_sql);
    } catch (const fb::Error &error) {
        fail(error.message());
    }
    m_fields.clear();
    for (const fb::Column &column : m_statement->columns())
        m_fields.append({column.name, column.type, column.length});
}

QVector<PipelineField> SqlPipeline::fields()
{
    prepare();
    return m_fields;
}

void SqlPipeline::open(const MasterRow *master)
{
    prepare();
    try {
        if (m_statement->isOpen())
            m_statement->close();
        for (const QString &name : m_statement->paramNames()) {
            // A field the master row has wins even if its value is null. The fallback lookup is
            // case-sensitive against the upper-case keys setParam() stores.
            if (master && master->contains(name)) {
                m_statement->setParam(name, master->value(name));
            } else if (m_params.contains(name)) {
                m_statement->setParam(name, m_params.value(name));
            } else {
                fail(QStringLiteral("o parâmetro :%1 não tem valor%2.")
                             .arg(name, master ? QStringLiteral(" (o mestre não tem esse campo)")
                                               : QString()));
            }
        }
        m_statement->execute();
    } catch (const fb::Error &error) {
        fail(error.message());
    }
}

bool SqlPipeline::next(QVector<QVariant> &row)
{
    if (!m_statement || !m_statement->isOpen())
        return false;
    try {
        if (!m_statement->fetch())
            return false;
        m_statement->readRow(row);
    } catch (const fb::Error &error) {
        fail(error.message());
    }
    return true;
}

void SqlPipeline::close()
{
    if (m_statement && m_statement->isOpen())
        m_statement->close();
}

} // namespace report
