#pragma once

#include <QPointer>

#include <functional>
#include <memory>

class TDmAssistencia;
class TDmAuxiliar;
class TFData;
class TFMenuDV;
class TFModeloNovoRel;
class TFPesqOs;
class TFSplash;

/// The program's start-up: splash, data modules, the long-lived forms in their
/// order, workstation registration and login. Owns what it creates.
class Startup
{
public:
    Startup();
    ~Startup();
    Startup(const Startup &) = delete;
    Startup &operator=(const Startup &) = delete;

    /// Everything before the event loop. False when the person chose to leave
    /// (installation dialog cancelled, login left): the program ends.
    bool start();
    /// start(), then the event loop until the main window closes or SIGTERM
    /// or SIGINT arrives (also during start-up); then the windows close.
    int run();

    /// Called after each step of the gauge with its new value (for watching).
    void setStepObserver(std::function<void(int step)> observer)
    {
        m_stepObserver = std::move(observer);
    }

    /// The splash window while start-up runs; nullptr once it closed.
    TFSplash *splash() const;
    TFPesqOs *mainWindow() const { return m_pesqOs.get(); }
    TFMenuDV *menuWindow() const { return m_menu.get(); }
    TFData *dateDialog() const { return m_data.get(); }
    TFModeloNovoRel *newModelDialog() const { return m_modeloNovoRel.get(); }
    TDmAssistencia *mainModule() const { return m_dmAssistencia.get(); }
    TDmAuxiliar *auxiliaryModule() const { return m_dmAuxiliar.get(); }

private:
    void step(const QString &stage);
    bool createMainModule();
    bool registerAndLogin();
    void closeWindows();

    std::function<void(int)> m_stepObserver;
    QPointer<TFSplash> m_splash;
    std::unique_ptr<TDmAssistencia> m_dmAssistencia;
    std::unique_ptr<TDmAuxiliar> m_dmAuxiliar;
    std::unique_ptr<TFMenuDV> m_menu;
    std::unique_ptr<TFPesqOs> m_pesqOs;
    std::unique_ptr<TFModeloNovoRel> m_modeloNovoRel;
    std::unique_ptr<TFData> m_data;
};
