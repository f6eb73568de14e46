#pragma once

#include "platform/ui/FormBase.h"

#include <QVariant>

#include <optional>

class QLineEdit;
class QPushButton;
class TDmAssistencia;
class TDmAuxiliar;

namespace ui { class DbGrid; }

/// The product picker of the order lines: the product search box and list;
/// Enter on a row (or "Confirmar") takes that product, Esc gives up.
class TFBuscaProduto : public ui::FormBase
{
    Q_OBJECT

public:
    struct Escolha
    {
        int codProduto = 0;
        QVariant codUnidade;
        QString descricao;
        QString unidade;
        double precoVenda = 0;
        QVariant comissao;
    };

    TFBuscaProduto(TDmAssistencia &dm, TDmAuxiliar &aux, QWidget *parent = nullptr);

    /// Shows the picker modally, searching \a texto first when given; the
    /// product of the chosen row, or nullopt.
    static std::optional<Escolha> escolher(TDmAssistencia &dm, TDmAuxiliar &aux,
                                           const QString &texto = QString(),
                                           QWidget *parent = nullptr);

    QLineEdit *searchBox() const { return m_search; }
    ui::DbGrid *grid() const { return m_grid; }
    QPushButton *btnConfirmar() const { return m_confirmar; }

    void Pesquisar();
    void BtnConfirmarClick();
    std::optional<Escolha> escolha() const { return m_escolha; }

    void done(int result) override;

protected:
    bool formKeyPress(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    TDmAssistencia &m_dm;
    TDmAuxiliar &m_aux;
    QLineEdit *m_search;
    ui::DbGrid *m_grid;
    QPushButton *m_confirmar;
    QPushButton *m_cancelar;
    std::optional<Escolha> m_escolha;
};
