#pragma once
// Projects for the whole-run checks: the built-in projects as File, New makes them, randomly varied valid
// copies of them (seeded, so a failing case can be rebuilt from its seed), and the bare envelope whose
// yearly heating is a degree-hour sum.
#include "climate/climate_class.h"
#include "climate/climate_file_reader.h"
#include "climate/sveby16_climate.h"
#include "common/number_format.h"
#include "construction/um_class.h"
#include "engine/run_driver.h"
#include "engine/standard_run_steps.h"
#include "heatsupply/heat_run.h"
#include "heatsupply/prim_energy_data.h"
#include "heatsupply/primar_energi.h"
#include "loads/shema_grupp.h"
#include "platform/binary_io.h"
#include "platform/vb.h"
#include "project/default_projects.h"
#include "project/project_model.h"
#include "results/result_store.h"
#include "results/resultat_class.h"
#include "shading/sol_last_data.h"
#include "support/scripted_prompt.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>

namespace qeltest {

// The built-in project of a kind as File, New builds it (the holiday a copy of the weekday), with the
// schedule group and the hot-water object it leaves. The climate is the caller's: the project's climate
// reading is answered with nothing. Built in a program state of its own (in project_variations.cpp).
struct DefaultParts {
    std::unique_ptr<qel::Project> project;
    std::shared_ptr<qel::ShemaGrupp> schedules;
    std::shared_ptr<qel::HotWater_Class> hotWater;
};
void buildDefaultProject(qel::DefaultProjectKind kind, std::unique_ptr<qel::Project> &project,
                         std::shared_ptr<qel::ShemaGrupp> &schedules,
                         std::shared_ptr<qel::HotWater_Class> &hotWater);
inline DefaultParts defaultProject(qel::DefaultProjectKind kind) {
    DefaultParts parts;
    buildDefaultProject(kind, parts.project, parts.schedules, parts.hotWater);
    return parts;
}
// A run's own copy of a hot-water object (the run may change what it is given).
std::shared_ptr<qel::HotWater_Class> copyOf(const qel::HotWater_Class &hotWater);

inline const std::array<qel::DefaultProjectKind, 4> &defaultKinds() {
    static const std::array<qel::DefaultProjectKind, 4> kinds{
        qel::DefaultProjectKind::Generic, qel::DefaultProjectKind::Office, qel::DefaultProjectKind::Dwelling,
        qel::DefaultProjectKind::School};
    return kinds;
}

inline const char *kindName(qel::DefaultProjectKind kind) {
    switch (kind) {
    case qel::DefaultProjectKind::Office:
        return "office";
    case qel::DefaultProjectKind::Dwelling:
        return "dwelling";
    case qel::DefaultProjectKind::School:
        return "school";
    default:
        return "generic";
    }
}

// A climate file of the build with its statistics, and its latitude.
struct LoadedClimate {
    std::unique_ptr<qel::ClimateTables> tables = std::make_unique<qel::ClimateTables>();
    float latitude = 0;
};

inline LoadedClimate loadClimate(const std::string &name = "37405 Synthetic default.clm") {
    namespace fs = std::filesystem;
    const fs::path clm = fs::read_symlink("/proc/self/exe").parent_path() / "data" / "Climate" / name;
    LoadedClimate c;
    plat::BinaryReader file = plat::BinaryReader::fromFile(clm);
    c.latitude = qel::readClimateHeader(file).Latitude;
    int stage = 0;
    qel::readClimateBody(file, *c.tables, stage);
    fs::path sta = clm;
    sta.replace_extension(".sta");
    qel::ReadStatisticsFile(sta.string(), *c.tables);
    return c;
}

// The default climate, read once; runs only read it.
inline const LoadedClimate &defaultClimate() {
    static const LoadedClimate c = loadClimate();
    return c;
}

// The four built-in projects, built once; runs only read them.
inline const DefaultParts &cachedDefault(qel::DefaultProjectKind kind) {
    static const std::array<DefaultParts, 4> built = [] {
        std::array<DefaultParts, 4> a;
        for (std::size_t i = 0; i < a.size(); ++i) {
            a[i] = defaultProject(defaultKinds()[i]);
            a[i].project->ClimateFileFlag = defaultClimate().tables->ClimateFileFlag;
        }
        return a;
    }();
    return built[static_cast<std::size_t>(kind) % 4];
}
inline const qel::Project &cachedDefaultProject(qel::DefaultProjectKind kind) {
    return *cachedDefault(kind).project;
}

// A varied project and what was drawn, for the failure message.
struct VariedProject {
    qel::DefaultProjectKind kind = qel::DefaultProjectKind::Generic;
    std::unique_ptr<qel::Project> project;
    std::uint32_t seed = 0;
    std::string drawn;
};

// The flow texts of a day type as the air-system dialog writes them from its numbers (two significant
// digits; the numbers are drawn with two, so texts and numbers agree).
inline std::string flowText(float v) {
    return vb::CStr(static_cast<float>(qel::RoundSignificant(v, 2)), ".");
}
inline void setFlowTexts(qel::Project &p, int d) {
    p.Qe_FlowExcData(d, 0) = p.Qe_FlowExcData(d, 1) = flowText(p.Qe_SupplyAirFlow_Max(d));
    p.Qe_FlowExcData(d, 2) = flowText(p.Qe_MinFlow(d, 0));
    p.Qe_FlowExcData(d, 3) = p.Qe_FlowExcData(d, 5) = flowText(p.Qe_HygienFlow(d, 1));
    p.Qe_FlowExcData(d, 4) = p.Qe_FlowExcData(d, 6) = flowText(p.Qe_HygienFlow(d, 2));
}

// A built-in project (picked by the seed) varied within the ranges a user types (positive areas, U-values
// of real constructions, flows and temperatures of real systems): floor area and
// storeys, envelope areas and U-values, heaviness, leakage, internal loads, the air system (kind 0..5)
// with its flows and recovery, the indoor temperature limits and set points, and the weekday/holiday
// splits (a split holiday gets loads and temperatures of its own).
inline VariedProject variedProject(std::uint32_t seed) {
    std::mt19937 rng(seed);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // Values as the dialogs keep them: a few decimals.
    auto round2 = [](float v) { return std::round(v * 100.0f) / 100.0f; };
    auto significant2 = [](float v) { return static_cast<float>(qel::RoundSignificant(v, 2)); };

    const auto kind = defaultKinds()[static_cast<std::size_t>(pick(0, 3))];
    VariedProject out{kind, std::make_unique<qel::Project>(cachedDefaultProject(kind)), seed, {}};
    qel::Project &p = *out.project;
    std::ostringstream drawn;
    drawn << "seed " << seed << " " << kindName(kind);

    // Building size: floor area per storey and storeys; volume, roof and slab follow.
    const int storeys = pick(1, 6);
    const float storeyArea = std::round(uniform(40, 1500));
    p.Qe_Floor(0) = storeyArea;
    p.Qe_Floor(3) = static_cast<float>(storeys);
    p.Qe_Totalyta = storeyArea * static_cast<float>(storeys);
    p.Qe_VOLYM = std::round(p.Qe_Totalyta * uniform(2.5f, 3.5f));
    p.Qe_Roof(0) = storeyArea;
    p.Qe_Base(0) = storeyArea;
    drawn << " area " << p.Qe_Totalyta << " storeys " << storeys;

    // Facades about a square plan; windows a share of each facade.
    const float side = std::sqrt(storeyArea);
    const float height = 3.0f * static_cast<float>(storeys);
    for (int f = 0; f <= 3; ++f) {
        const float wall = std::round(side * height * uniform(0.6f, 1.4f));
        p.Qe_Wall(f, 0) = wall;
        p.Qe_Wall(f, 2) = round2(uniform(0.1f, 0.8f));
        p.Qe_Window(f, 0) = std::round(wall * uniform(0.0f, 0.5f));
        p.Qe_Window(f, 1) = round2(uniform(0.2f, 0.8f));
        p.Qe_Window(f, 2) = round2(uniform(0.7f, 3.0f));
    }
    p.Qe_Roof(1) = round2(uniform(0.01f, 0.2f)); // heaviness
    p.Qe_Roof(2) = round2(uniform(0.08f, 0.5f));
    p.Qe_Base(2) = round2(uniform(0.0f, 0.5f));
    p.Qe_Leaking = p.Qe_Leaking2 = round2(uniform(0.0f, 1.0f));
    drawn << " heaviness " << p.Qe_Roof(1) << " leakage " << p.Qe_Leaking;

    const bool userSplit = pick(0, 1) == 1;
    const bool airSplit = pick(0, 1) == 1;
    p.UserWeekdayHolidaySplit = userSplit ? 1 : 0;
    p.AirWeekdayHolidaySplit = airSplit ? 1 : 0;
    drawn << " splits " << userSplit << airSplit;

    const qel::Project &base = cachedDefaultProject(kind);
    const int lastRoomType = vb::CInt(p.Ll_Max_rumstyper);
    float loadScale = 1;
    for (int d = 1; d <= 2; ++d) {
        // A day type of its own only with a split; otherwise the holiday repeats the weekday's draw.
        const bool own = d == 1 || userSplit;
        if (own)
            loadScale = round2(uniform(0.0f, 3.0f));
        for (int I = 1; I <= lastRoomType; ++I)
            for (int j = 1; j <= 3; ++j)
                for (int a = 1; a <= 2; ++a)
                    for (int b = 1; b <= 2; ++b)
                        p.Lv_Load(d, j, a, b, I) = round2(base.Lv_Load(d, j, a, b, I) * loadScale);
        if (own) {
            const float minDay = std::round(uniform(18, 22));
            const float minNight = minDay - std::round(uniform(0, 4));
            p.Lv_MinTillatenTemp(d, 1) = minDay;
            p.Lv_MinTillatenTemp(d, 2) = minNight;
            const bool upper = pick(0, 1) == 1; // else no upper limit, as the dwelling and school have
            p.Lv_MaxTillatenTemp(d, 1) = upper ? minDay + std::round(uniform(3, 8)) : 99;
            p.Lv_MaxTillatenTemp(d, 2) = upper ? minNight + std::round(uniform(5, 10)) : 99;
            for (int j = 1; j <= 2; ++j) {
                p.Lv_BörTemp(d, j) = std::min(p.Lv_MinTillatenTemp(d, j) + std::round(uniform(0, 2)),
                                              p.Lv_MaxTillatenTemp(d, j));
                p.SetpointOn(d, j) = p.Lv_BörTemp(d, j);
            }
            drawn << " | day " << d << " loads x" << loadScale << " min " << minDay << "/" << minNight;
        } else {
            for (int j = 1; j <= 2; ++j) {
                p.Lv_MinTillatenTemp(2, j) = p.Lv_MinTillatenTemp(1, j);
                p.Lv_MaxTillatenTemp(2, j) = p.Lv_MaxTillatenTemp(1, j);
                p.Lv_BörTemp(2, j) = p.Lv_BörTemp(1, j);
                p.SetpointOn(2, j) = p.SetpointOn(1, j);
            }
        }

        const bool ownAir = d == 1 || airSplit;
        if (ownAir) {
            p.Qe_Systemval(d) = static_cast<std::int16_t>(pick(0, 5));
            p.Qe_SupplyAirFlow_Max(d) = significant2(uniform(0.5f, 6.0f));
            p.Qe_SupplyAirFlow_Dim(d) = significant2(p.Qe_SupplyAirFlow_Max(d) * uniform(1.0f, 1.3f));
            p.Qe_HygienFlow(d, 1) = significant2(uniform(0.1f, std::min(1.5f, p.Qe_SupplyAirFlow_Max(d))));
            p.Qe_HygienFlow(d, 2) = significant2(uniform(0.1f, p.Qe_HygienFlow(d, 1)));
            p.Qe_Verkningsgrad(d) = std::round(uniform(0, 85));
            p.Qe_SupplyAirTemp_low(d) = std::round(uniform(14, 18));
            p.Qe_SupplyAirTemp_high(d) = p.Qe_SupplyAirTemp_low(d) + std::round(uniform(0, 4));
            p.Qe_CoolFactor(d) = round2(uniform(1.5f, 4.0f));
            p.Bl_AC(d) = pick(0, 1) == 1 ? vb::vbTrue : 0;
        } else {
            p.Qe_Systemval(2) = p.Qe_Systemval(1);
            p.Qe_SupplyAirFlow_Max(2) = p.Qe_SupplyAirFlow_Max(1);
            p.Qe_SupplyAirFlow_Dim(2) = p.Qe_SupplyAirFlow_Dim(1);
            p.Qe_HygienFlow(2, 1) = p.Qe_HygienFlow(1, 1);
            p.Qe_HygienFlow(2, 2) = p.Qe_HygienFlow(1, 2);
            p.Qe_Verkningsgrad(2) = p.Qe_Verkningsgrad(1);
            p.Qe_SupplyAirTemp_low(2) = p.Qe_SupplyAirTemp_low(1);
            p.Qe_SupplyAirTemp_high(2) = p.Qe_SupplyAirTemp_high(1);
            p.Qe_CoolFactor(2) = p.Qe_CoolFactor(1);
            p.Bl_AC(2) = p.Bl_AC(1);
        }
        p.SystemValOption(d) = p.Qe_Systemval(d);
        // The parameter table of the chosen system, as a new project takes it.
        for (int k = 0; k <= 6; ++k)
            for (int i = 1; i <= 6; ++i)
                p.ComponentEnergyByDayType(d, i, k) = p.SystemTypeTable(p.Qe_Systemval(d), i, k);
        // Exhaust-only and natural draught run the hygiene flow only, with the fan at night.
        const int s = p.Qe_Systemval(d);
        p.Qe_Sfp_HygDay(d) = s <= 3 ? p.Qe_Fantal(d) / 2 : 0;
        p.Qe_SFP_HygNight(d) = s <= 3 ? p.Qe_Fantal(d) / 2 : p.Qe_Fantal(d);
        setFlowTexts(p, d);
        drawn << " | air " << d << " kind " << s << " flow " << p.Qe_SupplyAirFlow_Max(d) << " hyg "
              << p.Qe_HygienFlow(d, 1) << "/" << p.Qe_HygienFlow(d, 2) << " hx " << p.Qe_Verkningsgrad(d);
    }
    p.WeekdayHolidaySplit = userSplit || airSplit ? 1 : 0;
    out.drawn = drawn.str();
    return out;
}

// The bare envelope: no air system, no internal, solar-independent or hot-water gains, no leakage, no
// ground coupling and no monthly operating periods, so its heating is transmission alone. The indoor
// minimum is dayMin by day and nightMin by night on both day types; no upper limit.
inline void makeBareEnvelope(qel::Project &p, float dayMin, float nightMin) {
    for (int d = 1; d <= 2; ++d) {
        p.Qe_Systemval(d) = 0;
        p.SystemValOption(d) = 0;
        p.Bl_AC(d) = 0;
        p.Qe_NightFan(d) = 0;
        p.Bl_ForcedNightCool(d) = 0;
        p.Bl_FreeCool(d) = 0;
        p.Qe_HygienFlow(d, 1) = p.Qe_HygienFlow(d, 2) = 0;
        p.Qe_SupplyAirFlow_Max(d) = p.Qe_SupplyAirFlow_Dim(d) = 0;
        p.Qe_MinFlow(d, 0) = p.Qe_MinFlow(d, 1) = 0;
        setFlowTexts(p, d);
        for (int j = 1; j <= 2; ++j) {
            p.Lv_MinTillatenTemp(d, j) = j == 1 ? dayMin : nightMin;
            p.Lv_MaxTillatenTemp(d, j) = 99;
            p.Lv_BörTemp(d, j) = p.SetpointOn(d, j) = p.Lv_MinTillatenTemp(d, j);
        }
    }
    p.Lv_Load.fill(0);
    p.Qe_Antal_ExtraEl = 0;
    p.QVV.Eff.fill(0);
    p.QVV.Ene.fill(0);
    p.Qe_HotWaterSamman = 0;
    p.Qe_Leaking = p.Qe_Leaking2 = 0;
    p.Qe_Leakfakt = 0;
    p.Qe_Base(2) = 0;
    p.MonthRunMode.fill(0);
    p.MonthRunFactor.fill(0);
    p.UserWeekdayHolidaySplit = p.AirWeekdayHolidaySplit = p.HotWaterWeekdayHolidaySplit = 0;
    p.WeekdayHolidaySplit = 0;
    p.WinOpenMode = 0;
}

// The steps a whole run calls.
inline const qel::RunSteps *wiredSteps() {
    return &qel::standardRunSteps();
}

// An outcome as a line for a failure message: status, the failed step and every message's text numbers.
inline std::string describe(const qel::RunOutcome &out) {
    std::ostringstream s;
    s << (out.status == qel::RunStatus::Completed               ? "completed"
          : out.status == qel::RunStatus::CompletedWithWarnings ? "completed with warnings"
                                                                : "failed");
    if (out.status == qel::RunStatus::Failed)
        s << " in " << out.failedStep << " at " << out.stepCounter << ": "
          << qel::failureText(out, [](std::int16_t n) { return "<" + std::to_string(n) + ">"; });
    for (const qel::Diagnostic &d : out.messages) {
        s << " [" << d.step;
        for (const auto &piece : d.pieces)
            s << " " << piece.textNo << piece.literal;
        s << "]";
    }
    return s.str();
}

struct NumberedTexts : qel::UserTexts {
    std::string Strings(std::int16_t n) const override { return "<" + std::to_string(n) + ">"; }
};

class FixedClock : public qel::Clock {
public:
    std::chrono::system_clock::time_point now() const override { return t; }
    std::chrono::system_clock::time_point t =
        std::chrono::system_clock::time_point{} + std::chrono::hours(1000);
};

// Everything one run of one project reads and keeps, on its own: two of them share nothing but the
// climate they read. The schedule group and the hot-water object are those of the built-in project of the
// kind.
struct ProjectRun {
    ProjectRun(const qel::Project &p, qel::DefaultProjectKind kind, const qel::RunSteps *steps = wiredSteps())
        : project(std::make_unique<qel::Project>(p)), schedules(cachedDefault(kind).schedules),
          hotWater(copyOf(*cachedDefault(kind).hotWater)) {
        qel::SolLastDayShareTable dayShares;
        qel::FillSolLastTable(dayShares, solLast);
        for (int k = 1; k <= 2; ++k)
            for (int d = 0; d <= 5; ++d)
                for (int s = 1; s <= 2; ++s)
                    for (int c = 0; c <= 3; ++c)
                        for (int col = 0; col <= 9; ++col)
                            shareTable(k, d, s, c, col) = dayShares.at(k, d, s, c, col);
        heatSupply->Clear(*heatLibrary);
        prompt.okBoxesAnswerThemselves();
        options.steps = steps;
    }
    explicit ProjectRun(qel::DefaultProjectKind kind, const qel::RunSteps *steps = wiredSteps())
        : ProjectRun(cachedDefaultProject(kind), kind, steps) {}
    explicit ProjectRun(const VariedProject &v, const qel::RunSteps *steps = wiredSteps())
        : ProjectRun(*v.project, v.kind, steps) {}

