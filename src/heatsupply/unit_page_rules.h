#pragma once
// The smaller rules of the heat-supply editor's unit pages, as plain data the window shows: what the
// characteristic menus offer (detail rows, the power page, the circuit schematic), the edit marks, list
// selection that stays inside the list, the test explanation box and the fuel panel's saved texts.
#include "common/number_locale.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qel::heat {

class PrimEnergyData;
class PrimärEnergiUnits;

// ---- Characteristic menus ---------------------------------------------------------------------------

struct DetailRow {
    bool shown = false;
    std::string caption, value, unit;
    bool enabled = true;
};

// What an efficiency-menu position shows: the heat-pump page, or detail rows 1..12 (index 0 unused).
struct EfficiencyPage {
    bool heatPumpPage = false;
    std::array<DetailRow, 13> rows{};
};
// texts gives language texts; values are the numbers' plain text with the given decimal sign. The
// solar-collector rows take their labels from the library's efficiency item 5.
EfficiencyPage efficiencyPage(int position, const PrimärEnergiUnits &unit, const PrimEnergyData &library,
                              const std::function<std::string(int)> &texts, const std::string &decimalSign);

// The member of the unit that detail row `row` of an efficiency position shows and stores, rows 1..9; null
// where the row has none.
using UnitValue = float PrimärEnergiUnits::*;
UnitValue detailRowMember(int position, int row);

// What a power-menu position shows.
struct PowerPage {
    int position = 1;             // where the menu ends up (0 and an empty solar entry go to 1)
    int captionNr = 5429;         // caption of the limit label
    bool limitBox = false;        // the maximum-power box and its captions
    bool inputTypeFrame = false;  // compressor or heat power, for a heat pump
    bool sourceLimit = false;     // the limited-source check box and the efficiency options
    bool clearSourceLimit = true; // the check box cleared (the unit keeps its value)
    bool solarPage = false;
    int solarCaptionNr = 0, solarTextNr = 0;
};
// fromUser: the user chose the position (an empty solar entry then falls back to unlimited).
PowerPage powerPage(int position, const PrimärEnergiUnits &unit, bool fromUser, bool solarEntryEmpty,
                    int entries);

// The circuit schematic of a system-temperature position: nothing (hidden), or which circuits show;
// positions 1, 2 and above 6 leave the picture as it was.
struct SysTempPicture {
    bool change = false;
    bool shown = false;
    bool water = false, vent = false, rad = false;
};
SysTempPicture sysTempPicture(int position, const PrimärEnergiUnits &unit);

// ---- Edit marks ---------------------------------------------------------------------------------------

// The inputs marked as edited, each registered once by name (an array's elements share one name), at
// most 255 at a time, with the background each had before.
class EditMarks {
public:
    static constexpr int kMax = 255;
    // True when the control is newly marked (it then turns yellow); false when its name is marked already
    // or the list is full.
    bool add(const std::string &name, unsigned colourBefore);
    bool marked(const std::string &name) const;
    int count() const { return static_cast<int>(marks_.size()); }
    // Clears every mark, giving the marked names and their colours before, in marking order.
    std::vector<std::pair<std::string, unsigned>> reset();

private:
    std::vector<std::pair<std::string, unsigned>> marks_;
};

// The list index after selecting index in a list of count entries: below the count as asked, else the
// last entry; an empty list keeps current.
int SafeSetList(int count, int current, int index);
// The same with a fall-back to the first entry; a negative index keeps current.
int SetListIndexOrFirst(int count, int current, int index);

// ---- Test explanation box -----------------------------------------------------------------------------

// The box's text for the edited unit's heater type (1 heat pump, 6, 12, 13 other heat pumps, 0 fixed).
std::string Test2Caption(PrimärEnergiUnits &unit, const std::function<std::string(int)> &texts,
                         const std::string &decimalSign = ".");

// Shown while the mouse is down on the button, hidden on release or about a hundred timer ticks after the
// mouse last moved over it.
struct ExplanationBox {
    bool visible = false;
    bool timerOn = true;
    int ticks = 0;
    void mouseDown() {
        visible = true;
        timerOn = true;
    }
    void mouseUp() { visible = false; }
    void mouseMove() { ticks = 0; }
    void tick() {
        if (!timerOn)
            return;
        if (++ticks > 100) {
            visible = false;
            timerOn = false;
        }
    }
};

// ---- Fuel panel ---------------------------------------------------------------------------------------

// The fuel inputs as the standard-fuel panel found them; its Cancel puts them back.
struct FuelInputs {
    int sortIndex = -1;
    std::string energy, sort, price, energyCaption, co2;
    bool operator==(const FuelInputs &) const = default;
};

} // namespace qel::heat
