#pragma once
// Page counts of the print-selection sections that the report pages print, counted with the functions
// the pages themselves use, so the count, the captions and the print run agree with the pages.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace qel {

// The sections of the print selection that these pages print.
enum ReportSection : int {
    kSectionConstruction = 0,
    kSectionInternalWeekday = 1,
    kSectionResultRow0 = 4,
    kSectionResultRow1 = 6,
    kSectionDesignPower = 8,
    kSectionResultRow2 = 13,
    kSectionInternalHoliday = 19,
};

// A result row's list of stored runs: hidden, or visible with its list index (0 all stored runs,
// k a stored run, negative nothing chosen: the current run).
struct RunListChoice {
    bool visible = false;
    int index = -1;
};

struct SectionPageInputs {
    float Ll_Max_rumstyper = 0;
    std::int16_t StaplesPropNrOfCol = 0;
    std::array<RunListChoice, 3> runLists{}; // result rows 0, 1, 2
    bool autoDesignPower = false;            // the section's "Auto" box
    std::int16_t DimEffektManual = 0;
};

// The columns the results pages of a row print, in order: 0 the current run, k stored run k.
std::vector<int> ResultColumnsToPrint(const RunListChoice &list, std::int16_t StaplesPropNrOfCol);
// Whether the design-power section prints: its "Auto" box clear, or the power entered by hand.
bool DesignPowerSectionPrints(bool autoBox, std::int16_t DimEffektManual);

// The pages of section i; nothing for a section these pages do not print.
std::optional<std::int32_t> SectionPages(int section, const SectionPageInputs &in);

} // namespace qel
