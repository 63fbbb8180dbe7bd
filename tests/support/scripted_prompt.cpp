/*
 * Plays the user's part: both kinds of question take their answers from one queue, so the script
 * must follow the order in which the code asks. Each question is recorded before its answer is
 * looked up, so asked() also shows those that had none. Failures are reported without stopping the
 * test, and the code under test still gets a reply.
 */
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qeltest {

ScriptedPrompt::~ScriptedPrompt() {
    if (!script_.empty())
        ADD_FAILURE() << script_.size() << " scripted answer(s) were never asked for";
}

ScriptedPrompt &ScriptedPrompt::answer(qel::MsgResult result) {
    script_.emplace_back(result);
    return *this;
}

ScriptedPrompt &ScriptedPrompt::answerInput(std::optional<std::string> text) {
    // Cancel is stored as an empty optional, still of the input kind, so a message box cannot take
    // it.
    script_.emplace_back(std::move(text));
    return *this;
}

ScriptedPrompt &ScriptedPrompt::okBoxesAnswerThemselves(bool on) {
    okBoxesAnswerThemselves_ = on;
    return *this;
}

qel::MsgResult ScriptedPrompt::ask(const qel::MessageBoxRequest &request) {
    AskedQuestion q;
    q.text = request.text;
    q.buttons = request.buttons;
    q.icon = request.icon;
    q.title = request.title;
    q.defaultButton = request.defaultButton;
    asked_.push_back(q);

    auto offered = qel::buttonsOf(request.buttons);
    // This comes before the script is looked at: an OK queued for such a box would stay in front
    // and go to the next question.
    if (okBoxesAnswerThemselves_ && request.buttons == qel::MsgButtons::OK)
        return qel::MsgResult::OK;
    // An answer of the wrong kind is left in the queue, so it can still serve a later question or
    // be reported by the destructor.
    if (script_.empty() || !std::holds_alternative<qel::MsgResult>(script_.front())) {
        ADD_FAILURE() << "message box without a scripted answer: \"" << request.text << "\"";
        return offered.back();
    }
    auto result = std::get<qel::MsgResult>(script_.front());
    script_.pop_front();
    // An answer the box does not offer is used up and returned all the same, after the failure is
    // noted.
    if (std::find(offered.begin(), offered.end(), result) == offered.end())
        ADD_FAILURE() << "scripted answer " << static_cast<int>(result) << " is not a button of the box \""
                      << request.text << "\" (buttons " << static_cast<int>(request.buttons) << ")";
    return result;
}

std::optional<std::string> ScriptedPrompt::ask(const qel::InputBoxRequest &request) {
    AskedQuestion q;
    q.isInputBox = true;
    q.text = request.prompt;
    q.title = request.title;
    q.defaultText = request.defaultText;
    asked_.push_back(q);

    if (script_.empty() || !std::holds_alternative<std::optional<std::string>>(script_.front())) {
        ADD_FAILURE() << "input box without a scripted answer: \"" << request.prompt << "\"";
        return std::nullopt;
    }
    auto result = std::get<std::optional<std::string>>(script_.front());
    script_.pop_front();
    return result;
}

} // namespace qeltest
