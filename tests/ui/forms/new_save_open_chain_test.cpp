// The chain a user walks through the started program: the start menu's template, File > New of a kind, a
// system type chosen in the climate-control dialog and its OK, File > Save As, File > New of another kind,
// File > Open of the saved file and a new calculation. The results shown after Open are those shown before
// the save, and those of the same project built afresh in a program of its own; nothing of the project
// opened in between stays in the one read back.
#include "climate/climate_globals.h"
#include "common/forms/file_dialog.h"
#include "common/helper_services.h"
#include "compliance/compliance_rules.h"
#include "engine/editor_design_flow.h"
#include "engine/run_driver.h"
#include "hvac/forms/v_val.h"
#include "loads/shema.h"
#include "platform/folders.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_message_loop.h"
#include "platform/registry_store.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "project/system_dialog.h"
#include "results/forms/results_window.h"
#include "results/forms/results_windows_state.h"
#include "results/result_rows.h"
#include "results/result_store.h"
#include "results/resultat_class.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/init_program.h"
#include "startup/open_project_files.h"
#include "startup/program_state.h"
#include "startup/startup_sequence.h"
#include "support/decimal_sign.h"
#include "support/qt_program_start.h"
#include "support/scripted_message_loop.h"
#include "support/scripted_prompt.h"
#include "support/shipped_program.h"
#include "support/stored_fields.h"
#include "support/test_env.h"
#include "ui/forms/grunden.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_results.h"
#include "ui/forms/program_windows.h"
#include "ui/forms/program_windows_state.h"
#include "ui/forms/start_sequence_windows_qt.h"
#include "ui/forms/startup_windows_qt.h"
#include "ui/forms/welcome_panel.h"
#include "ui/forms/windows_state_access.h"

#include <QAction>
#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace qel;

// The yearly energy of each row of the energy table, Wh per m² of floor, as the run left it.
using RunEnergies = std::map<std::int16_t, double>;

RunEnergies runEnergies() {
    RunEnergies out;
    ResultatClass &r = programResultStore()->Resultat();
    for (const std::int16_t i : kEnergyTableOrder) {
        std::int16_t group = 0;
        if (FysikalClass *c = GetObject(r, i, group))
            out[i] = c->Ene(0);
    }
    return out;
}

// A project's run and stored fields.
struct BuiltApart {
    RunEnergies energies;
    qeltest::StoredFields fields; // as a save writes them
};

// The stored fields of the open project as a save writes them (a save derives some from others).
qeltest::StoredFields fieldsAsSaved() {
    std::unique_ptr<ProjectDocument> copy = CopyOfProject(openDocument().parts());
    ProjectFileBytes(copy->parts(), "p.qel", programServices());
    return qeltest::storedFields(*copy);
}

// The project of that kind, built and run in a program of its own on its own copy of the shipped data: the
// template, and unless type is -1 the type and the weekday's lowest indoor temperature (in the machine's
// sign) chosen in the dialog's working state, its OK and the runs the OK makes.
BuiltApart builtApart(int kind, int type, const std::string &lowest) {
    qeltest::TempDir root;
    ScopedProgramState fresh;
    qeltest::ScriptedPrompt prompt;
    qeltest::ScriptedMessageLoop loop;
    fresh->prompt = &prompt;
    fresh->messageLoop = &loop;
    prompt.okBoxesAnswerThemselves();
    EXPECT_TRUE(qeltest::useShippedDataInEnglish(root.path()));
    installProgramWindows(nullptr);
    // What the start sets before the program's first project.
    compliance::setStartSettings(project());
    InitProgram();
    EXPECT_TRUE(initProgram().completed);
    NewProject(static_cast<std::int16_t>(kind));
    EXPECT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    if (type < 0)
        return {runEnergies(), fieldsAsSaved()};
    ResultatClass &r = programResultStore()->Resultat();
    const DesignPowers powers{r.CoolCh().Eff(1), r.CoolCh().Eff(2), r.BuildingHeat().Eff(1),
                              r.BuildingHeat().Eff(2)};
    SystemDialog dialog(project(), programServices(prompt));
    std::int16_t showNoSystem = popt().ShowNoClimateSystem;
    dialog.Form_Load(popt().GS(), powers, showNoSystem);
    dialog.Form_Activate();
    dialog.click(SystemControl::SYSTEMVAL, type, 1);
    dialog.typeText(SystemControl::tvarde, 0, lowest);
    EXPECT_TRUE(dialog.Ok_Click(
        popt().GS(),
        [](int d, float supplyTemp) {
            const Project &p = project();
            const EditedAirDayType edited{static_cast<std::int16_t>(d), p.Qe_Systemval(d),
                                          p.Qe_SupplyAirFlow_Max(d), p.Lv_MaxTillatenTemp(d, 1)};
            return EditedDesignAirFlowOfOpenProject(edited, supplyTemp);
        },
        [] {}));
    EXPECT_EQ(project().Qe_Systemval(1), type);
    for (int run = 0; run < 2; ++run)
        EXPECT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    return {runEnergies(), fieldsAsSaved()};
}

