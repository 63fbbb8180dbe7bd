#pragma once
// The order of the indoor temperature requirements of one day type in the system-selection dialog:
// lowest allowed <= highest allowed, and the set point between them. The user mends each conflict by
// choosing which text to copy where; the boxes keep texts exactly as typed.
#include "common/prompt.h"
#include "common/services.h"

#include <array>
#include <string>

namespace qel {

// The six temperature boxes as texts; index 0 is the day part, 1 the night part. "999" means no limit,
// "-999" in a lowest box no heating requirement.
struct SetpointTexts {
    std::array<std::string, 2> lowest{"0", "0"};
    std::array<std::string, 2> setPoint{"0", "0"};
    std::array<std::string, 2> highest{"0", "0"};
};

// The user's choice for one conflict: 0 copies the second box into the first, 1 the first into the
// second, 2 swaps them; anything else declines. `question` is the language text of the label and
// `buttons` those of the three mends and of the decline.
class SetpointOrderChooser {
public:
    virtual ~SetpointOrderChooser() = default;
    virtual int choose(int question, const std::array<int, 4> &buttons) = 0;
};

// Asks through the prompt: an input box lists the four choices with their numbers 0, 1, 2 and 4, and the
// typed number is the choice; Cancel or another text declines.
class PromptSetpointOrderChooser : public SetpointOrderChooser {
public:
    explicit PromptSetpointOrderChooser(const Services &services) : services_(services) {}
    int choose(int question, const std::array<int, 4> &buttons) override;

private:
    Services services_;
};

// Mends conflicts until none is left, in either day part: lowest above highest first, then (controlled
// by the set point) set point above highest, or (controlled by the highest and lowest allowed) lowest
// above set point. After each mend the check starts again, so a night conflict left behind a day mend
// is asked too. True when in order; false when the user declined (the boxes keep the mends made so far).
bool CheckSetpointOrder(SetpointTexts &texts, bool controlledBySetpoint, SetpointOrderChooser &chooser,
                        const Services &services);

} // namespace qel
