// Adding to and deleting from the drawing's lists, and what a deletion does to the references.
#include "drawing/drawing_lists.h"

#include "common/helper_services.h"
#include "platform/vb.h"
#include "startup/program_state.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace qel;
using namespace qel::drawing;

class DrawingLists : public ::testing::Test {
protected:
    ScopedProgramState state_;

    // Four constructions (Uval 1..4), three leakage descriptions, three facade types and two bodies that
    // refer to all of them.
    static QELArchFile drawing() {
        QELArchFile d;
        d.ConstructNr = 4;
        d.Construct.resize(5);
        for (int i = 1; i <= 4; ++i) {
            d.Construct[static_cast<size_t>(i)].MyNr = static_cast<std::int16_t>(i);
            d.Construct[static_cast<size_t>(i)].Uval = static_cast<float>(i);
        }
        d.Construct[1].LeakageRef = 0; // description 1
        d.Construct[2].LeakageRef = 1; // description 2
        d.Construct[3].LeakageRef = 2; // description 3
        d.Construct[4].LeakageRef = -1;
        d.LeakageNr = 3;
        d.Leakage.resize(4);
        d.FasadeDataNr = 3;
        d.FasadeDataList.resize(4);
        d.FasadeDataList[1].Parts = {{1, 1, 1}};
        d.FasadeDataList[2].Parts = {{2, 1, 0.5f}, {3, 0, 0}};
        d.FasadeDataList[3].Parts = {{4, 1, 1}};
        d.CubeNr = 2;
        d.Cube.resize(3);
        d.Cube[1].FasadDataRef = {1, 2, 2, 3, 3, 1};
        d.Cube[2].FasadDataRef = {3, 3, 3, 3, 3, 3};
        return d;
    }
};

TEST_F(DrawingLists, DeletingAConstructionKeepsReferencesOnTheirItems) {
    QELArchFile d = drawing();
    ASSERT_TRUE(DeleteConstruction(d, 2));
    EXPECT_EQ(d.ConstructNr, 3);
    EXPECT_EQ(d.Construct[2].MyNr, 3); // moved down, keeps its number
    EXPECT_FLOAT_EQ(d.Construct[2].Uval, 3);
    // Type 2 used 2 (deleted: now the first construction) and 3 (now in slot 2); type 3 used 4.
    EXPECT_EQ(d.FasadeDataList[2].Parts[0].ConstructRef, 1);
    EXPECT_EQ(d.FasadeDataList[2].Parts[1].ConstructRef, 2);
    EXPECT_EQ(d.FasadeDataList[3].Parts[0].ConstructRef, 3);
    EXPECT_FLOAT_EQ(d.Construct[3].Uval, 4);
    EXPECT_EQ(d.FasadeDataList[1].Parts[0].ConstructRef, 1);
}

TEST_F(DrawingLists, DeletingALeakageDescriptionFallsBackToNone) {
    QELArchFile d = drawing();
    ASSERT_TRUE(DeleteLeakage(d, 2));
    EXPECT_EQ(d.LeakageNr, 2);
    EXPECT_EQ(d.Construct[1].LeakageRef, 0);  // description 1 stays
    EXPECT_EQ(d.Construct[2].LeakageRef, -1); // its description went: none
    EXPECT_EQ(d.Construct[3].LeakageRef, 1);  // description 3 is now 2
    EXPECT_EQ(d.Construct[4].LeakageRef, -1);
}

TEST_F(DrawingLists, DeletingAFacadeTypeRenumbersTheBodies) {
    QELArchFile d = drawing();
    ASSERT_TRUE(DeleteFacadeType(d, 2));
    EXPECT_EQ(d.FasadeDataNr, 2);
    // Roof and base name types; the facades' 2 and 3 mean "as facade 2 / 3" and stay.
    EXPECT_EQ(d.Cube[1].FasadDataRef, (std::array<std::int16_t, 6>{1, 2, 2, 3, 3, 1}));
    EXPECT_EQ(d.Cube[2].FasadDataRef, (std::array<std::int16_t, 6>{2, 3, 3, 3, 3, 2}));
    EXPECT_EQ(d.FasadeDataList[2].Parts[0].ConstructRef, 4); // the former type 3
}

