#pragma once
// The property panels of one production system as plain data. The advanced panel carries the power and the
// efficiency curve editors: a type, a constant, up to 255 points of which three rows show at a time with a
// scroll bar, and four optional limits each. The unit fills and reads the panel through its dialog
// transfer (SetDataToForm / GetDataFromForm); the window shows what the panel holds.
#include "common/services.h"
#include "heatsupply/unit_dialog.h"

#include <array>
#include <functional>
#include <map>
#include <string>

namespace qel::heat {

class PrimärEnergiUnits;

// One curve editor's point list: the count box, the scroll bar and the three visible rows.
struct PointRows {
    static constexpr int kMaxPoints = 255;
    std::string countText;
    bool scrollVisible = false;
    int scrollMin = 0, scrollMax = 0, scrollValue = 0;
    std::array<bool, 3> rowVisible{};
    std::array<int, 3> rowPoint{}; // the point number a row shows
    std::array<std::string, 3> xText{}, yText{};
};

class UnitCurvePanel : public UnitDialogForm {
public:
    enum class Curve { Power = 0, Efficiency = 1 };

    // services: the counts and points typed.
    explicit UnitCurvePanel(const Services &services) : services_(services) {}
    const Services &services() const { return services_; }

    // ---- UnitDialogForm
    std::string text(Text box) const override;
    void setText(Text box, const std::string &value) override;
    std::int16_t checkValue(Check box) const override;
    void setCheckValue(Check box, std::int16_t value) override;
    void checkClicked(Check box) override;
    bool optionValue(Options group, int index) const override;
    void setOptionValue(Options group, int index, bool value) override;
    void optionClicked(Options group, int index) override;
    float point(Points table, int index) const override;
    void setPoint(Points table, int index, float value) override;
    void SetPrior() override {
        if (onSetPrior)
            onSetPrior();
    }

    // Runs when the unit's transfer asks for the priority block to be written.
    std::function<void()> onSetPrior;

    // ---- Point editors
    const PointRows &rows(Curve c) const { return rows_[static_cast<size_t>(c)]; }
    // The count box's key release: the count read, kept within 0..255 (the box then shows the kept
    // count), and the rows and scroll bar arranged.
    void countChanged(Curve c);
    void scrollTo(Curve c, int value);
    // A key release in row r's x box (x = true) or value box: the point the row stands for takes it.
    void rowEdited(Curve c, int r, bool x, const std::string &typed);
    // "+" and "-": the count within 0..254.
    void stepCount(Curve c, int step);
    // "Sort": the power points 1..n by ascending x, each power travelling with its x; equal x keep order.
    void sortPowerPoints();

    // ---- What the types and limits show
    struct TypeView {
        bool chart = false, constantPanel = false, constantValue = false, pointPanel = false;
        std::string xCaption, xUnit, lowFrame, highFrame, limitUnit, belowCheck, belowLabel, aboveCheck,
            aboveLabel;
    };
    const TypeView &typeView(Curve c) const { return types_[static_cast<size_t>(c)]; }
    // Whether a limit's boxes show.
    bool limitShown(Check box) const { return checkValue(box) == 1; }
    // The efficiency unit captions follow the fuel kind: "kW/" and the kind.
    std::string efficiencyUnit() const { return "kW/" + fuelKind; }
    std::string fuelKind;

private:
    void fillRow(Curve c, int r, int pointNr);
    std::array<float, PointRows::kMaxPoints + 1> &table(Points t) { return points_[static_cast<size_t>(t)]; }
    const std::array<float, PointRows::kMaxPoints + 1> &table(Points t) const {
        return points_[static_cast<size_t>(t)];
    }

    Services services_;
    std::map<Text, std::string> texts_;
    std::map<Check, std::int16_t> checks_;
    std::array<std::array<bool, 5>, 2> options_{};
    std::array<std::array<float, PointRows::kMaxPoints + 1>, 4> points_{};
    std::array<PointRows, 2> rows_{};
    std::array<TypeView, 2> types_{};
};

// The simple panel's four fields.
struct SimplePanel {
    std::string name, fuel, fuelKind, efficiency;
    std::string efficiencyUnit() const { return "kW/" + fuelKind; }
};
// The efficiency both panels show: the unit's Efficiency, the one the run burns fuel by. The constant
// SEffi is written beside it only when the user types another value, since for a heat pump it stands for
// the rated COP that the heat-supply editor shows.
std::string efficiencyText(const PrimärEnergiUnits &unit, const std::string &decimalSign);
// Accepting the simple panel: constant efficiency and unlimited power; points, counts and limits stay.
// An efficiency other than the one shown becomes the unit's Efficiency and SEffi. False, writing nothing,
// when the efficiency is no number.
bool acceptSimplePanel(const SimplePanel &panel, PrimärEnergiUnits &unit, const std::string &decimalSign);
// The advanced panel filled from the unit, its constant efficiency box showing the efficiency above.
void fillAdvancedPanel(const PrimärEnergiUnits &unit, UnitCurvePanel &panel);
// The advanced panel read back into the unit; its constant efficiency is taken as the simple panel's is.
void acceptAdvancedPanel(const UnitCurvePanel &panel, PrimärEnergiUnits &unit);

// The direction and inclination options of the solar tab and their degree boxes. Direction options 0..4
// (söder, öster, väster, norr, egen), inclination options 5..7 (horisontell, vertikal, egen).
int directionOptionFor(double degrees);
int inclinationOptionFor(double degrees);
// The degree text an option writes; empty for "egen".
std::string degreesOfOption(int option);

} // namespace qel::heat
