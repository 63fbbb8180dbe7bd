// The lifetimes panel's Ok: later classes with the years of an earlier one go, the first keeps its colour,
// and the measures' lifetime numbers follow the classes that are left.
#include "batch/analysis_lifetimes.h"

#include "analysis/total_analys_class.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace qel;

LifetimeClasses classes(const std::vector<float> &years) {
    LifetimeClasses c;
    c.count = static_cast<int>(years.size());
    for (std::size_t i = 0; i < years.size(); ++i) {
        c.years[i + 1] = years[i];
        c.colours[i + 1] = static_cast<std::int32_t>(100 + i + 1); // colour of old class i + 1
    }
    return c;
}

TEST(AnalysisLifetimes, DuplicatesGoAndTheFirstKeepsItsColour) {
    struct Case {
        std::vector<float> years;
        std::vector<float> left;
        std::vector<std::int32_t> colours;
        std::vector<int> map; // new number of old classes 1..n
    };
    const Case cases[] = {
        {{10, 20, 10, 30}, {10, 20, 30}, {101, 102, 104}, {1, 2, 1, 3}},
        {{5, 5, 5}, {5}, {101}, {1, 1, 1}},
        {{10, 20, 20, 10}, {10, 20}, {101, 102}, {1, 2, 2, 1}},
        {{1, 2}, {1, 2}, {101, 102}, {1, 2}},
        {{7}, {7}, {101}, {1}},
    };
    for (const Case &k : cases) {
        LifetimeClasses c = classes(k.years);
        const std::array<int, 26> map = RemoveDuplicateLifetimes(c);
        ASSERT_EQ(c.count, static_cast<int>(k.left.size())) << k.years.size();
        for (std::size_t i = 0; i < k.left.size(); ++i) {
            EXPECT_EQ(c.years[i + 1], k.left[i]) << i;
            EXPECT_EQ(c.colours[i + 1], k.colours[i]) << i;
        }
        for (std::size_t i = 0; i < k.map.size(); ++i)
            EXPECT_EQ(map[i + 1], k.map[i]) << "old class " << i + 1;
    }
}

TEST(AnalysisLifetimes, OkStoresTheClassesAndRenumbersTheMeasures) {
    TotalAnalysClass a = TotalAnalysClass::New();
    a.BrukstidsTid[4] = 99;
    a.BrukstidsTid[5] = 77;
    for (int i = 1; i <= 5; ++i)
        a.ÅtgärdAt(i) = TotalAnalysÅtgärdClass();
    a.AntalÅtgärder = 5;
    const std::int16_t before[] = {1, 2, 3, 4, 5};
    for (int i = 1; i <= 5; ++i)
        a.ÅtgärdAt(i).Brukstid = before[i - 1];
    StoreLifetimes(a, classes({10, 20, 10, 30}), true, false);
    EXPECT_EQ(a.AntalBrukstider, 3);
    EXPECT_EQ(a.BrukstidsTid[1], 10.0f);
    EXPECT_EQ(a.BrukstidsTid[2], 20.0f);
    EXPECT_EQ(a.BrukstidsTid[3], 30.0f);
    EXPECT_EQ(a.BrukstidsFärg[3], 104);
    EXPECT_EQ(a.BrukstidsTid[4], 99.0f); // above the count: kept
    EXPECT_EQ(a.AnvändBrukstidsfärg, 1);
    EXPECT_EQ(a.DrawBruksLines, 0);
    // Class 3 was the duplicate of 1, class 4 is now 3; class 5 was beyond the panel's count.
    const std::int16_t after[] = {1, 2, 1, 3, 5};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(a.ÅtgärdAt(i).Brukstid, after[i - 1]) << i;
}

} // namespace
