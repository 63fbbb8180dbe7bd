// The project reader's call: the loaded model is calculated with the floor area of the project being read.
#include "hotwater/hot_water_globals.h"
#include "project/project_model.h"
#include "startup/program_state.h"

#include "hot_water_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

TEST(HotWaterProjectLoad, LoadedModelIsCalculatedWithTheProjectsFloorArea) {
    ScopedProgramState scoped;
    hotWaterGlobals().climate = hotwatertest::evenClimate();
    hotWaterGlobals().climateFromRun = true;
    HotWater_Class stored;
    stored.SetStartupDefaults();
    plat::BinaryWriter w;
    stored.store(w);

    Project p;
    p.Qe_Totalyta = 1000;
    p.BuildingInfo(0) = 2;

    // Without the floor area the per-m² tables stay empty until something recalculates.
    HotWater_Class bare;
    plat::BinaryReader r0(w.bytes());
    bare.load(r0, 201301, oldHotWaterInputs(p));
    EXPECT_EQ(bare.Annly_AveragePower, 0);

    HotWater_Class loaded;
    plat::BinaryReader r(w.bytes());
    LoadProjectHotWater(loaded, r, 201301, p, &hotWaterClimate(hotWaterGlobals()), programServices());
    EXPECT_GT(loaded.Annly_AveragePower, 0);
    EXPECT_GT(loaded.HeatToHouse(1, 1, 0), 0);
    // The same as the dialog's recalculation with that floor area.
    HotWater_Class again = loaded;
    again.Calc(hotWaterSurroundings(p, &hotWaterClimate(hotWaterGlobals()), programServices()));
    EXPECT_FLOAT_EQ(loaded.Annly_AveragePower, again.Annly_AveragePower);
    EXPECT_FLOAT_EQ(loaded.HeatToHouse(1, 2, 10), again.HeatToHouse(1, 2, 10));
}

TEST(HotWaterProjectLoad, OldestFilesTakeTheSimpleModelOfTheProjectBeingRead) {
    ScopedProgramState scoped;
    Project p;
    p.Qe_Totalyta = 1500;
    p.QVV.Eff(0) = 10;
    p.QVV.Ene(0) = 30;
    p.QVV.Ene(2) = 17.5f;
    p.QVV.TempKallvatten = 10;
    p.QVV.TempVarmvatten = 55;
    HotWater_Class h;
    plat::BinaryReader none(std::string{});
    LoadProjectHotWater(h, none, 200901, p, &hotWaterClimate(hotWaterGlobals()), programServices());
    EXPECT_FLOAT_EQ(h.DimEffekt, 15);
    EXPECT_NEAR(h.PartNightTime, 58.333, 1E-3);
    EXPECT_EQ(h.Menu, 1);
}

} // namespace
