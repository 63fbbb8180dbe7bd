/*
 * Checks the table of favourite analyses: how a file text is sorted into nothing, package or file,
 * how entries are removed, added and reset, and how the table passes to and from the program
 * settings. The table tests start from lettered(), where name and file carry the same letter, so
 * an entry whose halves part shows at once. The count tells which places are in use; texts beyond
 * it stay as they were, and several tests rely on such leftovers.
 */
#include "batch/analysis_favourites.h"

#include "settings/program_settings.h"
#include "startup/program_settings_object.h"
#include "startup/program_state.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace qel;

TEST(AnalysisFavourites, KindsAndStandardCodes) {
    struct Case {
        const char *file;
        FavouriteKind kind;
        int standard;
    };
    // A leading ¤ makes a package even when no standard goes with it: ¤ska differs from ¤SKA in
    // case alone and gives -1. A single * is nothing but ** is a file, and so is ¤SBN after a
    // blank.
    const Case cases[] = {
        {"", FavouriteKind::Nothing, -1},     {"*", FavouriteKind::Nothing, -1},
        {"¤SBN", FavouriteKind::Package, 0},  {"¤SKA", FavouriteKind::Package, 3},
        {"¤SSA", FavouriteKind::Package, 5},  {"¤Värmepumpar", FavouriteKind::Package, 6},
        {"¤ska", FavouriteKind::Package, -1}, {"¤XYZ", FavouriteKind::Package, -1},
        {"SKA", FavouriteKind::File, -1},     {"/home/a/b.tot", FavouriteKind::File, -1},
        {"**", FavouriteKind::File, -1},      {" ¤SBN", FavouriteKind::File, -1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(KindOfFavourite(c.file), c.kind) << c.file;
        EXPECT_EQ(StandardPackageOf(c.file), c.standard) << c.file;
    }
}

// lettered(3) holds A with a.tot, B with b.tot and C with c.tot; the letters run out after n = 26.
FavouriteTable lettered(int n) {
    FavouriteTable t;
    t.count = n;
    for (int i = 0; i < n; ++i) {
        t.names[static_cast<std::size_t>(i)] = std::string(1, static_cast<char>('A' + i));
        t.files[static_cast<std::size_t>(i)] = std::string(1, static_cast<char>('a' + i)) + ".tot";
    }
    return t;
}

TEST(AnalysisFavourites, RemoveMovesTheLaterOnesUpAndKeepsTheLast) {
    FavouriteTable t = lettered(3);
    ASSERT_TRUE(RemoveFavourite(t, 0));
    EXPECT_EQ(t.count, 2);
    EXPECT_EQ(t.names[0] + t.names[1], "BC");
    EXPECT_EQ(t.files[0] + t.files[1], "b.totc.tot");
    // Place 1 is now the last in use, so nothing moves up and B stays at place 0.
    ASSERT_TRUE(RemoveFavourite(t, 1));
    EXPECT_EQ(t.count, 1);
    EXPECT_EQ(t.names[0], "B");
    // The last one stays; places outside the table change nothing.
    EXPECT_FALSE(RemoveFavourite(t, 0));
    EXPECT_FALSE(RemoveFavourite(t, 1));
    EXPECT_FALSE(RemoveFavourite(t, -1));
    EXPECT_EQ(t.count, 1);
}

TEST(AnalysisFavourites, AddNamesTheNewOneAndStopsAtTheLimit) {
    FavouriteTable t = lettered(3);
    ASSERT_TRUE(RemoveFavourite(t, 0)); // place 2 still holds "C", "c.tot"
    ASSERT_TRUE(AddFavourite(t));
    EXPECT_EQ(t.count, 3);
    EXPECT_EQ(t.names[2], "Ny favorit");
    // Adding writes the name but not the file, so the text left at that place shows through.
    EXPECT_EQ(t.files[2], "c.tot");
    // Sets the count to 255 without filling the places: one more add reaches the limit, the next
    // is refused.
    t.count = kMostFavourites - 1;
    ASSERT_TRUE(AddFavourite(t));
    EXPECT_EQ(t.count, 256);
    EXPECT_FALSE(AddFavourite(t));
    EXPECT_EQ(t.count, 256);
}

TEST(AnalysisFavourites, ResetGivesTheSevenStandardsAndLeavesTheRest) {
    FavouriteTable t = lettered(9);
    ResetFavourites(t);
    EXPECT_EQ(t.count, 7);
    EXPECT_EQ(t.names[0], "Standardanalys nybyggda bostäder");
    EXPECT_EQ(t.files[3], "¤SKA");
    EXPECT_EQ(t.names[6], "5 Bergvärmepumpar");
    EXPECT_EQ(t.files[6], "¤Värmepumpar");
    EXPECT_EQ(t.names[7] + t.names[8], "HI");
}

TEST(AnalysisFavourites, TheSettingsCountIsHeldToTheTable) {
    // Declared before the settings built on it, so it is destroyed after them.
    ScopedProgramState state;
    ProgramSettings s(qel::settingsContextOf(qel::state()));
    struct Case {
        std::int16_t stored;
        int read;
    };
    // The stored count is held to 0..256 when read: -3 gives 0 and 300 gives 256.
    const Case cases[] = {{7, 7}, {0, 0}, {-3, 0}, {256, 256}, {300, 256}};
    for (const Case &c : cases) {
        s.TotalAnalys_Fav_Ant = c.stored;
        EXPECT_EQ(FavouritesOf(s).count, c.read) << c.stored;
    }
    FavouriteTable t = lettered(2);
    // Place 5 lies beyond the two entries stored next, so its text must survive.
    s.TotalAnalys_Fav_Name(5) = "kvar";
    StoreFavourites(t, s);
    EXPECT_EQ(s.TotalAnalys_Fav_Ant, 2);
    EXPECT_EQ(s.TotalAnalys_Fav_Name(1), "B");
    EXPECT_EQ(s.TotalAnalys_Fav_File(0), "a.tot");
    EXPECT_EQ(s.TotalAnalys_Fav_Name(5), "kvar");
    const FavouriteTable back = FavouritesOf(s);
    EXPECT_EQ(back.count, 2);
    EXPECT_EQ(back.names[0] + back.names[1], "AB");
}

} // namespace
