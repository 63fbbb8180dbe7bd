// The construction window offscreen: edits reach the drawing only by a store or a Yes to the question
// about unsaved edits, the panels show one working copy, and a facade-type window that opened it gets its
// construction list back.
#include "construction/forms/construct_spec.h"

#include "common/helper_services.h"
#include "construction/forms/envelope_dialogs.h"
#include "construction/forms/fasade_spec.h"
#include "hvac/forms/set_leakage.h"
#include "project/project_model.h"
#include "settings/language.h"
#include "settings/language_fixture.h"
#include "settings/settings_globals.h"
#include "startup/data_libraries.h"
#include "startup/program_state.h"
#include "support/figures.h"
#include "support/helper_fakes.h"
#include "support/scripted_prompt.h"
#include "ui/forms/grunden_window_inputs.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

// Gives each test its own drawing with constructions 1 to 3 and one facade that refers to
// construction 1. The window works on this drawing, so a test tells an edit from a store by
// comparing w.edit().working with drawing.Construct.
class ConstructSpecWindow : public ::testing::Test {
protected:
    ConstructSpecWindow() {
        language.Parent = &languageParent;
        state->prompt = &prompt;
        // Plain OK messages need no script; a Yes/No question still takes its reply from
        // prompt.answer(), which must be called before the step that asks.
        prompt.okBoxesAnswerThemselves();
        drawing.ConstructNr = 3;
        // Constructions are numbered from 1 and slot 0 stays unused, so three of them need four
        // elements.
        drawing.Construct.assign(4, ConstructData{});
        const char *names[] = {"", "Wall", "Roof", "Window"};
        for (int n = 1; n <= 3; ++n) {
            drawing.Construct[static_cast<size_t>(n)].MyNr = static_cast<std::int16_t>(n);
            drawing.Construct[static_cast<size_t>(n)].Name = names[n];
        }
        // MenuType decides which panel is visible: construction 3 has type 3 and so shows Menu(3).
        drawing.Construct[1].MenuType = 1;
        drawing.Construct[3].MenuType = 3;
        drawing.Construct[3].GlasPart = 0.8f;
        drawing.FasadeDataNr = 1;
        drawing.FasadeDataList.assign(2, FasadeData{});
        drawing.FasadeDataList[1].MenuType = 1;
        drawing.FasadeDataList[1].Parts = {{1, 1, 1}};
    }
    // The index is a construction number, not a list row, and -1 opens the window with nothing
    // chosen. The callback only counts its calls in stamps.
    ConstructSpec &open(int index, FasadeSpec *supervisor = nullptr) {
        return showConstructSpec(
            drawing, qel::programServices(prompt), language, [this] { ++stamps; }, index, supervisor,
            qel::programConstructionCalculators());
    }
    // The same box name occurs once on each of the six panels; i is the panel, 0 to 5.
    static plat::TextBox *box(ConstructSpec &w, const char *name, int i) {
        return w.ctl<plat::TextBox>(name, i);
    }

    // Declared first, so the program state exists before the other members are constructed and is
    // destroyed after them.
    ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::FakeLanguageParent languageParent;
    Language language;
    QELArchFile drawing;
    // Goes up by one at a store; edits of the working copy alone must leave it unchanged.
    int stamps = 0;
};

