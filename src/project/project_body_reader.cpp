/*
 * Reads a project's body field by field, in file order, into the document's model, objects,
 * schedules and outside state. The stream carries no field names: the running version number
 * decides which fields are present, and markers and repeated version numbers between the sections
 * show whether the read still stands where it should. LoadProjectBody reads the first sections,
 * starts them once more when the check after them fails, and then runs the later ones, which use
 * the sums and fan names the first ones left. The head reader stops after the project's texts and
 * site. Rejected values, notices and questions go through the read context.
 */
#include "project/project_body_reader.h"

#include <algorithm>

#include "climate/climate_zone.h"
#include "common/helper_services.h"
#include "common/string_field.h"
#include "hotwater/hot_water_globals.h"
#include "hvac/air_flow_units.h"
#include "platform/read_error.h"
#include "platform/vb.h"
#include "project/body_field_groups.h"
#include "project/body_fields.h"
#include "project/day_type_copy.h"
#include "project/fan_schedule_names.h"
#include "project/identification_texts.h"
#include "project/notes_file.h"
#include "project/number_reading.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "shading/shading_factor.h"

#include <cmath>

namespace qel {

namespace {

constexpr plat::ReadMode kStrict = plat::ReadMode::Strict;
// The question of a second leakage value below the first: the building dialog's own texts.
constexpr int kKeepSecondLeakageText =
    7543;                             // "Shall the second value be kept? (No makes it equal to the first.)"
constexpr int kAirLeakageText = 7544; // "Air leakage"

using Reader = BodyFieldReader;

// Does not return, so the code after a call may rely on the condition that was tested before it.
[[noreturn]] void damaged(const plat::BinaryReader &in, const std::string &what) {
    damagedBody(in, what);
}

void message(ReadContext &ctx, const std::string &text, const std::string &title = {}) {
    ctx.host.message(text, title);
}

// The room-type count read from a file: a whole number 0..100, or the file is damaged.
int roomCount(const plat::BinaryReader &in, float n) {
    // The range is tested in negated form because NaN fails a comparison and is refused this way
    // too. 12.5 lies in the range but differs from its floor, 12, so it is refused by the second
    // test; the cast below is then exact.
    if (!(n >= 0 && n <= kLastRoomType) || n != std::floor(n))
        damagedField(in, "the number of room types (" + vb::CStr(n) + ") is not a whole number from 0 to 100",
                     {"Ll_Max_rumstyper", n, "{0, 1, …, " + std::to_string(kLastRoomType) + "}"});
    return static_cast<int>(n);
}

// One schedule slot: the marker 99 and the schedule number; the schedule when the number is above 0.
// keep false reads the schedule past without storing it.
void readScheduleSlot(Reader &r, ShemaGrupp &gs, int d, int p, int k, int room, bool keep, ReadContext &ctx,
                      bool countLocal) {
    // A marker other than 99 only sounds a beep and the read goes on; the range check on the
    // number that follows can still end it.
    if (r.i() != 99)
        ctx.host.beep();
    const std::int16_t n = r.i();
    // The number names a slot of the group; a negative one would later be taken as a slot index.
    if (n < 0 || n > ShemaGrupp::kLastSlot)
        damagedField(r.in, "a schedule number (" + std::to_string(n) + ") outside the schedule slots",
                     {fieldLabel("ExistShema", {d, p, k, room}), static_cast<double>(n),
                      "[0, " + std::to_string(ShemaGrupp::kLastSlot) + "]"});
    // The bytes of an unwanted schedule stand in the file all the same, so they are read into a
    // scratch object to bring the stream to the next slot. The stored number becomes 0, whatever
    // the file says, so that it does not point to a schedule that was thrown away.
    if (!keep) {
        gs.setExistShema(d, p, k, room, 0);
        if (n > 0) {
            Shema scratch;
            scratch.ShemaGet(r.in);
        }
        return;
    }
    gs.setExistShema(d, p, k, room, n);
    if (n > 0) {
        auto s = std::make_shared<Shema>();
        s->ShemaGet(r.in);
        dropNonFinite(*s, fieldLabel("LShema", {d, p, k, room}), r.rejected);
        gs.setLShema(d, p, k, room, s);
        // The count is raised only for the weekday, whose caller sets it to 0 first; the holiday's
        // caller passes false and leaves L_Antal alone.
        if (countLocal)
            ++gs.L_Antal(d);
    }
}

// A variant value: its 2-byte type tag and the value in that type's width.

// The services the read was given; a read without them reads and writes numbers as a program not
// started does.
struct ReadServices {
    // services may refer into quiet, so quiet has to be declared, and thereby built, before it.
    // The object must also live as long as the reference is used; a copy of it would still refer
    // to the first object's quiet.
    UnattendedServices quiet;
    const Services &services;
    explicit ReadServices(const ReadContext &ctx) : services(ctx.services ? *ctx.services : quiet.services) {}
};

// Entry 0 is parsed first, with 0 as its reference, and its result becomes the reference for the
// entry asked for. Both parses use the floor area and the volume, so these have to be in the model
// before any flow is worked out.
float flowOf(const Project &p, int d, int entry, const Services &services) {
    const float reference = ParseAirFlowValue(p.Qe_FlowExcData(d, 0), p.Qe_FlowExcSort(d, 0), p.Qe_Totalyta,
                                              p.Qe_VOLYM, 0, services);
    return ParseAirFlowValue(p.Qe_FlowExcData(d, entry), p.Qe_FlowExcSort(d, entry), p.Qe_Totalyta,
                             p.Qe_VOLYM, reference, services);
}

// Works out the numeric flows of day type d from their texts and overwrites the numbers read
// earlier in the file. The texts, the system type, the floor area and the volume must all have
// been read before the call.
void flowsFromTexts(Project &p, int d, const ReadContext &ctx) {
    // Flows typed for the whole building are kept per m² of floor: without a floor area the stored flows
    // stand until one is given (no calculation starts without it).
    if (!(p.Qe_Totalyta > 0))
        return;
    // A named object, because services may refer into it until the function ends.
    const ReadServices read(ctx);
    const Services &services = read.services;
    p.Qe_SupplyAirFlow_Max(d) = flowOf(p, d, 1, services);
    p.Qe_MinFlow(d, 0) = flowOf(p, d, 2, services);
    // System 5 takes its two hygiene flows from entries 5 and 6, and only when its switch is 1;
    // otherwise both become 0. The other systems use entries 3 and 4.
    if (p.Qe_Systemval(d) == 5) {
        if (p.HygienFlowSwitch(d) != 1) {
            p.Qe_HygienFlow(d, 1) = 0;
            p.Qe_HygienFlow(d, 2) = 0;
        } else {
            p.Qe_HygienFlow(d, 1) = flowOf(p, d, 5, services);
            p.Qe_HygienFlow(d, 2) = flowOf(p, d, 6, services);
        }
    } else {
        p.Qe_HygienFlow(d, 1) = flowOf(p, d, 3, services);
        p.Qe_HygienFlow(d, 2) = flowOf(p, d, 4, services);
    }
}

} // namespace

// Version 201203 and counter 6 give language text 1263 followed by "201203 - 6" and a line end.
std::string lateCheckMessage(float version, float counter, const ReadContext &ctx) {
    return ctx.text(1263) + vb::CStr(version) + " - " + vb::CStr(counter) + "\n";
}

// The heat supply cannot be built without services, so it takes those of the source and is then
// filled through CopyOf. The model and the objects are copy-constructed, and the schedule group
// supplies its new group itself.
std::unique_ptr<ProjectDocument> CopyOfProject(ProjectParts parts) {
    auto supply = std::make_unique<heat::Primärenergi>(parts.HeatSupply.services());
    supply->CopyOf(parts.HeatSupply);
    return std::make_unique<ProjectDocument>(std::make_unique<Project>(parts.p),
                                             std::make_unique<ProjectObjects>(parts.o),
                                             parts.GS.tilldela_NyShemagrupp(), std::move(supply), parts.x);
}

namespace {

// The holiday block (files from 200910 on), in file order. Each marker that does not match ends the
// block where it stands.
struct SecondDayType {
    plat::BinaryReader &in;
    std::int16_t D;
    float &I;
    float &version;
    ProjectParts parts;
    ReadContext &ctx;
    // p is taken from parts, and r from in and ctx, so both must stay declared after the members
    // they use.
    Project &p = parts.p;
    Reader r{in, &ctx.rejected};
    int n = 0;

    void airHandling() {
        // For files too old to hold these three values, the ones the first sections copied from
        // the weekday stay in place.
        if (after(version, 201001)) {
            r.f(p.Lv_MinTillatenTemp(D, 1), "Lv_MinTillatenTemp", D, 1);
            r.f(p.Lv_MaxTillatenTemp(D, 1), "Lv_MaxTillatenTemp", D, 1);
            r.f(p.Lv_BörTemp(D, 1), "Lv_BörTemp", D, 1);
        }
        if (from(version, 201203)) {
            r.f(p.Lv_MinTillatenTemp(D, 2), "Lv_MinTillatenTemp", D, 2);
            r.f(p.Lv_MaxTillatenTemp(D, 2), "Lv_MaxTillatenTemp", D, 2);
            r.f(p.Lv_BörTemp(D, 2), "Lv_BörTemp", D, 2);
        } else {
            // Files before 201203 have one set of temperatures per day type, and it serves as the
            // second set too. The values with index 1 must be settled first, as they are above.
            p.Lv_MinTillatenTemp(D, 2) = p.Lv_MinTillatenTemp(D, 1);
            p.Lv_MaxTillatenTemp(D, 2) = p.Lv_MaxTillatenTemp(D, 1);
            p.Lv_BörTemp(D, 2) = p.Lv_BörTemp(D, 1);
        }
        r.i(p.Bl_UserFlowSel(D), "Bl_UserFlowSel", D);
        r.i(p.Qe_Systemval(D), "Qe_Systemval", D);
        r.f(p.Qe_Verkningsgrad(D), "Qe_Verkningsgrad", D);
        r.f(p.Qe_SupplyAirTemp_low(D), "Qe_SupplyAirTemp_low", D);
        r.f(p.Qe_SupplyAirTemp_high(D), "Qe_SupplyAirTemp_high", D);
        r.f(p.Qe_MinFlow(D, 0), "Qe_MinFlow", D, 0);
        r.f(p.Qe_MinFlow(D, 1), "Qe_MinFlow", D, 1);
        r.f(p.Qe_SupplyAirFlow_Max(D), "Qe_SupplyAirFlow_Max", D);
        r.i(p.Bl_TwoFlow(D), "Bl_TwoFlow", D);
        r.f(p.Qe_SupplyAirFlow_Dim(D), "Qe_SupplyAirFlow_Dim", D);
        r.f(p.Qe_DFlowBreak(D, 0), "Qe_DFlowBreak", D, 0);
        r.f(p.Qe_DFlowBreak(D, 1), "Qe_DFlowBreak", D, 1);
        r.f(p.Qe_Max_int_Belastning(D), "Qe_Max_int_Belastning", D);
        r.f(p.Qe_UteTempMax_inblås(D), "Qe_UteTempMax_inblås", D);
        r.f(p.Qe_UteTempMin_inblås(D), "Qe_UteTempMin_inblås", D);
        r.f(p.Qe_HygienFlow(D, 1), "Qe_HygienFlow", D, 1);
        r.f(p.Qe_HygienFlow(D, 2), "Qe_HygienFlow", D, 2);
        (void)r.i();
        (void)r.i();
        (void)r.i();
        p.Qe_FlowSort(1) = 0;
        p.Qe_FlowSort(2) = 0;
    }

