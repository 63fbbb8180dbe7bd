#pragma once
// Every Single and Double the project file holds for the project's model, its hot-water object and its
// heat-supply units, under the names the reader gives them, found where they live in those objects. The
// list is the reader's own: a project written by the program's writer is read back and each value the read
// takes is listed. So are its controlled area, envelope summary, drawing, measures analysis and horizons.
#include "project/field_table.h"
#include "project/input_ranges.h"

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

struct CataloguedField {
    using Owner = FieldRun::Owner;
    Owner owner = Owner::Model;
    std::size_t offset = 0; // bytes from the start of the owning object
    bool isDouble = false;  // a Double; otherwise a Single
    std::string label;      // "Qe_Wall(2, 0)", "QVV.Ene(0)", "HeatSupply.Unit(2).Effekt(1)"
    int element = 0;        // the heat-supply unit's, horizon's or list's entry; 0 for the other owners
    int outer = 0;          // a list's own owner: the horizon of a part, the facade type of a part
    TakenKind kind = TakenKind::Number; // a number (isDouble says which), a whole number or a text

    // The field's value in sources; NaN when it lives in an object they do not hold (a list's field: give
    // element the entry, and a facade type's part outer the facade type).
    double value(const InputSources &sources) const {
        const void *base = OwnerOf(sources, owner, element, outer);
        if (base == nullptr)
            return std::numeric_limits<double>::quiet_NaN();
        return numberAt(static_cast<const unsigned char *>(base) + offset, isDouble);
    }
};

struct ProjectDocument;
// Every list of the envelope summary, the drawing (each facade type's parts too), the measures analysis and
// the two horizons' parts holds entries entries, as the program makes them: each list's fields are then
// written and read.
void FillProjectLists(ProjectDocument &doc, int entries);

// What the program's reader takes from the program's own image, read back now: in file order, each field
// once (by where it lives), every room type's, extra-electricity entry's and heat-supply unit's slots
// included; a list's fields once, as its first entry's, labelled with '#' for the entry. The build's
// generator makes the field table of it.
std::vector<CataloguedField> ReadBackProjectFields();

// The whole numbers (Integer, Long) and texts the program's reader takes from its own image, as
// ReadBackProjectFields lists the numbers: the model's that the reader names.
std::vector<CataloguedField> ReadBackProjectWholeAndTextFields();

// The fields of the model the run reads and the range table names that the file does not hold (the drawing
// sets them): the build's table holds them after the file's.
std::vector<CataloguedField> UnheldProjectFields();

// The fields of the table the build made (field_table.h), in file order, as ReadBackProjectFields lists them.
std::vector<CataloguedField> ProjectFieldCatalogue();

// The whole numbers and texts of the table the build made, as ReadBackProjectWholeAndTextFields lists them,
// made once: no reading back.
const std::vector<CataloguedField> &ProjectWholeAndTextCatalogue();

// The range a field is held to, by its name with indices: the table's entry, or else the range of its
// kind of quantity (a temperature, an energy, a share, a flow...); nullptr for a name of no known kind.
const InputRange *RangeOfField(std::string_view field);

} // namespace qel
