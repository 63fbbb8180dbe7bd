#pragma once
// The print progress step: every text element drawn on the printer is counted, the progress bar of the
// print-selection window grows with the count, and the windows get one turn of the message loop between
// two elements, so a long printout stays responsive.
#include <cstdint>
#include <functional>

namespace qel {

// The progress variables of the print module.
struct PrintProgressState {
    std::int16_t FormPrintCount = 0;    // steps counted on the current page; the page frame resets it
    std::int16_t PrintFromForm = 0;     // 1 once a print window started a print; never reset
    std::int16_t PrintSectionIndex = 0; // the print section being printed
};

// What the step moves outside the print module: the section's expected step count (Count_Form_Max of the
// settings; throws for a section outside 0..255), the two shapes of the progress bar (element 0 the frame,
// element 1 the bar; the window is created when needed) and one turn of the message loop, with user input
// kept out so that no calculation or second print starts inside a print.
class PrintProgressPort {
public:
    virtual ~PrintProgressPort() = default;
    virtual std::int16_t &countFormMax(int section) = 0;
    virtual float progressFrameWidth() = 0;
    virtual void setProgressBarWidth(float width) = 0;
    virtual void yieldToUi() = 0;
};

// One step. Every failure (the count at 32767, a section without an entry, a window that cannot be
// reached) ends the step quietly.
void StepPrintProgress(PrintProgressState &state, PrintProgressPort &port);

} // namespace qel
