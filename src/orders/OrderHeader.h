#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TDmAssistencia;
class TDmAuxiliar;

namespace data { class DataSource; }
namespace ui {
class DbCheckBox;
class DbDateEdit;
class DbEdit;
class DbLabel;
class DbLookupCombo;
class DbTimeEdit;
}

/// The header of the order editor: dates and times, customer, requester,
/// equipment, brand, model and serial number (labelled with the shop's
/// terms), branch, condition, defect and the closed flag, bound to the order.
/// The buttons beside the fields are the editor's commands; it connects them.
class OrderHeader : public QWidget
{
    Q_OBJECT

public:
    OrderHeader(TDmAssistencia &dm, TDmAuxiliar &aux, data::DataSource *order,
                QWidget *parent = nullptr);

    /// Labels from the module settings (EQUIPAMENTO, MARCA, MODELO, NRSERIE).
    void applyTerms();
    void setCustomerName(const QString &name);

    ui::DbLabel *lbCodigo;
    ui::DbDateEdit *edDataAbertura;
    ui::DbTimeEdit *edHoraAbertura;
    ui::DbTimeEdit *edHoraInicio;
    QLineEdit *edCliente;
    QPushButton *btnPesquisaCliente;
    QPushButton *btnAtualizaClientes;
    ui::DbEdit *edSolicitante;
    ui::DbLookupCombo *cbFilial;
    ui::DbLookupCombo *cbEquipamento;
    QToolButton *btnEquipamentos;
    ui::DbLookupCombo *cbMarca;
    QToolButton *btnMarcas;
    ui::DbLookupCombo *cbModelo;
    QToolButton *btnModelos;
    ui::DbEdit *edNrSerie;
    QPushButton *btnGerarNrSerie;
    ui::DbLookupCombo *cbCondicao;
    QToolButton *btnCondicoes;
    ui::DbLookupCombo *cbDefeito;
    QPushButton *btnDefeitos;
    ui::DbDateEdit *edDataFechamento;
    ui::DbTimeEdit *edHoraFechamento;
    ui::DbCheckBox *cbFinalizada;

private:
    TDmAssistencia &m_dm;
    QLabel *m_lbEquipamento;
    QLabel *m_lbMarca;
    QLabel *m_lbModelo;
    QLabel *m_lbNrSerie;
};
