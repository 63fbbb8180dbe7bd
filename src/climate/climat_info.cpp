/*
 * Keeps the records of a climate set's information file in four parallel arrays that share one
 * index. ReadFile fills them from tab-separated lines, converting the date through parseShortDate
 * into a day number. The getters read by index, while the Name without an argument uses the number
 * stored by SetClimateNr, which must therefore be set first.
 */
#include "climate/climat_info.h"

#include "climate/climate_text.h"
#include "platform/text_file.h"
#include "platform/vb.h"

#include <charconv>
#include <stdexcept>

namespace qel {

std::int32_t ClimatInfoClass::IdNr(std::int16_t index) const {
    return idNr_.at(index);
}

std::string ClimatInfoClass::Filename(std::int16_t index) const {
    return filename_.at(index);
}

std::string ClimatInfoClass::Name(std::int16_t index) const {
    return name_.at(index);
}

std::string ClimatInfoClass::Name() const {
    // Checked before the narrowing cast, which would otherwise wrap: 65536 would become 0 and give
    // the name of record 0.
    if (climateNr_ < -32768 || climateNr_ > 32767)
        throw vb::Overflow();
    return name_.at(static_cast<std::int16_t>(climateNr_));
}

double ClimatInfoClass::Dates(std::int16_t index) const {
    return dates_.at(index);
}

namespace {

// Days since 1970-01-01 in the Gregorian calendar. The year is counted from March, so January and
// February belong to the year before and the leap day falls at its end; 1970-01-01 gives 0.
std::int64_t daysFromCivil(int y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

bool leapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

} // namespace

std::optional<double> parseShortDate(std::string_view text) {
    std::string t = climtext::trimBlanks(text);
    // Three whole numbers separated by "-", "/" or ".", then optionally a blank and anything.
    int parts[3] = {0, 0, 0};
    int lengths[3] = {0, 0, 0};
    size_t pos = 0;
    char separator = 0;
    for (int i = 0; i < 3; ++i) {
        size_t start = pos;
        while (pos < t.size() && t[pos] >= '0' && t[pos] <= '9')
            ++pos;
        if (pos == start || pos - start > 4)
            return std::nullopt;
        std::from_chars(t.data() + start, t.data() + pos, parts[i]);
        lengths[i] = static_cast<int>(pos - start);
        if (i < 2) {
            if (pos >= t.size() || (t[pos] != '-' && t[pos] != '/' && t[pos] != '.'))
                return std::nullopt;
            // Both separators must be the same: "2016-05/31" is refused.
            if (separator && t[pos] != separator)
                return std::nullopt;
            separator = t[pos++];
        }
    }
    if (pos < t.size() && t[pos] != ' ')
        return std::nullopt;
    int y, m, d;
    // The part written with four digits is the year and settles the order, so "16-05-31" gives
    // nothing.
    if (lengths[0] == 4) {
        y = parts[0], m = parts[1], d = parts[2];
    } else if (lengths[2] == 4) {
        d = parts[0], m = parts[1], y = parts[2];
    } else {
        return std::nullopt;
    }
    static constexpr int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y < 100 || m < 1 || m > 12 || d < 1)
        return std::nullopt;
    int last = monthDays[m - 1] + (m == 2 && leapYear(y) ? 1 : 0);
    if (d > last)
        return std::nullopt;
    // The difference between two day counts moves the zero to 1899-12-30: 1900-01-01 gives 2.
    return static_cast<double>(daysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d)) -
                               daysFromCivil(1899, 12, 30));
}

void ClimatInfoClass::ReadFile(plat::LineReader &file) {
    try {
        std::string line = file.nextLine();
        int i = 0;
        while (true) {
            // Only a field followed by a tab is taken.
            std::vector<std::string> fields;
            size_t start = 0;
            // A date that ends the line without a tab after it is not taken, and dates_ keeps what
            // it held at that index.
            for (int f = 0; f < 5; ++f) {
                size_t tab = line.find('\t', start);
                if (tab == std::string::npos)
                    break;
                fields.push_back(line.substr(start, tab - start));
                start = tab + 1;
            }
            // Caught below like the other faults: a record too many ends the reading with the
            // arrays full and count_ unchanged.
            if (i >= Capacity)
                throw vb::SubscriptOutOfRange();
            if (fields.size() >= 1)
                idNr_.at(i) = vb::CLng(climtext::leadingNumber(fields[0]));
            if (fields.size() >= 2)
                filename_.at(i) = fields[1];
            if (fields.size() >= 3)
                name_.at(i) = fields[2];
            if (fields.size() >= 4) {
                // The number, file name and site name of this record are already stored when a bad
                // date ends the reading.
                auto date = parseShortDate(fields[3]);
                if (!date)
                    throw std::runtime_error("not a date");
                dates_.at(i) = *date;
            }
            // The next line is fetched before the end is tested, so a last line that reaches the
            // end is dropped. With three such lines, records 0 and 1 are stored and the count
            // becomes 2.
            line = file.nextLine();
            ++i;
            if (file.atEnd())
                break;
        }
        count_ = static_cast<std::int16_t>(i);
    } catch (const std::exception &) {
        // The reading ends silently; what was read stays and the count keeps its former value.
    }
}

} // namespace qel
