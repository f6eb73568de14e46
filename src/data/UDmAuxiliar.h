#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>

namespace data { class Dataset; class DataSource; }

class TDmAssistencia;

/// The auxiliary data module: workstation row, current user and access checks,
/// simple lookup lists, report lists, customer and product searches and the
/// open-order checks. It has no connection of its own: its datasets run on the
/// main module's connection and transactions, given when the main module is
/// connected (setUp() runs again on every call and after a reconnection).
///
/// Person-typed values always travel as bound parameters; only the fixed
/// condition and ordering texts of the application's own code join the
/// statements.
class TDmAuxiliar : public QObject
{
    Q_OBJECT

public:
    explicit TDmAuxiliar(TDmAssistencia &main, QObject *parent = nullptr);
    ~TDmAuxiliar() override;

    /// Gives every dataset its transaction of the main module (call after the
    /// main module connected; the operations call it themselves).
    void setUp();

    // --- workstation and user ---------------------------------------------------
    /// Finds this computer's row by its host name (its first 30 characters,
    /// what the row holds) and selects its bound user; without a row or a
    /// bound user, all users are listed and the first stands as the current user.
    void RegistraEstacao();
    void RegistraEstacao(const QString &nomePc);
    /// True when the workstation row exists with ONLINE "N" and USUARIOS has rows.
    bool LoginNecessario();

    /// Reloads QUsuarioLogado with every user.
    void SelecionaUsuario();
    /// Reloads QUsuarioLogado with the users whose column equals the value.
    /// Only "CODUSUARIO" and "LOGIN" are accepted (fb::Error otherwise).
    void SelecionaUsuario(const QString &coluna, const QVariant &valor);
    /// Reloads QUsuarioLogado with its current filter.
    void RecarregaUsuario();

    bool temUsuarioLogado();
    QVariant codUsuarioLogado();
    QVariant codFuncionarioLogado();

    /// True when the current user may do \a acao on \a tabela; with nobody
    /// logged in, true without asking the database. A refusal with
    /// \a mostraMensagem runs the message hook with
    /// "Usuário não autorizado a  (<acao>)  (<tabela>)".
    bool VerificaAcesso(const QString &tabela, const QString &acao, bool mostraMensagem = true);

    // --- simple lists and reports --------------------------------------------------
    /// QTabelasSimples of one kind: the kind is bound; \a condicao is a fixed
    /// line of the caller's code ("AND ...", may be empty) whose own
    /// parameters come in \a params.
    void AbreTabelaSimples(const QString &condicao, const QString &tipo,
                           const QVariantMap &params = {});
    /// Fills the list of the kind and runs the simple-table dialog hook.
    void MostraTabelaSimples(const QString &tipo, const QString &titulo);
    /// QRelatorios with the reports of one family.
    void AbreRelatorios(const QString &tipo);

    // --- searches ---------------------------------------------------------------------
    /// Customer search cascade: empty text lists everyone; a 32-bit number is
    /// tried as the code, an 11- or 14-character text as CPF/CNPJ, then the text
    /// as the start of the name in any letter case. True when something is found.
    bool PesquisaClientes(const QString &texto);

    static constexpr const char *OrdemDescricao = "ORDER BY P.DESCRICAO";
    /// Reopens QPesquisaProdutos on SPPESQPRODVENDA for active products. The text,
    /// kind and branch are bound; \a ordem ("ORDER BY ...") and \a condicao
    /// ("AND ...") are fixed texts of the caller's code. Busy while it runs.
    /// True when it found something.
    bool PesquisaProduto(const QString &pesquisa, const QString &tipo,
                         const QVariant &codFilial, const QString &ordem = {},
                         const QString &condicao = {});
    /// The order lines' product-code lookup on QBuscaProduto: the code, then the
    /// bar code, then the reference, active products of the branch only.
    bool BuscaProduto(const QString &codigo, const QVariant &codFilial);
    /// Reopens QEstoqueConvertido for the product.
    void AbreEstoqueConvertido(const QVariant &codProduto);

