#pragma once
// The priority page of the heat-supply editor as plain data: nine boxes (level 1..3 × service 1 radiators,
// 2 ventilation, 3 hot water), the day-accumulation boxes, the frames and pictures. PriorSet brings the
// page into its consistent state after any change; a second run changes nothing.
#include <array>
#include <cstdint>

namespace qel::heat {

struct PriorityBox {
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    int textNr = 0; // 0: the caption as laid out
    bool operator==(const PriorityBox &) const = default;
};

struct PriorityPage {
    // [level 1..3][service 1..3]; index 0 unused.
    std::array<std::array<PriorityBox, 4>, 4> prior{};
    std::array<PriorityBox, 3> dayAcc{}; // service - 1
    std::array<bool, 3> frame{true, true, true};
    std::array<bool, 3> frameEnabled{true, true, true};
    std::array<bool, 2> imageSplit{};
    std::array<bool, 3> imageNoSplit{};
    bool imageOff = false;
    bool pictureX = false;
    int infoTextNr = 0;
    bool solarCells = false;
    std::array<bool, 2> solarCell{};
    int workModeIndex = 1; // 0 off, 1 each separately, 2 radiators and ventilation together, 3 all together
    bool operator==(const PriorityPage &) const = default;
};

// What PriorSet reads of the unit and the power menu.
struct PriorityUnit {
    std::int16_t DoRad = 1, DoVent = 1, DoWater = 1;
    std::int16_t Solarcell_1 = 0, Solarcell_2 = 0;
    // The power menu stands on the solar-collector type.
    bool solarCollectorPower = false;
};

// The work-mode option that a unit's Connect selects, and the Connect stored for an option.
int workModeOfConnect(std::int16_t connect);
std::int16_t connectOfWorkMode(int workMode);

void PriorSet(PriorityPage &page, const PriorityUnit &unit);

// A released box: its service is cleared at the other levels, then the page is set again.
void priorReleased(PriorityPage &page, const PriorityUnit &unit, int level);

} // namespace qel::heat
