#pragma once

#include "support/TestDatabase.h"

#include "data/OrderClosing.h"
#include "data/UDmAssistencia.h"
#include "data/UDmAuxiliar.h"
#include "platform/data/Dataset.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

#include <QTest>

#include <functional>
#include <memory>

/// A shop with two branches, two users (the workstation logs in the second),
/// a customer, labour, and payment plans of no days, 30/60/90 days, twelve
/// months and one no longer offered.
inline const char *const kBillingSeed = R"(
INSERT INTO FILIAIS (CODFILIAL, CODEMPRESA, NOME) VALUES (1, 1, 'Matriz');
INSERT INTO FILIAIS (CODFILIAL, CODEMPRESA, NOME) VALUES (2, 1, 'Centro');
INSERT INTO CONDICAO (CODCONDICAO, DESCRICAO) VALUES (101, 'Em aberto');
INSERT INTO CONDICAO (CODCONDICAO, DESCRICAO) VALUES (102, 'Entregue');
INSERT INTO CONFASSISTENCIA (CODCONF, CONDICAOINICIAL, CONDICAOFINALIZADA, CODFILIAL,
    CODIGOCONTABIL) VALUES (1, 101, 102, 2, '1.1.01');
INSERT INTO FUNCIONARIOS (CODFUNCIONARIO, NOME, COMISSAO) VALUES (201, 'Ana Souza', 10);
INSERT INTO FUNCIONARIOS (CODFUNCIONARIO, NOME, COMISSAO) VALUES (202, 'Bruno Lima', 5);
INSERT INTO USUARIOS (CODUSUARIO, CODFUNCIONARIO, LOGIN) VALUES (11, 201, 'ana');
INSERT INTO USUARIOS (CODUSUARIO, CODFUNCIONARIO, LOGIN) VALUES (12, 202, 'bruno');
INSERT INTO CONFESTACAOVELMARO (CODCONFESTACAOVELMARO, NOMEPC, ONLINE, CODUSUARIO)
    VALUES (1, 'CAIXA-01', 'S', 12);
INSERT INTO CLIENTES (CODCLIENTE, NOME, STATUS) VALUES (700, 'Maria da Silva', 'A');
INSERT INTO MAODEOBRA (CODMO, DESCRICAO, VALOR) VALUES (301, 'Troca de tela', 100);
INSERT INTO PLANOSPAGAMENTO (CODPLANOPGTO, DESCRICAO, STATUS) VALUES (1, 'A vista', 'A');
INSERT INTO PLANOSPAGAMENTO (CODPLANOPGTO, DESCRICAO, STATUS) VALUES (2, '30/60/90', 'A');
INSERT INTO PLANOSPAGAMENTO (CODPLANOPGTO, DESCRICAO, STATUS) VALUES (3, '12 meses', 'A');
INSERT INTO PLANOSPAGAMENTO (CODPLANOPGTO, DESCRICAO, STATUS) VALUES (4, 'Antigo', 'I');
INSERT INTO DIAS (CODDIA, CODPLANOPGTO, DIAS) VALUES (1, 2, 30);
INSERT INTO DIAS (CODDIA, CODPLANOPGTO, DIAS) VALUES (2, 2, 60);
INSERT INTO DIAS (CODDIA, CODPLANOPGTO, DIAS) VALUES (3, 2, 90);
INSERT INTO DIAS (CODDIA, CODPLANOPGTO, DIAS) VALUES (11, 3, 30);
INSERT INTO DIAS (CODDIA, CODPLANOPGTO, DIAS) VALUES (12, 3, 60);
INSERT INTO DIAS (CODDIA, CODPLANOPGTO, DIAS) VALUES (13, 3, 90);
INSERT INTO DIAS (CODDIA, CODPLANOPGTO, DIAS) VALUES (14, 3, 120);
INSERT INTO DIAS (CODDIA, CODPLANOPGTO, DIAS) VALUES (15, 3, 150);
INSERT INTO DIAS (CODDIA, CODPLANOPGTO, DIAS) VALUES (16, 3, 180);
INSERT INTO DIAS (CODDIA, CODPLANOPGTO, DIAS) VALUES (17, 3, 210);
INSERT INTO DIAS (CODDIA, CODPLANOPGTO, DIAS) VALUES (18, 3, 240);
INSERT INTO DIAS (CODDIA, CODPLANOPGTO, DIAS) VALUES (19, 3, 270);
INSERT INTO DIAS (CODDIA, CODPLANOPGTO, DIAS) VALUES (20, 3, 300);
INSERT INTO DIAS (CODDIA, CODPLANOPGTO, DIAS) VALUES (21, 3, 330);
INSERT INTO DIAS (CODDIA, CODPLANOPGTO, DIAS) VALUES (22, 3, 360);
INSERT INTO CONTASPAGARRECEBER (CODCONTA, CODMOVIMENTO, TIPO) VALUES (900, NULL, 'S');
INSERT INTO PARCELASCONTAS (CODCONTA, NRPARCELA, VALORPARCELA, VENCIMENTO, DOCUMENTO)
    VALUES (900, 1, 10, CURRENT_DATE, '41');