TEST_F(ConstructSpecWindow, ShowsTheConstructionOnItsTypesPanelAndWritesOnlyWhenStored) {
    ConstructSpec &w = open(3);
    // List rows count from 0 and constructions from 1, so construction 3 is row 2.
    EXPECT_EQ(w.ctl<plat::ListBox>("DataLista")->currentRow(), 2);
    EXPECT_FALSE(w.ctl("nosel")->asWidget()->isVisible());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(w.ctl("Menu", i)->asWidget()->isVisible(), i == 3) << i;
    // Panel 0 is hidden here, yet its box must be filled too: a panel that appears after a change
    // of type shows the same working copy.
    EXPECT_EQ(box(w, "GlasPart", 0)->text(), qeltest::qInMachineSign("0.8"))
        << "every panel holds the same value";

    // setText does not emit editingFinished, so the store must pick up the value although the box
    // was never left. The decimal comma is deliberate: "1,9" must be stored as 1.9.
    box(w, "Uval", 3)->setText("1,9");
    w.ctl<plat::TextBox>("Namn")->setText("Triple glazing");
    // 1 is the U-value a new ConstructData starts with; the fixture sets none.
    EXPECT_FLOAT_EQ(drawing.Construct[3].Uval, 1) << "nothing before a store";
    w.ctl<plat::CommandButton>("StorIt")->click();
    EXPECT_FLOAT_EQ(drawing.Construct[3].Uval, 1.9f);
    EXPECT_EQ(drawing.Construct[3].Name, "Triple glazing");
    EXPECT_EQ(drawing.Construct[3].MyNr, 3);
    EXPECT_EQ(stamps, 1);
    EXPECT_EQ(w.ctl<plat::ListBox>("DataLista")->item(2)->text(), "Triple glazing");

    // The window stays open after a store, so this is a second, unsaved edit, and the 1.9 stored
    // above is what must remain.
    box(w, "Uval", 3)->setText("5");
    w.ctl<plat::CommandButton>("Cancel")->click();
    EXPECT_FLOAT_EQ(drawing.Construct[3].Uval, 1.9f) << "Cancel drops the working copy without a question";
    EXPECT_TRUE(prompt.asked().empty());
}

// On a decimal-comma machine the construction's figures are shown with the comma, and a store of the
// untouched boxes keeps them.
TEST_F(ConstructSpecWindow, TheFiguresAreShownInTheMachinesDecimalSign) {
    popt(); // the settings first: making them installs the machine's own texts
    // This must also come before open(3), which fills the boxes with the separators then in force.
    helperServices().texts = std::make_shared<qeltest::SettingsOnMachine>(NumberFormat{",", " "});
    ConstructData &c = drawing.Construct[3];
    c.Thickness = 0.25f, c.GlasPart = 0.8f, c.SolarFactor = 0.55f, c.Uval = 1.25f, c.Area = 2.5f;
    // A copy is needed because c refers to the element in the drawing that the store overwrites.
    const ConstructData before = c;
    // The member pointer lets one row serve both checks: the text in the box before the store and
    // the field in the drawing after it.
    const struct {
        const char *box;
        float ConstructData::*field;
        const char *shown;
    } cases[] = {{"Thickness", &ConstructData::Thickness, "0,25"},
                 {"GlasPart", &ConstructData::GlasPart, "0,8"},
                 {"SolarFactor", &ConstructData::SolarFactor, "0,55"},
                 {"Uval", &ConstructData::Uval, "1,25"},
                 {"Area", &ConstructData::Area, "2,5"}};
    ConstructSpec &w = open(3);
    for (const auto &k : cases)
        EXPECT_EQ(box(w, k.box, 3)->text(), k.shown) << k.box;
    // The store has to read its own text back: a reading that stopped at the comma would turn
    // "0,55" into 0.
    w.ctl<plat::CommandButton>("StorIt")->click();
    for (const auto &k : cases)
        EXPECT_FLOAT_EQ(drawing.Construct[3].*k.field, before.*k.field) << k.box;
}

TEST_F(ConstructSpecWindow, OpenedFromTheDrawingEditorNothingIsChosenAndStoreAndReturnIsHidden) {
    ConstructSpec &w = open(-1);
    EXPECT_TRUE(w.ctl("nosel")->asWidget()->isVisible());
    EXPECT_FALSE(w.ctl("store")->asWidget()->isVisible());
    // Row 0 is construction 1 of type 1, so the choice brings up Menu(1) as well as the store
    // panel.
    w.ctl<plat::ListBox>("DataLista")->setCurrentRow(0);
    EXPECT_FALSE(w.ctl("nosel")->asWidget()->isVisible());
    EXPECT_TRUE(w.ctl("store")->asWidget()->isVisible());
    EXPECT_TRUE(w.ctl("Menu", 1)->asWidget()->isVisible());
}

