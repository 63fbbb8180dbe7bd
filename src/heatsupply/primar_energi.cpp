// The heat-supply system: its unit list, the texts of its heater numbers, and its energy accounts.
#include "heatsupply/primar_energi.h"

#include "heatsupply/heat_services.h"
#include "heatsupply/prim_energy_data.h"

#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qel::heat {

// Keeps a priority list of heat-producing units and books, per unit, the energy offered to it,
// produced and consumed. A run starts with ClearEnergy; AddEnergy then takes one temperature class
// at a time, passes the remaining need from unit to unit and books through addPerIndex; SumEnergy
// finally lets solar hot-water surplus replace the heat of later units. Year sums are kept current
// at each addition, while month sums are marked pending and formed by formMonthSums before the
// month accounts are read or written from outside. SumEnergy changes the year accounts alone, so
// EnergyMonth_CAL scales the months to the year when they are read.
Primärenergi::Primärenergi(const PrimärEnergiUnits *stdUnit) : Primärenergi(HeatSupplyServices{}, stdUnit) {}

Primärenergi::Primärenergi(const HeatSupplyServices &services, const PrimärEnergiUnits *stdUnit)
    : services_(services) {
    // Entry 1 is filled although UnitNr is still 0, so a unit exists there before the list has
    // been given a length.
    UnitTable_[1] = NewUnit();
    UnitTable_[1]->CopyOf(stdUnit);
    resetCurves();
}

PrimärEnergiUnits *Primärenergi::Unit(int Index) {
    // Entry 0 passes the check too. The returned pointer stays owned by the table and dies when
    // the entry is reset or replaced.
    if (Index < 0 || Index > kMaxUnits)
        throw vb::SubscriptOutOfRange();
    return UnitTable_[static_cast<size_t>(Index)].get();
}

const PrimärEnergiUnits *Primärenergi::Unit(int Index) const {
    // Casting const away holds because the non-const overload does nothing but check the index and
    // read the table; it must stay that way.
    return const_cast<Primärenergi *>(this)->Unit(Index);
}

void Primärenergi::Unit(int Index, std::unique_ptr<PrimärEnergiUnits> unit) {
    if (Index < 0 || Index > kMaxUnits)
        throw vb::SubscriptOutOfRange();
    // The unit that was in the entry is destroyed here, so pointers obtained earlier from
    // Unit(Index) become invalid. UnitNr does not follow; filling an entry beyond it does not
    // lengthen the list.
    UnitTable_[static_cast<size_t>(Index)] = std::move(unit);
}

std::unique_ptr<PrimärEnergiUnits> Primärenergi::NewUnit() const {
    return std::make_unique<PrimärEnergiUnits>(services_.texts());
}

// ---- Texts -------------------------------------------------------------------------------------------

namespace {

// The table must have 16 entries, for indices 0 to 15. Other numbers give a visible marker instead
// of an error: index 20 with the prefix "<GetHeatSystemText:" becomes "<GetHeatSystemText:20>".
std::string fromTable(const char *const *table, int Index, const char *prefix) {
    if (Index == -1)
        return "15";
    if (Index >= 0 && Index <= 15)
        return table[Index];
    return std::string(prefix) + std::to_string(Index) + ">";
}

// A solar collector that serves hot water only: its summer surplus is balanced over the year.
bool servesHotWaterOnly(const PrimärEnergiUnits &u) {
    return u.SolarOptimation == 1.0f && u.Heater_TypeNr == 3;
}

// An account by its step: the stored energies of steps 1 to 3, and their cost (4) at the unit's price.
template <class Stored> float accountValue(const PrimärEnergiUnits *unit, int step, Stored stored) {
    // The reader is called with steps 1 to 3 alone, so an unaccepted step gives kInvalid without
    // touching a table. Cost is derived on each reading and follows the unit's present price: 1000
    // consumed at price 1.5 gives 1500. An empty entry counts as price 0.
    switch (step) {
    case 1:
    case 2:
    case 3:
        return stored(step);
    case 4:
        return (unit ? unit->Price().Value(0) : 0.0f) * stored(3);
    default:
        return Primärenergi::kInvalid;
    }
}

} // namespace

std::string Primärenergi::GetHeatSystemText(int Index) {
    static const char *const t[16] = {"Bergvärmepump", "Elpanna",   "Fjärrvärme",   "Flispanna",
                                      "Luftvärmepump", "Oljepanna", "Pelletspanna", "Solceller",
                                      "Solfångare",    "Vedpanna",  "Pelletspanna", "Flispanna",
                                      "Solfångare",    "Vedpanna",  "Vindkraft",    "Egen typ"};
    return fromTable(t, Index, "<GetHeatSystemText:");
}

