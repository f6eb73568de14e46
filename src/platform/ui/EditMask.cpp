/*
 * Translates a Delphi edit mask into a Qt input mask and turns the masked text back into the value
 * to store. convertEditMask() splits off the optional tail, then walks the body and records in
 * literalAt whether each text position is a literal. valueText() relies on that record, so the
 * mask and literalAt must grow together.
 */
#include "platform/ui/EditMask.h"

#include <QStringList>

namespace ui {

namespace {

const QString kQtMaskCharacters = QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{};");

QChar qtEquivalent(QChar delphi)
{
    switch (delphi.unicode()) {
    case 'L': return QLatin1Char('A');
    case 'l': return QLatin1Char('a');
    case 'A': return QLatin1Char('N');
    case 'a': return QLatin1Char('n');
    case 'C': return QLatin1Char('X');
    case 'c': return QLatin1Char('x');
    case '0': return QLatin1Char('9');
    case '9': return QLatin1Char('0');
    case '#': return QLatin1Char('#');
    default: return QChar();
    }
}

} // namespace

// For the mask "00/00;0;_" the box text "1_/2_" yields "12"; with "1" as the middle part it would
// yield "1/2". Positions past the end of literalAt count as typed ones.
QString InputMask::valueText(const QString &text) const
{
    QString value;
    for (int i = 0; i < text.size(); ++i) {
        const bool literal = i < literalAt.size() && literalAt.at(i);
        if (literal && !saveLiterals)
            continue;
        if (!literal && text.at(i) == blank)
            continue;
        value += text.at(i);
    }
    return value;
}

InputMask convertEditMask(const QString &delphiMask)
{
    InputMask mask;
    if (delphiMask.isEmpty())
        return mask;
    // "mask;save literals;blank", the last two optional.
    QString body = delphiMask;
    const QStringList parts = delphiMask.split(QLatin1Char(';'));
    if (parts.size() >= 3 && parts.at(parts.size() - 1).size() == 1) {
        mask.blank = parts.last().at(0);
        mask.saveLiterals = parts.at(parts.size() - 2) != QLatin1String("0");
        body = parts.mid(0, parts.size() - 2).join(QLatin1Char(';'));
    } else if (parts.size() >= 2 && parts.last().size() <= 1) {
        // A single tail part is the save flag: "00/00;0" drops the slash from the value and
        // "00/00;" keeps it.
        mask.saveLiterals = parts.last() != QLatin1String("0");
        body = parts.mid(0, parts.size() - 1).join(QLatin1Char(';'));
    }

    QString qt;
    // The escaping backslash takes no text position, so a literal adds one entry to literalAt with
    // or without it.
    auto addLiteral = [&](QChar c) {
        // A Qt mask ends at its first ";", escaped or not: the box cannot show one.
        if (c == QLatin1Char(';'))
            return;
        if (kQtMaskCharacters.contains(c))
            qt += QLatin1Char('\\');
        qt += c;
        mask.literalAt.append(true);
    };
    for (int i = 0; i < body.size(); ++i) {
        const QChar c = body.at(i);
        if (c == QLatin1Char('!') && i == 0)
            continue; // Delphi: do not keep leading blanks; Qt has no such switch
        // Tested before the single "<" and ">", or "<>" would switch to lower and then upper case
        // instead of ending the conversion. Case switches fill no text position and add nothing to
        // literalAt.
        if (c == QLatin1Char('<') && i + 1 < body.size() && body.at(i + 1) == QLatin1Char('>')) {
            qt += QLatin1Char('!');
            ++i;
        } else if (c == QLatin1Char('>') || c == QLatin1Char('<')) {
            qt += c;
        } else if (c == QLatin1Char('\\') && i + 1 < body.size()) {
            addLiteral(body.at(++i));
        } else if (c == QLatin1Char('_')) {
            addLiteral(QLatin1Char(' '));
        } else if (const QChar equivalent = qtEquivalent(c); !equivalent.isNull()) {
            qt += equivalent;
            mask.literalAt.append(false);
        } else {
            addLiteral(c);
        }
    }
    mask.qtMask = qt + QLatin1Char(';') + mask.blank;
    return mask;
}

} // namespace ui