    // Three stretches each open with 9998, and 9999 closes the last. The marker is left in I, and
    // false makes ReadSecondDayType leave the rest of the block unread. The markers are small
    // whole numbers that a float holds exactly, so plain comparison is enough.
    bool markedSections() {
        I = r.f();
        if (I != 9998.0f)
            return false;
        r.i(p.Qe_CoolRegen(D), "Qe_CoolRegen", D);
        r.f(p.Qe_Fantal(D), "Qe_Fantal", D);
        r.i(p.Qe_FreqContr(D), "Qe_FreqContr", D);
        r.i(p.Bl_AC(D), "Bl_AC", D);
        I = r.f();
        if (I != 9998.0f)
            return false;
        r.f(p.Bl_ForcedNightCool(D), "Bl_ForcedNightCool", D);
        r.f(p.Qe_ForcedNightCool_ON(D), "Qe_ForcedNightCool_ON", D);
        r.f(p.Qe_ForcedNightCool_OFF(D), "Qe_ForcedNightCool_OFF", D);
        if (p.Qe_Systemval(D) == 3)
            p.Bl_ForcedNightCool(D) = 0;
        r.f(p.Qe_CoolFactor(D), "Qe_CoolFactor", D);
        r.f(p.Qe_FreeCoolTemp(D), "Qe_FreeCoolTemp", D);
        I = r.f();
        if (I != 9998.0f)
            return false;
        r.i(p.Ll_diff_area_m2, "Ll_diff_area_m2");
        p.Ll_Max_rumstyper = r.f(); // a count: roomCount refuses one that is not a whole number
        // The count is checked before it steers the room-type block. It is also the limit of the
        // schedule loop in daySettingsAndSchedules, so a wrong one would shift all that follows.
        n = roomCount(in, p.Ll_Max_rumstyper);
        roomTypeBlock(p, D, n, readReals(r), readWhole(r), readTexts(r));
        I = r.f();
        if (I != 9999.0f)
            return false;
        return true;
    }

    void daySettingsAndSchedules() {
        r.i(p.Pv_BrytPunkt(D), "Pv_BrytPunkt", D);
        r.i(p.Qe_NightFan(D), "Qe_NightFan", D);
        r.i(p.Bl_FreeCool(D), "Bl_FreeCool", D);
        r.i(p.Qe_NightOnlyLowFlow(D), "Qe_NightOnlyLowFlow", D);
        r.f(p.Qe_CoolingDimTemp(D), "Qe_CoolingDimTemp", D);
        r.f(p.Lv_BörTemp(D, 1), "Lv_BörTemp", D, 1);
        r.f(p.Lv_BörTemp(D, 2), "Lv_BörTemp", D, 2);
        // The second set point is read in either case because its bytes are in the file. Only from
        // 201203 on does it count; before that the first one replaces it.
        if (!from(version, 201203))
            p.Lv_BörTemp(D, 2) = p.Lv_BörTemp(D, 1);
        // SetpointOn takes over the set points, so it has to be filled after the version rule
        // above has settled the second of them.
        p.SetpointOn(D, 1) = p.Lv_BörTemp(D, 1);
        p.SetpointOn(D, 2) = p.Lv_BörTemp(D, 2);
        r.i(p.Bl_DetaljFan(D).Set, "Bl_DetaljFan().Set", D);
        r.i(p.Bl_DetaljFan(D).nr, "Bl_DetaljFan().nr", D);
        p.Bl_DetaljFan(D).Text.clear(); // its name comes with the stamp text (fan_schedule_names.h)
        r.i(p.Bl_ACnight(D), "Bl_ACnight", D);
        ShemaGrupp &gs = parts.GS;
        // Indexes 0 to 100 are emptied, not just the n rooms of this file, so that a room beyond n
        // does not keep a schedule from before.
        for (int pp = 0; pp <= 3; ++pp)
            for (int k = 1; k <= 2; ++k)
                for (int i = 0; i <= 100; ++i)
                    gs.RemoveShema_(D, pp, k, i);
        for (int room = 1; room <= n; ++room)
            for (int pp = 0; pp <= 3; ++pp)
                for (int k = 1; k <= 2; ++k) {
                    // A slot is kept when the overall split is set, and for pp 0 also when the air
                    // split alone is 1. The caller must therefore have set both switches before
                    // this block is read; without a split the schedules are only read past.
                    const bool keep =
                        p.WeekdayHolidaySplit != 0 || (pp == 0 && p.AirWeekdayHolidaySplit == 1);
                    readScheduleSlot(r, gs, D, pp, k, room, keep, ctx, false);
                }
    }

    void flowsFanPowerAndSpecials() {
        // The file repeats its version between sections. The copy read here becomes the running
        // version that later branches test, so a read that has slipped out of place shows up in
        // the checks that follow.
        version = r.f();
        for (int k = 0; k <= 12; ++k) {
            // The text is read with the file's decimal sign, which title() took from the project
            // title, so the title must have been read by then.
            p.Qe_FlowExcData(D, k) = ReadNumberStringField(in, ctx.FileDecimalSign, parts.x.SDECIMAL);
            r.i(p.Qe_FlowExcSort(D, k), "Qe_FlowExcSort", D, k);
        }
        // Has to wait for the whole loop: parsing an entry also needs entry 0, and the hygiene
        // flows need entries up to 6. With a floor area above 0 the results replace the flows that
        // airHandling read as numbers.
        flowsFromTexts(p, D, ctx);
        for (int k = 1; k <= 5; ++k) {
            r.f(p.IndoorTempPairs(D, 1, k), "IndoorTempPairs", D, 1, k);
            r.f(p.IndoorTempPairs(D, 2, k), "IndoorTempPairs", D, 2, k);
        }
        r.i(p.CoolLimitOn(D), "CoolLimitOn", D);
        r.f(p.MaxCoolPercent(D), "MaxCoolPercent", D);
        r.f(p.Qe_SFP_ZeroFlow(D), "Qe_SFP_ZeroFlow", D);
        r.f(p.Qe_SFP_Exponent(D), "Qe_SFP_Exponent", D);
        r.i(p.Qe_SFP_ExponentType(D), "Qe_SFP_ExponentType", D);
        r.f(p.Qe_Sfp_HygDay(D), "Qe_Sfp_HygDay", D);
        r.f(p.Qe_SFP_HygNight(D), "Qe_SFP_HygNight", D);
        p.Qe_Sfp_HygDay(D) = p.Qe_Fantal(D);
        p.Qe_SFP_HygNight(D) = p.Qe_Fantal(D);
        r.f(p.SfpFlowData1(D), "SfpFlowData1", D);
        r.f(p.SfpFlowData2(D), "SfpFlowData2", D);
        r.f(p.SfpFlowData3(D), "SfpFlowData3", D);
        version = r.f();
        // This block is read only for files from 200910 on, so a copy below 200700 means that the
        // read stands in the wrong place. The message is shown and the read goes on.
        if (!from(version, 200700))
            message(ctx, "Error in reasinf file");
        for (int a = 1; a <= 6; ++a)
            for (int b = 0; b <= 6; ++b)
                r.f(p.ComponentEnergyByDayType(D, a, b), "ComponentEnergyByDayType", D, a, b);
        // The day type is the last index here, while in the neighbouring fields it comes first.
        r.i(p.Qe_DiffrentInAirTemp(0, D), "Qe_DiffrentInAirTemp", 0, D);
        r.f(p.Qe_DiffrentInAirTempValue(D), "Qe_DiffrentInAirTempValue", D);
        for (int k = 1; k <= 4; ++k) {
            r.f(p.HeatExchAdvancedValue(D, 1, k), "HeatExchAdvancedValue", D, 1, k);
            r.f(p.HeatExchAdvancedValue(D, 2, k), "HeatExchAdvancedValue", D, 2, k);
        }
        r.f(p.HeatExchAdvancedUse(D, 1), "HeatExchAdvancedUse", D, 1);
        r.f(p.HxEffData(D), "HxEffData", D);
        r.f(p.HxEffData(D), "HxEffData", D);
        for (int k = 1; k <= 4; ++k)
            r.i(p.SpecialFlag(D, k), "SpecialFlag", D, k);
        for (int k = 0; k <= 12; ++k)
            r.f(p.SpecialValue(D, k), "SpecialValue", D, k);
        version = r.f();
        if (!from(version, 200700))
            message(ctx, "Error in reasinf file");
    }
};

} // namespace

// Reads the four stretches of the block in file order. A marker that does not match brings a plain
// return, not an error: what was read so far stays in the model, and the caller has to notice it
// by the next number it reads.
void ReadSecondDayType(plat::BinaryReader &in, std::int16_t D, float &I, float &version, ProjectParts parts,
                       ReadContext &ctx) {
    SecondDayType s{in, D, I, version, parts, ctx};
    s.airHandling();
    if (!s.markedSections())
        return;
    s.daySettingsAndSchedules();
    s.flowsFanPowerAndSpecials();
}

// The counterpart of flowsFromTexts, for files that hold the flows as numbers but not as texts.
// The maximum supply flow goes into entry 0, the reference, and entry 1. Each hygiene flow goes
// into two entries, 3 and 5 or 4 and 6, because the system type decides later which pair is
// parsed.
void FlowTextsFromValues(Project &p, int d, const ReadContext &ctx) {
    for (int k = 0; k <= 12; ++k)
        p.Qe_FlowExcSort(d, k) = 0;
    const ReadServices read(ctx);
    const Services &services = read.services;
    p.Qe_FlowExcData(d, 0) = p.Qe_FlowExcData(d, 1) =
        FormatAirFlowValue(p.Qe_SupplyAirFlow_Max(d), 2, services);
    p.Qe_FlowExcData(d, 2) = FormatAirFlowValue(p.Qe_MinFlow(d, 0), 2, services);
    p.Qe_FlowExcData(d, 3) = p.Qe_FlowExcData(d, 5) = FormatAirFlowValue(p.Qe_HygienFlow(d, 1), 2, services);
    p.Qe_FlowExcData(d, 4) = p.Qe_FlowExcData(d, 6) = FormatAirFlowValue(p.Qe_HygienFlow(d, 2), 2, services);
    for (int k = 7; k <= 12; ++k)
        p.Qe_FlowExcData(d, k) = "0";
}

// Gives day type D the weekday's inputs when the file has no holiday of its own. Day type 1 must
// be read in full before the call, and D must not be 1, since D's schedules are removed before
// those of day type 1 are looked up.
void CopyFirstDayType(ProjectParts parts, std::int16_t D) {
    Project &p = parts.p;
    CopyWeekdayInputs(p, D);
    p.Pv_BrytPunkt(D) = p.Pv_BrytPunkt(1);
    p.Bl_DetaljFan(D) = p.Bl_DetaljFan(1);
    // The count passed roomCount when the file was read, so this rounding does not change it.
    const int n = static_cast<int>(vb::CInt(p.Ll_Max_rumstyper));
    ShemaGrupp &gs = parts.GS;
    for (int r = 1; r <= n; ++r)
        for (int pp = 0; pp <= 3; ++pp)
            for (int k = 1; k <= 2; ++k)
                gs.RemoveShema_(D, pp, k, r);
    for (int r = 1; r <= n; ++r)
        for (int pp = 0; pp <= 3; ++pp)
            for (int k = 1; k <= 2; ++k) {
                const std::int16_t e = gs.ExistShema(1, pp, k, r);
                gs.setExistShema(D, pp, k, r, e);
                // A number outside the slots is copied as a number but gets no schedule, because
                // there is no slot to look up for it.
                if (e > 0 && e <= ShemaGrupp::kLastSlot) {
                    const auto &source = gs.slotSchedule(1, e);
                    // Each room gets a schedule object of its own, so that a later change to one
                    // day type's schedule does not reach the other's. When slot e of day type 1 is
                    // empty, the new schedule stays as constructed and no null pointer is stored.
                    auto copy = std::make_shared<Shema>();
                    if (source)
                        copy->CopyOf(*source);
                    gs.setLShema(D, pp, k, r, copy);
                }
            }
    p.Qe_DiffrentInAirTemp(0, D) = p.Qe_DiffrentInAirTemp(0, 1);
    p.Qe_DiffrentInAirTemp(1, D) = p.Qe_DiffrentInAirTemp(1, 1);
    // Entries 5 to 10 of the heat-exchanger values are not copied here; laterAdditions reads or
    // clears them for both day types.
    for (int i = 1; i <= 4; ++i) {
        p.HeatExchAdvancedValue(D, 1, i) = p.HeatExchAdvancedValue(1, 1, i);
        p.HeatExchAdvancedValue(D, 2, i) = p.HeatExchAdvancedValue(1, 2, i);
        p.HeatExchAdvancedUse(D, i) = p.HeatExchAdvancedUse(1, i);
        p.SpecialFlag(D, i) = p.SpecialFlag(1, i);
    }
    p.CoolSwitchDay(D) = p.CoolSwitchDay(1);
    p.HxEffData(D) = p.HxEffData(1);
    for (int k = 0; k <= 12; ++k)
        p.SpecialValue(D, k) = p.SpecialValue(1, k);
}

namespace {

// What the first sections leave for the later ones: the area sums for the envelope guards, the layout
// and the fan schedules' names.
struct Sums {
    // area adds up the walls, windows and roof with index 0, and second those with index 2,
    // together with the walls of index 3. envelopeGuards looks only at whether either is exactly
    // 0.
    double area = 0;
    double second = 0;
    // Chooses between the two messages that LoadProjectBody shows when the position check fails a
    // second time.
    bool newLayout = false;
    std::optional<FanScheduleNames> fanNames;
};

// Steps 2 to 14 of one attempt, one section at a time, in file order.
struct FirstSections {
    Reader &r;
    float &version;
    ProjectDocument &doc;
    ReadContext &ctx;
    bool firstAttempt;
    // p, x and gs are bound to the document's parts once. A retry replaces the model and the
    // schedule group, so each attempt needs a new FirstSections; one kept from before would refer
    // to objects that are gone.
    Project &p = *doc.model;
    ProjectOutside &x = doc.outside;
    ShemaGrupp &gs = *doc.GS;
    Sums sums{};
    std::string stampName{};
    int n = 0;
    ProjectHead head{};

