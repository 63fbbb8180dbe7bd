// The schedule-pattern view's rows and courses: the row a phase goes to, its texts, the start marker, the
// exponential course up to the limit or the phase's end, the reference set drawn first, and a fault that
// ends a call with what it had done.
#include "engine/pattern_view_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using namespace qel;

constexpr int kClass = 10;

PatternPhaseRecord phase(float startHour, std::int16_t pathCode, float direction = 1) {
    PatternPhaseRecord r;
    r.StartHour = startHour;
    r.PathCode = pathCode;
    r.Direction = direction;
    r.HighTemp = 24;
    r.LowTemp = 20;
    r.EndTemp = 23.5f;
    r.MeanTemp = 22.25f;
    r.TimeToLimit = 4;
    r.Duration = 2;
    r.Rate = 0.5f;
    r.Length = 3;
    return r;
}

struct PatternTest : ::testing::Test {
    std::unique_ptr<PatternPhaseState> state = std::make_unique<PatternPhaseState>();
    PatternViewScale scale{30, 15, "<1329>", ","};
    PatternView view;
    void fill(int slot, const PatternPhaseRecord &r, int refSet = 0) {
        state->PatternPhaseTable(slot, kClass) = r;
        FillPatternTemperatures(refSet, slot, kClass, 0, *state, scale, view);
    }
    int markers() const {
        int n = 0;
        for (const PatternLine &l : view.lines)
            n += l.colour == kPatternStartMarkerColour ? 1 : 0;
        return n;
    }
};

TEST_F(PatternTest, RowByStartHourAndSlot) {
    struct Case {
        float startHour;
        int slot;
        std::int16_t pathCode;
        int row;
        bool marker;
    };
    const Case cases[] = {
        {0, 1, 1, 0, false},  {0, 2, 1, 1, false},   {0, 3, 1, 0, false},  {0, 4, 1, 3, false},
        {5, 1, 1, 1, true},   {5, 1, 0, 1, false}, // no marker without a recorded phase
        {10, 1, 1, 2, false}, {10, 3, 1, 2, false},  {10, 2, 1, 3, false}, {10, 4, 1, 3, false},
        {12, 1, 1, 3, true},  {12, 2, -1, 3, false}, {24, 1, 1, 0, false}, {30, 2, 1, 0, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << k.startHour << " slot " << k.slot << " code " << k.pathCode);
        view = PatternView{};
        fill(k.slot, phase(k.startHour, k.pathCode));
        for (int row = 0; row <= 3; ++row)
            EXPECT_EQ(view.rows[row].nrtex.empty(), row != k.row) << row;
        EXPECT_EQ(markers(), k.marker ? 1 : 0);
        if (k.marker) {
            const PatternLine &m = view.lines.front();
            EXPECT_EQ(m.x1, k.startHour);
            EXPECT_EQ(m.x2, k.startHour);
            EXPECT_EQ(m.y1, 30);
            EXPECT_EQ(m.y2, 15);
        }
    }
}

TEST_F(PatternTest, TextsOfARecordedPhaseAndOfAnEmptySlot) {
    fill(1, phase(0, 3, 1));
    const PatternRowTexts rising{"3", "0", "20", "23,5", "22,25", "24", "0,5"};
    const PatternRowTexts &r0 = view.rows[0];
    EXPECT_EQ(r0.nrtex, rising.nrtex);
    EXPECT_EQ(r0.st, rising.st);
    EXPECT_EQ(r0.Starttemp, rising.Starttemp);
    EXPECT_EQ(r0.Stopptemp, rising.Stopptemp);
    EXPECT_EQ(r0.Aver, rising.Aver);
    EXPECT_EQ(r0.totemp, rising.totemp);
    EXPECT_EQ(r0.KURVF, rising.KURVF);

    // Falling, and a direction of 0 is falling: from the high towards the low temperature.
    for (float direction : {-1.0f, 0.0f}) {
        fill(2, phase(0, 1, direction));
        EXPECT_EQ(view.rows[1].Starttemp, "24");
        EXPECT_EQ(view.rows[1].totemp, "20");
    }

    // No phase in the slot: "*", the text, empty boxes, and nothing drawn.
    for (std::int16_t code : {0, -1}) {
        view = PatternView{};
        fill(3, phase(10, code));
        const PatternRowTexts &r2 = view.rows[2];
        EXPECT_EQ(r2.nrtex, "*");
        EXPECT_EQ(r2.st, "<1329>");
        for (const std::string *box : {&r2.Starttemp, &r2.Stopptemp, &r2.Aver, &r2.totemp, &r2.KURVF})
            EXPECT_EQ(*box, "");
        EXPECT_TRUE(view.lines.empty());
    }
}

