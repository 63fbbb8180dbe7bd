/*
 * Gives the schedule dialogs direct access to the open project's tables and limits. Most calls
 * return a reference into the project, so a dialog's write takes effect at once, while the change
 * mark and the date stamp are separate calls. A calculation goes through a replaceable function
 * that at first runs the open project.
 */
#include "startup/program_loads_host.h"

#include "loads/loads_globals.h"
#include "project/project_model.h"
#include "startup/calculation_run.h"
#include "startup/data_libraries.h"
#include "startup/main_module_globals.h"
#include "startup/main_window_state.h"

namespace qel {

LoadsHost &loadsHost() {
    return *loadsGlobals().host;
}

ProgramLoadsHost::ProgramLoadsHost()
    : calculate([](const std::string &runTag) { CalculateOpenProject({.startedFrom = runTag}); }) {}

std::int16_t &ProgramLoadsHost::MonthRunMode(int element) {
    return project().MonthRunMode(element);
}

float &ProgramLoadsHost::MonthRunLink(int kind, int row, int month) {
    // The dialogs count the kinds from 0, so their kind 0 reads the project's 1 and their kind 1
    // its 2.
    return project().MonthRunLink(kind + 1, row, month);
}

float &ProgramLoadsHost::MonthRunFactor(int row, int month) {
    return project().MonthRunFactor(row, month);
}

float &ProgramLoadsHost::MonthRunDays(int row, int month) {
    return project().MonthRunDays(row, month);
}

float &ProgramLoadsHost::Lv_MinTillatenTemp(int dayType, int dayPart) {
    return project().Lv_MinTillatenTemp(dayType, dayPart);
}

float &ProgramLoadsHost::Lv_MaxTillatenTemp(int dayType, int dayPart) {
    return project().Lv_MaxTillatenTemp(dayType, dayPart);
}

float &ProgramLoadsHost::Lv_BörTemp(int dayType, int dayPart) {
    return project().Lv_BörTemp(dayType, dayPart);
}

bool ProgramLoadsHost::AirWeekdayHolidaySplit() const {
    return project().AirWeekdayHolidaySplit != 0;
}

float &ProgramLoadsHost::PersonHeat() {
    return project().PersonHeat;
}

PersonActivity ProgramLoadsHost::PersonActivityTable(int i) const {
    const PeopleLibraryRecord &r = dataLibraries().PeopleLibrary.at(i);
    return {r.Name, r.Value};
}

void ProgramLoadsHost::StampDateTime() {
    // The namespace has to be written out: a plain StampDateTime() would find this method and call
    // itself without end.
    qel::StampDateTime();
}

void ProgramLoadsHost::setInputChanged() {
    project().DataChanged = vb::vbTrue;
}

void ProgramLoadsHost::runCalculation(const std::string &runTag) {
    calculate(runTag);
}

} // namespace qel
