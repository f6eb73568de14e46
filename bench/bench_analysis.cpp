// The analysis reports on a large shop: each report's filter set to a period
// that holds about ORDERS orders (default 10 000), prepared and written to
// PDF as "PDF F9" does, on its shipped template (the printer-choice reports
// on both), with the seconds it took (opening the queries, laying out the
// pages, writing the PDF) and the memory it added: the peak resident size
// during the run against the size just before it.
//
//   dorvane-db bulk /tmp/big.fdb --orders 1000000   (or a copy of one)
//   bench_analysis /tmp/big.fdb [ORDERS]            (or DORVANE_BENCH_DB)
//
// BENCH_ONLY=N runs only the report of that AnalysisKind number; BENCH_KEEP=FILE
// keeps the last PDF written there; BENCH_LOGO=WxH first gives the company a
// logo of W x H pixels (committed: run it on a copy), to see that memory does
// not follow the logo's size.

#include "ProcessMemory.h"

#include "data/UDmAssistencia.h"
#include "data/UDmAuxiliar.h"
#include "platform/data/Dataset.h"
#include "platform/fb/Attachment.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"
#include "platform/report/document/ReportDocument.h"
#include "platform/report/output/ReportExport.h"
#include "platform/system/Paths.h"
#include "reports/AnalysisPreparation.h"
#include "reports/AnalysisQuery.h"
#include "reports/AnalysisReport.h"
#include "reports/HostReport.h"
#include "reports/UBuilder.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

using reports::AnalysisKind;

