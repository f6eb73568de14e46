#pragma once

// The shop the crash harness's worker sells in: one branch, the logged user's
// workstation, a customer, labour, two products with plenty of stock, a
// technician and a 30/60/90 payment plan. The worker and the checks share it.

namespace crashshop {

inline constexpr const char *kStation = "CAIXA-01";
inline constexpr int kCustomer = 700;
inline constexpr int kLabour = 301;
inline constexpr int kTechnician = 201;
inline constexpr int kPlan = 2;
inline constexpr int kUnit = 1;
inline constexpr int kProducts[] = {101, 102};
/// Stock of each product at the shop's branch before any work.
inline constexpr double kInitialStock = 1000000;

inline constexpr const char *kSeed = R"(
INSERT INTO FILIAIS (CODFILIAL, CODEMPRESA, NOME) VALUES (1, 1, 'Matriz');
INSERT INTO CONDICAO (CODCONDICAO, DESCRICAO) VALUES (101, 'Em aberto');
INSERT INTO CONDICAO (CODCONDICAO, DESCRICAO) VALUES (102, 'Entregue');
INSERT INTO CONFASSISTENCIA (CODCONF, CONDICAOINICIAL, CONDICAOFINALIZADA, CODFILIAL,
    CODIGOCONTABIL) VALUES (1, 101, 102, 1, '1.1.01');
INSERT INTO FUNCIONARIOS (CODFUNCIONARIO, NOME, COMISSAO) VALUES (201, 'Ana Souza', 10);
INSERT INTO FUNCIONARIOS (CODFUNCIONARIO, NOME, COMISSAO) VALUES (202, 'Bruno Lima', 5);
INSERT INTO USUARIOS (CODUSUARIO, CODFUNCIONARIO, LOGIN) VALUES (12, 202, 'bruno');
INSERT INTO CONFESTACAOVELMARO (CODCONFESTACAOVELMARO, NOMEPC, ONLINE, CODUSUARIO)
    VALUES (1, 'CAIXA-01', 'S', 12);
INSERT INTO CLIENTES (CODCLIENTE, NOME, STATUS) VALUES (700, 'Maria da Silva', 'A');
INSERT INTO MAODEOBRA (CODMO, DESCRICAO, VALOR) VALUES (301, 'Troca de tela', 100);
INSERT INTO PLANOSPAGAMENTO (CODPLANOPGTO, DESCRICAO, STATUS) VALUES (2, '30/60/90', 'A');
INSERT INTO DIAS (CODDIA, CODPLANOPGTO, DIAS) VALUES (1, 2, 30);
INSERT INTO DIAS (CODDIA, CODPLANOPGTO, DIAS) VALUES (2, 2, 60);
INSERT INTO DIAS (CODDIA, CODPLANOPGTO, DIAS) VALUES (3, 2, 90);
INSERT INTO UNIDADES (CODUNIDADE, DESCRICAO, SIGLA) VALUES (1, 'Unidade', 'UN');
INSERT INTO PRODUTOS (CODPRODUTO, CODUNIDADE, DESCRICAO, PRECOVENDA, STATUS)
    VALUES (101, 1, 'Memória 8GB', 180, 'A');
INSERT INTO PRODUTOS (CODPRODUTO, CODUNIDADE, DESCRICAO, PRECOVENDA, STATUS)
    VALUES (102, 1, 'Cabo de força', 25, 'A');
INSERT INTO ESTOQUE (CODPRODUTO, CODUNIDADE, CODFILIAL, QTD) VALUES (101, 1, 1, 1000000);
INSERT INTO ESTOQUE (CODPRODUTO, CODUNIDADE, CODFILIAL, QTD) VALUES (102, 1, 1, 1000000);
)";

} // namespace crashshop
