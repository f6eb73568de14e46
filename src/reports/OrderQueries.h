#pragma once

#include <QStringList>

namespace reports {

/// The fixed queries of the order print that the analysis reports' order
/// sheets fill as well, each under the pipeline name it is called by.
namespace orderqueries {

/// "NomenclaturaS": the shop's terms.
QStringList nomenclaturaS();
/// "FormaPgto": the order's receivables with their payment plan.
QStringList formaPgto();
/// "Parcelas": the installments of the order's receivables.
QStringList parcelas();
/// "Total": the movement's totals, by the "FormaPgto" row's CODMOVIMENTO.
QStringList total();
/// "CONTATOS": the customer's contacts.
QStringList contatos();
/// "DADOSMOV": the movement's money summary.
QStringList dadosMov();

} // namespace orderqueries

} // namespace reports
