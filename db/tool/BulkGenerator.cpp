#include "BulkGenerator.h"

#include "Documents.h"

#include "platform/fb/Attachment.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

#include <QDate>
#include <QRandomGenerator>

namespace dbscript {

namespace {

constexpr int kRowsPerTransaction = 20000;
constexpr int kOrdersPerBlock = 10000;
constexpr int kHistoryDays = 5 * 365;

const char *const kFirstNames[] = {
    "Ana", "Bruno", "Carla", "Daniel", "Eduarda", "Fábio", "Gabriela", "Heitor", "Isabela",
    "João", "Karina", "Lucas", "Mariana", "Nelson", "Otávio", "Paula", "Rafael", "Sandra",
    "Thiago", "Vanessa", "Wagner", "Yasmin", "André", "Beatriz", "César", "Débora", "Elisa",
    "Felipe", "Gustavo", "Helena", "Igor", "Júlia", "Leandro", "Márcia", "Natália", "Pedro",
    "Renata", "Sérgio", "Tatiane", "Vinícius"};
const char *const kSurnames[] = {
    "Silva", "Santos", "Oliveira", "Souza", "Rodrigues", "Ferreira", "Alves", "Pereira",
    "Lima", "Gomes", "Costa", "Ribeiro", "Martins", "Carvalho", "Almeida", "Lopes", "Soares",
    "Fernandes", "Vieira", "Barbosa", "Rocha", "Dias", "Nascimento", "Andrade", "Moreira",
    "Nunes", "Marques", "Machado", "Mendes", "Freitas", "Cardoso", "Ramos", "Gonçalves",
    "Santana", "Teixeira", "Araújo", "Pinto", "Correia", "Monteiro", "Moura"};
const char *const kCompanyKinds[] = {
    "Comércio de Alimentos", "Escritório Contábil", "Clínica Odontológica", "Auto Peças",
    "Papelaria", "Imobiliária", "Farmácia", "Padaria", "Transportes",
    "Materiais de Construção",
    "Escola de Idiomas", "Laboratório", "Academia", "Restaurante", "Ótica"};
const char *const kCompanySuffixes[] = {"Ltda", "ME", "EIRELI", "S/A", "Ltda ME"};
const char *const kProductKinds[] = {
    "Fonte ATX", "Memória DDR4", "SSD SATA", "HD externo", "Teclado USB", "Mouse sem fio",
    "Cartucho de tinta", "Toner", "Cabo HDMI", "Cabo de impressora", "Placa de vídeo",
    "Bateria de notebook", "Carregador", "Tela de notebook", "Cooler", "Pasta térmica",
    "Roteador", "Switch", "Webcam", "Headset", "Impressora", "Monitor", "Estabilizador",
    "Nobreak", "Pen drive"};
const char *const kProductMakers[] = {
    "Tecnobras", "Vexora", "Lumitek", "Orbisul", "Calipso", "Condutel", "Mirabel", "Norteq"};
const char *const kProductSpecs[] = {
    "500W", "8GB", "240GB", "1TB", "ABNT2", "preto", "colorido", "1,5 m", "2 m", "65W",
    "14 pol.", "120 mm", "5g", "300 Mbps", "8 portas", "HD", "Full HD", "1200VA", "32GB",
    "16GB", "universal", "slim", "compacto", "premium"};

template<typename T, std::size_t N>
QString pick(const T (&list)[N], QRandomGenerator &random)
{
    return QString::fromUtf8(list[random.bounded(int(N))]);
}

QString digits(QRandomGenerator &random, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QChar(u'0' + random.bounded(10));
    return text;
}

/// The secondary indexes of the tables the generator fills.
const char *const kBulkTables[] = {
    "CLIENTES", "DOCUMENTOSCLIENTES", "PRODUTOS", "OS", "ITENSOS", "MOOS", "TECNICOSOS",
    "SERVICOS", "CONTASPAGARRECEBER", "PARCELASCONTAS", "DINHEIRO", "CARTOESCONTAS",
    "CAIXAMOV"};

/// The loop that writes one chunk of orders inside the engine. Keys of the
/// order-side tables continue from their generators, which are moved on at
/// the end of the block. Placeholders: %1 first order, %2 count, %3 first and
/// %4 last customer, %5 first and %6 last product, %7 first history date,
/// %8 total orders, %9 first order of the whole run.
const char *const kOrderBlock = R"(
EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
DECLARE CODOS INTEGER;
DECLARE CLI INTEGER;
DECLARE NOME VARCHAR(70);
DECLARE DT DATE;
DECLARE DTF DATE;
DECLARE FIN VARCHAR(1);
DECLARE COND INTEGER;
DECLARE PROD INTEGER;
DECLARE PRECO DOUBLE PRECISION;
DECLARE QTD INTEGER;
DECLARE TOTAL DOUBLE PRECISION;
DECLARE MO INTEGER;
DECLARE VMO DOUBLE PRECISION;
DECLARE TEC INTEGER;
DECLARE R DOUBLE PRECISION;
DECLARE K INTEGER;
DECLARE IT BIGINT;
DECLARE MOOS BIGINT;
DECLARE TECOS BIGINT;
DECLARE SERV BIGINT;
DECLARE MOV BIGINT;
DECLARE CONTA BIGINT;
DECLARE PARC BIGINT;
DECLARE DIN BIGINT;
DECLARE CART BIGINT;
DECLARE CX BIGINT;
DECLARE DOC BIGINT;
DECLARE N BIGINT;
BEGIN
    IT = GEN_ID(GEN_ITENSOS, 0);
    MOOS = GEN_ID(GEN_MOOS, 0);
    TECOS = GEN_ID(GEN_TECNICOSOS, 0);
    SERV = GEN_ID(GEN_SERVICOS, 0);
    MOV = GEN_ID(GEN_MOVIMENTOSPRODUTOS, 0);
    CONTA = GEN_ID(GEN_CONTASPAGARRECEBER, 0);
    PARC = GEN_ID(GEN_PARCELASCONTAS, 0);
    DIN = GEN_ID(GEN_DINHEIRO, 0);
    CART = GEN_ID(GEN_CARTOESCONTAS, 0);
    CX = GEN_ID(GEN_CAIXAMOV, 0);
    DOC = PARC;
    WHILE (I < %2) DO
    BEGIN
        CODOS = %1 + I;
        CLI = %3 + CAST(FLOOR(RAND() * (%4 - %3 + 1)) AS INTEGER);
        NOME = NULL;
        SELECT NOME FROM CLIENTES WHERE CODCLIENTE = :CLI INTO :NOME;
        DT = DATE '%7' + CAST(FLOOR((CODOS - %9) * %10.0 / %8) AS INTEGER);
        R = RAND();
        FIN = CASE WHEN R < 0.9 THEN 'S' ELSE 'N' END;
        COND = CASE WHEN FIN = 'S' THEN CASE WHEN R < 0.87 THEN 6 ELSE 7 END
                    ELSE 1 + CAST(FLOOR(RAND() * 5) AS INTEGER) END;
        DTF = CASE WHEN FIN = 'S' THEN DT + CAST(FLOOR(RAND() * 10) AS INTEGER) END;
        TOTAL = 0;

