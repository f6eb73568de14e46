/*
 * Turns a typed text into a series of queries and stops at the first that finds something. The
 * runner does the searching; the class chooses only the text, the kind and the order.
 */
#include "catalogs/ProductSearchCascade.h"

#include <algorithm>

ProductSearchCascade::ProductSearchCascade(Runner runner)
    : m_runner(std::move(runner))
{
}

QString ProductSearchCascade::notFoundMessage()
{
    return QStringLiteral("Produto não cadastrado ou inativado");
}

bool ProductSearchCascade::isShopBarCode(const QString &text)
{
    return text.size() == 13 && text.startsWith(QLatin1Char('2'));
}

// Only the ASCII digits count, and an empty text is no number.
bool ProductSearchCascade::isWholeNumber(const QString &text)
{
    return !text.isEmpty()
           && std::all_of(text.begin(), text.end(),
                          [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

ProductSearchCascade::Outcome ProductSearchCascade::run(const QString &text) const
{
    Outcome outcome;
    auto search = [&](const QString &pesquisa, const char *tipo, bool ordered) {
        const ProductQuery query{pesquisa, QLatin1String(tipo), ordered};
        // Noted before it runs, so steps also holds the queries that found nothing.
        outcome.steps.append(query);
        outcome.found = m_runner(query);
        return outcome.found;
    };

    if (text.isEmpty()) {
        search(QStringLiteral("%%"), "DE", true);
        return outcome;
    }
    // "2123400000017" is searched as reference "1234"; if that finds nothing, the whole text goes
    // on as an ordinary bar code.
    if (isShopBarCode(text) && search(text.mid(1, 4), "RE", false))
        return outcome;
    if (search(text, "CB", false) || search(text, "RE", false))
        return outcome;
    // A number is a code or nothing: a description search would only find noise.
    if (isWholeNumber(text)) {
        search(text, "CO", false);
        return outcome;
    }
    // For "abc" the description search gets "abc%" and the two after it "%abc%", so only those
    // also match inside a text.
    const QString contains = QLatin1Char('%') + text + QLatin1Char('%');
    if (search(text + QLatin1Char('%'), "DE", true) || search(contains, "NC", true))
        return outcome;
    search(contains, "CP", false);
    return outcome;
}
