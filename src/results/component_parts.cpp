/*
 * Keeps index 0 of a quantity in step with its day parts 1 and 2, and adds up delivered energy for
 * the current day type. The sums run separately for index 0, 1 and 2: a month's totals are written
 * first, then read back and added to the year's, which sit in the month 0 set.
 */
#include "results/component_parts.h"

#include "results/hot_water_results.h"

namespace qel {

void SetComponentParts(FysikalClass &q, double P1, double P2, double E1, double E2) {
    q.setEff(1, P1);
    q.setEff(2, P2);
    q.setEff(0, MaxValue(P1, P2));
    q.setMaxeff(1, P1);
    q.setMaxeff(2, P2);
    q.setMaxeff(0, MaxValue(P1, P2));
    q.setEne(1, E1);
    q.setEne(2, E2);
    q.setEne(0, E1 + E2);
}

void CombineComponentParts(FysikalClass &q) {
    q.setEff(0, MaxValue(q.Eff(1), q.Eff(2)));
    q.setMaxeff(0, MaxValue(q.Maxeff(1), q.Maxeff(2)));
    q.setEne(0, checkedSingle(q.Ene(1) + q.Ene(2)));
}

void SumDeliveredEnergy(ResultContext &ctx) {
    using C = ComponentId;
    // Called ahead of the loops, which read HotWater from the month sets for the heat sums.
    SetHotWaterMonthResults(ctx);
    const int d = ctx.run.USERDAY_I;
    ResultatClass &R = ctx.store.Resultat();
    ResultatClass &Y = ctx.store.ResultatByMonth(d, 0);
    // HotWater is not among these copies; hot water enters the year's heat only through the month
    // totals.
    static constexpr C kCopied[] = {C::HeatBatt,   C::HeatRad,         C::CoolBatt, C::CoolMachWater,
                                    C::CoolMachEl, C::CoolMachWaterEl, C::ExtraEl,  C::LightPart,
                                    C::FanPart,    C::PersonPart,      C::AuxPart,  C::SolarPart,
                                    C::SecHeat};
    for (int x = 0; x <= 2; ++x) {
        for (C id : kCopied)
            Y.component(id).setEne(x, R.component(id).Ene(x));
        // The year totals grow by reading back what is stored, so without this reset a second call
        // would add to the sums of the first.
        Y.ElTotal().setEne(x, 0.0);
        Y.TotalHeat().setEne(x, 0.0);
        Y.CoolTotal().setEne(x, 0.0);
        for (int m = 1; m <= 12; ++m) {
            ResultatClass &M = ctx.store.ResultatByMonth(d, m);
            float el = M.LightPart().Ene(x);
            for (C id : {C::CoolMachEl, C::CoolMachWaterEl, C::FanPart, C::ExtraEl, C::AuxPart})
                el = checkedSingle(el + M.component(id).Ene(x));
            M.ElTotal().setEne(x, el);
            Y.ElTotal().setEne(x, checkedSingle(Y.ElTotal().Ene(x) + M.ElTotal().Ene(x)));
            const float heat =
                checkedSingle(checkedSingle(M.HeatBatt().Ene(x) + M.HeatRad().Ene(x)) + M.HotWater().Ene(x));
            M.TotalHeat().setEne(x, heat);
            Y.TotalHeat().setEne(x, checkedSingle(Y.TotalHeat().Ene(x) + M.TotalHeat().Ene(x)));
            M.CoolTotal().setEne(x, checkedSingle(M.CoolBatt().Ene(x) + M.CoolMachWater().Ene(x)));
            Y.CoolTotal().setEne(x, checkedSingle(Y.CoolTotal().Ene(x) + M.CoolTotal().Ene(x)));
        }
    }
}

} // namespace qel
