/*
 * Gathers the data an order template can print and then loads the template. The master query comes
 * first and is the only one given codOs; fourteen detail queries follow, each in its own pipe,
 * with texts from query files, from orderqueries or written in place. An exception in any step
 * leaves the later ones undone, so the template is not loaded after a failed query.
 */
#include "reports/OrderPrint.h"

#include "reports/HostQueries.h"
#include "reports/OrderQueries.h"
#include "reports/UBuilder.h"

#include "platform/data/Dataset.h"

namespace reports {

void OrderPrint::PreparaRelatorio(TFBuilder &b, int codOs, const QString &templateFile,
                                  const QString &documentName)
{
    fillOrderMaster(b, {QStringLiteral("SELECT * FROM SPPESQOS O")}, codOs);
    fillQuery(*b.Pipe1, QStringLiteral("Produtos"),
              queryFileLines(QStringLiteral("Itens Os Sql.txt")));
    fillQuery(*b.Pipe2, QStringLiteral("Mao_de_Obra"),
              queryFileLines(QStringLiteral("Mao de Obra Os Sql.txt")));
    fillQuery(*b.Pipe3, QStringLiteral("Tecnicos"),
              queryFileLines(QStringLiteral("Tecnicos Os Sql.txt")));
    fillQuery(*b.Pipe4, QStringLiteral("Despesas"),
              queryFileLines(QStringLiteral("Despesas Os Sql.txt")));
    fillQuery(*b.Pipe5, QStringLiteral("DadosCliente"),
              queryFileLines(QStringLiteral("Fisico Juridico Os Sql.txt")));
    fillQuery(*b.Pipe6, QStringLiteral("NomenclaturaS"), orderqueries::nomenclaturaS());
    fillQuery(*b.Pipe7, QStringLiteral("DadosClienteEnd"),
              queryFileLines(QStringLiteral("Enderecos Os Sql.txt")));
    fillQuery(*b.Pipe8, QStringLiteral("Obs"),
              queryFileLines(QStringLiteral("Descricao Os Sql.txt")));
    fillQuery(*b.PIPE9, QStringLiteral("FormaPgto"), orderqueries::formaPgto());
    fillQuery(*b.PIPE10, QStringLiteral("Parcelas"), orderqueries::parcelas());
    // Closed before its master is changed, so that it is not open while moving from one master to
    // the other. With Ds9 as master, "Total" follows the current row of "FormaPgto", which is
    // filled above.
    b.Q11->close();
    b.Q11->setMasterSource(b.Ds9);
    fillQuery(*b.PIPE11, QStringLiteral("Total"), orderqueries::total());
    fillQuery(*b.PIPE12, QStringLiteral("CONTATOS"), orderqueries::contatos());
    fillQuery(*b.Pipe13, QStringLiteral("DADOSMOV"), orderqueries::dadosMov());
    // The two strings are lines of one statement, in the same form as the lines read from a query
    // file.
    fillQuery(*b.PIPE14, QStringLiteral("INFORMACOES"),
              {QStringLiteral("select * from DADOSADICCLIENTES"),
               QStringLiteral("WHERE CODCLIENTE=:CODCLIENTE")});
    loadTemplate(b, templateFile, documentName);
}

} // namespace reports
