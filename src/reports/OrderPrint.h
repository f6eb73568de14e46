#pragma once

#include <QString>

class TFBuilder;

namespace reports {

/// What "Imprimir O.S." gathers for a template: the order ("OS") with its
/// parts, labour, technicians, expenses, customer, shop terms, address,
/// description, payment method, installments, the movement's totals
/// ("Total", which follows the current "FormaPgto" row), contacts, money
/// summary and additional customer data.
class OrderPrint
{
public:
    /// Fills the host's master and Q1 to Q14 for the order in that order,
    /// loads \a templateFile and names the printer job \a documentName.
    /// Throws sys::FileError for a missing query file, fb::Error for a query
    /// the database refuses and report::ReportError for the template.
    static void PreparaRelatorio(TFBuilder &builder, int codOs, const QString &templateFile,
                                 const QString &documentName);
};

} // namespace reports
