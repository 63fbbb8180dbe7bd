// The batch windows opened over the context they are given.
#include "batch/forms/batch_window.h"
#include "batch/forms/batch_windows_state.h"
#include "common/forms/window_slot.h"

namespace qel {

// A form already loaded is just brought forward, and the context passed in is then not used.
BatchNewForm &showBatchNew(BatchWindowContext context) {
    // The slot is fetched from the context first, because loading moves the context into the form.
    plat::FormSlot<BatchNewForm> &slot = context.windows.batchNewForm();
    if (!slot.isLoaded())
        slot.load(std::move(context));
    slot.form()->showInFront();
    return *slot.form();
}

BatchForm &showBatch(BatchWindowContext context) {
    plat::FormSlot<BatchForm> &slot = context.windows.batchForm();
    if (!slot.isLoaded())
        slot.load(std::move(context));
    slot.form()->showInFront();
    return *slot.form();
}

} // namespace qel