        K = 0;
        WHILE (K < 2) DO
        BEGIN
            PROD = %5 + CAST(FLOOR(RAND() * (%6 - %5 + 1)) AS INTEGER);
            SELECT PRECOVENDA FROM PRODUTOS WHERE CODPRODUTO = :PROD INTO :PRECO;
            QTD = 1 + CAST(FLOOR(RAND() * RAND() * 4) AS INTEGER);
            IT = IT + 1;
            INSERT INTO ITENSOS (CODITENSOS, CODOS, CODPRODUTO, VALOR, QTD, COMISSAO, BAIXADO,
                                 CODUNIDADE)
                VALUES (:IT, :CODOS, :PROD, :PRECO, :QTD, 3, :FIN, 1);
            TOTAL = TOTAL + PRECO * QTD;
            K = K + 1;
        END

        MO = 1 + CAST(FLOOR(RAND() * 6) AS INTEGER);
        SELECT VALOR FROM MAODEOBRA WHERE CODMO = :MO INTO :VMO;
        MOOS = MOOS + 1;
        INSERT INTO MOOS (CODMOOS, CODOS, CODMO, VALOR) VALUES (:MOOS, :CODOS, :MO, :VMO);
        TOTAL = TOTAL + VMO;

        TEC = 2 + CAST(FLOOR(RAND() * 2) AS INTEGER);
        TECOS = TECOS + 1;
        INSERT INTO TECNICOSOS (CODTECNICOSOS, CODFUNCIONARIO, CODOS, COMISSAO, TOTALCOMISSAO)
            VALUES (:TECOS, :TEC, :CODOS, 10, :VMO * 0.1);

