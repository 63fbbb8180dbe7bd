/*
 * Runs several project images as one building and brings their areas and energies down to one set
 * of figures. compositeStart packs the images into one byte block; CompositeCaseEngine::run
 * unpacks it, hands each zone to the zone engine and packs the resulting images again, so its
 * output can start another run. The order, time zone outer and area zone inner, is shared by the
 * packing, the energies and the index arithmetic, and must change in all of them together.
 */
#include "batch/composite_building.h"

#include <algorithm>
#include <cstring>

namespace qel {

// With a total of 2000 m², an Area of 500 with AreaSort set and an Area of 25 without it both give
// weight 0.25 and 500 m². An Area of exactly 100 without it takes the file's own floor, so 400 m²
// gives 0.2. A single area zone has weight 1 and needs no total.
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

// TimeSort 0 counts in sevenths, so a Time of 5 gives 0.714; TimeSort 1 is a percentage, so 40
// gives 0.4. Callers take t in rising order and pass the last return value back in as previous.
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

// Writes the number of zones, then each zone's length and bytes; numbers take four bytes, lowest
// first on any machine. Images of 3 and 5 bytes make 20 bytes. A null image is stored with length
// 0 and comes back from zonesOf as an empty image, not as null.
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
        // A block cut off within a zone gives no zones at all instead of the first few, so the
        // count check in CompositeCaseEngine::run turns it down.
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
    // The last results are per m² of floor: the zones' own, weighted by the floor each stands for.
    float floor = 0, hotWater = 0, electricity = 0;
    for (int a = 1; a <= A && static_cast<std::size_t>(a) <= zones.size(); ++a) {
        const MeasureAreas &z = zones[static_cast<std::size_t>(a - 1)];
        const AreaWeight w = compositeAreaWeight(b, a, z.Totalyta);
        // A file of 400 m² standing for 1000 m² has scale 2.5, so 60 m² of its wall count as 150.
        // Without a floor area the scale is 0 and the zone adds no surfaces.
        const float scale = z.Totalyta > 0 ? w.zoneArea / z.Totalyta : 0.0f;
        floor += w.zoneArea;
        hotWater += w.zoneArea * z.lastHotWater;
        electricity += w.zoneArea * z.lastElectricity;
        for (std::size_t d = 0; d < 4; ++d) {
            out.wall[d] += scale * z.wall[d];
            out.window[d] += scale * z.window[d];
        }
        out.roof += scale * z.roof;
        out.slab += scale * z.slab;
        out.Totalyta = A > 1 ? b.Qe_BatchFiler(0, 0).TotArea : z.Totalyta;
    }
    // 1000 m² at 20 and 3000 m² at 40 give 35.
    if (floor > 0) {
        out.lastHotWater = hotWater / floor;
        out.lastElectricity = electricity / floor;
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
    // Set only once every file has been read; a failure leaves the caller's start as it was.
    start = compositeImage(zones);
    return true;
}

CaseEnergyParts combineZones(const BatchLayout &b, const std::vector<CaseEnergyParts> &zones) {
    const int A = b.areaZones();
    CaseEnergyParts out;
    float v = 0;
    float floorArea = 0;
    // Every part, the production units' too, is taken per m² of the zone file's own floor area and
    // weighted by the area the zone stands for: two equal halves give twice one half in every kind.
    float lightAuxExtraFan = 0, coolingMachines = 0, solarCells = 0, cooling = 0;
    float unitsElectric = 0, unitsOther = 0, unitsAllYear = 0;
    for (int t = 1; t <= b.Qe_ZonAntalTime; ++t) {
        v = compositeTimeWeight(b, t, v);
        float el = 0, cm = 0, sc = 0, co = 0, ue = 0, uo = 0, ua = 0, power = 0;
        for (int a = 1; a <= A; ++a) {
            // With three area zones, time zone 2 and area zone 1 are at index 3; the caller
            // supplies one entry per pair.
            const CaseEnergyParts &e = zones[static_cast<std::size_t>((t - 1) * A + a - 1)];
            const AreaWeight w = compositeAreaWeight(b, a, e.floorArea);
            floorArea = w.floorArea;
            // Two halves of a 2000 m² building, each a file of 500 m² using 10000 kWh, add 0.5 /
            // 500 * 10000 = 10 kWh/m² each; their sum of 20 times A0 gives 40000 kWh.
            const float perM2 = e.floorArea > 0 ? w.w / e.floorArea : 0;
            el += perM2 * e.lightAuxExtraFan;
            cm += perM2 * e.coolingMachines;
            sc += perM2 * e.solarCells;
            co += perM2 * e.cooling;
            ue += perM2 * e.unitsElectric;
            uo += perM2 * e.unitsOther;
            ua += perM2 * e.unitsAllYear;
            // heatPower is already per m², so it takes the weight without the division by floor
            // area.
            power += w.w * e.heatPower;
            out.coolingCounted = e.coolingCounted;
        }
        // A time zone's share of the year weights its energies, as the result store adds time zones.
        lightAuxExtraFan += v * el;
        coolingMachines += v * cm;
        solarCells += v * sc;
        cooling += v * co;
        unitsElectric += v * ue;
        unitsOther += v * uo;
        unitsAllYear += v * ua;
        out.heatPower = std::max(out.heatPower, power);
    }
    // The whole building's total area when one is given, else the zone's.
    const float A0 = A > 1 ? b.Qe_BatchFiler(0, 0).TotArea : floorArea;
    out.floorArea = A0;
    out.lightAuxExtraFan = lightAuxExtraFan * A0;
    out.coolingMachines = coolingMachines * A0;
    out.solarCells = solarCells * A0;
    out.cooling = cooling * A0;
    out.unitsElectric = unitsElectric * A0;
    out.unitsOther = unitsOther * A0;
    out.unitsAllYear = unitsAllYear * A0;
    return out;
}

CaseOutcome CompositeCaseEngine::run(const CaseRequest &request) const {
    CaseOutcome o;
    const std::vector<WorkingCopy> zones = zonesOf(request.start);
    const int A = layout_.areaZones();
    const std::size_t expected =
        static_cast<std::size_t>(layout_.Qe_ZonAntalTime) * static_cast<std::size_t>(A);
    // Catches a null or cut-off start too, since zonesOf then returns no zones.
    if (zones.size() != expected) {
        o.error = "Kan ej öppna ref för sammanslagen byggnad";
        return o;
    }
    // The building's roof is the zones' roofs, each as many times as the zone stands for its file.
    std::vector<float> scale(static_cast<std::size_t>(A), 0.0f);
    float roof = 0;
    for (int a = 1; a <= A && static_cast<std::size_t>(a) <= zoneAreas_.size(); ++a) {
        const MeasureAreas &z = zoneAreas_[static_cast<std::size_t>(a - 1)];
        const AreaWeight w = compositeAreaWeight(layout_, a, z.Totalyta);
        scale[static_cast<std::size_t>(a - 1)] = z.Totalyta > 0 ? w.zoneArea / z.Totalyta : 0.0f;
        roof += scale[static_cast<std::size_t>(a - 1)] * z.roof;
    }
    const bool limited = request.solarArea != 999999 && roof > 0;
    // File roofs of 80 m² at scale 2.5 and 200 m² at scale 1 make 400 m² of building roof. With
    // 100 m² free the share is 0.25, so the zones are offered 20 and 50 m² in their files' own
    // measure; if both are used up, 20 * 2.5 + 50 gives the 100 m² back in solarAreaUsed. The cap
    // at 1 keeps the offer within the file's roof.
    const float freeShare = limited ? std::min(1.0f, request.solarArea / roof) : 1.0f;
    std::vector<CaseEnergyParts> energies;
    std::vector<WorkingCopy> buildings;
    for (std::size_t i = 0; i < zones.size(); ++i) {
        const std::size_t a = i % static_cast<std::size_t>(A);
        CaseRequest zoneRequest{zones[i], request.measures, request.solarArea, request.ElBehov};
        if (limited && a < zoneAreas_.size())
            zoneRequest.solarArea = freeShare * zoneAreas_[a].roof;
        if (a < zoneAreas_.size())
            zoneRequest.zoneLast = ZoneLastResult{zoneAreas_[a].lastHotWater, zoneAreas_[a].lastElectricity};
        CaseOutcome z = zone_.run(zoneRequest);
        if (!z.calculated) {
            o.failedMeasures = z.failedMeasures;
            o.error = z.error + " (Tid=" + std::to_string(i / static_cast<std::size_t>(A) + 1) +
                      " Area=" + std::to_string(a + 1) + ")";
            return o;
        }
        // The time zones are the same building at other times: its units once.
        if (i < static_cast<std::size_t>(A))
            o.solarAreaUsed += (a < scale.size() && scale[a] > 0 ? scale[a] : 1.0f) * z.solarAreaUsed;
        energies.push_back(z.energy);
        buildings.push_back(z.building);
    }
    o.energy = combineZones(layout_, energies);
    o.building = compositeImage(buildings);
    o.calculated = true;
    return o;
}

} // namespace qel
