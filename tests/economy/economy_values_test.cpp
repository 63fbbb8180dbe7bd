// The economy values and the reference record on the project's economy block, through a saved file.
#include "economy/economy_values.h"

#include "project/project_document.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace qel;

// Locks are set one at a time through member pointers: with all of them at 1, two swapped slots
// would look the same.
TEST(EconomyValues, LocksGoToTheBlocksLockSlots) {
    struct Case {
        std::int16_t ReferenceRecord::*lock;
        std::int16_t Project::*slot;
    };
    // RefLock1 interest, 2 prices, 3 period, 4 changes: the file's order 2, 4, 1, 3 is then that of
    // the current object's locks (prices, changes, interest, period).
    const Case cases[] = {{&ReferenceRecord::RefRentfix, &Project::RefLock1},
                          {&ReferenceRecord::RefPrisfix, &Project::RefLock2},
                          {&ReferenceRecord::RefPeriodfix, &Project::RefLock3},
                          {&ReferenceRecord::RefÖkningsfix, &Project::RefLock4}};
    for (const Case &c : cases) {
        ReferenceRecord r;
        r.*c.lock = 1;
        Project p;
        WriteReferenceRecord(p, r);
        // A sum of 1 together with the check of the expected slot shows that no other lock was
        // touched.
        const int set = p.RefLock1 + p.RefLock2 + p.RefLock3 + p.RefLock4;
        EXPECT_EQ(set, 1);
        EXPECT_EQ(p.*c.slot, 1);
        // Reading back compares the whole record, so reader and writer must agree on the slot and
        // the remaining fields must stay at their defaults.
        EXPECT_EQ(ReadReferenceRecord(p), r);
    }
}

// The figures differ from one another so that two swapped fields would show. The negative price
// change and the letter ä in the text must survive the file too.
EconomyValues someValues() {
    EconomyValues v;
    v.EnergyCost0 = 0.61f;
    v.EnergyCost1 = 1.12f;
    v.EnergyCost2 = 0.93f;
    v.Energiprisökning0 = 1.5f;
    v.Energiprisökning1 = 2.5f;
    v.Energiprisökning2 = -1;
    v.Energiprisökning3 = 3;
    v.Kostnadt = 1200;
    v.InvestCost = 35000;
    v.Kalkylränta = 4.5f;
    v.Kalkylperiod = 12.5f;
    v.Prisfix = 1;
    v.Ökningsfix = 0;
    v.Rentfix = 1;
    v.Periodfix = 0;
    v.Komentarstext0 = "Värmepump";
    return v;
}

// The yearly costs, the investment and the maintenance price keep their defaults here; the last
// test covers them one by one. The price and period locks are the opposite of those in
// someValues(), so mixing up the two objects would show there.
ReferenceRecord someRecord() {
    ReferenceRecord r;
    r.RefCooling = 1;
    r.RefHeatEnergy = 81.25f;
    r.RefElectricalEnergy = 22.5f;
    r.RefCoolingEnergy = 3.75f;
    r.RefHeatPrice = 0.55f;
    r.RefElectricalPrice = 1.05f;
    r.RefCoolingPrice = 0.7f;
    r.RefHeatAlteration = 1;
    r.RefElectricalAlteration = 2;
    r.RefCoolingAlteration = 3;
    r.RefMantinenceAlteration = 4;
    r.RefInterestRate = 6;
    r.RefLifeTime = 15;
    r.RefRentfix = 1;
    r.RefPrisfix = 0;
    r.RefPeriodfix = 1;
    r.RefÖkningsfix = 0;
    r.RefKomentarstext = "Före";
    return r;
}

// First checks the block in memory, then writes it to a file and reads it into another document,
// so an error in the slots can be told from one in the file format.
TEST(EconomyValues, SurviveASavedProjectFile) {
    ScopedProgramState state;
    qeltest::TempDir dir;
    ProjectDocument doc;
    WriteEconomyValues(*doc.model, someValues());
    WriteReferenceRecord(*doc.model, someRecord());
    // The block's own names hold the current object's figures.
    EXPECT_EQ(doc.model->InterestRate, 4.5f);
    // The numbered slots run heat, electricity, cooling, maintenance, so index 2 is the cooling
    // change of -1.
    EXPECT_EQ(doc.model->EnergyPriceIncrease2, -1);
    EXPECT_EQ(doc.model->EkonomiKomentar, "Värmepump");
    EXPECT_EQ(doc.model->RefEnergy0, 81.25f);
    EXPECT_EQ(doc.model->RefEnergyCost2, 0.7f);
    EXPECT_EQ(doc.model->RefPriceIncrease3, 4);
    EXPECT_EQ(doc.model->RefKalkylperiod, 15);
    EXPECT_EQ(doc.model->RefFlag, 1);

    const std::string file = (dir / "economy.qel").string();
    {
        // The stream lives in its own block so that it is flushed and closed before the file is
        // read; binary mode keeps the bytes from being changed on the way out.
        std::ofstream out(file, std::ios::binary);
        out << ProjectFileBytes(doc.parts(), file);
    }
    // A fresh document supplies the starting parts, so figures found afterwards cannot come from
    // doc.
    ProjectDocument start;
    ReadContext ctx{.host = projectFileHost()};
    ctx.ProjectsFolder = popt().GetAdress().Project().Dir;
    ctx.ProjectPath = file;
    const std::unique_ptr<ProjectDocument> back = ReadProjectDocument(file, start.parts(), ctx);
    // A null result has to stop the test, because the lines below dereference it.
    ASSERT_TRUE(back);
    // Equality is exact for the floats too, so the file must keep full single precision: 0.61f has
    // to return as the same value.
    EXPECT_EQ(ReadEconomyValues(*back->model), someValues());
    EXPECT_EQ(ReadReferenceRecord(*back->model), someRecord());
}

TEST(EconomyValues, CostsInvestmentAndMaintenancePriceGoToTheBlocksSlots) {
    struct Case {
        float ReferenceRecord::*field;
        float Project::*slot;
    };
    // The four yearly costs are the reference panel's cost rows heat, electricity, cooling, maintenance.
    const Case cases[] = {{&ReferenceRecord::RefHeatCost, &Project::RefKostnad0},
                          {&ReferenceRecord::RefElectricalCost, &Project::RefKostnad1},
                          {&ReferenceRecord::RefCoolingCost, &Project::RefKostnad2},
                          {&ReferenceRecord::RefMantinence, &Project::RefKostnad3},
                          {&ReferenceRecord::RefInvestment, &Project::RefValue},
                          {&ReferenceRecord::RefMantinencePrice, &Project::RefEnergyCostSpare}};
    // Again one field at a time; 4321 is a whole number that a float holds exactly, so it can be
    // compared without tolerance.
    for (const Case &c : cases) {
        ReferenceRecord r;
        r.*c.field = 4321;
        Project p;
        WriteReferenceRecord(p, r);
        EXPECT_EQ(p.*c.slot, 4321);
        // The maintenance price has a slot of its own, RefEnergyCostSpare, and must not spill into
        // the seven-element RefSpare array.
        EXPECT_EQ(p.RefSpare, (std::array<float, 7>{})) << "nothing goes to the spare Singles";
        EXPECT_EQ(ReadReferenceRecord(p), r);
    }
}

} // namespace
