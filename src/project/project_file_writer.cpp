/*
 * Writes a whole project as one run of fields without names, where a value is known only by its
 * place, so a field left out, added or widened shifts everything after it. WriteProjectFile calls
 * the block functions of FileBlocks in file order, and the holiday goes through WriteDayTypeBlock
 * and its DayTypeBlock. Both write single fields through Writer and take the longer shared groups
 * from helper functions. Writing also changes the project: flows are recomputed from their texts,
 * and some values are cleared or replaced, in places after the old value has gone out. The order
 * of statements therefore matters for the project as well as for the file.
 */
#include "project/project_file_writer.h"

#include "common/string_field.h"
#include "hvac/air_flow_units.h"
#include "platform/cp1252.h"
#include "platform/vb.h"
#include "project/body_field_groups.h"
#include "project/fan_schedule_names.h"

#include <cmath>
#include <stdexcept>

namespace qel {

namespace {

// One field after the other, as the layout table lists them.
struct Writer {
    // Held by reference, so a Writer and the code that uses out directly continue the same stream
    // and can be mixed freely.
    plat::BinaryWriter &w;
    // The method's letter, not the argument's type, decides the width in the file: i(0) writes a
    // 16-bit number and l(1) a 32-bit one. A wrong letter usually still compiles through an
    // implicit conversion, yet moves every later field.
    void f(float v) { w.writeFloat(v); }
    void i(std::int16_t v) { w.writeInt16(v); }
    void l(std::int32_t v) { w.writeInt32(v); }
    void d(double v) { w.writeDouble(v); }
    void s(const std::string &v) { WriteStringField(w, v); }
};

// The room-type count as a loop bound; anything but a whole number 0..100 cannot be stored.
int roomTypes(const Project &p) {
    const float n = p.Ll_Max_rumstyper;
    // Written as a negated test so that a value that is not a number is refused too. 101 fails the
    // range and 2.5 fails the comparison with floor, so the cast below loses nothing.
    if (!(n >= 0 && n <= kLastRoomType) || n != std::floor(n))
        throw std::runtime_error("the number of room types (" + vb::CStr(n) +
                                 ") is not a whole number from 0 to 100");
    return static_cast<int>(n);
}

// The schedules of day type d: per slot the marker 99, its schedule number and the schedule. A slot whose
// number names no schedule is stored empty and cleared in the group (also for the weekday).
void writeSchedules(Writer &o, ShemaGrupp &gs, int d, int n) {
    // Each room type has 4 × 2 entries, so 3 room types give 24. An unused entry still writes its
    // 99 and a 0, which keeps the number of entries dependent on n alone.
    for (int I = 1; I <= n; ++I)
        for (int j = 0; j <= 3; ++j)
            for (int k = 1; k <= 2; ++k) {
                o.i(99);
                const std::int16_t exist = gs.ExistShema(d, j, k, I);
                const Shema *schedule = nullptr;
                // The range is tested before the lookup, so a negative or too large number never
                // reaches slotSchedule; schedule stays null and the entry takes the empty branch.
                if (exist > 0 && exist <= ShemaGrupp::kLastSlot)
                    schedule = gs.slotSchedule(d, exist).get();
                if (exist > 0 && schedule) {
                    o.i(exist);
                    schedule->ShemaPut(o.w);
                } else {
                    // Makes the group agree with the file just written; an entry that is already 0
                    // needs no change.
                    if (exist != 0)
                        gs.setExistShema(d, j, k, I, 0);
                    o.i(0);
                }
            }
}

void writeFlowTexts(Writer &o, const Project &p, int d) {
    // All 13 entries are stored, though flowOf is asked only for entries 1 to 6 here, with entry 0
    // as their reference.
    for (int n = 0; n <= 12; ++n) {
        o.s(p.Qe_FlowExcData(d, n));
        o.i(p.Qe_FlowExcSort(d, n));
    }
}

// Parses entry 0 first, with a reference of 0, and hands the result over as the reference for the
// wanted entry. Both are parsed anew on each call, so the result follows the current area and
// volume.
float flowOf(const Project &p, int d, int entry, const Services &services) {
    const float reference = ParseAirFlowValue(p.Qe_FlowExcData(d, 0), p.Qe_FlowExcSort(d, 0), p.Qe_Totalyta,
                                              p.Qe_VOLYM, 0, services);
    return ParseAirFlowValue(p.Qe_FlowExcData(d, entry), p.Qe_FlowExcSort(d, entry), p.Qe_Totalyta,
                             p.Qe_VOLYM, reference, services);
}

} // namespace

// WriteProjectFile writes p.ProjectStamp as it finds it and does not call this. A save that is to
// carry this stamp must put it into the project first.
ProjectStampRecord ProgramStamp() {
    ProjectStampRecord s;
    s.Text = "QEL";
    s.Value1 = kProgramYear;
    s.Number = kProjectFileVersion;
    s.Value2 = 1;
    s.Value3 = 0;
    return s;
}

namespace {

// A day type's block, in file order.
struct DayTypeBlock {
    plat::BinaryWriter &out;
    ProjectParts &parts;
    std::int16_t d;
    // The caller's variable, used for the marks between sections: each function sets it before
    // use, so the value passed in is not written.
    float &I;
    float V;
    const Services &services;
    Project &p = parts.p;
    Writer o{out};
    // Members are initialised in the order they are declared, so parts and p must stay above this
    // one. A room-type count that roomTypes refuses throws here, before the block has written
    // anything.
    const int n = roomTypes(p);

