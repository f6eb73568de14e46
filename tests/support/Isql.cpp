/*
 * Feeds a script to isql-fb on its standard input and turns a timeout, crash or non-zero exit into
 * an exception.
 */
#include "Isql.h"

#include "platform/fb/EngineRoot.h"
#include "platform/fb/Error.h"

#include <QProcess>

QString runIsql(const QString &database, const QString &script)
{
    QProcess isql;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FIREBIRD"), fb::EngineRoot::forProcess().path());
    isql.setProcessEnvironment(environment);
    // With -bail the first failing statement ends the run, so later ones are not executed.
    isql.start(QStringLiteral("isql-fb"),
               {QStringLiteral("-q"), QStringLiteral("-bail"), QStringLiteral("-user"),
                QStringLiteral("SYSDBA"), database});
    isql.write("SET HEADING OFF;\n" + script.toUtf8() + '\n');
    // Closing the input tells isql the script has ended; otherwise it would wait for more until
    // the timeout.
    isql.closeWriteChannel();
    if (!isql.waitForFinished(60000) || isql.exitStatus() != QProcess::NormalExit
        || isql.exitCode() != 0)
        throw fb::Error(QStringLiteral("isql-fb falhou (%1): %2")
                            .arg(isql.errorString(),
                                 QString::fromUtf8(isql.readAllStandardError())));
    return QString::fromUtf8(isql.readAllStandardOutput());
}
