#pragma once
// What the calculation has to tell the user, collected during a run instead of shown in message boxes.
// A step that passes the same point once per day type and pass would repeat its message; the sink keeps
// each distinct message once. The texts are language-text numbers and literal pieces, so the program
// renders them in the user's language after the run.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

enum class Severity : std::int8_t { Information, Warning, Error };

// One piece of a message: a language text (textNo > 0) or a literal text.
struct MessagePiece {
    std::int16_t textNo = 0;
    std::string literal;
    bool operator==(const MessagePiece &) const = default;
};

struct Diagnostic {
    Severity severity = Severity::Warning;
    std::string step; // the procedure that reported it, e.g. "CalcClimateTempFactors"
    std::vector<MessagePiece> pieces;
    bool operator==(const Diagnostic &) const = default;
};

class DiagnosticSink {
public:
    // Keeps the message unless an equal one is already held.
    void report(Diagnostic message);

    const std::vector<Diagnostic> &messages() const { return messages_; }
    bool hasError() const;
    // The first error, or nullptr.
    const Diagnostic *firstError() const;
    // Forgets everything; a new run starts with an empty sink.
    void clear() { messages_.clear(); }

private:
    std::vector<Diagnostic> messages_;
};

// Builds the message text: language texts through textOf, literals as they are.
std::string renderMessage(const Diagnostic &message, const std::function<std::string(std::int16_t)> &textOf);

} // namespace qel
