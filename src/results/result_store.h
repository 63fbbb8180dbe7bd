#pragma once
// The result store of the program: the current run's result set, the empty set that starts
// accumulators, the monthly result sets by day type, the week result, and the tables the store's own
// run steps keep. One object, created by the caller and handed to the store's procedures; nothing of it
// is static.
#include "results/multi_result.h"
#include "results/result_inputs.h"
#include "results/resultat_class.h"

#include <memory>

namespace qel {

class ResultStore {
public:
    // The texts name every result set the store creates; the messages receive what a result set reports.
    ResultStore(const UserTexts &texts, Prompt &messages);

    ResultStore(const ResultStore &) = delete;
    ResultStore &operator=(const ResultStore &) = delete;

    const UserTexts &texts() const { return *texts_; }
    Prompt &messages() { return *messages_; }

    // The result of the current calculation; created with the store and never replaced.
    ResultatClass &Resultat() { return *resultat_; }
    const ResultatRef &resultatRef() const { return resultat_; }
    // The empty set from which combinations of runs start; created with the store, never replaced.
    ResultatClass &ResultSum() { return *resultSum_; }

    // The monthly result set of day type d (0 to 2) and month m (0 the year, 1 to 12), created empty when
    // missing. Subscript error out of range.
    ResultatClass &ResultatByMonth(int d, int m) {
        ResultatRef &r = resultatByMonth_.at(d).at(m);
        return r ? *r : createMonth(r);
    }
    // The stored reference of that element, never created (empty until first used).
    ResultatRef &ResultatByMonthSlot(int d, int m) { return resultatByMonth_.at(d).at(m); }

    // The week-weighted day-type result, created on first use.
    MultiResult &WeekResult();

    // Weighted loss energies of the weekday, kept between the weekday and the holiday step of a run:
    // (month 0..12, day part 0..2, item -2 OfriVent(1), -1 Vent(1), 1..24 Transmission(1, item)), Wh.
    FixedTable3<float, 0, 12, 0, 2, -2, 24> LossEnergyStore{};
    // The same for the per-class balance table: (day part, component 0..19, class), W/m².
    FixedTable3<float, 0, 2, 0, 19, kClassMin, kClassMax> ClassPartEnergyStore{};
    // Monthly gain energy per m² by day part 1..2, load kind 1..3 and month, Wh/m².
    FixedTable3<float, 1, 2, 1, 3, 1, 12> MonthRunGains{};
    // Person and solar summary by day type 1..2, entry k and day part 1..2: k = 4 person energy of the
    // year (Wh/m²), 5 person peak (W/m²), 8 solar energy of the year (Wh/m²), 9 solar peak (W/m²).
    FixedTable3<float, 1, 2, 0, 9, 1, 2> PersolData{};
    // The day types (1 weekday, 2 holiday) the last run computed. A run of one day type leaves the
    // other's cells (PersolData, the month sets) as an older run left them: the views show only these.
    vb::OffsetArray<bool, 1, 2> DayTypesComputed{};

private:
    ResultatClass &createMonth(ResultatRef &slot);

    const UserTexts *texts_;
    Prompt *messages_;
    ResultatRef resultat_;
    ResultatRef resultSum_;
    FixedTable2<ResultatRef, 0, 2, 0, 12> resultatByMonth_{};
    std::unique_ptr<MultiResult> weekResult_;
};

// Everything the store's run procedures read and write: the store and the tables of its neighbours for
// the current run.
struct ResultContext {
    ResultStore &store;
    RunTableInputs &run;
    const ClimateHourInputs &climate;
    const OperatingPeriodInputs &periods;
    const ResultProjectInputs &project;
    const ResultHotWaterInputs &hotWater;
    const ResultOptions &options;
};

} // namespace qel
