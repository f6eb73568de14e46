#pragma once

#include "platform/ui/MainFormBase.h"

#include <QPointer>

class QAction;
class QLabel;
class QToolButton;

namespace ui { class DbLabel; }

/// The main menu window: the catalogs, the suite's customer and receivables
/// programs, the settings and a report. The catalog items and picture buttons
/// carry the shop's own terms from the module settings.
class TFMenuDV : public ui::MainFormBase
{
    Q_OBJECT

public:
    explicit TFMenuDV(QWidget *parent = nullptr);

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
    QAction *MnRelOsPorMO;
    QAction *MnRelOsPorCondicao;
    QAction *MnRelOsPorFuncionario;
    QAction *MnRelOsPorCliente;
    QAction *MnRelOsPorDefeito;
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

    /// The monitoring window this menu closes when it closes.
    void setMonitoringWindow(QWidget *monitoring) { m_monitoring = monitoring; }

    /// Captions of the three catalog items and hints of their buttons from the
    /// settings row (empty terms give empty captions).
    void AplicaTermos();

    void MnEquipamentosClick();
    void MnMarcasClick();
    void MnModelosClick();
    void MnCondicoesClick();
    void MnMOClick();
    void MnClientesClick();
    void MnContasReceberClick();
    void MnConfiguracoesClick();

protected:
    std::optional<QPoint> defaultPosition() const override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QAction *addItem(QMenu *menu, const QString &caption, const QKeySequence &shortcut = {});
    QWidget *createPanel();

    QPointer<QWidget> m_monitoring;
};
