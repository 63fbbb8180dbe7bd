// A refused OK of each air-system window is told by the prompt, and in the texts, its opener gave it: the
// program's own prompt is never asked, since a window may be opened beside another program state.
#include "common/forms/numeric_boxes.h"
#include "common/helper_services.h"
#include "construction/qel_arch_file.h"
#include "hvac/forms/aktivnattkyla_form.h"
#include "hvac/forms/calc_leak_form.h"
#include "hvac/forms/calc_return_air.h"
#include "hvac/forms/fan_power_earlier_form.h"
#include "hvac/forms/fan_power_form.h"
#include "hvac/forms/heat_exchanger_advanced.h"
#include "hvac/forms/hvac_windows_state.h"
#include "hvac/forms/latent_cool.h"
#include "hvac/forms/set_leakage.h"
#include "hvac/forms/v_cav.h"
#include "hvac/forms/v_val.h"
#include "hvac/forms/wind_calculation_ii.h"
#include "platform/qt/form_controls.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "support/qt_system_dialog_context.h"
#include "support/return_air_targets.h"
#include "support/scripted_prompt.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/windows_state_access.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using namespace qel;

// Texts no language file holds, so a message built from the program's texts cannot pass for them.
class OwnTexts : public LocaleTexts {
public:
    // Puts the number into the text, so a test can see which message was asked for: text 2744
    // reads "own text 2744".
    std::string languageText(int n) override { return "own text " + std::to_string(n); }
};

// Sets up two prompts, the program's and the windows' own, and gives the windows the second. A
// message that takes the wrong way then shows up in the wrong list.
class RefusalPrompt : public ::testing::Test {
protected:
    RefusalPrompt() {
        // Asked at all, the program's prompt fails the test: it has no answer queued.
        state->prompt = &programPrompt;
        // The own prompt may be asked by many windows in turn, so its messages are answered
        // without a queue.
        own.okBoxesAnswerThemselves();
    }

    // One window to refuse: how to open it and which button is its OK.
    struct Window {
        const char *what;
        std::function<std::unique_ptr<plat::Form>()> open;
        const char *ok;
        // -1 stands for a button found by its name alone; the windows whose OK is numbered give 0.
        int okIndex = -1;
    };

    // Letters in the window's first box the user can type in, then OK: one message, by the own prompt.
    void refuse(const Window &k) {
        // Puts the window's name into the failures below, as all the windows run through this same
        // code.
        SCOPED_TRACE(k.what);
        std::unique_ptr<plat::Form> w = k.open();
        // The window has to be on screen before a box is picked, since the box must be one the
        // user can reach.
        w->show();
        QApplication::processEvents();
        NumericBoxes *boxes = findNumericBoxes(*w);
        ASSERT_NE(boxes, nullptr);
        QLineEdit *box = nullptr;
        // Takes the first box that can be reached and written to. A read-only box, or one out of
        // reach, would not show what happens when a user types letters.
        for (const NumericBoxes::Entry &e : boxes->entries())
            if (!box && boxes->isReachable(e.box) && !e.box->isReadOnly())
                box = e.box;
        ASSERT_NE(box, nullptr);
        box->setText("abc");
        auto *ok = w->find<QAbstractButton>(k.ok, k.okIndex);
        ASSERT_NE(ok, nullptr);
        // Both prompts live as long as the test and gather messages from window after window, so
        // the counts are compared with those from just before the click.
        const std::size_t before = own.asked().size();
        const std::size_t programBefore = programPrompt.asked().size();
        ok->click();
        QApplication::processEvents();
        // Has to stop here on failure, as the next line reads the last message and there may be
        // none.
        ASSERT_EQ(own.asked().size(), before + 1) << "one refusal, by the window's own prompt";
        const std::string &text = own.asked().back().text;
        // rfind with position 0 finds the text only at the very start, so this means "begins
        // with". The heading comes from OwnTexts, which shows that the window used the texts it
        // was given.
        EXPECT_EQ(text.rfind("own text 2744\n", 0), 0u) << text;
        // The message also quotes what was typed, so the user can see which entry was turned down.
        EXPECT_NE(text.find("= (abc)"), std::string::npos) << text;
        EXPECT_TRUE(w->isVisible()) << "a refused OK leaves the window open";
        // Checked apart from the own count, so that a message shown through both prompts would
        // fail as well.
        EXPECT_EQ(programPrompt.asked().size(), programBefore) << "the program's prompt is not asked";
    }

    ScopedProgramState state;
    qeltest::ScriptedPrompt programPrompt;
    OwnTexts texts;
    ProgramControl control;
    qeltest::ScriptedPrompt own;
    // Built from the three members above it, which therefore have to be declared first.
    Services services{texts, control, own};
};

