#include "engine/run_input_key.h"

#include "climate/climate_tables.h"
#include "construction/um_class.h"
#include "engine/run_driver.h"
#include "heatsupply/heat_run.h"
#include "heatsupply/primar_energi.h"
#include "hotwater/hot_water_class.h"
#include "loads/shema.h"
#include "loads/shema_grupp.h"
#include "platform/binary_io.h"
#include "project/project_model.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <ranges>
#include <stdexcept>
#include <tuple>
#include <type_traits>

namespace qel {

namespace {

// Numbers, and fixed arrays of such with nothing between their elements: their bytes are their values.
template <typename T> constexpr bool kFlat = std::is_arithmetic_v<T> || std::is_enum_v<T>;
template <typename T>
requires requires {
    typename std::ranges::range_value_t<T>;
    std::integral_constant<std::size_t, T::size()>{};
}
constexpr bool kFlat<T> = kFlat<std::ranges::range_value_t<T>> && std::is_trivially_copyable_v<T> &&
                          sizeof(T) == T::size() * sizeof(std::ranges::range_value_t<T>);

// Takes every input of the run, small values gathered and handed on together, and tells whether they are the
// bytes kept, without copying them: a run given what the run before was given costs a comparison only. Given
// the kept bytes to renew, it keeps the part that is the same and writes the rest from the first difference
// on, so a changed input costs one pass, not a comparison and then a whole image.
class KeyComparer {
public:
    KeyComparer(std::string_view kept, std::string room) : kept_(kept), out_(std::move(room)) {}
    KeyComparer(std::string &renew, std::string room) : kept_(renew), renew_(&renew), out_(std::move(room)) {}
    template <typename T> void put(const T &value) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            if (used_ + sizeof(T) > sizeof(pending_))
                settle();
            std::memcpy(pending_ + used_, &value, sizeof(T));
            used_ += sizeof(T);
        } else if constexpr (kFlat<T>) {
            // An array of arrays in one piece: the same bytes as row by row.
            settle();
            compare(std::string_view(reinterpret_cast<const char *>(&value), sizeof(T)));
        } else if constexpr (std::ranges::contiguous_range<T> &&
                             (std::is_arithmetic_v<std::ranges::range_value_t<T>> ||
                              std::is_enum_v<std::ranges::range_value_t<T>>)) {
            settle();
            compare(std::string_view(reinterpret_cast<const char *>(std::ranges::data(value)),
                                     std::ranges::size(value) * sizeof(std::ranges::range_value_t<T>)));
        } else {
            for (const auto &item : value)
                put(item);
        }
    }
    // For the objects that write themselves: what they write is compared before anything after it.
    plat::BinaryWriter &stream() {
        settle();
        return out_;
    }
    // True when the values given were exactly the bytes kept, no more and no fewer. The bytes to renew
    // are then the values given.
    bool same() {
        settle();
        const bool same = same_ && pos_ == kept_.size();
        if (renew_ != nullptr && same_ && !same)
            renew_->resize(pos_); // the values given were the start of those kept
        return same;
    }
    std::string release() { return out_.release(); }

private:
    void compare(std::string_view bytes) {
        if (!same_) {
            if (renew_ != nullptr)
                renew_->append(bytes);
            return;
        }
        // An empty write may come with no buffer at all, which memcmp must not be given.
        if (bytes.size() > kept_.size() - pos_ ||
            (!bytes.empty() && std::memcmp(kept_.data() + pos_, bytes.data(), bytes.size()) != 0)) {
            same_ = false;
            if (renew_ != nullptr) {
                renew_->resize(pos_);
                renew_->append(bytes);
            }
        } else {
            pos_ += bytes.size();
        }
    }
    // What the objects wrote came before the small values gathered since.
    void settle() {
        if (out_.size() > 0) {
            compare(out_.bytes());
            out_ = plat::BinaryWriter(out_.release());
        }
        if (used_ > 0)
            compare(std::string_view(pending_, used_));
        used_ = 0;
    }
    std::string_view kept_;
    std::string *renew_ = nullptr;
    std::size_t pos_ = 0;
    bool same_ = true;
    plat::BinaryWriter out_;
    char pending_[4096];
    std::size_t used_ = 0;
};