        INSERT INTO OS (CODOS, CODCLIENTE, CODCONDICAO, CODEQUIPAMENTO, CODMARCA, DATAABERTURA,
                        HORAABERTURA, DATAFECHAMENTO, NRSERIE, FINALIZADA, TOTAL, CODMODELO,
                        SOLICITANTE, CODFILIAL, CODDEFEITO, CODEMPRESA, HORAFECHAMENTO,
                        HORAINICIO)
            VALUES (:CODOS, :CLI, :COND, 1 + CAST(FLOOR(RAND() * 6) AS INTEGER),
                    1 + CAST(FLOOR(RAND() * 5) AS INTEGER), :DT,
                    TIME '08:00' + CAST(FLOOR(RAND() * 36000) AS INTEGER), :DTF,
                    'SN' || LPAD(CAST(MOD(:CODOS * 7919, 100000000) AS VARCHAR(8)), 8, '0'),
                    :FIN, :TOTAL, 1 + CAST(FLOOR(RAND() * 6) AS INTEGER),
                    LEFT(:NOME, 40), 1 + CAST(FLOOR(RAND() * 2) AS INTEGER),
                    1 + CAST(FLOOR(RAND() * 6) AS INTEGER), 1,
                    CASE WHEN :FIN = 'S' THEN TIME '17:00' END, TIME '08:30');

