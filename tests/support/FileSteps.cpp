/*
 * Small file helpers for tests: read or write a file whole, or fetch its stat record.
 */
#include "support/FileSteps.h"

#include <QFile>
#include <QTest>

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

struct stat fileStatus(const QString &path)
{
    // Zeroed first, so a path that stat cannot read gives all zeros.
    struct stat status = {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status;
}
