/*
 * Moves the values of the editor's pages into the unit, in two stages. storeUnitPage first asks
 * the page whether its values hold and converts the angles, then writes the heat-pump fields, the
 * work mode, priorities, power, efficiency rows and fuel. The menu positions decide which members
 * are touched, and detailRowMember names the member behind each efficiency row.
 */
#include "heatsupply/unit_page_store.h"

#include "common/services.h"
#include "heatsupply/primar_energi_units.h"
#include "heatsupply/priority_page.h"
#include "heatsupply/unit_page_rules.h"
#include "platform/vb.h"

#include <cmath>
#include <limits>

namespace qel::heat {

namespace {

using Box = UnitPageValues::Box;

float number(const UnitPageValues &page, Box box, const Services &services) {
    return static_cast<float>(NumValue(page.text(box), services));
}

// A whole number of degrees that fits the stored 16-bit field.
std::optional<std::int16_t> angle(const UnitPageValues &page, Box box, const Services &services) {
    const double v = NumValue(page.text(box), services);
    // The bounds differ because halves round to the even number: -32768.5 becomes -32768 and fits,
    // while 32767.5 would become 32768 and overflow.
    if (!std::isfinite(v) || v < std::numeric_limits<std::int16_t>::min() - 0.5 ||
        v >= std::numeric_limits<std::int16_t>::max() + 0.5)
        return std::nullopt;
    return vb::CInt(v);
}

} // namespace

void setUnitPrice(PrimärEnergiUnits &u, float price) {
    u.Price().Value(0, price);
    u.Fuel().Price(price);
}

std::optional<std::string> storeUnitPage(const UnitPageValues &page, PrimärEnergiUnits &u,
                                         const Services &services) {
    // The empty text is still a result, so a caller must test whether the optional holds a value,
    // not whether the text is empty; success is nullopt.
    if (!page.valuesValid())
        return std::string();
    const int powerPos = page.powerPosition();
    const int effPos = page.efficiencyPosition();
    std::int16_t direction = 0, inclination = 0;
    // Both angles are converted before the first write, so a bad inclination cannot leave a new
    // direction behind. On other power positions the angle boxes are not read at all.
    if (powerPos == 3) {
        const auto d = angle(page, Box::Direction, services);
        const auto i = angle(page, Box::Inclination, services);
        if (!d)
            return "Direction out of range: " + page.text(Box::Direction);
        if (!i)
            return "Inclination out of range: " + page.text(Box::Inclination);
        direction = *d;
        inclination = *i;
    }
    if (effPos < 0 || effPos > 7)
        return "Error";

    // These fields go in first, so where a later step writes the same member, the later value
    // stands.
    if (const HeatPumpFieldTexts *fields = page.heatPumpFields())
        Read_HPtext_AllData(u, *fields, services);
    // With no option set the unit keeps its earlier Connect.
    if (page.workMode() >= 0)
        u.Connect = connectOfWorkMode(page.workMode());
    for (int s = 3; s >= 1; --s)
        for (int l = 1; l <= 3; ++l)
            u.Prior(l, s, page.prior(l, s) ? 1 : 0);
    for (int s = 1; s <= 3; ++s)
        u.DayAcc(s, page.dayAcc(s) ? 1.0f : 0.0f);
    u.TypeNr = static_cast<std::int16_t>(powerPos);
    // Every unit is first made unlimited, with 1e20 as the open limit; position 2 then puts its
    // own limit in place. A unit moved away from position 2 thus loses its old limit.
    u.Limited = 0;
    u.LimitedPower = 1e20f;
    u.CapitalCost = number(page, Box::CapitalCost, services);
    u.LifeTime = number(page, Box::LifeTime, services);
    // The collector's direction, inclination, area and horizon belong to a solar collector's page: any
    // other unit keeps them as they were, and so do the values a run derives from them.
    if (powerPos == 2) {
        u.Limited = 1;
        u.LimitedPower = number(page, Box::LimitedPower, services);
    } else if (powerPos == 3) {
        u.SolarDirection = direction;
        u.SolarInClin = inclination;
        u.SolarArea = number(page, Box::SolarArea, services);
        u.UseHorisont = static_cast<std::int16_t>(page.horizonPosition());
    }
    u.FuelCO2 = number(page, Box::FuelCO2, services);

    u.COPMenyNr = static_cast<std::int16_t>(effPos);
    // Only the rows the menu shows are read; the rest of the unit stays as it was.
    for (int r = 1; r <= 9; ++r)
        if (const UnitValue member = detailRowMember(effPos, r); member && page.detailRowShown(r))
            u.*member = static_cast<float>(NumValue(page.detailRow(r), services));

    u.FuelNr = vb::CInt(NumValue(page.text(Box::FuelNr), services));
    u.Fuel().Name = page.text(Box::FuelName);
    u.Fuel().NameShort = page.text(Box::FuelNameShort);
    u.sort = page.text(Box::FuelSort);
    u.Energy = number(page, Box::FuelEnergy, services);
    setUnitPrice(u, number(page, Box::FuelPrice, services));
    return std::nullopt;
}

} // namespace qel::heat