    void airHandling() {
        I = 9998.0f;
        // The limits are exclusive: a V of 201202 writes this group and not the next, and a V
        // above 201202 writes both. Whole numbers of this size are exact in a float, so the
        // comparison has no rounding to allow for.
        if (static_cast<double>(V) > 201001) {
            o.f(p.Lv_MinTillatenTemp(d, 1));
            o.f(p.Lv_MaxTillatenTemp(d, 1));
            o.f(p.Lv_BörTemp(d, 1));
        }
        if (static_cast<double>(V) > 201202) {
            o.f(p.Lv_MinTillatenTemp(d, 2));
            o.f(p.Lv_MaxTillatenTemp(d, 2));
            o.f(p.Lv_BörTemp(d, 2));
        }
        o.i(p.Bl_UserFlowSel(d));
        o.i(p.Qe_Systemval(d));
        o.f(p.Qe_Verkningsgrad(d));
        o.f(p.Qe_SupplyAirTemp_low(d));
        o.f(p.Qe_SupplyAirTemp_high(d));
        o.f(p.Qe_MinFlow(d, 0));
        o.f(p.Qe_MinFlow(d, 1));
        o.f(p.Qe_SupplyAirFlow_Max(d));
        o.i(p.Bl_TwoFlow(d));
        o.f(p.Qe_SupplyAirFlow_Dim(d));
        o.f(p.Qe_DFlowBreak(d, 0));
        o.f(p.Qe_DFlowBreak(d, 1));
        o.f(p.Qe_Max_int_Belastning(d));
        o.f(p.Qe_UteTempMax_inblås(d));
        o.f(p.Qe_UteTempMin_inblås(d));
        o.f(p.Qe_HygienFlow(d, 1));
        o.f(p.Qe_HygienFlow(d, 2));
        o.i(p.FlowSortSpare);
        o.i(p.FlowSortSpare2);
        o.i(p.FlowSortSpare2);
        // In a full save the weekday's blocks 4 and 12 have written these two values before the
        // holiday clears them, so the file still holds what the project had. Neither value belongs
        // to a day type.
        p.Qe_FlowSort(2) = 0;
        p.Qe_FlowSort(1) = 0;
        o.f(I);
        o.i(p.Qe_CoolRegen(d));
        o.f(p.Qe_Fantal(d));
        o.i(p.Qe_FreqContr(d));
        o.i(p.Bl_AC(d));
        o.f(I);
        o.f(p.Bl_ForcedNightCool(d));
        o.f(p.Qe_ForcedNightCool_ON(d));
        o.f(p.Qe_ForcedNightCool_OFF(d));
        // Follows the three writes above, so for system 3 the file takes the earlier value and
        // only the project's is cleared.
        if (p.Qe_Systemval(d) == 3)
            p.Bl_ForcedNightCool(d) = 0;
        o.f(p.Qe_CoolFactor(d));
        o.f(p.Qe_FreeCoolTemp(d));
        o.f(I);
    }

    void roomTypesDaySettingsAndSchedules() {
        o.i(p.Ll_diff_area_m2);
        // The count is stored as a real while n steers the loops. roomTypes has made sure that
        // both are the same whole number, which the number of entries that follow relies on.
        o.f(p.Ll_Max_rumstyper);
        // The field order lives in roomTypeBlock, which calls the three functions given for reals,
        // whole numbers and texts. The weekday uses the same helper with day type 1, so a change
        // there alters both places in the file.
        roomTypeBlock(p, d, n, writeReals(out), writeWhole(out), writeTexts(out));
        I = 9999.0f;
        o.f(I);
        o.i(p.Pv_BrytPunkt(d));
        o.i(p.Qe_NightFan(d));
        o.i(p.Bl_FreeCool(d));
        o.i(p.Qe_NightOnlyLowFlow(d));
        o.f(p.Qe_CoolingDimTemp(d));
        // The set points go out here whatever V is, and so for a second time when airHandling has
        // written them already.
        o.f(p.Lv_BörTemp(d, 1));
        o.f(p.Lv_BörTemp(d, 2));
        o.i(p.Bl_DetaljFan(d).Set);
        o.i(p.Bl_DetaljFan(d).nr);
        // The schedule's name goes with the stamp text (fan_schedule_names.h); its place here stays empty.
        o.i(p.Bl_ACnight(d));
        writeSchedules(o, parts.GS, d, n);
        o.f(V);
        writeFlowTexts(o, p, d);
    }

