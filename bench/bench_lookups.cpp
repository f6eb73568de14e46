// Time to the first rows of the searches a desk runs all day, on years of data,
// each beside bare statements over the same data:
// - the browser's description search (F11): the check for any match and the
//   list on its grid, beside the plain CONTAINING statements that read every
//   description;
// - the customer lookup (code, CPF/CNPJ, begins-with on the name);
// - every step of the product search cascade;
// - what the trigrams add to saving a description, the same statements run
//   with the description trigger switched off (and on again).
//
//   dorvane-db bulk mine.fdb --orders 1000000 --customers 1000000 \
//       --products 600000
//   bench_lookups mine.fdb [gravar] [descricao] [clientes] [produtos]
//   (or DORVANE_BENCH_DB; it writes and rolls back, and briefly alters the trigger)

#include "BenchSupport.h"

#include "catalogs/ProductSearchCascade.h"
#include "data/UDmAssistencia.h"
#include "data/UDmAuxiliar.h"
#include "orders/OrderSearch.h"
#include "platform/fb/Attachment.h"
#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

#include <QApplication>
#include <QTextStream>

using bench::bareLoop;
using bench::Figures;
using bench::kFirstRows;
using bench::line;
using bench::repeat;
using orders::OrderSearch;

namespace {

// Runs per case for the program's own searches, for both sides of the customer lookup and for both
// sides of the save comparison.
constexpr int kRepetitions = 7;
/// The plain statements read every description: fewer runs of them.
constexpr int kSlowRepetitions = 3;

// Decodes as UTF-8 because the search texts and headings carry accents; read as Latin-1, "MEMÓRIA"
// would become eight characters and the search would look for other text.
QString S(const char *text)
{
    return QString::fromUtf8(text);
}

/// Time for \a open to return with its dataset holding the first page.
double firstPage(data::Dataset &dataset, const std::function<void()> &open, int &held)
{
    // The clock covers both the opening call and the fetch after it, since a clerk waits for the
    // two together.
    QElapsedTimer timer;
    timer.start();
    open();
    // Opening may already have brought some rows, so only the remainder up to kFirstRows is
    // requested. A dataset that open() left closed is not fetched from and counts as 0 rows.
    if (dataset.isOpen())
        dataset.fetchMore(kFirstRows - dataset.fetchedCount());
    held = dataset.isOpen() ? dataset.fetchedCount() : 0;
    return bench::elapsedMs(timer);
}

// Each text gives up to two output lines: the check for any match, then the list. The plain
// statements run in the same transaction the caller passes for the grid, so both sides read
// through one connection.
void descriptions(QTextStream &out, TDmAssistencia &dm, fb::Transaction &transaction)
{
    // Takes a part number that really occurs in the data: the eight characters from "PN-" on, so
    // "troca PN-12345 ok" gives "PN-12345". Without an ORDER BY, whichever matching row comes
    // first in the upper half of the order codes supplies it.
    const QString partNumber = fb::selectValue(transaction, S(
        "SELECT FIRST 1 SUBSTRING(DESCRICAO FROM POSITION('PN-' IN DESCRICAO) FOR 8) "
        "FROM DESCRICAOOS WHERE CODOS > (SELECT MAX(CODOS) / 2 FROM OS) "
        "AND DESCRICAO CONTAINING 'PN-'")).toString();
    // The texts vary what a trigram search depends on: letter case, accents, length, a phrase
    // running across a full stop, and a text expected to find nothing. "HD" has two letters, fewer
    // than one trigram.
    const QStringList texts{S("troca"), S("fonte de alimentação"), S("MEMÓRIA COM DEFEITO"),
                            S("capacitor eletrolítico em curto"), partNumber,
                            S("garantia de 90 dias. Lacre"), S("nada disso"), S("HD"),
                            // Common words only, seldom together: the sparsest of
                            // their trigrams still has tens of thousands of orders.
                            S("Troca da tela com defeito"), S("Solda do touch após queda")};
    bench::Grid grid(transaction, S("QPesqOS"));
    out << "\nDescrição (F11): a verificação e a lista; laço: as instruções simples\n";
    bench::heading(out, S("laço"), S("nosso"));
    for (const QString &text : texts) {
        const QVariantMap check{{S("TEXTO"), text}};
        int any = 0;
        // Asks for a single order, because the check needs to know whether a match exists and not
        // how many there are.
        const Figures bareCheck = repeat([&] {
            return bareLoop(transaction, {S("SELECT FIRST 1 CODOS FROM DESCRICAOOS"),
                                          S("WHERE DESCRICAO CONTAINING :TEXTO")},
                            check, 0, any);
        }, kSlowRepetitions);
        // Assigned inside the timed closure, so after the repetitions it holds the answer of the
        // last run; that answer decides below whether a list is measured.
        bool found = false;
        const Figures ourCheck = repeat([&] {
            QElapsedTimer timer;
            timer.start();
            found = dm.PesquisaDescricao(text);
            return bench::elapsedMs(timer);
        }, kRepetitions);
        // The two answers are printed beside the times, so a plain statement and a program search
        // that disagree show up in the output. The text is cut to 22 characters to keep the
        // columns aligned.
        line(out, S("verifica \"%1\"").arg(text.left(22)), any, bareCheck, found, ourCheck);
        if (!found)
            continue;
        // Filters on customer status and sorts by order code around the CONTAINING subquery. The
        // sort means that the server has to settle the order of the matches before the first row
        // can be delivered.
        const QStringList plainList{
            S("SELECT * FROM SPPESQOS"), S("WHERE STATUSCLIENTE IN ('A','B','I')"),
            S("AND CODOS IN (SELECT D.CODOS FROM DESCRICAOOS D "
              "WHERE D.DESCRICAO CONTAINING :DESCRICAO)"),
            S("ORDER BY CODOS")};
        int bareRows = 0;
        const Figures bareList = repeat([&] {
            return bareLoop(transaction, plainList, {{S("DESCRICAO"), text}}, kFirstRows,
                            bareRows);
        }, kSlowRepetitions);
        int held = 0;
        // The list is opened through the grid helper, so its figure includes what the grid does
        // with the rows and not just the statement.
        const Figures ourList = repeat([&] {
            return grid.run([&](data::Dataset &list) {
                OrderSearch::run(list, OrderSearch::byDescription(text));
            }, held);
        }, kRepetitions);
        line(out, S("lista \"%1\"").arg(text.left(25)), bareRows, bareList, held, ourList);
    }
}

// The module's search is measured first, because the bare loop afterwards takes its SQL and
// parameters from what that search left in QLocClientes. Swapping the two would time the statement
// of the previous text.
void customers(QTextStream &out, TDmAuxiliar &aux, fb::Transaction &transaction)
{
    // Picks the customer at half the highest code, away from both ends of the table. With a
    // highest code of 1000000 that is customer 500000, and its name, document and code become
    // three of the texts searched for.
    const QString middle = S(" FROM DOCUMENTOSCLIENTES WHERE CODCLIENTE = "
                             "(SELECT MAX(CODCLIENTE) / 2 FROM CLIENTES)");
    const QString document = fb::selectValue(transaction, S("SELECT CPFCNPJ") + middle)
                                 .toString();
    const QString fullName = fb::selectValue(transaction, S("SELECT RAZAO") + middle).toString();
    const QString code = fb::selectValue(transaction, S("SELECT CODCLIENTE") + middle)
                             .toString();
    // Runs from the empty text and a single letter, which match very many names, to a full name, a
    // name that should not exist, a document and a code, so that the different steps of the lookup
    // are reached.
    const QStringList texts{QString(), S("m"), S("Ma"), S("MARIANA"), S("Mariana Souza"),
                            fullName, S("Zé Ninguém"), document, code};
    out << "\nClientes (pesquisa do cadastro); laço: a instrução simples do nome, a mesma "
           "dos outros passos\n";
    bench::heading(out, S("laço"), S("módulo"));
    for (const QString &text : texts) {
        int held = 0;
        const Figures ours = repeat([&] {
            return firstPage(*aux.QLocClientes, [&] { aux.PesquisaClientes(text); }, held);
        }, kRepetitions);
        // Still the statement of the last repetition, since the dataset is not searched again
        // before this line.
        QStringList sql = aux.QLocClientes->sql();
        QVariantMap params;
        // Only values whose name follows a colon in the current text are passed on. The dataset's
        // parameter list is not taken to match its text exactly, and the bare statement is given
        // just what it mentions.
        const QVariantMap used = aux.QLocClientes->params().values();
        for (auto it = used.cbegin(); it != used.cend(); ++it) {
            if (aux.QLocClientes->sqlText().contains(QLatin1Char(':') + it.key()))
                params.insert(it.key(), it.value());
        }
        // A NOME parameter marks the search by name. Its SQL is replaced by the simple begins-with
        // statement while the bound value stays, so the two columns compare two ways of finding
        // the same names. For the other steps the SQL is the module's own and the difference is
        // the cost around it.
        if (params.contains(S("NOME"))) {
            sql = QStringList{S("Select * from SPCLIENTES"), S("WHERE STATUS IN ('A','B','I')"),
                              S("AND UPPER(NOME) STARTING WITH CAST(:NOME AS VARCHAR(255))"),
                              S("ORDER BY NOME")};
        }
        int bareRows = 0;
        const Figures bare = repeat([&] {
            return bareLoop(transaction, sql, params, kFirstRows, bareRows);
        }, kRepetitions);
        line(out, S("\"%1\"").arg(text.left(30)), bareRows, bare, held, ours);
    }
}

/// The step written plainly over the view, as the kind's matching reads. The
/// text is cast as wide as the procedure takes it: bound to a narrower column
/// a longer text would fail instead of finding nothing.
QStringList plainProductSearch(const ProductQuery &step)
{
    // Static, so the map is built on the first call and reused. The code and the two exact texts
    // are compared with "=", while the three descriptive columns use LIKE, with any wildcards
    // coming from the step's own text.
    static const QMap<QString, QString> conditions{
        {S("CB"), S("P.CODBARRAS = CAST(:PESQUISA AS VARCHAR(100))")},
        {S("RE"), S("P.REFERENCIA = CAST(:PESQUISA AS VARCHAR(100))")},
        {S("CO"), S("P.CODPRODUTO = :PESQUISA")},
        {S("DE"), S("UPPER(P.DESCRICAO) LIKE UPPER(CAST(:PESQUISA AS VARCHAR(100)))")},
        {S("NC"), S("UPPER(P.NOMECOMERCIAL) LIKE UPPER(CAST(:PESQUISA AS VARCHAR(100)))")},
        {S("CP"), S("UPPER(P.COMPOSICAO) LIKE UPPER(CAST(:PESQUISA AS VARCHAR(100)))")},
    };
    // The kind must have an entry in the map: value() returns an empty string for an unknown key,
    // which would leave a dangling "AND " and make the statement fail.
    QStringList sql{S("SELECT * FROM VWPRODUTOSPESQUISA P"), S("WHERE P.STATUS = 'A'"),
                    S("AND ") + conditions.value(step.tipo)};
    // Sorted only when the step itself asks for it, so that both sides do the same amount of work
    // before their first row.
    if (step.orderByDescription)
        sql << S("ORDER BY P.DESCRICAO");
    return sql;
}

// Works in two passes over each text: the cascade runs once to find out which steps it takes, then
// those steps are replayed and timed one by one. One text can therefore print several lines.
void products(QTextStream &out, TDmAssistencia &dm, TDmAuxiliar &aux,
              fb::Transaction &transaction)
{
    // The product at half the highest code lends its bar code, reference, code and description as
    // texts that are known to exist.
    const QString middle = S(" FROM PRODUTOS WHERE CODPRODUTO = "
                             "(SELECT MAX(CODPRODUTO) / 2 FROM PRODUTOS)");
    const QString barCode = fb::selectValue(transaction, S("SELECT CODBARRAS") + middle)
                                .toString();
    const QString reference = fb::selectValue(transaction, S("SELECT REFERENCIA") + middle)
                                  .toString();
    const QString code = fb::selectValue(transaction, S("SELECT CODPRODUTO") + middle)
                             .toString();
    const QString description = fb::selectValue(transaction, S("SELECT DESCRICAO") + middle)
                                    .toString();
    const QStringList texts{QString(), S("2000042000003"), barCode, reference, code,
                            S("cabo"), description, S("linha Pro"), S("alumínio"),
                            S("sem nada assim"), S("98765")};
    const QVariant branch = dm.configuracao(S("CODFILIAL"));
    out << "\nProdutos (cada passo da cascata); laço: o passo escrito sobre a visão\n";
    bench::heading(out, S("laço"), S("módulo"));
    for (const QString &text : texts) {
        QList<ProductQuery> steps;
        // The callback records the step and also runs the real search, handing the result back to
        // the cascade. Without a true answer the cascade could not choose its next step from the
        // data, and the recorded list would not be what a user triggers.
        ProductSearchCascade([&](const ProductQuery &query) {
            steps << query;
            return aux.PesquisaProduto(query.pesquisa, query.tipo, branch,
                                       query.orderByDescription
                                           ? S(TDmAuxiliar::OrdemDescricao) : QString());
        }).run(text);
        for (const ProductQuery &step : steps) {
            // Rebuilds the sort argument exactly as the callback did, so the replayed step is the
            // same search as the recorded one.
            const QString order = step.orderByDescription ? S(TDmAuxiliar::OrdemDescricao)
                                                          : QString();
            int held = 0;
            const Figures ours = repeat([&] {
                return firstPage(*aux.QPesquisaProdutos, [&] {
                    aux.PesquisaProduto(step.pesquisa, step.tipo, branch, order);
                }, held);
            }, kRepetitions);
            const QStringList sql = plainProductSearch(step);
            const QVariantMap params{{S("PESQUISA"), step.pesquisa}};
            int bareRows = 0;
            // A code too long for a key finds nothing and is not asked.
            const bool asked = step.tipo != QLatin1String("CO") || step.pesquisa.size() <= 9;
            // A step that is not asked keeps bareRows at 0 and prints default figures. The
            // 13-character "2000042000003" tried as kind "CO" is such a case, while "98765" is
            // within the nine characters and is run.
            const Figures bare = asked ? repeat([&] {
                return bareLoop(transaction, sql, params, kFirstRows, bareRows);
            }, kSlowRepetitions) : Figures{};
            line(out, S("\"%1\" %2 \"%3\"").arg(text.left(14), step.tipo,
                                               step.pesquisa.left(14)),
                 bareRows, bare, held, ours);
        }
    }
}

/// Inserting and then changing a description, rolled back each time.
double saveDescription(fb::Attachment &db, int codOs, const QString &text)
{
    // A transaction of its own for each call, rolled back at the end, so the next repetition finds
    // the original description again and the repetitions do the same work.
    fb::Transaction transaction(db);
    transaction.start();
    QElapsedTimer timer;
    timer.start();
    // Removes the order's existing description first, since the order was chosen for having one;
    // the insert then starts from no row.
    fb::execute(transaction, S("DELETE FROM DESCRICAOOS WHERE CODOS = :C"), {{S("C"), codOs}});
    fb::execute(transaction, S("INSERT INTO DESCRICAOOS (CODOS, DESCRICAO) VALUES (:C, :D)"),
                {{S("C"), codOs}, {S("D"), text}});
    // The added sentence makes the new value differ from the inserted one, so the update is a real
    // change to the text.
    fb::execute(transaction, S("UPDATE DESCRICAOOS SET DESCRICAO = :D WHERE CODOS = :C"),
                {{S("C"), codOs}, {S("D"), text + S(" Cliente avisado.")}});
    // Read before the rollback: the figure covers the three statements, not the start of the
    // transaction or its undoing.
    const double ms = bench::elapsedMs(timer);
    transaction.rollback();
    return ms;
}

// Times the same three statements with the trigger off and then on; the difference between the
// columns is what the trigrams cost. The passed transaction is used only to read the order and its
// text.
void saving(QTextStream &out, fb::Attachment &db, fb::Transaction &transaction)
{
    const int codOs = fb::selectValue(transaction, S(
        "SELECT MAX(CODOS) FROM DESCRICAOOS")).toInt();
    const QString usual = fb::selectValue(transaction, S(
        "SELECT DESCRICAO FROM DESCRICAOOS WHERE CODOS = :C"), {{S("C"), codOs}}).toString();
    // Repeats the usual text until it reaches 4000 characters. One of 150 characters adds 151 a
    // pass and stops after 27 passes at 4077. The line break makes even an empty description grow,
    // so the loop ends.
    QString longText;
    while (longText.size() < 4000)
        longText += usual + QLatin1Char('\n');
    // Needs a transaction of its own with a commit, because Firebird puts a change of definition
    // into effect at commit. The setting therefore outlasts this program and has to be set back
    // explicitly.
    const auto trigger = [&db](bool active) {
        fb::Transaction definition(db);
        definition.start();
        db.executeImmediate(definition, S("ALTER TRIGGER DESCRICAOOS_TRIGRAMAS %1")
                                            .arg(active ? S("ACTIVE") : S("INACTIVE")));
        definition.commit();
    };
    out << "\nGravar uma descrição (apaga, insere, altera; desfeito): sem | com os trigramas\n";
    bench::heading(out, S("sem"), S("com"));
    for (const QString &text : {usual, longText}) {
        trigger(false);
        Figures without;
        // The trigger is committed as inactive by now. Whatever is thrown during the runs, it must
        // be switched on again before the exception leaves, or the database would go on saving
        // descriptions without their trigrams.
        try {
            without = repeat([&] { return saveDescription(db, codOs, text); }, kRepetitions);
        } catch (...) {
            trigger(true);
            throw;
        }
        trigger(true);
        const Figures with = repeat([&] { return saveDescription(db, codOs, text); },
                                    kRepetitions);
        // The two 1s only fill the row count columns, which have no meaning for a save.
        line(out, S("%1 caracteres").arg(text.size()), 1, without, 1, with);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // Must come before QApplication is constructed, since Qt picks its platform plugin there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const QString path = bench::databasePath(argc, argv, "bench_lookups");
    if (path.isEmpty())
        return 2;
    try {
        const fb::ConnectParams params = bench::connectParams(path);
        auto attachment = fb::Attachment::connect(params);
        fb::Transaction transaction(*attachment);
        transaction.start();
        out << "Banco: " << path << "\nms até a primeira página (" << kFirstRows
            << " linhas); mediana e máximo; a 1ª vez à direita\n";
        // The parts named after the path, or all of them.
        const QStringList parts = app.arguments().mid(2);
        // Compares a part's name with the arguments after the path; with none given, each part
        // runs.
        const auto wanted = [&parts](const char *part) {
            return parts.isEmpty() || parts.contains(QLatin1String(part));
        };
        // First, while no other connection has the table in use.
        if (wanted("gravar"))
            saving(out, *attachment, transaction);
        TDmAssistencia dm;
        dm.connectTo(params);
        TDmAuxiliar aux(dm);
        // This part passes the module's own transaction, while customers and products run their
        // bare statements on the separate attachment opened above.
        if (wanted("descricao"))
            descriptions(out, dm, dm.TsAssistencia());
        if (wanted("clientes"))
            customers(out, aux, transaction);
        if (wanted("produtos"))
            products(out, dm, aux, transaction);
        // Only selects ran in this transaction, so ending it by rollback discards nothing.
        transaction.rollback();
        return 0;
    } catch (const fb::Error &error) {
        QTextStream(stderr) << error.message() << '\n';
        return 1;
    }
}
