#include "Startup.h"

#include "DatabaseVersionGate.h"
#include "ModuleHooks.h"
#include "ScheduledBackup.h"
#include "ULogin.h"
#include "UMenuDV.h"
#include "UMonitoracao.h"
#include "URegistra.h"
#include "USplash.h"

#include "data/UDmAssistencia.h"
#include "data/UDmAuxiliar.h"
#include "orders/UPesqOs.h"
#include "platform/fb/EngineSignals.h"
#include "platform/system/IniFile.h"
#include "platform/system/TerminationSignals.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/UData.h"
#include "reports/UModeloNovoRel.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QProgressBar>
#include <QTimer>

namespace {

// Off unless asked for (QT_LOGGING_RULES="dorvane.startup.info=true"): the
// stages on standard error, to see where a start-up stops.
Q_LOGGING_CATEGORY(lcStartup, "dorvane.startup", QtWarningMsg)

} // namespace

Startup::Startup() = default;

Startup::~Startup()
{
    delete m_splash;
    // Windows first: they read the modules while they close.
    m_pesqOs.reset();
    m_menu.reset();
    m_data.reset();
    m_modeloNovoRel.reset();
    m_dmAuxiliar.reset();
    m_dmAssistencia.reset();
}

TFSplash *Startup::splash() const
{
    return m_splash;
}

void Startup::step(const QString &stage)
{
    qCInfo(lcStartup).noquote() << stage;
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
    // The forms are given both modules, so the auxiliary one comes before them.
    m_dmAuxiliar = std::make_unique<TDmAuxiliar>(*m_dmAssistencia);
    app::installModuleHooks(*m_dmAuxiliar);
    step(QStringLiteral("Preparando as pesquisas..."));

    // The browser is the first window: it is the main window, closing it ends the program.
    m_pesqOs = std::make_unique<TFPesqOs>(*m_dmAssistencia, *m_dmAuxiliar);
    step(QStringLiteral("Abrindo as ordens de serviço..."));
    m_menu = std::make_unique<TFMenuDV>(*m_dmAssistencia, *m_dmAuxiliar);
    m_pesqOs->setMenuWindow(m_menu.get());
    m_pesqOs->setShowMonitoringHook([this] { m_menu->MostraMonitoracao(); });
    m_menu->setMainWindow(m_pesqOs.get());
    step(QStringLiteral("Abrindo o menu..."));
    step(QStringLiteral("Preparando a pesquisa de clientes..."));
    m_modeloNovoRel = std::make_unique<TFModeloNovoRel>();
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
    step(QStringLiteral("Conectando ao banco de dados..."));
    // Without a connection the program still opens: the error says what to fix.
    ui::guarded([&ini, this] { m_dmAssistencia->connectFromIni(ini); });
    if (sys::terminationRequested())
        return false;
    if (m_dmAssistencia->isConnected() && !app::passDatabaseVersionGate(*m_dmAssistencia))
        return false;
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
    TFLogin login(*m_dmAuxiliar);
    return login.exec() == QDialog::Accepted;
}

int Startup::run()
{
    // Before the first connection, so that the engine calls these handlers.
    sys::endOnTerminationSignals();
    fb::leaveTerminationSignalsToTheProgram();
    if (start() && !sys::terminationRequested()) {
        app::runScheduledBackup(*m_dmAssistencia, app::BackupMoment::Start);
        m_pesqOs->show();
        QTimer::singleShot(0, [] { qCInfo(lcStartup) << "Em execução"; });
        QApplication::exec();
        if (!sys::terminationRequested())
            app::runScheduledBackup(*m_dmAssistencia, app::BackupMoment::Close);
    }
    closeWindows();
    return 0;
}

void Startup::closeWindows()
{
    // Hidden as a person would close them, each window keeps its place.
    if (m_menu && m_menu->monitoringWindow())
        m_menu->monitoringWindow()->hide();
    if (m_menu)
        m_menu->hide();
    if (m_pesqOs)
        m_pesqOs->hide();
}