// Numbers its heaters differently from GetHeatSystemText: index 2 is "Elpanna" here and
// "Fjärrvärme" there. An index must therefore go to the table whose numbering it came from.
std::string Primärenergi::GetHeatSystemTextX(int Index) {
    static const char *const t[16] = {"Egen typ",
                                      "Bergvärmepump",
                                      "Elpanna",
                                      "Fjärrvärme",
                                      "Flispanna",
                                      "Gaspanna",
                                      "Uteluftvärmepump",
                                      "Oljepanna",
                                      "Pelletspanna",
                                      "Solcellsdriven-elpanna",
                                      "Solfångare",
                                      "Vedpanna",
                                      "Frånluftsvärmepump",
                                      "Luftluftsvärmepump",
                                      "-",
                                      "-"};
    return fromTable(t, Index, "<GetHeatSystemText:");
}

// The entries line up with GetHeatSystemText, not with GetHeatSystemTextX: index 3 is "Flispanna"
// there and has "m³/MWh" here.
std::string Primärenergi::GetHeatSystemSortText(int Index) {
    static const char *const t[16] = {"kWh/kWh", "kWh/kWh", "kWh/kWh", "m³/MWh",  "kWh/kWh", "m³/MWh",
                                      "m³/MWh",  "kWh/kWh", "kWh/kWh", "m³/MWh",  "m³/MWh",  "m³/MWh",
                                      "kWh/kWh", "m³/MWh",  "kWh/kWh", "Egen typ"};
    return fromTable(t, Index, "<GetHeatSystemSortText:");
}

// ---- List operations ---------------------------------------------------------------------------------

std::int16_t Primärenergi::CheckAndSetDim_Units(int NewDim) {
    if (NewDim == UnitNr)
        return 0;
    if (NewDim > kMaxUnits)
        throw vb::SubscriptOutOfRange();
    for (int i = UnitNr + 1; i <= NewDim; ++i)
        if (i >= 1)
            UnitTable_[static_cast<size_t>(i)] = NewUnit();
    for (int i = NewDim + 1; i <= UnitNr; ++i)
        if (i >= 1 && i <= kMaxUnits)
            UnitTable_[static_cast<size_t>(i)].reset();
    return 1;
}

// The bound is NrOfUnits, not UnitNr, and a number outside it is ignored without an error. The
// unit objects keep their addresses, but the accounts are indexed by entry and do not move with
// them.
void Primärenergi::SwitchUnit(int UnitNr1, int UnitNr2) {
    const int last = NrOfUnits < kMaxUnits ? NrOfUnits : kMaxUnits;
    if (UnitNr1 < 1 || UnitNr1 > last || UnitNr2 < 1 || UnitNr2 > last || UnitNr1 == UnitNr2)
        return;
    std::swap(UnitTable_[static_cast<size_t>(UnitNr1)], UnitTable_[static_cast<size_t>(UnitNr2)]);
}

std::int16_t Primärenergi::Additem() {
    // Checked before the count is raised, so a full list throws and stays as it was.
    if (UnitNr >= kMaxUnits || UnitNr < 0)
        throw vb::SubscriptOutOfRange();
    ++UnitNr;
    auto unit = NewUnit();
    unit->Name = "new system nr " + std::to_string(UnitNr);
    UnitTable_[static_cast<size_t>(UnitNr)] = std::move(unit);
    return 1;
}

std::int16_t Primärenergi::SubItem(int) {
    if (UnitNr > 0)
        --UnitNr;
    return 1;
}

void Primärenergi::Clear(const PrimEnergyData &library) {
    SufficientFlag_ = 0;
    MaxType = 9;
    // Must run before UnitNr is set to 1, since the old length tells which entries to empty.
    for (int i = 2; i <= UnitNr && i <= kMaxUnits; ++i)
        UnitTable_[static_cast<size_t>(i)].reset();
    UnitNr = 1;
    NrOfUnits = 1;
    // A new project starts from the library's standard unit: nothing of the previous project's first unit
    // (its priorities, work mode, COP data) carries over.
    auto unit = std::make_unique<PrimärEnergiUnits>(library.StdUnit());
    const std::int16_t standard = library.Heaters().StandardNr;
    unit->Heater_Nr = standard;
    unit->SetStandardValues(library, standard, services_);
    // Set after SetStandardValues, so the library's name for the heater is the one that remains.
    unit->Name = library.Heaters().Unit(standard).HeatersName();
    UnitTable_[1] = std::move(unit);
    resetCurves();
}

