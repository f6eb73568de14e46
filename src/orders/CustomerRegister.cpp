/*
 * Keeps one command for the whole process: one function stores it, replacing any earlier one, and
 * the other runs it.
 */
#include "orders/CustomerRegister.h"

#include "platform/ui/BusyCursor.h"

namespace orders {

namespace {

std::function<void()> &registerCommand()
{
    static std::function<void()> command;
    return command;
}

} // namespace

void setCustomerRegisterCommand(std::function<void()> command)
{
    registerCommand() = std::move(command);
}

void openCustomerRegister()
{
    // Calling an empty std::function would throw, hence the test.
    if (!registerCommand())
        return;
    ui::BusyCursor busy;
    registerCommand()();
}

} // namespace orders
