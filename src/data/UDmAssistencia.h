#pragma once

#include "platform/fb/Attachment.h"
#include "platform/money/Currency.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace data { class Dataset; class DataSource; }
namespace fb { class Transaction; }
namespace sys { class IniFile; }

/// The main data module: the connection, its three transactions and one dataset
/// per table the service desk edits, with the rules that fill defaults, follow the
/// current order, write every change through and keep totals and stock right.
///
/// Datasets exist from construction on so forms can bind to them at once; they
/// get their transaction when the module connects. A module without connection
/// is a normal state (the start-up goes on after a failed connection): the
/// transaction accessors and the operations then throw fb::Error.
class TDmAssistencia : public QObject
{
    Q_OBJECT

public:
    explicit TDmAssistencia(QObject *parent = nullptr);
    ~TDmAssistencia() override;

    /// Forms the database path from the INI's "Dados" section and connects.
    /// Throws sys::FileError when the INI cannot be read, fb::Error naming the
    /// database and the INI before the database's text; the module stays
    /// unconnected.
    void connectFromIni(const sys::IniFile &ini);
    /// Connects, then opens QUsuarios and QConf. Throws fb::Error on failure.
    void connectTo(const fb::ConnectParams &params);
    /// Closes every dataset, dropping edits in progress, rolls back what was not
    /// committed and disconnects. Disconnects also when a dataset's handler throws
    /// while closing; that error is thrown afterwards.
    void disconnect();
    bool isConnected() const { return m_db != nullptr; }
    /// What the present connection was opened with: another connection to
    /// the same database opens the same way.
    const fb::ConnectParams &connectionParams() const { return m_connectParams; }

    fb::Attachment &DbAssistencia() const;
    fb::Transaction &TsAssistencia() const;
    fb::Transaction &TSCadSimples() const;
    fb::Transaction &TsTabSimples() const;

    // --- module settings (the one row of QConf) --------------------------------
    /// True when the settings row is open and there.
    bool temConfiguracao() const;
    /// A column of the settings row (CONFASSISTENCIA), null when there is no row
    /// or no such column. Reads the open row only, so it never throws.
    QVariant configuracao(const QString &column) const;

    // --- operations ---------------------------------------------------------
    /// Reopens the order's line list and totals.
    void AtualizaItensOs();
    /// Refreshes lines and totals, recomputes each technician's commission on the
    /// labour total only and sets OS.TOTAL to the grand total (order left in edit).
    void AtualizaTotaisOs();

    /// Called with (done, total) before the first line and after each line.
    using ProgressCallback = std::function<void(int done, int total)>;
    /// Takes the current order's part lines marked BAIXADO = "N" through
    /// SPALTERAESTOQUE and marks them "S"; other flags are left alone. Kinds "CO" and "CE" add
    /// stock, "VE" and "CS" remove it; any other kind throws before any change.
    /// All in one savepoint: when a line fails, stock and flags are as before,
    /// the order's earlier uncommitted work stays, and the line datasets reread.
    void BaixaEstoqueOs(const QString &tipoMovimento, const ProgressCallback &progress = {});

    /// Writes the cash-register entry of (movement, kind, form): the existing
    /// one is changed, else a new one is made on the current order's branch.
    /// A movement code that is not a whole number throws fb::Error.
    void LancaCaixa(const QString &descricao, const QString &tipoMov,
                    const QString &codMovimento, const QString &formaPgto,
                    money::Currency valor);

    /// Deletes the cash-register entry of (movement, kind, form), if there is one.
    void RetiraCaixa(const QString &tipoMov, const QString &codMovimento,
                     const QString &formaPgto);

    /// Opens QDadosOs and QDescricaoDadosOs on the order and runs the summary
    /// window hook (modal); both are closed again afterwards.
    void MostraDadosOs(int codOs);

    /// True when some order's description contains the text (as plain text,
    /// any letter case).
    bool PesquisaDescricao(const QString &texto);