        IF (FIN = 'S') THEN
        BEGIN
            SERV = SERV + 1;
            MOV = MOV + 1;
            CONTA = CONTA + 1;
            INSERT INTO MOVIMENTOSPRODUTOS (CODMOVIMENTO, CODIGOCONTABIL, CODFUNCIONARIO,
                                            CODFILIAL, DATA, TIPO, HORA)
                VALUES (:MOV, '1.1.01', 1, 1, :DTF, 'S', TIME '17:00');
            INSERT INTO SERVICOS (CODSERVICO, CODMOVIMENTO, CODOS, TOTAL)
                VALUES (:SERV, :MOV, :CODOS, :TOTAL);
            INSERT INTO CLIENTEMOVIMENTO (CODMOVIMENTO, CODCLIENTE) VALUES (:MOV, :CLI);
            INSERT INTO DADOSMOVIMENTO (CODMOVIMENTO, VALORMOVIMENTO, DESCONTO, ACRESCIMO,
                                        TOTALFINAL, TIPODESCONTO, TIPOACRESCIMO, DINHEIRO, TROCO)
                VALUES (:MOV, :TOTAL, 0, 0, :TOTAL, '$', '$', 0, 0);
            R = RAND();
            INSERT INTO CONTASPAGARRECEBER (CODCONTA, CODMOVIMENTO, CODPLANOPGTO, TIPO)
                VALUES (:CONTA, :MOV, CASE WHEN :R < 0.35 THEN 3 ELSE 1 END, 'S');
            CX = CX + 1;
            IF (R < 0.35) THEN
            BEGIN
                K = 1;
                WHILE (K <= 3) DO
                BEGIN
                    PARC = PARC + 1;
                    DOC = DOC + 1;
                    INSERT INTO PARCELASCONTAS (CODPARCELA, CODCONTA, NRPARCELA, VALORPARCELA,
                                                VENCIMENTO, DOCUMENTO, PAGO, STATUS)
                        VALUES (:PARC, :CONTA, :K, ROUND(:TOTAL / 3, 4), :DTF + 30 * :K,
                                :DOC, CASE WHEN :DTF + 30 * :K < CURRENT_DATE THEN 'S'
                                           ELSE 'N' END, 'A');
                    K = K + 1;
                END
                INSERT INTO CAIXAMOV (CODCAIXAMOV, DATA, HORA, DESCRICAO, TIPOMOV, FORMAPGTO,
                                      VALOR, CODMOVIMENTO, CODFILIAL)
                    VALUES (:CX, :DTF, TIME '17:00', :NOME, 'VENDA', 'A PRAZO',
                            ROUND(:TOTAL / 3, 4) * 3, :MOV, 1);
            END
            ELSE IF (R < 0.85) THEN
            BEGIN
                DIN = DIN + 1;
                INSERT INTO DINHEIRO (CODDINHEIRO, CODCONTA, VALOR, DATA)
                    VALUES (:DIN, :CONTA, :TOTAL, :DTF);
                INSERT INTO CAIXAMOV (CODCAIXAMOV, DATA, HORA, DESCRICAO, TIPOMOV, FORMAPGTO,
                                      VALOR, CODMOVIMENTO, CODFILIAL)
                    VALUES (:CX, :DTF, TIME '17:00', 'VENDA A VISTA', 'VENDA', 'DINHEIRO',
                            :TOTAL, :MOV, 1);
            END
            ELSE
            BEGIN
                CART = CART + 1;
                INSERT INTO CARTOESCONTAS (CODCARTAOCONTA, CODCONTA, BANDEIRA, PARCELAS, VALOR,
                                           DATA)
                    VALUES (:CART, :CONTA, 'Crédito', 1, :TOTAL, :DTF);
                INSERT INTO CAIXAMOV (CODCAIXAMOV, DATA, HORA, DESCRICAO, TIPOMOV, FORMAPGTO,
                                      VALOR, CODMOVIMENTO, CODFILIAL)
                    VALUES (:CX, :DTF, TIME '17:00', :NOME, 'VENDA', 'CARTAO', :TOTAL, :MOV, 1);
            END
        END
        I = I + 1;
    END
    N = GEN_ID(GEN_OS, %1 + %2 - 1 - GEN_ID(GEN_OS, 0));
    N = GEN_ID(GEN_ITENSOS, IT - GEN_ID(GEN_ITENSOS, 0));
    N = GEN_ID(GEN_MOOS, MOOS - GEN_ID(GEN_MOOS, 0));
    N = GEN_ID(GEN_TECNICOSOS, TECOS - GEN_ID(GEN_TECNICOSOS, 0));
    N = GEN_ID(GEN_SERVICOS, SERV - GEN_ID(GEN_SERVICOS, 0));
    N = GEN_ID(GEN_MOVIMENTOSPRODUTOS, MOV - GEN_ID(GEN_MOVIMENTOSPRODUTOS, 0));
    N = GEN_ID(GEN_CONTASPAGARRECEBER, CONTA - GEN_ID(GEN_CONTASPAGARRECEBER, 0));
    N = GEN_ID(GEN_PARCELASCONTAS, PARC - GEN_ID(GEN_PARCELASCONTAS, 0));
    N = GEN_ID(GEN_DINHEIRO, DIN - GEN_ID(GEN_DINHEIRO, 0));
    N = GEN_ID(GEN_CARTOESCONTAS, CART - GEN_ID(GEN_CARTOESCONTAS, 0));
    N = GEN_ID(GEN_CAIXAMOV, CX - GEN_ID(GEN_CAIXAMOV, 0));
END)";

} // namespace

