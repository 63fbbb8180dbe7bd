#include "construction/controlled_area.h"

#include "construction/number_texts.h"

namespace qel {

void mirrorSetPointColumn(std::array<std::string, 4> &row, int k, const std::array<bool, 4> &enabled) {
    for (int j = 1; j <= 3; ++j)
        if (j != k && !enabled[j])
            row[j] = row[k];
}

bool setPartColumn(const PartGridRows &rows, int k, int CopyColumn) {
    if (CopyColumn < 0)
        return false;
    for (auto *row : rows)
        (*row)[k] = (*row)[CopyColumn];
    return true;
}

void zeroPartColumn(const PartGridRows &rows, int k) {
    const char *texts[] = {"0", "0", "0", "1", "1"};
    for (int r = 0; r < 5; ++r)
        (*rows[r])[k] = texts[r];
}

ControlledAreaEnergy controlledAreaEnergy(int first, int last, const std::function<double(int)> &heat,
                                          const std::function<double(int)> &cool,
                                          const std::function<double(int)> &hours) {
    ControlledAreaEnergy e;
    for (int i = first; i <= last; ++i) {
        e.heatingMWh += heat(i) * hours(i);
        e.coolingMWh += cool(i) * hours(i);
    }
    e.heatingMWh /= 1000000;
    e.coolingMWh /= 1000000;
    return e;
}

std::string energyText(double MWh) {
    return formatValue(MWh, "0.00");
}

} // namespace qel
