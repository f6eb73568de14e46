/*
 * Turns expression text into a tree of nodes and runs it against a scope. A recursive-descent
 * parser reads one token ahead and builds the tree; bind() then writes a slot into each field
 * node, and evaluate() hands the tree to the evaluator with a scope that answers by slot. An
 * expression with fields therefore has to be compiled, bound and evaluated in that order. Inside,
 * parser and evaluator report errors as a plain QString reason, which the Expression methods turn
 * into an ExpressionError carrying the whole text.
 */
#include "platform/report/expr/Expression.h"

#include "platform/report/ReportError.h"
#include "platform/report/expr/ExpressionNode.h"

namespace report {

using expr::Node;
using expr::Op;

namespace {

// Keywords have no kind of their own: AND or TRUE arrives as a Name, and the parser tells them
// apart with isKeyword().
enum class Tok { End, Number, String, Name, Symbol };

// The value is set for numbers and strings only. The position is the 0-based start of the token,
// or the text's length at the end.
struct Token
{
    Tok kind = Tok::End;
    QString text;
    QVariant value;
    int position = 0;
};

// Far above any real expression: each level is a level of the parser's
// recursion, and a file nesting thousands would overflow the stack.
constexpr int kMaxNesting = 100;

// One method per precedence level, from parseOr (loosest) down to parsePrimary (tightest). Each is
// entered with m_token on its first token and returns with m_token on the first one it did not
// use; a method that breaks this shifts all its callers. The parser keeps a reference to the text,
// so the text must outlive it.
class Parser
{
public:
    explicit Parser(const QString &text)
        : m_text(text)
    {
        // Loads the first token, so a bad first character already throws from the constructor.
        advance();
    }

    std::unique_ptr<Node> parseAll()
    {
        auto root = parseOr();
        // A complete expression may still leave tokens behind: "1 2" stops after the 1 and fails
        // here at position 3.
        if (m_token.kind != Tok::End)
            fail(QStringLiteral("\"%1\" inesperado").arg(m_token.text));
        return root;
    }

private:
    [[noreturn]] void fail(const QString &reason) const
    {
        // Positions are shown from 1. While advance() is reading a token, the position is already
        // that token's start, so an unclosed text is reported at its opening quote.
        throw QStringLiteral("%1 (posição %2)").arg(reason).arg(m_token.position + 1);
    }

    /// One level deeper for as long as it lives.
    class Nesting
    {
    public:
        explicit Nesting(Parser &parser)
            : m_parser(parser)
        {
            // parseNot and parseUnary each take a level, so a pair of parentheses costs two: a
            // number inside 49 pairs reaches exactly 100 and passes, one inside 50 pairs fails.
            if (++m_parser.m_nesting > kMaxNesting) {
                m_parser.fail(QStringLiteral("expressão aninhada demais (mais de %1 níveis)")
                                  .arg(kMaxNesting));
            }
        }
        ~Nesting() { --m_parser.m_nesting; }
        Nesting(const Nesting &) = delete;
        Nesting &operator=(const Nesting &) = delete;

    private:
        Parser &m_parser;
    };

    bool isSymbol(const char *symbol) const
    {
        return m_token.kind == Tok::Symbol && m_token.text == QLatin1String(symbol);
    }

    bool isKeyword(const char *word) const
    {
        // Testing the kind keeps a quoted 'or' from being read as the operator.
        return m_token.kind == Tok::Name
               && m_token.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }

    void expectSymbol(const char *symbol)
    {
        if (!isSymbol(symbol)) {
            if (m_token.kind == Tok::End)
                fail(QStringLiteral("falta \"%1\"").arg(QLatin1String(symbol)));
            fail(QStringLiteral("esperava \"%1\" em vez de \"%2\"")
                         .arg(QLatin1String(symbol), m_token.text));
        }
        advance();
    }

    // Unicode letters count, so accented field names need no quoting.
    static bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

