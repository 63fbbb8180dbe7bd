// The drawing settings dialog without a display: what it shows, the lock, the inner-mass choice, and an
// OK that stores everything or, with one entry that is no number, nothing.
#include "drawing/forms/options_graf.h"

#include "common/forms/numeric_boxes.h"

#include "construction/qel_arch_file.h"
#include "project/project_model.h"
#include "settings/language.h"
#include "settings/language_fixture.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"
#include "support/qt_number_boxes.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using namespace qel;

class OptionsGrafTest : public ::testing::Test {
protected:
    OptionsGrafTest() {
        language.Parent = &languageParent;
        state->prompt = &prompt;
        project.Lv_MaxStoreEffekt = 1250000;
        project.Qe_Leaking = 2;
        project.Qe_Leaking2 = 3;
        drawing.Lot_Width = 80;
    }
    OptionsGraf &open() {
        w = std::make_unique<OptionsGraf>(windowState, drawing, project, language, qel::programServices(), nullptr,
                                          [this] { ++closed; });
        w->show();
        return *w;
    }
    plat::TextBox *box(const char *name) { return w->ctl<plat::TextBox>(name); }

    ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::FakeLanguageParent languageParent;
    Language language;
    QELArchFile drawing;
    Project project;
    OptionsGraf::State windowState;
    int closed = 0; // before the window, which counts its closing when it goes
    std::unique_ptr<OptionsGraf> w;
};

TEST_F(OptionsGrafTest, OpensWithTheValuesAndTheInnerMassClass) {
    open();
    EXPECT_EQ(box("Lot_Width")->text(), "80");
    EXPECT_EQ(box("leaking")->text(), "2");
    EXPECT_EQ(box("leakfakt")->text(), "3");
    EXPECT_TRUE(w->ctl<plat::OptionButton>("Tyngd", 1)->isChecked()); // exactly 1 250 000 is medium
    EXPECT_EQ(box("fleffekt")->text(), "500000");
    EXPECT_EQ(w->ctl<plat::TabControl>("Tabbs")->Tab(), 1);
    // The lock is shown but not applied until the user ticks it.
    drawing.GraphicRights = 1;
    w->SetMyForm();
    EXPECT_TRUE(w->ctl<plat::CheckBox>("LockValues")->isChecked());
    EXPECT_TRUE(box("Grid")->isEnabled());
}

TEST_F(OptionsGrafTest, TickingTheLockDisablesThePlotAndGridBoxes) {
    open();
    auto *lock = w->ctl<plat::CheckBox>("LockValues");
    lock->click();
    for (const char *name : {"Grid", "GridDrawThick", "GridDraw", "Lot_Length", "Lot_Width", "Lot_Angle"})
        EXPECT_FALSE(box(name)->isEnabled()) << name;
    EXPECT_TRUE(box("leaking")->isEnabled());
    lock->click();
    EXPECT_TRUE(box("Grid")->isEnabled());
}

TEST_F(OptionsGrafTest, OkStoresEveryValue) {
    open();
    w->ctl<plat::OptionButton>("Tyngd", 2)->click();
    EXPECT_EQ(box("fleffekt")->text(), "100000");
    box("GridDrawThick")->setText("3.5");
    box("Lot_Length")->setText("45");
    box("leaking")->setText("0,5");
    w->ctl<plat::CheckBox>("LockValues")->click();
    w->ctl<plat::CommandButton>("ok")->click();
    EXPECT_EQ(drawing.Lot_GridDrawThick, 4);
    EXPECT_FLOAT_EQ(drawing.Lot_Length, 45);
    EXPECT_EQ(drawing.GraphicRights, 1);
    EXPECT_FLOAT_EQ(project.Qe_Leaking, 0.5f);
    EXPECT_FLOAT_EQ(project.Lv_MaxStoreEffekt, 100000);
    EXPECT_EQ(closed, 1);
}

