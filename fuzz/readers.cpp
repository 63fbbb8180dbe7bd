/*
 * Feeds raw bytes to the program's own file readers, one function for each reader name, and lists
 * them in a table that findReader searches. Many of the functions write the bytes into a fresh
 * input folder, some set up a quiet program state over it, and then the real reader is called. An
 * expected refusal is swallowed or noted in lastRefusal; a broken promise leaves as an exception
 * or aborts. prepareProcess must run first, because the input folders sit under the scratch folder
 * it makes. writeSeeds uses the same fixtures to write starting files for some of the readers.
 */
#include "readers.h"

#include "analysis/total_analys_class.h"
#include "batch/analysis_file.h"
#include "batch/analysis_text_import.h"
#include "climate/climat_info.h"
#include "climate/climate_class.h"
#include "climate/climate_file_reader.h"
#include "climate/climate_globals.h"
#include "climate/climate_host.h"
#include "climate/climate_lib.h"
#include "climate/climate_tables.h"
#include "climate/postnr.h"
#include "climate/site_table.h"
#include "climate/sveby16_climate.h"
#include "common/helper_services.h"
#include "compliance/compliance_limits.h"
#include "construction/construction_file.h"
#include "construction/material.h"
#include "drawing/drawing_file.h"
#include "engine/run_driver.h"
#include "heatsupply/heat_files.h"
#include "heatsupply/prim_energy_data.h"
#include "heatsupply/primar_energi.h"
#include "heatsupply/primar_energi_units.h"
#include "hotwater/hot_water_globals.h"
#include "loads/schedule_file.h"
#include "loads/shema_grupp.h"
#include "platform/atomic_file.h"
#include "platform/binary_io.h"
#include "platform/read_error.h"
#include "platform/registry_store.h"
#include "platform/text_file.h"
#include "platform/vb.h"
#include "project/arch_file.h"
#include "project/batch_layout_file.h"
#include "project/default_projects.h"
#include "project/design_building_file.h"
#include "project/input_ranges.h"
#include "project/notes_file.h"
#include "project/project_files.h"
#include "project/system_file_body.h"
#include "project/system_file_io.h"
#include "reports/chart_file_reader.h"
#include "reports/chart_legends.h"
#include "reports/report_chart.h"
#include "reports/report_definition.h"
#include "reports/report_evaluator.h"
#include "results/result_store.h"
#include "results/resultat_traversal.h"
#include "settings/backup.h"
#include "settings/header_layout.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/register.h"
#include "settings/settings_globals.h"
#include "shading/horizon_file.h"
#include "startup/calculation_run.h"
#include "startup/data_libraries.h"
#include "startup/global_objects.h"
#include "startup/open_project_files.h"
#include "startup/program_state.h"
#include "startup/project_finder.h"
#include "tools/rich_notes.h"
#include "tools/standard_catalogue.h"
#include "tools/update_info.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace qelfuzz {

namespace fs = std::filesystem;