// Copies settings, units and curves; the energy accounts and NrOfUnits are left alone, and
// SetEnergy is the way to take over accounts.
void Primärenergi::CopyOf(const Primärenergi &invalue) {
    // Without this return a self-copy would destroy its own units from entry 2 on before reading
    // them.
    if (&invalue == this)
        return;
    // Tested before the first assignment, so a source with too long a list leaves this system
    // unchanged.
    if (invalue.UnitNr > kMaxUnits)
        throw vb::SubscriptOutOfRange();
    Advanced = invalue.Advanced;
    MaxType = invalue.MaxType;
    SamePrimEnergi = invalue.SamePrimEnergi;
    for (int i = 2; i <= UnitNr && i <= kMaxUnits; ++i)
        UnitTable_[static_cast<size_t>(i)].reset();
    UnitNr = invalue.UnitNr;
    for (int i = 1; i <= UnitNr; ++i) {
        auto &own = UnitTable_[static_cast<size_t>(i)];
        // Entry 1 was not emptied above, so an existing unit there is overwritten in place and
        // pointers to it stay valid. The entries emptied above get new units.
        if (!own)
            own = NewUnit();
        const PrimärEnergiUnits *source = invalue.UnitTable_[static_cast<size_t>(i)].get();
        if (!source) {
            // The source stays as it is; this system gets a new unit in that place.
            services_.notice("Unit nr " + std::to_string(i) + " do not exist!");
            const PrimärEnergiUnits fresh(services_.texts());
            own->CopyOf(&fresh);
        } else {
            own->CopyOf(source);
        }
    }
    FrRadCurvTable_ = invalue.FrRadCurvTable_;
    FrRadCurvReturShow = invalue.FrRadCurvReturShow;
    FrRadCurvLowConst = invalue.FrRadCurvLowConst;
    FrRadCurvHighConst = invalue.FrRadCurvHighConst;
    FrRadCurvFrBryt = invalue.FrRadCurvFrBryt;
    FrVentCurvTable_ = invalue.FrVentCurvTable_;
    FrVentCurvReturShow = invalue.FrVentCurvReturShow;
    FrVentCurvLowConst = invalue.FrVentCurvLowConst;
    FrVentCurvHighConst = invalue.FrVentCurvHighConst;
    FrVentCurvFrBryt = invalue.FrVentCurvFrBryt;
    FrMode = invalue.FrMode;
    FrWaterFram = invalue.FrWaterFram;
    FrWaterTemp = invalue.FrWaterTemp;
    FrWaterRetur = invalue.FrWaterRetur;
}

// ---- Accounts ----------------------------------------------------------------------------------------

float Primärenergi::Energy(int Period, int EType, int StepInEnergyCalc, int Unit) const {
    // The step is passed as 0 on purpose: the check covers the other indices, while an unknown
    // step is answered with kInvalid further down instead of an exception.
    if (!EnergyYearTable_.contains(Period, EType, 0, Unit))
        throw vb::SubscriptOutOfRange();
    const PrimärEnergiUnits *unit = UnitTable_[static_cast<size_t>(Unit)].get();
    // The year's accounts also hold the CO2 (step 5) of step 3's energy.
    if (StepInEnergyCalc == 5)
        return (unit ? unit->FuelCO2 : 0.0f) * EnergyYearTable_(Period, EType, 3, Unit);
    return accountValue(unit, StepInEnergyCalc,
                        [&](int step) { return EnergyYearTable_(Period, EType, step, Unit); });
}

void Primärenergi::Energy(int Period, int EType, int StepInEnergyCalc, int Unit, float value) {
    EnergyYearTable_.at(Period, EType, StepInEnergyCalc, Unit) = value;
}

float Primärenergi::EnergyMonth(int Period, int EType, int StepInEnergyCalc, int Unit, int Month) const {
    if (!EnergyMonthTable_.contains(Period, EType, 0, Unit, Month))
        throw vb::SubscriptOutOfRange();
    // The rows for use 0 and day part 0 may be out of date until this call. Step 5 is not accepted
    // here and gives kInvalid; EnergyMonth_CAL handles it.
    formMonthSums();
    return accountValue(UnitTable_[static_cast<size_t>(Unit)].get(), StepInEnergyCalc,
                        [&](int step) { return EnergyMonthTable_(Period, EType, step, Unit, Month); });
}

void Primärenergi::EnergyMonth(int Period, int EType, int StepInEnergyCalc, int Unit, int Month,
                               float value) {
    // Pending sums are formed before the write. Formed afterwards, they could overwrite a sum that
    // the caller has just set.
    formMonthSums();
    EnergyMonthTable_.at(Period, EType, StepInEnergyCalc, Unit, Month) = value;
}

