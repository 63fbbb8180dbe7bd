#include "heatsupply/production_unit_panel.h"

#include "common/services.h"
#include "heatsupply/primar_energi_units.h"
#include "platform/vb.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace qel::heat {

namespace {

using Points = UnitDialogForm::Points;

Points xTable(UnitCurvePanel::Curve c) {
    return c == UnitCurvePanel::Curve::Power ? Points::TempP : Points::TempE;
}
Points yTable(UnitCurvePanel::Curve c) {
    return c == UnitCurvePanel::Curve::Power ? Points::POwer : Points::Effi;
}
UnitDialogForm::Text countBox(UnitCurvePanel::Curve c) {
    return c == UnitCurvePanel::Curve::Power ? UnitDialogForm::Text::NrOfPointP
                                             : UnitDialogForm::Text::NrOfPointE;
}

// A count as typed, kept to what the point tables hold.
int readCount(const std::string &typed, const Services &services) {
    const double v = NumValue(typed, services);
    if (!(v > 0.0))
        return 0;
    if (v >= PointRows::kMaxPoints)
        return PointRows::kMaxPoints;
    return vb::CInt(v);
}

// The panels copy the efficiency text between each other with either decimal sign.
bool sameNumberText(std::string a, std::string b) {
    std::replace(a.begin(), a.end(), ',', '.');
    std::replace(b.begin(), b.end(), ',', '.');
    return a == b;
}

} // namespace

std::string UnitCurvePanel::text(Text box) const {
    const auto found = texts_.find(box);
    return found == texts_.end() ? std::string() : found->second;
}

void UnitCurvePanel::setText(Text box, const std::string &value) {
    texts_[box] = value;
}

std::int16_t UnitCurvePanel::checkValue(Check box) const {
    const auto found = checks_.find(box);
    return found == checks_.end() ? 0 : found->second;
}

void UnitCurvePanel::setCheckValue(Check box, std::int16_t value) {
    checks_[box] = value;
}

void UnitCurvePanel::checkClicked(Check) {
    // What a limit shows is read from its value (limitShown); nothing else follows a click.
}

bool UnitCurvePanel::optionValue(Options group, int index) const {
    if (index < 0 || index > 4)
        return false;
    return options_[static_cast<size_t>(group)][static_cast<size_t>(index)];
}

void UnitCurvePanel::setOptionValue(Options group, int index, bool value) {
    if (index < 0 || index > 4)
        return;
    auto &g = options_[static_cast<size_t>(group)];
    if (value)
        g.fill(false);
    g[static_cast<size_t>(index)] = value;
}

void UnitCurvePanel::optionClicked(Options group, int index) {
    if (group == Options::PowerType) {
        TypeView &v = types_[0];
        const bool curve = index >= 2 && index <= 4;
        v.chart = curve;
        v.constantPanel = !curve;
        if (index == 0)
            v.constantValue = false;
        else if (index == 1)
            v.constantValue = true;
        v.pointPanel = curve;
        const bool solar = index == 4;
        v.xCaption = solar ? "Solinstrål." : index == 3 ? "FramledningsTemp" : "UteTemp";
        v.xUnit = solar ? "W/m2" : "°C";
        if (curve) {
            v.lowFrame = solar ? "Lägsta Solinstrålning" : "Lägsta temperatur";
            v.highFrame = solar ? "Högsta Solinstrålning" : "Högsta temperatur";
            v.limitUnit = solar ? "W/m2" : "°C";
            v.belowCheck = solar ? "Begränsad effektutag under Solinstrålning"
                                 : "Begränsad effektutag under temperaturen";
            v.belowLabel = solar ? "effekt under denna Solinstrålning är" : "effekt under denna temp är";
            v.aboveCheck =
                solar ? "Begränsad effektutag över Solinstrålning" : "Begränsad effektutag över temperaturen";
            v.aboveLabel = solar ? "effekt över denna Solinstrålning är" : "effekt över denna temp är";
        }
        countChanged(Curve::Power);
        return;
    }
    TypeView &v = types_[1];
    const bool curve = index >= 1 && index <= 3;
    v.chart = curve;
    v.constantPanel = !curve;
    v.constantValue = !curve;
    v.pointPanel = curve;
    if (curve) {
        const bool power = index == 3;
        v.xCaption = power ? "Effekt" : index == 2 ? "Framledningstemp" : "Temp";
        v.xUnit = power ? "kW" : "°C";
        v.lowFrame = power ? "Lägsta Effekt" : "Lägsta temperatur";
        v.highFrame = power ? "Högsta Effekt" : "Högsta temperatur";
        v.limitUnit = power ? "kW" : "°C";
        v.belowCheck =
            power ? "Begränsad effektutag under effekt" : "Begränsad effektutag under temperaturen";
        v.belowLabel = power ? "vg under denna effekt är" : "vg under denna temp är";
        v.aboveCheck = power ? "Begränsad effektutag över effekt" : "Begränsad effektutag över temperaturen";
        v.aboveLabel = power ? "vg över denna effekt är" : "vg över denna temp är";
    }
    countChanged(Curve::Efficiency);
}