    void title() {
        // 2. title
        const std::string title = r.s();
        // In scenario load mode 2 and above the title is read only to move past it; the project
        // keeps its title, and the context keeps its decimal sign.
        if (ctx.ScenarioLoadMode < 2) {
            ctx.FileDecimalSign.clear();
            p.ProjectTitle = title;
            if (!title.empty()) {
                // From 200700 on, a leading "," or "." is the file's decimal sign and not part of
                // the title: ",House" gives the sign "," and the title "House". Without such a
                // character the sign is "." if SDECIMAL is ".", and "," otherwise. An empty title
                // leaves the sign empty.
                const char c = title[0];
                if (from(version, 200700) && (c == ',' || c == '.')) {
                    ctx.FileDecimalSign = std::string(1, c);
                    p.ProjectTitle = title.substr(1);
                } else {
                    ctx.FileDecimalSign = x.SDECIMAL == "." ? "." : ",";
                }
            }
        }
    }

    void envelope() {
        // 3. envelope
        for (int k = 0; k <= 2; ++k) {
            // The third group covers two columns: k = 0 reads column 0, k = 1 column 1, and k = 2
            // columns 2 and 3, after which one Bl_Wall flag closes each group. Four columns thus
            // share three flags.
            const int last = k == 2 ? 3 : k;
            for (int kk = k; kk <= last; ++kk)
                for (int i = 0; i <= 3; ++i) {
                    r.f(p.Qe_Wall(i, kk), "Qe_Wall", i, kk);
                    // The sum adds the field as it stands in the model, not the number in the
                    // file, since a stored value that is not finite does not reach the field.
                    if (kk == 0)
                        sums.area += p.Qe_Wall(i, kk);
                    if (kk >= 2)
                        sums.second += p.Qe_Wall(i, kk);
                }
            r.i(p.Bl_Wall(k), "Bl_Wall", k);
            // A stored 0 is not kept as a choice; it counts as 1, for the walls here and for the
            // windows below.
            if (p.Bl_Wall(k) == 0)
                p.Bl_Wall(k) = 1;
        }
        for (int k = 0; k <= 2; ++k) {
            for (int i = 0; i <= 3; ++i) {
                r.f(p.Qe_Window(i, k), "Qe_Window", i, k);
                if (k == 0)
                    sums.area += p.Qe_Window(i, k);
                if (k == 2)
                    sums.second += p.Qe_Window(i, k);
            }
            r.i(p.Bl_Window(k), "Bl_Window", k);
            if (p.Bl_Window(k) == 0)
                p.Bl_Window(k) = 1;
        }
        // Unlike the walls, the windows have their fourth column after all three flags, so it
        // cannot be joined to the loop above.
        for (int i = 0; i <= 3; ++i)
            r.f(p.Qe_Window(i, 3), "Qe_Window", i, 3);
        for (int k = 0; k <= 3; ++k)
            r.i(p.Bl_Avskuggning(k), "Bl_Avskuggning", k);
        for (int k = 0; k <= 3; ++k)
            r.f(p.Qe_Roof(k), "Qe_Roof", k);
        sums.area += p.Qe_Roof(0);
        sums.second += p.Qe_Roof(2);
        for (int k = 0; k <= 4; ++k)
            r.f(p.Qe_Base(k), "Qe_Base", k);
        for (int k = 0; k <= 4; ++k)
            r.f(p.Qe_Floor(k), "Qe_Floor", k);
    }

    void indoorTemperatureLimits() {
        // 4. indoor temperature limits
        r.f(p.Lv_FlyttTemp, "Lv_FlyttTemp");
        // The minimum limits come before the maximum ones in the file, so the order of the two
        // pairs matters. Before 201203 the first limit also replaces the second. The holiday
        // starts with the weekday's limits, which stay when the file has no holiday values to put
        // in their place.
        for (auto [a, name] : {std::pair{&p.Lv_MinTillatenTemp, "Lv_MinTillatenTemp"},
                               std::pair{&p.Lv_MaxTillatenTemp, "Lv_MaxTillatenTemp"}}) {
            r.f((*a)(1, 1), name, 1, 1);
            r.f((*a)(1, 2), name, 1, 2);
            if (!from(version, 201203))
                (*a)(1, 2) = (*a)(1, 1);
            (*a)(2, 1) = (*a)(1, 1);
            (*a)(2, 2) = (*a)(1, 2);
        }
    }

    void stamp() {
        // 5. stamp name
        stampName = r.s();
        // The names are only kept here. The texts of both day types are cleared when their fan
        // settings are read further on, so hotWaterNotesAndLast puts the names in at the very end.
        sums.fanNames = FanNamesOfStampText(stampName);
    }

    void buildingTotals() {
        // 6. building totals
        x.SolarLoadOn = r.i();
        r.f(p.Qe_Totalyta, "Qe_Totalyta");
        r.f(p.Omgivning.ByggnadsVinkel, "Omgivning.ByggnadsVinkel");
        // The width of this value depends on its type tag, so it cannot be passed over as a fixed
        // number of bytes.
        skipVariant(r);
        r.f(p.Qe_TotalOmgivningsyta, "Qe_TotalOmgivningsyta");
        r.f(p.Qe_Totalyta, "Qe_Totalyta");
        // A floor area of 0 stays as read: made 1 m² it would give per-m² values a thousand times too
        // large; the read names it and no calculation starts on it.
        head.storedTotalArea = p.Qe_Totalyta;
        r.i(p.Bl_BaseArea, "Bl_BaseArea");
        for (int k = 0; k <= 4; ++k)
            r.i(p.Pl_stdkomp(k), "Pl_stdkomp", k);
    }

    void weekdayAirSystem() {
        // 7. air system of the weekday
        r.i(p.Bl_UserFlowSel(1), "Bl_UserFlowSel", 1);
        r.i(p.Qe_Systemval(1), "Qe_Systemval", 1);
        // The menus follow the system type, which has just been read, and they are set only when
        // StartState is 0.
        if (ctx.StartState == 0)
            ctx.host.setMenusBySystem(p.Qe_Systemval(1));
        r.f(p.Qe_Verkningsgrad(1), "Qe_Verkningsgrad", 1);
        r.f(p.Qe_SupplyAirTemp_low(1), "Qe_SupplyAirTemp_low", 1);
        r.f(p.Qe_SupplyAirTemp_high(1), "Qe_SupplyAirTemp_high", 1);
        r.f(p.Qe_MinFlow(1, 0), "Qe_MinFlow", 1, 0);
        r.f(p.Qe_MinFlow(1, 1), "Qe_MinFlow", 1, 1);
        r.f(p.Qe_SupplyAirFlow_Max(1), "Qe_SupplyAirFlow_Max", 1);
        r.f(p.Lv_MaxStoreEffekt, "Lv_MaxStoreEffekt");
        r.i(p.Pl_NoSimp, "Pl_NoSimp");
        r.i(p.Pv_SimpVal, "Pv_SimpVal");
        r.i(p.Bl_TwoFlow(1), "Bl_TwoFlow", 1);
        r.f(p.Qe_SupplyAirFlow_Dim(1), "Qe_SupplyAirFlow_Dim", 1);
        r.f(p.Qe_DFlowBreak(1, 0), "Qe_DFlowBreak", 1, 0);
        r.f(p.Qe_DFlowBreak(1, 1), "Qe_DFlowBreak", 1, 1);
        r.f(p.Qe_Max_int_Belastning(1), "Qe_Max_int_Belastning", 1);
        r.f(p.Kv_MarkReflektion, "Kv_MarkReflektion");
        r.f(p.Qe_UteTempMax_inblås(1), "Qe_UteTempMax_inblås", 1);
        r.f(p.Qe_UteTempMin_inblås(1), "Qe_UteTempMin_inblås", 1);
        r.f(p.Qe_HygienFlow(1, 1), "Qe_HygienFlow", 1, 1);
        r.f(p.Qe_HygienFlow(1, 2), "Qe_HygienFlow", 1, 2);
        (void)r.i();
        (void)r.i();
        (void)r.i();
        // The three whole numbers before this are read past without use. Both entries start at 0
        // here, and flows() then reads them from files later than 200599.
        p.Qe_FlowSort(1) = 0;
        p.Qe_FlowSort(2) = 0;
        r.i(p.Qe_CoolRegen(1), "Qe_CoolRegen", 1);
        r.f(p.Qe_Fantal(1), "Qe_Fantal", 1);
        r.i(p.Qe_FreqContr(1), "Qe_FreqContr", 1);
        r.f(p.Qe_Wallalfa, "Qe_Wallalfa");
        r.f(p.Qe_Flooralfa, "Qe_Flooralfa");
        r.f(p.Qe_Roofalfa, "Qe_Roofalfa");
        r.f(p.Qe_Basealfa, "Qe_Basealfa");
        r.i(p.Bl_AC(1), "Bl_AC", 1);
        r.f(p.Qe_Leaking, "Qe_Leaking");
        r.f(p.Qe_Leakfakt, "Qe_Leakfakt");
        r.f(p.Qe_Walldeep, "Qe_Walldeep");
        r.f(p.Qe_Wallsunheat, "Qe_Wallsunheat");
        r.f(p.Qe_Roofdeep, "Qe_Roofdeep");
        r.f(p.Qe_Roofsunheat, "Qe_Roofsunheat");
        // The file holds a long whole number here, while the model keeps it as a float; reading it
        // as a float would misread the same bytes.
        p.Bl_CoolLimit = static_cast<float>(r.l());
        r.f(p.Bl_ForcedNightCool(1), "Bl_ForcedNightCool", 1);
        r.f(p.Qe_ForcedNightCool_ON(1), "Qe_ForcedNightCool_ON", 1);
        r.f(p.Qe_ForcedNightCool_OFF(1), "Qe_ForcedNightCool_OFF", 1);
        // System 3 does not use forced night cooling, whatever the file says. The value is still
        // read first, to keep the stream in step, and the system type must be known by now. The
        // holiday block keeps the same rule.
        if (p.Qe_Systemval(1) == 3)
            p.Bl_ForcedNightCool(1) = 0;
    }