// Gives a month's value scaled so that the twelve months add up to the year account, which
// SumEnergy may have changed without touching the months. Cost and CO2 are taken from the scaled
// consumption of step 3.
float Primärenergi::EnergyMonth_CAL(int Period, int EType, int StepInEnergyCalc, int Unit, int Month) const {
    if (!EnergyMonthTable_.contains(Period, EType, 0, Unit, Month))
        throw vb::SubscriptOutOfRange();
    formMonthSums();
    int k;
    if (StepInEnergyCalc >= 1 && StepInEnergyCalc <= 3)
        k = StepInEnergyCalc;
    else if (StepInEnergyCalc == 4 || StepInEnergyCalc == 5)
        k = 3;
    else
        return kInvalid;
    float S = 0.0f;
    for (int m = 1; m <= 12; ++m)
        S += EnergyMonthTable_(Period, EType, k, Unit, m);
    const float Y = EnergyYearTable_(Period, EType, k, Unit);
    const float M = EnergyMonthTable_(Period, EType, k, Unit, Month);
    // With months summing to 900, a month of 90 and a year of 1000, the result is 90 / 900 * 1000
    // = 100. When the months sum to about zero there is no profile to scale, and the division
    // would fail, so the difference is spread evenly: a year of 1200 gives 100 a month.
    const float v = std::fabs(S) <= 1e-10f ? (Y - S) / 12.0f + M : M / S * Y;
    const PrimärEnergiUnits *unit = UnitTable_[static_cast<size_t>(Unit)].get();
    if (StepInEnergyCalc == 4)
        return v * (unit ? unit->Price().Value(0) : 0.0f);
    if (StepInEnergyCalc == 5)
        return v * (unit ? unit->FuelCO2 : 0.0f);
    return v;
}

// Must precede the first AddEnergy of a run, since the accounts are added to and never restarted
// there. It also fills empty entries within the list with new units, and takes the CO2 of
// electricity as 0 when the library or its value is absent.
void Primärenergi::ClearEnergy(HeatRun &run, const PrimEnergyData *library) {
    run.problems.clear();
    run.electricityCO2 = library ? library->fuelCO2(kElectricityFuel).value_or(0.0f) : 0.0f;
    for (int i = 1; i <= UnitNr && i <= kMaxUnits; ++i) {
        auto &entry = UnitTable_[static_cast<size_t>(i)];
        if (!entry)
            entry = NewUnit();
        PrimärEnergiUnits &u = *entry;
        u.AcumulatedEnergy = 0.0f;
        SolarShortfall_[static_cast<size_t>(i)] = 0.0f;
        // The rows are zeroed below, sums included, so nothing is left to form.
        // AnyPendingMonthSums_ may stay set, which costs one pass that finds no bits.
        for (auto &pending : PendingMonthSums_)
            pending[i] = 0;
        for (int p = 0; p <= 2; ++p)
            for (int e = 0; e <= 3; ++e) {
                ToMuchTable_(p, e, i) = 0.0f;
                for (int k = 0; k <= 3; ++k) {
                    EnergyYearTable_(p, e, k, i) = 0.0f;
                    for (int m = 0; m <= 12; ++m)
                        EnergyMonthTable_(p, e, k, i, m) = 0.0f;
                }
            }
        u.PowerMaxZero();
        if (u.Heater_TypeNr == 2) {
            if (u.LimitedPowerType == 0)
                u.LimitedPowerTemp = u.LimitedPower;
            else if (u.LimitedPowerType == 1)
                u.LimitedPowerTemp = static_cast<float>(u.LimitedPower / (u.LimitedPowerTypeData + 1e-12));
            else
                u.LimitedPowerTemp = 0.0f;
        }
        u.Right();
    }
    SufficientFlag_ = -1;
}

