/*
 * Two fixed tables describe the functions and operators offered for expressions. The helpers
 * function() and op() derive the insert text from the name, so a row gives only the name, the help
 * and, for functions, the way it is written. ExpressionBuilder::fill() turns the rows into tree
 * entries in the order they stand here, and insertEntry() later puts their insert text into the
 * expression. The tables are built afresh on each call and keep no state.
 */
#include "platform/report/designer/ExpressionHelp.h"

namespace report {

namespace {

// The insert text ends at the opening parenthesis: TRIM becomes TRIM(.
// ExpressionBuilder::insertEntry() knows a function by that last character and adds the closing
// one itself, after any selected text.
LanguageEntry function(const char *name, const char *syntax, const char *help)
{
    // Syntax and help hold accented letters, so the literals are read as UTF-8; read as Latin-1,
    // each accent would become two wrong characters.
    const QString text = QString::fromUtf8(name);
    return {text, QString::fromUtf8(syntax), QString::fromUtf8(help), text + QLatin1Char('(')};
}

LanguageEntry op(const char *name, const char *help)
{
    const QString text = QString::fromUtf8(name);
    // NOT stands before its condition; the others between two values.
    const QString insert = text == QLatin1String("NOT") ? QStringLiteral("NOT ")
                                                         : QStringLiteral(" %1 ").arg(text);
    // The name serves as the syntax too: the tree shows AND, while the blanks around the inserted
    // word keep it apart from the names on both sides.
    return {text, text, QString::fromUtf8(help), insert};
}

} // namespace

// The name must be spelled as it is to be typed, since it becomes the insert text. The syntax is
// only for reading, and its square brackets mark arguments that may be left out.
std::vector<LanguageEntry> expressionFunctions()
{
    return {
            function("IIF", "IIF(condição, se sim, se não)",
                     "Um de dois valores, conforme a condição: IIF(OS.TOTAL > 0, 'Pago', '')."),
            function("FORMAT", "FORMAT(valor, 'formato')",
                     "O valor escrito com um formato: '###,##0.00' dá 1.234,50, '000000' dá "
                     "000042, 'dd/mm/yyyy' escreve uma data."),
            function("TEXT", "TEXT(valor)", "O valor como texto, sem formato."),
            function("UPPER", "UPPER(texto)", "O texto em letras maiúsculas."),
            function("LOWER", "LOWER(texto)", "O texto em letras minúsculas."),
            function("TRIM", "TRIM(texto)", "O texto sem os espaços do começo e do fim."),
            function("LEFT", "LEFT(texto, n)", "Os n primeiros caracteres do texto."),
            function("RIGHT", "RIGHT(texto, n)", "Os n últimos caracteres do texto."),
            function("SUBSTR", "SUBSTR(texto, início[, tamanho])",
                     "Uma parte do texto, a partir da posição início (a primeira é 1); sem "
                     "tamanho, até o fim."),
            function("LENGTH", "LENGTH(texto)", "Quantos caracteres o texto tem."),
            function("ROUND", "ROUND(número[, casas])",
                     "O número arredondado a tantas casas decimais (sem casas: a um inteiro)."),
            function("TRUNC", "TRUNC(número)", "A parte inteira do número, sem arredondar."),
            function("ABS", "ABS(número)", "O número sem o sinal."),
            function("ISNULL", "ISNULL(valor)",
                     "Verdadeiro quando o valor está vazio (nulo ou texto em branco)."),
            function("COALESCE", "COALESCE(a, b, …)",
                     "O primeiro dos valores que não está vazio: COALESCE(OS.CELULAR, "
                     "OS.TELEFONE)."),
            function("TODAY", "TODAY()", "A data de hoje."),
            function("NOW", "NOW()", "A data e a hora de agora."),
            function("YEAR", "YEAR(data)", "O ano da data."),
            function("MONTH", "MONTH(data)", "O mês da data (1 a 12)."),
            function("DAY", "DAY(data)", "O dia da data (1 a 31)."),
    };
}

// fill() shows this help without a syntax line above it, unlike that of a function.
std::vector<LanguageEntry> expressionOperators()
{
    return {
            op("&", "Junta textos: OS.CIDADE & '/' & OS.UF."),
            op("+", "Soma números (um nulo conta como zero); uma data mais um número soma "
                    "dias."),
            op("-", "Subtrai."),
            op("*", "Multiplica."),
            op("/", "Divide; uma divisão por zero não dá valor."),
            op("=", "Igual a."),
            op("<>", "Diferente de."),
            op("<", "Menor que."),
            op("<=", "Menor ou igual a."),
            op(">", "Maior que."),
            op(">=", "Maior ou igual a."),
            op("AND", "As duas condições valem."),
            op("OR", "Ao menos uma das condições vale."),
            op("NOT", "A condição não vale."),
    };
}

} // namespace report
