#pragma once
// The information file of a climate set: for every climate file its identity number, file name, site
// name and date. The settings object owns the one instance; the climate-file reader fills it when the
// climate file of a site cannot be found.
#include "platform/offset_array.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plat {
class LineReader;
}

namespace qel {

class ClimatInfoClass {
public:
    static constexpr int Capacity = 1000;

    // The getters raise vb::SubscriptOutOfRange for an index outside 0..999.
    std::int32_t IdNr(std::int16_t index) const;
    std::string Filename(std::int16_t index) const;
    std::string Name(std::int16_t index) const;
    // The record of the climate number set by SetClimateNr; a number that is no 16-bit index raises
    // vb::Overflow, one outside 0..999 vb::SubscriptOutOfRange.
    std::string Name() const;
    // Days since 1899-12-30 (0 when never set).
    double Dates(std::int16_t index) const;
    std::int16_t NrOfFiles() const { return count_; }

    // Reads records from the file's next line on. Any fault ends the reading silently: the records read
    // so far stay and the record count keeps its former value. The file's last line is never taken.
    void ReadFile(plat::LineReader &file);
    void SetClimateNr(std::int32_t number) { climateNr_ = number; }

private:
    vb::OffsetArray<std::int32_t, 0, Capacity - 1> idNr_{};
    vb::OffsetArray<std::string, 0, Capacity - 1> filename_{};
    vb::OffsetArray<std::string, 0, Capacity - 1> name_{};
    vb::OffsetArray<double, 0, Capacity - 1> dates_{};
    std::int16_t count_ = 0;
    std::int32_t climateNr_ = 0;
};

// A date in the machine's short form (year first: "2016-05-31", "2016/5/31", "2016.05.31"; or day first:
// "31.05.2016", "31/05/2016"), optionally followed by a time, as days since 1899-12-30. Nothing when the
// text is no valid date.
std::optional<double> parseShortDate(std::string_view text);

} // namespace qel
