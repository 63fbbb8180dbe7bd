/*
 * Edits one circuit's temperature curve in a private point table, so the heat supply passed to
 * open is only read. open loads points, flags and count, the setters change the editor's own
 * state, and store writes back once count() and inOrder() accept it. The count is kept as typed
 * text and parsed anew at each use, so a method that depends on it must first test its range.
 */
#include "heatsupply/production_supply_curve.h"

#include "common/services.h"
#include "heatsupply/primar_energi.h"
#include "platform/vb.h"

#include <cmath>

namespace qel::heat {

namespace {

bool validCount(int n) {
    return n >= 0 && n <= SupplyCurveEditor::kMaxBreakPoints;
}

} // namespace

void SupplyCurveEditor::open(Kind kind, const Primärenergi &supply) {
    kind_ = kind;
    const bool rad = kind == Kind::Radiator;
    const int n = rad ? supply.FrRadCurvFrBryt : supply.FrVentCurvFrBryt;
    // A stored count outside 0..256 loads just the two end points, while countText_ still shows
    // the stored number, so store refuses until a valid count is typed.
    const int last = validCount(n) ? n : 0;
    for (int j = -1; j <= last; ++j)
        for (int i = 1; i <= 3; ++i)
            work_.at(i, j) = rad ? supply.FrRadCurv(i, j) : supply.FrVentCurv(i, j);
    returnShow = (rad ? supply.FrRadCurvReturShow : supply.FrVentCurvReturShow) == 1;
    lowConst = (rad ? supply.FrRadCurvLowConst : supply.FrVentCurvLowConst) == 1;
    highConst = (rad ? supply.FrRadCurvHighConst : supply.FrVentCurvHighConst) == 1;
    countText_ = std::to_string(n);
    scroll_ = 1;
}

const std::string &SupplyCurveEditor::title() const {
    static const std::string rad = "Fram/Retur temperaturer radiatorkrets";
    static const std::string vent = "Fram/Retur temperaturer Ventilationskrets";
    return kind_ == Kind::Radiator ? rad : vent;
}

void SupplyCurveEditor::setBox(int row, int i, float value) {
    const int j = pointOfRow(row);
    // Row 1 follows the scroll position, which showBreakPoint does not check; without this test a
    // position of 0 or -1 would overwrite an end point.
    if (row == 1 && (j < 1 || j > kMaxBreakPoints))
        return;
    work_.at(i, j) = value;
}

void SupplyCurveEditor::setCountText(const std::string &typed) {
    countText_ = typed;
    scroll_ = 1;
}

int SupplyCurveEditor::count() const {
    const double v = NumValue(countText_, services_);
    // Limits to the 16-bit range come before the conversion, which could overflow otherwise: 40000
    // becomes 32767, and validCount then refuses it.
    if (v > 32767.0)
        return 32767;
    if (v < -32768.0)
        return -32768;
    return vb::CInt(v);
}

bool SupplyCurveEditor::inOrder() const {
    const int n = count();
    if (!validCount(n))
        return false;
    // Only the earlier value is rounded: 4.6 followed by 4.8 fails because 5 > 4.8, while 5.0
    // followed by 5.0 passes.
    double p = vb::roundHalfEven(work_.at(1, 0));
    for (int k = 1; k <= n; ++k) {
        if (p > work_.at(1, k))
            return false;
        p = vb::roundHalfEven(work_.at(1, k));
    }
    return !(p > work_.at(1, -1));
}

SupplyCurveEditor::OkResult SupplyCurveEditor::store(Primärenergi &supply) const {
    const int n = count();
    // Both checks come before the first write, so a refused curve leaves supply unchanged.
    if (!validCount(n))
        return OkResult::CountOutOfRange;
    if (!inOrder())
        return OkResult::OutOfOrder;
    const bool rad = kind_ == Kind::Radiator;
    const std::int16_t r = returnShow ? 1 : 0, lo = lowConst ? 1 : 0, hi = highConst ? 1 : 0;
    if (rad) {
        supply.FrRadCurvReturShow = r;
        supply.FrRadCurvFrBryt = static_cast<std::int16_t>(n);
        supply.FrRadCurvLowConst = lo;
        supply.FrRadCurvHighConst = hi;
    } else {
        supply.FrVentCurvReturShow = r;
        supply.FrVentCurvFrBryt = static_cast<std::int16_t>(n);
        supply.FrVentCurvLowConst = lo;
        supply.FrVentCurvHighConst = hi;
    }
    for (int j = -1; j <= n; ++j)
        for (int i = 1; i <= 3; ++i) {
            if (rad)
                supply.FrRadCurv(i, j, work_.at(i, j));
            else
                supply.FrVentCurv(i, j, work_.at(i, j));
        }
    return OkResult::Stored;
}

std::vector<CurveChartRow> SupplyCurveEditor::chartRows() const {
    std::vector<CurveChartRow> rows;
    // dx moves only the outdoor temperature, which makes the added stretch level: point 0 at -20
    // with lowConst gives a first row at -25 with the same supply and return.
    auto pointRow = [&](int j, float dx) {
        return CurveChartRow{work_.at(1, j) + dx, work_.at(2, j), work_.at(3, j)};
    };
    const int n = count();
    if (lowConst)
        rows.push_back(pointRow(0, -5.0f));
    rows.push_back(pointRow(0, 0.0f));
    if (validCount(n))
        for (int k = 1; k <= n; ++k)
            rows.push_back(pointRow(k, 0.0f));
    rows.push_back(pointRow(-1, 0.0f));
    if (highConst)
        rows.push_back(pointRow(-1, 5.0f));
    return rows;
}

} // namespace qel::heat