    /// Reopens QLocOsPorCli; when the customer has open orders runs the notice
    /// hook. True when there were open orders.
    bool VerificaOsAbertaCliente(const QVariant &codCliente);

    // --- hooks the window layer installs ---------------------------------------------
    /// Called with true before and false after every long operation, also when
    /// it fails: the window layer shows the busy cursor.
    void setBusyHook(std::function<void(bool busy)> hook) { m_busy = std::move(hook); }
    /// Shows an access refusal (information box).
    void setMessageHook(std::function<void(const QString &)> hook) { m_message = std::move(hook); }
    /// Shows TFMostraOSClienteAberta modally over DsLocOsPorCli.
    void setOpenOrdersHook(std::function<void()> hook) { m_openOrders = std::move(hook); }
    /// Shows TFPesqTabSimples modally with the kind and the title.
    void setSimpleListHook(std::function<void(const QString &tipo, const QString &titulo)> hook)
    {
        m_simpleList = std::move(hook);
    }

    data::Dataset *QConfEstacao = nullptr;
    data::Dataset *QUsuarioLogado = nullptr;
    data::Dataset *QUsuarios = nullptr;
    data::Dataset *QVerificaAcesso = nullptr;
    data::Dataset *QOsSituacao = nullptr;
    data::Dataset *QLocOsPorCli = nullptr;
    data::Dataset *QTabelasSimples = nullptr;
    data::Dataset *QRelatorios = nullptr;
    data::Dataset *QLocClientes = nullptr;
    data::Dataset *QPesquisaProdutos = nullptr;
    data::Dataset *QBuscaProduto = nullptr;
    data::Dataset *QEstoqueConvertido = nullptr;

    data::DataSource *DsConfEstacao = nullptr;
    data::DataSource *DsUsuarioLogado = nullptr;
    data::DataSource *DsUsuarios = nullptr;
    data::DataSource *DsVerificaAcesso = nullptr;
    data::DataSource *DsOsSituacao = nullptr;
    data::DataSource *DsLocOsPorCli = nullptr;
    data::DataSource *DsTabelasSimples = nullptr;
    data::DataSource *DsRelatorios = nullptr;
    data::DataSource *DsLocClientes = nullptr;
    data::DataSource *DsPesquisaProdutos = nullptr;
    data::DataSource *DsBuscaProduto = nullptr;
    data::DataSource *DsEstoqueConvertido = nullptr;

    TDmAssistencia &main() const { return m_main; }
    /// Every dataset of the module, in creation order.
    const QList<data::Dataset *> &datasets() const { return m_datasets; }

private:
    data::Dataset *makeDataset(const QString &name, data::DataSource **source);
    /// Takes every dataset off its transaction; never throws.
    void detach();
    /// QLocClientes on the listed statuses, with \a conditions, in \a order;
    /// true when it found anyone.
    bool openClients(const QStringList &conditions, const QString &order,
                     const QVariantMap &params = {});
    /// QLocClientes on the names that begin with \a nome (upper case) in any
    /// letter case, every name when it is empty, in NOME order.
    bool searchClientsByName(const QString &nome);
    bool searchClientsByDocument(const QString &cpfCnpj);
    /// Customers sharing one CPF/CNPJ that the lookup lists (the same person
    /// registered twice, a company's branches).
    static constexpr int kMaxSameDocument = 200;
    bool searchProduct(data::Dataset &dataset, const QString &pesquisa, const QString &tipo,
                       const QVariant &codFilial, const QString &ordem,
                       const QString &condicao);

    TDmAssistencia &m_main;
    QList<data::Dataset *> m_datasets;
    QList<data::Dataset *> m_mainDatasets;    // on TsAssistencia
    QList<data::Dataset *> m_catalogDatasets; // on TSCadSimples
    QString m_userColumn;
    QVariant m_userValue;
    std::function<void(bool)> m_busy;
    std::function<void(const QString &)> m_message;
    std::function<void()> m_openOrders;
    std::function<void(const QString &, const QString &)> m_simpleList;
};
