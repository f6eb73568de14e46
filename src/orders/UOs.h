#pragma once

#include "orders/OrderEditing.h"
#include "orders/OrderLines.h"

#include "platform/ui/FormBase.h"

#include <QVariant>

class OrderHeader;
class OrderLinesArea;
class QMenuBar;
class QPushButton;
class TDmAssistencia;
class TDmAuxiliar;

namespace data { class DataSource; class Dataset; }
namespace ui { class DbGrid; class DbLabel; class DbMemo; }

/// "Ordem de Serviço": the editor of one order, opened modally by the browser
/// on QOs in insert (a new order) or edit. The header, the lines (parts,
/// labour, expenses) with their dialogs, the technicians edited in place, the
/// description, the totals; F6 saves and closes, F7 (or Esc) cancels after
/// the question. All the order's work is one transaction: see OrderEditing.
class TFOs : public ui::FormBase
{
    Q_OBJECT

public:
    TFOs(TDmAssistencia &dm, TDmAuxiliar &aux, QWidget *parent = nullptr);

    static QString cancelQuestion() { return QStringLiteral("Cancelar Operação?"); }
    static QString noCalculator()
    {
        return QStringLiteral("Nenhuma calculadora está instalada neste computador.");
    }

    OrderHeader *header() const { return m_header; }
    ui::DbGrid *gridItens() const { return m_gridItens; }
    ui::DbGrid *gridTecnicos() const { return m_gridTecnicos; }
    ui::DbMemo *memoDescricao() const { return m_memo; }
    QMenuBar *menu() const { return m_menu; }
    QPushButton *btnGravar() const { return m_gravar; }
    QPushButton *btnCancelar() const { return m_cancelar; }
    QPushButton *btnAtualizaEstoque() const { return m_atualizaEstoque; }
    QPushButton *btnFaturar() const { return m_faturar; }
    QPushButton *btnRecalcular() const { return m_recalcular; }

    /// "Gravar": saves the order and closes the editor; false (editor still
    /// open, everything typed kept) when the database refused. The closing of
    /// an order ends with it.
    bool Gravar();
    /// "Cancelar": after the question, undoes the order's work and closes.
    void BtnCancelarClick();
    /// "Faturar": after the right to close orders, the closing of the order
    /// through the billing windows, ending with "Gravar". Declined, refused or
    /// cancelled, the order stays in edit as it was typed.
    void BtnFaturarClick();

    void BtnPesquisaClienteClick();
    void BtnAtualizaClientesClick();
    void BtnGerarNrSerieClick();
    void BtnAtualizaEstoqueClick();
    void BtnRecalcularClick();
    void AtualizaListas();
    void Calculadora();

    void AdicionarProduto();
    void AdicionarMaoDeObra();
    void AdicionarDespesa();
    void AlterarItem();
    void ExcluirItem();
    void ExcluirTecnico();

    void reject() override;

protected:
    bool formKeyPress(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *createLinesArea();
    QWidget *createTotals();
    void createMenu();
    void connectHeader();

    template <typename EditForm>
    void newCatalogEntry(data::Dataset *catalog, const QString &orderField);
    /// False (the reason shown) when the order's lines may not change now.
    bool linesMayChange();
    void addLine(OrderLines::Kind kind);
    void runLineDialog(OrderLines::Kind kind, const QString &descricao);
    void recalculate();
    void showCustomerName(bool force = false);
    void onFocusChanged(QWidget *now);
    void openTechnicianNameAtOnce();
    bool focusIn(QWidget *area) const;

    TDmAssistencia &m_dm;
    TDmAuxiliar &m_aux;
    OrderEditing m_editing;
    OrderLines m_lines;
    data::DataSource *m_order;
    data::DataSource *m_description;
    QMenuBar *m_menu = nullptr;
    OrderHeader *m_header;
    OrderLinesArea *m_area = nullptr;
    ui::DbGrid *m_gridItens = nullptr;
    ui::DbGrid *m_gridTecnicos = nullptr;
    ui::DbMemo *m_memo = nullptr;
    QPushButton *m_recalcular = nullptr;
    QPushButton *m_atualizaEstoque;
    QPushButton *m_faturar;
    QPushButton *m_gravar;
    QPushButton *m_cancelar;
    QVariant m_shownCustomer;
};
