/*
 * Builds each exception's full message in the base constructor call, while the derived types also
 * keep its parts for callers that need them separately.
 */
#include "platform/report/ReportError.h"

namespace report {

ReportError::ReportError(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{}

TemplateError::TemplateError(const QString &file, int line, const QString &reason)
    : ReportError(QStringLiteral("Modelo de relatório \"%1\", linha %2: %3")
                          .arg(file)
                          .arg(line)
                          .arg(reason))
    , m_file(file)
    , m_line(line)
    , m_reason(reason)
{}

// Both texts go in with one arg() call, so a "%2" inside the expression itself stays as written.
ExpressionError::ExpressionError(const QString &expression, const QString &reason)
    : ReportError(QStringLiteral("Erro na expressão \"%1\": %2").arg(expression, reason))
    , m_expression(expression)
    , m_reason(reason)
{}

} // namespace report
