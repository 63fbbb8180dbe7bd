#include "printing/print_progress.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

using namespace qel;

namespace {

struct FakeProgressWindow : PrintProgressPort {
    std::array<std::int16_t, 256> counts{};
    float frame = 1200;
    float bar = -1;
    int yields = 0;
    std::int16_t &countFormMax(int section) override { return counts.at(section); }
    float progressFrameWidth() override { return frame; }
    void setProgressBarWidth(float width) override { bar = width; }
    void yieldToUi() override { ++yields; }
};

TEST(PrintProgress, TheBarGrowsWithTheCountUpToTheSectionsStepsAndThenKeepsItsWidth) {
    FakeProgressWindow w;
    w.counts[3] = 40;
    PrintProgressState s{9, 1, 3};
    StepPrintProgress(s, w);
    EXPECT_EQ(s.FormPrintCount, 10);
    EXPECT_FLOAT_EQ(w.bar, 300); // a quarter of the frame
    EXPECT_EQ(w.yields, 1);
    s.FormPrintCount = 40;
    StepPrintProgress(s, w); // count 41 is past the section's 40 steps
    EXPECT_FLOAT_EQ(w.bar, 300);
    EXPECT_EQ(w.yields, 2);
}

TEST(PrintProgress, WithoutAPrintWindowOnlyTheCountGrows) {
    FakeProgressWindow w;
    w.counts[0] = 10;
    PrintProgressState s{0, 0, 0};
    StepPrintProgress(s, w);
    StepPrintProgress(s, w);
    EXPECT_EQ(s.FormPrintCount, 2);
    EXPECT_EQ(w.bar, -1);
    EXPECT_EQ(w.yields, 0);
}

TEST(PrintProgress, FailuresEndTheStepQuietly) {
    FakeProgressWindow w;
    PrintProgressState full{32767, 1, 0};
    EXPECT_NO_THROW(StepPrintProgress(full, w));
    EXPECT_EQ(full.FormPrintCount, 32767);
    EXPECT_EQ(w.yields, 0);

    PrintProgressState badSection{0, 1, 300};
    EXPECT_NO_THROW(StepPrintProgress(badSection, w));
    EXPECT_EQ(badSection.FormPrintCount, 1);
    EXPECT_EQ(w.yields, 0);
}

} // namespace