    // Replaces m_token with the next token. The digit test comes before the name test, because
    // isNameChar() accepts digits too; a name therefore cannot begin with one.
    void advance()
    {
        const qsizetype n = m_text.size();
        while (m_pos < n && m_text.at(m_pos).isSpace())
            ++m_pos;
        m_token = Token();
        m_token.position = int(m_pos);
        if (m_pos >= n)
            return;
        const QChar c = m_text.at(m_pos);
        if (c.isDigit()) {
            const qsizetype start = m_pos;
            bool point = false;
            // A point belongs to the number only once and only before a digit: "1.5.2" gives 1.5,
            // then the symbol ".", then 2. A comma never does, since it separates arguments.
            while (m_pos < n
                   && (m_text.at(m_pos).isDigit()
                       || (!point && m_text.at(m_pos) == QLatin1Char('.') && m_pos + 1 < n
                           && m_text.at(m_pos + 1).isDigit()))) {
                point = point || m_text.at(m_pos) == QLatin1Char('.');
                ++m_pos;
            }
            m_token.kind = Tok::Number;
            m_token.text = m_text.mid(start, m_pos - start);
            bool whole = false;
            // Without a point the value is a 64-bit integer, with one it is a double.
            if (point)
                m_token.value = m_token.text.toDouble();
            else
                m_token.value = m_token.text.toLongLong(&whole);
            // Written as 0 or wrapped, a number too long would print wrong.
            if (!point && !whole) {
                fail(QStringLiteral("o número %1 é grande demais (o maior inteiro é "
                                    "9223372036854775807; escreva-o com ponto decimal para "
                                    "um valor aproximado)")
                             .arg(m_token.text));
            }
            return;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            QString value;
            ++m_pos;
            for (;;) {
                if (m_pos >= n)
                    fail(QStringLiteral("texto sem aspas de fechamento"));
                // A doubled quote stands for one quote inside the text: 'a''b' gives a'b. The
                // other kind of quote needs no doubling, and a backslash is an ordinary character.
                if (m_text.at(m_pos) == c) {
                    if (m_pos + 1 < n && m_text.at(m_pos + 1) == c) {
                        value += c;
                        m_pos += 2;
                        continue;
                    }
                    ++m_pos;
                    break;
                }
                value += m_text.at(m_pos++);
            }
            m_token.kind = Tok::String;
            m_token.text = value;
            m_token.value = value;
            return;
        }
        if (isNameChar(c)) {
            const qsizetype start = m_pos;
            while (m_pos < n && isNameChar(m_text.at(m_pos)))
                ++m_pos;
            m_token.kind = Tok::Name;
            m_token.text = m_text.mid(start, m_pos - start);
            return;
        }
        static const char *const twoChar[] = {"<>", "<=", ">=", "!="};
        // Tried before the single characters, or "<=" would be read as "<" followed by "=". A lone
        // "!" matches neither list and is refused.
        for (const char *symbol : twoChar) {
            if (m_text.mid(m_pos, 2) == QLatin1String(symbol)) {
                m_token.kind = Tok::Symbol;
                m_token.text = QLatin1String(symbol);
                m_pos += 2;
                return;
            }
        }
        if (QStringLiteral("+-*/&=<>(),;.").contains(c)) {
            m_token.kind = Tok::Symbol;
            m_token.text = c;
            ++m_pos;
            return;
        }
        fail(QStringLiteral("caractere \"%1\" não permitido").arg(c));
    }

    // The left operand goes first in args, which matters for subtraction, division and the
    // ordering comparisons.
    static std::unique_ptr<Node> binary(Op op, std::unique_ptr<Node> a, std::unique_ptr<Node> b)
    {
        auto node = std::make_unique<Node>();
        node->op = op;
        node->args.push_back(std::move(a));
        node->args.push_back(std::move(b));
        return node;
    }

    // The loop makes the operator group from the left: a OR b OR c becomes (a OR b) OR c. The AND,
    // join, additive and term levels work the same way.
    std::unique_ptr<Node> parseOr()
    {
        auto left = parseAnd();
        while (isKeyword("OR")) {
            advance();
            left = binary(Op::Or, std::move(left), parseAnd());
        }
        return left;
    }

    std::unique_ptr<Node> parseAnd()
    {
        auto left = parseNot();
        while (isKeyword("AND")) {
            advance();
            left = binary(Op::And, std::move(left), parseNot());
        }
        return left;
    }

    // NOT sits above comparison, so NOT a = b means NOT (a = b). Calling itself allows NOT NOT a.
    std::unique_ptr<Node> parseNot()
    {
        const Nesting nesting(*this);
        if (isKeyword("NOT")) {
            advance();
            auto node = std::make_unique<Node>();
            node->op = Op::Not;
            node->args.push_back(parseNot());
            return node;
        }
        return parseComparison();
    }