ALTER SEQUENCE GEN_PARCELASCONTAS RESTART WITH 100;
ALTER SEQUENCE GEN_CONTASPAGARRECEBER RESTART WITH 1000;
)";

/// Both data modules on a fresh database with the seed, the workstation's
/// user logged in, and the order helpers a closing needs.
struct BillingFixture
{
    TestDatabase db;
    TDmAssistencia dm;
    std::unique_ptr<TDmAuxiliar> aux;

    BillingFixture()
    {
        db.run(QString::fromUtf8(kBillingSeed));
        dm.connectTo(db.connectParams());
        aux = std::make_unique<TDmAuxiliar>(dm);
        aux->RegistraEstacao(QStringLiteral("CAIXA-01"));
        for (data::Dataset *list : {dm.QPlanosPgto, dm.QFiliais, dm.QMaodeObra})
            list->open();
    }

    ~BillingFixture()
    {
        aux.reset();
    }

    /// A new order of \a labour in one labour line, posted and back in edit
    /// as the editor leaves it, with or without the customer.
    int newOrder(double labour, bool withCustomer = true)
    {
        dm.QOs->open();
        dm.QOs->append();
        const int code = field(dm.QOs, "CODOS").toInt();
        if (withCustomer)
            (*dm.QOs)[QStringLiteral("CODCLIENTE")].setValue(700);
        dm.QOs->post();
        dm.QMoOs->open();
        dm.QOs->edit();
        dm.QMoOs->append();
        (*dm.QMoOs)[QStringLiteral("CODMO")].setValue(301);
        (*dm.QMoOs)[QStringLiteral("VALOR")].setValue(labour);
        dm.QMoOs->post();
        return code;
    }

    /// The editor's save: recalculate, post the order, commit retaining.
    void save()
    {
        dm.AtualizaTotaisOs();
        dm.QOs->post();
        dm.TsAssistencia().commitRetaining();
    }

    /// Runs the closing answering Yes, with \a billing as the billing dialog
    /// (its steps, then OK or Cancel), and the editor's save.
    OrderClosing::Result close(const std::function<void()> &billing, bool ok = true)
    {
        OrderClosing closing(dm, windows(billing, ok), [this] { save(); });
        return closing.Faturar();
    }

    ClosingWindows windows(const std::function<void()> &billing, bool ok = true)
    {
        ClosingWindows w;
        w.ask = [this](const QString &text) {
            asked << text;
            return true;
        };
        w.tell = [this](const QString &text) { told << text; };
        w.showBilling = [billing, ok] {
            billing();
            return ok;
        };
        return w;
    }

    static QVariant field(data::Dataset *dataset, const char *name)
    {
        return (*dataset)[QString::fromLatin1(name)].value();
    }

    /// Chooses the account's payment plan as the list does.
    void choosePlan(int plan)
    {
        (*dm.QContasPagarReceber)[QStringLiteral("CODPLANOPGTO")].setValue(plan);
    }

    /// A value read in the module's own transaction (what the closing sees).
    QVariant inModule(const QString &sql, const QVariantMap &params = {})
    {
        return fb::selectValue(dm.TsAssistencia(), sql, params);
    }

    /// A value read from another connection (what is durable).
    QVariant committed(const QString &sql, const QVariantMap &params = {})
    {
        std::unique_ptr<fb::Attachment> other = db.connectAgain();
        fb::Transaction transaction(*other);
        transaction.start();
        const QVariant value = fb::selectValue(transaction, sql, params);
        transaction.commit();
        return value;
    }

    /// Rows of the closing's tables (installments and cash entries of the seed
    /// excluded), read by \a read.
    int closingRows(const std::function<QVariant(const QString &)> &read)
    {
        int rows = 0;
        for (const char *table : {"SERVICOS", "MOVIMENTOSPRODUTOS", "CLIENTEMOVIMENTO",
                                  "DADOSMOVIMENTO", "DINHEIRO", "CAIXAMOV", "CHEQUES",
                                  "CHCONTAS"})
            rows += read(QStringLiteral("SELECT COUNT(*) FROM %1")
                             .arg(QLatin1String(table))).toInt();
        rows += read(QStringLiteral("SELECT COUNT(*) FROM CONTASPAGARRECEBER "
                                    "WHERE CODCONTA <> 900")).toInt();
        rows += read(QStringLiteral("SELECT COUNT(*) FROM PARCELASCONTAS "
                                    "WHERE CODCONTA <> 900")).toInt();
        return rows;
    }

    QStringList asked;
    QStringList told;
};
