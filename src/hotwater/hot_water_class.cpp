#include "hotwater/hot_water_class.h"

#include "platform/vb.h"

namespace qel {

namespace {

constexpr plat::ReadMode kStrict = plat::ReadMode::Strict;

float rd(plat::BinaryReader &in) {
    return in.readFloat(kStrict);
}
std::int16_t ri(plat::BinaryReader &in) {
    return in.readInt16(kStrict);
}

} // namespace

HotWater_Class::HotWater_Class() {
    ResetValues();
}

float &HotWater_Class::VarmWaterRecy(int partOfDay, int partOfYear) {
    if (partOfDay < 0 || partOfDay > 2 || partOfYear < 0 || partOfYear > 2)
        throw vb::SubscriptOutOfRange();
    return varmWaterRecy_[static_cast<size_t>(partOfDay + 3 * partOfYear)];
}

float &HotWater_Class::q(int energy) {
    return q_.at(energy);
}

float &HotWater_Class::Qm(int month, int energy) {
    if (month < 0 || month > 12 || energy < 1 || energy > 4)
        throw vb::SubscriptOutOfRange();
    return qm_[static_cast<size_t>(month * 4 + energy - 1)];
}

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

void HotWater_Class::SetStartupDefaults() {
    Menu = 1;
    Consume = 100;
    ConsumeSort = 0;
    ColdWaterTempSummer = 15;
    ColdWaterTempWinter = 5;
    ColdWatertempAuto = 1;
    HotWatertemp = 60;
    PartNightTimeAuto = 1;
    PartNightTime = vb::toSingle(1400.0 / 24.0);
    PartSummerTimeAuto = 1;
    PartSummerTime = 50;
    PartWeekendTimeAuto = 1;
    PartWeekendTime = vb::toSingle(200.0 / 7.0);
    Volume = 500;
    UA = 5;
    SommerTemp = 14;
    WinterTemp = 0;
    SommerTempAndel = WinterTempAndel = BetweenTempAndel = SommerPart = WinterPart = 0;
}

void HotWater_Class::load(plat::BinaryReader &in, float fileVersion, const OldHotWaterInputs &old) {
    // Read into a fresh object, so a record cut short leaves this one as it was.
    HotWater_Class n;
    const double v = fileVersion;
    if (v > 201201) {
        (void)ri(in); // record mark
        n.VVC_Exist = ri(in);
        n.VVC_Power = rd(in);
        n.VVC_PowerToWater = rd(in);
        n.SommerTemp = rd(in);
        n.WinterTemp = rd(in);
        n.SommerTempAndel = rd(in);
        n.WinterTempAndel = rd(in);
        n.BetweenTempAndel = rd(in);
        n.SommerPart = rd(in);
        n.WinterPart = rd(in);
        n.SommerPartInv = rd(in);
        n.WinterPartInv = rd(in);
        n.MenuTab = ri(in);
        n.DurationOfMaxflow = ri(in);
        n.DetaledInputs = ri(in);
        n.Menu = ri(in);
        n.Consume = rd(in);
        n.ConsumeSort = ri(in);
        n.ColdWaterTempSummer = rd(in);
        n.ColdWaterTempWinter = rd(in);
        n.ColdWatertempAuto = ri(in);
        n.HotWatertemp = rd(in);
        n.PartSummerTime = rd(in);
        n.PartSummerTimeAuto = ri(in);
        n.PartWeekendTime = rd(in);
        n.PartWeekendTimeAuto = ri(in);
        n.PartNightTime = rd(in);
        n.PartNightTimeAuto = ri(in);
        n.VolumeAuto = rd(in);
        n.Volume = rd(in);
        n.PartDaytime = rd(in);
        n.PartDaytimeAuto = ri(in);
        n.UA = rd(in);
        n.UA_Int = ri(in);
        n.MaxFlow = rd(in);
        n.MaxFlowAuto = ri(in);
        n.MaxFlowDuration = rd(in);
        n.HeatBalance = rd(in);
        n.HeatBalance_i = rd(in);
        n.HeatBalance_o = rd(in);
        n.HeatBalance_re = rd(in);
        n.HeatBalance_inc = ri(in);
        for (float &x : n.varmWaterRecy_)
            x = rd(in);
        n.DimEffekt = rd(in);
        n.DimEffektAuto = ri(in);
        n.Ackumlatorberäkning = ri(in);
        n.ToIndoor = rd(in);
        for (int e = 1; e <= 4; ++e)
            n.q(e) = rd(in);
        for (int m = 0; m <= 12; ++m)
            for (int e = 1; e <= 4; ++e)
                n.Qm(m, e) = rd(in);
        n.Distrub_Sort = ri(in);
        n.SommerCorr = rd(in);
        n.WinterCorr = rd(in);
    } else if (v == 201201) {
        n.SommerTemp = n.WinterTemp = -999;
        n.ColdWatertempAuto = ri(in);
        n.HotWatertemp = rd(in);
        n.PartNightTimeAuto = ri(in);
        n.PartNightTime = rd(in);
        n.PartNightTime = 100 - n.PartNightTime;
        if (n.PartNightTimeAuto == 1)
            n.PartNightTime = vb::toSingle(1400.0 / 24.0);
        n.PartSummerTimeAuto = ri(in);
        n.PartSummerTime = rd(in);
        n.PartWeekendTime = vb::toSingle(200.0 / 7.0);
        n.PartWeekendTimeAuto = 1;
        n.PartSummerTimeAuto = 1;
        n.PartSummerTime = 50;
        n.SommerTemp = 14;
        n.WinterTemp = 0;
        n.Distrub_Sort = 0;
        n.Volume = rd(in);
        n.UA = rd(in);
        n.UA_Int = ri(in);
        n.MaxFlow = rd(in);
        n.MaxFlowDuration = rd(in);
        n.HeatBalance = rd(in);
        n.HeatBalance_i = rd(in);
        n.HeatBalance_o = rd(in);
        n.HeatBalance_inc = ri(in);
        n.DimEffekt = rd(in);
        n.DimEffektAuto = ri(in);
        for (float &x : n.varmWaterRecy_)
            x = rd(in);
        n.Ackumlatorberäkning = ri(in);
        n.ToIndoor = rd(in);
    } else {
        n.SommerTemp = n.WinterTemp = -999;
        n.Menu = 1;
        n.ConsumeSort = 1;
        n.Consume = old.Ene0;
        n.ColdWaterTempSummer = n.ColdWaterTempWinter = old.ColdTemp;
        n.ColdWatertempAuto = 1;
        n.HotWatertemp = old.TapTemp;
        n.PartNightTimeAuto = 1;
        n.PartNightTime = old.Ene0 > 0.0001f ? vb::toSingle(static_cast<double>(old.Ene2) / old.Ene0 * 100)
                                             : vb::toSingle(1400.0 / 24.0);
        n.PartSummerTime = 50;
        n.PartSummerTimeAuto = 1;
        n.PartWeekendTimeAuto = 1;
        n.PartWeekendTime = vb::toSingle(200.0 / 7.0);
        n.Volume = 0;
        n.UA = 0;
        n.UA_Int = 1;
        n.Distrub_Sort = 0;
        n.MaxFlowDuration = 15;
        n.DimEffektAuto = 1;
        n.HeatBalance_i = n.HeatBalance_o = 0;
        n.HeatBalance_inc = 1;
        n.DimEffekt = vb::toSingle(static_cast<double>(old.Eff0) * old.FloorArea / 1000);
        const double dt = static_cast<double>(old.TapTemp) - old.ColdTemp;
        // A simple model without a temperature rise has no flow to convert.
        n.MaxFlow = dt != 0 ? vb::toSingle(n.DimEffekt / dt / 4.181 * 60) : 0.0f;
        n.HeatBalance = 0;
        n.varmWaterRecy_.fill(0);
        n.Ackumlatorberäkning = 4;
        n.ToIndoor = 0;
    }
    n.Ready = Ready;
    *this = n;
}

void HotWater_Class::store(plat::BinaryWriter &out) const {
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
    for (float x : varmWaterRecy_)
        out.writeFloat(x);
    out.writeFloat(DimEffekt);
    out.writeInt16(DimEffektAuto);
    out.writeInt16(Ackumlatorberäkning);
    out.writeFloat(ToIndoor);
    for (int e = 1; e <= 4; ++e)
        out.writeFloat(q_.at(e));
    for (float x : qm_)
        out.writeFloat(x);
    out.writeInt16(Distrub_Sort);
    out.writeFloat(SommerCorr);
    out.writeFloat(WinterCorr);
}

void HotWater_Class::CopyOf(const HotWater_Class &s) {
    const std::int16_t ready = Ready;
    const float somInv = SommerPartInv, winInv = WinterPartInv, annlyAverage = Annly_AveragePower,
                annly = Annly_Power, winterTime = PartWinterTime, help = HelpFactor;
    *this = s;
    Ready = ready;
    SommerPartInv = somInv;
    WinterPartInv = winInv;
    Annly_AveragePower = annlyAverage;
    Annly_Power = annly;
    PartWinterTime = winterTime;
    HelpFactor = help;
}

} // namespace qel
