#pragma once
// Message and input boxes as Qt dialogs, modal and above the active window.
#include "common/prompt.h"

namespace plat {

class QtPrompt : public qel::Prompt {
public:
    qel::MsgResult ask(const qel::MessageBoxRequest &request) override;
    std::optional<std::string> ask(const qel::InputBoxRequest &request) override;
};

} // namespace plat
