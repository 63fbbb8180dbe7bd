/*
 * Reads and writes the body of a system file as one fixed sequence of binary fields that carry no
 * names, so each read depends on the reads before it having consumed the right bytes.
 * ReadSystemFileBody and WriteSystemFileBody hold the outer sequence and call readBlock and
 * writeBlock once per day type; a change on one side needs the same change on the other. Many
 * fields occur several times, and on reading the last finite occurrence wins. Some values land in
 * the working copies, others in the Project, which readSetPoints also uses as an intermediate
 * stop. Version markers decide which of the last sections are present.
 */
#include "project/system_file_body.h"

#include "common/string_field.h"
#include "platform/vb.h"
#include "project/body_fields.h"

#include <string_view>
#include <utility>
#include <vector>

namespace qel {

namespace {

// Reads past the end of the data give zero instead of failing. A file that stops before the two
// closing switches therefore still loads, with both switches at 0.
constexpr plat::ReadMode kZero = plat::ReadMode::ZeroFill;

// Wraps the reader so that the field list can be written as one call per field. The f() without
// arguments hands back the raw number and serves the markers, which bypass the finite check; the
// named f() is for stored fields. `rejected` may be null, as it is for LoadSystemFile.
struct Z {
    plat::BinaryReader &in;
    RejectedValues *rejected = nullptr;
    float f() { return in.readFloat(kZero); }
    // A number into a field; one that is not finite leaves the field as it was and is listed under the
    // field's name and indices.
    template <typename T, typename... I> void f(T &target, std::string_view name, I... index) {
        // The number is consumed before it is judged, so a refused value still moves the reader on
        // by one field and the following fields stay aligned.
        takeFinite(target, f(), rejected, name, index...);
    }
    // A pair of numbers: day type 1, then day type 2, the day type the first index.
    template <typename T, typename... I> void pairF(T &a1, T &a2, std::string_view name, I... index) {
        f(a1, name, 1, index...);
        f(a2, name, 2, index...);
    }
    std::int16_t i() { return in.readInt16(kZero); }
    std::string s() { return ReadStringField(in); }
    // A pair: day type 1, then day type 2.
    template <typename T, typename Read> void pair(T &a1, T &a2, Read read) {
        // Two separate statements fix the order; as arguments of one call the two reads could be
        // evaluated in either order and swap the day types.
        a1 = read();
        a2 = read();
    }
};

// Turns a nonzero switch into -1, the number Visual Basic uses for True: 1 and -1 both become -1,
// while 0 stays 0.
std::int16_t truth(std::int16_t v) {
    return v != 0 ? -1 : 0;
}

// Reads the block of day type d in the order writeBlock produces. A field repeated within the
// block is simply stored again: SupplyAirTempLowForm is read three times, and a third value that
// is not finite leaves the second standing. The block also replaces what the paired sections ahead
// of it stored, for instance ACForm and HygienExist.
void readBlock(Z &z, int d, SystemFileCopies &c, Project &p, float &marker, std::vector<float> &markers) {
    z.f(c.SupplyAirTempLowForm[d], "SupplyAirTempLowForm", d);
    c.CoolLimitOnForm[d] = z.i();
    z.f(c.MaxCoolPercentForm[d], "MaxCoolPercentForm", d);
    c.iMemory_CoolOn[d] = z.i();
    c.CoolRegenForm[d] = z.i();
    z.f(c.SupplyAirTempLowForm[d], "SupplyAirTempLowForm", d);
    c.AutoFlow[d] = z.i();
    for (int k = 1; k <= 5; ++k) {
        z.f(c.IndoorTempPairsForm[d][k][0], "IndoorTempPairsForm", d, k, 0);
        z.f(c.IndoorTempPairsForm[d][k][1], "IndoorTempPairsForm", d, k, 1);
    }
    c.iMemory_CoolOn[d] = z.i();
    c.CoolLimitOnForm[d] = z.i();
    z.f(c.MaxCoolPercentForm[d], "MaxCoolPercentForm", d);
    z.f(c.FreeCoolTempForm[d], "FreeCoolTempForm", d);
    c.BrytPunktForm[d] = z.i();
    c.ACForm[d] = z.i();
    c.ACnightForm[d] = z.i();
    z.f(c.KylfaktorCav[d], "KylfaktorCav", d);
    c.FreeCoolForm[d] = z.i();
    // Switches 4, 5, 2 and 1 come singly in this block, but the loop over 0 to 12 near its end
    // reads them again and decides their final values.
    c.FlowExcSwitch[d][4] = z.i();
    c.AutoFlow[d] = z.i();
    // The first copy of the system type goes to the project's SystemValOption; the two later
    // copies go to Qe_Systemval, where the second one stays.
    p.SystemValOption(d) = z.i();
    z.f(c.ReturnAirByDayType[d], "ReturnAirByDayType", d);
    z.f(c.AirSysFormSingle[d], "AirSysFormSingle", d);
    z.f(c.AdvancedVVXValue[d][1], "AdvancedVVXValue", d, 1);
    z.f(c.AdvancedVVXLong[d], "AdvancedVVXLong", d);
    // The file stores index 2 ahead of index 1. Counting from 1 to 4 would load without an error
    // and exchange the two.
    for (int t : {2, 1, 3, 4}) {
        z.f(c.AirSysFormLong2[d][1][t], "AirSysFormLong2", d, 1, t);
        z.f(c.AirSysFormLong2[d][2][t], "AirSysFormLong2", d, 2, t);
    }
    z.f(c.SupplyAirTempLowForm[d], "SupplyAirTempLowForm", d);
    z.f(c.SupplyAirTempHighForm[d], "SupplyAirTempHighForm", d);
    z.f(c.MinFlowForm[d][0], "MinFlowForm", d, 0);
    z.f(c.MinFlowForm[d][1], "MinFlowForm", d, 1);
    c.MinFlowExc[d] = z.i();
    z.f(c.DFlowBreakForm[d][0], "DFlowBreakForm", d, 0);
    z.f(c.DFlowBreakForm[d][1], "DFlowBreakForm", d, 1);
    c.FlowExcSwitch[d][5] = z.i();
    c.NightOnlyLowFlowForm[d] = z.i();
    z.f(c.SupplyAirFlowMaxForm[d], "SupplyAirFlowMaxForm", d);
    z.f(c.SupplyAirFlowDimForm[d], "SupplyAirFlowDimForm", d);
    z.f(c.MaxIntBelastningForm[d], "MaxIntBelastningForm", d);
    z.f(c.UteTempMaxInblåsForm[d], "UteTempMaxInblåsForm", d);
    z.f(c.UteTempMinInblåsForm[d], "UteTempMinInblåsForm", d);
    z.f(c.InvalueHyg[d][1], "InvalueHyg", d, 1);
    z.f(c.InvalueHyg[d][2], "InvalueHyg", d, 2);
    c.FlowExcSwitch[d][2] = z.i();
    c.FlowExcSwitch[d][1] = z.i();
    c.CoolRegenForm[d] = z.i();
    p.Qe_Systemval(d) = z.i();
    z.f(c.FantalCav[d], "FantalCav", d);
    for (int m = 0; m <= 12; ++m)
        z.f(c.AirSysPair1Form[d][m], "AirSysPair1Form", d, m);
    c.FreqContrCav[d] = z.i();
    c.NightFanForm[d] = z.i();
    z.f(c.ForcedNightCoolForm[d], "ForcedNightCoolForm", d);
    z.f(c.ForcedNightCoolOffForm[d], "ForcedNightCoolOffForm", d);
    c.HygienExist[d] = z.i();
    // Not indexed by day type, so the second block's value is what remains after both blocks.
    c.SfpModeForm = z.i();
    z.f(c.SfpHygDayForm[d], "SfpHygDayForm", d);
    z.f(c.SfpHygNightForm[d], "SfpHygNightForm", d);
    z.f(c.SfpZeroFlowForm[d], "SfpZeroFlowForm", d);
    z.f(c.SfpExponentTypeForm[d], "SfpExponentTypeForm", d);
    // A 16-bit whole number between four-byte numbers; reading it as one of those would shift the
    // rest of the block.
    c.SfpExponentForm[d] = z.i();
    z.f(c.AirSysPair2Form[d], "AirSysPair2Form", d);
    z.f(c.SfpHygDayForm[d], "SfpHygDayForm", d);
    z.f(c.SfpHygNightForm[d], "SfpHygNightForm", d);
    z.f(c.SfpFlowData1Form[d], "SfpFlowData1Form", d);
    z.f(c.SfpFlowData2Form[d], "SfpFlowData2Form", d);
    z.f(c.SfpFlowData3Form[d], "SfpFlowData3Form", d);
    p.Bl_UserFlowSel(d) = z.i();
    p.Qe_Systemval(d) = z.i();
    p.Bl_UserFlowSel(d) = z.i();
    // writeBlock fills these three from SupplyAirFlowDimForm and InvalueHyg, which were already
    // read above. LoadSystemFileIntoWorkingSet copies the project values back over those working
    // copies.
    z.f(p.Qe_SupplyAirFlow_Dim(d), "Qe_SupplyAirFlow_Dim", d);
    z.f(p.Qe_HygienFlow(d, 1), "Qe_HygienFlow", d, 1);
    z.f(p.Qe_HygienFlow(d, 2), "Qe_HygienFlow", d, 2);
    // Three texts as bare characters: the program stores them empty (they have no length), and field 64
    // carries them again as string fields.
    for (int m = 1; m <= 3; ++m)
        c.FlowExcText[d][m].clear();
    for (int m = 0; m <= 12; ++m) {
        c.FlowExcText[d][m] = z.s();
        c.FlowExcSwitch[d][m] = z.i();
    }
    z.f(c.ForcedNightCoolForm[d], "ForcedNightCoolForm", d);
    z.f(c.ForcedNightCoolOffForm[d], "ForcedNightCoolOffForm", d);
    // Each block overwrites the caller's marker, so after both calls it holds the second block's,
    // while the vector keeps both.
    marker = z.f();
    markers.push_back(marker);
}

} // namespace

namespace {

// The system schedules of the two day types; a day type without one loses the one it had.
void readSystemSchedules(plat::BinaryReader &in, std::int16_t weekdaySchedule, std::int16_t holidaySchedule,
                         SystemFileCopies &c, RejectedValues *rejected) {
    // Flags 1 and 0 mean that one record follows, for day type 1, and that the schedule of day
    // type 2 is removed. A flag other than 1 consumes no bytes here.
    for (int d = 1; d <= 2; ++d) {
        if ((d == 1 ? weekdaySchedule : holidaySchedule) == 1) {
            const std::shared_ptr<Shema> s = c.SystemShemaGrupp.LShema(d, 0, 1, 1);
            if (s) {
                // The whole record is read before its non-finite numbers are dealt with, so they
                // do not disturb the position of the next record.
                s->ShemaGet(in);
                dropNonFinite(*s, fieldLabel("LShema", {d, 0, 1, 1}), rejected);
            }
        } else {
            c.SystemShemaGrupp.RemoveShema(d, 0, 1, 1);
        }
    }
}

// The indoor temperature limits and set points of the two day parts.
void readSetPoints(Z &z, float marker17, SystemFileCopies &c, Project &p) {
    // The day part comes as lowest, highest, set point, whereas the night part below comes as
    // lowest, set point, highest. The project's Lv_ tables are the meeting point: the day part is
    // copied into them, the night part is read into them, and the last loop copies both parts out
    // again.
    z.pairF(c.MinTillatenTempForm[1][1], c.MinTillatenTempForm[2][1], "MinTillatenTempForm", 1);
    z.pairF(c.MaxTillatenTempForm[1][1], c.MaxTillatenTempForm[2][1], "MaxTillatenTempForm", 1);
    z.pairF(p.SetpointOn(1, 1), p.SetpointOn(2, 1), "SetpointOn", 1);
    // The first set is the day part: it stays what the file says.
    for (int d = 1; d <= 2; ++d) {
        // Has to run before the night part is handled, because an older file takes night values
        // from these day values.
        p.Lv_MinTillatenTemp(d, 1) = c.MinTillatenTempForm[d][1];
        p.Lv_MaxTillatenTemp(d, 1) = c.MaxTillatenTempForm[d][1];
        p.Lv_BörTemp(d, 1) = p.SetpointOn(d, 1);
    }
    // Fields 27 to 29; a file from before the second set points repeats the first.
    const bool oneSetPoint = marker17 < kSystemFileMarker;
    // The list order is the file order, and each pair is read even when it is about to be
    // replaced, to keep the reader aligned. With marker 1.3 and a lowest day temperature of 20,
    // day type 1 gets 20 for the night as well, while day type 2 keeps the number read. With
    // marker 1.4 both stay as read.
    for (auto [a, name] :
         {std::pair{&p.Lv_MinTillatenTemp, "Lv_MinTillatenTemp"}, std::pair{&p.Lv_BörTemp, "Lv_BörTemp"},
          std::pair{&p.Lv_MaxTillatenTemp, "Lv_MaxTillatenTemp"}}) {
        z.pairF((*a)(1, 2), (*a)(2, 2), name, 2);
        if (oneSetPoint)
            (*a)(1, 2) = (*a)(1, 1);
    }
    for (int d = 1; d <= 2; ++d)
        for (int j = 1; j <= 2; ++j) {
            // SetpointOn belongs to the project; the working copies' SetpointOnForm is not filled
            // here but by LoadSystemFileIntoWorkingSet, from Lv_BörTemp.
            c.MinTillatenTempForm[d][j] = p.Lv_MinTillatenTemp(d, j);
            c.MaxTillatenTempForm[d][j] = p.Lv_MaxTillatenTemp(d, j);
            p.SetpointOn(d, j) = p.Lv_BörTemp(d, j);
        }
}

} // namespace

// Stores values as it goes, so an exception from a schedule record leaves the earlier changes in
// place. It does not judge whether the markers are plausible: the caller gets seven of them, five
// from the outer sections and one from each block, and may refuse the file on their account.
std::vector<float> ReadSystemFileBody(plat::BinaryReader &in, std::int16_t setSplitBox, SystemFileCopies &c,
                                      Project &p, RejectedValues *rejected) {
    Z z{in, rejected};
    float marker = 0;
    std::vector<float> markers;
    (void)z.i(); // 1
    // Field 2 is read even when setSplitBox is 0 and its value goes unused, since the flags stand
    // right behind it.
    const std::int16_t split = z.i();
    if (setSplitBox != 0)
        c.workholi = split;
    // Both flags are read before either schedule, because the records follow the second flag.
    const std::int16_t weekdaySchedule = z.i();
    const std::int16_t holidaySchedule = z.i();

    readSystemSchedules(in, weekdaySchedule, holidaySchedule, c, rejected);
    // The outer markers up to field 14 are just collected; the one in field 17 and the one closing
    // the second block steer the reading.
    marker = z.f(); // 7
    markers.push_back(marker);
    for (int k = 1; k <= 4; ++k)
        z.pair(c.SpecialFlagForm[1][k], c.SpecialFlagForm[2][k], [&] { return z.i(); });
    marker = z.f(); // 9
    markers.push_back(marker);
    for (int m = 0; m <= 12; ++m)
        z.pairF(c.SpecialValueForm[1][m], c.SpecialValueForm[2][m], "SpecialValueForm", m);
    marker = z.f(); // 11
    markers.push_back(marker);
    z.pair(p.SystemValOption(1), p.SystemValOption(2), [&] { return z.i(); });
    // Here the day type is the second index; the first index tells this switch, 0, from the one
    // read at the very end, 1. Switch and number alternate per day type, so neither pair helper
    // fits.
    c.DiffrentInAirTempForm[0][1] = truth(z.i());
    z.f(c.DiffrentInAirTempValueForm[1], "DiffrentInAirTempValueForm", 1);
    c.DiffrentInAirTempForm[0][2] = truth(z.i());
    z.f(c.DiffrentInAirTempValueForm[2], "DiffrentInAirTempValueForm", 2);
    marker = z.f(); // 14
    markers.push_back(marker);
    // Six rows of seven numbers for two day types make 84 numbers, with the day type changing
    // fastest.
    for (int i = 1; i <= 6; ++i)
        for (int j = 0; j <= 6; ++j)
            z.pairF(c.ComponentEnergyByDayTypeForm[1][i][j], c.ComponentEnergyByDayTypeForm[2][i][j],
                    "ComponentEnergyByDayTypeForm", i, j);
    // Both texts come before both switches here, while readBlock takes a text and its switch in
    // turn. The blocks are read later and have the last word.
    for (int m = 0; m <= 12; ++m) {
        z.pair(c.FlowExcText[1][m], c.FlowExcText[2][m], [&] { return z.s(); });
        z.pair(c.FlowExcSwitch[1][m], c.FlowExcSwitch[2][m], [&] { return z.i(); });
    }
    // Kept apart from `marker`, which the blocks overwrite; readSetPoints uses it to tell whether
    // day type 1 has night values of its own.
    const float marker17 = z.f();
    markers.push_back(marker17);
    z.pairF(c.FantalCav[1], c.FantalCav[2], "FantalCav");
    z.f(c.CavLeaking, "CavLeaking");
    z.f(c.CavLeakfakt, "CavLeakfakt");
    z.pair(c.DetaljFanSet[1], c.DetaljFanSet[2], [&] { return z.i(); });
    z.pair(c.DetaljFanNr[1], c.DetaljFanNr[2], [&] { return z.i(); });
    z.pair(c.DetaljFanText[1], c.DetaljFanText[2], [&] { return z.s(); });
    z.pair(c.ACForm[1], c.ACForm[2], [&] { return z.i(); });
    z.pair(c.ACnightForm[1], c.ACnightForm[2], [&] { return z.i(); });
    // The pair number is the outer loop here, so the day types alternate; readBlock takes the five
    // pairs of one day type in a row.
    for (int k = 1; k <= 5; ++k)
        for (int d = 1; d <= 2; ++d) {
            z.f(c.IndoorTempPairsForm[d][k][0], "IndoorTempPairsForm", d, k, 0);
            z.f(c.IndoorTempPairsForm[d][k][1], "IndoorTempPairsForm", d, k, 1);
        }
    z.pair(c.HygienExist[1], c.HygienExist[2], [&] { return z.i(); });
    readSetPoints(z, marker17, c, p);
    z.pairF(c.CoolOnValueForm[1], c.CoolOnValueForm[2], "CoolOnValueForm");
    z.pairF(c.SupplyAirFlowDimForm[1], c.SupplyAirFlowDimForm[2], "SupplyAirFlowDimForm");
    z.pairF(c.SupplyAirTempLowForm[1], c.SupplyAirTempLowForm[2], "SupplyAirTempLowForm");
    // Day type 1 must come first, both for the file order and because the marker left behind has
    // to be the second block's.
    readBlock(z, 1, c, p, marker, markers);
    readBlock(z, 2, c, p, marker, markers);
    // The version rules use the second block's marker, compared as the Single it is stored as.
    if (marker > 1.1f) {
        for (size_t k = 0; k < c.CavCoilDataForm.size(); ++k)
            z.f(c.CavCoilDataForm[k], "CavCoilDataForm", k);
    } else {
        // Nothing is read for an older file, and the zeros keep numbers of the previously loaded
        // system from lingering.
        c.CavCoilDataForm.fill(0);
    }
    // Marker 1.2 brings the coil data but not these fields; 1.3 and 1.4 bring both.
    if (marker > 1.2f) {
        for (int t = 2; t <= 4; ++t) {
            z.f(c.AdvancedVVXValue[1][t], "AdvancedVVXValue", 1, t);
            z.f(c.AdvancedVVXValue[2][t], "AdvancedVVXValue", 2, t);
        }
        z.pair(c.CoolSwitchDayForm[1], c.CoolSwitchDayForm[2], [&] { return z.i(); });
    } else {
        // Index 1 is left alone, as the two blocks have already filled it.
        for (int t = 2; t <= 4; ++t)
            c.AdvancedVVXValue[1][t] = c.AdvancedVVXValue[2][t] = 0;
        c.CoolSwitchDayForm[1] = c.CoolSwitchDayForm[2] = 0;
    }
    c.DiffrentInAirTempForm[1][1] = truth(z.i());
    c.DiffrentInAirTempForm[1][2] = truth(z.i());
    return markers;
}

namespace {

// Writes each pair as the weekday, then day type d2.
struct W {
    plat::BinaryWriter &out;
    // The index that stands second in each pair; WriteSystemFileBody sets it to 2.
    int d2;
    void f(float v) { out.writeFloat(v); }
    void i(std::int16_t v) { out.writeInt16(v); }
    void s(const std::string &v) { WriteStringField(out, v); }
    // `get` maps a day index to its value, which lets one lambda serve both halves of the pair.
    template <typename Get> void pairF(Get get) {
        f(get(1));
        f(get(d2));
    }
    template <typename Get> void pairI(Get get) {
        i(get(1));
        i(get(d2));
    }
};

// Counterpart of readBlock, field for field, for day type g. Repeated fields are written from the
// same member each time, so it makes no difference which copy the reader keeps.
void writeBlock(W &w, int g, const SystemFileCopies &c) {
    w.f(c.SupplyAirTempLowForm[g]);
    w.i(c.CoolLimitOnForm[g]);
    w.f(c.MaxCoolPercentForm[g]);
    w.i(c.iMemory_CoolOn[g]);
    w.i(c.CoolRegenForm[g]);
    w.f(c.SupplyAirTempLowForm[g]);
    w.i(c.AutoFlow[g]);
    for (int k = 1; k <= 5; ++k) {
        w.f(c.IndoorTempPairsForm[g][k][0]);
        w.f(c.IndoorTempPairsForm[g][k][1]);
    }
    w.i(c.iMemory_CoolOn[g]);
    w.i(c.CoolLimitOnForm[g]);
    w.f(c.MaxCoolPercentForm[g]);
    w.f(c.FreeCoolTempForm[g]);
    w.i(c.BrytPunktForm[g]);
    w.i(c.ACForm[g]);
    w.i(c.ACnightForm[g]);
    w.f(c.KylfaktorCav[g]);
    w.i(c.FreeCoolForm[g]);
    w.i(c.FlowExcSwitch[g][4]);
    w.i(c.AutoFlow[g]);
    w.i(c.SystemValOption[g]);
    w.f(c.ReturnAirByDayType[g]);
    w.f(c.AirSysFormSingle[g]);
    w.f(c.AdvancedVVXValue[g][1]);
    w.f(c.AdvancedVVXLong[g]);
    for (int t : {2, 1, 3, 4}) {
        w.f(c.AirSysFormLong2[g][1][t]);
        w.f(c.AirSysFormLong2[g][2][t]);
    }
    w.f(c.SupplyAirTempLowForm[g]);
    w.f(c.SupplyAirTempHighForm[g]);
    w.f(c.MinFlowForm[g][0]);
    w.f(c.MinFlowForm[g][1]);
    w.i(c.MinFlowExc[g]);
    w.f(c.DFlowBreakForm[g][0]);
    w.f(c.DFlowBreakForm[g][1]);
    w.i(c.FlowExcSwitch[g][5]);
    w.i(c.NightOnlyLowFlowForm[g]);
    w.f(c.SupplyAirFlowMaxForm[g]);
    w.f(c.SupplyAirFlowDimForm[g]);
    w.f(c.MaxIntBelastningForm[g]);
    w.f(c.UteTempMaxInblåsForm[g]);
    w.f(c.UteTempMinInblåsForm[g]);
    w.f(c.InvalueHyg[g][1]);
    w.f(c.InvalueHyg[g][2]);
    w.i(c.FlowExcSwitch[g][2]);
    w.i(c.FlowExcSwitch[g][1]);
    w.i(c.CoolRegenForm[g]);
    w.i(c.SystemValOption[g]); // the system type as chosen, read back into the working set
    w.f(c.FantalCav[g]);
    for (int m = 0; m <= 12; ++m)
        w.f(c.AirSysPair1Form[g][m]);
    w.i(c.FreqContrCav[g]);
    w.i(c.NightFanForm[g]);
    w.f(c.ForcedNightCoolForm[g]);
    w.f(c.ForcedNightCoolOffForm[g]);
    w.i(c.HygienExist[g]);
    w.i(c.SfpModeForm);
    w.f(c.SfpHygDayForm[g]);
    w.f(c.SfpHygNightForm[g]);
    w.f(c.SfpZeroFlowForm[g]);
    w.f(c.SfpExponentTypeForm[g]);
    // A fractional part does not survive saving and loading, since readBlock takes a 16-bit
    // integer back.
    w.i(vb::CInt(c.SfpExponentForm[g])); // the format holds a whole number
    w.f(c.AirSysPair2Form[g]);
    w.f(c.SfpHygDayForm[g]);
    w.f(c.SfpHygNightForm[g]);
    w.f(c.SfpFlowData1Form[g]);
    w.f(c.SfpFlowData2Form[g]);
    w.f(c.SfpFlowData3Form[g]);
    // The reader takes these six values as Bl_UserFlowSel, Qe_Systemval, Bl_UserFlowSel again,
    // Qe_SupplyAirFlow_Dim and the two Qe_HygienFlow entries.
    w.i(c.AutoFlow[g]);
    w.i(c.SystemValOption[g]);
    w.i(c.AutoFlow[g]);
    w.f(c.SupplyAirFlowDimForm[g]);
    w.f(c.InvalueHyg[g][1]);
    w.f(c.InvalueHyg[g][2]);
    // Three texts as bare characters; the reader takes them empty, so they are written empty and follow
    // as string fields.
    for (int m = 0; m <= 12; ++m) {
        w.s(c.FlowExcText[g][m]);
        w.i(c.FlowExcSwitch[g][m]);
    }
    w.f(c.ForcedNightCoolForm[g]);
    w.f(c.ForcedNightCoolOffForm[g]);
    // The second block's copy is the one ReadSystemFileBody tests; 1.4 makes it expect the coil
    // data and the fields after it.
    w.f(kSystemFileMarker);
}

} // namespace

// Produces the newest layout only, so the reader's version branches have no counterpart here. The
// leading string field is left to the caller.
void WriteSystemFileBody(plat::BinaryWriter &out, const SystemFileCopies &c) {
    const ShemaGrupp &g = c.SystemShemaGrupp;
    // ExistShema gives a slot number above 0 when the schedule exists. It is reduced to 1 or 0
    // because the reader accepts exactly 1: a slot number of 2 written as it stands would make it
    // skip the record.
    const std::int16_t weekday = g.ExistShema(1, 0, 1, 1) > 0 ? 1 : 0;
    const std::int16_t holiday = g.ExistShema(2, 0, 1, 1) > 0 ? 1 : 0;
    // The holiday keeps its own values also without a fan schedule of its own.
    W w{out, 2};
    // Fields 1 and 2 carry the same switch; the reader drops the first and uses the second.
    w.i(c.workholi);
    w.i(c.workholi);
    w.i(weekday);
    w.i(holiday);
    // Repeats the test behind the flags, so a record is written exactly when its flag is 1.
    for (int d = 1; d <= 2; ++d)
        if (const std::int16_t slot = g.ExistShema(d, 0, 1, 1); slot > 0)
            g.slotSchedule(d, slot)->ShemaPut(out);
    w.f(kSystemFileMarker);
    for (int k = 1; k <= 4; ++k)
        w.pairI([&](int d) { return c.SpecialFlagForm[d][k]; });
    w.f(kSystemFileMarker);
    for (int m = 0; m <= 12; ++m)
        w.pairF([&](int d) { return c.SpecialValueForm[d][m]; });
    w.f(kSystemFileMarker);
    w.pairI([&](int d) { return c.SystemValOption[d]; });
    for (int d : {1, w.d2}) {
        w.i(c.DiffrentInAirTempForm[0][d]);
        w.f(c.DiffrentInAirTempValueForm[d]);
    }
    w.f(kSystemFileMarker);
    for (int i = 1; i <= 6; ++i)
        for (int j = 0; j <= 6; ++j)
            w.pairF([&](int d) { return c.ComponentEnergyByDayTypeForm[d][i][j]; });
    for (int m = 0; m <= 12; ++m) {
        w.s(c.FlowExcText[1][m]);
        w.s(c.FlowExcText[w.d2][m]);
        w.pairI([&](int d) { return c.FlowExcSwitch[d][m]; });
    }
    w.f(kSystemFileMarker);
    w.pairF([&](int d) { return c.FantalCav[d]; });
    // These two hold one value for both day types, hence no pair.
    w.f(c.CavLeaking);
    w.f(c.CavLeakfakt);
    w.pairI([&](int d) { return c.DetaljFanSet[d]; });
    w.pairI([&](int d) { return c.DetaljFanNr[d]; });
    w.s(c.DetaljFanText[1]);
    w.s(c.DetaljFanText[w.d2]);
    w.pairI([&](int d) { return c.ACForm[d]; });
    w.pairI([&](int d) { return c.ACnightForm[d]; });
    for (int k = 1; k <= 5; ++k)
        for (int d : {1, w.d2}) {
            w.f(c.IndoorTempPairsForm[d][k][0]);
            w.f(c.IndoorTempPairsForm[d][k][1]);
        }
    w.pairI([&](int d) { return c.HygienExist[d]; });
    // The day part, then the night part: lowest allowed, set point, highest allowed.
    w.pairF([&](int d) { return c.MinTillatenTempForm[d][1]; });
    // The day part goes out as lowest, highest, set point; the night part has the set point in the
    // middle. readSetPoints relies on both orders, and as all of them are plain numbers, a swap
    // would go unnoticed on loading.
    w.pairF([&](int d) { return c.MaxTillatenTempForm[d][1]; });
    w.pairF([&](int d) { return c.SetpointOnForm[d][1]; });
    w.pairF([&](int d) { return c.MinTillatenTempForm[d][2]; });
    w.pairF([&](int d) { return c.SetpointOnForm[d][2]; });
    w.pairF([&](int d) { return c.MaxTillatenTempForm[d][2]; });
    w.pairF([&](int d) { return c.CoolOnValueForm[d]; });
    w.pairF([&](int d) { return c.SupplyAirFlowDimForm[d]; });
    w.pairF([&](int d) { return c.SupplyAirTempLowForm[d]; });
    writeBlock(w, 1, c);
    writeBlock(w, w.d2, c);
    // No version test is needed, because the marker just written is above both 1.1 and 1.2. Index
    // 1 of AdvancedVVXValue is left out below, as writeBlock has written it.
    for (float v : c.CavCoilDataForm)
        w.f(v);
    for (int t = 2; t <= 4; ++t)
        w.pairF([&](int d) { return c.AdvancedVVXValue[d][t]; });
    w.pairI([&](int d) { return c.CoolSwitchDayForm[d]; });
    w.pairI([&](int d) { return c.DiffrentInAirTempForm[1][d]; });
}

// Fills the caller's copies and project in place and ignores the returned markers;
// LoadSystemFileIntoWorkingSet is the variant that judges a file before taking it. The 1 lets
// field 2 set the weekday/holiday box, and exceptions pass on to the caller.
void LoadSystemFile(const std::string &path, SystemFileCopies &copies, Project &p) {
    plat::BinaryReader in = plat::BinaryReader::fromFile(path);
    (void)ReadStringField(in);
    ReadSystemFileBody(in, 1, copies, p);
}

} // namespace qel