namespace {

/// Starts the peak resident size over from the present size.
void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

struct Case
{
    AnalysisKind kind;
    QVariantList criteria;
    /// Orders of the criteria per opening day, newest first.
    QString perDay;
    /// Files of the templates folder the report runs on.
    QStringList templates;
};

/// The first day of the latest period holding at least \a orders orders of
/// the case, and the last day.
std::pair<QDate, QDate> periodFor(fb::Attachment &db, const Case &c, int orders)
{
    fb::Transaction transaction(db);
    transaction.start();
    fb::Statement days(transaction, c.perDay);
    days.execute();
    QDate first;
    QDate last;
    int counted = 0;
    while (counted < orders && days.fetch()) {
        first = days.value(0).toDate();
        if (!last.isValid())
            last = first;
        counted += days.value(1).toInt();
    }
    return {first, last};
}

void run(QTextStream &out, TFBuilder &builder, fb::Attachment &db, const Case &c, int orders,
         const QString &folder)
{
    const reports::AnalysisReport &report = reports::analysisReport(c.kind);
    const auto [from, to] = periodFor(db, c, orders);
    reports::AnalysisFilter filter;
    for (const QVariant &value : c.criteria) {
        filter.criteria << value;
        filter.criteriaTexts << value.toString();
    }
    filter.porData = true;
    filter.inicio = from;
    filter.final = to;

    for (const QString &file : c.templates) {
        const QString pdf = folder + QStringLiteral("/analise.pdf");
        QFile::remove(pdf);
        const double before = statusMiB("VmRSS:");
        resetPeak();
        QElapsedTimer timer;
        timer.start();
        reports::AnalysisPreparation(builder, report)
            .PreparaRelatorio(filter, sys::reportsFolder() + QLatin1Char('/') + file);
        const double prepared = timer.nsecsElapsed() / 1e9;
        double laidOut = 0;
        int pages = 0;
        {
            // As the forms export: the laid-out document is theirs to release.
            report::ReportDocument document = builder.Report->run();
            laidOut = timer.nsecsElapsed() / 1e9;
            pages = document.pageCount();
            report::exportPdf(std::move(document), pdf);
        }
        const double seconds = timer.nsecsElapsed() / 1e9;
        const double peak = statusMiB("VmHWM:");
        const QString kept = qEnvironmentVariable("BENCH_KEEP");
        if (!kept.isEmpty()) {
            QFile::remove(kept);
            QFile::copy(pdf, kept);
        }
        out << QStringLiteral("%1 (%2): %3 O.S. de %4 a %5, %13 páginas, %6 s (%7 s até abrir "
                              "as consultas, %8 s de páginas, %9 s de PDF), PDF de %10 KiB, "
                              "memória +%11 MiB (pico %12 MiB)\n")
                   .arg(report.heading, file)
                   .arg(builder.QMaster->recordCount())
                   .arg(from.toString(QStringLiteral("dd/MM/yyyy")),
                        to.toString(QStringLiteral("dd/MM/yyyy")))
                   .arg(seconds, 0, 'f', 2)
                   .arg(prepared, 0, 'f', 2)
                   .arg(laidOut - prepared, 0, 'f', 2)
                   .arg(seconds - laidOut, 0, 'f', 2)
                   .arg(QFile(pdf).size() / 1024)
                   .arg(peak - before, 0, 'f', 1)
                   .arg(peak, 0, 'f', 1)
                   .arg(pages);
        out.flush();
    }
}

/// Draws a logo of \a size (rings of colour, which compress as a photo
/// would not) and stores it as the company's.
void replaceLogo(fb::Attachment &db, const QSize &size)
{
    QImage logo(size, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    {
        QPainter painter(&logo);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int ring = 0; ring < 40; ++ring) {
            painter.setBrush(QColor::fromHsv(ring * 9 % 360, 200, 220));
            painter.drawEllipse(QRectF(QPointF(0, 0), QSizeF(size)).adjusted(
                    ring * size.width() / 90.0, ring * size.height() / 90.0,
                    -ring * size.width() / 90.0, -ring * size.height() / 90.0));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    fb::Transaction transaction(db);
    transaction.start();
    fb::Statement update(transaction, QStringLiteral("UPDATE EMPRESA SET LOGO = :LOGO"));
    update.setParam(QStringLiteral("LOGO"), bytes);
    update.execute();
    transaction.commit();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const QString path =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : qEnvironmentVariable("DORVANE_BENCH_DB");
    if (path.isEmpty()) {
        QTextStream(stderr) << "Uso: bench_analysis CAMINHO [ORDENS] (ou DORVANE_BENCH_DB)\n";
        return 2;
    }
    const int orders = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 10000;
    try {
        // A program folder of the run's own, with the shipped templates folder.
        QTemporaryDir program;
        qputenv("DORVANE_PROGRAM_DIR", program.path().toLocal8Bit());
        QDir().mkpath(program.filePath(QStringLiteral("Relatorios")));
        const QDir shipped(QStringLiteral(DORVANE_TEMPLATES_DIR));
        for (const QString &name : shipped.entryList(QDir::Files))
            QFile::copy(shipped.filePath(name),
                        program.filePath(QStringLiteral("Relatorios/") + name));

        const QStringList logo = qEnvironmentVariable("BENCH_LOGO").split(QLatin1Char('x'));
        if (logo.size() == 2) {
            fb::ConnectParams direct;
            direct.database = path;
            direct.password = qEnvironmentVariable("ISC_PASSWORD", QStringLiteral("masterkey"));
            replaceLogo(*fb::Attachment::connect(direct), QSize(logo[0].toInt(), logo[1].toInt()));
        }
        fb::ConnectParams params;
        params.database = path;
        params.password = qEnvironmentVariable("ISC_PASSWORD", QStringLiteral("masterkey"));
        TDmAssistencia dm;
        dm.connectTo(params);
        TDmAuxiliar aux(dm);
        TFBuilder builder(dm, aux);
        auto db = fb::Attachment::connect(params);

        const QString perDay = QStringLiteral(
            "SELECT O.DATAABERTURA, COUNT(*) FROM OS O %1 GROUP BY 1 ORDER BY 1 DESC");
        const auto fixed = [](AnalysisKind kind) {
            const reports::AnalysisReport &report = reports::analysisReport(kind);
            return QStringList{report.outrosTemplate, report.matricialTemplate};
        };
        // A customer has some ten orders in a shop of these proportions, so
        // the report by customer has no case here.
        const QVector<Case> cases{
            {AnalysisKind::PorCondicao,
             {6},
             perDay.arg(QStringLiteral("WHERE O.CODCONDICAO = 6")),
             fixed(AnalysisKind::PorCondicao)},
            {AnalysisKind::PorFuncionario,
             {2},
             perDay.arg(QStringLiteral(
                 "JOIN TECNICOSOS T ON T.CODOS = O.CODOS WHERE T.CODFUNCIONARIO = 2")),
             fixed(AnalysisKind::PorFuncionario)},
            {AnalysisKind::PorDefeito,
             {2},
             perDay.arg(QStringLiteral("WHERE O.CODDEFEITO = 2")),
             {QStringLiteral("OS POR DEFEITO.rtm")}},
            {AnalysisKind::PorMO,
             {4},
             perDay.arg(QStringLiteral("JOIN MOOS M ON M.CODOS = O.CODOS WHERE M.CODMO = 4")),
             {QStringLiteral("OS POR MAO DE OBRA.rtm")}},
            {AnalysisKind::PorMoCodicao,
             {6, 4},
             perDay.arg(QStringLiteral("JOIN MOOS M ON M.CODOS = O.CODOS "
                                       "WHERE O.CODCONDICAO = 6 AND M.CODMO = 4")),
             {QStringLiteral("OS POR CONDICAO E MAO DE OBRA.rtm")}},
        };
        out << QStringLiteral("Memória antes dos relatórios: %1 MiB\n")
                   .arg(statusMiB("VmRSS:"), 0, 'f', 1);
        out.flush();
        const QString only = qEnvironmentVariable("BENCH_ONLY");
        for (const Case &c : cases) {
            if (only.isEmpty() || int(c.kind) == only.toInt())
                run(out, builder, *db, c, orders, program.path());
        }
    } catch (const std::exception &error) {
        QTextStream(stderr) << QString::fromUtf8(error.what()) << '\n';
        return 1;
    }
    return 0;
}
