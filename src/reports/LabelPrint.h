#pragma once

#include <QString>

class TFBuilder;

namespace reports {

/// What the label of an order prints: the order ("OS") from "Dados Os
/// Sql.txt", with its customer, equipment and dates.
class LabelPrint
{
public:
    /// Throws sys::FileError, fb::Error or report::ReportError.
    static void PreparaRelatorio(TFBuilder &builder, int codOs, const QString &templateFile,
                                 const QString &documentName);
};

} // namespace reports
