#pragma once

#include "platform/ui/FormBase.h"

#include <QPoint>

class CatalogSearchPanel;
class QPushButton;
class TDmAuxiliar;

namespace data { class DataSource; }

/// The search dialog of one simple table (the defects, for example): the
/// entries of its kind with the begins-with search, "Novo" (F2), "Pesquisar"
/// (F3), "Alterar" (F4, Enter, double click), "Excluir" (Ctrl+Del or the
/// list's menu) and "Sair" (Esc). New and change ask the access check first.
/// The window has no frame and is dragged by any free spot.
class TFPesqTabSimples : public ui::FormBase
{
    Q_OBJECT

public:
    TFPesqTabSimples(TDmAuxiliar &aux, const QString &tipo, const QString &titulo,
                     QWidget *parent = nullptr);

    /// Makes the auxiliary module's simple-list dialog this window.
    static void install(TDmAuxiliar &aux);
    static QString deleteQuestion();

    CatalogSearchPanel *panel() const { return m_panel; }
    QPushButton *btnNovo() const { return m_novo; }
    QPushButton *btnPesquisar() const { return m_pesquisar; }
    QPushButton *btnAlterar() const { return m_alterar; }
    QPushButton *btnSair() const { return m_sair; }

    void BtnNovoClick();
    void BtnPesquisarClick();
    void BtnAlterarClick();
    void ExcluirClick();

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void search(const QString &text);
    void runEditForm();

    TDmAuxiliar &m_aux;
    QString m_tipo;
    QString m_titulo;
    data::DataSource *m_source;
    CatalogSearchPanel *m_panel;
    QPushButton *m_novo;
    QPushButton *m_pesquisar;
    QPushButton *m_alterar;
    QPushButton *m_sair;
    QPoint m_dragOffset;
};