    void flowsFanPowerAndSpecials() {
        // Nothing in this function writes I; the 13 only goes back to the caller through the
        // reference.
        I = 13;
        // airHandling has already written these flows, so the file holds the numbers from before
        // and the project gets the ones that follow from the texts.
        p.Qe_SupplyAirFlow_Max(d) = flowOf(p, d, 1, services);
        p.Qe_MinFlow(d, 0) = flowOf(p, d, 2, services);
        // System 5 takes entries 5 and 6 in place of 3 and 4, and only while the switch is 1;
        // otherwise both flows become 0. The switch is looked up for USERDAY_I, the program's
        // current day type, not for d.
        if (p.Qe_Systemval(d) == 5) {
            if (p.HygienFlowSwitch(parts.x.USERDAY_I) == 1) {
                p.Qe_HygienFlow(d, 1) = flowOf(p, d, 5, services);
                p.Qe_HygienFlow(d, 2) = flowOf(p, d, 6, services);
            } else {
                p.Qe_HygienFlow(d, 1) = 0;
                p.Qe_HygienFlow(d, 2) = 0;
            }
        } else {
            p.Qe_HygienFlow(d, 1) = flowOf(p, d, 3, services);
            p.Qe_HygienFlow(d, 2) = flowOf(p, d, 4, services);
        }
        for (int k = 1; k <= 5; ++k) {
            o.f(p.IndoorTempPairs(d, 1, k));
            o.f(p.IndoorTempPairs(d, 2, k));
        }
        o.i(p.CoolLimitOn(d));
        o.f(p.MaxCoolPercent(d));
        o.f(p.Qe_SFP_ZeroFlow(d));
        o.f(p.Qe_SFP_Exponent(d));
        o.i(p.Qe_SFP_ExponentType(d));
        o.f(p.Qe_Sfp_HygDay(d));
        o.f(p.Qe_SFP_HygNight(d));
        // Set after the writes above, so the file has the project's own two values and the project
        // then continues with Qe_Fantal.
        p.Qe_Sfp_HygDay(d) = p.Qe_Fantal(d);
        p.Qe_SFP_HygNight(d) = p.Qe_Fantal(d);
        o.f(p.SfpFlowData1(d));
        o.f(p.SfpFlowData2(d));
        o.f(p.SfpFlowData3(d));
        o.f(V);
        // 6 × 7 = 42 reals: the first index starts at 1, the second at 0.
        for (int a = 1; a <= 6; ++a)
            for (int b = 0; b <= 6; ++b)
                o.f(p.ComponentEnergyByDayType(d, a, b));
        o.i(p.Qe_DiffrentInAirTemp(0, d));
        o.f(p.Qe_DiffrentInAirTempValue(d));
        for (int k = 1; k <= 4; ++k) {
            o.f(p.HeatExchAdvancedValue(d, 1, k));
            o.f(p.HeatExchAdvancedValue(d, 2, k));
        }
        o.f(p.HeatExchAdvancedUse(d, 1));
        // One value fills two neighbouring places, here and in the weekday's block 19; both are
        // needed to keep the fields after them in position.
        o.f(p.HxEffData(d));
        o.f(p.HxEffData(d));
        for (int k = 1; k <= 4; ++k)
            o.i(p.SpecialFlag(d, k));
        for (int k = 0; k <= 12; ++k)
            o.f(p.SpecialValue(d, k));
        o.f(V);
    }
};

} // namespace

// Only the holiday is written in this shape by WriteProjectFile; the weekday's values are spread
// over blocks 3 to 19. V is a parameter because it decides which set points airHandling includes.
void WriteDayTypeBlock(plat::BinaryWriter &out, ProjectParts &parts, std::int16_t d, float &I, float V,
                       const Services &services) {
    // The braces fill the first six members by position, and p, o and n then follow from their own
    // initialisers. A new member among the first six needs its value at the same place here.
    DayTypeBlock b{out, parts, d, I, V, services};
    b.airHandling();
    b.roomTypesDaySettingsAndSchedules();
    b.flowsFanPowerAndSpecials();
}

namespace {

// The blocks of the file, one function each, in file order.
struct FileBlocks {
    plat::BinaryWriter &out;
    // A copy of the references, not of the project: what the blocks change while writing lands in
    // the caller's project.
    ProjectParts parts;
    const std::string &targetPath;
    const NotesSaving *notes;
    const Services &services;
    Project &p = parts.p;
    ProjectObjects &obj = parts.o;
    ProjectOutside &x = parts.x;
    Writer o{out};
    const float V = kProjectFileVersionF;
    const int n = roomTypes(p);

