#pragma once

#include <QChar>
#include <QString>
#include <QVector>

namespace ui {

/// A Delphi-style edit mask ("!99/99/9999;1;_") as a QLineEdit input mask.
/// Delphi's 0 (digit required) and 9 (digit allowed) swap to Qt's 9 and 0; its
/// L/l, A/a, C/c become A/a, N/n, X/x; "!" and "<>" have Qt equivalents or
/// none; literals that are mask characters in Qt are escaped, and a literal ";"
/// is left out, as no Qt mask can show one.
struct InputMask
{
    QString qtMask;          ///< with ";" and the blank character
    bool saveLiterals = true;
    QChar blank = QLatin1Char('_');
    /// Which character positions of the text are literals.
    QVector<bool> literalAt;

    bool isEmpty() const { return qtMask.isEmpty(); }
    /// The text as the field keeps it: literals removed when not saved.
    QString valueText(const QString &text) const;
};

InputMask convertEditMask(const QString &delphiMask);

} // namespace ui
