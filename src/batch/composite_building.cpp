#include "batch/composite_building.h"

#include <algorithm>
#include <cstring>

namespace qel {

AreaWeight compositeAreaWeight(const BatchLayout &b, int a, float zoneFloorArea) {
    AreaWeight w;
    if (b.areaZones() == 1) {
        w.w = 1;
        w.zoneArea = zoneFloorArea;
        w.floorArea = zoneFloorArea;
        return w;
    }
    const BatchFileEntry &z = b.Qe_BatchFiler(0, a);
    const float T0 = b.Qe_BatchFiler(0, 0).TotArea;
    if (z.AreaSort != 0) {
        w.w = z.Area / T0;
        w.zoneArea = z.Area;
        w.floorArea = T0;
    } else if (z.Area == 100) {
        w.w = zoneFloorArea / T0;
        w.zoneArea = zoneFloorArea;
        w.floorArea = zoneFloorArea;
    } else {
        w.w = z.Area / 100;
        w.zoneArea = z.Area * T0 / 100;
        w.floorArea = w.zoneArea;
    }
    return w;
}

float compositeTimeWeight(const BatchLayout &b, int t, float previous) {
    if (b.Qe_ZonAntalTime == 1)
        return 1;
    const BatchFileEntry &z = b.Qe_BatchFiler(t, 0);
    if (z.TimeSort == 0)
        return z.Time / 7;
    if (z.TimeSort == 1)
        return z.Time / 100;
    return previous;
}

WorkingCopy compositeImage(const std::vector<WorkingCopy> &zones) {
    auto out = std::make_shared<std::vector<std::uint8_t>>();
    auto put32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out->push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    put32(static_cast<std::uint32_t>(zones.size()));
    for (const WorkingCopy &z : zones) {
        put32(z ? static_cast<std::uint32_t>(z->size()) : 0u);
        if (z)
            out->insert(out->end(), z->begin(), z->end());
    }
    return out;
}

std::vector<WorkingCopy> zonesOf(const WorkingCopy &composite) {
    std::vector<WorkingCopy> zones;
    if (!composite)
        return zones;
    const std::vector<std::uint8_t> &b = *composite;
    std::size_t pos = 0;
    auto get32 = [&](std::uint32_t &v) {
        if (pos + 4 > b.size())
            return false;
        v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<std::uint32_t>(b[pos + static_cast<std::size_t>(i)]) << (8 * i);
        pos += 4;
        return true;
    };
    std::uint32_t n = 0;
    if (!get32(n))
        return zones;
    for (std::uint32_t i = 0; i < n; ++i) {
        std::uint32_t len = 0;
        if (!get32(len) || pos + len > b.size())
            return {};
        zones.push_back(std::make_shared<const std::vector<std::uint8_t>>(
            b.begin() + static_cast<std::ptrdiff_t>(pos),
            b.begin() + static_cast<std::ptrdiff_t>(pos + len)));
        pos += len;
    }
    return zones;
}

MeasureAreas compositeAreas(const BatchLayout &b, const std::vector<MeasureAreas> &zones) {
    MeasureAreas out;
    const int A = b.areaZones();
    for (int a = 1; a <= A && static_cast<std::size_t>(a) <= zones.size(); ++a) {
        const MeasureAreas &z = zones[static_cast<std::size_t>(a - 1)];
        const AreaWeight w = compositeAreaWeight(b, a, z.Totalyta);
        const float scale = z.Totalyta > 0 ? w.zoneArea / z.Totalyta : 0.0f;
        for (std::size_t d = 0; d < 4; ++d) {
            out.wall[d] += scale * z.wall[d];
            out.window[d] += scale * z.window[d];
        }
        out.roof += scale * z.roof;
        out.slab += scale * z.slab;
        out.Totalyta = A > 1 ? b.Qe_BatchFiler(0, 0).TotArea : z.Totalyta;
    }
    return out;
}

bool compositeStart(const BatchLayout &b, const std::function<WorkingCopy(const std::string &path)> &readFile,
                    WorkingCopy &start, std::string &error) {
    std::vector<WorkingCopy> zones;
    for (int t = 1; t <= b.Qe_ZonAntalTime; ++t)
        for (int a = 1; a <= b.areaZones(); ++a) {
            const std::string &file = b.Qe_BatchFiler(t, a).Filname;
            WorkingCopy image = file.empty() ? nullptr : readFile(file);
            if (!image) {
                error = "Kan ej öppna ref (0)för Tid=" + std::to_string(t) + " Area=" + std::to_string(a) +
                        ": " + file;
                return false;
            }
            zones.push_back(image);
        }
    start = compositeImage(zones);
    return true;
}

CaseEnergyParts combineZones(const BatchLayout &b, const std::vector<CaseEnergyParts> &zones) {
    const int A = b.areaZones();
    CaseEnergyParts out;
    float v = 0;
    float floorArea = 0;
    // Result-store parts are kept per m², the production units' energies as the zone files give them.
    float lightAuxExtraFan = 0, coolingMachines = 0, solarCells = 0, cooling = 0;
    for (int t = 1; t <= b.Qe_ZonAntalTime; ++t) {
        v = compositeTimeWeight(b, t, v);
        CaseEnergyParts zone; // the time zone, weighted by area
        float el = 0, cm = 0, sc = 0, co = 0, power = 0;
        for (int a = 1; a <= A; ++a) {
            const CaseEnergyParts &e = zones[static_cast<std::size_t>((t - 1) * A + a - 1)];
            const AreaWeight w = compositeAreaWeight(b, a, e.floorArea);
            floorArea = w.floorArea;
            const float perM2 = e.floorArea > 0 ? 1 / e.floorArea : 0;
            el += w.w * e.lightAuxExtraFan * perM2;
            cm += w.w * e.coolingMachines * perM2;
            sc += w.w * e.solarCells * perM2;
            co += w.w * e.cooling * perM2;
            power += w.w * e.heatPower;
            zone.unitsElectric += w.w * e.unitsElectric;
            zone.unitsOther += w.w * e.unitsOther;
            zone.unitsAllYear += w.w * e.unitsAllYear;
            out.coolingCounted = e.coolingCounted;
        }
        lightAuxExtraFan += v * el;
        coolingMachines += v * cm;
        solarCells += v * sc;
        cooling += v * co;
        out.unitsElectric += v * zone.unitsElectric;
        out.unitsOther += v * zone.unitsOther;
        out.unitsAllYear += v * zone.unitsAllYear;
        out.heatPower = std::max(out.heatPower, power);
    }
    // The whole building's total area when one is given, else the zone's.
    const float A0 = A > 1 ? b.Qe_BatchFiler(0, 0).TotArea : floorArea;
    out.floorArea = A0;
    out.lightAuxExtraFan = lightAuxExtraFan * A0;
    out.coolingMachines = coolingMachines * A0;
    out.solarCells = solarCells * A0;
    out.cooling = cooling * A0;
    return out;
}

CaseOutcome CompositeCaseEngine::run(const CaseRequest &request) const {
    CaseOutcome o;
    const std::vector<WorkingCopy> zones = zonesOf(request.start);
    const std::size_t expected =
        static_cast<std::size_t>(layout_.Qe_ZonAntalTime) * static_cast<std::size_t>(layout_.areaZones());
    if (zones.size() != expected) {
        o.error = "Kan ej öppna ref för sammanslagen byggnad";
        return o;
    }
    std::vector<CaseEnergyParts> energies;
    std::vector<WorkingCopy> buildings;
    for (std::size_t i = 0; i < zones.size(); ++i) {
        CaseOutcome z = zone_.run({zones[i], request.measures});
        if (!z.calculated) {
            const int A = layout_.areaZones();
            o.failedMeasures = z.failedMeasures;
            o.error = z.error + " (Tid=" + std::to_string(i / static_cast<std::size_t>(A) + 1) +
                      " Area=" + std::to_string(i % static_cast<std::size_t>(A) + 1) + ")";
            return o;
        }
        energies.push_back(z.energy);
        buildings.push_back(z.building);
    }
    o.energy = combineZones(layout_, energies);
    o.building = compositeImage(buildings);
    o.calculated = true;
    return o;
}

} // namespace qel
