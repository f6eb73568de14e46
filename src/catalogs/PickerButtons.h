#pragma once

class QHBoxLayout;
class QPushButton;

namespace catalogs {

/// The right-aligned "Confirmar"/"Cancelar" row of the pickers. The buttons take
/// no focus: Enter in the list confirms, so focus never leaves the search.
QHBoxLayout *pickerButtons(QPushButton *confirm, QPushButton *cancel);

} // namespace catalogs
