// The climate-control system dialog driven as a user drives it, on a built-in project: each of its own
// controls that OK writes into the project is changed in the window, OK is pressed, and the project holds
// the new value; where the calculation uses the value, a run after OK gives a different result.
#include "hvac/forms/v_val.h"

#include "common/helper_services.h"
#include "engine/run_fixture.h"
#include "platform/qt/form_controls.h"
#include "project/project_model.h"

#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/program_desktop.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using namespace qel;

// A built-in project and its run, with the system dialog opened on it.
struct DialogOnARun {
    explicit DialogOnARun(std::int16_t kind) : run(kind) {
        helperServices().texts = std::make_shared<qeltest::FakeLocale>(NumberFormat{".", ","});
        prompt.okBoxesAnswerThemselves();
        // The engine's flow for a day type: the design flow the project was given, so OK changes only
        // what the window changed.
        for (int d = 1; d <= 2; ++d)
            run.project->CalculatedAirFlow[d] = run.project->Qe_SupplyAirFlow_Dim[d];
    }

    std::unique_ptr<V_VAL> open() {
        Project &p = *run.project;
        V_VAL::Context c{
            .project = p,
            .schedules = *run.schedules,
            .services = programServices(prompt),
            .language = qel::popt().Language(),
            .dayType = qel::USERDAY_I(),
            .powers = {},
            .showNoSystem = showNoSystem,
            .systemFolder = {},
            .solarLoadOn = run.solarLoadOn != 0,
            .setSolarLoad = [this](bool on) { run.solarLoadOn = on ? vb::vbTrue : vb::vbFalse; },
            .airFlow = [&p](int d, float) { return p.CalculatedAirFlow[d]; },
            .designFlow = [&p](int d, std::int16_t, float, double, float) { return p.CalculatedAirFlow[d]; },
            .stamp = [] {},
            .calculate = [this] { ++calculations; },
            .setMenuEnabled = [](const std::string &, bool) {},
            .editorProgram = programAirEditorProgram(),
            .desktop = programDesktop()};
        return std::make_unique<V_VAL>(state, c);
    }

    qeltest::DefaultProjectRun run;
    qeltest::ScriptedPrompt prompt;
    std::int16_t showNoSystem = 0;
    V_VAL::State state;
    int calculations = 0;
};

void type(plat::Form &w, const char *box, int index, const char *text) {
    auto *b = w.ctl<plat::TextBox>(box, index);
    b->setFocus();
    b->setText(text);
    emit b->textEdited(text);
}

template <typename T> void click(plat::Form &w, const char *name, int index = -1) {
    w.ctl<T>(name, index)->click();
    QApplication::processEvents();
}

// The figures of a run a case may move: the year's heating, cooling and electricity, Wh/m², and the sum
// of the weekday's room temperatures over its outdoor-temperature classes, °C: both day parts and the ends
// of their cycles.
float heating(qeltest::DefaultProjectRun &f) {
    return f.store.Resultat().BuildingHeat().Ene(0);
}
float cooling(qeltest::DefaultProjectRun &f) {
    return f.store.Resultat().CoolTotal().Ene(0);
}
float electricity(qeltest::DefaultProjectRun &f) {
    return f.store.Resultat().ElTotal().Ene(0);
}
float roomTemperatures(qeltest::DefaultProjectRun &f) {
    const EngineState &s = *f.state;
    double sum = 0;
    for (int c = s.climate.TempClassMin[0]; c <= s.climate.TempClassMax[0]; ++c)
        for (int column = -1; column <= 2; ++column)
            sum += s.roomTemps.ReturnTemp_Room[1][column][c];
    return static_cast<float>(sum);
}

// Opens the air-handling editor from the dialog, changes it and presses its OK.
void inEditor(V_VAL &w, const std::function<void(V_CAV &)> &change) {
    click<plat::CommandButton>(w, "WorkMode", 0);
    V_CAV *editor = w.editorWindow();
    ASSERT_NE(editor, nullptr);
    change(*editor);
    click<plat::CommandButton>(*editor, "ok");
}

// Opens the window-airing settings from the dialog, changes them and presses their OK.
void airing(V_VAL &w, const std::function<void(plat::Form &)> &change) {
    click<plat::CommandButton>(w, "extrem_knapp");
    plat::Form *form = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<plat::Form *>(top);
            f && f->isVisible() && f->Name() == "FönsteröppningarForm")
            form = f;
    ASSERT_NE(form, nullptr);
    change(*form);
    click<plat::CommandButton>(*form, "ok");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// An exhaust-air system airs by its windows between 22 and 26 °C: opened 0.8 at the high temperature and
