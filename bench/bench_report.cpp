// The report engine on the two loads the shops care about:
//
//   bench_report [ROWS]
//
// 1. ROWS (default 10 000) detail rows from a statement on an embedded
//    database, grouped by city with a sum in each group header and footer and
//    "Página N de M", laid out and written to PDF: seconds and the memory the
//    run added (peak resident size against the size before the run); then the
//    same report kept with its values and written to XLSX.
// 2. A 30-line order print: its .rtm file loaded, run and its first page shown
//    in the preview window: milliseconds from loading to the painted page.

#include "ProcessMemory.h"

#include "report/SampleReport.h"

#include "platform/fb/Attachment.h"
#include "platform/fb/Transaction.h"
#include "platform/report/format/TemplateFile.h"
#include "platform/report/layout/ReportEngine.h"
#include "platform/report/output/ReportExport.h"
#include "platform/report/output/SheetExport.h"
#include "platform/report/pipeline/SqlPipeline.h"
#include "platform/report/preview/ReportPreview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace report;
using namespace fixtures;

namespace {

void fillSales(fb::Attachment &db, int rows)
{
    fb::Transaction tx(db);
    db.executeImmediate(tx,
                        QStringLiteral(
                                "CREATE TABLE BENCHVENDAS (CODVENDA INTEGER NOT NULL PRIMARY KEY, "
                                "CIDADE VARCHAR(40), "
                                "CLIENTE VARCHAR(60), DATAVENDA DATE, VALOR DOUBLE PRECISION)"));
    tx.commit();
    db.executeImmediate(
            tx,
            QStringLiteral(
                    "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                    "INSERT INTO BENCHVENDAS VALUES (:I, 'Cidade ' || LPAD(MOD(:I, 60), 2, '0'), "
                    "'Cliente número ' || :I, DATEADD(MOD(:I, 900) DAY TO DATE '2024-01-01'), "
                    "MOD(:I * 37, 5000) / 7.0); I = I + 1; END END")
                    .arg(rows));
    tx.commit();
}

Template groupedList()
{
    Template tpl;
    tpl.name = QStringLiteral("Vendas por cidade");
    tpl.groups.push_back({QStringLiteral("Cidade"), QStringLiteral("CIDADE"), false, false});
    Element headerSum = calc(Aggregate::Sum, "VALOR", AggregateScope::Group, 150, 0, 40,
                             "###,##0.00");
    headerSum.group = QStringLiteral("Cidade");
    headerSum.align = HAlign::Right;
    Element value = field("VALOR", 150, 0, 40, "###,##0.00");
    value.align = HAlign::Right;
    tpl.bands = {
            band(BandKind::PageHeader, "Cab", 12, {label("Vendas por cidade", 0, 0, 120)}),
            band(BandKind::ColumnHeader, "Colunas", 6,
                 {label("Código", 0, 0, 20), label("Cliente", 22, 0, 90), label("Data", 115, 0, 30),
                  label("Valor", 150, 0, 40)}),
            groupBand(BandKind::GroupHeader, "CabCidade", "Cidade", 7,
                      {field("'Cidade: ' & CIDADE", 0, 1, 120), headerSum}),
            band(BandKind::Detail, "Venda", 4.5,
                 {field("CODVENDA", 0, 0, 20), field("CLIENTE", 22, 0, 90),
                  field("DATAVENDA", 115, 0, 30, "dd/mm/yyyy"), value},
                 "Vendas"),
            groupBand(BandKind::GroupFooter, "RodCidade", "Cidade", 7,
                      {field("'Vendas em ' & CIDADE & ':'", 0, 1, 80),
                       calc(Aggregate::Count, QString(), AggregateScope::Group, 90, 1, 20),
                       calc(Aggregate::Sum, "VALOR", AggregateScope::Group, 150, 1, 40,
                            "###,##0.00")}),
            band(BandKind::Summary, "Resumo", 8,
                 {label("Total geral", 0, 1, 80),
                  calc(Aggregate::Sum, "VALOR", AggregateScope::Report, 150, 1, 40, "###,##0.00")}),
            band(BandKind::PageFooter, "Rodape", 8,
                 {systemValue(SystemValue::PageOfPages, 140, 1, 50, HAlign::Right)}),
    };
    return tpl;
}

void largeReport(const QTemporaryDir &dir, int rows)
{
    auto db = fb::Attachment::create({dir.filePath(QStringLiteral("bench.fdb"))});
    fillSales(*db, rows);
    fb::Transaction tx(*db);
    tx.start();
    const Template tpl = groupedList();
    const QString pdf = dir.filePath(QStringLiteral("vendas.pdf"));

    // Best of three runs (warm), the first one (cold) and the memory it added.
    auto measure = [&tx](const std::function<void(PipelineSet &)> &work, double *addedMiB,
                         double *first) {
        double best = 1e9;
        for (int run = 0; run < 3; ++run) {
            PipelineSet set;
            set.add(std::make_unique<SqlPipeline>(
                    QStringLiteral("Vendas"), tx,
                    QStringLiteral("SELECT * FROM BENCHVENDAS ORDER BY CIDADE, CODVENDA")));
            const double before = statusMiB("VmRSS:");
            QElapsedTimer timer;
            timer.start();
            work(set);
            best = std::min(best, timer.nsecsElapsed() / 1e9);
            if (run == 0) {
                *addedMiB = statusMiB("VmHWM:") - before;
                *first = timer.nsecsElapsed() / 1e9;
            }
        }
        return best;
    };
    int pages = 0;
    double addedMiB = 0;
    double first = 0;
    double best = measure(
            [&](PipelineSet &set) {
                const ReportDocument document = ReportEngine(tpl, set).run();
                pages = document.pageCount();
                exportPdf(document, pdf);
            },
            &addedMiB, &first);
    std::printf("%d grouped rows, %d pages, to PDF: first run %.2f s, best of 3 %.2f s; memory "
                "added %.1f MiB; PDF %.1f MiB\n",
                rows, pages, first, best, addedMiB, QFile(pdf).size() / 1048576.0);
    const QString xlsx = dir.filePath(QStringLiteral("vendas.xlsx"));
    best = measure(
            [&](PipelineSet &set) {
                RunOptions options;
                options.keepTable = true;
                exportXlsx(ReportEngine(tpl, set).run(options), xlsx);
            },
            &addedMiB, &first);
    std::printf("the same to XLSX: first run %.2f s, best of 3 %.2f s; memory added %.1f MiB; "
                "XLSX %.1f MiB\n",
                first, best, addedMiB, QFile(xlsx).size() / 1048576.0);
}

void orderPrintToFirstPage(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("Ordem de Servico.rtm"));
    saveTemplate(sample::orderPrint(), path);
    std::vector<double> times;
    for (int run = 0; run < 7; ++run) {
        PipelineSet set = sample::orderData(30);
        QElapsedTimer timer;
        timer.start();
        const Template tpl = loadTemplate(path);
        ReportPreview preview(ReportEngine(tpl, set).run());
        preview.resize(1100, 800);
        preview.show();
        preview.grab(); // paints the first page and its thumbnail
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("30-line order print, load to first preview page: best %.1f ms, median %.1f ms "
                "(first run %.1f ms included)\n",
                times.front(), times[times.size() / 2], times.back());
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rows = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;
    QTemporaryDir dir;
    largeReport(dir, rows);
    orderPrintToFirstPage(dir);
    return 0;
}
