/*
 * Turns the choices of the print selection into page counts. A result row takes one page for each
 * column that ResultColumnsToPrint lists, so that list decides both what is printed and how much.
 */
#include "printing/section_pages.h"

#include "printing/internal_use_page.h"

namespace qel {

std::vector<int> ResultColumnsToPrint(const RunListChoice &list, std::int16_t StaplesPropNrOfCol) {
    if (!list.visible)
        return {0};
    if (list.index != 0)
        return {list.index < 0 ? 0 : list.index};
    // With all stored runs chosen and none stored the list is empty, and the row counts 0 pages.
    std::vector<int> columns;
    for (int k = 1; k <= StaplesPropNrOfCol; ++k)
        columns.push_back(k);
    return columns;
}

bool DesignPowerSectionPrints(bool autoBox, std::int16_t DimEffektManual) {
    return !autoBox || DimEffektManual == 1;
}

std::optional<std::int32_t> SectionPages(int section, const SectionPageInputs &in) {
    auto resultRow = [&](int row) {
        return static_cast<std::int32_t>(
            ResultColumnsToPrint(in.runLists[static_cast<size_t>(row)], in.StaplesPropNrOfCol).size());
    };
    switch (section) {
    case kSectionConstruction:
        return 1;
    case kSectionInternalWeekday:
    case kSectionInternalHoliday:
        return InternalUsePageCount(in.Ll_Max_rumstyper);
    case kSectionResultRow0:
        return resultRow(0);
    case kSectionResultRow1:
        return resultRow(1);
    case kSectionResultRow2:
        return resultRow(2);
    case kSectionDesignPower:
        return DesignPowerSectionPrints(in.autoDesignPower, in.DimEffektManual) ? 1 : 0;
    // No value means that the section is not counted here, which differs from 0, a section that
    // prints nothing.
    default:
        return std::nullopt;
    }
}

} // namespace qel