    // The size of Partdesk is part of the file layout, because one number is read for each
    // element. A change of its size would shift all the fields after it.
    void presentationChoices() {
        // 8. presentation choices
        for (std::int16_t &v : x.Partdesk)
            v = r.i();
        r.f(p.Qe_CoolFactor(1), "Qe_CoolFactor", 1);
        r.f(p.Qe_FreeCoolTemp(1), "Qe_FreeCoolTemp", 1);
        r.f(p.Qe_VOLYM, "Qe_VOLYM");
        r.i(p.Bl_VolChange, "Bl_VolChange");
    }

    // A wrong marker throws here, while in the holiday block it only ends the block. The sections
    // that follow have no way to find their place again, and the count read between the markers
    // also steers the weekday's schedule loop.
    void roomTypes() {
        // 9. room types
        if (r.f() != 9998.0f)
            damaged(r.in, "the room-type section does not begin where it should");
        r.i(p.Ll_diff_area_m2, "Ll_diff_area_m2");
        p.Ll_Max_rumstyper = r.f(); // a count: roomCount refuses one that is not a whole number
        n = roomCount(r.in, p.Ll_Max_rumstyper);
        roomTypeBlock(p, 1, n, readReals(r), readWhole(r), readTexts(r));
        if (r.f() != 9999.0f)
            damaged(r.in, "the room-type section does not end where it should");
    }

    void projectTextsAndSite() {
        // 10. project texts and site
        r.f(p.Lv_InternalShade, "Lv_InternalShade");
        r.i(p.Pv_BrytPunkt(1), "Pv_BrytPunkt", 1);
        r.i(p.Qe_NUTEK, "Qe_NUTEK");
        if (ctx.services)
            SetDefaultIdLabels(p, *ctx.services);
        else
            SetDefaultIdLabels(p, UnattendedServices().services);
        std::array<std::string, 10> t;
        for (std::string &s : t)
            s = r.s();
        // The head keeps the ten texts as the file has them, before the version rule below moves
        // some and leaves others out.
        head.descriptions = t;
        if (after(version, 200399)) {
            for (int k = 0; k <= 9; ++k)
                p.Bs_beskriv(k) = t[static_cast<size_t>(k)];
        } else {
            // Files up to 200399 use the ten places differently: texts 0 to 4 stay where they are,
            // text 7 becomes 5 and text 9 becomes 6. Texts 5, 6 and 8 reach only the head, and the
            // model's places 7 to 10 are emptied.
            for (int k = 0; k <= 4; ++k)
                p.Bs_beskriv(k) = t[static_cast<size_t>(k)];
            p.Bs_beskriv(5) = t[7];
            p.Bs_beskriv(6) = t[9];
            for (int k = 7; k <= 10; ++k)
                p.Bs_beskriv(k).clear();
        }
        r.i(p.Qe_NightFan(1), "Qe_NightFan", 1);
        r.i(p.Bl_FreeCool(1), "Bl_FreeCool", 1);
        if (from(version, 201205)) {
            x.SvebySiteNr = r.i();
            x.SvebySiteName = r.s();
            r.i(p.HotWaterDistOption, "HotWaterDistOption");
        } else {
            // These fields came with 201205. An older file sets them to nothing, so that no site
            // stays from what the document held before.
            x.SvebySiteNr = 0;
            x.SvebySiteName.clear();
            p.HotWaterDistOption = 0;
        }
        if (from(version, 200201)) {
            r.s(p.SiteIdText, "SiteIdText");
            r.s(p.SiteNameText1, "SiteNameText1");
            r.s(p.SiteNameText2, "SiteNameText2");
            r.s(p.SiteNameText3, "SiteNameText3");
        }
        const std::int16_t site = r.i();
        head.siteNr = site;
        // From here on an error no longer costs the head: ReadProjectHead tests this flag and
        // returns what it has. It may be set only after the texts and the site number are stored.
        head.textsRead = true;
        // In files from 200201 on, a site above 5 takes its number from SiteIdText: site 7 with
        // the text "123" gives 123, while site 3 stays 3. An empty text gives 0. In scenario load
        // mode 2 and above the site chosen before stays.
        if (ctx.ScenarioLoadMode < 2)
            x.ChosenSiteNr =
                site > 5 && from(version, 200201) ? vb::CLng(NumValueOf(p.SiteIdText, ctx)) : site;
        (void)r.i();
        (void)r.f();
        (void)r.f();
        r.d(p.Pv_ChangeTime, "Pv_ChangeTime");
        // The time from the file is kept a second time and the change mark is cleared, so both
        // describe the project as it was stored.
        p.SavedChangeTime = p.Pv_ChangeTime;
        p.DataChanged = 0;
    }

    void shadingAndExtraUsers() {
        // 11. window shading and extra users
        r.i(p.Qe_NightOnlyLowFlow(1), "Qe_NightOnlyLowFlow", 1);
        r.f(p.Qe_CoolingDimTemp(1), "Qe_CoolingDimTemp", 1);
        if (after(version, 200399)) {
            r.i(p.ShadeGroupMode, "ShadeGroupMode");
            for (int g = 0; g <= 4; ++g) {
                r.f(p.Qe_ShadeOnTemp(g, 0), "Qe_ShadeOnTemp", g, 0);
                r.f(p.Qe_ShadeOnTemp(g, 1), "Qe_ShadeOnTemp", g, 1);
                r.f(p.Qe_ShadeFaktorDir(g, 0), "Qe_ShadeFaktorDir", g, 0);
                r.f(p.Qe_ShadeFaktorDir(g, 1), "Qe_ShadeFaktorDir", g, 1);
                r.f(p.Qe_ShadeFaktorDiff(g, 0), "Qe_ShadeFaktorDiff", g, 0);
                r.f(p.Qe_ShadeFaktorDiff(g, 1), "Qe_ShadeFaktorDiff", g, 1);
            }
        } else {
            // One value for all groups; one that is not finite leaves group 0's value for all.
            std::array<float, 6> six{p.Qe_ShadeOnTemp(0, 0),     p.Qe_ShadeOnTemp(0, 1),
                                     p.Qe_ShadeFaktorDir(0, 0),  p.Qe_ShadeFaktorDir(0, 1),
                                     p.Qe_ShadeFaktorDiff(0, 0), p.Qe_ShadeFaktorDiff(0, 1)};
            const char *const names[6] = {"Qe_ShadeOnTemp",    "Qe_ShadeOnTemp",     "Qe_ShadeFaktorDir",
                                          "Qe_ShadeFaktorDir", "Qe_ShadeFaktorDiff", "Qe_ShadeFaktorDiff"};
            // k % 2 rebuilds the second index for the label of a rejected value: k = 3 is
            // Qe_ShadeFaktorDir(0, 1). The order of names must therefore match the order of six.
            for (int k = 0; k < 6; ++k)
                r.f(six[static_cast<size_t>(k)], names[k], 0, k % 2);
            for (int g = 0; g <= 4; ++g) {
                p.Qe_ShadeOnTemp(g, 0) = six[0];
                p.Qe_ShadeOnTemp(g, 1) = six[1];
                p.Qe_ShadeFaktorDir(g, 0) = six[2];
                p.Qe_ShadeFaktorDir(g, 1) = six[3];
                p.Qe_ShadeFaktorDiff(g, 0) = six[4];
                p.Qe_ShadeFaktorDiff(g, 1) = six[5];
            }
            p.ShadeGroupMode = 1;
        }
        r.i(p.Qe_Ene_Eff, "Qe_Ene_Eff");
        r.i(p.Qe_A_Sam, "Qe_A_Sam");
        r.i(p.Qe_Antal_ExtraEl, "Qe_Antal_ExtraEl");
        // The count is tested before the loop because it becomes an index into Qe_ExtraEl. Entries
        // run from 0 to kLastExtraEl, so the highest count is one more: 101 users fill entries 0
        // to 100.
        if (p.Qe_Antal_ExtraEl < 0 || p.Qe_Antal_ExtraEl > kLastExtraEl + 1)
            damagedField(r.in,
                         "the number of extra-electricity users (" + std::to_string(p.Qe_Antal_ExtraEl) +
                             ") is outside 0 to 101",
                         {"Qe_Antal_ExtraEl", static_cast<double>(p.Qe_Antal_ExtraEl),
                          "[0, " + std::to_string(kLastExtraEl + 1) + "]"});
        for (int u = 0; u < p.Qe_Antal_ExtraEl; ++u) {
            ExtraElEntry &e = p.Qe_ExtraEl(u);
            e.Beskriv = r.s();
            r.f(e.Antal, "Qe_ExtraEl().Antal", u);
            r.f(e.Drifttid, "Qe_ExtraEl().Drifttid", u);
            e.typ = r.i();
            r.f(e.Data_1, "Qe_ExtraEl().Data_1", u);
            r.f(e.Data_2, "Qe_ExtraEl().Data_2", u);
            r.f(e.Data_3, "Qe_ExtraEl().Data_3", u);
            r.f(e.Effekt, "Qe_ExtraEl().Effekt", u);
        }
    }

    void hotWaterDialogValues() {
        HotWaterRecord &q = p.QVV;
        for (int k = 0; k <= 2; ++k) {
            r.f(q.Eff(k), "QVV.Eff", k);
            r.f(q.Ene(k), "QVV.Ene", k);
        }
        hotWaterBlock(q, readReals(r), readWhole(r), from(version, 200201));
        // hotWaterBlock is told by its last argument whether the file is this old. The fixed value
        // is set after the call, so nothing the block does can replace it.
        if (!from(version, 200201))
            q.HotWaterFord = 41.67f;
        if (from(version, 200999)) {
            for (int k = 0; k <= 3; ++k)
                r.f(q.HotWaterSpare(k), "QVV.HotWaterSpare", k);
            q.HotWaterText = r.s();
        } else {
            // Older files get zeros and a fixed name, so the fields do not keep what an earlier
            // project left in them.
            q.HotWaterSpare.fill(0);
            q.HotWaterText = "Hotwater";
        }
    }

    void designHeatingPower() { designBlock(p, readReals(r), readWhole(r)); }

