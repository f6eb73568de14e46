/*
 * Reads one record from each pipeline up front and evaluates template expressions against those
 * records. read() fills m_records, going to a master before its detail, and value() compiles an
 * expression, binds its fields to the stored records and caches the result. Until read() has run,
 * no pipeline has any fields here, so an expression that names one throws.
 */
#include "platform/report/designer/FirstRecords.h"

#include "platform/report/ReportError.h"
#include "platform/report/expr/Expression.h"
#include "platform/report/pipeline/PipelineSet.h"

namespace report {

namespace {

// Holds the values of the fields one expression uses, not a whole record: a slot is the position
// at which bind() pushed the value.
class RecordScope : public ExpressionScope
{
public:
    QVariant fieldValue(int slot) const override { return values[slot]; }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    QVector<QVariant> values;
};

} // namespace

FirstRecords::FirstRecords(PipelineSet &pipelines)
    : m_pipelines(pipelines)
{}

void FirstRecords::read()
{
    m_records.clear();
    m_values.clear();
    for (const QString &name : m_pipelines.names())
        readPipeline(name);
    m_read = true;
}

// Reads the master by recursion first, so the order of names() does not matter; a pipeline already
// read that way is skipped on its own turn.
void FirstRecords::readPipeline(const QString &name)
{
    const QString key = name.toLower();
    if (m_records.contains(key))
        return;
    m_records.insert(key, Record()); // there already, should a chain of masters loop back
    Pipeline *pipeline = m_pipelines.find(name);
    Record read;
    try {
        read.fields = pipeline->fields();
        const QString masterName = pipeline->masterName();
        // A master the report does not offer counts as no master, and the pipeline is opened on
        // its own.
        if (masterName.isEmpty() || !m_pipelines.find(masterName)) {
            pipeline->open(nullptr);
        } else {
            readPipeline(masterName);
            // Taken only after the recursive call, whose inserts may move what the hash holds.
            const Record master = m_records.value(masterName.toLower());
            const MasterRow row(master.fields, master.values);
            pipeline->open(&row);
        }
        QVector<QVariant> values;
        if (pipeline->next(values))
            read.values = values;
        pipeline->close();
    } catch (const ReportError &error) {
        read.error = error.message();
    }
    m_records.insert(key, read);
}

const FirstRecords::Record &FirstRecords::record(const QString &pipeline) const
{
    static const Record none;
    const auto found = m_records.constFind(pipeline.toLower());
    return found == m_records.constEnd() ? none : *found;
}

bool FirstRecords::hasRecord(const QString &pipeline) const
{
    return !record(pipeline).values.isEmpty();
}

QVariant FirstRecords::value(const QString &expression, const QString &bandPipeline) const
{
    // The band is part of the key because a bare field depends on it: "total" under band pipeline
    // "Itens" is kept as "itens", a line break and "total".
    const QString key = bandPipeline.toLower() + QLatin1Char('\n') + expression;
    const auto cached = m_values.constFind(key);
    if (cached != m_values.constEnd())
        return *cached;
    Expression compiled = Expression::compile(expression);
    RecordScope scope;
    compiled.bind([&](const FieldRef &ref) {
        const QString pipeline = ref.pipeline.isEmpty() ? bandPipeline : ref.pipeline;
        if (!m_pipelines.find(pipeline))
            throw ReportError(QStringLiteral("o relatório não oferece o pipeline \"%1\"")
                                      .arg(pipeline));
        const Record &found = record(pipeline);
        if (!found.error.isEmpty())
            throw ReportError(found.error);
        for (int i = 0; i < found.fields.size(); ++i) {
            if (found.fields[i].name.compare(ref.field, Qt::CaseInsensitive) == 0) {
                // With no rows the field still binds, to a null value. The first field bound gets
                // slot 0, the second slot 1.
                scope.values.push_back(found.values.isEmpty() ? QVariant() : found.values[i]);
                return int(scope.values.size()) - 1;
            }
        }
        throw ReportError(QStringLiteral("o pipeline \"%1\" não tem o campo \"%2\"")
                                  .arg(pipeline, ref.field));
    });
    const QVariant value = compiled.evaluate(scope);
    // Only results get here: an expression that throws is compiled again the next time.
    m_values.insert(key, value);
    return value;
}

} // namespace report