BulkSize BulkSize::forOrders(qint64 orders)
{
    BulkSize size;
    size.orders = orders;
    size.customers = int(qMax<qint64>(50, orders / 10));
    size.products = int(qMax<qint64>(50, orders / 20));
    return size;
}

BulkGenerator::BulkGenerator(fb::Attachment &attachment, const BulkSize &size)
    : m_attachment(attachment)
    , m_size(size)
{}

void BulkGenerator::setProgress(std::function<void(const QString &)> progress)
{
    m_progress = std::move(progress);
}

void BulkGenerator::report(const QString &step) const
{
    if (m_progress)
        m_progress(step);
}

void BulkGenerator::run()
{
    setIndexesActive(false);
    insertCustomers();
    insertProducts();
    insertOrders();
    report(QStringLiteral("reconstruindo os índices"));
    setIndexesActive(true);
    report(QStringLiteral("concluído"));
}

void BulkGenerator::setIndexesActive(bool active)
{
    QStringList tables;
    for (const char *table : kBulkTables)
        tables << QLatin1Char('\'') + QLatin1String(table) + QLatin1Char('\'');
    fb::Transaction transaction(m_attachment);
    transaction.start();
    QStringList indexes;
    {
        fb::Statement select(transaction,
            QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES "
                           "WHERE RDB$RELATION_NAME IN (%1) ORDER BY RDB$INDEX_NAME")
                .arg(tables.join(QLatin1Char(','))));
        select.execute();
        while (select.fetch())
            indexes << select.value(0).toString();
    }
    for (const QString &index : indexes) {
        // Only plain indexes can be switched off; those behind keys stay, but
        // every index gets fresh statistics for the optimizer at the end.
        if (index.startsWith(QLatin1String("IX_")))
            m_attachment.executeImmediate(transaction,
                QStringLiteral("ALTER INDEX %1 %2")
                    .arg(index, active ? QStringLiteral("ACTIVE") : QStringLiteral("INACTIVE")));
        else if (active)
            m_attachment.executeImmediate(transaction,
                                          QStringLiteral("SET STATISTICS INDEX %1").arg(index));
        else
            continue;
        transaction.commit();
        transaction.start();
    }
    transaction.commit();
}

