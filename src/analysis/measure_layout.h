#pragma once
// What the measure editor asks for a measure of a type and subtype: each input's place in the panel, the
// entry of Data it holds, its caption and unit, and the check boxes that change the layout. The captions
// say what the measure's rule reads from each entry.
#include "analysis/total_analys_class.h"

#include <string>
#include <vector>

namespace qel {

struct MeasureInput {
    int row = 1;    // 1..4
    int column = 1; // 1..2
    int data = 1;   // the entry of Data
    std::string caption;
    std::string unit;
};

// A unit chosen from a list in place of a row's fixed unit: its entries, and the entry of Data that holds
// the position chosen (counted from 0) as text.
struct MeasureUnitList {
    int row = 1;
    int data = 0;
    std::vector<std::string> entries;
    std::string caption; // a row of its own: the list's caption, "" when it is an input's unit
};

struct MeasureCheck {
    int data = 0; // the entry of Data holding 0 or 1
    std::string caption;
};

struct MeasureLayout {
    bool known = true; // false: the type and subtype have no layout (message says so)
    std::string message;
    std::vector<MeasureInput> inputs;
    std::vector<MeasureUnitList> unitLists;
    std::vector<MeasureCheck> checks;
    std::vector<std::string> columnHeads; // over the two columns, when there are two
    std::string description;              // what the subtype asks, over the inputs
    bool file = false;                    // Data(1) is a file name
    std::string fileCaption;
};

// The layout for the measure's type and subtype and the checks it holds now.
MeasureLayout MeasureInputLayout(const TotalAnalysÅtgärdClass &m);

// The units a manual measure's savings are given in: per cent, MWh a year, kWh per m² and year.
const std::vector<std::string> &ManualUnitTexts();

// The air-handling subtype outside the catalogue whose fan power follows one of four laws, Data(4).
constexpr int kFanPowerLawSubtype = 777;
const std::vector<std::string> &FanPowerLawTexts();

// A check entry as the layouts read it: its number rounded, 1 meaning ticked.
bool MeasureChecked(const TotalAnalysÅtgärdClass &m, int data);

} // namespace qel
