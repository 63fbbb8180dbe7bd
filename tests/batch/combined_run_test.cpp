/*
 * Checks how CombinedRun folds the results of a batch's cells into one result. Energies are
 * weighted by each time zone's share of the week and each area zone's share of the floor, while
 * between time zones the larger power is taken. In files, (t, 0) describes a time zone, (0, a) an
 * area zone, (0, 0) holds the total area and (t, a) names the cell's file; the result of a cell is
 * fetched through a callback given the same two numbers.
 */
#include "batch/combined_run.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

struct Texts final : UserTexts {
    std::string Strings(std::int16_t n) const override { return "<" + std::to_string(n) + ">"; }
};

// The tests write to files after layout is made and CombinedRun sees the change, so layout refers
// to files and does not copy it. Keep files declared first, as members are built in that order,
// and do not copy a Layout.
struct Layout {
    BoundedArray<BatchFileEntry, 0, 7, 0, 10> files;
    BatchLayout layout{1, 1, files};
};

ResultatRef cellResult(const Texts &texts, float energy, float power) {
    ResultatRef r = ResultatClass::create(texts);
    r->SetNew();
    r->LightPart().setEne(0, energy);
    r->LightPart().setEff(0, power);
    return r;
}

TEST(CombinedRun, TimeZonesAddEnergiesAndTakeTheLargerPower) {
    Texts texts;
    Layout l;
    // Worked out: 5/7 × 700 + 2/7 × 1400 = 500 + 400 = 900.
    l.layout.Qe_ZonAntalTime = 2;
    l.files(1, 0) = {.Filname = "", .TimeSort = 0, .Time = 5, .FileId = ""};
    l.files(2, 0) = {.Filname = "", .TimeSort = 0, .Time = 2, .FileId = ""};
    l.files(0, 1).TotArea = 750;
    const ResultatRef a = cellResult(texts, 700, 30), b = cellResult(texts, 1400, 50);
    CombinedRunResult out;
    std::string error;
    ASSERT_TRUE(CombinedRun(
        l.layout, [&](int t, int) { return t == 1 ? a.get() : b.get(); }, texts, out, error));
    EXPECT_NEAR(out.combined->LightPart().Ene(0), 5.0 / 7 * 700 + 2.0 / 7 * 1400, 1e-3);
    EXPECT_FLOAT_EQ(out.combined->LightPart().Eff(0), 50);
    EXPECT_FLOAT_EQ(out.Qe_Totalyta, 750);
}

TEST(CombinedRun, AreaZonesByShare) {
    Texts texts;
    Layout l;
    l.layout.Qe_ZonAntalArea = 2;
    l.files(0, 0).TotArea = 1000;
    l.files(0, 1) = {.Filname = "", .AreaSort = 0, .Area = 60, .FileId = ""};
    l.files(0, 2) = {.Filname = "", .AreaSort = 0, .Area = 40, .FileId = ""};
    const ResultatRef a = cellResult(texts, 100, 10), b = cellResult(texts, 200, 20);
    CombinedRunResult out;
    std::string error;
    // Per cent of 1000 m²: 60 gives 600 and 40 gives 400, the energy 60 + 80 = 140.
    ASSERT_TRUE(CombinedRun(
        l.layout, [&](int, int z) { return z == 1 ? a.get() : b.get(); }, texts, out, error));
    EXPECT_NEAR(out.combined->LightPart().Ene(0), 0.6 * 100 + 0.4 * 200, 1e-3);
    EXPECT_FLOAT_EQ(out.Qe_Totalyta, 1000);
    EXPECT_FLOAT_EQ(out.BatchResultValue[1], 600);
    EXPECT_FLOAT_EQ(out.BatchResultValue[2], 400);
    // Square metres: 300 and 700 of 1000.
    l.files(0, 1) = {.Filname = "", .AreaSort = 1, .Area = 300, .FileId = ""};
    l.files(0, 2) = {.Filname = "", .AreaSort = 1, .Area = 700, .FileId = ""};
    ASSERT_TRUE(CombinedRun(
        l.layout, [&](int, int z) { return z == 1 ? a.get() : b.get(); }, texts, out, error));
    EXPECT_NEAR(out.combined->LightPart().Ene(0), 0.3 * 100 + 0.7 * 200, 1e-3);
    // A cell without a result is named and nothing is combined.
    l.files(1, 2).Filname = "kontor.qel";
    EXPECT_FALSE(CombinedRun(
        l.layout, [&](int, int z) { return z == 1 ? a.get() : nullptr; }, texts, out, error));
    EXPECT_NE(error.find("kontor.qel"), std::string::npos);
}

} // namespace
