/*
 * Tests a heat pump against a heat need in two ways: a static table of needs, COP and utilisation,
 * and a simulation of one day of on/off running. The table keeps its figures as texts in numbered
 * boxes, which later steps parse again, so boxes must be filled before the sums and ratios that
 * use them. curveInput() gathers the simulation's input from those boxes, TempIncrease() runs it,
 * and writeDynamicResult() puts the outcome into a second set of boxes.
 */
#include "heatsupply/production_pump_test.h"

#include "common/format_pattern.h"
#include "common/services.h"
#include "platform/vb.h"

#include <cmath>
#include <cstdio>

namespace qel::heat {

namespace {

constexpr double kWaterHeat = 4.18; // kJ per kg and K; a litre of water weighs a kilogram

float num(const std::string &text, const Services &services) {
    return vb::toSingle(NumValue(text, services));
}

std::string f3(double v) {
    return Format(v, "0.000");
}

} // namespace

// ---- TempIncrease ------------------------------------------------------------------------------------

TempIncreaseResult TempIncrease(const TempIncreaseInput &in, const TempIncreaseCallbacks &cb) {
    TempIncreaseResult result;
    if (in.powerNeed < 0.00001f)
        return result;
    const double heat = static_cast<double>(in.compressorPower) * in.cop; // kW while heat flows
    // The output must exceed the need, since at equality the water would never warm up: 3 kW at
    // COP 3 is too small for a need of 9 kW. The negated form also catches a NaN.
    if (!(heat > in.powerNeed)) {
        result.status = TempIncreaseStatus::TooSmallPump;
        return result;
    }
    // At least one litre is assumed, which keeps the later division away from zero. 100 litres
    // give 418 kJ/K.
    const double capacity = kWaterHeat * std::max(1.0f, in.volume); // kJ/K
    const double target = in.heatCarrierTemp;
    const double half = std::max(0.0f, in.dT) / 2.0;
    // Dead time is rounded up to whole steps, and a negative one counts as none.
    const int deadSteps = static_cast<int>(std::ceil(std::max(0.0f, in.deadTime) / kStepSeconds));

    // These values live outside the round loop, so a new round goes on from the temperature and
    // pump state that the last one ended with.
    double shift = 0.0;
    double T = target;
    bool on = false;
    int sinceStart = 0;
    std::vector<std::pair<float, float>> curve;
    curve.reserve(kStepsPerDay + 1);

    for (int round = 1; round <= kRoundLimit; ++round) {
        // Asked before a round begins, so a stop keeps the figures and curve of the last completed
        // round.
        if (cb.keepRunning && !cb.keepRunning()) {
            result.status = TempIncreaseStatus::Stopped;
            break;
        }
        // The shift moves both thresholds alike and leaves the width of the band unchanged. With a
        // target of 50, a dT of 4 and no shift, the pump starts at 48 and stops at 52.
        const double start = target - half + shift, stop = target + half + shift;
        double sum = 0.0, onSteps = 0.0, heatSteps = 0.0;
        int starts = 0;
        curve.clear();
        curve.emplace_back(0.0f, static_cast<float>(T));
        for (int step = 1; step <= kStepsPerDay; ++step) {
            // Only a change from off to on counts as a start; a pump still running from the round
            // before adds none.
            if (!on && T <= start) {
                on = true;
                sinceStart = 0;
                ++starts;
            } else if (on && T >= stop) {
                on = false;
            }
            // The need is drawn in every step, also during dead time, when the pump runs but gives
            // no heat yet. With 9 kW out and 5 kW needed, q goes from -5 to +4.
            double q = -in.powerNeed;
            if (on) {
                ++onSteps;
                if (sinceStart >= deadSteps) {
                    q += heat;
                    ++heatSteps;
                }
                ++sinceStart;
            }
            T += q * kStepSeconds / capacity;
            sum += T;
            curve.emplace_back(static_cast<float>(step * kStepSeconds / 3600.0), static_cast<float>(T));
        }
        const double mean = sum / kStepsPerDay;
        // Running time includes the dead steps, while energyOut counts only steps with heat, so
        // dead time lowers the resulting COP. 3 kW for 8 hours takes 24 kWh; at COP 3 with a tenth
        // of the time dead it gives 64.8 kWh, which makes 2.7.
        const double onSeconds = onSteps * kStepSeconds;
        result.rounds = round;
        result.cycles = starts;
        result.meanTemp = static_cast<float>(mean);
        result.startTemp = static_cast<float>(start);
        result.stopTemp = static_cast<float>(stop);
        result.utilisation = static_cast<float>(onSeconds / 86400.0);
        result.energyIn = static_cast<float>(in.compressorPower * onSeconds / 3600.0);
        result.energyOut = static_cast<float>(heat * heatSteps * kStepSeconds / 3600.0);
        result.cop = result.energyIn > 0.0f ? result.energyOut / result.energyIn : 0.0f;
        // A pump that never started within the round would divide by zero here, so both times are
        // 0 instead. 24 starts give a cycle of 3600 seconds.
        result.runTimePerCycle = starts > 0 ? static_cast<float>(onSeconds / starts) : 0.0f;
        result.cycleTime = starts > 0 ? static_cast<float>(86400.0 / starts) : 0.0f;
        if (std::fabs(mean - target) <= kConvergence) {
            result.status = TempIncreaseStatus::Converged;
            break;
        }
        // Set provisionally after each round that misses the target; it stands if the rounds run
        // out, and a later round may replace it.
        result.status = TempIncreaseStatus::RoundLimit;
        // The error is added to the earlier shifts: a mean of 51 against a target of 50 lowers the
        // next band by 1 K.
        shift += target - mean;
    }
    // The points are handed over once, after the loop, so the receiver sees the last completed
    // round and no intermediate ones.
    if (cb.point && result.rounds > 0)
        for (const auto &[hour, temp] : curve)
            cb.point(hour, temp);
    return result;
}

std::string clockText(float seconds) {
    // Rounded to whole seconds before the split, so 3599.6 becomes 01:00:00 and no field can show
    // 60. Negative times print as zero.
    const long total = std::lround(std::max(0.0f, seconds));
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

// Rows are day parts and columns are services. Together the nine tables use each box from 0 to 53
// exactly once, so a changed number must not collide with another table. Service 2 in day part 1
// has its start in 19, its mean in 3 and its run time in 8.
DynamicBoxes dynamicBoxes(int service, int dayPart) {
    static constexpr int kStart[2][3] = {{18, 19, 20}, {21, 22, 23}};
    static constexpr int kMean[2][3] = {{0, 3, 4}, {5, 6, 7}};
    static constexpr int kStop[2][3] = {{24, 25, 26}, {27, 28, 29}};
    static constexpr int kRun[2][3] = {{1, 8, 9}, {10, 11, 12}};
    static constexpr int kCycle[2][3] = {{36, 37, 38}, {39, 40, 41}};
    static constexpr int kUtil[2][3] = {{2, 13, 14}, {15, 16, 17}};
    static constexpr int kCop[2][3] = {{30, 31, 32}, {33, 34, 35}};
    static constexpr int kIn[2][3] = {{42, 43, 44}, {45, 46, 47}};
    static constexpr int kOut[2][3] = {{48, 49, 50}, {51, 52, 53}};
    if (service < 1 || service > 3 || dayPart < 1 || dayPart > 2)
        throw vb::SubscriptOutOfRange();
    const int p = dayPart - 1, s = service - 1;
    return {kStart[p][s], kMean[p][s], kStop[p][s], kRun[p][s], kCycle[p][s],
            kUtil[p][s],  kCop[p][s],  kIn[p][s],   kOut[p][s]};
}

void writeDynamicResult(std::array<std::string, 54> &E, int service, int dayPart,
                        const TempIncreaseResult &r) {
    const DynamicBoxes b = dynamicBoxes(service, dayPart);
    // All nine boxes are emptied first, so a run without a result leaves no old figures behind. A
    // run that was stopped or hit the round limit is still written once a round has been
    // completed.
    for (int i :
         {b.start, b.mean, b.stop, b.runTime, b.cycleTime, b.utilisation, b.cop, b.energyIn, b.energyOut})
        E[static_cast<size_t>(i)].clear();
    if (r.status == TempIncreaseStatus::NoNeed || r.status == TempIncreaseStatus::TooSmallPump ||
        r.rounds == 0)
        return;
    E[static_cast<size_t>(b.mean)] = f3(r.meanTemp);
    E[static_cast<size_t>(b.start)] = f3(r.startTemp);
    E[static_cast<size_t>(b.stop)] = f3(r.stopTemp);
    E[static_cast<size_t>(b.utilisation)] = f3(r.utilisation);
    E[static_cast<size_t>(b.cop)] = f3(r.cop);
    E[static_cast<size_t>(b.energyIn)] = f3(r.energyIn);
    E[static_cast<size_t>(b.energyOut)] = f3(r.energyOut);
    E[static_cast<size_t>(b.runTime)] = clockText(r.runTimePerCycle);
    E[static_cast<size_t>(b.cycleTime)] = clockText(r.cycleTime);
}

// ---- The unit the test starts from -------------------------------------------------------------------

PrimärEnergiUnits heatPumpTestUnit(const PrimärEnergiUnits &testUnit, const HeatPumpTestEditorInput &typed,
                                   const std::string &decimalSign, const Services &services) {
    PrimärEnergiUnits u(testUnit);
    u.LimitedPower = num(typed.limitedPower, services);
    u.LimitedPowerTypeData = num(typed.limitedPowerTypeData, services);
    // Type 0 takes the typed power as it is; type 1 divides it by the type data, so 10 and 4 give
    // 2.5. The tiny addend keeps type data of 0 from dividing by zero.
    if (typed.limitedPowerInputType == 0)
        u.LimitedPowerTemp = u.LimitedPower;
    else if (typed.limitedPowerInputType == 1)
        u.LimitedPowerTemp = static_cast<float>(u.LimitedPower / (u.LimitedPowerTypeData + 1e-12));
    else
        u.LimitedPowerTemp = 0.0f;
    Read_HPtext_AllData(u, typed.heatPumpFields, services);
    // Set after Read_HPtext_AllData, so these values hold whatever that call did to them.
    u.Heater_TypeNr = 2;
    u.Limited = 1;
    u.Fuel().Name = typed.fuelName;
    u.Fuel().NameShort = typed.fuelNameShort;
    u.sort = typed.fuelSort;
    auto local = [&](std::string t) {
        // Val reads a point as decimal sign, so \"12,5\" is turned into \"12.5\" first. A sign
        // that already is a point must be skipped: replacing it with itself would never end.
        if (!decimalSign.empty() && decimalSign != ".")
            for (size_t at = t.find(decimalSign); at != std::string::npos; at = t.find(decimalSign))
                t.replace(at, decimalSign.size(), ".");
        return vb::toSingle(vb::Val(t));
    };
    u.Energy = local(typed.fuelEnergy);
    u.Fuel().Price(local(typed.fuelPrice));
    return u;
}

// ---- Static table ------------------------------------------------------------------------------------

HeatPumpOperationTest::HeatPumpOperationTest(const PrimärEnergiUnits &unit, const Services &services)
    : unit_(unit), services_(services) {
    // The unit under test is a heat pump held to its compressor power.
    unit_.Heater_TypeNr = 2;
    unit_.Limited = 1;
    Powerneed.fill("5");
    // Boxes 42 to 44 hold the tank volume of each service, which calcPowerneed() and curveInput()
    // read.
    for (int i = 42; i <= 44; ++i)
        Powerneed[static_cast<size_t>(i)] = "100";
    Energyneed.fill("5");
}

float HeatPumpOperationTest::box(int i) const {
    return num(Powerneed.at(static_cast<size_t>(i)), services_);
}

bool HeatPumpOperationTest::temperatureAccepted(const std::string &typed, const Services &services) {
    const double t = NumValue(typed, services);
    // Both limits are accepted, and a NaN fails the comparison and is refused.
    return t >= -50.0 && t <= 50.0;
}

int HeatPumpOperationTest::classOf(double temp) {
    // Classes are half a degree wide and ties go to the even class: 0.25 gives class 0, while 0.75
    // gives class 2. The accepted temperatures span -100 to 100.
    return static_cast<int>(vb::roundHalfEven(2.0 * temp));
}

// Mode 0 divides a need by an output; the small addend turns an output of 0 into a huge,
// overloaded ratio instead of a division by zero. Any other mode adds three neighbouring boxes and
// ignores the last argument.
void HeatPumpOperationTest::ShowUtilisation(int mode, int target, int source, int second) {
    double v;
    if (mode == 0)
        v = static_cast<double>(box(source)) / (static_cast<double>(box(second)) + 1e-8);
    else
        v = static_cast<double>(box(source)) + box(source + 1) + box(source + 2);
    const float single = vb::toSingle(v);
    Powerneed.at(static_cast<size_t>(target)) = Format(single, "0.000");
    // Judged on the value before formatting, so 1.0004 shows as 1.000 and still counts as
    // overloaded.
    overloaded.at(static_cast<size_t>(target)) = single > 1.0f;
}

void HeatPumpOperationTest::calcPowerneed(bool AutoCC, const HeatRunInputs &in) {
    unit_.Right();
    unit_.DeadTime = num(DeadTime, services_);
    unit_.DeTemp = num(DeTemp, services_);
    unit_.StorageTankVolume(-1, 0.0f);
    for (int s = 1; s <= 3; ++s)
        unit_.StorageTankVolume(s, box(41 + s));
    const float compressor = num(Kompressoreffekt, services_);
    // Copies the unit's figures into three boxes per column, each argument being the first box of
    // its column. HeatCircTemp and BrineTemp take no day part, so day part 1 must be copied before
    // the calculation for day part 2 runs.
    auto rows = [&](int dp, int heatCarrier, int brine, int cop, int maxOut) {
        for (int s = 0; s < 3; ++s) {
            const size_t k = static_cast<size_t>(s);
            Powerneed[static_cast<size_t>(heatCarrier) + k] = Format(unit_.HeatCircTemp(s + 1), "0.00");
            Powerneed[static_cast<size_t>(brine) + k] = Format(unit_.BrineTemp, "0.00");
            Powerneed[static_cast<size_t>(cop) + k] = f3(unit_.COPResAll(dp, s + 1));
            Powerneed[static_cast<size_t>(maxOut) + k] = f3(compressor * unit_.COPResAll(dp, s + 1));
        }
    };
    if (AutoCC)
        unit_.CalcHeatPumpCOPone(1, 0, TestTempClass, in);
    rows(1, 6, 9, 12, 15);
    if (AutoCC)
        unit_.CalcHeatPumpCOPone(2, 0, TestTempClass, in);
    rows(2, 31, 34, 37, 18);
    Powerneed[21] = f3(static_cast<double>(box(0)) + box(1) + box(2));
    Powerneed[22] = f3(static_cast<double>(box(3)) + box(4) + box(5));
    // Need i is set against output 15 + i and lands in 23 + i, which covers both day parts. The
    // two totals below add up those ratios and so have to come after them.
    for (int i = 0; i < 6; ++i)
        ShowUtilisation(0, 23 + i, i, 15 + i);
    ShowUtilisation(1, 29, 23, 0);
    ShowUtilisation(1, 30, 26, 0);
}

bool HeatPumpOperationTest::autoFill(const HeatRunInputs &in, const HeatPumpTestDemand &demand) {
    // A refused temperature leaves the class and all boxes as they were.
    if (!temperatureAccepted(Temp, services_))
        return false;
    TestTempClass = classOf(NumValue(Temp, services_));
    Powerneed[40] = Format(in.TempOfClass.at(1, TestTempClass), "0.00");
    Powerneed[41] = Format(in.TempOfClass.at(2, TestTempClass), "0.00");
    // Without Autos only the class and the two outdoor temperatures are renewed; the typed needs
    // stay, and the result is still true.
    if (!Autos)
        return true;
    for (int p = 1; p <= 2; ++p) {
        // Day part 1 fills its needs from box 0, day part 2 from box 3. calcPowerneed() reads
        // these boxes, so they are written before it is called.
        const size_t base = static_cast<size_t>(3 * (p - 1));
        const float hot = demand.heat.at(p, 3, TestTempClass);
        const float rad = demand.heat.at(p, 1, TestTempClass);
        const float vent = demand.heat.at(p, 2, TestTempClass);
        if (RadVent) {
            Powerneed[base] = f3(static_cast<double>(rad) + vent);
        } else {
            Powerneed[base] = f3(rad);
            Powerneed[base + 1] = f3(vent);
        }
        Powerneed[base + 2] = f3(hot);
    }
    RecalcOnNeedChange = true;
    calcPowerneed(true, in);
    return true;
}

// Reads the box texts, so the simulation works with the figures as shown, rounding included.
// Service 2 in day part 2 takes its carrier temperature from box 32, COP from 38, need from 4 and
// volume from 43. The volume box is shared by both day parts.
TempIncreaseInput HeatPumpOperationTest::curveInput(int service, int dayPart) const {
    TempIncreaseInput t;
    const int s = service - 1;
    const bool day = dayPart == 1;
    t.service = service;
    t.dayPart = dayPart;
    t.outdoorTemp = box(day ? 40 : 41);
    t.heatCarrierTemp = box((day ? 6 : 31) + s);
    t.cop = box((day ? 12 : 37) + s);
    t.powerNeed = box((day ? 0 : 3) + s);
    t.volume = box(42 + s);
    t.dT = num(DeTemp, services_);
    t.compressorPower = num(Kompressoreffekt, services_);
    t.deadTime = num(DeadTime, services_);
    return t;
}

} // namespace qel::heat
