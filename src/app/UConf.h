#pragma once

#include "platform/ui/FormBase.h"

#include <QHash>

class QButtonGroup;
class QPushButton;
class QRadioButton;

class TDmAssistencia;

namespace ui { class DbEdit; class DbLookupCombo; class FieldLink; }

/// The module settings dialog: edits the one row of QConf (the shop's terms,
/// the conditions and account of billing, the default branch, the product
/// search window). Saving commits the catalog transaction; cancelling, Esc or
/// closing the window rolls it back. A blank term is refused and the dialog
/// stays open on it.
class TFConf : public ui::FormBase
{
    Q_OBJECT

public:
    explicit TFConf(TDmAssistencia &dm, QWidget *parent = nullptr);

    ui::DbEdit *EdEquipamento;
    ui::DbEdit *EdMarca;
    ui::DbEdit *EdModelo;
    ui::DbEdit *EdNrSerie;
    ui::DbLookupCombo *CbCondicaoInicial;
    ui::DbLookupCombo *CbCondicaoFinalizada;
    ui::DbLookupCombo *CbPlanoContas;
    ui::DbLookupCombo *CbFilial;
    QRadioButton *CbSimples;
    QRadioButton *CbComFoto;
    QRadioButton *CbComFotoLateral;
    QPushButton *BtnGravar;
    QPushButton *BtnCancelar;

    void BtnGravarClick();
    void BtnCancelarClick();

    void reject() override;
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
    void readPesquisa();
    void writePesquisa(const QString &value);
    /// After a refused save: the box of the first term left blank.
    void focusBlankTerm();

    TDmAssistencia &m_dm;
    QHash<QString, ui::DbEdit *> m_termEdits; // by settings column
    ui::FieldLink *m_pesquisa;
    QButtonGroup *m_pesquisaGroup;
    bool m_closing = false;
};
