// The energy distribution's page forms filled from a distribution: the window's values in their rows,
// the columns by day and night, the ventilation row, the hidden heading, and no leftovers between fills.
#include "printing/energy_distribution_forms.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

// Transmission by unit (Wh/m²): walls 20, windows 10 and doors 5, floor 10, roof 15, all 60; leakage 15,
// ventilation 25: a base of 100, so every share is its energy. Day and night are 40 % and 60 %.
class Source : public EnergySource {
public:
    float transmission(int, int unit, int dayPart) const override {
        float whole = 0;
        switch (unit) {
        case 0:
            whole = 60;
            break;
        case 6:
            whole = 20;
            break;
        case 11:
            whole = 10;
            break;
        case 16:
            whole = 5;
            break;
        case 1:
            whole = 10;
            break;
        case 24:
            whole = 15;
            break;
        default:
            whole = 0;
        }
        return split(whole, dayPart);
    }
    float leakage(int, int dayPart) const override { return split(15, dayPart); }
    float ventilation(int, int dayPart) const override { return split(25, dayPart); }

private:
    static float split(float whole, int dayPart) {
        return dayPart == 1 ? whole * 0.4f : dayPart == 2 ? whole * 0.6f : whole;
    }
};

std::string text(int n) {
    return "T" + std::to_string(n);
}

EnergyDistribution distribution(bool detail, bool dayP, bool vent) {
    EnergyDistributionOptions o;
    o.Detail = detail;
    o.DayP = dayP;
    o.Vent = vent;
    return DrawEnergyDistribution(Source{}, o, DistributionTexts(text), NumberFormat{});
}

TEST(EnergyDistributionForms, SummaryRowsCarryTheSharesWithoutAddition) {
    const PageForm f = DistributionSummaryForm(distribution(false, true, true), text);
    // Walls 20 of 100, not 21; windows and doors 10 + 5; day 40 % of the walls' 20.
    EXPECT_EQ(f.at("Totvarde", 0).caption, "20.0%");
    EXPECT_EQ(f.at("Totvarde", 1).caption, "15.0%");
    EXPECT_EQ(f.at("Dagvarde", 0).caption, "8.0%");
    EXPECT_EQ(f.at("Nattvarde", 6).caption, "15.0%");
    EXPECT_EQ(f.at("Totvarde", 0).left, 4860);
    EXPECT_TRUE(f.at("Dagvarde", 3).visible);
    EXPECT_EQ(f.at("Benamning", 5).caption, "T7308");
    // The heading and the ventilation note are set but never shown.
    EXPECT_FALSE(f.at("Rubrik").visible);
    EXPECT_EQ(f.at("Rubrik").tag, 7357);
    EXPECT_FALSE(f.at("VentText").visible);
    EXPECT_EQ(f.at("VentText").caption, "T7359");
}

TEST(EnergyDistributionForms, SecondFillKeepsNothingOfTheFirst) {
    (void)DistributionSummaryForm(distribution(false, true, true), text);
    const PageForm f = DistributionSummaryForm(distribution(false, false, false), text);
    // Totals only, at the day column's place; the ventilation row is gone; the base leaves it out.
    EXPECT_FALSE(f.at("Dagvarde", 0).visible);
    EXPECT_FALSE(f.at("NattValueL").visible);
    EXPECT_EQ(f.at("TotValueL").left, 2700);
    EXPECT_EQ(f.at("Totvarde", 0).left, 2700);
    EXPECT_FALSE(f.at("Totvarde", 6).visible);
    EXPECT_FALSE(f.at("Shape", 6).visible);
    EXPECT_EQ(f.at("Totvarde", 5).caption, "20.0%"); // 15 of 75
    EXPECT_EQ(f.at("VentText").caption, "T7360");
    // And back: all three columns again.
    const PageForm g = DistributionSummaryForm(distribution(false, true, true), text);
    EXPECT_TRUE(g.at("Totvarde", 6).visible);
    EXPECT_TRUE(g.at("Dagvarde", 0).visible);
}

TEST(EnergyDistributionForms, DetailedRowsLinesAndBars) {
    const PageForm f = DistributionDetailForm(distribution(true, false, false), text);
    EXPECT_EQ(f.at("Totvarde", 13).caption, "26.7%"); // walls 20 of 75
    EXPECT_EQ(f.at("Totvarde", 13).top, 1620);
    EXPECT_EQ(f.at("Totvarde", 13).left, 2880);
    EXPECT_EQ(f.at("Line3").x2, 3840);
    EXPECT_EQ(f.at("Shape1", 0).width, 3675);
    EXPECT_FALSE(f.at("Shape1", 2).visible);
    EXPECT_FALSE(f.at("Benamning", 7).visible);
    const PageForm g = DistributionDetailForm(distribution(true, true, true), text);
    EXPECT_EQ(g.at("Line3").x2, 5700);
    EXPECT_EQ(g.at("Totvarde", 13).left, 4860);
    EXPECT_EQ(g.at("Dagvarde", 7).caption, "10.0%");
}

TEST(EnergyDistributionForms, TheReportSheetIsTheDetailedTotalsWithVentilation) {
    const EnergyDistribution d = DistributionForSheet(Source{}, 1, DistributionTexts(text));
    const PageForm f = DistributionDetailForm(d, text);
    EXPECT_EQ(f.at("Totvarde", 7).caption, "25.0%");
    EXPECT_TRUE(f.at("Totvarde", 7).visible);
    EXPECT_FALSE(f.at("Dagvarde", 7).visible);
    EXPECT_EQ(f.at("Totvarde", 14).left, 2880);
}

TEST(EnergyDistributionForms, NoBaseShowsStars) {
    class Empty : public EnergySource {
    public:
        float transmission(int, int, int) const override { return 0; }
        float leakage(int, int) const override { return 0; }
        float ventilation(int, int) const override { return 0; }
    };
    const EnergyDistribution d =
        DrawEnergyDistribution(Empty{}, EnergyDistributionOptions{}, DistributionTexts(text), NumberFormat{});
    const PageForm f = DistributionSummaryForm(d, text);
    for (int r = 0; r <= 6; ++r)
        EXPECT_EQ(f.at("Totvarde", r).caption, "*") << r;
}

} // namespace
