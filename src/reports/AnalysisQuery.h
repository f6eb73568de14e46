#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

namespace reports {

struct AnalysisReport;

/// The date an analysis report's period and order go by.
enum class DateBasis { Abertura, Finalizada };

/// What the person chose in an analysis report's filter.
struct AnalysisFilter
{
    /// The key chosen for each criterion, in the report's order; null when none.
    QVector<QVariant> criteria;
    /// What each chosen key shows ("Entregue"), in the same order.
    QStringList criteriaTexts;
    bool porData = false;
    QDate inicio;
    QDate final;
    DateBasis basis = DateBasis::Abertura;
};

/// The master query ("OS") of an analysis report: its lines and the values
/// of its parameters.
struct MasterQuery
{
    QStringList sql;
    QVariantMap params;
};

/// True when the filter's period limits the report: "Por Data" is checked,
/// or the report has no such check box.
bool usesPeriod(const AnalysisReport &report, const AnalysisFilter &filter);

/// The first required criterion the filter leaves unchosen; -1 when none.
int missingCriterion(const AnalysisReport &report, const AnalysisFilter &filter);

/// Why the period cannot run, in Portuguese: it ends before it starts.
/// Empty when it can, or when the period does not apply.
QString periodProblem(const AnalysisReport &report, const AnalysisFilter &filter);

/// The master query for the filter, its query file read from the templates
/// folder. Every chosen value is a bound parameter. Throws sys::FileError.
MasterQuery buildMasterQuery(const AnalysisReport &report, const AnalysisFilter &filter);

/// The filter in words, for the report's heading ("Condição: Entregue   Abertura
/// de 01/03/2024 a 31/03/2024").
QString describeFilter(const AnalysisReport &report, const AnalysisFilter &filter);

} // namespace reports