    void headerEnvelopeAndSiteTotals() {
        // Block 1: header and title
        o.f(V);
        // The decimal sign is put in front of the name within one text: with "," and "House" the
        // field is ",House". That is how a file carries the sign it was written with.
        o.s(x.SDECIMAL + p.Ps_AktuelProjectFile);
        // Block 2: envelope
        for (int k = 0; k <= 2; ++k) {
            // Column 3 is slipped in between column 2 and its kind, giving columns 0, 1, 2, 3 with
            // a kind after 0, 1 and 3. The windows below differ: their column 3 comes after all
            // three kinds.
            if (k == 2) {
                for (int i = 0; i <= 3; ++i)
                    o.f(p.Qe_Wall(i, 2));
                for (int i = 0; i <= 3; ++i)
                    o.f(p.Qe_Wall(i, 3));
            } else {
                for (int i = 0; i <= 3; ++i)
                    o.f(p.Qe_Wall(i, k));
            }
            o.i(p.Bl_Wall(k));
        }
        for (int k = 0; k <= 2; ++k) {
            for (int i = 0; i <= 3; ++i)
                o.f(p.Qe_Window(i, k));
            o.i(p.Bl_Window(k));
        }
        for (int i = 0; i <= 3; ++i)
            o.f(p.Qe_Window(i, 3));
        for (int k = 0; k <= 3; ++k)
            o.i(p.Bl_Avskuggning(k));
        for (int k = 0; k <= 3; ++k)
            o.f(p.Qe_Roof(k));
        for (int k = 0; k <= 4; ++k)
            o.f(p.Qe_Base(k));
        for (int k = 0; k <= 4; ++k)
            o.f(p.Qe_Floor(k));
        // Block 3: temperature limits and site totals
        o.f(p.Lv_FlyttTemp);
        o.f(p.Lv_MinTillatenTemp(1, 1));
        o.f(p.Lv_MinTillatenTemp(1, 2));
        o.f(p.Lv_MaxTillatenTemp(1, 1));
        o.f(p.Lv_MaxTillatenTemp(1, 2));
        // Carries the fan schedule names of both day types, since neither day's own block writes
        // one.
        o.s(StampTextWithFanNames(kProgramStampText, {p.Bl_DetaljFan(1).Text, p.Bl_DetaljFan(2).Text}));
        o.i(x.SolarLoadOn);
        o.f(p.Qe_Totalyta);
        o.f(p.Omgivning.ByggnadsVinkel);
        o.i(0); // an empty value: its type tag alone
        o.f(p.Qe_TotalOmgivningsyta);
        o.f(p.Qe_Totalyta);
        o.i(p.Bl_BaseArea);
        for (int k = 0; k <= 4; ++k)
            o.i(p.Pl_stdkomp(k));
    }

    void weekdayAirHandling() {
        // Block 4: air handling of the weekday
        o.i(p.Bl_UserFlowSel(1));
        o.i(p.Qe_Systemval(1));
        o.f(p.Qe_Verkningsgrad(1));
        o.f(p.Qe_SupplyAirTemp_low(1));
        o.f(p.Qe_SupplyAirTemp_high(1));
        o.f(p.Qe_MinFlow(1, 0));
        o.f(p.Qe_MinFlow(1, 1));
        o.f(p.Qe_SupplyAirFlow_Max(1));
        o.f(p.Lv_MaxStoreEffekt);
        o.i(p.Pl_NoSimp);
        o.i(p.Pv_SimpVal);
        o.i(p.Bl_TwoFlow(1));
        o.f(p.Qe_SupplyAirFlow_Dim(1));
        o.f(p.Qe_DFlowBreak(1, 0));
        o.f(p.Qe_DFlowBreak(1, 1));
        o.f(p.Qe_Max_int_Belastning(1));
        o.f(p.Kv_MarkReflektion);
        o.f(p.Qe_UteTempMax_inblås(1));
        o.f(p.Qe_UteTempMin_inblås(1));
        o.f(p.Qe_HygienFlow(1, 1));
        o.f(p.Qe_HygienFlow(1, 2));
        o.i(p.Qe_FlowSort(2));
        o.i(p.Qe_FlowSort(1));
        o.i(p.FlowSortSpare);
        o.i(p.Qe_CoolRegen(1));
        o.f(p.Qe_Fantal(1));
        o.i(p.Qe_FreqContr(1));
        o.f(p.Qe_Wallalfa);
        o.f(p.Qe_Flooralfa);
        o.f(p.Qe_Roofalfa);
        o.f(p.Qe_Basealfa);
        o.i(p.Bl_AC(1));
        o.f(p.Qe_Leaking);
        o.f(p.Qe_Leakfakt);
        o.f(p.Qe_Walldeep);
        o.f(p.Qe_Wallsunheat);
        o.f(p.Qe_Roofdeep);
        o.f(p.Qe_Roofsunheat);
        // Stored as a 32-bit whole number, so any fraction would not survive a save and a read.
        o.l(vb::CLng(p.Bl_CoolLimit));
        o.f(p.Bl_ForcedNightCool(1));
        o.f(p.Qe_ForcedNightCool_ON(1));
        o.f(p.Qe_ForcedNightCool_OFF(1));
        // Block 5: presentation choices and cooling
        for (std::int16_t v : x.Partdesk)
            o.i(v);
        o.f(p.Qe_CoolFactor(1));
        o.f(p.Qe_FreeCoolTemp(1));
        o.f(p.Qe_VOLYM);
        o.i(p.Bl_VolChange);
    }

