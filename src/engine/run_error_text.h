#pragma once
// What a run-time error of a step is called in the messages: an overflow in the user's language, as the
// platform's own description ("Overflow") tells a user nothing of what grew too large; any other error by
// its description.
#include "engine/diagnostics.h"
#include "platform/vb.h"

#include <exception>

namespace qel {

inline constexpr std::int16_t kRunOverflowText = 8130;

inline MessagePiece runErrorDescription(const std::exception &e) {
    if (dynamic_cast<const vb::Overflow *>(&e) != nullptr)
        return MessagePiece{kRunOverflowText, {}};
    return MessagePiece{0, e.what()};
}

} // namespace qel
