/*
 * Works out where each input value of a project lives, as an owner object, a byte offset and a
 * label. It fills a project so that its lists have entries, writes it to memory, reads it back
 * with a recorder attached and matches the recorded addresses against the objects of the project
 * read. Values in lists are catalogued once, with "#" in the label where the entry number stood.
 * The remaining functions give the fields added by hand and turn the ready field table into the
 * same form.
 */
#include "project/field_catalogue.h"

#include "analysis/total_analys_class.h"
#include "common/helper_services.h"
#include "construction/qel_arch_file.h"
#include "construction/um_class.h"
#include "heatsupply/primar_energi.h"
#include "hotwater/hot_water_class.h"
#include "platform/binary_io.h"
#include "project/external_building_part.h"
#include "project/field_table.h"
#include "project/project_body_reader.h"
#include "project/project_document.h"
#include "project/project_file_host.h"
#include "project/project_file_writer.h"
#include "project/project_model.h"
#include "shading/shading_factor.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <tuple>

namespace qel {

namespace {

// The read of the program's own image: nobody is told or asked anything.
class SilentHost final : public ProjectFileHost {
public:
    void message(const std::string &, const std::string &) override {}
    void showMessageUnlessQuiet(const std::string &) override {}
    void warning(const std::string &, const std::string &) override {}
    void readClimateFile(ClimateGlobals &, ClimateHost &, std::int32_t) override {}
    void copyNotes(NotesWorkingFiles &, const std::string &, const std::string &) override {}
    void fileNotice(const std::string &, bool) override {}
};

// Where at lies within the object at base of size bytes.
bool within(const void *at, const void *base, std::size_t size, std::size_t &offset) {
    // The range is half open: an address just behind the object belongs to whatever follows it.
    // The offset is written on a hit only, so a chain of failed tests leaves it untouched.
    const auto *a = static_cast<const unsigned char *>(at);
    const auto *b = static_cast<const unsigned char *>(base);
    if (a < b || a >= b + size)
        return false;
    offset = static_cast<std::size_t>(a - b);
    return true;
}

// The entry of the heat-supply unit holding at; 0 for none.
int unitHolding(const heat::Primärenergi &supply, const void *at, std::size_t &offset) {
    // Units are numbered from 1, which leaves 0 free to mean that none holds the address. Empty
    // places are skipped.
    for (int i = 1; i <= supply.UnitNr; ++i)
        if (const heat::PrimärEnergiUnits *u = supply.Unit(i);
            u != nullptr && within(at, u, sizeof *u, offset))
            return i;
    return 0;
}

// The size of a list owner's entry.
std::size_t entrySize(int owner) {
    // The size bounds the address test in entryHolding. An owner not named here gets 0, and a
    // range of no bytes matches no address.
    switch (owner) {
    case FieldRun::AreaBridge:
    case FieldRun::LengthBridge:
    case FieldRun::PointBridge:
        return sizeof(UmClass::Bridge);
    case FieldRun::DrawingBody:
        return sizeof(CubeClass);
    case FieldRun::DrawingConstruction:
        return sizeof(ConstructData);
    case FieldRun::DrawingFacade:
        return sizeof(FasadeData);
    case FieldRun::DrawingLeakage:
        return sizeof(LeakageData);
    case FieldRun::Measure:
        return sizeof(TotalAnalysÅtgärdClass);
    case FieldRun::HorizonPart:
        return sizeof(ShadingFactorData);
    case FieldRun::DrawingFacadePart:
        return sizeof(FasadeData::PartEntry);
    default:
        return 0;
    }
}

// The horizon (1 the windows', 2 the collectors') or one of its tables holding at; false for none.
bool horizonHolding(const InputSources &sources, const void *at, CataloguedField &f) {
    // The tables are tested apart from the horizon object because their data is reached through
    // table(), and an offset is counted from the start of the table that holds the value.
    constexpr std::pair<CataloguedField::Owner, ShadingFactor::Table> tables[] = {
        {CataloguedField::Owner::HorizonFactors, ShadingFactor::Table::Factors},
        {CataloguedField::Owner::HorizonSFT, ShadingFactor::Table::SFT},
        {CataloguedField::Owner::HorizonCounters, ShadingFactor::Table::Counters},
        {CataloguedField::Owner::HorizonSkyView, ShadingFactor::Table::SkyView}};
    for (int h = 1; h <= 2; ++h) {
        const auto *horizon = static_cast<const ShadingFactor *>(OwnerOf(sources, FieldRun::Horizon, h));
        // Set before the tests so that a hit in the object or a table already carries its horizon
        // number; it goes back to 0 when neither horizon matches, since f is then tried against
        // the list entries.
        f.element = h;
        if (within(at, horizon, sizeof *horizon, f.offset)) {
            f.owner = CataloguedField::Owner::Horizon;
            return true;
        }
        for (const auto &[owner, table] : tables)
            if (within(at, horizon->table(table).data(), horizon->table(table).size_bytes(), f.offset)) {
                f.owner = owner;
                return true;
            }
    }
    f.element = 0;
    return false;
}

// The list owner, entry and outer entry (OwnerOf) holding at; false for none.
bool entryHolding(const InputSources &sources, const void *at, std::size_t &offset,
                  CataloguedField::Owner &owner, int &entry, int &outer) {
    for (int o = 0; o <= FieldRun::LastOwner; ++o) {
        const auto kind = static_cast<FieldRun::Owner>(o);
        if (!FieldRun::listed(kind))
            continue;
        // Facade parts are searched under each facade entry, horizon parts under horizons 1 and 2.
        // Other lists have no outer entry, and 0..0 gives them a single pass with outer 0.
        const EntryRange outers = FieldRun::nested(kind) ? EntriesOf(sources, FieldRun::DrawingFacade)
                                  : kind == FieldRun::HorizonPart ? EntryRange{1, 2}
                                                                  : EntryRange{0, 0};
        for (int u = outers.first; u <= outers.last; ++u) {
            const EntryRange range = EntriesOf(sources, o, u);
            for (int e = range.first; e <= range.last; ++e)
                if (const void *base = OwnerOf(sources, o, e, u);
                    base != nullptr && within(at, base, entrySize(o), offset)) {
                    owner = kind;
                    entry = e;
                    outer = u;
                    return true;
                }
        }
    }
    return false;
}

// Where a list's label names its entry: its labels in entries 1 and 2 differ only there.
std::size_t entryPlace(const std::string &first, const std::string &second) {
    // For "Part(1)" and "Part(2)" the common beginning is five characters long and the result is
    // 5. The rest behind the digit must agree as well; labels that are identical or differ
    // elsewhere throw, since no single place could then be marked.
    std::size_t at = 0;
    while (at < first.size() && at < second.size() && first[at] == second[at])
        ++at;
    if (at >= first.size() || first[at] != '1' || at >= second.size() || second[at] != '2' ||
        first.substr(at + 1) != second.substr(at + 1))
        throw std::logic_error("a list's field is named alike in two entries: " + first + ", " + second);
    return at;
}

} // namespace

// The counts and the containers have to be set together, as the drawing keeps its number of
// entries beside each vector.
void FillProjectLists(ProjectDocument &doc, int entries) {
    UmClass &envelope = doc.objects->UmData;
    envelope.setArea_Bridge_Nr(static_cast<std::int16_t>(entries));
    envelope.setLength_Bridge_Nr(static_cast<std::int16_t>(entries));
    envelope.setPoint_Bridge_Nr(static_cast<std::int16_t>(entries));
    QELArchFile &drawing = doc.objects->ArchFile;
    drawing.CubeNr = drawing.ConstructNr = drawing.FasadeDataNr = drawing.LeakageNr =
        static_cast<std::int16_t>(entries);
    const auto size = static_cast<std::size_t>(entries) + 1; // entry 0 unused
    drawing.Cube.resize(size);
    drawing.Construct.resize(size);
    drawing.FasadeDataList.resize(size);
    drawing.Leakage.resize(size);
    // A facade's parts get exactly the number asked for, without the unused entry 0 of the outer
    // lists.
    for (std::size_t i = 1; i < size; ++i)
        drawing.FasadeDataList[i].Parts.resize(static_cast<std::size_t>(entries));
    doc.objects->CurrentTotalAnalys = TotalAnalysClass::New();
    // Parts a horizon already has count toward the number, so a second call with the same number
    // adds none.
    for (ShadingFactor *horizon : {&doc.objects->ShadingWindow, &doc.objects->ShadingCollector})
        while (horizon->NrOfPart() < entries)
            horizon->AddPart(ShadingFactorData{});
}

namespace {

// The fields the read takes of the kinds asked for: numbers, or whole numbers and texts.
std::vector<CataloguedField> readBackFields(bool numbers) {
    // Every slot the file holds is written: all room types and extra-electricity entries in use.
    ProjectDocument source;
    // The room type number is itself the highest in use, while the extra-electricity field is a
    // count and so one more than the last index.
    source.model->Ll_Max_rumstyper = kLastRoomType;
    source.model->Qe_Antal_ExtraEl = kLastExtraEl + 1;
    heat::Primärenergi &units = *source.HeatSupply;
    // Just the empty places get a new unit; those the document came with are kept.
    for (int i = 1; i <= heat::Primärenergi::kMaxUnits; ++i)
        if (units.Unit(i) == nullptr)
            units.Unit(i, units.NewUnit());
    units.UnitNr = units.NrOfUnits = heat::Primärenergi::kMaxUnits;
    // Two entries of each list: the second tells which index of a label is the entry's, and the second
    // facade type which index of its parts' labels is the facade type's.
    FillProjectLists(source, 2);
    plat::BinaryWriter out;
    const UnattendedServices quiet;
    WriteProjectFile(out, source.parts(), std::string(), quiet.services);

    plat::BinaryReader in(out.release(), "field catalogue");
    // The version stands in front of the body and has to be taken first, as LoadProjectBody
    // receives it and continues from there.
    float version = in.readFloat(plat::ReadMode::Strict);
    ProjectDocument read;
    SilentHost host;
    ReadContext ctx{.host = host};
    ctx.notesAsStored = true;
    TakenFields taken;
    // With this set, the read notes the address, kind and label of what it takes. The addresses
    // point into the document being read, so that document must stay alive and in place until they
    // have been matched.
    ctx.rejected.taken = &taken;
    if (LoadProjectBody(in, version, read, ctx) != 0)
        throw std::logic_error("the program's own project image does not read back");

    std::vector<CataloguedField> fields;
    // Places already catalogued: a value the reader takes twice into the same field is listed
    // once, under the label met first.
    std::set<std::tuple<int, int, int, std::size_t>> seen;
    using Key = std::tuple<int, int, std::size_t>;
    std::map<Key, std::string> secondEntry; // a list field's label in entry 2
    std::map<Key, std::string> secondOuter; // a nested list field's label in the outer list's entry 2
    const InputSources sources = InputSourcesOf(read);
    for (const TakenField &t : taken) {
        if ((t.kind == TakenKind::Number) != numbers)
            continue;
        CataloguedField f;
        f.isDouble = t.isDouble;
        f.kind = t.kind;
        f.label = t.field;
        int entry = 0;
        int outer = 0;
        // The fixed objects are tried first, then the separately held units, the horizons with
        // their tables and last the list entries. The first hit decides the owner and fills the
        // offset.
        if (within(t.at, read.model.get(), sizeof(Project), f.offset))
            f.owner = CataloguedField::Owner::Model;
        else if (within(t.at, &read.objects->HotWaterData, sizeof(HotWater_Class), f.offset))
            f.owner = CataloguedField::Owner::HotWater;
        else if (within(t.at, &read.objects->ControlledAreas, sizeof(ExternalBuildingPart), f.offset))
            f.owner = CataloguedField::Owner::ControlledAreas;
        else if (within(t.at, &read.objects->UmData, sizeof(UmClass), f.offset))
            f.owner = CataloguedField::Owner::Envelope;
        else if (const int unit = unitHolding(*read.HeatSupply, t.at, f.offset); unit > 0) {
            f.owner = CataloguedField::Owner::HeatUnit;
            f.element = unit;
        } else if (within(t.at, &read.objects->ArchFile, sizeof(QELArchFile), f.offset))
            f.owner = CataloguedField::Owner::Drawing;
        else if (within(t.at, &read.objects->CurrentTotalAnalys, sizeof(TotalAnalysClass), f.offset))
            f.owner = CataloguedField::Owner::Analysis;
        else if (horizonHolding(sources, t.at, f)) {
        } else if (!entryHolding(sources, t.at, f.offset, f.owner, entry, outer))
            continue; // a value the reader works with, or one of another object
        if (FieldRun::listed(f.owner)) {
            // A horizon's parts are each horizon's own; a facade type's stand for every facade type.
            const bool nested = FieldRun::nested(f.owner);
            // For a facade part the outer number is dropped, as one label serves all facade types,
            // and the pattern is taken from facade 1. A horizon part keeps its horizon number, so
            // each horizon has its own pattern.
            f.outer = nested ? 0 : outer;
            const int first = nested ? 1 : outer;
            // For facade parts, facade 1 part 1 is kept as the field, facade 1 part 2 shows where
            // the part number stands and facade 2 part 1 where the facade number stands. Facade 2
            // part 2 tells nothing new and is dropped.
            if (outer == first && entry == 2)
                secondEntry.emplace(Key{f.owner, f.outer, f.offset}, f.label);
            else if (nested && outer == 2 && entry == 1)
                secondOuter.emplace(Key{f.owner, f.outer, f.offset}, f.label);
            if (outer != first || entry != 1)
                continue; // the list's other entries are named as its first
        }
        if (seen.insert({f.owner, f.element, f.outer, f.offset}).second)
            fields.push_back(std::move(f));
    }
    // Done after the whole pass, because the labels of the second entries are met later than the
    // first entry they explain.
    for (CataloguedField &f : fields)
        if (FieldRun::listed(f.owner)) {
            const auto label = [&](const std::map<Key, std::string> &in) {
                // A first entry without a counterpart at the same offset would leave its entry
                // number unknown, so the catalogue is refused.
                const auto found = in.find({f.owner, f.outer, f.offset});
                if (found == in.end())
                    throw std::logic_error("a list's field is read in its first entry only: " + f.label);
                return found->second;
            };
            std::string made = f.label;
            // Both places are found in the unchanged f.label, not in made, so the first "#" cannot
            // disturb the second search. One character replaces one, which keeps the positions
            // valid.
            made[entryPlace(f.label, label(secondEntry))] = '#';
            if (FieldRun::nested(f.owner))
                made[entryPlace(f.label, label(secondOuter))] = '#';
            f.label = std::move(made);
        }
    return fields;
}

} // namespace

// Builds, writes and reads a whole project at each call; nothing is kept between calls.
std::vector<CataloguedField> ReadBackProjectFields() {
    return readBackFields(true);
}

std::vector<CataloguedField> ReadBackProjectWholeAndTextFields() {
    return readBackFields(false);
}

std::vector<CataloguedField> UnheldProjectFields() {
    // The object is there just to measure offsets from its own start; its values are not looked
    // at.
    const auto probe = std::make_unique<Project>();
    std::vector<CataloguedField> fields;
    // The windows' shading share: the drawing and the window dialog set it.
    for (int i = 0; i <= 3; ++i) {
        std::size_t offset = 0;
        within(&probe->Qe_Window(i, 4), probe.get(), sizeof(Project), offset);
        fields.push_back({CataloguedField::Owner::Model, offset, false, fieldLabel("Qe_Window", {i, 4})});
    }
    return fields;
}

// Unfolds the table's runs into single fields. Element i of a run lies at offset + i * stride, so
// with offset 100 and stride 4 the third is at 108, and places tells which position in the
// catalogue its label has.
std::vector<CataloguedField> ProjectFieldCatalogue() {
    const FieldTable &table = ProjectFieldTable();
    std::vector<CataloguedField> fields(table.labels.size());
    for (const FieldRun &r : table.runs)
        for (std::size_t i = 0; i < r.count; ++i)
            fields[table.places[r.firstLabel + i]] = {r.owner,
                                                      r.offset + i * r.stride,
                                                      r.isDouble,
                                                      table.labels[r.firstLabel + i],
                                                      FieldRun::listed(r.owner) ? 0 : r.element,
                                                      FieldRun::listed(r.owner) ? r.element : 0};
    return fields;
}

// Built at the first call and kept for the life of the program, so the returned reference stays
// valid and later calls cost nothing. Unlike the runs above, these entries carry their own kind,
// element and outer number.
const std::vector<CataloguedField> &ProjectWholeAndTextCatalogue() {
    static const std::vector<CataloguedField> fields = [] {
        std::vector<CataloguedField> made;
        made.reserve(ProjectFieldTable().others.size());
        for (const HeldField &f : ProjectFieldTable().others)
            made.push_back({f.owner, f.offset, false, f.label, f.element, f.outer, f.kind});
        return made;
    }();
    return fields;
}

} // namespace qel
