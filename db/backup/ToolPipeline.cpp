/*
 * Runs two programs joined by a pipe and waits for both, turning any failure into one fb::Error.
 * The calling thread blocks in short waits, between which it looks at both processes and asks the
 * caller whether to go on. The error text is always built before the processes are killed, because
 * killing them would change what they report.
 */
#include "backup/ToolPipeline.h"

#include "platform/fb/EngineRoot.h"
#include "platform/fb/Error.h"

#include <QProcess>

namespace dbbackup {

namespace {

// The wait of each round, which gives the five polls a second.
constexpr int kPollMs = 200;

QString failure(QProcess &process, const QString &program)
{
    // A progress line overwritten with carriage returns keeps only its last form.
    QStringList lines = QString::fromLocal8Bit(process.readAllStandardError()).split(u'\n');
    // For example, "10%\r50%\r100%" leaves "100%".
    for (QString &line : lines)
        line = line.section(QLatin1Char('\r'), -1);
    const QString said = lines.join(QLatin1Char('\n')).trimmed();
    // Tested first, since a program that never started has no meaningful exit code or output.
    if (process.error() == QProcess::FailedToStart)
        return QStringLiteral("Não foi possível executar %1: %2")
            .arg(program, process.errorString());
    if (process.exitStatus() == QProcess::CrashExit)
        return QStringLiteral("%1 foi interrompido. %2").arg(program, said).trimmed();
    return QStringLiteral("%1 terminou com erro (%2). %3")
        .arg(program)
        .arg(process.exitCode())
        .arg(said)
        .trimmed();
}

bool failed(const QProcess &process)
{
    return process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0;
}

} // namespace

QProcessEnvironment gbakEnvironment(const QString &user, const QString &password)
{
    // Starts from this process's environment, so PATH and the rest still apply. FIREBIRD is
    // replaced only when there is an engine root; otherwise an inherited value stays.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString root = fb::EngineRoot::forProcess().path();
    if (!root.isEmpty())
        environment.insert(QStringLiteral("FIREBIRD"), root);
    environment.insert(QStringLiteral("ISC_USER"), user);
    environment.insert(QStringLiteral("ISC_PASSWORD"), password);
    return environment;
}

void runPipeline(const ToolCommand &first, const ToolCommand &second,
                 const QProcessEnvironment &environment, const std::function<bool()> &poll)
{
    QProcess producer;
    QProcess consumer;
    // Both get the login, because gbak is the first program in a backup and the second in a
    // restore.
    producer.setProcessEnvironment(environment);
    consumer.setProcessEnvironment(environment);
    // The pipe has to be set up before either process starts.
    producer.setStandardOutputProcess(&consumer);
    producer.start(first.program, first.arguments);
    consumer.start(second.program, second.arguments);
    // Waits up to 10 seconds for each process to end after the kill.
    const auto stopBoth = [&] {
        producer.kill();
        consumer.kill();
        producer.waitForFinished(10000);
        consumer.waitForFinished(10000);
    };
    if (!producer.waitForStarted() || !consumer.waitForStarted()) {
        // If the producer is not running it is the one blamed, otherwise the consumer.
        const QString text = producer.state() == QProcess::NotRunning
                                 ? failure(producer, first.program)
                                 : failure(consumer, second.program);
        stopBoth();
        throw fb::Error(text);
    }
    bool stopped = false;
    while (producer.state() != QProcess::NotRunning || consumer.state() != QProcess::NotRunning) {
        // This wait paces the loop, and the producer's zero wait below only refreshes its state.
        // The loop relies on these calls, not on an event loop, to notice that a process ended.
        consumer.waitForFinished(kPollMs);
        if (producer.state() != QProcess::NotRunning)
            producer.waitForFinished(0);
        // One of them failed: the other waits for a pipe that never ends.
        if ((producer.state() == QProcess::NotRunning && failed(producer))
            || (consumer.state() == QProcess::NotRunning && failed(consumer)))
            break;
        // Checked after the failure test, so a program that has already failed is reported as such
        // and not as an interruption.
        if (poll && !poll()) {
            stopped = true;
            break;
        }
    }
    if (stopped) {
        stopBoth();
        throw fb::Error(QStringLiteral("Interrompido."));
    }
    // Only a finished process can count as failed here; the other may still be running when the
    // loop was left early.
    const bool producerFailed = producer.state() == QProcess::NotRunning && failed(producer);
    const bool consumerFailed = consumer.state() == QProcess::NotRunning && failed(consumer);
    if (!producerFailed && !consumerFailed)
        return;
    // A program that failed on its own says why; one killed by the broken pipe
    // of the other does not.
    const QString text = producerFailed && producer.exitStatus() == QProcess::NormalExit
                             ? failure(producer, first.program)
                         : consumerFailed ? failure(consumer, second.program)
                                          : failure(producer, first.program);
    stopBoth();
    throw fb::Error(text);
}

} // namespace dbbackup
