/*
 * Works out the economy figures as plain functions that take texts and records in and hand texts
 * and records back, without touching a window. A session starts in OpenEconomy, which fills the
 * entries and runs the first calculation. CalcEconomy recomputes from the entries, the run and the
 * working reference record; CaptureReference makes the current object the reference and calculates
 * again; CheckEconomyEntries belongs before StoreEconomy. The figures are kept as texts and later
 * steps read some of them back as numbers, so the order of the steps matters.
 */
#include "economy/economy_dialog.h"

#include "common/format_pattern.h"
#include "common/number_input.h"
#include "economy/present_value.h"
#include "platform/vb.h"

#include <cfloat>
#include <cmath>
#include <stdexcept>

namespace qel {

namespace {

std::string text(float x, const NumberFormat &f) {
    return vb::CStr(x, f.decimalSign);
}
std::string text(double x, const NumberFormat &f) {
    return vb::CStr(x, f.decimalSign);
}
double number(const std::string &s, const EconomyContext &ctx) {
    // Without services in the context the unattended set answers instead. That temporary lives
    // until its return expression is finished, which is long enough because the result is a plain
    // double.
    if (ctx.services)
        return NumValue(s, *ctx.services);
    return NumValue(s, UnattendedServices().services);
}

// Writes into f step by step, so an error halfway leaves the later figures as they were. In the
// names below a trailing r marks the reference's counterpart of an entry: i and ir are the rates,
// n and nr the periods, a and ar the yearly changes. The reference energies in energiv 3..5 are
// not written here; OpenEconomy and CaptureReference set them.
void calcSteps(const EconomyEntries &e, const ReferenceRecord &r, const EconomyContext &ctx,
               EconomyFigures &f) {
    const NumberFormat &fmt = ctx.format;
    std::array<float, 3> p{};
    for (int k = 0; k < 3; ++k)
        p[k] = EntryNumber(e.EnergyCost[k], ctx);
    std::array<float, 4> a{};
    for (int k = 0; k < 4; ++k)
        a[k] = EntryNumber(e.Energiprisökning[k], ctx);
    const float i = EntryNumber(e.Kalkylränta, ctx);
    const float n = EntryNumber(e.Kalkylperiod, ctx);

    // 1. The reference cooling row.
    f.refCoolingRow = r.RefCooling == 1;
    // 2. Prices: the reference's own under the price lock, else the current ones.
    std::array<float, 3> pr{};
    const std::array<float, 3> ownPrices{r.RefHeatPrice, r.RefElectricalPrice, r.RefCoolingPrice};
    // Only the shown text of an unlocked price is cut to two decimals. The costs below use pr
    // itself, so an entry of 0.856 shows as 0.86 and is still calculated as 0.856.
    for (int k = 0; k < 3; ++k) {
        pr[k] = e.prisfix ? ownPrices[k] : p[k];
        f.energiv[6 + k] = e.prisfix ? text(pr[k], fmt) : Format(pr[k], "0.00", fmt);
    }
    // 3. Reference yearly costs; the record holds MWh.
    const std::array<float, 3> er{r.RefHeatEnergy, r.RefElectricalEnergy, r.RefCoolingEnergy};
    std::array<float, 4> c{};
    // MWh times a price per kWh needs the factor 1000: 12.5 MWh at 0.5 gives 6250. Int drops the
    // decimals, so the energy rows are whole amounts before they are summed.
    for (int k = 0; k < 3; ++k)
        c[k] = vb::Int(er[k] * pr[k] * 1000.0f);
    c[3] = r.RefMantinence;
    // Maintenance is cut to a whole amount for its row only. The sum and the present value take
    // c[3] with its decimals.
    for (int k = 0; k < 4; ++k)
        f.Refkostnad[k] = text(vb::Int(c[k]), fmt);
    f.Refkostnad[4] = text(c[0] + c[1] + c[2] + c[3], fmt);
    // 4.-6. Rate, period and changes under their locks.
    const float ir = e.rentfix ? r.RefInterestRate : i;
    f.Refränta = text(ir, fmt);
    const float nr = e.periodfix ? r.RefLifeTime : n;
    f.Refkalkylperiod = text(nr, fmt);
    const std::array<float, 4> ownChanges{r.RefHeatAlteration, r.RefElectricalAlteration,
                                          r.RefCoolingAlteration, r.RefMantinenceAlteration};
    std::array<float, 4> ar{};
    for (int k = 0; k < 4; ++k) {
        ar[k] = e.Ökningsfix ? ownChanges[k] : a[k];
        f.energiv[9 + k] = text(ar[k], fmt);
    }
    // 7.-8. Reference present values and totals.
    float vSum = 0;
    // Each cost row has its own yearly change, so the present values are taken row by row and then
    // added; the summed cost could not be used instead.
    for (int k = 0; k < 4; ++k)
        vSum += PresentValue(c[k], ir, ar[k], nr);
    f.Refkostnad[5] = text(vSum, fmt);
    f.Refkostnad[6] = text(r.RefInvestment, fmt);
    f.RefNuvärdeTotalt = text(vSum + r.RefInvestment, fmt);

    // 9. The current object from the run, energies in Wh.
    for (auto &s : f.kostnad)
        s = "-";
    f.summakostnad = "-";
    f.nuvärde = "-";
    const float A = ctx.run.floorArea;
    const std::array<float, 3> E{ctx.run.heat * A, ctx.run.electrical * A, ctx.run.cooling * A};
    std::array<float, 3> cost{};
    for (int k = 0; k < 3; ++k) {
        // Wh to MWh, cut to two decimals: 12345678 Wh / 10000 is 1234.57, Int makes it 1234, and /
        // 100 gives 12.34.
        f.energiv[k] = text(vb::Int(E[k] / 10000.0f) / 100.0f, fmt);
        // The cost starts from the energy in Wh, not from the shortened MWh text: 12345678 Wh is
        // 12345.678 kWh, which at 0.5 costs 6172.
        cost[k] = vb::Int(E[k] / 1000.0f * p[k]);
        f.kostnad[k] = text(cost[k], fmt);
    }
    // 10.-12. Sums and present values of the current object, of the costs themselves: a row's text
    // read back could leave it out.
    const double M = number(e.kostnadt, ctx);
    // Added as double, so that large whole costs do not lose units to Single rounding.
    f.summakostnad = text(static_cast<double>(cost[0]) + cost[1] + cost[2] + M, fmt);
    double wSum = 0;
    for (int k = 0; k < 4; ++k) {
        // Row 3 is the maintenance, which has no text in kostnad and comes straight from its
        // entry.
        const float C = k < 3 ? cost[k] : vb::toSingle(M);
        wSum += PresentValue(C, i, a[k], n);
    }
    f.nuvärde = text(wSum, fmt);
    f.NuvärdeTotalt = text(number(e.InvestCost, ctx) + wSum, fmt);
    // 13. Results, reference minus current.
    f.Refkostnad[8] = text(number(f.Refkostnad[5], ctx) - number(f.nuvärde, ctx), fmt);
    f.Refkostnad[9] = text(number(f.Refkostnad[6], ctx) - number(e.InvestCost, ctx), fmt);
    f.Refkostnad[7] = text(number(f.RefNuvärdeTotalt, ctx) - number(f.NuvärdeTotalt, ctx), fmt);
    f.Refkostnad[10] = text(number(f.Refkostnad[4], ctx) - number(f.summakostnad, ctx), fmt);
    // 14. Pay-back: the extra investment over the yearly saving, down to a tenth of a year.
    const double s = number(f.Refkostnad[10], ctx);
    // A saving of 0.01 or less, or a loss, has no pay-back time, and the test also keeps the
    // division away from zero.
    if (s > 0.01) {
        // Refkostnad 9 is reference minus current, so the sign is turned to get the extra
        // investment. With 6000 against a reference of 1000, d is 5000; a yearly saving of 1500
        // gives 3.33, shown as 3.3.
        const double d = -number(f.Refkostnad[9], ctx);
        f.PayOff = text(std::floor(10.0 * d / s) / 10.0, fmt);
    } else {
        f.PayOff = "-";
    }
}

} // namespace

// The text is read as a double and narrowed last. CheckEconomyEntries looks at that same double
// before the narrowing.
float EntryNumber(const std::string &s, const EconomyContext &ctx) {
    return vb::toSingle(number(s, ctx));
}

// The entries are read before the first figure is written, so an error in reading them leaves
// figures untouched. Only vb::RuntimeError is held back; any other exception reaches the caller.
void CalcEconomy(const EconomyEntries &entries, const ReferenceRecord &working, const EconomyContext &context,
                 EconomyFigures &figures) {
    try {
        calcSteps(entries, working, context, figures);
    } catch (const vb::RuntimeError &) {
        // An overflow ends the calculation; the next change starts again.
    }
}

// The lock boxes follow the reference record's locks; the lock fields in v are not read here.
// StoreEconomy writes the same states to both.
EconomyOpening OpenEconomy(const EconomyValues &v, const ReferenceRecord &r, const EconomyContext &ctx) {
    EconomyOpening o;
    const NumberFormat &fmt = ctx.format;
    EconomyEntries &e = o.entries;
    e.Komentarstext0 = v.Komentarstext0;
    e.Komentarstext1 = r.RefKomentarstext;
    e.EnergyCost = {text(v.EnergyCost0, fmt), text(v.EnergyCost1, fmt), text(v.EnergyCost2, fmt)};
    e.Energiprisökning = {text(v.Energiprisökning0, fmt), text(v.Energiprisökning1, fmt),
                          text(v.Energiprisökning2, fmt), text(v.Energiprisökning3, fmt)};
    e.prisfix = r.RefPrisfix != 0;
    e.Ökningsfix = r.RefÖkningsfix != 0;
    e.rentfix = r.RefRentfix != 0;
    e.periodfix = r.RefPeriodfix != 0;
    e.kostnadt = text(v.Kostnadt, fmt);
    e.InvestCost = text(v.InvestCost, fmt);
    e.Kalkylränta = text(v.Kalkylränta, fmt);
    e.Kalkylperiod = text(v.Kalkylperiod, fmt);
    // Without cooling on the current day type the cooling row costs nothing.
    if (!ctx.coolingDay)
        e.EnergyCost[2] = "0";
    EconomyFigures &f = o.figures;
    f.energiv[3] = text(r.RefHeatEnergy, fmt);
    f.energiv[4] = text(r.RefElectricalEnergy, fmt);
    f.energiv[5] = text(r.RefCoolingEnergy, fmt);
    // Step 4 of the calculation writes these two again. Set here, they still have a text if the
    // calculation ends before that.
    f.Refränta = text(r.RefInterestRate, fmt);
    f.Refkalkylperiod = text(r.RefLifeTime, fmt);
    CalcEconomy(e, r, ctx, f);
    return o;
}

// Takes over the texts the last calculation left in f, so f must belong to the present entries and
// run. Current figures are copied to their reference places, and the record gets the matching
// numbers.
void CaptureReference(EconomyEntries &e, ReferenceRecord &r, const EconomyContext &ctx, EconomyFigures &f) {
    try {
        f.kyla = ctx.coolingDay;
        e.Komentarstext1 = e.Komentarstext0;
        r.RefKomentarstext = e.Komentarstext1;
        const float A = ctx.run.floorArea;
        // Wh per m² times area, over a million, is MWh: 80000 Wh on 150 m² gives 12. The record
        // keeps all decimals, while the panel takes the current object's text with two.
        r.RefHeatEnergy = ctx.run.heat * A / 1000000.0f;
        f.energiv[3] = f.energiv[0];
        r.RefElectricalEnergy = ctx.run.electrical * A / 1000000.0f;
        f.energiv[4] = f.energiv[1];
        // The same cooling components as the current object.
        r.RefCoolingEnergy = f.kyla ? ctx.run.cooling * A / 1000000.0f : 0.0f;
        // The energy decides, not the day type alone: a cooling day whose run needed no cooling
        // also gives a reference without cooling.
        r.RefCooling = r.RefCoolingEnergy != 0 ? 1 : 0;
        const bool cool = r.RefCooling == 1;
        f.energiv[5] = cool ? f.energiv[2] : "0";
        // A reference figure and its text from the current entry; both 0 where there is no cooling.
        auto keep = [&ctx](float &figure, std::string &text, const std::string &entry, bool on) {
            // The number is read before the text is replaced, so an error in reading leaves the
            // old text standing.
            figure = on ? EntryNumber(entry, ctx) : 0.0f;
            text = on ? entry : "0";
        };
        keep(r.RefHeatPrice, f.energiv[6], e.EnergyCost[0], true);
        keep(r.RefElectricalPrice, f.energiv[7], e.EnergyCost[1], true);
        keep(r.RefCoolingPrice, f.energiv[8], e.EnergyCost[2], cool);
        keep(r.RefHeatAlteration, f.energiv[9], e.Energiprisökning[0], true);
        keep(r.RefElectricalAlteration, f.energiv[10], e.Energiprisökning[1], true);
        keep(r.RefCoolingAlteration, f.energiv[11], e.Energiprisökning[2], cool);
        keep(r.RefMantinenceAlteration, f.energiv[12], e.Energiprisökning[3], true);
        // The calculation does not use these three stored costs; it derives its own from the
        // reference energies and prices. The maintenance further down is different, since
        // RefMantinence is read as a cost row.
        keep(r.RefHeatCost, f.Refkostnad[0], f.kostnad[0], true);
        keep(r.RefElectricalCost, f.Refkostnad[1], f.kostnad[1], true);
        keep(r.RefCoolingCost, f.Refkostnad[2], f.kostnad[2], cool);
        keep(r.RefMantinence, f.Refkostnad[3], e.kostnadt, true);
        f.Refkostnad[4] = f.summakostnad;
        f.Refkostnad[5] = f.nuvärde;
        r.RefInvestment = EntryNumber(e.InvestCost, ctx);
        f.Refkostnad[6] = e.InvestCost;
        r.RefInterestRate = EntryNumber(e.Kalkylränta, ctx);
        f.Refränta = e.Kalkylränta;
        f.RefNuvärdeTotalt = f.NuvärdeTotalt;
        r.RefLifeTime = EntryNumber(e.Kalkylperiod, ctx);
        f.Refkalkylperiod = e.Kalkylperiod;
        f.refCoolingRow = cool;
    } catch (const vb::RuntimeError &) {
        return;
    }
    // Writes the panel again from the new record and brings the results and the pay-back in line
    // with it.
    CalcEconomy(e, r, ctx, f);
}

// Gives the first problem in the order below, so one box is reported at a time.
std::optional<EntryProblem> CheckEconomyEntries(const EconomyEntries &e, const EconomyContext &ctx) {
    // Tested as double, where a number such as 1e39 still exists; as a Single it would be past
    // FLT_MAX, about 3.4e38.
    auto beyondSingle = [&](const std::string &s) {
        const double x = number(s, ctx);
        return std::isfinite(x) && std::fabs(x) > FLT_MAX;
    };
    for (int k = 0; k < 3; ++k)
        if (beyondSingle(e.EnergyCost[k]))
            return EntryProblem{"EnergyCost", k};
    // At -100 % the yearly factor 1 + change / 100 is 0, and nothing is left of the price after a
    // year.
    for (int k = 0; k < 4; ++k)
        if (beyondSingle(e.Energiprisökning[k]) || number(e.Energiprisökning[k], ctx) == -100.0)
            return EntryProblem{"Energiprisökning", k};
    if (beyondSingle(e.kostnadt))
        return EntryProblem{"kostnadt", 0};
    if (beyondSingle(e.InvestCost))
        return EntryProblem{"InvestCost", 0};
    if (beyondSingle(e.Kalkylränta))
        return EntryProblem{"Kalkylränta", 0};
    if (beyondSingle(e.Kalkylperiod))
        return EntryProblem{"Kalkylperiod", 0};
    return std::nullopt;
}

// Changes nothing it is given; the caller gets new values and a new record to write. Errors from
// EntryNumber are not caught here, which is why the entries are checked first.
EconomyStore StoreEconomy(const EconomyEntries &e, const EconomyValues &stored,
                          const ReferenceRecord &working, const EconomyContext &ctx) {
    EconomyStore out;
    EconomyValues &v = out.values;
    v.Komentarstext0 = e.Komentarstext0;
    v.EnergyCost0 = EntryNumber(e.EnergyCost[0], ctx);
    v.EnergyCost1 = EntryNumber(e.EnergyCost[1], ctx);
    // The box shows 0 on a day type without cooling; the project keeps its price.
    v.EnergyCost2 = ctx.coolingDay ? EntryNumber(e.EnergyCost[2], ctx) : stored.EnergyCost2;
    v.Energiprisökning0 = EntryNumber(e.Energiprisökning[0], ctx);
    v.Energiprisökning1 = EntryNumber(e.Energiprisökning[1], ctx);
    v.Energiprisökning2 = EntryNumber(e.Energiprisökning[2], ctx);
    v.Energiprisökning3 = EntryNumber(e.Energiprisökning[3], ctx);
    v.Kostnadt = EntryNumber(e.kostnadt, ctx);
    v.InvestCost = EntryNumber(e.InvestCost, ctx);
    v.Kalkylränta = EntryNumber(e.Kalkylränta, ctx);
    v.Kalkylperiod = EntryNumber(e.Kalkylperiod, ctx);
    v.Prisfix = e.prisfix ? 1 : 0;
    v.Ökningsfix = e.Ökningsfix ? 1 : 0;
    v.Rentfix = e.rentfix ? 1 : 0;
    v.Periodfix = e.periodfix ? 1 : 0;
    out.record = working;
    out.record.RefKomentarstext = e.Komentarstext1;
    // The calculation and the capture leave the record's locks alone and go by the boxes, so the
    // working copy gets the boxes' states only here.
    out.record.RefPrisfix = v.Prisfix;
    out.record.RefÖkningsfix = v.Ökningsfix;
    out.record.RefRentfix = v.Rentfix;
    out.record.RefPeriodfix = v.Periodfix;
    return out;
}

} // namespace qel
