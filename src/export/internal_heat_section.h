#pragma once
// The input-data export's internal heat: the loads of lighting, people and machines by day and night,
// summer and winter, per room type or as the floor-area-weighted means of the building, with the
// schedules that replace fixed loads listed after them.
#include "common/number_locale.h"
#include "export/curve_values.h"

#include <string>

namespace qel {

struct Project;
class ShemaGrupp;

struct InternalHeatLayout {
    bool simultaneity = true; // the simultaneity factors in columns of their own
    bool perRoom = true;      // one row per room type; otherwise one row of area-weighted means
};

// dayType: the day type whose loads are written (1 weekday, 2 holiday). Only reads the schedule group.
// Throws InputExportFault when the room types' area shares add up to 0 for the means.
std::string InternalHeatSection(const Project &p, ShemaGrupp &schedules, int dayType,
                                const InternalHeatLayout &layout, const TextByNumber &text,
                                const NumberFormat &format);

} // namespace qel
