#pragma once

namespace ui {

/// Loads the Brazilian Portuguese texts Qt itself shows (the standard buttons
/// "Sim"/"Não" and "Cancelar", the file dialogs, the text boxes' context menu
/// "Copiar"/"Colar") from the translations installed with Qt. Call once, after
/// the application object exists, before the first window; false when the
/// translation file is not installed (Qt's English texts stay).
bool installQtTranslations();

} // namespace ui
