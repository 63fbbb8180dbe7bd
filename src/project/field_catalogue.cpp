#include "project/field_catalogue.h"

#include "common/helper_services.h"
#include "heatsupply/primar_energi.h"
#include "hotwater/hot_water_class.h"
#include "platform/binary_io.h"
#include "project/project_body_reader.h"
#include "project/project_document.h"
#include "project/project_file_host.h"
#include "project/project_file_writer.h"
#include "project/field_table.h"
#include "project/project_model.h"

#include <cmath>
#include <cstring>
#include <limits>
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
        if (const heat::PrimärEnergiUnits *u = supply.Unit(i); u != nullptr && within(at, u, sizeof *u, offset))
            return i;
    return 0;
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
    for (const TakenField &t : taken) {
        CataloguedField f;
        f.isDouble = t.isDouble;
        f.label = t.field;
        if (within(t.at, read.model.get(), sizeof(Project), f.offset))
            f.owner = CataloguedField::Owner::Model;
        else if (within(t.at, &read.objects->HotWaterData, sizeof(HotWater_Class), f.offset))
            f.owner = CataloguedField::Owner::HotWater;
        else if (const int unit = unitHolding(*read.HeatSupply, t.at, f.offset); unit > 0) {
            f.owner = CataloguedField::Owner::HeatUnit;
            f.element = unit;
        } else
            continue; // a value the reader works with, or one of another object
        if (seen.insert({f.owner, f.element, f.offset}).second)
            fields.push_back(std::move(f));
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
