#pragma once
// The values of the curve export: what one column shows for one day part and outdoor-temperature class
// of the last run, the week-period rule that makes one value of a weekday and a holiday value, the
// column headers and list entries, and the cell delimiter. Class t stands for t/2 °C; day part 1 is the
// day (10 h), 2 the night (14 h), 0 the whole day; day type w 1 weekday, 2 holiday.
#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qel {

// The result tables of the last run that the curve export reads.
class CurveRunTables {
public:
    virtual ~CurveRunTables() = default;
    // The lowest and highest class that occurs in the run's climate.
    virtual int TempClassMin() const = 0;
    virtual int TempClassMax() const = 0;
    // h per class and day part 0..2.
    virtual float MonthClassHours(int t, int d) const = 0;
    // °C used for class t in day part d 0..2.
    virtual float TempOfClass(int t, int d) const = 0;
    // Column c 0..4; columns 3 and 4 are the day and the night part.
    virtual float IndoorTempTable(int w, int c, int t) const = 0;
    virtual float IndoorTempFreq(int w, int c, int t) const = 0;
    virtual float AirFlowByClass(int w, int d, int t) const = 0;
    virtual float BalanceTemp(int w, int d, int t) const = 0;
    // Component k: 0 heat-recovery exchanger, 1 heating coil, 2 building heat, 3 secondary heat.
    virtual float ClassHeatPower(int w, int k, int d, int t) const = 0;
    virtual float SolarLoadByTempClass(int w, int c, int d, int t) const = 0;
    virtual float SupplyAirByTempClass(int w, int c, int t) const = 0;
    // kW of production unit n 1..26 for use u 1..6.
    virtual float PowerByUse(int w, int n, int u, int d, int t) const = 0;
    // Hot-water quantity of kind 0..5, day part 0..2.
    virtual float HotWaterByClass(int w, int kind, int d, int t) const = 0;
    // The climate's share of month m 1..12 in class t.
    virtual float ClimateFileTable(int m, int t) const = 0;
    // m², the heated floor area.
    virtual float FloorArea() const = 0;
    // Whether the climate holds daily outdoor temperatures, and that of day n (0..364) in day part d.
    virtual bool HasDailyTemps() const = 0;
    virtual float OutdoorTempDay(int d, int n) const = 0;
};

// A value that cannot be worked out; the export reports what and writes nothing. The report is language
// text `before`, the value, then language text `after` (none when 0).
struct CurveExportFault : std::runtime_error {
    explicit CurveExportFault(int before, std::string value = {}, int after = 0)
        : std::runtime_error("curve export fault " + std::to_string(before)), before(before), after(after),
          value(std::move(value)) {}
    // What the user is told, in the language text gives.
    std::string message(const std::function<std::string(int)> &text) const {
        return text(before) + value + (after != 0 ? text(after) : std::string());
    }
    int before, after;
    std::string value;
};

// The language texts of the faults.
inline constexpr int kOutdoorTempText = 6417;    // "The outdoor temperature "
inline constexpr int kOutsideClassesText = 6418; // " °C lies outside the classes of the run."
inline constexpr int kDayPartText = 6419;        // "Day part "
inline constexpr int kNoValuesText = 6420;       // " has no values."
inline constexpr int kNoAreaForUnitsText = 6421; // "The heated floor area is 0 m², so the power of ..."
inline constexpr int kNoDayHoursText = 6422;     // "The run has no climate hours in the day part, ..."
inline constexpr int kNoNightHoursText = 6423;   // "The run has no climate hours in the night part, ..."

inline constexpr float kNoValue = -9999.0f; // the cell stays empty
inline constexpr float kNoRule = -1000.0f;  // an index beyond the list

// Week-period modes: -1 no weekday/holiday split, 0 the week's mean, 1 both (no single value), 2 the
// weekday, 3 the holiday, 4 their sum.
float SD(float weekday, float holiday, int mode);

// How the list of one column is made up: entries 0..20 fixed, six per production unit, then five for
// hot water.
struct CurveList {
    int unitCount = 0;
    std::vector<std::string> unitNames; // unit 1 first
    int hotWaterFirst() const { return 21 + 6 * unitCount; }
    int count() const { return hotWaterFirst() + 5; }
};

// NotCalculated: the further flow curve and the two area powers, which no step of the run works out; their
// cells stay empty and the list marks them.
enum class CurveKind { None, Outdoor, Level, CumHours, Summed, Power, Unavailable, NotCalculated };
CurveKind kindOf(int q, const CurveList &list);

// What GetValue reads besides the tables and the list index.
struct CurveValueState {
    int week = 0;                      // CurrentWeek
    std::array<float, 3> hourFactor{}; // elements 1 and 2
    std::array<float, 3> cumHours{};   // elements 1 and 2
};

// The value of list entry q for day part d and position p (a class, or twice a day's temperature).
float GetValue(int d, double p, int q, const CurveValueState &s, const CurveList &list,
               const CurveRunTables &tables);

using TextByNumber = std::function<std::string(int)>;

// The text number of the mark behind a list entry the run does not work out.
inline constexpr int kNotCalculatedText = 9471;

// The list entry of index q, and its column header; energy: "[W/m²]" becomes "[kWh/m²]" for the year
// and the days (month 0) and "[Wh/m²]" in a month.
std::string ListEntry(int q, const CurveList &list, const TextByNumber &text);
std::string GetHeader(int q, const CurveList &list, const TextByNumber &text, bool energy, int month);

// The delimiter of option 0..8 (tab, blank, ",", ";", ":", ".", "-", "/", the own character's first
// character); -1 (no option set) keeps the previous one.
std::string Delimiter(int option, const std::string &ownText, const std::string &previous);

} // namespace qel
