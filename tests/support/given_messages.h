#pragma once
// The prompt and language texts a window's opener hands it, apart from the program's: text n reads
// "text n", and the prompt remembers what it was asked. A test sets the program's prompt to a script with
// no answers, so a message that goes there instead fails it.
#include "common/helper_services.h"
#include "common/services.h"
#include "support/scripted_prompt.h"

#include <string>

namespace qeltest {

struct GivenMessages {
    GivenMessages() { prompt.okBoxesAnswerThemselves(); }
    GivenMessages(const GivenMessages &) = delete;
    GivenMessages &operator=(const GivenMessages &) = delete;

    struct Texts : qel::LocaleTexts {
        std::string languageText(int n) override { return "text " + std::to_string(n); }
    } texts;
    qel::ProgramControl control;
    ScriptedPrompt prompt;
    qel::Services services{texts, control, prompt};

    // The one message asked, which must begin with the refusal's text 2744; empty when not so.
    std::string refusal() const {
        if (prompt.asked().size() != 1)
            return {};
        const std::string &text = prompt.asked()[0].text;
        return text.rfind("text 2744\n", 0) == 0 ? text : std::string();
    }
};

} // namespace qeltest
