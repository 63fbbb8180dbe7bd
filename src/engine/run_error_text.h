#pragma once
// What a run-time error of a step is called in the messages: an overflow in the user's language, as the
// platform's own description ("Overflow") tells a user nothing of what grew too large, with the value that
// did not fit; any other error by its description.
#include "common/finite_read.h"
#include "engine/diagnostics.h"
#include "platform/vb.h"

#include <exception>
#include <vector>

namespace qel {

inline constexpr std::int16_t kRunOverflowText = 8130;

inline constexpr std::int16_t kRunOverflowValueText = 8134;

inline MessagePiece runErrorDescription(const std::exception &e) {
    if (dynamic_cast<const vb::Overflow *>(&e) != nullptr)
        return MessagePiece{kRunOverflowText, {}};
    return MessagePiece{0, e.what()};
}

// The error's description, then the value that did not fit where a conversion overflowed, and the inputs
// it was worked out of where the step knew them.
inline void appendRunError(std::vector<MessagePiece> &pieces, const std::exception &e) {
    pieces.push_back(runErrorDescription(e));
    const auto *overflow = dynamic_cast<const vb::Overflow *>(&e);
    if (overflow == nullptr || !overflow->hasValue())
        return;
    pieces.push_back(MessagePiece{kRunOverflowValueText, {}});
    pieces.push_back(MessagePiece{0, readValueText(overflow->value())}); // "NaN" where 0 / 0 gave no number
    if (overflow->inputs() != nullptr)
        pieces.push_back(MessagePiece{0, std::string(" (") + overflow->inputs() + ")"});
}

} // namespace qel
