/*
 * Finds temperature texts that stand in the wrong order and lets the user mend them one pair at a
 * time. CheckSetpointOrder looks for a conflict with partOutOfOrder, mend asks the chooser and
 * edits the caller's texts in place, and the search then starts over. Declining ends the check at
 * once.
 */
#include "hvac/setpoint_order.h"

#include "common/number_input.h"
#include "common/text_no.h"

#include <utility>

namespace qel {

int PromptSetpointOrderChooser::choose(int question, const std::array<int, 4> &buttons) {
    std::string text = services_.text(question);
    constexpr std::array<int, 4> numbers{0, 1, 2, 4};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        text += "\r\n" + std::to_string(numbers[i]) + ": " + services_.text(buttons[i]);
    }
    // The preset "-1" matches no choice, so confirming the box unchanged declines. The match is on
    // the exact text: "01" or "1 " declines as well.
    const auto answer = services_.prompt().inputBox(text, {}, "-1");
    if (!answer) {
        return -1;
    }
    for (int n : numbers) {
        if (*answer == std::to_string(n)) {
            return n;
        }
    }
    return -1;
}

namespace {

struct Conflict {
    int question;
    std::array<int, 4> buttons;
};

const Conflict kLowAboveHigh{TextNo(3357), {TextNo(3358), TextNo(3359), TextNo(3360), TextNo(3361)}};
const Conflict kSetAboveHigh{TextNo(3362), {TextNo(3363), TextNo(3364), TextNo(3365), TextNo(3361)}};
const Conflict kLowAboveSet{TextNo(3366), {TextNo(3367), TextNo(3368), TextNo(3369), TextNo(3361)}};

bool above(const std::string &a, const std::string &b, const Services &services) {
    // Compares as numbers, since as texts "9" would stand above "10". Equal values are in order.
    return NumValue(a, services) > NumValue(b, services);
}

// The first day part (day before night) where `first` stands above `second`, or -1.
int partOutOfOrder(const std::array<std::string, 2> &first, const std::array<std::string, 2> &second,
                   const Services &services) {
    for (int part = 0; part < 2; ++part) {
        if (above(first[part], second[part], services)) {
            return part;
        }
    }
    return -1;
}

// Button 0 writes the upper box's text into the lower one, 1 the lower into the upper, 2 swaps.
bool mend(const Conflict &conflict, std::string &lower, std::string &upper, SetpointOrderChooser &chooser) {
    // For a lower box of 22 and an upper box of 20, choice 0 leaves 20 and 20, 1 leaves 22 and 22,
    // and 2 leaves 20 and 22. Each puts the pair in order, so the same question does not return
    // for it.
    switch (chooser.choose(conflict.question, conflict.buttons)) {
    case 0:
        lower = upper;
        return true;
    case 1:
        upper = lower;
        return true;
    case 2:
        std::swap(lower, upper);
        return true;
    default:
        return false;
    }
}

} // namespace

bool CheckSetpointOrder(SetpointTexts &t, bool controlledBySetpoint, SetpointOrderChooser &chooser,
                        const Services &services) {
    // The loop ends after at most four mends, two per day part: the set-point mends below only
    // raise the highest or lower the lowest value, if they change it, and so cannot undo the first
    // check.
    for (;;) {
        // Comes first because its mend can create a set-point conflict. With lowest 24, set point
        // 22 and highest 20, choice 0 lowers the lowest to 20, and a system controlled by the set
        // point is then asked about 22 above 20.
        if (const int part = partOutOfOrder(t.lowest, t.highest, services); part >= 0) {
            if (!mend(kLowAboveHigh, t.lowest[part], t.highest[part], chooser)) {
                return false;
            }
            continue;
        }
        if (controlledBySetpoint) {
            if (const int part = partOutOfOrder(t.setPoint, t.highest, services); part >= 0) {
                if (!mend(kSetAboveHigh, t.setPoint[part], t.highest[part], chooser)) {
                    return false;
                }
                continue;
            }
        } else if (const int part = partOutOfOrder(t.lowest, t.setPoint, services); part >= 0) {
            if (!mend(kLowAboveSet, t.lowest[part], t.setPoint[part], chooser)) {
                return false;
            }
            continue;
        }
        return true;
    }
}

} // namespace qel
