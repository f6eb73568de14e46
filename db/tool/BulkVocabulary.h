#pragma once

#include <QList>

namespace dbscript {

/// One list of texts the generated shop is made of: names, streets, product
/// words, the phrases of order descriptions.
using Vocabulary = QList<const char *>;

namespace vocabulary {

Vocabulary firstNames();
Vocabulary surnames();
Vocabulary companyKinds();
Vocabulary companySuffixes();
Vocabulary streets();
Vocabulary districts();
/// "City/UF".
Vocabulary cities();
Vocabulary complements();
Vocabulary banks();

Vocabulary productKinds();
Vocabulary productSpecs();
Vocabulary productMakers();
Vocabulary productLines();
Vocabulary compositions();
Vocabulary presentations();

/// The parts of a description, each written between blanks, so a
/// description's trigrams are those of its parts together.
Vocabulary solutionHeading();
Vocabulary serviceActions();
Vocabulary serviceObjects();
/// End with their sentence's punctuation.
Vocabulary serviceDetails();
Vocabulary serviceNotes();

} // namespace vocabulary

} // namespace dbscript