    void roomTypesTextsAndSite() {
        // Block 6: room types
        o.f(9998.0f);
        o.i(p.Ll_diff_area_m2);
        o.f(p.Ll_Max_rumstyper);
        roomTypeBlock(p, 1, n, writeReals(out), writeWhole(out), writeTexts(out));
        o.f(9999.0f);
        // Block 7: descriptions, site and change stamp
        o.f(p.Lv_InternalShade);
        o.i(p.Pv_BrytPunkt(1));
        o.i(p.Qe_NUTEK);
        for (int k = 0; k <= 9; ++k)
            o.s(p.Bs_beskriv(k));
        o.i(p.Qe_NightFan(1));
        o.i(p.Bl_FreeCool(1));
        o.i(x.SvebySiteNr);
        o.s(x.SvebySiteName);
        o.i(p.HotWaterDistOption);
        // The full site number is kept as text; the whole-number field after the names cannot
        // stand in for it.
        o.s(std::to_string(x.ClimateSiteNr));
        for (int k = 0; k < 3; ++k)
            o.s(x.ClimateName);
        // Capped at 6: site 4 gives 4, and site 27 gives 6.
        o.i(vb::CInt(x.ClimateSiteNr > 6 ? 6 : x.ClimateSiteNr));
        o.i(0);
        o.f(10.0f);
        o.f(10.0f);
        o.d(p.Pv_ChangeTime);
        p.DataChanged = 0;
    }

    void shadingAndExtraElectricity() {
        // Block 8: window shading and extra electricity
        o.i(p.Qe_NightOnlyLowFlow(1));
        o.f(p.Qe_CoolingDimTemp(1));
        o.i(p.ShadeGroupMode);
        // Five groups of six reals, each an on temperature, a direct and a diffuse factor in two
        // variants.
        for (int g = 0; g <= 4; ++g) {
            o.f(p.Qe_ShadeOnTemp(g, 0));
            o.f(p.Qe_ShadeOnTemp(g, 1));
            o.f(p.Qe_ShadeFaktorDir(g, 0));
            o.f(p.Qe_ShadeFaktorDir(g, 1));
            o.f(p.Qe_ShadeFaktorDiff(g, 0));
            o.f(p.Qe_ShadeFaktorDiff(g, 1));
        }
        o.i(p.Qe_Ene_Eff);
        o.i(p.Qe_A_Sam);
        // Users are indexed from 0, so the highest count is one more than the last index: 101
        // users fill 0 to 100. Testing before the count is written keeps the loop below inside the
        // list; a count of 0 writes no users.
        if (p.Qe_Antal_ExtraEl < 0 || p.Qe_Antal_ExtraEl > kLastExtraEl + 1)
            throw std::runtime_error("the number of extra-electricity users (" +
                                     std::to_string(p.Qe_Antal_ExtraEl) + ") is outside 0 to 101");
        o.i(p.Qe_Antal_ExtraEl);
        for (int u = 0; u < p.Qe_Antal_ExtraEl; ++u) {
            const ExtraElEntry &e = p.Qe_ExtraEl(u);
            o.s(e.Beskriv);
            o.f(e.Antal);
            o.f(e.Drifttid);
            o.i(e.typ);
            o.f(e.Data_1);
            o.f(e.Data_2);
            o.f(e.Data_3);
            o.f(e.Effekt);
        }
    }

    void setPointsAndHotWater() {
        // Block 9: set points, detailed fan schedule, hot-water dialog values
        o.f(9932.0f);
        o.f(p.Lv_BörTemp(1, 1));
        o.f(p.Lv_BörTemp(1, 2));
        o.i(p.Bl_DetaljFan(1).Set);
        o.i(p.Bl_DetaljFan(1).nr);
        o.i(p.Bl_ACnight(1));
        HotWaterRecord &q = p.QVV;
        for (int k = 0; k <= 2; ++k) {
            o.f(q.Eff(k));
            o.f(q.Ene(k));
        }
        hotWaterBlock(q, writeReals(out), writeWhole(out), true);
        for (int k = 0; k <= 3; ++k)
            o.f(q.HotWaterSpare(k));
        o.s(q.HotWaterText);
    }