// Eleven segments from the start temperature along 1 - exp(-rate t), up to the limit or the phase's end,
// whichever comes first; the first has no length.
TEST_F(PatternTest, CourseOfAPhase) {
    struct Case {
        float direction;
        float rate;
        float timeToLimit;
        double endX; // h + the drawing time
        double endY;
    };
    const double rise = 4 * (1 - std::exp(-0.5 * 2)); // 2.528482 K
    const Case cases[] = {
        {1, 0.5f, 4, 2 + 2, 20 + rise}, // the phase ends first
        {1, 0.5f, 1.5f, 2 + 1.5, 20 + 4 * (1 - std::exp(-0.75))},
        {-1, 0.5f, 4, 2 + 2, 24 - rise}, // falling
        {1, 0, 4, 2 + 2, 20},            // rate 0: flat at the start temperature
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << k.direction << " " << k.rate << " " << k.timeToLimit);
        view = PatternView{};
        PatternPhaseRecord r = phase(2, 1, k.direction);
        r.Rate = k.rate;
        r.TimeToLimit = k.timeToLimit;
        fill(1, r);
        ASSERT_EQ(view.lines.size(), 12u); // the marker and eleven segments
        const PatternLine &first = view.lines[1];
        EXPECT_EQ(first.x1, first.x2);
        EXPECT_EQ(first.y1, first.y2);
        EXPECT_EQ(first.x1, 2);
        EXPECT_EQ(first.y1, k.direction > 0 ? 20 : 24);
        const PatternLine &last = view.lines.back();
        EXPECT_NEAR(last.x2, k.endX, 1e-9);
        EXPECT_NEAR(last.y2, k.endY, 1e-5);
        for (std::size_t i = 2; i < view.lines.size(); ++i)
            EXPECT_EQ(view.lines[i].x1, view.lines[i - 1].x2);
    }

    // A constant phase: one flat line over its length.
    view = PatternView{};
    PatternPhaseRecord held = phase(10, 2, 99);
    held.HighTemp = held.LowTemp = 21;
    fill(1, held);
    ASSERT_EQ(view.lines.size(), 1u);
    EXPECT_EQ(view.lines[0].x1, 10);
    EXPECT_EQ(view.lines[0].x2, 13);
    EXPECT_EQ(view.lines[0].y1, 21);
    EXPECT_EQ(view.lines[0].y2, 21);
}

// The reference set: every record drawn, whatever was recorded; no box and no marker. The view draws the
// reference first, in yellow, then the current results in black.
TEST_F(PatternTest, ReferenceSetIsDrawnFirstAndFillsNoRow) {
    state->PatternPhaseTable(1, kClass) = phase(10, 0);
    auto reference = std::make_unique<PatternPhaseReference>();
    StorePatternReference(*state, *reference);
    state->PatternPhaseTable(1, kClass) = phase(10, 2);

    FillPatternTemperatures(1, 1, kClass, kPatternReferenceColour, *reference, scale, view);
    EXPECT_EQ(view.lines.size(), 11u);
    for (const PatternRowTexts &row : view.rows)
        EXPECT_EQ(row.nrtex, "");

    view = PatternView{};
    FillPatternClass(kClass, *state, reference.get(), scale, view);
    // Four reference slots (the empty ones too), then the current phase's course; the current empty
    // slots draw nothing and show "*" in their rows.
    ASSERT_EQ(view.lines.size(), 4 * 11u + 11);
    EXPECT_EQ(view.lines.front().colour, kPatternReferenceColour);
    EXPECT_EQ(view.lines[43].colour, kPatternReferenceColour);
    EXPECT_EQ(view.lines[44].colour, kPatternCurrentColour);
    EXPECT_EQ(view.rows[2].nrtex, "2");
    EXPECT_EQ(view.rows[1].nrtex, "*");
}

// A slot or class outside the table does nothing; a fault in the course keeps the row and the lines
// drawn before it.
TEST_F(PatternTest, AFaultEndsTheCallWithWhatItHadDone) {
    state->PatternPhaseTable(1, 100) = phase(0, 1);
    struct Case {
        int slot;
        double cls;
        std::size_t lines;
    };
    const Case cases[] = {{9, kClass, 0}, {0, kClass, 0}, {1, 101, 0}, {1, 100.5, 11}}; // 100.5 rounds to 100
    for (const Case &k : cases) {
        view = PatternView{};
        FillPatternTemperatures(0, k.slot, k.cls, 0, *state, scale, view);
        EXPECT_EQ(view.lines.size(), k.lines) << k.slot << " " << k.cls;
    }

    view = PatternView{};
    PatternPhaseRecord wild = phase(12, 4);
    wild.Rate = -1e30f; // the course overflows at its second point
    fill(1, wild);
    EXPECT_EQ(view.rows[3].nrtex, "4");
    EXPECT_EQ(view.lines.size(), 2u); // the marker and the segment of no length
}

} // namespace
