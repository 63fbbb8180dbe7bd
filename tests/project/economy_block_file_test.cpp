// The economy values and the reference record through the program's own save and read of a project file.
#include "economy/economy_values.h"
#include "project/default_projects.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "project_test_support.h"
#include "startup/open_project_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using namespace qel;
using qeltest::ProjectFileTest;

class EconomyBlockFile : public ProjectFileTest {};

// Every field distinct and not 0, so a field written into another's slot or not at all shows.
ReferenceRecord everyFieldSet() {
    ReferenceRecord r;
    r.RefCooling = 1;
    r.RefHeatEnergy = 81.25f;
    r.RefElectricalEnergy = 22.5f;
    r.RefCoolingEnergy = 3.75f;
    r.RefMantinence = 5000;
    r.RefHeatPrice = 0.55f;
    r.RefElectricalPrice = 1.05f;
    r.RefCoolingPrice = 0.7f;
    r.RefHeatCost = 44687;
    r.RefElectricalCost = 23625;
    r.RefCoolingCost = 2625;
    r.RefMantinencePrice = 0.25f;
    r.RefHeatAlteration = 1;
    r.RefElectricalAlteration = 2;
    r.RefCoolingAlteration = 3;
    r.RefMantinenceAlteration = 4;
    r.RefInterestRate = 6;
    r.RefLifeTime = 15;
    r.RefInvestment = 20000;
    r.RefRentfix = 1;
    r.RefPrisfix = 1;
    r.RefPeriodfix = 1;
    r.RefÖkningsfix = 1;
    r.RefKomentarstext = "Före";
    return r;
}

std::string fileBytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(EconomyBlockFile, TheReferenceRecordSurvivesSavingAndReading) {
    NewProject(0);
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
    v.Ökningsfix = 1;
    v.Rentfix = 1;
    v.Periodfix = 1;
    v.Komentarstext0 = "Värmepump";
    WriteEconomyValues(project(), v);
    WriteReferenceRecord(project(), everyFieldSet());
    const std::string file = path("economy.qel");
    project().Ps_AktuelProjectFile = file;
    ASSERT_TRUE(SaveProjectFile());

    NewProject(0);
    EXPECT_EQ(ReadReferenceRecord(project()).RefInvestment, 0) << "a new project has no reference";
    // The project open before the read has a reference object of its own.
    ReferenceRecord before;
    before.RefMantinence = 333;
    before.RefInvestment = 777;
    before.RefMantinencePrice = 9;
    before.RefHeatCost = 111;
    before.RefElectricalCost = 66;
    before.RefCoolingCost = 55;
    WriteReferenceRecord(project(), before);
    ASSERT_EQ(ReadProjectFile(file, 0), 1);
    ASSERT_EQ(projectGlobals().ProjectReadFailed, 0) << (warnings.empty() ? "" : warnings.back());
    EXPECT_EQ(ReadEconomyValues(project()), v);
    // The project file has no field for the investment and the maintenance price: they come back as a
    // new project has them, not as the project open before had them.
    ReferenceRecord expected = everyFieldSet();
    const ReferenceRecord fresh = ReadReferenceRecord(project());
    expected.RefInvestment = 0;
    expected.RefMantinencePrice = 0;
    EXPECT_EQ(fresh, expected);
    EXPECT_EQ(fresh.RefMantinence, 5000);
    EXPECT_EQ(fresh.RefHeatCost, 44687);
    EXPECT_EQ(fresh.RefCoolingCost, 2625);

    // Read and saved again, the file is the same.
    const std::string first = fileBytes(file);
    ASSERT_TRUE(SaveProjectFile());
    EXPECT_EQ(fileBytes(file), first);
}

} // namespace
