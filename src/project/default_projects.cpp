#include "project/default_projects.h"

#include "climate/climate_globals.h"
#include "climate/climate_zone.h"
#include "common/date_text_utils.h"
#include "common/helper_services.h"
#include "heatsupply/heat_supply_globals.h"
#include "hvac/air_flow_units.h"
#include "hvac/air_handling.h"
#include "platform/vb.h"
#include "project/day_type_copy.h"
#include "project/identification_texts.h"
#include "project/notes_file.h"
#include "project/project_files.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace qel {

namespace {

using Kind = DefaultProjectKind;

std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

// The monthly operating periods off; the periods' days and extras are left as they are.
void clearMonthRuns(Project &p) {
    for (int k = 1; k <= 20; ++k)
        p.MonthRunMode(k) = 0;
    for (int i = 1; i <= 10; ++i)
        for (int m = 1; m <= 12; ++m) {
            p.MonthRunFactor(i, m) = 0;
            p.MonthRunLink(1, i, m) = 0;
            p.MonthRunLink(2, i, m) = 0;
        }
}

void reportFailure(ProjectFileSession &session) {
    session.host.message(session.services.text(1472), {});
}

// Steps 1 to 10: everything before the climate.
void buildBeforeClimate(ProjectFileSession &session, Kind kind, Project &p, ProjectObjects &o) {
    ProjectGlobals &g = session.globals;
    const bool generic = kind == Kind::Generic;
    std::int16_t &U = session.userDay;
    if (U != 1 && U != 2)
        U = 1;

    // 1. start
    g.ResultsRefresh = 1;
    g.StoredRunColumn = -1;
    p.ExtraLoadSwitch = 0;
    g.ProjectFileVersion = kProjectFileVersion;
    if (kind == Kind::Office)
        p.Sys3SupplyTempSwitch(U) = 0;
    if (!generic) {
        p.CavCoilData(0) = 4;
        p.CavCoilData(1) = 25;
        p.CavCoilData(2) = 0;
    }
    p.SunTableChoice = 2;
    // 2. run state
    for (int v = 1; v <= 5; ++v) {
        p.IndoorTempPairs(U, 1, v) = 0;
        p.IndoorTempPairs(U, 2, v) = 0;
    }
    if (generic)
        p.CavCoilData.fill(0);
    p.ExtraLoadSwitch = 0;
    p.AirFlowRatio(1) = 1.0f;
    p.AirFlowRatio(2) = 1.0f;
    p.DataChanged = 0;
    p.Pv_ChangeTime = kNewProjectChangeTime;
    p.SavedChangeTime = kNewProjectChangeTime;
    // 3. identification
    p.Qe_NUTEK = 1;
    SetDefaultIdLabels(p, session.services);
    // 4. options, surface coefficients and tariff
    p.Pl_stdkomp.fill(-1);
    p.MemkurvBalans = p.MemkurvRumstemp = p.MemkurvUtetemp = 0;
    p.Qe_Wallalfa = 6.2f;
    p.Qe_Flooralfa = 7.1f;
    p.Qe_Roofalfa = 6.5f;
    p.Qe_Basealfa = 6.4f;
    p.EnergyTariff(1, 1) = 0.00036f;
    p.EnergyTariff(2, 1) = 0.000192f;
    p.EnergyTariff(1, 2) = 0.000174f;
    p.EnergyTariff(2, 2) = 0.000144f;
    p.EnergyTariff(1, 3) = 0.000108f;
    p.EnergyTariff(2, 3) = 0.000096f;
    // 5. envelope
    const std::int16_t wallChoice[] = {2, 1, 1, 1};
    const float wall[4][4] = {{195, 108, 108, 195},
                              {0.02f, 0.02f, 0.02f, 0.02f},
                              {0.2f, 0.2f, 0.2f, 0.2f},
                              {0.04f, 0.04f, 0.04f, 0.04f}};
    float window[4][4] = {
        {40.3f, 5.04f, 5.04f, 40.3f}, {0.67f, 0.67f, 0.67f, 0.67f}, {2, 2, 2, 2}, {100, 100, 100, 100}};
    if (kind == Kind::Dwelling) {
        window[0][0] = 20;
        window[0][1] = 10;
        window[0][2] = 10;
        window[0][3] = 20;
    }
    for (int k = 0; k <= 3; ++k)
        p.Bl_Wall(k) = wallChoice[k];
    for (int k = 0; k <= 3; ++k)
        for (int i = 0; i <= 3; ++i)
            p.Qe_Wall(i, k) = wall[k][i];
    for (int k = 0; k <= 3; ++k)
        p.Bl_Window(k) = wallChoice[k];
    for (int k = 0; k <= 3; ++k)
        for (int i = 0; i <= 3; ++i)
            p.Qe_Window(i, k) = window[k][i];
    p.Bl_Avskuggning.fill(0);
    const float roof[] = {237, 0.02f, 0.15f, 0, 100, 0.67f, 2, 1, 0};
    for (int k = 0; k <= 8; ++k)
        p.Qe_Roof(k) = roof[k];
    const float base[] = {237, 0.05f, 0.05f, 8, 0};
    const float floor[] = {200, 0.05f, 0, 3, 0};
    for (int k = 0; k <= 4; ++k) {
        p.Qe_Base(k) = base[k];
        p.Qe_Floor(k) = floor[k];
    }
    // 6. indoor temperature limits
    p.Lv_FlyttTemp = 17;
    const float minT = kind == Kind::Office || kind == Kind::Dwelling ? 21.0f : 20.0f;
    // The dwelling and the school have no cooling requirement: no upper limit (999).
    const float maxT = kind == Kind::Office                             ? 25.0f
                       : kind == Kind::Dwelling || kind == Kind::School ? 999.0f
                                                                        : 22.0f;
    for (int j = 1; j <= 2; ++j) {
        p.Lv_MinTillatenTemp(U, j) = minT;
        p.Lv_MaxTillatenTemp(U, j) = maxT;
        p.Lv_BörTemp(U, j) = kind == Kind::Dwelling ? 999.0f
                             : kind == Kind::School ? 20.0f
                                                    : p.Lv_MinTillatenTemp(U, j);
        p.SetpointOn(U, j) = kind == Kind::School ? 20.0f : 999.0f;
    }
    p.Ll_diff_area_m2 = 0;
    p.Ll_Max_rumstyper = 1;
    // 7. room types
    struct LoadRow {
        int j;
        float v[4]; // pairs (1, 1), (2, 1), (1, 2), (2, 2)
    };
    LoadRow rows[3] = {{1, {3, 3, 3, 3}}, {3, {2, 2, 2, 2}}, {2, {2, 2, 2, 2}}};
    if (kind == Kind::Office) {
        rows[0] = {1, {5, 1, 5, 1}};
        rows[1] = {3, {3, 1, 3, 1}};
        rows[2] = {2, {4, 0, 4, 0}};
    } else if (kind == Kind::Dwelling) {
        rows[0] = {1, {1, 2, 1, 2}};
        rows[1] = {3, {1, 2, 1, 2}};
        rows[2] = {2, {1, 4, 1, 4}};
    } else if (kind == Kind::School) {
        rows[0] = {1, {2, 0, 4, 1}};
        rows[1] = {3, {2, 1, 2, 1}};
        rows[2] = {2, {3, 0, 5, 1}};
    }
    const int pairs[4][2] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}};
    auto roomLoop = [&](int d) {
        for (int I = 1; I <= kLastRoomType; ++I) {
            for (int j : {1, 3, 2})
                p.LI_Different_in_Year(d, j, I) = kind == Kind::School && j != 3 ? vb::vbTrue : 0;
            for (const LoadRow &row : rows)
                for (int k = 0; k < 4; ++k)
                    p.Lv_Load(d, row.j, pairs[k][0], pairs[k][1], I) = row.v[k];
            for (int j : {0, -1})
                for (const auto &pr : pairs)
                    p.Lv_Load(d, j, pr[0], pr[1], I) = 0;
            for (int j : {1, 3, 2})
                for (const auto &pr : pairs) {
                    p.Lv_SamEne(d, j, pr[0], pr[1], I) = 1;
                    p.Lv_SamEff(d, j, pr[0], pr[1], I) = 1;
                }
        }
    };
    if (generic) {
        for (U = 1; U <= 2; ++U)
            roomLoop(U);
        U = 1;
    } else {
        roomLoop(U);
    }
    const int D = U;
    // 8. room-type areas and names, building size
    p.Lv_diff_area(1) = 100;
    for (int I = 2; I <= 5; ++I)
        p.Lv_diff_area(I) = 0;
    for (int I = 1; I <= 5; ++I)
        p.Ps_Typename(I) = g.DefaultRoomTypeNames[static_cast<size_t>(I - 1)];
    session.climate.SolarLoadOn = vb::vbTrue;
    p.Qe_Fantal(D) = 2.5f;
    p.Qe_Totalyta = 600;
    p.Qe_VOLYM = 1620;
    p.Bl_VolChange = 0;
    p.Omgivning = Project::Surroundings{};
    p.Qe_TotalOmgivningsyta = 2000;
    p.Bl_BaseArea = 0;
    p.Pl_stdkomp.fill(-1);
    p.CoolOnValue(D) = 100;
    p.Qe_FlowSort(4) = 9;
    // 9. air handling
    p.Bl_UserFlowSel(D) = kind == Kind::School ? 1 : -1;
    p.Qe_Systemval(D) = kind == Kind::Office ? 3 : kind == Kind::Dwelling ? 4 : kind == Kind::School ? 1 : 2;
    // The exhaust-air dwelling recovers no heat; without cooling there is no upper supply-air temperature
    // (-999), as the air-handling editor stores them.
    const bool cooled = kind == Kind::Office || kind == Kind::Generic;
    p.Qe_Verkningsgrad(D) = kind == Kind::Dwelling ? 0.0f : 80.0f;
    p.Qe_SupplyAirTemp_low(D) = 16;
    p.Qe_SupplyAirTemp_high(D) = cooled ? 18.0f : -999.0f;
    p.Qe_MinFlow(D, 0) = 100;
    p.Qe_MinFlow(D, 1) = 2;
    // A variable-flow system runs at two flow levels.
    p.Bl_TwoFlow(D) = p.Qe_Systemval(D) == 2 ? vb::vbTrue : std::int16_t{0};
    p.Qe_DFlowBreak(D, 0) = 0;
    p.Qe_DFlowBreak(D, 1) = 0;
    // The generic project's flow is the one the air-handling editor chooses from the default climate,
    // and its design flow the one a run finds for it; the dwelling's is the 1 l/s m² of a system without
    // cooling.
    p.Qe_SupplyAirFlow_Max(D) = kind == Kind::School     ? 2.5f
                                : kind == Kind::Generic  ? 3.4f
                                : kind == Kind::Dwelling ? 1.0f
                                                         : 4.0f;
    p.Qe_SupplyAirFlow_Dim(D) = kind == Kind::School ? 2.5f : kind == Kind::Generic ? 3.386569f : 5.0f;
    p.Qe_Max_int_Belastning(D) = 1;
    p.Qe_UteTempMax_inblås(D) = 20;
    p.Qe_UteTempMin_inblås(D) = 16;
    const float hyg1 = kind == Kind::Generic ? 0.3f : 0.5f;
    const float hyg2 = kind == Kind::Generic ? 0.3f : kind == Kind::Office ? 0.25f : 0.5f;
    p.Qe_HygienFlow(D, 1) = hyg1;
    p.Qe_HygienFlow(D, 2) = hyg2;
    // A system of types 3 to 5 is designed for its larger hygienic flow, as the system dialog's OK and
    // every run set it: a new project carries that flow, so an OK with nothing typed changes nothing.
    if (p.Qe_Systemval(D) >= 3 && p.Qe_Systemval(D) <= 5) {
        p.Bl_UserFlowSel(D) = 1;
        p.Qe_SupplyAirFlow_Dim(D) = std::max(hyg1, hyg2);
    }
    p.Lv_MaxStoreEffekt = 500000;
    p.Pl_NoSimp = 0;
    p.Pv_SimpVal = 1;
    p.Kv_MarkReflektion = 0;
    // No cooling recovery, cooling or night fan without cooling.
    p.Qe_CoolRegen(D) = kind == Kind::Dwelling ? 0 : -1;
    p.Qe_Fantal(D) = 2.5f;
    p.Qe_FreqContr(D) = -1;
    p.Qe_NightFan(D) = kind == Kind::School || kind == Kind::Dwelling ? 0 : -1;
    p.Bl_AC(D) = kind == Kind::School || kind == Kind::Dwelling ? 0 : -1;
    p.Bl_ACnight(D) = 1;
    p.Qe_CoolFactor(D) = 2.5f;
    // 10. leakage, surfaces, night and free cooling
    p.Qe_Leaking = 0.2f;
    p.Qe_Leaking2 = 0.2f;
    p.Qe_Leakfakt = 0;
    p.Qe_Walldeep = 0.2f;
    p.Qe_Wallsunheat = 0;
    p.Qe_Roofdeep = 0.2f;
    p.Qe_Roofsunheat = 0;
    p.Bl_CoolLimit = 0;
    p.Bl_ForcedNightCool(D) = 0;
    p.Qe_ForcedNightCool_ON(D) = 100;
    p.Qe_ForcedNightCool_OFF(D) = 17;
    for (int i : {0, 2, 3, 4, 5})
        session.settings.Partdesk(i) = vb::vbTrue;
    p.Bl_FreeCool(D) = 0;
    p.Qe_FreeCoolTemp(D) = 10;
    p.OldFormatRoomTypeWord = 0;
    p.Lv_InternalShade = 0;
    p.Pv_BrytPunkt(D) = 1;
    (void)o;
}