    void designHeatingPower() {
        // Block 10: design heating power
        designBlock(p, writeReals(out), writeWhole(out));
    }

    void schedulesFlowsCoolingAndDoors() {
        // Block 11: schedules of the weekday
        writeSchedules(o, parts.GS, 1, n);
        // Block 12: flow texts and kinds
        o.f(V);
        writeFlowTexts(o, p, 1);
        for (int k = 1; k <= 5; ++k) {
            o.f(p.IndoorTempPairs(1, 1, k));
            o.f(p.IndoorTempPairs(1, 2, k));
        }
        // The sequence is the file's own and must not be sorted, or the values would change
        // places. Kinds 2 and 1 have already gone out once in block 4.
        for (int k : {2, 1, 3, 4, 0, 5})
            o.i(p.Qe_FlowSort(k));
        o.f(V);
        // Block 13: cooling limit and doors
        o.i(p.CoolLimitOn(1));
        o.f(p.MaxCoolPercent(1));
        for (int k = 0; k <= 3; ++k) {
            o.f(p.Qe_PortArea(k));
            o.f(p.Qe_PortUVal(k));
            o.i(p.Qe_PortFlag(k));
        }
    }

    void economy() {
        // Block 14: economy and its reference case
        economyBlock(p, writeReals(out), writeWhole(out), writeTexts(out));
    }

    void airingNightCoolingAndRoofWindows() {
        // Blocks 15 and 16: window airing and night cooling
        airingAndNightCooling(p, writeReals(out), writeWhole(out));
        // Block 17: roof windows, last description, identification switches
        o.f(V);
        // Continues the roof values, of which block 2 wrote 0 to 3. Among these is Qe_Roof(6),
        // which projectTransmissionUA multiplies by Qe_Roof(3).
        for (int k = 4; k <= 8; ++k)
            o.f(p.Qe_Roof(k));
        o.f(p.Qe_Leaking2);
        // The eleventh description; the first ten are in block 7.
        o.s(p.Bs_beskriv(10));
        for (int k = 0; k <= 10; ++k)
            o.i(p.IdTextDontChange(k));
        o.i(p.ExtraLoadSwitch);
    }

    void loadsAndEmbeddedRecords() {
        // Block 18. The reader takes everything after the loads whatever the switch, so only the loads depend
        // on it.
        if (p.ExtraLoadSwitch == 0)
            for (int I = 1; I <= n; ++I)
                for (int j : {0, -1}) {
                    // The third index runs fastest here, (1,1), (2,1), (1,2), (2,2), unlike the
                    // period-5 loads of block 22. Two room types give 2 × 2 × 4 = 16 reals.
                    o.f(p.Lv_Load(1, j, 1, 1, I));
                    o.f(p.Lv_Load(1, j, 2, 1, I));
                    o.f(p.Lv_Load(1, j, 1, 2, I));
                    o.f(p.Lv_Load(1, j, 2, 2, I));
                }
        o.f(V);
        o.l(1);
        o.l(2);
        o.l(3);
        o.l(p.BuildingInputGraphic);
        o.l(p.DrawingInUse);
        o.f(V);
        // The embedded records write themselves to the same stream, each between copies of V. A
        // record that changes its own length therefore moves all that follows it.
        obj.ArchFile.Save(out);
        o.f(V);
        o.i(x.StaplesPropNrOfCol);
        // Twelve columns, each with two texts and twelve reals, written whether or not a column is
        // in use.
        for (int k = 1; k <= 12; ++k) {
            o.s(obj.res.GetStaplename(k));
            o.s(obj.res.GetFilename(k));
            for (int m = 1; m <= 12; ++m)
                o.f(obj.res.GetStoredData(k, m));
        }
        o.f(V);
        obj.ControlledAreas.Save(out);
        o.f(V);
        parts.HeatSupply.FileIt(out, V, kProjectFileVersion);
        o.f(V);
        o.f(V);
        obj.UmData.save(out, V);
        o.f(V);
        // The mode goes out once for the project; the eight weekday values after it have the same
        // order as in the holiday's block.
        o.i(p.SfpMode);
        o.f(p.Qe_SFP_ZeroFlow(1));
        o.f(p.Qe_SFP_Exponent(1));
        o.i(p.Qe_SFP_ExponentType(1));
        o.f(p.Qe_Sfp_HygDay(1));
        o.f(p.Qe_SFP_HygNight(1));
        o.f(p.SfpFlowData1(1));
        o.f(p.SfpFlowData2(1));
        o.f(p.SfpFlowData3(1));
        o.f(V);
        o.s(p.ProjectStamp.Text);
        o.i(p.ProjectStamp.Value1);
        // Formatted with a fixed "." and not the machine's decimal sign, so the text does not
        // depend on where the file was saved.
        o.s(vb::CStr(p.ProjectStamp.Number, "."));
        o.i(p.ProjectStamp.Value2);
        o.i(p.ProjectStamp.Value3);
        o.f(V);
    }

