// The return-air dialog over its calculator.
#include "hvac/forms/calc_return_air.h"

#include "platform/qt/form_controls.h"
#include "startup/program_state.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace qel;

// Records what the dialog hands out. The maps are keyed by day type, and an empty map or text
// means that target was not written.
struct Written {
    std::map<int, float> project, system;
    std::string editor;
    int changed = 0;
};

// Builds the dialog's surroundings from fixed answers. The flags are captured by value but the
// record by reference, so the Written must outlive the window; the tests declare it first.
ReturnAirTargets targetsFor(Written &w, bool editor, bool system, bool split, int shown) {
    return {
        .editorOpen = [editor] { return editor; },
        .setEditorBox = [&w](const std::string &text) { w.editor = text; },
        .systemDialogOpen = [system] { return system; },
        .systemDialogSplit = [split] { return split; },
        .systemDialogDayType = [shown] { return shown; },
        .setSystemDialog = [&w](int d, float e) { w.system[d] = e; },
        .setProject = [&w](int d, float e) { w.project[d] = e; },
        .projectChanged = [&w] { ++w.changed; },
    };
}

TEST(CalcReturnAirWindow, OpeningAndExchangers) {
    ScopedProgramState state;
    ReturnAirCalculation calc;
    Written written;
    Calc_ReturnAir w(calc, targetsFor(written, false, false, false, 1), programServices());
    auto text = [&](const char *box) { return w.ctl<plat::TextBox>(box)->text().toStdString(); };
    auto result = [&] { return w.ctl<plat::Label>("ResLabel")->text().toStdString(); };
    // The outdoor flow is supply minus return: 2 - 1 = 1 at opening, and 2 - 3 = -1 further down
    // when 3 is typed as return air.
    EXPECT_EQ(text("InletFlow_Text"), "1");
    EXPECT_EQ(text("SupTemp_Text"), "11.5");
    // The blanks belong to the searched text, so that 50% is not found inside a number such as
    // 150%.
    EXPECT_NE(result().find(" 50% "), std::string::npos) << result();
    // The window is never shown here, so isVisible would be false for any label; isVisibleTo tells
    // whether it would appear together with the window.
    EXPECT_FALSE(w.ctl<plat::Label>("VVX_2")->isVisibleTo(&w));

    w.ctl<plat::CheckBox>("BeforeVXX_use")->click();
    EXPECT_TRUE(w.ctl<plat::Label>("VVX_2")->isVisibleTo(&w));
    EXPECT_NE(result().find(" 83.3% "), std::string::npos) << result();
    EXPECT_NE(w.ctl<plat::Label>("TempBeforeVXX_2")->text().toStdString().find("°C"), std::string::npos);
    // A click toggles the box. Unticking before the next exchanger tests them one at a time, and
    // the return to 50% shows that nothing of the first one lingers.
    w.ctl<plat::CheckBox>("BeforeVXX_use")->click();
    EXPECT_NE(result().find(" 50% "), std::string::npos) << result();
    w.ctl<plat::CheckBox>("AfterVXX_use")->click();
    EXPECT_NE(result().find(" 90% "), std::string::npos) << result();

    // More return air than supply: a negative outdoor flow, and the result 100.
    w.ctl<plat::CheckBox>("AfterVXX_use")->click();
    w.ctl<plat::TextBox>("ReFlow_Text")->setText("3");
    EXPECT_EQ(text("InletFlow_Text"), "-1");
    EXPECT_NE(result().find(" 100% "), std::string::npos) << result();
    // The unit changes the labels only.
    w.ctl<plat::ComboBox>("FlowSort_Combo")->setListIndex(2);
    // Qt sends activated for a choice made by the user, not for an index set in code, so the test
    // emits it itself.
    emit w.ctl<plat::ComboBox>("FlowSort_Combo")->activated(2);
    EXPECT_EQ(w.ctl<plat::Label>("ReFlow_LabelS")->text().toStdString(), "m³/h");
    EXPECT_EQ(text("ReFlow_Text"), "3");
    EXPECT_EQ(calc.Flowsort, 2);
}

TEST(CalcReturnAirWindow, OkRoutesByTheOpenWindows) {
    ScopedProgramState state;
    // One row gives the open windows and what each target must hold after OK. The member system_
    // has its underscore because system is already the flag.
    struct Case {
        const char *what;
        bool editor, system, split;
        int shown;
        const char *editorText;
        std::map<int, float> system_, project;
        int changed;
    };
    // The first row has both the editor and the system dialog open, and only the editor is
    // written. Rows two and three both show day type 2: without a split the value goes to 1 and 2,
    // with one only to 2. In the last row two day types are stored but the change is told once.
    const Case cases[] = {
        {"editor", true, true, false, 1, "50", {}, {}, 0},
        {"system dialog, no split", false, true, false, 2, "", {{1, 50.f}, {2, 50.f}}, {}, 0},
        {"system dialog, holidays apart", false, true, true, 2, "", {{2, 50.f}}, {}, 0},
        {"neither", false, false, false, 1, "", {}, {{1, 50.f}, {2, 50.f}}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh calculation and record for each row keep an earlier row's writes out of the
        // comparison.
        ReturnAirCalculation calc;
        Written written;
        Calc_ReturnAir w(calc, targetsFor(written, c.editor, c.system, c.split, c.shown), programServices());
        w.ok_Click();
        EXPECT_EQ(written.editor, c.editorText);
        EXPECT_EQ(written.system, c.system_);
        EXPECT_EQ(written.project, c.project);
        EXPECT_EQ(written.changed, c.changed);
    }
}

TEST(CalcReturnAirWindow, NoResultStoresNothing) {
    ScopedProgramState state;
    ReturnAirCalculation calc;
    Written written;
    Calc_ReturnAir w(calc, targetsFor(written, false, false, false, 1), programServices());
    // Equal extract and outdoor temperatures while the shown mixed temperature cannot be reached.
    w.ctl<plat::TextBox>("InletTemp_Text")->setText("23");
    w.ctl<plat::TextBox>("ReFlow_Text")->setText("1");
    w.ctl<plat::TextBox>("SupFlow_Text")->setText("1");
    // Set straight in the calculation the window works on, and after the box edits, because typing
    // a flow computes this one anew: 1 - 1 would give 0, not -1. With a return flow of 1 the sum
    // to divide by is 0.
    calc.InletFlow = -1;  // the return and outdoor flows cancel: no mixing temperature
    calc.Efficency2 = 40; // exchanger 2 at 0.8 of the extract air
    w.ok_Click();
    EXPECT_FALSE(w.ctl<plat::CommandButton>("ok")->isEnabled());
    EXPECT_NE(w.ctl<plat::Label>("ResLabel")->text().toStdString().find(" ?% "), std::string::npos);
    // With neither window open the project is where OK would store, so an empty map here means the
    // result was held back.
    EXPECT_TRUE(written.project.empty());
    EXPECT_EQ(written.changed, 0);
}

} // namespace