    void setPointsHotWaterAndDesignPower() {
        // 12. set points, hot water and design power
        HotWaterRecord &q = p.QVV;
        if (after(version, 199900)) {
            // Noted before the marker is tested, because the later failure message depends on the
            // layout the version promises and not on what was found.
            sums.newLayout = true;
            // A wrong marker is only reported; the read goes on, and the version check after the
            // first sections decides whether it stood in the right place.
            if (r.f() != 9932.0f)
                message(ctx, ctx.text(1272));
            r.f(p.Lv_BörTemp(1, 1), "Lv_BörTemp", 1, 1);
            r.f(p.Lv_BörTemp(1, 2), "Lv_BörTemp", 1, 2);
            if (!from(version, 201203))
                p.Lv_BörTemp(1, 2) = p.Lv_BörTemp(1, 1);
            // The holiday starts with the weekday's set points. ReadSecondDayType puts the
            // holiday's own in their place when the file holds that block.
            p.Lv_BörTemp(2, 1) = p.Lv_BörTemp(1, 1);
            p.Lv_BörTemp(2, 2) = p.Lv_BörTemp(1, 2);
            for (int d = 1; d <= 2; ++d)
                for (int j = 1; j <= 2; ++j)
                    p.SetpointOn(d, j) = p.Lv_BörTemp(1, j);
            r.i(p.Bl_DetaljFan(1).Set, "Bl_DetaljFan().Set", 1);
            r.i(p.Bl_DetaljFan(1).nr, "Bl_DetaljFan().nr", 1);
            p.Bl_DetaljFan(1).Text.clear();
            r.i(p.Bl_ACnight(1), "Bl_ACnight", 1);
            hotWaterDialogValues();
            designHeatingPower();
        } else {
            sums.newLayout = false;
            // Files up to 199900 hold none of this section. Their set points come from the maximum
            // temperatures, which indoorTemperatureLimits must have read, and the hot-water and
            // design-power fields get fixed values instead of keeping earlier ones.
            p.Lv_BörTemp(1, 1) = p.Lv_MaxTillatenTemp(1, 1);
            p.Lv_BörTemp(1, 2) = p.Lv_MaxTillatenTemp(1, 2);
            p.SetpointOn(1, 1) = -999.0f;
            p.SetpointOn(1, 2) = -999.0f;
            p.Bl_DetaljFan(1).Set = 0;
            p.Bl_ACnight(1) = 1;
            q.Eff.fill(0);
            q.Ene.fill(0);
            q.Utnytj = 0;
            p.DimDiffDay = p.DimDUTChoice = p.DimFreeEffChoice = p.DimEffektManual = 0;
            p.DimITempAuto = p.DimWholeBuilding = p.DimReserved1 = p.DimStaticOutTemp = 0;
            p.DimUAAuto = p.DimEUTChoice = p.DimReserved2 = 0;
            p.DimITemp = p.DimUA = 0;
            for (auto *a : {&p.DimTempDUTUsed, &p.DimTempDUT, &p.DimTempEUTUsed, &p.DimTempEUT})
                a->fill(0);
            for (auto *a :
                 {&p.DimEffValues, &p.DimEffValues2, &p.DimEffValues3, &p.DimEffValues4, &p.DimEffValues5})
                a->fill(0);
        }
    }

    void weekdaySchedules() {
        // 13. schedules of the weekday
        for (int i = 0; i <= 100; ++i)
            gs.RemoveIndex_(1, i);
        for (int pp = 0; pp <= 3; ++pp)
            for (int k = 1; k <= 2; ++k)
                for (int i = 0; i <= 100; ++i)
                    gs.RemoveShema_(1, pp, k, i);
        // readScheduleSlot adds one for each schedule it stores, so the count has to start from 0.
        // A file up to 199900 has no schedules here and leaves the count at 0.
        gs.L_Antal(1) = 0;
        // The loops nest as the file does: room outermost, then pp, then k. Another nesting would
        // read the same bytes but put the schedules into the wrong slots.
        if (after(version, 199900))
            for (int room = 1; room <= n; ++room)
                for (int pp = 0; pp <= 3; ++pp)
                    for (int k = 1; k <= 2; ++k)
                        readScheduleSlot(r, gs, 1, pp, k, room, true, ctx, true);
    }

    // Newer files hold the flows as texts, and the numbers are worked out from them; older ones
    // hold numbers only, and the texts are made from those. Either way texts and numbers are both
    // filled afterwards.
    void flows() {
        // 14. flows and flow choices
        if (after(version, 200700)) {
            // The running version is replaced by the copy at this place, and the branches below
            // already test the new value.
            version = r.f();
            for (int k = 0; k <= 12; ++k) {
                p.Qe_FlowExcData(1, k) = ReadNumberStringField(r.in, ctx.FileDecimalSign, x.SDECIMAL);
                r.i(p.Qe_FlowExcSort(1, k), "Qe_FlowExcSort", 1, k);
            }
            flowsFromTexts(p, 1, ctx);
        } else {
            FlowTextsFromValues(p, 1, ctx);
        }
        if (after(version, 200001)) {
            for (int k = 1; k <= 5; ++k) {
                r.f(p.IndoorTempPairs(1, 1, k), "IndoorTempPairs", 1, 1, k);
                r.f(p.IndoorTempPairs(1, 2, k), "IndoorTempPairs", 1, 2, k);
            }
            if (after(version, 200599)) {
                // The file holds the six choices in just this order: the first number belongs to
                // index 2 and the fifth to index 0. Put in rising order, the loop would mix them
                // up without any check noticing.
                for (int k : {2, 1, 3, 4, 0, 5})
                    r.i(p.Qe_FlowSort(k), "Qe_FlowSort", k);
            } else if (firstAttempt) {
                (void)r.i(); // files of these versions exist in two forms; the first attempt takes the longer
            }
        } else {
            for (int k = 1; k <= 5; ++k) {
                p.IndoorTempPairs(1, 1, k) = 0;
                p.IndoorTempPairs(1, 2, k) = 0;
            }
        }
    }

    // From the title to the project's texts and site: all that a project head holds.
    void headSections() {
        // The order of these calls is the order in the file. Later sections also lean on earlier
        // ones, as the number texts need the decimal sign found by title().
        title();
        envelope();
        indoorTemperatureLimits();
        stamp();
        buildingTotals();
        weekdayAirSystem();
        presentationChoices();
        roomTypes();
        projectTextsAndSite();
    }
};

// Steps 1 to 14 of one attempt.
Sums readFirstSections(Reader &r, float &version, ProjectDocument &doc, ReadContext &ctx, bool firstAttempt) {
    FirstSections s{r, version, doc, ctx, firstAttempt};
    // Taken from the version in the file's header before any section runs, because flows() may
    // replace the running version with a copy read from the body.
    s.x.FileVersion = vb::CLng(version);
    s.headSections();
    s.shadingAndExtraUsers();
    s.setPointsHotWaterAndDesignPower();
    s.weekdaySchedules();
    s.flows();
    s.p.ProjectStamp.Text = s.stampName; // replaced by the stamp record in files that hold one
    return s.sums;
}

// Steps 16 to 28, one section at a time, in file order, after the first sections have been read.
struct LaterSections {
    plat::BinaryReader &in;
    Reader &r;
    float &version;
    ProjectDocument &doc;
    ReadContext &ctx;
    const Sums &sums;
    // version changes with each copy read on the way. This one stays as the header gave it and
    // tells at the end whether the file is of today's generation.
    const float headerVersion;
    // Holds the version copy read last into it. Several sections overwrite it, and lateCheckHolds
    // compares only the final one with the running version.
    float check;
    Project &p = *doc.model;
    ProjectObjects &obj = *doc.objects;
    ProjectOutside &x = doc.outside;
    int n = 0;
    float counter = 0;

    void coolingDoorsEconomyAiring() {
        // 16. cooling limit, doors, economy, window airing, night cooling
        if (from(version, 200201)) {
            r.i(p.CoolLimitOn(1), "CoolLimitOn", 1);
            r.f(p.MaxCoolPercent(1), "MaxCoolPercent", 1);
            for (int i = 0; i <= 3; ++i) {
                r.f(p.Qe_PortArea(i), "Qe_PortArea", i);
                r.f(p.Qe_PortUVal(i), "Qe_PortUVal", i);
                r.i(p.Qe_PortFlag(i), "Qe_PortFlag", i);
            }
            ClearUnfiledReferenceValues(p);
            economyBlock(p, readReals(r), readWhole(r), readTexts(r));
            airingAndNightCooling(p, readReals(r), readWhole(r));
        } else {
            DefaultsWithoutCoolingSection(p, 1, ctx);
        }
    }

    void roofWindowsLeakageAndTexts() {
        // 17. roof windows, leakage and texts
        n = roomCount(in, p.Ll_Max_rumstyper);
        // For files before 200401 this is the last copy read into check, and so the one the late
        // check uses. Newer files replace it several times below and in embeddedRecords.
        check = r.f();
        if (from(version, 200401)) {
            for (int k = 4; k <= 8; ++k)
                r.f(p.Qe_Roof(k), "Qe_Roof", k);
            r.f(p.Qe_Leaking2, "Qe_Leaking2");
            // The second leakage value may stay below the first only when the user says so. With
            // 0.8 and 0.5 the question comes up, and the answer no makes both 0.8. The question
            // stands in the middle of the read but takes nothing from the stream.
            if (p.Qe_Leaking > p.Qe_Leaking2) {
                // Asked as the building dialog asks it, all in the user's language.
                const bool keep = ctx.host.askYesNo(
                    ctx.text(388) + "\r\n" + ctx.text(kKeepSecondLeakageText), ctx.text(kAirLeakageText));
                if (!keep)
                    p.Qe_Leaking2 = p.Qe_Leaking;
            }
            r.s(p.Bs_beskriv(10), "Bs_beskriv", 10);
            for (int k = 0; k <= 10; ++k)
                r.i(p.IdTextDontChange(k), "IdTextDontChange", k);
            r.i(p.ExtraLoadSwitch, "ExtraLoadSwitch");
            // These loads are in the file only when the switch just read is 0. For each room, j =
            // 0 comes before j = -1, and the index pairs follow as 1,1 then 2,1 then 1,2 then 2,2.
            if (p.ExtraLoadSwitch == 0)
                for (int I = 1; I <= n; ++I)
                    for (int j : {0, -1}) {
                        r.f(p.Lv_Load(1, j, 1, 1, I), "Lv_Load", 1, j, 1, 1, I);
                        r.f(p.Lv_Load(1, j, 2, 1, I), "Lv_Load", 1, j, 2, 1, I);
                        r.f(p.Lv_Load(1, j, 1, 2, I), "Lv_Load", 1, j, 1, 2, I);
                        r.f(p.Lv_Load(1, j, 2, 2, I), "Lv_Load", 1, j, 2, 2, I);
                    }
            check = r.f();
        } else {
            p.Qe_Roof(3) = 0;
            p.Qe_Roof(4) = 100.0f;
            p.Qe_Roof(5) = 0.67f;
            p.Qe_Roof(6) = 2.0f;
            p.Qe_Roof(7) = 1.0f;
            p.Qe_Roof(8) = 0;
            // The second leakage is worked out from the first and its factor: 0.5 with a factor of
            // 10 gives 0.5 * (1 + 10 * 4.472 / 100), about 0.72.
            p.Qe_Leaking2 = vb::toSingle(p.Qe_Leaking * (1 + p.Qe_Leakfakt * std::sqrt(20.0) / 100));
            p.Bs_beskriv(10).clear();
            p.IdTextDontChange.fill(0);
        }
    }

    // The stored result columns the results window shows.
    void resultColumns() {
        // The window has twelve columns to show: a count from elsewhere is held to them.
        x.StaplesPropNrOfCol = std::clamp<std::int16_t>(r.i(), 1, 12);
        // The file holds twelve columns of twelve values whatever the count before them says, so
        // the loops must not follow StaplesPropNrOfCol.
        for (int k = 1; k <= 12; ++k) {
            obj.res.SetStaplename(k, r.s());
            obj.res.SetFilename(k, r.s());
            for (int m = 1; m <= 12; ++m) {
                float stored = 0; // a value that is not finite is shown as 0
                r.f(stored, "StoredData", k, m);
                obj.res.SetStoredData(k, m, stored);
            }
        }
        // LoadProjectBody sets this to 1 at its start. Stored result columns have now been read,
        // so it goes back to 0; a file without them leaves it at 1.
        ctx.ResultsRefresh = 0;
    }

