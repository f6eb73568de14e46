#pragma once

#include <QString>

class QWidget;
class TDmAssistencia;
class TDmAuxiliar;

namespace productsearch {

enum class Window { Plain, PhotoA, PhotoB };

/// The window the setting CONFASSISTENCIA.PESQUISAPROD asks for: "A" and "B"
/// the photo variants, anything else the plain window.
Window windowFor(const QString &setting);

/// Shows the product search window of the module settings, modally.
void showProductSearch(TDmAssistencia &dm, TDmAuxiliar &aux, QWidget *parent = nullptr);

} // namespace productsearch
