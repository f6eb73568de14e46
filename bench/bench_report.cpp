// The report engine on the loads the shops care about, side by side with
// ReportLab (Debian's python3-reportlab, bench/reportlab_report.py) on the
// same data and layout, in one run:
//
//   bench_report [ROWS...]          (default 10000 100000)
//
// Every figure is on an embedded database the bench fills itself (a table
// BENCHVENDAS of ROWS sales in 60 cities), not on a bulk shop.
//
// 1. ROWS detail rows from a statement, grouped by city with a sum in each
//    group header and footer and "Página N de M", laid out and written to
//    PDF: five runs (the first, cold, shown apart; min/median/max of all),
//    the layout's share, the page count and the memory each run added (peak
//    resident size against the size before it). ReportLab makes the same
//    list from the same rows (written to a file first), three runs. Then the
//    same report kept with its values and written to XLSX, three runs.
// 2. A 30-line order print: its .rtm file loaded, run and its first page shown
//    in the preview window: milliseconds from loading to the painted page.
// 3. One memo of 5 000 and of 20 000 words laid out and written to PDF, and
//    ReportLab's Paragraph of the same words.
// 4. Templates of some 18, 36 and 72 MB (one band of 100 000 to 400 000
//    captions): seconds to read each and to lay it out, to show that both
//    grow with the file's size and not with its square.

#include "ProcessMemory.h"

#include "report/SampleReport.h"

#include "platform/fb/Attachment.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"
#include "platform/report/format/TemplateFile.h"
#include "platform/report/layout/ReportEngine.h"
#include "platform/report/output/ReportExport.h"
#include "platform/report/output/SheetExport.h"
#include "platform/report/pipeline/MemoryPipeline.h"
#include "platform/report/pipeline/SqlPipeline.h"
#include "platform/report/preview/ReportPreview.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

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

Template groupedListTemplate()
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

/// Starts the peak resident size over from the present size.
void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

struct Runs
{
    std::vector<double> seconds;
    std::vector<double> mebibytes;

    QString summary() const
    {
        std::vector<double> sorted = seconds;
        std::sort(sorted.begin(), sorted.end());
        const double memory = *std::max_element(mebibytes.begin(), mebibytes.end());
        return QStringLiteral("%1 s (frio %2 s; mín %3, mediana %4, máx %5), +%6 MiB")
                .arg(sorted[sorted.size() / 2], 0, 'f', 2)
                .arg(seconds.front(), 0, 'f', 2)
                .arg(sorted.front(), 0, 'f', 2)
                .arg(sorted[sorted.size() / 2], 0, 'f', 2)
                .arg(sorted.back(), 0, 'f', 2)
                .arg(memory, 0, 'f', 1);
    }
    double median() const
    {
        std::vector<double> sorted = seconds;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

/// \a work \a count times, each on the pipelines \a pipelines makes: the
/// seconds and the memory each time added.
Runs measure(int count, const std::function<PipelineSet()> &pipelines,
             const std::function<void(PipelineSet &)> &work)
{
    Runs runs;
    for (int run = 0; run < count; ++run) {
        PipelineSet set = pipelines();
        const double before = statusMiB("VmRSS:");
        resetPeak();
        QElapsedTimer timer;
        timer.start();
        work(set);
        runs.seconds.push_back(timer.nsecsElapsed() / 1e9);
        runs.mebibytes.push_back(statusMiB("VmHWM:") - before);
    }
    return runs;
}

/// Runs the ReportLab script \a runs times; its own figures, one line each.
Runs reportLab(const QStringList &arguments, int runs, QString *pages)
{
    Runs figures;
    for (int run = 0; run < runs; ++run) {
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     QStringList{QStringLiteral(DORVANE_BENCH_DIR "/reportlab_report.py")}
                             + arguments);
        python.waitForFinished(-1);
        // "12.345 s, +56.7 MiB, 89 páginas"
        const QStringList parts = QString::fromUtf8(python.readAllStandardOutput())
                                          .trimmed()
                                          .split(QStringLiteral(", "));
        if (parts.size() < 3) {
            std::fprintf(stderr, "ReportLab: %s\n", python.readAllStandardError().constData());
            return figures;
        }
        figures.seconds.push_back(parts[0].section(QLatin1Char(' '), 0, 0).toDouble());
        figures.mebibytes.push_back(parts[1].mid(1).section(QLatin1Char(' '), 0, 0).toDouble());
        *pages = parts[2].section(QLatin1Char(' '), 0, 0);
    }
    return figures;
}

/// The rows as the ReportLab script reads them, in the report's order.
void writeRows(fb::Transaction &tx, const QString &path)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QTextStream out(&file);
    fb::Statement rows(tx, QStringLiteral("SELECT CODVENDA, CIDADE, CLIENTE, DATAVENDA, VALOR "
                                          "FROM BENCHVENDAS ORDER BY CIDADE, CODVENDA"));
    rows.execute();
    while (rows.fetch()) {
        out << rows.value(0).toString() << '\t' << rows.value(1).toString() << '\t'
            << rows.value(2).toString() << '\t' << rows.value(3).toDate().toString(Qt::ISODate)
            << '\t' << QString::number(rows.value(4).toDouble(), 'g', 17) << '\n';
    }
}