    /// Reloads QOs as the single order with this code.
    void AbreOs(int codOs);
    /// The order's editor on an existing order: QOs reloaded as the single
    /// order with this code and put in edit. Throws fb::Error "O.S. … não
    /// encontrada" when no order has the code (another desk deleted it).
    void AbreOsEdicao(int codOs);
    /// The order's editor on a new order: QOs reloaded on no order, its lines
    /// and totals read again, and a new order appended (defaults of a new
    /// order, code from GEN_OS).
    void AbreNovaOs();
    /// Deletes the order with this code, if there is one, and commits
    /// (retaining) the main transaction.
    void ExcluiOs(int codOs);

    // --- hooks the window layer installs ------------------------------------
    /// Shows TFDadosOs modally over DsDadosOs / DsDescricaoDadosOs.
    void setShowOrderDataHook(std::function<void()> hook) { m_showOrderData = std::move(hook); }
    /// The logged user's employee code (CODFUNCIONARIO) for stock movements
    /// and sales; installed by the auxiliary module. Null when nobody is logged in.
    void setLoggedEmployeeProvider(std::function<QVariant()> provider)
    {
        m_loggedEmployee = std::move(provider);
    }
    /// The logged user's employee code; null when nobody is logged in (or the
    /// user has no employee).
    QVariant loggedEmployee() const { return m_loggedEmployee ? m_loggedEmployee() : QVariant(); }

    // --- catalogs (TSCadSimples) ---------------------------------------------
    data::Dataset *QEquipamentos = nullptr;
    data::Dataset *QMarcas = nullptr;
    data::Dataset *QModelo = nullptr;
    data::Dataset *QCondicao = nullptr;
    data::Dataset *QMaodeObra = nullptr;
    data::Dataset *QTiposDespesas = nullptr;
    data::Dataset *QProdutos = nullptr;
    data::Dataset *QPesquisaProd = nullptr;
    data::Dataset *QClientes = nullptr;
    data::Dataset *QFuncionarios = nullptr;
    data::Dataset *QUsuarios = nullptr;
    data::Dataset *QConf = nullptr;
    data::Dataset *QPlanosdeContas = nullptr;
    data::Dataset *QPlanosPgto = nullptr;
    data::Dataset *QDias = nullptr;
    data::Dataset *QFiliais = nullptr;

    // --- the order and its details (TsAssistencia) ----------------------------
    data::Dataset *QOs = nullptr;
    data::Dataset *QItensOs = nullptr;
    data::Dataset *QMoOs = nullptr;
    data::Dataset *QDespOs = nullptr;
    data::Dataset *QTecnicosOs = nullptr;
    data::Dataset *QDescricaoOs = nullptr;
    data::Dataset *QServicosMov = nullptr;
    data::Dataset *QSpitensOs = nullptr;
    data::Dataset *QTotalOs = nullptr;

    // --- the sales movement of a closing (TsAssistencia) ----------------------
    data::Dataset *QMovProd = nullptr;
    data::Dataset *QContasPagarReceber = nullptr;
    data::Dataset *QCliMov = nullptr;
    data::Dataset *QDadosMov = nullptr;
    data::Dataset *QtotalMov = nullptr;
    data::Dataset *QPessoaMov = nullptr;
    data::Dataset *QParcelas = nullptr;
    data::Dataset *QDinheiroMov = nullptr;
    data::Dataset *QChContas = nullptr;
    data::Dataset *QViewCheques = nullptr;
    data::Dataset *QCheques = nullptr;
    data::Dataset *QCxMov = nullptr;
    data::Dataset *QGeraNrBoleto = nullptr;
    data::Dataset *QConverteMoeda = nullptr;
    data::Dataset *QPesquisaDescricao = nullptr;

    // --- order summary window ---------------------------------------------------
    data::Dataset *QDadosOs = nullptr;
    data::Dataset *QDescricaoDadosOs = nullptr;

