#pragma once
// The supply and return temperature curves of the radiator and ventilation circuits as the production-system
// dialog edits them: the chosen curve is copied out of the working heat supply into a point table, edited
// there, checked for rising outdoor temperatures and written back only at its OK. Points, °C: i = 1 outdoor,
// 2 supply, 3 return temperature; j = 0 the coldest point, 1..n the break points, -1 the warmest point.
#include "common/services.h"
#include "heatsupply/offset_table.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qel::heat {

class Primärenergi;

// One row of the curve chart, °C.
struct CurveChartRow {
    float outdoor = 0, supply = 0, ret = 0;
    bool operator==(const CurveChartRow &) const = default;
};

class SupplyCurveEditor {
public:
    static constexpr int kMaxBreakPoints = 256;
    enum class Kind { Radiator = 0, Ventilation = 1 };
    enum class OkResult { Stored, OutOfOrder, CountOutOfRange };

    // services: the break-point count typed.
    explicit SupplyCurveEditor(const Services &services) : services_(services) {}

    // Copies the curve of kind out of supply and shows break point 1 in the break-point row.
    void open(Kind kind, const Primärenergi &supply);
    Kind kind() const { return kind_; }
    const std::string &title() const;

    float WorkCurve(int i, int j) const { return work_.at(i, j); }
    // A box of row 0 (point 0), 1 (the break point in the scroll bar) or 2 (point -1), column i 1..3.
    void setBox(int row, int i, float value);
    float box(int row, int i) const { return work_.at(i, pointOfRow(row)); }
    // The break-point count as typed; the scroll bar runs 1..count.
    void setCountText(const std::string &typed);
    const std::string &countText() const { return countText_; }
    int count() const; // as typed, rounded; may lie outside 0..256
    void showBreakPoint(int v) { scroll_ = v; }
    int shownBreakPoint() const { return scroll_; }

    bool returnShow = false, lowConst = false, highConst = false;

    // Whether the outdoor temperatures rise from point 0 through the break points to point -1, each earlier
    // value rounded to a whole degree (halves to even) before it is compared.
    bool inOrder() const;
    // OK: checks the count and the order, then writes the curve and its settings into supply. Points above
    // the count stay as they were there.
    OkResult store(Primärenergi &supply) const;

    // The chart's rows: the constant stretch below (5 K colder) when lowConst, point 0, the break points,
    // point -1, the constant stretch above when highConst. A count outside 0..256 draws the end points only.
    std::vector<CurveChartRow> chartRows() const;
    int chartColumns() const { return returnShow ? 4 : 2; }
    std::string yTitle() const {
        return returnShow ? "Fram/Returledningstemp [°C]" : "Framledningstemp [°C]";
    }

private:
    int pointOfRow(int row) const { return row == 0 ? 0 : row == 2 ? -1 : scroll_; }

    Services services_;
    OffsetTable<float, Dim<1, 3>, Dim<-1, kMaxBreakPoints>> work_{};
    Kind kind_ = Kind::Radiator;
    std::string countText_ = "0";
    int scroll_ = 1;
};

} // namespace qel::heat