// Steps 12 to 28: everything after the climate.
void buildAfterClimate(ProjectFileSession &session, Kind kind, Project &p, ProjectObjects &o) {
    const bool generic = kind == Kind::Generic;
    const int D = session.userDay;
    // 12. after the climate
    p.Qe_NightOnlyLowFlow(D) = 0;
    switch (kind) {
    case Kind::Office:
        p.Qe_CoolingDimTemp(D) = 23;
        break;
    case Kind::Dwelling:
        // No upper indoor limit (999) to design for: the 99 °C the dwelling has always been designed for.
        p.Qe_CoolingDimTemp(D) = 99;
        break;
    case Kind::School:
        // The school has no upper indoor limit (999) to design for, and the highest indoor temperature of
        // a last calculation would make the template depend on whatever ran before. Classrooms are
        // commonly held below 25 °C in summer; cooling added later is sized for that.
        p.Qe_CoolingDimTemp(D) = kSchoolCoolingDimTemp;
        break;
    default:
        p.Qe_CoolingDimTemp(D) = p.Lv_MaxTillatenTemp(1, 1);
    }
    p.ShadeGroupMode = 1;
    p.ShadeStdType = {}; // no standard device on any facade
    p.ShadeEditLast = 0;
    for (int w = 0; w <= 4; ++w) {
        p.Qe_ShadeOnTemp(w, 0) = 10;
        p.Qe_ShadeOnTemp(w, 1) = 15;
        p.Qe_ShadeFaktorDir(w, 0) = 1;
        p.Qe_ShadeFaktorDir(w, 1) = 0;
        p.Qe_ShadeFaktorDiff(w, 0) = 1;
        p.Qe_ShadeFaktorDiff(w, 1) = 1;
    }
    // 13. extra electricity
    p.Qe_Ene_Eff = 1;
    p.Qe_A_Sam = 0;
    p.Qe_Antal_ExtraEl = 6;
    for (int i = 0; i <= 5; ++i)
        p.Qe_ExtraEl(i) = ExtraElEntry{"", 1, 8760, 0, 0, 0, 0, 0};
    // 14. set points
    // Never below the lowest allowed temperature: the system dialog's order check would ask about values
    // nobody typed. The dwelling's lowest is 21 °C.
    // Without a cooling requirement no set point (999), as the system dialog stores it.
    const bool coolingRequired = kind == Kind::Office || kind == Kind::Generic;
    const float setPoint = kind == Kind::Office ? 23.0f : coolingRequired ? 20.0f : 999.0f;
    for (int j = 1; j <= 2; ++j) {
        p.Lv_BörTemp(D, j) = setPoint;
        p.SetpointOn(D, j) = coolingRequired ? p.Lv_BörTemp(D, j) : 0.0f;
    }
    p.Bl_DetaljFan(D) = DetailFanChoice{};
    p.Bl_ACnight(D) = kind == Kind::Dwelling ? 0 : 1;
    // 15. schedules
    ShemaGrupp &gs = session.settings.GS();
    for (int k = ShemaGrupp::kFirstKind; k <= ShemaGrupp::kLastKind; ++k)
        for (int s = 1; s <= 2; ++s)
            for (int r = 0; r <= kLastRoomType; ++r)
                gs.setExistShema(D, k, s, r, 0);
    if (generic) {
        gs.L_Antal(1) = 0;
        gs.L_Antal(2) = 0;
    } else {
        gs.L_Antal(D) = 0;
    }
    // 16. hot water
    HotWaterRecord &q = p.QVV;
    q.Eff.fill(0);
    q.Ene.fill(0);
    p.Qe_HotWaterSamman = 1;
    p.Qe_HeatHotWaterDrifttid = 8760;
    const bool dwelling = kind == Kind::Dwelling;
    q.HotWaterDimMethodCopy = dwelling ? 1 : 0;
    q.HotWaterEntered = 1;
    q.HotWaterFloorArea = 600;
    q.LagenhAuto = 1;
    q.Lagenh = 8;
    q.NormflAuto = 1;
    q.Normfl = dwelling ? 1.6f : 0.0f;
    q.NormflperAuto = 1;
    q.Normflper = dwelling ? 0.2f : 0.0f;
    q.SannoflAuto = 1;
    q.Sannofl = dwelling ? 0.349f : 0.0f;
    q.QtvvPowAuto = 1;
    q.UtnytjAuto = 1;
    q.Utnytj = dwelling ? 457.0f : 0.0f;
    q.HotWaterEnergyAuto = 1;
    q.YtaPerlagenh = 80;
    q.TempKallvatten = 10;
    q.TempVarmvatten = 55;
    q.HotWaterHelpValue = 0;
    q.HotWaterWholeBuilding = 0;
    q.HotWaterGm = q.HotWaterQm = q.HotWaterFi = 0.01f;
    q.HotWaterA = 3.1f;
    q.HotWaterRaCp = 4.18f;
    q.HotWaterBuildingType = dwelling ? 0 : 1;
    q.HotWaterDimMethod = 0;
    q.HotWaterFord = 41.67f;
    for (int i = 0; i <= 2; ++i)
        q.Eff(i) = dwelling ? 109.35f : 129.0f;
    q.Ene(0) = dwelling ? 30.0f : 5.0f;
    q.Ene(1) = dwelling ? 12.5f : 2.0833333f;
    q.Ene(2) = dwelling ? 17.5f : 2.9166667f;
    // 17. design heating power
    p.DimITempAuto = 1;
    p.DimUAAuto = 1;
    p.DimDiffDay = p.DimDUTChoice = p.DimFreeEffChoice = p.DimEffektManual = 0;
    p.DimWholeBuilding = p.DimReserved1 = p.DimStaticOutTemp = p.DimEUTChoice = p.DimReserved2 = 0;
    p.DimITemp = p.DimUA = 0;
    for (auto *a : {&p.DimTempDUTUsed, &p.DimTempDUT, &p.DimTempEUTUsed, &p.DimTempEUT})
        a->fill(0);
    for (auto *a : {&p.DimEffValues, &p.DimEffValues2, &p.DimEffValues3, &p.DimEffValues4, &p.DimEffValues5})
        a->fill(0);
    // 18. the climate of the site the project climate now holds
    ClimateGlobals &c = session.climate;
    if (c.ProjectClimate)
        ReadProjectClimate(session, c.ProjectClimate->SiteNr);
    // 19. batch zones
    p.Qe_ZonAntalTime = 2;
    p.Qe_ZonAntalArea = 1;
    const int lastTime = kind == Kind::Office || kind == Kind::School ? 6 : 7;
    for (int i = 1; i <= lastTime; ++i) {
        p.Qe_BatchFiler(i, 0).Time = 0;
        p.Qe_BatchFiler(i, 0).TimeSort = 0;
    }
    p.Qe_BatchFiler(1, 0).Time = 5;
    p.Qe_BatchFiler(2, 0).Time = 2;
    for (int j = 1; j <= 10; ++j) {
        p.Qe_BatchFiler(0, j).Area = 100;
        p.Qe_BatchFiler(0, j).AreaSort = 0;
    }
    // 20. cooling limit and doors
    p.CoolLimitOn(D) = 0;
    p.MaxCoolPercent(D) = 0;
    for (int i = 0; i <= 5; ++i) {
        p.Qe_PortArea(i) = 0;
        p.Qe_PortUVal(i) = 1;
    }
    p.Qe_PortFlag(0) = 0;
    p.Qe_PortFlag(1) = 1;
    // 21. economy
    EconomyDefaults(p, session.services.text(723));
    // 22. night cooling and window airing
    p.NightCoolIndoorMinTemp = 20;
    p.NightCoolIndoorMinAuto = 1;
    p.NightCoolIndoorStartTemp = 10;
    p.NightCoolStartMode = 3;
    p.NightCoolMaxTempUte = 30;
    p.NightCoolMinInAirTemp = 16;
    p.NightCoolMinInAirAuto = 1;
    p.NightCoolMaxInAirTemp = 16;
    p.NightCoolMaxInAirAuto = 1;
    p.NightCoolMinTempUte = 10;
    p.NightCoolUseChiller = 0;
    p.NightCoolLowTempAction = 0;
    p.WinOpenMode = 0;
    p.WinOpenTempHigh = dwelling ? 28.0f : 23.0f;
    p.WinOpenTempLow = dwelling ? 23.0f : 22.0f;
    p.WinOpening1 = p.WinOpening2 = dwelling ? 0.7f : 0.0f;
    p.WinOpening3 = p.WinOpening4 = 0;
    // 23. objects
    o.ControlledAreas = ExternalBuildingPart{};
    session.heat.HeatSupply->Clear(session.heat.PrimEnergy);
    // 24. fan power
    p.SfpMode = 0;
    p.Qe_SFP_ZeroFlow(D) = 0.3f;
    if (p.Qe_FreqContr(D) != 0) {
        p.Qe_SFP_ExponentType(D) = 1;
        p.Qe_SFP_Exponent(D) = 2;
    } else {
        p.Qe_SFP_ExponentType(D) = 2;
        p.Qe_SFP_Exponent(D) = 2.5f;
    }
    const int s = p.Qe_Systemval(D);
    if (s >= 0 && s <= 3) {
        p.Qe_Sfp_HygDay(D) = p.Qe_SFP_HygNight(D) = p.Qe_Fantal(D) / 2;
    } else if (s == 4 || s == 5) {
        p.Qe_Sfp_HygDay(D) = 0;
        p.Qe_SFP_HygNight(D) = p.Qe_Fantal(D);
    }
    p.SfpFlowData1(D) = -99;
    p.SfpFlowData2(D) = 0.5f;
    p.SfpFlowData3(D) = 0.5f;
    // 25. project stamp
    p.ProjectStamp = ProgramStamp();
    // 26. flow texts
    for (int i = 0; i <= 12; ++i)
        p.Qe_FlowExcSort(D, i) = vb::CInt(vb::Val(session.settings.SortIndexExc(i)));
    const Services &services = session.services;
    p.Qe_FlowExcData(D, 0) = p.Qe_FlowExcData(D, 1) =
        FormatAirFlowValue(p.Qe_SupplyAirFlow_Max(D), 2, services);
    p.Qe_FlowExcData(D, 2) = FormatAirFlowValue(p.Qe_MinFlow(D, 0), 2, services);
    p.Qe_FlowExcData(D, 3) = p.Qe_FlowExcData(D, 5) = FormatAirFlowValue(p.Qe_HygienFlow(D, 1), 2, services);
    p.Qe_FlowExcData(D, 4) = p.Qe_FlowExcData(D, 6) = FormatAirFlowValue(p.Qe_HygienFlow(D, 2), 2, services);
    // A system with water-borne cooling runs at its hygienic flows: its highest flow and the hidden second
    // pair of hygiene boxes hold what the air-handling editor's OK makes of them, the larger hygienic flow.
    if (p.Qe_Systemval(D) == 3) {
        p.Qe_SupplyAirFlow_Max(D) = std::max(p.Qe_HygienFlow(D, 1), p.Qe_HygienFlow(D, 2));
        p.Qe_FlowExcData(D, 0) = p.Qe_FlowExcData(D, 1) = p.Qe_FlowExcData(D, 5) = p.Qe_FlowExcData(D, 6) =
            FormatAirFlowValue(p.Qe_SupplyAirFlow_Max(D), 2, services);
    }
    // A constant-flow system, as the air-handling editor's OK leaves it: no daytime hygienic flow of its
    // own.
    if (p.Qe_Systemval(D) == 1) {
        p.Qe_HygienFlow(D, 1) = 0;
        p.Qe_FlowExcData(D, 3) = "0";
    }
    // Every type but natural draught hides the second pair of hygiene boxes, which show the highest flow.
    if (p.Qe_Systemval(D) >= 1 && p.Qe_Systemval(D) <= 4)
        p.Qe_FlowExcData(D, 5) = p.Qe_FlowExcData(D, 6) = p.Qe_FlowExcData(D, 1);
    for (int i = 7; i <= 12; ++i)
        p.Qe_FlowExcData(D, i) = "0";
    // 27. result columns
    for (int i = 1; i <= 12; ++i)
        if (o.res.GetStaplename(i).empty())
            o.res.SetStaplename(i, "Simulering " + std::to_string(i));
    // 28. monthly operating periods (the generic project only)
    if (generic)
        clearMonthRuns(p);
}

