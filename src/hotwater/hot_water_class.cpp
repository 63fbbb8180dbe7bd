/*
 * Holds the hot-water model's inputs and moves them between memory and the project file. load
 * picks one of three sources by file version, fills a fresh object from it, runs Calc on that
 * object and only then assigns it to this one. store writes the newest layout, which readRecord
 * takes back field by field. Copying, change detection and comparison share one member list, so
 * they agree on what counts as an input. The table getters read result_, which Calc fills, so
 * their values belong to the last calculation and not to inputs changed since.
 */
#include "hotwater/hot_water_class.h"

#include "platform/vb.h"

namespace qel {

namespace {

// Used for each read in this file, so that data ending early raises the error load promises
// instead of going on with made-up values.
constexpr plat::ReadMode kStrict = plat::ReadMode::Strict;

// A Single of the record into a field; one that is not finite leaves the field at its default.
template <typename... I>
void rd(plat::BinaryReader &in, float &target, std::string_view name, RejectedValues *rejected, I... index) {
    // The value is taken from the stream before it is judged, so a rejected Single still uses up
    // its place and the fields after it stay aligned. The indexes only tell which element of a
    // table was rejected.
    const float v = in.readFloat(kStrict);
    takeFinite(target, v, rejected, name, index...);
}
// A 16-bit integer has no non-finite form, so these fields need no rejection list.
std::int16_t ri(plat::BinaryReader &in) {
    return in.readInt16(kStrict);
}

} // namespace

HotWater_Class::HotWater_Class() {
    ResetValues();
}

float &HotWater_Class::VarmWaterRecy(int partOfDay, int partOfYear) {
    // Both indexes are checked before they are combined, since a bad pair can still land inside
    // the array: (3, 0) would give 3, which is the place of (0, 1). A valid pair such as (1, 2)
    // gives 1 + 3 * 2 = 7.
    if (partOfDay < 0 || partOfDay > 2 || partOfYear < 0 || partOfYear > 2)
        throw vb::SubscriptOutOfRange();
    return varmWaterRecy_[static_cast<size_t>(partOfDay + 3 * partOfYear)];
}

float &HotWater_Class::q(int energy) {
    return q_.at(energy);
}

float &HotWater_Class::Qm(int month, int energy) {
    // Energies count from 1 and months from 0, with the four energies of a month side by side: (0,
    // 1) is element 0 and (12, 4) is 12 * 4 + 3 = 51, the last of 52. Without the check, energy 5
    // of month 0 would silently be energy 1 of month 1.
    if (month < 0 || month > 12 || energy < 1 || energy > 4)
        throw vb::SubscriptOutOfRange();
    return qm_[static_cast<size_t>(month * 4 + energy - 1)];
}

// The class index is the outdoor-temperature class itself and may be negative; the table is
// offset, so callers add nothing to it.
float HotWater_Class::HeatToHouse(int partofWeek, int partOfDay, int tempIndex) const {
    return result_.HeatToHouse.at(partofWeek).at(partOfDay).at(tempIndex);
}

// Reads the same table as HeatToHouse under a second name, so the two cannot differ.
float HotWater_Class::AveragePower(int partofWeek, int partOfDay, int tempIndex) const {
    return HeatToHouse(partofWeek, partOfDay, tempIndex);
}

float HotWater_Class::RunTime(int partofWeek, int partOfDay, int tempIndex) const {
    return result_.RunTime.at(partofWeek).at(partOfDay).at(tempIndex);
}

float HotWater_Class::HotWaterEnergy(int v1, int v2) const {
    return result_.HotWaterEnergy.at(v1).at(v2);
}

// The part of the year comes first here and in the three getters below, whereas HeatToHouse and
// RunTime begin with the day type. All are plain ints, so the compiler does not notice swapped
// arguments.
float HotWater_Class::GetDistrubFactors(int partOfYear, int partofWeek, int partOfDay) const {
    return result_.DistrubFactors.at(partOfYear).at(partofWeek).at(partOfDay);
}

float HotWater_Class::GetDistrubFactorsC(int partOfYear, int partofWeek, int partOfDay) const {
    return result_.DistrubFactorsC.at(partOfYear).at(partofWeek).at(partOfDay);
}

float HotWater_Class::GetDistrubFactorsShow(int partOfYear, int partofWeek, int partOfDay) const {
    return result_.DistrubFactorsShow.at(partOfYear).at(partofWeek).at(partOfDay);
}

float HotWater_Class::GetPartOfFactors(int partOfYear, int partofWeek, int partOfDay) const {
    return result_.PartOfFactors.at(partOfYear).at(partofWeek).at(partOfDay);
}

// Clears the inputs but not result_ or the basis set by SelTappStällen. Ready, the two yearly
// power figures, HelpFactor and PartWinterTime come out as they went in; when the constructor
// calls this, that is the 0 of their initialisers.
void HotWater_Class::ResetValues() {
    const std::int16_t ready = Ready;
    const float annlyAverage = Annly_AveragePower, annly = Annly_Power, help = HelpFactor,
                winterTime = PartWinterTime;
    VVC_Exist = 0;
    VVC_Power = VVC_PowerToWater = 0;
    SommerTempAndel = WinterTempAndel = BetweenTempAndel = SommerPart = WinterPart = 0;
    MenuTab = DurationOfMaxflow = DetaledInputs = Menu = 0;
    Consume = 0;
    ConsumeSort = 0;
    ColdWaterTempSummer = ColdWaterTempWinter = 0;
    ColdWatertempAuto = 0;
    HotWatertemp = PartSummerTime = 0;
    PartSummerTimeAuto = 0;
    PartWeekendTime = 0;
    PartWeekendTimeAuto = 0;
    PartNightTime = 0;
    PartNightTimeAuto = 0;
    VolumeAuto = Volume = PartDaytime = 0;
    PartDaytimeAuto = 0;
    UA = 0;
    UA_Int = 0;
    MaxFlow = 0;
    MaxFlowAuto = 0;
    MaxFlowDuration = HeatBalance = HeatBalance_i = HeatBalance_o = HeatBalance_re = 0;
    HeatBalance_inc = 0;
    DimEffekt = 0;
    DimEffektAuto = Ackumlatorberäkning = 0;
    ToIndoor = 0;
    Distrub_Sort = 0;
    SommerCorr = WinterCorr = 0;
    // Zero is a real temperature limit, and SetStartupDefaults uses it for winter, so "not given"
    // needs a value no climate reaches.
    SommerTemp = WinterTemp = -999;
    SommerPartInv = WinterPartInv = 1000;
    varmWaterRecy_.fill(0);
    q_.fill(0);
    qm_.fill(0);
    Ready = ready;
    Annly_AveragePower = annlyAverage;
    Annly_Power = annly;
    HelpFactor = help;
    PartWinterTime = winterTime;
}

// Sets only the members named here; the others keep what they hold, so a new project's values are
// complete only on an object fresh from the constructor.
void HotWater_Class::SetStartupDefaults() {
    Menu = 1;
    Consume = 100;
    ConsumeSort = 0;
    ColdWaterTempSummer = 15;
    ColdWaterTempWinter = 5;
    ColdWatertempAuto = 1;
    HotWatertemp = 60;
    PartNightTimeAuto = 1;
    // The night part is 14 of 24 hours, 58.33 %, which is the share of an even use over the day.
    PartNightTime = vb::toSingle(1400.0 / 24.0);
    PartSummerTimeAuto = 1;
    PartSummerTime = 50;
    PartWeekendTimeAuto = 1;
    // Two days of seven, 28.57 %, again an even use.
    PartWeekendTime = vb::toSingle(200.0 / 7.0);
    Volume = 500;
    UA = 5;
    SommerTemp = 14;
    WinterTemp = 0;
    // These follow from the two limits above and are worked out by GetSommerPart; zero keeps no
    // shares from earlier limits.
    SommerTempAndel = WinterTempAndel = BetweenTempAndel = SommerPart = WinterPart = 0;
}

// The record as written since 2012.
void HotWater_Class::readRecord(plat::BinaryReader &in, RejectedValues *rejected) {
    (void)ri(in); // record mark
    // The stream carries no names or lengths, so position alone tells the fields apart. The order
    // and width of each read must match store exactly; a field added, dropped or moved in one of
    // them shifts everything after it.
    VVC_Exist = ri(in);
    rd(in, VVC_Power, "VVC_Power", rejected);
    rd(in, VVC_PowerToWater, "VVC_PowerToWater", rejected);
    rd(in, SommerTemp, "SommerTemp", rejected);
    rd(in, WinterTemp, "WinterTemp", rejected);
    rd(in, SommerTempAndel, "SommerTempAndel", rejected);
    rd(in, WinterTempAndel, "WinterTempAndel", rejected);
    rd(in, BetweenTempAndel, "BetweenTempAndel", rejected);
    rd(in, SommerPart, "SommerPart", rejected);
    rd(in, WinterPart, "WinterPart", rejected);
    rd(in, SommerPartInv, "SommerPartInv", rejected);
    rd(in, WinterPartInv, "WinterPartInv", rejected);
    MenuTab = ri(in);
    DurationOfMaxflow = ri(in);
    DetaledInputs = ri(in);
    Menu = ri(in);
    rd(in, Consume, "Consume", rejected);
    ConsumeSort = ri(in);
    rd(in, ColdWaterTempSummer, "ColdWaterTempSummer", rejected);
    rd(in, ColdWaterTempWinter, "ColdWaterTempWinter", rejected);
    ColdWatertempAuto = ri(in);
    rd(in, HotWatertemp, "HotWatertemp", rejected);
    rd(in, PartSummerTime, "PartSummerTime", rejected);
    PartSummerTimeAuto = ri(in);
    rd(in, PartWeekendTime, "PartWeekendTime", rejected);
    PartWeekendTimeAuto = ri(in);
    rd(in, PartNightTime, "PartNightTime", rejected);
    PartNightTimeAuto = ri(in);
    rd(in, VolumeAuto, "VolumeAuto", rejected);
    rd(in, Volume, "Volume", rejected);
    rd(in, PartDaytime, "PartDaytime", rejected);
    PartDaytimeAuto = ri(in);
    rd(in, UA, "UA", rejected);
    UA_Int = ri(in);
    rd(in, MaxFlow, "MaxFlow", rejected);
    MaxFlowAuto = ri(in);
    rd(in, MaxFlowDuration, "MaxFlowDuration", rejected);
    rd(in, HeatBalance, "HeatBalance", rejected);
    rd(in, HeatBalance_i, "HeatBalance_i", rejected);
    rd(in, HeatBalance_o, "HeatBalance_o", rejected);
    rd(in, HeatBalance_re, "HeatBalance_re", rejected);
    HeatBalance_inc = ri(in);
    // k runs in file order with the part of the day fastest. For the rejection list it is split
    // back into the two indexes: k = 5 gives (2, 1), and VarmWaterRecy(2, 1) is again element 2 +
    // 3 * 1 = 5.
    for (size_t k = 0; k < varmWaterRecy_.size(); ++k)
        rd(in, varmWaterRecy_[k], "VarmWaterRecy", rejected, k % 3, k / 3);
    rd(in, DimEffekt, "DimEffekt", rejected);
    DimEffektAuto = ri(in);
    Ackumlatorberäkning = ri(in);
    rd(in, ToIndoor, "ToIndoor", rejected);
    for (int e = 1; e <= 4; ++e)
        rd(in, q(e), "q", rejected, e);
    // Months outside and energies inside visit qm_ from element 0 to 51, the order in which store
    // writes the array in one go.
    for (int m = 0; m <= 12; ++m)
        for (int e = 1; e <= 4; ++e)
            rd(in, Qm(m, e), "Qm", rejected, m, e);
    Distrub_Sort = ri(in);
    rd(in, SommerCorr, "SommerCorr", rejected);
    rd(in, WinterCorr, "WinterCorr", rejected);
}

// The record of 2012, before the seasons and the distribution.
void HotWater_Class::readRecord201201(plat::BinaryReader &in, RejectedValues *rejected) {
    SommerTemp = WinterTemp = -999;
    // This layout has no record mark and starts straight with a field. Members it lacks, such as
    // Menu, Consume and the cold-water temperatures, keep what ResetValues gave them.
    ColdWatertempAuto = ri(in);
    rd(in, HotWatertemp, "HotWatertemp", rejected);
    PartNightTimeAuto = ri(in);
    rd(in, PartNightTime, "PartNightTime", rejected);
    // This record holds the day's share, while the model keeps the night's: 40 in the file becomes
    // 60. In automatic mode the even 14-hour share then replaces the result.
    PartNightTime = 100 - PartNightTime;
    if (PartNightTimeAuto == 1)
        PartNightTime = vb::toSingle(1400.0 / 24.0);
    // The summer flag and share are read to move the stream on to Volume; the fixed values below
    // then replace both.
    PartSummerTimeAuto = ri(in);
    rd(in, PartSummerTime, "PartSummerTime", rejected);
    PartWeekendTime = vb::toSingle(200.0 / 7.0);
    PartWeekendTimeAuto = 1;
    PartSummerTimeAuto = 1;
    PartSummerTime = 50;
    SommerTemp = 14;
    WinterTemp = 0;
    Distrub_Sort = 0;
    rd(in, Volume, "Volume", rejected);
    rd(in, UA, "UA", rejected);
    UA_Int = ri(in);
    rd(in, MaxFlow, "MaxFlow", rejected);
    rd(in, MaxFlowDuration, "MaxFlowDuration", rejected);
    rd(in, HeatBalance, "HeatBalance", rejected);
    rd(in, HeatBalance_i, "HeatBalance_i", rejected);
    rd(in, HeatBalance_o, "HeatBalance_o", rejected);
    HeatBalance_inc = ri(in);
    // Here the design power and its flag come before the VarmWaterRecy table; in the newest record
    // they come after it.
    rd(in, DimEffekt, "DimEffekt", rejected);
    DimEffektAuto = ri(in);
    for (size_t k = 0; k < varmWaterRecy_.size(); ++k)
        rd(in, varmWaterRecy_[k], "VarmWaterRecy", rejected, k % 3, k / 3);
    Ackumlatorberäkning = ri(in);
    rd(in, ToIndoor, "ToIndoor", rejected);
}

// Before 2012 the project held only the simple hot-water inputs.
void HotWater_Class::fromOldInputs(const OldHotWaterInputs &old) {
    SommerTemp = WinterTemp = -999;
    Menu = 1;
    // Unit 1 is kWh/m², the unit in which Ene0 arrives, so the consumption is taken over without
    // conversion.
    ConsumeSort = 1;
    Consume = old.Ene0;
    ColdWaterTempSummer = ColdWaterTempWinter = old.ColdTemp;
    ColdWatertempAuto = 1;
    HotWatertemp = old.TapTemp;
    PartNightTimeAuto = 1;
    // The night part as a share of the whole: 10 of 25 kWh/m² gives 40 %. With practically no
    // consumption the quotient would be meaningless or a division by zero, so the even share
    // stands in.
    PartNightTime = old.Ene0 > 0.0001f ? vb::toSingle(static_cast<double>(old.Ene2) / old.Ene0 * 100)
                                       : vb::toSingle(1400.0 / 24.0);
    PartSummerTime = 50;
    PartSummerTimeAuto = 1;
    PartWeekendTimeAuto = 1;
    PartWeekendTime = vb::toSingle(200.0 / 7.0);
    Volume = 0;
    UA = 0;
    UA_Int = 1;
    Distrub_Sort = 0;
    MaxFlowDuration = 15;
    DimEffektAuto = 1;
    HeatBalance_i = HeatBalance_o = 0;
    HeatBalance_inc = 1;
    // W/m² times m² over 1000 gives kW: 3 W/m² on 200 m² is 0.6 kW.
    DimEffekt = vb::toSingle(static_cast<double>(old.Eff0) * old.FloorArea / 1000);
    // The flow that carries the design power at this rise: power over rise and heat capacity gives
    // litres per second, and 60 makes it per minute. 12 kW at a rise of 50 degrees gives 12 / 50 /
    // 4.181 * 60 = 3.44 litres per minute.
    const double dt = static_cast<double>(old.TapTemp) - old.ColdTemp;
    // A simple model without a temperature rise has no flow to convert.
    MaxFlow = dt != 0 ? vb::toSingle(DimEffekt / dt / 4.181 * 60) : 0.0f;
    HeatBalance = 0;
    varmWaterRecy_.fill(0);
    Ackumlatorberäkning = 4;
    ToIndoor = 0;
}

void HotWater_Class::load(plat::BinaryReader &in, float fileVersion, const OldHotWaterInputs &old,
                          const HotWaterSurroundings &env, RejectedValues *rejected) {
    // Read into a fresh object, so a record cut short leaves this one as it was.
    HotWater_Class n;
    // The caller's list may already hold entries from other objects; this marks where those of
    // this load begin.
    const std::size_t firstListed = takenCount(rejected);
    // 201201 fits a float exactly, so the test for equality below is reliable.
    const double v = fileVersion;
    if (v > 201201)
        n.readRecord(in, rejected);
    else if (v == 201201)
        n.readRecord201201(in, rejected);
    else
        n.fromOldInputs(old);
    // Ready is not part of any record, so the fresh object takes over this one's value before it
    // replaces it.
    n.Ready = Ready;
    // A loaded model carries its computed tables. Its limits stay as the file gives them: the calculation
    // holds them to the climate's classes, but a limit beyond them is the user's to see and mend.
    const float summer = n.SommerTemp;
    const float winter = n.WinterTemp;
    n.Calc(env);
    n.SommerTemp = summer;
    n.WinterTemp = winter;
    *this = n;
    // The new entries were made against fields of n, which ends with this function. Both base
    // addresses and the size are passed on so that the entries can be moved to the same fields of
    // this object.
    movedTaken(rejected, firstListed, &n, this, sizeof n);
}

void HotWater_Class::store(plat::BinaryWriter &out) const {
    // 18 integers of 2 bytes and 97 Singles of 4 make 36 + 388 = 424 bytes. Whatever version was
    // loaded, this layout is written, so it must be saved under a file version above 201201 to be
    // read back by readRecord.
    out.writeInt16(2);
    out.writeInt16(VVC_Exist);
    out.writeFloat(VVC_Power);
    out.writeFloat(VVC_PowerToWater);
    out.writeFloat(SommerTemp);
    out.writeFloat(WinterTemp);
    out.writeFloat(SommerTempAndel);
    out.writeFloat(WinterTempAndel);
    out.writeFloat(BetweenTempAndel);
    out.writeFloat(SommerPart);
    out.writeFloat(WinterPart);
    out.writeFloat(SommerPartInv);
    out.writeFloat(WinterPartInv);
    out.writeInt16(MenuTab);
    out.writeInt16(DurationOfMaxflow);
    out.writeInt16(DetaledInputs);
    out.writeInt16(Menu);
    out.writeFloat(Consume);
    out.writeInt16(ConsumeSort);
    out.writeFloat(ColdWaterTempSummer);
    out.writeFloat(ColdWaterTempWinter);
    out.writeInt16(ColdWatertempAuto);
    out.writeFloat(HotWatertemp);
    out.writeFloat(PartSummerTime);
    out.writeInt16(PartSummerTimeAuto);
    out.writeFloat(PartWeekendTime);
    out.writeInt16(PartWeekendTimeAuto);
    out.writeFloat(PartNightTime);
    out.writeInt16(PartNightTimeAuto);
    out.writeFloat(VolumeAuto);
    out.writeFloat(Volume);
    out.writeFloat(PartDaytime);
    out.writeInt16(PartDaytimeAuto);
    out.writeFloat(UA);
    out.writeInt16(UA_Int);
    out.writeFloat(MaxFlow);
    out.writeInt16(MaxFlowAuto);
    out.writeFloat(MaxFlowDuration);
    out.writeFloat(HeatBalance);
    out.writeFloat(HeatBalance_i);
    out.writeFloat(HeatBalance_o);
    out.writeFloat(HeatBalance_re);
    out.writeInt16(HeatBalance_inc);
    out.writeFloats(varmWaterRecy_);
    out.writeFloat(DimEffekt);
    out.writeInt16(DimEffektAuto);
    out.writeInt16(Ackumlatorberäkning);
    out.writeFloat(ToIndoor);
    out.writeFloats(std::span<const float>(q_.data(), 4)); // q(1..4)
    out.writeFloats(qm_);
    out.writeInt16(Distrub_Sort);
    out.writeFloat(SommerCorr);
    out.writeFloat(WinterCorr);
}

// A and B are deduced separately, so the same list serves a writable target with a const source
// and two const objects. Tables are passed element by element, so f sees only single numbers. An
// input left out here is neither copied, reported as changed nor compared.
template <class A, class B, class F> void HotWater_Class::forEachCopiedMember(A &a, B &b, F &&f) {
    f(a.VVC_Exist, b.VVC_Exist);
    f(a.VVC_Power, b.VVC_Power);
    f(a.VVC_PowerToWater, b.VVC_PowerToWater);
    f(a.SommerTemp, b.SommerTemp);
    f(a.WinterTemp, b.WinterTemp);
    f(a.SommerTempAndel, b.SommerTempAndel);
    f(a.WinterTempAndel, b.WinterTempAndel);
    f(a.BetweenTempAndel, b.BetweenTempAndel);
    f(a.SommerPart, b.SommerPart);
    f(a.WinterPart, b.WinterPart);
    f(a.MenuTab, b.MenuTab);
    f(a.DurationOfMaxflow, b.DurationOfMaxflow);
    f(a.DetaledInputs, b.DetaledInputs);
    f(a.Menu, b.Menu);
    f(a.Consume, b.Consume);
    f(a.ConsumeSort, b.ConsumeSort);
    f(a.ColdWaterTempSummer, b.ColdWaterTempSummer);
    f(a.ColdWaterTempWinter, b.ColdWaterTempWinter);
    f(a.ColdWatertempAuto, b.ColdWatertempAuto);
    f(a.HotWatertemp, b.HotWatertemp);
    f(a.PartSummerTime, b.PartSummerTime);
    f(a.PartSummerTimeAuto, b.PartSummerTimeAuto);
    f(a.PartWeekendTime, b.PartWeekendTime);
    f(a.PartWeekendTimeAuto, b.PartWeekendTimeAuto);
    f(a.PartNightTime, b.PartNightTime);
    f(a.PartNightTimeAuto, b.PartNightTimeAuto);
    f(a.VolumeAuto, b.VolumeAuto);
    f(a.Volume, b.Volume);
    f(a.PartDaytime, b.PartDaytime);
    f(a.PartDaytimeAuto, b.PartDaytimeAuto);
    f(a.UA, b.UA);
    f(a.UA_Int, b.UA_Int);
    f(a.MaxFlow, b.MaxFlow);
    f(a.MaxFlowAuto, b.MaxFlowAuto);
    f(a.MaxFlowDuration, b.MaxFlowDuration);
    f(a.HeatBalance, b.HeatBalance);
    f(a.HeatBalance_i, b.HeatBalance_i);
    f(a.HeatBalance_o, b.HeatBalance_o);
    f(a.HeatBalance_re, b.HeatBalance_re);
    f(a.HeatBalance_inc, b.HeatBalance_inc);
    // The visiting order has no effect on the callers here, but keeping it like the record makes a
    // missing member easy to spot.
    for (size_t i = 0; i < a.varmWaterRecy_.size(); ++i)
        f(a.varmWaterRecy_[i], b.varmWaterRecy_[i]);
    f(a.DimEffekt, b.DimEffekt);
    f(a.DimEffektAuto, b.DimEffektAuto);
    f(a.Ackumlatorberäkning, b.Ackumlatorberäkning);
    f(a.ToIndoor, b.ToIndoor);
    for (int e = 1; e <= 4; ++e)
        f(a.q_[e], b.q_[e]);
    for (size_t i = 0; i < a.qm_.size(); ++i)
        f(a.qm_[i], b.qm_[i]);
    f(a.Distrub_Sort, b.Distrub_Sort);
    f(a.SommerCorr, b.SommerCorr);
    f(a.WinterCorr, b.WinterCorr);
}

// The target keeps its own result_, so its tables still describe the old inputs until Calc runs.
void HotWater_Class::CopyOf(const HotWater_Class &source) {
    forEachCopiedMember(*this, source, [](auto &mine, const auto &theirs) { mine = theirs; });
}

std::int16_t HotWater_Class::CopyOfCheck(const HotWater_Class &source) {
    bool changed = false;
    forEachCopiedMember(*this, source, [&changed](auto &mine, const auto &theirs) {
        // Goes on after the first difference, because the remaining members must still be copied.
        if (mine != theirs) {
            changed = true;
            mine = theirs;
        }
    });
    return changed ? vb::vbTrue : vb::vbFalse;
}

bool HotWater_Class::operator==(const HotWater_Class &other) const {
    // The inverse parts are in the record but not in the copy list, so they are compared here. Two
    // objects can therefore still differ right after CopyOf.
    if (SommerPartInv != other.SommerPartInv || WinterPartInv != other.WinterPartInv)
        return false;
    bool equal = true;
    // The walk cannot be stopped early; once equal is false the remaining comparisons are merely
    // skipped.
    forEachCopiedMember(*this, other,
                        [&equal](const auto &mine, const auto &theirs) { equal = equal && mine == theirs; });
    return equal;
}

} // namespace qel
