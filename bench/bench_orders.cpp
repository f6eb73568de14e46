// The order windows on a large database, each beside a bare client-library
// loop over the same statements:
//   - the customer lookup by code, by CPF/CNPJ and by the start of a name;
//   - opening an existing order in the editor until its lines are on screen;
//   - saving an order of ten lines (the database work of "Gravar").
//
//   cp bulk.fdb mine.fdb
//   QT_QPA_PLATFORM=offscreen bench_orders mine.fdb
//
// The save writes into the database: run it on a copy.

#include "BenchSupport.h"

#include "EditorReads.h"

#include "orders/OrderEditing.h"
#include "orders/UOs.h"

#include "data/UDmAssistencia.h"
#include "data/UDmAuxiliar.h"
#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/fb/Attachment.h"
#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"
#include "platform/ui/DbGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace {

// Runs that enter the median; measure() makes one more before them.
constexpr int kRuns = 9;
// Page size for both sides: the bare loops stop at it and the customer lookup asks its dataset for
// it.
constexpr int kFirstRows = 50;

// Milliseconds. The first run is kept apart because it may pay for caches and loading that later
// runs find ready.
struct Figures
{
    double first = 0;
    double median = 0;
};

// Runs the work ten times, as the loop includes kRuns itself. The first time is taken out before
// sorting, and the median is the element at index 9 / 2 = 4 of the remaining nine.
Figures measure(const std::function<void()> &work)
{
    QVector<double> times;
    for (int i = 0; i <= kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times << timer.nsecsElapsed() / 1e6;
    }
    const double first = times.takeFirst();
    std::sort(times.begin(), times.end());
    return {first, times.at(times.size() / 2)};
}

