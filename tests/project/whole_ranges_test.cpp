// The whole numbers of a project held to their choice lists, switches and counts: a value of the list is
// taken without a word, one past either end is named with the list's range, on opening as by the run's
// check.
#include "engine/input_range_check.h"
#include "engine/run_fixture.h"
#include "project/default_projects.h"
#include "project/input_ranges.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "project_test_support.h"
#include "startup/open_project_files.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace qel;

struct WholeCase {
    const char *label; // as the messages name the field
    std::function<std::int16_t &(Project &)> field;
    int inside; // a value of the list within it
    int low;    // the list's ends, taken
    int high;
    const char *range; // as the message gives it
};

// The lists as the windows and the file's description give them.
const WholeCase kCases[] = {
    // No system, then the five system types.
    {"Qe_Systemval(2)", [](Project &p) -> std::int16_t & { return p.Qe_Systemval(2); }, 3, 0, 5, "[0, 5]"},
    // The flow units: l/s m² first, cfm/ft² last, % of the reference flow between.
    {"Qe_FlowExcSort(1, 4)", [](Project &p) -> std::int16_t & { return p.Qe_FlowExcSort(1, 4); }, 9, 0, 11,
     "[0, 11]"},
    // The night cooling's six start choices.
    {"NightCoolStartMode", [](Project &p) -> std::int16_t & { return p.NightCoolStartMode; }, 3, 0, 5,
     "[0, 5]"},
    // Dwelling, office, other.
    {"QVV.HotWaterBuildingType", [](Project &p) -> std::int16_t & { return p.QVV.HotWaterBuildingType; }, 1,
     0, 2, "[0, 2]"},
    // The climate's design temperature, an own one or an own lowest one-hour temperature; the program's or an
    // own ventilation-air temperature.
    {"DimDUTChoice", [](Project &p) -> std::int16_t & { return p.DimDUTChoice; }, 1, 0, 2, "[0, 2]"},
    {"DimEUTChoice", [](Project &p) -> std::int16_t & { return p.DimEUTChoice; }, 0, 0, 1, "[0, 1]"},
    // Seven gains counted or not, one bit each, with 256 on top once the design-power window set them: 0
    // never set, 256 nothing counted, 256 + 127 = 383 all seven.
    {"DimFreeEffChoice", [](Project &p) -> std::int16_t & { return p.DimFreeEffChoice; }, 256 + 0b1011, 0,
     383, "[0, 383]"},
    // The facades' heaviness: light, medium, heavy; -1 is taken as it was before.
    {"Pv_SimpVal", [](Project &p) -> std::int16_t & { return p.Pv_SimpVal; }, 1, -1, 2, "[-1, 2]"},
    // The night's flow: 1 as by day, 2 only the low flow at night; -1 and 0 are taken as they were before.
    {"Pv_BrytPunkt(2)", [](Project &p) -> std::int16_t & { return p.Pv_BrytPunkt(2); }, 1, -1, 2, "[-1, 2]"},
    // The fan curve's kinds: an own exponent, then 2, 2.5 and 3.0 (a system without losses).
    {"Qe_SFP_ExponentType(2)", [](Project &p) -> std::int16_t & { return p.Qe_SFP_ExponentType(2); }, 2, 0, 3,
     "[0, 3]"},
    // "Not given" and eleven building types.
    {"BuildingInfo(0)", [](Project &p) -> std::int16_t & { return p.BuildingInfo(0); }, 2, 0, 11, "[0, 11]"},
    // 3: the user's own time constant.
    {"MassModel", [](Project &p) -> std::int16_t & { return p.MassModel; }, 1, 0, 3, "[0, 3]"},
    // The extra users' entries 0 to count - 1, at most 101 of them.
    {"Qe_Antal_ExtraEl", [](Project &p) -> std::int16_t & { return p.Qe_Antal_ExtraEl; }, 6, 0, 101,
     "[0, 101]"},
    // Check boxes and switches: off, on as 1 and on as True (-1).
    {"Bl_AC(2)", [](Project &p) -> std::int16_t & { return p.Bl_AC(2); }, 0, -1, 1, "[-1, 1]"},
    {"Qe_FreqContr(1)", [](Project &p) -> std::int16_t & { return p.Qe_FreqContr(1); }, 1, -1, 1, "[-1, 1]"},
    {"SpecialFlag(2, 2)", [](Project &p) -> std::int16_t & { return p.SpecialFlag(2, 2); }, 0, -1, 1,
     "[-1, 1]"},
    {"QVV.LagenhAuto", [](Project &p) -> std::int16_t & { return p.QVV.LagenhAuto; }, 1, -1, 1, "[-1, 1]"},
    {"AreaPerPlaneChoice", [](Project &p) -> std::int16_t & { return p.AreaPerPlaneChoice; }, 0, -1, 1,
     "[-1, 1]"},
    // The shading editor's window groups 0 to 4, -1 for none.
    {"ShadeEditLast", [](Project &p) -> std::int16_t & { return p.ShadeEditLast; }, 2, -1, 4, "[-1, 4]"},
    // The regulation window: six building categories, the zone options (5 its fallback), four flow choices.
    {"BbrTable(0)", [](Project &p) -> std::int16_t & { return p.BbrTable(0); }, 3, 0, 5, "[0, 5]"},
    {"BbrTable(1)", [](Project &p) -> std::int16_t & { return p.BbrTable(1); }, 2, 0, 5, "[0, 5]"},
    {"BbrTable(2)", [](Project &p) -> std::int16_t & { return p.BbrTable(2); }, 1, 0, 3, "[0, 3]"},
    // Counts a box takes from 0: the number of flats, the own time constant in hours.
    {"BuildingInfo(1)", [](Project &p) -> std::int16_t & { return p.BuildingInfo(1); }, 40, 0, 32767,
     "[0, 32767]"},
    {"MassModelValue", [](Project &p) -> std::int16_t & { return p.MassModelValue; }, 12, 0, 32767,
     "[0, 32767]"},
};