    // Takes at most one comparison: in a < b < c the second "<" is left over, and the caller that
    // expects the end or a ")" refuses it. Symbols are compared whole, so the order of the table
    // does not matter.
    std::unique_ptr<Node> parseComparison()
    {
        auto left = parseJoin();
        static const std::pair<const char *, Op> ops[] = {{"=", Op::Equal},
                                                          {"<>", Op::NotEqual},
                                                          {"!=", Op::NotEqual},
                                                          {"<", Op::Less},
                                                          {"<=", Op::LessEqual},
                                                          {">", Op::Greater},
                                                          {">=", Op::GreaterEqual}};
        for (const auto &[symbol, op] : ops) {
            if (isSymbol(symbol)) {
                advance();
                return binary(op, std::move(left), parseJoin());
            }
        }
        return left;
    }

    // Looser than "+", so 'Total ' & 1 + 2 joins the text with the sum.
    std::unique_ptr<Node> parseJoin()
    {
        auto left = parseAdditive();
        while (isSymbol("&")) {
            advance();
            left = binary(Op::Join, std::move(left), parseAdditive());
        }
        return left;
    }

    // Built from the left, 10 - 4 - 3 is (10 - 4) - 3, which is 3 and not 9.
    std::unique_ptr<Node> parseAdditive()
    {
        auto left = parseTerm();
        for (;;) {
            if (isSymbol("+")) {
                advance();
                left = binary(Op::Add, std::move(left), parseTerm());
            } else if (isSymbol("-")) {
                advance();
                left = binary(Op::Subtract, std::move(left), parseTerm());
            } else {
                return left;
            }
        }
    }

    std::unique_ptr<Node> parseTerm()
    {
        auto left = parseUnary();
        for (;;) {
            if (isSymbol("*")) {
                advance();
                left = binary(Op::Multiply, std::move(left), parseUnary());
            } else if (isSymbol("/")) {
                advance();
                left = binary(Op::Divide, std::move(left), parseUnary());
            } else {
                return left;
            }
        }
    }

    // The sign binds tighter than "*" and "/", so -a * b is (-a) * b and 2 * -3 needs no
    // parentheses. A unary plus adds no node.
    std::unique_ptr<Node> parseUnary()
    {
        const Nesting nesting(*this);
        if (isSymbol("-")) {
            advance();
            auto node = std::make_unique<Node>();
            node->op = Op::Negate;
            node->args.push_back(parseUnary());
            return node;
        }
        if (isSymbol("+")) {
            advance();
            return parseUnary();
        }
        return parsePrimary();
    }

    std::unique_ptr<Node> literal(const QVariant &value)
    {
        auto node = std::make_unique<Node>();
        // Copied before advance(), because the value may be a reference into m_token, which
        // advance() overwrites.
        node->literal = value;
        advance();
        return node;
    }

    std::unique_ptr<Node> parsePrimary()
    {
        if (m_token.kind == Tok::Number || m_token.kind == Tok::String)
            return literal(m_token.value);
        // Parentheses leave no node; they only shape the tree.
        if (isSymbol("(")) {
            advance();
            auto inner = parseOr();
            expectSymbol(")");
            return inner;
        }
        if (m_token.kind != Tok::Name) {
            if (m_token.kind == Tok::End)
                fail(QStringLiteral("a expressão termina antes da hora"));
            fail(QStringLiteral("\"%1\" inesperado").arg(m_token.text));
        }
        // These words are taken before field names, so a bare field called True cannot be read;
        // after a pipeline's name, as in Sales.True, it can.
        if (isKeyword("TRUE"))
            return literal(true);
        if (isKeyword("FALSE"))
            return literal(false);
        if (isKeyword("NULL"))
            return literal(QVariant());
        // Kept as a copy, since the token after the name decides what it is: "(" makes a call, "."
        // a field of a named pipeline, anything else a bare field with an empty pipeline.
        const QString name = m_token.text;
        advance();
        if (isSymbol("("))
            return parseCall(name);
        auto node = std::make_unique<Node>();
        node->op = Op::Field;
        if (isSymbol(".")) {
            advance();
            if (m_token.kind != Tok::Name)
                fail(QStringLiteral("falta o nome do campo depois de \"%1.\"").arg(name));
            node->field = {name, m_token.text};
            advance();
        } else {
            node->field = {QString(), name};
        }
        return node;
    }

