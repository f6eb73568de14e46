#pragma once

#include "platform/ui/FormBase.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TDmAuxiliar;

/// The login dialog: a user and a password checked against the users of the
/// suite; the chosen user becomes the current user of the auxiliary module.
/// Leaving it (after "Sair do sistema?") rejects it: the program ends.
class TFLogin : public ui::FormBase
{
    Q_OBJECT

public:
    explicit TFLogin(TDmAuxiliar &aux, QWidget *parent = nullptr);

    QLineEdit *EdLogin;
    QLineEdit *EdSenha;
    QLabel *LbAjuda;
    QPushButton *BtnSair;

    /// Asks "Sair do sistema?"; rejects only on Yes.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void EdLoginEnter();
    void EdSenhaEnter();
    void EdLoginKeyEnter();
    void EdSenhaKeyEnter();
    void showHelp(const QString &text, bool error);
    bool currentUserEmpty() const;
    bool noUsersAtAll() const;

    TDmAuxiliar &m_aux;
};
