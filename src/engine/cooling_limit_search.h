#pragma once
// The indoor temperature under a cooling-power limit: the highest allowed daytime indoor temperature of
// the day type is stepped, 1.0 °C at a time and then 0.1 °C back across the limit, one calculation run
// per step, until the chillers' power of the run meets the power the user allows. The search works on
// the five values it may change and a run it is given; the window drives it one step at a time and
// serves the message queue between steps.
// The chillers hold the rooms at the cooling set point, so a highest allowed temperature alone moves no
// chiller power: the set point follows the tried temperature at the distance it stood below it when the
// search started (none when it stood at or above it).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace qel {

// The values of the day type that the search changes, and that Cancel puts back: the highest allowed
// indoor temperature (the tried temperature), the cooling set point and the lowest allowed one (°C,
// daytime entry), the system dialog's flow choice and the project's flow selection.
struct CoolingLimitValues {
    float MaxTemp = 0;
    float SetPoint = 0;
    float MinTemp = 0;
    std::int16_t AutoFlow = 0;
    std::int16_t UserFlowSel = 0;
    bool operator==(const CoolingLimitValues &) const = default;
};

// What a run leaves for the search: the chillers' power (kW for the whole floor), the indoor
// temperatures of the day and the night part at the warmest outdoor class, and the run's highest.
struct CoolingRunReading {
    bool completed = true;
    std::string reason; // why the run failed
    double power = 0;   // kW
    float indoorDay = 0;
    float indoorNight = 0;
    // °C: the highest indoor temperature the run reaches, as its indoor-temperature window shows it. The
    // search steps the highest allowed temperature; the rooms stay below it where the chillers hold the
    // set point under it, so this is the figure the user is told.
    float highestIndoor = 0;
};

// The chillers' power of a run, kW: the larger of the day and the night part's chiller electricity
// (W/m², both chiller components added), the night part's when they are equal, times the floor area.
double CoolingMachinePower(float dayPower, float nightPower, double floorArea);

// The warmest-class indoor temperature the lowering steps compare with: the larger of the two, the day
// part's when they are equal.
float WarmestClassIndoorTemp(const CoolingRunReading &r);

class CoolingLimitSearch {
public:
    // One calculation with the values given (the run writes them into the project first).
    using Run = std::function<CoolingRunReading(const CoolingLimitValues &)>;

    enum class Phase { Idle, CoarseRaise, CoarseLower, FineRaise, FineLower, Finished };
    // How a search ended.
    enum class End {
        None,        // still running, or never started
        Normal,      // the power meets the limit
        Above50,     // the tried temperature passed 50 °C
        Below0,      // the tried temperature passed 0 °C
        OutOfBounds, // the same past the coarse raising
        NoPower,     // the power was 0 while lowering
        NoChiller,   // the run before the search used no chiller power: there is nothing to limit
        IndoorStop,  // the warmest class's indoor temperature reached the tried temperature
        RunFailed,   // a run failed: the search ends with its reason
        Stopped,     // Cancel or the close box stopped it
    };

    // values: the model as the dialog opened (what Cancel restores); current: the reading of the last run.
    CoolingLimitSearch(const CoolingLimitValues &values, const CoolingRunReading &current, Run run);

    // Starts a determination against limit (kW) from the values as they are now.
    void start(double limit);
    // One step: at most one run of a stepping loop (the indoor stop and a failure make their own runs).
    // Returns true while the search goes on.
    bool step();
    // Runs every step; for callers that need not serve a queue.
    void runToEnd();
    // Asks a running search to stop after the step in progress.
    void stop() { stopRequested_ = true; }

    // Cancel: puts back the five values of the opening and makes one run with them.
    CoolingRunReading cancel();

    Phase phase() const { return phase_; }
    bool running() const;
    End end() const { return end_; }
    const CoolingLimitValues &values() const { return values_; }
    const CoolingLimitValues &saved() const { return saved_; }
    const CoolingRunReading &reading() const { return reading_; }
    double limit() const { return limit_; }
    int runs() const { return runs_; }
    // The filling of the progress bar as a share of its frame, 0 to 1.
    double progress() const { return progress_; }
    // OK and "bestäm" as the search leaves them.
    bool okEnabled() const { return okEnabled_; }
    bool determineEnabled() const { return determineEnabled_; }
    // The suffix of the failure message after the user text: " (MaxTemp > 50)", ... ; empty for none.
    std::string endSuffix() const;
    // Whether the end shows the search's message. A failed run has shown its own reason already.
    bool endShowsMessage() const {
        return end_ != End::None && end_ != End::Normal && end_ != End::Stopped && end_ != End::RunFailed;
    }

private:
    void runOnce();
    bool finish(End how);
    void clampToTried();
    // The set point at its distance below the tried temperature, then the clamps.
    void followTried();
    void setProgress();
    bool outOfBounds() const { return values_.MaxTemp > 50 || values_.MaxTemp < 0; }

    CoolingLimitValues saved_;
    CoolingLimitValues values_;
    CoolingRunReading reading_;
    Run run_;
    Phase phase_ = Phase::Idle;
    End end_ = End::None;
    double limit_ = 0;
    float setPointBelow_ = 0; // K, the set point's distance below the tried temperature
    double progress_ = 0;
    int runs_ = 0;
    bool okEnabled_ = false;
    bool determineEnabled_ = true;
    bool stopRequested_ = false;
};

} // namespace qel
