// The extra electricity users: the power of each input type, the list's limits, and what OK stores.
#include "loads/extra_el_list.h"
#include "startup/program_state.h"
#include "user_loads_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using qel::ExtraElLine;

// Stands in for the project behind the list. It counts its calls as well as keeping the lines, so
// a test can tell "nothing was stored" from "the same lines were stored again".
class Host : public qel::ExtraElHost {
public:
    std::vector<ExtraElLine> storedLines() override { return stored; }
    void storeLines(const std::vector<ExtraElLine> &lines) override { stored = lines, ++stores; }
    void StampDateTime() override { ++stamps; }
    void runCalculation() override { ++runs; }
    void message(const std::string &text) override { messages.push_back(text); }
    std::string text(int n) override { return "[" + std::to_string(n) + "]"; }

    std::vector<ExtraElLine> stored = std::vector<ExtraElLine>(6);
    int stores = 0, stamps = 0, runs = 0;
    std::vector<std::string> messages;
};

TEST(ExtraElPowerTest, ByInputType) {
    struct Case {
        std::int16_t typ;
        float units, d1, d2, d3;
        float kW;
    };
    // Type 0 is units × Data_1, type 1 multiplies by Data_2 as well (2 × 1.5 × 0.5 = 1.5 kW), and
    // type 2 is pressure × flow over efficiency: 500 × 2 / 0.5 = 2000 W = 2 kW. An efficiency of
    // 0, or one as small as 1e-7, gives 0 kW instead of a huge quotient.
    const Case cases[] = {
        {0, 3, 0.5f, 0, 0, 1.5f},    {0, 1, 0.6667f, 0, 0, 0.666f}, // cut, not rounded
        {1, 2, 1.5f, 0.5f, 0, 1.5f}, {2, 1, 500, 2, 50, 2},         // Pa, m³/s, %
        {2, 1, 500, 2, 0, 0},        {2, 1, 500, 2, 1e-7f, 0},
    };
    for (const Case &c : cases) {
        ExtraElLine l;
        l.typ = c.typ;
        l.Antal = c.units;
        l.Data_1 = c.d1;
        l.Data_2 = c.d2;
        l.Data_3 = c.d3;
        EXPECT_FLOAT_EQ(qel::ExtraElPower(l), c.kW) << c.typ << " " << c.d1;
    }
    ExtraElLine l;
    l.Data_1 = 0.5f;
    l.Antal = 3;
    l.Effekt = qel::ExtraElPower(l);
    // The hours are left at their default of 8760: 1.5 kW × 8760 h / 1000 = 13.14 MWh.
    EXPECT_FLOAT_EQ(qel::ExtraElEnergy(l), 13.14f);
}

TEST(ExtraElListTest, RowsAppendRemoveAndDelete) {
    qeltest::LocaleScope locale;
    Host host;
    host.stored.resize(5);
    qel::ExtraElList list(host, qel::programServices());
    list.open();
    EXPECT_FALSE(list.scrollVisible());
    list.Tabort_Click();
    EXPECT_EQ(list.lines.size(), 5u) << "no line selected: nothing deleted";
    // With no scroll, row 4 is the last of the five lines, and entering the last line appends an
    // empty one. Six lines against five visible rows give a scroll range of 1.
    list.pradd(4);
    EXPECT_EQ(list.lines.size(), 6u);
    EXPECT_TRUE(list.removeVisible());
    EXPECT_EQ(list.scrollMax(), 1);
    EXPECT_EQ(list.lines.back(), ExtraElLine{});
    list.setField(2, 2, "4");
    list.setField(2, 5, "0,25");
    EXPECT_FLOAT_EQ(list.lines[2].Effekt, 1);
    list.pradd(2);
    list.remov_Click();
    EXPECT_EQ(list.lines.size(), 5u);
    EXPECT_FALSE(list.scrollVisible());
    list.remov_Click();
    EXPECT_EQ(list.lines.size(), 5u) << "below six lines the button does nothing";

    list.lines.clear();
    // The selection points at a line the list does not hold, so the delete must check the list as
    // well as the index.
    list.Act_Rad = 0;
    list.Tabort_Click();
    EXPECT_TRUE(list.lines.empty()) << "an empty list stays empty";
    list.pradd(0);
    EXPECT_EQ(list.lines.size(), 1u) << "the first row below a short list starts a line";
    EXPECT_EQ(list.Act_Rad, 0);
    list.pradd(0);
    EXPECT_EQ(list.lines.size(), 1u);

    list.lines.assign(253, ExtraElLine{});
    list.setScroll(248);
    list.pradd(4);
    EXPECT_EQ(list.lines.size(), 254u);
    list.setScroll(249);
    list.pradd(4);
    EXPECT_EQ(list.lines.size(), 254u) << "appending stops at 254";
    list.Act_Remove = true;
    list.lines.resize(10);
    list.setScroll(5);
    list.pradd(4);
    EXPECT_EQ(list.lines.size(), 10u) << "not while the remove button has the focus";
}

TEST(ExtraElListTest, OkStoresOnlyAChangeAndNoMoreLinesThanAProjectHolds) {
    qeltest::LocaleScope locale;
    Host host;
    qel::ExtraElList list(host, qel::programServices());
    list.open();
    // Accepting an unchanged list succeeds without storing, stamping or calculating.
    EXPECT_TRUE(list.ok_Click());
    EXPECT_EQ(host.stores + host.stamps + host.runs, 0);

    list.setField(0, 1, "Kyldiskar");
    EXPECT_TRUE(list.ok_Click());
    EXPECT_EQ(host.stored[0].Beskriv, "Kyldiskar");
    EXPECT_EQ(host.stamps, 1);
    EXPECT_EQ(host.runs, 1);

    list.open();
    // One line more than can be stored: the list itself may grow to 254 lines, but OK takes at
    // most 101 and otherwise leaves the host's lines as they were.
    list.lines.resize(102);
    EXPECT_FALSE(list.ok_Click());
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.stored.size(), 6u);
    EXPECT_EQ(host.runs, 1);
    list.lines.resize(101);
    EXPECT_TRUE(list.ok_Click());
    EXPECT_EQ(host.stored.size(), 101u);
}

} // namespace
