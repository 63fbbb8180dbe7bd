/*
 * Runs the program's start-up against a throwaway data folder and checks what it leaves in the
 * program-wide state. The fixture fills the folder with the shipped data and a few generated
 * climate files, then hooks in a registry store, a recording start window and a missing-file
 * window that fails the test. All of this must be in place before InitProgram runs, because the
 * start reaches it through shared globals. Tests then read those globals, the recorder and the
 * scripted prompt, and the ones that start the program in a loop reset the records between rounds.
 * The final test creates the analysis objects directly, without any files.
 */
#include "startup/init_program.h"
#include "startup/program_state.h"

#include "climate/climate_globals.h"
#include "climate/climate_lib.h"
#include "climate/sveby16_data.h"
#include "common/helper_services.h"
#include "construction/construction_globals.h"
#include "hotwater/hot_water_class.h"
#include "hvac/air_flow_class.h"
#include "hvac/air_handling.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "settings/register.h"
#include "startup/data_libraries.h"
#include "startup/data_root_fixture.h"
#include "startup/global_objects.h"
#include "startup/heat_supply_state.h"
#include "startup/main_module_globals.h"
#include "startup/pending_model_objects.h"
#include "support/helper_fakes.h"

#include "support/source_dir.h"
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

const fs::path shippedData = fs::path(QEL_SOURCE_DIR) / "data";

// Shows up only as a test failure: with every data file present nobody is asked.
class UnexpectedMissingFileWindow : public qel::MissingFileWindow {
public:
    // ADD_FAILURE marks the test as failed but does not leave it, so the end of the program is
    // requested as well instead of letting the start carry on without the file.
    void show(const qel::MissingFileRequest &request) override {
        ADD_FAILURE() << "asked for the missing file " << request.Folder << "/" << request.ShortName;
        qel::requestProgramEnd();
    }
};

// A fresh home: the shipped data, the reference-climate libraries and the hourly files of the 2016 set
// (which later issues ship), a registry store of its own and a start window that records its progress.
// The start window's progress lines and the default projects asked for are recorded; the printers are
// those set.
class RecordingStartWindows : public qel::StartWindows {
public:
    // Counts the calls as well as answering them, so that a test can tell a list fetched once from
    // one fetched again.
    qel::PrinterEnumeration installedPrinters() override {
        ++printerListings;
        return printers;
    }
    void showProgress(const std::string &text) override { progress.push_back(text); }
    void newProject(int kind) override { newProjectKinds.push_back(kind); }
    void activateProject() override { ++activations; }

    qel::PrinterEnumeration printers;
    std::vector<std::string> progress;
    std::vector<int> newProjectKinds;
    int activations = 0;
    int printerListings = 0;
};

