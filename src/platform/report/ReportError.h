#pragma once

#include <QString>

#include <stdexcept>

namespace report {

/// The engine's one exception type: a Portuguese message ready to be shown.
/// Layout, pipeline and output failures throw it; so do the two kinds below.
class ReportError : public std::runtime_error
{
public:
    explicit ReportError(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

/// A template file that cannot be read: names the file and the line.
class TemplateError : public ReportError
{
public:
    TemplateError(const QString &file, int line, const QString &reason);
    QString file() const { return m_file; }
    int line() const { return m_line; }
    QString reason() const { return m_reason; }

private:
    QString m_file;
    int m_line;
    QString m_reason;
};

/// An expression that does not compile or evaluate: names the expression.
class ExpressionError : public ReportError
{
public:
    ExpressionError(const QString &expression, const QString &reason);
    QString expression() const { return m_expression; }
    QString reason() const { return m_reason; }

private:
    QString m_expression;
    QString m_reason;
};

} // namespace report
