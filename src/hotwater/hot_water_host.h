#pragma once
// What the hot-water dialogs ask of the rest of the program when they are accepted: one calculation run,
// and the weekday-to-holiday copies of the project's per-day-type arrays and of its schedules when the
// weekday/holiday split comes on, and the climate whose hours the tap-water tables start from. Start-up
// gives the program's; a test gives its own.
namespace qel {

struct ClimateTables;

namespace heat {
class Primärenergi;
}

class HotWaterHost {
public:
    virtual ~HotWaterHost() = default;

    // One calculation run (D____M_A_I_N with the solar gains recomputed when asked), given the project's
    // heat supply by reference.
    virtual void runCalculation(bool recomputeSolar, heat::Primärenergi &heatSupply) = 0;
    // The weekday values of the project's per-day-type arrays become the holiday ones.
    virtual void CopyHotWaterArrays() = 0;
    // The weekday schedules become the holiday ones.
    virtual void CopyHotWaterSchedule() = 0;
    // The project climate; start-up answers with the running program's, for every host.
    virtual const ClimateTables &climateTables() const;
};

} // namespace qel
