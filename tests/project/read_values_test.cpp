// What a project file holds that no quantity can take: a value that is not a number is not taken (the
// field keeps the value it had) and a value outside its range is kept as read; both are named, with the
// value found, in one message when the file opens.
#include "hotwater/hot_water_class.h"
#include "loads/shema.h"
#include "loads/shema_grupp.h"
#include "project/arch_file.h"
#include "project/default_projects.h"
#include "project/external_building_part.h"
#include "project/input_ranges.h"
#include "project/project_files.h"
#include "project_test_support.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/global_objects.h"
#include "startup/heat_supply_state.h"
#include "startup/open_project_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

namespace {

using namespace qel;
using qeltest::ProjectFileTest;

class ReadValues : public ProjectFileTest {
protected:
    void SetUp() override {
        ProjectFileTest::SetUp();
        qeltest::setLanguageText(2741, "NOT A NUMBER:");
        qeltest::setLanguageText(2742, "OUT OF RANGE:");
    }

    // The built-in project with one change, saved by the program's own writer and read back into a new
    // project. The message of the read, or "" when there was none.
    std::string saveChangedAndRead(const std::function<void()> &change, std::int16_t kind = 0) {
        NewProject(kind);
        change();
        const std::string file = path("hostile.qel");
        project().Ps_AktuelProjectFile = file;
        EXPECT_TRUE(SaveProjectFile());
        NewProject(kind);
        messages.clear();
        questions.clear();
        EXPECT_EQ(ReadProjectFile(file, 0), 1);
        EXPECT_EQ(projectGlobals().ProjectReadFailed, 0) << (warnings.empty() ? "" : warnings.back());
        std::string found;
        for (const std::string &m : messages)
            if (m.find("NOT A NUMBER:") != std::string::npos ||
                m.find("OUT OF RANGE:") != std::string::npos) {
                EXPECT_TRUE(found.empty()) << "one message";
                found = m;
            }
        return found;
    }
};

// The lighting schedule of room type 1 on weekdays, with two switch points.
Shema &lighting() {
    Shema &s = *popt().GS().LShema(1, 1, 1, 1);
    s.Ntal = 2;
    s.Mat(0, 0) = 0;
    s.Mat(0, 1) = 0;
    s.Mat(1, 0) = 480;
    s.Mat(1, 1) = 10;
    s.Mat(2, 0) = 1080;
    s.Mat(2, 1) = 0;
    s.Mat(3, 0) = 1440;
    return s;
}

TEST_F(ReadValues, HotWaterTemperatureThatIsNoNumberOpensAndIsNamed) {
    // Such a file crashed the read; the writer saves it without a word. The hot-water record is read into
    // a fresh object, so the field keeps that one's value: "not given".
    const float standard = HotWater_Class().SommerTemp;
    const std::string text =
        saveChangedAndRead([] { HotWaterData().SommerTemp = std::numeric_limits<float>::quiet_NaN(); });
    EXPECT_EQ(text.rfind("NOT A NUMBER:", 0), 0u) << text;
    EXPECT_NE(text.find("\nSommerTemp = NaN"), std::string::npos) << text;
    EXPECT_EQ(HotWaterData().SommerTemp, standard);
}

TEST_F(ReadValues, ValuesThatAreNoNumbersAreNotTaken) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        std::function<float &()> field;
        float value;
        std::string named;
        float HotWater_Class::*hotWater = nullptr; // read into a fresh record: keeps that one's value
    };
    const Case cases[] = {
        {[]() -> float & { return project().Qe_Totalyta; }, nan, "Qe_Totalyta = NaN"},
        {[]() -> float & { return project().Qe_Leaking; }, inf, "Qe_Leaking = inf"},
        {[]() -> float & { return project().Lv_Load(1, 1, 1, 1, 1); }, -inf, "Lv_Load(1, 1, 1, 1, 1) = -inf"},
        {[]() -> float & { return project().Qe_Verkningsgrad(1); }, nan, "Qe_Verkningsgrad(1) = NaN"},
        {[]() -> float & { return project().PersonHeat; }, nan, "PersonHeat = NaN"},
        {[]() -> float & { return project().QVV.HotWaterFord; }, inf, "QVV.HotWaterFord = inf"},
        {[]() -> float & { return project().BuildingDialogValue; }, nan, "BuildingDialogValue = NaN"},
        {[]() -> float & { return HotWaterData().WinterTemp; }, -inf, "WinterTemp = -inf",
         &HotWater_Class::WinterTemp},
        {[]() -> float & { return HotWaterData().HotWatertemp; }, nan, "HotWatertemp = NaN",
         &HotWater_Class::HotWatertemp},
    };
    for (const Case &c : cases) {
        NewProject(0);
        const float standard = c.hotWater != nullptr ? HotWater_Class().*c.hotWater : c.field();
        const std::string text = saveChangedAndRead([&] { c.field() = c.value; });
        EXPECT_NE(text.find("\n" + c.named), std::string::npos) << c.named << " not in: " << text;
        // Named once: not again by the value the field kept.
        const std::string label = "\n" + c.named.substr(0, c.named.find(" = ")) + " =";
        EXPECT_EQ(text.find(label), text.rfind(label)) << c.named << " twice in: " << text;
        EXPECT_EQ(c.field(), standard) << c.named;
    }
}

