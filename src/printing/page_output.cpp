/*
 * Advances the page's progress count, through StepPrintProgress when there is a port, otherwise by
 * a plain increment that stops at 32767 instead of overflowing.
 */
#include "printing/page_output.h"

#include <limits>

namespace qel {

void CanvasPageOutput::stepProgress() {
    if (port_) {
        StepPrintProgress(progress_, *port_);
    } else if (progress_.FormPrintCount < std::numeric_limits<std::int16_t>::max()) {
        ++progress_.FormPrintCount;
    }
}

} // namespace qel