namespace {

// Empty until prepareProcess sets it, and that emptiness is also how prepareProcess knows that no
// folder has been made yet.
fs::path &scratch() {
    static fs::path folder;
    return folder;
}

// A fresh folder under the scratch folder for one input, removed afterwards.
class InputFolder {
public:
    // The counter gives input-1, input-2 and so on, so two folders alive at once never share a
    // path. It has no lock, so folders must be made from one thread at a time.
    InputFolder() {
        static unsigned long serial = 0;
        // With prepareProcess not yet run, scratch() is empty and this would be a relative path in
        // the current directory.
        path_ = scratch() / ("input-" + std::to_string(++serial));
        // Anything left under this name goes first, so an input sees only what was put there for
        // it.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    // The error_code form keeps a failed removal from throwing out of a destructor, which would
    // end the process.
    ~InputFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    // A copy would remove the same folder when it dies, possibly while the first object still uses
    // it.
    InputFolder(const InputFolder &) = delete;
    InputFolder &operator=(const InputFolder &) = delete;

    const fs::path &path() const { return path_; }
    // The name may hold subfolders, as in "work/QEL.INI"; missing ones are created. The stream is
    // a temporary, so the file is flushed and closed before the path is returned and a reader can
    // open it at once.
    fs::path put(const std::string &name, std::string_view bytes) const {
        fs::path file = path_ / name;
        fs::create_directories(file.parent_path());
        // Binary mode and an explicit length keep zero bytes and line ends exactly as the input
        // has them.
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

private:
    fs::path path_;
};

// Answers every question with its last button (No, Cancel) and every input box with Cancel.
class QuietPrompt : public qel::Prompt {
public:
    qel::MsgResult ask(const qel::MessageBoxRequest &request) override {
        // The list must hold at least one button, since back() on an empty one is undefined.
        return qel::buttonsOf(request.buttons).back();
    }
    std::optional<std::string> ask(const qel::InputBoxRequest &) override { return std::nullopt; }
};

// A program state of its own for one input: the quiet prompt, a registry store in the input's folder, the
// settings object, and the project files' services answering from nothing.
// The project files' view of the program: messages dropped, questions answered No, no climate read.
class QuietProjectFileHost : public qel::ProjectFileHost {
public:
    void message(const std::string &, const std::string &) override {}
    bool askYesNo(const std::string &, const std::string &) override { return false; }
    void warning(const std::string &, const std::string &) override {}
    // ClimateFixture replaces this host with a subclass that does read a climate, for the readers
    // that need one.
    void readClimateFile(qel::ClimateGlobals &, qel::ClimateHost &, std::int32_t) override {}
};

// Must stay alive through the reader call, since the program state points at the prompt held here.
// Callers declare the input folder first, so the folder still exists while the fixture is taken
// down.
class ProgramFixture {
public:
    explicit ProgramFixture(const InputFolder &folder) {
        // The constructor body runs after all members are built, so prompt_ already exists
        // although it is declared after state_.
        state_->prompt = &prompt_;
        // The registry becomes a text file in the input's folder, so a value written for one input
        // is gone before the next.
        qel::settingsGlobals().setRegistry(
            std::make_unique<plat::RegistryStore>(folder.path() / "registry.txt"));
        qel::settingsGlobals().TempDir = folder.path().string() + "/";
        // Set for each input, so the decimal sign does not depend on what an earlier one left
        // behind.
        qel::popt().SDECIMAL = ".";
        qel::projectFileGlobals().host = std::make_shared<QuietProjectFileHost>();
    }

private:
    qel::ScopedProgramState state_;
    QuietPrompt prompt_;
};

// The climate area's view of the program: folders in the input's folder, messages dropped.
class QuietClimateHost : public qel::ClimateHost {
public:
    explicit QuietClimateHost(const fs::path &root) : root_(root) {}
    void message(const std::string &, qel::ClimateIcon, const std::string &) override {}
    // Two entries have a folder of their own; any other name falls through to Climate/InfoFiles.
    // The paths are only put together here, not created, so a reader that needs one must make it
    // first.
    std::string folderDir(std::string_view entry) override {
        if (entry == "Climate")
            return (root_ / "Climate").string();
        if (entry == "Program")
            return root_.string();
        return (root_ / "Climate" / "InfoFiles").string();
    }
    std::string dataRoot() override { return root_.string(); }
    // Hands back no file for any request, so nothing is opened through this host by way of a
    // library name.
    std::optional<std::string> openLibraryFile(std::string_view, const std::string &) override {
        return std::nullopt;
    }

private:
    fs::path root_;
};

// An empty reason is stored as "refused", so a text in lastRefusal shows that an input was turned
// down. None of the readers clears it: a caller that wants the outcome of one input must empty it
// before the read.
void refuse(std::string why) {
    lastRefusal() = why.empty() ? std::string("refused") : std::move(why);
}

// For readers whose callers take any std::exception as the file's refusal.
template <class Read> void refusalAllowed(Read read) {
    try {
        read();
    } catch (const std::exception &e) {
        refuse(e.what());
    }
}

// ---- platform and settings

void readRegistryStore(std::string_view bytes) {
    InputFolder folder;
    const fs::path file = folder.put("registry.txt", bytes);
    plat::RegistryStore store(file);
    // The results of the two lookups are dropped; what counts is that they finish on whatever tree
    // the bytes gave.
    store.subkeyNames("HKEY_CURRENT_USER");
    store.readString("HKEY_CURRENT_USER\\Software\\Kelvaro\\QEL_2012", "Ini_Dir");
    // Taken before the write, because it must describe the input and not the store after the
    // change.
    const bool good = store.loadError().empty();
    // A change copies the tree and writes it; what was read well must read back well.
    if (!store.writeNumber("HKEY_CURRENT_USER\\Fuzz", "n", 1))
        return;
    // A second store on the same path reads the file just written. An input that loaded with an
    // error may come back with one; only a good store that turns bad is a failure.
    plat::RegistryStore again(file);
    if (good && !again.loadError().empty())
        throw std::logic_error("a store read well does not read back: " + again.loadError());
}

// The program folder a settings object needs: language files and the program file.
void programFolder(const InputFolder &folder) {
    // The program file is empty, as only its path is used, in the App Paths entry below.
    folder.put("program/QEL_2012.EXE", "");
    // One line of number, tab and text, which gives English an entry for 735, the number
    // readLanguageFile asks for.
    folder.put("program/Language/English.cod", "735\tYear\r\n");
    // The entry goes into the registry that ProgramFixture put in place, so the fixture must be
    // built before this function is called.
    qel::SaveRegString(qel::settingsGlobals().registry(), qel::RegRoot::HKEY_LOCAL_MACHINE,
                       "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Qel_2012.exe", "",
                       (folder.path() / "program" / "QEL_2012.EXE").string());
}

void readSettingsFile(std::string_view bytes) {
    InputFolder folder;
    ProgramFixture program(folder);
    programFolder(folder);
    const fs::path file = folder.put("work/QEL.INI", bytes);
    // Comes after programFolder, because the settings object needs those files and the registry
    // entry when it is made.
    qel::ProgramSettings &s = qel::createProgramSettings();
    s.Load_ProgramImage_ADM(file.string());
    // Whatever was read, the settings must save again.
    if (!s.SaveIniFile((folder.path() / "work").string()))
        throw std::logic_error("the settings cannot be saved after reading");
}

void readLanguageFile(std::string_view bytes) {
    InputFolder folder;
    ProgramFixture program(folder);
    programFolder(folder);
    // The input lies beside English.cod, so the folder holds one known language and one made of
    // the input's bytes.
    folder.put("program/Language/Fuzz.cod", bytes);
    qel::ProgramSettings &s = qel::popt();
    // Must come before SetLanguage, so that Fuzz.cod is looked for in the input's own folder.
    s.LAdress.Language().Dir = (folder.path() / "program" / "Language").string();
    std::string name = "Fuzz.cod";
    s.Language().SetLanguage(name);
    // Asks for one text, so the strings just loaded are also used and not merely stored.
    s.Language().Strings(735);
}

void readHeaderFile(std::string_view bytes) {
    InputFolder folder;
    ProgramFixture program(folder);
    const fs::path file = folder.put("header.txt", bytes);
    qel::PageHeaderLayout layout;
    refusalAllowed([&] { layout.LoadHeader(file, 1); });
}

void readBackupSetting(std::string_view bytes) {
    InputFolder folder;
    // readBackupDays is given only the folder, so the input must carry the name it looks for
    // there.
    folder.put("BackUp.ini", bytes);
    refusalAllowed([&] { qel::readBackupDays(folder.path()); });
}

// ---- libraries

void readScheduleFile(std::string_view bytes) {
    // No file is written; the parser gets the bytes and a name. Nothing is caught either, so an
    // exception from the parser counts as a failure, not as a refusal.
    qel::parseScheduleFile(std::string(bytes), "fuzz.bsm");
}

// The line reader is built outside refusalAllowed. An exception from turning the bytes into lines
// is therefore a failure, while one from the library's own reading is a refusal.
template <class Read> void readLibraryLines(std::string_view bytes, Read read) {
    plat::LineReader lines = plat::LineReader::fromBytes(std::string(bytes), "fuzz.QEI");
    refusalAllowed([&] { read(lines); });
}

void readWindowLibrary(std::string_view bytes) {
    readLibraryLines(bytes, [](plat::LineReader &l) { qel::readWindowLibrary(l, "End"); });
}

void readPeopleLibrary(std::string_view bytes) {
    readLibraryLines(bytes, [](plat::LineReader &l) { qel::readPeopleLibrary(l); });
}

void readAuthorityLibrary(std::string_view bytes) {
    readLibraryLines(bytes, [](plat::LineReader &l) { qel::readAuthorityLibrary(l); });
}

void readMaterialLibrary(std::string_view bytes) {
    InputFolder folder;
    // The material library is read with a program state in place, which the other libraries in
    // this group go without.
    ProgramFixture program(folder);
    readLibraryLines(bytes, [](plat::LineReader &l) {
        qel::Material library;
        library.load2012(l, qel::machineNumberFormat());
    });
}

void readHeatPlantLibrary(std::string_view bytes) {
    qel::heat::LibraryReadOptions options;
    // The result is dropped and nothing is caught, so a bad text has to be dealt with inside
    // readLibraryText.
    qel::heat::readLibraryText(std::string(bytes), qel::heat::PrimEnergyData(), options, "fuzz.QELHPData");
}

// ---- heat supply, construction

void readUnitFile(std::string_view bytes) {
    InputFolder folder;
    ProgramFixture program(folder);
    const fs::path file = folder.put("unit.qpu", bytes);
    qel::heat::PrimärEnergiUnits unit;
    // As with the unit set below, the outcome is not looked at; the demand is that the load comes
    // back without throwing.
    qel::heat::loadUnitFile(unit, file, nullptr);
}

void readUnitSetFile(std::string_view bytes) {
    InputFolder folder;
    ProgramFixture program(folder);
    const fs::path file = folder.put("units.qps", bytes);
    qel::heat::Primärenergi system;
    qel::heat::loadUnitSetFile(system, file, nullptr);
}

void readConstructionFile(std::string_view bytes) {
    // Built outside refusalAllowed, so only the reading of the record itself may refuse.
    plat::BinaryReader in{std::string(bytes), "fuzz.kon"};
    refusalAllowed([&] { qel::readConstructionRecord(in); });
}

// ---- horizons

// The horizon reader promises a plat::ReadError for every file it refuses; anything else is a fault.
void readHorizonFile(std::string_view bytes) {
    InputFolder folder;
    const fs::path file = folder.put("horizon.txt", bytes);
    try {
        qel::ShadingFactor horizon = qel::ReadHorizonFile(file);
        // An accepted horizon is also saved, to a writer whose bytes are dropped, so that values
        // which can be read but not saved show up.
        plat::BinaryWriter out;
        horizon.Save(out);
    } catch (const plat::ReadError &) {
    }
}

// ---- projects

// A project is read with a climate in place, as in the program: the seed corpus's climate file and its
// statistics, read at the start and again for whatever site the project names.
class ClimateFixture {
public:
    // Copies the corpus files into the Climate folder, then reads the climate once through host_.
    // It has to be built after ProgramFixture, whose project file host it replaces.
    explicit ClimateFixture(const InputFolder &folder) : host_(folder.path()) {
        fs::create_directories(folder.path() / "Climate");
        // Both kinds go into one flat folder under their own file names. If a name occurs in both,
        // the copy from climate_statistics wins, as it is made last.
        for (const char *kind : {"climate_file", "climate_statistics"})
            for (const auto &entry : fs::directory_iterator(fs::path(QEL_FUZZ_CORPUS_DIR) / kind))
                fs::copy_file(entry.path(), folder.path() / "Climate" / entry.path().filename(),
                              fs::copy_options::overwrite_existing);
        qel::ClimateGlobals &g = qel::climate();
        // Comes before the site is chosen, so that setting up a new climate cannot undo that
        // choice.
        qel::NewProjectClimate(g, host_);
        g.ChosenSiteNr = kSite;
        // A climate that cannot be read is a fault of the setup and says nothing about the input,
        // hence an exception and not a refusal.
        if (!qel::ReadClimateFile(g, host_, kSite))
            throw std::logic_error("the climate of the project readers cannot be read");
        // The host keeps a reference to this fixture, so the fixture must stay alive for as long
        // as projects are read.
        qel::projectFileGlobals().host = std::make_shared<Host>(*this);
    }

private:
    // The corpus must hold a climate that answers to this number, or the constructor throws.
    // readClimateFile uses the same number in its file name.
    static constexpr std::int32_t kSite = 37416;
    class Host : public QuietProjectFileHost {
    public:
        explicit Host(ClimateFixture &fixture) : fixture_(fixture) {}
        // Ignores the site and the host it is given and reads kSite through the fixture's own
        // host. A project that names site 12345 still gets the climate of 37416, so an unknown
        // site does not stop a project from being read.
        void readClimateFile(qel::ClimateGlobals &g, qel::ClimateHost &, std::int32_t) override {
            if (!qel::ReadClimateFile(g, fixture_.host_, kSite))
                throw std::runtime_error("the climate cannot be read");
        }

    private:
        ClimateFixture &fixture_;
    };
    QuietClimateHost host_;
};

void readProjectFile(std::string_view bytes) {
    InputFolder folder;
    ProgramFixture program(folder);
    ClimateFixture climate(folder);
    const fs::path file = folder.put("project.qel", bytes);
    // Starts each input from a new project, so the read does not build on what the previous input
    // left.
    qel::NewProject(0);
    qel::ReadProjectFile(file.string(), 0);
    // The refusal is taken from this global after the read; zero means the file was accepted.
    if (qel::projectGlobals().ProjectReadFailed != 0)
        refuse("the project file is refused");
}

// The first quantity of a result set that is not a finite number; "" when all are.
std::string firstNonFinite(qel::ResultatClass &r) {
    std::string found;
    // The callback has no way to signal a stop, so once a hit is found the remaining keys return
    // at once and the first hit is kept.
    qel::forEachCoveredKey([&](const qel::UnitKey &key) {
        // Null means that nothing is stored under the key; such a key is passed over, not
        // reported.
        const qel::FysikalClass *q = r.stored(key);
        if (!q || !found.empty())
            return;
        // The auto parameter lets one lambda take both lists, even if their types differ. The test
        // of found in the loop condition ends the scan at the first hit.
        const auto check = [&](const auto &values, const char *what) {
            for (std::size_t i = 0; i < values.size() && found.empty(); ++i)
                if (!std::isfinite(values[i]))
                    found = std::string(what) + " of component " + std::to_string(static_cast<int>(key.id)) +
                            " (" + std::to_string(key.index1) + ", " + std::to_string(key.index2) + ") at " +
                            std::to_string(i);
        };
        check(q->EneValues(), "Ene");
        // Does nothing when Ene already gave a hit, because the loop then stops before its first
        // round.
        check(q->EffValues(), "Eff");
    });
    return found;
}

// A project the reader accepted is calculated as the program calculates the open project: the run ends
// failed with its reason, or with results that are all finite numbers.
void readAndRunProject(std::string_view bytes) {
    InputFolder folder;
    ProgramFixture program(folder);
    ClimateFixture climate(folder);
    const fs::path file = folder.put("project.qel", bytes);
    qel::CreateResultSets();
    qel::NewProject(0);
    qel::ReadProjectFile(file.string(), 0);
    const qel::ProjectGlobals &g = qel::projectGlobals();
    // Either global being non-zero ends the input before the run, so the checks below only meet a
    // project that was read to the end.
    if (g.ProjectReadFailed != 0 || g.TotalAnalysCancel != 0)
        return refuse("the project file is refused");
    // The reader takes no value that is not a number: the run is given numbers only.
    const qel::InputSources read{qel::project(), &qel::HotWaterData(), &qel::popt().GS()};
    // Checked before the run, so that a non-finite result later points at the calculation and not
    // at a value the reader let in.
    for (const qel::InputRange &r : qel::InputRanges())
        r.values(read, [](const std::string &label, double v) {
            if (!std::isfinite(v))
                throw std::logic_error("the reader took a value that is not a number: " + label);
        });
    qel::CalculationRunGlobals &run = qel::calculationRun();
    // Backups are turned off both here and in the options of the call below.
    run.backups = false;
    run.steps = nullptr;
    const qel::RunOutcome &outcome = qel::CalculateOpenProject({.startedFrom = "fuzz", .backup = false});
    // A failed run is a valid end as long as it names its step: a step text makes it a refusal, an
    // empty one a logic_error. Any other status goes on to the result checks.
    if (outcome.status == qel::RunStatus::Failed) {
        if (outcome.failedStep.empty())
            throw std::logic_error("a failed run does not name its step");
        return refuse("the run refused the project at " + outcome.failedStep);
    }
    qel::ResultStore &store = *qel::programResultStore();
    if (const std::string bad = firstNonFinite(store.Resultat()); !bad.empty())
        throw std::logic_error("a completed run left a result that is not a number: " + bad);
    // Goes through 3 times 13, or 39, month slots. A slot that holds no result set tests false and
    // is skipped, so only filled ones are checked.
    for (int d = 0; d <= 2; ++d)
        for (int m = 0; m <= 12; ++m)
            if (const qel::ResultatRef &month = store.ResultatByMonthSlot(d, m))
                if (const std::string bad = firstNonFinite(*month); !bad.empty())
                    throw std::logic_error("a completed run left a month result that is not a number: " +
                                           bad);
}

// The finder's look at a file's head: it never refuses, it shows what it could read.
void readProjectHead(std::string_view bytes) {
    InputFolder folder;
    ProgramFixture program(folder);
    const fs::path file = folder.put("project.qel", bytes);
    // A new project is in place before the look, so each input is looked at from the same starting
    // point.
    qel::NewProject(0);
    (void)qel::LookAtProjectFile(file);
}

void readDrawingBlock(std::string_view bytes) {
    InputFolder folder;
    ProgramFixture program(folder);
    const fs::path file = folder.put("house.mall", bytes);
    qel::NewProject(0);
    // Nothing is caught or compared here: the template has to load or be turned down without an
    // exception.
    qel::ArchLoadTemplate(file.string());
}

void readDrawingFile(std::string_view bytes) {
    InputFolder folder;
    const fs::path file = folder.put("plan.qel_graph", bytes);
    qel::QELArchFile open;
    // Gives the open drawing a value of its own. With an empty drawing, a refusal that wrongly
    // cleared it would go unnoticed by the comparison below.
    open.MallName = "the open drawing";
    const qel::QELArchFile before = open;
    const qel::drawing::DrawingFileResult read = qel::drawing::OpenDrawingFile(file, open);
    // Only a refused file must leave the drawing alone; an accepted one is free to change it, so
    // the comparison is skipped then.
    if (!read.ok && !(open == before))
        throw std::logic_error("a refused drawing file changed the open drawing");
    if (!read.ok)
        refuse("the drawing file is refused");
}

void readSystemFile(std::string_view bytes) {
    InputFolder folder;
    ProgramFixture program(folder);
    const fs::path file = folder.put("system.qes", bytes);
    qel::NewProject(0);
    qel::SystemFileCopies copies;
    // The same file is loaded twice, by two routes. This one may refuse by throwing, and its
    // copies are separate from the working set tested below.
    refusalAllowed([&] { qel::LoadSystemFile(file.string(), copies, qel::project()); });
    // The dialog's load never throws, and a refused file leaves the working set as it was.
    qel::SystemFileCopies working;
    // Two marks, one number and one text, set ahead of the load. 17.5 is exact in a float, so the
    // plain comparison below can be relied on.
    working.SupplyAirTempLowForm[2] = 17.5f;
    working.FlowExcText[1][1] = "kept";
    // An empty return means the file was taken, and then the marks may change. The load stands
    // first in the condition, so it has run before the marks are compared.
    if (!qel::LoadSystemFileIntoWorkingSet(file, working).empty() &&
        (working.SupplyAirTempLowForm[2] != 17.5f || working.FlowExcText[1][1] != "kept"))
        throw std::logic_error("a refused system file changed the working set");
}

void readDesignBuildingFile(std::string_view bytes) {
    InputFolder folder;
    ProgramFixture program(folder);
    const fs::path file = folder.put("module.qes", bytes);
    qel::NewProject(0);
    // Nothing of the air side: messages dropped, stamps fixed, the flow-unit choices the fixture's settings.
    struct QuietHost : qel::DesignBuildingHost {
        QuietHost() : qel::DesignBuildingHost(&qel::popt()) {}
        void setSortIndexExc(int, const std::string &) override {}
        // A constant stamp makes the outcome the same for the same bytes, whatever the clock says.
        double changeStampNow() override { return 0.0; }
    } host;
    // Opened after NewProject, so the session starts on the new project and not on the one before
    // it.
    qel::ProjectFileSession session = qel::openProjectSession();
    refusalAllowed([&] { qel::ReadDesignBuildingFile(session, file.string(), host); });
}

void readProjectAreas(std::string_view bytes) {
    InputFolder folder;
    ProgramFixture program(folder);
    const fs::path file = folder.put("batch.qel", bytes);
    qel::NewProject(0);
    // What the sum comes to is not looked at. An exception here is not taken as a refusal, unlike
    // in readDesignBuildingFile.
    qel::SumProjectFileAreas(qel::openProjectBatchLayout(), file.string());
}

void readBatchLayout(std::string_view bytes) {
    InputFolder folder;
    ProgramFixture program(folder);
    qel::NewProject(0);
    // Works from memory, without a file. It is built outside refusalAllowed, so only the reading
    // of the keys may refuse.
    qel::KeyValueFile file =
        qel::KeyValueFile::forReading(plat::LineReader::fromBytes(std::string(bytes), "batch.qes"));
    // kRead sets the direction: values go from the file into the project.
    refusalAllowed([&] { qel::ReadWriteBatchFileKeys(file, qel::kRead, qel::project()); });
}

// ---- climate

void readClimateFile(std::string_view bytes) {
    InputFolder folder;
    ProgramFixture program(folder);
    // The file name starts with the site number asked for below, so that the reader can find the
    // input by it.
    folder.put("Climate/37416 Fuzz.clm", bytes);
    QuietClimateHost host(folder.path());
    // A local object, where the project readers use the shared one from qel::climate(); it goes
    // away with the input.
    qel::ClimateGlobals g;
    qel::NewProjectClimate(g, host);
    g.ChosenSiteNr = 37416;
    qel::ReadClimateFile(g, host, 37416);
}

void readClimateStatistics(std::string_view bytes) {
    InputFolder folder;
    const fs::path file = folder.put("fuzz.sta", bytes);
    auto tables = std::make_unique<qel::ClimateTables>();
    refusalAllowed([&] { qel::ReadStatisticsFile(file.string(), *tables); });
}

void readClimateHumidity(std::string_view bytes) {
    InputFolder folder;
    const fs::path file = folder.put("fuzz.hum", bytes);
    auto tables = std::make_unique<qel::ClimateTables>();
    // The temporary UnattendedServices lives until the end of the whole call, so its services can
    // be used for as long as the reader runs.
    refusalAllowed(
        [&] { qel::readHumidityFile(file.string(), *tables, qel::UnattendedServices().services); });
}

void readDetailedTemperatures(std::string_view bytes) {
    InputFolder folder;
    const fs::path file = folder.put("fuzz.dtp", bytes);
    refusalAllowed([&] { qel::readDetailedTempFile(file.string()); });
}

void readSvebyHourly(std::string_view bytes) {
    InputFolder folder;
    const fs::path file = folder.put("Site 81-10 SvebySMHI.csv", bytes);
    // Declared before the climate class that is built over it, and therefore destroyed after it.
    QuietClimateHost host(folder.path());
    qel::SVEBY16_ClimateClass sveby(host);
    auto target = std::make_unique<qel::DayPartTemperatures>();
    refusalAllowed([&] { sveby.ReadHourFile(file.string(), ",", *target); });
}

// The climate counterpart of readLibraryLines: it also makes a new library object for each input
// and hands it to the lambda with the lines. Here too, a failure to make the lines is not a
// refusal.
template <class Read> void readClimateLibrary(std::string_view bytes, Read read) {
    plat::LineReader lines = plat::LineReader::fromBytes(std::string(bytes), "fuzz.QEI");
    auto library = std::make_unique<qel::ClimateLibClass>();
    refusalAllowed([&] { read(*library, lines); });
}

void readEnergyLibrary(std::string_view bytes) {
    readClimateLibrary(bytes, [](qel::ClimateLibClass &l, plat::LineReader &f) { l.ReadEnergy(f); });
}

void readAshraeLibrary(std::string_view bytes) {
    readClimateLibrary(bytes, [](qel::ClimateLibClass &l, plat::LineReader &f) { l.ReadAshrae(f); });
}

void readAverageYearLibrary(std::string_view bytes) {
    readClimateLibrary(bytes, [](qel::ClimateLibClass &l, plat::LineReader &f) { l.ReadAverageYear(f); });
}

void readClimateInfo(std::string_view bytes) {
    plat::LineReader lines = plat::LineReader::fromBytes(std::string(bytes), "ClimateFiles.qei");
    auto info = std::make_unique<qel::ClimatInfoClass>();
    // No refusal is allowed for: ReadFile has to cope with any text without throwing.
    info->ReadFile(lines);
}

void readPostalCodes(std::string_view bytes) {
    InputFolder folder;
    folder.put("as.bin", bytes);
    // The object is not used afterwards; constructing it from the folder and the file name is the
    // whole test.
    qel::PostNr_Class places(folder.path().string(), "as.bin");
}

// One newer climate file in an otherwise empty climate folder, read the way the site dialogs list it.
void readSiteHeader(std::string_view bytes) {
    // The bytes are read twice, first directly as a header and then from a file in the climate
    // folder. Bytes that give no header skip the length check but still go through the folder. The
    // check allows four times kMaxTextField: with a limit of 10, a text of 40 bytes passes and one
    // of 41 fails.
    if (const auto h = qel::sites::readSiteHeader(bytes))
        for (const std::string *text : {&h->idText, &h->name, &h->description})
            if (text->size() > 4 * qel::sites::kMaxTextField)
                throw std::logic_error("a header text passed its limit");
    InputFolder folder;
    folder.put("Climate/Fuzz.clm", bytes);
    QuietClimateHost host(folder.path());
    qel::sites::buildSiteTable(host, (folder.path() / "Climate").string(), "English");
}

// The report-diagram files: the keyed reader, then the chart record and the legends record read through it,
// written back and applied the way the chart editor does. A refused count (ChartFileError) and the errors
// the records raise to their windows (a number that does not fit, an index outside the tables) are the
// documented refusals.
void readReportDiagramFile(std::string_view bytes) {
    qel::reports::FileReader reader;
    try {
        reader.loadBytes(bytes);
    } catch (const qel::reports::ChartFileError &e) {
        // Only loading may refuse with a ChartFileError. The lookups below stand outside this try,
        // so the same exception from them would be a failure.
        return refuse(e.what());
    }
    // Lines are numbered from 1. The first three characters of each line serve as a key, so the
    // lookups are driven by the input itself. A line shorter than three characters is used whole.
    for (int n = 1; n <= reader.lineCount(); ++n)
        (void)reader.ReadStr(reader.line(n).substr(0, 3));
    // The three typed lookups share one try, so an overflow in the first skips the other two.
    try {
        (void)reader.GetData_Font("G.Font");
        (void)reader.GetData_Scale("G.Scale", 1);
        (void)reader.GetData_Index("SerieRef", 1);
    } catch (const vb::Overflow &) {
        // a number beyond the Double range
    }
}

void readReportChartRecord(std::string_view bytes) {
    qel::reports::FileReader reader;
    qel::reports::Graph graph;
    // One try spans all the steps: a refusal at any of them ends the input quietly and the later
    // steps do not run. An exception of another type still gets out.
    try {
        reader.loadBytes(bytes);
        graph.load(reader);
        std::vector<std::string> lines;
        // The lines are produced but not compared with the input; the point is that a loaded
        // record can be written.
        graph.Save(lines);
        qel::ChartModel chart;
        qel::RecordingPrompt prompt;
        graph.DrawGraph(chart, qel::reports::Legends(), prompt);
        qel::reports::GraphEditor form;
        // SetSelectebly runs before data is put in the form; the legend reader keeps the same
        // order.
        graph.SetSelectebly(form);
        graph.SetDataToForm(form, qel::reports::Legends(), chart, prompt);
    } catch (const qel::reports::ChartFileError &) {
    } catch (const vb::RuntimeError &) {
    }
}

void readReportLegendRecord(std::string_view bytes) {
    qel::reports::FileReader reader;
    qel::reports::Legends legends;
    try {
        reader.loadBytes(bytes);
        legends.load(reader);
        std::vector<std::string> lines;
        legends.Save(lines);
        qel::reports::LegendEditor form;
        legends.SetSelectebly(form);
        legends.ListAll(form, 0);
        legends.ViewData(form);
        qel::ChartModel chart;
        legends.SetToChart(chart);
        // The legend is shown and taken back under the same index, Present, so the edit returns to
        // the legend it came from.
        legends.ViewToEdit(form, legends.Present);
        legends.GetDataFromEdit(form, legends.Present);
    } catch (const qel::reports::ChartFileError &) {
    } catch (const vb::RuntimeError &) {
    }
}

// A report definition read, written again and read back; its equations evaluated.
class FuzzValues final : public qel::reports::EvaluatorValues {
public:
    // Each answer depends on the question alone, so the same input gives the same result every
    // time. Variable 12 gives "12", and a code of three characters gives "3".
    std::string variableValue(int nr, std::string_view) override { return std::to_string(nr); }
    std::string codeValue(std::string_view code) override { return std::to_string(code.size()); }
};

// Read through its file, as the window reads it.
void readReportDefinition(std::string_view bytes) {
    const qel::UnattendedServices none;
    qel::reports::ReportDefinition d;
    InputFolder folder;
    const fs::path file = folder.put("report.QELReport", bytes);
    if (const qel::reports::DefinitionReadResult r =
            qel::reports::readDefinitionFile(file.string(), d, none.services);
        !r.ok)
        return refuse(r.error);
    std::string error;
    const std::vector<std::string> lines = qel::reports::definitionLines(d, error);
    // A definition that cannot be written sets error. The round trip is then left out, but its
    // equations are evaluated all the same.
    if (error.empty()) {
        std::string again;
        for (const std::string &l : lines)
            again += l + "\n";
        // A separate object, so the second read cannot lean on what the first one left in d. Its
        // outcome is ignored: only an exception would count.
        qel::reports::ReportDefinition back;
        (void)qel::reports::readDefinition(again, back, none.services);
    }
    FuzzValues live;
    qel::reports::ReportEvaluator e(d, live, none.services);
    // Equations are numbered from 1, so the loop runs up to and including the size.
    for (size_t k = 1; k <= d.equations.size(); ++k)
        (void)e.equationValue(static_cast<int>(k));
}

// Expressions: every line an equation named E and its number, the whole text one expression over them.
void readReportExpression(std::string_view bytes) {
    const qel::UnattendedServices none;
    qel::reports::ReportDefinition d;
    size_t start = 0;
    // With <= an empty input still gives one empty equation, and a text that ends in a line break
    // gives a last empty one. The cap of 200 bounds the work for an input of many short lines.
    while (start <= bytes.size() && d.equations.size() < 200) {
        // find gives npos when no break is left, and min turns that into the end of the text. For
        // "a\nb", start 0 and end 1 give "a", then start 2 and end 3 give "b"; start becomes 4,
        // past the size of 3, and the loop ends.
        const size_t end = std::min(bytes.find('\n', start), bytes.size());
        // The size is read before the new equation is added, so the first line becomes E1.
        d.equations.push_back({"E" + std::to_string(d.equations.size() + 1),
                               std::string(bytes.substr(start, end - start)),
                               {}});
        start = end + 1;
    }
    d.variables.push_back({"V", 12, "", "301011", ""});
    FuzzValues live;
    qel::reports::StoredValues stored;
    stored.variables.set(1, 0, "12.5 kWh/year", 12.5);
    // Each input is evaluated twice, once without stored values and once with them, so both ways
    // of finding a value are tried.
    const qel::reports::StoredValues *const tables[] = {nullptr, &stored};
    for (const qel::reports::StoredValues *s : tables) {
        // The evaluator is made anew for each table, so no result is carried from one round to the
        // next. The single expression is cut to its first 4096 bytes; a shorter input goes in
        // whole.
        qel::reports::ReportEvaluator e(d, live, none.services, s);
        (void)e.evaluate(bytes.substr(0, 4096));
        for (size_t k = 1; k <= d.equations.size(); ++k)
            (void)e.equationValue(static_cast<int>(k));
    }
    (void)qel::reports::evaluateNumbers(bytes, none.services);
}

// A standard building's information text: every line comes back followed by CR LF.
void readStandardBuildingInfo(std::string_view bytes) {
    const std::string text = qel::tools::infoTextFromBytes(bytes);
    // An empty text passes, as it has no line to end. It must be tested first, because size() - 2
    // would wrap round to a huge position.
    if (!text.empty() && text.compare(text.size() - 2, 2, "\r\n") != 0)
        std::abort();
}

// The update information file: a release or a reason, never both.
void readUpdateInfo(std::string_view bytes) {
    const qel::tools::UpdateInfoRead read = qel::tools::parseUpdateInfo(bytes);
    // The two sides are equal when both or neither of release and error are set, and either case
    // aborts. A release with an empty error gives true against false and passes.
    if (read.release.has_value() == !read.error.empty())
        std::abort();
}

// ---- measures analysis

// The measure list of a text file: read or refused with a message, never thrown.
void readMeasureTextImport(std::string_view bytes) {
    qel::MeasureImport in;
    std::string error;
    if (!qel::ReadMeasureText(bytes, in, error))
        return refuse(error);
    // A new analysis, so the count checked below comes from this import alone.
    qel::TotalAnalysClass a;
    qel::ApplyMeasureImport(a, in);
    if (a.AntalÅtgärder > qel::kMostImportedMeasures)
        throw std::logic_error("more measures than a record keeps");
}

// The measures analysis file, read through its path as the analysis window opens it; what was read is
// saved and must read back to the same record.
void readAnalysisFile(std::string_view bytes) {
    InputFolder folder;
    const fs::path file = folder.put("analysis.tot", bytes);
    qel::TotalAnalysClass a;
    // A mark that a refused file must leave in place; 7.5 is exact in a float, so it can be
    // compared directly.
    a.PrisEl = 7.5f;
    std::string error;
    if (!qel::loadAnalysisFile(file, a, error)) {
        if (a.PrisEl != 7.5f)
            throw std::logic_error("a refused analysis file changed the analysis");
        return refuse(error);
    }
    const fs::path again = folder.path() / "again.tot";
    if (!qel::saveAnalysisFile(again, a, error))
        return; // more measures than a file keeps
    // A separate object, so that nothing can be carried over from a: whatever the comparison looks
    // at must have come through the saved file.
    qel::TotalAnalysClass back;
    if (!qel::loadAnalysisFile(again, back, error) || !(back == a))
        throw std::logic_error("an analysis read and saved does not read back the same: " + error);
}

// The table of building-regulation limits, read through its path as the program loads it: a table or a
// message, never an exception.
void readComplianceLimits(std::string_view bytes) {
    InputFolder folder;
    const fs::path file = folder.put("limits.txt", bytes);
    const qel::compliance::LimitTableLoad load = qel::compliance::loadLimitTable(file);
    // Exactly one of rows and message must be filled. Two empties make the sides equal and throw,
    // and so do rows that come together with a message.
    if (load.table.rows.empty() == load.error.empty())
        throw std::logic_error("the limits table gave neither rows nor a message");
    if (!load.error.empty())
        refuse(load.error);
}

// The formatted notes: copied beside the project as a project's opening copies them, then read or refused
// with a reason, and what was read is written so that it reads again.
void readRichNotesFile(std::string_view input) {
    InputFolder folder;
    const fs::path file = folder.put("project.rtf", input);
    qel::NotesWorkingFiles working;
    const fs::path copy = folder.path() / "notes.tmp";
    if (const std::string why = qel::copyNotesToWorkingFile(working, file.string(), copy.string());
        !why.empty())
        return refuse(why);
    const std::string bytes = plat::readFileBytes(copy, plat::kNotesFileLimit);
    // Compared with the input itself and not with the first file, so a change made by either step
    // of writing would show.
    if (bytes != input)
        throw std::logic_error("the notes copy differs from the notes");
    const qel::tools::RichNotesRead read = qel::tools::readRichNotes(bytes);
    // The same either-or rule as in readUpdateInfo, here for notes and error.
    if (read.notes.has_value() == !read.error.empty())
        std::abort();
    if (!read.notes)
        refuse(read.error);
    // The written text need not match the input's bytes; it only has to be accepted when read
    // again.
    if (read.notes && !qel::tools::readRichNotes(qel::tools::writeRichNotes(*read.notes)).notes)
        std::abort();
}

} // namespace

// The names do more than label: findReader matches them exactly, ClimateFixture opens two of them
// as corpus folders, and writeSeeds creates folders by them. A renamed row needs those places
// changed too, and a new function is not reached until it has a row here.
const std::vector<Reader> &readers() {
    // Built on the first call and constant from then on, so the addresses findReader hands out
    // stay valid.
    static const std::vector<Reader> all = {
        {"registry_store", readRegistryStore},
        {"settings_file", readSettingsFile},
        {"language_file", readLanguageFile},
        {"header_file", readHeaderFile},
        {"backup_setting", readBackupSetting},
        {"schedule_file", readScheduleFile},
        {"window_library", readWindowLibrary},
        {"people_library", readPeopleLibrary},
        {"authority_library", readAuthorityLibrary},
        {"material_library", readMaterialLibrary},
        {"heat_plant_library", readHeatPlantLibrary},
        {"unit_file", readUnitFile},
        {"unit_set_file", readUnitSetFile},
        {"construction_file", readConstructionFile},
        {"horizon_file", readHorizonFile},
        {"project_file", readProjectFile},
        {"project_read_and_run", readAndRunProject, 0},
        {"project_head", readProjectHead},
        {"drawing_block", readDrawingBlock},
        {"drawing_file", readDrawingFile},
        {"system_file", readSystemFile},
        {"design_building_file", readDesignBuildingFile},
        {"project_areas", readProjectAreas},
        {"batch_layout", readBatchLayout},
        {"measure_text_import", readMeasureTextImport},
        {"climate_file", readClimateFile},
        {"climate_statistics", readClimateStatistics},
        {"climate_humidity", readClimateHumidity},
        {"detailed_temperatures", readDetailedTemperatures},
        {"sveby_hourly", readSvebyHourly},
        {"energy_library", readEnergyLibrary},
        {"ashrae_library", readAshraeLibrary},
        {"average_year_library", readAverageYearLibrary},
        {"climate_info", readClimateInfo},
        {"postal_codes", readPostalCodes},
        {"site_header", readSiteHeader},
        {"report_diagram_file", readReportDiagramFile},
        {"report_chart_record", readReportChartRecord},
        {"report_legend_record", readReportLegendRecord},
        {"report_definition_file", readReportDefinition},
        {"report_expression", readReportExpression},
        {"standard_building_info", readStandardBuildingInfo},
        {"update_info", readUpdateInfo},
        {"rich_notes", readRichNotesFile},
        {"analysis_file", readAnalysisFile},
        {"compliance_limits", readComplianceLimits},
    };
    return all;
}

// Needs prepareProcess to have run, since the project seeds are saved through an input folder.
void writeSeeds(const std::string &corpus) {
    const fs::path root = corpus;
    // Files go into a folder named after the reader. Opening for writing empties an existing file,
    // so a second run replaces the seeds and does not add to them.
    auto put = [&](const std::string &reader, const std::string &name, const std::string &bytes) {
        fs::create_directories(root / reader);
        std::ofstream(root / reader / name, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    };
    {
        // The enclosing block takes the folder and both fixtures down before the remaining seeds
        // are made, which do without them.
        InputFolder folder;
        ProgramFixture program(folder);
        ClimateFixture climate(folder);
        // Indexed by the project kind, so the order must follow the kinds 0 to 3.
        const char *names[] = {"generic", "office", "dwelling", "school"};
        for (std::int16_t kind = 0; kind < 4; ++kind) {
            qel::NewProject(kind);
            const fs::path file = folder.path() / "today.qel";
            // SaveProjectFile takes no path, so the target is set here, after NewProject, which
            // starts the project afresh. All four kinds share one file name; the bytes are
            // therefore taken out before the next round overwrites them.
            qel::project().Ps_AktuelProjectFile = file.string();
            if (!qel::SaveProjectFile())
                throw std::runtime_error("the default project cannot be saved");
            const std::string bytes = plat::readFileBytes(file);
            put("project_file", std::string("today-") + names[kind] + ".qel", bytes);
            // Only the office and the dwelling, kinds 1 and 2, also become seeds for the reader
            // that runs the calculation.
            if (kind == 1 || kind == 2)
                put("project_read_and_run", std::string("today-") + names[kind] + ".qel", bytes);
        }
    }
    // The three records differ only in the count and the name; the measures themselves stay as a
    // new analysis holds them.
    for (int measures : {0, 3, 40}) {
        qel::TotalAnalysClass a;
        a.AntalÅtgärder = static_cast<std::int16_t>(measures);
        a.Namn = "Analys " + std::to_string(measures);
        put("analysis_file", "today-" + std::to_string(measures) + ".tot", qel::analysisRecordBytes(a));
    }
    // Files, variables, equations and free texts all grow with the size, giving a small, a
    // middling and a large definition.
    for (int size : {1, 20, 300}) {
        qel::reports::ReportDefinition d;
        d.reportName = "QELOutfile.doc";
        d.templateFile = "/t/Report.docx";
        for (int k = 1; k <= size; ++k) {
            d.refFiles.push_back("/p/Case " + std::to_string(k) + ".qel");
            // The remainder keeps the number between 0 and 89: k = 90 gives 0 and k = 300 gives
            // 30.
            d.variables.push_back({"QEL_v" + std::to_string(k), static_cast<std::int16_t>(k % 90),
                                   "Variable " + std::to_string(k), "000000", ""});
            // Each equation uses the variable added in the same round, so E3 is "QEL_v3 * 2 + 1"
            // and no equation names a missing variable.
            d.equations.push_back({"E" + std::to_string(k), "QEL_v" + std::to_string(k) + " * 2 + 1", ""});
            d.freeTexts.push_back({"Text " + std::to_string(k), "T" + std::to_string(k)});
        }
        // Diagrams stop at five: size 1 gives one, sizes 20 and 300 give five each.
        for (int g = 1; g <= std::min(size, 5); ++g) {
            qel::reports::ReportDiagram diagram = qel::reports::newDiagram();
            diagram.mallName = "Chart" + std::to_string(g);
            diagram.file = "d" + std::to_string(g) + ".QELReportDiagram";
            d.diagrams.push_back(diagram);
        }
        std::string error;
        const std::vector<std::string> lines = qel::reports::definitionLines(d, error);
        // In readReportDefinition such an error only skips the round trip. Here it stops the
        // seeding, because a seed must be a definition that can be written.
        if (!error.empty())
            throw std::runtime_error("a seed definition cannot be written: " + error);
        put("report_definition_file", "today-" + std::to_string(size) + ".QELReport",
            plat::encodeTextLines(lines));
    }
    // The path climbs two levels from the corpus folder: with /a/b/c as corpus, the file is
    // /a/data/Compliance/limits.txt. A trailing slash in QEL_FUZZ_CORPUS_DIR would use up one of
    // the two steps.
    put("compliance_limits", "today.txt",
        plat::readFileBytes(fs::path(QEL_FUZZ_CORPUS_DIR).parent_path().parent_path() / "data" /
                            "Compliance" / "limits.txt"));
}

// Returned by reference, so a caller can clear it as well as read it. There is one text for the
// whole process, and each new refusal overwrites the last.
std::string &lastRefusal() {
    static std::string why;
    return why;
}

// The match is exact, including case, and an unknown name gives null. The pointer leads into the
// static table, so the caller must not delete it.
const Reader *findReader(std::string_view name) {
    for (const Reader &r : readers())
        if (name == r.name)
            return &r;
    return nullptr;
}

void prepareProcess() {
    // A second call does nothing, so the folder and the environment are set up once per process.
    if (!scratch().empty())
        return;
    // mkdtemp writes the final name over the six X characters in place, so this must be a writable
    // string. Afterwards it holds the path of the new folder.
    std::string pattern = (fs::temp_directory_path() / "qel-readers-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a scratch folder");
    scratch() = pattern;
    // Code that asks for the home, settings or temporary folder is sent into the scratch folder
    // and away from the user's own. TMPDIR changes only after temp_directory_path was used above,
    // so the scratch folder itself lies in the outer temporary folder.
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "TMPDIR"}) {
        const fs::path folder = scratch() / name;
        fs::create_directories(folder);
        ::setenv(name, folder.c_str(), 1);
    }
    ::unsetenv("XDG_RUNTIME_DIR");
    // The scratch folder goes with the process.
    static struct Cleanup {
        // Runs at a normal exit; abort skips it, so the folder then stays behind. The path in
        // scratch() was built at the top of prepareProcess, before this object, and is destroyed
        // after it, so it can still be used here.
        ~Cleanup() {
            std::error_code ec;
            fs::remove_all(scratch(), ec);
        }
    } cleanup;
}

} // namespace qelfuzz
