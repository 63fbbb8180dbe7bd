// The start-up sequence with the program's own steps on the data the build ships: a template start, then a
// start with the saved project named on the command line, both without a question to the user; the start's
// built-in templates against the new projects of their kinds.
#include "common/helper_services.h"
#include "engine/run_driver.h"
#include "platform/folders.h"
#include "project/field_catalogue.h"
#include "project/input_ranges.h"
#include "project/project_body_reader.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "settings/startup_windows.h"
#include "startup/calculation_run.h"
#include "startup/data_file_search.h"
#include "startup/data_root_fixture.h"
#include "startup/open_project_files.h"
#include "startup/program_state.h"
#include "startup/startup_sequence.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>

namespace {

namespace fs = std::filesystem;

class NoSettingsWindows : public qel::StartupWindows {
public:
    FirstWindowAnswer showFirstWindow(const std::string &, qel::ProgramSettings &, std::int16_t &) override {
        ADD_FAILURE() << "the first-start window";
        return {"End", {}};
    }
    IniFileSelectorAnswer showIniFileSelector(const IniFileSelectorTexts &, std::int16_t &) override {
        ADD_FAILURE() << "the settings-file choice";
        return {"0", 0};
    }
};

class QuietWindows : public qel::StartSequenceWindows {
public:
    void showStartWindow(const qel::StartWindowView &) override {}
    ScreenTwips screenSizeTwips() override { return {19200, 10800}; }
    void shrinkOpeningPicture() override {}
    qel::StartChoice waitForStartChoice(const qel::StartMenuWait &) override { return {2, setMode, false}; }
    void closeStartWindow() override {}
    void startGrunTimer() override {}
    void reopenRecentProject(std::int16_t) override { ADD_FAILURE() << "the recent-project command"; }
    void showMainWindow() override { ++mainWindowShown; }
    void showProjectTitle(const std::string &) override { ADD_FAILURE() << "the project was not opened"; }
    int mainWindowShown = 0;
    std::int16_t setMode = 1; // the built-in dwelling
};

// Every field the project file holds, by its name, as text; the names and stamps of the project left out.
std::map<std::string, std::string> storedFields() {
    std::unique_ptr<qel::ProjectDocument> copy = qel::CopyOfProject(qel::openDocument().parts());
    qel::Project &p = *copy->model;
    p.Ps_AktuelProjectFile.clear();
    p.ProjectTitle.clear();
    p.NewProjectText.clear();
    p.NotesTempFile.clear();
    p.Pv_ChangeTime = 0;
    p.SavedChangeTime = 0;
    static const std::vector<qel::CataloguedField> numbers = qel::ReadBackProjectFields();
    static const std::vector<qel::CataloguedField> others = qel::ReadBackProjectWholeAndTextFields();
    std::map<std::string, std::string> fields;
    const qel::InputSources sources = qel::InputSourcesOf(*copy);
    for (const qel::CataloguedField &f : numbers) {
        char text[40];
        std::snprintf(text, sizeof text, "%.9g", f.value(sources));
        fields[f.label + " " + std::to_string(f.element)] = text;
    }
    for (const qel::CataloguedField &f : others) {
        if (f.owner != qel::CataloguedField::Owner::Model)
            continue;
        const auto *at = reinterpret_cast<const unsigned char *>(&p) + f.offset;
        std::string &v = fields[f.label];
        if (f.kind == qel::TakenKind::Text) {
            v = *reinterpret_cast<const std::string *>(at);
        } else if (f.kind == qel::TakenKind::Long) {
            std::int32_t n;
            std::memcpy(&n, at, sizeof n);
            v = std::to_string(n);
        } else {
            std::int16_t n;
            std::memcpy(&n, at, sizeof n);
            v = std::to_string(n);
        }
    }
    // What no list above names still shows in the file.
    fields["the file"] = qel::ProjectFileBytes(copy->parts(), "p.qel", qel::programServices());
    return fields;
}

std::string differences(const std::map<std::string, std::string> &a,
                        const std::map<std::string, std::string> &b) {
    std::string text;
    for (const auto &[name, value] : a)
        if (const auto other = b.find(name); other == b.end() || other->second != value)
            text += "\n" + name +
                    (name == "the file" ? std::string()
                                        : ": " + value + " against " +
                                              (other == b.end() ? std::string("none") : other->second));
    return text;
}

class NobodyMayAskForAFile : public qel::MissingFileWindow {
public:
    void show(const qel::MissingFileRequest &request) override {
        ADD_FAILURE() << "asked for the missing file " << request.Folder << "/" << request.ShortName;
        qel::requestProgramEnd();
    }
};

class StartSequenceOnShippedData : public ::testing::Test {
protected:
    // One start in a fresh program state over the shipped data.
    qel::StartResult start(const std::vector<std::string> &arguments) {
        qel::ScopedProgramState state;
        state->prompt = &prompt;
        state->messageLoop = &loop;
        qel::settingsGlobals().setRegistry(std::make_unique<plat::RegistryStore>(root / "registry.txt"));
        qel::dataFileSearch().window = std::make_shared<NobodyMayAskForAFile>();
        qel::StartSequenceInputs in;
        in.arguments = arguments;
        in.localeLanguage = "English";
        in.backupFolder = root / "backup";
        in.workFolder = root / "work";
        in.steps = qel::standardStartSteps(settingsWindows);
        // The settings as a later start finds them: the data root and the English texts.
        in.steps.createSettings = [this](const std::string &startString) {
            qel::ProgramSettings &s = qel::popt();
            s.NewSets(root.path().string());
            s.Wsx = root.path().string();
            s.StartString = startString;
            s.GetAdress().Language().Dir = (root / "Language").string();
            std::string file = "English.cod";
            s.Language().SetLanguage(file);
            // A first start moves to the data folder the user chose.
            if (settingsMoveTo)
                fs::current_path(*settingsMoveTo);
            return qel::StartOutcome::Run;
        };
        const qel::StartResult r = qel::RunStartSequence(windows, in);
        const qel::RunOutcome *last = qel::calculationRun().lastOutcome();
        EXPECT_NE(last, nullptr);
        if (last) {
            EXPECT_NE(last->status, qel::RunStatus::Failed) << qel::outcomeText(*last);
        }
        if (afterStart)
            afterStart();
        kind = qel::startSequence().StartProjectKind;
        file = qel::project().Ps_AktuelProjectFile;
        recent = qel::popt().ProjectFileMemory(1);
        area = qel::project().Qe_Totalyta;
        if (save) {
            qel::project().Ps_AktuelProjectFile = save->string();
            EXPECT_TRUE(qel::SaveProjectFile());
        }
        return r;
    }

