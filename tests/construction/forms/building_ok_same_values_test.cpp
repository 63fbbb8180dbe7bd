// The building dialog's OK, in the started program: a value typed back as it was leaves the project and
// its results as they were, and a value changed and changed back brings back the start's results.
#include "common/clock.h"
#include "common/forms/main_window_controls.h"
#include "common/forms/window_slot.h"
#include "construction/forms/bygg_kon.h"
#include "construction/forms/construction_windows_state.h"
#include "platform/folders.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_message_loop.h"
#include "platform/registry_store.h"
#include "project/input_ranges.h"
#include "project/project_model.h"
#include "results/forms/results_window.h"
#include "results/result_store.h"
#include "results/resultat_class.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "ui/forms/program_building_dialog.h"
#include "startup/calculation_run.h"
#include "startup/main_window_state.h"
#include "startup/program_state.h"
#include "startup/startup_sequence.h"
#include "support/qt_program_start.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"
#include "ui/forms/grunden.h"
#include "ui/forms/program_results.h"
#include "ui/forms/program_window_contexts.h"
#include "ui/forms/program_windows.h"
#include "ui/forms/program_windows_state.h"
#include "ui/forms/run_indicator.h"
#include "ui/forms/start_sequence_windows_qt.h"
#include "ui/forms/startup_windows_qt.h"
#include "ui/forms/welcome_panel.h"
#include "ui/forms/windows_state_access.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>