template <typename Writer> void putSchedules(Writer &w, const ShemaGrupp &g) {
    w.put(g.G_Antal);
    for (int n = 0; n <= ShemaGrupp::kLastSlot; ++n)
        w.put(g.GShemaS(n));
    for (int day = 1; day <= 2; ++day) {
        const ShemaGrupp::DaySlots slots = g.daySlots(day);
        w.put(slots.keys);
        w.put(slots.flags);
        // Which slots hold a schedule, then the schedules themselves.
        std::array<bool, ShemaGrupp::kLastSlot + 1> held{};
        for (std::size_t slot = 0; slot < held.size(); ++slot)
            held[slot] = slots.schedules[slot] != nullptr;
        w.put(held);
        for (const std::shared_ptr<Shema> &s : slots.schedules)
            if (s)
                s->ShemaPut(w.stream());
    }
}

// The inputs the run only reads, in one order, to the writer or the comparer.
template <typename Writer> void putRead(Writer &w, const RunInputs &in, const RunOptions &o) {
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

    w.put(in.Schedules != nullptr);
    if (in.Schedules != nullptr)
        putSchedules(w, *in.Schedules);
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
    // The collectors' horizon factors, which the input check reads while a unit uses them.
    if (const heat::SolarDataSource *sun = in.HeatRun != nullptr ? in.HeatRun->in.solar : nullptr)
        for (int kind = 1; kind <= 2; ++kind)
            for (int d = 0; d <= 4; ++d)
                for (int season = 1; season <= 2; ++season)
                    w.put(sun->ShadingFactors(heat::HorizonSource::Collectors, kind, d, season));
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
}

// The hot-water object: the run completes some of its values, and the range check reads some.
template <typename Writer> void putHotWater(Writer &w, const RunInputs &in, const RunOptions &) {
    w.put(in.HotWaterData != nullptr);
    if (in.HotWaterData != nullptr)
        in.HotWaterData->store(w.stream());
}

// The other objects the run writes: the envelope summary and the heat supply.
template <typename Writer> void putWritten(Writer &w, const RunInputs &in, const RunOptions &) {
    const float version = static_cast<float>(kProjectFileVersion);
    in.UmData.save(w.stream(), version);
    w.put(in.HeatSupply != nullptr);
    if (in.HeatSupply != nullptr)
        in.HeatSupply->KeyImage(w.stream(), version, kProjectFileVersion);
}

// The project's members that hold texts, in the order they are declared: compared and copied as values.
// The rest of the project is numbers, compared and copied as the bytes between them, so one pass over
// the bytes stands for a comparison of every number.
constexpr auto kProjectTexts = std::make_tuple(
    &Project::Ps_AktuelProjectFile, &Project::ProjectTitle, &Project::NewProjectText, &Project::Bs_beskriv,
    &Project::NotesFileName, &Project::NotesTempFile, &Project::ProjectStamp, &Project::Ps_Typename,
    &Project::Qe_ExtraEl, &Project::Bl_DetaljFan, &Project::Qe_FlowExcData, &Project::QVV,
    &Project::SiteIdText, &Project::SiteNameText1, &Project::SiteNameText2, &Project::SiteNameText3,
    &Project::EkonomiKomentar, &Project::RefKomentar, &Project::Qe_BatchFiler);
// A member added to the project changes its size: one that is not plain numbers must be listed above, or
// its bytes would be copied as numbers.
static_assert(sizeof(Project) == 83264,
              "the project's members changed: list those holding texts in kProjectTexts");

// Hands over the project's bytes between its texts (bytes(offset, count)) and its texts (text(member)), in
// order, while each returns true; true when all did.
template <typename Bytes, typename Text> bool walkProject(const Project &p, Bytes &&bytes, Text &&text) {
    const char *const base = reinterpret_cast<const char *>(&p);
    std::size_t from = 0;
    const auto member = [&](auto m) {
        const auto &field = p.*m;
        const auto at = static_cast<std::size_t>(reinterpret_cast<const char *>(&field) - base);
        if (at < from)
            throw std::logic_error("RunInputKey: the project's texts are listed out of order");
        if (!bytes(from, at - from) || !text(m))
            return false;
        from = at + sizeof field;
        return true;
    };
    return std::apply([&](auto... m) { return (member(m) && ...); }, kProjectTexts) &&
           bytes(from, sizeof(Project) - from);
}

bool sameProject(const Project &kept, const Project &p) {
    const char *const a = reinterpret_cast<const char *>(&kept);
    const char *const b = reinterpret_cast<const char *>(&p);
    return walkProject(
        p, [&](std::size_t at, std::size_t n) { return std::memcmp(a + at, b + at, n) == 0; },
        [&](auto m) { return kept.*m == p.*m; });
}

