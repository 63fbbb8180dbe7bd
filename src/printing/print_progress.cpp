#include "printing/print_progress.h"

#include <limits>

namespace qel {

void StepPrintProgress(PrintProgressState &state, PrintProgressPort &port) {
    try {
        if (state.FormPrintCount == std::numeric_limits<std::int16_t>::max())
            return; // the count would overflow: the step stops here for the rest of the page
        ++state.FormPrintCount;
        if (state.PrintFromForm != 1)
            return;
        std::int16_t m = port.countFormMax(state.PrintSectionIndex);
        if (m >= state.FormPrintCount) {
            float count = state.FormPrintCount;
            port.setProgressBarWidth(count * port.progressFrameWidth() / static_cast<float>(m));
        }
        port.yieldToUi();
    } catch (...) {
        // The progress is a display only: nothing of it may stop a print.
    }
}

} // namespace qel