TEST_F(ReadValues, ScheduleNumbersThatAreNoNumbersAreNotTaken) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::string text = saveChangedAndRead([&] {
        lighting().Mat(1, 1) = nan;
        popt().GS().LShema(1, 0, 1, 1)->VagHel = std::numeric_limits<float>::infinity();
    });
    EXPECT_NE(text.find("\nLShema(1, 1, 1, 1).Mat(1, 1) = NaN"), std::string::npos) << text;
    EXPECT_NE(text.find("\nLShema(1, 0, 1, 1).VagHel = inf"), std::string::npos) << text;
    EXPECT_EQ(popt().GS().LShema(1, 1, 1, 1)->Mat(1, 1), Shema().Mat(1, 1));
    EXPECT_EQ(popt().GS().LShema(1, 0, 1, 1)->VagHel, Shema().VagHel);
}

TEST_F(ReadValues, ControlledAreaNumbersThatAreNoNumbersAreNotTaken) {
    const std::string text = saveChangedAndRead(
        [] { projectObjects().ControlledAreas.Uval[2] = std::numeric_limits<float>::quiet_NaN(); });
    EXPECT_NE(text.find("\nControlledAreas.Uval(2) = NaN"), std::string::npos) << text;
    EXPECT_EQ(projectObjects().ControlledAreas.Uval[2], ExternalBuildingPart().Uval[2]);
}

TEST_F(ReadValues, AZeroFloorAreaWithFlowsForTheWholeBuildingOpens) {
    // The flows typed for the whole building are kept per m² of floor; without an area they stand as
    // stored, where made from 1 m² they were values a thousand times too large.
    float stored = 0;
    const std::string text = saveChangedAndRead([&] {
        Project &p = project();
        p.Qe_FlowExcSort(1, 1) = 3; // l/s for the whole building
        p.Qe_FlowExcData(1, 1) = "600";
        stored = p.Qe_SupplyAirFlow_Max(1);
        p.Qe_Totalyta = 0;
    });
    EXPECT_NE(text.find("\nQe_Totalyta = 0 "), std::string::npos) << text;
    EXPECT_EQ(project().Qe_Totalyta, 0);
    EXPECT_EQ(project().Qe_SupplyAirFlow_Max(1), stored);
}

TEST_F(ReadValues, DrawingTemplatesNameTheirValuesAsProjectFilesDo) {
    NewProject(0);
    const float standard = project().Qe_Leaking;
    project().Qe_Leaking = std::numeric_limits<float>::quiet_NaN();
    project().Qe_ExtraEl(0).Effekt = -40;
    project().Qe_Antal_ExtraEl = 1;
    project().Qe_Totalyta = 0; // was made 1 m²
    const std::string file = path("template.mall");
    project().Ps_AktuelProjectFile = file;
    ASSERT_TRUE(ArchSaveFile());
    NewProject(0);
    messages.clear();
    EXPECT_EQ(ArchLoadTemplate(file), 1);
    EXPECT_EQ(projectGlobals().ProjectReadFailed, 0);
    ASSERT_FALSE(messages.empty());
    const std::string &text = messages.back();
    EXPECT_NE(text.find("NOT A NUMBER:\nQe_Leaking = NaN"), std::string::npos) << text;
    EXPECT_NE(text.find("\nQe_ExtraEl(0).Effekt = -40 "), std::string::npos) << text;
    EXPECT_EQ(project().Qe_Leaking, standard);
    EXPECT_EQ(project().Qe_ExtraEl(0).Effekt, -40);
    EXPECT_NE(text.find("\nQe_Totalyta = 0 "), std::string::npos) << text;
    EXPECT_EQ(project().Qe_Totalyta, 0);
}

