#pragma once
// The values each input quantity can physically take: one table, used by the project reader to name what
// a file holds outside them, by the calculation to refuse to start while such a value stands, and by the
// dialogs' number input.
//
// A value outside its range is kept as it is (nothing the user typed or saved is lost); it is named, and
// no calculation runs on it.
#include "common/finite_read.h"
#include "common/string_field.h"
#include "common/services.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

struct Project;
class HotWater_Class;
class ShemaGrupp;
class ExternalBuildingPart;
class QELArchFile;
class ShadingFactor;
class TotalAnalysClass;
class UmClass;
namespace heat {
class Primärenergi;
}

// What the table walks: the project and the objects that keep their own part of it. A missing object is
// not looked at.
struct InputSources {
    const Project &project;
    const HotWater_Class *hotWater = nullptr;
    const ShemaGrupp *schedules = nullptr;
    const heat::Primärenergi *heatSupply = nullptr; // its units in the list are looked at
    const ExternalBuildingPart *controlledAreas = nullptr;
    const UmClass *envelope = nullptr;               // the envelope summary: its bridges in use are looked at
    const QELArchFile *drawing = nullptr;            // its lists' entries in use are looked at
    const TotalAnalysClass *analysis = nullptr;      // its measures as held, 0..count + 1
    const ShadingFactor *windowHorizon = nullptr;    // its parts 0..the last
    const ShadingFactor *collectorHorizon = nullptr; //
};

struct ProjectDocument;
// What a project's document holds for the check: all of the above.
InputSources InputSourcesOf(const ProjectDocument &doc);

// The object a value of the field table lives in (FieldRun::Owner, and the unit's, horizon's or list
// entry's number); nullptr when sources do not hold it, or the unit or entry is not in use. outer is the
// list's own owner: the horizon of a horizon's part, the facade type of a facade type's part.
const void *OwnerOf(const InputSources &sources, int owner, int element, int outer = 0);
// The numbers of the entries in use of a list owner (FieldRun::listed) in outer (as for OwnerOf): first to
// last, none when last is below first (sources do not hold the list, or it is empty).
struct EntryRange {
    int first = 1;
    int last = 0;
};
EntryRange EntriesOf(const InputSources &sources, int owner, int outer = 0);
// A list's label ("UmData.Area_Bridge_Uvalue(#)") for entry 3: "UmData.Area_Bridge_Uvalue(3)". A nested
// list's ("ArchFile.FasadeDataList(#).Parts(#).ConstructPart") takes the outer entry first.
std::string EntryLabel(std::string_view label, int entry);
std::string EntryLabel(std::string_view label, int outer, int entry);


// A field's name with its indices, made into text ("Qe_Wall(2, 0)") only when asked for: a run's check
// walks every value and names only those outside their range.
class FieldLabel {
public:
    FieldLabel(const char *name) : first_{name, {}, 0} {}
    FieldLabel(const char *name, std::initializer_list<long long> indices) : first_(part(name, indices)) {}
    // This label followed by a part of its own: "LShema(1, 2, 1, 0)" then ".Mat" {3, 0}.
    FieldLabel then(const char *name, std::initializer_list<long long> indices) const {
        FieldLabel l = *this;
        l.second_ = part(name, indices);
        return l;
    }
    std::string text() const;
    operator std::string() const { return text(); }

private:
    struct Part {
        const char *name = nullptr;
        std::array<long long, 5> indices{};
        std::size_t count = 0;
    };
    static Part part(const char *name, std::initializer_list<long long> indices);
    Part first_;
    Part second_;
};

// Called with each value of a field: its name with indices and the value.
using InputValueVisitor = std::function<void(const FieldLabel &label, double value)>;

struct InputRange {
    // The model's name; "·" stands for any index, "()" for any indices: "Qe_Wall(·, 2)" is every
    // facade's U-value.
    const char *field;
    double low;
    double high;
    bool lowOpen;     // low itself is not a value of the quantity (a floor area of 0 m²)
    const char *unit; // shown after the range in messages
    double unset;     // a value that stands for "not given" and is always taken; NaN: none
    // Calls the visitor with each value of the field in use: the table walked as the user meets it.
    void (*values)(const InputSources &, const InputValueVisitor &);
    // A second value always taken: "no such limit" (999 °C: no upper limit) beside unset; NaN: none.
    double noLimit = std::numeric_limits<double>::quiet_NaN();