    // --- data sources (one per dataset, "Ds" + the dataset's name without "Q") --
    data::DataSource *DsEquipamentos = nullptr;
    data::DataSource *DsMarcas = nullptr;
    data::DataSource *DsModelo = nullptr;
    data::DataSource *DsCondicao = nullptr;
    data::DataSource *DsMaodeObra = nullptr;
    data::DataSource *DsTiposDespesas = nullptr;
    data::DataSource *DsProdutos = nullptr;
    data::DataSource *DsPesquisaProd = nullptr;
    data::DataSource *DsClientes = nullptr;
    data::DataSource *DsFuncionarios = nullptr;
    data::DataSource *DsUsuarios = nullptr;
    data::DataSource *DsConf = nullptr;
    data::DataSource *DsPlanosdeContas = nullptr;
    data::DataSource *DsPlanosPgto = nullptr;
    data::DataSource *DsDias = nullptr;
    data::DataSource *DsFiliais = nullptr;
    data::DataSource *DsOs = nullptr;
    data::DataSource *DsItensOs = nullptr;
    data::DataSource *DsMoOs = nullptr;
    data::DataSource *DsDespOs = nullptr;
    data::DataSource *DsTecnicosOs = nullptr;
    data::DataSource *DsDescricaoOs = nullptr;
    data::DataSource *DsServicosMov = nullptr;
    data::DataSource *DsSpitensOs = nullptr;
    data::DataSource *DsTotalOs = nullptr;
    data::DataSource *DsMovProd = nullptr;
    data::DataSource *DsContasPagarReceber = nullptr;
    data::DataSource *DsCliMov = nullptr;
    data::DataSource *DsDadosMov = nullptr;
    data::DataSource *DstotalMov = nullptr;
    data::DataSource *DsPessoaMov = nullptr;
    data::DataSource *DsParcelas = nullptr;
    data::DataSource *DsDinheiroMov = nullptr;
    data::DataSource *DsChContas = nullptr;
    data::DataSource *DsViewCheques = nullptr;
    data::DataSource *DsCheques = nullptr;
    data::DataSource *DsCxMov = nullptr;
    data::DataSource *DsGeraNrBoleto = nullptr;
    data::DataSource *DsConverteMoeda = nullptr;
    data::DataSource *DsPesquisaDescricao = nullptr;
    data::DataSource *DsDadosOs = nullptr;
    data::DataSource *DsDescricaoDadosOs = nullptr;

    /// Every dataset of the module, in creation order.
    const QList<data::Dataset *> &datasets() const { return m_datasets; }

Q_SIGNALS:
    /// The connection and the transactions are ready.
    void connected();
    /// The transactions are about to go: statements on them must be dropped.
    void aboutToDisconnect();

private:
    void createCatalogs();
    void createOrder();
    void createMovement();
    void createSummary();
    void installOrderRules();
    void installMovementRules();
    data::Dataset *makeDataset(const QString &name, data::DataSource **source);
    void requireConnection() const;
    QVariant currentOrderValue(const QString &field) const;
    void openOrder(const QVariant &codOs);
    /// Reopens QCxMov on the entry of (movement, kind, form); returns the movement.
    int openCashEntry(const QString &tipoMov, const QString &codMovimento,
                      const QString &formaPgto);

    std::unique_ptr<fb::Attachment> m_db;
    fb::ConnectParams m_connectParams;
    std::unique_ptr<fb::Transaction> m_tsAssistencia;
    std::unique_ptr<fb::Transaction> m_tsCadSimples;
    std::unique_ptr<fb::Transaction> m_tsTabSimples;
    QList<data::Dataset *> m_datasets;
    QList<data::Dataset *> m_mainDatasets;    // on TsAssistencia
    QList<data::Dataset *> m_catalogDatasets; // on TSCadSimples
    std::function<void()> m_showOrderData;
    std::function<QVariant()> m_loggedEmployee;
};