// The problems naming the field, each as "value range".
std::string namedAs(const Project &p, const std::string &label) {
    std::string named;
    for (const InputValueProblem &problem : InputsOutOfRange({p}))
        if (problem.label == label)
            named += std::to_string(static_cast<int>(problem.value)) + " " + problem.range + ";";
    return named;
}

TEST(WholeRanges, AValueOfTheListIsTakenAndOnePastEitherEndIsNamedWithTheList) {
    for (const WholeCase &c : kCases) {
        auto p = std::make_unique<Project>();
        p->Qe_Systemval(1) = p->Qe_Systemval(2) = 1;
        for (const int v : {c.inside, c.low, c.high}) {
            c.field(*p) = static_cast<std::int16_t>(v);
            EXPECT_EQ(namedAs(*p, c.label), "") << c.label << " = " << v;
        }
        // Past the ends and the type's own edges; a type's edge that is the list's end is taken.
        for (const int v : {c.low - 1, c.high + 1, -32768, 32767}) {
            if (v < -32768 || v > 32767)
                continue;
            c.field(*p) = static_cast<std::int16_t>(v);
            const bool outside = v < c.low || v > c.high;
            EXPECT_EQ(namedAs(*p, c.label), outside ? std::to_string(v) + " " + c.range + ";" : "")
                << c.label << " = " << v;
        }
    }
}

// A room type's slots count only while the room type is in use: the file holds no others.
TEST(WholeRanges, ARoomTypesSwitchIsNamedWhileTheRoomTypeIsInUse) {
    auto p = std::make_unique<Project>();
    p->Qe_Systemval(1) = p->Qe_Systemval(2) = 1;
    p->LI_Different_in_Year(1, 2, 3) = 2;
    p->Ll_Max_rumstyper = 3;
    EXPECT_EQ(namedAs(*p, "LI_Different_in_Year(1, 2, 3)"), "2 [-1, 1];");
    p->Ll_Max_rumstyper = 2;
    EXPECT_EQ(namedAs(*p, "LI_Different_in_Year(1, 2, 3)"), "");
}