// The time of the last change: the dialog's OK stamps it, the project built apart has none.
bool notTheChangeTime(const std::string &label) {
    return label != "Pv_ChangeTime";
}

// The room types the open project uses: the file holds no others, so a read gives those the generic
// project's values.
int roomTypesInUse = 0;

// What the file holds and a read takes back as it is.
bool heldAndNotDerived(const std::string &label) {
    return qeltest::heldAsRead(label, roomTypesInUse);
}

// The fields the reopened project holds as the project opened in between held them, and neither the saved
// project nor the generic one a read starts from (for what the file does not hold), a line each.
std::string keptFromBetween(const qeltest::StoredFields &saved, const qeltest::StoredFields &between,
                            const qeltest::StoredFields &generic, const qeltest::StoredFields &opened) {
    std::map<std::string, std::string> savedOf, betweenOf, genericOf;
    for (const auto &[label, value] : saved)
        savedOf[label] = value;
    for (const auto &[label, value] : between)
        betweenOf[label] = value;
    for (const auto &[label, value] : generic)
        genericOf[label] = value;
    std::string out;
    int lines = 0;
    for (const auto &[label, value] : opened) {
        if (qeltest::derivedOnRead(label))
            continue;
        const auto s = savedOf.find(label);
        const auto b = betweenOf.find(label);
        const auto g = genericOf.find(label);
        if (s == savedOf.end() || b == betweenOf.end() || value == s->second || value != b->second)
            continue;
        if (g != genericOf.end() && value == g->second)
            continue;
        if (++lines <= 20)
            out += label + ": saved " + s->second + ", opened " + value + "\n";
    }
    if (lines > 20)
        out += std::to_string(lines - 20) + " more\n";
    return out;
}

// The stored fields of the generic project, made in a program of its own.
qeltest::StoredFields genericProjectFields() {
    qeltest::TempDir root;
    ScopedProgramState fresh;
    qeltest::ScriptedPrompt prompt;
    fresh->prompt = &prompt;
    prompt.okBoxesAnswerThemselves();
    EXPECT_TRUE(qeltest::useShippedDataInEnglish(root.path()));
    installProgramWindows(nullptr);
    InitProgram();
    NewProject(0);
    return qeltest::storedFields(openDocument());
}

// The kinds of File > New: 1 office, 2 dwelling, 3 school.
const char *const kKindNames[] = {"generic", "office", "dwelling", "school"};

struct ChainCase {
    int kind;           // File > New of this kind
    int type;           // the system type chosen in the dialog
    const char *lowest; // the weekday's lowest indoor temperature typed there, written with "."
    int between;        // File > New of this kind after the save
    // The system type and lowest temperature chosen there, left unsaved for Open to ask about; type -1:
    // none, the new project is left as it is.
    int betweenType = -1;
    const char *betweenLowest = "";
    bool betweenSolarLoadOff = false; // its solar-load switch turned off there too
};

