// The heat generation's result page and the unit block on the recording printer: the cells and totals
// of each section, the common quantity unit of the fuels, the page breaks of a long unit list and the
// room left for the chart, and the unit block's rows.
#include "heatsupply/primar_energi.h"
#include "printing/heat_generation_page.h"
#include "printing/page_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace qel;

// A supply of n units named U1..Un; unit i produced 100 i kWh for the radiators (offered the same), 10 i
// for ventilation (offered 20 i), nothing for hot water, and used 2 i of its fuel for the radiators.
void fill(heat::Primärenergi &S, int n, const std::vector<std::string> &sorts = {}) {
    for (int i = 1; i <= n; ++i) {
        auto u = std::make_unique<heat::PrimärEnergiUnits>();
        u->Name = "U" + std::to_string(i);
        u->sort = sorts.empty() ? "kWh" : sorts[static_cast<size_t>(i - 1)];
        u->Fuel().NameShort = "olja";
        u->Price().Value(0, 0.5f);
        S.Unit(i, std::move(u));
        S.Energy(0, 1, 1, i, 100.0f * i);
        S.Energy(0, 1, 2, i, 100.0f * i);
        S.Energy(0, 2, 1, i, 20.0f * i);
        S.Energy(0, 2, 2, i, 10.0f * i);
        S.Energy(0, 0, 1, i, 120.0f * i);
        S.Energy(0, 0, 2, i, 110.0f * i);
        S.Energy(0, 1, 3, i, 2.0f * i);
        S.Energy(0, 0, 3, i, 2.0f * i);
    }
    S.UnitNr = static_cast<std::int16_t>(n);
    S.OkCalc = -1;
}

class ChartBoxes : public PageChartPainter {
public:
    mutable std::vector<std::array<double, 4>> boxes;
    void paintChart(const ChartModel &, Canvas &, double left, double top, double width,
                    double height) const override {
        boxes.push_back({left, top, width, height});
    }
};

std::vector<std::string> textsAfter(const qeltest::PrinterPage &page, const std::string &first, int count) {
    std::vector<std::string> out;
    const auto &calls = page.canvas.calls();
    for (size_t i = 0; i < calls.size(); ++i)
        if (calls[i].op == "text" && calls[i].text == first) {
            for (size_t j = i + 1; j < calls.size() && static_cast<int>(out.size()) < count; ++j)
                if (calls[j].op == "text")
                    out.push_back(calls[j].text);
            break;
        }
    return out;
}

TEST(HeatGenerationPage, TwoUnitsRowsAndTotalsOfEachSection) {
    qeltest::PrinterPage page;
    heat::Primärenergi S;
    fill(S, 2);
    const HeatGenerationInput in{S, "", nullptr, nullptr, ""};
    EXPECT_EQ(PrintHeatGeneration(page.job, in), 0);
    // Produced heat of unit 2: radiators 200 as offered, ventilation 20 of 40 offered, no hot water,
    // total 220 of 240.
    const std::vector<std::string> u2{"200 kWh", "20 (40) kWh", "- - -", "220 (240) kWh"};
    EXPECT_EQ(textsAfter(page, "U2", 4), u2);
    // Totals: 100 + 200 and 10 + 20 and 110 + 220.
    const std::vector<std::string> total{"300 kWh", "30 kWh", "0 kWh", "330 kWh"};
    EXPECT_EQ(textsAfter(page, "|4387|", 4), total);
    // The headings of the three sections, no deficit warning.
    for (const char *h : {"|4340|", "|4341|", "|4342|"})
        EXPECT_NE(page.text(h).op, "") << h;
    EXPECT_EQ(page.text("|4350|").op, "");
}

TEST(HeatGenerationPage, OneUnitShowsItsTotalRowUnderItsName) {
    qeltest::PrinterPage page;
    heat::Primärenergi S;
    fill(S, 1);
    S.OkCalc = 0;
    const HeatGenerationInput in{S, "", nullptr, nullptr, ""};
    EXPECT_EQ(PrintHeatGeneration(page.job, in), 0);
    const std::vector<std::string> produced{"100 kWh", "10 (20) kWh", "- - -", "110 (120) kWh"};
    EXPECT_EQ(textsAfter(page, "U1", 4), produced);
    EXPECT_EQ(page.text("|4387|").op, "");
    // The deficit warning in every heading.
    int warnings = 0;
    for (const auto &t : page.texts())
        warnings += t == "|4350|";
    EXPECT_EQ(warnings, 3);
}

TEST(HeatGenerationPage, CommonQuantityUnitOfTheFuels) {
    const struct {
        std::vector<std::string> sorts;
        std::string sort;
        int unit;
        bool same;
    } cases[] = {
        {{"kWh", "kWh"}, "kWh", 1, true},
        {{"kWh", "m3"}, "kWh", 1, false},
        {{"-", "m3", "m3"}, "m3", 2, true}, // units of the ignored sort do not count
        {{"-", "-"}, "XXX", -99, true},
    };
    for (const auto &c : cases) {
        heat::Primärenergi S;
        fill(S, static_cast<int>(c.sorts.size()), c.sorts);
        const CommonQuantityUnit q = CommonQuantityUnitOf(S, "-");
        EXPECT_EQ(q.sort, c.sort) << c.sorts.size();
        EXPECT_EQ(q.unit, c.unit);
        EXPECT_EQ(q.same, c.same);
    }
}