// Persons given as a count (PersonAntalPerZon = 1, True is not it) are spread over each room type's share of
// the floor: a room type in use with no share is named with the count, a room type not in use is not.
TEST(WholeRanges, PersonsGivenAsACountNeedFloorInEveryRoomTypeInUse) {
    struct Case {
        std::int16_t count;
        float rooms;
        std::vector<float> shares; // room types 1, 2 …
        const char *named;
    };
    const Case cases[] = {
        {1,
         2,
         {100, 0},
         "Lv_diff_area(2) = 0 (> 0 while PersonAntalPerZon = 1); "
         "PersonAntalPerZon = 1 (0 while Lv_diff_area(2) = 0); "},
        {1,
         3,
         {0, 100, 0},
         "Lv_diff_area(1) = 0 (> 0 while PersonAntalPerZon = 1); "
         "PersonAntalPerZon = 1 (0 while Lv_diff_area(1) = 0); "
         "Lv_diff_area(3) = 0 (> 0 while PersonAntalPerZon = 1); "},
        {1,
         1,
         {0},
         "Lv_diff_area(1) = 0 (> 0 while PersonAntalPerZon = 1); "
         "PersonAntalPerZon = 1 (0 while Lv_diff_area(1) = 0); "},
        {1, 2, {60, 40}, ""},
        {1, 1, {100, 0}, ""}, // the second room type is not in use
        {0, 2, {100, 0}, ""}, // the persons as a load per m²
        {-1, 2, {100, 0}, ""},
    };
    for (const Case &c : cases) {
        auto p = std::make_unique<Project>();
        p->Qe_Systemval(1) = p->Qe_Systemval(2) = 1;
        p->Qe_Totalyta = 1000;
        p->PersonAntalPerZon = c.count;
        p->Ll_Max_rumstyper = c.rooms;
        for (std::size_t r = 0; r < c.shares.size(); ++r)
            p->Lv_diff_area(static_cast<int>(r) + 1) = c.shares[r];
        std::string named;
        for (const InputValueProblem &problem : InputsOutOfRange({*p}))
            if (problem.label.starts_with("Lv_diff_area") || problem.label == "PersonAntalPerZon")
                named += problem.text() + "; ";
        EXPECT_EQ(named, c.named) << c.count << " over " << c.rooms << " room types";
    }
}

// A field whose every value means something has no range: an identity text's mark keeps the text at any
// value but 0, the night cooling's action when too cold heats at any value but 0, the fan-power mode
// counts only as 0 or not, the people's heat switch reads values above 1 as off. Nor has a field the file
// carries and nothing reads: the stamp record, the spare fields, the day-type table, the building data past
// the number of flats.
TEST(WholeRanges, AFieldThatTakesEveryValueHasNoRange) {
    for (const char *field :
         {"IdTextDontChange(3)", "NightCoolLowTempAction", "WinOpenMode", "SfpMode", "UserDialogSwitch",
          "ProjectStamp.Value1", "DimReserved2", "DayTypeMatrix(2, 3)", "BuildingInfo(7)"})
        EXPECT_FALSE(WholeRangeOfField(field).has_value()) << field;
    const std::optional<WholeNumberRange> system = WholeRangeOfField("Qe_Systemval(1)");
    ASSERT_TRUE(system.has_value());
    EXPECT_EQ(system->low, 0);
    EXPECT_EQ(system->high, 5);
}

class WholeRangesOfFiles : public qeltest::ProjectFileTest {
protected:
    void SetUp() override {
        ProjectFileTest::SetUp();
        qeltest::setLanguageText(2742, "OUT OF RANGE:");
    }
};