void BulkGenerator::insertCustomers()
{
    fb::Transaction transaction(m_attachment);
    transaction.start();
    m_firstCustomer = 1;
    const qint64 before = fb::selectValue(transaction,
        QStringLiteral("SELECT GEN_ID(GEN_CLIENTES, 0) FROM RDB$DATABASE")).toLongLong();
    fb::Statement customer(transaction,
        QStringLiteral("INSERT INTO CLIENTES (CODCLIENTE, TIPO, NOME, DATACADASTRO, CODSITUACAO, "
                       "STATUS, LIMITE) VALUES (:CODCLIENTE, :TIPO, :NOME, :DATACADASTRO, 1, "
                       ":STATUS, :LIMITE)"));
    fb::Statement document(transaction,
        QStringLiteral("INSERT INTO DOCUMENTOSCLIENTES (CODCLIENTE, CPFCNPJ, RGIE, RAZAO, "
                       "CODFILIAL, BLOQUEARPORLIMITE, DIAVENCIMENTO) VALUES (:CODCLIENTE, "
                       ":CPFCNPJ, :RGIE, :RAZAO, :CODFILIAL, 'N', :DIAVENCIMENTO)"));
    QRandomGenerator random(20240501);
    const QDate today = QDate::currentDate();
    for (int i = 1; i <= m_size.customers; ++i) {
        const int code = int(before) + i;
        const bool company = random.bounded(10) == 0;
        QString name;
        QString documentNumber;
        if (company) {
            name = pick(kSurnames, random) + QLatin1Char(' ') + pick(kCompanyKinds, random)
                   + QLatin1Char(' ') + pick(kCompanySuffixes, random);
            documentNumber = cnpjFromBase(digits(random, 8) + QStringLiteral("0001"));
        } else {
            name = pick(kFirstNames, random) + QLatin1Char(' ') + pick(kSurnames, random)
                   + QLatin1Char(' ') + pick(kSurnames, random);
            documentNumber = cpfFromBase(digits(random, 9));
        }
        const int statusRoll = random.bounded(100);
        const QString status = statusRoll < 92 ? QStringLiteral("A")
                               : statusRoll < 97 ? QStringLiteral("B") : QStringLiteral("I");
        customer.setParam(QStringLiteral("CODCLIENTE"), code);
        customer.setParam(QStringLiteral("TIPO"),
                          company ? QStringLiteral("J") : QStringLiteral("F"));
        customer.setParam(QStringLiteral("NOME"), name.left(70));
        customer.setParam(QStringLiteral("DATACADASTRO"),
                          today.addDays(-kHistoryDays - random.bounded(3 * 365)));
        customer.setParam(QStringLiteral("STATUS"), status);
        customer.setParam(QStringLiteral("LIMITE"), double(random.bounded(20)) * 250.0);
        customer.execute();
        document.setParam(QStringLiteral("CODCLIENTE"), code);
        document.setParam(QStringLiteral("CPFCNPJ"), documentNumber);
        document.setParam(QStringLiteral("RGIE"), digits(random, company ? 12 : 9));
        document.setParam(QStringLiteral("RAZAO"), name.left(70));
        document.setParam(QStringLiteral("CODFILIAL"), 1 + random.bounded(2));
        document.setParam(QStringLiteral("DIAVENCIMENTO"), 5 * (1 + random.bounded(5)));
        document.execute();
        if (i % kRowsPerTransaction == 0) {
            transaction.commitRetaining();
            report(QStringLiteral("clientes: %1").arg(i));
        }
    }
    m_lastCustomer = int(before) + m_size.customers;
    fb::selectValue(transaction,
                    QStringLiteral("SELECT GEN_ID(GEN_CLIENTES, %1) FROM RDB$DATABASE")
                        .arg(m_size.customers));
    transaction.commit();
    report(QStringLiteral("clientes: %1").arg(m_size.customers));
}