// The project's numbers are renewed in blocks of this many bytes: a project edited in a few places, or one
// whose tables are mostly alike, copies the blocks that differ, not each whole run of bytes between texts.
constexpr std::size_t kRenewBlock = 4096;

// Makes kept the project p, writing only what differs.
void renewProject(Project &kept, const Project &p) {
    char *const a = reinterpret_cast<char *>(&kept);
    const char *const b = reinterpret_cast<const char *>(&p);
    walkProject(
        p,
        [&](std::size_t at, std::size_t n) {
            for (std::size_t end = at + n; at < end; at += kRenewBlock) {
                const std::size_t m = std::min(kRenewBlock, end - at);
                if (std::memcmp(a + at, b + at, m) != 0)
                    std::memcpy(a + at, b + at, m);
            }
            return true;
        },
        [&](auto m) {
            if (!(kept.*m == p.*m))
                kept.*m = p.*m;
            return true;
        });
}

// Makes kept the bytes put gives: the part already right is left, the rest written after it. True when
// they were right already.
template <typename Put>
bool renewBytes(std::string &kept, const RunInputs &in, const RunOptions &o, std::string &scratch, Put put) {
    KeyComparer c(kept, std::move(scratch));
    put(c, in, o);
    const bool same = c.same();
    scratch = c.release();
    return same;
}

// True when the bytes put gives are the bytes kept; scratch lends its room.
template <typename Put>
bool sameBytes(const std::string &kept, const RunInputs &in, const RunOptions &o, std::string &scratch, Put put) {
    KeyComparer c(kept, std::move(scratch));
    put(c, in, o);
    const bool same = c.same();
    scratch = c.release();
    return same;
}

constexpr auto kPutRead = [](auto &w, const RunInputs &in, const RunOptions &o) { putRead(w, in, o); };
constexpr auto kPutHotWater = [](auto &w, const RunInputs &in, const RunOptions &o) { putHotWater(w, in, o); };
constexpr auto kPutWritten = [](auto &w, const RunInputs &in, const RunOptions &o) { putWritten(w, in, o); };

} // namespace

RunInputKey::RunInputKey() = default;
RunInputKey::~RunInputKey() = default;
RunInputKey::RunInputKey(RunInputKey &&) noexcept = default;
RunInputKey &RunInputKey::operator=(RunInputKey &&) noexcept = default;

void RunInputKey::renewRead(const RunInputs &in, const RunOptions &options) {
    if (!project_)
        project_ = std::make_unique<Project>(in.project);
    // A copy need not copy the bytes between the members, which are compared as well.
    renewProject(*project_, in.project);
    // Mostly the same inputs as the last run's, kept or cleared: then the bytes kept are already these.
    renewBytes(read_, in, options, scratch_, kPutRead);
}

void RunInputKey::take(const RunInputs &in, const RunOptions &options) {
    renewRead(in, options);
    renewBytes(hotWater_, in, options, scratch_, kPutHotWater);
    renewBytes(written_, in, options, scratch_, kPutWritten);
    valid_ = true;
    checked_ = false;
    heldAtStart_ = false;
}

bool RunInputKey::holds(const RunInputs &in, const RunOptions &options) const {
    return project_ != nullptr && sameProject(*project_, in.project) &&
           sameBytes(read_, in, options, scratch_, kPutRead) &&
           sameBytes(hotWater_, in, options, scratch_, kPutHotWater) &&
           sameBytes(written_, in, options, scratch_, kPutWritten);
}

bool RunInputKey::matches(const RunInputs &in, const RunOptions &options) const {
    return valid_ && holds(in, options);
}

void RunInputKey::keepChecked(const RunInputs &in, const RunOptions &options, bool held) {
    heldAtStart_ = held;
    if (held) {
        checked_ = true;
        return;
    }
    // The rest is kept after the run, which tells by the hot water whether it wrote what the check reads.
    renewBytes(hotWater_, in, options, scratch_, kPutHotWater);
    valid_ = false;
    checked_ = false;
}

void RunInputKey::takeAfterRun(const RunInputs &in, const RunOptions &options) {
    // What the run only reads is kept already when the run was given the kept inputs.
    if (!heldAtStart_)
        renewRead(in, options);
    // The run's inputs passed the check: they stay checked unless the run wrote what the check reads.
    checked_ = renewBytes(hotWater_, in, options, scratch_, kPutHotWater);
    renewBytes(written_, in, options, scratch_, kPutWritten);
    valid_ = true;
    heldAtStart_ = true;
}

void RunInputKey::clear() {
    valid_ = false;
}

} // namespace qel