void build(ProjectFileSession &session, Kind kind) {
    Project &p = *session.document.model;
    ProjectObjects &o = *session.document.objects;
    try {
        buildBeforeClimate(session, kind, p, o);
    } catch (const std::exception &) {
        reportFailure(session);
        return;
    }
    ClimateGlobals &c = session.climate;
    c.ChosenSiteNr = upper(session.settings.DefinedLanguage()) == "EESTI" ? 337418 : 37405;
    bool retried = false;
    for (;;) {
        try {
            ReadProjectClimate(session, c.ChosenSiteNr);
            buildAfterClimate(session, kind, p, o);
            return;
        } catch (const std::exception &) {
            if (retried) {
                reportFailure(session);
                return;
            }
            retried = true;
            const std::optional<std::string> file = session.host.openClimateFile();
            if (!file || file->empty() || p.NewProjectText.empty()) {
                reportFailure(session);
                return;
            }
            if (c.ProjectClimate)
                c.ProjectClimate->Name = FileTitleOf(*file);
        }
    }
}

} // namespace

void BuildGenericDefaultProject(ProjectFileSession &session) {
    build(session, Kind::Generic);
}
void BuildDefaultProject1(ProjectFileSession &session) {
    build(session, Kind::Office);
}
void BuildDefaultProject2(ProjectFileSession &session) {
    build(session, Kind::Dwelling);
}
void BuildDefaultProject3(ProjectFileSession &session) {
    build(session, Kind::School);
}

