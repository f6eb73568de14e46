/*
 * Turns a command line into one report run. parseArguments() fills a ReportRequest and rejects
 * contradictory input before any file is opened; renderReport() then loads the template, gathers
 * its data sources, runs the engine once and exports that one document to each requested format.
 * Data comes from a database transaction, from data files or from both. Errors travel as
 * exceptions up to runReportCommand(), which turns them into text on the error stream and an exit
 * code.
 */
#include "reportcli/ReportCommand.h"

#include "data/ConnectionSettings.h"
#include "platform/fb/Attachment.h"
#include "platform/fb/Transaction.h"
#include "platform/report/ReportError.h"
#include "platform/report/format/TemplateFile.h"
#include "platform/report/layout/ReportEngine.h"
#include "platform/report/model/Template.h"
#include "platform/report/output/ReportExport.h"
#include "platform/report/output/SheetExport.h"
#include "platform/report/pipeline/DataFile.h"
#include "platform/report/pipeline/PipelineSet.h"
#include "platform/report/pipeline/SqlPipeline.h"
#include "platform/system/IniFile.h"
#include "platform/ui/Dialogs.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <memory>

namespace reportcli {

namespace {

// Splits at the first equals sign, so "FILTRO=A=B" gives FILTRO and "A=B". A missing sign or one
// in first place is refused; an empty value is accepted. The name is trimmed, but the value keeps
// its spaces.
QPair<QString, QString> nameAndValue(const QString &option, const QString &text)
{
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals <= 0) {
        throw UsageError(QStringLiteral("%1 espera NOME=VALOR, não \"%2\".").arg(option, text));
    }
    return {text.left(equals).trimmed(), text.mid(equals + 1)};
}

/// A parameter's value as the database should see it: a date, a whole
/// number, a number with a point, or the text as it is.
QVariant parameterValue(const QString &text)
{
    // Eighteen digits fit in a signed 64-bit number; a longer run of digits stays text instead of
    // overflowing.
    static const QRegularExpression whole(QStringLiteral("^[+-]?\\d{1,18}$"));
    static const QRegularExpression decimal(QStringLiteral("^[+-]?\\d+\\.\\d+$"));
    // Dates need the ISO form: "2026-01-05" becomes a date and "05/01/2026" stays text. Further
    // down, "42" becomes a whole number, "1.5" a double, and "1,5" stays text.
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (date.isValid())
        return date;
    if (whole.match(text).hasMatch())
        return text.toLongLong();
    if (decimal.match(text).hasMatch())
        return text.toDouble();
    return text;
}

/// The query of a template's pipeline: its file's text, then its own SQL.
QString declaredSql(const report::PipelineSource &source, const QDir &folder)
{
    QStringList parts;
    if (!source.file.isEmpty()) {
        // A relative path counts from the template's folder, not the working directory; an
        // absolute one is used as it is.
        QFile file(folder.filePath(source.file));
        if (!file.open(QIODevice::ReadOnly)) {
            throw report::ReportError(
                    QStringLiteral("O pipeline \"%1\" lê o arquivo de consulta \"%2\", que não "
                                   "pôde ser aberto (%3).")
                            .arg(source.name, QFileInfo(file).absoluteFilePath(),
                                 file.errorString()));
        }
        parts << QString::fromUtf8(file.readAll()).trimmed();
    }
    if (!source.sql.trimmed().isEmpty())
        parts << source.sql.trimmed();
    // The line break matters: a "--" comment ending the file would otherwise swallow the SQL that
    // follows. With neither source the result is empty.
    return parts.join(QLatin1Char('\n'));
}

fb::ConnectParams connection(const ReportRequest &request)
{
    if (!request.ini.isEmpty()) {
        if (!QFileInfo::exists(request.ini)) {
            throw report::ReportError(QStringLiteral("O arquivo de configuração \"%1\" não existe.")
                                              .arg(QFileInfo(request.ini).absoluteFilePath()));
        }
        return connectParams(readConnectionSettings(sys::IniFile(request.ini)),
                             designTimeDatabasePath());
    }
    fb::ConnectParams params;
    params.database = request.database;
    // Never on the command line, where every user of the computer would read it.
    if (!qEnvironmentVariableIsEmpty("ISC_USER"))
        params.user = qEnvironmentVariable("ISC_USER");
    // An unset password variable gives an empty password, whereas an unset user leaves the
    // ConnectParams default alone.
    params.password = qEnvironmentVariable("ISC_PASSWORD");
    return params;
}

} // namespace

