// Cost of the suite's INI file as the program uses it: reading one key, writing
// a value that did not change (no file write), and writing a changed one (a new
// file beside the old, flushed, then renamed), on a file shared with other
// programs.
//
//   bench_inifile [FOLDER]      (the file goes there; default: a temporary one)

#include "platform/system/IniFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

constexpr int kSections = 40;
constexpr int kKeysPerSection = 12;

QByteArray sharedFile()
{
    QByteArray bytes = "[DADOS]\r\nMODO=CLIENTE\r\nIP=\r\nTIPOSERVIDOR=L\r\nDIR=/srv\r\n";
    for (int section = 0; section < kSections; ++section) {
        bytes += "\r\n; programa " + QByteArray::number(section) + "\r\n[SECAO"
                 + QByteArray::number(section) + "]\r\n";
        for (int key = 0; key < kKeysPerSection; ++key)
            bytes += "FForm" + QByteArray::number(key) + "=" + QByteArray::number(key * 7)
                     + "\r\n";
    }
    return bytes + "[TOPO]\r\nFPesqOs=10\r\n";
}

void measure(const char *what, int runs, const std::function<void(int)> &action)
{
    QElapsedTimer timer;
    timer.start();
    for (int run = 0; run < runs; ++run)
        action(run);
    std::printf("%-44s %9.1f us\n", what, double(timer.nsecsElapsed()) / 1000.0 / runs);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTemporaryDir temporary;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    const QString path = folder + QStringLiteral("/VELMARO.Ini");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(sharedFile()) < 0)
        return 1;
    file.close();
    std::printf("file: %s, %lld bytes, %d lines\n", qPrintable(path),
                qlonglong(QFile(path).size()), int(sharedFile().count('\n')));

    sys::IniFile ini(path);
    const QString top = QStringLiteral("TOPO");
    const QString form = QStringLiteral("FPesqOs");
    measure("read one key", 2000, [&](int) { ini.readInt(top, form); });
    measure("write the value already there", 2000, [&](int) { ini.writeInt(top, form, 10); });
    measure("write a changed value", 200, [&](int run) { ini.writeInt(top, form, run); });
    measure("exit: places of two sizeable windows (8)", 20, [&](int run) {
        for (const char *section : {"TOPO", "MARGEM", "LARGURA", "ALTURA"}) {
            ini.writeInt(QString::fromLatin1(section), QStringLiteral("FPesqOs"), run);
            ini.writeInt(QString::fromLatin1(section), QStringLiteral("FMonitoracao"), run);
        }
    });
    return 0;
}