// 0.2 at the low one, by day and by night.
void airedExhaustAir(V_VAL &w) {
    click<plat::OptionButton>(w, "SYSTEMVAL", 4);
    airing(w, [](plat::Form &a) {
        a.ctl<plat::TextBox>("TempHigh")->setText("26");
        a.ctl<plat::TextBox>("TempLow")->setText("22");
        for (int i = 0; i < 4; ++i)
            a.ctl<plat::TextBox>("föd", i)->setText(i % 2 == 0 ? "0.8" : "0.2");
    });
}

// A change made in the window and what OK writes for it: the project field and its value, and the figure
// of a run after OK that moves with it.
struct Case {
    const char *what;
    std::function<void(V_VAL &)> setting; // taken over by an OK of its own before the run compared
    std::function<void(V_VAL &)> change;
    std::function<double(const Project &)> field;
    double expected;
    float (*result)(qeltest::DefaultProjectRun &); // nullptr: the calculation reads no such value
};

// Each case on the built-in generic project of its own.
template <std::size_t N> void driveEach(const Case (&cases)[N]) {
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        DialogOnARun f(0);
        if (k.setting) {
            auto first = f.open();
            first->show();
            k.setting(*first);
            click<plat::CommandButton>(*first, "ok", 0);
            f.calculations = 0;
        }
        ASSERT_NE(f.run.run().status, RunStatus::Failed);
        const float before = k.result ? k.result(f.run) : 0.0f;
        ASSERT_NE(k.field(*f.run.project), k.expected);
        auto w = f.open();
        w->show();
        k.change(*w);
        click<plat::CommandButton>(*w, "ok", 0);
        EXPECT_EQ(f.calculations, 1);
        EXPECT_EQ(k.field(*f.run.project), k.expected);
        const RunOutcome out = f.run.run();
        ASSERT_NE(out.status, RunStatus::Failed)
            << failureText(out, [](std::int16_t n) { return std::to_string(n); });
        if (k.result) {
            EXPECT_NE(k.result(f.run), before);
        }
    }
}