TEST_F(ReadValues, NumbersOfTheEmbeddedRecordsThatAreNoNumbersAreNotTaken) {
    const struct {
        const char *line;
        std::function<float &()> field;
    } cases[] = {
        {"\nShadingWindow.SFT(1, 2, -30) = NaN",
         []() -> float & { return projectObjects().ShadingWindow.SFT(1, 2, -30); }},
        {"\nShadingCollector.Part(0).AngleHigh = NaN",
         []() -> float & { return projectObjects().ShadingCollector.Part[0].AngleHigh; }},
        {"\nUmData.LegacyUm = NaN", []() -> float & { return projectObjects().UmData.LegacyUm; }},
        {"\nHeatSupply.Unit(1).MaxPower = NaN",
         []() -> float & { return heat::HeatSupply().Unit(1)->MaxPower; }},
        {"\nCurrentTotalAnalys.PrisEl = NaN",
         []() -> float & { return projectObjects().CurrentTotalAnalys.PrisEl; }},
        // The building drawing's block
        {"\nArchFile.Lot_Length = NaN", []() -> float & { return projectObjects().ArchFile.Lot_Length; }},
        {"\nArchFile.Rev.WallArea = NaN", []() -> float & { return projectObjects().ArchFile.Rev.WallArea; }},
        {"\nArchFile.Rev.Fasade(2).WindowUval = NaN",
         []() -> float & { return projectObjects().ArchFile.Rev.Fasade[2].WindowUval; }},
    };
    for (const auto &c : cases) {
        const std::string text =
            saveChangedAndRead([&] { c.field() = std::numeric_limits<float>::quiet_NaN(); });
        EXPECT_NE(text.find(c.line), std::string::npos) << c.line << " not in: " << text;
        EXPECT_TRUE(std::isfinite(c.field())) << c.line;
    }
}

TEST_F(ReadValues, ValuesOutsideTheirRangeAreKeptAndNamed) {
    struct Case {
        std::function<float &()> field;
        float value;
        std::string named;
    };
    const Case cases[] = {
        {[]() -> float & { return project().Qe_Totalyta; }, 0, "Qe_Totalyta = 0"}, // was read as 1 m²
        {[]() -> float & { return project().Qe_Totalyta; }, -100, "Qe_Totalyta = -100"},
        {[]() -> float & { return project().Qe_Leaking; }, -2, "Qe_Leaking = -2"},
        {[]() -> float & { return project().Qe_Wall(0, 2); }, -0.5f, "Qe_Wall(0, 2) = -0.5"},
        {[]() -> float & { return project().Qe_Wall(1, 0); }, -10, "Qe_Wall(1, 0) = -10"},
        {[]() -> float & { return project().Qe_Verkningsgrad(1); }, 150, "Qe_Verkningsgrad(1) = 150"},
        {[]() -> float & { return project().Qe_Verkningsgrad(1); }, -50, "Qe_Verkningsgrad(1) = -50"},
        {[]() -> float & { return project().Qe_Window(0, 1); }, 5, "Qe_Window(0, 1) = 5"},
        {[]() -> float & { return project().Lv_Load(1, 1, 1, 1, 1); }, -5, "Lv_Load(1, 1, 1, 1, 1) = -5"},
        {[]() -> float & { return lighting().Mat(2, 0); }, 1800, "LShema(1, 1, 1, 1).Mat(2, 0) = 1800"},
        {[]() -> float & { return lighting().Mat(1, 0); }, -600, "LShema(1, 1, 1, 1).Mat(1, 0) = -600"},
        {[]() -> float & { return lighting().Mat(2, 0); }, 300, "LShema(1, 1, 1, 1).Mat(2, 0) = 300"},
        {[]() -> float & { return lighting().Mat(1, 1); }, -5, "LShema(1, 1, 1, 1).Mat(1, 1) = -5"},
        // The hot-water calculation of the read holds the limits to the climate's classes (±49 °C); the
        // project keeps them as read.
        {[]() -> float & { return HotWaterData().SommerTemp; }, 100, "SommerTemp = 100"},
        {[]() -> float & { return HotWaterData().WinterTemp; }, -1e30f, "WinterTemp = -1e+30"},
    };
    for (const Case &c : cases) {
        const std::string text = saveChangedAndRead([&] { c.field() = c.value; });
        EXPECT_EQ(text.rfind("OUT OF RANGE:", 0), 0u) << text;
        EXPECT_NE(text.find("\n" + c.named + " "), std::string::npos) << c.named << " not in: " << text;
        if (c.named.rfind("LShema", 0) != 0) {
            EXPECT_EQ(c.field(), c.value) << c.named;
        }
    }
}