namespace {

// Rows of months 1..12 of distinct rows of the accounts.
void addMonths(float *__restrict row, const float *__restrict W, const float *__restrict share, float power) {
    // Energy is power times hours times share: 5 kW, 100 h and a share of 0.25 add 125 kWh. The
    // pointers start at month 0, which is left untouched.
    for (int m = 1; m <= 12; ++m)
        row[m] += power * W[m] * share[m];
}

// Four months a step, each added in the same order as one by one.
void sumMonths(float *__restrict sum, const float *__restrict a, const float *__restrict b) {
#if defined(__SSE2__)
    // The steps start at months 1, 5 and 9 and cover exactly 1 to 12. The rows are addressed from
    // month 1, so the unaligned load and store are needed.
    for (int m = 1; m <= 12; m += 4)
        _mm_storeu_ps(sum + m, _mm_add_ps(_mm_loadu_ps(a + m), _mm_loadu_ps(b + m)));
#else
    for (int m = 1; m <= 12; ++m)
        sum[m] = a[m] + b[m];
#endif
}

void sumMonths(float *__restrict sum, const float *__restrict a, const float *__restrict b,
               const float *__restrict c) {
#if defined(__SSE2__)
    // Adds a and b first and then c, as the plain loop does. A rounded float sum depends on that
    // order.
    for (int m = 1; m <= 12; m += 4)
        _mm_storeu_ps(sum + m,
                      _mm_add_ps(_mm_add_ps(_mm_loadu_ps(a + m), _mm_loadu_ps(b + m)), _mm_loadu_ps(c + m)));
#else
    for (int m = 1; m <= 12; ++m)
        sum[m] = a[m] + b[m] + c[m];
#endif
}

} // namespace

// Without monthly periods each month gets the hours in Time, and its share cuts them down: 100 h
// and 0.25 count as 25 h. With them, the class's hours are multiplied by the month's factor. Month
// 0 and day part 0 of the result are left unset and must not be read.
Primärenergi::MonthWeights Primärenergi::monthWeightsOf(const HeatRunInputs &in, const float Time[3],
                                                        int ITemp) {
    MonthWeights w;
    // The limit lies just below 1 so that a factor that is 1 apart from rounding does not switch
    // to monthly periods.
    const bool monthlyPeriods = in.MonthRunFactor(0, 0) < 0.9999f && in.MonthRunMode[1] > 0;
    // x - x is 0 for a finite x and not a number otherwise.
    float notFinite = 0.0f;
    for (int m = 1; m <= 12; ++m) {
        w.share[m] = in.ClimateFileTable(m, ITemp);
        // A not-a-number sticks in the running sum, so one test after the loop covers every
        // weight. This relies on strict floating-point rules; a build that lets x - x be folded to
        // 0 would defeat it.
        notFinite += w.share[m] - w.share[m];
        for (int p = 1; p <= 2; ++p) {
            w.W[p][m] = monthlyPeriods ? in.MonthClassHours(p, ITemp) * in.MonthRunFactor(0, m) : Time[p];
            notFinite += w.W[p][m] - w.W[p][m];
        }
    }
    w.finite = notFinite == 0.0f;
    return w;
}

void Primärenergi::AddEnergyPerIndex(const HeatRunInputs &in, int u, int k, const PowerTable &POwer,
                                     const float Time[3], int ITemp) {
    // addPerIndex indexes the tables without a range check of its own, so outside callers are
    // checked here. AddEnergy checks its class index once and forms the weights once for all its
    // units.
    if (k < 0 || k > 3 || u < 0 || u > kMaxUnits || ITemp < -100 || ITemp > 100)
        throw vb::SubscriptOutOfRange();
    addPerIndex(u, k, POwer, Time, monthWeightsOf(in, Time, ITemp));
}

void Primärenergi::addPerIndex(int u, int k, const PowerTable &POwer, const float Time[3],
                               const MonthWeights &w) {
    // Read once: for all the compiler knows, a store into the accounts could change them.
    const float day = Time[1], night = Time[2];
    float power[3][4];
    for (int p = 1; p <= 2; ++p)
        for (int e = 1; e <= 3; ++e)
            power[p][e] = POwer(p, e);
    // Day and night grow, while the whole day is assigned anew from them. For example, 3 kW over
    // 10 day hours and 2 kW over 14 night hours give 30 + 28 = 58 kWh.
    for (int e = 1; e <= 3; ++e) {
        EnergyYearTable_(1, e, k, u) += power[1][e] * day;
        EnergyYearTable_(2, e, k, u) += power[2][e] * night;
        EnergyYearTable_(0, e, k, u) = EnergyYearTable_(1, e, k, u) + EnergyYearTable_(2, e, k, u);
    }
    // Runs after the loop above because it reads all three uses; the total in the line after it in
    // turn needs both results.
    for (int p = 1; p <= 2; ++p)
        EnergyYearTable_(p, 0, k, u) =
            EnergyYearTable_(p, 1, k, u) + EnergyYearTable_(p, 2, k, u) + EnergyYearTable_(p, 3, k, u);
    EnergyYearTable_(0, 0, k, u) = EnergyYearTable_(1, 0, k, u) + EnergyYearTable_(2, 0, k, u);

    // The month runs innermost, along the table's rows. A use and day part without power adds nothing:
    // with finite weights its products are zeros, which leave a sum of additions as it is. The sums of the
    // rows that grew wait for formMonthSums: formed from the last rows they equal what forming them after
    // every addition would leave, since only the additions change the rows meanwhile.
    auto &M = EnergyMonthTable_;
    std::uint8_t grown = 0;
    for (int e = 1; e <= 3; ++e)
        for (int p = 1; p <= 2; ++p) {
            // With a weight that is not finite, even zero power must go through, since 0 times
            // infinity is not a number and has to show in the account.
            if (power[p][e] != 0.0f || !w.finite) {
                addMonths(&M(p, e, k, u, 0), w.W[p], w.share, power[p][e]);
                // Use 2 in day part 1 sets bits 1 and 3, the value 10. The bits gather over calls
                // until the sums are formed.
                grown |= static_cast<std::uint8_t>(1u << (e - 1) | 1u << (2 + p));
            }
        }
    if (grown) {
        PendingMonthSums_[k][u] |= grown;
        AnyPendingMonthSums_ = true;
    }
}

