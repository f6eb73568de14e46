#pragma once

#include <QIcon>

namespace orders {

/// The pictures of the browser's dock, drawn here rather than loaded.
enum class DockIcon { Exit };

QIcon dockIcon(DockIcon icon, int size = 48);

} // namespace orders
