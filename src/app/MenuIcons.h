#pragma once

#include <QIcon>

namespace app {

/// The pictures of the menu window's buttons, drawn here rather than loaded.
enum class MenuIcon { Equipment, Brand, Model, Settings, Labour, Conditions };

QIcon menuIcon(MenuIcon icon, int size = 40);

} // namespace app
