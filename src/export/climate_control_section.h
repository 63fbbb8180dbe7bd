#pragma once
// The input-data export's climate-control system of one day type: system type, indoor temperature
// limits, window airing, air flows, the supply-air curve, flow control, fans, heat recovery, cooling,
// free cooling, active night cooling and the fan schedule.
#include "common/number_locale.h"
#include "export/curve_values.h"

#include <string>

namespace qel {

struct Project;
class ShemaGrupp;

// dayType 1 or 2. When a value cannot be read the lines written so far stay and failure is set to the
// cause; the export goes on with the next section.
std::string ClimateControlSection(const Project &p, ShemaGrupp &schedules, int dayType,
                                  const TextByNumber &text, const NumberFormat &format,
                                  std::string *failure = nullptr);

} // namespace qel