void groupedList(const QTemporaryDir &dir, int rows)
{
    auto db = fb::Attachment::create({dir.filePath(QStringLiteral("vendas-%1.fdb").arg(rows))});
    fillSales(*db, rows);
    fb::Transaction tx(*db);
    tx.start();
    const Template tpl = groupedListTemplate();
    const QString pdf = dir.filePath(QStringLiteral("vendas.pdf"));

    const auto sales = [&tx] {
        PipelineSet set;
        set.add(std::make_unique<SqlPipeline>(
                QStringLiteral("Vendas"), tx,
                QStringLiteral("SELECT * FROM BENCHVENDAS ORDER BY CIDADE, CODVENDA")));
        return set;
    };
    std::vector<double> layout;
    int pages = 0;
    const Runs ours = measure(5, sales, [&](PipelineSet &set) {
        QElapsedTimer timer;
        timer.start();
        ReportDocument document = ReportEngine(tpl, set).run();
        layout.push_back(timer.nsecsElapsed() / 1e9);
        pages = document.pageCount();
        exportPdf(std::move(document), pdf);
    });
    std::sort(layout.begin(), layout.end());
    const qint64 pdfBytes = QFile(pdf).size();

    const QString tsv = dir.filePath(QStringLiteral("vendas.tsv"));
    writeRows(tx, tsv);
    QString theirPages;
    const Runs theirs = reportLab({QStringLiteral("grouped"), tsv,
                                   dir.filePath(QStringLiteral("reportlab.pdf"))},
                                  3, &theirPages);
    std::printf("%d linhas agrupadas, %d páginas: Dorvane %s, das quais %.2f s de páginas; "
                "PDF %.1f MiB\n",
                rows, pages, qPrintable(ours.summary()), layout[layout.size() / 2],
                pdfBytes / 1048576.0);
    if (!theirs.seconds.empty()) {
        std::printf("%d linhas agrupadas, %s páginas: ReportLab %s; %.1f vezes o tempo do "
                    "Dorvane\n",
                    rows, qPrintable(theirPages), qPrintable(theirs.summary()),
                    theirs.median() / ours.median());
    }

    const QString xlsx = dir.filePath(QStringLiteral("vendas.xlsx"));
    const Runs sheet = measure(3, sales, [&](PipelineSet &set) {
        RunOptions options;
        options.keepTable = true;
        exportXlsx(ReportEngine(tpl, set).run(options), xlsx);
    });
    std::printf("%d linhas agrupadas em XLSX: Dorvane %s; XLSX %.1f MiB\n", rows,
                qPrintable(sheet.summary()), QFile(xlsx).size() / 1048576.0);
}

