#pragma once
// The air-handling settings kept per day type, reached by name so the weekday-to-holiday copy can run over
// whichever store holds them (the project, or a test's recorder).
#include <string_view>

namespace qel {

class AirSystemDayTypes {
public:
    virtual ~AirSystemDayTypes() = default;
    // The holiday entry of the named setting takes the weekday entry: `values` values per day type
    // starting at `first` (index within the day type).
    virtual void copyWeekdayToHoliday(std::string_view name, int first, int values) = 0;
};
// Copies every air-handling setting kept per day type from the weekday to the holiday.
void CopyAirSystemWeekdayToHoliday(AirSystemDayTypes &settings);

} // namespace qel