namespace {

namespace fs = std::filesystem;
using namespace qel;

// The time of the machine, put forward by what the user spends between commands.
class UserClock : public Clock {
public:
    // Adds the offset to the real clock instead of returning a fixed time, so time still runs on
    // within a command and jumps only when spent grows.
    std::chrono::system_clock::time_point now() const override {
        return std::chrono::system_clock::now() + spent;
    }
    // Grows by one minute at each acceptLeakage, so the third dialog of the test opens with the
    // clock three minutes ahead.
    std::chrono::minutes spent{0};
};

// The yearly figures the results window shows first: room heating, heat recovery, fans, electricity.
struct Figures {
    // figures() fills these by position, so a change of order here needs the same change there.
    double heating, recovery, fans, electricity;
};

// The numbers are copied out of the result store, so a set taken at the start keeps its values
// when a later calculation changes the store.
Figures figures() {
    ResultatClass &R = programResultStore()->Resultat();
    return {R.HeatRad().Ene(0), R.HeatHX().Ene(0), R.FanPart().Ene(0), R.ElTotal().Ene(0)};
}

void expectSameFigures(const Figures &got, const Figures &want) {
    const std::pair<const char *, std::pair<double, double>> rows[] = {
        {"room heating", {got.heating, want.heating}},
        {"heat recovery", {got.recovery, want.recovery}},
        {"fans", {got.fans, want.fans}},
        {"electricity", {got.electricity, want.electricity}}};
    // The tolerance is relative: a wanted 5000 allows a difference of 0.5. A wanted 0 allows none.
    for (const auto &[name, v] : rows)
        EXPECT_NEAR(v.first, v.second, 1e-4 * std::abs(v.second)) << name;
}

// Every labelled input value of the project.
std::map<std::string, double> fieldsOf(const Project &p) {
    std::map<std::string, double> out;
    InputSources src{p};
    // The label is the map key, so if two values shared a label, only the last one reported would
    // be compared.
    for (const InputRange &r : InputRanges())
        r.values(src, [&](const std::string &label, double v) { out[label] = v; });
    return out;
}

void expectSameFields(const std::map<std::string, double> &got, const std::map<std::string, double> &want) {
    // Equal sizes, together with every wanted label being found below, mean that neither side has
    // a label the other lacks.
    ASSERT_EQ(got.size(), want.size());
    for (const auto &[label, v] : want) {
        const auto it = got.find(label);
        ASSERT_NE(it, got.end()) << label;
        // NaN is unequal even to itself, so two NaNs are let through here as the same value. A NaN
        // against a number still fails, and numbers must match exactly, without a tolerance.
        if (!(std::isnan(v) && std::isnan(it->second))) {
            EXPECT_EQ(it->second, v) << label;
        }
    }
}

class BuildingOkSameValues : public ::testing::Test {
protected:
    void SetUp() override {
        state->prompt = &prompt;
        state->messageLoop = &loop;
        state->clock = &clock;
        state->calculation.indicator = &busy;
        prompt.okBoxesAnswerThemselves();
        // The program runs on a copy of the data folder in the temporary root, which start()
        // passes on as its folder.
        fs::copy(plat::folders::dataFolder(), root.path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        settingsGlobals().setRegistry(std::make_unique<plat::RegistryStore>(root / "registry.txt"));
    }
    void TearDown() override {
        // Runs while the fixture's clock, prompt and message loop still exist, since members are
        // destroyed only after TearDown.
        qeltest::endTheStartedProgram(main);
    }

    // The program's start up to its main window; the user picks the office at the start menu.
    StartResult start() {
        return qeltest::startThroughTheStartMenu({root.path(), "English.cod", 0, {}}, main, settingsWindows,
                                                 windows);
    }

    // The building dialog as Building > Building... opens it: the leakage typed, then OK (a Yes to the
    // question about a second value below the first).
    void acceptLeakage(const char *typed) {
        clock.spent += std::chrono::minutes(1); // the user reads the results first
        Bygg_kon &dialog = showBygg_kon(qel::programBuildingDialogContext());
        QApplication::processEvents();
        dialog.Form_Activate();
        auto *box = dialog.find<plat::TextBox>("leaking");
        ASSERT_NE(box, nullptr);
        box->setFocus();
        box->setText(QString::fromUtf8(typed));
        // Qt does not emit textEdited when code sets the text, so the signals that typing and
        // leaving the box would give are emitted by hand.
        emit box->textEdited(box->text());
        emit box->editingFinished();
        QApplication::processEvents();
        dialog.find<QAbstractButton>("ok")->click();
        QApplication::processEvents();
        // A dialog still open after the click means its OK did not go through, and the figures
        // read next would say nothing about the typed value.
        ASSERT_FALSE(openBygg_kon(constructionWindows())) << "the building dialog refused its OK";
    }

    // Declared first and so destroyed last: the folder outlasts the other members.
    qeltest::TempDir root;
    UserClock clock;
    ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    plat::QtMessageLoop loop;
    qel::ProgramRunIndicator busy;
    QtStartupWindows settingsWindows;
    std::unique_ptr<Grunden> main;
    // main is still empty when this is built, so the lambda looks it up at each call. It must not
    // be called before start() has filled main.
    QtStartSequenceWindows windows{[this]() -> Grunden & { return *main; }};
};

TEST_F(BuildingOkSameValues, TheResultsFollowTheInputsOnly) {
    ASSERT_EQ(start().end, StartEnd::MainWindowShown);
    ASSERT_NE(programWindows().welcome().form(), nullptr);
    programWindows().welcome().form()->PrecentationMode(1)->click();
    QApplication::processEvents();
    // The test types "0.2" as the unchanged value, so it holds only if the project starts there.
    // The second value matters too: at 0.2 it lies below a typed 0.6, which brings up the
    // question.
    ASSERT_FLOAT_EQ(project().Qe_Leaking, 0.2f);
    ASSERT_FLOAT_EQ(project().Qe_Leaking2, 0.2f);
    const auto startFields = fieldsOf(project());
    const Figures startFigures = figures();
    // With zero heating the relative tolerance would shrink to nothing and the later comparison
    // would have no real base.
    ASSERT_GT(startFigures.heating, 0);

    {
        SCOPED_TRACE("the leakage typed back as it was");
        // A fatal assertion inside acceptLeakage leaves only that function; this wrapper makes the
        // test stop as well.
        ASSERT_NO_FATAL_FAILURE(acceptLeakage("0.2"));
        expectSameFields(fieldsOf(project()), startFields);
        expectSameFigures(figures(), startFigures);
    }
    // Queued before the OK that needs it, and only after the unchanged round, which has no answer
    // prepared.
    prompt.answer(MsgResult::Yes);
    ASSERT_NO_FATAL_FAILURE(acceptLeakage("0.6"));
    EXPECT_FLOAT_EQ(project().Qe_Leaking, 0.6f);
    EXPECT_GT(figures().heating, startFigures.heating) << "more leakage, more room heating";
    {
        SCOPED_TRACE("the leakage changed back");
        ASSERT_NO_FATAL_FAILURE(acceptLeakage("0.2"));
        // Compares all labelled inputs, not just the leakage, so a labelled field left altered by
        // the Yes round would show up here.
        expectSameFields(fieldsOf(project()), startFields);
        expectSameFigures(figures(), startFigures);
    }
    // Nothing left over proves that the question about the second value was really asked and took
    // the Yes.
    EXPECT_EQ(prompt.answersLeft(), 0u);
}

} // namespace
