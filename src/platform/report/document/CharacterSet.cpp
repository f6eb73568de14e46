/*
 * Collects distinct characters, with a bit for each 16-bit code and a set for those beyond, and
 * returns them as one sorted string.
 */
#include "platform/report/document/CharacterSet.h"

#include <algorithm>
#include <vector>

namespace report {

void CharacterSet::add(QStringView text)
{
    if (text.isEmpty())
        return;
    if (!m_basic)
        m_basic = std::make_unique<std::bitset<0x10000>>();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A surrogate pair counts as one character and uses up both units; a surrogate without its
        // partner is dropped.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            m_supplementary.insert(QChar::surrogateToUcs4(c, text[i + 1]));
            ++i;
        } else if (!c.isSurrogate()) {
            m_basic->set(c.unicode());
        }
    }
}

void CharacterSet::add(const CharacterSet &other)
{
    if (other.m_basic) {
        if (!m_basic)
            m_basic = std::make_unique<std::bitset<0x10000>>();
        *m_basic |= *other.m_basic;
    }
    m_supplementary.unite(other.m_supplementary);
}

QString CharacterSet::characters() const
{
    QString text;
    if (m_basic) {
        // Control characters below 0x20 are left out of the result.
        for (char32_t c = 0x20; c < 0x10000; ++c) {
            if (m_basic->test(c) && !QChar::isSurrogate(c))
                text += QChar(char16_t(c));
        }
    }
    std::vector<char32_t> rest(m_supplementary.cbegin(), m_supplementary.cend());
    // The set has no order of its own; its characters all lie above 0xFFFF, so they follow the
    // rest.
    std::sort(rest.begin(), rest.end());
    for (const char32_t c : rest)
        text += QString::fromUcs4(&c, 1);
    return text;
}

} // namespace report