    // The heat supply, as the file's version wrote it.
    void embeddedHeatSupply() {
        // A file of a newer program is read with today's layout and told as such when it opens: the
        // heat-supply record's check numbers are then held to today's version, not to the file's.
        std::int32_t fileVersion = std::min(x.FileVersion, kProjectFileVersion);
        // This version exists in two forms, told apart by the first byte. After the character '2',
        // three more bytes are passed over and the record is read by the file's version. Any other
        // first byte is itself the version number of the record; one more byte is passed over, and
        // the number goes to FileIt.
        if (static_cast<double>(version) == 201010) {
            const std::uint8_t b = in.readByte(plat::ReadMode::Strict);
            if (b == '2') {
                (void)in.readBytes(3, plat::ReadMode::Strict);
                doc.HeatSupply->FileIt(in, static_cast<float>(fileVersion), fileVersion, nullptr,
                                       &ctx.rejected);
            } else {
                // Serves as a mark for embeddedRecords, which sees 200999, sets the file version
                // back to 201010 and lowers the running version for the fields that follow.
                x.FileVersion = 200999;
                (void)in.readByte(plat::ReadMode::Strict);
                std::int32_t old = b;
                doc.HeatSupply->FileIt(in, static_cast<float>(b), old, nullptr, &ctx.rejected);
            }
        } else {
            doc.HeatSupply->FileIt(in, static_cast<float>(fileVersion), fileVersion, nullptr, &ctx.rejected);
        }
    }

    void embeddedRecords() {
        // 18-20. drawing, result columns, controlled areas, heat supply, envelope summary, fan power, stamp
        if (from(version, 200401)) {
            (void)r.l();
            (void)r.l();
            (void)r.l();
            r.l(p.BuildingInputGraphic, "BuildingInputGraphic");
            r.l(p.DrawingInUse, "DrawingInUse");
            check = r.f();
            // Without a readable drawing the place of the next record is unknown, so the read ends
            // here with an error.
            if (obj.ArchFile.Load(in, &ctx.rejected) != 0)
                throw plat::ReadError("the building drawing in the project is not a drawing of this program");
            for (const std::string &notice : obj.ArchFile.Notices)
                ctx.notices.push_back(notice);
            check = r.f();
            resultColumns();
            check = r.f();
            obj.ControlledAreas.load(in, &ctx.rejected);
            check = r.f();
            embeddedHeatSupply();
            // One number follows the first in any case; when the first is 0, one more stands
            // between them and is read past as well.
            if (r.i() == 0)
                (void)r.i();
            (void)r.i();
            // Only the second form of the heat-supply record leaves this mark. Lowering version to
            // 200999 makes the branch below pass over a version copy, so the two statements belong
            // together.
            if (x.FileVersion == 200999) {
                x.FileVersion = 201010;
                version = 200999.0f;
            }
            if (from(version, 201010)) {
                check = r.f();
                // A difference is only reported. The value stays in check, and the late check
                // compares it again with the version read after the stamp.
                if (check != version)
                    message(ctx, "Unlink in filereading before UMREAD");
            }
            obj.UmData.load(in, version, &ctx.rejected);
            version = r.f();
            if (!from(version, 200700))
                message(ctx, "Error in reasinf file");
            r.i(p.SfpMode, "SfpMode");
            r.f(p.Qe_SFP_ZeroFlow(1), "Qe_SFP_ZeroFlow", 1);
            r.f(p.Qe_SFP_Exponent(1), "Qe_SFP_Exponent", 1);
            r.i(p.Qe_SFP_ExponentType(1), "Qe_SFP_ExponentType", 1);
            r.f(p.Qe_Sfp_HygDay(1), "Qe_Sfp_HygDay", 1);
            r.f(p.Qe_SFP_HygNight(1), "Qe_SFP_HygNight", 1);
            // Files before 200702 hold both numbers, and they are read to keep the stream in step,
            // but Qe_Fantal from the air-system section takes their place.
            if (!from(version, 200702)) {
                p.Qe_Sfp_HygDay(1) = p.Qe_Fantal(1);
                p.Qe_SFP_HygNight(1) = p.Qe_Fantal(1);
            }
            r.f(p.SfpFlowData1(1), "SfpFlowData1", 1);
            r.f(p.SfpFlowData2(1), "SfpFlowData2", 1);
            r.f(p.SfpFlowData3(1), "SfpFlowData3", 1);
            version = r.f();
            if (!from(version, 200700))
                message(ctx, "Error in reasinf file");
            r.s(p.ProjectStamp.Text, "ProjectStamp.Text");
            r.i(p.ProjectStamp.Value1, "ProjectStamp.Value1");
            // The number is stored as text. Val takes the leading number of a text and gives 0
            // when there is none, so odd contents do not stop the read.
            p.ProjectStamp.Number = vb::Val(r.s());
            r.i(p.ProjectStamp.Value2, "ProjectStamp.Value2");
            r.i(p.ProjectStamp.Value3, "ProjectStamp.Value3");
            // This copy is the one lateCheckHolds compares with check, which was read before the
            // envelope summary. Equal values mean that the records in between were read at their
            // right length.
            version = r.f();
        } else {
            p.SfpMode = 0;
            p.Qe_SFP_ZeroFlow(1) = 0.3f;
            // Older files hold no fan-power data. The exponent follows from the frequency control
            // read in the weekday's air system: 2.5 with type 2 when it is 1, otherwise 2 with
            // type 1.
            if (p.Qe_FreqContr(1) == 1) {
                p.Qe_SFP_ExponentType(1) = 2;
                p.Qe_SFP_Exponent(1) = 2.5f;
            } else {
                p.Qe_SFP_ExponentType(1) = 1;
                p.Qe_SFP_Exponent(1) = 2.0f;
            }
            p.Qe_Sfp_HygDay(1) = -999.0f;
            p.Qe_SFP_HygNight(1) = -999.0f;
            p.SfpFlowData1(1) = -99.0f;
            p.SfpFlowData2(1) = 0;
            p.SfpFlowData3(1) = 0;
            p.ProjectStamp.Value1 = -1;
            p.ProjectStamp.Number = -1;
            p.ProjectStamp.Value2 = -1;
            p.ProjectStamp.Value3 = -1;
        }
    }

    void dayTypeTables() {
        // 21. per-day-type tables
        if (from(version, 200702)) {
            for (int a = 1; a <= 6; ++a)
                for (int b = 0; b <= 6; ++b)
                    r.f(p.ComponentEnergyByDayType(1, a, b), "ComponentEnergyByDayType", 1, a, b);
            for (int k = 0; k <= 5; ++k)
                r.f(p.SunPositions(k), "SunPositions", k);
            for (int d = 1; d <= 2; ++d)
                for (int s = 0; s <= 5; ++s) {
                    for (int t = 0; t <= 2; ++t)
                        r.f(p.SolLastTableA(d, s, t), "SolLastTableA", d, s, t);
                    // Indexes 1 and 2 of the third dimension alternate value by value, and the ten
                    // day shares follow each pair, so the reads cannot be split into one loop per
                    // table.
                    for (int u = 0; u <= 3; ++u) {
                        r.f(p.SolLastTableB(d, s, 1, u), "SolLastTableB", d, s, 1, u);
                        r.f(p.SolLastTableB(d, s, 2, u), "SolLastTableB", d, s, 2, u);
                        for (int w = 0; w <= 9; ++w) {
                            x.SolLastDayShare.at(d, s, 1, u, w) = r.i();
                            x.SolLastDayShare.at(d, s, 2, u, w) = r.i();
                        }
                    }
                }
            r.i(p.Qe_DiffrentInAirTemp(0, 1), "Qe_DiffrentInAirTemp", 0, 1);
            r.f(p.Qe_DiffrentInAirTempValue(1), "Qe_DiffrentInAirTempValue", 1);
        } else {
            // Files before 200702 have no table of their own and take the one for their system
            // type, which weekdayAirSystem must have read.
            const int s = p.Qe_Systemval(1);
            for (int a = 1; a <= 6; ++a)
                for (int b = 0; b <= 6; ++b)
                    p.ComponentEnergyByDayType(1, a, b) = p.SystemTypeTable(s, a, b);
            p.Qe_DiffrentInAirTemp(0, 1) = 0;
            p.Qe_DiffrentInAirTempValue(1) = 0;
        }
    }

    void heatExchangerDetails() {
        // 22. heat-exchanger details
        if (from(version, 200703)) {
            for (int k = 1; k <= 4; ++k) {
                r.f(p.HeatExchAdvancedValue(1, 1, k), "HeatExchAdvancedValue", 1, 1, k);
                r.f(p.HeatExchAdvancedValue(1, 2, k), "HeatExchAdvancedValue", 1, 2, k);
            }
            r.f(p.HeatExchAdvancedUse(1, 1), "HeatExchAdvancedUse", 1, 1);
            r.f(p.HxEffData(1), "HxEffData", 1);
            r.f(p.HxEffData(1), "HxEffData", 1);
        } else {
            // Older files get fixed values instead. Index 2 of both rows takes the efficiency from
            // the weekday's air system, so that section has to come first.
            p.HxEffData(1) = 0;
            p.HeatExchAdvancedUse(1, 1) = 0;
            p.HeatExchAdvancedValue(1, 1, 1) = -10.0f;
            p.HeatExchAdvancedValue(1, 2, 1) = -5.0f;
            p.HeatExchAdvancedValue(1, 1, 2) = p.Qe_Verkningsgrad(1);
            p.HeatExchAdvancedValue(1, 2, 2) = p.Qe_Verkningsgrad(1);
            p.HeatExchAdvancedValue(1, 1, 3) = 0;
            p.HeatExchAdvancedValue(1, 2, 3) = 0;
            p.HeatExchAdvancedValue(1, 1, 4) = 0;
        }
    }

    // Puts 1 into a roof field when all the walls, windows and roof behind the matching sum add up
    // to 0, so that later code does not meet an envelope without any area. The sums come from the
    // attempt whose values were kept.
    void envelopeGuards() {
        // 23. envelope guards
        if (sums.area == 0)
            p.Qe_Roof(0) = 1.0f;
        if (sums.second == 0)
            p.Qe_Roof(2) = 1.0f;
    }

    // A failed late check is shown (unless quiet) and ends the read with result 2.
    bool lateCheckFailed() {
        // The result is false in any case, so that callers can return this call directly.
        const std::string text = lateCheckMessage(version, counter, ctx);
        ctx.host.showMessageUnlessQuiet(text);
        return false;
    }

    // counter is set only for the message: five room types show as 6. Comparing the two floats
    // directly is sound because version numbers such as 201203 are whole numbers that a float
    // holds exactly.
    bool lateCheckHolds() {
        // 24. late check
        counter = static_cast<float>(n + 1);
        return check == version || lateCheckFailed();
    }

