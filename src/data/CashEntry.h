#pragma once

#include <QString>

/// The movement code a cash entry is filed under, from its text. Throws
/// fb::Error with a Portuguese message when the text is not a whole number.
int cashEntryMovementCode(const QString &text);