    std::unique_ptr<Node> parseCall(const QString &name)
    {
        auto node = std::make_unique<Node>();
        node->op = Op::Call;
        int minArgs = 0;
        int maxArgs = 0;
        // Looked up while m_token is still the "(", so an unknown function is reported at the
        // parenthesis: position 4 for foo(1).
        if (!expr::findFunction(name, &node->function, &minArgs, &maxArgs))
            fail(QStringLiteral("função desconhecida \"%1\"").arg(name));
        advance(); // "("
        if (!isSymbol(")")) {
            for (;;) {
                node->args.push_back(parseOr());
                // Either separator will do. After one, another argument is required: in a call
                // ending in ",)" parseOr meets the ")" and fails.
                if (isSymbol(",") || isSymbol(";")) {
                    advance();
                    continue;
                }
                break;
            }
        }
        expectSymbol(")");
        const int count = int(node->args.size());
        if (count < minArgs || count > maxArgs) {
            const QString wanted = minArgs == maxArgs
                                           ? QString::number(minArgs)
                                           : QStringLiteral("%1 a %2").arg(minArgs).arg(maxArgs);
            // Thrown without fail(), so it names the function but gives no position; m_token is
            // already past the ")".
            throw QStringLiteral("%1 pede %2 argumento(s), recebeu %3")
                    .arg(name.toUpper(), wanted)
                    .arg(count);
        }
        return node;
    }

    const QString &m_text;
    qsizetype m_pos = 0;
    Token m_token;
    int m_nesting = 0;
};

// Lists a node before its arguments, from left to right; a field named twice is listed twice.
void collectRefs(const Node &node, std::vector<FieldRef> &refs)
{
    if (node.op == Op::Field)
        refs.push_back(node.field);
    for (const auto &arg : node.args)
        collectRefs(*arg, refs);
}

// Calls resolve once per occurrence of a field. If it throws, the nodes visited before keep their
// new slots.
void bindNode(Node &node, const std::function<int(const FieldRef &)> &resolve)
{
    if (node.op == Op::Field)
        node.slot = resolve(node.field);
    for (auto &arg : node.args)
        bindNode(*arg, resolve);
}

} // namespace

Expression::Expression() = default;
Expression::~Expression() = default;
Expression::Expression(Expression &&) noexcept = default;
Expression &Expression::operator=(Expression &&) noexcept = default;

Expression Expression::compile(const QString &text)
{
    Expression expression;
    expression.m_text = text;
    // Blank text leaves m_root null, the state that isEmpty(), bind() and evaluate() test for.
    if (text.trimmed().isEmpty())
        return expression;
    try {
        expression.m_root = Parser(text).parseAll();
    } catch (const QString &reason) {
        throw ExpressionError(text, reason);
    }
    return expression;
}

// Parses in full and drops the result. Unknown functions are caught, but field names are not
// looked up before bind(), so a misspelt field passes.
QString Expression::check(const QString &text)
{
    try {
        compile(text);
    } catch (const ExpressionError &error) {
        return error.reason();
    }
    return {};
}

std::vector<FieldRef> Expression::fieldRefs() const
{
    std::vector<FieldRef> refs;
    if (m_root)
        collectRefs(*m_root, refs);
    return refs;
}

void Expression::bind(const std::function<int(const FieldRef &)> &resolve)
{
    if (!m_root)
        return;
    // The resolver knows only the field; the text of the whole expression is added here.
    try {
        bindNode(*m_root, resolve);
    } catch (const ReportError &error) {
        throw ExpressionError(m_text, error.message());
    }
}

QVariant Expression::evaluate(const ExpressionScope &scope) const
{
    if (!m_root)
        return {};
    try {
        return expr::evaluate(*m_root, scope);
    } catch (const QString &reason) {
        throw ExpressionError(m_text, reason);
    }
}

// An empty expression evaluates to null and so reads as false; a caller for whom no condition
// means yes has to ask isEmpty() first.
bool Expression::isTrue(const ExpressionScope &scope) const
{
    return truthy(evaluate(scope));
}

} // namespace report
