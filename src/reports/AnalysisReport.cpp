/*
 * Describes the analysis reports as data: their criteria, master query lines, detail queries, date
 * masks and templates. makeReports() builds the table once, with modelList() and printerChoice()
 * filling in what the reports of a variant share, and analysisReport() picks an entry by its kind.
 * The filter panel makes its fields from a description, buildMasterQuery() assembles the master
 * lines in the order given, and AnalysisPreparation fills the details. The SQL pieces are joined
 * as they stand, so each line must fit the ones that can come before it.
 */
#include "reports/AnalysisReport.h"

#include "reports/OrderQueries.h"

namespace reports {

namespace {

using Kind = MasterLine::Kind;

const QString kModelListTitle = QStringLiteral("Imprimir O.S.");
// The "9999" is what the filter panel looks for to show and read four-digit years.
const QString kModelListMask = QStringLiteral("!99/99/9999;1;_");
// Without "9999" the filter panel shows and reads years of two digits.
const QString kPrinterChoiceMask = QStringLiteral("!99/99/00;1;_");
// Begins with AND, so a line with WHERE must come before it. In the reports that use it, that is
// the line of a required criterion.
const QString kOpeningPeriod =
    QStringLiteral("AND O.DATAABERTURA>=:DATAI AND O.DATAABERTURA<=:DATAF");
// An order without a closing date drops out, since a comparison with NULL is not true.
const QString kClosingPeriod =
    QStringLiteral("AND O.DATAFECHAMENTO>=:DATAI AND O.DATAFECHAMENTO<=:DATAF");
// The quoted queries leave the order of the rows open; a list reads best by
// date, and the templates' groups need their rows in that order.
const QString kOpeningOrder = QStringLiteral("ORDER BY O.DATAABERTURA, O.CODOS");
// CODOS settles the order of rows that share a date, as in the opening order.
const QString kClosingOrder = QStringLiteral("ORDER BY O.DATAFECHAMENTO, O.CODOS");

AnalysisCriterion condicao()
{
    // The name makes the object names "LcCondicao" and "QListaCondicao". The two columns that
    // follow the caption are the key and the text shown; the next value is the master query's
    // parameter. The closing message makes the criterion required, which the reports rely on
    // because its line brings their WHERE.
    return {QStringLiteral("Condicao"),
            QStringLiteral("Condição"),
            QStringLiteral("CODCONDICAO"),
            QStringLiteral("DESCRICAO"),
            QStringLiteral("CODCONDICAO"),
            {QStringLiteral("SELECT CODCONDICAO, DESCRICAO FROM CONDICAO"),
             QStringLiteral("ORDER BY DESCRICAO")},
            QStringLiteral("Escolha a condição.")};
}

AnalysisCriterion maoDeObra(const QString &caption, const QString &missingMessage)
{
    // An empty message makes the labour optional, as in PorMoCodicao; PorMO passes a text and so
    // requires it.
    return {QStringLiteral("MaoDeObra"),
            caption,
            QStringLiteral("CODMO"),
            QStringLiteral("DESCRICAO"),
            QStringLiteral("CODMO"),
            {QStringLiteral("SELECT CODMO, DESCRICAO FROM MAODEOBRA"),
             QStringLiteral("ORDER BY DESCRICAO")},
            missingMessage};
}

/// "Itens", then the order print's own queries but its parts, labour,
/// expenses and customer information.
QVector<DetailQuery> orderSheetDetails()
{
    // The number picks the host's query. Numbers 2, 4 and 14 are not used here and stay empty
    // after emptyTheHost(). An entry gives either its SQL or, after empty braces, the name of a
    // query file. The true at the end of "Total" links it to the payment rows of "FormaPgto"
    // instead of the order. A parameter such as :CODOS takes its value from the current row of the
    // linked source.
    return {
        {1,
         QStringLiteral("Itens"),
         {QStringLiteral("SELECT * FROM SPITENSOS(:CODOS)"), QStringLiteral("ORDER BY TIPO")}},
        {3, QStringLiteral("Tecnicos"), {}, QStringLiteral("Tecnicos Os Sql.txt")},
        {5, QStringLiteral("DadosCliente"), {}, QStringLiteral("Fisico Juridico Os Sql.txt")},
        {6, QStringLiteral("NomenclaturaS"), orderqueries::nomenclaturaS()},
        {7, QStringLiteral("DadosClienteEnd"), {}, QStringLiteral("Enderecos Os Sql.txt")},
        {8, QStringLiteral("Obs"), {}, QStringLiteral("Descricao Os Sql.txt")},
        {9, QStringLiteral("FormaPgto"), orderqueries::formaPgto()},
        {10, QStringLiteral("Parcelas"), orderqueries::parcelas()},
        {11, QStringLiteral("Total"), orderqueries::total(), {}, true},
        {12, QStringLiteral("CONTATOS"), orderqueries::contatos()},
        {13, QStringLiteral("DADOSMOV"), orderqueries::dadosMov()},
    };
}

/// The order's parts, labour, expenses, description and technicians from the
/// query files of one report number ("RP 0021").
QVector<DetailQuery> listDetails(const QString &number)
{
    // With "RP 0021" and "MO OS" this gives "RP 0021 - MO OS.txt".
    const auto file = [&number](const char *name) {
        return number + QStringLiteral(" - ") + QLatin1String(name) + QStringLiteral(".txt");
    };
    // These take the host's queries 1 to 5 under pipeline names of their own, which the templates
    // go by; "Descricao" here is not the "Obs" of the order sheet.
    return {{1, QStringLiteral("Produtos"), {}, file("ITENS OS")},
            {2, QStringLiteral("Mao_de_Obra"), {}, file("MO OS")},
            {3, QStringLiteral("Despesas"), {}, file("DESPESAS OS")},
            {4, QStringLiteral("Descricao"), {}, file("DESCRICAO OS")},
            {5, QStringLiteral("Funcionario"), {}, file("FUNCIONARIO OS")}};
}

AnalysisReport modelList(AnalysisKind kind, const QString &componentName, const QString &heading,
                         QVector<AnalysisCriterion> criteria, bool hasPorData,
                         QVector<MasterLine> master)
{
    // The two template names at the end stay empty, because the model comes from the form's list.
    return {kind,
            AnalysisVariant::ModelList,
            componentName,
            kModelListTitle,
            heading,
            std::move(criteria),
            hasPorData,
            kModelListMask,
            std::move(master),
            orderSheetDetails()};
}

AnalysisReport printerChoice(AnalysisKind kind, const QString &componentName, const QString &title,
                             const AnalysisCriterion &criterion, const QString &masterFile,
                             const QString &where, const QString &detailsNumber,
                             const QString &templateBase)
{
    // The title serves as window title and heading alike. The query file must end where a WHERE
    // can follow: the criterion adds it, the period continues it with AND, and the order closes
    // the query. With "Dt. Finalizada" chosen, both the period and the order change to
    // DATAFECHAMENTO; without "Por Data" the period line is left out and the order stays by
    // opening date.
    return {kind,
            AnalysisVariant::PrinterChoice,
            componentName,
            title,
            title,
            {criterion},
            true,
            kPrinterChoiceMask,
            {{Kind::File, masterFile},
             {Kind::Criterion, where, {}, 0},
             {Kind::Period, kOpeningPeriod, kClosingPeriod},
             {Kind::Basis, kOpeningOrder, kClosingOrder}},
            listDetails(detailsNumber),
            templateBase + QStringLiteral(" - MATRICIAL.rtm"),
            templateBase + QStringLiteral(" - OUTROS.rtm")};
}

QVector<AnalysisReport> makeReports()
{
    // The entries must stand in the order of AnalysisKind's values, because analysisReport() uses
    // the kind as an index. A new kind needs its entry at the matching place.
    QVector<AnalysisReport> reports;
    // The condition is required and brings the WHERE that the labour and period lines continue
    // with AND. The labour is optional: without it the CODMO line is left out and the orders of
    // the condition with any labour line are listed. The inner join starts from MOOS, so an order
    // with no labour line does not appear in either case.
    reports << modelList(
        AnalysisKind::PorMoCodicao, QStringLiteral("FRelOSPorMoCodicao"),
        QStringLiteral("O.S. por Condição e Mão de Obra"),
        {condicao(), maoDeObra(QStringLiteral("Mão de Obra"), {})}, true,
        // DISTINCT: an order with several labour lines is one order of the list.
        {{Kind::Text, QStringLiteral("SELECT DISTINCT O.* FROM MOOS M")},
         {Kind::Text, QStringLiteral("JOIN SPPESQOS O ON (O.CODOS = M.CODOS)")},
         {Kind::Criterion, QStringLiteral("WHERE O.CODCONDICAO=:CODCONDICAO"), {}, 0},
         {Kind::Criterion, QStringLiteral("AND M.CODMO=:CODMO"), {}, 1},
         {Kind::Period, kOpeningPeriod},
         {Kind::Text, kOpeningOrder}});

    // The lookup's key column and the parameter differ here: the key is read as CODTABELASIMPLES
    // from a table shared by several types, hence the TIPO condition, and bound as :CODDEFEITO.
    // The period has no closing text, as this variant has no choice of date basis.
    reports << modelList(
        AnalysisKind::PorDefeito, QStringLiteral("FRelOsPorDefeito"),
        QStringLiteral("O.S. por Defeito"),
        {{QStringLiteral("Defeito"),
          QStringLiteral("Defeito"),
          QStringLiteral("CODTABELASIMPLES"),
          QStringLiteral("DESCRICAO"),
          QStringLiteral("CODDEFEITO"),
          {QStringLiteral("SELECT CODTABELASIMPLES, DESCRICAO FROM TABELASSIMPLES"),
           QStringLiteral("WHERE TIPO = 'DEFEITOS'"), QStringLiteral("ORDER BY DESCRICAO")},
          QStringLiteral("Escolha o defeito.")}},
        true,
        {{Kind::Text, QStringLiteral("SELECT O.* FROM SPPESQOS O")},
         {Kind::Criterion, QStringLiteral("WHERE O.CODDEFEITO=:CODDEFEITO"), {}, 0},
         {Kind::Period, kOpeningPeriod},
         {Kind::Text, kOpeningOrder}});

    // This report has no "Por Data" box, so its period is always there and can carry the WHERE;
    // that is why it does not use kOpeningPeriod. The three criterion lines all point at criterion
    // 0 and so come or go together, which keeps the parenthesis opened by EXISTS closed. With key
    // 7 chosen, the query binds CODMO = 7, DATAI and DATAF.
    reports << modelList(
        AnalysisKind::PorMO, QStringLiteral("FRelOsPorMO"), QStringLiteral("O.S. por Mão de Obra"),
        {maoDeObra(QStringLiteral("Mao de Obra"), QStringLiteral("Escolha a mão de obra."))}, false,
        // The orders with a line of the labour, opened in the period. As a
        // correlated EXISTS beside the period, the opening-date index picks
        // the orders; as "CODOS IN (...)" the engine walked every order.
        {{Kind::Text, QStringLiteral("SELECT O.* FROM SPPESQOS O")},
         {Kind::Period,
          QStringLiteral("WHERE O.DATAABERTURA>=:DATAI AND O.DATAABERTURA<=:DATAF")},
         {Kind::Criterion, QStringLiteral("AND EXISTS (SELECT 1 FROM MOOS MO"), {}, 0},
         {Kind::Criterion, QStringLiteral("  JOIN MAODEOBRA M ON (M.CODMO = MO.CODMO)"), {}, 0},
         {Kind::Criterion, QStringLiteral("  WHERE MO.CODOS = O.CODOS AND MO.CODMO=:CODMO)"), {},
          0},
         {Kind::Text, QStringLiteral("ORDER BY O.DATAABERTURA")}});

    // The last two texts are prefixes: "RP 0021" for the detail files and "RP 0021 - OS POR
    // CONDICAO" for the templates, which become "RP 0021 - OS POR CONDICAO - MATRICIAL.rtm" and
    // the same with "OUTROS".
    reports << printerChoice(
        AnalysisKind::PorCondicao, QStringLiteral("FRelOsPorCondicao"),
        QStringLiteral("O.S. por Condição"), condicao(), QStringLiteral("RP 0021 - OS.txt"),
        QStringLiteral("WHERE O.CODCONDICAO=:CODCONDICAO"), QStringLiteral("RP 0021"),
        QStringLiteral("RP 0021 - OS POR CONDICAO"));

    // The criterion filters on the alias TC, which the query file has to define, while the period
    // and order lines need its alias O.
    reports << printerChoice(AnalysisKind::PorFuncionario, QStringLiteral("FRelOsPorFuncionario"),
                             QStringLiteral("O.S. por Funcionário"),
                             {QStringLiteral("Funcionario"),
                              QStringLiteral("Funcionário"),
                              QStringLiteral("CODFUNCIONARIO"),
                              QStringLiteral("NOME"),
                              QStringLiteral("CODFUNCIONARIO"),
                              {QStringLiteral("SELECT CODFUNCIONARIO, NOME FROM FUNCIONARIOS"),
                               QStringLiteral("ORDER BY NOME")},
                              QStringLiteral("Escolha o funcionário.")},
                             QStringLiteral("RP 0022 - OS POR FUNCIONARIO.txt"),
                             QStringLiteral("WHERE TC.CODFUNCIONARIO =:CODFUNCIONARIO"),
                             QStringLiteral("RP 0022"),
                             QStringLiteral("RP 0022 - OS POR FUNCIONARIO"));

    // Every customer, not only the active ones: a blocked customer's history
    // is asked for as often as anyone's.
    reports << printerChoice(
        AnalysisKind::PorCliente, QStringLiteral("FRelOsPorCliente"),
        QStringLiteral("O.S. por Cliente"),
        {QStringLiteral("Cliente"),
         QStringLiteral("Cliente"),
         QStringLiteral("CODCLIENTE"),
         QStringLiteral("NOME"),
         QStringLiteral("CODCLIENTE"),
         {QStringLiteral("SELECT CODCLIENTE, NOME FROM CLIENTES"), QStringLiteral("ORDER BY NOME")},
         QStringLiteral("Escolha o cliente.")},
        QStringLiteral("RP 0021 - OS.txt"), QStringLiteral("WHERE O.CODCLIENTE =:CODCLIENTE"),
        QStringLiteral("RP 0021"), QStringLiteral("RP 0023 - OS POR CLIENTE"));
    // PorCondicao and PorCliente read the same "RP 0021" query files, so a change to one of them
    // touches both reports; only their templates differ.
    return reports;
}

} // namespace

const AnalysisReport &analysisReport(AnalysisKind kind)
{
    // Built on the first call and kept to the end of the program, so the forms and panels can hold
    // references into it. Do not call this during static initialisation in another source file:
    // makeReports() needs this file's QString constants to exist already.
    static const QVector<AnalysisReport> reports = makeReports();
    return reports[int(kind)];
}

QVector<AnalysisKind> analysisKinds()
{
    // The same order as in makeReports().
    return {AnalysisKind::PorMoCodicao, AnalysisKind::PorDefeito,     AnalysisKind::PorMO,
            AnalysisKind::PorCondicao,  AnalysisKind::PorFuncionario, AnalysisKind::PorCliente};
}

} // namespace reports
