#pragma once
// What core code may ask of the windows: message boxes, input boxes and the message loop.
// The windows implement these with Qt; tests answer them from a script, so calculations run headless.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qel {

// Button sets, with the original's numbers.
enum class MsgButtons : int {
    OK = 0,
    OKCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5
};

enum class MsgIcon : int { None = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64 };

// The answer of a message box, with the original's return codes.
enum class MsgResult : int { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// The buttons of a set, left to right.
inline std::vector<MsgResult> buttonsOf(MsgButtons buttons) {
    using R = MsgResult;
    switch (buttons) {
    case MsgButtons::OK:
        return {R::OK};
    case MsgButtons::OKCancel:
        return {R::OK, R::Cancel};
    case MsgButtons::AbortRetryIgnore:
        return {R::Abort, R::Retry, R::Ignore};
    case MsgButtons::YesNoCancel:
        return {R::Yes, R::No, R::Cancel};
    case MsgButtons::YesNo:
        return {R::Yes, R::No};
    case MsgButtons::RetryCancel:
        return {R::Retry, R::Cancel};
    }
    return {R::OK};
}

struct MessageBoxRequest {
    std::string text;
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
    std::string title;     // empty: the program's default title
    int defaultButton = 1; // 1 = the first button, 2 = the second, 3 = the third; out of range means 1
};

struct InputBoxRequest {
    std::string prompt;
    std::string title; // empty: the program's default title
    std::string defaultText;
};

class Prompt {
public:
    virtual ~Prompt() = default;

    MsgResult messageBox(const std::string &text, MsgButtons buttons = MsgButtons::OK,
                         MsgIcon icon = MsgIcon::None, const std::string &title = {}, int defaultButton = 1) {
        return ask(MessageBoxRequest{text, buttons, icon, title, defaultButton});
    }

    // The typed text, or nothing when the user cancels.
    std::optional<std::string> inputBox(const std::string &prompt, const std::string &title = {},
                                        const std::string &defaultText = {}) {
        return ask(InputBoxRequest{prompt, title, defaultText});
    }

    virtual MsgResult ask(const MessageBoxRequest &request) = 0;
    virtual std::optional<std::string> ask(const InputBoxRequest &request) = 0;
};

// Long operations and flag waits hand control to the windows through this.
class MessageLoop {
public:
    virtual ~MessageLoop() = default;
    // Handles the events pending now, once, and returns.
    virtual void yieldOnce() = 0;
    // Keeps handling events until done() is true; returns at once when it already is.
    // Waits for events rather than spinning, and rechecks done() at least every 50 ms.
    virtual void waitUntil(const std::function<bool()> &done) = 0;
};

// Answers as a user who does nothing would: the last button of the set (No, Cancel, Ignore) and a
// cancelled input box.
class UnattendedPrompt : public Prompt {
public:
    MsgResult ask(const MessageBoxRequest &request) override { return buttonsOf(request.buttons).back(); }
    std::optional<std::string> ask(const InputBoxRequest &) override { return std::nullopt; }
};

// The prompt of a program state while no window is shown (at start, in a batch, in a test): it keeps every
// request and answers unattended.
class RecordingPrompt : public UnattendedPrompt {
public:
    MsgResult ask(const MessageBoxRequest &request) override {
        messages.push_back(request);
        return UnattendedPrompt::ask(request);
    }
    std::optional<std::string> ask(const InputBoxRequest &request) override {
        inputs.push_back(request);
        return UnattendedPrompt::ask(request);
    }

    std::vector<MessageBoxRequest> messages;
    std::vector<InputBoxRequest> inputs;
};

} // namespace qel
