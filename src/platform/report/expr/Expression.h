#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace report {

namespace expr {
struct Node;
}

/// A field an expression names: "Pipeline.Field", or a bare "Field" (empty
/// pipeline) that means the band's own pipeline.
struct FieldRef
{
    QString pipeline;
    QString field;

    friend bool operator==(const FieldRef &, const FieldRef &) = default;
};

/// What an expression reads while it is evaluated: the value behind each bound
/// field slot, and the moment the report runs (TODAY(), NOW()).
class ExpressionScope
{
public:
    virtual ~ExpressionScope() = default;
    virtual QVariant fieldValue(int slot) const = 0;
    virtual QDateTime now() const = 0;
};

/// A compiled expression of the template language: field references,
/// numbers, 'text', TRUE, FALSE, NULL, + - * /, & (joins text), comparisons
/// (= <> < <= > >=), AND, OR, NOT, parentheses and a fixed set of functions
/// (IIF, FORMAT, UPPER, LOWER, TRIM, LEFT, RIGHT, SUBSTR, LENGTH, ROUND, TRUNC,
/// ABS, ISNULL, COALESCE, TODAY, NOW, YEAR, MONTH, DAY, TEXT). It can only read
/// values: a template never runs code. Errors name the expression.
class Expression
{
public:
    Expression();
    ~Expression();
    Expression(Expression &&) noexcept;
    Expression &operator=(Expression &&) noexcept;

    /// Throws ExpressionError when the text does not compile. Empty text gives
    /// an empty expression that evaluates to null.
    static Expression compile(const QString &text);
    /// Only the syntax check; returns the error's reason, empty when it compiles.
    static QString check(const QString &text);

    bool isEmpty() const { return !m_root; }
    QString text() const { return m_text; }
    std::vector<FieldRef> fieldRefs() const;

    /// Gives every field reference its slot; \a resolve throws ReportError for
    /// a field that does not exist, rethrown here naming the expression.
    void bind(const std::function<int(const FieldRef &)> &resolve);
    /// Throws ExpressionError (for example text where a number must be).
    QVariant evaluate(const ExpressionScope &scope) const;
    /// The value read as a condition: TRUE, a number other than zero or a text
    /// that is not empty; null is false.
    bool isTrue(const ExpressionScope &scope) const;

private:
    QString m_text;
    std::unique_ptr<expr::Node> m_root;
};

/// True for a value that counts as "yes" in a condition.
bool truthy(const QVariant &value);

} // namespace report
