#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

class QLineEdit;
class QWidget;

/// How a value reaches a box: typed key by key (what the box does with each
/// key counts), or pasted whole through the clipboard and Ctrl+V.
enum class Entry { Typed, Pasted };
Q_DECLARE_METATYPE(Entry)

/// Types \a text into \a box, one key press per character, also characters
/// outside Latin-1 and the Basic Multilingual Plane (QTest::keyClicks takes
/// ASCII only). Control characters cannot be typed: they come by pasting.
void typeText(QWidget *box, const QString &text);

/// Pastes \a text into \a box through the clipboard and Ctrl+V.
void pasteText(QWidget *box, const QString &text);

/// Gives \a box the focus, selects what it holds and types or pastes \a text
/// over it; typing an empty text erases the selection with Backspace.
void enterText(QLineEdit *box, const QString &text, Entry how);

/// The columns of a table whose rows end stored or refused: the box (a column
/// or a kind of box), the value, how it is entered, what is stored and the
/// refusal's message (empty when the value is stored).
void addOutcomeColumns();

/// Compares a value read back with the one expected, by its kind: texts
/// exactly, dates, times, numbers; a null expects null.
void compareStored(const QVariant &actual, const QVariant &expected);

/// The hostile values the bad-input tables share.
namespace hostile {

/// \a length letters, "abc...z" over and over.
QString letters(int length);
/// A text with what cannot stay in a one-line box: line breaks, a tab and
/// control characters between and around the words "Maria José da Silva".
QString controlCharacters();
/// Characters outside Latin-1 and outside the Basic Multilingual Plane.
QString outsideLatin1();
/// \a length - 1 letters and a character outside the Basic Multilingual Plane,
/// whose two halves do not both fit in \a length.
QString pairAtTheEdge(int length);
inline const QString kDropTable = QStringLiteral("'; DROP TABLE OS; --");
inline const QString kOrTrue = QStringLiteral("' OR '1'='1");

} // namespace hostile