float UnitCurvePanel::point(Points t, int index) const {
    if (index < 1 || index > PointRows::kMaxPoints)
        throw vb::SubscriptOutOfRange();
    return table(t)[static_cast<size_t>(index)];
}

void UnitCurvePanel::setPoint(Points t, int index, float value) {
    if (index < 1 || index > PointRows::kMaxPoints)
        throw vb::SubscriptOutOfRange();
    table(t)[static_cast<size_t>(index)] = value;
}

void UnitCurvePanel::fillRow(Curve c, int r, int pointNr) {
    PointRows &rows = rows_[static_cast<size_t>(c)];
    rows.rowPoint[static_cast<size_t>(r)] = pointNr;
    rows.xText[static_cast<size_t>(r)] = vb::CStr(point(xTable(c), pointNr), decimalSign());
    rows.yText[static_cast<size_t>(r)] = vb::CStr(point(yTable(c), pointNr), decimalSign());
}

void UnitCurvePanel::countChanged(Curve c) {
    PointRows &rows = rows_[static_cast<size_t>(c)];
    const std::string typed = text(countBox(c));
    const int n = readCount(typed, services_);
    // A count the tables cannot hold is shown as the count kept, so the unit reads no more points.
    if (n != 0 && NumValue(typed, services_) != n)
        setText(countBox(c), std::to_string(n));
    else if (NumValue(typed, services_) < 0)
        setText(countBox(c), "0");
    rows.countText = text(countBox(c));
    rows.scrollMax = n;
    rows.scrollValue = n;
    if (n > 3) {
        rows.scrollMin = 3;
        rows.scrollVisible = true;
        rows.rowVisible = {true, true, true};
        scrollTo(c, n);
        return;
    }
    rows.scrollVisible = false;
    for (int r = 0; r < 3; ++r) {
        rows.rowVisible[static_cast<size_t>(r)] = r < n;
        if (r < n)
            fillRow(c, r, r + 1);
    }
}

void UnitCurvePanel::scrollTo(Curve c, int value) {
    PointRows &rows = rows_[static_cast<size_t>(c)];
    if (!rows.scrollVisible)
        return;
    const int v = std::clamp(value, rows.scrollMin, rows.scrollMax);
    rows.scrollValue = v;
    if (v <= 2)
        return;
    for (int i = 0; i < 3; ++i)
        fillRow(c, i, v + i - 2);
}

void UnitCurvePanel::rowEdited(Curve c, int r, bool x, const std::string &typed) {
    if (r < 0 || r > 2)
        return;
    const PointRows &rows = rows_[static_cast<size_t>(c)];
    const float value = vb::toSingle(NumValue(typed, services_));
    const int n = readCount(text(countBox(c)), services_);
    const int pointNr = n < 4 ? r + 1 : rows.scrollValue + r - 2;
    setPoint(x ? xTable(c) : yTable(c), pointNr, value);
    (x ? rows_[static_cast<size_t>(c)].xText : rows_[static_cast<size_t>(c)].yText)[static_cast<size_t>(r)] =
        typed;
}

