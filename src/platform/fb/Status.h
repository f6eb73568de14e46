#pragma once

#include "platform/fb/Error.h"

#include <firebird/Interface.h>

#include <type_traits>

namespace fb {

Firebird::IMaster *master();

/// What a clerk reads before the engine's text when another connection holds
/// an uncommitted change of the same rows.
QString concurrentChangeText();

/// Formats a failed call's status vector into the database's own message text,
/// explained first when another connection holds the rows (concurrentChangeText()).
Error errorFromStatus(const Firebird::IStatus *status);

/// Runs one client-library call with a throwing status wrapper and turns its
/// failure into fb::Error, so every error carries Firebird's own text.
template<typename Call>
auto checked(Call &&call)
{
    Firebird::ThrowStatusWrapper status(master()->getStatus());
    try {
        if constexpr (std::is_void_v<decltype(call(&status))>) {
            call(&status);
            status.dispose();
        } else {
            auto result = call(&status);
            status.dispose();
            return result;
        }
    } catch (const Firebird::FbException &e) {
        Error error = errorFromStatus(e.getStatus());
        status.dispose();
        throw error;
    }
}

} // namespace fb
