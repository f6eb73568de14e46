#pragma once

#include "BackupSettings.h"

#include "platform/ui/FormBase.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimeEdit;
class TDmAssistencia;

/// "Cópia de segurança": where this computer keeps its backups of the shop's
/// database, when it makes them and how many it keeps; the last verified one;
/// and a backup made at once.
class TFCopiaSeguranca : public ui::FormBase
{
    Q_OBJECT

public:
    explicit TFCopiaSeguranca(TDmAssistencia &dm, QWidget *parent = nullptr);

    QLineEdit *EdPasta;
    QPushButton *BtnPasta;
    QTimeEdit *EdHora;
    QCheckBox *CbNoFechamento;
    QSpinBox *EdDiarias;
    QSpinBox *EdSemanais;
    QSpinBox *EdMensais;
    QSpinBox *EdAviso;
    QLabel *LbUltima;
    QPushButton *BtnGravar;
    QPushButton *BtnCopiar;
    QPushButton *BtnFechar;

    /// The settings as the boxes hold them.
    app::BackupSettings settings() const;
    /// Writes the settings into the INI file; false (with the message) when it cannot.
    bool BtnGravarClick();
    /// Writes the settings, then backs up now.
    void BtnCopiarClick();

private:
    void showLast();

    TDmAssistencia &m_dm;
};
