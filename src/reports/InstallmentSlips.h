#pragma once

#include <QString>

class TFBuilder;

namespace reports {

/// What the installment slips of an order print: the order ("OS") from
/// "Dados Os Sql.txt", its installments ("Parcelas", one slip each), the
/// customer's documents ("DadosCliente") and address ("DadosClienteEnd").
class InstallmentSlips
{
public:
    /// Throws sys::FileError, fb::Error or report::ReportError.
    static void PreparaRelatorio(TFBuilder &builder, int codOs, const QString &templateFile,
                                 const QString &documentName);
};

} // namespace reports