// The built-in generic project: a variable-flow system with cooling, lowest allowed 20 °C, highest 22 °C,
// set points 20 °C, a highest cooling power of 100 W/m², 600 m² of floor, one day type.
TEST(SystemDialogDrivenThroughItsControls, EachControlOkWritesReachesTheProjectAndTheRun) {
    const Case cases[] = {
        {"lowest allowed, day", nullptr, [](V_VAL &w) { type(w, "tvarde", 0, "18"); },
         [](const Project &p) { return p.Lv_MinTillatenTemp(1, 1); }, 18, heating},
        {"lowest allowed, night", nullptr, [](V_VAL &w) { type(w, "tvarde", 10, "16"); },
         [](const Project &p) { return p.Lv_MinTillatenTemp(1, 2); }, 16, heating},
        // Under set-point control the day is cooled to the set point, so the highest allowed is taken
        // without it.
        {"highest allowed, day", [](V_VAL &w) { click<plat::OptionButton>(w, "Setpoint_on", 1); },
         [](V_VAL &w) { type(w, "tvarde", 1, "24"); },
         [](const Project &p) { return p.Lv_MaxTillatenTemp(1, 1); }, 24, cooling},
        {"highest allowed, night", nullptr, [](V_VAL &w) { type(w, "tvarde", 11, "26"); },
         [](const Project &p) { return p.Lv_MaxTillatenTemp(1, 2); }, 26, cooling},
        {"set point, day", nullptr, [](V_VAL &w) { type(w, "tvarde", 2, "21.5"); },
         [](const Project &p) { return p.Lv_BörTemp(1, 1); }, 21.5, cooling},
        {"set point, night", nullptr, [](V_VAL &w) { type(w, "tvarde", 12, "21.5"); },
         [](const Project &p) { return p.Lv_BörTemp(1, 2); }, 21.5, cooling},
        // Without set-point control the set point is the highest allowed temperature.
        {"control by the highest allowed", nullptr,
         [](V_VAL &w) { click<plat::OptionButton>(w, "Setpoint_on", 1); },
         [](const Project &p) { return p.Lv_BörTemp(1, 1); }, 22, cooling},
        // No step of the calculation reads the highest cooling power.
        {"highest cooling power, W/m²", nullptr, [](V_VAL &w) { type(w, "komcool", 0, "10"); },
         [](const Project &p) { return p.CoolOnValue[1]; }, 10, nullptr},
        // 6 kW over 600 m² is 10 W/m².
        {"highest cooling power, kW", nullptr,
         [](V_VAL &w) {
             click<plat::OptionButton>(w, "sort", 1);
             type(w, "komcool", 0, "6");
         },
         [](const Project &p) { return p.CoolOnValue[1]; }, 10, nullptr},
        // A variable flow always cools: the requirement is switched off on a constant flow.
        {"no cooling requirement", [](V_VAL &w) { click<plat::OptionButton>(w, "SYSTEMVAL", 1); },
         [](V_VAL &w) { click<plat::CheckBox>(w, "coolon"); },
         [](const Project &p) { return p.Lv_MaxTillatenTemp(1, 1); }, 999, cooling},
        {"no heating requirement", nullptr, [](V_VAL &w) { click<plat::CheckBox>(w, "heaton"); },
         [](const Project &p) { return p.Lv_MinTillatenTemp(1, 1); }, -999, heating},
        {"system type: constant flow", nullptr,
         [](V_VAL &w) { click<plat::OptionButton>(w, "SYSTEMVAL", 1); },
         [](const Project &p) { return p.Qe_Systemval[1]; }, 1, electricity},
        {"system type: exhaust air", nullptr, [](V_VAL &w) { click<plat::OptionButton>(w, "SYSTEMVAL", 4); },
         [](const Project &p) { return p.Qe_Systemval[1]; }, 4, electricity},
        {"system type: water-borne cooling", nullptr,
         [](V_VAL &w) { click<plat::OptionButton>(w, "SYSTEMVAL", 3); },
         [](const Project &p) { return p.Qe_Systemval[1]; }, 3, electricity},
        {"system type: natural ventilation", nullptr,
         [](V_VAL &w) { click<plat::OptionButton>(w, "SYSTEMVAL", 5); },
         [](const Project &p) { return p.Qe_Systemval[1]; }, 5, electricity},
        {"system type: variable flow", [](V_VAL &w) { click<plat::OptionButton>(w, "SYSTEMVAL", 1); },
         [](V_VAL &w) { click<plat::OptionButton>(w, "SYSTEMVAL", 2); },
         [](const Project &p) { return p.Qe_Systemval[1]; }, 2, electricity},
        {"weekday and holiday apart", nullptr,
         [](V_VAL &w) {
             click<plat::CheckBox>(w, "workholi");
             click<plat::CommandButton>(w, "Week", 1);
             type(w, "tvarde", 0, "16");
         },
         [](const Project &p) { return p.AirWeekdayHolidaySplit * 100 + p.Lv_MinTillatenTemp(2, 1); }, 116,
         heating},
        // Window airing, set in its own window and taken over by the dialog's OK: the openings by day and
        // by night at the high and at the low temperature, the two temperatures and whether the windows
        // stay shut below the low one.
        {"airing: day opening at the high temperature", airedExhaustAir,
         [](V_VAL &w) { airing(w, [](plat::Form &a) { a.ctl<plat::TextBox>("föd", 0)->setText("1"); }); },
         [](const Project &p) { return p.WinOpening1; }, 1, roomTemperatures},
        {"airing: day opening at the low temperature", airedExhaustAir,
         [](V_VAL &w) { airing(w, [](plat::Form &a) { a.ctl<plat::TextBox>("föd", 1)->setText("0.5"); }); },
         [](const Project &p) { return p.WinOpening3; }, 0.5, roomTemperatures},
        {"airing: night opening at the high temperature", airedExhaustAir,
         [](V_VAL &w) { airing(w, [](plat::Form &a) { a.ctl<plat::TextBox>("föd", 2)->setText("1"); }); },
         [](const Project &p) { return p.WinOpening2; }, 1, roomTemperatures},
        {"airing: night opening at the low temperature", airedExhaustAir,
         [](V_VAL &w) { airing(w, [](plat::Form &a) { a.ctl<plat::TextBox>("föd", 3)->setText("0.5"); }); },
         [](const Project &p) { return p.WinOpening4; }, 0.5, roomTemperatures},
        {"airing: high temperature", airedExhaustAir,
         [](V_VAL &w) { airing(w, [](plat::Form &a) { a.ctl<plat::TextBox>("TempHigh")->setText("24"); }); },
         [](const Project &p) { return p.WinOpenTempHigh; }, 24, roomTemperatures},
        {"airing: low temperature", airedExhaustAir,
         [](V_VAL &w) { airing(w, [](plat::Form &a) { a.ctl<plat::TextBox>("TempLow")->setText("20"); }); },
         [](const Project &p) { return p.WinOpenTempLow; }, 20, roomTemperatures},
        {"airing: shut below the low temperature", airedExhaustAir,
         [](V_VAL &w) { airing(w, [](plat::Form &a) { a.ctl<plat::OptionButton>("tmode", 1)->click(); }); },
         [](const Project &p) { return p.WinOpenMode; }, 1, roomTemperatures},
        // The fans' night operation, switched off in the air-handling editor and taken over by both OKs.
        {"fans at night", nullptr,
         [](V_VAL &w) { inEditor(w, [](V_CAV &e) { click<plat::CheckBox>(e, "nightfan"); }); },
         [](const Project &p) { return p.Qe_NightFan[1]; }, 0, electricity},
        // The design flow by the highest flow instead of the computed one.
        {"flow selection", nullptr,
         [](V_VAL &w) { inEditor(w, [](V_CAV &e) { click<plat::CheckBox>(e, "Auto_flow"); }); },
         [](const Project &p) { return p.Bl_UserFlowSel[1]; }, 1, electricity},
        // The building's leakage is the system's own under natural ventilation.
        {"leakage of natural ventilation", [](V_VAL &w) { click<plat::OptionButton>(w, "SYSTEMVAL", 5); },
         [](V_VAL &w) { inEditor(w, [](V_CAV &e) { type(e, "leaking", -1, "0.1"); }); },
         [](const Project &p) { return p.Qe_Leaking; }, 0.1f, heating},
    };
    driveEach(cases);
}