class NewSaveOpenChain : public ::testing::Test {
protected:
    void SetUp() override {
        state->prompt = &prompt;
        state->messageLoop = &loop;
        prompt.okBoxesAnswerThemselves();
        fs::copy(plat::folders::dataFolder(), root.path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        settingsGlobals().setRegistry(std::make_unique<plat::RegistryStore>(root / "registry.txt"));
        fileDialogHook() = [this](const FileDialogRequest &) { return std::exchange(chosenFile, {}); };
    }
    void TearDown() override {
        fileDialogHook() = {};
        qeltest::endTheStartedProgram(main);
    }

    // The program's start up to its main window, the dwelling picked at the start menu; the welcome
    // panel's first mode frees the menus.
    void start() {
        ASSERT_EQ(qeltest::startThroughTheStartMenu({root.path(), "English.cod", 1, {}}, main,
                                                    settingsWindows, windows)
                      .end,
                  StartEnd::MainWindowShown);
        Welcome *welcome = programWindows().welcome().form();
        ASSERT_NE(welcome, nullptr);
        welcome->PrecentationMode(1)->click();
        QApplication::processEvents();
        // The energy table in kWh/m² with one decimal.
        popt().Precentation_Mode_G = 1;
        popt().Precentation_Mode_D = 1;
        popt().ResDecimals = 1;
    }
    // The calculation run from its menu entry; the results window shows it.
    void calculate() { choose("MNU_emerge"); }
    void choose(const std::string &name) {
        QAction *a = main->menuAction(name);
        ASSERT_NE(a, nullptr) << name;
        ASSERT_TRUE(a->isVisible() && a->isEnabled()) << name << " cannot be chosen";
        a->trigger();
        QApplication::processEvents();
    }
    // The system type chosen in the dialog opened from its menu entry, the weekday's lowest indoor
    // temperature typed, the solar-load switch turned off if asked, and the dialog's OK.
    void chooseSystemType(int type, const std::string &lowest, bool solarLoadOff = false) {
        choose("MNUVkv");
        QPointer<V_VAL> dialog;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *w = qobject_cast<V_VAL *>(top); w && w->isVisible())
                dialog = w;
        ASSERT_NE(dialog, nullptr) << "the climate-control dialog is not shown";
        dialog->ctl<plat::OptionButton>("SYSTEMVAL", type)->click();
        QApplication::processEvents();
        auto *box = dialog->ctl<plat::TextBox>("tvarde", 0);
        const QString typed = QString::fromStdString(lowest);
        box->setFocus();
        box->selectAll();
        box->insert(typed);
        emit box->editingFinished();
        QApplication::processEvents();
        if (solarLoadOff) {
            auto *solar = dialog->ctl<plat::CheckBox>("Sollast");
            ASSERT_TRUE(solar->isChecked()) << "the solar load is off already";
            solar->click();
            QApplication::processEvents();
        }
        dialog->ctl<plat::CommandButton>("ok", 0)->click();
        QApplication::processEvents();
        ASSERT_TRUE(!dialog || !dialog->isVisible()) << "the dialog's OK left it open";
    }
    static ResultsWindow &results() {
        ResultsWindow *w = resultsWindows().resultsWindow().form();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // The figures the results window shows, without the heading that names the file.
    static std::string shownFigures() {
        const std::string text = results().OUT_Text();
        return text.substr(text.find('\r') + 1);
    }
    // Each energy row's yearly total as the window shows it, read with the machine's decimal sign.
    static std::map<std::int16_t, std::string> shownTotals() {
        std::map<std::int16_t, std::string> out;
        for (const std::int16_t i : kEnergyTableOrder)
            if (auto *cell = results().find<plat::Label>(QStringLiteral("Restot_E"), i);
                cell && cell->isVisibleTo(&results()))
                out[i] = cell->Caption().toStdString();
        return out;
    }

    void walk(const ChainCase &c, const BuiltApart &apart, const qeltest::StoredFields &generic);
    // The run left and the energy table shown are those of the project built apart: the run's to a
    // millionth, the window's in kWh/m² to the tenth with the machine's decimal sign.
    static void expectFiguresOf(const RunEnergies &apart);

    qeltest::TempDir root;
    ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    plat::QtMessageLoop loop;
    QtStartupWindows settingsWindows;
    std::unique_ptr<Grunden> main;
    QtStartSequenceWindows windows{[this]() -> Grunden & { return *main; }};
    std::string chosenFile; // the file dialog's next answer; empty cancels it
};

void NewSaveOpenChain::walk(const ChainCase &c, const BuiltApart &apart,
                            const qeltest::StoredFields &generic) {
    choose("MNUFile_new" + std::to_string(c.kind));
    ASSERT_EQ(project().BuildingInfo(0), c.kind);
    const std::string lowest = qeltest::inMachineSign(c.lowest);
    chooseSystemType(c.type, lowest);
    ASSERT_EQ(project().Qe_Systemval(1), c.type);
    float typed = 0;
    std::from_chars(c.lowest, c.lowest + std::strlen(c.lowest), typed);
    ASSERT_EQ(project().Lv_MinTillatenTemp(1, 1), typed) << "the dialog's OK took \"" << lowest << "\"";
    const std::string before = shownFigures();
    const std::map<std::int16_t, std::string> totalsBefore = shownTotals();
    ASSERT_FALSE(totalsBefore.empty());

    const fs::path file = root / ("chain" + std::to_string(c.kind) + std::to_string(c.type) + ".qel");
    chosenFile = file.string();
    choose("MNUFile_save_as");
    ASSERT_TRUE(fs::exists(file)) << "Save As wrote no file";
    ASSERT_EQ(project().Ps_AktuelProjectFile, file.string());
    const qeltest::StoredFields saved = fieldsAsSaved();
    roomTypesInUse = static_cast<int>(project().Ll_Max_rumstyper);
    EXPECT_EQ(qeltest::storedFieldDifferences(apart.fields, saved, notTheChangeTime), "")
        << "the project saved is not the one built apart";

    choose("MNUFile_new" + std::to_string(c.between));
    ASSERT_EQ(project().BuildingInfo(0), c.between);
    if (c.betweenType >= 0) {
        chooseSystemType(c.betweenType, qeltest::inMachineSign(c.betweenLowest), c.betweenSolarLoadOff);
        ASSERT_EQ(project().Qe_Systemval(1), c.betweenType);
        ASSERT_EQ(climate().SolarLoadOn != 0, !c.betweenSolarLoadOff);
    }
    const qeltest::StoredFields between = qeltest::storedFields(openDocument());

    // Open asks about the changes of the project open; they are not saved.
    const bool asks = project().Pv_ChangeTime != project().SavedChangeTime;
    ASSERT_EQ(asks, c.betweenType >= 0) << "the project between is not as changed as it was left";
    if (asks)
        prompt.answer(MsgResult::No);
    chosenFile = file.string();
    choose("MNUFile_load");
    ASSERT_EQ(prompt.answersLeft(), 0u) << "Open did not ask about the changed project";
    ASSERT_EQ(projectGlobals().ProjectReadFailed, 0);
    ASSERT_EQ(project().Ps_AktuelProjectFile, file.string());
    calculate();

    EXPECT_EQ(shownFigures(), before) << "the results after Open are not those before the save";
    const qeltest::StoredFields opened = qeltest::storedFields(openDocument());
    EXPECT_EQ(keptFromBetween(saved, between, generic, opened), "")
        << "the reopened project holds values of the " << kKindNames[c.between] << " opened in between";
    EXPECT_EQ(qeltest::storedFieldDifferences(saved, opened, heldAndNotDerived), "")
        << "the reopened project is not the one saved";

    EXPECT_EQ(project().Lv_MinTillatenTemp(1, 1), typed) << "Open read back another lowest temperature";
    EXPECT_NE(climate().SolarLoadOn, 0) << "the solar load stayed off after Open";
    expectFiguresOf(apart.energies);
}

void NewSaveOpenChain::expectFiguresOf(const RunEnergies &apart) {
    const RunEnergies run = runEnergies();
    const std::string sign = machineNumberFormat().decimalSign;
    const std::map<std::int16_t, std::string> shown = shownTotals();
    ASSERT_FALSE(shown.empty());
    for (const auto &[row, text] : shown) {
        SCOPED_TRACE("row " + std::to_string(row) + " \"" + text + "\"");
        const double want = apart.at(row);
        EXPECT_NEAR(run.at(row), want, 1e-6 * std::abs(want) + 1e-9) << "the run";
        if (text.empty())
            continue;
        const std::size_t point = text.find(sign);
        ASSERT_NE(point, std::string::npos) << "no decimal sign " << sign;
        std::string asRead = text;
        asRead.replace(point, sign.size(), ".");
        double read = 0;
        const auto [end, error] = std::from_chars(asRead.data(), asRead.data() + asRead.size(), read);
        ASSERT_TRUE(error == std::errc() && end == asRead.data() + asRead.size()) << "no number";
        EXPECT_NEAR(read, want / 1000.0, 0.05 + 1e-9) << "the window";
    }
}

// Rows where the type choice changes what a kind ships with: the dwelling's exhaust air given constant
// flow, the office given exhaust air (its highest flow set to 1), the school given variable flow, the
// dwelling given water-borne cooling, the office given natural draught; each with a lowest indoor
// temperature typed with a decimal. Some projects between are given a system type of their own, one its
// solar load turned off, and left unsaved.
TEST_F(NewSaveOpenChain, OpenShowsTheSavedProjectsFiguresAndNothingOfTheProjectBetween) {
    const ChainCase cases[] = {{2, 1, "19.5", 3},
                               {1, 4, "20.5", 2, 2, "17.5"},
                               {3, 2, "19.5", 1},
                               {2, 3, "20.5", 1, 5, "18.5", true},
                               {1, 5, "18.5", 3, 3, "16.5"}};
    // Each built apart before the program starts, so that nothing of its run is the session's; the
    // dwelling as the start menu builds it.
    const BuiltApart startApart = builtApart(2, -1, {});
    std::vector<BuiltApart> apart;
    for (const ChainCase &c : cases) {
        apart.push_back(builtApart(c.kind, c.type, qeltest::inMachineSign(c.lowest)));
        ASSERT_FALSE(apart.back().energies.empty());
    }
    const qeltest::StoredFields generic = genericProjectFields();
    start();
    ASSERT_FALSE(HasFatalFailure());
    {
        SCOPED_TRACE("the dwelling of the start menu");
        ASSERT_EQ(project().BuildingInfo(0), 2);
        calculate();
        expectFiguresOf(startApart.energies);
        EXPECT_EQ(qeltest::storedFieldDifferences(startApart.fields, fieldsAsSaved()), "")
            << "the start's project is not the one built apart";
    }
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const ChainCase &c = cases[k];
        SCOPED_TRACE(std::string(kKindNames[c.kind]) + ", system type " + std::to_string(c.type) + ", then " +
                     kKindNames[c.between]);
        walk(c, apart[k], generic);
        if (HasFatalFailure())
            return;
    }
}

} // namespace
