/*
 * Prepares a database and closes orders on it in two ways whose times can be compared.
 * prepareDatabase() has to come first, since both ways bill on plan kPlan and the bare one reads
 * its DIAS rows; openOrders() then yields orders to close. closeThroughModule() drives
 * OrderClosing with callbacks in place of windows, while BareClosing sends a fixed series of
 * prepared statements with the same discount, cheques and cash.
 */
#pragma once

// What the closing benchmarks share: the schema pieces and the twelve-month
// plan a bulk database needs for a closing, the billing dialog's part of a
// typical sale, and the same closing run as bare prepared statements.

#include "data/OrderClosing.h"
#include "data/UDmAssistencia.h"
#include "finance/BillingPayment.h"
#include "finance/ChequeCommands.h"
#include "platform/data/Dataset.h"
#include "platform/fb/Attachment.h"
#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>

#include <map>
#include <memory>
#include <string>

namespace closingwork {

// Also the base of the plan's DIAS keys: kPlan * 100 + month gives 901201 to 901212, so those
// codes must be free in the database.
inline constexpr int kPlan = 9012;

inline QString S(const char *text)
{
    return QString::fromUtf8(text);
}

/// The statement of db/schema.sql that begins with \a start, up to \a end.
inline QString schemaStatement(const QString &start, const QString &end)
{
    QFile file(QStringLiteral(DORVANE_SCHEMA_FILE));
    if (!file.open(QIODevice::ReadOnly))
        throw fb::Error(S("não foi possível ler ") + file.fileName());
    const QString schema = QString::fromUtf8(file.readAll());
    const qsizetype from = schema.indexOf(start);
    // The end is looked for only after the start, and a missing start also leaves -1 here, so one
    // test below covers both failures.
    const qsizetype to = from < 0 ? -1 : schema.indexOf(end, from);
    if (to < 0)
        throw fb::Error(start + S(" não está em ") + file.fileName());
    // Keeps the end marker except its last character, the script's terminator, which is not part
    // of the statement: ");" leaves ")" and "END^" leaves "END".
    return schema.mid(from, to - from + end.size() - 1);
}

/// The schema pieces and the twelve-month plan the run needs; milliseconds spent.
inline double prepareDatabase(fb::Attachment &db)
{
    QElapsedTimer timer;
    timer.start();
    fb::Transaction t(db);
    t.start();
    // The index and the plan are created only when absent, so a second call on the same database
    // does not collide with the first.
    if (fb::selectValue(t, S("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = "
                             "'IX_PARCELASCONTAS_DOCNUMERO'")).toInt() == 0) {
        db.executeImmediate(t, schemaStatement(S("CREATE DESCENDING INDEX "
                                                 "IX_PARCELASCONTAS_DOCNUMERO"), S(");")));
        // Firebird carries out schema changes at commit; the retaining form does so and leaves the
        // transaction usable for the steps that follow.
        t.commitRetaining();
    }
    const QString lines = schemaStatement(S("CREATE PROCEDURE SPITENSOS"), S("END^"));
    // Swaps the leading CREATE for CREATE OR ALTER, so the procedure is brought to the schema's
    // text whether or not it exists. mid() drops just the six letters and keeps the space after
    // them.
    db.executeImmediate(t, S("CREATE OR ALTER") + lines.mid(int(qstrlen("CREATE"))));
    t.commitRetaining();
    if (fb::selectValue(t, S("SELECT COUNT(*) FROM PLANOSPAGAMENTO WHERE CODPLANOPGTO = :P"),
                        {{S("P"), kPlan}}).toInt() == 0) {
        fb::execute(t, S("INSERT INTO PLANOSPAGAMENTO (CODPLANOPGTO, DESCRICAO, ACRESCIMO, "
                         "STATUS) VALUES (:P, '12 meses', 0, 'A')"), {{S("P"), kPlan}});
        // Twelve due dates at 30-day steps, from 30 to 360 days. BareClosing::run() divides by a
        // literal 12, so the number of rows here and that divisor must stay equal.
        for (int month = 1; month <= 12; ++month)
            fb::execute(t, S("INSERT INTO DIAS (CODDIA, CODPLANOPGTO, DIAS) VALUES (:C, :P, :D)"),
                        {{S("C"), kPlan * 100 + month}, {S("P"), kPlan}, {S("D"), 30 * month}});
    }
    t.commit();
    return timer.nsecsElapsed() / 1e6;
}

inline QList<int> openOrders(fb::Attachment &db, int count)
{
    fb::Transaction t(db);
    t.start();
    // Only unfinished orders with a customer qualify, newest first; the bare closing copies that
    // customer into CLIENTEMOVIMENTO. The list is shorter than count when too few orders match.
    fb::Statement select(t, QStringLiteral("SELECT FIRST %1 CODOS FROM OS "
                                           "WHERE FINALIZADA = 'N' AND CODCLIENTE IS NOT NULL "
                                           "ORDER BY CODOS DESC").arg(count));
    select.execute();
    QList<int> codes;
    while (select.fetch())
        codes << select.value(0).toInt();
    t.commit();
    return codes;
}

/// The billing dialog's part: discount, plan, two cheques, cash, installments, F6.
inline void pay(TDmAssistencia &dm)
{
    // The amounts used here are repeated as literals in BareClosing: 5 % discount, two cheques of
    // 10 due in 30 days, and 20 in cash. Change both sides together, or the two timings no longer
    // measure the same sale.
    BillingPayment payment(dm);
    payment.EditaDesconto();
    (*dm.QDadosMov)[S("TIPODESCONTO")].setValue(S("%"));
    (*dm.QDadosMov)[S("DESCONTO")].setValue(5.0);
    payment.AplicaDesconto();
    (*dm.QContasPagarReceber)[S("CODPLANOPGTO")].setValue(kPlan);
    ChequeWindows cheques;
    int number = 0;
    // Fills in and posts the cheque where a user would type it. The counter is captured by
    // reference, so successive cheques are numbered 1, 2 and so on.
    cheques.editCheque = [&dm, &number] {
        data::Dataset &cheque = *dm.QCheques;
        cheque[S("BANCO")].setValue(S("001"));
        cheque[S("NRCHEQUE")].setValue(QString::number(++number));
        cheque[S("VALOR")].setValue(10.0);
        cheque[S("VENCIMENTO")].setValue(QDate::currentDate().addDays(30));
        cheque.post();
        return true;
    };
    ChequeCommands commands(dm, cheques);
    commands.EmiteCheque();
    commands.EmiteCheque();
    payment.LancaDinheiro(money::Currency::fromDouble(20));
    payment.GeraParcelas(money::Currency::fromDouble(20));
    payment.Grava();
}

/// Milliseconds from F8 to the commit, through the module.
/// The closing's windows at a benchmark: Yes to "Faturar O.S.?", a refusal
/// ends the run, the billing dialog takes pay() and closes with OK.
inline ClosingWindows payingWindows(TDmAssistencia &dm)
{
    ClosingWindows windows;
    windows.ask = [](const QString &) { return true; };
    // Throwing keeps a message from passing unnoticed: the closing stops there instead of going on
    // and yielding a time.
    windows.tell = [](const QString &text) { throw fb::Error(text); };
    windows.showBilling = [&dm] {
        pay(dm);
        return true;
    };
    return windows;
}

inline double closeThroughModule(TDmAssistencia &dm, int order)
{
    // Loading the order and building the callbacks come before the timer starts, so neither counts
    // in the result.
    dm.AbreOsEdicao(order);
    const ClosingWindows windows = payingWindows(dm);
    QElapsedTimer timer;
    timer.start();
    // The callback that saves the order: totals are brought up to date before the post, and the
    // post comes before the commit that makes it permanent.
    OrderClosing closing(dm, windows, [&dm] {
        dm.AtualizaTotaisOs();
        dm.QOs->post();
        dm.TsAssistencia().commitRetaining();
    });
    // Any result but Closed throws, so an unfinished closing never returns a time.
    if (closing.Faturar() != OrderClosing::Result::Closed)
        throw fb::Error(S("o fechamento não terminou"));
    return timer.nsecsElapsed() / 1e6;
}

/// The statements a closing writes and reads, prepared once and run bare.
class BareClosing
{
public:
    // Builds every statement here, outside the timing of run(). The transaction is held by
    // reference and must outlive this object.
    explicit BareClosing(fb::Transaction &t)
        : m_t(t)
    {
        // The names are the keys that run(), row() and bind() look up. Those marked SELECT * are
        // read by column position in run(), so a change in the column order of SPTOTALOS or
        // TOTALMOV changes which values it picks.
        const std::pair<const char *, const char *> statements[] = {
            {"totalos", "SELECT * FROM SPTOTALOS(:CODOS)"},
            {"os", "UPDATE OS SET FINALIZADA = 'S', CODCONDICAO = :COND, DATAFECHAMENTO = "
                   "CURRENT_DATE, TOTAL = :TOTAL WHERE CODOS = :CODOS"},
            {"servico", "INSERT INTO SERVICOS (CODSERVICO, CODMOVIMENTO, CODOS, TOTAL) "
                        "VALUES (:S, :M, :CODOS, :TOTAL)"},
            {"mov", "INSERT INTO MOVIMENTOSPRODUTOS (CODMOVIMENTO, CODIGOCONTABIL, "
                    "CODFUNCIONARIO, CODFILIAL, DATA, TIPO, HORA) VALUES (:M, '1.1.01', 1, 1, "
                    "CURRENT_DATE, 'S', CURRENT_TIME)"},
            {"conta", "INSERT INTO CONTASPAGARRECEBER (CODCONTA, CODMOVIMENTO, CODPLANOPGTO, "
                      "TIPO) VALUES (:C, :M, :P, 'S')"},
            {"cliente", "INSERT INTO CLIENTEMOVIMENTO (CODMOVIMENTO, CODCLIENTE) "
                        "SELECT :M, CODCLIENTE FROM OS WHERE CODOS = :CODOS"},
            {"dados", "INSERT INTO DADOSMOVIMENTO (CODMOVIMENTO, VALORMOVIMENTO, TIPODESCONTO, "
                      "DESCONTO, TOTALFINAL) VALUES (:M, :TOTAL, '%', 5, :FINAL)"},
            {"totalmov", "SELECT * FROM TOTALMOV(:M)"},
            {"cheque", "INSERT INTO CHEQUES (CODCHEQUE, BANCO, NRCHEQUE, VALOR, VENCIMENTO, "
                       "TIPO, DATAEMISSAO) VALUES (:H, '001', :N, 10, CURRENT_DATE + 30, 'R', "
                       "CURRENT_DATE)"},
            {"link", "INSERT INTO CHCONTAS (CODCHCONTA, CODCONTA, CODCHEQUE) VALUES (:L, :C, :H)"},
            {"dinheiro", "INSERT INTO DINHEIRO (CODDINHEIRO, CODCONTA, VALOR, DATA) "
                         "VALUES (:D, :C, 20, CURRENT_DATE)"},
            {"dias", "SELECT DIAS FROM DIAS WHERE CODPLANOPGTO = :P"},
            {"documento", "SELECT MAX(CASE WHEN TRIM(DOCUMENTO) SIMILAR TO '[0-9]{1,18}' "
                          "THEN CAST(TRIM(DOCUMENTO) AS BIGINT) END) FROM PARCELASCONTAS"},
            {"parcela", "INSERT INTO PARCELASCONTAS (CODPARCELA, CODCONTA, NRPARCELA, "
                        "VALORPARCELA, VENCIMENTO, DOCUMENTO, PAGO) VALUES (:I, :C, :N, :V, "
                        ":VENCIMENTO, :DOC, 'N')"},
            {"pessoa", "SELECT NOME FROM SPPESSOAMOV(:M, 'VE')"},
            {"caixa", "SELECT * FROM CAIXAMOV WHERE CODMOVIMENTO = :M AND TIPOMOV = 'VENDA' "
                      "AND FORMAPGTO = :F"},
            {"lanca", "INSERT INTO CAIXAMOV (CODCAIXAMOV, DATA, HORA, DESCRICAO, TIPOMOV, "
                      "FORMAPGTO, VALOR, CODMOVIMENTO, CODFILIAL) VALUES (:X, CURRENT_DATE, "
                      "CURRENT_TIME, :DESCRICAO, 'VENDA', :F, :V, :M, 1)"},
        };
        for (const auto &[name, sql] : statements)
            m_statements.emplace(name, std::make_unique<fb::Statement>(t, S(sql)));
    }

