#pragma once

#include "platform/ui/FormBase.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace sys { class IniFile; }

/// The installation dialog: asks where the database is and writes the
/// connection keys of the INI file. Cancelling it ends the program (the caller
/// sees Rejected).
class TFRegistra : public ui::FormBase
{
    Q_OBJECT

public:
    /// \a ini is where "Gravar" writes; not owned.
    explicit TFRegistra(sys::IniFile &ini, QWidget *parent = nullptr);

    QComboBox *CbModo;
    QComboBox *CbUnidade;
    QLineEdit *EdIp;
    QLineEdit *EdSenha;
    QRadioButton *CbWindows;
    QRadioButton *CbLinux;
    QLineEdit *EdDiretorio;
    QPushButton *BtnGravar;
    QPushButton *BtnCancelar;

    void BtnGravarClick();
    void BtnCancelarClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void CbServidorClick();

    sys::IniFile &m_ini;
};
