#pragma once

#include "platform/report/expr/Expression.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace report::expr {

enum class Op {
    Literal,
    Field,
    Negate,
    Not,
    Add,
    Subtract,
    Multiply,
    Divide,
    Join,
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    And,
    Or,
    Call
};

enum class Function {
    Iif,
    Format,
    Upper,
    Lower,
    Trim,
    Left,
    Right,
    Substr,
    Length,
    Round,
    Trunc,
    Abs,
    IsNull,
    Coalesce,
    Today,
    Now,
    Year,
    Month,
    Day,
    Text
};

struct Node
{
    Op op = Op::Literal;
    QVariant literal;
    FieldRef field;
    int slot = -1;
    Function function = Function::Iif;
    std::vector<std::unique_ptr<Node>> args;
};

/// Looks a function up by its name (any case); false when there is none.
bool findFunction(const QString &name, Function *function, int *minArgs, int *maxArgs);

/// Evaluates a node; throws a plain reason (QString) that the caller turns
/// into an ExpressionError naming the whole expression.
QVariant evaluate(const Node &node, const ExpressionScope &scope);

} // namespace report::expr
