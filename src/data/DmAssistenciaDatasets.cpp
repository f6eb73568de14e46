// The datasets of the main data module: their text, writing statements,
// generators, master links, insert defaults and value suggestions.

#include "data/UDmAssistencia.h"

#include "data/DeskConflicts.h"
#include "data/EntryRules.h"
#include "data/FieldRules.h"
#include "data/InstallmentDocument.h"
#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"

#include <QDate>
#include <QTime>

#include <memory>

using data::Dataset;

namespace {

// Latin-1 maps each byte to one character, which suits the ASCII names and SQL given here.
// Accented labels go through QString::fromUtf8 instead, where "ó" is two bytes that must become
// one letter.
QString S(const char *text)
{
    return QString::fromLatin1(text);
}

// "CODMO DESCRICAO VALOR" becomes three names. Skipping empty parts keeps a doubled or trailing
// blank in a joined literal from yielding a nameless column.
QStringList columns(const char *list)
{
    return S(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

/// Makes \a dataset write \a table through statements over \a columnList, the
/// first column being the key, which takes its value from \a generator.
void writes(Dataset &dataset, const char *table, const char *columnList,
            const char *generator = nullptr)
{
    // The list must hold at least one name, since first() has no value to give on an empty list.
    const QStringList all = columns(columnList);
    dataset.setUpdateSql(data::UpdateSql::forTable(S(table), {all.first()}, all));
    dataset.setCachedUpdates(true);
    dataset.setWriteThrough(true);
    // Without a generator the key has to come from elsewhere: the new-record handlers copy CODOS
    // into DESCRICAOOS and CODMOVIMENTO into CLIENTEMOVIMENTO and DADOSMOVIMENTO.
    if (generator)
        dataset.setGenerator(all.first(), S(generator));
}

/// The value of a field on the current row of \a source, opening it when
/// needed; null when it is empty or unusable.
QVariant currentValue(Dataset *source, const QString &fieldName)
{
    // Tested before open(), so a source without a transaction gives a null instead of an attempt
    // to read.
    if (!source->transaction())
        return {};
    if (!source->isOpen())
        source->open();
    if (source->isEmpty())
        return {};
    // A column the source does not have also ends as a null, so a misspelt name shows up as an
    // empty value and not as an error.
    const data::Field *field = source->findField(fieldName);
    return field ? field->value() : QVariant();
}

/// Runs \a handler when \a fieldName of \a dataset changes. Field handlers
/// follow the field through reopenings, so they are attached at the first open.
void onFieldChange(Dataset &dataset, const QString &fieldName,
                   std::function<void(data::Field &)> handler)
{
    // The flag lives on the heap because the handler is copied when it is stored, and every copy
    // has to see the same flag. Without it each reopening would attach the handler once more.
    auto attached = std::make_shared<bool>(false);
    dataset.afterOpen([attached, fieldName, handler](Dataset &opened) {
        if (*attached)
            return;
        // The flag is raised only once the field is found, so an open whose result lacks the
        // column leaves the next open free to try again.
        if (data::Field *field = opened.findField(fieldName)) {
            field->onChange(handler);
            *attached = true;
        }
    });
}

/// Copies \a resultField of the \a catalog row whose \a keyField equals the
/// changed key into \a target of the changed record.
void suggestFrom(Dataset &dataset, const QString &keyField, Dataset *catalog,
                 const QString &resultField, const QString &target)
{
    // Everything is captured by value because the handler outlives this call. The catalog pointer
    // is taken as it stands now, so the catalog must exist before suggestFrom() is called.
    onFieldChange(dataset, keyField, [catalog, keyField, resultField, target](data::Field &key) {
        // Clearing the key leaves the target as it was.
        if (key.isNull() || !catalog->transaction())
            return;
        if (!catalog->isOpen())
            catalog->open();
        // The value is read from the row locate() stops on, so the catalog's current row moves as
        // a side effect. A key the catalog does not hold leaves the target alone.
        if (catalog->locate(keyField, key.value())) {
            const QVariant suggestion = catalog->fieldByName(resultField)->value();
            // Replaces whatever the target held, including an amount typed before the key was
            // changed.
            key.dataset().fieldByName(target)->setValue(suggestion);
        }
    });
}

} // namespace

// Creates a dataset and the data source that serves it, both handed this module as parent, and
// stores the source through \a source. The source's name swaps the first letter for "Ds": "QOs"
// gives "DsOs" and "QtotalMov" gives "DstotalMov". The caller still has to store the returned
// dataset in its own member.
Dataset *TDmAssistencia::makeDataset(const QString &name, data::DataSource **source)
{
    auto *dataset = new Dataset(name, nullptr, this);
    // Installed at creation, so the format rules are hooked to the open event ahead of the
    // handlers that the create and install methods add later.
    fieldrules::install(*dataset);
    m_datasets << dataset;
    *source = new data::DataSource(dataset, this);
    (*source)->setObjectName(QStringLiteral("Ds") + name.mid(1));
    return dataset;
}

// Builds the lookup tables from one list. It has to run before createOrder(), which passes
// QFuncionarios to a lookup field, and before installOrderRules(), which passes QMaodeObra and
// QFuncionarios to suggestFrom(): both take the pointers as they are at that moment.
void TDmAssistencia::createCatalogs()
{
    struct Catalog
    {
        // The address of the module's member, not its value, because the member is filled only
        // inside the loop.
        Dataset **dataset;
        data::DataSource **source;
        const char *name;
        const char *select;
        // Null leaves the rows in the order the database returns them.
        const char *order;
        // Null makes the dataset a reader only: writes() is skipped, and columns and generator are
        // then not looked at.
        const char *table;
        const char *columns;
        const char *generator;
    };
    // The first name in each column list must be the table's key, because writes() uses it both to
    // find the row and to receive the generator's value. QProdutos and QPesquisaProd read the same
    // table but keep separate current rows, and only the first can write.
    const Catalog catalogs[] = {
        {&QEquipamentos, &DsEquipamentos, "QEquipamentos", "SELECT * FROM EQUIPAMENTOS",
         "ORDER BY DESCRICAO", "EQUIPAMENTOS", "CODEQUIPAMENTO DESCRICAO", "GEN_EQUIPAMENTOS"},
        {&QMarcas, &DsMarcas, "QMarcas", "SELECT * FROM MARCA", "ORDER BY DESCRICAO", "MARCA",
         "CODMARCA DESCRICAO", "GEN_MARCA"},
        {&QModelo, &DsModelo, "QModelo", "SELECT * FROM MODELO", "ORDER BY DESCRICAO", "MODELO",
         "CODMODELO DESCRICAO", "GEN_MODELO"},
        {&QCondicao, &DsCondicao, "QCondicao", "SELECT * FROM CONDICAO", "ORDER BY DESCRICAO",
         "CONDICAO", "CODCONDICAO DESCRICAO", "GEN_CONDICAO"},
        {&QMaodeObra, &DsMaodeObra, "QMaodeObra", "SELECT * FROM MAODEOBRA",
         "ORDER BY DESCRICAO", "MAODEOBRA", "CODMO DESCRICAO VALOR", "GEN_MAODEOBRA"},
        {&QTiposDespesas, &DsTiposDespesas, "QTiposDespesas", "SELECT * FROM TIPODESPESA",
         "ORDER BY DESCRICAO", "TIPODESPESA", "CODTIPODESPESA DESCRICAO", "GEN_TIPODESPESA"},
        {&QProdutos, &DsProdutos, "QProdutos", "SELECT * FROM PRODUTOS", "ORDER BY DESCRICAO",
         "PRODUTOS",
         "CODPRODUTO CODTRIBUTACAO CODMOEDA CODFABRICANTE CODUNIDADE CODGRUPO DESCRICAO "
         "CODBARRAS PRECOCUSTO ACRESCIMO PRECOVENDA ESTOQUEMINIMO PESOLIQUIDO PESOBRUTO "
         "COMISSAO TIPO STATUS PRECOCOMPRA REFERENCIA",
         "GEN_PRODUTOS"},
        {&QPesquisaProd, &DsPesquisaProd, "QPesquisaProd", "SELECT * FROM PRODUTOS",
         "ORDER BY DESCRICAO", nullptr, nullptr, nullptr},
        {&QClientes, &DsClientes, "QClientes", "SELECT * FROM CLIENTES WHERE STATUS='A'",
         "ORDER BY NOME", "CLIENTES",
         "CODCLIENTE TIPO NOME DATACADASTRO CODSITUACAO STATUS LIMITE", "GEN_CLIENTES"},
        {&QFuncionarios, &DsFuncionarios, "QFuncionarios", "SELECT * FROM FUNCIONARIOS",
         "ORDER BY NOME", "FUNCIONARIOS",
         "CODFUNCIONARIO CODCIDADE CODCARGOINICIAL CADCARGOATUAL CODDEPARTAMENTO NOME "
         "DATAADMISSAO CTPS RG CPF ENDERECO NR BAIRRO COMPLEMENTO CEP DESCONTOMAX COMISSAO",
         "GEN_FUNCIONARIOS"},
        {&QUsuarios, &DsUsuarios, "QUsuarios", "SELECT * FROM USUARIOS", nullptr, nullptr,
         nullptr, nullptr},
        {&QConf, &DsConf, "QConf", "SELECT * FROM CONFASSISTENCIA", nullptr, "CONFASSISTENCIA",
         "CODCONF CONDICAOINICIAL CONDICAOFINALIZADA EQUIPAMENTO MARCA MODELO NRSERIE "
         "CODIGOCONTABIL CODFILIAL PESQUISAPROD",
         "GEN_CONFASSISTENCIA"},
        {&QPlanosdeContas, &DsPlanosdeContas, "QPlanosdeContas",
         "SELECT * FROM PLANOSDECONTAS WHERE TIPO ='P' AND FINANCEIRO='E'", "ORDER BY DESCRICAO",
         nullptr, nullptr, nullptr},
        {&QPlanosPgto, &DsPlanosPgto, "QPlanosPgto",
         "SELECT * FROM PLANOSPAGAMENTO WHERE STATUS='A'", "ORDER BY DESCRICAO", nullptr,
         nullptr, nullptr},
        {&QDias, &DsDias, "QDias", "SELECT * FROM DIAS WHERE CODPLANOPGTO=:CODPLANOPGTO", nullptr,
         nullptr, nullptr, nullptr},
        {&QFiliais, &DsFiliais, "QFiliais", "select * from FILIAIS", nullptr, nullptr, nullptr,
         nullptr},
    };
    for (const Catalog &c : catalogs) {
        Dataset *dataset = makeDataset(S(c.name), c.source);
        *c.dataset = dataset;
        // The ORDER BY stays a line of its own, so a catalog's text has one or two lines.
        QStringList sql{S(c.select)};
        if (c.order)
            sql << S(c.order);
        dataset->setSql(sql);
        if (c.table)
            writes(*dataset, c.table, c.columns, c.generator);
        m_catalogDatasets << dataset;
    }
    // Has to follow the loop: the braces copy the member pointers, which are set only there.
    for (Dataset *catalog : {QEquipamentos, QMarcas, QModelo, QCondicao, QMaodeObra})
        catalog->beforePost(entryrules::requireDescription);
    QConf->beforePost(entryrules::requireShopTerms);
    // The days listed are those of the payment plan that DsPlanosPgto stands on. QPlanosPgto comes
    // before QDias in the list, but the link could be made only once the loop had created both.
    QDias->setMasterSource(DsPlanosPgto);
    // ACRESCIMO is not among the names numericFormat() treats as percentages, so by name alone it
    // would show as money. It is set per dataset because the name is not always a rate: QDadosMov
    // has an ACRESCIMO too, and gets no such format.
    QProdutos->setFieldFormat(QStringLiteral("ACRESCIMO"), fieldrules::PercentFormat);
    QPlanosPgto->setFieldFormat(QStringLiteral("ACRESCIMO"), fieldrules::PercentFormat);
}

// Builds the order and everything that hangs on it. QOs is the head, and the others follow its
// current row through DsOs, so moving QOs to another order moves them all. Runs after
// createCatalogs() and before createMovement(), which needs DsServicosMov.
void TDmAssistencia::createOrder()
{
    QOs = makeDataset(QStringLiteral("QOs"), &DsOs);
    QOs->setSql({QStringLiteral("SELECT * FROM OS")});
    // The statements cover just these columns, so a column added to OS must be named here too
    // before a change to it can be saved.
    writes(*QOs, "OS",
           "CODOS CODCLIENTE CODCONDICAO CODEQUIPAMENTO CODMARCA DATAABERTURA HORAABERTURA "
           "DATAFECHAMENTO NRSERIE FINALIZADA TOTAL CODMODELO SOLICITANTE CODFILIAL CODDEFEITO "
           "CODEMPRESA CODENDERECOCLI HORAFECHAMENTO HORAINICIO",
           "GEN_OS");

    struct Detail
    {
        Dataset **dataset;
        data::DataSource **source;
        const char *name;
        // Used twice, for the SELECT and for the writing statements, so a detail always writes the
        // table it reads.
        const char *table;
        const char *columns;
        const char *generator;
    };
    // DESCRICAOOS has the order's own code as its key and no generator, so its statements address
    // one description per order. The other five have a key of their own and hold CODOS as a plain
    // column.
    const Detail details[] = {
        {&QItensOs, &DsItensOs, "QItensOs", "ITENSOS",
         "CODITENSOS CODOS CODPRODUTO VALOR QTD COMISSAO BAIXADO CODUNIDADE", "GEN_ITENSOS"},
        {&QMoOs, &DsMoOs, "QMoOs", "MOOS", "CODMOOS CODOS CODMO VALOR", "GEN_MOOS"},
        {&QDespOs, &DsDespOs, "QDespOs", "DESPESASOS", "CODDESPESAOS CODTIPODESPESA CODOS VALOR",
         "GEN_DESPESASOS"},
        {&QTecnicosOs, &DsTecnicosOs, "QTecnicosOs", "TECNICOSOS",
         "CODTECNICOSOS CODFUNCIONARIO CODOS COMISSAO TOTALCOMISSAO", "GEN_TECNICOSOS"},
        {&QDescricaoOs, &DsDescricaoOs, "QDescricaoOs", "DESCRICAOOS", "CODOS DESCRICAO",
         nullptr},
        {&QServicosMov, &DsServicosMov, "QServicosMov", "SERVICOS",
         "CODSERVICO CODMOVIMENTO CODOS TOTAL", "GEN_SERVICOS"},
    };
    for (const Detail &d : details) {
        Dataset *dataset = makeDataset(S(d.name), d.source);
        *d.dataset = dataset;
        // For QMoOs this gives "SELECT * FROM MOOS" and "WHERE CODOS=:CODOS". Each detail table
        // therefore needs a column named CODOS.
        dataset->setSql({QStringLiteral("SELECT * FROM %1").arg(S(d.table)),
                         QStringLiteral("WHERE CODOS=:CODOS")});
        writes(*dataset, d.table, d.columns, d.generator);
        dataset->setMasterSource(DsOs);
    }
    // Another desk's unsaved change of the order or of its lines is a change
    // of the order as the clerk sees it.
    for (Dataset *part : {QOs, QItensOs, QMoOs, QDespOs, QTecnicosOs, QDescricaoOs, QServicosMov})
        part->setConflictText(orderInUseText());
    // Shows the NOME of the QFuncionarios row whose CODFUNCIONARIO equals the one on the line.
    // LKTECNICO is not in the column list given to writes(), so only the code is stored.
    QTecnicosOs->addLookupField(QStringLiteral("LKTECNICO"), QString::fromUtf8("Técnico"), 40,
                                {QStringLiteral("CODFUNCIONARIO"), QFuncionarios,
                                 QStringLiteral("CODFUNCIONARIO"), QStringLiteral("NOME")});

    // This dataset and QTotalOs select from stored procedures that take the order's code. They get
    // no writing statements, since their rows are results and not records.
    QSpitensOs = makeDataset(QStringLiteral("QSpitensOs"), &DsSpitensOs);
    QSpitensOs->setSql({QStringLiteral("SELECT * FROM SPITENSOS(:CODOS)")});
    QSpitensOs->setMasterSource(DsOs);
    QTotalOs = makeDataset(QStringLiteral("QTotalOs"), &DsTotalOs);
    QTotalOs->setSql({QStringLiteral("SELECT * FROM SPTOTALOS(:CODOS)")});
    QTotalOs->setMasterSource(DsOs);

    // Masters stand ahead of their details here, as they do in the lists the other create methods
    // fill.
    m_mainDatasets << QOs << QItensOs << QMoOs << QDespOs << QTecnicosOs << QDescricaoOs
                   << QServicosMov << QSpitensOs << QTotalOs;
}

// Builds the sale behind an order as a chain of masters: QOs, QServicosMov, QMovProd,
// QContasPagarReceber, then the installments, cash and cheques of that account. Changing the order
// changes the whole chain. The data sources are passed by value, so createOrder() must have run.
void TDmAssistencia::createMovement()
{
    QMovProd = makeDataset(QStringLiteral("QMovProd"), &DsMovProd);
    QMovProd->setSql({QStringLiteral("SELECT * FROM MOVIMENTOSPRODUTOS"),
                      QStringLiteral("WHERE CODMOVIMENTO=:CODMOVIMENTO")});
    writes(*QMovProd, "MOVIMENTOSPRODUTOS",
           "CODMOVIMENTO CODIGOCONTABIL CODFUNCIONARIO CODFILIAL DATA TIPO HORA",
           "GEN_MOVIMENTOSPRODUTOS");
    // The SERVICOS row holds both CODOS and CODMOVIMENTO and so ties a sale to its order. Without
    // such a row there is no movement to show.
    QMovProd->setMasterSource(DsServicosMov);

    // Shared by the two lists below, one keyed by movement and one by account.
    struct ByKey
    {
        Dataset **dataset;
        data::DataSource **source;
        const char *name;
        const char *select;
        const char *table;
        const char *columns;
        const char *generator;
        // Unlike dataset and source this is the pointer itself, so the master must already exist
        // when the list is written down.
        data::DataSource *master;
    };
    // CLIENTEMOVIMENTO and DADOSMOVIMENTO use the movement's code as their key and take no
    // generator, so they hold one addressable row per sale. The last two entries read procedures
    // and have no table.
    const ByKey byMovement[] = {
        {&QContasPagarReceber, &DsContasPagarReceber, "QContasPagarReceber",
         "SELECT * FROM CONTASPAGARRECEBER WHERE CODMOVIMENTO=:CODMOVIMENTO",
         "CONTASPAGARRECEBER", "CODCONTA CODMOVIMENTO CODPLANOPGTO TIPO",
         "GEN_CONTASPAGARRECEBER", DsMovProd},
        {&QCliMov, &DsCliMov, "QCliMov",
         "SELECT * FROM CLIENTEMOVIMENTO WHERE CODMOVIMENTO=:CODMOVIMENTO", "CLIENTEMOVIMENTO",
         "CODMOVIMENTO CODCLIENTE", nullptr, DsMovProd},
        {&QDadosMov, &DsDadosMov, "QDadosMov",
         "SELECT * FROM DADOSMOVIMENTO WHERE CODMOVIMENTO=:CODMOVIMENTO", "DADOSMOVIMENTO",
         "CODMOVIMENTO VALORMOVIMENTO DESCONTO ACRESCIMO TOTALFINAL TIPODESCONTO TIPOACRESCIMO "
         "DINHEIRO TROCO",
         nullptr, DsMovProd},
        {&QtotalMov, &DstotalMov, "QtotalMov", "SELECT * FROM TOTALMOV(:CODMOVIMENTO)", nullptr,
         nullptr, nullptr, DsMovProd},
        {&QPessoaMov, &DsPessoaMov, "QPessoaMov",
         "SELECT * FROM SPPESSOAMOV(:CODMOVIMENTO, 'VE')", nullptr, nullptr, nullptr, DsMovProd},
    };
    for (const ByKey &k : byMovement) {
        Dataset *dataset = makeDataset(S(k.name), k.source);
        *k.dataset = dataset;
        dataset->setSql({S(k.select)});
        if (k.table)
            writes(*dataset, k.table, k.columns, k.generator);
        dataset->setMasterSource(k.master);
    }

    // Cannot be merged with the list above: DsContasPagarReceber is filled by the loop over
    // byMovement, and an entry written before that loop would copy the pointer too early.
    const ByKey byAccount[] = {
        {&QParcelas, &DsParcelas, "QParcelas",
         "SELECT * FROM PARCELASCONTAS WHERE CODCONTA=:CODCONTA", "PARCELASCONTAS",
         "CODPARCELA CODCONTA NRPARCELA VALORPARCELA VENCIMENTO DOCUMENTO PAGO STATUS "
         "CODSITUACAO OBSPARCELA",
         "GEN_PARCELASCONTAS", DsContasPagarReceber},
        {&QDinheiroMov, &DsDinheiroMov, "QDinheiroMov",
         "SELECT * FROM DINHEIRO WHERE CODCONTA=:CODCONTA", "DINHEIRO",
         "CODDINHEIRO CODCONTA VALOR DATA", "GEN_DINHEIRO", DsContasPagarReceber},
        {&QChContas, &DsChContas, "QChContas", "SELECT * FROM CHCONTAS WHERE CODCONTA=:CODCONTA",
         "CHCONTAS", "CODCHCONTA CODCONTA CODCHEQUE PGCOMISSAO", "GEN_CHCONTAS",
         DsContasPagarReceber},
    };
    for (const ByKey &k : byAccount) {
        Dataset *dataset = makeDataset(S(k.name), k.source);
        *k.dataset = dataset;
        dataset->setSql({S(k.select)});
        // Called without the test for a table that the first loop has, so every entry of byAccount
        // must name its table and columns.
        writes(*dataset, k.table, k.columns, k.generator);
        dataset->setMasterSource(k.master);
    }
    // The new-record handler of QParcelas does not fill these three, so whoever appends an
    // installment has to set number, amount and due date before posting it.
    QParcelas->setFieldRequired(QStringLiteral("NRPARCELA"), true);
    QParcelas->setFieldRequired(QStringLiteral("VALORPARCELA"), true);
    QParcelas->setFieldRequired(QStringLiteral("VENCIMENTO"), true);

    // Joins each cheque of the account with its return and its deposit. The LEFT JOINs keep a
    // cheque that has neither, with ALINEA and DATADEPOSITO null; plain joins would drop it.
    // Nothing is written through this view: QChContas and QCheques do that.
    QViewCheques = makeDataset(QStringLiteral("QViewCheques"), &DsViewCheques);
    QViewCheques->setSql(
        {QStringLiteral("SELECT CC.CODCHCONTA, CC.CODCHEQUE, C.AGENCIA, C.BANCO, C.CONTA, "
                        "C.CPFCNPJ, C.NRCHEQUE, C.VALOR, C.VENCIMENTO, D.ALINEA, P.DATADEPOSITO"),
         QStringLiteral("FROM CHCONTAS CC"),
         QStringLiteral("JOIN CHEQUES C ON C.CODCHEQUE = CC.CODCHEQUE"),
         QStringLiteral("LEFT JOIN CHDEVOLVIDOS D ON D.CODCHEQUE = CC.CODCHEQUE"),
         QStringLiteral("LEFT JOIN CHDEPOSITADOS P ON P.CODCHEQUE = CC.CODCHEQUE"),
         QStringLiteral("WHERE CC.CODCONTA=:CODCONTA"),
         QStringLiteral("ORDER BY CC.CODCHCONTA")});
    QViewCheques->setMasterSource(DsContasPagarReceber);
    // Labels are read as UTF-8 for their accents, while the column names are plain ASCII and go
    // through S().
    const std::pair<const char *, const char *> chequeLabels[] = {
        {"CODCHCONTA", "Código"}, {"CODCHEQUE", "Cód. Cheque"}, {"AGENCIA", "Agência"},
        {"BANCO", "Banco"}, {"CONTA", "Conta"}, {"CPFCNPJ", "CPF\\CNPJ"},
        {"NRCHEQUE", "Nº Cheque"}, {"VALOR", "Valor"}, {"VENCIMENTO", "Vencimento"},
        {"ALINEA", "Alinea"}, {"DATADEPOSITO", "Dt. Deposito"}};
    for (const auto &[field, label] : chequeLabels)
        QViewCheques->setFieldLabel(S(field), QString::fromUtf8(label));

    // Has no master source, so the caller sets CODCHEQUE before opening it.
    QCheques = makeDataset(QStringLiteral("QCheques"), &DsCheques);
    // One cheque at a time, by its key: the table holds every cheque the shop
    // ever took, and a new one is appended to an empty result.
    QCheques->setSql({QStringLiteral("SELECT * FROM CHEQUES"),
                      QStringLiteral("WHERE CODCHEQUE=:CODCHEQUE")});
    writes(*QCheques, "CHEQUES",
           "CODCHEQUE AGENCIA BANCO CONTA CPFCNPJ NRCHEQUE VALOR VENCIMENTO TIPO DATAEMISSAO",
           "GEN_CHEQUES");

    // Also without a master: the caller gives the movement, TIPOMOV and FORMAPGTO, which together
    // pick the cash entries of one sale, one direction and one form of payment.
    QCxMov = makeDataset(QStringLiteral("QCxMov"), &DsCxMov);
    QCxMov->setSql({QStringLiteral("SELECT * FROM CAIXAMOV"),
                    QStringLiteral("WHERE CODMOVIMENTO=:CODMOVIMENTO AND TIPOMOV=:TIPOMOV"),
                    QStringLiteral("AND FORMAPGTO=:FORMAPGTO")});
    writes(*QCxMov, "CAIXAMOV",
           "CODCAIXAMOV DATA HORA DESCRICAO TIPOMOV FORMAPGTO VALOR CODMOVIMENTO CODFILIAL",
           "GEN_CAIXAMOV");

    // Opened only for a moment by the new-record handler of QParcelas, which reads the greatest
    // document number from it.
    QGeraNrBoleto = makeDataset(QStringLiteral("QGeraNrBoleto"), &DsGeraNrBoleto);
    QGeraNrBoleto->setSql(installmentDocumentMaxSql());
    QConverteMoeda = makeDataset(QStringLiteral("QConverteMoeda"), &DsConverteMoeda);
    QConverteMoeda->setSql({QStringLiteral("SELECT * FROM SPCONVERTEMOEDA(:CODPRODUTO)")});
    // Not tied to any order, unlike QDescricaoOs on the same table: it reads the descriptions of
    // all orders.
    QPesquisaDescricao = makeDataset(QStringLiteral("QPesquisaDescricao"), &DsPesquisaDescricao);
    QPesquisaDescricao->setSql({QStringLiteral("SELECT * FROM DESCRICAOOS")});

    m_mainDatasets << QMovProd << QContasPagarReceber << QCliMov << QDadosMov << QtotalMov
                   << QPessoaMov << QParcelas << QDinheiroMov << QChContas << QViewCheques
                   << QCheques << QCxMov << QGeraNrBoleto << QConverteMoeda
                   << QPesquisaDescricao;
}

// Builds a second, read-only view of one order. QDadosOs has a CODOS parameter of its own and no
// master, so showing an order here does not move QOs or the lines being edited.
void TDmAssistencia::createSummary()
{
    QDadosOs = makeDataset(QStringLiteral("QDadosOs"), &DsDadosOs);
    QDadosOs->setSql(
        {QStringLiteral("SELECT * FROM SPPESQOS"), QStringLiteral("WHERE CODOS=:CODOS")});
    QDescricaoDadosOs = makeDataset(QStringLiteral("QDescricaoDadosOs"), &DsDescricaoDadosOs);
    QDescricaoDadosOs->setSql(
        {QStringLiteral("select * from DESCRICAOOS"), QStringLiteral("WHERE CODOS=:CODOS")});
    // Follows the summary's order and not DsOs, so the text belongs to the order shown beside it.
    QDescricaoDadosOs->setMasterSource(DsDadosOs);
    const std::pair<const char *, const char *> labels[] = {
        {"CODOS", "Código"}, {"DATAABERTURA", "Dt.Abertura"}, {"HORAABERTURA", "Hr.Abert."},
        {"SOLICITANTE", "Solicitante"}, {"CODCLIENTE", "Cod.Cliente"}, {"CLIENTE", "Cliente"},
        {"CONDICAO", "Condição"}, {"NRSERIE", "Nr de Série"}, {"DEFEITO", "Defeito"},
        {"NRIDENTIFICACAO", "Nr Identificação"}};
    for (const auto &[field, label] : labels)
        QDadosOs->setFieldLabel(S(field), QString::fromUtf8(label));
    m_mainDatasets << QDadosOs << QDescricaoDadosOs;
}

// Attaches the defaults, suggestions and recalculation of the order. The datasets must exist
// already. QItensOs and QDescricaoOs each get two new-record handlers, one for CODOS and one of
// their own, so both have to run for a new row to be complete.
void TDmAssistencia::installOrderRules()
{
    QOs->onNewRecord([this](Dataset &os) {
        // Date and time come from this computer's clock, not from the database server.
        os[QStringLiteral("DATAABERTURA")].setValue(QDate::currentDate());
        os[QStringLiteral("HORAABERTURA")].setValue(QTime::currentTime());
        // "N" marks an open order, and FinalizarLiberarOs() tests for exactly this letter to
        // choose between closing and reopening.
        os[QStringLiteral("FINALIZADA")].setValue(QStringLiteral("N"));
        os[QStringLiteral("CODCONDICAO")].setValue(
            configuracao(QStringLiteral("CONDICAOINICIAL")));
        os[QStringLiteral("CODFILIAL")].setValue(configuracao(QStringLiteral("CODFILIAL")));
    });
    for (Dataset *detail : {QItensOs, QMoOs, QDespOs, QTecnicosOs, QDescricaoOs, QServicosMov}) {
        detail->onNewRecord([this](Dataset &line) {
            // Read when the line is appended, so the line joins the order that is current at that
            // moment.
            line[QStringLiteral("CODOS")].setValue(currentOrderValue(QStringLiteral("CODOS")));
        });
    }
    QItensOs->onNewRecord(
        [](Dataset &line) { line[QStringLiteral("BAIXADO")].setValue(QStringLiteral("N")); });
    QDescricaoOs->onNewRecord([](Dataset &text) {
        text[QStringLiteral("DESCRICAO")].setValue(QStringLiteral("SOLUCAO:"));
    });

    // Choosing a labour entry whose VALOR is 80.00 puts 80.00 on the line, where it can still be
    // changed. The key column has the same name on both sides, as suggestFrom() needs.
    suggestFrom(*QMoOs, QStringLiteral("CODMO"), QMaodeObra, QStringLiteral("VALOR"),
                QStringLiteral("VALOR"));
    suggestFrom(*QTecnicosOs, QStringLiteral("CODFUNCIONARIO"), QFuncionarios,
                QStringLiteral("COMISSAO"), QStringLiteral("COMISSAO"));

    // Labour and expenses change the commission base and the order total.
    const auto recompute = [this](Dataset &) {
        // The totals belong to the current order, so a line posted or deleted while there is none
        // triggers nothing.
        if (QOs->isOpen() && !QOs->isEmpty())
            AtualizaTotaisOs();
    };
    for (Dataset *line : {QMoOs, QDespOs}) {
        // Runs after the post, so the recalculation finds the line with its new amount.
        line->afterPost(recompute);
        line->afterDelete(recompute);
    }
}

// Attaches the defaults that tie the rows of a sale together. Each row copies its parent's code
// from the parent's current row, so rows are appended from the top down: movement, account, then
// installments, cash or cheque links. A parent without a current row gives a null code.
void TDmAssistencia::installMovementRules()
{
    QMovProd->onNewRecord([this](Dataset &movement) {
        movement[QStringLiteral("DATA")].setValue(QDate::currentDate());
        movement[QStringLiteral("HORA")].setValue(QTime::currentTime());
        movement[QStringLiteral("TIPO")].setValue(QStringLiteral("S"));
        // The sale is credited to the person logged in, not to whichever user
        // row the users list happens to stand on.
        movement[QStringLiteral("CODFUNCIONARIO")].setValue(loggedEmployee());
        // The branch is that of the row QFiliais stands on. New orders take theirs from the
        // settings, and cash entries take it from the order.
        movement[QStringLiteral("CODFILIAL")].setValue(
            currentValue(QFiliais, QStringLiteral("CODFILIAL")));
        movement[QStringLiteral("CODIGOCONTABIL")].setValue(
            configuracao(QStringLiteral("CODIGOCONTABIL")));
    });
    // A function and not a value, because the code has to be looked up at each new record: no
    // movement is known when the rules are installed.
    const auto movementCode = [this] {
        return currentValue(QMovProd, QStringLiteral("CODMOVIMENTO"));
    };
    QContasPagarReceber->onNewRecord([this, movementCode](Dataset &account) {
        account[QStringLiteral("CODMOVIMENTO")].setValue(movementCode());
        // The account takes the movement's own letter, which is "S" for a movement created by the
        // handler above.
        account[QStringLiteral("TIPO")].setValue(currentValue(QMovProd, QStringLiteral("TIPO")));
    });
    // CODMOVIMENTO is the key of both tables and no generator supplies it, so without this handler
    // their rows would have no key.
    for (Dataset *side : {QCliMov, QDadosMov}) {
        side->onNewRecord([movementCode](Dataset &row) {
            row[QStringLiteral("CODMOVIMENTO")].setValue(movementCode());
        });
    }
    // The suite's sales hold no surcharge and name what was handed over in
    // cash and the change, zero until the cash is typed.
    QDadosMov->onNewRecord([](Dataset &sale) {
        sale[QStringLiteral("ACRESCIMO")].setValue(0.0);
        sale[QStringLiteral("TIPOACRESCIMO")].setValue(QStringLiteral("$"));
        sale[QStringLiteral("DINHEIRO")].setValue(0.0);
        sale[QStringLiteral("TROCO")].setValue(0.0);
    });

    const auto accountCode = [this] {
        return currentValue(QContasPagarReceber, QStringLiteral("CODCONTA"));
    };
    QParcelas->onNewRecord([this, accountCode](Dataset &installment) {
        installment[QStringLiteral("CODCONTA")].setValue(accountCode());
        installment[QStringLiteral("PAGO")].setValue(QStringLiteral("N"));
        // Open ("A") and in the receivables' first situation, as the suite's
        // receivables program lists the installments it has to collect.
        installment[QStringLiteral("STATUS")].setValue(QStringLiteral("A"));
        installment[QStringLiteral("CODSITUACAO")].setValue(1);
        // Closed and opened again so that the number is worked out from what the table holds now
        // and not from an earlier result. An installment should be posted before the next one is
        // appended, or its document number is not counted.
        QGeraNrBoleto->close();
        QGeraNrBoleto->open();
        // Copied out before the dataset is closed again below.
        const QVariant greatest = (*QGeraNrBoleto)[QStringLiteral("DOCUMENTO")].value();
        installment[QStringLiteral("DOCUMENTO")].setValue(nextInstallmentDocument(greatest));
        QGeraNrBoleto->close();
    });
    QDinheiroMov->onNewRecord([accountCode](Dataset &cash) {
        cash[QStringLiteral("CODCONTA")].setValue(accountCode());
        cash[QStringLiteral("DATA")].setValue(QDate::currentDate());
    });
    QChContas->onNewRecord([accountCode](Dataset &link) {
        link[QStringLiteral("CODCONTA")].setValue(accountCode());
        // No commission has been paid on the cheque yet.
        link[QStringLiteral("PGCOMISSAO")].setValue(QStringLiteral("N"));
    });
    // Only the issue date is suggested. The key comes from the generator and the rest from whoever
    // enters the cheque.
    QCheques->onNewRecord([](Dataset &cheque) {
        cheque[QStringLiteral("DATAEMISSAO")].setValue(QDate::currentDate());
    });
    // Fills the branch alone: the movement, direction, form of payment, amount, date and time are
    // left to the caller.
    QCxMov->onNewRecord([this](Dataset &entry) {
        const QVariant branch = currentOrderValue(QStringLiteral("CODFILIAL"));
        entry[QStringLiteral("CODFILIAL")].setValue(branch);
    });
}
