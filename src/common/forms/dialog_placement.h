#pragma once
// Where a dialog box shows: each time it is shown until it is moved, centred over the window it belongs to
// (or the screen), within the screen's free area, its frame counted as the dialogs of the toolkit count it.
// Placed once the window is on the screen, so the screen keeps the place.
#include "platform/qt/form.h"

namespace qel {

void centreWhenShown(plat::Form &window);

} // namespace qel
