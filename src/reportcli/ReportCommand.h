#pragma once

#include <QPair>
#include <QString>
#include <QStringList>

#include <stdexcept>

class QTextStream;

namespace reportcli {

/// What the command line asks for:
///
///     dorvane-report MODELO [--db CAMINHO | --ini ARQUIVO] [--param NOME=VALOR]...
///                    [--data PIPELINE=ARQUIVO]... --pdf|--xlsx|--csv|--png SAÍDA...
///                    [--data-only] [--warnings]
struct ReportRequest
{
    QString templatePath;
    QString database;
    QString ini;
    QList<QPair<QString, QString>> params;
    QList<QPair<QString, QString>> dataFiles; ///< pipeline and file
    QString pdf;
    QString xlsx;
    QString csv;
    QString png;
    bool dataOnly = false; ///< the XLSX holds only the data rows
    bool warnings = false;
};

/// A command line that cannot be followed; the message says why, in Portuguese.
class UsageError : public std::runtime_error
{
public:
    explicit UsageError(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

/// Reads the arguments after the program's name. Throws UsageError.
ReportRequest parseArguments(const QStringList &arguments);

/// The usage text, in Portuguese.
QString usage();

/// Renders the request's template with the same engine the program prints
/// with: its pipelines from data files and from the template's own query
/// declarations against the database, plus the company ("EMPRESA") and the
/// text pipeline ("PipeText", its "Dados", "Dados1" and "Dados2" from the
/// parameters of those names) the program's host offers. Writes each output
/// asked for and, with \a request.warnings, lists on \a out what printed
/// otherwise than the template asks. Throws what the engine, the database or
/// the files throw.
void renderReport(const ReportRequest &request, QTextStream &out);

/// The whole command: 0 when every output was written, 1 when the report
/// failed (the reason on \a err), 2 for a command line that cannot be
/// followed (the reason and the usage on \a err).
int runReportCommand(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace reportcli
