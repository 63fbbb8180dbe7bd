/*
 * Collects a run's distinct messages in order of arrival, finds the first error among them and
 * joins a message's pieces into text.
 */
#include "engine/diagnostics.h"

#include <algorithm>

namespace qel {

void DiagnosticSink::report(Diagnostic message) {
    // Equality covers severity, step and pieces, so the same text reported by two steps is kept
    // twice.
    if (std::find(messages_.begin(), messages_.end(), message) == messages_.end())
        messages_.push_back(std::move(message));
}

bool DiagnosticSink::hasError() const {
    return firstError() != nullptr;
}

const Diagnostic *DiagnosticSink::firstError() const {
    for (const Diagnostic &m : messages_)
        if (m.severity == Severity::Error)
            return &m;
    return nullptr;
}

std::string renderMessage(const Diagnostic &message, const std::function<std::string(std::int16_t)> &textOf) {
    std::string text;
    for (const MessagePiece &p : message.pieces)
        text += p.textNo > 0 ? textOf(p.textNo) : p.literal;
    return text;
}

} // namespace qel
