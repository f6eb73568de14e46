#pragma once

#include "catalogs/ProductSearchCascade.h"

class TDmAssistencia;
class TDmAuxiliar;

/// The product search of the windows: the cascade over QPesquisaProdutos of
/// the auxiliary module, on the branch of the module settings.
namespace productsearch {

ProductSearchCascade::Outcome run(TDmAssistencia &dm, TDmAuxiliar &aux, const QString &text);
/// One search of a single kind ("CO", "RE") with the text as typed.
bool runKind(TDmAssistencia &dm, TDmAuxiliar &aux, const QString &text, const QString &tipo);
/// "Produto não cadastrado ou inativado" and a beep.
void notifyNotFound();

} // namespace productsearch
