#include "engine/run_input_key.h"

#include "climate/climate_tables.h"
#include "construction/um_class.h"
#include "engine/run_driver.h"
#include "heatsupply/primar_energi.h"
#include "hotwater/hot_water_class.h"
#include "loads/shema.h"
#include "loads/shema_grupp.h"
#include "platform/binary_io.h"
#include "project/project_model.h"

#include <cstdint>
#include <cstring>
#include <ranges>
#include <type_traits>

namespace qel {

namespace {

// Small values are gathered and handed on in pieces: the writer's stream gets the same bytes in the same
// order as value by value.
class KeyWriter {
public:
    explicit KeyWriter(std::string room) : out_(std::move(room)) {}
    template <typename T> void put(const T &value) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            if (used_ + sizeof(T) > sizeof(pending_))
                flush();
            std::memcpy(pending_ + used_, &value, sizeof(T));
            used_ += sizeof(T);
        } else if constexpr (std::ranges::contiguous_range<T> &&
                             (std::is_arithmetic_v<std::ranges::range_value_t<T>> ||
                              std::is_enum_v<std::ranges::range_value_t<T>>)) {
            // The same bytes as item by item, in one write.
            flush();
            out_.writeBytes(
                std::string_view(reinterpret_cast<const char *>(std::ranges::data(value)),
                                 std::ranges::size(value) * sizeof(std::ranges::range_value_t<T>)));
        } else {
            for (const auto &item : value)
                put(item);
        }
    }
    // The stream, for the objects that write themselves.
    plat::BinaryWriter &stream() {
        flush();
        return out_;
    }
    std::string release() {
        flush();
        return out_.release();
    }

private:
    void flush() {
        if (used_ > 0)
            out_.writeBytes(std::string_view(pending_, used_));
        used_ = 0;
    }
    plat::BinaryWriter out_;
    char pending_[4096];
    std::size_t used_ = 0;
};

void putSchedules(KeyWriter &w, const ShemaGrupp &g) {
    w.put(g.G_Antal);
    for (int n = 0; n <= ShemaGrupp::kLastSlot; ++n)
        w.put(g.GShemaS(n));
    for (int day = 1; day <= 2; ++day) {
        for (int kind = ShemaGrupp::kFirstKind; kind <= ShemaGrupp::kLastKind; ++kind)
            for (int season = 1; season <= 2; ++season)
                for (int room = 0; room <= ShemaGrupp::kLastRoom; ++room)
                    w.put(g.ShemaIndex(day, kind, season, room));
        for (int slot = 0; slot <= ShemaGrupp::kLastSlot; ++slot) {
            w.put(g.LShemaS(day, slot));
            const std::shared_ptr<Shema> &s = g.slotSchedule(day, slot);
            w.put(s != nullptr);
            if (s)
                s->ShemaPut(w.stream());
        }
    }
}

// Written into room's buffer: the key of the run before leaves one of the right size.
std::string bytesOf(const RunInputs &in, const RunOptions &o, std::string room) {
    KeyWriter w(std::move(room));
    const float version = static_cast<float>(kProjectFileVersion);
    w.put(in.climate.KlmHeader);
    w.put(in.climate.TempLevelHours);
    w.put(in.climate.TempLevelHoursCopy);
    w.put(in.climate.ClimateTempTable);
    w.put(in.climate.ClimateTempTableCopy);
    w.put(in.climate.SunTable);
    w.put(in.climate.SunTablesLoaded);
    w.put(in.climate.HumTable);
    w.put(in.climate.HumFlag);
    w.put(in.climate.ClimateFileHours);
    w.put(in.climate.ClimateFileDayHours);
    w.put(in.climate.ClimateFileNightHours);
    w.put(in.climate.ClimateFileTable);
    w.put(in.climate.ClimateFileFlag);
    w.put(in.SolLastArray);
    w.put(in.SolarDayShareTable);
    in.UmData.save(w.stream(), version);

    w.put(in.HotWaterData != nullptr);
    if (in.HotWaterData != nullptr)
        in.HotWaterData->store(w.stream());
    w.put(in.Schedules != nullptr);
    if (in.Schedules != nullptr)
        putSchedules(w, *in.Schedules);
    w.put(in.HeatSupply != nullptr);
    if (in.HeatSupply != nullptr)
        in.HeatSupply->FileIt(w.stream(), version, kProjectFileVersion);
    // The library is read-only while the program runs; which one the run reads is enough.
    w.put(reinterpret_cast<std::uintptr_t>(in.HeatLibrary));

    w.put(in.designHeat.BuildingHeat);
    w.put(in.designHeat.HeatRad);
    w.put(in.designHeat.HeatBatt);
    w.put(in.designHeat.HeatHX);
    w.put(in.hasSolarCellUnit);
    w.put(in.Latitude);
    w.put(in.SvebySiteNr);
    w.put(in.SolarLoadOn);
    w.put(in.ClimateMonthAverage0);
    w.put(in.RadCorrectionDirect);
    w.put(in.RadCorrectionDiffuse);
    w.put(in.horizon.EditData);
    w.put(in.horizon.ShadingFactors);
    w.put(in.BaseOutdoorShare);
    w.put(in.ControlledAreaUA);
    w.put(in.study.ParamStudyActive);
    w.put(in.study.ParamStudyUAFactor);
    w.put(in.ParamSolarFactor);
    w.put(in.PartOfYearSwitch);
    w.put(in.unitHorizonUse.size());
    w.put(in.unitHorizonUse);
    w.put(in.collectorHorizonEditData);
    w.put(in.Fuktkompensering);
    w.put(in.ParamStudyFlowFactor);
    w.put(in.massLimits.MassLimit0);
    w.put(in.massLimits.MassLimit1);
    w.put(in.massLimits.MassLimit2);
    w.put(in.resultOptions.FreeSolar);
    w.put(in.resultOptions.FreePerson);
    w.put(in.resultOptions.ViewStoredHeat);
    w.put(in.resultOptions.ParamStudyActive);
    w.put(in.resultOptions.InternalHeatCorrection);
    w.put(in.resultOptions.ResDecimals);

    // How much of the run is asked for (the solar gains kept, a balance-only run, the comparison with the
    // run before) is no input: the steps the run calls are.
    w.put(reinterpret_cast<std::uintptr_t>(o.steps));
    return w.release();
}

} // namespace

RunInputKey::RunInputKey() = default;
RunInputKey::~RunInputKey() = default;

void RunInputKey::take(const RunInputs &in, const RunOptions &options) {
    if (project_)
        *project_ = in.project;
    else
        project_ = std::make_unique<Project>(in.project);
    bytes_ = bytesOf(in, options, std::move(bytes_));
}

bool RunInputKey::matches(const RunInputs &in, const RunOptions &options) const {
    if (project_ == nullptr || !(*project_ == in.project))
        return false;
    scratch_ = bytesOf(in, options, std::move(scratch_));
    return bytes_ == scratch_;
}

void RunInputKey::clear() {
    project_.reset();
    bytes_.clear(); // its room stays for the next key
}

} // namespace qel
