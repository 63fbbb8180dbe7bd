// The monthly operating periods as running shares relative to the whole building and as operating
// factors per outdoor-temperature class.
#include "engine/engine_state.h"
#include "engine/month_factors.h"
#include "platform/vb.h"
#include "project/project_model.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace {

TEST(MonthRunRelFactors, RelativeToTheWholeBuilding) {
    struct Case {
        float building, part, expected;
    };
    const Case cases[] = {
        {1.0f, 1.0f, 1.0f},                      // runs like the building
        {0.5f, 1.0f, 1.0f},                      // 1.5 lowered to 1
        {1.0f, 0.0f, 0.0f},                      // never runs while the building runs fully
        {0.0f, 0.0f, 1.0f},                      // the building does not run at all
        {0.8f, 0.5f, 0.7f}, {2.0f, 0.5f, -0.5f}, // no lower limit
    };
    for (const auto &c : cases) {
        qel::Project p;
        auto s = std::make_unique<qel::MonthFactorState>();
        for (int m = 1; m <= 12; ++m) {
            p.MonthRunFactor(0, m) = c.building;
            p.MonthRunFactor(3, m) = c.part;
        }
        qel::CalcMonthRunRelFactors(p, *s);
        EXPECT_NEAR(s->MonthRunRelFactor[3][7], c.expected, 1e-6) << c.building << " " << c.part;
        EXPECT_NEAR(s->MonthRunRelFactor[3][0], c.expected, 1e-6);
    }
}

TEST(MonthRunRelFactors, TheMeanCountsEveryMonthTheSame) {
    qel::Project p;
    auto s = std::make_unique<qel::MonthFactorState>();
    for (int m = 1; m <= 12; ++m) {
        p.MonthRunFactor(0, m) = 1;
        p.MonthRunFactor(1, m) = m <= 3 ? 0.0f : 1.0f; // three months off
    }
    s->MonthRunRelFactor[0][0] = 42; // part 0 is not touched
    qel::CalcMonthRunRelFactors(p, *s);
    EXPECT_FLOAT_EQ(s->MonthRunRelFactor[1][0], 0.75f);
    EXPECT_FLOAT_EQ(s->MonthRunRelFactor[0][0], 42.0f);
}

TEST(MonthFactorsByClass, WeightedByTheMonthsOfEachClass) {
    qel::Project p;
    auto table = std::make_unique<qel::MonthClassTable<float>>();
    auto s = std::make_unique<qel::MonthFactorState>();
    for (int m = 1; m <= 12; ++m) {
        p.MonthRunFactor(0, m) = m == 1 ? 1.0f : 0.0f; // the building runs in January only
        p.MonthRunFactor(6, m) = 2.0f;
    }
    (*table)[1][-20] = 3.0f; // only in January
    (*table)[1][0] = 1.0f;   // half in January, half in July
    (*table)[7][0] = 1.0f;
    (*table)[7][40] = 2.0f;  // only in July
    (*table)[3][60] = 0.01f; // a weight of 0.01 or less stays undivided
    qel::CalcMonthFactorsByClass(p, *table, *s);
    for (int k = 0; k <= 6; ++k) {
        SCOPED_TRACE(k);
        for (int j = 1; j <= 2; ++j) {
            EXPECT_FLOAT_EQ(s->ClassRunFactor[j][k][-20], 1.0f);
            EXPECT_FLOAT_EQ(s->ClassRunFactor[j][k][0], 0.5f);
            EXPECT_FLOAT_EQ(s->ClassRunFactor[j][k][40], 0.0f);
            EXPECT_FLOAT_EQ(s->ClassRunFactor[j][k][-50], 0.0f); // never occurs
            EXPECT_FLOAT_EQ(s->ClassRunFactor[j][k][60], 0.0f);
            EXPECT_FLOAT_EQ(s->ClassRunHours[j][k][0], 2.0f);
        }
        EXPECT_FLOAT_EQ(s->MonthRunHours[k][1], 8.0f); // (3 + 1) x 2
        EXPECT_FLOAT_EQ(s->MonthRunHours[k][7], 6.0f);
        EXPECT_FLOAT_EQ(s->MonthRunHours[k][0], 14.02f);
    }
    // The yearly mean of the monthly factors is the plain mean, whatever the hours.
    EXPECT_FLOAT_EQ(s->MonthRunFactorYear[0], 1.0f / 12);
    EXPECT_FLOAT_EQ(s->MonthRunFactorYear[6], 2.0f);
    // and the project's periods stay as given.
    EXPECT_FLOAT_EQ(p.MonthRunFactor(0, 0), 0.0f);
}

TEST(MonthFactorsByClass, UndividedSumAtTheWeightThreshold) {
    qel::Project p;
    auto table = std::make_unique<qel::MonthClassTable<float>>();
    auto s = std::make_unique<qel::MonthFactorState>();
    for (int m = 1; m <= 12; ++m)
        p.MonthRunFactor(0, m) = 0.5f;
    (*table)[2][10] = 0.01f;  // at most 0.01 as a Double: kept as the sum 0.005
    (*table)[2][12] = 0.011f; // above: divided
    qel::CalcMonthFactorsByClass(p, *table, *s);
    EXPECT_FLOAT_EQ(s->ClassRunFactor[1][0][10], 0.005f);
    EXPECT_FLOAT_EQ(s->ClassRunFactor[1][0][12], 0.5f);
}

