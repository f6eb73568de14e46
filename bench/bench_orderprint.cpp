// "Imprimir O.S." on an order of 30 lines (parts, labour and expenses) of
// the demo shop, with the repository's order template and query files:
// milliseconds from F6 in the model list to the preview window with its first
// page painted, which is what the clerk waits for.
//
//   QT_QPA_PLATFORM=offscreen bench_orderprint

#include "data/UDmAssistencia.h"
#include "data/UDmAuxiliar.h"
#include "platform/data/DataSource.h"
#include "platform/fb/Attachment.h"
#include "platform/fb/Transaction.h"
#include "platform/report/preview/ReportPreview.h"
#include "platform/ui/DbGrid.h"
#include "reports/ModelListPanel.h"
#include "reports/URelOS.h"

#include "ScriptRunner.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

// Previews opened in all; the first is also reported by itself.
constexpr int kRuns = 9;

/// Order 6 of the demo with 20 parts, 6 labour lines and 4 expenses.
void addLines(fb::Attachment &db)
{
    fb::Transaction tx(db);
    // One EXECUTE BLOCK lets the server run the three loops in a single call. Row codes start at
    // 1001. Part 5, for example, gets product MOD(5, 12) + 1 = 6, value 10 + 5 * 3.5 = 27.5 and
    // quantity MOD(5, 3) + 1 = 3.
    db.executeImmediate(
            tx, QStringLiteral(
                        "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN "
                        "DELETE FROM ITENSOS WHERE CODOS = 6; DELETE FROM MOOS WHERE CODOS = 6; "
                        "WHILE (I <= 20) DO BEGIN "
                        "INSERT INTO ITENSOS (CODITENSOS, CODOS, CODPRODUTO, VALOR, QTD, "
                        "COMISSAO, BAIXADO, CODUNIDADE) VALUES (1000 + :I, 6, MOD(:I, 12) + 1, "
                        "10 + :I * 3.5, MOD(:I, 3) + 1, 2, 'S', 1); I = I + 1; END "
                        "I = 1; WHILE (I <= 6) DO BEGIN "
                        "INSERT INTO MOOS (CODMOOS, CODOS, CODMO, VALOR) "
                        "VALUES (1000 + :I, 6, :I, 40 + :I * 10); I = I + 1; END "
                        "I = 1; WHILE (I <= 4) DO BEGIN "
                        "INSERT INTO DESPESASOS (CODDESPESAOS, CODTIPODESPESA, CODOS, VALOR) "
                        "VALUES (1000 + :I, MOD(:I, 3) + 1, 6, 15 * :I); I = I + 1; END END"));
    // The form reads through another connection, which can see the new lines only once they are
    // committed.
    tx.commit();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("demo.fdb"));
    addLines(*dbscript::createDatabase(path, true));

    // Both environment variables are set before the data module is constructed, so that code
    // reading them from there on finds the temporary folder and not an installed program's files.
    const QString program = dir.filePath(QStringLiteral("programa"));
    qputenv("DORVANE_PROGRAM_DIR", program.toLocal8Bit());
    qputenv("VELMARO_INI", dir.filePath(QStringLiteral("VELMARO.Ini")).toLocal8Bit());
    const QDir templates(QStringLiteral(DORVANE_TEMPLATES_DIR));
    QDir().mkpath(program + QStringLiteral("/Relatorios"));
    for (const QString &name : templates.entryList(QDir::Files))
        QFile::copy(templates.filePath(name), program + QStringLiteral("/Relatorios/") + name);

    TDmAssistencia dm;
    dm.connectTo(dbscript::localParams(path));
    TDmAuxiliar aux(dm);
    // The same order number that addLines fills; the two must change together.
    TFRelOS form(dm, aux, 6);
    form.show();
    ui::DbGrid *grid = form.models()->grid();

    std::vector<double> times;
    QElapsedTimer timer;
    int pages = 0;
    // The preview's first show: paint it whole, as the screen would, then close it.
    struct FirstPage : QObject
    {
        std::function<void(report::ReportPreview *)> shown;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            // The filter sees the events of the whole application, so it picks out the Show of a
            // ReportPreview and lets the rest pass. Returning false leaves even that event to be
            // handled normally.
            if (event->type() == QEvent::Show)
                if (auto preview = qobject_cast<report::ReportPreview *>(watched))
                    shown(preview);
            return false;
        }
    } firstPage;
    // grab() renders the widget into a pixmap at once, so the clock is read after a complete
    // paint. The close is queued with a zero timer because the window is still in the middle of
    // being shown; it runs when an event loop next turns.
    firstPage.shown = [&](report::ReportPreview *preview) {
        preview->grab();
        times.push_back(timer.nsecsElapsed() / 1e6);
        pages = preview->document().pageCount();
        QTimer::singleShot(0, preview, &QWidget::close);
    };
    app.installEventFilter(&firstPage);
    for (int run = 0; run < kRuns; ++run) {
        QKeyEvent f6(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier);
        timer.start();
        // Sent synchronously: the grid's key handling has returned before the timer is restarted
        // for the next run.
        QApplication::sendEvent(grid, &f6);
    }
    app.removeEventFilter(&firstPage);

    // Read while the times are still in run order; after the sort, front() is the best time
    // instead. With nine entries the median is index 4, and the first run counts in it too.
    const double first = times.front();
    std::sort(times.begin(), times.end());
    std::printf("Imprimir O.S., 30 lines, %d page(s), F6 to the first preview page: "
                "first %.1f ms, best %.1f ms, median %.1f ms\n",
                pages, first, times.front(), times[times.size() / 2]);
    return 0;
}
