#pragma once

#include <QString>
#include <QVector>

#include <functional>

/// One search of the product catalog: the text and kind handed to
/// SPPESQPRODVENDA and whether the result is ordered by description.
struct ProductQuery
{
    QString pesquisa;
    QString tipo; ///< "CB", "RE", "CO", "DE", "NC" or "CP"
    bool orderByDescription = false;

    bool operator==(const ProductQuery &other) const = default;
};

/// Decides what a text typed in the product search box is: the shop's own
/// printed bar code, a bar code, a reference, a product code, a description,
/// a commercial name or a composition, trying each in turn until one finds
/// something.
class ProductSearchCascade
{
public:
    /// Runs one search and tells whether it found any row.
    using Runner = std::function<bool(const ProductQuery &query)>;

    struct Outcome
    {
        bool found = false;
        QVector<ProductQuery> steps; ///< every search run, in order
    };

    explicit ProductSearchCascade(Runner runner);

    Outcome run(const QString &text) const;

    static QString notFoundMessage();
    /// Bar codes printed by the shop: 13 characters beginning with "2", the
    /// reference in characters 2 to 5.
    static bool isShopBarCode(const QString &text);
    static bool isWholeNumber(const QString &text);

private:
    Runner m_runner;
};
