#pragma once

#include <QIcon>

namespace orders {

/// The pictures of the browser's dock and of the order commands, drawn here
/// rather than loaded.
enum class DockIcon {
    NewOrder, ///< "Nova OS": an order form with a plus
    Billing,  ///< "Liberar Finalizar", "Faturar": the form with coins
    Edit,     ///< "Alterar": the form with a pencil
    Exit,     ///< "Sair"
};

QIcon dockIcon(DockIcon icon, int size = 48);

} // namespace orders