// With weekday and holiday apart, the holiday's boxes, shown by its button, reach the holiday's values.
TEST(SystemDialogDrivenThroughItsControls, TheHolidaysBoxesReachItsValuesAndTheRun) {
    const auto apart = [](V_VAL &w) { click<plat::CheckBox>(w, "workholi"); };
    const auto onHoliday = [](const char *box, int index, const char *text) {
        return [=](V_VAL &w) {
            click<plat::CommandButton>(w, "Week", 1);
            type(w, box, index, text);
        };
    };
    const Case cases[] = {
        {"lowest allowed, day", apart, onHoliday("tvarde", 0, "18"),
         [](const Project &p) { return p.Lv_MinTillatenTemp(2, 1); }, 18, heating},
        {"lowest allowed, night", apart, onHoliday("tvarde", 10, "16"),
         [](const Project &p) { return p.Lv_MinTillatenTemp(2, 2); }, 16, heating},
        {"highest allowed, night", apart, onHoliday("tvarde", 11, "26"),
         [](const Project &p) { return p.Lv_MaxTillatenTemp(2, 2); }, 26, cooling},
        {"set point, day", apart, onHoliday("tvarde", 2, "21.5"),
         [](const Project &p) { return p.Lv_BörTemp(2, 1); }, 21.5, cooling},
        {"set point, night", apart, onHoliday("tvarde", 12, "21.5"),
         [](const Project &p) { return p.Lv_BörTemp(2, 2); }, 21.5, cooling},
        {"highest cooling power", apart, onHoliday("komcool", 0, "10"),
         [](const Project &p) { return p.CoolOnValue[2]; }, 10, nullptr},
        {"system type: constant flow", apart,
         [](V_VAL &w) {
             click<plat::CommandButton>(w, "Week", 1);
             click<plat::OptionButton>(w, "SYSTEMVAL", 1);
         },
         [](const Project &p) { return p.Qe_Systemval[2]; }, 1, electricity},
    };
    driveEach(cases);
}

TEST(SystemDialogDrivenThroughItsControls, AnUntouchedOkLeavesTheRunsResult) {
    DialogOnARun f(0);
    ASSERT_NE(f.run.run().status, RunStatus::Failed);
    const float figures[] = {heating(f.run), cooling(f.run), electricity(f.run)};
    auto w = f.open();
    w->show();
    click<plat::CommandButton>(*w, "ok", 0);
    ASSERT_NE(f.run.run().status, RunStatus::Failed);
    EXPECT_EQ(heating(f.run), figures[0]);
    EXPECT_EQ(cooling(f.run), figures[1]);
    EXPECT_EQ(electricity(f.run), figures[2]);
}

TEST(SystemDialogDrivenThroughItsControls, TheSolarLoadSwitchReachesTheRun) {
    DialogOnARun f(0);
    ASSERT_NE(f.run.run().status, RunStatus::Failed);
    const float sunny = heating(f.run);
    auto w = f.open();
    w->show();
    click<plat::CheckBox>(*w, "Sollast");
    click<plat::CommandButton>(*w, "ok", 0);
    EXPECT_EQ(f.run.solarLoadOn, vb::vbFalse);
    ASSERT_NE(f.run.run().status, RunStatus::Failed);
    // Without the sun the heating makes up what it gave.
    EXPECT_GT(heating(f.run), sunny);
}

} // namespace