void Primärenergi::formMonthSums(int k, int u) const {
    std::uint8_t &pending = PendingMonthSums_[k][u];
    if (!pending)
        return;
    auto &M = EnergyMonthTable_;
    // The whole-day rows come first because the sum over all uses for day part 0 below reads them.
    // With pending bits 10, this loop forms use 2, and the next forms day parts 0 and 1 but leaves
    // 2 alone.
    for (int e = 1; e <= 3; ++e)
        if (pending & 1u << (e - 1))
            sumMonths(&M(0, e, k, u, 0), &M(1, e, k, u, 0), &M(2, e, k, u, 0));
    // Day part 0 grew with any use.
    for (int p = 0; p <= 2; ++p)
        if (p == 0 || pending & 1u << (2 + p))
            sumMonths(&M(p, 0, k, u, 0), &M(p, 1, k, u, 0), &M(p, 2, k, u, 0), &M(p, 3, k, u, 0));
    pending = 0;
}

// Const for its callers, yet it writes the mutable month table and marks. Two threads reading the
// month accounts of one system at once therefore need a lock around them. The flag reduces the
// usual call to a single test.
void Primärenergi::formMonthSums() const {
    if (!AnyPendingMonthSums_)
        return;
    for (int k = 0; k <= 3; ++k)
        for (int u = 0; u <= kMaxUnits; ++u)
            formMonthSums(k, u);
    AnyPendingMonthSums_ = false;
}

