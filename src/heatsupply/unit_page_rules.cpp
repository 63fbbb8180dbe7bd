/*
 * Turns a menu position and the unit's numbers into plain results that a window can show, without
 * touching a control. efficiencyPage looks up the member behind each row through detailRowMember,
 * and storeUnitPage writes through the same lookup, so a row shows and stores one and the same
 * member. EditMarks is the one part that keeps state between calls; the other functions answer
 * from their arguments.
 */
#include "heatsupply/unit_page_rules.h"

#include "heatsupply/prim_energy_data.h"
#include "heatsupply/primar_energi_units.h"
#include "platform/vb.h"

#include <algorithm>

namespace qel::heat {

namespace {

// The library item whose rows label both solar-collector positions.
constexpr int kSolarRowsItem = 5;

DetailRow row(std::string caption, float value, std::string unit, bool enabled, const std::string &sign) {
    return {true, std::move(caption), vb::CStr(value, sign), std::move(unit), enabled};
}

} // namespace

// Rows count from 1 and the tables from 0, hence row - 1. Position 0 uses just the first boiler
// entry, positions 1 and 2 all three. Any other position outside 5 and 7 has 0 rows, so the range
// check returns null before a table is indexed.
UnitValue detailRowMember(int p, int row) {
    using U = PrimärEnergiUnits;
    static constexpr UnitValue kBoiler[] = {&U::Efficiency, &U::OutdoorTempMin, &U::OutdoorTempMax};
    static constexpr UnitValue kSolar[] = {
        &U::OutdoorTempMin,  &U::SolarEfficiencyDiffuse, &U::SolarEfficiencyDirect, &U::SolarMediaTemp,
        &U::SolarUValue,     &U::SolarMediaMass,         &U::SolarOptimation,       &U::SolarCirkPumpCap,
        &U::SolarCirkPumpEff};
    const int rows = p == 0 ? 1 : p == 1 || p == 2 ? 3 : p == 5 || p == 7 ? 9 : 0;
    if (row < 1 || row > rows)
        return nullptr;
    return (p == 5 || p == 7 ? kSolar : kBoiler)[row - 1];
}

EfficiencyPage efficiencyPage(int p, const PrimärEnergiUnits &u, const PrimEnergyData &library,
                              const std::function<std::string(int)> &texts, const std::string &sign) {
    EfficiencyPage page;
    if (p == 3 || p == 4 || p == 6) {
        page.heatPumpPage = true;
        return page;
    }
    if (p == 0 || p == 1 || p == 2) {
        static constexpr int kCaptions[] = {5472, 5420, 5415};
        static constexpr const char *kUnits[] = {"0 - 1", "[°C]", "[°C]"};
        // The first null member ends the loop: position 0 fills row 1, positions 1 and 2 fill rows
        // 1 to 3. kCaptions and kUnits must therefore stay in the order of kBoiler.
        for (int i = 1; detailRowMember(p, i); ++i)
            page.rows[static_cast<std::size_t>(i)] =
                row(texts(kCaptions[i - 1]), u.*detailRowMember(p, i), kUnits[i - 1], true, sign);
    }
    if (p == 5 || p == 7) {
        const PrimEnergyDataUnitBlock &cops = library.COPs();
        // Position 5 shows rows 1 to 6 and position 7 rows 2 and 3. Solar rows 7 to 9 have a
        // member but are not shown here.
        const int first = p == 5 ? 1 : 2, last = p == 5 ? 6 : 3;
        for (int i = first; i <= last; ++i) {
            std::string caption, unit;
            bool enabled = true;
            if (cops.hasUnit(kSolarRowsItem)) {
                // A failure keeps whatever was read before it, and the row is still shown with its
                // value and left enabled.
                try {
                    const PrimEnergyDataUnitBlockUnit &item = cops.Unit(kSolarRowsItem);
                    caption = item.PreText(i);
                    unit = item.sort(i);
                    enabled = item.Disabled(i) == 0;
                } catch (const vb::RuntimeError &) {
                    // A library without the rows leaves them unlabelled.
                }
            }
            page.rows[static_cast<std::size_t>(i)] =
                row(caption, u.*detailRowMember(p, i), unit, enabled, sign);
        }
    }
    return page;
}

PowerPage powerPage(int p, const PrimärEnergiUnits &u, bool fromUser, bool solarEntryEmpty, int entries) {
    PowerPage page;
    // With two or more entries position 0 becomes 1; a menu with a single entry stays at 0, and
    // one with none gives -1.
    if (p == 0)
        p = std::min(1, entries - 1);
    // Only a choice by the user falls back, so a stored unit of position 3 still opens the solar
    // page when its entry is empty.
    if (p == 3 && fromUser && solarEntryEmpty)
        p = 1;
    page.position = p;
    if (p == 2) {
        page.captionNr = 5500;
        page.limitBox = true;
        page.inputTypeFrame = u.Heater_TypeNr == 2;
        page.sourceLimit = u.Heater_Nr == 1 || u.Heater_Nr == 12 || u.Heater_Nr == 13;
        page.clearSourceLimit = !page.sourceLimit;
    } else if (p == 3) {
        page.solarPage = true;
        page.captionNr = u.COPMenyNr == 7 ? 5318 : 5457;
        page.solarCaptionNr = page.captionNr;
        page.solarTextNr = u.COPMenyNr == 7 ? 5319 : 5440;
    }
    return page;
}

SysTempPicture sysTempPicture(int p, const PrimärEnergiUnits &u) {
    SysTempPicture pic;
    if (p == 0) {
        pic.change = true;
    } else if (p >= 3 && p <= 6) {
        pic.change = pic.shown = true;
        pic.water = u.DoWater == 1;
        pic.vent = u.DoVent == 1;
        pic.rad = u.DoRad == 1;
    }
    return pic;
}

bool EditMarks::add(const std::string &name, unsigned colourBefore) {
    // A name already marked keeps its first colour, since a later call would pass the marked
    // colour as the one before.
    if (marked(name) || count() >= kMax)
        return false;
    marks_.emplace_back(name, colourBefore);
    return true;
}

bool EditMarks::marked(const std::string &name) const {
    return std::any_of(marks_.begin(), marks_.end(), [&](const auto &m) { return m.first == name; });
}

std::vector<std::pair<std::string, unsigned>> EditMarks::reset() {
    std::vector<std::pair<std::string, unsigned>> all;
    // The swap leaves the list empty, so the same names can be marked again at once.
    all.swap(marks_);
    return all;
}

int SafeSetList(int count, int current, int index) {
    // A negative index is below any count and is returned as asked. With 4 entries, index 9 gives
    // 3.
    if (index < count)
        return index;
    return count != 0 ? count - 1 : current;
}

int SetListIndexOrFirst(int count, int current, int index) {
    if (index >= 0 && index < count)
        return index;
    // With 4 entries, index 9 gives 0 here, where SafeSetList gives 3.
    if (index >= 0 && count > 0)
        return 0;
    return current;
}

std::string Test2Caption(PrimärEnergiUnits &u, const std::function<std::string(int)> &texts,
                         const std::string &sign) {
    const int type = u.Heater_TypeNr;
    if (type == 0)
        return texts(5508);
    if (type != 1 && type != 6 && type != 12 && type != 13)
        return "Förstår ej detta SystemLista.ListIndex=" + std::to_string(type);
    // Only the ordinary heat pump computes its five points; the others show zeros.
    float t[5] = {}, vf[5] = {};
    if (type == 1) {
        const float r9 = u.POwerR(9), r10 = u.POwerR(10);
        // Three points lie around r9 and two start at r10: with r9 = 35 and r10 = 45 the
        // temperatures are 45, 35, 25, 45 and 55.
        const float temps[5] = {r9 + 10.0f, r9, r9 - 10.0f, r10, r10 + 10.0f};
        for (int k = 0; k < 5; ++k) {
            t[k] = temps[k];
            vf[k] = u.GetHeatPumpVF(t[k]);
        }
    }
    const std::string dft = "GetHeatPumpDft=" + vb::CStr(u.GetHeatPumpDft(), sign);
    const std::string nl = "\n\r";
    std::string s = texts(type == 1 ? 5352 : 5406) + nl + dft + nl;
    for (int k = 0; k < 5; ++k)
        s += texts(5509) + vb::CStr(t[k], sign) + texts(5510) + vb::CStr(vf[k], sign);
    return s + nl + dft;
}

} // namespace qel::heat
