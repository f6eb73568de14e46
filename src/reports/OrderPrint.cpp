#include "reports/OrderPrint.h"

#include "reports/HostQueries.h"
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
    fillQuery(*b.Pipe6, QStringLiteral("NomenclaturaS"),
              {QStringLiteral("SELECT * FROM CONFASSISTENCIA")});
    fillQuery(*b.Pipe7, QStringLiteral("DadosClienteEnd"),
              queryFileLines(QStringLiteral("Enderecos Os Sql.txt")));
    fillQuery(*b.Pipe8, QStringLiteral("Obs"),
              queryFileLines(QStringLiteral("Descricao Os Sql.txt")));
    fillQuery(*b.PIPE9, QStringLiteral("FormaPgto"),
              {QStringLiteral("SELECT S.CODMOVIMENTO, CPR.CODCONTA, PP.DESCRICAO AS FORMAPGTO"),
               QStringLiteral("FROM SERVICOS S"),
               QStringLiteral("JOIN CONTASPAGARRECEBER CPR ON "
                              "(CPR.CODMOVIMENTO=S.CODMOVIMENTO)"),
               QStringLiteral("JOIN PLANOSPAGAMENTO PP ON (PP.CODPLANOPGTO = CPR.CODPLANOPGTO)"),
               QStringLiteral("WHERE S.CODOS=:CODOS")});
    fillQuery(*b.PIPE10, QStringLiteral("Parcelas"),
              {QStringLiteral("SELECT P.* FROM SERVICOS S"),
               QStringLiteral("LEFT JOIN CONTASPAGARRECEBER CPR ON "
                              "(CPR.CODMOVIMENTO = S.CODMOVIMENTO)"),
               QStringLiteral("LEFT JOIN PARCELASCONTAS     P   ON "
                              "(P.CODCONTA       = CPR.CODCONTA)"),
               QStringLiteral("WHERE S.CODOS=:CODOS")});
    b.Q11->close();
    b.Q11->setMasterSource(b.Ds9);
    fillQuery(*b.PIPE11, QStringLiteral("Total"),
              {QStringLiteral("SELECT * FROM TOTALMOV(:CODMOVIMENTO);")});
    fillQuery(*b.PIPE12, QStringLiteral("CONTATOS"),
              {QStringLiteral("SELECT * FROM SPCONTATOSCLI(:CODCLIENTE)")});
    fillQuery(*b.Pipe13, QStringLiteral("DADOSMOV"),
              {QStringLiteral("SELECT D.* FROM SERVICOS S"),
               QStringLiteral("JOIN DADOSMOVIMENTO D ON (D.CODMOVIMENTO=S.CODMOVIMENTO)"),
               QStringLiteral("WHERE S.CODOS=:CODOS")});
    fillQuery(*b.PIPE14, QStringLiteral("INFORMACOES"),
              {QStringLiteral("select * from DADOSADICCLIENTES"),
               QStringLiteral("WHERE CODCLIENTE=:CODCLIENTE")});
    loadTemplate(b, templateFile, documentName);
}

} // namespace reports
