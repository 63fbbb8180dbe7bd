/*
 * Edits go into work_, a copy of the live solar-load tables, and reach the live data only when
 * Accept copies the whole set back. The free functions leave that copy alone: they derive storage
 * classes and older shares, split window gains over directions, sum solar energy over the warmest
 * and coldest hours, and trace the sun through one day.
 */
#include "shading/solar_load_editor.h"

#include "platform/vb.h"

#include <cmath>

namespace qel {

// Both limits belong to class 2: exactly 300000 and exactly 1250000 give 2. Class 0 never comes
// from here.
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
    // Directions 1..5 sit in columns 0..4, and direction 0 borrows column 4: class 2 gives 68 for
    // direction 1 and 67 for direction 0.
    return table[storageClass][direction == 0 ? 4 : direction - 1];
}

SolarLoadEditor::SolarLoadEditor(const SolLastData &live) : work_(live) {}

std::array<SolarLoadEditor::Row, 10> SolarLoadEditor::Rows(int d, int c) const {
    const SolLastDayShareTable &t = work_.SolLastDayShare;
    std::array<Row, 10> rows{};
    // The first index is the kind (1 direct, 2 diffuse), the third the season (1 summer, 2
    // winter); the order follows Row's fields.
    for (int r = 0; r <= 9; ++r)
        rows[static_cast<size_t>(r)] = {t.at(1, d, 1, c, r), t.at(2, d, 1, c, r), t.at(1, d, 2, c, r),
                                        t.at(2, d, 2, c, r)};
    return rows;
}

void SolarLoadEditor::StoreCell(int kind, int season, int d, int c, int row, double value) {
    work_.SolLastDayShare.at(kind, d, season, c, row) = vb::CInt(value);
}

float SolarLoadEditor::StorageFactor(int d, int c) const {
    // The table is indexed by class first and direction second, the reverse of the parameters.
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
    // The small addend avoids a division by zero when no window gains anything; the shares are
    // then 0. Gains of 30 and 10 give about 0.75 and 0.25.
    for (size_t d = 1; d <= 5; ++d)
        share[d] = static_cast<float>(gain[d] / (total + 0.00001));
    return share;
}

std::array<double, 4> SolarEnergySums(const std::function<float(int, int)> &hours,
                                      const std::function<float(int, int)> &temp,
                                      const std::function<float(int, float)> &factor) {
    double all = 0;
    for (int k = -100; k <= 100; ++k)
        all += hours(1, k) + hours(2, k);
    std::array<double, 4> sums{};
    // first: the index of the direct sum; step: -1 from the warmest class, +1 from the coldest.
    auto fifth = [&](int first, int from, int step) {
        double counted = 0;
        for (int k = from; k >= -100 && k <= 100; k += step) {
            for (int kind = 1; kind <= 2; ++kind)
                sums[static_cast<size_t>(first + kind - 1)] +=
                    double(factor(kind, temp(1, k))) * hours(1, k) +
                    double(factor(kind, temp(2, k))) * hours(2, k);
            counted += hours(1, k) + hours(2, k);
            // Tested after adding, so the class that crosses the limit counts in full: of 720
            // hours the limit is 144, and classes of 60, 50 and 40 hours are all taken. With no
            // hours the test never holds and the bounds on k end the walk.
            if (counted > 0.2 * all)
                break;
        }
    };
    fifth(0, 100, -1);
    fifth(2, -100, 1);
    return sums;
}

namespace {

// The aid's own pi, as the drawing helpers write it.
constexpr double kAidPi = 3.1416;

} // namespace

float AidDeclination(std::int32_t n) {
    // One full turn over 366 days, rounded to a float before the series uses it; day 0 gives about
    // -23.15 degrees.
    const float b = static_cast<float>(n * 6.2832 / 366);
    return static_cast<float>(0.322003 - 22.971 * std::cos(b) - 0.357898 * std::cos(2 * b) -
                              0.14398 * std::cos(3 * b) + 3.94638 * std::sin(b) + 0.019334 * std::sin(2 * b) +
                              0.05928 * std::sin(3 * b));
}

SunPathAidResult SunPathAid(double dayNumber, double latitude) {
    const double delta = AidDeclination(vb::CLng(dayNumber)) * kAidPi / 180;
    const double phi = latitude * kAidPi / 180;
    const double S = static_cast<float>(std::sin(phi)) * std::sin(delta);
    const double C = static_cast<float>(std::cos(phi)) * std::cos(delta);
    SunPathAidResult r;
    for (int i = 0; i <= 239; ++i) {
        // Step 120 is noon, hour angle 0; step 80, 8:00, is -60 degrees, so mornings are negative.
        const double h = (i / 10.0 - 12) * 15 * kAidPi / 180;
        const double height = S + C * std::cos(h);
        r.height[static_cast<size_t>(i)] = static_cast<float>(height);
        const double x = std::cos(delta) * std::sin(phi) * std::cos(h) - std::sin(delta) * std::cos(phi);
        const double y = -std::cos(delta) * std::sin(h);
        r.azimuth[static_cast<size_t>(i)] = static_cast<float>(-std::atan2(y, x) * 180 / kAidPi);
    }
    // Step 240 (24:00) stays 0: below the horizon.
    for (int i = 0; i <= 240; ++i) {
        const float height = r.height[static_cast<size_t>(i)];
        if (height <= 0)
            continue;
        if (80 <= i && i <= 180)
            r.daySum += height;
        else
            r.nightSum += height;
    }
    return r;
}

float WinterShareFromSummer(float A, float s) {
    // The remainder 1 - s shrinks by the part A: A = 0.2 and s = 0.5 give 1 - 0.8 * 0.5 = 0.6.
    return 1 - (1 - A) * (1 - s);
}

} // namespace qel
