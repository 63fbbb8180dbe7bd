#pragma once
// The message side of the climate host: message boxes go through the prompt of the program state. The
// program's host derives from it and adds the settings' folder table, data root and file finder.
#include "climate/climate_host.h"
#include "common/program_services.h"

namespace qel {

class PromptClimateHost : public ClimateHost {
public:
    void message(const std::string &text, ClimateIcon icon, const std::string &title) override {
        currentPrompt().messageBox(text, MsgButtons::OK,
                                   icon == ClimateIcon::Exclamation ? MsgIcon::Exclamation : MsgIcon::None,
                                   title);
    }
};

} // namespace qel