    void solarLoadHeatExchangerAndShading() {
        // Block 19: solar-load tables, heat exchanger, shading and special settings
        for (int a = 1; a <= 6; ++a)
            for (int b = 0; b <= 6; ++b)
                o.f(p.ComponentEnergyByDayType(1, a, b));
        for (int k = 0; k <= 5; ++k)
            o.f(p.SunPositions(k));
        // Covers both day types, so the holiday's block has no such tables. Each pair of d and s
        // takes 3 + 4 × (2 + 20) = 91 fields, in all 12 × 91 = 1092. The whole numbers come from
        // the project's outside values, the reals from the model.
        for (int d = 1; d <= 2; ++d)
            for (int s = 0; s <= 5; ++s) {
                for (int t = 0; t <= 2; ++t)
                    o.f(p.SolLastTableA(d, s, t));
                for (int u = 0; u <= 3; ++u) {
                    o.f(p.SolLastTableB(d, s, 1, u));
                    o.f(p.SolLastTableB(d, s, 2, u));
                    for (int w = 0; w <= 9; ++w) {
                        o.i(x.SolLastDayShare.at(d, s, 1, u, w));
                        o.i(x.SolLastDayShare.at(d, s, 2, u, w));
                    }
                }
            }
        o.i(p.Qe_DiffrentInAirTemp(0, 1));
        o.f(p.Qe_DiffrentInAirTempValue(1));
        for (int k = 1; k <= 4; ++k) {
            o.f(p.HeatExchAdvancedValue(1, 1, k));
            o.f(p.HeatExchAdvancedValue(1, 2, k));
        }
        o.f(p.HeatExchAdvancedUse(1, 1));
        o.f(p.HxEffData(1));
        o.f(p.HxEffData(1));
        o.i(p.UserWeekdayHolidaySplit);
        o.i(p.AirWeekdayHolidaySplit);
        o.f(V);
        obj.ShadingWindow.Save(out);
        o.f(V);
        obj.ShadingCollector.Save(out);
        o.f(V);
        for (int k = 1; k <= 4; ++k)
            o.i(p.SpecialFlag(1, k));
        for (int k = 0; k <= 12; ++k)
            o.f(p.SpecialValue(1, k));
    }

    void holiday() {
        // Block 20: the holiday
        float I = 0;
        WriteDayTypeBlock(out, parts, 2, I, V, services);
    }

    void buildingRegulationAndPeriods() {
        // Block 21: building dialog, regulation and monthly operating periods
        o.i(2010);
        o.i(p.AreaPerPlaneChoice);
        for (int k = 0; k <= 4; ++k)
            o.f(p.AreaPerPlaneValue(k));
        for (int a = 0; a <= 3; ++a) {
            o.f(p.DayTypeFactor(a));
            for (int b = 0; b <= 3; ++b)
                o.i(p.DayTypeMatrix(a, b));
        }
        o.f(p.FreeSolar);
        o.f(p.FreePerson);
        o.i(0);
        o.i(0);
        // The same four limits as in block 3 go out again, from the same fields.
        o.f(p.Lv_MinTillatenTemp(1, 1));
        o.f(p.Lv_MinTillatenTemp(1, 2));
        o.f(p.Lv_MaxTillatenTemp(1, 1));
        o.f(p.Lv_MaxTillatenTemp(1, 2));
        for (int k = 0; k <= 2; ++k)
            o.f(p.CavCoilData(k));
        for (int k = 1; k <= 15; ++k)
            o.f(p.BbrRequirement(k));
        o.f(p.BbrPartValue(0));
        o.f(p.BbrPartValue(1));
        for (int k = 0; k <= 2; ++k)
            o.i(p.BbrTable(k));
        o.i(p.UserDialogSwitch);
        o.i(p.UserDialogSwitch);
        o.i(p.UserDialogSwitch);
        o.f(p.BuildingDialogValue);
        // One table is spread over the file: column 1 is in block 19 and the holiday's block,
        // columns 2 to 4 are here, and 5 to 10 follow at the end of this block.
        for (int k = 2; k <= 4; ++k)
            o.f(p.HeatExchAdvancedUse(1, k));
        o.i(p.CoolSwitchDay(1));
        for (int k = 2; k <= 4; ++k)
            o.f(p.HeatExchAdvancedUse(2, k));
        o.i(p.CoolSwitchDay(2));
        o.i(p.ClimateFileFlag);
        for (int k = 1; k <= 20; ++k)
            o.i(p.MonthRunMode(k));
        // 10 × 12 × 3 = 360 reals for periods and months counted from 1. Block 22 stores the same
        // fields again in a wider table that includes index 0.
        for (int e = 1; e <= 10; ++e)
            for (int m = 1; m <= 12; ++m) {
                o.f(p.MonthRunFactor(e, m));
                o.f(p.MonthRunLink(1, e, m));
                o.f(p.MonthRunLink(2, e, m));
            }
        o.i(p.MassModel);
        o.i(p.MassModelValue);
        for (int d = 1; d <= 2; ++d)
            for (int k = 5; k <= 10; ++k) {
                o.f(p.HeatExchAdvancedUse(d, k));
                o.f(p.HeatExchAdvancedValue(d, 1, k));
                o.f(p.HeatExchAdvancedValue(d, 2, k));
            }
    }