// A choice outside its list, saved and opened again: the value is kept as read and the opening names the
// field with the list's range.
TEST_F(WholeRangesOfFiles, AChoiceOutsideItsListIsKeptAndNamedOnOpening) {
    struct FileCase {
        const char *label;
        std::function<std::int16_t &(Project &)> field;
        std::int16_t outside;
        const char *line;
    };
    const FileCase cases[] = {
        {"NightCoolStartMode", [](Project &p) -> std::int16_t & { return p.NightCoolStartMode; }, 6,
         "NightCoolStartMode = 6 [0, 5]"},
        {"DimDUTChoice", [](Project &p) -> std::int16_t & { return p.DimDUTChoice; }, -1,
         "DimDUTChoice = -1 [0, 2]"},
        {"Bl_AC(1)", [](Project &p) -> std::int16_t & { return p.Bl_AC(1); }, 2, "Bl_AC(1) = 2 [-1, 1]"},
    };
    for (const FileCase &c : cases) {
        NewProject(1);
        c.field(project()) = c.outside;
        const std::string file = path("choice.qel");
        project().Ps_AktuelProjectFile = file;
        ASSERT_TRUE(SaveProjectFile());
        NewProject(1);
        messages.clear();
        ASSERT_EQ(ReadProjectFile(file, 0), 1) << c.label;
        EXPECT_EQ(c.field(project()), c.outside) << c.label;
        std::string said;
        for (const std::string &m : messages)
            if (m.find("OUT OF RANGE:") != std::string::npos)
                said += m;
        EXPECT_NE(said.find("\n" + std::string(c.line)), std::string::npos) << c.label << ": " << said;
    }
}

// Persons given as a count over a room type without floor: the opening names the two fields the user set, and
// the run is refused by the same names before it would divide by the room type's area.
TEST_F(WholeRangesOfFiles, PersonsGivenAsACountOverARoomTypeWithoutFloorAreNamedOnOpeningAndNotRun) {
    const auto withoutFloor = [](Project &p) {
        p.Ll_Max_rumstyper = 2;
        p.Lv_diff_area(1) = 100;
        p.Lv_diff_area(2) = 0;
        p.PersonAntalPerZon = 1;
    };
    const char *share = "Lv_diff_area(2) = 0 (> 0 while PersonAntalPerZon = 1)";
    const char *count = "PersonAntalPerZon = 1 (0 while Lv_diff_area(2) = 0)";
    NewProject(1);
    withoutFloor(project());
    const std::string file = path("persons.qel");
    project().Ps_AktuelProjectFile = file;
    ASSERT_TRUE(SaveProjectFile());
    NewProject(1);
    messages.clear();
    ASSERT_EQ(ReadProjectFile(file, 0), 1);
    EXPECT_EQ(project().PersonAntalPerZon, 1);
    std::string said;
    for (const std::string &m : messages)
        if (m.find("OUT OF RANGE:") != std::string::npos)
            said += m;
    EXPECT_NE(said.find(std::string("\n") + share), std::string::npos) << said;
    EXPECT_NE(said.find(std::string("\n") + count), std::string::npos) << said;

    qeltest::DefaultProjectRun f(1);
    const auto textOf = [](std::int16_t n) { return "<" + std::to_string(n) + ">"; };
    withoutFloor(*f.project);
    const RunOutcome out = f.run();
    EXPECT_EQ(out.status, RunStatus::Failed);
    EXPECT_EQ(out.failedStep, "CheckInputRanges") << failureText(out, textOf);
    const std::string text = failureText(out, textOf);
    EXPECT_NE(text.find(share), std::string::npos) << text;
    EXPECT_NE(text.find(count), std::string::npos) << text;
}

// No run starts while a whole number stands outside its list: the run's check names it as the opening
// does, and a value at the list's end runs.
TEST(WholeRanges, NoRunStartsWhileAChoiceIsOutsideItsList) {
    qeltest::DefaultProjectRun f(1);
    const auto textOf = [](std::int16_t n) { return "<" + std::to_string(n) + ">"; };
    f.project->Bl_AC(1) = 2;
    f.project->NightCoolStartMode = -1;
    const std::optional<RunOutcome> refusal = RefuseOutOfRangeInputs(f.inputs());
    ASSERT_TRUE(refusal.has_value());
    const std::string text = failureText(*refusal, textOf);
    EXPECT_NE(text.find("Bl_AC(1) = 2 [-1, 1]"), std::string::npos) << text;
    EXPECT_NE(text.find("NightCoolStartMode = -1 [0, 5]"), std::string::npos) << text;
    EXPECT_EQ(f.run().status, RunStatus::Failed);
    f.project->Bl_AC(1) = -1;
    f.project->NightCoolStartMode = 5;
    EXPECT_FALSE(RefuseOutOfRangeInputs(f.inputs()).has_value());
}

} // namespace
