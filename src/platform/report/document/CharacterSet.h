#pragma once

#include <QSet>
#include <QString>
#include <QStringView>

#include <bitset>
#include <memory>

namespace report {

/// The distinct characters of the texts a document draws in one style, so a
/// PDF painted in parts can give every part the same font subsets.
class CharacterSet
{
public:
    void add(QStringView text);
    void add(const CharacterSet &other);
    /// Every character once, in code point order.
    QString characters() const;

private:
    // Allocated on first use: most styles of a template draw few texts.
    std::unique_ptr<std::bitset<0x10000>> m_basic;
    QSet<char32_t> m_supplementary;
};

} // namespace report