std::int16_t CopyWeekdayToHoliday(ProjectFileSession &session) {
    Project &p = *session.document.model;
    session.userDay = 2;
    CopyWeekdayInputs(p, 2);
    // A new project's holiday also takes the allowed temperature band and the loads of the two design
    // days (year parts -1 and 0).
    for (int k = 1; k <= 2; ++k) {
        p.Lv_MinTillatenTemp(2, k) = p.Lv_MinTillatenTemp(1, k);
        p.Lv_MaxTillatenTemp(2, k) = p.Lv_MaxTillatenTemp(1, k);
    }
    const int n = vb::CInt(p.Ll_Max_rumstyper);
    for (int I = 1; I <= n; ++I)
        for (int j = -1; j <= 0; ++j)
            for (int a = 1; a <= 2; ++a)
                for (int b = 1; b <= 2; ++b)
                    p.Lv_Load(2, j, a, b, I) = p.Lv_Load(1, j, a, b, I);
    DefaultDayTypeWeek(p);
    return 1;
}

void NewProject(ProjectFileSession &session, std::int16_t kind) {
    Project &p = *session.document.model;
    ProjectObjects &o = *session.document.objects;
    // The templates set only what they need: every other value a file would hold starts as the program
    // started, never as the project before left it.
    ProjectGlobals &g = session.globals;
    if (!g.DocumentBeforeAnyProject)
        g.DocumentBeforeAnyProject = WholeCopyOfProject(session.document);
    else
        StartProjectFrom(*g.DocumentBeforeAnyProject, session.document);
    // The templates write the current day type, which the copy below then spreads to the holiday: start
    // from the weekday, whatever day type the last project left.
    session.userDay = 1;
    const float sveby[] = {0.4f, 1, 2, 98, 99, 99.6f, 0, 20, 17, -99, 25, 20, 15, 0, -10, -20, 0, 0};
    for (int i = 0; i <= 17; ++i)
        p.SvebyViewSettings(i) = sveby[i];
    session.climate.SvebySiteNr = 0;
    std::copy_n(kSvebyInfoDefaults.begin(), kSvebyInfoReset, session.climate.SvebyInfoSettings.begin());
    p.HotWaterDistOption = 0;
    const float month[] = {1.2f, 1.3f, 1.2f, 1.3f, 1.1f, 0.9f, 0.8f,
                           0.6f, 0.7f, 0.8f, 1.0f, 1.1f, 1.2f, 1.3f};
    for (int i = 0; i <= 13; ++i)
        p.HotWaterMonthFactor(i) = month[i];
    p.NotesFileName.clear();
    p.NotesFileKind = 0;
    p.SolSkParA.fill(-999);
    p.SolSkParB.fill(-999);
    p.PersonHeat = 80;
    p.ExportFK12Choice(0) = 1;
    session.heat.HeatSupply->Clear(session.heat.PrimEnergy);
    // A new project's hot water, horizons, drawing, envelope summary and measures analysis, as the first
    // one is made.
    o.HotWaterData = HotWater_Class{};
    o.HotWaterData.SetStartupDefaults();
    o.ShadingWindow = ShadingFactor{};
    o.ShadingCollector = ShadingFactor{};
    o.ArchFile = QELArchFile{};
    // Every write or read of the drawing leaves its template lock at 1; a new project's drawing starts
    // there, so its first save already holds what the file reads back as.
    o.ArchFile.LockMall = 1;
    o.UmData = UmClass(&session.services.texts());
    o.CurrentTotalAnalys = TotalAnalysClass::New();
    // No template splits weekday and holiday: the last project's switches would make the new one run
    // two day types it does not have.
    p.UserWeekdayHolidaySplit = 0;
    p.AirWeekdayHolidaySplit = 0;
    p.HotWaterWeekdayHolidaySplit = 0;
    p.WeekdayHolidaySplit = 0;
    for (int d = 1; d <= 2; ++d) {
        p.SpecialClimateFlag(d) = 0;
        for (int k = 1; k <= 4; ++k)
            p.SpecialFlag(d, k) = 0;
        for (int k = 0; k <= 12; ++k)
            p.SpecialValue(d, k) = 0;
    }
    switch (kind) {
    case 1:
        BuildDefaultProject1(session);
        break;
    case 2:
        BuildDefaultProject2(session);
        break;
    case 3:
        BuildDefaultProject3(session);
        break;
    default:
        BuildGenericDefaultProject(session);
    }
    // The kind decides the building type and the compliance category: nothing of the project before stays.
    p.BuildingInfo.fill(0);
    if (kind >= 1 && kind <= 3) {
        p.BuildingInfo(0) = kind;
        p.BuildingInfo(1) = kind == 2 ? 1 : 0;
        p.BuildingInfo(25) = 1;
    }
    // The compliance check: BBR 21 (element 4), the kind's category (0 premises, 1 dwelling) and the zone of
    // the new project's site. The climate of the same site is not read again, so its zone numbers still
    // hold the choice made for the project before.
    p.BbrRequirement(5) = 4;
    p.BbrTable(0) = kind == 2 ? 1 : 0;
    ClimateGlobals &climate = session.climate;
    climate.Bbr2006Version = 0;
    climate.BbrVersion = 0;
    p.BbrRequirement(6) = 0;
    ClimateZoneBySite(0, climate.BbrVersion, climate.ChosenSiteNr, p.BbrRequirement(6));
    p.BbrTable(1) = static_cast<std::int16_t>(p.BbrRequirement(6));
    p.UserDialogSwitch = 1;
    const float curve[] = {1, -20, 18, 6, 24};
    for (int i = 0; i <= 4; ++i)
        p.HeatExchEfficiencyCurve(i) = curve[i];
    const int d = session.userDay == 2 ? 2 : 1;
    p.SfpFlowData2(d) = SfpFlowDataDefault2;
    p.SfpFlowData3(d) = SfpFlowDataDefault3;
    p.SfpFlowData1(d) = SfpFlowDataDefault1;
    const int s = p.Qe_Systemval(d);
    for (int k = 0; k <= 6; ++k)
        for (int i = 1; i <= 6; ++i)
            p.ComponentEnergyByDayType(d, i, k) = p.SystemTypeTable(s, i, k);
    p.Qe_DiffrentInAirTempValue(d) = 0;
    p.Qe_DiffrentInAirTemp(0, d) = 0;
    p.Qe_DiffrentInAirTemp(1, d) = 0;
    CopyWeekdayToHoliday(session);
    // Saving and reading both replace the holiday's hygiene fan power by its fan figure; a new project
    // holds those values from the start, so saving it changes nothing in the project and its first file
    // is the one every later save of it gives.
    p.Qe_Sfp_HygDay(2) = p.Qe_Fantal(2);
    p.Qe_SFP_HygNight(2) = p.Qe_Fantal(2);
    p.BuildingDialogValue = 0;
    clearMonthRuns(p);
    for (int day = 1; day <= 2; ++day)
        for (int m = 1; m <= 10; ++m) {
            p.HeatExchAdvancedUse(day, m) = 0;
            p.HeatExchAdvancedValue(day, 1, m) = 0;
            p.HeatExchAdvancedValue(day, 2, m) = 0;
        }
    if (session.restartAirHandling)
        session.restartAirHandling();
    removeNotesWorkingFile(session.notes, p.NotesTempFile);
    p.NotesTempFile = session.tempDir + "QEL_Notes_Temp" + TimestampText(session.clock->localNow()) + ".rtf";
    p.NotesFileKind = 0;
    p.NotesFileName.clear();
    if (!g.GenericProject && (kind < 1 || kind > 3))
        g.GenericProject = WholeCopyOfProject(session.document);
}

} // namespace qel
