#pragma once

#include <QStringList>

namespace fb { class Transaction; }

/// What a shop's database must never hold, whatever stopped the program: a
/// movement without its service record, customer or money summary, an account
/// without its movement, installments, cash or cheque links without their
/// account, a cash entry without its movement, a billed order without its
/// movement, a line without its order, parts marked taken from stock that no
/// stock movement took (or stock movements no part line explains). Each entry
/// of the answer names one kind found, with how many; empty when all is whole.
/// Orders here are closed by billing only, never by hand.
QStringList halfWrittenWork(fb::Transaction &transaction);