TEST_F(DrawingLists, DeletionsThatDoNothing) {
    struct Case {
        const char *what;
        bool (*del)(QELArchFile &, int);
        int nr;
    };
    const std::vector<Case> cases{
        {"construction beyond the count", DeleteConstruction, 5},
        {"leakage beyond the count", DeleteLeakage, 4},
        {"facade type beyond the count", DeleteFacadeType, 4},
    };
    for (const Case &c : cases) {
        QELArchFile d = drawing();
        const QELArchFile before = d;
        EXPECT_FALSE(c.del(d, c.nr)) << c.what;
        EXPECT_EQ(d, before) << c.what;
    }
    QELArchFile one;
    one.ConstructNr = 1;
    EXPECT_FALSE(DeleteConstruction(one, 1)); // the only item stays
    EXPECT_THROW(DeleteConstruction(one, 0), vb::SubscriptOutOfRange);
}

TEST_F(DrawingLists, AddingAfterADeletionGivesAFreshItem) {
    QELArchFile d = drawing();
    d.Construct[3].Name = "kept";
    DeleteConstruction(d, 2);
    EXPECT_EQ(AddConstruction(d, programServices()), 4);
    EXPECT_EQ(d.Construct[4].MyNr, 4);
    EXPECT_FLOAT_EQ(d.Construct[4].Uval, 1); // initial values, not the old construction 4
    EXPECT_EQ(d.Construct[4].Name, languageText(76) + " (4)");
    EXPECT_EQ(d.Construct[2].Name, "kept");

    EXPECT_EQ(AddLeakage(d), 4);
    EXPECT_EQ(d.Leakage[4].Name, "Luftläckage beskrivning nr 4");
    EXPECT_FLOAT_EQ(d.Leakage[4].Data2, 0.2f);

    d.ConstructNr = QELArchFile::kLastListItem;
    EXPECT_EQ(AddConstruction(d, programServices()), 0);
    EXPECT_EQ(d.ConstructNr, QELArchFile::kLastListItem);
}

TEST_F(DrawingLists, NewFacadeTypeCopiesThePartsOfItsCategory) {
    QELArchFile d = drawing();
    d.FasadeDataList[2].MenuType = 1;
    EXPECT_EQ(AddFacadeType(d, 1, programServices()), 4);
    const FasadeData &t = d.FasadeDataList[4];
    EXPECT_EQ(t.Name, languageText(3531) + " 4");
    EXPECT_EQ(t.MenuType, 1);
    EXPECT_EQ(t.Parts, d.FasadeDataList[2].Parts);
    EXPECT_EQ(AddFacadeType(d, 3, programServices()), 5);
    EXPECT_EQ(d.FasadeDataList[5].Name, languageText(3529) + "(3) 5");
}

// Slot 0 is no entry; the count stops the names short of a longer list, and a count beyond the list (a
// damaged file) stops at its end.
TEST(DrawingListNames, EntriesOneToTheCountAsFarAsTheListReaches) {
    std::vector<LeakageData> list(4);
    const char *names[] = {"slot 0", "Tight", "Normal", "Leaky"};
    for (size_t i = 0; i < list.size(); ++i)
        list[i].Name = names[i];
    struct Case {
        int count;
        std::vector<std::string> expected;
    };
    const Case cases[] = {{0, {}},
                          {2, {"Tight", "Normal"}},
                          {3, {"Tight", "Normal", "Leaky"}},
                          {7, {"Tight", "Normal", "Leaky"}}};
    for (const Case &c : cases)
        EXPECT_EQ(entryNames(list, c.count), c.expected) << c.count;
}

} // namespace
