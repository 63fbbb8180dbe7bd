// Two projects calculated at the same time in two threads give exactly what each gives alone.
#include "project_variations.h"

#include "results/resultat_traversal.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <latch>
#include <string>
#include <thread>
#include <vector>

namespace {

// Every number a run leaves that a later step or the user reads, as bit patterns (so a NaN compares
// equal to itself and -0 differs from 0): the result set, the UA values, the climate's class hours, the
// loss factors and the room temperatures, the status and the messages.
struct Footprint {
    std::vector<std::uint32_t> bits;
    qel::RunStatus status = qel::RunStatus::Completed;
    std::vector<qel::Diagnostic> messages;
    bool operator==(const Footprint &) const = default;
};

template <typename Range> void add(std::vector<std::uint32_t> &bits, const Range &values) {
    for (const auto &v : values) {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>)
            bits.push_back(std::bit_cast<std::uint32_t>(v));
        else if constexpr (std::is_arithmetic_v<std::decay_t<decltype(v)>>)
            bits.push_back(static_cast<std::uint32_t>(v));
        else
            add(bits, v);
    }
}

Footprint footprintOf(qeltest::ProjectRun &run, const qel::RunOutcome &out) {
    Footprint f;
    f.status = out.status;
    f.messages = out.messages;
    qel::forEachCoveredKey([&](const qel::UnitKey &key) {
        if (const qel::FysikalClass *q = run.resultat().stored(key)) {
            add(f.bits, q->EneValues());
            add(f.bits, q->EffValues());
        }
    });
    const qel::EngineState &s = *run.state;
    add(f.bits, s.envelope.UAByDirection);
    add(f.bits, s.climate.MonthClassHours);
    add(f.bits, s.lossFactor.LossFactorByClass);
    add(f.bits, s.roomTemps.ReturnTemp_Room);
    add(f.bits, s.roomTemps.Lv_BalansTemp);
    add(f.bits, s.runArrays.Lv_InDoorTemp_Min);
    return f;
}

Footprint runAlone(const qeltest::VariedProject &p) {
    qeltest::ProjectRun run(p);
    const qel::RunOutcome out = run.run();
    return footprintOf(run, out);
}

TEST(TwoThreads, TwoProjectsAtOnceGiveWhatEachGivesAlone) {
    // Two built-in projects of different kinds, and two varied projects with other air systems.
    struct Case {
        qeltest::VariedProject a;
        qeltest::VariedProject b;
    };
    const auto builtIn = [](qel::DefaultProjectKind kind) {
        return qeltest::VariedProject{kind,
                                      std::make_unique<qel::Project>(qeltest::cachedDefaultProject(kind)), 0,
                                      qeltest::kindName(kind)};
    };
    const Case cases[] = {
        {builtIn(qel::DefaultProjectKind::Office), builtIn(qel::DefaultProjectKind::Dwelling)},
        {qeltest::variedProject(11), qeltest::variedProject(12)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.a.drawn + " and " + c.b.drawn);
        const Footprint aloneA = runAlone(c.a);
        const Footprint aloneB = runAlone(c.b);
        ASSERT_FALSE(aloneA == aloneB); // else the comparison below proves nothing

        // Both states are built before either thread starts; each thread only runs.
        qeltest::ProjectRun runA(c.a);
        qeltest::ProjectRun runB(c.b);
        qel::RunOutcome outA, outB;
        std::latch start(2);
        std::thread ta([&] {
            start.arrive_and_wait();
            outA = runA.run();
        });
        std::thread tb([&] {
            start.arrive_and_wait();
            outB = runB.run();
        });
        ta.join();
        tb.join();
        EXPECT_TRUE(footprintOf(runA, outA) == aloneA);
        EXPECT_TRUE(footprintOf(runB, outB) == aloneB);
    }
}

TEST(TwoThreads, VariedProjectsOnOneReusedStatePerThreadGiveWhatEachGivesAlone) {
    // Each thread calculates its share of the variants one after another on one engine state, as a batch
    // or a parametric study does; the run before leaves its tables there, and the clock never moves, so
    // any run that took the previous run's tables for its own would show here.
    constexpr std::uint32_t kVariants = 1000;
    constexpr std::uint32_t kThreads = 4;
    std::vector<std::string> differing(kThreads);
    std::vector<int> counts(kThreads, 0);
    std::vector<std::thread> threads;
    for (std::uint32_t t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            std::unique_ptr<qel::EngineState> reused = std::make_unique<qel::EngineState>();
            for (std::uint32_t seed = 1 + t; seed <= kVariants; seed += kThreads) {
                const qeltest::VariedProject v = qeltest::variedProject(seed);
                const Footprint alone = runAlone(v);
                qeltest::ProjectRun run(v);
                std::swap(run.state, reused);
                const qel::RunOutcome out = run.run();
                const bool same = footprintOf(run, out) == alone;
                std::swap(run.state, reused);
                if (!same) {
                    ++counts[t];
                    if (differing[t].size() < 2000)
                        differing[t] += v.drawn + "\n";
                }
            }
        });
    for (std::thread &t : threads)
        t.join();
    int total = 0;
    std::string all;
    for (std::uint32_t t = 0; t < kThreads; ++t) {
        total += counts[t];
        all += differing[t];
    }
    EXPECT_EQ(total, 0) << all;
}

} // namespace
