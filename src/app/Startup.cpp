#include "Startup.h"

#include "ModuleHooks.h"
#include "ULogin.h"
#include "UMenuDV.h"
#include "UMonitoracao.h"
#include "URegistra.h"
#include "USplash.h"

#include "data/UDmAssistencia.h"
#include "data/UDmAuxiliar.h"
#include "orders/UPesqOs.h"
#include "platform/system/IniFile.h"
#include "platform/system/TerminationSignals.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/UData.h"

#include <QApplication>
#include <QProgressBar>

Startup::Startup() = default;

Startup::~Startup()
{
    delete m_splash;
    // Windows first: they read the modules while they close.
    m_pesqOs.reset();
    m_menu.reset();
    m_data.reset();
    if (DmAuxiliar == m_dmAuxiliar.get())
        DmAuxiliar = nullptr;
    m_dmAuxiliar.reset();
    if (DmAssistencia == m_dmAssistencia.get())
        DmAssistencia = nullptr;
    m_dmAssistencia.reset();
}

TFSplash *Startup::splash() const
{
    return m_splash;
}

void Startup::step(const QString &stage)
{
    if (!m_splash)
        return;
    m_splash->advance(stage);
    if (m_stepObserver)
        m_stepObserver(m_splash->Gauge1->value());
}

bool Startup::start()
{
    m_splash = new TFSplash;
    m_splash->show();
    step(QStringLiteral("Iniciando..."));

    QApplication::setApplicationName(QStringLiteral("Dorvane"));
    step(QStringLiteral("Lendo as configurações..."));

    if (!createMainModule())
        return false;

    m_dmAuxiliar = std::make_unique<TDmAuxiliar>(*m_dmAssistencia);
    DmAuxiliar = m_dmAuxiliar.get();
    app::installModuleHooks(*m_dmAuxiliar);
    step(QStringLiteral("Preparando as pesquisas..."));
    // The browser is the first form: it is the main window, closing it ends the program.
    m_pesqOs = std::make_unique<TFPesqOs>(*m_dmAssistencia, *m_dmAuxiliar);
    step(QStringLiteral("Abrindo as ordens de serviço..."));
    m_menu = std::make_unique<TFMenuDV>();
    m_pesqOs->setMenuWindow(m_menu.get());
    m_pesqOs->setMonitoringWindowFactory([this]() -> QWidget * {
        auto *monitoring = new TFMonitoracao(m_dmAuxiliar->QOsSituacao, m_menu.get());
        m_menu->setMonitoringWindow(monitoring);
        return monitoring;
    });
    step(QStringLiteral("Abrindo o menu..."));
    step(QStringLiteral("Preparando a pesquisa de clientes..."));
    step(QStringLiteral("Preparando os relatórios..."));
    m_data = std::make_unique<TFData>();
    step(QStringLiteral("Preparando as datas..."));

    step(QStringLiteral("Pronto"));
    delete m_splash;

    return registerAndLogin();
}

bool Startup::createMainModule()
{
    sys::IniFile ini(sys::iniFilePath());
    if (!ini.exists()) {
        TFRegistra registra(ini);
        if (registra.exec() != QDialog::Accepted)
            return false;
    }
    m_dmAssistencia = std::make_unique<TDmAssistencia>();
    DmAssistencia = m_dmAssistencia.get();
    step(QStringLiteral("Conectando ao banco de dados..."));
    // Without a connection the program still opens: the error says what to fix.
    ui::guarded([&ini, this] { m_dmAssistencia->connectFromIni(ini); });
    step(QStringLiteral("Abrindo as tabelas..."));
    return true;
}

bool Startup::registerAndLogin()
{
    if (!m_dmAssistencia->isConnected())
        return true;
    bool loginNeeded = false;
    ui::guarded([this, &loginNeeded] {
        ui::BusyCursor busy;
        m_dmAuxiliar->setUp();
        m_dmAuxiliar->RegistraEstacao();
        loginNeeded = m_dmAuxiliar->LoginNecessario();
    });
    if (!loginNeeded)
        return true;
    TFLogin login;
    return login.exec() == QDialog::Accepted;
}

int Startup::run()
{
    if (!start())
        return 0;
    m_pesqOs->show();
    sys::quitEventLoopOnTerminationSignals();
    return QApplication::exec();
}