void Primärenergi::AddEnergy(HeatRun &run, PowerTable &Powerneed, int FTempI, float &Rest, float MFAC) {
    if (FTempI < -100 || FTempI > 100)
        throw vb::SubscriptOutOfRange();
    const int T = FTempI;
    // The hours of the class for day and night, scaled by MFAC. Index 0 is a filler so that the
    // day part can be used as the index.
    const float Time[3] = {0.0f, run.in.TempClassEnergy(1, T) * MFAC, run.in.TempClassEnergy(2, T) * MFAC};
    SolarcellTable_[1] = 0.0f;
    PowerTable PowerProd, PowerCons;
    const PowerTable none;
    // The month weights are the class's, the same for every unit and account.
    const MonthWeights weights = monthWeightsOf(run.in, Time, T);
    for (int i = 1; i <= UnitNr && i <= kMaxUnits; ++i) {
        PrimärEnergiUnits *unit = UnitTable_[static_cast<size_t>(i)].get();
        if (!unit || unit->Use == 0)
            continue;
        run.currentUnit = static_cast<std::int16_t>(i);
        const bool solarCells = unit->Heater_Nr == kSolarCellHeater;
        if (solarCells) {
            if (!run.in.solar)
                run.problems.note(run.problems.noSunData, run.currentUnit, static_cast<std::int16_t>(T));
            SolarcellTable_[1] += unit->SolarProdFast(T, run);
        } else {
            // Booked before CalcForTemp, which lowers Powerneed by what the unit covers.
            // Afterwards the need offered to this unit would be lost.
            addPerIndex(i, 1, Powerneed, Time, weights);
            // A collector's surplus comes as a daily mean power; over the hours of the class it is energy,
            // which is what the accounts it later replaces hold.
            float surplus = 0.0f;
            unit->CalcForTemp(run, T, Powerneed, PowerProd, PowerCons, surplus);
            // A surplus of 2 kW in a class of 10 day and 14 night hours is booked as 48 kWh.
            ToMuchTable_(0, 3, i) += surplus * (Time[1] + Time[2]);
            // Powerneed now holds what the collector left uncovered. SumEnergy sets this against
            // the surplus gathered over all classes.
            if (servesHotWaterOnly(*unit))
                SolarShortfall_[static_cast<size_t>(i)] +=
                    Powerneed(1, 3) * Time[1] + Powerneed(2, 3) * Time[2];
            if (i > run.out.UnitPowerRows)
                run.out.UnitPowerRows = i;
            // Twelve columns per unit: 0 to 2 day production, 3 to 5 day consumption, 6 to 8 night
            // production and 9 to 11 night consumption, each in the order of uses 1 to 3.
            for (int k = 1; k <= 3; ++k) {
                run.out.UnitPowerByClass(i, k - 1, T) = PowerProd(1, k);
                run.out.UnitPowerByClass(i, k + 2, T) = PowerCons(1, k);
                run.out.UnitPowerByClass(i, k + 5, T) = PowerProd(2, k);
                run.out.UnitPowerByClass(i, k + 8, T) = PowerCons(2, k);
            }
        }
        // Solar cells deliver electricity, not heat: no heat produced and nothing bought for them here.
        const PowerTable &prod = solarCells ? none : PowerProd;
        const PowerTable &cons = solarCells ? none : PowerCons;
        for (int p = 1; p <= 2; ++p)
            for (int e = 1; e <= 3; ++e) {
                run.out.UnitBalanceByClass(p, e, 0, i, T) = prod(p, e);
                run.out.UnitBalanceByClass(p, e, 1, i, T) = Powerneed(p, e);
                run.out.UnitBalanceByClass(p, e, 2, i, T) = cons(p, e);
                // Heat produced per energy consumed: 6 over 2 gives 3. The tiny term makes an idle
                // unit give 0 instead of dividing zero by zero.
                run.out.UnitBalanceByClass(p, e, 3, i, T) =
                    static_cast<float>(prod(p, e) / (cons(p, e) + 1e-20));
            }
        addPerIndex(i, 2, prod, Time, weights);
        addPerIndex(i, 3, cons, Time, weights);
        float left = 0.0f;
        for (int p = 1; p <= 2; ++p)
            for (int e = 1; e <= 3; ++e)
                left += Powerneed(p, e);
        // Once the need is covered, units further down the list are not asked and book nothing for
        // this class.
        if (left <= 0.0f)
            break;
    }
    // What no unit covered comes back, also when no unit is in use: demand never vanishes from a run.
    float left = 0.0f;
    // Summed again because the loop may have ended without reaching its own sum. Rest is written
    // in every case, and a sum that is negative or not a number comes back as 0.
    for (int p = 1; p <= 2; ++p)
        for (int e = 1; e <= 3; ++e)
            left += Powerneed(p, e);
    Rest = left > 0.0f ? left : 0.0f;
}

// Works on the year accounts after all classes have been added. It can run after each pass,
// because the shortfall and the surplus keep just the part not yet used.
void Primärenergi::SumEnergy() {
    auto &Y = EnergyYearTable_;
    for (int b = 1; b <= UnitNr && b <= kMaxUnits; ++b) {
        const PrimärEnergiUnits *unit = UnitTable_[static_cast<size_t>(b)].get();
        if (!unit || !servesHotWaterOnly(*unit))
            continue;
        float s = ToMuchTable_(0, 3, b);
        // Written as a negation so that a surplus that is not a number is skipped as well.
        if (!(s > 0.0f))
            continue;
        // The surplus stands in for the hot water the collector fell short of, as far as it goes: the
        // collector is credited with all hot water offered to it less the shortfall its surplus cannot cover,
        // so the later units, which lose the surplus below, and the collector never make more than the need.
        float &shortfall = SolarShortfall_[static_cast<size_t>(b)];
        // With 1000 kWh offered, a shortfall of 300 and a surplus of 200, 100 stays uncovered and
        // the collector is credited with 900. A later unit that made the 300 drops to 100, so
        // together they still make 1000.
        const float uncovered = shortfall > s ? shortfall - s : 0.0f;
        Y(0, 3, 2, b) = Y(0, 3, 1, b) - uncovered;
        shortfall = uncovered;
        Y(0, 3, 3, b) = 0.0f;
        for (int c = 1; c <= 3; ++c) {
            Y(1, 1, c, b) = 0.0f;
            Y(2, 1, c, b) = 0.0f;
            Y(1, 2, c, b) = 0.0f;
            Y(2, 2, c, b) = 0.0f;
            // The whole-day figure is split 10 to 14 between day and night: 900 becomes 375 and
            // 525. SumEnergySum rebuilds the whole day from these parts, so both must be set here.
            Y(1, 3, c, b) = Y(0, 3, c, b) * 10.0f / 24.0f;
            Y(2, 3, c, b) = Y(0, 3, c, b) * 14.0f / 24.0f;
        }
        // The surplus replaces hot water of the units after the collector, the last first.
        for (int g = UnitNr < kMaxUnits ? UnitNr : kMaxUnits; g >= b + 1 && s != 0.0f; --g) {
            const float h = Y(0, 3, 2, g);
            if (!(h > 0.0f))
                continue;
            // The unit made more than the surplus that is left, so it absorbs all of it, and s = 0
            // ends the loop.
            if (h > s) {
                for (int c = 1; c <= 3; ++c) {
                    Y(0, 3, c, g) -= s;
                    Y(1, 3, c, g) = Y(0, 3, c, g) * 10.0f / 24.0f;
                    Y(2, 3, c, g) = Y(0, 3, c, g) * 14.0f / 24.0f;
                }
                s = 0.0f;
            } else {
                // The unit's hot water is replaced entirely and the remainder moves to the unit
                // before it: with a surplus of 200 and 150 produced, 50 goes on.
                s -= h;
                for (int p = 0; p <= 2; ++p)
                    for (int c = 1; c <= 3; ++c)
                        Y(p, 3, c, g) = 0.0f;
            }
        }
        ToMuchTable_(0, 3, b) = s;
    }
    // The changes above leave the sums over all uses out of date, so they are formed again even if
    // no collector had a surplus.
    SumEnergySum();
}

