/*
 * Computes and checks the shares of a building put together from time zones and area zones. All
 * functions read one grid: entries (t, 0) describe the time zones, (0, a) the area zones, (t, a)
 * the single files and (0, 0) the whole. Nothing here changes the layout; corrections and messages
 * are handed back to the caller.
 */
#include "batch/batch_definition.h"

#include "platform/vb.h"

#include <cmath>

namespace qel {

int BatchLayout::areaZones() const {
    return static_cast<int>(vb::Round(static_cast<double>(Qe_ZonAntalArea)));
}

float timeShare(const BatchFileEntry &zone) {
    if (zone.TimeSort == 0)
        return zone.Time / 7;
    if (zone.TimeSort == 1)
        return zone.Time / 100;
    return 0;
}

float timeShareSum(const BatchLayout &b) {
    float sum = 0;
    for (int t = 1; t <= b.Qe_ZonAntalTime; ++t)
        sum += timeShare(b.Qe_BatchFiler(t, 0));
    return sum;
}

bool timeSumWrong(const BatchLayout &b) {
    return std::fabs(timeShareSum(b) - 1) > 0.005f && b.Qe_ZonAntalTime > 1;
}

TimeCheck checkTime(const BatchLayout &b) {
    TimeCheck check;
    if (b.Qe_ZonAntalTime <= 1)
        return check;
    for (int a = 1; a <= b.areaZones(); ++a)
        for (int t = 1; t <= b.Qe_ZonAntalTime; ++t)
            for (int u = t; u <= b.Qe_ZonAntalTime; ++u)
                if (b.Qe_BatchFiler(t, a).TotArea != b.Qe_BatchFiler(u, a).TotArea) {
                    check.message = "Olika areror ger fel värde!";
                    return check;
                }
    const float sum = timeShareSum(b);
    if (std::fabs(sum - 1) <= 0.005f)
        return check;
    // Each value closes the whole gap alone, so only one is to be used. With 5 days and 1 day the
    // corrections are 6 and 2.
    for (int t = 1; t <= b.Qe_ZonAntalTime; ++t) {
        const BatchFileEntry &z = b.Qe_BatchFiler(t, 0);
        if (z.TimeSort == 0)
            check.corrected.push_back(7 * (z.Time / 7 + 1 - sum));
        else if (z.TimeSort == 1)
            check.corrected.push_back(100 * (z.Time / 100 + 1 - sum));
        else
            check.corrected.push_back(z.Time);
    }
    return check;
}

std::string checkAreaZones(const BatchLayout &b) {
    if (b.Qe_ZonAntalArea == 1.0f)
        return {};
    for (int a = 1; a <= b.areaZones(); ++a) {
        const BatchFileEntry &z = b.Qe_BatchFiler(0, a);
        // The files are compared only for a zone given as 100 of sort 0, and only with several
        // time zones.
        if (!(z.AreaSort == 0 && z.Area == 100) || b.Qe_ZonAntalTime <= 1)
            continue;
        for (int t = 1; t <= b.Qe_ZonAntalTime; ++t)
            if (b.Qe_BatchFiler(t, a).TotArea != z.TotArea)
                return "Det är olika stora areor i filerna för olika tidzoner i areazon " + std::to_string(a);
    }
    const float total = b.Qe_BatchFiler(0, 0).TotArea;
    if (total < 0.5f)
        return "För liten totalarea (" + vb::CStr(total) + ")";
    return {};
}

bool fillTo100(const BatchLayout &b, float boxValue, float &value, std::string &message) {
    float sum = 0;
    for (int a = 1; a <= b.areaZones(); ++a)
        sum += b.Qe_BatchFiler(0, a).Area;
    // boxValue must be the value already counted in the sum: with zones 30, 50 and 40 and box 30,
    // the others make 90 and value becomes 10. On failure value is left as it was.
    const float others = sum - boxValue;
    if (others > 100) {
        message = "Summan av de övriga är större än 100%";
        return false;
    }
    value = 100 - others;
    return true;
}

} // namespace qel
