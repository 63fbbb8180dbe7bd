#pragma once
// The air-system losses page: a schematic of the supply and exhaust ducts, the fans with their motor and
// fan efficiencies and places, the heat exchanger, the room, the share of the system's losses in each
// duct section, the temperature rise each share gives and the motor losses outside the air stream, for
// one day type. The page form is filled from the project's stored air-system data; every fill starts
// from the form's design state.
#include "common/number_locale.h"
#include "common/services.h"
#include "printing/page_form.h"
#include "printing/page_frame.h"
#include "printing/print_job.h"
#include "project/project_model.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qel {

// What a fill reads for one day type. Part p of the system's table is row p + 1 of the project's
// ComponentEnergyByDayType: 0 supply shares, 1 exhaust shares, 2 supply fan, 3 exhaust fan,
// 4 supply-air sensor.
struct CavLossInputs {
    std::int16_t Qe_Systemval = 0;
    float Qe_Fantal = 0;            // kW/(m³/s)
    float Qe_Verkningsgrad = 0;     // %
    float Qe_SupplyAirTemp_low = 0; // °C
    float SfpFlowData1 = 0;         // °C, lowest before heat recovery
    std::array<std::array<float, 7>, 6> part{};

    float cell(int p, int item) const {
        return part.at(static_cast<std::size_t>(p)).at(static_cast<std::size_t>(item));
    }
};

// The day type's data; a day type other than 1 or 2 raises vb::SubscriptOutOfRange.
CavLossInputs CavLossInputsOf(const Project &project, std::int16_t day);

// The form as designed: an exhaust-only installation, captions in their design language.
PageForm CavLossDesign();

// The form's texts translated (text n for each numbered caption) and filled for one day type. text gives
// language text n; format the decimal sign of the numbers; services what reading a caption beyond any
// number asks (nothing: unattended).
PageForm FillCavLoss(const CavLossInputs &in, const std::function<std::string(int)> &text,
                     const NumberFormat &format = {}, const std::optional<Services> &services = std::nullopt);

// Whether weekday and holiday give the same page (exact comparison of what the page reads).
bool CavLossEqual(const Project &project);

// The day types the report prints: weekday alone when both give the same page or the weekday/holiday
// split is off, else weekday and holiday.
std::vector<std::int16_t> CavLossDayTypes(const Project &project);

// One page: the page frame titled text 7335 (with " " and text 7578 or 7579 when the day types go on
// pages of their own), the form at 1.6 cm, 5.0 cm, then the end of the page. False when the document
// could not be written.
bool PrintCavLossPage(PrintJob &job, const PageFrameInputs &frame, const PageForm &form, std::int16_t day,
                      bool separateDayTypes, const PageChartPainter *charts = nullptr);

// The report's pages of the air-system losses: one or two, by CavLossDayTypes. False when a document
// could not be written.
bool PrintCavLossPages(PrintJob &job, const Project &project, const PageFrameInputs &frame,
                       const NumberFormat &format = {});

} // namespace qel
