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
    const auto *a = static_cast<const unsigned char *>(at);
    const auto *b = static_cast<const unsigned char *>(base);
    if (a < b || a >= b + size)
        return false;
    offset = static_cast<std::size_t>(a - b);
    return true;
}

// The entry of the heat-supply unit holding at; 0 for none.
int unitHolding(const heat::Primärenergi &supply, const void *at, std::size_t &offset) {
    for (int i = 1; i <= supply.UnitNr; ++i)
        if (const heat::PrimärEnergiUnits *u = supply.Unit(i);
            u != nullptr && within(at, u, sizeof *u, offset))
            return i;
    return 0;
}

// The size of a list owner's entry.
std::size_t entrySize(int owner) {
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
    default:
        return 0;
    }
}

// The list owner and entry holding at; false for none.
bool entryHolding(const InputSources &sources, const void *at, std::size_t &offset,
                  CataloguedField::Owner &owner, int &entry) {
    for (int o = 0; o <= FieldRun::Measure; ++o) {
        if (!FieldRun::listed(static_cast<FieldRun::Owner>(o)))
            continue;
        const EntryRange range = EntriesOf(sources, o);
        for (int e = range.first; e <= range.last; ++e)
            if (const void *base = OwnerOf(sources, o, e);
                base != nullptr && within(at, base, entrySize(o), offset)) {
                owner = static_cast<CataloguedField::Owner>(o);
                entry = e;
                return true;
            }
    }
    return false;
}

// The label of a list's field with '#' for the entry: its labels in entries 1 and 2 differ only there.
std::string entryTemplate(const std::string &first, const std::string &second) {
    std::size_t at = 0;
    while (at < first.size() && at < second.size() && first[at] == second[at])
        ++at;
    if (at >= first.size() || first[at] != '1' || at >= second.size() || second[at] != '2' ||
        first.substr(at + 1) != second.substr(at + 1))
        throw std::logic_error("a list's field is named alike in two entries: " + first + ", " + second);
    return first.substr(0, at) + "#" + first.substr(at + 1);
}

} // namespace

std::vector<CataloguedField> ReadBackProjectFields() {
    // Every slot the file holds is written: all room types and extra-electricity entries in use.
    ProjectDocument source;
    source.model->Ll_Max_rumstyper = kLastRoomType;
    source.model->Qe_Antal_ExtraEl = kLastExtraEl + 1;
    heat::Primärenergi &units = *source.HeatSupply;
    for (int i = 1; i <= heat::Primärenergi::kMaxUnits; ++i)
        if (units.Unit(i) == nullptr)
            units.Unit(i, units.NewUnit());
    units.UnitNr = units.NrOfUnits = heat::Primärenergi::kMaxUnits;
    // Two entries of each bridge list: the second tells which index of a label is the entry's.
    UmClass &envelope = source.objects->UmData;
    envelope.setArea_Bridge_Nr(2);
    envelope.setLength_Bridge_Nr(2);
    envelope.setPoint_Bridge_Nr(2);
    // And of the drawing's lists and the analysis's measures.
    QELArchFile &drawing = source.objects->ArchFile;
    drawing.CubeNr = drawing.ConstructNr = drawing.FasadeDataNr = drawing.LeakageNr = 2;
    drawing.Cube.resize(3);
    drawing.Construct.resize(3);
    drawing.FasadeDataList.resize(3);
    drawing.Leakage.resize(3);
    source.objects->CurrentTotalAnalys = TotalAnalysClass::New();
    plat::BinaryWriter out;
    const UnattendedServices quiet;
    WriteProjectFile(out, source.parts(), std::string(), quiet.services);

    plat::BinaryReader in(out.release(), "field catalogue");
    float version = in.readFloat(plat::ReadMode::Strict);
    ProjectDocument read;
    SilentHost host;
    ReadContext ctx;
    ctx.host = &host;
    ctx.notesAsStored = true;
    TakenFields taken;
    ctx.rejected.taken = &taken;
    if (LoadProjectBody(in, version, read, ctx) != 0)
        throw std::logic_error("the program's own project image does not read back");

    std::vector<CataloguedField> fields;
    std::set<std::tuple<int, int, std::size_t>> seen;
    std::map<std::pair<int, std::size_t>, std::string> secondEntry; // a list field's label in entry 2
    const InputSources sources = InputSourcesOf(read);
    for (const TakenField &t : taken) {
        CataloguedField f;
        f.isDouble = t.isDouble;
        f.label = t.field;
        int entry = 0;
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
        else if (!entryHolding(sources, t.at, f.offset, f.owner, entry))
            continue; // a value the reader works with, or one of another object
        else if (entry != 1 && entry != 2)
            continue; // the list's other entries are named as its first
        if (FieldRun::listed(f.owner) && entry == 2) {
            secondEntry.emplace(std::make_pair(f.owner, f.offset), f.label);
            continue;
        }
        if (seen.insert({f.owner, f.element, f.offset}).second)
            fields.push_back(std::move(f));
    }
    for (CataloguedField &f : fields)
        if (FieldRun::listed(f.owner)) {
            const auto second = secondEntry.find({f.owner, f.offset});
            if (second == secondEntry.end())
                throw std::logic_error("a list's field is read in its first entry only: " + f.label);
            f.label = entryTemplate(f.label, second->second);
        }
    return fields;
}

std::vector<CataloguedField> UnheldProjectFields() {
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

std::vector<CataloguedField> ProjectFieldCatalogue() {
    const FieldTable &table = ProjectFieldTable();
    std::vector<CataloguedField> fields(table.labels.size());
    for (const FieldRun &r : table.runs)
        for (std::size_t i = 0; i < r.count; ++i)
            fields[table.places[r.firstLabel + i]] = {r.owner, r.offset + i * r.stride, r.isDouble,
                                                      table.labels[r.firstLabel + i], r.element};
    return fields;
}

} // namespace qel
