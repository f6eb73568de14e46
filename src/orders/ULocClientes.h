#pragma once

#include "platform/ui/FormBase.h"

class QLineEdit;
class QPushButton;
class TDmAuxiliar;

namespace ui { class DbGrid; }

/// "Pesquisa de Clientes": one box takes a code, a CPF/CNPJ or the start of a
/// name (Enter searches); Enter or a double click on a row confirms, with the
/// chosen customer the current row of QLocClientes (result 1); Esc gives up
/// (result 2). A note icon marks customers with notes. F2 opens the suite's
/// customer register.
class TFLocClientes : public ui::FormBase
{
    Q_OBJECT

public:
    enum Result { Confirmado = 1, Cancelado = 2 };

    explicit TFLocClientes(TDmAuxiliar &aux, QWidget *parent = nullptr);

    QLineEdit *edPesquisa() const { return m_search; }
    ui::DbGrid *grid() const { return m_grid; }
    QPushButton *btnCadastro() const { return m_cadastro; }

    void Pesquisar();
    void BtnConfirmarClick();
    void BtnCadastroClick();

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool hasNotes(int row) const;

    TDmAuxiliar &m_aux;
    QLineEdit *m_search;
    ui::DbGrid *m_grid;
    QPushButton *m_cadastro;
};
