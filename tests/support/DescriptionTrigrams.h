#pragma once

#include <QtGlobal>

namespace fb { class Transaction; }

/// How far the trigram table of the descriptions is from what SPTRIGRAMAS
/// makes of them: rows it lacks plus rows it holds for no description.
qint64 trigramsOutOfStep(fb::Transaction &transaction);
