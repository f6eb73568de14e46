/*
 * Checks the search for a calculator program on PATH and its launch, using a temporary folder of
 * small shell scripts as the whole PATH. Each test saves PATH and puts it back, since the variable
 * belongs to the process.
 */
#include "platform/system/DesktopCalculator.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestDesktopCalculator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsTheFirstCalculatorOnPath();
    void noneInstalled();
};

void TestDesktopCalculator::startsTheFirstCalculatorOnPath()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString started = dir.filePath(QStringLiteral("started"));
    // Two calculators installed: the first of the known list wins.
    for (const QString &name : {QStringLiteral("xcalc"), QStringLiteral("galculator")}) {
        QFile program(dir.filePath(name));
        QVERIFY(program.open(QIODevice::WriteOnly));
        // The script writes its own name to the started file. It runs without the real PATH
        // because the shell is given by full path and echo is built in.
        program.write(QStringLiteral("#!/bin/sh\necho %1 > '%2'\n").arg(name, started).toUtf8());
        program.close();
        program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", dir.path().toLocal8Bit());
    QCOMPARE(sys::findDesktopCalculator(), dir.filePath(QStringLiteral("galculator")));
    QVERIFY(sys::startDesktopCalculator());
    qputenv("PATH", path);
    // The program runs as a separate process, so its file may appear a little later.
    QTRY_VERIFY(QFile::exists(started));
    QFile result(started);
    QVERIFY(result.open(QIODevice::ReadOnly));
    QCOMPARE(result.readAll().trimmed(), QByteArray("galculator"));
}

void TestDesktopCalculator::noneInstalled()
{
    QTemporaryDir dir;
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", dir.path().toLocal8Bit());
    QVERIFY(sys::findDesktopCalculator().isEmpty());
    QVERIFY(!sys::startDesktopCalculator());
    qputenv("PATH", path);
}

QTEST_GUILESS_MAIN(TestDesktopCalculator)
#include "tst_desktopcalculator.moc"
