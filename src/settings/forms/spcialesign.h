#pragma once
// The special-sign window: five buttons that put a character the keyboard lacks (° ² ³ ± ½) on the
// clipboard, to be pasted wherever text is typed. Modeless; opening it again brings the same window forward.
#include "platform/qt/form.h"
#include "settings/language.h"

#include <array>

namespace plat {
class CommandButton;
}

namespace qel {

class Spcialesign : public plat::Form {
    Q_OBJECT
public:
    struct State {};

    Spcialesign(State &state, const Language &language);

    // Empties the clipboard, then puts the caption of button index on it as plain text.
    void specsignz_Click(int index);

private:
    std::array<plat::CommandButton *, 5> signs_{};
};

// Shows the window in slot, loading it when it is not loaded, and brings it forward.
Spcialesign &showSpcialesign(plat::FormSlot<Spcialesign> &slot, const Language &language);

} // namespace qel
