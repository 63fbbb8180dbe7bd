#pragma once
// Every Single and Double the project file holds for the project's model and its hot-water object, under
// the names the reader gives them, found where they live in those objects. The list is the reader's own:
// a project written by the program's writer is read back once and each value the read takes is listed.
#include "project/input_ranges.h"

#include <cstddef>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

struct Project;
class HotWater_Class;

struct CataloguedField {
    enum class Owner { Model, HotWater };
    Owner owner = Owner::Model;
    std::size_t offset = 0; // bytes from the start of the owning object
    bool isDouble = false;  // a Double; otherwise a Single
    std::string label;      // "Qe_Wall(2, 0)", "QVV.Ene(0)"

    // The field's value in project or hotWater; NaN when it lives in an object not given. Inline: a run's
    // check reads every field.
    double value(const Project &project, const HotWater_Class *hotWater) const {
        const void *base = &project;
        if (owner == Owner::HotWater) {
            if (hotWater == nullptr)
                return std::numeric_limits<double>::quiet_NaN();
            base = hotWater;
        }
        const auto *at = static_cast<const unsigned char *>(base) + offset;
        if (isDouble) {
            double d;
            std::memcpy(&d, at, sizeof d);
            return d;
        }
        float v;
        std::memcpy(&v, at, sizeof v);
        return v;
    }
};

// In file order, each field once (by where it lives), every room type's and extra-electricity entry's
// slots included.
const std::vector<CataloguedField> &ProjectFieldCatalogue();

// The range a field is held to, by its name with indices: the table's entry, or else the range of its
// kind of quantity (a temperature, an energy, a share, a flow...).
const InputRange *RangeOfField(std::string_view field);

} // namespace qel