void Primärenergi::SumEnergySum() {
    auto &Y = EnergyYearTable_;
    for (int u = 1; u <= UnitNr && u <= kMaxUnits; ++u)
        for (int c = 1; c <= 3; ++c) {
            // The sums over uses come first, since the whole-day loop below also reads use 0. Day
            // and night are the source here; a whole-day value changed without them would be
            // overwritten.
            for (int p = 1; p <= 2; ++p)
                Y(p, 0, c, u) = Y(p, 1, c, u) + Y(p, 2, c, u) + Y(p, 3, c, u);
            for (int e = 0; e <= 3; ++e)
                Y(0, e, c, u) = Y(1, e, c, u) + Y(2, e, c, u);
        }
}

void Primärenergi::Zero() {
    EnergyMonthTable_.fill(0.0f);
    // The marks are dropped because zeroed rows have zero sums. ToMuchTable_ and SolarShortfall_
    // are not part of this reset.
    for (auto &pending : PendingMonthSums_)
        for (auto &p : pending)
            p = 0;
    for (int p = 0; p <= 2; ++p)
        for (int e = 0; e <= 3; ++e)
            for (int k = 0; k <= 3; ++k)
                for (int u = 0; u <= kMaxUnits; ++u)
                    EnergyYearTable_(p, e, k, u) = 0.0f;
}

void Primärenergi::addAccounts(const Primärenergi &Indata, double factor) {
    // Sum rows are increased directly like the others, so they must be current before the
    // addition. Those of Indata are brought up to date by its EnergyMonth.
    formMonthSums();
    for (int p = 0; p <= 2; ++p)
        for (int e = 0; e <= 3; ++e)
            for (int k = 0; k <= 3; ++k)
                for (int u = 0; u <= kMaxUnits; ++u) {
                    float &y = EnergyYearTable_(p, e, k, u);
                    // Calculated in double and rounded once when stored: 100 plus 0.5 times 40
                    // gives 120.
                    y = static_cast<float>(y + factor * Indata.Energy(p, e, k, u));
                    for (int m = 0; m <= 12; ++m) {
                        float &v = EnergyMonthTable_(p, e, k, u, m);
                        v = static_cast<float>(v + factor * Indata.EnergyMonth(p, e, k, u, m));
                    }
                }
}

void Primärenergi::AddArea(const Primärenergi &Indata, double AreaMulti) {
    addAccounts(Indata, AreaMulti);
}

void Primärenergi::AddTime(const Primärenergi &Indata, double TimeMulti) {
    addAccounts(Indata, TimeMulti);
}

void Primärenergi::SetEnergy(const Primärenergi &Indata) {
    // Clears this system's pending marks first; otherwise the next reading would form sums again
    // over the ones taken from Indata.
    formMonthSums();
    for (int p = 0; p <= 2; ++p)
        for (int e = 0; e <= 3; ++e)
            for (int k = 0; k <= 3; ++k)
                for (int u = 0; u <= kMaxUnits; ++u) {
                    EnergyYearTable_(p, e, k, u) = Indata.Energy(p, e, k, u);
                    for (int m = 0; m <= 12; ++m)
                        EnergyMonthTable_(p, e, k, u, m) = Indata.EnergyMonth(p, e, k, u, m);
                }
}

} // namespace qel::heat