    void SetUp() override {
        const fs::path shipped = plat::folders::dataFolder();
        ASSERT_TRUE(fs::exists(shipped / "Climate" / "37405 Synthetic default.clm"));
        fs::copy(shipped, root.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        prompt.okBoxesAnswerThemselves();
    }

    qeltest::TempDir root;
    qeltest::ScriptedPrompt prompt;
    qeltest::ScriptedMessageLoop loop;
    NoSettingsWindows settingsWindows;
    QuietWindows windows;
    std::optional<fs::path> save;
    std::optional<fs::path> settingsMoveTo;
    std::function<void()> afterStart; // in the started program, before its state goes
    std::int16_t kind = 0;
    std::string file, recent;
    float area = 0;
};

TEST_F(StartSequenceOnShippedData, ATemplateStartThenTheSavedProjectOnTheCommandLine) {
    save = root / "dwelling project.qel";
    EXPECT_EQ(start({}).end, qel::StartEnd::MainWindowShown);
    EXPECT_EQ(kind, 4) << "the built-in dwelling";
    const float dwellingArea = area;
    ASSERT_TRUE(fs::exists(*save));

    save.reset();
    EXPECT_EQ(start({(root / "dwelling project.qel").string()}).end, qel::StartEnd::MainWindowShown);
    EXPECT_EQ(windows.mainWindowShown, 2);
    EXPECT_EQ(file, (root / "dwelling project.qel").string());
    EXPECT_EQ(recent, file);
    EXPECT_EQ(area, dwellingArea);
    for (const qeltest::AskedQuestion &q : prompt.asked())
        ADD_FAILURE() << q.text;
}

// A damaged file on the command line (a saved dwelling cut at 20,000 bytes) is told as File > Open tells
// it, and the start's project keeps its own names: it goes to no recent list, and its Save asks for a name,
// so the damaged file keeps its bytes.
TEST_F(StartSequenceOnShippedData, ACutFileOnTheCommandLineIsToldAndTheStartsProjectKeepsItsName) {
    const fs::path cut = root / "office-cut.qel";
    save = cut;
    EXPECT_EQ(start({}).end, qel::StartEnd::MainWindowShown);
    const std::string startsFile = file;
    ASSERT_TRUE(startsFile.empty()) << "the built-in dwelling has no file: its Save asks for a name";
    save.reset();
    std::string bytes = qeltest::readAll(cut);
    ASSERT_GT(bytes.size(), 20000u);
    bytes.resize(20000);
    qeltest::writeAll(cut, bytes);
    const std::size_t before = prompt.asked().size();

    std::string title, text;
    afterStart = [&] {
        title = qel::project().ProjectTitle;
        text = qel::project().NewProjectText;
    };
    EXPECT_EQ(start({cut.string()}).end, qel::StartEnd::MainWindowShown);
    EXPECT_EQ(file, startsFile) << "the start's project keeps its own file name";
    EXPECT_NE(title, cut.string());
    EXPECT_NE(text, cut.filename().string());
    EXPECT_NE(recent, cut.string());
    ASSERT_EQ(prompt.asked().size(), before + 1);
    const qeltest::AskedQuestion &told = prompt.asked().back();
    EXPECT_EQ(told.title, "Read error");
    EXPECT_EQ(told.text.rfind("The project file could not be read.\nThe project in memory is unchanged.\n\n" +
                                  cut.string() + "\n",
                              0),
              0u)
        << told.text;
    EXPECT_EQ(qeltest::readAll(cut), bytes);
}

// The command line's name is the caller's, and the caller's folder is not the program's: the start goes
// on in another folder before it opens the file.
TEST_F(StartSequenceOnShippedData, ARelativeNameOnTheCommandLineIsTheCallersFile) {
    const fs::path caller = root / "caller";
    fs::create_directories(caller / "sub");
    save = caller / "sub" / "my project.qel";
    EXPECT_EQ(start({}).end, qel::StartEnd::MainWindowShown);
    const float savedArea = area;
    ASSERT_TRUE(fs::exists(*save));

    save.reset();
    struct BackToTheFolder {
        fs::path folder = fs::current_path();
        ~BackToTheFolder() { fs::current_path(folder); }
    } back;
    fs::current_path(caller);
    const fs::path whole = fs::current_path() / "sub" / "my project.qel";
    settingsMoveTo = root.path();
    EXPECT_EQ(start({"sub/../sub/my", "project.qel"}).end, qel::StartEnd::MainWindowShown);
    EXPECT_EQ(file, whole.string());
    EXPECT_EQ(recent, file);
    EXPECT_EQ(area, savedArea);
    for (const qeltest::AskedQuestion &q : prompt.asked())
        ADD_FAILURE() << q.text;
}

} // namespace

namespace {

// The start's built-in office, dwelling and school are the new projects of their kinds: the same stored fields as
// a new project of that kind made afterwards, whichever kind the start chose.
TEST_F(StartSequenceOnShippedData, EachKindIsTheSameNewProjectFromTheStartAsMadeLater) {
    std::map<int, std::map<std::string, std::string>> started;
    struct Made {
        int startKind, kind;
        std::map<std::string, std::string> fields;
    };
    std::vector<Made> made;
    for (const int startKind : {1, 2, 3}) {
        windows.setMode = static_cast<std::int16_t>(startKind - 1);
        afterStart = [&] {
            started[startKind] = storedFields();
            for (const int kind : {1, 2, 3}) {
                qel::NewProject(static_cast<std::int16_t>(kind));
                // As the start's project, run: a run keeps what it derives in the heat-supply units.
                qel::CalculateOpenProject({.startedFrom = "New", .backup = false});
                made.push_back({startKind, kind, storedFields()});
            }
        };
        EXPECT_EQ(start({}).end, qel::StartEnd::MainWindowShown);
        EXPECT_EQ(kind, 2 * startKind) << "the built-in template";
    }
    ASSERT_EQ(made.size(), 9u);
    const char *const name[] = {"", "office", "dwelling", "school"};
    for (const Made &m : made)
        EXPECT_EQ(differences(m.fields, started[m.kind]), "")
            << "the new " << name[m.kind] << " after the start on the " << name[m.startKind];
}

} // namespace
