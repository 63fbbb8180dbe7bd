#pragma once
// A prompt that answers from a script and remembers every question, for tests of code that asks the user.
#include "common/prompt.h"

#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace qeltest {

struct AskedQuestion {
    bool isInputBox = false;
    std::string text; // message text or input prompt
    qel::MsgButtons buttons = qel::MsgButtons::OK;
    qel::MsgIcon icon = qel::MsgIcon::None;
    std::string title;
    int defaultButton = 1;
    std::string defaultText; // input boxes
};

class ScriptedPrompt : public qel::Prompt {
public:
    // Fails the test when answers are left over: the code asked fewer questions than the test expected.
    ~ScriptedPrompt() override;

    // Queues the answer to the next message box; it must be one of that box's buttons.
    ScriptedPrompt &answer(qel::MsgResult result);
    // Queues the answer to the next input box: a text, or std::nullopt for Cancel.
    ScriptedPrompt &answerInput(std::optional<std::string> text);
    // Message boxes with only an OK button then answer themselves without taking from the script.
    ScriptedPrompt &okBoxesAnswerThemselves(bool on = true);

    const std::vector<AskedQuestion> &asked() const { return asked_; }
    size_t answersLeft() const { return script_.size(); }

    // A question without an answer left, or of the wrong kind, fails the test; the box then answers
    // Cancel where it has it (else its last button) and an input box answers Cancel.
    qel::MsgResult ask(const qel::MessageBoxRequest &request) override;
    std::optional<std::string> ask(const qel::InputBoxRequest &request) override;

private:
    using Answer = std::variant<qel::MsgResult, std::optional<std::string>>;
    std::deque<Answer> script_;
    std::vector<AskedQuestion> asked_;
    bool okBoxesAnswerThemselves_ = false;
};

} // namespace qeltest