void UnitCurvePanel::stepCount(Curve c, int step) {
    const int n = readCount(text(countBox(c)), services_);
    if (step > 0 && n < 254)
        setText(countBox(c), std::to_string(n + 1));
    else if (step < 0 && n > 0)
        setText(countBox(c), std::to_string(n - 1));
    else
        return;
    countChanged(c);
}

void UnitCurvePanel::sortPowerPoints() {
    const int n = readCount(text(Text::NrOfPointP), services_);
    if (n <= 0)
        return;
    auto &x = table(Points::TempP);
    auto &y = table(Points::POwer);
    // Exchange neighbours out of order and scan again from the first point: equal x keep their order.
    for (int i = 1; i < n;) {
        const size_t a = static_cast<size_t>(i), b = a + 1;
        if (x[a] > x[b]) {
            std::swap(x[a], x[b]);
            std::swap(y[a], y[b]);
            i = 1;
        } else {
            ++i;
        }
    }
    countChanged(Curve::Power);
}

// ---- Simple panel and solar options ------------------------------------------------------------------

bool acceptSimplePanel(const SimplePanel &panel, PrimärEnergiUnits &unit, const std::string &decimalSign) {
    // The efficiency is read with the machine's decimal sign; a text that is no number is refused.
    std::string t = panel.efficiency;
    if (decimalSign != ".")
        std::replace(t.begin(), t.end(), decimalSign.empty() ? ',' : decimalSign[0], '.');
    const auto first = t.find_first_not_of(' ');
    if (first == std::string::npos)
        return false;
    const char c0 = t[first];
    if (!(std::isdigit(static_cast<unsigned char>(c0)) || c0 == '-' || c0 == '+' || c0 == '.'))
        return false;
    const double v = vb::Val(t);
    if (!std::isfinite(v))
        return false;
    const bool typed = !sameNumberText(panel.efficiency, efficiencyText(unit, decimalSign));
    unit.Advance = 0;
    unit.PowerType = 0;
    unit.EffiType = 0;
    unit.Name = panel.name;
    unit.Fuel().Name = panel.fuel;
    if (typed)
        unit.Efficiency = unit.SEffi = vb::toSingle(v);
    return true;
}

std::string efficiencyText(const PrimärEnergiUnits &unit, const std::string &decimalSign) {
    return vb::CStr(unit.Efficiency, decimalSign);
}

void fillAdvancedPanel(const PrimärEnergiUnits &unit, UnitCurvePanel &panel) {
    unit.SetDataToForm(panel);
    panel.setText(UnitDialogForm::Text::SEffi, efficiencyText(unit, panel.decimalSign()));
}

void acceptAdvancedPanel(const UnitCurvePanel &panel, PrimärEnergiUnits &unit) {
    const bool typed =
        !sameNumberText(panel.text(UnitDialogForm::Text::SEffi), efficiencyText(unit, panel.decimalSign()));
    const float constant = unit.SEffi;
    unit.GetDataFromForm(panel, panel.services());
    if (typed)
        unit.Efficiency = unit.SEffi;
    else
        unit.SEffi = constant;
}

int directionOptionFor(double degrees) {
    if (degrees == 0.0)
        return 0;
    if (degrees == -90.0)
        return 1;
    if (degrees == 90.0)
        return 2;
    return degrees == 180.0 ? 3 : 4;
}

int inclinationOptionFor(double degrees) {
    if (degrees == 0.0)
        return 5;
    return degrees == 90.0 ? 6 : 7;
}

std::string degreesOfOption(int option) {
    switch (option) {
    case 0:
    case 5:
        return "0";
    case 1:
        return "-90";
    case 2:
    case 6:
        return "90";
    case 3:
        return "180";
    default:
        return {};
    }
}

} // namespace qel::heat