// The base class keeps a UTF-8 copy for what(), and m_message keeps the QString itself.
UsageError::UsageError(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{}

QString usage()
{
    return QStringLiteral(
            "Uso: dorvane-report MODELO [--db CAMINHO | --ini ARQUIVO] [--param NOME=VALOR]...\n"
            "                      [--data PIPELINE=ARQUIVO]... --pdf|--xlsx|--csv|--png SAÍDA\n"
            "                      [--data-only] [--warnings]\n"
            "Desenha o modelo com os pipelines dos seus arquivos de consulta no banco de\n"
            "dados (--db: um arquivo local ou servidor:caminho, com ISC_USER e ISC_PASSWORD;\n"
            "--ini: o do arquivo de configuração da suíte) ou de arquivos de dados, e grava\n"
            "cada saída pedida. --data-only: a planilha só com as linhas de dados.\n"
            "--warnings: lista o que não sai como o modelo pede.\n");
}

ReportRequest parseArguments(const QStringList &arguments)
{
    ReportRequest request;
    // Takes the next argument and moves the caller's index onto it, so the loop does not read the
    // value as an option or template. For "--pdf" at index 1 it returns argument 2, and the loop
    // goes on at 3. The value is not inspected: one starting with "--" is accepted as it is.
    auto valueOf = [&arguments](qsizetype &i) {
        if (i + 1 >= arguments.size())
            throw UsageError(QStringLiteral("Falta o valor de %1.").arg(arguments[i]));
        return arguments[++i];
    };
    // Empty means not given yet, so a target already filled is refused; --param and --data
    // accumulate instead.
    auto once = [](QString &target, const QString &option, const QString &value) {
        if (!target.isEmpty())
            throw UsageError(QStringLiteral("%1 foi dado duas vezes.").arg(option));
        target = value;
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--db")) {
            once(request.database, argument, valueOf(i));
        } else if (argument == QLatin1String("--ini")) {
            once(request.ini, argument, valueOf(i));
        } else if (argument == QLatin1String("--param")) {
            request.params << nameAndValue(argument, valueOf(i));
        } else if (argument == QLatin1String("--data")) {
            request.dataFiles << nameAndValue(argument, valueOf(i));
        } else if (argument == QLatin1String("--pdf")) {
            once(request.pdf, argument, valueOf(i));
        } else if (argument == QLatin1String("--xlsx")) {
            once(request.xlsx, argument, valueOf(i));
        } else if (argument == QLatin1String("--csv")) {
            once(request.csv, argument, valueOf(i));
        } else if (argument == QLatin1String("--png")) {
            once(request.png, argument, valueOf(i));
        } else if (argument == QLatin1String("--data-only")) {
            request.dataOnly = true;
        } else if (argument == QLatin1String("--warnings")) {
            request.warnings = true;
        } else if (argument.startsWith(QLatin1String("--"))) {
            // Without this branch a mistyped option would be taken for the template path.
            throw UsageError(QStringLiteral("Opção desconhecida: %1.").arg(argument));
        } else {
            once(request.templatePath, QStringLiteral("O modelo"), argument);
        }
    }
    if (request.templatePath.isEmpty())
        throw UsageError(QStringLiteral("Falta o modelo (.rtm) a desenhar."));
    if (!request.database.isEmpty() && !request.ini.isEmpty())
        throw UsageError(QStringLiteral("Use --db ou --ini, não os dois."));
    if (request.pdf.isEmpty() && request.xlsx.isEmpty() && request.csv.isEmpty()
        && request.png.isEmpty())
        throw UsageError(QStringLiteral("Diga o que gravar: --pdf, --xlsx, --csv ou --png."));
    return request;
}

