#pragma once

#include <functional>

/// The suite's customer register ("Cadastro F2" in the customer lookup and
/// "Clientes" in the editor) is the main menu's customer command; the shell
/// installs it here at start-up.
namespace orders {

void setCustomerRegisterCommand(std::function<void()> command);
/// Runs the installed command with the hourglass shown; nothing when none is installed.
void openCustomerRegister();

} // namespace orders
