#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <compare>
#include <optional>

namespace money {

/// A fixed-point amount with four decimals: a whole count of 1/10000.
/// Conversions from doubles round to nearest with ties to even, working on the
/// shortest decimal text of the double, so 0.00005 becomes 0,0000 and 0.00015
/// becomes 0,0002. Conversions that do not fit throw std::out_of_range.
class Currency
{
public:
    static constexpr qint64 kScale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromUnits(qint64 units) { return Currency(units); }
    static Currency fromDouble(double value);
    /// Brazilian text: "1.234,50", "-12,5", and also "12.5" (a single "." with
    /// no "," is the decimal point). Empty or malformed text gives nullopt.
    static std::optional<Currency> parse(const QString &text);

    constexpr qint64 units() const { return m_units; }
    double toDouble() const { return double(m_units) / kScale; }
    /// "###,##0.00" with Brazilian separators: "1.234,50", "-0,75". The two
    /// shown decimals round half away from zero, as printed amounts do.
    QString toString() const;

    /// To whole centavos, halves away from zero: the amount toString() shows.
    Currency roundedToCents() const;
    /// \a rate percent of the amount (the rate's shortest decimal text, exactly),
    /// rounded to four decimals with ties to even.
    Currency percent(double rate) const;
    /// The amount, taken to whole centavos, in \a parts shares of whole
    /// centavos that add up to it exactly: each the same, the last one taking
    /// what the division leaves (100,00 in three: 33,33 + 33,33 + 33,34). An
    /// amount of fewer centavos than parts gives one centavo a share, so no
    /// share is zero; no parts, or nothing to share, give none.
    QList<Currency> splitInCents(int parts) const;

    Currency operator-() const;
    Currency &operator+=(Currency other);
    Currency &operator-=(Currency other);
    friend Currency operator+(Currency a, Currency b) { return a += b; }
    friend Currency operator-(Currency a, Currency b) { return a -= b; }
    friend Currency operator*(Currency a, qint64 factor);
    friend Currency operator*(qint64 factor, Currency a) { return a * factor; }
    friend Currency operator*(Currency a, int factor) { return a * qint64(factor); }
    friend Currency operator*(int factor, Currency a) { return a * qint64(factor); }
    /// Exact product of the amount and the factor's shortest decimal text,
    /// rounded to four decimals with ties to even.
    friend Currency operator*(Currency a, double factor);
    friend Currency operator*(double factor, Currency a) { return a * factor; }

    friend constexpr bool operator==(Currency, Currency) = default;
    friend constexpr auto operator<=>(Currency, Currency) = default;

private:
    constexpr explicit Currency(qint64 units) : m_units(units) {}
    qint64 m_units = 0;
};

} // namespace money