    // A horizon record and the copy of the version after it. Files this program wrote for a while hold the
    // horizon parts in an earlier layout under the same version: when the copy after the record does not
    // match, that layout is tried and taken if its copy does.
    void horizonAndVersionCopy(ShadingFactor &horizon, const char *owner) {
        // The version before the record is what the copy after it must equal. Kept apart, because
        // version itself is replaced at the end.
        const float expected = version;
        const size_t start = in.position();
        // The values taken are listed as each attempt reads them; only those of the record kept stay.
        TakenFields *taken = ctx.rejected.taken;
        const std::size_t firstTaken = takenCount(&ctx.rejected);
        // Takes a stretch out of the list by position, so the entries of one attempt can go while
        // those before and after it stay. Without a list there is nothing to do.
        const auto dropTaken = [&](std::size_t from, std::size_t to) {
            if (taken != nullptr)
                taken->erase(taken->begin() + static_cast<std::ptrdiff_t>(from),
                             taken->begin() + static_cast<std::ptrdiff_t>(to));
        };
        // Rejected values gather here and reach the context only at the end, so those of an
        // attempt that is given up are not reported.
        RejectedValues found;
        found.taken = taken;
        // The record is read into a copy, so horizon stays untouched until one attempt has been
        // chosen. An error in this first attempt goes straight to the caller; only the second
        // attempt catches its own.
        ShadingFactor read = horizon;
        read.load(in, &found, owner, false);
        float copy = in.readFloat(plat::ReadMode::Strict);
        if (copy != expected) {
            // Remembered so that the stream can go back to just behind the first attempt when the
            // earlier layout does not fit either.
            const size_t end = in.position();
            const std::size_t earlierTaken = takenCount(&found);
            RejectedValues earlierFound;
            earlierFound.taken = taken;
            in.seek(start);
            try {
                ShadingFactor earlier = horizon;
                earlier.load(in, &earlierFound, owner, true);
                const float earlierCopy = in.readFloat(plat::ReadMode::Strict);
                if (earlierCopy == expected) {
                    // The entries between firstTaken and earlierTaken belong to the first attempt,
                    // which is given up. Those of the second stood behind them and now begin at
                    // firstTaken, the place movedTaken is given below.
                    dropTaken(firstTaken, earlierTaken);
                    read = std::move(earlier);
                    // The entries were noted while reading into earlier, which ends with this
                    // block. movedTaken gets both addresses and the size so that they follow the
                    // values into read.
                    movedTaken(&earlierFound, firstTaken, &earlier, &read, sizeof read);
                    copy = earlierCopy;
                    found = std::move(earlierFound);
                } else {
                    // Neither layout is followed by the expected copy. The first attempt then
                    // stands: the second one's entries go, and the stream returns to where the
                    // first ended.
                    dropTaken(earlierTaken, takenCount(&earlierFound));
                    in.seek(end);
                }
            } catch (const plat::ReadError &) {
                // A read error here only shows that the earlier layout does not fit, so it is
                // treated like a copy that does not match and does not end the read.
                dropTaken(earlierTaken, takenCount(&earlierFound));
                in.seek(end);
            }
        }
        horizon = std::move(read);
        movedTaken(&found, firstTaken, &read, &horizon, sizeof horizon);
        // The copy becomes the running version even when it differs from the expected one; the
        // next horizon record or a later check then works with it.
        version = copy;
        ctx.rejected.insert(ctx.rejected.end(), found.begin(), found.end());
    }

    bool holiday() {
        // 25. day-type splits, horizons and the holiday
        p.WeekdayHolidaySplit = 0;
        if (from(version, 200910)) {
            r.i(p.UserWeekdayHolidaySplit, "UserWeekdayHolidaySplit");
            r.i(p.AirWeekdayHolidaySplit, "AirWeekdayHolidaySplit");
            // A first decision, which the holiday block needs to know whether to keep its
            // schedules. The file has no hot-water switch, so the model's present value is used,
            // and hotWaterSplit decides again once the hot water has been read.
            if (p.HotWaterWeekdayHolidaySplit == 1 || p.AirWeekdayHolidaySplit == 1 ||
                p.UserWeekdayHolidaySplit == 1)
                p.WeekdayHolidaySplit = vb::vbTrue;
            version = r.f();
            // Each record is followed by a version copy that becomes the running version, so the
            // collector's record is checked against the copy read after the window's.
            horizonAndVersionCopy(obj.ShadingWindow, "ShadingWindow");
            horizonAndVersionCopy(obj.ShadingCollector, "ShadingCollector");
            for (int k = 1; k <= 4; ++k)
                r.i(p.SpecialFlag(1, k), "SpecialFlag", 1, k);
            for (int k = 0; k <= 12; ++k)
                r.f(p.SpecialValue(1, k), "SpecialValue", 1, k);
            ReadSecondDayType(in, 2, counter, version, doc.parts(), ctx);
            // The holiday block carries the room types again; its count holds for the rest of the file.
            n = roomCount(in, p.Ll_Max_rumstyper);
            // If the holiday block ended early at a wrong marker, the stream stands inside that
            // block, and a number below 2010 here gives it away. The read then ends with the
            // late-check message and result 2.
            if (r.i() < 2010)
                return lateCheckFailed();
            r.i(p.AreaPerPlaneChoice, "AreaPerPlaneChoice");
            for (int k = 0; k <= 4; ++k)
                r.f(p.AreaPerPlaneValue(k), "AreaPerPlaneValue", k);
            for (int a = 0; a <= 3; ++a) {
                r.f(p.DayTypeFactor(a), "DayTypeFactor", a);
                for (int b = 0; b <= 3; ++b)
                    r.i(p.DayTypeMatrix(a, b), "DayTypeMatrix", a, b);
            }
            r.f(p.FreeSolar, "FreeSolar");
            r.f(p.FreePerson, "FreePerson");
            (void)r.i();
            (void)r.i();
            if (after(version, 201002)) {
                // These limits replace the weekday's limits that indoorTemperatureLimits read near
                // the start of the file.
                r.f(p.Lv_MinTillatenTemp(1, 1), "Lv_MinTillatenTemp", 1, 1);
                r.f(p.Lv_MinTillatenTemp(1, 2), "Lv_MinTillatenTemp", 1, 2);
                r.f(p.Lv_MaxTillatenTemp(1, 1), "Lv_MaxTillatenTemp", 1, 1);
                r.f(p.Lv_MaxTillatenTemp(1, 2), "Lv_MaxTillatenTemp", 1, 2);
                for (int k = 0; k <= 2; ++k)
                    r.f(p.CavCoilData(k), "CavCoilData", k);
            } else {
                p.CavCoilData.fill(0);
            }
        } else {
            p.UserWeekdayHolidaySplit = 0;
            p.AirWeekdayHolidaySplit = 0;
            // A file of this age holds no coil data: none, as for the files that came just after it,
            // never the project's open before.
            p.CavCoilData.fill(0);
            p.AreaPerPlaneChoice = 1;
            for (int k = 0; k <= 4; ++k)
                p.AreaPerPlaneValue(k) = 0;
            obj.ShadingWindow.Reset(ctx.text(7594) + " - 0");
            for (int k = 1; k <= 4; ++k)
                p.SpecialFlag(1, k) = 0;
            for (int k = 0; k <= 12; ++k)
                p.SpecialValue(1, k) = 0;
            // Runs after the weekday's special flags and values have been cleared above, because
            // it copies them to the holiday along with the rest.
            CopyFirstDayType(doc.parts(), 2);
            DefaultDayTypeWeek(p);
        }
        return true;
    }

    void laterAdditions() {
        // 26. later additions
        if (after(version, 201003)) {
            for (int k = 1; k <= 15; ++k)
                r.f(p.BbrRequirement(k), "BbrRequirement", k);
            // The value 2 gives BbrVersion 1, the value 1 gives 2, and 0 gives 3. Any other value
            // leaves BbrVersion as it was.
            if (p.BbrRequirement(6) == 2.0f)
                x.BbrVersion = 1;
            else if (p.BbrRequirement(6) == 1.0f)
                x.BbrVersion = 2;
            else if (p.BbrRequirement(6) == 0)
                x.BbrVersion = 3;
            r.f(p.BbrPartValue(0), "BbrPartValue", 0);
            r.f(p.BbrPartValue(1), "BbrPartValue", 1);
            for (int k = 0; k <= 2; ++k)
                r.i(p.BbrTable(k), "BbrTable", k);
        }
        if (after(version, 201004)) {
            r.i(p.UserDialogSwitch, "UserDialogSwitch");
            r.i(p.UserDialogSwitch, "UserDialogSwitch");
            r.i(p.UserDialogSwitch, "UserDialogSwitch");
        } else {
            p.UserDialogSwitch = 1;
        }
        if (after(version, 201005))
            r.f(p.BuildingDialogValue, "BuildingDialogValue");
        else
            p.BuildingDialogValue = 0;
        if (after(version, 201006)) {
            for (int k = 2; k <= 4; ++k)
                r.f(p.HeatExchAdvancedUse(1, k), "HeatExchAdvancedUse", 1, k);
            r.i(p.CoolSwitchDay(1), "CoolSwitchDay", 1);
            // The holiday's values follow the weekday's in the file and replace what an earlier
            // copy of the weekday may have put there.
            for (int k = 2; k <= 4; ++k)
                r.f(p.HeatExchAdvancedUse(2, k), "HeatExchAdvancedUse", 2, k);
            r.i(p.CoolSwitchDay(2), "CoolSwitchDay", 2);
        } else {
            for (int d = 1; d <= 2; ++d) {
                for (int k = 2; k <= 4; ++k)
                    p.HeatExchAdvancedUse(d, k) = 0;
                p.CoolSwitchDay(d) = 0;
            }
        }
        // Files from 201201 on hold the periods once more in a larger table, which
        // holidayLoadsAndPeriods reads over entries 0 to 10. They still have to be read here to
        // keep the stream in step, and MonthRunMode 11 to 20 comes from here alone.
        if (after(version, 201007)) {
            r.i(p.ClimateFileFlag, "ClimateFileFlag");
            for (int k = 1; k <= 20; ++k)
                r.i(p.MonthRunMode(k), "MonthRunMode", k);
            for (int e = 1; e <= 10; ++e)
                for (int m = 1; m <= 12; ++m) {
                    r.f(p.MonthRunFactor(e, m), "MonthRunFactor", e, m);
                    r.f(p.MonthRunLink(1, e, m), "MonthRunLink", 1, e, m);
                    r.f(p.MonthRunLink(2, e, m), "MonthRunLink", 2, e, m);
                }
        } else {
            p.MonthRunMode.fill(0);
            for (int e = 0; e <= 10; ++e)
                for (int m = 1; m <= 12; ++m) {
                    p.MonthRunFactor(e, m) = 0;
                    p.MonthRunLink(1, e, m) = 0;
                    p.MonthRunLink(2, e, m) = 0;
                }
        }
        if (after(version, 201008)) {
            r.i(p.MassModel, "MassModel");
            r.i(p.MassModelValue, "MassModelValue");
        } else {
            p.MassModel = 0;
            p.MassModelValue = 0;
        }
        for (int d = 1; d <= 2; ++d)
            for (int k = 5; k <= 10; ++k)
                if (after(version, 201009)) {
                    r.f(p.HeatExchAdvancedUse(d, k), "HeatExchAdvancedUse", d, k);
                    r.f(p.HeatExchAdvancedValue(d, 1, k), "HeatExchAdvancedValue", d, 1, k);
                    r.f(p.HeatExchAdvancedValue(d, 2, k), "HeatExchAdvancedValue", d, 2, k);
                } else {
                    p.HeatExchAdvancedUse(d, k) = 0;
                    p.HeatExchAdvancedValue(d, 1, k) = 0;
                    p.HeatExchAdvancedValue(d, 2, k) = 0;
                }
    }

