/*
 * Translates between diagram box numbers and their places, builds the starting print selection,
 * makes the captions that name page counts, and moves a selection into and out of the standard
 * print. To keep a standard print, StoreStandardPrint fills the four lists and
 * SetStandardPrintLists copies them to the settings. The way back is StandardPrintListsOf, then
 * RestoreStandardPrint, which checks each value because kept lists may no longer fit the current
 * runs. The functions hold no state of their own.
 */
#include "printing/print_selection.h"

#include "platform/vb.h"
#include "printing/extra_electricity_page.h"
#include "printing/internal_use_page.h"
#include "settings/program_settings.h"

#include <stdexcept>

namespace qel {

DiagramBoxPlace DiagramBoxPlaceOf(int box) {
    if (box < 0 || box >= kDiagramBoxCount)
        throw std::out_of_range("diagram box");
    DiagramBoxPlace p;
    // The bar charts are taken out before the last branch, where box 12 would give h = -2 and a
    // negative kind.
    if (box == kBoxEnergyBars || box == kBoxPowerBars) {
        p.barChart = true;
        p.kind = box - kBoxEnergyBars;
        p.dayRow = 0;
        p.USERDAY_I = 1;
    } else if (box < kBoxEnergyBars) {
        // Weekday boxes are grouped by kind: box 7 gives kind 2 and dayRow 1.
        p.kind = box / 3;
        p.dayRow = box % 3;
        p.USERDAY_I = 1;
    } else {
        // Holiday boxes are grouped by dayRow instead: box 20 gives h = 6, so kind 2 and dayRow 1.
        const int h = box - kFirstHolidayDiagramBox;
        p.kind = h % 4;
        p.dayRow = h / 4;
        p.USERDAY_I = 2;
    }
    return p;
}

// Undoes DiagramBoxPlaceOf for the duration diagrams only. A bar chart's place must not be passed:
// box 12 has kind 0 and dayRow 0 on weekday, which would come back as box 0. The arguments are not
// range-checked.
int DiagramBoxOf(int kind, int dayRow, int USERDAY_I) {
    return USERDAY_I == 2 ? kFirstHolidayDiagramBox + 4 * dayRow + kind : 3 * kind + dayRow;
}

PrintSelection PrintSelection::Created() {
    PrintSelection s;
    for (int i : {3, 5, 7, 8, 11, 12, 14, 21, 22})
        s.autoBox[i] = 1;
    s.sectionShown.fill(true);
    for (int i : {5, 11, 15, 18, 19})
        s.sectionShown[i] = false;
    return s;
}

namespace {

// Boxes 4, 6, 9, 13 and 16 are absent, so ticking or clearing through this list leaves them as
// they are.
constexpr int kInputTabOrder[] = {0, 14, 1, 19, 2, 18, 3, 7, 8, 5, 11, 12, 10, 15, 17, 20, 21, 22};

// A list index kept in the settings, or the first entry when it lies outside the list.
int listIndex(int v, int entries) {
    return v >= 0 && v < entries ? v : 0;
}

// A value out of range becomes 0 and is not clamped: 3 with highest 2 gives a clear box, not a
// greyed one.
std::int16_t boxValue(int v, int highest) {
    return v >= 0 && v <= highest ? static_cast<std::int16_t>(v) : std::int16_t{0};
}

} // namespace

namespace {

// Lower case of the letters A..Z and of the accented capitals À..Þ (UTF-8), as the captions need.
std::string lowerCase(std::string s) {
    for (size_t i = 0; i < s.size(); ++i) {
        // Unsigned, because a plain char may be negative and would then never equal 0xC3.
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 'A' && c <= 'Z') {
            s[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < s.size()) {
            const unsigned char d = static_cast<unsigned char>(s[i + 1]);
            // 0x97 is the multiplication sign, which has no lower case. Å, bytes C3 85, becomes C3
            // A5.
            if (d >= 0x80 && d <= 0x9E && d != 0x97)
                s[i + 1] = static_cast<char>(d + 0x20);
            ++i;
        }
    }
    return s;
}

} // namespace

SectionCaptions SectionCaptionsOf(const std::function<std::string(int)> &text, float Ll_Max_rumstyper,
                                  bool UserWeekdayHolidaySplit, std::int16_t Qe_Antal_ExtraEl) {
    SectionCaptions c;
    c.Intern_ant = static_cast<std::int16_t>(InternalUsePageCount(Ll_Max_rumstyper));
    c.Extra_ant = static_cast<std::int16_t>(ExtraElPageCount(Qe_Antal_ExtraEl, 1));
    const std::string internal =
        c.Intern_ant == 1 ? text(823) : text(2758) + vb::CStr(std::int32_t{c.Intern_ant}) + text(2759);
    c.internalWeekday = internal;
    c.internalHolidayShown = UserWeekdayHolidaySplit;
    if (UserWeekdayHolidaySplit) {
        c.internalWeekday += " " + lowerCase(text(7563));
        c.internalHoliday = internal + " " + lowerCase(text(7564));
    }
    c.extraElectricity =
        c.Extra_ant == 1 ? text(817) : text(2760) + vb::CStr(std::int32_t{c.Extra_ant}) + text(2759);
    return c;
}

void SelectAllSections(PrintSelection &s) {
    // A shown box that was greyed (2) becomes plainly ticked (1); a hidden box keeps its value.
    for (int i : kInputTabOrder)
        if (s.sectionShown[i])
            s.section[i] = 1;
}

void ClearAllSections(PrintSelection &s) {
    for (int i : kInputTabOrder)
        s.section[i] = 0;
}

// Entries beyond those written here keep what out already held. The units of row 0, sectionShown
// and printAllPages are not stored.
void StoreStandardPrint(const PrintSelection &s, StandardPrintLists &out) {
    for (int i = 0; i < kDiagramBoxCount; ++i)
        out.StdPr1[i] = s.diagram[i];
    for (int i = 0; i < kPrintSectionCount; ++i) {
        out.StdPr2[i] = s.section[i];
        out.StdPr2a[i] = s.autoBox[i];
    }
    out.StdPr3[0] = static_cast<std::int16_t>(s.rows[1].energySort);
    out.StdPr3[1] = static_cast<std::int16_t>(s.rows[2].energySort);
    out.StdPr3[2] = static_cast<std::int16_t>(s.rows[1].powerSort);
    out.StdPr3[3] = static_cast<std::int16_t>(s.rows[2].powerSort);
    // An index below 0 is stored as 0, which reads back as all stored runs.
    for (int r = 0; r < kResultRowCount; ++r)
        out.StdPr3[4 + r] = static_cast<std::int16_t>(s.rows[r].runs.index < 0 ? 0 : s.rows[r].runs.index);
}

void RestoreStandardPrint(PrintSelection &s, const StandardPrintLists &in, const SelectionListSizes &sizes) {
    for (int i = 0; i < kDiagramBoxCount; ++i)
        s.diagram[i] = boxValue(in.StdPr1[i], 1);
    for (int i = 0; i < kPrintSectionCount; ++i) {
        s.section[i] = boxValue(in.StdPr2[i], 2);
        s.autoBox[i] = boxValue(in.StdPr2a[i], 1);
    }
    s.rows[1].energySort = listIndex(in.StdPr3[0], kEnergyUnitCount);
    s.rows[2].energySort = listIndex(in.StdPr3[1], kEnergyUnitCount);
    s.rows[1].powerSort = listIndex(in.StdPr3[2], kPowerUnitCount);
    s.rows[2].powerSort = listIndex(in.StdPr3[3], kPowerUnitCount);
    // With three stored runs the list has four entries, so a kept index of 5 falls back to 0, all
    // stored runs.
    for (int r = 0; r < kResultRowCount; ++r)
        s.rows[r].runs.index = listIndex(in.StdPr3[4 + r], sizes.runEntries);
}

StandardPrintLists StandardPrintListsOf(ProgramSettings &popt) {
    StandardPrintLists l;
    for (int i = 0; i < kStandardPrintEntries; ++i) {
        l.StdPr1[i] = popt.StdPr1(i);
        l.StdPr2[i] = popt.StdPr2(i);
        l.StdPr2a[i] = popt.StdPr2a(i);
        l.StdPr3[i] = popt.StdPr3(i);
    }
    return l;
}

void SetStandardPrintLists(ProgramSettings &popt, const StandardPrintLists &lists) {
    for (int i = 0; i < kStandardPrintEntries; ++i) {
        popt.StdPr1(i) = lists.StdPr1[i];
        popt.StdPr2(i) = lists.StdPr2[i];
        popt.StdPr2a(i) = lists.StdPr2a[i];
        popt.StdPr3(i) = lists.StdPr3[i];
    }
}

} // namespace qel