TEST(HeatGenerationPage, FuelTotalsCarryTheCommonUnitOrStayEmpty) {
    for (const bool same : {true, false}) {
        qeltest::PrinterPage page;
        heat::Primärenergi S;
        fill(S, 2, {"kWh", same ? "kWh" : "m3"});
        const HeatGenerationInput in{S, "-", nullptr, nullptr, ""};
        PrintHeatGeneration(page.job, in);
        int totals = 0;
        for (const auto &t : page.texts())
            totals += t == "|4387|";
        // Produced heat and cost always; the fuel only when the units share their quantity unit.
        EXPECT_EQ(totals, same ? 3 : 2);
        // The fuel of the radiators: 2 + 4.
        EXPECT_EQ(page.text("6.0 kWh").op.empty(), !same);
    }
}

TEST(HeatGenerationPage, TwentyFiveUnitsBreakIntoPagesAndTheChartKeepsItsRoom) {
    qeltest::PrinterPage page;
    heat::Primärenergi S;
    fill(S, 25);
    ChartModel chart;
    ChartBoxes painter;
    PageFrameInputs frame;
    const HeatSupplyPageChart shown{chart, painter};
    const HeatGenerationInput in{S, "", &shown, &frame, "Title"};
    EXPECT_EQ(PrintHeatGeneration(page.job, in), 0);
    // One section is a heading of about 1.8 cm, 25 rows of 0.53 cm and a total row: about 15.5 cm, so the
    // three sections need three pages.
    const auto newPages = page.calls("newpage");
    EXPECT_EQ(newPages.size(), 2u);
    // Every block stands in the page body, and no row text below it.
    for (const CanvasCall &t : page.calls("text")) {
        EXPECT_LE(t.args[1], 28.0) << t.text;
        EXPECT_GE(t.args[0], 1.4) << t.text;
    }
    for (const CanvasCall &b : page.calls("box")) {
        if (b.args[1] < 4.5 - 1e-6)
            continue; // the frame's own boxes
        EXPECT_LE(b.args[3], 28.0 + 1e-6);
        EXPECT_LE(b.args[2], 19.7);
    }
    ASSERT_EQ(painter.boxes.size(), 1u);
    const auto &c = painter.boxes[0];
    EXPECT_GE(c[3], 5.0);
    // The chart's white backdrop ends above the foot line's text, the frame's "QEL 2012 ..." of the page
    // the chart stands on, and keeps the room down to it.
    double footTop = 0;
    for (const CanvasCall &t : page.calls("text"))
        if (t.text.rfind("QEL 2012", 0) == 0)
            footTop = t.args[1];
    ASSERT_GT(footTop, 27.0);
    EXPECT_LT(c[1] + c[3], footTop);
    EXPECT_GT(c[1] + c[3], footTop - 0.3);
    // Each unit's name three times, once in each section.
    int u25 = 0;
    for (const auto &t : page.texts())
        u25 += t == "U25";
    EXPECT_EQ(u25, 3);
}

TEST(UnitBlock, RowsFollowTheUnit) {
    heat::PrimärEnergiUnits u;
    u.Name = "Panna";
    u.Limited = 1;
    u.LimitedPower = 12.5f;
    u.FuelNr = 4;
    u.Energy = 9.96f;
    u.sort = "l";
    u.Fuel().Name = "Eldningsolja";
    u.Fuel().NameShort = "olja";
    u.Fuel().Price(0.8f);
    const auto text = [](int n) { return "|" + std::to_string(n) + "|"; };
    PageForm f = UnitBlockForm(u, 12, text);
    EXPECT_EQ(f.at("Identitet").caption, "|5378|12");
    EXPECT_EQ(f.at("LimetedPower").caption, "12.5");
    EXPECT_EQ(f.at("FuelEnergySort").caption, "[kWh/l olja]");
    EXPECT_EQ(f.at("PropertySimple_FuelPriceSort").caption, "[kr/l olja]");
    EXPECT_FALSE(f.at("CapitalCost").visible);
    // Power not limited, a fuel of number 1 to 3: the limit row shows text 5429 alone and the energy
    // content row is blank.
    u.Limited = 0;
    u.FuelNr = 2;
    f = UnitBlockForm(u, 1, text);
    EXPECT_EQ(f.at("LimetedPowerCap").caption, "|5429|");
    EXPECT_EQ(f.at("LimetedPower").caption, "");
    EXPECT_EQ(f.at("FuelEnergyLabel").caption, "");
    EXPECT_EQ(f.at("PropertySimple_FuelEnergy").caption, "");
}

TEST(UnitBlock, OffHidesTheFramesAndWhatIsInThem) {
    heat::PrimärEnergiUnits u;
    u.Connect = 0;
    const PageForm f = UnitBlockForm(u, 1, [](int n) { return std::to_string(n); });
    for (int k = 0; k < 3; ++k)
        EXPECT_FALSE(f.at("PriorSimFrame", k).visible);
    EXPECT_FALSE(f.at("Prior2", 1).visible);
    EXPECT_FALSE(f.at("DayAcc", 0).visible);
    EXPECT_TRUE(f.at("WorkMode#dot", 0).visible);
    EXPECT_FALSE(f.at("WorkMode#dot", 2).visible);
}

} // namespace
