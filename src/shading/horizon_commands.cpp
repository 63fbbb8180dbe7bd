/*
 * Asks before wiping a horizon's detailed data; any answer but Yes returns false and leaves the
 * horizon as it was.
 */
#include "shading/horizon_commands.h"

namespace qel {

bool RemoveDetailedHorizon(ShadingFactor &horizon, Prompt &prompt) {
    const MsgResult answer = prompt.messageBox(
        "De data som är inlagda i den avanserade horisonten kommer att försvinna. Vill du forsätta?",
        MsgButtons::YesNo, MsgIcon::None, "Ta bort");
    if (answer != MsgResult::Yes)
        return false;
    horizon.Reset();
    horizon.WorkingMode = 1;
    return true;
}

} // namespace qel
