#pragma once
// The heat-pump fields of the heat-supply editor: 26 number boxes, each bound to one member of the unit,
// and the result rows that show, for a typed outdoor temperature, the system temperatures, the COP in both
// brine columns and the resulting COP, or a range text.
#include <array>
#include <functional>
#include <string>

namespace qel {
class Services;
}

namespace qel::heat {

class PrimärEnergiUnits;

inline constexpr int kHeatPumpFields = 26;
using HeatPumpFieldTexts = std::array<std::string, kHeatPumpFields>;

// The unit member field index holds, as the input range table names it ("SysTempHeatCircLow(3)"); empty for
// field 2, the switch to run below a COP of 1, and for an index outside 0..25.
const char *HeatPumpFieldMember(int index);

// Field index's member as the box shows it (plain number text with the given decimal sign).
std::string Print_HPtext_UnoData(const PrimärEnergiUnits &unit, int index,
                                 const std::string &decimalSign = ".");
HeatPumpFieldTexts Print_HPtext_AllData(const PrimärEnergiUnits &unit, const std::string &decimalSign = ".");
// The box's text into its member through NumValue; field 2 rounded half to even. False for an index
// outside 0..25 (nothing changes).
bool Read_HPtext_UnoData(PrimärEnergiUnits &unit, int index, const std::string &text,
                         const Services &services);
void Read_HPtext_AllData(PrimärEnergiUnits &unit, const HeatPumpFieldTexts &fields, const Services &services);

// The result cells 0..18 for the outdoor temperature typed (cells 0 and 5), from the fields as typed.
// texts gives language texts 5342..5350; the rows recognise an invalid cell by text 5342's first eight
// characters.
std::array<std::string, 19> heatPumpResultRows(const HeatPumpFieldTexts &fields,
                                               const std::string &outdoorTemp,
                                               const std::function<std::string(int)> &texts,
                                               const Services &services,
                                               const std::string &decimalSign = ".");

} // namespace qel::heat