/// Prepares, runs and fetches up to kFirstRows rows, as a bare program would.
int bareSelect(fb::Transaction &transaction, const QString &sql, const QVariantMap &params)
{
    // Built anew in each call, so preparing the statement is part of every measured run.
    fb::Statement statement(transaction, sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        statement.setParam(it.key(), it.value());
    statement.execute();
    QVector<QVariant> row;
    int rows = 0;
    // The row limit is tested before fetching, so a full page does not cost the fetch of a 51st
    // row. The row buffer is reused from one row to the next.
    while (rows < kFirstRows && statement.fetch()) {
        statement.readRow(row);
        ++rows;
    }
    // The limit may have stopped the loop with rows still pending, so a statement that is still
    // open is closed here.
    if (statement.isOpen())
        statement.close();
    return rows;
}

// The condition goes in as SQL text and must begin with AND, or be empty; values are named in it
// as parameters and bound by bareSelect.
QString customerSql(const QString &condition)
{
    return QStringLiteral("Select * from SPCLIENTES\nWHERE STATUS IN ('A','B','I')\n%1\n"
                          "ORDER BY NOME")
        .arg(condition);
}

// The widths here match those of the heading printed in main and have to change with them.
// Flushing shows each result as soon as it is measured, which matters when a case takes long.
void line(QTextStream &out, const QString &what, const Figures &program, const Figures &bare)
{
    out << QStringLiteral("%1 %2 %3 %4 %5\n")
               .arg(what, -40)
               .arg(program.first, 9, 'f', 2)
               .arg(program.median, 9, 'f', 2)
               .arg(bare.first, 9, 'f', 2)
               .arg(bare.median, 9, 'f', 2);
    out.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    // The command line wins over the environment variable; with neither, the program prints its
    // usage and returns 2.
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : qEnvironmentVariable("DORVANE_BENCH_DB");
    if (path.isEmpty()) {
        QTextStream(stderr) << "Uso: bench_orders CAMINHO (ou DORVANE_BENCH_DB)\n";
        return 2;
    }
    try {
        const fb::ConnectParams params = bench::connectParams(path);
        TDmAssistencia dm;
        dm.connectTo(params);
        TDmAuxiliar aux(dm);
        // The bare loops get a connection and a transaction of their own, so they do not depend on
        // the state of the data module's.
        auto bareDb = fb::Attachment::connect(params);
        fb::Transaction bare(*bareDb);
        bare.start();

        // An open order from the shop's history, not one a run of this program added.
        const int order = fb::selectValue(bare, QStringLiteral(
            "SELECT MAX(CODOS) FROM OS WHERE FINALIZADA = 'N' AND CODCLIENTE IS NOT NULL "
            "AND CODOS <= (SELECT MAX(CODOS) / 2 FROM OS)")).toInt();
        // The order was selected with a customer that is not null, so the three customer lookups
        // below have a code to start from.
        const QVariant customer = fb::selectValue(
            bare, QStringLiteral("SELECT CODCLIENTE FROM OS WHERE CODOS = :CODOS"),
            {{QStringLiteral("CODOS"), order}});
        const QString document = fb::selectValue(bare, QStringLiteral(
            "SELECT CPFCNPJ FROM DOCUMENTOSCLIENTES WHERE CODCLIENTE = :C"),
            {{QStringLiteral("C"), customer}}).toString();
        const QString name = fb::selectValue(bare, QStringLiteral(
            "SELECT NOME FROM CLIENTES WHERE CODCLIENTE = :C"),
            {{QStringLiteral("C"), customer}}).toString();
        // A name shorter than six characters is used whole.
        const QString prefix = name.left(6);

        out << "Banco: " << path << "; O.S. " << order << ", cliente " << customer.toInt()
            << " (" << document << ", \"" << prefix << "\")\n";
        out << QStringLiteral("%1 %2 %3 %4 %5\n")
                   .arg(QStringLiteral("ms"), -40).arg(QStringLiteral("prog 1ª"), 9)
                   .arg(QStringLiteral("prog med"), 9).arg(QStringLiteral("puro 1ª"), 9)
                   .arg(QStringLiteral("puro med"), 9);

        // Measures one lookup both ways. The program gets what a clerk would type and works out
        // the kind of search itself; the bare side is told the condition and the bound value
        // directly. fetchMore is inside the timing because PesquisaClientes alone need not have
        // brought the page.
        const auto lookup = [&](const QString &what, const QString &typed,
                                const QString &condition, const QVariantMap &bound) {
            const Figures program = measure([&] {
                aux.PesquisaClientes(typed);
                aux.QLocClientes->fetchMore(kFirstRows);
            });
            const Figures plain = measure([&] { bareSelect(bare, customerSql(condition), bound); });
            line(out, what, program, plain);
        };
        lookup(QStringLiteral("clientes: por código"), customer.toString(),
               QStringLiteral("AND CODCLIENTE = :CODCLIENTE"),
               {{QStringLiteral("CODCLIENTE"), customer}});
        lookup(QStringLiteral("clientes: por CPF/CNPJ"), document,
               QStringLiteral("AND CPFCNPJ = :CPFCNPJ"), {{QStringLiteral("CPFCNPJ"), document}});
        // The condition compares UPPER(NOME), so the bare side binds the prefix in capitals, while
        // the program receives it as typed.
        lookup(QStringLiteral("clientes: nome começando por"), prefix,
               QStringLiteral("AND UPPER(NOME) STARTING WITH CAST(:NOME AS VARCHAR(255))"),
               {{QStringLiteral("NOME"), prefix.toUpper()}});

        // In the program the browser's window is up before any editor: Qt's fonts
        // and styles are loaded by then.
        {
            ui::DbGrid warm;
            warm.show();
            QApplication::processEvents();
        }
        // The editor as the browser opens it for "Alterar", until its lines are shown.
        const Figures editor = measure([&] {
            // The order is opened in the data module before the form is built over it. Since the
            // form is local to the closure, its destruction is counted in each run as well.
            dm.AbreOsEdicao(order);
            TFOs form(dm, aux);
            form.show();
            // Lets the pending show and paint events run, without which the window would be timed
            // before it had drawn anything.
            QApplication::processEvents();
            form.gridItens()->model()->rowCount();
            // Leaves the edit without posting, so the next run can open the same order again from
            // an unchanged state.
            dm.QOs->cancel();
        });
        const QVariantMap byOrder{{QStringLiteral("CODOS"), order}};
        // Runs the editor's list of reads one after another with the same CODOS, then fetches the
        // customer's name separately, because that statement is keyed by customer and not by
        // order.
        const Figures editorBare = measure([&] {
            for (const char *sql : kEditorReads)
                bareSelect(bare, QString::fromLatin1(sql), byOrder);
            bareSelect(bare, QStringLiteral("SELECT NOME FROM CLIENTES WHERE CODCLIENTE = :C"),
                       {{QStringLiteral("C"), customer}});
        });
        line(out, QStringLiteral("editor: abrir O.S. existente"), editor, editorBare);

        // An order of ten lines (parts, labour, expenses) and a technician, then "Gravar".
        dm.AbreNovaOs();
        // Kept for the bare side, which later works on this same new order.
        const int newOrder = (*dm.QOs)[QStringLiteral("CODOS")].asInteger();
        // The lists are opened and the order itself is posted before lines are added, so the lines
        // have an order to belong to.
        OrderEditing editing(dm, aux);
        editing.openLists();
        editing.postNewOrder();
        // The ten lines are all labour of the same type, the one QMaodeObra is positioned on, with
        // values from 10.0 to 19.0 and a sum of 145.
        for (int i = 0; i < 10; ++i) {
            data::Dataset &labour = *dm.QMoOs;
            labour.append();
            labour[QStringLiteral("CODMO")].setValue(
                (*dm.QMaodeObra)[QStringLiteral("CODMO")].value());
            labour[QStringLiteral("VALOR")].setValue(10.0 + i);
            labour.post();
        }
        // Gives the order a technician with a commission of 10.0, so saving has a commission row
        // to deal with.
        dm.QTecnicosOs->append();
        (*dm.QTecnicosOs)[QStringLiteral("CODFUNCIONARIO")].setValue(
            (*dm.QFuncionarios)[QStringLiteral("CODFUNCIONARIO")].value());
        (*dm.QTecnicosOs)[QStringLiteral("COMISSAO")].setValue(10.0);
        dm.QTecnicosOs->post();
        // Makes the text differ in each run, from "Bench 1" to "Bench 10", so that no save finds
        // the order unchanged.
        int saves = 0;
        const Figures save = measure([&] {
            dm.QOs->edit();
            (*dm.QOs)[QStringLiteral("SOLICITANTE")].setValue(QStringLiteral("Bench %1")
                                                                  .arg(++saves));
            editing.save();
        });
        const QVariantMap byNew{{QStringLiteral("CODOS"), newOrder}};
        // Stands for the save in plain statements: read the lines and the total, write the
        // commission and the order, read the order back. Setting TOTALCOMISSAO to itself costs a
        // row update without altering the amount. The commit is inside the timing, and
        // commitRetaining leaves the transaction usable for the next run.
        const Figures saveBare = measure([&] {
            bareSelect(bare, QStringLiteral("SELECT * FROM SPITENSOS(:CODOS)"), byNew);
            bareSelect(bare, QStringLiteral("SELECT * FROM SPTOTALOS(:CODOS)"), byNew);
            fb::execute(bare, QStringLiteral("UPDATE TECNICOSOS SET TOTALCOMISSAO = "
                                             "TOTALCOMISSAO WHERE CODOS = :CODOS"), byNew);
            fb::execute(bare, QStringLiteral("UPDATE OS SET SOLICITANTE = 'Puro' WHERE CODOS = "
                                             ":CODOS"), byNew);
            bareSelect(bare, QStringLiteral("SELECT * FROM OS WHERE CODOS = :CODOS"), byNew);
            bare.commitRetaining();
        });
        line(out, QStringLiteral("editor: gravar O.S. de dez linhas"), save, saveBare);
        return 0;
    } catch (const fb::Error &error) {
        // Database errors end the run with their message on stderr and exit code 1; lines already
        // flushed stay on the output.
        QTextStream(stderr) << error.message() << '\n';
        return 1;
    }
}
