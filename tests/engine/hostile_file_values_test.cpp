// A field of a built-in project set to a finite value its quantity cannot take, saved by the program's own
// writer, opened again and calculated, as a user meets such a file: the value is kept as read and named
// when the file opens, and the run fails naming the field and the value.
#include "run_fixture.h"

#include "analysis/total_analys_class.h"
#include "common/helper_services.h"
#include "construction/construction_globals.h"
#include "construction/qel_arch_file.h"
#include "construction/um_class.h"
#include "hotwater/hot_water_class.h"
#include "hotwater/hot_water_globals.h"
#include "loads/shema.h"
#include "loads/shema_grupp.h"
#include "project/project_document.h"
#include "project/project_files.h"
#include "shading/shading_factor.h"
#include "startup/heat_supply_state.h"
#include "startup/open_project_files.h"
#include "support/recording_file_host.h"
#include "support/shipped_program.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

constexpr std::int16_t kNotANumberText = 2741;
constexpr std::int16_t kOutOfRangeText = 2742;

// The lighting schedule of room type 1 on weekdays, lit 08:00 to 18:00 at level 10.
qel::Shema &lighting() {
    qel::Shema &s = *qel::popt().GS().LShema(1, 1, 1, 1);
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

struct Field {
    const char *label; // as the messages name it
    std::function<float &()> field;
    float outside; // a finite value the quantity cannot take
};

const Field kFields[] = {
    {"Qe_Totalyta", []() -> float & { return qel::project().Qe_Totalyta; }, 0},
    {"Qe_Leaking", []() -> float & { return qel::project().Qe_Leaking; }, -2},
    {"Qe_Wall(1, 0)", []() -> float & { return qel::project().Qe_Wall(1, 0); }, -10},
    {"Qe_Wall(0, 2)", []() -> float & { return qel::project().Qe_Wall(0, 2); }, -0.5f},
    {"Qe_Window(2, 0)", []() -> float & { return qel::project().Qe_Window(2, 0); }, -3},
    {"Qe_Window(0, 1)", []() -> float & { return qel::project().Qe_Window(0, 1); }, 5},
    {"Qe_Roof(2)", []() -> float & { return qel::project().Qe_Roof(2); }, -1},
    {"Qe_Verkningsgrad(1)", []() -> float & { return qel::project().Qe_Verkningsgrad(1); }, 150},
    {"Qe_Verkningsgrad(2)", []() -> float & { return qel::project().Qe_Verkningsgrad(2); }, -50},
    {"Lv_Load(1, 1, 1, 1, 1)", []() -> float & { return qel::project().Lv_Load(1, 1, 1, 1, 1); }, -5},
    {"PersonHeat", []() -> float & { return qel::project().PersonHeat; }, -80},
    {"LShema(1, 1, 1, 1).Mat(2, 0)", []() -> float & { return lighting().Mat(2, 0); }, 1800}, // 30 h
    {"LShema(1, 1, 1, 1).Mat(1, 0)", []() -> float & { return lighting().Mat(1, 0); }, -600},
    {"LShema(1, 1, 1, 1).Mat(1, 1)", []() -> float & { return lighting().Mat(1, 1); }, -5},
    {"SommerTemp", []() -> float & { return qel::HotWaterData().SommerTemp; }, 100},
    {"WinterTemp", []() -> float & { return qel::HotWaterData().WinterTemp; }, -100},
    {"HotWatertemp", []() -> float & { return qel::HotWaterData().HotWatertemp; }, 150},
    // Fields no hand-made entry names: held to the range of their kind of quantity.
    {"QVV.Ene(0)", []() -> float & { return qel::project().QVV.Ene(0); }, -1e30f},
    {"QVV.Ene(0)", []() -> float & { return qel::project().QVV.Ene(0); }, -1},
    {"QVV.HotWaterFord", []() -> float & { return qel::project().QVV.HotWaterFord; }, 1e30f},
    {"QVV.HotWaterFord", []() -> float & { return qel::project().QVV.HotWaterFord; }, -1e30f},
    {"Lv_BörTemp(1, 1)", []() -> float & { return qel::project().Lv_BörTemp(1, 1); }, -1e30f},
    {"Qe_CoolFactor(1)", []() -> float & { return qel::project().Qe_CoolFactor(1); }, 0},
    {"Qe_Leakfakt", []() -> float & { return qel::project().Qe_Leakfakt; }, 1e30f},
    {"Qe_Leakfakt", []() -> float & { return qel::project().Qe_Leakfakt; }, -1e30f},
    {"Qe_SupplyAirTemp_low(1)", []() -> float & { return qel::project().Qe_SupplyAirTemp_low(1); }, 1e30f},
    {"Qe_SupplyAirTemp_low(1)", []() -> float & { return qel::project().Qe_SupplyAirTemp_low(1); }, -1e30f},
    {"SfpFlowData1(1)", []() -> float & { return qel::project().SfpFlowData1(1); }, 1e30f},
    {"SfpFlowData1(1)", []() -> float & { return qel::project().SfpFlowData1(1); }, -1e30f},
    {"ComponentEnergyByDayType(1, 1, 1)",
     []() -> float & { return qel::project().ComponentEnergyByDayType(1, 1, 1); }, 1e30f},
    {"ComponentEnergyByDayType(1, 1, 1)",
     []() -> float & { return qel::project().ComponentEnergyByDayType(1, 1, 1); }, -1e30f},
    {"HeatBalance", []() -> float & { return qel::HotWaterData().HeatBalance; }, 1e30f},
    {"HeatBalance", []() -> float & { return qel::HotWaterData().HeatBalance; }, -1e30f},
    {"HeatExchAdvancedUse(1, 1)", []() -> float & { return qel::project().HeatExchAdvancedUse(1, 1); }, -1},
    // The heat-supply record's units.
    {"HeatSupply.Unit(1).LimitedPower",
     []() -> float & { return qel::heat::HeatSupply().Unit(1)->LimitedPower; }, -1},
    {"HeatSupply.Unit(1).Efficiency", []() -> float & { return qel::heat::HeatSupply().Unit(1)->Efficiency; },
     1e30f},
};

const char *statusText(qel::RunStatus s) {
    switch (s) {
    case qel::RunStatus::Completed:
        return "completed";
    case qel::RunStatus::CompletedWithWarnings:
        return "completed with warnings";
    case qel::RunStatus::Failed:
        break;
    }
    return "failed";
}

using RecordingHost = qeltest::RecordingFileHost;

struct Sweep {
    std::string opened; // what the read said of the field
    std::string run;    // the run's outcome
};

// The built-in project of the kind with the field set to value, saved, opened and calculated.
Sweep sweep(std::int16_t kind, const Field &c, float value, const std::filesystem::path &file) {
    qeltest::DefaultProjectRun f(kind);
    for (std::int16_t n : {kNotANumberText, kOutOfRangeText})
        qel::popt().Language().setStrings(n, n == kNotANumberText ? "NOT A NUMBER:" : "OUT OF RANGE:");
    c.field() = value;
    qel::project().Ps_AktuelProjectFile = file.string();
    EXPECT_TRUE(qel::SaveProjectFile());
    qel::NewProject(kind);
    auto host = std::make_shared<RecordingHost>();
    qel::projectFileGlobals().host = host;
    EXPECT_EQ(qel::ReadProjectFile(file.string(), 0), 1);

    Sweep s;
    for (const std::string &m : host->said) {
        const size_t at = m.find("\n" + std::string(c.label) + " = ");
        if (at == std::string::npos)
            continue;
        const bool notANumber = m.rfind("NOT A NUMBER:", 0) == 0 && m.find("OUT OF RANGE:") > at;
        s.opened = (notANumber ? "not taken, named" : "kept, named") + std::string(" (") +
                   m.substr(at + 1, m.find('\n', at + 1) - at - 1) + ")";
    }
    if (s.opened.empty())
        s.opened = "not named";

    *f.project = qel::project();
    f.schedules = qel::popt().GS().tilldela_NyShemagrupp();
    f.hotWater = &qel::HotWaterData();
    f.heatSupply = &qel::heat::HeatSupply();
    f.um = qel::UmData();
    f.horizon = qel::windowHorizonOf(qel::projectObjects().ShadingWindow);
    const qel::RunOutcome out = f.run();
    s.run = statusText(out.status);
    if (out.status == qel::RunStatus::Failed)
        s.run += ": " + qel::failureText(out, [](std::int16_t n) { return "<" + std::to_string(n) + ">"; });
    return s;
}

// What a run's refusal says of the field: the range check names it with its value; a floor area of 0
// is refused by the run's own check of the area, which names the quantity and its value.
bool namedByTheRun(const std::string &run, const Field &c) {
    if (run.rfind("failed: <2743>", 0) == 0)
        return run.find(std::string(c.label) + " = ") != std::string::npos;
    return std::string(c.label) == "Qe_Totalyta" && run == "failed: <2716>";
}

TEST(HostileValuesOfAFile, AreKeptAndNamedOnOpeningAndNoRunStartsOnThem) {
    qeltest::TempDir dir;
    for (const Field &c : kFields) {
        const Sweep s = sweep(0, c, c.outside, dir / "hostile.qel");
        EXPECT_EQ(s.opened.rfind("kept, named", 0), 0u) << c.label << ": " << s.opened;
        EXPECT_TRUE(namedByTheRun(s.run, c)) << c.label << ": " << s.run;
    }
}

// A field of each kind of quantity at the values the kind cannot take and at those it can.
struct KindCase {
    const char *kind;
    Field field;
    std::array<bool, 4> refused; // at -1e30, -1, 0 and 1e30
};

const KindCase kKinds[] = {
    {"indoor set point",
     {"Lv_BörTemp(1, 1)", []() -> float & { return qel::project().Lv_BörTemp(1, 1); }, 0},
     {true, true, false, true}},
    {"air temperature",
     {"Qe_SupplyAirTemp_low(1)", []() -> float & { return qel::project().Qe_SupplyAirTemp_low(1); }, 0},
     {true, false, false, true}},
    {"energy",
     {"QVV.Ene(0)", []() -> float & { return qel::project().QVV.Ene(0); }, 0},
     {true, true, false, true}},
    {"power",
     {"QVV.Eff(0)", []() -> float & { return qel::project().QVV.Eff(0); }, 0},
     {true, true, false, true}},
    {"share",
     {"MaxCoolPercent(1)", []() -> float & { return qel::project().MaxCoolPercent(1); }, 0},
     {true, true, false, true}},
    {"share of one",
     {"HeatExchAdvancedUse(1, 1)", []() -> float & { return qel::project().HeatExchAdvancedUse(1, 1); }, 0},
     {true, true, false, true}},
    {"switch",
     {"Bl_ForcedNightCool(1)", []() -> float & { return qel::project().Bl_ForcedNightCool(1); }, 0},
     {true, false, false, true}},
    {"cooling factor of a day type that cools",
     {"Qe_CoolFactor(1)", []() -> float & { return qel::project().Qe_CoolFactor(1); }, 0},
     {true, true, true, true}},
    {"signed factor",
     {"Qe_Leakfakt", []() -> float & { return qel::project().Qe_Leakfakt; }, 0},
     {true, false, false, true}},
    {"air flow",
     {"Qe_MinFlow(1, 1)", []() -> float & { return qel::project().Qe_MinFlow(1, 1); }, 0},
     {true, true, false, true}},
    {"specific fan power",
     {"Qe_SFP_ZeroFlow(1)", []() -> float & { return qel::project().Qe_SFP_ZeroFlow(1); }, 0},
     {true, true, false, true}},
    {"area",
     {"Lv_diff_area(1)", []() -> float & { return qel::project().Lv_diff_area(1); }, 0},
     {true, true, false, true}},
    {"length",
     {"Qe_Walldeep", []() -> float & { return qel::project().Qe_Walldeep; }, 0},
     {true, true, false, true}},
    {"count",
     {"QVV.Lagenh", []() -> float & { return qel::project().QVV.Lagenh; }, 0},
     {true, true, false, true}},
    {"time",
     {"QVV.Utnytj", []() -> float & { return qel::project().QVV.Utnytj; }, 0},
     {true, true, false, true}},
    {"money",
     {"EnergyCost0", []() -> float & { return qel::project().EnergyCost0; }, 0},
     {true, false, false, true}},
    {"rate",
     {"InterestRate", []() -> float & { return qel::project().InterestRate; }, 0},
     {true, false, false, true}},
    {"hot-water losses",
     {"HeatBalance", []() -> float & { return qel::HotWaterData().HeatBalance; }, 0},
     {true, true, false, true}},
    {"special setting",
     {"SpecialValue(1, 3)", []() -> float & { return qel::project().SpecialValue(1, 3); }, 0},
     {true, false, false, true}},
};

TEST(HostileValuesOfAFile, EachKindOfQuantityRefusesOnlyWhatItCannotTake) {
    qeltest::TempDir dir;
    const float values[] = {-1e30f, -1, 0, 1e30f};
    for (const KindCase &k : kKinds)
        for (size_t i = 0; i < 4; ++i) {
            const Sweep s = sweep(0, k.field, values[i], dir / "kind.qel");
            const std::string what =
                std::string(k.kind) + " " + k.field.label + " = " + std::to_string(values[i]);
            if (k.refused[i]) {
                EXPECT_EQ(s.opened.rfind("kept, named", 0), 0u) << what << ": " << s.opened;
                EXPECT_TRUE(namedByTheRun(s.run, k.field)) << what << ": " << s.run;
            } else {
                EXPECT_EQ(s.opened, "not named") << what;
                EXPECT_EQ(s.run.rfind("completed", 0), 0u) << what << ": " << s.run;
            }
        }
}

// The second linear bridge of the envelope summary's list, made for the case.
float &secondBridgeLength() {
    qel::UmClass &um = qel::UmData();
    if (um.Length_Bridge_Nr() < 2)
        um.setLength_Bridge_Nr(2);
    return const_cast<float &>(um.entryInUse(1, 2)->Size); // the test's own project
}

TEST(HostileValuesOfAFile, TheBridgesAndTheControlledAreaAreNamedOnOpening) {
    qeltest::TempDir dir;
    const Field bridge{"UmData.Length_Bridge_Length(2)", secondBridgeLength, -1e30f};
    const Sweep b = sweep(0, bridge, bridge.outside, dir / "bridge.qel");
    EXPECT_EQ(b.opened.rfind("kept, named", 0), 0u) << b.opened;
    EXPECT_TRUE(namedByTheRun(b.run, bridge)) << b.run;
    // The run receives the controlled area as its UA toward the building, refused by its own name.
    const Field area{"ControlledAreas.Uval(6)",
                     []() -> float & { return qel::projectObjects().ControlledAreas.Uval[6]; }, -1};
    const Sweep a = sweep(0, area, area.outside, dir / "area.qel");
    EXPECT_EQ(a.opened.rfind("kept, named", 0), 0u) << a.opened;
}

// The second body of the drawing, made for the case.
float &secondBodyHeight() {
    qel::QELArchFile &drawing = qel::projectObjects().ArchFile;
    if (drawing.CubeNr < 2) {
        drawing.CubeNr = 2;
        drawing.Cube.resize(3);
    }
    return drawing.Cube[2].Height;
}

// The measures analysis as the program makes one, its third measure's cost.
float &thirdMeasureCost() {
    qel::TotalAnalysClass &analysis = qel::projectObjects().CurrentTotalAnalys;
    if (analysis.AntalÅtgärder < 3)
        analysis = qel::TotalAnalysClass::New();
    return analysis.Åtgärd[3]->kostnad;
}

// The third part of the drawing's second facade type, made for the case.
float &secondFacadeTypesThirdPart() {
    qel::QELArchFile &drawing = qel::projectObjects().ArchFile;
    if (drawing.FasadeDataNr < 2) {
        drawing.FasadeDataNr = 2;
        drawing.FasadeDataList.resize(3);
    }
    drawing.FasadeDataList[2].Parts.resize(3);
    return drawing.FasadeDataList[2].Parts[2].ConstructPart;
}

// The drawing's lists and the analysis's measures, which the run does not read, are named when the file
// opens, each under its own entry; a facade type's part under its facade type's and its own.
TEST(HostileValuesOfAFile, TheDrawingsAndTheAnalysissEntriesAreNamedOnOpening) {
    qeltest::TempDir dir;
    struct Case {
        Field field;
        const char *named; // as the opening names it
    };
    const Case cases[] = {
        {{"ArchFile.Cube(2).Height", secondBodyHeight, 1e30f},
         "ArchFile.Cube(2).Height = 1e+30 [0, 1000] m"},
        {{"CurrentTotalAnalys.Åtgärd(3).kostnad", thirdMeasureCost, -1e30f},
         "CurrentTotalAnalys.Åtgärd(3).kostnad = -1e+30 [-1e+12, 1e+12]"},
        {{"ArchFile.FasadeDataList(2).Parts(3).ConstructPart", secondFacadeTypesThirdPart, -1},
         "ArchFile.FasadeDataList(2).Parts(3).ConstructPart = -1 [0, 1e+07]"},
    };
    for (const Case &c : cases) {
        const Sweep s = sweep(0, c.field, c.field.outside, dir / "lists.qel");
        EXPECT_EQ(s.opened, "kept, named (" + std::string(c.named) + ")");
    }
}

// The fourth part of a horizon, made for the case.
qel::ShadingFactorData &fourthPart(qel::ShadingFactor &horizon) {
    while (horizon.NrOfPart() < 4)
        horizon.AddPart(qel::ShadingFactorData{});
    return horizon.Part[4];
}

// The horizons' tables and parts are named when the file opens; the window horizon's factors, which the
// run reads, refuse the run too.
TEST(HostileValuesOfAFile, TheHorizonsAreNamedOnOpeningAndTheirFactorsRefuseTheRun) {
    qeltest::TempDir dir;
    const Field factor{
        "ShadingWindow.ShadingFactors(1, 3, 2)",
        []() -> float & { return qel::projectObjects().ShadingWindow.ShadingFactors(1, 3, 2); }, 1.25f};
    const Sweep s = sweep(0, factor, factor.outside, dir / "horizon.qel");
    EXPECT_EQ(s.opened, "kept, named (ShadingWindow.ShadingFactors(1, 3, 2) = 1.25 [0, 1])");
    EXPECT_EQ(s.run, "failed: <2743>ShadingWindow.ShadingFactors(1, 3, 2) = 1.25 [0, 1]");

    struct Case {
        Field field;
        const char *named;
    };
    const Case cases[] = {
        {{"ShadingCollector.Part(4).AngleHigh",
          []() -> float & { return fourthPart(qel::projectObjects().ShadingCollector).AngleHigh; }, 1e30f},
         "ShadingCollector.Part(4).AngleHigh = 1e+30 [-180, 180] °"},
        {{"ShadingWindow.Part(4).OpacTopAngleLow",
          []() -> float & { return fourthPart(qel::projectObjects().ShadingWindow).OpacTopAngleLow; }, -1},
         "ShadingWindow.Part(4).OpacTopAngleLow = -1 [0, 1]"},
        {{"ShadingWindow.SkyViewTable(360, 90)",
          []() -> float & { return qel::projectObjects().ShadingWindow.SkyViewTable(360, 90); }, 2},
         "ShadingWindow.SkyViewTable(360, 90) = 2 [0, 1]"},
        {{"ShadingCollector.LattitudeDeg",
          []() -> float & { return qel::projectObjects().ShadingCollector.LattitudeDeg; }, -1e30f},
         "ShadingCollector.LattitudeDeg = -1e+30 [-90, 90] °"},
    };
    for (const Case &c : cases) {
        const Sweep t = sweep(0, c.field, c.field.outside, dir / "horizon.qel");
        EXPECT_EQ(t.opened, "kept, named (" + std::string(c.named) + ")");
    }
}

// A field a window shows, named on opening as that window names its box (its title and the label beside
// the box), in the user's language, on the line before the field's own; the captions are those of the
// shipped language files.
struct CaptionCase {
    Field field;
    const char *english; // one window's caption in English
    const char *swedish; // and in Swedish
};

const CaptionCase kCaptionCases[] = {
    {{"Qe_Leaking", []() -> float & { return qel::project().Qe_Leaking; }, 7},
     "Byggnaden \u2013 Air leakage through the building structure [air changes/h]",
     "Byggnaden \u2013 Luftl\u00e4ckage i byggnads stommen uttryckt i [oms/tim]"},
    {{"Qe_Leaking", []() -> float & { return qel::project().Qe_Leaking; }, 7},
     "L\u00e4ckage \u2013 Air leakage of the building envelope [air changes/h]",
     "L\u00e4ckage \u2013 Luftl\u00e4ckage i byggnadsstommen uttryckt i [oms/tim]"},
    // The title's access key is not shown.
    {{"Qe_Totalyta", []() -> float & { return qel::project().Qe_Totalyta; }, 0},
     "Specific energy use \u2013 Atemp [m\u00b2]", "Specifik energianv\u00e4ndning \u2013 Atemp [m\u00b2]"},
    {{"Omgivning.ByggnadsVinkel", []() -> float & { return qel::project().Omgivning.ByggnadsVinkel; }, 400},
     "Byggnaden \u2013 Orientation", "Byggnaden \u2013 Orientering"},
    // A label with no text number reads alike in both languages.
    {{"Qe_Verkningsgrad(1)", []() -> float & { return qel::project().Qe_Verkningsgrad(1); }, 150},
     "Klimath\u00e5llningssystem \u2013 Verkningsgrad v\u00e4rme\u00e5tervinning",
     "Klimath\u00e5llningssystem \u2013 Verkningsgrad v\u00e4rme\u00e5tervinning"},
};

// The line before the field's own in what the opening of the file said; "" when the field is not named.
std::string captionLine(const std::vector<std::string> &said, const std::string &label) {
    for (const std::string &m : said) {
        const size_t at = m.find("\n" + label + " = ");
        if (at == std::string::npos)
            continue;
        const size_t start = m.rfind('\n', at - 1);
        return start == std::string::npos ? m.substr(0, at) : m.substr(start + 1, at - start - 1);
    }
    return {};
}

TEST(HostileValuesOfAFile, AreNamedOnOpeningByTheWindowsCaptionInTheUsersLanguage) {
    qeltest::TempDir dir;
    const std::filesystem::path file = dir / "caption.qel";
    for (const CaptionCase &c : kCaptionCases)
        for (const bool english : {true, false}) {
            qeltest::DefaultProjectRun f(0);
            ASSERT_TRUE(qeltest::useShippedLanguage(english ? "English.cod" : "Svenska.cod"));
            c.field.field() = c.field.outside;
            qel::project().Ps_AktuelProjectFile = file.string();
            ASSERT_TRUE(qel::SaveProjectFile());
            qel::NewProject(0);
            auto host = std::make_shared<RecordingHost>();
            qel::projectFileGlobals().host = host;
            ASSERT_EQ(qel::ReadProjectFile(file.string(), 0), 1);
            const std::string line = captionLine(host->said, c.field.label);
            const std::string what = std::string(c.field.label) + (english ? ", English" : ", Swedish");
            EXPECT_NE(line.find(english ? c.english : c.swedish), std::string::npos) << what << ": " << line;
            EXPECT_EQ(line.back(), ':') << what << ": " << line;
            if (std::string(c.english) != c.swedish) {
                EXPECT_EQ(line.find(english ? c.swedish : c.english), std::string::npos) << what << ": " << line;
            }

            // No run starts while the value stands.
            *f.project = qel::project();
            f.schedules = qel::popt().GS().tilldela_NyShemagrupp();
            f.hotWater = &qel::HotWaterData();
            f.heatSupply = &qel::heat::HeatSupply();
            f.um = qel::UmData();
            f.horizon = qel::windowHorizonOf(qel::projectObjects().ShadingWindow);
            EXPECT_EQ(f.run().status, qel::RunStatus::Failed) << what;
        }
}

// A field no window shows is named by its field alone: its line follows the message's heading.
TEST(HostileValuesOfAFile, AFieldNoWindowShowsIsNamedByItsFieldAlone) {
    qeltest::TempDir dir;
    const std::filesystem::path file = dir / "plain.qel";
    qeltest::DefaultProjectRun f(0);
    ASSERT_TRUE(qeltest::useShippedLanguage("English.cod"));
    qel::project().QVV.HotWaterFord = 1e30f;
    qel::project().Ps_AktuelProjectFile = file.string();
    ASSERT_TRUE(qel::SaveProjectFile());
    qel::NewProject(0);
    auto host = std::make_shared<RecordingHost>();
    qel::projectFileGlobals().host = host;
    ASSERT_EQ(qel::ReadProjectFile(file.string(), 0), 1);
    const std::string line = captionLine(host->said, "QVV.HotWaterFord");
    EXPECT_EQ(line, qel::languageText(2742));
}

} // namespace