    qel::RunInputs inputs() {
        qel::RunInputs in{.project = *project,
                          .climate = *defaultClimate().tables,
                          .SolLastArray = solLast,
                          .SolarDayShareTable = shareTable,
                          .UmData = um,
                          .HotWaterData = hotWater.get(),
                          .Resultat = &store.Resultat()};
        in.Latitude = defaultClimate().latitude;
        in.SolarLoadOn = solarLoadOn;
        in.Schedules = schedules.get();
        in.Results = &store;
        in.HeatSupply = heatSupply.get();
        in.HeatRun = heatRun.get();
        in.HeatLibrary = heatLibrary.get();
        return in;
    }
    qel::RunOutcome run() { return qel::RunCalculation(inputs(), *state, options); }
    qel::ResultatClass &resultat() { return store.Resultat(); }

    std::unique_ptr<qel::Project> project;
    std::shared_ptr<const qel::ShemaGrupp> schedules;
    std::shared_ptr<qel::HotWater_Class> hotWater;
    // A heat supply of its own as a new project has it: the first unit a copy of the library's standard.
    std::unique_ptr<qel::heat::PrimEnergyData> heatLibrary = std::make_unique<qel::heat::PrimEnergyData>();
    std::unique_ptr<qel::heat::Primärenergi> heatSupply =
        std::make_unique<qel::heat::Primärenergi>(&heatLibrary->StdUnit());
    std::unique_ptr<qel::heat::HeatRun> heatRun = std::make_unique<qel::heat::HeatRun>();
    qel::SolLastStorageTable solLast{};
    qel::SolarDayShareTableArray shareTable{};
    qel::UmClass um;
    NumberedTexts texts;
    ScriptedPrompt prompt;
    qel::ResultStore store{texts, prompt};
    std::int16_t solarLoadOn = vb::vbTrue;
    std::unique_ptr<qel::EngineState> state = std::make_unique<qel::EngineState>();
    FixedClock clock;
    qel::RunOptions options{clock};
};

} // namespace qeltest
