#pragma once

#include "UMonitoracao.h"

#include "platform/ui/MainFormBase.h"

#include <QPointer>

class QAction;
class QLabel;
class QToolButton;
class TDmAssistencia;
class TDmAuxiliar;

namespace ui { class DbLabel; }

/// The main menu window: the catalogs, the product search, the suite's
/// customer and receivables programs, the monitoring window and the settings.
/// The catalog items and picture buttons carry the shop's own terms from the
/// module settings. Every command that needs the database says so when there
/// is no connection.
class TFMenuDV : public ui::MainFormBase
{
    Q_OBJECT

public:
    TFMenuDV(TDmAssistencia &dm, TDmAuxiliar &aux, QWidget *parent = nullptr);
    ~TFMenuDV() override;

    QAction *MnEquipamentos;
    QAction *MnMarcas;
    QAction *MnModelos;
    QAction *MnCondicoes;
    QAction *MnMO;
    QAction *MnClientes;
    QAction *MnPesquisaProdutos;
    QAction *MnContasReceber;
    QAction *MnMonitoramento;
    QAction *MnConfiguracoes;
    QAction *MnSair;

    QToolButton *ImEquipamento;
    QToolButton *ImMarca;
    QToolButton *ImModelo;
    QToolButton *ImConfiguracoes;
    QToolButton *ImMaoDeObra;
    QToolButton *ImCondicoes;
    ui::DbLabel *LbEquipamento;
    ui::DbLabel *LbMarca;
    ui::DbLabel *LbModelo;
    QLabel *LbAtalhos;

    /// The window F6 brings to the front: the service-order browser.
    void setMainWindow(QWidget *mainWindow) { m_mainWindow = mainWindow; }
    /// Shows the main window and brings it to the front (F6, "O.S." on the
    /// status line).
    void MostraPesqOs();

    /// The monitoring window, once made: a tool window of the main window (of
    /// this menu when there is none), which owns it; closing the menu leaves it.
    TFMonitoracao *monitoringWindow() const { return m_monitoring; }
    /// Shows the monitoring window and brings it to the front, making it first
    /// when there is none; without a connection it does nothing. The main
    /// window calls it whenever it is shown.
    void MostraMonitoracao();

    /// Captions of the three catalog items and hints of their buttons from the
    /// settings row (empty terms give empty captions).
    void AplicaTermos();

    void MnEquipamentosClick();
    void MnMarcasClick();
    void MnModelosClick();
    void MnCondicoesClick();
    void MnMOClick();
    void MnClientesClick();
    void MnPesquisaProdutosClick();
    void MnContasReceberClick();
    void MnMonitoramentoClick();
    void MnConfiguracoesClick();

protected:
    std::optional<QPoint> defaultPosition() const override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QAction *addItem(QMenu *menu, const char *name, const QString &caption,
                     const QKeySequence &shortcut = {});
    QWidget *createPanel();
    bool connected() const;
    template <typename SearchForm>
    void openCatalog();

    TDmAssistencia &m_dm;
    TDmAuxiliar &m_aux;
    QPointer<QWidget> m_mainWindow;
    QPointer<TFMonitoracao> m_monitoring;
};
