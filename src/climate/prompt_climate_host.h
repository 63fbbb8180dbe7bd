#pragma once
// The message side of the climate host: message boxes go through the prompt its owner hands it, asked for
// at each message since the windows install theirs after the host is made. The program's host derives from
// it and adds the settings' folder table, data root and file finder.
#include "climate/climate_host.h"
#include "common/prompt.h"
#include "common/required_function.h"

#include <utility>

namespace qel {

class PromptClimateHost : public ClimateHost {
public:
    explicit PromptClimateHost(RequiredFunction<Prompt &()> prompt) : prompt_(std::move(prompt)) {}

    void message(const std::string &text, ClimateIcon icon, const std::string &title) override {
        prompt_().messageBox(text, MsgButtons::OK,
                             icon == ClimateIcon::Exclamation ? MsgIcon::Exclamation : MsgIcon::None, title);
    }

private:
    RequiredFunction<Prompt &()> prompt_;
};

} // namespace qel