void longMemo(const QTemporaryDir &dir, int words)
{
    static const char *const vocabulary[] = {"troca", "da", "tela", "com", "defeito",
                                             "conector", "de", "carga", "configuração",
                                             "aparelho", "reparo", "garantia", "peça",
                                             "teste"};
    QStringList text;
    for (int i = 0; i < words; ++i)
        text << QString::fromUtf8(vocabulary[i % std::size(vocabulary)]);
    Template tpl;
    Element memo = defaultElement(ElementKind::Memo);
    memo.expression = QStringLiteral("Texto.TEXTO");
    memo.geometry = QRectF(0, 0, 200, 5);
    tpl.bands = {band(BandKind::PageHeader, "Cab", 12, {label("Vendas por cidade", 0, 0, 120)}),
                 band(BandKind::Detail, "Memo", 5, {memo}),
                 band(BandKind::PageFooter, "Rodape", 8,
                      {systemValue(SystemValue::PageOfPages, 140, 1, 50, HAlign::Right)})};
    const QString pdf = dir.filePath(QStringLiteral("memo.pdf"));
    const QString joined = text.join(QLatin1Char(' '));
    const auto memoText = [&joined] {
        PipelineSet set;
        set.add(std::make_unique<MemoryPipeline>(QStringLiteral("Texto"),
                                                 QStringList{QStringLiteral("TEXTO")}))
                .addRow({joined});
        return set;
    };
    int pages = 0;
    const Runs ours = measure(3, memoText, [&](PipelineSet &set) {
        ReportDocument document = ReportEngine(tpl, set).run();
        pages = document.pageCount();
        exportPdf(std::move(document), pdf);
    });
    QString theirPages;
    const Runs theirs = reportLab({QStringLiteral("memo"), QString::number(words),
                                   dir.filePath(QStringLiteral("memo-reportlab.pdf"))},
                                  3, &theirPages);
    std::printf("memo de %d palavras, %d páginas: Dorvane %s", words, pages,
                qPrintable(ours.summary()));
    if (!theirs.seconds.empty()) {
        std::printf("; ReportLab (%s páginas) %s", qPrintable(theirPages),
                    qPrintable(theirs.summary()));
    }
    std::printf("\n");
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

void hugeTemplates(const QTemporaryDir &dir)
{
    for (const int elements : {100000, 200000, 400000}) {
        Template tpl;
        Band detail = defaultBand(BandKind::Detail);
        detail.name = QStringLiteral("Detalhe");
        detail.height = 280;
        for (int i = 0; i < elements; ++i) {
            Element caption = label(QStringLiteral("Um texto de exemplo número %1 com algumas "
                                                   "palavras a mais para pesar")
                                            .arg(i),
                                    (i / 500) % 190, (i % 500) * 0.5, 20, 4);
            caption.name = QStringLiteral("Texto%1").arg(i);
            caption.font.size = 8;
            caption.color = QColor(0x10, 0x20, 0x30);
            detail.elements.push_back(caption);
        }
        tpl.bands = {detail};
        const QString path = dir.filePath(QStringLiteral("grande.rtm"));
        saveTemplate(tpl, path);
        QElapsedTimer timer;
        timer.start();
        const Template read = loadTemplate(path);
        const double reading = timer.nsecsElapsed() / 1e9;
        PipelineSet none;
        timer.restart();
        const ReportDocument document = ReportEngine(read, none).run();
        const double laying = timer.nsecsElapsed() / 1e9;
        std::printf("template of %.0f MB (%d captions in one band): read %.2f s, laid out "
                    "%.2f s (%d pages)\n",
                    QFileInfo(path).size() / 1e6, elements, reading, laying,
                    document.pageCount());
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<int> rows;
    for (int i = 1; i < argc; ++i)
        rows.push_back(std::max(1, atoi(argv[i])));
    if (rows.empty())
        rows = {10000, 100000};
    QTemporaryDir dir;
    for (const int count : rows)
        groupedList(dir, count);
    orderPrintToFirstPage(dir);
    for (const int words : {5000, 20000})
        longMemo(dir, words);
    hugeTemplates(dir);
    return 0;
}