TEST_F(ConstructSpecWindow, ChoosingAnotherConstructionAfterAnEditAsksAndYesStoresIntoTheEarlierOne) {
    struct Case {
        MsgResult answer;
        const char *stored;
    };
    // Yes must put the new name into construction 1, the one being left, and No must leave "Wall"
    // there. Both go on to show construction 2.
    for (const Case &c : {Case{MsgResult::Yes, "Outer wall"}, Case{MsgResult::No, "Wall"}}) {
        // The Yes round leaves "Outer wall" in the drawing, so the name is put back before each
        // round.
        drawing.Construct[1].Name = "Wall";
        ConstructSpec &w = open(1);
        w.ctl<plat::TextBox>("Namn")->setText("Outer wall");
        // The question is asked inside setCurrentRow, so its answer has to be waiting already.
        prompt.answer(c.answer);
        w.ctl<plat::ListBox>("DataLista")->setCurrentRow(1);
        EXPECT_EQ(drawing.Construct[1].Name, c.stored);
        EXPECT_EQ(w.ctl<plat::TextBox>("Namn")->text(), "Roof") << "the new choice is shown";
        // The used-up answer proves that the question really was asked.
        EXPECT_EQ(prompt.answersLeft(), 0U);
        // Closes the window so that the next round opens it afresh on the restored name.
        w.Unload();
    }
}

TEST_F(ConstructSpecWindow, AValueLeftInOneBoxAndAHeavinessChoiceShowOnEveryPanel) {
    ConstructSpec &w = open(1);
    box(w, "Thickness", 1)->setText("0.25");
    // Stands in for the user leaving the box, which setText alone does not signal.
    emit box(w, "Thickness", 1)->editingFinished();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(box(w, "Thickness", i)->text(), "0.25") << i;
    // The option's index is 10 times the panel plus the choice: 42 is choice 2 on panel 4. The
    // loop below expects options 2, 12, 22 and so on up to 52 to be checked.
    w.ctl<plat::OptionButton>("heavyness", 42)->click();
    EXPECT_EQ(w.edit().working.heavyness, 2);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(w.ctl<plat::OptionButton>("heavyness", 10 * i + 2)->isChecked()) << i;
    EXPECT_FLOAT_EQ(w.edit().working.Thickness, 0.25f);
}

// The glass part goes from 0.8 to 0 in the working copy only; the drawing keeps 0.8 because
// nothing is stored.
TEST_F(ConstructSpecWindow, ChoosingAWallTypeDropsTheGlassPartOfTheWorkingCopy) {
    ConstructSpec &w = open(3);
    w.ctl<plat::OptionButton>("MenuType", 1)->click();
    EXPECT_FLOAT_EQ(w.edit().working.GlasPart, 0);
    EXPECT_TRUE(w.ctl("Menu", 1)->asWidget()->isVisible());
    EXPECT_FALSE(w.ctl("Menu", 3)->asWidget()->isVisible());
    EXPECT_FLOAT_EQ(drawing.Construct[3].GlasPart, 0.8f);
}

TEST_F(ConstructSpecWindow, ACalculatorsResultReachesTheWorkingCopyByTheWindowsName) {
    ConstructSpec &w = open(2);
    // A QPointer turns null when its widget is deleted, so the delivery can tell whether the
    // window that asked still exists.
    QPointer<QWidget> sender(&w);
    ASSERT_TRUE(deliverToSender(sender, "0.31"));
    EXPECT_FLOAT_EQ(w.edit().working.Uval, 0.31f);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(box(w, "Uval", i)->text(), "0.31") << i;
}

