/*
 * Lets the hot-water dialogs start a run of the open project and copy its weekday data to the
 * holiday. A run begins in RunHotWaterCalculation, which leaves its tag in the globals and calls
 * the installed host, and the program's host picks the tag up there. For the schedule copy, a
 * small adapter gives the copying routine access to the project's load tables.
 */
#include "startup/program_hot_water_host.h"

#include "climate/climate_globals.h"
#include "hotwater/hot_water_globals.h"
#include "platform/vb.h"
#include "project/air_system_day_types.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "startup/calculation_run.h"
#include "startup/edit_helpers.h"
#include "startup/heat_supply_state.h"

namespace qel {

// The run works on the program's heat supply, which is the object given here.
void ProgramHotWaterHost::runCalculation(bool recomputeSolar, heat::Primärenergi &) {
    // The host call has no parameter for the tag, so it is read from the globals; a caller that
    // goes straight to the host runs under the tag stored last.
    CalculateOpenProject(
        {.startedFrom = hotWaterGlobals().CalcStartedFrom, .recomputeSolarGains = recomputeSolar});
}

void ProgramHotWaterHost::CopyHotWaterArrays() {
    CopyAirSystemWeekdayToHoliday(project());
}

namespace {

// The open project's constant loads, by their keys.
class OpenProjectLoads : public ConstantLoads {
public:
    // Keeps a reference, so the project must outlive the adapter. The load calls return references
    // too, and what is written through them lands directly in the project.
    explicit OpenProjectLoads(Project &p) : p_(p) {}
    int Ll_Max_rumstyper() const override { return vb::CInt(p_.Ll_Max_rumstyper); }
    float &Lv_Load(int day, int kind, int i, int j, int room) override {
        return p_.Lv_Load(day, kind, i, j, room);
    }
    float &Lv_SamEne(int day, int kind, int i, int j, int room) override {
        return p_.Lv_SamEne(day, kind, i, j, room);
    }
    float &Lv_SamEff(int day, int kind, int i, int j, int room) override {
        return p_.Lv_SamEff(day, kind, i, j, room);
    }
    std::int16_t &LI_Different_in_Year(int day, int kind, int room) override {
        return p_.LI_Different_in_Year(day, kind, room);
    }

private:
    Project &p_;
};

} // namespace

void ProgramHotWaterHost::CopyHotWaterSchedule() {
    OpenProjectLoads loads(project());
    CopyLoadsWeekdayToHoliday(*openDocument().GS, loads);
}

void RunHotWaterCalculation(const std::string &startedFrom) {
    HotWaterGlobals &g = hotWaterGlobals();
    // The tag has to be stored before the host is called, or the run would carry the previous one.
    g.CalcStartedFrom = startedFrom;
    g.host->runCalculation(true, heat::HeatSupply());
}

// Every hot-water host, a test's too, reads the running program's climate.
const ClimateTables &HotWaterHost::climateTables() const {
    return climate();
}

} // namespace qel