    double run(int order)
    {
        QElapsedTimer timer;
        timer.start();
        const QVariant total = row("totalos", {{"CODOS", order}}).value(3);
        // The keys are drawn first because later rows refer to one another through them: the
        // movement's key goes into the service, account, customer and totals rows, and the
        // account's into links, cash and installments.
        const qint64 servico = next("GEN_SERVICOS");
        const qint64 movimento = next("GEN_MOVIMENTOSPRODUTOS");
        const qint64 conta = next("GEN_CONTASPAGARRECEBER");
        run("os", {{"COND", 6}, {"TOTAL", total}, {"CODOS", order}});
        run("mov", {{"M", movimento}});
        run("servico", {{"S", servico}, {"M", movimento}, {"CODOS", order}, {"TOTAL", total}});
        run("conta", {{"C", conta}, {"M", movimento}, {"P", kPlan}});
        run("cliente", {{"M", movimento}, {"CODOS", order}});
        // Applies the 5 % discount stored in the same row: a total of 200 gives a FINAL of 190.
        run("dados",
            {{"M", movimento}, {"TOTAL", total}, {"FINAL", total.toDouble() * 0.95}});
        // The result is dropped; the call is there for the cost of the read.
        row("totalmov", {{"M", movimento}});
        for (int i = 1; i <= 2; ++i) {
            const qint64 cheque = next("GEN_CHEQUES");
            run("cheque", {{"H", cheque}, {"N", QString::number(i)}});
            run("link", {{"L", next("GEN_CHCONTAS")}, {"C", conta}, {"H", cheque}});
        }
        run("dinheiro", {{"D", next("GEN_DINHEIRO")}, {"C", conta}});
        const double g = row("totalmov", {{"M", movimento}}).value(4).toDouble();
        // Takes off the 40 already paid (two cheques of 10 and 20 in cash), splits the rest in 12
        // and rounds to four decimals: 200 gives 160 / 12 = 13.3333.
        const double value = qRound64((g - 40) / 12 * 10000) / 10000.0;
        QList<int> days;
        fb::Statement &dias = *m_statements.at("dias");
        dias.setParam(S("P"), kPlan);
        dias.execute();
        // All the offsets are collected before the first installment is inserted, so this cursor
        // is not being read during the inserts.
        while (dias.fetch())
            days << dias.value(0).toInt();
        int number = 0;
        for (int offset : std::as_const(days)) {
            // Read again for each installment, because the one just inserted raises the maximum:
            // after 500 come 501, 502 and so on. Only documents of 1 to 18 digits count, which fit
            // a BIGINT; with none, the null reads as 0 and numbering starts at 1.
            const qint64 document = row("documento", {}).value(0).toLongLong() + 1;
            run("parcela", {{"I", next("GEN_PARCELASCONTAS")}, {"C", conta}, {"N", ++number},
                            {"V", value}, {"VENCIMENTO", QDate::currentDate().addDays(offset)},
                            {"DOC", QString::number(document)}});
        }
        const QString nome = row("pessoa", {{"M", movimento}}).value(0).toString();
        // Read once more now that the installments are in, as the amounts per form of payment are
        // taken from this row.
        const QVector<QVariant> totals = row("totalmov", {{"M", movimento}});
        const std::pair<const char *, double> forms[] = {
            {"DINHEIRO", totals.value(9).toDouble()}, {"A PRAZO", totals.value(6).toDouble()},
            {"CHEQUE", totals.value(7).toDouble()}};
        // Writes one cash entry per form of payment, even for an amount of zero. The lookup before
        // each insert is made for its cost alone; its answer does not decide anything.
        for (const auto &[form, amount] : forms) {
            row("caixa", {{"M", movimento}, {"F", S(form)}});
            run("lanca", {{"X", next("GEN_CAIXAMOV")}, {"DESCRICAO", nome}, {"F", S(form)},
                          {"V", amount}, {"M", movimento}});
        }
        // The commit is part of the measured time. Retaining keeps the transaction going, so the
        // prepared statements can serve the next order.
        m_t.commitRetaining();
        return timer.nsecsElapsed() / 1e6;
    }

private:
    using Params = std::initializer_list<std::pair<const char *, QVariant>>;

    // The map keeps ownership of the returned statement. A name that is not in the list makes at()
    // throw std::out_of_range.
    fb::Statement &bind(const char *name, Params params)
    {
        fb::Statement &statement = *m_statements.at(name);
        for (const auto &[param, value] : params)
            statement.setParam(S(param), value);
        return statement;
    }
    void run(const char *name, Params params) { bind(name, params).execute(); }
    // Returns the first row only, or an empty vector when there is none; callers use value(n),
    // which then gives a null QVariant instead of failing.
    QVector<QVariant> row(const char *name, Params params)
    {
        fb::Statement &statement = bind(name, params);
        statement.execute();
        QVector<QVariant> values;
        if (statement.fetch())
            statement.readRow(values);
        // A cursor may still be open after a single fetch. It is closed here because statements
        // such as totalmov and documento are executed again within one run.
        if (statement.isOpen())
            statement.close();
        return values;
    }
    // Firebird generators stand outside transaction control, so numbers drawn by a run that fails
    // are not given back.
    qint64 next(const char *generator) { return fb::nextGeneratorValue(m_t, S(generator)); }

    fb::Transaction &m_t;
    std::map<std::string, std::unique_ptr<fb::Statement>> m_statements;
};

} // namespace closingwork
