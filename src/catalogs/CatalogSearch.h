#pragma once

#include <QString>

namespace data { class Dataset; }

/// Re-opens \a dataset over \a table with the rows whose DESCRICAO begins with
/// \a text in any letter case, ordered by DESCRICAO; an empty text shows every
/// row. \a condition, when given, is a fixed extra condition of the program
/// (never text typed by a person) whose own parameters are already set.
void searchByDescription(data::Dataset &dataset, const QString &table, const QString &text,
                         const QString &condition = QString());