// Each window is built directly with the fixture's services, not through the program's openers,
// and then sent through refuse.
TEST_F(RefusalPrompt, EachSmallWindowRefusesThroughTheServicesItWasGiven) {
    createProgramSettings();
    float latentFactor = 0.5f; // an own value: its box counts
    QELArchFile drawing;
    // One description, counted from 1, so the list needs two elements.
    drawing.LeakageNr = 1;
    drawing.Leakage.resize(2);
    drawing.Leakage[1] = {1, "L1", 0.1f, 0.3f};
    ReturnAirCalculation returnAir;
    // The editor data are declared out here because the windows are opened later, from lambdas
    // that capture them by reference.
    SystemEditorCopies copies;
    NightCoolingParameters night;
    night.NightCoolIndoorMinAuto = 0;
    night.NightCoolIndoorMinTemp = 18;
    FanPowerEditorSide fans;
    fans.MaxFlowExc = "1.0";
    fans.fantal = "2";
    fans.CavCoilDataEdit = {2, 0.5f, 0.2f};
    // The fan power window is also given the place where the earlier editions' window is kept; it
    // starts empty, as no such window is open.
    QPointer<FanPowerEarlierForm> earlier;
    const Window windows[] = {
        {"latent cooling",
         [&] {
             return std::make_unique<LatentCool>(
                 latentFactor, [] {}, services);
         },
         "ok"},
        {"leakage descriptions",
         [&] {
             return std::make_unique<SetLeakage>(
                 drawing, 1, popt().Language(), services, [] {}, [] {},
                 [](const std::string &) { return true; });
         },
         "store"},
        {"leakage from measurements",
         [&] {
             return std::make_unique<CalcLeakForm>([](const std::string &, const std::string &) {}, services);
         },
         "ok"},
        {"return air",
         [&] {
             return std::make_unique<Calc_ReturnAir>(returnAir, qeltest::returnAirTargetsNowhere(), services);
         },
         "ok"},
        {"heat exchanger",
         [&] {
             return std::make_unique<HeatExchangerAdvancedWindow>(copies, 1, services,
                                                                  [](const std::string &) {});
         },
         "ok"},
        {"night cooling",
         [&] {
             return std::make_unique<AktivnattkylaWindow>(night, NightCoolingSystemValues{19, 22, 14, 18},
                                                          services, popt().Language(), programDesktop(),
                                                          [](bool) {});
         },
         "ok"},
        {"leakage by pressure test",
         [&] {
             // This window is given the program's window state together with the fixture's
             // services, so it also shows that the prompt follows the services and not the state.
             return std::make_unique<WindCalculation_II>(
                 WindCalculation_II::Context{.volume = 1000,
                                             .floorArea = 400,
                                             .floorsAboveGround = 4,
                                             .partArea = {100, 100, 100, 100, 50, 50},
                                             .language = popt().Language(),
                                             .transfer = [](const LeakageTransfer &) {},
                                             .windows = hvacWindows()},
                 services);
         },
         "ok"},
        {"fan power",
         [&] {
             return std::make_unique<FanPowerForm>(
                 fans, FanPowerDialogContext{1000, 2500, 1}, services, [](const FanPowerEditorSide &) {},
                 earlier);
         },
         "ok", 0},
        {"fan power of earlier editions",
         [&] {
             return std::make_unique<FanPowerEarlierForm>(fans, FanPowerDialogContext{1000, 2500, 1},
                                                          services, [](const FanPowerEditorSide &) {});
         },
         "ok", 0},
    };
    // refuse owns the window and destroys it on return, so one window is gone before the next is
    // opened.
    for (const Window &k : windows)
        refuse(k);
}

// The dialog and the editor take a larger context than the small windows, with the services as one
// part of it. The refusal is then checked in the same way.
TEST_F(RefusalPrompt, TheSystemDialogAndItsEditorRefuseThroughTheServicesTheyWereGiven) {
    createProgramSettings();
    ShemaGrupp schedules;
    std::int16_t showNoSystem = 0;
    // Both states are kept outside the lambdas, so they outlive the windows that are built on
    // them.
    V_VAL::State dialogState;
    SystemFileCopies ws;
    ws.SupplyAirTempLowForm[1] = 16;
    V_CAV::State editorState;
    const Window windows[] = {
        {"system dialog",
         [&] {
             V_VAL::Context c = qeltest::systemDialogContext(schedules, own, showNoSystem);
             // The helper is given the own prompt, but the message's texts matter too, so the
             // services are replaced as a whole; otherwise the check for "own text 2744" would
             // rest on the helper's texts.
             c.services = services;
             return std::make_unique<V_VAL>(dialogState, c);
         },
         "ok", 0},
        {"air-handling editor",
         [&] {
             // A fixed flow of 1.5 takes the place of a worked-out one, and the fields below give
             // the editor a day type, an indoor temperature and a building size to open with.
             AirEditorContext editor{.airFlow = [](float) { return 1.5f; }};
             editor.dayType = 1;
             editor.indoorLowestDay = "20";
             editor.floorArea = 1000;
             editor.volume = 2500;
             // Project, program and desktop are the program's own, while the services are the
             // fixture's. A refusal that went through the program would therefore reach
             // programPrompt and fail the test.
             V_CAV::Context c{.ws = ws,
                              .project = project(),
                              .editor = editor,
                              .group = std::make_shared<ShemaGrupp>(),
                              .services = services,
                              .projectChanged = [] {},
                              .program = programAirEditorProgram(),
                              .desktop = programDesktop()};
             return std::make_unique<V_CAV>(editorState, c);
         },
         "ok"},
    };
    for (const Window &k : windows)
        refuse(k);
}

} // namespace