    void holidayLoadsAndPeriods() {
        // 27. holiday loads and monthly periods
        if (p.UserWeekdayHolidaySplit == 0)
            for (int I = 1; I <= n; ++I)
                for (int j = 1; j <= 3; ++j)
                    for (int a = 1; a <= 2; ++a)
                        for (int b = 1; b <= 2; ++b) {
                            // Without a split for the users, the holiday takes the weekday's loads
                            // for j from 1 to 3. The loads with j = 5 are settled further down, by
                            // version.
                            p.Lv_Load(2, j, a, b, I) = p.Lv_Load(1, j, a, b, I);
                            p.Lv_SamEne(2, j, a, b, I) = p.Lv_SamEne(1, j, a, b, I);
                            p.Lv_SamEff(2, j, a, b, I) = p.Lv_SamEff(1, j, a, b, I);
                        }
        if (from(version, 201201)) {
            (void)r.f();
            for (int e = 0; e <= 10; ++e) {
                r.i(p.MonthRunMode(e), "MonthRunMode", e);
                for (int m = 0; m <= 12; ++m) {
                    r.f(p.MonthRunDays(e, m), "MonthRunDays", e, m);
                    r.f(p.MonthRunFactor(e, m), "MonthRunFactor", e, m);
                    r.f(p.MonthRunLink(1, e, m), "MonthRunLink", 1, e, m);
                    r.f(p.MonthRunLink(2, e, m), "MonthRunLink", 2, e, m);
                    r.f(p.MonthRunExtra(e, m), "MonthRunExtra", e, m);
                }
            }
            obj.CurrentTotalAnalys.ReadRecordOfEitherLayout(in, x.FileVersion, false, &ctx.rejected);
            for (int I = 1; I <= n; ++I)
                for (int a = 1; a <= 2; ++a)
                    for (int b = 1; b <= 2; ++b) {
                        r.f(p.Lv_Load(1, 5, a, b, I), "Lv_Load", 1, 5, a, b, I);
                        r.f(p.Lv_Load(2, 5, a, b, I), "Lv_Load", 2, 5, a, b, I);
                    }
            r.i(p.PersonAntalPerZon, "PersonAntalPerZon");
            for (int k = 0; k <= 25; ++k)
                r.i(p.BuildingInfo(k), "BuildingInfo", k);
        } else {
            // Older files have no loads with j = 5, so they take those with j = 1. For the holiday
            // this has to come after the copying above, which may first give it the weekday's
            // values.
            for (int d = 1; d <= 2; ++d)
                for (int I = 1; I <= n; ++I)
                    for (int a = 1; a <= 2; ++a)
                        for (int b = 1; b <= 2; ++b)
                            p.Lv_Load(d, 5, a, b, I) = p.Lv_Load(d, 1, a, b, I);
            p.PersonAntalPerZon = 0;
            const std::int16_t last = p.BuildingInfo(25);
            // Entries 2 to 25 are cleared in any case. Entries 0 and 1 are cleared only when entry
            // 25 was 0, and keep their values otherwise.
            for (int y = 0; y <= 25; ++y)
                if (y > 1 || last == 0)
                    p.BuildingInfo(y) = 0;
        }
    }

    // The file holds the users' and the air's switches, not the hot water's: it follows what the hot
    // water read shows, its holiday share set apart from an even week's, as the hot-water window decides it.
    void hotWaterSplit() {
        const HotWater_Class &w = obj.HotWaterData;
        // In an even week the weekend has 2 of 7 days, 200 / 7 or about 28.571 percent. A share of
        // 28.57 lies within 0.01 of it and counts as even; 30 does not. The automatic setting must
        // also be 0 for a split.
        const bool split = w.PartWeekendTimeAuto == 0 && std::fabs(w.PartWeekendTime - 200.0 / 7) > 0.01;
        p.HotWaterWeekdayHolidaySplit = split ? 1 : 0;
        // Replaces the first decision made in holiday(), now that the hot water is known. vbTrue
        // is -1, so the switch has to be tested against 0 and not against 1.
        p.WeekdayHolidaySplit = split || p.AirWeekdayHolidaySplit == 1 || p.UserWeekdayHolidaySplit == 1
                                    ? vb::vbTrue
                                    : std::int16_t{0};
    }

    void hotWaterNotesAndLast() {
        // 28. hot water, notes and the last additions
        // Loaded and calculated with the floor area and buildings of the project being read.
        LoadProjectHotWater(obj.HotWaterData, in, version, p, ctx.hotWaterClimate, ReadServices(ctx).services,
                            &ctx.rejected);
        // Tested with the version as it was before the copy on the next line; the branches after
        // this block already use the new one.
        if (from(version, 201011)) {
            version = r.f();
            r.i(p.Qe_DiffrentInAirTemp(1, 1), "Qe_DiffrentInAirTemp", 1, 1);
            r.i(p.Qe_DiffrentInAirTemp(1, 2), "Qe_DiffrentInAirTemp", 1, 2);
        } else {
            p.Qe_DiffrentInAirTemp(1, 1) = 0;
            p.Qe_DiffrentInAirTemp(1, 2) = 0;
        }
        // A project without a climate zone takes its site's.
        ClimateZoneBySite(x.BbrVersion, x.BbrVersion, x.ChosenSiteNr, p.BbrRequirement(6));
        if (from(version, 201202))
            r.f(p.PersonHeat, "PersonHeat");
        else
            p.PersonHeat = 80;
        // Set before the notes are handled, because this path is the destination of the copy made
        // below.
        p.NotesTempFile = ctx.NotesTempFile;
        if (after(version, 201203)) {
            r.i(p.NotesFileKind, "NotesFileKind");
            p.NotesFileName = ReadTextStringField(in);
            // With notesAsStored the kind and the name stay just as the file has them, and no file
            // is looked up or copied.
            if (p.NotesFileKind == 1 && !ctx.notesAsStored) {
                // Only notes beside the project or in the projects folder are read, never a file elsewhere.
                if (!ctx.ProjectsFolder)
                    throw std::logic_error("a read that names notes was given no projects folder");
                const StoredNotesFile notes =
                    storedNotesFile(p.NotesFileName, ctx.ProjectPath, *ctx.ProjectsFolder);
                // The notice is made from the stored name, so it has to come before the name is
                // cleared. With kind 0 and no name the project no longer refers to the refused
                // file.
                if (notes.refused) {
                    ctx.notices.push_back(refusedNotesMessage(p.NotesFileName, ctx));
                    p.NotesFileKind = 0;
                    p.NotesFileName.clear();
                } else if (!notes.path.empty()) {
                    // The copy is made only when the caller gave a set of notes files to record it
                    // in. When nothing of the stored name exists, path is empty, nothing is
                    // copied, and the kind and name stay.
                    if (ctx.notes)
                        ctx.host.copyNotes(*ctx.notes, notes.path, p.NotesTempFile);
                }
            }
        } else {
            p.NotesFileKind = 0;
            p.NotesFileName.clear();
        }
        if (after(version, 201204)) {
            r.i(p.AverageYearMode, "AverageYearMode");
            r.f(p.AverageYearValue, "AverageYearValue");
            r.i(p.AverageYearFlag, "AverageYearFlag");
        } else {
            p.AverageYearMode = 0;
            p.AverageYearValue = 0;
            p.AverageYearFlag = 0;
        }
        // The shading device choices follow in files of today's generation that we wrote; a file without
        // them has no device chosen.
        p.ShadeStdType = {};
        p.ShadeEditLast = 0;
        // Tests the version from the header, since version itself is by now a copy from inside the
        // file.
        const bool current = static_cast<double>(headerVersion) == kProjectFileVersion;
        // Files of today's version exist with and without these additions, and only the end of the
        // stream tells them apart. The additions have to be read in the order they were
        // introduced, each behind its own separator.
        if (current && !in.atEnd()) {
            if (static_cast<double>(r.f()) != kProjectFileVersion)
                damaged(in, "the shading device choices lack their separator");
            for (int n = 0; n <= 4; ++n)
                r.f(p.ShadeStdType(n), "ShadeStdType", n);
            r.i(p.ShadeEditLast, "ShadeEditLast");
        }
        // The climate correction's switch follows in files we wrote since it has a field of its own; an
        // older file kept it in the supply-air switch, which it then serves as before.
        if (current && !in.atEnd()) {
            if (static_cast<double>(r.f()) != kProjectFileVersion)
                damaged(in, "the climate correction switch lacks its separator");
            for (int d = 1; d <= 2; ++d)
                r.i(p.SpecialClimateFlag(d), "SpecialClimateFlag", d);
        } else {
            for (int d = 1; d <= 2; ++d)
                p.SpecialClimateFlag(d) = p.SpecialFlag(d, 4);
        }
        // A file of today's generation ends here; anything after it means the fields were read from the
        // wrong places.
        if (current && !in.atEnd())
            damaged(in, "the file goes on after its last field");
        // The names are held from index 0, the weekday first, while day types count from 1. This
        // comes last because the reads before it clear or copy the texts.
        if (sums.fanNames)
            for (int d = 1; d <= 2; ++d)
                p.Bl_DetaljFan(d).Text = (*sums.fanNames)[d - 1];
    }
};

} // namespace

// Reads only as far as the project's texts and site. version is a copy, so the caller's stays as
// it was, and the document's file version is not set here, unlike in a full read.
ProjectHead ReadProjectHead(plat::BinaryReader &in, float version, ProjectDocument &doc, ReadContext &ctx) {
    Reader r{in, &ctx.rejected};
    FirstSections s{r, version, doc, ctx, true};
    // A throw before the texts leaves what was read so far in the document and nothing in the head.
    try {
        s.headSections();
    } catch (...) {
        // Once the texts are in, an error of any kind in the few fields after them is dropped and
        // the head is returned. Before that, the same error goes on to the caller.
        if (!s.head.textsRead)
            throw;
    }
    return s.head;
}

// Returns 0 when the body was read to its end and 2 when a late check failed, in which case the
// document holds what was read up to there. Damage throws. version comes in as the header's and
// leaves as the last copy read.
int LoadProjectBody(plat::BinaryReader &in, float &version, ProjectDocument &doc, ReadContext &ctx) {
    Reader r{in, &ctx.rejected};
    ctx.ResultsRefresh = 1;
    const size_t bodyStart = in.position();
    // A retry has to begin with the header's version again, because flows() may have replaced the
    // running one in the first attempt.
    const float headerVersion = version;
    // What a retry starts again from: the parts the first sections read into, as they are now. Copied
    // alone, not as a whole document made and then overwritten, with a heat supply no retry takes back.
    const ProjectParts before = doc.parts();
    const auto baseModel = std::make_unique<const Project>(before.p);
    const auto baseObjects = std::make_unique<const ProjectObjects>(before.o);
    const std::shared_ptr<ShemaGrupp> baseGS = before.GS.tilldela_NyShemagrupp();
    const ProjectOutside baseOutside = before.x;
    const std::string decimalSignBefore = ctx.FileDecimalSign;

    // 1-15: the first sections, with one retry from the start of the body when the position check after
    // them fails (some versions exist with and without one more Integer).
    Sums sums;
    float check = 0;
    for (int attempt = 1;; ++attempt) {
        sums = readFirstSections(r, version, doc, ctx, attempt == 1);
        check = r.f();
        // The number after the first sections must equal the running version. If the first attempt
        // took a whole number that this file does not have, the stream stands too far on and the
        // comparison fails.
        if (check == version)
            break;
        if (attempt == 1) {
            in.seek(bodyStart);
            version = headerVersion;
            // title() may have changed the sign in the context, which is not part of the document
            // and so is put back on its own.
            ctx.FileDecimalSign = decimalSignBefore;
            // This frees the model that before refers to, so before must not be used after this
            // point; the base copies take its place.
            doc.model = std::make_unique<Project>(*baseModel);
            *doc.objects = *baseObjects;
            doc.GS = baseGS->tilldela_NyShemagrupp();
            doc.outside = baseOutside;
            continue;
        }
        // After a second failure the user is told and the read goes on from where it stands,
        // leaving it to the later checks to stop it. For 201203 the first message shows 2012 and
        // then the whole number.
        if (sums.newLayout)
            message(ctx, ctx.text(1273) + vb::CStr(std::floor(check / 100.0)) + ") ->" + vb::CStr(check));
        else
            message(ctx, ctx.text(1274) + vb::CStr(check));
        break;
    }
    // Built only now, because it binds references to the model and the objects, and a retry above
    // would have replaced the model behind them.
    LaterSections s{in, r, version, doc, ctx, sums, headerVersion, check};
    s.coolingDoorsEconomyAiring();
    s.roofWindowsLeakageAndTexts();
    s.embeddedRecords();
    s.dayTypeTables();
    s.heatExchangerDetails();
    s.envelopeGuards();
    // The holiday is read only when the late check holds. Either failure has already been handed
    // to the host as a message, so only the result is returned.
    if (!s.lateCheckHolds() || !s.holiday())
        return 2;
    s.laterAdditions();
    s.holidayLoadsAndPeriods();
    s.hotWaterNotesAndLast();
    // Needs the hot-water data that the call before it loads, and the users' and the air's
    // switches from holiday().
    s.hotWaterSplit();
    return 0;
}

} // namespace qel
