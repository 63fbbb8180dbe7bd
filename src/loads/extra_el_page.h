#pragma once
// The printed pages of the extra electricity users: one line per user with its data and power, 70 lines a
// page for the dialog's working list (mode 0) and 60 for the project's list, and under the lines of every
// page the total energy and power of the whole list.
#include "common/number_locale.h"
#include "loads/extra_el_list.h"

#include <functional>
#include <string>
#include <vector>

namespace qel {

class Canvas;

struct ExtraElPageSurface {
    Canvas &page;                         // the printer's page, centimetres from its top left corner
    std::function<void()> newPage;        // starts the next page
    std::function<std::string(int)> text; // language text n
    NumberFormat format;                  // how the machine writes numbers
    std::function<void()> yield;          // lets pending window events run after each line; may be empty
};

// The lines' totals: power in kW and energy in MWh (power × operating time / 1000), single precision.
struct ExtraElTotals {
    float power = 0;
    float energy = 0;
};
ExtraElTotals ExtraElPageTotals(const std::vector<ExtraElLine> &lines);

// Number of pages: the whole lines over the lines per page, plus one (so a full last page is followed by
// one with the totals only).
int ExtraElPageCount(std::size_t lines, int mode);

// Draws every page; newPage runs between them, the document is left open for the caller to end.
void PrintExtraElectricalPage(const std::vector<ExtraElLine> &lines, int mode, ExtraElPageSurface &surface);

} // namespace qel