TEST_F(OptionsGrafTest, AnEntryThatIsNoNumberKeepsTheDialogAndStoresNothing) {
    open();
    box("Lot_Length")->setText("45");
    box("leakfakt")->setText("mycket");
    const QELArchFile drawingBefore = drawing;
    prompt.answer(MsgResult::OK);
    w->ctl<plat::CommandButton>("ok")->click();
    EXPECT_EQ(drawing, drawingBefore);
    EXPECT_FLOAT_EQ(project.Qe_Leaking2, 3);
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_NE(prompt.asked()[0].text.find("mycket"), std::string::npos);
    EXPECT_EQ(closed, 0);
    w->ctl<plat::CommandButton>("Cancel")->click();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(drawing, drawingBefore);
}

// The refusal is shown by the prompt the dialog was given, headed by its language's text 2744; the
// program's prompt, which has no answer, is never asked.
TEST_F(OptionsGrafTest, ARefusalIsShownByThePromptTheDialogWasGiven) {
    qeltest::FakeLocale texts; // text n reads "#n"
    ProgramControl control;
    qeltest::ScriptedPrompt own;
    own.okBoxesAnswerThemselves();
    w = std::make_unique<OptionsGraf>(windowState, drawing, project, language, Services(texts, control, own),
                                      nullptr, [this] { ++closed; });
    w->show();
    const QELArchFile drawingBefore = drawing;
    box("Lot_Width")->setText("abc");
    w->ctl<plat::CommandButton>("ok")->click();
    EXPECT_TRUE(prompt.asked().empty());
    ASSERT_EQ(own.asked().size(), 1u);
    const std::string &said = own.asked()[0].text;
    EXPECT_EQ(said.rfind("#2744\n", 0), 0u) << said;
    EXPECT_NE(said.find("(abc)"), std::string::npos) << said;
    EXPECT_EQ(drawing, drawingBefore);
    EXPECT_EQ(closed, 0);
}

// Every number box walked with letters, empty, -1, 1e30 and its bounds; OK stores nothing while one holds
// no value of its quantity.
TEST_F(OptionsGrafTest, EveryBoxIsCheckedAndOkWaitsForNumbers) {
    open();
    EXPECT_EQ(qeltest::undeclaredBoxes(*w), std::vector<std::string>{});
    EXPECT_EQ(qeltest::wrongMarks(*w), std::vector<std::string>{});
    prompt.okBoxesAnswerThemselves();
    const QELArchFile drawingBefore = drawing;
    const Project projectBefore = project;
    for (const std::string &line : qeltest::okRefusesBadBoxes(*w, "ok", [&] {
             return drawing == drawingBefore && project.Qe_Leaking == projectBefore.Qe_Leaking &&
                    project.Qe_Leaking2 == projectBefore.Qe_Leaking2 &&
                    project.Lv_MaxStoreEffekt == projectBefore.Lv_MaxStoreEffekt && closed == 0;
         }))
        ADD_FAILURE() << line;
}

// A leakage of -2 air changes an hour, or a plot 0 m long, was stored as typed.
TEST_F(OptionsGrafTest, ANegativeLeakageOrAnEmptyPlotIsRefused) {
    open();
    prompt.okBoxesAnswerThemselves();
    for (const auto &[name, text, range] : {std::tuple{"leaking", "-2", "[0, 5] 1/h"},
                                            std::tuple{"Lot_Length", "0", "(0, 100000] m"}}) {
        box(name)->setText(text);
        w->ctl<plat::CommandButton>("ok")->click();
        EXPECT_FLOAT_EQ(project.Qe_Leaking, 2) << name;
        EXPECT_FLOAT_EQ(drawing.Lot_Length, QELArchFile{}.Lot_Length) << name;
        EXPECT_EQ(closed, 0) << name;
        ASSERT_FALSE(prompt.asked().empty());
        EXPECT_NE(prompt.asked().back().text.find(std::string("(") + text + ")  " + range), std::string::npos)
            << prompt.asked().back().text;
        box(name)->setText(name == std::string("leaking") ? "2" : "40");
    }
}

} // namespace
