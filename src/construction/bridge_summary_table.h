#pragma once
// The thermal-bridge editor's summary: one column per envelope part (0 roof, 1..4 the facades, 5 the
// base slab) and a total column 6, fifteen rows A..O worked out in double precision from the building
// dialog's envelope values and the bridge sums of the editor's working summary (after its calculation in
// mode 1).
//
//   A net area = gross − windows − doors − area-bridge area     B U-value of the base construction
//   C window area        D window U-value        E door area     F door U-value
//   G H ÷ gross area     H UA without bridges = B·A + D·C + F·E
//   I point-bridge UA    J linear-bridge UA      K area of area bridges     L area-bridge UA
//   M H + I + J + L      N M ÷ gross area (Um)   O gross area
#include "construction/envelope_values.h"

#include <array>
#include <string>

namespace qel {

class UmClass;

struct BridgeSummaryTable {
    enum Row { A, B, C, D, E, F, G, H, I, J, K, L, M, N, O };
    static constexpr int kRows = 15;
    static constexpr int kColumns = 7;

    std::array<std::array<double, kColumns>, kRows> value{}; // value[row][column]
    std::array<bool, kColumns> showU{};                      // row B shown (value above 0)
    std::array<bool, kColumns> showWindows{};                // rows C and D shown (window U × area above 0)
    std::array<bool, kColumns> showDoors{};                  // rows E and F shown (door U × area above 0)
    bool negativeArea = false; // a part's windows, doors and area bridges exceed its gross area
};

// summary must hold the bridge sums of its calculation in mode 1.
BridgeSummaryTable makeBridgeSummaryTable(const EnvelopeValues &values, const UmClass &summary);

// A value as the table shows it: a whole number as it is ("0", "-1", "12"); otherwise "0.000E+" when its
// plain text is in exponent form, else four decimals below 1, three below 10, two below 100, one below
// 1000 and none from 1000 on (by magnitude).
std::string summaryCellText(double x, const std::string &decimalSign);

} // namespace qel
