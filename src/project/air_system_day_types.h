#pragma once
// The project's air-handling settings kept per day type, reached by name so the weekday-to-holiday copy
// can run over them.
#include "hvac/air_system_day_types.h"

namespace qel {

struct Project;

class ProjectAirSystemDayTypes : public AirSystemDayTypes {
public:
    explicit ProjectAirSystemDayTypes(Project &p) : p_(p) {}
    // Throws std::invalid_argument for a name the project does not know, or values beyond the setting.
    void copyWeekdayToHoliday(std::string_view name, int first, int values) override;

private:
    Project &p_;
};

// Every air-handling setting of p kept per day type: the holiday takes the weekday's values.
void CopyAirSystemWeekdayToHoliday(Project &p);

} // namespace qel
