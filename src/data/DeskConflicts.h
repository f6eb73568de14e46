#pragma once

#include <QString>

/// What a clerk reads when another desk holds the order open in the middle of
/// a change it has not saved yet.
QString orderInUseText();

/// What a clerk reads when another desk closed the order after this desk read it.
QString orderClosedElsewhereText();
