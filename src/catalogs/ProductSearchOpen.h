#pragma once

#include <QString>

class QWidget;
class TDmAssistencia;
class TDmAuxiliar;

namespace productsearch {

enum class Window { Plain, PhotoA, PhotoB, None };

/// The window the setting CONFASSISTENCIA.PESQUISAPROD asks for: "S" or empty
/// the plain window, "A" and "B" the photo variants, anything else none.
Window windowFor(const QString &setting);

/// Shows the product search window of the module settings, modally; with a
/// setting that names no window it says so and opens nothing.
void showProductSearch(TDmAssistencia &dm, TDmAuxiliar &aux, QWidget *parent = nullptr);

} // namespace productsearch