void BulkGenerator::insertProducts()
{
    fb::Transaction transaction(m_attachment);
    transaction.start();
    const qint64 before = fb::selectValue(transaction,
        QStringLiteral("SELECT GEN_ID(GEN_PRODUTOS, 0) FROM RDB$DATABASE")).toLongLong();
    m_firstProduct = 1;
    fb::Statement product(transaction,
        QStringLiteral("INSERT INTO PRODUTOS (CODPRODUTO, CODMOEDA, CODFABRICANTE, CODUNIDADE, "
                       "CODGRUPO, DESCRICAO, CODBARRAS, PRECOCUSTO, ACRESCIMO, PRECOVENDA, "
                       "ESTOQUEMINIMO, COMISSAO, TIPO, STATUS, PRECOCOMPRA, REFERENCIA) VALUES "
                       "(:CODPRODUTO, 1, :CODFABRICANTE, 1, :CODGRUPO, :DESCRICAO, :CODBARRAS, "
                       ":PRECOCUSTO, :ACRESCIMO, :PRECOVENDA, 2, 3, 'MER', :STATUS, :PRECOCOMPRA, "
                       ":REFERENCIA)"));
    fb::Statement stock(transaction,
        QStringLiteral("INSERT INTO ESTOQUE (CODPRODUTO, CODUNIDADE, CODFILIAL, QTD) "
                       "VALUES (:CODPRODUTO, 1, :CODFILIAL, :QTD)"));
    QRandomGenerator random(20240502);
    for (int i = 1; i <= m_size.products; ++i) {
        const int code = int(before) + i;
        const int kind = random.bounded(int(std::size(kProductKinds)));
        const QString description = QString::fromUtf8(kProductKinds[kind]) + QLatin1Char(' ')
                                    + pick(kProductSpecs, random) + QLatin1Char(' ')
                                    + pick(kProductMakers, random);
        const double cost = 5.0 + random.bounded(2000) * 0.5;
        const double markup = 40.0 + random.bounded(80);
        product.setParam(QStringLiteral("CODPRODUTO"), code);
        product.setParam(QStringLiteral("CODFABRICANTE"), 1 + random.bounded(3));
        product.setParam(QStringLiteral("CODGRUPO"), 1 + kind % 5);
        product.setParam(QStringLiteral("DESCRICAO"), description.left(50));
        const QString codeDigits = QStringLiteral("%1").arg(code, 9, 10, QLatin1Char('0'));
        product.setParam(QStringLiteral("CODBARRAS"),
                         ean13FromBase(QStringLiteral("789") + codeDigits));
        product.setParam(QStringLiteral("PRECOCUSTO"), cost);
        product.setParam(QStringLiteral("ACRESCIMO"), markup);
        product.setParam(QStringLiteral("PRECOVENDA"), qRound(cost * (100 + markup)) / 100.0);
        product.setParam(QStringLiteral("STATUS"),
                         random.bounded(50) == 0 ? QStringLiteral("I") : QStringLiteral("A"));
        product.setParam(QStringLiteral("PRECOCOMPRA"), cost * 0.95);
        product.setParam(QStringLiteral("REFERENCIA"), QStringLiteral("R") + codeDigits.right(6));
        product.execute();
        stock.setParam(QStringLiteral("CODPRODUTO"), code);
        stock.setParam(QStringLiteral("CODFILIAL"), 1);
        stock.setParam(QStringLiteral("QTD"), double(random.bounded(60)));
        stock.execute();
        if (i % kRowsPerTransaction == 0) {
            transaction.commitRetaining();
            report(QStringLiteral("produtos: %1").arg(i));
        }
    }
    m_lastProduct = int(before) + m_size.products;
    fb::selectValue(transaction,
                    QStringLiteral("SELECT GEN_ID(GEN_PRODUTOS, %1) FROM RDB$DATABASE")
                        .arg(m_size.products));
    transaction.commit();
    report(QStringLiteral("produtos: %1").arg(m_size.products));
}

void BulkGenerator::insertOrders()
{
    fb::Transaction transaction(m_attachment);
    transaction.start();
    const qint64 firstOrder = fb::selectValue(transaction,
        QStringLiteral("SELECT GEN_ID(GEN_OS, 0) FROM RDB$DATABASE")).toLongLong() + 1;
    transaction.commit();
    const QString firstDate = QDate::currentDate().addDays(-kHistoryDays).toString(Qt::ISODate);
    for (qint64 done = 0; done < m_size.orders; done += kOrdersPerBlock) {
        const qint64 count = qMin<qint64>(kOrdersPerBlock, m_size.orders - done);
        // Every value spliced here is one of the generator's own numbers.
        const QString block = QString::fromUtf8(kOrderBlock)
                                  .replace(QStringLiteral("%10"), QString::number(kHistoryDays))
                                  .arg(firstOrder + done).arg(count)
                                  .arg(m_firstCustomer).arg(m_lastCustomer)
                                  .arg(m_firstProduct).arg(m_lastProduct)
                                  .arg(firstDate).arg(m_size.orders).arg(firstOrder);
        transaction.start();
        m_attachment.executeImmediate(transaction, block);
        transaction.commit();
        report(QStringLiteral("ordens: %1").arg(done + count));
    }
}

} // namespace dbscript