TEST_F(ConstructSpecWindow, DeletingTheLastConstructionChoosesTheFirstAndKeepsFacadeReferences) {
    // One part refers to the construction to be deleted and one to a construction that stays; the
    // check below is on the one that stays.
    drawing.FasadeDataList[1].Parts = {{1, 1, 0.5f}, {3, 1, 0.5f}};
    ConstructSpec &w = open(3);
    prompt.answer(MsgResult::Yes);
    w.ctl<plat::CommandButton>("DelFasade")->click();
    EXPECT_EQ(drawing.ConstructNr, 2);
    EXPECT_EQ(w.ctl<plat::ListBox>("DataLista")->count(), 2);
    // The deleted row was the last, so the choice moves to row 0 and the name box must follow it
    // to "Wall".
    EXPECT_EQ(w.ctl<plat::ListBox>("DataLista")->currentRow(), 0);
    EXPECT_EQ(w.ctl<plat::TextBox>("Namn")->text(), "Wall");
    EXPECT_EQ(drawing.FasadeDataList[1].Parts[0].ConstructRef, 1);
}

} // namespace

namespace {

TEST_F(ConstructSpecWindow, TheWindowTypeListHandsItsValuesToTheWorkingCopyAlone) {
    auto &table = dataLibraries().WindowLibrary;
    table[0] = {"Type A", "1,1-1,3", "0,65"};
    table[1] = {"Type B", "2.0", "0.7"};
    table[2].Name = languageText(1427);
    // Read before the list opens, to show afterwards that the choice did not reach the project's
    // own windows.
    const float projectU = project().Qe_Window(0, 2);
    ConstructSpec &w = open(3);
    w.ctl<plat::CommandButton>("WindowList", 3)->click();
    plat::Form *list = openForm("WinList");
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->ctl("Var", 1)->asWidget()->isVisible()) << "no facades to tick";
    EXPECT_TRUE(list->ctl("OK_knapp")->asWidget()->isEnabled());
    // Row 1 is "Type B", whose texts "2.0" and "0.7" must arrive as the numbers 2 and 0.7.
    list->ctl<plat::ListBox>("List", 1)->setCurrentRow(1);
    list->ctl<plat::CommandButton>("OK_knapp")->click();
    EXPECT_FALSE(list->isVisible());
    EXPECT_FLOAT_EQ(w.edit().working.Uval, 2);
    EXPECT_FLOAT_EQ(w.edit().working.SolarFactor, 0.7f);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(box(w, "SolarFactor", i)->text(), qeltest::qInMachineSign("0.7")) << i;
    EXPECT_FLOAT_EQ(drawing.Construct[3].Uval, 1) << "nothing before a store";
    EXPECT_FLOAT_EQ(project().Qe_Window(0, 2), projectU);
    EXPECT_EQ(stamps, 0);
}

} // namespace

namespace {

TEST_F(ConstructSpecWindow, ALeakageChoiceShowsOnEveryPanelAndTheListComesBackAfterEditingIt) {
    drawing.LeakageNr = 2;
    drawing.Leakage.assign(3, LeakageData{});
    drawing.Leakage[1].Name = "Tight";
    drawing.Leakage[2].Name = "Leaky";
    ConstructSpec &w = open(1);
    auto *list = w.ctl<plat::ComboBox>("LeakageLista", 1);
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the signal
    // is emitted by hand.
    list->setCurrentIndex(1);
    emit list->activated(1);
    // LeakageRef counts from 0 while the drawing's table starts at 1: reference 1 is Leakage[2],
    // "Leaky".
    EXPECT_EQ(w.edit().working.LeakageRef, 1);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(w.ctl<plat::ComboBox>("LeakageLista", i)->currentText(), "Leaky") << i;

    w.ctl<plat::CommandButton>("Change_Leakage", 1)->click();
    // The leakage window is a child of this one, so it is looked up through w.
    auto *leakage = w.findChild<SetLeakage *>();
    ASSERT_NE(leakage, nullptr);
    EXPECT_TRUE(leakage->isModal());
    leakage->AddFasade_Click();
    leakage->store_Click();
    EXPECT_EQ(drawing.LeakageNr, 3);
    EXPECT_EQ(list->count(), 3) << "the lists afresh from the drawing";
    // The refilled list falls back to its first row although the working copy still holds 1, so
    // the row shown must not be taken for the stored choice here.
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(w.edit().working.LeakageRef, 1) << "the working copy keeps its choice until a click";
}

} // namespace
