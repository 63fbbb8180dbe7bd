/*
 * Sets up one heat production unit with its defaults, fills it from a heater library, copies it,
 * and gives access to its six numbered parameters and its key/value text buffer. The constructor
 * lays down defaults and texts; SetStandardValues then follows the heater item to its COP set,
 * system-temperature set, fuel and sort. Parameter labels and parameter values share one index, so
 * SetPreText and both ValueOf directions have to agree on what a number means. The ReadKeyValue
 * methods work on lines already in ReadM_ and pass a position from call to call, so reading keys
 * in file order avoids searching from the top.
 */
#include "heatsupply/primar_energi_units.h"

#include "common/helper_services.h"
#include "common/number_locale.h"
#include "common/tagged_value.h"
#include "common/text_no.h"
#include "heatsupply/heat_services.h"
#include "heatsupply/prim_energy_data.h"
#include "platform/vb.h"

#include <cstring>
#include <tuple>

namespace qel::heat {

// The temporary texts live only until the delegated constructor returns. That is enough, because
// SetPreText stores finished strings and keeps no reference to its source.
PrimärEnergiUnits::PrimärEnergiUnits() : PrimärEnergiUnits(NumberedTexts{}) {}

// The header's member initializers have already run here, so the body sets only what differs from
// them. SetPreText depends on that: it finds TypeNr 1 and sort "kWh" and builds the texts for
// those.
PrimärEnergiUnits::PrimärEnergiUnits(const HeatTextSource &texts) {
    DayAcc_[3] = 1;
    fuel_.Name = "Värme";
    fuel_.NameShort = "Värme";
    fuel_.Energi = 1.0f;
    fuel_.Price(1.0f);
    // Level 1 is set for all three kinds; levels 2 and 3 are not written here.
    for (int k = 1; k <= 3; ++k)
        Prior_(1, k) = 1;
    POwer_[2] = 0.76f;
    POwer_[3] = 6.0f;
    POwer_[4] = 60.0f;
    POwer_[5] = 1.0f;
    POwer_[6] = 1.0f;
    POwer_[7] = 0.75f;
    SetPreText(texts);
    StorageTankVolume_[-3] = 10.0f;
    StorageTankVolume_[-2] = 500.0f;
    StorageTankVolume_[-1] = -3.0f;
    DtSet_[-2] = 5.0f;
    DtSet_[-1] = -2.0f;
}

// An unknown letter raises the same error as an index outside the table, so callers have one
// failure to handle.
float PrimärEnergiUnits::ExtraTab(char which, int dayPart, int index) const {
    switch (which) {
    case 'A':
        return ExtraTabA_.at(dayPart, index);
    case 'B':
        return ExtraTabB_.at(dayPart, index);
    case 'C':
        return ExtraTabC_.at(dayPart, index);
    default:
        throw vb::SubscriptOutOfRange();
    }
}

void PrimärEnergiUnits::PowerMaxZero() {
    PowerMax_.fill(0.0f);
}

// Fills the index-0 totals from the entries for day parts 1 and 2 and kinds 1 to 3, so those must
// be complete first. Totals are the largest single value, not a sum: with day 4, 2, 1 and night 3,
// 5, 0, day part 0 becomes 4, 5, 1, and kind 0 becomes 5 for day part 0, 4 for day and 5 for
// night.
void PrimärEnergiUnits::PowerMaxSet() {
    for (int i = 1; i <= 3; ++i)
        for (int k = 1; k <= 3; ++k)
            PowerMax_(i, 0, k) = MaxOf(PowerMax_(i, 1, k), PowerMax_(i, 2, k));
    // Has to follow the loop above, since the entry for day part 0 and kind 0 is taken from the
    // day-part-0 values just written.
    for (int i = 1; i <= 3; ++i)
        for (int j = 0; j <= 2; ++j)
            PowerMax_(i, j, 0) = MaxOf(PowerMax_(i, j, 1), MaxOf(PowerMax_(i, j, 2), PowerMax_(i, j, 3)));
}

void PrimärEnergiUnits::UseTime(int Day, int HeatType, float Value) {
    // The cell is looked up before Value is converted, so a bad index raises its error first and
    // nothing is stored. The cell is a 16-bit integer, so a fraction in Value does not survive
    // although the getter returns float.
    std::int16_t &cell = UseTime_.at(Day, HeatType);
    cell = vb::CInt(Value);
}

void PrimärEnergiUnits::DayAcc(int typ, float Value) {
    std::int16_t &cell = DayAcc_.at(typ);
    cell = vb::CInt(Value);
}

// TypeNr and sort are read at the time of the call and built into stored strings, so a change of
// either shows only after another call. For types 0 and 1 with sort "m3", the unit text of
// parameter 5 is "kWh/m3". A type outside 0 to 2 leaves the earlier texts standing.
void PrimärEnergiUnits::SetPreText(const HeatTextSource &t) {
    if (TypeNr < 0 || TypeNr > 2)
        return;
    auto set = [&](int k, const std::string &label, const std::string &unit) {
        PreText_[k] = label;
        PreTextSort_[k] = unit;
    };
    if (TypeNr == 2) {
        set(1, t.userText(TextNo(2085)), "m2");
        set(2, t.userText(TextNo(5398)), t.currencyName());
        set(3, t.userText(TextNo(5405)), t.userText(TextNo(5329)));
        set(4, t.userText(TextNo(7504)), t.userText(TextNo(7345)));
        set(4, t.userText(TextNo(5472)), "-");
        set(5, t.userText(TextNo(7505)), t.userText(TextNo(7345)));
        return;
    }
    set(1, t.userText(TextNo(1820)), "kWh");
    set(2, t.userText(TextNo(5398)), t.currencyName());
    set(3, t.userText(TextNo(5405)), t.userText(TextNo(5329)));
    set(4, t.userText(TypeNr == 0 ? TextNo(5472) : TextNo(7503)), "-");
    set(5, t.userText(TextNo(5506)), "kWh/" + sort);
    set(6, t.userText(TextNo(7502)), t.currencyName() + "/" + sort);
    PreTextNr = 6;
}

// TypeNr only decides whether there is an answer; types 0, 1 and 2 read the same six fields. An
// empty result means no such parameter, which differs from a stored 0.
std::optional<float> PrimärEnergiUnits::ValueOf(int Index) const {
    if (TypeNr < 0 || TypeNr > 2)
        return std::nullopt;
    switch (Index) {
    case 1:
        return LimitedPower;
    case 2:
        return CapitalCost;
    case 3:
        return LifeTime;
    case 4:
        return Efficiency;
    case 5:
        return Energy;
    case 6:
        return price_.Value(0);
    default:
        return std::nullopt;
    }
}

void PrimärEnergiUnits::ValueOf(int Index, double Indata) {
    // Mirrors the getter's limits, but an unknown index or type is ignored silently instead of
    // being reported.
    if (TypeNr < 0 || TypeNr > 2 || Index < 1 || Index > 6)
        return;
    const float v = vb::toSingle(Indata);
    switch (Index) {
    case 1:
        LimitedPower = v;
        break;
    case 2:
        CapitalCost = v;
        break;
    case 3:
        LifeTime = v;
        break;
    case 4:
        Efficiency = v;
        break;
    case 5:
        Energy = v;
        break;
    case 6:
        price_.Value(0, v);
        break;
    }
}

void PrimärEnergiUnits::ValueOf(int Index, const std::string &Indata, const NumberFormat &format) {
    // Tested before the text is parsed, so unreadable text for an index that does not exist is
    // ignored and raises no TypeMismatch.
    if (TypeNr < 0 || TypeNr > 2 || Index < 1 || Index > 6)
        return;
    auto v = readLocaleNumber(Indata, format);
    if (!v)
        throw TypeMismatch();
    ValueOf(Index, *v);
}

namespace {

// Where ReadKeyValue finds key, searching from position to ReadMax and then from 1 to position.
int findKeyLine(const vb::OffsetArray<std::string, 0, 800> &lines, int readMax, int position,
                const std::string &key) {
    // Caps the search at the buffer's last index, even when ReadMax is larger.
    const int last = std::min(readMax, 800);
    // Only the start of the line is compared, so key "Min" also accepts a line beginning
    // "MinPower". The range test lets a negative position pass without touching the array.
    auto matches = [&](int i) { return i >= 0 && i <= 800 && lines[i].compare(0, key.size(), key) == 0; };
    for (int i = position; i <= last; ++i)
        if (matches(i))
            return i;
    for (int i = 1; i <= position && i <= 800; ++i)
        if (matches(i))
            return i;
    return -1;
}

std::string afterKey(const std::string &line, const std::string &key) {
    // Skips one separator of any kind after the key: "Name=Boiler" with key "Name" starts at 5 and
    // gives "Boiler". "Name=" or a bare "Name" gives an empty string.
    const size_t from = key.size() + 1;
    return from < line.size() ? line.substr(from) : std::string();
}

} // namespace

void PrimärEnergiUnits::ReadKeyValue(std::int16_t &position, const std::string &key,
                                     std::string &value) const {
    const int i = findKeyLine(ReadM_, ReadMax, position, key);
    if (i < 0) {
        value.assign(1, '0');
        position = 1;
        return;
    }
    value = afterKey(ReadM_[i], key);
    // Points at the line after the hit, so the next key is looked for there first.
    position = static_cast<std::int16_t>(i + 1);
}

void PrimärEnergiUnits::ReadKeyValue(std::int16_t &position, const std::string &key, double &value) const {
    const int i = findKeyLine(ReadM_, ReadMax, position, key);
    if (i < 0) {
        value = 0.0;
        position = 1;
        return;
    }
    std::string text = afterKey(ReadM_[i], key);
    // A comma counts as the decimal sign only when the text has no point: "3,5" becomes "3.5",
    // while "1.234,5" is passed on unchanged.
    if (text.find(',') != std::string::npos && text.find('.') == std::string::npos)
        for (char &c : text)
            if (c == ',')
                c = '.';
    value = vb::Val(text);
    position = static_cast<std::int16_t>(i + 1);
}

void PrimärEnergiUnits::CopyOf(const PrimärEnergiUnits *invalue) {
    if (!invalue || invalue == this)
        return;
    const PrimärEnergiUnits &src = *invalue;
    // Checked before anything changes, so a damaged source leaves this unit as it was.
    if (src.NrOfOptions > 50 || src.NrOfCOP > 50 || src.NrOfSysTemp > 50)
        throw vb::SubscriptOutOfRange();

    // What a copy does not take: the values the unit record does not store and the run's working tables.
    // The parameter tables are copied up to the copied counts only.
    const auto notTaken = [](PrimärEnergiUnits &u) {
        return std::tie(u.DeTemp, u.LimitedPowerSource, u.SolarCirkPumpCap, u.SolarCirkPumpEff, u.MinCOP,
                        u.mPicW, u.PicWc, u.IntegradPower, u.IntegradCool, u.LimetedSourcePowerValue,
                        u.HeatCircTempMaxCOPRes, u.HeatCircTempMinCOPRes, u.LimitedPowerTemp, u.MaxTempHP,
                        u.DeadTime, u.OptionData_, u.COPData_, u.SysTempData_, u.DoByKind_, u.DispatchFlags_,
                        u.UseTime_, u.DayPower_, u.TempER_, u.ExtraTabA_, u.ExtraTabB_, u.ExtraTabC_,
                        u.ExtraRowA_, u.ExtraRowB_, u.ExtraRowC_, u.PowerMax_, u.ExtraFlags_,
                        u.StorageTankVolume_, u.DtSet_);
    };
    // make_tuple stores copies of the values, whereas notTaken yields references. The copies are
    // what survives the whole-object assignment below, which overwrites every field, the drawing
    // surface pointer included.
    const auto kept = std::apply([](const auto &...v) { return std::make_tuple(v...); }, notTaken(*this));
    PriceAdvanced ownPrice = price_;
    PrimEnergyDataFuel ownFuel = fuel_;

    *this = src;

    notTaken(*this) = kept;
    // The restore has just put this unit's own table back, so only the counted part is taken. With
    // NrOfOptions 2, entries -3 to 2 come from the source and 3 to 50 stay as they were here.
    for (int i = -3; i <= src.NrOfOptions; ++i)
        OptionData_[i] = src.OptionData_[i];
    for (int i = -3; i <= src.NrOfCOP; ++i)
        COPData_[i] = src.COPData_[i];
    for (int i = -3; i <= src.NrOfSysTemp; ++i)
        SysTempData_[i] = src.SysTempData_[i];
    // The unit keeps its own price and fuel and takes their values.
    price_ = std::move(ownPrice);
    price_.CopyOf(src.price_);
    fuel_ = std::move(ownFuel);
    fuel_.CopyOf(src.fuel_);
}

void PrimärEnergiUnits::SetStandardValues(const PrimEnergyData &Databas, int HeaterNr,
                                          const HeatSupplyServices &services) {
    auto H = [&]() -> const PrimEnergyDataUnitBlockUnit & { return Databas.Heaters().Unit(HeaterNr); };
    // A parameter that the set lacks leaves the field as it was, after the library's message.
    auto readInto = [&services](const PrimEnergyDataUnitBlockUnit &item, const char *name, float &field) {
        std::string message;
        if (auto v = item.ReadParam(name, &message))
            field = *v;
        else
            services.notice(message);
    };

    // The heater's choice number is held in TypeNr only long enough to reach Heater_TypeNr; the
    // last line of this method replaces TypeNr with the menu number.
    TypeNr = H().HeatersChoise();
    Heater_TypeNr = TypeNr;

    COPMenyNr = vb::CInt(H().HeatersCOP());
    // COP sets 3, 4 and 6 carry the heat-pump corners and limits, 5 and 7 the solar data. Any
    // other number reads neither group, so values from an earlier heater remain.
    if (COPMenyNr == 3 || COPMenyNr == 4 || COPMenyNr == 6) {
        const auto &C = Databas.COPs().Unit(COPMenyNr);
        readInto(C, "BrineLowLimit", BrineLowLimit);
        readInto(C, "BrineHighLimit", BrineHighLimit);
        readInto(C, "HeatCircLowLimit", HeatCircLowLimit);
        readInto(C, "HeatCircHighLimit", HeatCircHighLimit);
        readInto(C, "BrineLow", BrineLow);
        readInto(C, "BrineHigh", BrineHigh);
        readInto(C, "HeatCircLow", HeatCircLow);
        readInto(C, "HeatCircHigh", HeatCircHigh);
        readInto(C, "COPBrineHighHeatCircHigh", COPBrineHighHeatCircHigh);
        readInto(C, "COPBrineLowHeatCircHigh", COPBrineLowHeatCircHigh);
        readInto(C, "COPBrineHighHeatCircLow", COPBrineHighHeatCircLow);
        readInto(C, "COPBrineLowHeatCircLow", COPBrineLowHeatCircLow);
        readInto(C, "UMinDt", UMinDt);
        // readInto needs a float field and NoLoEff is an integer, so the value goes through a
        // local. It starts from the present value, which a missing parameter therefore preserves.
        float noLoEff = NoLoEff;
        readInto(C, "NoLoEff", noLoEff);
        NoLoEff = vb::CInt(noLoEff);
    } else if (COPMenyNr == 5 || COPMenyNr == 7) {
        const auto &C = Databas.COPs().Unit(COPMenyNr);
        readInto(C, "SolarCirkPumpCap", SolarCirkPumpCap);
        readInto(C, "SolarCirkPumpEff", SolarCirkPumpEff);
        readInto(C, "SolarEfficiencyDiffuse", SolarEfficiencyDiffuse);
        readInto(C, "SolarEfficiencyDirect", SolarEfficiencyDirect);
        readInto(C, "SolarMediaTemp", SolarMediaTemp);
        readInto(C, "SolarUValue", SolarUValue);
        readInto(C, "SolarMediaMass", SolarMediaMass);
        readInto(C, "SolarOptimation", SolarOptimation);
        SolarArea = 10.0f;
        SolarDirection = 10;
        SolarInClin = 45;
        SolarModes = 0;
        // Only a starting value: a system-temperature set from 1 to 7 that has OutdoorTempMin
        // replaces it below, so this block must come first.
        OutdoorTempMin = -20.0f;
    }

    SysTempMenyNr = vb::CInt(H().HeatersSysTemp());
    // Higher set numbers read more: 1 gives only the outdoor maximum and minimum, 2 adds the high
    // and low points and the circuit temperatures, and 3 to 7 add the brine temperatures.
    if (SysTempMenyNr >= 1 && SysTempMenyNr <= 7) {
        const auto &S = Databas.SysTemps().Unit(SysTempMenyNr);
        readInto(S, "OutdoorTempMax", OutdoorTempMax);
        if (SysTempMenyNr >= 2) {
            readInto(S, "OutdoorTempHigh", OutdoorTempHigh);
            readInto(S, "OutdoorTempLow", OutdoorTempLow);
        }
        readInto(S, "OutdoorTempMin", OutdoorTempMin);
        if (SysTempMenyNr >= 3) {
            readInto(S, "SysTempBrineLow", SysTempBrineLow);
            readInto(S, "SysTempBrineHigh", SysTempBrineHigh);
        }
        if (SysTempMenyNr >= 2) {
            // One value carries from one name to the next, so a missing name repeats the value before it.
            float circ = 0.0f;
            // The carried value starts at 0 and is not reset between the two loops. If the low
            // values are 35, 40 and a missing third, the third becomes 40, and a missing first
            // high value becomes 40 too.
            const char *low[3] = {"SysTempHeatCircLow_1", "SysTempHeatCircLow_2", "SysTempHeatCircLow_3"};
            const char *high[3] = {"SysTempHeatCircHigh_1", "SysTempHeatCircHigh_2", "SysTempHeatCircHigh_3"};
            for (int k = 1; k <= 3; ++k) {
                readInto(S, low[k - 1], circ);
                SysTempHeatCircLow_[k] = circ;
            }
            for (int k = 1; k <= 3; ++k) {
                readInto(S, high[k - 1], circ);
                SysTempHeatCircHigh_[k] = circ;
            }
        }
    }

    DoEl = H().DoEl;
    DoWater = H().DoWater;
    DoVent = H().DoVent;
    DoRad = H().DoRad;

    FuelsMenyNr = Databas.Fuels().Unit(H().HeatersFuelNr()).FuelsMenyNr();
    Name = H().Name;
    FuelNr = H().HeatersFuelNr();
    const auto &F = Databas.Fuels().Unit(FuelNr);
    // Fields are written one by one into the unit's own fuel object. The library's energy content
    // and price go to Energy and price_ instead, where ValueOf finds them as parameters 5 and 6.
    fuel_.nr = FuelNr;
    fuel_.Name = F.Name;
    fuel_.NameShort = F.FuelsShortName();
    fuel_.Co2 = F.FuelsCO2();
    SortNr = F.FuelsSortNr();
    sort = Databas.Sorts().Unit(SortNr).Name;
    Energy = F.FuelsEnergy();
    price_.Value(0, F.FuelsPrice());
    Efficiency = H().HeatersEfficiency();
    Limited = vb::CInt(H().HeatersLimited());
    LimitedPower = H().HeatersPower();
    LimitedPowerType = 1;
    LimitedPowerTypeData = 3.0f;
    TypeNr = H().HeatersMenyNr();
}

} // namespace qel::heat
