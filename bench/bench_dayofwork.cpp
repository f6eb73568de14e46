// The program's memory after a day of work at one desk, beside a bare loop of
// the same statements: the browser up all day, 500 orders opened in the
// editor from it ("Alterar"), every fifth of them billed (discount, two
// cheques, cash, twelve installments, then "Gravar"), the others left with
// "Cancelar". Resident memory is read at the start (browser up, the first
// order of the day opened and closed) and every 100 orders.
//
//   cp bulk.fdb mine.fdb
//   QT_QPA_PLATFORM=offscreen bench_dayofwork mine.fdb   (writes to it)
//
// The bare loop runs in a child process of its own (bench_dayofwork --puro),
// so neither run's memory counts in the other's.

#include "BenchSupport.h"
#include "ClosingWork.h"
#include "EditorReads.h"

#include "data/UDmAuxiliar.h"
#include "orders/UOs.h"
#include "orders/UPesqOs.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>

namespace {

using namespace closingwork;

constexpr int kOrders = 500;
constexpr int kBillEvery = 5;
constexpr int kReportEvery = 100;

/// A value of /proc/self/status in MiB (VmRSS: resident now, VmHWM: peak).
double statusMiB(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QRegularExpression line(QStringLiteral("^%1:\\s+(\\d+) kB").arg(S(key)),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() / 1024 : 0;
}

/// One line of figures, in the form the parent reads back from the child.
QString figures(const QString &what, double start, const QList<double> &steps, double seconds)
{
    QString text = QStringLiteral("%1 %2").arg(what, -24).arg(start, 8, 'f', 1);
    for (double step : steps)
        text += QStringLiteral(" %1").arg(step, 8, 'f', 1);
    return text + QStringLiteral(" %1 %2").arg(statusMiB("VmHWM"), 8, 'f', 1).arg(seconds, 8,
                                                                                  'f', 1);
}

/// The questions of the day ("Cancelar Operação?") answered Yes; anything
/// else the windows say ends the run.
class Clerk final : public ui::Dialogs
{
public:
    bool question(const QString &) override { return true; }
    Answer questionYesNoCancel(const QString &) override { return Answer::Yes; }
    void information(const QString &text) override { throw fb::Error(text); }
    void message(const QString &text) override { throw fb::Error(text); }
    void error(const QString &text) override { throw fb::Error(text); }
    std::optional<QString> inputBox(const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
};

/// Runs \a work for each of kOrders orders and gives the resident memory
/// after every kReportEvery.
QList<double> aDayOf(const QList<int> &orders, const std::function<void(int, bool)> &work)
{
    QList<double> steps;
    for (int i = 0; i < kOrders; ++i) {
        work(orders.at(i), i % kBillEvery == 0);
        if ((i + 1) % kReportEvery == 0)
            steps << statusMiB("VmRSS");
    }
    return steps;
}

/// The program: the browser and the editor windows over the data modules.
QString programDay(const QString &path)
{
    Clerk clerk;
    ui::Dialogs::setInstance(&clerk);
    TDmAssistencia dm;
    dm.connectTo(bench::connectParams(path));
    TDmAuxiliar aux(dm);
    // The bulk shop's first employee sells; nobody logs in at a benchmark.
    dm.setLoggedEmployeeProvider([] { return QVariant(1); });
    prepareDatabase(dm.DbAssistencia());
    const QList<int> orders = openOrders(dm.DbAssistencia(), kOrders + 1);

    TFPesqOs browser(dm, aux);
    browser.show();
    QApplication::processEvents();
    const ClosingWindows windows = payingWindows(dm);
    const auto openInEditor = [&](int order, bool bill) {
        browser.EditaOs(order, [&] {
            TFOs editor(dm, aux);
            editor.show();
            QApplication::processEvents();
            if (bill) {
                OrderClosing closing(dm, windows, [&editor] {
                    if (!editor.Gravar())
                        throw fb::Error(S("o editor não gravou"));
                });
                if (closing.Faturar() != OrderClosing::Result::Closed)
                    throw fb::Error(S("o fechamento não terminou"));
            } else {
                editor.BtnCancelarClick();
            }
            QApplication::processEvents();
        });
    };
    openInEditor(orders.last(), false);
    const double start = statusMiB("VmRSS");
    QElapsedTimer timer;
    timer.start();
    const QList<double> steps = aDayOf(orders, openInEditor);
    ui::Dialogs::setInstance(nullptr);
    return figures(S("programa (janelas)"), start, steps, timer.elapsed() / 1000.0);
}

/// The same statements on prepared statements, without modules or windows:
/// what the editor reads for an order, and the closing of BareClosing.
QString bareDay(const QString &path)
{
    auto db = fb::Attachment::connect(bench::connectParams(path));
    prepareDatabase(*db);
    const QList<int> orders = openOrders(*db, kOrders + 1);
    fb::Transaction transaction(*db);
    transaction.start();
    BareClosing closing(transaction);
    std::vector<std::unique_ptr<fb::Statement>> editorReads;
    for (const char *sql : kEditorReads)
        editorReads.push_back(std::make_unique<fb::Statement>(transaction, S(sql)));
    editorReads.push_back(std::make_unique<fb::Statement>(
        transaction, S("SELECT NOME FROM CLIENTES WHERE CODCLIENTE = "
                       "(SELECT CODCLIENTE FROM OS WHERE CODOS = :CODOS)")));
    const auto openOrder = [&](int order, bool bill) {
        QVector<QVariant> row;
        for (const auto &statement : editorReads) {
            statement->setParam(S("CODOS"), order);
            statement->execute();
            while (statement->fetch())
                statement->readRow(row);
        }
        if (bill)
            closing.run(order);
        else
            transaction.rollbackRetaining();
    };
    openOrder(orders.last(), false);
    const double start = statusMiB("VmRSS");
    QElapsedTimer timer;
    timer.start();
    const QList<double> steps = aDayOf(orders, openOrder);
    return figures(S("instruções puras"), start, steps, timer.elapsed() / 1000.0);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QStringList arguments = QApplication::arguments();
    const bool bare = arguments.removeAll(QStringLiteral("--puro")) > 0;
    const QString path = arguments.size() > 1 ? arguments.at(1)
                                              : qEnvironmentVariable("DORVANE_BENCH_DB");
    if (path.isEmpty()) {
        QTextStream(stderr) << "Uso: bench_dayofwork CAMINHO (ou DORVANE_BENCH_DB); o banco é "
                               "alterado\n";
        return 2;
    }
    try {
        if (bare) {
            out << bareDay(path) << '\n';
            return 0;
        }
        // The browser keeps its window place and grid layout: in a folder of
        // the run's own, never the user's.
        QTemporaryDir settings;
        qputenv("VELMARO_INI", settings.filePath(S("VELMARO.Ini")).toLocal8Bit());
        qputenv("DORVANE_PROGRAM_DIR", settings.path().toLocal8Bit());
        out << "Banco: " << path << "\n" << kOrders << " O.S. abertas no editor, "
            << kOrders / kBillEvery << " faturadas; MiB residentes (VmRSS):\n";
        QString header = QStringLiteral("%1 %2").arg(QString(), -24).arg(S("início"), 8);
        for (int done = kReportEvery; done <= kOrders; done += kReportEvery)
            header += QStringLiteral(" %1").arg(S("%1 O.S.").arg(done), 8);
        out << header << QStringLiteral(" %1 %2\n").arg(S("pico"), 8).arg(S("segundos"), 8);
        out << programDay(path) << '\n';
        out.flush();

        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QApplication::applicationFilePath(), {S("--puro"), path});
        if (!child.waitForFinished(-1) || child.exitCode() != 0)
            throw fb::Error(S("a execução pura falhou"));
        out << QString::fromUtf8(child.readAllStandardOutput());
        return 0;
    } catch (const fb::Error &error) {
        QTextStream(stderr) << error.message() << '\n';
        return 1;
    }
}
