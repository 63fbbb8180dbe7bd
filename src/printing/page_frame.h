#pragma once
// The fixed frame of every printed page: the border around the printable area, the product line at the
// foot, the header band with the product box, the page title, the climate and the air-handling system,
// and below it either the user's header boxes or the description of a combined (batch) run.
#include "common/clock.h"
#include "common/required_function.h"
#include "printing/form_header_number.h"
#include "printing/print_job.h"
#include "project/project_model.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qel {

// The batch file table: row (i, 0) defines time zone i, column (0, j) area zone j, (i, j) names the project
// file of that pair.
using BatchFileGrid = BoundedArray<BatchFileEntry, 0, 7, 0, 10>;

// What the frame prints of the project and the run. The job gives the rest: the language texts, the
// header boxes of the settings, the decimal sign, the page numbers, BatchPageMark and the progress.
struct PageFrameInputs {
    LocalTime now; // the date and time of the short header
    FormHeaderInputs headerTexts;
    std::string climateName;
    std::int16_t specialClimateSwitch = 0; // 1: the annual mean temperature is changed
    float specialClimateShift = 0;         // °C
    std::int16_t USERDAY_I = 1;
    std::array<std::int16_t, 2> Qe_Systemval{};  // day types 1 and 2
    std::array<float, 2> Qe_SupplyAirFlow_Dim{}; // l/s,m², day types 1 and 2
    bool BatchResultsShown = false;
    std::int16_t Qe_ZonAntalTime = 0;
    float Qe_ZonAntalArea = 0;
    BatchFileGrid Qe_BatchFiler{};
    std::vector<float> BatchResultValue; // m² of area zone k at k
    std::string RunCaseText;
};

// What the project holds of these, with the header boxes' new-project stamp (language text 2470) and
// report variable texts. The climate name, the clock and the batch run's values are the caller's. The
// climate correction is kept equal for both day types.
PageFrameInputs PageFrameInputsOf(const Project &project, std::int16_t USERDAY_I,
                                  std::string newProjectStampText,
                                  RequiredFunction<std::string(int variable, int selection)> reportValue);

inline constexpr int kReportHeader = 1;

// The top of the foot line's text (the product, its year and the page number) in layout cm, as the frame
// places it: its row stands at 28 cm, and where the row would run off the printable area the text is
// lifted above its bottom. What a page body draws ends above it.
double FootLineTop(PrintJob &job);

// mode 1 (also when left out) the report header; any other the short header with date and time. A
// subtitle, even an empty one, gives the two-line title box of the report header. Any error ends the
// frame with a message titled "ERROR BLANKETT"; what was drawn stays and the caller goes on.
void PrintPageFrame(PrintJob &job, const PageFrameInputs &in, const std::string &title,
                    std::optional<int> mode = std::nullopt,
                    const std::optional<std::string> &subtitle = std::nullopt);

} // namespace qel
