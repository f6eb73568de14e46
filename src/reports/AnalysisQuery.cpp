/*
 * Turns a report's description and a chosen filter into the master query, and checks and words
 * that filter. The functions keep no state and share two tests: chosen() for a criterion and
 * usesPeriod() for the dates. buildMasterQuery() does not check the filter itself;
 * missingCriterion() and periodProblem() have to pass first.
 */
#include "reports/AnalysisQuery.h"

#include "reports/AnalysisReport.h"
#include "reports/HostQueries.h"

namespace reports {

namespace {

bool chosen(const AnalysisFilter &filter, int criterion)
{
    // value() gives a null QVariant past the end, so a filter with too few keys reads as unchosen.
    return !filter.criteria.value(criterion).isNull();
}

QString dateText(const QDate &date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

bool usesPeriod(const AnalysisReport &report, const AnalysisFilter &filter)
{
    return !report.hasPorData || filter.porData;
}

int missingCriterion(const AnalysisReport &report, const AnalysisFilter &filter)
{
    for (int i = 0; i < report.criteria.size(); ++i) {
        // A criterion without a message is optional and is skipped, like the labour of
        // PorMoCodicao.
        if (!report.criteria[i].missingMessage.isEmpty() && !chosen(filter, i))
            return i;
    }
    return -1;
}

QString periodProblem(const AnalysisReport &report, const AnalysisFilter &filter)
{
    // Equal dates pass and ask for a single day.
    if (usesPeriod(report, filter) && filter.final < filter.inicio)
        return QStringLiteral("A data final (%1) é anterior à data inicial (%2).")
            .arg(dateText(filter.final), dateText(filter.inicio));
    return {};
}

MasterQuery buildMasterQuery(const AnalysisReport &report, const AnalysisFilter &filter)
{
    MasterQuery query;
    const bool closing = filter.basis == DateBasis::Finalizada;
    for (const MasterLine &line : report.master) {
        switch (line.kind) {
        case MasterLine::Kind::Text:
            query.sql << line.text;
            break;
        case MasterLine::Kind::File:
            query.sql << queryFileLines(line.text);
            break;
        case MasterLine::Kind::Criterion:
            // An unchosen criterion adds neither its line nor its parameter. Several lines may
            // share a criterion, as in PorMO; they then bind the same value again.
            if (chosen(filter, line.criterion)) {
                query.sql << line.text;
                query.params.insert(report.criteria[line.criterion].param,
                                    filter.criteria[line.criterion]);
            }
            break;
        case MasterLine::Kind::Period:
            if (usesPeriod(report, filter)) {
                // A line without closing text keeps the opening text whatever the basis.
                query.sql << (closing && !line.closingText.isEmpty() ? line.closingText
                                                                     : line.text);
                query.params.insert(QStringLiteral("DATAI"), filter.inicio);
                query.params.insert(QStringLiteral("DATAF"), filter.final);
            }
            break;
        case MasterLine::Kind::Basis:
            // The order line goes in even when the period does not apply.
            query.sql << (closing ? line.closingText : line.text);
            break;
        }
    }
    return query;
}

QString describeFilter(const AnalysisReport &report, const AnalysisFilter &filter)
{
    QStringList parts;
    for (int i = 0; i < report.criteria.size(); ++i) {
        const QString value =
            chosen(filter, i) ? filter.criteriaTexts.value(i) : QStringLiteral("todas");
        parts << report.criteria[i].caption + QStringLiteral(": ") + value;
    }
    if (usesPeriod(report, filter)) {
        const QString basis = filter.basis == DateBasis::Finalizada ? QStringLiteral("Finalização")
                                                                    : QStringLiteral("Abertura");
        parts << QStringLiteral("%1 de %2 a %3")
                     .arg(basis, dateText(filter.inicio), dateText(filter.final));
    } else {
        parts << QStringLiteral("Todas as datas");
    }
    // With a condition chosen, no labour and "Por Data" unchecked, this gives "Condição: Entregue
    // Mão de Obra: todas   Todas as datas".
    return parts.join(QStringLiteral("   "));
}

} // namespace reports
