#pragma once

#include "support/TestDatabase.h"

#include "app/ModuleHooks.h"
#include "data/UDmAssistencia.h"
#include "data/UDmAuxiliar.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

/// A demo database and a private INI file and program folder for one test
/// case; optionally the two data modules connected to it as at start-up.
class ShellFixture
{
public:
    ShellFixture()
        : m_db(TestDatabase::Content::Demo)
    {
        qputenv("VELMARO_INI", iniPath().toLocal8Bit());
        QDir(m_dir.path()).mkpath(QStringLiteral("programa"));
        qputenv("DORVANE_PROGRAM_DIR", programFolder().toLocal8Bit());
    }

    ~ShellFixture()
    {
        m_auxiliar.reset();
        m_main.reset();
    }

    TestDatabase &db() { return m_db; }
    QString folder() const { return m_dir.path(); }
    QString iniPath() const { return m_dir.filePath(QStringLiteral("VELMARO.Ini")); }
    QString programFolder() const { return m_dir.filePath(QStringLiteral("programa")); }

    /// Where a Linux-server INI with DIR = folder() and no address points,
    /// linked to the test database.
    QString linkDatabaseForIni()
    {
        const QString dados = m_dir.filePath(QStringLiteral("velmaro/dados"));
        QDir().mkpath(dados);
        const QString link = dados + QStringLiteral("/velmaro.gdb");
        QFile::link(m_db.path(), link);
        return link;
    }

    void writeLinuxIni()
    {
        QFile file(iniPath());
        file.open(QIODevice::WriteOnly);
        file.write("[DADOS]\nMODO=CLIENTE\nIP=\nUNIDADE=\nSENHA=\nTIPOSERVIDOR=L\nDIR=");
        file.write(folder().toLocal8Bit() + "\n");
    }

    /// Both modules connected, the workstation registered.
    void connectModules()
    {
        m_main = std::make_unique<TDmAssistencia>();
        m_main->connectTo(m_db.connectParams());
        m_auxiliar = std::make_unique<TDmAuxiliar>(*m_main);
        app::installModuleHooks(*m_auxiliar);
        m_auxiliar->setUp();
        m_auxiliar->RegistraEstacao();
    }

    TDmAssistencia &main() { return *m_main; }
    TDmAuxiliar &auxiliar() { return *m_auxiliar; }

private:
    QTemporaryDir m_dir;
    TestDatabase m_db;
    std::unique_ptr<TDmAssistencia> m_main;
    std::unique_ptr<TDmAuxiliar> m_auxiliar;
};
