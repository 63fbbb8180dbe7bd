/*
 * Checks the project data held by the program state, the starting values of its arrays and the
 * step that fills the identification labels. Cases that go through project() or popt() create a
 * ScopedProgramState first, while the system table is checked on a bare Project. The label tests
 * put texts into the language table in SetUp, then run SetDefaultIdLabels over label slots 0 to
 * 10.
 */
#include "project/identification_texts.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

// The bounds come in pairs, lowest then highest index, both included: -2, 5 gives 8 places and 0,
// 100 gives 101, so the size is 2 * 8 * 2 * 2 * 101 = 6464.
TEST(BoundedArray, KeepsDeclaredBoundsAndRefusesOthers) {
    BoundedArray<float, 1, 2, -2, 5, 1, 2, 1, 2, 0, 100> load;
    load(1, -2, 1, 1, 0) = 1.5f;
    load(2, 5, 2, 2, 100) = 2.5f;
    EXPECT_EQ(load(1, -2, 1, 1, 0), 1.5f);
    EXPECT_EQ(load(2, 5, 2, 2, 100), 2.5f);
    EXPECT_EQ(decltype(load)::size(), 2u * 8 * 2 * 2 * 101);
    EXPECT_THROW(load(0, 1, 1, 1, 1), vb::SubscriptOutOfRange);
    // Index 6 is one past its own bound, yet its offset would still land inside the 6464 elements,
    // so a check of the total offset alone would miss it.
    EXPECT_THROW(load(1, 6, 1, 1, 1), vb::SubscriptOutOfRange);
    EXPECT_THROW(load(1, 1, 1, 1, 101), vb::SubscriptOutOfRange);
    EXPECT_THROW(load(1, 1, 1, 1, -1), vb::SubscriptOutOfRange);
}

TEST(ProjectModel, IsReachedThroughTheProgramStateAndFreshPerState) {
    {
        ScopedProgramState s;
        project().Qe_Totalyta = 600;
        EXPECT_EQ(state().project.document.model->Qe_Totalyta, 600);
        // The day type is the second index of this one array only.
        project().Qe_DiffrentInAirTemp(1, 2) = -1;
        EXPECT_THROW(project().Qe_DiffrentInAirTemp(2, 1), vb::SubscriptOutOfRange);
    }
    // The first state ended with its block; a project shared between states would still show 600
    // here.
    ScopedProgramState s;
    EXPECT_EQ(project().Qe_Totalyta, 0);
    EXPECT_EQ(projectGlobals().StoredRunColumn, -1);
}

TEST(ProjectModel, SystemTableFollowsTheSystemDialogsDefaults) {
    Project p;
    EXPECT_EQ(p.SystemTypeTable(0, 3, 1), 100); // no air handling: loss-free fans
    EXPECT_EQ(p.SystemTypeTable(0, 1, 3), 0);
    EXPECT_EQ(p.SystemTypeTable(2, 1, 3), 35);
    EXPECT_EQ(p.SystemTypeTable(2, 2, 1), 25);
    EXPECT_EQ(p.SystemTypeTable(4, 2, 1), 100); // exhaust air: all exhaust-fan heat leaves
    EXPECT_EQ(p.SystemTypeTable(4, 1, 2), 0);
    EXPECT_EQ(p.SystemTypeTable(9, 4, 2), 90);
    EXPECT_EQ(p.SystemTypeTable(5, 5, 6), 0);
}

class IdentificationTexts : public ::testing::Test {
protected:
    void SetUp() override {
        // Text numbers do not follow slot order: slot 2 takes text 2476 and slot 6 takes 2475.
        popt().Language().setStrings(832, "Projekt");
        popt().Language().setStrings(833, "Objekt");
        popt().Language().setStrings(2476, "Adress");
        popt().Language().setStrings(835, "Ort");
        popt().Language().setStrings(836, "Beställare");
        popt().Language().setStrings(983, "Handläggare");
        popt().Language().setStrings(2475, "Datum");
    }
    ScopedProgramState state;
};

TEST_F(IdentificationTexts, FillsOnlyTheSlotsNotKept) {
    Project &p = project();
    for (int k = 0; k <= 10; ++k)
        p.Bs_beskriv(k) = "typed " + std::to_string(k);
    p.IdTextDontChange(1) = -1;
    p.IdTextDontChange(8) = 1; // any value other than 0 keeps the text
    SetDefaultIdLabels(p, programServices());
    EXPECT_EQ(p.Bs_beskriv(0), "Projekt");
    EXPECT_EQ(p.Bs_beskriv(1), "typed 1");
    EXPECT_EQ(p.Bs_beskriv(2), "Adress");
    EXPECT_EQ(p.Bs_beskriv(6), "Datum");
    // From slot 7 on the label is a number, the slot less 6: slot 10 gives ID4.
    EXPECT_EQ(p.Bs_beskriv(7), "ID1");
    EXPECT_EQ(p.Bs_beskriv(8), "typed 8");
    EXPECT_EQ(p.Bs_beskriv(10), "ID4");
    const auto once = p.Bs_beskriv;
    SetDefaultIdLabels(p, programServices());
    EXPECT_EQ(p.Bs_beskriv, once);
}

TEST_F(IdentificationTexts, AllKeptChangesNothingEvenEmptyTexts) {
    Project &p = project();
    p.IdTextDontChange.fill(-1);
    SetDefaultIdLabels(p, programServices());
    for (int k = 0; k <= 10; ++k)
        EXPECT_EQ(p.Bs_beskriv(k), "");
}

} // namespace
