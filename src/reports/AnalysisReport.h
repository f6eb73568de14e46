#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace reports {

/// How an analysis report finds its template: among the models of its kind,
/// or by the printer choice between two fixed files.
enum class AnalysisVariant { ModelList, PrinterChoice };

/// The six analysis reports.
enum class AnalysisKind {
    PorMoCodicao,
    PorDefeito,
    PorMO,
    PorCondicao,
    PorFuncionario,
    PorCliente
};

/// A criterion of an analysis report, chosen in a lookup box.
struct AnalysisCriterion
{
    QString name;           ///< names the lookup box ("LcCondicao") and its list
    QString caption;        ///< the lookup box's label ("Condição")
    QString keyField;       ///< the list's key
    QString displayField;   ///< what the list shows
    QString param;          ///< the master query's parameter that takes the key
    QStringList listSql;    ///< the list's query
    QString missingMessage; ///< why the report cannot run without it; empty when optional
};

/// One line of a master query.
struct MasterLine
{
    enum class Kind {
        Text,      ///< the line as it stands
        File,      ///< the lines of a query file of the templates folder
        Criterion, ///< the line, when its criterion is chosen
        Period,    ///< the period's line for the date basis, when the period applies
        Basis,     ///< the line for the date basis, always
    };
    Kind kind;
    QString text;          ///< the line; the file's name; the line for the opening date
    QString closingText{}; ///< Period, Basis: the line for the closing date
    int criterion = -1;    ///< Criterion: which one
};

/// A query of the report host filled beside the master.
struct DetailQuery
{
    int query;         ///< Q1 to Q14
    QString pipeline;  ///< the name the templates see
    QStringList sql{}; ///< the lines, or
    QString file{};    ///< a query file of the templates folder
    /// Takes its parameters from the current "FormaPgto" row (Q9), not the order's.
    bool followsFormaPgto = false;
};

/// What sets an analysis report apart from the others: its criteria, its
/// master query ("OS"), the queries beside it and where its template comes
/// from. The forms and the preparation read it; nothing else differs.
struct AnalysisReport
{
    AnalysisKind kind;
    AnalysisVariant variant;
    QString componentName; ///< also the kind (TIPO) of its models
    QString title;
    QString heading; ///< what the window's heading and the templates call it
    QVector<AnalysisCriterion> criteria;
    /// With the check box "Por Data"; without it the period always applies.
    bool hasPorData;
    QString dateMask;
    QVector<MasterLine> master;
    QVector<DetailQuery> details;
    QString matricialTemplate{}; ///< PrinterChoice: the "Matricial" file
    QString outrosTemplate{};    ///< PrinterChoice: the "Outros" file
};

const AnalysisReport &analysisReport(AnalysisKind kind);

/// Every analysis report.
QVector<AnalysisKind> analysisKinds();

} // namespace reports