void renderReport(const ReportRequest &request, QTextStream &out)
{
    // Loading the template first means a bad one fails before a connection is opened.
    const report::Template tpl = report::loadTemplate(request.templatePath);
    const QFileInfo templateFile(request.templatePath);
    // The pipelines read through the transaction: they go before it does.
    std::unique_ptr<fb::Attachment> database;
    std::unique_ptr<fb::Transaction> transaction;
    report::PipelineSet pipelines;

    // What the program's report host offers every template: the text pipeline,
    // the company; then the template's own pipelines, and the data files over all.
    auto &text = pipelines.add(std::make_unique<report::MemoryPipeline>(
            QStringLiteral("PipeText"),
            QStringList{QStringLiteral("Dados"), QStringLiteral("Dados1"),
                        QStringLiteral("Dados2")}));
    // One value for each field, in field order. The row is added even without parameters, so the
    // pipeline gets exactly one; if a name is repeated, the last value wins.
    QVariantList texts{QString(), QString(), QString()};
    for (const auto &[name, value] : request.params) {
        for (int i = 0; i < 3; ++i) {
            // Case does not matter: "dados1=X" fills the second text.
            if (name.compare(text.fields()[i].name, Qt::CaseInsensitive) == 0)
                texts[i] = value;
        }
    }
    text.addRow(texts);
    // Without a connection the template's own pipelines are not added, and only PipeText and the
    // --data files supply rows.
    if (!request.database.isEmpty() || !request.ini.isEmpty()) {
        database = fb::Attachment::connect(connection(request));
        transaction = std::make_unique<fb::Transaction>(*database);
        transaction->start();
        pipelines.add(std::make_unique<report::SqlPipeline>(
                QStringLiteral("EMPRESA"), *transaction, QStringLiteral("select * from EMPRESA")));
        for (const report::PipelineSource &source : tpl.pipelines) {
            auto &pipeline = pipelines.add(std::make_unique<report::SqlPipeline>(
                    source.name, *transaction, declaredSql(source, templateFile.absoluteDir())));
            pipeline.setMaster(source.master);
            // Every parameter goes to every template pipeline; those meant for PipeText are not
            // held back.
            for (const auto &[name, value] : request.params)
                pipeline.setParam(name, parameterValue(value));
        }
    }
    for (const auto &[pipeline, file] : request.dataFiles)
        pipelines.add(report::readDataFile(pipeline, file));

    report::RunOptions options;
    options.baseFolder = templateFile.absolutePath();
    options.reportName = tpl.name.isEmpty() ? templateFile.completeBaseName() : tpl.name;
    // Only the spreadsheet and CSV outputs ask the engine to keep the table; a run for PDF or PNG
    // alone goes without it.
    options.keepTable = !request.xlsx.isEmpty() || !request.csv.isEmpty();
    const report::ReportDocument document = report::ReportEngine(tpl, pipelines).run(options);

    // Written and flushed before the exports, so the warnings are out even when saving a file
    // fails.
    if (request.warnings) {
        for (const report::ReportWarning &warning : document.warnings())
            out << QStringLiteral("aviso: ") << warning.message() << '\n';
        // The document may count more warnings than it keeps: 130 counted with 100 kept prints
        // that there are 30 more.
        if (document.warningCount() > int(document.warnings().size())) {
            out << QStringLiteral("aviso: e mais %1 como esses")
                            .arg(document.warningCount() - int(document.warnings().size()))
                << '\n';
        }
        out.flush();
    }
    // An export that throws stops the ones after it; files finished earlier are not removed.
    if (!request.pdf.isEmpty())
        report::exportPdf(document, request.pdf);
    if (!request.xlsx.isEmpty()) {
        // The data-only choice reaches this export alone; the CSV is written the same with or
        // without it.
        report::exportXlsx(document, request.xlsx,
                           request.dataOnly ? report::SheetContent::DataOnly
                                            : report::SheetContent::Report);
    }
    if (!request.csv.isEmpty())
        report::exportCsv(document, request.csv);
    if (!request.png.isEmpty())
        report::exportPngPages(document, request.png);
}

// Returns 0 on success, 2 for a bad command line, where the usage text follows the message, and 1
// when the run itself fails.
int runReportCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    ReportRequest request;
    try {
        request = parseArguments(arguments);
    } catch (const UsageError &error) {
        err << QStringLiteral("dorvane-report: ") << error.message() << '\n' << usage();
        err.flush();
        return 2;
    }
    try {
        renderReport(request, out);
    } catch (const std::exception &error) {
        err << QStringLiteral("dorvane-report: ") << ui::errorText(error) << '\n';
        err.flush();
        return 1;
    }
    return 0;
}

} // namespace reportcli
