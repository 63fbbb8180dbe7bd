#pragma once
// What the user chose to print: the 23 sections with their "Auto" boxes, the 26 diagram boxes, the three
// result rows with their units and runs, and whether all pages go into one document. The print-selection
// window keeps one of these and shows it; the page count, the standard print and the print run read it, so
// none of them looks at a window.
#include "printing/section_pages.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace qel {

class ProgramSettings;

inline constexpr int kPrintSectionCount = 23; // Qption 0..22
inline constexpr int kDiagramBoxCount = 26;   // DurationCheck 0..25
inline constexpr int kResultRowCount = 3;
inline constexpr int kPowerUnitCount = 6;  // "W/m²" .. "GW"
inline constexpr int kEnergyUnitCount = 8; // "Wh/m²," .. "GWh/"

// The section boxes by number.
enum PrintSectionBox : int {
    kBoxConstruction = 0,
    kBoxInternalWeekday = 1,
    kBoxAirSystemWeekday = 2,
    kBoxExtraElectricity = 3,
    kBoxResultRow0 = 4,
    kBoxExtraElectricityHidden = 5, // no section of its own in the run
    kBoxResultRow1 = 6,
    kBoxSchedules = 7,
    kBoxDesignPower = 8,
    kBoxHeatResults = 9,
    kBoxHeatInput = 10,
    kBoxArchSimple = 11,
    kBoxArch = 12,
    kBoxResultRow2 = 13,
    kBoxBridges = 14,
    kBoxArchComplete = 15,
    kBoxEnergyDistribution = 16,
    kBoxUValues = 17,
    kBoxAirSystemHoliday = 18,
    kBoxInternalHoliday = 19,
    kBoxVentilationLosses = 20,
    kBoxHorizonBuilding = 21,
    kBoxHorizonCollectors = 22,
};

// The diagram boxes: a weekday box is 3·kind + dayRow, a holiday box 14 + 4·dayRow + kind; kind 0 power
// need, 1 balance temperature, 2 indoor temperature, 3 climate-control system; dayRow 0 day, 1 night,
// 2 day and night. Boxes 12 and 13 are the energy and the power bar chart.
inline constexpr int kBoxEnergyBars = 12;
inline constexpr int kBoxPowerBars = 13;
inline constexpr int kFirstHolidayDiagramBox = 14;

struct DiagramBoxPlace {
    bool barChart = false; // boxes 12 and 13
    int kind = 0;          // 0..3, or 0 energy / 1 power for a bar chart
    int dayRow = 0;        // 0 day, 1 night, 2 day and night
    int USERDAY_I = 1;     // 1 weekday, 2 holiday
};
DiagramBoxPlace DiagramBoxPlaceOf(int box);
int DiagramBoxOf(int kind, int dayRow, int USERDAY_I);

// One result row: the units its table prints with and its list of stored runs. Row 0 prints with the
// results window's own units (StaplesPropPSort, StaplesPropESort); rows 1 and 2 with their lists.
struct ResultRowSelection {
    int powerSort = 0;  // list index of EffVal1 / EffVal2, 0..5
    int energySort = 0; // list index of EneVal1 / EneVal2, 0..7
    RunListChoice runs; // SelectUnit(row): index 0 all stored runs, k stored run k
};

struct PrintSelection {
    std::array<std::int16_t, kPrintSectionCount> section{}; // 0 clear, 1 ticked, 2 greyed (counts as set)
    std::array<std::int16_t, kPrintSectionCount> autoBox{}; // 1: print only when there is content
    std::array<std::int16_t, kDiagramBoxCount> diagram{};   // 1 ticked
    std::array<ResultRowSelection, kResultRowCount> rows{}; // result rows 0, 1, 2
    // Which section boxes are shown and can be ticked (the window's state after its activation); "select
    // all" ticks the shown ones, disabled or not.
    std::array<bool, kPrintSectionCount> sectionShown{};
    bool printAllPages = true; // "keep all pages in one document"; set at every start of the program

    // As the window is created: every section and diagram box clear; the Auto boxes of sections 3, 5, 7,
    // 8, 11, 12, 14, 21 and 22 ticked, the others clear; the sections the window always shows shown
    // (not 5, 11, 15, 18 and 19).
    static PrintSelection Created();

    bool sectionSet(int i) const { return section.at(i) != 0; }
    bool autoSet(int i) const { return autoBox.at(i) != 0; }
    bool diagramSet(int i) const { return diagram.at(i) == 1; }
};

// "Select all": every shown section box of the input tab ticked (0, 14, 1, 19, 2, 18, 3, 7, 8, 5, 11, 12,
// 10, 15, 17, 20, 21, 22); "clear all": the same boxes cleared, shown or not. The result tab and the
// diagrams keep their state.
void SelectAllSections(PrintSelection &s);
void ClearAllSections(PrintSelection &s);

// The captions of the sections whose pages the window names: the internal heat gains of weekday (1) and
// holiday (19) with their pages (text 823, or texts 2758, the pages and 2759, followed with the users'
// weekday/holiday split by a blank and text 7563 or 7564 in lower case; section 19 shown only with that
// split) and the extra electricity users (text 817 for one page, else texts 2760, the pages and 2759).
struct SectionCaptions {
    std::int16_t Intern_ant = 1; // pages of one internal heat-gain section
    std::int16_t Extra_ant = 1;  // pages of the extra electricity users
    std::string internalWeekday;
    std::string internalHoliday;
    bool internalHolidayShown = false;
    std::string extraElectricity;
};
SectionCaptions SectionCaptionsOf(const std::function<std::string(int)> &text, float Ll_Max_rumstyper,
                                  bool UserWeekdayHolidaySplit, std::int16_t Qe_Antal_ExtraEl);

// The standard print as the settings keep it: four lists of 41 entries (StdPr1 diagram boxes, StdPr2
// section boxes, StdPr2a Auto boxes, StdPr3 list indices: 0 EneVal1, 1 EneVal2, 2 EffVal1, 3 EffVal2,
// 4..6 SelectUnit(0..2)).
inline constexpr int kStandardPrintEntries = 41;
struct StandardPrintLists {
    std::array<std::int16_t, kStandardPrintEntries> StdPr1{};
    std::array<std::int16_t, kStandardPrintEntries> StdPr2{};
    std::array<std::int16_t, kStandardPrintEntries> StdPr2a{};
    std::array<std::int16_t, kStandardPrintEntries> StdPr3{};
};

// What the lists of the window hold when the standard print is given back: the run lists hold "all
// runs" and one entry for each stored run.
struct SelectionListSizes {
    int runEntries = 1; // entries of each SelectUnit list: 1 + StaplesPropNrOfCol
};

// Stores diagram boxes 0..25, sections and Auto boxes 0..22 and the seven list indices.
void StoreStandardPrint(const PrintSelection &s, StandardPrintLists &out);
// Gives back what StoreStandardPrint stored. A box value other than 0, 1 or 2 (2 only for a section) clears
// the box; a list index outside its list selects the first entry.
void RestoreStandardPrint(PrintSelection &s, const StandardPrintLists &in, const SelectionListSizes &sizes);

// The lists as the settings hold them (StdPr1 .. StdPr3), and back. The settings file keeps each entry as
// one character, chr(48 + v), read back as c − 48 (see settings/standard_print_code.h).
StandardPrintLists StandardPrintListsOf(ProgramSettings &popt);
void SetStandardPrintLists(ProgramSettings &popt, const StandardPrintLists &lists);

} // namespace qel