// A second leakage value below the first is asked about on opening as the building dialog asks, all in
// the user's language.
TEST_F(ReadValues, ASecondLeakageBelowTheFirstIsAskedAboutInTheUsersLanguage) {
    qeltest::setLanguageText(388, "Det andra läckagevärdet är lägre än det första.");
    qeltest::setLanguageText(7543, "Ska det andra värdet behållas?");
    qeltest::setLanguageText(7544, "Luftläckage");
    const std::string text = saveChangedAndRead([] {
        project().Qe_Leaking = 5;
        project().Qe_Leaking2 = 1;
    });
    EXPECT_EQ(text, "");
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].first,
              "Det andra läckagevärdet är lägre än det första.\r\nSka det andra värdet behållas?");
    EXPECT_EQ(questions[0].second, "Luftläckage");
    EXPECT_EQ(project().Qe_Leaking2, 1); // answered yes: kept
}

// Limits of the hot water's summer and winter that cross (each within its range) are named by the two the
// user sets, each once, not by the shares of the year the read works out of them.
TEST_F(ReadValues, CrossedHotWaterLimitsNameTheLimitsNotTheSharesWorkedOutOfThem) {
    struct Case {
        float summer;
        float winter;
    };
    for (const Case c : {Case{-60, 0}, Case{14, 60}, Case{5, 5.5f}}) {
        SCOPED_TRACE(std::to_string(c.summer) + " / " + std::to_string(c.winter));
        const std::string text = saveChangedAndRead([&] {
            HotWaterData().SommerTemp = c.summer;
            HotWaterData().WinterTemp = c.winter;
        });
        EXPECT_EQ(text.rfind("OUT OF RANGE:", 0), 0u) << text;
        for (const std::string named : {"\nSommerTemp = ", "\nWinterTemp = "}) {
            EXPECT_NE(text.find(named), std::string::npos) << text;
            EXPECT_EQ(text.find(named), text.rfind(named)) << text;
        }
        EXPECT_EQ(text.find("Andel"), std::string::npos) << text;
        EXPECT_EQ(text.find("SommerPart"), std::string::npos) << text;
        EXPECT_EQ(text.find("WinterPart"), std::string::npos) << text;
    }
    // Limits in order, equal ones too, open without a word.
    for (const Case c : {Case{14, 0}, Case{5, 5}, Case{30, -20}})
        EXPECT_EQ(saveChangedAndRead([&] {
                      HotWaterData().SommerTemp = c.summer;
                      HotWaterData().WinterTemp = c.winter;
                  }),
                  "");
}

// A flow the reader works out of the text the user typed is named by that text's field and what it holds,
// the flow beside it.
TEST_F(ReadValues, AFlowWorkedOutOfItsTextIsNamedByTheTextTyped) {
    struct Case {
        int entry; // of the flow texts
        const char *flow;
    };
    const Case cases[] = {{1, "Qe_SupplyAirFlow_Max(1)"}, {2, "Qe_MinFlow(1, 0)"}, {3, "Qe_HygienFlow(1, 1)"}};
    for (const Case &c : cases) {
        const std::string text = saveChangedAndRead([&] { project().Qe_FlowExcData(1, c.entry) = "1e12"; }, 1);
        const std::string set = "Qe_FlowExcData(1, " + std::to_string(c.entry) + ")";
        EXPECT_NE(text.find("\n" + set + " = \"1e12\": " + c.flow + " = 1e+"), std::string::npos)
            << set << " not in: " << text;
        EXPECT_EQ(text.find(std::string("\n") + c.flow), std::string::npos) << text;
    }
}

TEST_F(ReadValues, BuiltInProjectsOpenWithoutAMessage) {
    for (std::int16_t kind = 0; kind <= 3; ++kind)
        EXPECT_EQ(saveChangedAndRead([] {}, kind), "") << kind;
}

} // namespace

namespace {

// A text longer than a project file's text field holds fails the save (the file on disk stays as it was)
// with a message that names the text and its characters; the text stays in the project to be shortened.
TEST_F(ReadValues, ASaveOfATextLongerThanAFileHoldsNamesItAndKeepsTheOldFile) {
    NewProject(0);
    const std::string file = path("long.qel");
    project().Ps_AktuelProjectFile = file;
    ASSERT_TRUE(SaveProjectFile());
    const std::uintmax_t before = std::filesystem::file_size(file);
    project().Ps_Typename(1) = std::string(40000, 'x');
    warnings.clear();
    EXPECT_FALSE(SaveProjectFile());
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.back().find("\nPs_Typename(1) = 40000 "), std::string::npos) << warnings.back();
    EXPECT_EQ(std::filesystem::file_size(file), before);
    EXPECT_EQ(project().Ps_Typename(1).size(), 40000u);
}

} // namespace
