#include "project/input_ranges.h"

#include "analysis/total_analys_class.h"
#include "common/finite_read.h"
#include "common/helper_services.h"
#include "construction/envelope_values.h"
#include "construction/qel_arch_file.h"
#include "construction/um_class.h"
#include "heatsupply/primar_energi.h"
#include "hotwater/hot_water_class.h"
#include "loads/shema.h"
#include "loads/shema_grupp.h"
#include "platform/vb.h"
#include "project/external_building_part.h"
#include "project/field_captions.h"
#include "project/field_catalogue.h"
#include "project/field_table.h"
#include "project/heat_per_fuel.h"
#include "project/project_document.h"
#include "project/project_model.h"
#include "shading/shading_factor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <numbers>
#include <span>
#include <tuple>
#include <utility>

namespace qel {

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
constexpr double kLargeArea = 1e7;   // m²: far beyond any building
// W/(m²·K): a single pane or a bare sheet has about 6, its two surfaces' film resistances leave no more
// than about 7 to the thinnest building element
constexpr double kLargeU = 10;
// W/m²: beyond any room's lighting, equipment or people kept up all year (a server room's aside)
constexpr double kLargeLoad = 200;
constexpr double kDayMinutes = 1440; // a schedule's day
constexpr double kStoreys = 1000;    // storeys of one building
constexpr double kLargeDepth = 10;   // heaviness factor: the active depth of a construction
constexpr double kLargeLeakage = 5;  // 1/h

using Visit = InputValueVisitor;

const Project &P(const InputSources &s) {
    return s.project;
}

// The room types in use: the count the file and the dialogs keep to whole numbers 0..100.
int roomsInUse(const Project &p) {
    const float n = p.Ll_Max_rumstyper;
    if (!(n >= 0))
        return 0;
    return static_cast<int>(std::min<float>(std::round(n), kLastRoomType));
}

void each(const Visit &v, const char *name, float value) {
    v(name, value);
}
template <typename... I> void each(const Visit &v, const char *name, float value, I... index) {
    static_assert(sizeof...(I) <= 5, "a label keeps five indices");
    v(FieldLabel(name, {static_cast<long long>(index)...}), value);
}

// The facade quantity k of the four facades.
template <int K> void wall(const InputSources &s, const Visit &v) {
    for (int i = 0; i <= 3; ++i)
        each(v, "Qe_Wall", P(s).Qe_Wall(i, K), i, K);
}
template <int K> void window(const InputSources &s, const Visit &v) {
    for (int i = 0; i <= 3; ++i)
        each(v, "Qe_Window", P(s).Qe_Window(i, K), i, K);
}
template <int K> void roof(const InputSources &s, const Visit &v) {
    each(v, "Qe_Roof", P(s).Qe_Roof(K), K);
}
template <int K> void base(const InputSources &s, const Visit &v) {
    each(v, "Qe_Base", P(s).Qe_Base(K), K);
}

// A shading quantity of the roof (0) and the four facades, for each of its two states.
template <auto M> void shading(const InputSources &s, const Visit &v, const char *name) {
    for (int g = 0; g <= 4; ++g)
        for (int k = 0; k <= 1; ++k)
            each(v, name, (P(s).*M)(g, k), g, k);
}

// A load table or the simultaneity factors of the three load kinds, per room type in use.
template <auto M> void loadTable(const InputSources &s, const Visit &v, const char *name) {
    const Project &p = P(s);
    const int n = roomsInUse(p);
    for (int d = 1; d <= 2; ++d)
        for (int j = 1; j <= 3; ++j)
            for (int a = 1; a <= 2; ++a)
                for (int b = 1; b <= 2; ++b)
                    for (int I = 1; I <= n; ++I)
                        each(v, name, (p.*M)(d, j, a, b, I), d, j, a, b, I);
}

template <float ExtraElEntry::*M> void extraEl(const InputSources &s, const Visit &v, const char *name) {
    const Project &p = P(s);
    const int n = std::clamp<int>(p.Qe_Antal_ExtraEl, 0, kLastExtraEl + 1);
    for (int i = 0; i < n; ++i)
        each(v, name, p.Qe_ExtraEl(i).*M, i);
}

// Each schedule of the group once, with the key it is found under.
template <typename F> void eachSchedule(const ShemaGrupp &gs, F &&f) {
    constexpr int rooms = ShemaGrupp::kLastRoom + 1;
    const auto hasSlot = [](std::int16_t key) {
        return static_cast<std::uint16_t>(key - 1) < ShemaGrupp::kLastSlot; // 1..kLastSlot
    };
    for (int d = 1; d <= 2; ++d) {
        const ShemaGrupp::DaySlots day = gs.daySlots(d);
        for (int kind = ShemaGrupp::kFirstKind; kind <= ShemaGrupp::kLastKind; ++kind)
            for (int season = 1; season <= 2; ++season) {
                const std::int16_t *keys =
                    day.keys.data() + ((kind - ShemaGrupp::kFirstKind) * 2 + season - 1) * rooms;
                // Most rows of keys hold none: a pass without branches, several keys at a time, finds them.
                unsigned any = 0;
                for (int room = 0; room < rooms; ++room)
                    any |= hasSlot(keys[room]) ? 1u : 0u;
                if (any == 0)
                    continue;
                for (int room = 0; room < rooms; ++room) {
                    if (!hasSlot(keys[room]))
                        continue;
                    const std::shared_ptr<Shema> &s = day.schedules[static_cast<std::size_t>(keys[room])];
                    if (s != nullptr)
                        f(*s, FieldLabel("LShema", {d, kind, season, room}), kind);
                }
            }
    }
}

// The rows a schedule uses: midnight, the switch points and the end row.
int lastRow(const Shema &s) {
    return std::clamp<int>(s.Ntal + 1, 0, Shema::kLastRow);
}

void scheduleTimes(const InputSources &src, const Visit &v) {
    if (src.schedules == nullptr)
        return;
    eachSchedule(*src.schedules, [&](const Shema &s, const FieldLabel &key, int) {
        for (int row = 1; row <= lastRow(s); ++row)
            v(key.then(".Mat", {row, 0}), s.Mat(row, 0));
    });
}

template <bool Fan> void scheduleLevels(const InputSources &src, const Visit &v) {
    if (src.schedules == nullptr)
        return;
    eachSchedule(*src.schedules, [&](const Shema &s, const FieldLabel &key, int kind) {
        if ((kind == 0) != Fan)
            return;
        for (int row = 0; row < lastRow(s); ++row)
            v(key.then(".Mat", {row, 1}), s.Mat(row, 1));
    });
}

template <float HotWater_Class::*M> void hotWater(const InputSources &s, const Visit &v, const char *name) {
    if (s.hotWater != nullptr)
        v(name, s.hotWater->*M);
}

#define QEL_PROJECT_VALUE(name) [](const InputSources &s, const Visit &v) { each(v, #name, P(s).name); }
#define QEL_PER_DAY_TYPE(name)                                                                               \
    [](const InputSources &s, const Visit &v) {                                                              \
        for (int d = 1; d <= 2; ++d)                                                                         \
            each(v, #name, P(s).name(d), d);                                                                 \
    }
#define QEL_PER_DOOR(name)                                                                                   \
    [](const InputSources &s, const Visit &v) {                                                              \
        for (int i = 0; i <= 3; ++i)                                                                         \
            each(v, #name, P(s).name(i), i);                                                                 \
    }

// A schedule's switch times and levels: the check walks the schedules itself.
const InputRange kScheduleTime = {"LShema().Mat(·, 0)", 0, kDayMinutes, false, "min", kNone, scheduleTimes};
const InputRange kFanLevel = {"LShema(·, 0, ·, ·).Mat(·, 1)", 0, 1, false, "", kNone, scheduleLevels<true>};
const InputRange kScheduleLevel = {"LShema().Mat(·, 1)", 0, kLargeLoad, false, "", kNone,
                                   scheduleLevels<false>};

const std::vector<InputRange> kRanges = {
    // Every result per m² divides by it.
    {"Qe_Totalyta", 1, kLargeArea, false, "m²", kNone, QEL_PROJECT_VALUE(Qe_Totalyta)},
    {"Qe_TotalOmgivningsyta", 0, kLargeArea, false, "m²", kNone, QEL_PROJECT_VALUE(Qe_TotalOmgivningsyta)},
    {"Qe_VOLYM", 0, 1e8, false, "m³", kNone, QEL_PROJECT_VALUE(Qe_VOLYM)},
    {"Qe_Wall(·, 0)", 0, kLargeArea, false, "m²", kNone, wall<0>},
    {"Qe_Wall(·, 1)", 0, kLargeDepth, false, "", kNone, wall<1>},
    {"Qe_Wall(·, 2)", 0, kLargeU, false, "W/(m²·K)", kNone, wall<2>},
    {"Qe_Window(·, 0)", 0, kLargeArea, false, "m²", kNone, window<0>},
    {"Qe_Window(·, 1)", 0, 1, false, "", kNone, window<1>},
    {"Qe_Window(·, 2)", 0, kLargeU, false, "W/(m²·K)", kNone, window<2>},
    {"Qe_Window(·, 3)", 0, 100, false, "%", kNone, window<3>},
    {"Qe_Window(·, 4)", 0, 1, false, "", kNone, window<4>},
    {"Qe_Roof(0)", 0, kLargeArea, false, "m²", kNone, roof<0>},
    {"Qe_Roof(1)", 0, kLargeDepth, false, "", kNone, roof<1>},
    {"Qe_Roof(2)", 0, kLargeU, false, "W/(m²·K)", kNone, roof<2>},
    {"Qe_Roof(3)", 0, kLargeArea, false, "m²", kNone, roof<3>},
    {"Qe_Roof(4)", 0, 100, false, "%", kNone, roof<4>},
    {"Qe_Roof(5)", 0, 1, false, "", kNone, roof<5>},
    {"Qe_Roof(6)", 0, kLargeU, false, "W/(m²·K)", kNone, roof<6>},
    {"Qe_Roof(8)", 0, 1, false, "", kNone, roof<8>},
    {"Qe_Base(0)", 0, kLargeArea, false, "m²", kNone, base<0>},
    {"Qe_Base(1)", 0, kLargeDepth, false, "", kNone, base<1>},
    {"Qe_Base(2)", 0, kLargeU, false, "W/(m²·K)", kNone, base<2>},
    {"Qe_Base(3)", -60, 60, false, "°C", kNone, base<3>},
    {"Qe_Floor(0)", 0, kLargeArea, false, "m²", kNone,
     [](const InputSources &s, const Visit &v) { each(v, "Qe_Floor", P(s).Qe_Floor(0), 0); }},
    {"Qe_Floor(2)", 0, kStoreys, false, "", kNone,
     [](const InputSources &s, const Visit &v) { each(v, "Qe_Floor", P(s).Qe_Floor(2), 2); }},
    {"Qe_Floor(3)", 0, kStoreys, false, "", kNone,
     [](const InputSources &s, const Visit &v) { each(v, "Qe_Floor", P(s).Qe_Floor(3), 3); }},
    {"Kv_MarkReflektion", 0, 1, false, "", kNone, QEL_PROJECT_VALUE(Kv_MarkReflektion)},
    {"Lv_MaxStoreEffekt", 0, 1e10, false, "", kNone, QEL_PROJECT_VALUE(Lv_MaxStoreEffekt)},
    {"Omgivning.ByggnadsVinkel", -360, 360, false, "°", kNone, QEL_PROJECT_VALUE(Omgivning.ByggnadsVinkel)},
    {"DayTypeFactor(·)", 0, 7, false, "d", kNone,
     [](const InputSources &s, const Visit &v) {
         for (int d = 1; d <= 2; ++d)
             each(v, "DayTypeFactor", P(s).DayTypeFactor(d), d);
     }},
    {"FreeSolar", -100, 100, false, "°C", kNone, QEL_PROJECT_VALUE(FreeSolar)},
    {"FreePerson", -100, 100, false, "°C", kNone, QEL_PROJECT_VALUE(FreePerson)},
    {"Lv_InternalShade", 0, 1, false, "", kNone, QEL_PROJECT_VALUE(Lv_InternalShade)},
    {"Qe_PortArea(·)", 0, kLargeArea, false, "m²", kNone, QEL_PER_DOOR(Qe_PortArea)},
    {"Qe_PortUVal(·)", 0, kLargeU, false, "W/(m²·K)", kNone, QEL_PER_DOOR(Qe_PortUVal)},
    {"SpecialValue(·, 12)", -50, 50, false, "K", kNone,
     [](const InputSources &s, const Visit &v) {
         for (int d = 1; d <= 2; ++d)
             each(v, "SpecialValue", P(s).SpecialValue(d, 12), d, 12);
     }},
    {"Qe_ShadeFaktorDir(·, ·)", 0, 1, false, "", kNone,
     [](const InputSources &s, const Visit &v) {
         shading<&Project::Qe_ShadeFaktorDir>(s, v, "Qe_ShadeFaktorDir");
     }},
    {"Qe_ShadeFaktorDiff(·, ·)", 0, 1, false, "", kNone,
     [](const InputSources &s, const Visit &v) {
         shading<&Project::Qe_ShadeFaktorDiff>(s, v, "Qe_ShadeFaktorDiff");
     }},
    // Old files hold -99 and -98 here: shading on at every outdoor temperature.
    {"Qe_ShadeOnTemp(·, ·)", -100, 100, false, "°C", kNone,
     [](const InputSources &s, const Visit &v) {
         shading<&Project::Qe_ShadeOnTemp>(s, v, "Qe_ShadeOnTemp");
     }},
    // The fan's part-load curve: one of the seven laws the fan-power lookup knows, 0 to 6.
    {"CavCoilData(0)", 0, 6, false, "", kNone,
     [](const InputSources &s, const Visit &v) { each(v, "CavCoilData", P(s).CavCoilData(0), 0); }},
    // A draughty old building lets in its air a few times an hour.
    {"Qe_Leaking", 0, kLargeLeakage, false, "1/h", kNone, QEL_PROJECT_VALUE(Qe_Leaking)},
    {"Qe_Leaking2", 0, kLargeLeakage, false, "1/h", kNone, QEL_PROJECT_VALUE(Qe_Leaking2)},
    {"Qe_Verkningsgrad(·)", 0, 100, false, "%", kNone, QEL_PER_DAY_TYPE(Qe_Verkningsgrad)},
    {"Qe_Fantal(·)", 0, 100, false, "kW/(m³/s)", kNone, QEL_PER_DAY_TYPE(Qe_Fantal)},
    {"Lv_Load(·, ·, ·, ·, ·)", 0, kLargeLoad, false, "W/m²", kNone,
     [](const InputSources &s, const Visit &v) { loadTable<&Project::Lv_Load>(s, v, "Lv_Load"); }},
    {"Lv_SamEne(·, ·, ·, ·, ·)", 0, 1, false, "", kNone,
     [](const InputSources &s, const Visit &v) { loadTable<&Project::Lv_SamEne>(s, v, "Lv_SamEne"); }},
    {"Lv_SamEff(·, ·, ·, ·, ·)", 0, 1, false, "", kNone,
     [](const InputSources &s, const Visit &v) { loadTable<&Project::Lv_SamEff>(s, v, "Lv_SamEff"); }},
    {"PersonHeat", 0, 1000, false, "W", kNone, QEL_PROJECT_VALUE(PersonHeat)},
    {"Qe_ExtraEl().Antal", 0, 1e5, false, "", kNone,
     [](const InputSources &s, const Visit &v) {
         extraEl<&ExtraElEntry::Antal>(s, v, "Qe_ExtraEl().Antal");
     }},
    {"Qe_ExtraEl().Drifttid", 0, 8784, false, "h", kNone,
     [](const InputSources &s, const Visit &v) {
         extraEl<&ExtraElEntry::Drifttid>(s, v, "Qe_ExtraEl().Drifttid");
     }},
    {"Qe_ExtraEl().Effekt", 0, 1e7, false, "W", kNone,
     [](const InputSources &s, const Visit &v) {
         extraEl<&ExtraElEntry::Effekt>(s, v, "Qe_ExtraEl().Effekt");
     }},
    kScheduleTime,
    kFanLevel,
    kScheduleLevel,
    {"SommerTemp", -60, 60, false, "°C", -999,
     [](const InputSources &s,
        const Visit &v) { hotWater<&HotWater_Class::SommerTemp>(s, v, "SommerTemp"); }},
    {"WinterTemp", -60, 60, false, "°C", -999,
     [](const InputSources &s,
        const Visit &v) { hotWater<&HotWater_Class::WinterTemp>(s, v, "WinterTemp"); }},
    {"HotWatertemp", 0, 100, false, "°C", kNone,
     [](const InputSources &s,
        const Visit &v) { hotWater<&HotWater_Class::HotWatertemp>(s, v, "HotWatertemp"); }},
    {"ColdWaterTempSummer", 0, 100, false, "°C", kNone,
     [](const InputSources &s,
        const Visit &v) { hotWater<&HotWater_Class::ColdWaterTempSummer>(s, v, "ColdWaterTempSummer"); }},
    {"ColdWaterTempWinter", 0, 100, false, "°C", kNone,
     [](const InputSources &s,
        const Visit &v) { hotWater<&HotWater_Class::ColdWaterTempWinter>(s, v, "ColdWaterTempWinter"); }},
};

#undef QEL_PROJECT_VALUE
#undef QEL_PER_DAY_TYPE
#undef QEL_PER_DOOR

// The quantities of the fields the table above does not name, by their kind. The kind is found from the
// field's name (its indices left out) by the first rule that matches: a rule's name is the whole name, its
// "*" standing for any characters ("*Temp*" a name holding "Temp"). The edges are what a real building
// can have, wide enough for every value a project of the program holds; 0, the value of a slot not in
// use, is within every range.
constexpr double kLargeFlow = 1e6;    // l/s, or l/(s·m²): beyond any air or water flow of a building
constexpr double kLargeEnergy = 1e10; // kWh: a year of the largest building's supply
constexpr double kLargePower = 1e8;   // W, kW: beyond the largest building's plant
constexpr double kLargeMoney = 1e12;  // currency
constexpr double kLargeCount = 1e6;   // apartments, units
constexpr double kYearHours = 8784;   // a leap year's hours
constexpr double kLargeLength = 1e5;  // m: a site's extent
constexpr double kLargeUA = 1e7;      // W/K: a whole building's losses

// A kind of quantity: its name in the messages and its range.
InputRange kind(const char *name, double low, double high, const char *unit, bool lowOpen = false,
                double unset = kNone, double noLimit = kNone) {
    return {name, low, high, lowOpen, unit, unset, nullptr, noLimit};
}

// -999 stands for "not given" (a temperature taken from elsewhere, no heating requirement) and 999 for "no
// upper limit" (no cooling); a value counts as given above -900. A field takes them only where it has that
// meaning: the kinds themselves take neither.
constexpr double kNotGiven = -999;
constexpr double kNoUpperLimit = 999;
// An indoor temperature or set point a building can hold.
const InputRange kIndoorTemperature = kind("indoor temperature", 0, 50, "°C");
// A lowest indoor temperature that may be not given (-999): the lowest allowed where the climate-control
// system has no heating requirement, the night cooling's own while the climate system's value is used.
const InputRange kIndoorLowest = kind("indoor temperature", 0, 50, "°C", false, kNotGiven);
// The highest allowed indoor temperature and the cooling set point: 999 where the limit does not exist.
const InputRange kIndoorUpper = kind("indoor temperature", 0, 100, "°C", false, kNone, kNoUpperLimit);
// An air temperature: outdoors, supplied or a limit of either. -99 and -98 stand for "at every outdoor
// temperature" in older files.
const InputRange kAirTemperature = kind("air temperature", -100, 100, "°C");
// A supply-air temperature -999 stands for: none set (the upper one without cooling), or the climate
// system's value used (the night cooling's own).
const InputRange kAirTemperatureOrNone = kind("air temperature", -100, 100, "°C", false, kNotGiven);
// The cooling design temperature: the highest allowed indoor temperature as an older file copies it, 999
// where there is none.
const InputRange kAirTemperatureOrNoLimit =
    kind("air temperature", -100, 100, "°C", false, kNone, kNoUpperLimit);
const InputRange kWaterTemperature = kind("water temperature", 0, 100, "°C");
// A heat plant's temperature: its source (brine, outdoor air), its circuits, a collector's medium; -99
// for a limit at every outdoor temperature.
const InputRange kPlantTemperature = kind("plant temperature", -100, 150, "°C", false, kNotGiven);
const InputRange kTemperatureDifference = kind("temperature difference", -100, 100, "K");
const InputRange kEnergy = kind("energy", 0, kLargeEnergy, "kWh");
const InputRange kPower = kind("power", 0, kLargePower, "");
const InputRange kShare = kind("share", 0, 100, "%");
const InputRange kFraction = kind("share", 0, 1, "");
const InputRange kSwitch = kind("switch", -1, 1, "");
// A day type that cools divides by it, so there it is above 0 (InputsOutOfRange); one that does not may
// hold 0.
const InputRange kCoolingFactor = kind("cooling factor", 0, 100, "");
const InputRange kFactor = kind("factor", 0, 1000, "");
const InputRange kSignedFactor = kind("factor", -1000, 1000, "");
const InputRange kAirFlow = kind("flow", 0, kLargeFlow, "");
// Files of 1998 hold -999 for the hygiene flows' fan power: not given, the fan figure stands.
const InputRange kFanPower = kind("specific fan power", 0, 100, "kW/(m³/s)", false, -999);
const InputRange kArea = kind("area", 0, 1e7, "m²");
const InputRange kDepth = kind("length", 0, 1000, "m");
const InputRange kSiteLength = kind("length", 0, kLargeLength, "m");
const InputRange kPosition = kind("position", -kLargeLength, kLargeLength, "m");
const InputRange kFilmCoefficient = kind("heat transfer coefficient", 0, 1000, "W/(m²·K)");
const InputRange kUValue = kind("U-value", 0, kLargeU, "W/(m²·K)");
// A collector's heat loss per m² and K: an unglazed absorber loses about 20.
const InputRange kCollectorLoss = kind("heat loss coefficient", 0, 50, "W/(m²·K)");
const InputRange kHeaviness = kind("heaviness factor", 0, 10, "");
const InputRange kUA = kind("heat loss", 0, kLargeUA, "W/K");
const InputRange kCount = kind("count", 0, kLargeCount, "");
const InputRange kHours = kind("time", 0, kYearHours, "h");
const InputRange kMonthDays = kind("days", 0, 366, "d");
const InputRange kYears = kind("time", 0, 1000, "years");
const InputRange kDate = kind("date", 0, 2958465, "days since 1899"); // up to the year 9999
const InputRange kMoney = kind("money", -kLargeMoney, kLargeMoney, "");
const InputRange kRate = kind("rate", -100, 1000, "% per year");
const InputRange kAngle = kind("angle", -360, 360, "°");
const InputRange kChoice = kind("choice", -1000, 1000, ""); // a list's entry, a selection or a mark
// A heat-supply unit's power limit, kW: the program's own units hold 1e20 and 1e25 for none.
const InputRange kPowerLimit = kind("power limit", 0, 1e25, "kW");
const InputRange kUnitPower = kind("power", 0, kLargePower, "kW");
const InputRange kLastRunPower = kind("power", 0, 1e15, "");
// A unit's efficiency: heat delivered per energy of fuel, up to 10 so that a condensing boiler (above 1)
// and a heat pump given by its COP fit; the run divides the heat by it. A unit no heater has been chosen
// for holds 0; a unit of a heater type that serves the building may not (InputsOutOfRange), and the
// heat-production window takes (0, 10].
const InputRange kEfficiency = kind("efficiency", 0, 10, "");
// A heat pump's coefficient of performance.
const InputRange kCOP = kind("COP", 0, 20, "");
// A fuel's energy content, kWh per unit of its sort (1 for electricity, 9960 for a m³ of oil).
const InputRange kFuelEnergy = kind("energy content", 0, 1e5, "kWh");
const InputRange kFuelCO2 = kind("carbon dioxide", 0, 1e4, "");
// A value of a unit's data set: temperatures, COPs, capacities and flags side by side.
const InputRange kPlantDataValue = kind("data value", -100, 1e4, "");
const InputRange kTankVolume = kind("tank data", -100, 1e6, ""); // volumes, and the table's own marks
// The heat-pump rating's inputs and result: temperatures and powers.
const InputRange kRatingValue = kind("rating value", -1000, 1e6, "");
const InputRange kTrigFactor = kind("factor", -10, 10, "");
// YYMMDDhhnnss; a project built, not edited, holds 999999999999.
const InputRange kDateStamp = kind("date stamp", 0, 1e12, "");
// Hot water: a year's energy and the design power per m² of floor, the distribution value.
const InputRange kHotWaterEnergy = kind("energy", 0, 500, "kWh/m²");
const InputRange kHotWaterPower = kind("power", 0, 500, "W/m²");
const InputRange kHotWaterParameter = kind("parameter", 0, 1e4, "");

// A thermal bridge's value: an area bridge's U-value, a linear bridge's W/(m·K), a point bridge's W/K, at
// most what a bare element loses (kLargeU). A bridge joined so that the parts' own areas count it twice has
// a value below 0.
const InputRange kBridgeValue = kind("bridge value", -kLargeU, kLargeU, "");
// A point bridge, W/K: a balcony slab or a steel beam through the insulation loses about 1.
const InputRange kPointBridgeValue = kind("bridge value", -2, 2, "W/K");
// The bridges of a part in one direction: a number of occurrences, or one per m² of its net area (at most
// kBridgesPerArea, InputsOutOfRange).
const InputRange kBridgeCount = kind("count", 0, 1e4, "");
const InputRange kGains = kind("power", -kLargePower, kLargePower, "W");

// A horizon: its factors and sky view are shares (1 open sky), its counters sums of the sun's weights;
// the latitude and declinations in degrees or radians; a part's edges an azimuth (0 the noon sun) and
// altitudes, its opacities shares (1 opaque).
const InputRange kShadingFactor = kind("shading factor", 0, 1, "");
const InputRange kSunWeight = kind("sum of weights", 0, 1e9, "");
const InputRange kLatitude = kind("latitude", -90, 90, "°");
const InputRange kRadians = kind("angle", -std::numbers::pi / 2, std::numbers::pi / 2, "rad");
const InputRange kAzimuth = kind("azimuth", -180, 180, "°");
const InputRange kAltitude = kind("altitude", 0, 90, "°");
// A facade type's part: a share of the facade, an area or a number of the construction's areas, by its
// measure type.
const InputRange kFacadePart = kind("facade part", 0, 1e7, "");

const InputRange kBuildingVolume = kind("volume", 0, 1e8, "m³");
const InputRange kDeadTime = kind("time", 0, 1440, "min");
// The monthly operating periods' factors and links: shares, and codes of 1000 and the month.
const InputRange kMonthRunValue = kind("operating period", -1e4, 1e4, "");
const InputRange kMediaMass = kind("heat capacity", 0, 1e6, "Wh/K");
const InputRange kInverseShare = kind("inverse share", 0, 1e6, "");
const InputRange kRequirement = kind("requirement", 0, 1e4, ""); // kWh/m², W/(m²·K), kW, a zone's choice
const InputRange kInputValue = kind("input value", 0, 1e6, "");
// % per √K, below 0 when the second leakage value is the smaller. The building dialog works it out of its
// two leakages (the second at 20 K) when the first is above 0.01 1/h: the largest at 20 K over a first just
// above 0.01 gives (5 / 0.01 - 1) / √20 × 100, some 11 158.
const InputRange kLeakageFactor = kind("factor", -100, 1.2e4, "% per √K");

struct KindRule {
    const char *name;
    const InputRange &kind;
};

// More particular rules before the general ones.
const KindRule kKindRules[] = {
    {"Shading*.ShadingFactors", kShadingFactor},
    {"Shading*.SFT", kShadingFactor},
    {"Shading*.SkyViewTable", kShadingFactor},
    {"Shading*.TotalCounter", kSunWeight},
    {"Shading*.ShadeCounter", kSunWeight},
    {"Shading*.LattitudeDeg", kLatitude},
    {"Shading*.Lattitude", kRadians},
    {"Shading*.Decl*", kRadians},
    {"Shading*.Part.AngleLow", kAzimuth},
    {"Shading*.Part.AngleHigh", kAzimuth},
    {"Shading*.Part.TopAngle*", kAltitude},
    {"Shading*.Part.BottomAngle*", kAltitude},
    {"Shading*.Part.Opac*", kFraction},
    {"ArchFile.FasadeDataList.Parts.ConstructPart", kFacadePart},
    // The drawing: its bodies, constructions, facade types, leakages and the summary it hands on.
    {"ArchFile.Construct.GlasPart", kFraction},
    {"ArchFile.Construct.SolarFactor", kFraction},
    {"ArchFile.Construct.Thickness", kDepth},
    {"ArchFile.Construct.UVal", kUValue},
    {"ArchFile.Construct.solarPar*", kSignedFactor},
    {"ArchFile.Cube.Angle", kAngle},
    {"ArchFile.Cube.HeavynessValue", kHeaviness},
    {"ArchFile.Cube.*Level", kPosition},
    {"ArchFile.Cube.Height", kDepth},
    {"ArchFile.Cube.XL", kSiteLength},
    {"ArchFile.Cube.YL", kSiteLength},
    {"ArchFile.Cube.Xo", kPosition},
    {"ArchFile.Cube.Yo", kPosition},
    {"ArchFile.FasadeDataList.FormFactor", kFactor},
    {"ArchFile.Leakage.Data*", kFactor},
    {"ArchFile.Lot_Direction", kAngle},
    {"ArchFile.Lot_*", kSiteLength},
    {"ArchFile.Rev.*Heavy", kHeaviness},
    {"ArchFile.Rev.Fasade.WallHeavy", kHeaviness},
    {"ArchFile.Rev.*Uval*", kUValue},
    {"ArchFile.Rev.*UVal", kUValue},
    {"ArchFile.Rev.Fasade.WindowIndCur", kChoice},
    {"ArchFile.Rev.Fasade.*Solarfactor", kFraction},
    {"ArchFile.Rev.Fasade.*Shade", kFactor},
    {"ArchFile.Rev.Fasade.*Prop", kFactor},
    {"ArchFile.Rev.NrFloor", kFactor},
    {"ArchFile.Rev.Volume", kBuildingVolume},
    {"ArchFile.Rev.WallLeakage*", kFactor},
    {"Pv_ChangeTime", kDateStamp},
    {"UmData.Area_Bridge_Uvalue", kBridgeValue},
    {"UmData.Length_Bridge_Uvalue", kBridgeValue},
    {"UmData.Point_Bridge_Uvalue", kPointBridgeValue},
    {"*_Bridge_NumberPerDirection", kBridgeCount},
    {"UmData.Area_Bridge_Area", kArea},
    {"Lv_diff_area", kShare}, // a room type's share of the floor area
    {"UmData.Length_Bridge_Length", kDepth},
    {"UmData.LegacyUm", kUValue},
    {"UmData.LegacyTotalArea", kArea},
    {"UmData.Legacy*UA", kUA},
    // The controlled area: its envelope, its shares and its gains; its air flow and temperatures by the
    // kinds below.
    {"ControlledAreas.Area", kArea},
    {"ControlledAreas.Uval", kFilmCoefficient},
    {"ControlledAreas.GlasPart", kFraction},
    {"ControlledAreas.Shade*", kFraction},
    {"ControlledAreas.EffectiveShade", kFraction},
    {"ControlledAreas.AirCooling", kFraction},
    {"ControlledAreas.Internalload*", kGains},
    {"ControlledAreas.Heat", kGains}, // as last calculated
    {"ControlledAreas.Cool", kGains},
    {"ControlledAreas.Reserved", kSignedFactor},
    // The measures analysis: its prices and costs, times, selections and the automatic analysis' steps.
    {"CurrentTotalAnalys.Pris*", kMoney},
    {"CurrentTotalAnalys.TotalInvestering", kMoney},
    {"CurrentTotalAnalys.TotalBesparing", kMoney},
    {"CurrentTotalAnalys.Åtgärd.kostnad", kMoney},
    {"CurrentTotalAnalys.Åtgärd.DriftKostnad", kMoney},
    {"CurrentTotalAnalys.*Datum", kDate},
    {"CurrentTotalAnalys.Starttid", kDate},
    {"CurrentTotalAnalys.AnalyticTime_*", kYears},
    {"CurrentTotalAnalys.*Brukstid*", kYears},
    {"CurrentTotalAnalys.ElBehov", kEnergy},
    {"CurrentTotalAnalys.LägstaLönsamhet*", kMoney},
    {"CurrentTotalAnalys.StepWidth*", kFactor},
    {"CurrentTotalAnalys.*Area", kArea},
    {"CurrentTotalAnalys.*Kostnad*", kMoney},
    {"CurrentTotalAnalys.*", kChoice},
    // The heat-supply units.
    {"HeatSupply.Unit.LimitedPower", kPowerLimit},
    {"HeatSupply.Unit.MaxXPower", kPowerLimit},
    {"HeatSupply.Unit.LimitedPowerTemp", kPowerLimit}, // the compressor's power of a limit, kW
    {"HeatSupply.Unit.Efficiency", kEfficiency},
    {"HeatSupply.Unit.Energy", kFuelEnergy},
    {"HeatSupply.Unit.FuelCO2", kFuelCO2},
    {"HeatSupply.Unit.COP*", kCOP},
    {"HeatSupply.Unit.COPData", kPlantDataValue},
    {"HeatSupply.Unit.OptionData", kPlantDataValue},
    {"HeatSupply.Unit.SysTempData", kPlantDataValue},
    {"HeatSupply.Unit.LimitedPowerTypeData", kCOP},
    {"HeatSupply.Unit.*Effi*", kCOP}, // efficiencies of the curve's ends and set points, the rating COP
    {"HeatSupply.Unit.Brine*", kPlantTemperature},
    {"HeatSupply.Unit.HeatCirc*", kPlantTemperature},
    {"HeatSupply.Unit.*Temp*", kPlantTemperature},
    {"HeatSupply.Unit.UMinDt", kTemperatureDifference},
    {"HeatSupply.Unit.DtSet", kTemperatureDifference},
    {"HeatSupply.Unit.DeadTime", kDeadTime},
    {"HeatSupply.Unit.DirectionWork", kAngle},
    {"HeatSupply.Unit.InclinationWork", kAngle},
    {"HeatSupply.Unit.Inclination*", kTrigFactor},
    {"HeatSupply.Unit.StorageTankVolume", kTankVolume},
    {"HeatSupply.Unit.Acumulated*", kEnergy},
    {"HeatSupply.Unit.LimetedSourcePowerValue_*", kUnitPower},
    {"HeatSupply.Unit.*Power", kUnitPower},
    {"HeatSupply.Unit.PowerMax", kLastRunPower}, // the last run's largest powers, kept with the unit
    {"HeatSupply.Unit.POwerR", kRatingValue},
    {"HeatSupply.Unit.Solar*Efficiency*", kFraction},
    {"HeatSupply.Unit.SolarUValue", kCollectorLoss},
    {"HeatSupply.Unit.SolarMediaMass", kMediaMass},
    {"HeatSupply.Unit.SolarOptimation", kSignedFactor},
    {"HeatSupply.Unit.SolarVariation", kSignedFactor},
    {"HeatSupply.Unit.LifeTime", kYears},
    {"HeatSupply.Unit.ExtraRow*", kSignedFactor}, // cleared before a run
    {"HeatSupply.Unit.ExtraTab*", kSignedFactor},
    // The outdoor temperatures of the fan-power points; the first -999 where the dialog presets no curve
    // (no system, exhaust air).
    {"SfpFlowData1", kAirTemperatureOrNone},
    {"SfpFlowData*", kAirTemperature},
    {"HeatExchAdvancedUse", kFraction},       // 1 a term in use, 0 not
    {"HeatExchAdvancedValue", kSignedFactor}, // the terms of the heat exchanger's formula
    {"NightCoolUseChiller", kFraction},       // 1 the chiller also at night
    {"Bl_ForcedNightCool", kSwitch},
    {"Qe_CoolFactor", kCoolingFactor},
    {"Qe_Leakfakt", kLeakageFactor},
    {"*Andel", kFraction},
    {"*Percent", kShare},
    // Hot water.
    {"QVV.Ene", kHotWaterEnergy},
    {"QVV.Eff", kHotWaterPower},
    {"QVV.HotWaterFord", kShare}, // the day's share of the year's hot water, %; the night takes the rest
    {"QVV.Utnytj", kHours},
    {"QVV.Lagenh", kCount},
    {"QVV.YtaPerlagenh", kArea},
    {"QVV.HotWaterFloorArea", kArea},
    {"QVV.Normfl*", kAirFlow},
    {"QVV.Sannofl", kAirFlow},
    {"QVV.Temp*", kWaterTemperature},
    {"QVV.*", kHotWaterParameter}, // the design-flow parameters, the density times heat capacity
    {"Consume", kHotWaterParameter},
    {"HeatBalance", kShare},   // % of the hot water's energy that becomes heat in the building
    {"HeatBalance_*", kPower}, // the losses inward and outward, W/°C
    {"VVC_PowerToWater", kShare},
    {"VVC_Power", kPower},
    {"VarmWaterRecy", kShare},
    {"ToIndoor", kShare},
    {"Part*Time", kShare},
    {"Part*time", kShare},
    // The summer part of the year (its summer share and half the share between) and the winter part.
    {"SommerPart", kFraction},
    {"WinterPart", kFraction},
    {"*Part", kFactor}, // the summer and winter shares
    {"*PartInv", kInverseShare},
    {"SommerCorr", kTemperatureDifference},
    {"WinterCorr", kTemperatureDifference},
    {"DimEffekt", kPower},
    {"DimEffValues*", kPower},
    {"DimUA", kUA},
    {"UA", kUA},         // W/°C
    {"Volume", kEnergy}, // litres
    {"MaxFlow", kAirFlow},
    // Set points and limits of the rooms, then the air's. An upper limit of 99 or 999 is none.
    {"Lv_MinTillatenTemp", kIndoorLowest},
    {"Lv_MaxTillatenTemp", kIndoorUpper},
    {"Lv_BörTemp", kIndoorUpper}, // takes the upper limit where no set point of its own is given
    {"Lv_*Temp", kIndoorTemperature},
    {"NightCoolIndoorMinTemp", kIndoorLowest},
    {"NightCoolIndoor*", kIndoorTemperature},
    {"NightCoolMinInAirTemp", kAirTemperatureOrNone},
    {"NightCoolMaxInAirTemp", kAirTemperatureOrNone},
    {"Qe_SupplyAirTemp_high", kAirTemperatureOrNone},
    {"Qe_CoolingDimTemp", kAirTemperatureOrNoLimit},
    {"DimITemp", kIndoorTemperature},
    {"IndoorTempPairs", kIndoorTemperature},
    {"WinOpenTemp*", kIndoorTemperature},
    {"HotWatertemp", kWaterTemperature},
    {"*Temp*", kAirTemperature},
    {"*temp*", kAirTemperature},
    {"*DUT*", kAirTemperature},
    {"*EUT*", kAirTemperature},
    {"Qe_ForcedNightCool_*", kAirTemperature},
    {"Qe_SFP_Exponent", kFactor},
    // The fan power left at zero flow, a share of the full flow's: the air-handling editor's box, 0 to 1.
    {"Qe_SFP_ZeroFlow", kFraction},
    {"Qe_SFP_*", kFanPower},
    {"Qe_Sfp_*", kFanPower},
    // The outdoor temperature at which the air flow changes, not a flow.
    {"Qe_DFlowBreak", kAirTemperature},
    {"*Flow*", kAirFlow},
    {"*alfa", kFilmCoefficient},
    {"*deep", kDepth},
    {"*area*", kArea},
    {"*Area*", kArea},
    {"*PriceIncrease*", kRate},
    {"*InterestRate", kRate},
    {"*Kalkylperiod", kYears},
    {"*Cost*", kMoney},
    {"*Kostnad*", kMoney},
    {"RefEnergy*", kEnergy},
    {"Qm", kEnergy},
    {"ComponentEnergyByDayType", kFactor}, // loss shares %, efficiencies, the motors' places
    {"Qe_Max_int_Belastning", kFactor},
    // The rest of the model.
    {"AverageYearValue", kSignedFactor},
    {"BbrPartValue", kFraction},
    {"BbrRequirement", kRequirement},
    {"BuildingDialogValue", kSignedFactor},
    {"CavCoilData", kSignedFactor},
    {"HxEffData", kShare},
    {"MonthRunDays", kMonthDays},
    {"MonthRun*", kMonthRunValue},
    {"SunPositions", kAngle},
    {"VolumeAuto", kSwitch},
    {"WinOpening*", kShare},
    {"ShadeStdType", kChoice},
    {"SolLastTable*", kShare},
    {"Qe_*sunheat", kFactor},
    {"Qe_ExtraEl.Data_*", kInputValue},
    {"Qe_Wall", kFactor},
    {"Qe_Base", kFactor},
    {"Qe_Floor", kFactor},
    {"Qe_Roof", kFactor},
    {"q", kSignedFactor},
    {"SpecialValue", kSignedFactor}, // the special settings' values
};

// The name without its indices: "Qe_ExtraEl(3).Effekt" gives "Qe_ExtraEl.Effekt".
std::string plainName(std::string_view label) {
    std::string name;
    int depth = 0;
    for (char c : label) {
        if (c == '(')
            ++depth;
        else if (c == ')')
            depth = std::max(0, depth - 1);
        else if (depth == 0)
            name += c;
    }
    return name;
}

// A rule's '*' stands for any characters, none included.
bool ruleMatches(std::string_view rule, std::string_view name) {
    const std::size_t star = rule.find('*');
    if (star == std::string_view::npos)
        return rule == name;
    if (!name.starts_with(rule.substr(0, star)))
        return false;
    rule.remove_prefix(star + 1);
    name.remove_prefix(star);
    for (;;) {
        if (ruleMatches(rule, name))
            return true;
        if (name.empty())
            return false;
        name.remove_prefix(1);
    }
}

// The kind's range of a field the table does not name.
const InputRange *kindOf(std::string_view label) {
    const std::string name = plainName(label);
    for (const KindRule &r : kKindRules)
        if (ruleMatches(r.name, name))
            return &r.kind;
    return nullptr;
}

// The index of the label at place: 0 the first, -1 the last.
int indexOf(std::string_view label, int place) {
    const size_t open = label.find('(');
    const size_t close = label.find(')');
    if (open == std::string_view::npos || close == std::string_view::npos)
        return -1;
    std::string_view list = label.substr(open + 1, close - open - 1);
    if (place < 0) {
        const size_t comma = list.rfind(',');
        if (comma != std::string_view::npos)
            list.remove_prefix(comma + 1);
    }
    while (list.starts_with(' '))
        list.remove_prefix(1);
    return std::atoi(std::string(list.substr(0, list.find(','))).c_str());
}

// A field of the table against a name with indices: "·" stands for one whole number, "()" for any
// indices.
bool matches(std::string_view pattern, std::string_view label) {
    constexpr std::string_view anyIndex = "·";
    constexpr std::string_view anyIndices = "()";
    while (!pattern.empty()) {
        if (pattern.starts_with(anyIndex)) {
            pattern.remove_prefix(anyIndex.size());
            size_t n = label.starts_with('-') ? 1 : 0;
            const size_t digits = n;
            while (n < label.size() && label[n] >= '0' && label[n] <= '9')
                ++n;
            if (n == digits)
                return false;
            label.remove_prefix(n);
        } else if (pattern.starts_with(anyIndices)) {
            pattern.remove_prefix(anyIndices.size());
            const size_t close = label.find(')');
            if (!label.starts_with('(') || close == std::string_view::npos)
                return false;
            label.remove_prefix(close + 1);
        } else {
            if (label.empty() || label.front() != pattern.front())
                return false;
            pattern.remove_prefix(1);
            label.remove_prefix(1);
        }
    }
    return label.empty();
}

std::string number(double v) {
    return readValueText(v);
}

const InputRange *tableEntryOf(std::string_view label) {
    for (const InputRange &r : kRanges)
        if (matches(r.field, label))
            return &r;
    return nullptr;
}

} // namespace

FieldLabel::Part FieldLabel::part(const char *name, std::initializer_list<long long> indices) {
    Part p{name, {}, std::min(indices.size(), std::tuple_size_v<decltype(Part::indices)>)};
    std::copy_n(indices.begin(), p.count, p.indices.begin());
    return p;
}

std::string FieldLabel::text() const {
    std::string t = fieldLabel(first_.name, std::span<const long long>(first_.indices.data(), first_.count));
    if (second_.name != nullptr)
        t += fieldLabel(second_.name, std::span<const long long>(second_.indices.data(), second_.count));
    return t;
}

std::string InputRange::rangeText() const {
    std::string text = (lowOpen ? "(" : "[") + number(low) + ", " + number(high) + "]";
    if (*unit != '\0')
        text += std::string(" ") + unit;
    return text;
}

const std::vector<InputRange> &InputRanges() {
    return kRanges;
}

const InputRange *FindInputRange(std::string_view field) {
    return tableEntryOf(field);
}

const InputRange *RangeOfField(std::string_view field) {
    if (const InputRange *r = tableEntryOf(field))
        return r;
    return kindOf(field);
}

std::string InputValueProblem::text() const {
    return label + " = " + readValueText(value) + " " + range;
}

void NameFieldsSet(const Project &p, std::vector<InputValueProblem> &problems) {
    // The reader works the flows out of their texts where the floor area is given (flowsFromTexts).
    if (!(p.Qe_Totalyta > 0))
        return;
    for (InputValueProblem &problem : problems) {
        const std::string name = plainName(problem.label);
        const int d = indexOf(problem.label, 0);
        if (d < 1 || d > 2)
            continue;
        const int second = indexOf(problem.label, -1);
        const bool hygiene5 = p.Qe_Systemval(d) == 5;
        int entry = 0;
        if (name == "Qe_SupplyAirFlow_Max")
            entry = 1;
        else if (name == "Qe_MinFlow" && second == 0)
            entry = 2;
        else if (name == "Qe_HygienFlow" && (second == 1 || second == 2))
            entry = (hygiene5 ? 4 : 2) + second;
        if (entry == 0)
            continue;
        problem.label = fieldLabel("Qe_FlowExcData", {d, entry}) + " = \"" + p.Qe_FlowExcData(d, entry) +
                        "\": " + problem.label;
    }
}

FieldSlot SlotOfField(std::string_view field) {
    const std::string name = plainName(field);
    FieldSlot slot;
    if (name == "Lv_Load" || name == "Lv_SamEne" || name == "Lv_SamEff" || name == "Lv_diff_area")
        slot.roomType = indexOf(field, -1);
    if (name.starts_with("Qe_ExtraEl."))
        slot.extraEl = indexOf(field, 0);
    return slot;
}

std::string PlainFieldName(std::string_view field) {
    return plainName(field);
}

namespace {

// The fields of the build's table outside their range, in the file's order: a run's values are looked at
// again, to be named, only when one of them is outside.
void fieldProblems(const InputSources &sources, std::vector<InputValueProblem> &problems) {
    const Project &p = sources.project;
    const FieldTable &table = ProjectFieldTable();
    const int lastRoom = roomsInUse(p);
    const int lastExtraEl = p.Qe_Antal_ExtraEl - 1;
    struct Outside {
        std::uint32_t label;
        double value;
        const FieldBounds *bounds;
        int entry; // a list's entry; -1 for the other owners
        int outer; // a nested list's outer entry
        FieldRun::Owner owner;
    };
    std::vector<Outside> outside;
    const int lastUnit = sources.heatSupply != nullptr ? sources.heatSupply->UnitNr : 0;
    // The values of run r in the object at base; a list's entry and outer entry to name them by.
    const auto check = [&](const FieldRun &r, const void *base, int entry, int outer) {
        const std::size_t n = r.inUse(r.slot == FieldRun::RoomType ? lastRoom : lastExtraEl);
        const FieldBounds &b = table.bounds[r.bounds];
        const FieldBounds local = b; // in registers: the values read could be anything to the compiler
        const auto *at = static_cast<const unsigned char *>(base) + r.offset;
        const std::size_t stride = r.stride;
        bool within = true;
        if (r.isDouble) {
            for (std::size_t i = 0; i < n; ++i) {
                double v;
                std::memcpy(&v, at + i * stride, sizeof v);
                within &= local.contains(v);
            }
        } else if (stride == sizeof(float)) {
            unsigned outside = 0;
            for (std::size_t i = 0; i < n; ++i) {
                float v;
                std::memcpy(&v, at + i * sizeof v, sizeof v);
                outside |= local.containsSingle(v) ? 0u : 1u;
            }
            within = outside == 0;
        } else {
            for (std::size_t i = 0; i < n; ++i) {
                float v;
                std::memcpy(&v, at + i * stride, sizeof v);
                within &= local.containsSingle(v);
            }
        }
        if (!within)
            for (std::size_t i = 0; i < n; ++i)
                if (const double v = r.value(base, i); !b.contains(v))
                    outside.push_back(
                        {r.firstLabel + static_cast<std::uint32_t>(i), v, &b, entry, outer, r.owner});
    };
    const std::span<const FieldRun> runs = table.runs;
    // The runs of one object stand together, by owner and then element (the generator orders them so): the
    // object is found once for all its runs, and the units after the list's are passed over at once.
    for (auto group = runs.begin(); group != runs.end();) {
        const FieldRun::Owner owner = group->owner;
        const int element = group->element;
        if (owner == FieldRun::HeatUnit && element > lastUnit) { // a unit entry after the list's
            group = std::partition_point(group, runs.end(), [&](const FieldRun &r) {
                return r.owner == FieldRun::HeatUnit && r.element > lastUnit;
            });
            continue;
        }
        const auto groupEnd = std::find_if(
            group, runs.end(), [&](const FieldRun &r) { return r.owner != owner || r.element != element; });
        const std::span<const FieldRun> ofObject(group, groupEnd);
        group = groupEnd;
        const auto checkAll = [&](const void *base, int entry, int outer) {
            for (const FieldRun &r : ofObject)
                check(r, base, entry, outer);
        };
        if (owner == FieldRun::Model) {
            checkAll(&p, -1, 0);
            continue;
        }
        if (!FieldRun::listed(owner)) {
            if (const void *base = OwnerOf(sources, owner, element))
                checkAll(base, -1, 0);
            continue;
        }
        // A nested list's run stands for every entry of the outer list; a horizon's part list is the
        // horizon's own.
        const EntryRange outers = FieldRun::nested(owner) ? EntriesOf(sources, FieldRun::DrawingFacade)
                                                          : EntryRange{element, element};
        for (int outer = outers.first; outer <= outers.last; ++outer) {
            const EntryRange entries = EntriesOf(sources, owner, outer);
            for (int entry = entries.first; entry <= entries.last; ++entry)
                if (const void *base = OwnerOf(sources, owner, entry, outer))
                    checkAll(base, entry, outer);
        }
    }
    // The file's order, a list's after the other values: list by list, each entry's values together.
    const auto key = [&](const Outside &o) {
        return std::make_tuple(o.entry >= 0 ? static_cast<int>(o.owner) : -1, o.outer, o.entry,
                               table.places[o.label]);
    };
    std::sort(outside.begin(), outside.end(),
              [&](const Outside &x, const Outside &y) { return key(x) < key(y); });
    for (const Outside &o : outside) {
        const char *label = table.labels[o.label];
        problems.push_back({o.entry < 0                 ? std::string(label)
                            : FieldRun::nested(o.owner) ? EntryLabel(label, o.outer, o.entry)
                                                        : EntryLabel(label, o.entry),
                            o.value, o.bounds->text});
    }
}

// The schedules' levels and switch times outside their ranges, and switch times that go back in time.
void scheduleProblems(const ShemaGrupp &schedules, std::vector<InputValueProblem> &problems) {
    eachSchedule(schedules, [&](const Shema &s, const FieldLabel &key, int kind) {
        const InputRange &level = kind == 0 ? kFanLevel : kScheduleLevel;
        const int last = lastRow(s);
        for (int row = 0; row < last; ++row)
            if (const float v = s.Mat(row, 1); !level.contains(v))
                problems.push_back({key.then(".Mat", {row, 1}).text(), v, level.rangeText()});
        for (int row = 1; row <= last; ++row) {
            const float t = s.Mat(row, 0);
            if (!kScheduleTime.contains(t)) {
                problems.push_back({key.then(".Mat", {row, 0}).text(), t, kScheduleTime.rangeText()});
                continue;
            }
            // A schedule steps through the day: each switch point at or after the one before it. A time
            // outside the day is named by its range already.
            const float before = s.Mat(row - 1, 0);
            if (t < before && kScheduleTime.contains(before))
                problems.push_back({key.then(".Mat", {row, 0}).text(), t, "(>= " + number(before) + " min)"});
        }
    });
}

} // namespace

namespace {

// The horizon of a horizon owner's element: 1 the windows', 2 the collectors'.
const ShadingFactor *horizonOf(const InputSources &sources, int element) {
    return element == 1 ? sources.windowHorizon : element == 2 ? sources.collectorHorizon : nullptr;
}

const void *tableOf(const InputSources &sources, int element, ShadingFactor::Table t) {
    const ShadingFactor *h = horizonOf(sources, element);
    return h != nullptr ? h->table(t).data() : nullptr;
}

} // namespace

const void *OwnerOf(const InputSources &sources, int owner, int element, int outer) {
    switch (owner) {
    case FieldRun::Model:
        return &sources.project;
    case FieldRun::HotWater:
        return sources.hotWater;
    case FieldRun::HeatUnit:
        if (sources.heatSupply == nullptr || element > sources.heatSupply->UnitNr)
            return nullptr;
        return sources.heatSupply->Unit(element);
    case FieldRun::ControlledAreas:
        return sources.controlledAreas;
    case FieldRun::Envelope:
        return sources.envelope;
    case FieldRun::AreaBridge:
    case FieldRun::LengthBridge:
    case FieldRun::PointBridge:
        return sources.envelope != nullptr
                   ? sources.envelope->entryInUse(owner - FieldRun::AreaBridge, element)
                   : nullptr;
    case FieldRun::Drawing:
        return sources.drawing;
    case FieldRun::Analysis:
        return sources.analysis;
    case FieldRun::Horizon:
        return horizonOf(sources, element);
    case FieldRun::HorizonFactors:
        return tableOf(sources, element, ShadingFactor::Table::Factors);
    case FieldRun::HorizonSFT:
        return tableOf(sources, element, ShadingFactor::Table::SFT);
    case FieldRun::HorizonCounters:
        return tableOf(sources, element, ShadingFactor::Table::Counters);
    case FieldRun::HorizonSkyView:
        return tableOf(sources, element, ShadingFactor::Table::SkyView);
    default:
        break;
    }
    const EntryRange in = EntriesOf(sources, owner, outer);
    if (element < in.first || element > in.last)
        return nullptr;
    const auto e = static_cast<std::size_t>(element);
    switch (owner) {
    case FieldRun::DrawingBody:
        return &sources.drawing->Cube[e];
    case FieldRun::DrawingConstruction:
        return &sources.drawing->Construct[e];
    case FieldRun::DrawingFacade:
        return &sources.drawing->FasadeDataList[e];
    case FieldRun::DrawingLeakage:
        return &sources.drawing->Leakage[e];
    case FieldRun::Measure:
        return sources.analysis->Åtgärd[e].get();
    case FieldRun::HorizonPart:
        return &horizonOf(sources, outer)->Part[e];
    case FieldRun::DrawingFacadePart: // parts 1..count, held from 0
        return &sources.drawing->FasadeDataList[static_cast<std::size_t>(outer)].Parts[e - 1];
    default:
        return nullptr;
    }
}

InputSources InputSourcesOf(const ProjectDocument &doc) {
    return {*doc.model,
            &doc.objects->HotWaterData,
            doc.GS.get(),
            doc.HeatSupply.get(),
            &doc.objects->ControlledAreas,
            &doc.objects->UmData,
            &doc.objects->ArchFile,
            &doc.objects->CurrentTotalAnalys,
            &doc.objects->ShadingWindow,
            &doc.objects->ShadingCollector};
}

namespace {

// Entries 1..count of a drawing's list, as far as the list holds them.
template <typename T> int drawingEntries(const std::vector<T> &list, int count) {
    return std::clamp<int>(count, 0, static_cast<int>(list.size()) - 1);
}

} // namespace

EntryRange EntriesOf(const InputSources &sources, int owner, int outer) {
    const QELArchFile *d = sources.drawing;
    switch (owner) {
    case FieldRun::AreaBridge:
    case FieldRun::LengthBridge:
    case FieldRun::PointBridge:
        if (sources.envelope == nullptr)
            return {};
        return {1, sources.envelope->entriesInUse(owner - FieldRun::AreaBridge)};
    case FieldRun::DrawingBody:
        return d != nullptr ? EntryRange{1, drawingEntries(d->Cube, d->CubeNr)} : EntryRange{};
    case FieldRun::DrawingConstruction:
        return d != nullptr ? EntryRange{1, drawingEntries(d->Construct, d->ConstructNr)} : EntryRange{};
    case FieldRun::DrawingFacade:
        return d != nullptr ? EntryRange{1, drawingEntries(d->FasadeDataList, d->FasadeDataNr)}
                            : EntryRange{};
    case FieldRun::DrawingLeakage:
        return d != nullptr ? EntryRange{1, drawingEntries(d->Leakage, d->LeakageNr)} : EntryRange{};
    case FieldRun::Measure: {
        // The record holds measures 0..count + 1.
        const TotalAnalysClass *a = sources.analysis;
        if (a == nullptr)
            return {};
        return {0, std::min<int>(a->AntalÅtgärder + 1, static_cast<int>(a->Åtgärd.size()) - 1)};
    }
    case FieldRun::HorizonPart: {
        // Parts 0..the last; the slots after it are no part of the horizon.
        const ShadingFactor *h = horizonOf(sources, outer);
        if (h == nullptr)
            return {};
        return {0, std::min<int>(h->NrOfPart(), static_cast<int>(h->Part.size()) - 1)};
    }
    case FieldRun::DrawingFacadePart: {
        // The parts the facade type holds; its facade type in use.
        const EntryRange facades = EntriesOf(sources, FieldRun::DrawingFacade);
        if (outer < facades.first || outer > facades.last)
            return {};
        return {1, static_cast<int>(d->FasadeDataList[static_cast<std::size_t>(outer)].Parts.size())};
    }
    default:
        return {};
    }
}

std::string EntryLabel(std::string_view label, int entry) {
    const std::size_t at = label.find('#');
    if (at == std::string_view::npos)
        return std::string(label);
    return std::string(label.substr(0, at)) + std::to_string(entry) + std::string(label.substr(at + 1));
}

std::string EntryLabel(std::string_view label, int outer, int entry) {
    const std::size_t at = label.find('#');
    if (at == std::string_view::npos)
        return std::string(label);
    return std::string(label.substr(0, at)) + std::to_string(outer) + EntryLabel(label.substr(at + 1), entry);
}

const InputRange &ShadingFactorRange() {
    return kShadingFactor;
}

namespace {

// A facade's wall is at most ten times the floor area high and long: a building one metre deep with
// storeys of ten metres.
constexpr double kWallPerFloorArea = 10;
// The volume is at most fifty metres high over the floor area: a hangar's or an atrium's; and at least one
// metre, lower than any room, once a volume is given.
constexpr double kVolumePerFloorArea = 50;
constexpr double kLeastVolumePerFloorArea = 1;
// A roof or a ground slab is at most ten times the floor area, as a wall is: a steep roof is about twice
// its footprint, and the heated floor may be a small part of the footprint.
constexpr double kFootprintPerFloorArea = 10;
// A year's electricity of the extra users, Wh per m² of floor: half a MWh for each m² is no building's.
constexpr double kExtraElPerFloorArea = 5e5;

// The range table's entry of a field a relation names, looked up once a thread: the relations are checked
// before every calculation, and a lookup matches the name against the whole table.
const InputRange *relationRange(const char *field) {
    thread_local std::vector<std::pair<const char *, const InputRange *>> found;
    for (const auto &[name, range] : found)
        if (std::strcmp(name, field) == 0)
            return range;
    return found.emplace_back(field, FindInputRange(field)).second;
}

// What physics ties together, for values each within its own range (one outside is named by it already):
// the windows and doors of a facade lie in its wall, the roof's windows in the roof, a wall is no larger
// than the building's floor area allows, and the extra users' electricity is one a building can use. Each
// value of a relation that does not hold is named, as any of them may be the one the user set.
void relationProblems(const Project &p, std::vector<InputValueProblem> &problems) {
    const auto within = [](const char *field, double v) {
        const InputRange *r = relationRange(field);
        return r != nullptr && r->contains(v);
    };
    const auto m2 = [](double v) { return number(v) + " m²"; };
    const double floor = p.Qe_Totalyta;
    const bool floorGiven = within("Qe_Totalyta", floor);
    bool floorNamed = false;
    for (int i = 0; i <= 3; ++i) {
        const double wall = p.Qe_Wall(i, 0);
        const double window = p.Qe_Window(i, 0);
        const double door = p.Qe_PortArea(i);
        if (!within("Qe_Wall(0, 0)", wall))
            continue;
        if (floorGiven && wall > kWallPerFloorArea * floor) {
            problems.push_back({fieldLabel("Qe_Wall", {i, 0}), wall,
                                "(<= " + number(kWallPerFloorArea) + " × Qe_Totalyta = " +
                                    m2(kWallPerFloorArea * floor) + ")"});
            if (!floorNamed)
                problems.push_back({"Qe_Totalyta", floor,
                                    "(>= " + fieldLabel("Qe_Wall", {i, 0}) + " / " + number(kWallPerFloorArea) +
                                        " = " + m2(wall / kWallPerFloorArea) + ")"});
            floorNamed = true;
        }
        if (!within("Qe_Window(0, 0)", window) || !within("Qe_PortArea(0)", door) || window + door <= wall)
            continue;
        problems.push_back({fieldLabel("Qe_Wall", {i, 0}), wall,
                            "(>= " + fieldLabel("Qe_Window", {i, 0}) + " + " + fieldLabel("Qe_PortArea", {i}) +
                                " = " + m2(window + door) + ")"});
        if (window > 0)
            problems.push_back({fieldLabel("Qe_Window", {i, 0}), window,
                                "(<= " + fieldLabel("Qe_Wall", {i, 0}) + " - " + fieldLabel("Qe_PortArea", {i}) +
                                    " = " + m2(wall - door) + ")"});
        if (door > 0)
            problems.push_back({fieldLabel("Qe_PortArea", {i}), door,
                                "(<= " + fieldLabel("Qe_Wall", {i, 0}) + " - " + fieldLabel("Qe_Window", {i, 0}) +
                                    " = " + m2(wall - window) + ")"});
    }
    const double roof = p.Qe_Roof(0);
    const double roofWindows = p.Qe_Roof(3);
    if (within("Qe_Roof(0)", roof) && within("Qe_Roof(3)", roofWindows) && roofWindows > roof) {
        problems.push_back({"Qe_Roof(0)", roof, "(>= Qe_Roof(3) = " + m2(roofWindows) + ")"});
        problems.push_back({"Qe_Roof(3)", roofWindows, "(<= Qe_Roof(0) = " + m2(roof) + ")"});
    }
    if (!floorGiven)
        return;
    for (const auto &[field, value] : {std::pair{"Qe_Roof(0)", p.Qe_Roof(0)}, std::pair{"Qe_Base(0)", p.Qe_Base(0)}})
        if (within(field, value) && value > kFootprintPerFloorArea * floor) {
            problems.push_back({field, value,
                                "(<= " + number(kFootprintPerFloorArea) + " × Qe_Totalyta = " +
                                    m2(kFootprintPerFloorArea * floor) + ")"});
            if (!floorNamed)
                problems.push_back({"Qe_Totalyta", floor,
                                    std::string("(>= ") + field + " / " + number(kFootprintPerFloorArea) +
                                        " = " + m2(value / kFootprintPerFloorArea) + ")"});
            floorNamed = true;
        }
    if (const double volume = p.Qe_VOLYM; within("Qe_VOLYM", volume) && volume > kVolumePerFloorArea * floor) {
        problems.push_back({"Qe_VOLYM", volume,
                            "(<= " + number(kVolumePerFloorArea) + " m × Qe_Totalyta = " +
                                number(kVolumePerFloorArea * floor) + " m³)"});
        if (!floorNamed)
            problems.push_back({"Qe_Totalyta", floor,
                                "(>= Qe_VOLYM / " + number(kVolumePerFloorArea) + " m = " +
                                    m2(volume / kVolumePerFloorArea) + ")"});
        floorNamed = true;
    } else if (within("Qe_VOLYM", volume) && volume > 0 && volume < kLeastVolumePerFloorArea * floor) {
        // (A volume of 0 is a model's that was never given one.)
        problems.push_back({"Qe_VOLYM", volume,
                            "(>= " + number(kLeastVolumePerFloorArea) +
                                " m × Qe_Totalyta = " + number(kLeastVolumePerFloorArea * floor) + " m³)"});
        if (!floorNamed)
            problems.push_back({"Qe_Totalyta", floor,
                                "(<= Qe_VOLYM / " + number(kLeastVolumePerFloorArea) +
                                    " m = " + m2(volume / kLeastVolumePerFloorArea) + ")"});
        floorNamed = true;
    }
    // The entry that gives the most is named, each of its three values: lowering one of them is what
    // brings the sum within.
    double year = 0;
    double most = -1;
    int largest = -1;
    const int n = std::clamp<int>(p.Qe_Antal_ExtraEl, 0, kLastExtraEl + 1);
    for (int k = 0; k < n; ++k) {
        const ExtraElEntry &e = p.Qe_ExtraEl(k);
        if (!within("Qe_ExtraEl(0).Antal", e.Antal) || !within("Qe_ExtraEl(0).Drifttid", e.Drifttid) ||
            !within("Qe_ExtraEl(0).Effekt", e.Effekt))
            return;
        const double wh = static_cast<double>(e.Antal) * e.Effekt * e.Drifttid;
        year += wh;
        if (wh > most) {
            most = wh;
            largest = k;
        }
    }
    if (largest < 0 || year <= kExtraElPerFloorArea * floor)
        return;
    const std::string why = "(the extra users' " + number(year / floor) + " Wh/m² a year <= " +
                            number(kExtraElPerFloorArea) + ")";
    const ExtraElEntry &e = p.Qe_ExtraEl(largest);
    problems.push_back({fieldLabel("Qe_ExtraEl().Antal", {largest}), e.Antal, why});
    problems.push_back({fieldLabel("Qe_ExtraEl().Drifttid", {largest}), e.Drifttid, why});
    problems.push_back({fieldLabel("Qe_ExtraEl().Effekt", {largest}), e.Effekt, why});
}

// Bridges counted per m² of a part's net area: ten on each m² is more than any construction has.
constexpr double kBridgesPerArea = 10;

// The bridges of the envelope summary in use that are counted per m² of net area, each direction's count
// at most kBridgesPerArea.
void bridgeProblems(const UmClass &envelope, std::vector<InputValueProblem> &problems) {
    constexpr const char *names[] = {"UmData.Area_Bridge_NumberPerDirection",
                                     "UmData.Length_Bridge_NumberPerDirection",
                                     "UmData.Point_Bridge_NumberPerDirection"};
    for (int k = 0; k <= 2; ++k)
        for (int b = 1; b <= envelope.entriesInUse(k); ++b) {
            const UmClass::Bridge *e = envelope.entryInUse(k, b);
            if (e == nullptr || e->Meas != 1)
                continue;
            for (int d = 0; d < UmClass::kParts; ++d)
                if (const float q = e->NumberPerDirection[static_cast<std::size_t>(d)]; q > kBridgesPerArea)
                    problems.push_back({fieldLabel(names[k], {d, b}), q,
                                        "(<= " + number(kBridgesPerArea) + " per m² of net area)"});
        }
}

// The building's transmission toward the outdoor air the run needs: below it the run has no envelope.
constexpr float kLeastTransmission = 0.1f;

// A bridge corrects the U-values of the part it sits in, and a negative one (a junction that loses less
// than the parts' own U-values count) lowers that part's loss: never below nothing, nor so far that the
// building's transmission toward the outdoor air falls to what the run takes for no envelope. The parts'
// sums are worked out on a copy of the summary as the run does. Each negative bridge in such a part is
// named by its U-value, its size and its count there; one that cancels the whole transmission by its
// U-value.
void negativeBridgeProblems(const Project &p, const UmClass &envelope, std::vector<InputValueProblem> &problems) {
    constexpr const char *uNames[] = {"UmData.Area_Bridge_Uvalue", "UmData.Length_Bridge_Uvalue",
                                      "UmData.Point_Bridge_Uvalue"};
    constexpr const char *sizeNames[] = {"UmData.Area_Bridge_Area", "UmData.Length_Bridge_Length"};
    constexpr const char *countNames[] = {"UmData.Area_Bridge_NumberPerDirection",
                                          "UmData.Length_Bridge_NumberPerDirection",
                                          "UmData.Point_Bridge_NumberPerDirection"};
    std::vector<std::pair<int, int>> negative; // list, entry
    for (int k = 0; k <= 2; ++k)
        for (int b = 1; b <= envelope.entriesInUse(k); ++b)
            if (const UmClass::Bridge *e = envelope.entryInUse(k, b); e != nullptr && e->Uvalue < 0)
                negative.emplace_back(k, b);
    if (negative.empty())
        return;
    const EnvelopeValues values = envelopeValuesOf(p);
    // The building's transmission as the run takes it: the facades' opaque parts with their bridges and
    // the roof, or the base where that is below the least, then the facades' windows and doors.
    const auto transmission = [&](const UmClass &um) {
        float opaque = um.Total_UA(0);
        float openings = 0;
        for (int n = 1; n <= 4; ++n) {
            opaque += um.Net_Direction_UA(n);
            openings += um.Window_UA(n) + um.Port_UA(n);
        }
        return (opaque < kLeastTransmission ? um.Total_UA(5) : opaque) + openings;
    };
    UmClass with = envelope;
    UmClass without = envelope;
    for (const auto &[k, b] : negative) {
        if (k == 0)
            without.setArea_Bridge_Uvalue(b, 0);
        else if (k == 1)
            without.setLength_Bridge_Uvalue(b, 0);
        else
            without.setPoint_Bridge_Uvalue(b, 0);
    }
    try {
        (void)with.IntegratedCalc(0, values);
        (void)without.IntegratedCalc(0, values);
    } catch (const vb::RuntimeError &) {
        return; // a sum beyond a number: the run names what it is worked out of
    }
    const auto w = [](double v) { return number(v) + " W/K"; };
    std::vector<std::string> named;
    const auto name = [&](std::string label, double value, std::string why) {
        if (std::find(named.begin(), named.end(), label) != named.end())
            return;
        named.push_back(label);
        problems.push_back({std::move(label), value, std::move(why)});
    };
    for (int n = 0; n < UmClass::kParts; ++n) {
        const float opaque = with.NetArea_UA(n);
        const float bridges = with.AllCoolBridge_Direction_UA(n);
        if (opaque + bridges >= 0)
            continue;
        const std::string why = "(part " + std::to_string(n) + ": its opaque " + w(opaque) + " with the bridges' " +
                                w(bridges) + " >= 0 W/K)";
        for (const auto &[k, b] : negative) {
            const UmClass::Bridge &e = *envelope.entryInUse(k, b);
            if (e.NumberPerDirection[static_cast<std::size_t>(n)] == 0)
                continue;
            name(fieldLabel(uNames[k], {b}), e.Uvalue, why);
            if (k < 2) // an area's or a length's bridge counts by its size too
                name(fieldLabel(sizeNames[k], {b}), e.Size, why);
            name(fieldLabel(countNames[k], {n, b}), e.NumberPerDirection[static_cast<std::size_t>(n)], why);
        }
    }
    if (const float ua = transmission(with); ua <= kLeastTransmission && transmission(without) > kLeastTransmission) {
        const std::string why = "(the transmission toward the outdoor air with the bridges " + w(ua) + " > " +
                                w(kLeastTransmission) + ")";
        for (const auto &[k, b] : negative)
            name(fieldLabel(uNames[k], {b}), envelope.entryInUse(k, b)->Uvalue, why);
    }
}

// Below kLeastHeatPerFuel the run buys without end; above kMostHeatPerFuel it gets its heat for next to
// nothing.

// A unit of the list that serves the building turns its heat into bought energy by its efficiency and its
// fuel's energy content: an ordinary heater or a heat pump at 0 would buy without end, and so would one
// whose product lies outside what a fuel can give. A unit no heater type has been chosen for
// (type 0, the standard unit of a library that holds no heaters) and a solar collector, which buys
// nothing, may hold 0.
void unitProblems(const heat::Primärenergi &supply, std::vector<InputValueProblem> &problems) {
    const int last = std::min<int>(supply.UnitNr, heat::Primärenergi::kMaxUnits);
    for (int i = 1; i <= last; ++i) {
        const heat::PrimärEnergiUnits *u = supply.Unit(i);
        if (u == nullptr || (u->Heater_TypeNr != 1 && u->Heater_TypeNr != 2))
            continue;
        if (u->DoRad != 1 && u->DoVent != 1 && u->DoWater != 1)
            continue;
        if (u->Efficiency == 0) {
            problems.push_back({fieldLabel("HeatSupply.Unit().Efficiency", {i}), u->Efficiency,
                                "(0, " + number(kEfficiency.high) + "]"});
            continue;
        }
        // The heat for each unit of fuel bought: the run divides the heat delivered by it.
        const double heatPerFuel = static_cast<double>(u->Efficiency) * u->Energy;
        if (!std::isfinite(heatPerFuel) ||
            (heatPerFuel >= kLeastHeatPerFuel && heatPerFuel <= kMostHeatPerFuel))
            continue;
        const std::string efficiency = fieldLabel("HeatSupply.Unit().Efficiency", {i});
        const std::string energy = fieldLabel("HeatSupply.Unit().Energy", {i});
        const std::string why = "(" + efficiency + " × " + energy + " = " + number(heatPerFuel) +
                                " kWh per unit of fuel bought, not in [" + number(kLeastHeatPerFuel) + ", " +
                                number(kMostHeatPerFuel) + "])";
        problems.push_back({efficiency, u->Efficiency, why});
        problems.push_back({energy, u->Energy, why});
    }
}

} // namespace

namespace {

// The whole numbers a project holds: each a choice of a list, a switch or a count, held to the values its
// list, its box or the table it counts allow. A field no rule names may hold any whole number, as its use
// takes every value: "not 0" is on (the identity texts' marks, the night cooling's action when too cold,
// the hot water's distribution over the year, the fan-power input mode), only 1 is on (the people's heat
// by the indoor temperature, a month's operating periods, the average year, a notes file beside the
// project, the "same for all windows" mark), the window that shows it reads every value (the hot water's
// design method and its copy: -99 and a negative index are older files' marks), or the value is a mark
// the file keeps and nothing reads (the climate file's kind, the drawing's last choices, the stamp record,
// the spare design-power fields, the 4 x 4 day-type table, the detailed fan schedule's number, the
// building data past the number of flats).
struct WholeRange {
    const char *name; // the name without its indices, '*' for any characters; with indices: that one only
    int low;
    int high;
};

// A check box or a switch: 0 off, 1 on, and -1 (True) for on as older files and the program's own
// defaults hold it.
constexpr int kTrue = -1;
constexpr int kOn = 1;
// The air-flow units of the flow texts: l/s m² (0) to cfm/ft² (11).
constexpr int kLastFlowUnit = 11;

const WholeRange kWholeRanges[] = {
    // Lists the run and the windows index by.
    {"Qe_Systemval", 0, 5}, // no system, then the five system types
    {"Qe_FlowExcSort", 0, kLastFlowUnit},
    {"Qe_FlowSort", 0, kLastFlowUnit},
    {"NightCoolStartMode", 0, 5},       // the six start choices of the night-cooling window
    {"QVV.HotWaterBuildingType", 0, 2}, // dwelling, office, other
    {"DimDUTChoice", 0, 2},             // the climate's, an own design or an own lowest one-hour temperature
    {"DimEUTChoice", 0, 1},             // the program's or an own ventilation-air temperature
    {"DimFreeEffChoice", 0, 383},       // seven gains, one bit each, and 256 once the window set them
    {"Bl_Wall", 0, 4},                  // 4: the drawing gives the walls
    {"Bl_Window", 0, 4},
    {"MassModel", 0, 3},                       // 3: an own time constant
    {"Qe_SFP_ExponentType", 0, 3},             // an own exponent, then 2, 2.5 and 3 (no losses)
    {"Pv_SimpVal", -1, 2},                     // the facades' heaviness: light, medium, heavy; -1 as before
    {"Pv_BrytPunkt", -1, 2},                   // at night 1 as by day, 2 only the low flow; -1, 0 as before
    {"BuildingInfo(0)", 0, 11},                // the building-type list: "not given" and eleven types
    {"Qe_Antal_ExtraEl", 0, kLastExtraEl + 1}, // entries 0 to count - 1
    {"BuildingInfo(1)", 0, 32767},             // the number of flats, as the building window's box takes it
    {"MassModelValue", 0, 32767},              // the own time constant in whole hours
    {"ShadeEditLast", -1, 4},                  // the window group the shading editor showed last, -1 none
    {"BbrTable(0)", 0, 5},                     // the regulation window's six building categories
    {"BbrTable(1)", 0, 5},                     // its zone choice; 5 where it falls back to the newest edition
    {"BbrTable(2)", 0, 3},                     // its four air-flow choices
    // Switches.
    {"Bl_AC", kTrue, kOn},
    {"Bl_ACnight", kTrue, kOn},
    {"Bl_Avskuggning", kTrue, kOn},
    {"Bl_BaseArea", kTrue, kOn},
    {"Bl_DetaljFan.Set", kTrue, kOn},
    {"Bl_FreeCool", kTrue, kOn},
    {"Bl_TwoFlow", kTrue, kOn},
    {"Bl_UserFlowSel", kTrue, kOn},
    {"Bl_VolChange", kTrue, kOn},
    {"AreaPerPlaneChoice", kTrue, kOn}, // areas given per storey
    {"AirWeekdayHolidaySplit", kTrue, kOn},
    {"AverageYearFlag", kTrue, kOn},
    {"BuildingInputGraphic", kTrue, kOn},
    {"CoolLimitOn", kTrue, kOn},
    {"CoolSwitchDay", kTrue, kOn},
    {"Dim*Auto", kTrue, kOn},
    {"DimDiffDay", kTrue, kOn},
    {"DimEffektManual", kTrue, kOn},
    {"DimStaticOutTemp", kTrue, kOn},
    {"DimWholeBuilding", kTrue, kOn},
    {"DrawingInUse", kTrue, kOn},
    {"ExtraLoadSwitch", kTrue, kOn},
    {"LI_Different_in_Year", kTrue, kOn},
    {"Ll_diff_area_m2", kTrue, kOn},
    {"NightCool*Auto", kTrue, kOn},
    {"PersonAntalPerZon", kTrue, kOn},
    {"Periodfix", kTrue, kOn},
    {"Pl_NoSimp", kTrue, kOn},
    {"Pl_stdkomp", kTrue, kOn},
    {"Prisfix", kTrue, kOn},
    {"QVV.*Auto", kTrue, kOn},
    {"QVV.HotWaterEntered", kTrue, kOn},
    {"QVV.HotWaterWholeBuilding", kTrue, kOn},
    {"Qe_A_Sam", kTrue, kOn},
    {"Qe_CoolRegen", kTrue, kOn},
    {"Qe_DiffrentInAirTemp", kTrue, kOn},
    {"Qe_Ene_Eff", kTrue, kOn},
    {"Qe_FreqContr", kTrue, kOn},
    {"Qe_NUTEK", kTrue, kOn},
    {"Qe_NightFan", kTrue, kOn},
    {"Qe_NightOnlyLowFlow", kTrue, kOn},
    {"Qe_PortFlag", kTrue, kOn},
    {"RefFlag", kTrue, kOn},
    {"RefLock*", kTrue, kOn},
    {"Rentfix", kTrue, kOn},
    {"SpecialClimateFlag", kTrue, kOn},
    {"SpecialFlag", kTrue, kOn},
    {"UserWeekdayHolidaySplit", kTrue, kOn},
    {"Ökningsfix", kTrue, kOn},
};

const WholeRange *wholeRangeOf(std::string_view label) {
    const std::string name = plainName(label);
    for (const WholeRange &r : kWholeRanges) {
        const bool indexed = std::strchr(r.name, '(') != nullptr;
        if (indexed ? label == r.name : ruleMatches(r.name, name))
            return &r;
    }
    return nullptr;
}

// A whole number of the model with its range, where the model holds it.
struct WholeField {
    std::size_t offset;
    bool isLong;
    std::string label;
    WholeNumberRange range;
    int roomType; // the room type of its slot; -1 for none
};

// The model's whole numbers that have a range, as the build's table gives them.
const std::vector<WholeField> &wholeFields() {
    static const std::vector<WholeField> fields = [] {
        std::vector<WholeField> found;
        for (const HeldField &f : ProjectFieldTable().others)
            if (f.owner == FieldRun::Model && f.ranged)
                found.push_back({f.offset,
                                 f.kind == TakenKind::Long,
                                 f.label,
                                 {f.low, f.high},
                                 plainName(f.label) == "LI_Different_in_Year" ? indexOf(f.label, -1) : -1});
        return found;
    }();
    return fields;
}

std::string wholeRangeText(const WholeNumberRange &r) {
    return "[" + std::to_string(r.low) + ", " + std::to_string(r.high) + "]";
}

} // namespace

std::optional<WholeNumberRange> WholeRangeOfField(std::string_view field) {
    if (const WholeRange *r = wholeRangeOf(field))
        return WholeNumberRange{r->low, r->high};
    return std::nullopt;
}

// The whole numbers outside their range: the slots of the room types in use only.
void choiceProblems(const Project &p, std::vector<InputValueProblem> &problems) {
    const int rooms = roomsInUse(p);
    const auto *base = reinterpret_cast<const unsigned char *>(&p);
    for (const WholeField &f : wholeFields()) {
        if (f.roomType > rooms)
            continue;
        long v;
        if (f.isLong) {
            std::int32_t l;
            std::memcpy(&l, base + f.offset, sizeof l);
            v = l;
        } else {
            std::int16_t i;
            std::memcpy(&i, base + f.offset, sizeof i);
            v = i;
        }
        if (v < f.range.low || v > f.range.high)
            problems.push_back({f.label, static_cast<double>(v), wholeRangeText(f.range)});
    }
}

// The hot water's summer limit lies at or above its winter limit: the year's hours below the one and above
// the other are shared out, and the shares (BetweenTempAndel and what is worked out of it) are the read's
// own. Crossed limits are named by the two the user sets, not by the shares they give.
void hotWaterLimitProblems(const HotWater_Class &w, std::vector<InputValueProblem> &problems) {
    // The shares are worked out in single precision: 1 - 0.6 - 0.4 may come out -1.5e-08, a rounding of 0
    // and no value anyone set, so a share that misses [0, 1] by no more than that stands.
    constexpr double rounding = 4 * std::numeric_limits<float>::epsilon();
    std::erase_if(problems, [](const InputValueProblem &p) {
        const std::string name = plainName(p.label);
        for (const char *share :
             {"SommerTempAndel", "WinterTempAndel", "BetweenTempAndel", "SommerPart", "WinterPart"})
            if (name == share)
                return p.value >= -rounding && p.value <= 1 + rounding;
        return false;
    });
    const InputRange *summer = FindInputRange("SommerTemp");
    const InputRange *winter = FindInputRange("WinterTemp");
    const double s = w.SommerTemp;
    const double t = w.WinterTemp;
    if (!summer->contains(s) || !winter->contains(t) || s == summer->unset || t == winter->unset || s >= t)
        return;
    std::erase_if(problems, [](const InputValueProblem &p) {
        const std::string name = plainName(p.label);
        for (const char *share : {"SommerTempAndel", "WinterTempAndel", "BetweenTempAndel", "SommerPart",
                                  "WinterPart", "SommerPartInv", "WinterPartInv"})
            if (name == share)
                return true;
        return false;
    });
    problems.push_back({"SommerTemp", s, "(>= WinterTemp = " + number(t) + " °C)"});
    problems.push_back({"WinterTemp", t, "(<= SommerTemp = " + number(s) + " °C)"});
}

std::vector<InputValueProblem> InputsOutOfRange(const InputSources &sources) {
    std::vector<InputValueProblem> problems;
    fieldProblems(sources, problems);
    choiceProblems(sources.project, problems);
    // A day type that cools turns its cooling power into electricity by the cooling factor.
    const Project &p = sources.project;
    for (int d = 1; d <= 2; ++d) {
        const bool cools = p.Bl_AC(d) != 0 || p.CoolOnValue(d) != 0;
        const float factor = p.Qe_CoolFactor(d);
        if (cools && factor == 0)
            problems.push_back({fieldLabel("Qe_CoolFactor", {d}), factor, "(0, 100]"});
    }
    // Persons given as a count become a load per m² of each room type's floor: a room type in use with no
    // share of the floor has no area to spread them over.
    if (p.PersonAntalPerZon == 1) {
        bool countNamed = false;
        for (int r = 1; r <= roomsInUse(p); ++r) {
            if (const float share = p.Lv_diff_area(r); share != 0)
                continue;
            const std::string room = fieldLabel("Lv_diff_area", {r});
            problems.push_back({room, 0.0, "(> 0 while PersonAntalPerZon = 1)"});
            if (!countNamed)
                problems.push_back({"PersonAntalPerZon", 1.0, "(0 while " + room + " = 0)"});
            countNamed = true;
        }
    }
    if (sources.hotWater != nullptr)
        hotWaterLimitProblems(*sources.hotWater, problems);
    if (sources.heatSupply != nullptr)
        unitProblems(*sources.heatSupply, problems);
    if (sources.envelope != nullptr) {
        bridgeProblems(*sources.envelope, problems);
        negativeBridgeProblems(p, *sources.envelope, problems);
    }
    if (sources.schedules != nullptr)
        scheduleProblems(*sources.schedules, problems);
    return problems;
}

// l/(s·m²): twenty air changes an hour in a room 3.6 m high, more than any ventilation of a building.
constexpr double kLargestFlowPerArea = 20;

// With the outdoor-temperature control of the air flow on (SpecialFlag(d, 2) = 1), water cooling (3) and
// exhaust air (4) take the lowest flow as the day type's air flow per m² of floor: then it is held to
// what a building's ventilation moves.
void controlledFlowProblems(const Project &p, std::vector<InputValueProblem> &problems) {
    for (int d = 1; d <= 2; ++d) {
        const std::int16_t system = p.Qe_Systemval(d);
        if (p.SpecialFlag(d, 2) != 1 || (system != 3 && system != 4))
            continue;
        // Both values are named: turning the control off mends it as well as a lower flow.
        if (const float flow = p.Qe_MinFlow(d, 0); std::isfinite(flow) && flow > kLargestFlowPerArea) {
            const std::string minFlow = fieldLabel("Qe_MinFlow", {d, 0});
            const std::string control = fieldLabel("SpecialFlag", {d, 2});
            problems.push_back({minFlow, flow,
                                "(<= " + number(kLargestFlowPerArea) + " l/(s·m²) while " + control + " = 1)"});
            problems.push_back({control, 1.0,
                                "(0 while " + minFlow + " > " + number(kLargestFlowPerArea) + " l/(s·m²))"});
        }
    }
}

std::vector<InputValueProblem> InputRelationsBroken(const Project &project) {
    std::vector<InputValueProblem> problems;
    relationProblems(project, problems);
    controlledFlowProblems(project, problems);
    return problems;
}

std::vector<InputValueProblem> TextsTooLong(const Project &project) {
    // Where each text of the model lives, as the reader takes them: found once.
    static const std::vector<std::pair<std::size_t, std::string>> texts = [] {
        std::vector<std::pair<std::size_t, std::string>> found;
        for (const CataloguedField &f : ProjectWholeAndTextCatalogue())
            if (f.owner == FieldRun::Model && f.kind == TakenKind::Text)
                found.emplace_back(f.offset, f.label);
        return found;
    }();
    std::vector<InputValueProblem> problems;
    const auto *base = reinterpret_cast<const unsigned char *>(&project);
    for (const auto &[offset, label] : texts) {
        const std::string &text = *reinterpret_cast<const std::string *>(base + offset);
        if (text.size() <= kLongestText) // never more characters than bytes
            continue;
        // A character is its first byte: the bytes that continue one are not counted.
        const auto characters = static_cast<std::size_t>(std::count_if(
            text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; }));
        if (characters > kLongestText)
            problems.push_back({label, static_cast<double>(characters),
                                "(characters; a project file holds at most " + std::to_string(kLongestText) + ")"});
    }
    return problems;
}

std::string problemLines(const std::vector<InputValueProblem> &problems) {
    std::string text;
    for (const InputValueProblem &p : problems)
        text += "\n" + p.text();
    return text;
}

std::string ReadValuesMessage(const RejectedValues &rejected, const InputSources &read,
                              const Services &services) {
    // A field the file holds twice (the floor area) is named once, by the first value found.
    RejectedValues once;
    for (const RejectedValue &r : rejected)
        if (std::none_of(once.begin(), once.end(), [&r](const RejectedValue &o) { return o.field == r.field; }))
            once.push_back(r);
    std::string text;
    if (!once.empty())
        text = services.text(2741) + rejectedLines(once);
    std::vector<InputValueProblem> problems = InputsOutOfRange(read);
    for (InputValueProblem &broken : InputRelationsBroken(read.project))
        problems.push_back(std::move(broken));
    for (InputValueProblem &longText : TextsTooLong(read.project))
        problems.push_back(std::move(longText));
    // A value that was no number is named above; the value its field kept is not named again.
    std::erase_if(problems, [&once](const InputValueProblem &p) {
        return std::any_of(once.begin(), once.end(),
                           [&p](const RejectedValue &r) { return r.field == p.label; });
    });
    NameFieldsSet(read.project, problems);
    if (problems.empty())
        return text;
    // A field a window shows is named first as that window names its box, in the user's language.
    std::string lines;
    for (const InputValueProblem &p : problems) {
        if (const std::string caption = CaptionOfField(p.label, services); !caption.empty())
            lines += "\n" + caption + ":";
        lines += "\n" + p.text();
    }
    text += (text.empty() ? "" : "\n\n") + services.text(2742) + lines;
    return text;
}

} // namespace qel
