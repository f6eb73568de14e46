#pragma once

#include <QString>

/// What sets one of the simple catalogs apart from the others.
struct CatalogSpec
{
    QString table;          ///< EQUIPAMENTOS
    QString keyField;       ///< CODEQUIPAMENTO
    QString title;          ///< window title and heading
    bool withValue = false; ///< the labour catalog's suggested price (VALOR)
};
