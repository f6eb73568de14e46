#pragma once

/// What the order editor reads to show an order (its customer's name apart),
/// for the benchmarks' bare loops; each takes the order as :CODOS.
inline constexpr const char *kEditorReads[] = {
    "SELECT * FROM OS WHERE CODOS = :CODOS",
    "SELECT * FROM SPITENSOS(:CODOS)",
    "SELECT * FROM SPTOTALOS(:CODOS)",
    "SELECT * FROM ITENSOS WHERE CODOS = :CODOS",
    "SELECT * FROM MOOS WHERE CODOS = :CODOS",
    "SELECT * FROM DESPESASOS WHERE CODOS = :CODOS",
    "SELECT * FROM TECNICOSOS WHERE CODOS = :CODOS",
    "SELECT * FROM DESCRICAOOS WHERE CODOS = :CODOS",
};