    void monthlyPeriodsAnalysisAndHotWater() {
        // Block 22: monthly periods, measures analysis, period-5 loads, building data, hot water
        o.f(3434.0f);
        // Eleven periods of 1 + 13 × 5 = 66 fields, 726 in all. Months run from 0 here, and the
        // days and extra values have no place in block 21.
        for (int e = 0; e <= 10; ++e) {
            o.i(p.MonthRunMode(e));
            for (int m = 0; m <= 12; ++m) {
                o.f(p.MonthRunDays(e, m));
                o.f(p.MonthRunFactor(e, m));
                o.f(p.MonthRunLink(1, e, m));
                o.f(p.MonthRunLink(2, e, m));
                o.f(p.MonthRunExtra(e, m));
            }
        }
        obj.CurrentTotalAnalys.FileHandler(0, &out, nullptr, kProjectFileVersion);
        // The period-5 loads in the order the reader takes them: a outer, b inner, (a, b).
        for (int I = 1; I <= n; ++I)
            for (int a = 1; a <= 2; ++a)
                for (int b = 1; b <= 2; ++b) {
                    // The two day types alternate within each step, which gives 8 reals per room
                    // type. Unlike the loads of block 18, these do not depend on ExtraLoadSwitch.
                    o.f(p.Lv_Load(1, 5, a, b, I));
                    o.f(p.Lv_Load(2, 5, a, b, I));
                }
        o.i(p.PersonAntalPerZon);
        for (int k = 0; k <= 25; ++k)
            o.i(p.BuildingInfo(k));
        obj.HotWaterData.store(out);
    }

    void tail() {
        // Block 23: tail
        o.f(V);
        // Row 1 for both day types; row 0 is in block 19 for the weekday and in the holiday's
        // block.
        o.i(p.Qe_DiffrentInAirTemp(1, 1));
        o.i(p.Qe_DiffrentInAirTemp(1, 2));
        o.f(p.PersonHeat);
        o.i(p.NotesFileKind);
        // Must come before the name is written, because the step may settle on another one, which
        // is also kept in the project. Without notes, with an empty name or with another kind, the
        // existing name goes out unchanged.
        if (p.NotesFileKind == 1 && !p.NotesFileName.empty() && notes)
            p.NotesFileName =
                notes->host.notesStep({targetPath, p.NotesTempFile, notes->projectsFolder, &notes->own});
        WriteTextStringField(out, p.NotesFileName);
        o.i(p.AverageYearMode);
        o.f(p.AverageYearValue);
        o.i(p.AverageYearFlag);
        // The shading device choices, which the layout above has no place for; older readers stop before.
        o.f(V);
        // This n is the loop's own and hides the room-type count of the same name.
        for (int n = 0; n <= 4; ++n)
            o.f(p.ShadeStdType(n));
        o.i(p.ShadeEditLast);
        // The climate correction's switch, which older files kept with the supply-air switch.
        o.f(V);
        // Nothing follows these two flags, so this end is the one place where a field can be added
        // without moving another.
        for (int d = 1; d <= 2; ++d)
            o.i(p.SpecialClimateFlag(d));
    }
};

} // namespace

void WriteProjectFile(plat::BinaryWriter &out, ProjectParts parts, const std::string &targetPath,
                      const Services &services, const NotesSaving *notes) {
    FileBlocks b{out, parts, targetPath, notes, services}; // refuses a room-type count it cannot store
    // Set only once b exists: a refused room-type count throws above and leaves the recorded
    // version as it was.
    b.x.FileVersion = kProjectFileVersion;
    // The order of these calls is the file's layout. If a block throws, out holds the blocks
    // before it and the project keeps the changes made so far, so the output is not a complete
    // file.
    b.headerEnvelopeAndSiteTotals();
    b.weekdayAirHandling();
    b.roomTypesTextsAndSite();
    b.shadingAndExtraElectricity();
    b.setPointsAndHotWater();
    b.designHeatingPower();
    b.schedulesFlowsCoolingAndDoors();
    b.economy();
    b.airingNightCoolingAndRoofWindows();
    b.loadsAndEmbeddedRecords();
    b.solarLoadHeatExchangerAndShading();
    b.holiday();
    b.buildingRegulationAndPeriods();
    b.monthlyPeriodsAnalysisAndHotWater();
    b.tail();
}

} // namespace qel