    // v is a value of the quantity (never when v is not finite). Inline: a run's check asks it of every
    // schedule value.
    bool contains(double v) const {
        if (!std::isfinite(v))
            return false;
        if (v == unset || v == noLimit)
            return true;
        return (lowOpen ? v > low : v >= low) && v <= high;
    }
    // "[0, 100] %", "(0, 1e+07] m²".
    std::string rangeText() const;
};

// The table, one entry a field.
const std::vector<InputRange> &InputRanges();
// The entry of a field, by its name with indices ("Qe_Wall(3, 2)", "Qe_Leaking") or as the table names
// it; nullptr when the table has none.
const InputRange *FindInputRange(std::string_view field);

// What a horizon's shading factor can take: a share of the radiation that passes, 1 unshaded. The run
// holds the factors it reads to it.
const InputRange &ShadingFactorRange();

// A value that is not one of its quantity's.
struct InputValueProblem {
    std::string label; // the field with its indices
    double value = 0;
    std::string range; // the range, or what the value breaks ("after 720")
    // "Qe_Leaking = -2 [0, 100] 1/h"
    std::string text() const;
};

// The values problems name that the project works out from a field the user set (the air flows from the
// flow texts) are named by that field and what it holds first: "Qe_FlowExcData(1, 1) = "1e12":
// Qe_SupplyAirFlow_Max(1)".
void NameFieldsSet(const Project &project, std::vector<InputValueProblem> &problems);

// Every value outside its range: each number of the build's field table (field_table.h) at its range, the
// schedules' levels and switch times, and switch times that go back in time; the cooling factor of a day
// type that cools is not 0. Allocates nothing when all are within.
std::vector<InputValueProblem> InputsOutOfRange(const InputSources &sources);

// What physics ties together and the project does not keep: a facade's windows and doors larger than its
// wall, a roof's windows larger than the roof, a wall larger than the floor area allows, the extra users'
// electricity beyond what a building uses. Each value of a broken relation is named. Named when a file
// opens, kept as read; the run refuses to start on them.
std::vector<InputValueProblem> InputRelationsBroken(const Project &project);

// The most characters a text of a project file holds: the save refuses a longer one.
inline constexpr std::size_t kLongestText = kLongestStringField;

// The ends of a whole number's list, switch or count, by the field's name with indices ("Qe_Systemval(1)",
// "Bl_AC(2)"): a value between them, both included, is taken. Nothing for a field that takes every whole
// number.
struct WholeNumberRange {
    int low = 0;
    int high = 0;
};
std::optional<WholeNumberRange> WholeRangeOfField(std::string_view field);

// The model's texts longer than a project file holds (kLongestText), each named with its number of
// characters. Named when a file opens, kept as read; the run does not refuse on them.
std::vector<InputValueProblem> TextsTooLong(const Project &project);

// The room type or extra-electricity entry a field's slot belongs to: "Lv_Load(1, 1, 1, 1, 7)" is room
// type 7's, "Qe_ExtraEl(3).Effekt" entry 3's; -1 for neither.
struct FieldSlot {
    int roomType = -1;
    int extraEl = -1;
};
FieldSlot SlotOfField(std::string_view field);

// The name without its indices: "Qe_ExtraEl(3).Effekt" gives "Qe_ExtraEl.Effekt".
std::string PlainFieldName(std::string_view field);

// The problems as message lines, one a line, each after a line feed.
std::string problemLines(const std::vector<InputValueProblem> &problems);

// The message shown when a project file has been read: the fields whose value was not a number (not
// taken), then the values outside their range and the relations broken (kept), a field a window shows
// after a line that names it as the windows do (CaptionOfField). Empty when there is nothing to say.
std::string ReadValuesMessage(const RejectedValues &rejected, const InputSources &read,
                              const Services &services);

} // namespace qel