class InitProgramTest : public qeltest::DataRootTest {
protected:
    void SetUp() override {
        DataRootTest::SetUp();
        // The copy has to come before the files written below: it overwrites existing files, so a
        // shipped file of the same name would otherwise replace the prepared one.
        fs::copy(shippedData, root.path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        writeLines(folder("Climate/InfoFiles") / "Ashrae_SW.QEI",
                   {"1\tSweden\t", "2\tStockholm\t2464\t18\t59.6"});
        writeLines(folder("Climate/InfoFiles") / "Energy_SW.QEI",
                   {"' reference sites", "Stockholm\t-18\t6.6", "Kiruna\t-30\t-1.2", "end"});
        writeLines(folder("Climate/InfoFiles") / "AverageYear_SW.QEI",
                   {"Stockholm\tSTHLM\t2464\t59.6\t18.0\t44"});
        // The data class itself says which site files are absent from the copied folder, so the
        // list of sites is not repeated here. It must be asked after the copy, and each site it
        // names gets a file without lines.
        const qel::SVEBY16_DataClass probe(root.path().string());
        for (const std::string &site : probe.MissingSites())
            writeLines(folder("Climate/Sveby16") / (site + ".csv"), {});
        // The store lives in the test's own folder, so settings written by one test cannot show up
        // in another, and a test can open the same file a second time to see what reached the
        // disk.
        qel::settingsGlobals().setRegistry(
            std::make_unique<plat::RegistryStore>(root.path() / "registry.txt"));
        qel::dataFileSearch().window = std::make_shared<UnexpectedMissingFileWindow>();
        // The program and the fixture share this one recorder, which is how a test sees the calls
        // made during the start.
        qel::initProgram().windows = windows;
        // Text 1444 becomes the title of the start-up warning; the test with unusable libraries
        // compares against exactly this string.
        qel::popt().Language().setStrings(1444, "Start-up problem");
    }

    // Must stay declared before the two references below, since members are initialised in
    // declaration order and the references bind to the object created here. Tests change the
    // recorder's contents and do not replace the pointer, which would leave the references on the
    // old object.
    std::shared_ptr<RecordingStartWindows> windows = std::make_shared<RecordingStartWindows>();
    std::vector<std::string> &progress = windows->progress;
    std::vector<int> &newProjectKinds = windows->newProjectKinds;
};

TEST_F(InitProgramTest, AFreshStartReachesTheEndWithoutAskingAnything) {
    qel::InitProgram();

    const qel::InitProgramGlobals &g = qel::initProgram();
    EXPECT_TRUE(g.completed);
    // The streamed front() is evaluated just when the check fails, that is when the list has an
    // element, so an empty list is no problem here.
    EXPECT_TRUE(g.problems.empty()) << g.problems.front();
    EXPECT_TRUE(prompt.asked().empty());
    EXPECT_EQ(loop.waits(), 0) << "nothing waited for an answer";
    EXPECT_TRUE(g.notAvailable.empty()) << g.notAvailable.front();
    EXPECT_GT(qel::MaterialLib().NrOfMaterial, 10) << "the shipped material library was read";
    // The braces make a list with the single element 0: exactly one project was asked for, and its
    // kind was 0.
    EXPECT_EQ(newProjectKinds, std::vector<int>{0});
    EXPECT_EQ(windows->activations, 1) << "the default project is activated once it is built";

    // Libraries and reference climates.
    const qel::DataLibraryGlobals &libraries = qel::dataLibraries();
    EXPECT_EQ(libraries.WindowLibrary[0].Name, "Clear glazing");
    EXPECT_EQ(libraries.PeopleLibrary[0].Name, "Seated");
    EXPECT_EQ(libraries.AuthorityLibrary[2][0], "Residential buildings");
    EXPECT_TRUE(qel::heat::PrimEnergy().Fuels().hasUnit(2)) << "fuel 2 is electricity";
    // Compared with the library's own standard number instead of a literal, so a reordered heater
    // list in the shipped data does not break the test.
    EXPECT_EQ(qel::heat::HeatSupply().TypeNr, qel::heat::PrimEnergy().Heaters().StandardNr);
    qel::ClimateLibClass &climateLibrary = *qel::popt().Climate();
    // The 2 and the 1 match the two-line Ashrae file and the one-line average-year file written in
    // SetUp, so a change there has to be followed here.
    EXPECT_EQ(climateLibrary.AshraeNr, 2);
    EXPECT_EQ(climateLibrary.AverageYearNr, 1);
    EXPECT_GT(climateLibrary.EnergyNr, 0);

    // Objects.
    qel::GlobalObjects &objects = qel::globalObjects();
    EXPECT_TRUE(objects.HvacData[2] && objects.HvacDataSet1[0] && objects.HvacDataSet2[1]);
    EXPECT_TRUE(objects.ReportData && qel::programRun().results && objects.MultiCalkylData &&
                objects.Economy && objects.EconomyRef);
    // Compares addresses, not contents: two separate models with equal values would fail.
    EXPECT_EQ(&qel::HotWaterData(), &qel::projectObjects().HotWaterData) << "one hot-water model";
    EXPECT_EQ(objects.AirFlowSet[2]->disp(), "1");
    EXPECT_TRUE(qel::climate().ProjectClimate);

    // The registry copy, the start flag and the progress texts of the start window.
    EXPECT_EQ(qel::GetRegString(qel::settingsGlobals().registry(), qel::RegRoot::HKEY_CURRENT_USER,
                                qel::kProgramKey, "DefinedLanguage"),
              "English");
    EXPECT_EQ(qel::popt().NewStart, -1);
    EXPECT_FALSE(progress.empty());
}

// The start writes its settings to the registry store in one go, not once per value, and they are in the
// file when it is through.
TEST_F(InitProgramTest, AStartWritesTheRegistryStoreOnceForItsSettings) {
    const plat::RegistryStore &store = qel::settingsGlobals().registry();
    // Taken as a baseline, so that file writes made before the start are not counted against it.
    const std::size_t before = store.fileWrites();
    qel::InitProgram();
    ASSERT_TRUE(qel::initProgram().completed);
    EXPECT_EQ(store.fileWrites() - before, 1u);

    // A second store opened on the same path sees what is in the file, while the first may hold
    // values in memory alone. Comparing the two shows that nothing was left unwritten.
    plat::RegistryStore fromDisk(store.path());
    const std::string key = "HKEY_CURRENT_USER\\" + std::string(qel::kProgramKey);
    // More than twenty values make the single write above meaningful; one write per value would
    // have given a count above twenty.
    EXPECT_GT(fromDisk.valueNames(key).size(), 20u);
    EXPECT_EQ(fromDisk.valueNames(key), store.valueNames(key));
    for (const std::string &name : store.valueNames(key))
        EXPECT_EQ(fromDisk.value(key, name), store.value(key, name)) << name;
}

TEST_F(InitProgramTest, StartValuesAndDefaultTables) {
    qel::InitProgram();
    const qel::MainModuleGlobals &m = qel::mainModule();
    const qel::Project &p = qel::project();
    // The quotient is computed in double and narrowed to float before the exact comparison,
    // because 1 / 8.76 has no exact binary form and the two precisions differ in the last digits.
    EXPECT_EQ(m.HotWaterEnergyFactor[0], static_cast<float>(1 / 8.76));
    EXPECT_NEAR(m.HotWaterEnergyFactor[0], 0.114155, 1e-6);
    EXPECT_NEAR(m.HotWaterEnergyFactor[1], 0.273973, 1e-6);
    EXPECT_NEAR(m.HotWaterEnergyFactor[2], 0.191939, 1e-6);
    // Month 0 holds the days of the whole year and month 2 those of February, so 365 and 28
    // together pin a year without a leap day for all eleven parts.
    for (int part = 0; part <= 10; ++part) {
        EXPECT_EQ(p.MonthRunDays(part, 0), 365);
        EXPECT_EQ(p.MonthRunDays(part, 2), 28);
    }
    const qel::HotWater_Class &w = qel::HotWaterData();
    EXPECT_EQ(w.Menu, 1);
    // 1400 / 24 is 14 of 24 in percent, about 58.33, and 200 / 7 is 2 of 7 in percent, about
    // 28.57. The .0 matters: integer division would give 58 and 28.
    EXPECT_EQ(w.PartNightTime, static_cast<float>(1400.0 / 24));
    EXPECT_EQ(w.PartWeekendTime, static_cast<float>(200.0 / 7));
    EXPECT_EQ(w.Volume, 500);
    // Just the rising order of the three limits is pinned, so their values can be tuned without
    // touching this test.
    EXPECT_LT(m.MassModelLimit0, m.MassModelLimit1);
    EXPECT_LT(m.MassModelLimit1, m.MassModelLimit2);
    EXPECT_EQ(m.DiagramType, -1);
    EXPECT_EQ(p.Qe_Totalyta, 600);
    EXPECT_EQ(p.Lv_FlyttTemp, 25);
    EXPECT_EQ(p.Pl_stdkomp(4), -1);
    EXPECT_EQ(m.ReportSpecialSign, "¤");
    EXPECT_EQ(m.HeavinessFactors[0], 0);
    EXPECT_FLOAT_EQ(m.HeavinessFactors[2], 0.57f);
    EXPECT_EQ(m.SfpFlowDefault1, -50);

    // System types: 0 ideal fans and no losses, 4 its own loss row, the others the common row.
    const auto &t = m.SystemTypeDefaults;
    const std::vector<float> commonLosses = {0, 5, 35, 25, 5, 0};
    // Gathers columns 1 to 3 of rows 0 and 1 for one system type, so that six table cells can be
    // compared in one check. Column 0 is left out.
    auto losses = [&](int type) {
        return std::vector<float>{t[type][0][1], t[type][0][2], t[type][0][3],
                                  t[type][1][1], t[type][1][2], t[type][1][3]};
    };
    // Round brackets are needed here: they give six zeros, whereas braces would give the two
    // elements 6 and 0.
    EXPECT_EQ(losses(0), std::vector<float>(6, 0));
    EXPECT_EQ(losses(4), (std::vector<float>{0, 0, 0, 100, 0, 0}));
    for (int type : {1, 2, 3, 5, 6, 7, 8, 9}) {
        EXPECT_EQ(losses(type), commonLosses) << type;
        EXPECT_EQ(t[type][2][1], 90);
        EXPECT_EQ(t[type][3][2], 90);
    }
    EXPECT_EQ(t[0][2][1], 100);
    EXPECT_EQ(t[0][3][2], 100);
    EXPECT_EQ(t[4][2][1], 90);
    EXPECT_EQ(t[7][2][3], 1);
}

// A library that cannot be used is reported with the start-up's warning and the rest of the start still
// runs: the other libraries, the reference climates, the default tables and the default project.
TEST_F(InitProgramTest, ALibraryThatCannotBeUsedIsReportedAndTheStartGoesOn) {
    struct Case {
        const char *name;
        fs::path file;
        std::vector<std::string> lines;
    };
    std::vector<std::string> tooManyWindows(501, "Window\t1.0\t0.5");
    std::vector<std::string> tooManyActivities(101, "Work\t100");
    // Each case spoils one file in its own way. The last one has a line of sixty commas, which
    // makes sixty-one empty fields when split at the commas.
    const Case cases[] = {
        {"window library too long", "Window_Descript/Window [English].QEI", tooManyWindows},
        {"people library too long", "People_Descript/People [English].QEI", tooManyActivities},
        {"authority table out of range", "Authority_Descript/Authority [English].QEI", {"§9", "text"}},
        {"fuel library line of too many fields",
         "HeatPlants/Data [English].QELHPData",
         {"VERSION-,1", std::string(60, ',')}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeLines(root.path() / c.file, c.lines);
        // The answer is queued before the start because the warning is put to the prompt while
        // InitProgram is running.
        prompt.answer(qel::MsgResult::OK);
        // The recorder lives through all four cases, so without this the second case would find
        // two default projects.
        newProjectKinds.clear();

        qel::InitProgram();

        ASSERT_EQ(prompt.asked().size(), 1u);
        const qeltest::AskedQuestion &q = prompt.asked().back();
        EXPECT_EQ(q.icon, qel::MsgIcon::Exclamation);
        EXPECT_EQ(q.title, "Start-up problem");
        EXPECT_NE(q.text.find(c.file.filename().string()), std::string::npos) << q.text;
        const qel::InitProgramGlobals &g = qel::initProgram();
        EXPECT_TRUE(g.completed);
        EXPECT_EQ(newProjectKinds, std::vector<int>{0});
        EXPECT_EQ(qel::popt().Climate()->AverageYearNr, 1) << "the reference climates were still read";
        EXPECT_EQ(qel::mainModule().SfpFlowDefault1, -50) << "the default tables were still filled";

        // Puts the shipped file back and empties the prompt, so that the next case meets its own
        // fault alone and again counts exactly one question.
        fs::copy(shippedData / c.file, root.path() / c.file, fs::copy_options::overwrite_existing);
        prompt = qeltest::ScriptedPrompt();
    }
}

TEST_F(InitProgramTest, PrintersAreListedWhenFirstNeededAtMost513AndTheDefaultOneFound) {
    qel::PrinterEnumeration &e = windows->printers;
    for (int i = 0; i < 600; ++i)
        e.deviceNames.push_back("Printer " + std::to_string(i));
    // The default is put on the last name that fits: 513 names are numbered 0 to 512, so a list
    // cut one entry shorter would lose it.
    e.defaultDeviceName = "Printer 512";
    qel::InitProgram();
    EXPECT_EQ(windows->printerListings, 0) << "the start asks the printing system nothing";
    EXPECT_TRUE(qel::mainModule().PrinterList.empty());

    qel::ListPrintersWhenNeeded();
    // The second call must be answered from the list already held, which the count of 1 below
    // shows.
    qel::ListPrintersWhenNeeded();
    EXPECT_EQ(windows->printerListings, 1);
    EXPECT_EQ(qel::mainModule().PrinterList.size(), 513u);
    EXPECT_EQ(qel::mainModule().PrinterList.back(), "Printer 512");
    EXPECT_EQ(qel::mainModule().DefaultPrinterIndex, 512);

    // A new initialisation lists them anew, when next needed.
    windows->printers = qel::PrinterEnumeration{};
    // Starting again has to drop the stored list. Otherwise the count would stay at 1 and the 513
    // old names would remain, although the printing system now reports none.
    qel::InitProgram();
    qel::ListPrintersWhenNeeded();
    EXPECT_EQ(windows->printerListings, 2);
    EXPECT_TRUE(qel::mainModule().PrinterList.empty());
    EXPECT_EQ(qel::mainModule().DefaultPrinterIndex, 0);
}

TEST_F(InitProgramTest, AnUnusualDecimalSignIsPointedOut) {
    qel::Language &language = qel::popt().Language();
    language.setStrings(1419, "Decimal sign");
    language.setStrings(1420, "The decimal sign is neither a point nor a comma.");
    language.setStrings(1421, "Numbers are read with a point.");
    for (const auto &[sign, told] : {std::pair{",", false}, {".", false}, {"·", true}}) {
        // Questions add up in the prompt, so each sign starts with an empty one.
        prompt = qeltest::ScriptedPrompt();
        const std::string decimalSign = sign;
        // Stands in for the machine's number format and has to be set before InitProgram, which
        // looks at the decimal sign.
        qel::helperServices().texts =
            std::make_shared<qeltest::SettingsOnMachine>(qel::NumberFormat{decimalSign, " "});
        if (told)
            prompt.answer(qel::MsgResult::OK);
        qel::InitProgram();
        EXPECT_EQ(prompt.asked().size(), told ? 1u : 0u) << sign;
        if (told) {
            // The message is text 1420 and text 1421 joined by an empty line.
            EXPECT_EQ(prompt.asked()[0].text,
                      "The decimal sign is neither a point nor a comma.\n\nNumbers are read with a point.");
        }
    }
}

TEST_F(InitProgramTest, TheRegistryIsLeftAloneWhenTheSettingsSaySo) {
    // Must be set before the start. The registry file is new for this test, so finding no language
    // value, which a normal start stores as English, shows that it was not written.
    qel::popt().DontUseReg = 1;
    qel::InitProgram();
    EXPECT_FALSE(qel::GetRegString(qel::settingsGlobals().registry(), qel::RegRoot::HKEY_CURRENT_USER,
                                   qel::kProgramKey, "DefinedLanguage"));
}

TEST(GlobalObjects, ReleasedAirHandlingBlocksComeBackFresh) {
    qel::ScopedProgramState state;
    qel::CreateGlobalAnalysisObjects();
    qel::GlobalObjects &g = qel::globalObjects();
    qel::ReleaseGlobalHvacObjects();
    // The values are joined with "or", so a single block that survived the release is enough to
    // fail. One slot of each of the three arrays is sampled.
    EXPECT_FALSE(g.HvacData[0] || g.HvacDataSet1[1] || g.HvacDataSet2[2]);
    qel::CreateGlobalAnalysisObjects();
    EXPECT_TRUE(g.HvacData[0] && g.HvacDataSet1[1] && g.HvacDataSet2[2]);
}

} // namespace
