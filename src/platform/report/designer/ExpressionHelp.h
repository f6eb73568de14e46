#pragma once

#include <QString>

#include <vector>

namespace report {

/// A function or operator of the template language as the expression
/// builder offers it: what is put in the expression, how it is written and
/// what it does, in Portuguese.
struct LanguageEntry
{
    QString name;   ///< "IIF", "&"
    QString syntax; ///< "IIF(condição, se sim, se não)"
    QString help;
    QString insert; ///< what goes into the expression: "IIF(", " & "
};

std::vector<LanguageEntry> expressionFunctions();
std::vector<LanguageEntry> expressionOperators();

} // namespace report
