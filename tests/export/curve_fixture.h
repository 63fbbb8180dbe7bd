/*
 * Answers the look-ups of CurveRunTables from memory, so that a test fixes a run's numbers without
 * calculating one. Some overrides pass on to public functions a test can replace, others return a
 * plain public member, and the remaining tables share one map filled through set and read through
 * get. Values are looked up at each call, so a later change shows in the next one.
 */
#pragma once
// A small run for the curve export: every table a function of its indices, set per test.
#include "export/curve_values.h"

#include <functional>
#include <map>
#include <tuple>

namespace qeltest {

class CurveTablesFixture : public qel::CurveRunTables {
public:
    int lo = -1, hi = 1;
    float area = 100;
    bool daily = true;
    // h per class and day part; 10 in each day part and class unless set.
    std::function<float(int t, int d)> hours = [](int, int) { return 10.0f; };
    std::function<float(int t, int d)> tempOfClass = [](int t, int) { return t / 2.0f; };
    // Every other table: (name, w, a, b, t) -> value; 0 unless set.
    std::map<std::tuple<std::string, int, int, int, int>, float> cells;
    std::function<float(int m, int t)> climateShare = [](int, int) { return 1.0f; };
    // n = 25 gives 2.5 for d = 1 and -2.5 for any other d.
    std::function<float(int d, int n)> dayTemp = [](int d, int n) { return d == 1 ? n / 10.0f : -n / 10.0f; };

    // Name and index order must match the get call in the override; a table with one index besides
    // w and t has b = 0, as in set("AirFlowByClass", 1, 2, 0, 5, v). A wrong name raises no error:
    // the table just keeps reading 0.
    void set(const std::string &name, int w, int a, int b, int t, float v) { cells[{name, w, a, b, t}] = v; }

    int TempClassMin() const override { return lo; }
    int TempClassMax() const override { return hi; }
    float MonthClassHours(int t, int d) const override { return hours(t, d); }
    float TempOfClass(int t, int d) const override { return tempOfClass(t, d); }
    float IndoorTempTable(int w, int c, int t) const override { return get("IndoorTempTable", w, c, 0, t); }
    float IndoorTempFreq(int w, int c, int t) const override { return get("IndoorTempFreq", w, c, 0, t); }
    float AirFlowByClass(int w, int d, int t) const override { return get("AirFlowByClass", w, d, 0, t); }
    float BalanceTemp(int w, int d, int t) const override { return get("BalanceTemp", w, d, 0, t); }
    float ClassHeatPower(int w, int k, int d, int t) const override {
        return get("ClassHeatPower", w, k, d, t);
    }
    float SolarLoadByTempClass(int w, int c, int d, int t) const override {
        return get("SolarLoadByTempClass", w, c, d, t);
    }
    float SupplyAirByTempClass(int w, int c, int t) const override {
        return get("SupplyAirByTempClass", w, c, 0, t);
    }
    // The key has room for four indices only, so n goes into the name: a cell for n = 2 is set
    // under "PowerByUse2".
    float PowerByUse(int w, int n, int u, int d, int t) const override {
        return get("PowerByUse" + std::to_string(n), w, u, d, t);
    }
    float HotWaterByClass(int w, int kind, int d, int t) const override {
        return get("HotWaterByClass", w, kind, d, t);
    }
    float ClimateFileTable(int m, int t) const override { return climateShare(m, t); }
    float FloorArea() const override { return area; }
    bool HasDailyTemps() const override { return daily; }
    float OutdoorTempDay(int d, int n) const override { return dayTemp(d, n); }

private:
    float get(const std::string &name, int w, int a, int b, int t) const {
        auto it = cells.find({name, w, a, b, t});
        return it == cells.end() ? 0.0f : it->second;
    }
};

// Language texts as "T" and their number.
inline std::string textNumber(int n) {
    return "T" + std::to_string(n);
}

} // namespace qeltest
