/*
 * Implements the project tests' helpers and the ProjectFileTest fixture. The setters write
 * straight into the program's settings and globals. SetUp prepares the climate and installs the
 * scripted host, whose calls are recorded in the fixture's fields; the other methods read results
 * back from the climate, the schedules and the open document.
 */
#include "project_test_support.h"

#include "climate/climate_globals.h"
#include "climate/climate_host.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"

#include <stdexcept>

namespace qeltest {

void setLanguageText(int n, const std::string &text) {
    qel::popt().Language().setStrings(n, text);
}

void setTempDir(const std::string &folder) {
    qel::TempDir() = folder;
}

void setDayType(std::int16_t d) {
    qel::USERDAY_I() = d;
}

std::int16_t dayType() {
    return qel::USERDAY_I();
}

void setMachineDecimalSign(const std::string &sign) {
    qel::popt().SDECIMAL = sign;
}

namespace {

// The climate area's view of the program, answering from nothing: the tests read no climate files.
class QuietClimateHost : public qel::ClimateHost {
public:
    void message(const std::string &, qel::ClimateIcon, const std::string &) override {}
    std::string folderDir(std::string_view) override { return {}; }
    std::string dataRoot() override { return {}; }
    std::optional<std::string> openLibraryFile(std::string_view, const std::string &) override {
        return std::nullopt;
    }
};

// Holds nothing, so one serves every state.
QuietClimateHost &quietClimateHost() {
    // Being static, the host outlives each fixture's climate object that was given a reference to
    // it.
    static QuietClimateHost host;
    return host;
}

} // namespace

std::int32_t ProjectFileTest::chosenSite() const {
    return qel::climate().ChosenSiteNr;
}

std::int32_t ProjectFileTest::projectClimateSite() const {
    // With no project climate the result is -12345, so a comparison with a real site number fails
    // instead of dereferencing null.
    return qel::climate().ProjectClimate ? qel::climate().ProjectClimate->SiteNr : -12345;
}

std::string ProjectFileTest::scheduleName(int day, int kind, int season, int room) const {
    qel::ShemaGrupp &gs = qel::popt().GS();
    const std::int16_t slot = gs.ExistShema(day, kind, season, room);
    if (slot <= 0)
        return "<none>";
    const auto &s = gs.slotSchedule(day, slot);
    return s ? s->Namn : "<missing>";
}

void ProjectFileTest::SetUp() {
    setMachineDecimalSign(".");
    // A project climate, as start-up makes one.
    qel::ClimateGlobals &c = qel::climate();
    if (!c.ProjectClimate)
        c.ProjectClimate = std::make_unique<qel::ClimateClass>(quietClimateHost());
    // The host refers back to this fixture, so it must not be called once the test object is gone.
    qel::projectFileGlobals().host = std::make_shared<Host>(*this);
}

void ProjectFileTest::Host::readClimateFile(qel::ClimateGlobals &, qel::ClimateHost &, std::int32_t site) {
    // Throws before recording, so a failed site does not appear in climatesRead.
    if (t.failClimate)
        throw std::runtime_error("no climate file for site " + std::to_string(site));
    t.climatesRead.push_back(site);
}

std::string ProjectFileTest::bytesOfOpenProject(const std::string &target) {
    return qel::ProjectFileBytes(qel::openDocument().parts(), target);
}

} // namespace qeltest
