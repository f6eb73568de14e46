#pragma once

#include "orders/OrderCommands.h"
#include "orders/OrderSearch.h"
#include "platform/ui/MainFormBase.h"

#include <QPointer>

#include <functional>
#include <optional>

class ActionDock;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class TDmAssistencia;
class TDmAuxiliar;
class TFDadosAdicCli;

namespace data { class DataSource; class Dataset; }
namespace ui { class DbGrid; }

/// The service-order browser, the program's main window: the orders of the
/// customers in good standing, filtered by code, customer, requester,
/// condition, serial number, description text or opening date, and the way
/// into the order's editor, its closing or reopening (OrderCommands), its
/// summary, the customer's additional data and the product search. Closing it
/// ends the program; F10 shows the menu window and the monitoring window comes
/// up with it.
class TFPesqOs : public ui::MainFormBase
{
    Q_OBJECT

public:
    TFPesqOs(TDmAssistencia &dm, TDmAuxiliar &aux, QWidget *parent = nullptr);
    ~TFPesqOs() override;

    /// The rows of the open orders read when the list opens at its end.
    static constexpr int kRowsAtEnd = 40;
    /// The rows the list reads at a time as it scrolls.
    static constexpr int kRowsPerFetch = 50;

    // --- the shell -------------------------------------------------------------
    void setMenuWindow(QWidget *menu) { m_menu = menu; }
    /// Shows the monitoring window (the menu window owns it) just after each
    /// show with a connection.
    void setShowMonitoringHook(std::function<void()> hook) { m_showMonitoring = std::move(hook); }
    /// Shows the menu window (F10).
    void MostraMenu();
    /// F12, or a double click on the heading: the window fills the screen, or
    /// goes back to its size; it keeps no frame either way.
    void MaximizaRestaura();
    /// The size the list first opens at on a screen of \a area.
    static QSize comfortableSize(const QRect &area);

    void setVisible(bool visible) override;

    // --- searches ----------------------------------------------------------------
    /// Reopens the list on the filter, on its first row; focuses the list when
    /// it has rows. A failed search shows the database's text and keeps the
    /// list as it was.
    void Pesquisa(const orders::OrderFilter &filter);
    /// The open orders, on the last one (read from the end).
    void PesquisaInicial();
    /// The orders of one customer (the customer filter).
    void PesquisaCliente(int codCliente);
    const orders::OrderFilter &filtroAtual() const { return m_filter; }

    void EdCodigoEnter();
    void BtnSolicitanteClick();
    void BtnNrSerieClick();
    /// "Cliente F8": the customer lookup, then that customer's orders.
    void BtnClienteClick();
    void BtnCondicaoClick();
    void BtnObsClick();
    void MnPorDataAberturaClick();
    void MnPorPeriodoAberturaClick();

    // --- commands -------------------------------------------------------------
    void MnInformacoesClick();
    void MnExcluirClick();
    void MnPesquisaProdutosClick();
    void BtnConfigGradeClick();
    void MnAtualizarGradeClick();
    /// Enter or double click on a row: a closed order opens its summary, an
    /// open one "Alterar".
    void GridRecordActivated();

    /// Puts the main module's QOs on a new order (no code) or on the order
    /// with the code in edit, remembers its code, runs \a editor, reopens the
    /// list and goes to the remembered order.
    void EditaOs(std::optional<int> codOs, const std::function<void()> &editor);
    /// The order code remembered around the editor.
    int codOsAtual() const { return m_codOs; }
    /// Reopens the list with its current filter.
    void ReabreLista();
    /// Goes to the order in the list; false when it is not there.
    bool LocalizaOs(int codOs);
    /// Reopens the list and goes to the order; the list has the focus when it
    /// is not empty.
    void ReabreNaOs(int codOs);
    /// A column of the list's current row; null when the list is closed or empty.
    QVariant currentValue(const QString &field) const;

    QString originalLayoutPath() const;
    QString userLayoutPath() const;

    data::Dataset *QPesqOS;
    data::DataSource *DsPesqOS;
    data::Dataset *QDAdosAdic;
    data::DataSource *DsDAdosAdic;

    QLineEdit *EdCodigo;
    QPushButton *BtnSolicitante;
    QPushButton *BtnNrSerie;
    QPushButton *BtnCliente;
    QPushButton *BtnCondicao;
    QPushButton *BtnObs;
    QToolButton *BtnConfigGrade;
    ui::DbGrid *Grid;
    ActionDock *Dock;
    QMenu *PopupMenu;
    QMenu *MenuGrade;
    TFDadosAdicCli *informacoes() const;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    /// Centred on its screen.
    std::optional<QPoint> defaultPosition() const override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createDatasets();
    void createControls();
    QWidget *createFilterRow(QWidget *parent);
    void buildPopupMenu();
    void bindKeys();
    void setUpGrid();
    void useConnection(bool connected);
    void runSearch(const std::function<void()> &search, const orders::OrderFilter &filter,
                   bool atEnd);
    void FormShow();
    void showMonitoringWindow();
    /// The status line names the keys, the serial number by the shop's term.
    void showKeys();
    QString serialNumberTerm() const;

    TDmAssistencia &m_dm;
    TDmAuxiliar &m_aux;
    OrderCommands m_commands;
    orders::OrderFilter m_filter;
    bool m_atEnd = false;
    bool m_monitoringPending = false;
    int m_codOs = 0;
    QPointer<QWidget> m_menu;
    std::function<void()> m_showMonitoring;
    QPointer<TFDadosAdicCli> m_informacoes;
    QWidget *m_heading = nullptr;
};
