#pragma once
// The fixed frame of every printed page: the border around the printable area, the product line at the
// foot, the header band with the product box, the page title, the climate and the air-handling system,
// and below it either the user's header boxes or the description of a combined (batch) run.
#include "common/clock.h"
#include "common/prompt.h"
#include "printing/form_header_number.h"
#include "printing/page_output.h"
#include "printing/print_progress.h"
#include "settings/header_layout.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qel {

// The print module's variables that the frame reads and writes.
struct PageFrameVariables {
    std::int16_t &PrintPageNr;   // lowered to PrintPageTotal when larger
    std::int16_t PrintPageTotal; // 0 while no page numbering runs
    std::int16_t BatchPageMark;  // 0 one batch page, 1 the first of several, 2 a continuation page
    PrintProgressState &progress;
    std::int16_t &sectionSteps; // Count_Form_Max of progress.PrintSectionIndex; 0 becomes 100
};

// A record of the batch file table: row (i, 0) defines time zone i, column (0, j) area zone j, (i, j)
// names the project file of that pair.
struct BatchFileEntry {
    std::string Filname;
    std::int16_t AreaSort = 0; // 1: Area in m², otherwise a percentage
    float Area = 0;
    std::int16_t TimeSort = 0; // 0: Time in days of a week of 7, otherwise per cent
    float Time = 0;
    std::string FileId;
};
using BatchFileGrid = std::array<std::array<BatchFileEntry, 11>, 8>;

// What the frame prints of the settings, the project and the run.
struct PageFrameInputs {
    LanguageTextLookup texts; // Strings of the language table
    std::string decimalSign = ".";
    LocalTime now; // the date and time of the short header
    const PageHeaderLayout *header = nullptr;
    FormHeaderInputs headerTexts;
    std::string climateName;
    std::int16_t specialClimateSwitch = 0; // 1: the annual mean temperature is changed
    float specialClimateShift = 0;         // °C
    std::int16_t USERDAY_I = 1;
    std::array<std::int16_t, 2> Qe_Systemval{};  // day types 1 and 2
    std::array<float, 2> Qe_SupplyAirFlow_Dim{}; // l/s,m², day types 1 and 2
    bool BatchResultsShown = false;
    std::int16_t Qe_ZonAntalTime = 0;
    std::int16_t Qe_ZonAntalArea = 0;
    BatchFileGrid Qe_BatchFiler{};
    std::vector<float> BatchResultValue; // m² of area zone k at k
    std::string RunCaseText;
    Prompt *prompt = nullptr;           // the frame's error message
    MessageLoop *messageLoop = nullptr; // the one yield at the end
};

inline constexpr int kReportHeader = 1;

// mode 1 (also when left out) the report header; any other the short header with date and time. A
// subtitle, even an empty one, gives the two-line title box of the report header. Any error ends the
// frame with a message titled "ERROR BLANKETT"; what was drawn stays and the caller goes on.
void PrintPageFrame(PageOutput &page, PageFrameVariables &vars, const PageFrameInputs &in,
                    const std::string &title, std::optional<int> mode = std::nullopt,
                    const std::optional<std::string> &subtitle = std::nullopt);

} // namespace qel
