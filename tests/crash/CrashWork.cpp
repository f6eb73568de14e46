// The crash harness's worker: a desk that never stops working. It opens new
// orders with part, labour and technician lines and a description, takes the
// parts from stock (F9) and saves, then bills each order, with cash, a cheque
// and installments, by turns from the editor ("Faturar F8") and from the
// browser ("Finalizar\Liberar F5"). Everything goes through the data modules
// and the code the windows call. The harness kills it (or its server) at a
// random moment and checks the database.
//
//   dorvane-crashwork DATABASE [PASSWORD]
//
// Standard output, one line each, written once the work is committed:
//   pronto                 connected, about to work
//   gravada CODOS LINHAS   an order saved with that many lines
//   faturada CODOS         the order billed

#include "CrashShop.h"

#include "data/FinalizarLiberar.h"
#include "data/OrderClosing.h"
#include "data/UDmAssistencia.h"
#include "data/UDmAuxiliar.h"
#include "finance/BillingPayment.h"
#include "finance/ChequeCommands.h"
#include "orders/OrderEditing.h"
#include "platform/data/Dataset.h"
#include "platform/fb/Error.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

using data::Dataset;

namespace {

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

void say(const QString &line)
{
    QTextStream out(stdout);
    out << line << '\n';
    out.flush();
    std::fflush(stdout);
}

class Desk
{
public:
    explicit Desk(const fb::ConnectParams &params)
    {
        m_dm.connectTo(params);
        m_aux = std::make_unique<TDmAuxiliar>(m_dm);
        m_aux->RegistraEstacao(S(crashshop::kStation));
        m_editing = std::make_unique<OrderEditing>(m_dm, *m_aux);
        for (data::Dataset *list : {m_dm.QPlanosPgto, m_dm.QFiliais, m_dm.QMaodeObra})
            list->open();
    }

    /// A new order with its lines, written off from stock and saved.
    int saveNewOrder(int cycle)
    {
        m_dm.AbreNovaOs();
        m_editing->openLists();
        Dataset &os = *m_dm.QOs;
        os[S("CODCLIENTE")].setValue(crashshop::kCustomer);
        os[S("SOLICITANTE")].setValue(S("Ciclo %1").arg(cycle));
        m_editing->postNewOrder();
        int lines = 0;
        for (int product : crashshop::kProducts) {
            Dataset &part = *m_dm.QItensOs;
            part.append();
            part[S("CODPRODUTO")].setValue(product);
            part[S("CODUNIDADE")].setValue(crashshop::kUnit);
            part[S("QTD")].setValue(1 + cycle % 3);
            part[S("VALOR")].setValue(25.0);
            part.post();
            ++lines;
        }
        for (double value : {80.0, 40.0}) {
            Dataset &labour = *m_dm.QMoOs;
            labour.append();
            labour[S("CODMO")].setValue(crashshop::kLabour);
            labour[S("VALOR")].setValue(value);
            labour.post();
            ++lines;
        }
        Dataset &technician = *m_dm.QTecnicosOs;
        technician.append();
        technician[S("CODFUNCIONARIO")].setValue(crashshop::kTechnician);
        technician.post();
        Dataset &text = *m_dm.QDescricaoOs;
        text.edit();
        text[S("DESCRICAO")].setValue(S("SOLUCAO: troca de peças, ciclo %1").arg(cycle));
        text.post();
        m_dm.BaixaEstoqueOs(S("VE"));
        m_editing->save();
        const int code = os[S("CODOS")].asInteger();
        say(S("gravada %1 %2").arg(code).arg(lines));
        return code;
    }

    /// Bills the order: by turns from the editor and from the browser.
    void bill(int codOs, int cycle)
    {
        ClosingWindows windows;
        windows.ask = [](const QString &) { return true; };
        windows.tell = [](const QString &text) { throw fb::Error(text); };
        windows.showBilling = [this] {
            pay();
            return true;
        };
        if (cycle % 2 == 0) {
            m_dm.AbreOsEdicao(codOs);
            OrderClosing closing(m_dm, windows, [this] { m_editing->save(); });
            if (closing.Faturar() != OrderClosing::Result::Closed)
                throw fb::Error(S("O.S. %1 não foi faturada").arg(codOs));
        } else if (FinalizarLiberarOs(m_dm, codOs, windows)
                   != FinalizarLiberarResult::Finalizada) {
            throw fb::Error(S("O.S. %1 não foi finalizada").arg(codOs));
        }
        say(S("faturada %1").arg(codOs));
    }

private:
    /// The billing dialog: the plan, a cheque of 20,00, 50,00 in cash, the
    /// installments of the rest, F6.
    void pay()
    {
        BillingPayment payment(m_dm);
        (*m_dm.QContasPagarReceber)[S("CODPLANOPGTO")].setValue(crashshop::kPlan);
        ChequeWindows cheques;
        cheques.warn = [](const QString &text) { throw fb::Error(text); };
        cheques.ask = [](const QString &) { return true; };
        cheques.editCheque = [this] {
            Dataset &cheque = *m_dm.QCheques;
            cheque[S("BANCO")].setValue(S("001"));
            cheque[S("NRCHEQUE")].setValue(S("000123"));
            cheque[S("VALOR")].setValue(20.0);
            cheque.post();
            return true;
        };
        ChequeCommands(m_dm, cheques).EmiteCheque();
        payment.LancaDinheiro(money::Currency::fromDouble(50));
        payment.GeraParcelas(money::Currency::fromDouble(50));
        payment.Grava();
    }

    TDmAssistencia m_dm;
    std::unique_ptr<TDmAuxiliar> m_aux;
    std::unique_ptr<OrderEditing> m_editing;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        QTextStream(stderr) << "Uso: dorvane-crashwork BANCO [SENHA]\n";
        return 2;
    }
    fb::ConnectParams params;
    params.database = arguments.at(1);
    params.password = arguments.value(2, S("masterkey"));
    try {
        Desk desk(params);
        say(S("pronto"));
        for (int cycle = 1;; ++cycle)
            desk.bill(desk.saveNewOrder(cycle), cycle);
    } catch (const fb::Error &error) {
        // The harness killed the server under it: the work in hand is lost,
        // as it would be at a desk, and there is nothing more to do.
        QTextStream(stderr) << error.message() << '\n';
        return 1;
    }
}
