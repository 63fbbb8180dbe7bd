// The facade-type window offscreen, opened from the building-part window's change buttons: it lists the
// surface's kind, edits one facade type's parts in a working copy, refuses a store the user sends back,
// and hands a stored facade type back to the building part. Its construction list comes back from the
// construction window it opens.
#include "construction/forms/construction_windows_state.h"
#include "construction/forms/fasade_spec.h"

#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "construction/forms/build_part.h"
#include "construction/forms/construct_spec.h"
#include "settings/language.h"
#include "settings/language_fixture.h"
#include "startup/program_state.h"
#include "support/figures.h"
#include "support/helper_fakes.h"
#include "support/scripted_prompt.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/windows_state_access.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

// The constructor builds a drawing with one body and shows its building-part window. Each test
// then reaches the facade-type window through openFromPart, so edits cross three levels: the
// facade window's working copy, the building part's working copy and the drawing. The assertions
// check at which step each level changes.
class FasadeSpecWindow : public ::testing::Test {
protected:
    FasadeSpecWindow() {
        language.Parent = &languageParent;
        state->prompt = &prompt;
        // Message boxes with just an OK button need no scripted reply. A question with a choice
        // needs an answer queued before the click that raises it, because the click returns after
        // the question has been dealt with.
        prompt.okBoxesAnswerThemselves();
        drawing.Lot_Width = 60, drawing.Lot_Length = 40;
        drawing.CubeNr = 1;
        // Elements count from 1 here: CubeNr is 1 while the vector has two entries, and entry 0 is
        // a filler. Construct and FasadeDataList are built the same way, with 4 entries for 3
        // constructions and 5 for 4 types.
        drawing.Cube.assign(2, CubeClass{});
        drawing.Cube[1].Name = "House";
        // 10.1 has no exact float value, so this start value shows whether the box prints the
        // short decimal or the digits of the widened number.
        drawing.Cube[1].Xo = 10.1f;
        drawing.ConstructNr = 3;
        drawing.Construct.assign(4, ConstructData{});
        const char *names[] = {"", "Brick", "Slab", "Glazing"};
        for (int n = 1; n <= 3; ++n)
            drawing.Construct[static_cast<size_t>(n)].Name = names[n];
        drawing.Construct[3].MenuType = 3;
        // 1 roof, 2 and 4 walls, 3 base slab.
        drawing.FasadeDataNr = 4;
        drawing.FasadeDataList.assign(5, FasadeData{});
        const int kinds[] = {0, 0, 1, 2, 1};
        for (int n = 1; n <= 4; ++n) {
            FasadeData &f = drawing.FasadeDataList[static_cast<size_t>(n)];
            f.MyNr = static_cast<std::int16_t>(n);
            f.Name = "Type " + std::to_string(n);
            f.MenuType = static_cast<std::int16_t>(kinds[n]);
            f.FormFactor = 1;
            f.Parts = {{1, 0, 0}};
        }
        // A part holds the construction, the measure type and the share, in that order. Type 4 is
        // therefore Brick with measure 0 and no share, plus Glazing with measure 1 and share 0.25,
        // which gives the shown sum of 0.25.
        drawing.FasadeDataList[4].Parts = {{1, 0, 0}, {3, 1, 0.25f}};
        // The body: facade 1 has wall type 4 of its own, facades 2..4 are as facade 1.
        drawing.Cube[1].FasadDataRef = {1, 8, 1, 1, 1, 3};
        part = std::make_unique<BuildPart>(
            partState, drawing, qel::programServices(prompt), language, 1, [this] { ++stamps; }, [] {},
            [](int, float, float) {}, qel::programConstructionCalculators());
        part->show();
    }
    // Surface 0 is the roof, 1 to 4 are the facades and 5 is the base slab. The window is taken
    // from its slot in constructionWindows() after the click. EXPECT is used because an ASSERT
    // macro cannot stand in a function that returns a value.
    FasadeSpec &openFromPart(int surface) {
        part->ctl<plat::CommandButton>("Change", surface)->click();
        FasadeSpec *w = constructionWindows().fasadeSpec().form();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    QStringList rows(FasadeSpec &w, const char *list) {
        QStringList texts;
        auto *l = w.ctl<plat::ListBox>(list);
        for (int r = 0; r < l->count(); ++r)
            texts << l->item(r)->text();
        return texts;
    }

    ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::FakeLanguageParent languageParent;
    Language language;
    QELArchFile drawing;
    BuildPart::State partState;
    // Members are destroyed in reverse order, so the window goes before the partState, drawing,
    // language and prompt it was built with. Keep it declared after them.
    std::unique_ptr<BuildPart> part;
    // Counts the runs of the first callback given to BuildPart. A refused store must leave it
    // unchanged, and a completed one adds one.
    int stamps = 0;
};

TEST_F(FasadeSpecWindow, TheBuildingPartOffersChangeOnlyWhereASurfaceHasATypeOfItsOwn) {
    EXPECT_EQ(part->ctl<plat::TextBox>("Xo")->text(), qeltest::qInMachineSign("10.1"))
        << "a Single shows as typed";
    EXPECT_TRUE(part->ctl("Change", 0)->asWidget()->isVisible());
    EXPECT_TRUE(part->ctl("Change", 1)->asWidget()->isVisible());
    EXPECT_FALSE(part->ctl("Change", 2)->asWidget()->isVisible()) << "as facade 1";
    EXPECT_TRUE(part->ctl("Change", 5)->asWidget()->isVisible());
    auto *list = part->ctl<plat::ComboBox>("SelFasade", 2);
    // Selecting an index in code does not send Qt's activated signal, which stands for a choice by
    // the user, so the test sends it by hand.
    list->setCurrentIndex(5); // wall type 2
    emit list->activated(5);
    EXPECT_TRUE(part->ctl("Change", 2)->asWidget()->isVisible());
}

TEST_F(FasadeSpecWindow, OpensOnTheSurfacesKindAndTypeWithItsParts) {
    struct Case {
        int surface;
        QStringList listed;
        QString shown;
    };
    // The surface's kind filters the list: the roof gets type 1, a facade gets wall types 2 and 4,
    // and the slab gets type 3. The shown type follows from the body's reference, so facade 1
    // opens on type 4 and not on the first row.
    for (const Case &c : {Case{0, {"Type 1"}, "Type 1"}, Case{1, {"Type 2", "Type 4"}, "Type 4"},
                          Case{5, {"Type 3"}, "Type 3"}}) {
        FasadeSpec &w = openFromPart(c.surface);
        EXPECT_EQ(rows(w, "DataLista"), c.listed) << c.surface;
        EXPECT_EQ(w.ctl<plat::TextBox>("Namn")->text(), c.shown) << c.surface;
        EXPECT_FALSE(w.ctl("NoData")->asWidget()->isVisible());
        w.Unload();
    }
    FasadeSpec &w = openFromPart(1);
    EXPECT_EQ(w.ctl<plat::ListBox>("ConstructMultiLista")->count(), 2);
    EXPECT_EQ(w.ctl<plat::TextBox>("SumPart")->text(), qeltest::qInMachineSign("0.25"));
    EXPECT_EQ(w.ctl<plat::TextBox>("ConstructNr")->text(), "2");
}

// On a decimal-comma machine the facade type's figures are shown with the comma, and a store of the
// untouched boxes keeps the type as it was.
TEST_F(FasadeSpecWindow, TheFiguresAreShownInTheMachinesDecimalSign) {
    // The number format has to be replaced before the facade window opens, since the window fills
    // its boxes on opening.
    helperServices().texts = std::make_shared<qeltest::SettingsOnMachine>(NumberFormat{",", " "});
    drawing.FasadeDataList[4].FormFactor = 1.5f;
    drawing.FasadeDataList[4].Temp = 12.5f;
    const FasadeData before = drawing.FasadeDataList[4];
    FasadeSpec &w = openFromPart(1);
    // Selecting the second part fills ConstructPart with that part's own share, which the last
    // case below reads.
    w.ConstructMultiLista_Click(1);
    const struct {
        const char *box, *shown;
    } cases[] = {
        {"FormFaktor", "1,5"}, {"Temperatur", "12,5"}, {"SumPart", "0,25"}, {"ConstructPart", "0,25"}};
    for (const auto &c : cases)
        EXPECT_EQ(w.ctl<plat::TextBox>(c.box)->text(), c.shown) << c.box;
    w.ctl<plat::CommandButton>("StorIt")->click();
    EXPECT_TRUE(prompt.asked().empty());
    EXPECT_EQ(drawing.FasadeDataList[4], before);
}

TEST_F(FasadeSpecWindow, AStoreTheUserSendsBackKeepsTheWindowAndTheEdits) {
    FasadeSpec &w = openFromPart(1);
    // The second part's share 0.25 becomes 0.9, and the first one a share of 0.5: 1.4 in all.
    w.ConstructMultiLista_Click(0);
    w.ctl<plat::OptionButton>("ConstructMeasureType", 1)->click();
    auto *value = w.ctl<plat::TextBox>("ConstructPart");
    // setText does not send textEdited, so the signal is sent by hand to make the window take the
    // value as typed. The same box serves whichever part is selected: 0.5 goes to part 0 and,
    // after the next selection, 0.9 to part 1.
    value->setText("0.5");
    emit value->textEdited("0.5");
    w.ConstructMultiLista_Click(1);
    value->setText("0.9");
    emit value->textEdited("0.9");
    EXPECT_EQ(w.ctl<plat::TextBox>("SumPart")->text(), qeltest::qInMachineSign("1.4"));
    // Yes means going back: the drawing keeps 0.25, the working copy keeps 0.9 and nothing is
    // stamped. The same edits are then stored with No, so the two clicks make two questions in
    // all.
    prompt.answer(MsgResult::Yes); // go back and change it
    w.ctl<plat::CommandButton>("store")->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FLOAT_EQ(drawing.FasadeDataList[4].Parts[1].ConstructPart, 0.25f);
    EXPECT_FLOAT_EQ(w.edit().working.Parts[1].ConstructPart, 0.9f);
    EXPECT_EQ(stamps, 0);
    prompt.answer(MsgResult::No); // store anyway
    w.ctl<plat::CommandButton>("StorIt")->click();
    EXPECT_EQ(stamps, 1);
    EXPECT_FLOAT_EQ(drawing.FasadeDataList[4].Parts[1].ConstructPart, 0.9f);
    EXPECT_EQ(drawing.FasadeDataList[4].Parts[0].ConstructMeasureType, 1);
    EXPECT_EQ(prompt.asked().size(), 2U);
}

TEST_F(FasadeSpecWindow, TheAddPanelAddsAPartOfAnyConstructionAndLeavesTheSelectedPartAlone) {
    FasadeSpec &w = openFromPart(1);
    w.ConstructMultiLista_Click(1);
    w.ctl<plat::CommandButton>("AddConstructpart")->click();
    EXPECT_TRUE(w.ctl("SelParOk")->asWidget()->isVisible());
    w.ctl<plat::ListBox>("ValLista")->setCurrentRow(0);
    // The measure buttons and the share box serve both the selected part and the add panel. While
    // the panel is open they must describe the new part; otherwise this click would turn the
    // selected part's measure from 1 into 2.
    w.ctl<plat::OptionButton>("ConstructMeasureType", 2)->click();
    w.ctl<plat::TextBox>("ConstructPart")->setText("12");
    w.ctl<plat::CommandButton>("SelParOk")->click();
    const auto &parts = w.edit().working.Parts;
    ASSERT_EQ(parts.size(), 3U);
    // List rows count from 0 and constructions from 1, so row 0 has to become reference 1.
    EXPECT_EQ(parts[2].ConstructRef, 1) << "the first construction too";
    EXPECT_EQ(parts[2].ConstructMeasureType, 2);
    EXPECT_FLOAT_EQ(parts[2].ConstructPart, 12);
    EXPECT_EQ(parts[1].ConstructMeasureType, 1) << "the selected part keeps its measure";
    EXPECT_EQ(w.ctl<plat::TextBox>("ConstructNr")->text(), "3");
    EXPECT_FALSE(w.ctl("SelParOk")->asWidget()->isVisible());
    EXPECT_EQ(drawing.FasadeDataList[4].Parts.size(), 2U) << "nothing before a store";
}

TEST_F(FasadeSpecWindow, ABaseSlabHasAFixedTemperatureAndNoOtherChoice) {
    FasadeSpec &w = openFromPart(1);
    // The window opened on a wall type, so this click changes the kind in the working copy. The
    // temperature type must follow to 2, and all four of its buttons are locked.
    w.ctl<plat::OptionButton>("MenuType", 2)->click();
    EXPECT_EQ(w.edit().working.TempType, 2);
    EXPECT_TRUE(w.ctl<plat::OptionButton>("TempType", 2)->isChecked());
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(w.ctl("TempType", k)->asWidget()->isEnabled()) << k;
    EXPECT_TRUE(w.ctl("TemperaturFrame")->asWidget()->isVisible());
}

TEST_F(FasadeSpecWindow, StoreAndReturnHandsTheTypeToTheBuildingPartWhichStillNeedsApply) {
    // Facade 2 starts as facade 1, so its Change button is hidden, but a click from code still
    // opens the window.
    FasadeSpec &w = openFromPart(2);
    EXPECT_EQ(w.ctl<plat::ListBox>("DataLista")->currentRow(), -1) << "as facade 1: no type shown";
    w.ctl<plat::ListBox>("DataLista")->setCurrentRow(0); // wall type 2
    w.ctl<plat::TextBox>("Namn")->setText("North wall");
    w.ctl<plat::CommandButton>("store")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(drawing.FasadeDataList[2].Name, "North wall");
    // A facade's reference is the type number plus 4, so type 2 becomes 6 and the 8 of facade 1
    // means type 4. On a facade, the value 1 means as facade 1. Roof and slab hold the plain type
    // number.
    EXPECT_EQ(part->edit().working.FasadDataRef[2], 2 + 4);
    EXPECT_EQ(drawing.Cube[1].FasadDataRef[2], 1) << "the body changes at Apply";
    EXPECT_TRUE(part->ctl("ChangeOBS")->asWidget()->isVisible());
    EXPECT_EQ(part->ctl<plat::ComboBox>("SelFasade", 2)->currentText(), "North wall");
}

TEST_F(FasadeSpecWindow, TheConstructionWindowGivesBackItsListWithTheConstructionItShowed) {
    FasadeSpec &w = openFromPart(1);
    w.ctl<plat::ListBox>("ValLista")->setCurrentRow(2);
    w.ctl<plat::CommandButton>("Change")->click();
    ConstructSpec *spec = constructionWindows().constructSpec().form();
    ASSERT_NE(spec, nullptr);
    EXPECT_EQ(spec->ctl<plat::TextBox>("Namn")->text(), "Glazing");
    spec->ctl<plat::TextBox>("Namn")->setText("Low-e glazing");
    spec->ctl<plat::CommandButton>("store")->click();
    EXPECT_EQ(drawing.Construct[3].Name, "Low-e glazing");
    EXPECT_EQ(rows(w, "ValLista"), (QStringList{"Brick", "Slab", "Low-e glazing"}));
    EXPECT_EQ(w.ctl<plat::ListBox>("ValLista")->currentRow(), 2);
    // The last row is type 4's second part, which refers to construction 3. Its text has to be
    // rebuilt after the rename, since the part itself holds just the number.
    EXPECT_TRUE(rows(w, "ConstructMultiLista").last().startsWith("Low-e glazing"))
        << "the part list shows the new name";
}

} // namespace
