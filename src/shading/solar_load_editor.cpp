#include "shading/solar_load_editor.h"

#include "platform/vb.h"

namespace qel {

int StorageClassOfHeaviness(float heaviness) {
    if (heaviness < 300000)
        return 1;
    if (heaviness <= 1250000)
        return 2;
    return 3;
}

std::int16_t OldDayShare(int storageClass, int direction) {
    if (storageClass < 0 || storageClass > 3 || direction < 0 || direction > 5)
        throw vb::SubscriptOutOfRange();
    // South, east, west, north, horizontal.
    static constexpr std::int16_t table[4][5] = {
        {83, 57, 81, 72, 80}, {75, 68, 60, 65, 73}, {68, 64, 55, 60, 67}, {66, 60, 56, 59, 65}};
    return table[storageClass][direction == 0 ? 4 : direction - 1];
}

SolarLoadEditor::SolarLoadEditor(const SolLastData &live) : work_(live) {}

std::array<SolarLoadEditor::Row, 10> SolarLoadEditor::Rows(int d, int c) const {
    const SolLastDayShareTable &t = work_.SolLastDayShare;
    std::array<Row, 10> rows{};
    for (int r = 0; r <= 9; ++r)
        rows[static_cast<size_t>(r)] = {t.at(1, d, 1, c, r), t.at(2, d, 1, c, r), t.at(1, d, 2, c, r),
                                        t.at(2, d, 2, c, r)};
    return rows;
}

void SolarLoadEditor::StoreCell(int kind, int season, int d, int c, int row, double value) {
    work_.SolLastDayShare.at(kind, d, season, c, row) = vb::CInt(value);
}

float SolarLoadEditor::StorageFactor(int d, int c) const {
    return work_.SolLastArray.at(c).at(d);
}

void SolarLoadEditor::SetStorageFactor(int d, int c, float value) {
    work_.SolLastArray.at(c).at(d) = value;
}

void SolarLoadEditor::SameForAllDirections(int c, float value) {
    for (int d = 0; d <= 5; ++d)
        work_.SolLastArray.at(c).at(d) = value;
}

void SolarLoadEditor::LoadOld() {
    for (int k = 1; k <= 2; ++k)
        for (int s = 1; s <= 2; ++s)
            for (int r = 0; r <= 9; ++r)
                for (int c = 0; c <= 3; ++c)
                    for (int d = 0; d <= 5; ++d)
                        work_.SolLastDayShare.at(k, d, s, c, r) = OldDayShare(c, d);
}

void SolarLoadEditor::Reset() {
    FillSolLastTable(work_.SolLastDayShare, work_.SolLastArray);
}

void SolarLoadEditor::Accept(SolLastData &live) const {
    live = work_;
}

std::string SolarLoadEditor::OldShareText(int c, int d) {
    return "Orginal, solens del på dagtid = " + std::to_string(OldDayShare(c, d)) + " %";
}

int SolarLoadEditor::HighlightedClass(float internalShade, float heaviness) {
    return internalShade > 0.5f ? 0 : StorageClassOfHeaviness(heaviness);
}

std::array<float, 6> WindowSolarShares(const std::array<std::array<float, 3>, 5> &g) {
    std::array<double, 6> gain{};
    double total = 0;
    for (size_t d = 1; d <= 5; ++d) {
        const auto &w = g[d - 1];
        gain[d] = static_cast<double>(w[0]) * w[1] * w[2] / 100;
        total += gain[d];
    }
    std::array<float, 6> share{};
    for (size_t d = 1; d <= 5; ++d)
        share[d] = static_cast<float>(gain[d] / (total + 0.00001));
    return share;
}

} // namespace qel