// The end classes count like any other; an infinite factor is an overflow, even where no class has a
// share (its yearly mean is beyond the Single range).
TEST(MonthFactorsByClass, EndClassesCountAndAnInfiniteFactorOverflows) {
    qel::Project p;
    auto table = std::make_unique<qel::MonthClassTable<float>>();
    auto s = std::make_unique<qel::MonthFactorState>();
    for (int m = 1; m <= 12; ++m) {
        p.MonthRunFactor(0, m) = 0.5f;
        p.MonthRunFactor(6, m) = 1.0f;
    }
    (*table)[1][-100] = 2.0f;
    (*table)[2][100] = 4.0f;
    qel::CalcMonthFactorsByClass(p, *table, *s);
    EXPECT_FLOAT_EQ(s->ClassRunFactor[1][0][-100], 0.5f);
    EXPECT_FLOAT_EQ(s->ClassRunHours[1][0][100], 4.0f);
    EXPECT_FLOAT_EQ(s->MonthRunHours[0][1], 2.0f);
    EXPECT_FLOAT_EQ(s->MonthRunHours[0][2], 4.0f);
    EXPECT_FLOAT_EQ(s->MonthRunHours[0][0], 6.0f);

    auto none = std::make_unique<qel::MonthClassTable<float>>();
    for (const int part : {0, 6}) {
        SCOPED_TRACE(part);
        qel::Project q = p;
        q.MonthRunFactor(part, 3) = std::numeric_limits<float>::infinity();
        EXPECT_THROW(qel::CalcMonthFactorsByClass(q, *none, *s), vb::Overflow);
    }
}

// A state's factors by class, worked out through what they were last worked out from, are bit for bit
// those worked out anew, whatever inputs came before: a change of any part's month factor or of any class
// share is seen, and a state whose factors were emptied works them out again.
TEST(MonthFactorsByClass, FactorsLeftAsTheyAreOnlyForTheSameInputs) {
    qel::Project base;
    auto baseTable = std::make_unique<qel::MonthClassTable<float>>();
    for (int m = 1; m <= 12; ++m) {
        for (int k = 0; k <= 6; ++k)
            base.MonthRunFactor(k, m) = 0.05f * static_cast<float>(k + m);
        for (int c = -30; c <= 40; ++c)
            (*baseTable)[m][c] = static_cast<float>((c + 31) * m % 7) / 7.0f;
    }
    struct Case {
        const char *name;
        std::function<void(qel::Project &, qel::MonthClassTable<float> &)> change;
    };
    const Case cases[] = {
        {"the same", [](qel::Project &, qel::MonthClassTable<float> &) {}},
        {"the building's factor",
         [](qel::Project &p, qel::MonthClassTable<float> &) { p.MonthRunFactor(0, 4) = 0.9f; }},
        {"the third part's factor",
         [](qel::Project &p, qel::MonthClassTable<float> &) { p.MonthRunFactor(3, 12) = 0.1f; }},
        {"the sixth part's factor",
         [](qel::Project &p, qel::MonthClassTable<float> &) { p.MonthRunFactor(6, 1) = 0.7f; }},
        {"a class share", [](qel::Project &, qel::MonthClassTable<float> &t) { t[5][-30] += 0.25f; }},
        {"a share outside the classes with hours",
         [](qel::Project &, qel::MonthClassTable<float> &t) { t[9][100] = 0.5f; }},
    };
    const auto alone = [](const qel::Project &p, const qel::MonthClassTable<float> &t) {
        auto s = std::make_unique<qel::MonthFactorState>();
        qel::CalcMonthFactorsByClass(p, t, *s);
        return s;
    };
    const auto same = [](const qel::MonthFactorState &a, const qel::MonthFactorState &b) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    };
    const auto baseAlone = alone(base, *baseTable);
    auto state = std::make_unique<qel::EngineState>();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        qel::Project p = base;
        auto table = std::make_unique<qel::MonthClassTable<float>>(*baseTable);
        c.change(p, *table);
        const auto want = alone(p, *table);
        if (std::string(c.name) != "the same") {
            EXPECT_FALSE(same(*want, *baseAlone)); // the change matters
        }
        for (int round = 0; round < 2; ++round) {
            qel::CalcMonthFactorsByClass(p, *table, state->monthFactors, state->monthFactorsKept);
            EXPECT_TRUE(same(state->monthFactors, *want));
        }
        // A run that ends before its month factors empties them; the same inputs then work them out again.
        qel::startAfresh(*state);
        qel::settleMonthFactors(*state);
        qel::CalcMonthFactorsByClass(p, *table, state->monthFactors, state->monthFactorsKept);
        EXPECT_TRUE(same(state->monthFactors, *want));
        qel::CalcMonthFactorsByClass(base, *baseTable, state->monthFactors, state->monthFactorsKept);
        EXPECT_TRUE(same(state->monthFactors, *baseAlone));
    }
}

} // namespace
