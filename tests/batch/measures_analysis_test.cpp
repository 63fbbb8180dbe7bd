// The analyses over an engine double whose building is the list of measures applied to it and whose
// energy is the start energy less each applied measure's own saving: every figure below follows by hand.
#include "analysis/total_analys_class.h"
#include "batch/economics.h"
#include "batch/measures_analysis.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <set>

namespace {

using namespace qel;

// Kilowatt-hours a year that one measure takes off the base figures. A negative value raises the
// use, as for a measure that trades heat for electricity.
struct Saving {
    float electricity = 0, heat = 0;
};

// The energy is worked out afresh from the whole measure list on each run, so a result depends on
// the request and the double's settings, not on earlier calls. The run methods are const and may
// be called from several of the runner's threads, hence the atomic counters and the mutex around
// needs.
class EngineDouble final : public CaseEngine {
public:
    float baseElectricity = 10000, baseHeat = 20000;
    std::map<int, Saving> savings;
    std::set<int> failing;
    float floorArea = 0;
    mutable std::mutex seen;
    mutable std::vector<float> needs; // ElBehov of each request with measures
    std::map<int, float> solarNeed; // m² of roof; each m² saves 10 kWh of electricity
    // Only run() raises cases, while run() and recalculate() both add 2 to driverRuns. The
    // difference between the counters therefore shows how many recalculations were made.
    mutable std::atomic<int> cases{0}, driverRuns{0};

    CaseOutcome run(const CaseRequest &r) const override {
        ++cases;
        driverRuns += 2;
        // A request without measures, such as the reference case, is kept out, so that needs holds
        // only what the candidate cases were given.
        if (!r.measures.empty()) {
            const std::lock_guard<std::mutex> lock(seen);
            needs.push_back(r.ElBehov);
        }
        CaseOutcome o;
        o.energy.floorArea = floorArea;
        // The start building is copied before anything is appended, because several candidates may
        // start from the same shared one. A null start counts as an empty building.
        auto building =
            std::make_shared<std::vector<std::uint8_t>>(r.start ? *r.start : std::vector<std::uint8_t>{});
        for (std::int16_t m : r.measures) {
            // The first failing measure ends the run before any energy or building is set.
            // Measures applied earlier in the same request are lost with the local copy.
            if (failing.count(m)) {
                o.failedMeasures.push_back(m);
                o.error = "kan inte " + std::to_string(m);
                return o;
            }
            // The building stores one byte per measure, so the double can only tell measure
            // numbers up to 255 apart.
            building->push_back(static_cast<std::uint8_t>(m));
        }
        float el = baseElectricity, heat = baseHeat;
        // Roof area still free for the measures of this request, handed out in the order in which
        // they were applied.
        float free = r.solarArea;
        for (std::size_t i = 0; i < building->size(); ++i) {
            const std::uint8_t m = (*building)[i];
            auto need = solarNeed.find(m);
            if (need == solarNeed.end())
                continue;
            // True for the entries this request appended, which are the last r.measures.size() of
            // the list. With building {1, 2} and request {2}, index 0 gives 0 + 1 >= 2, false, and
            // index 1 gives 1 + 1 >= 2, true. Entries from the start building count with their
            // full need and take nothing from the free area.
            const bool now = i + r.measures.size() >= building->size();
            const float used = now ? std::min(need->second, free) : need->second;
            if (now) {
                free -= used;
                // Reports only the area taken by this request, so the caller can subtract it from
                // what was left without counting earlier units twice.
                o.solarAreaUsed += used;
            }
            el -= 10 * used;
        }
        // Walks the building rather than a set of numbers: a measure applied twice would save
        // twice and show up in the figures. Measures without an entry in savings change nothing.
        for (std::uint8_t m : *building) {
            auto it = savings.find(m);
            if (it != savings.end()) {
                el -= it->second.electricity;
                heat -= it->second.heat;
            }
        }
        o.calculated = true;
        o.energy.lightAuxExtraFan = el;
        // Both heat fields carry the same amount. The analysis must count it once: the reference
        // total expected further down is 10000 + 20000 = 30000.
        o.energy.unitsOther = heat;
        o.energy.unitsAllYear = heat;
        o.building = building;
        return o;
    }
    // Hands the building back unchanged and without energy figures. It adds to driverRuns but not
    // to cases, which lets a test tell a recalculation from a case run.
    CaseOutcome recalculate(const WorkingCopy &b) const override {
        driverRuns += 2;
        CaseOutcome o;
        o.calculated = true;
        o.building = b;
        return o;
    }
};

// Keeps the rows in the order they arrive, but only the latest summary and message. With a token
// set it also cancels the analysis from inside the progress callback, at an exactly known point of
// the search.
struct Recorder final : AnalysisSink {
    std::vector<ResultRow> rows;
    std::string summaryText, messageText;
    // Number of finished cases at which to cancel. It is compared for equality, so it must be a
    // value that progress really reports.
    int cancelAt = 0;
    CancelToken *token = nullptr;
    void row(const ResultRow &r) override { rows.push_back(r); }
    void summary(const std::string &s) override { summaryText = s; }
    void message(const std::string &s) override { messageText = s; }
    void progress(int done, int) override {
        if (token && done == cancelAt)
            token->cancel();
    }
};

// Filled by position in the test tables: cost, type, must-group, combination group, exclusion
// group, fixed place. {1000, 0, 0, 0, 0, 2} is thus a measure with fixed place 2, and a field
// inserted in the middle would shift the meaning of those tables.
struct MeasureSetup {
    float cost;
    std::int16_t type = 0;
    std::int16_t must = 0, combination = 0, exclusion = 0;
    // The code that requestedPlace turns into a position: 0 asks for none, 1 for the first and 2
    // for the last.
    float fixedPlace = 0;
};

// Builds a record whose measures are numbered from 1. Slot 0 and one slot past the end exist as
// well, so n measures need n + 2 entries in both Åtgärd and Cases.
TotalAnalysClass analysisOf(const std::vector<MeasureSetup> &setups) {
    TotalAnalysClass a;
    a.AntalÅtgärder = static_cast<std::int16_t>(setups.size());
    a.Åtgärd.clear();
    for (std::size_t i = 0; i < setups.size() + 2; ++i)
        a.Åtgärd.push_back(std::make_unique<TotalAnalysÅtgärdClass>());
    a.Cases.resize(setups.size() + 2);
    for (std::size_t i = 0; i < setups.size(); ++i) {
        TotalAnalysÅtgärdClass &m = *a.Åtgärd[i + 1];
        m.Namn = "M" + std::to_string(i + 1);
        m.kostnad = setups[i].cost;
        m.typ = setups[i].type;
        m.SkallGrupp = setups[i].must;
        m.KombinationsIndex = setups[i].combination;
        m.EjKombinationsIndex = setups[i].exclusion;
        m.Prioritet = setups[i].fixedPlace;
        // An index into BrukstidsTid, not a number of years: entry 1 is set to 10 years below.
        m.Brukstid = 1;
    }
    a.BrukstidsTid[1] = 10;
    // With both prices at 1, a saving in kWh is the same number in kronor, which keeps the
    // expected figures readable. Tests that need other prices overwrite them afterwards.
    a.PrisEl = 1;
    a.PrisVärme = 1;
    // Ranking by internal rate. Tests of the other choices set their own value.
    a.ValKod = 2;
    return a;
}

WorkingCopy emptyBuilding() {
    return std::make_shared<const std::vector<std::uint8_t>>();
}
// A null building reads as an empty list, so a missing one gives a failed comparison instead of a
// crash.
std::vector<std::uint8_t> bytes(const WorkingCopy &w) {
    return w ? *w : std::vector<std::uint8_t>{};
}

// Reads positions 1 to AntalÅtgärderValda, so it needs the same record that the analysis has just
// updated. A combination group appears under one number only: the pair {1, 3} is listed as 1.
std::vector<std::int16_t> chosen(const AnalysisOutcome &o, const TotalAnalysClass &a) {
    return {o.ValdÅtgärd.begin() + 1, o.ValdÅtgärd.begin() + 1 + a.AntalÅtgärderValda};
}

// caseRuns is written as a sum in the table: first the reference case, then the candidates tried
// at each position in turn.
struct AutoCase {
    const char *name;
    std::vector<MeasureSetup> measures;
    std::map<int, Saving> savings;
    std::int16_t valKod;
    std::vector<std::int16_t> order; // the measures of positions 1..
    int caseRuns;                    // the reference case included
};

// The run counts follow from who is still a candidate. With a must-group {2, 4} position 1 tries
// two, then 1 and 3 remain for position 2 and one for position 3: 1 + 2 + 2 + 1. A fixed place
// costs a single run, since nothing competes for it.
TEST(AutomaticAnalysis, OrderGroupsAndFixedPlaces) {
    // Kronor equal kWh (prices 1), lifetimes 10 years.
    const AutoCase cases[] = {
        // Rates by saving per 1000 kr: 300 > 200 > 100. 1 + 3 + 2 + 1 case runs.
        {"independent",
         {{1000}, {1000}, {1000}},
         {{1, {200, 0}}, {2, {300, 0}}, {3, {100, 0}}},
         2,
         {2, 1, 3},
         7},
        // ValKod 0 is the internal rate.
        {"ValKod 0",
         {{1000}, {1000}, {1000}},
         {{1, {200, 0}}, {2, {300, 0}}, {3, {100, 0}}},
         0,
         {2, 1, 3},
         7},
        // Equal profitability 0.2: the larger saving first (2: 400 kr), then 1 (200) before 3 (100).
        {"ValKod 1 saving",
         {{1000}, {2000}, {500}},
         {{1, {200, 0}}, {2, {400, 0}}, {3, {100, 0}}},
         1,
         {2, 1, 3},
         7},
        // Equal profitability and saving: first in list order.
        {"ValKod 1 list order", {{1000}, {1000}}, {{1, {0, 200}}, {2, {0, 200}}}, 1, {1, 2}, 4},
        // A must-group {2, 4}: position 1 only among them, the other never again.
        {"must group",
         {{1000}, {1000, 0, 1}, {1000}, {1000, 0, 1}},
         {{1, {900, 0}}, {2, {300, 0}}, {3, {200, 0}}, {4, {100, 0}}},
         2,
         {2, 1, 3},
         1 + 2 + 2 + 1},
        // A combination group {1, 3}: one candidate, applied whole; 2 alone is worse than the pair.
        {"combination group",
         {{500, 0, 0, 1}, {1000}, {500, 0, 0, 1}},
         {{1, {150, 0}}, {2, {200, 0}}, {3, {150, 0}}},
         2,
         {1, 2},
         1 + 2 + 1},
        // An exclusion group {1, 2}: 1 is placed, 2 dropped.
        {"exclusion group",
         {{1000, 0, 0, 0, 1}, {1000, 0, 0, 0, 1}, {1000}},
         {{1, {300, 0}}, {2, {250, 0}}, {3, {100, 0}}},
         2,
         {1, 3},
         1 + 3 + 1},
        // Fixed places: 3 at position 1 and 1 at the last, whatever their figures.
        {"fixed places",
         {{1000, 0, 0, 0, 0, 2}, {1000}, {1000, 0, 0, 0, 0, 1}},
         {{1, {900, 0}}, {2, {200, 0}}, {3, {100, 0}}},
         2,
         {3, 2, 1},
         1 + 1 + 1 + 1},
        // The search stops at 2 (no saving, "Ingen vinst"); the fixed measure 1 is appended at position 2.
        {"fixed place appended",
         {{1000, 0, 0, 0, 0, 2}, {1000}, {1000, 0, 0, 0, 0, 1}},
         {{1, {900, 0}}, {3, {100, 0}}},
         2,
         {3, 1},
         1 + 1 + 1 + 1},
        // Heating measures 5 and 6 (the best) come after 1..4.
        {"heating last",
         {{1000}, {1000}, {1000}, {1000}, {1000, 8}, {1000, 8}},
         {{1, {100, 0}}, {2, {200, 0}}, {3, {300, 0}}, {4, {400, 0}}, {5, {0, 900}}, {6, {0, 800}}},
         2,
         {4, 3, 2, 1, 5, 6},
         1 + 4 + 3 + 2 + 1 + 2 + 1},
    };
    for (const AutoCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh record for each entry, because the analysis writes its choices, and even ValKod,
        // back into it.
        TotalAnalysClass a = analysisOf(c.measures);
        a.ValKod = c.valKod;
        // The switch hangs on the entry's name, so renaming "heating last" would turn it off.
        // Measure 5, which saves the most, could then take position 1.
        a.TaVärmeSist = std::string(c.name) == "heating last" ? 1 : 0;
        EngineDouble engine;
        engine.savings = c.savings;
        Recorder sink;
        CancelToken cancel;
        const CaseRunner runner(engine, 4);
        const AnalysisOutcome o = AutoAnalys(a, {}, emptyBuilding(), runner, cancel, sink);
        EXPECT_FALSE(o.cancelled);
        EXPECT_EQ(chosen(o, a), c.order);
        // The reported number of runs is checked against the engine's own counter as well, so a
        // wrong count in the outcome can't go unnoticed.
        EXPECT_EQ(o.caseRuns, c.caseRuns);
        EXPECT_EQ(engine.cases.load(), c.caseRuns);
        // Choice 0 is replaced in the record by 2, the code for the same ranking.
        EXPECT_EQ(a.ValKod, c.valKod == 0 ? 2 : c.valKod);
        // Measures 1 to 4 fill positions 1 to 4 before the heating measures, so the part changes
        // from 1 to 2 between positions 4 and 5.
        if (a.TaVärmeSist == 1) {
            // The heating phase's positions are marked for the heating limits.
            EXPECT_EQ(a.CalcPart[4], 1);
            EXPECT_EQ(a.CalcPart[5], 2);
            EXPECT_EQ(a.CalcPart[6], 2);
        }
    }
}

TEST(AutomaticAnalysis, FiguresOfThePositions) {
    TotalAnalysClass a = analysisOf({{1000}, {1000}, {1000}});
    EngineDouble engine;
    engine.savings = {{1, {200, 0}}, {2, {300, 0}}, {3, {100, 0}}};
    Recorder sink;
    CancelToken cancel;
    const AnalysisOutcome o = AutoAnalys(a, {}, emptyBuilding(), CaseRunner(engine, 2), cancel, sink);
    ASSERT_EQ(a.AntalÅtgärderValda, 3);
    // Position 1 is measure 2: 300 kWh = 300 kr a year on 1000 kr over 10 years.
    const CaseFigures &p1 = o.cases[1];
    // Index 0 of the energy figures is the total, here 10000 of electricity plus 20000 of heat,
    // less the 300 saved.
    EXPECT_FLOAT_EQ(p1.EnergiResult[0], 30000 - 300);
    EXPECT_FLOAT_EQ(p1.Besparing[0], 300);
    EXPECT_FLOAT_EQ(p1.Lönsamhet, 0.3f);
    EXPECT_FLOAT_EQ(p1.IntRänta, GetRent(0.3f, 10));
    // GetRent is also used for the expected value above, so this figure worked out by hand guards
    // against an error in GetRent itself.
    EXPECT_NEAR(p1.IntRänta, 27.32f, 0.05f); // AF(r, 10) = 3.333 at 27.32 %
    // Position 3: the three together, 3000 kr saving 600 kr.
    const CaseFigures &p3 = o.cases[3];
    // The Tot figures accumulate over the positions up to this one: 300 + 200 + 100 = 600 kr on
    // 3000 kr gives 0.2.
    EXPECT_FLOAT_EQ(p3.KostnadTot, 3000);
    EXPECT_FLOAT_EQ(p3.LönsamhetTot, 0.2f);
    EXPECT_FLOAT_EQ(p3.EnergiBesparingTot[0], 600);
    EXPECT_FLOAT_EQ(p3.BruksTidTot, 10);
    EXPECT_NEAR(p3.IntRäntaTot, 15.10f, 0.05f); // AF(r, 10) = 5
    EXPECT_FLOAT_EQ(a.TotalInvestering, 3000);
    EXPECT_FLOAT_EQ(a.TotalBesparing, 600);
    EXPECT_FLOAT_EQ(o.cases[0].Besparing[0], 600); // kronor, as the positions' savings
    EXPECT_EQ(a.Åtgärd[2]->OrdningsPlats, 1);
    EXPECT_EQ(a.Åtgärd[1]->OrdningsPlats, 2);
    EXPECT_EQ(a.Åtgärd[3]->OrdningsPlats, 3);
    // The reference row, three tries and a commit, two and a commit, one and a commit.
    ASSERT_EQ(sink.rows.size(), 1u + 4 + 3 + 2);
    // Row 0 is the reference. Rows 1 to 3 are the tries at position 1 and row 4 its commit, rows 5
    // to 7 belong to position 2, and rows 8 and 9 to position 3.
    EXPECT_EQ(sink.rows[0][10], "30000");
    EXPECT_EQ(sink.rows[1][0], "1");
    EXPECT_EQ(sink.rows[1][4], "0.200");
    EXPECT_EQ(sink.rows[4][9], "* 2");
    EXPECT_EQ(sink.rows[4][11], "300");
    EXPECT_EQ(sink.rows[9][13], "3");
    // rfind with position 0 tests only whether the text starts this way. What follows in the
    // summary is left open.
    EXPECT_EQ(sink.summaryText.rfind(
                  "Totalt antal åtgärder 3 Energibesparing = 600 kWh Lönsamhet = 0.200 kr/kr ", 0),
              0u);
}

TEST(AutomaticAnalysis, AMeasureThatTradesHeatForElectricityIsCreditedWithTheNetChange) {
    // Electricity at 1 kr, heat at 0.8 kr. Measure 1 cuts heat by 11 743.8 kWh and raises electricity by
    // 8 471.8 kWh: 11 743.8 x 0.8 - 8 471.8 = 923.24 kr a year, not the 9 395 kr of the heat alone.
    TotalAnalysClass a = analysisOf({{1000}, {1000}});
    a.PrisVärme = 0.8f;
    EngineDouble engine;
    // The negative electricity saving raises the double's use from 10000 to 18471.8 kWh.
    engine.savings = {{1, {-8471.8f, 11743.8f}}, {2, {500, 0}}};
    Recorder sink;
    CancelToken cancel;
    const AnalysisOutcome o = AutoAnalys(a, {}, emptyBuilding(), CaseRunner(engine, 2), cancel, sink);
    ASSERT_EQ(a.AntalÅtgärderValda, 2);
    // On equal costs 923.24 kr beats the 500 kr of measure 2. The checks below rely on this order.
    ASSERT_EQ(o.ValdÅtgärd[1], 1);
    const CaseFigures &p1 = o.cases[1];
    // Index 1 is electricity, index 2 heat and index 0 their sum, 11743.8 - 8471.8 = 3272. The sum
    // is in kWh, so it can't be priced as a whole when the two prices differ.
    EXPECT_NEAR(p1.EnergiBesparing[1], -8471.8f, 0.01f);
    EXPECT_NEAR(p1.EnergiBesparing[2], 11743.8f, 0.01f);
    EXPECT_NEAR(p1.EnergiBesparing[0], 3272.0f, 0.01f);
    // A tolerance is needed because the saving is a difference between large floats: near 18000
    // neighbouring values lie about 0.002 apart, more than EXPECT_FLOAT_EQ would allow at 923.
    EXPECT_NEAR(p1.Besparing[0], 923.24f, 0.01f);
    EXPECT_NEAR(p1.Lönsamhet, 0.92324f, 1e-5f);
    EXPECT_NEAR(o.cases[2].Besparing[0], 500, 0.01f);
    // The building's saving, start minus end, is the sum of the positions'.
    const float building = o.cases[0].DriftKostnad[0] - o.cases[2].DriftKostnad[0];
    EXPECT_NEAR(building, 1423.24f, 0.02f);
    EXPECT_NEAR(o.cases[0].Besparing[0], building, 0.02f);
    EXPECT_NEAR(o.cases[2].BesparingTot[0], building, 0.02f);
    EXPECT_NEAR(a.TotalBesparing, building, 0.02f);
    EXPECT_NE(sink.summaryText.find(" Besparing = 1423 kr "), std::string::npos) << sink.summaryText;
}

TEST(AutomaticAnalysis, CommittedBuildingIsTheCandidatesOwn) {
    TotalAnalysClass a = analysisOf({{500, 0, 0, 1}, {1000}, {500, 0, 0, 1}});
    EngineDouble engine;
    engine.savings = {{1, {150, 0}}, {2, {200, 0}}, {3, {150, 0}}};
    Recorder sink;
    CancelToken cancel;
    const AnalysisOutcome o = AutoAnalys(a, {}, emptyBuilding(), CaseRunner(engine, 3), cancel, sink);
    // The pair saves 300 on 1000 kr and so beats the 200 of measure 2. Both members are applied in
    // one request, in list order, and the double's building shows that each went in once.
    EXPECT_EQ(bytes(o.positionBuildings[1]), (std::vector<std::uint8_t>{1, 3}));
    EXPECT_EQ(bytes(o.committed), (std::vector<std::uint8_t>{1, 3, 2}));
    // Members of a group share one position, so measure 2 follows at 2, not 3.
    EXPECT_EQ(a.Åtgärd[1]->OrdningsPlats, 1);
    EXPECT_EQ(a.Åtgärd[3]->OrdningsPlats, 1);
    EXPECT_EQ(a.Åtgärd[2]->OrdningsPlats, 2);
    EXPECT_FLOAT_EQ(o.cases[1].kostnad, 1000); // the whole group's investment
}

TEST(AutomaticAnalysis, LimitsEndTheSearch) {
    // One row per limit: the two limits in percent, the number of positions expected and the text
    // that must appear in some result row.
    struct Limit {
        float individual, combination;
        std::size_t positions;
        const char *text;
    };
    // Measure 1 alone: 300 kr a year on 1000 kr (27.3 %); 2 then adds 5 kr on 1000 kr, a profitability of
    // 0.005, whose rate is 0 ("Ingen vinst").
    const Limit limits[] = {
        {0, 0, 1, "Ingen vinst"},
        {30, 0, 0, "internränta är mindre än kravet"},
        {0, 30, 0, "internränta är mindre än kravet"},
    };
    for (const Limit &l : limits) {
        TotalAnalysClass a = analysisOf({{1000}, {1000}});
        // At position 1 the combination consists of the one measure, so its own rate and the
        // combined rate are both 27.3 %. A limit of 30 on either one leaves nothing placed.
        a.LägstaLönsamhetInd = l.individual;
        a.LägstaLönsamhet = l.combination;
        EngineDouble engine;
        engine.savings = {{1, {300, 0}}, {2, {5, 0}}};
        Recorder sink;
        CancelToken cancel;
        const AnalysisOutcome o = AutoAnalys(a, {}, emptyBuilding(), CaseRunner(engine, 2), cancel, sink);
        EXPECT_EQ(static_cast<std::size_t>(a.AntalÅtgärderValda), l.positions);
        // The row carrying the text differs between the cases, so all rows are searched in the
        // message column.
        bool found = false;
        for (const ResultRow &r : sink.rows)
            found = found || r[14] == l.text;
        EXPECT_TRUE(found) << l.text;
        (void)o;
    }
}

TEST(AutomaticAnalysis, FailedMeasureShowsItsError) {
    TotalAnalysClass a = analysisOf({{1000}, {1000}});
    EngineDouble engine;
    engine.savings = {{2, {300, 0}}};
    engine.failing = {1};
    Recorder sink;
    CancelToken cancel;
    const AnalysisOutcome o = AutoAnalys(a, {}, emptyBuilding(), CaseRunner(engine, 2), cancel, sink);
    // A failed candidate doesn't end the search: measure 2 is still tried and placed.
    EXPECT_EQ(chosen(o, a), (std::vector<std::int16_t>{2}));
    EXPECT_EQ(sink.rows[1][2], "Fel nr 1");
    // The double's own text "kan inte 1" arrives with a "1 " put in front of it.
    EXPECT_EQ(sink.rows[1][15], "1 kan inte 1");
}

TEST(AutomaticAnalysis, HeatingInACombinationWhileHeatingLastStops) {
    // Type 8 makes measure 1 a heating measure, and it shares combination group 1 with measure 2.
    // Heating last can't be kept for such a pair, since the group is applied whole.
    TotalAnalysClass a = analysisOf({{1000, 8, 0, 1}, {1000, 0, 0, 1}, {1000}});
    a.TaVärmeSist = 1;
    EngineDouble engine;
    Recorder sink;
    CancelToken cancel;
    const AnalysisOutcome o = AutoAnalys(a, {}, emptyBuilding(), CaseRunner(engine, 2), cancel, sink);
    EXPECT_TRUE(o.stopped);
    // The setup is refused before anything is calculated; not even the reference case is run.
    EXPECT_EQ(engine.cases.load(), 0);
    EXPECT_NE(sink.messageText.find("uppvärmningsåtgärd i en kombination"), std::string::npos);
}

TEST(AutomaticAnalysis, CancelGivesBackTheStartBuilding) {
    TotalAnalysClass a = analysisOf({{1000}, {1000}, {1000}});
    EngineDouble engine;
    engine.savings = {{1, {200, 0}}, {2, {300, 0}}, {3, {100, 0}}};
    Recorder sink;
    CancelToken cancel;
    sink.token = &cancel;
    sink.cancelAt = 5; // the reference case, three at position 1, the first at position 2
    // Measure 9 has no saving in the double, so it changes no figures and only marks this building
    // as the start.
    const WorkingCopy start = std::make_shared<const std::vector<std::uint8_t>>(std::vector<std::uint8_t>{9});
    // A single thread keeps the count of finished cases in step with the order of the candidates.
    const AnalysisOutcome o = AutoAnalys(a, {}, start, CaseRunner(engine, 1), cancel, sink);
    EXPECT_TRUE(o.cancelled);
    // Compares the shared pointers, so the outcome must hold the very start object, not an equal
    // copy. Position 1 was already decided when the cancel came, and that choice is undone too.
    EXPECT_EQ(o.committed, start);
}

TEST(AutomaticAnalysis, SameRowsWhateverTheThreads) {
    std::vector<std::vector<ResultRow>> rows;
    // One thread, fewer threads than the five candidates, and more threads than candidates.
    for (unsigned threads : {1u, 3u, 16u}) {
        TotalAnalysClass a = analysisOf({{1000}, {800}, {1200}, {500}, {700}});
        EngineDouble engine;
        // Measures 1 and 2 tie on saving per krona, 250 / 1000 and 200 / 800, both 0.25. The
        // choice between them must not depend on which run finishes first.
        engine.savings = {{1, {200, 50}}, {2, {100, 100}}, {3, {300, 10}}, {4, {50, 50}}, {5, {150, 0}}};
        Recorder sink;
        CancelToken cancel;
        AutoAnalys(a, {}, emptyBuilding(), CaseRunner(engine, threads), cancel, sink);
        rows.push_back(sink.rows);
    }
    EXPECT_EQ(rows[0], rows[1]);
    EXPECT_EQ(rows[0], rows[2]);
}

TEST(AutomaticAnalysis, SolarUnitsShareTheRoof) {
    // 100 m² of roof; two collectors wanting 80 m² each: the first placed takes 80, the second the 20 left.
    TotalAnalysClass a = analysisOf({{1000}, {1000}});
    a.SolarArea = 100;
    EngineDouble engine;
    engine.solarNeed = {{1, 80}, {2, 80}};
    Recorder sink;
    CancelToken cancel;
    const AnalysisOutcome o = AutoAnalys(a, {}, emptyBuilding(), CaseRunner(engine, 2), cancel, sink);
    EXPECT_EQ(chosen(o, a), (std::vector<std::int16_t>{1, 2}));
    EXPECT_FLOAT_EQ(o.cases[1].EnergiBesparing[0], 800);
    // At position 2 only 20 m² are offered, and 20 x 10 kWh = 200. Collector 1 still counts with
    // its 80 m² both before and after, so it drops out of the difference.
    EXPECT_FLOAT_EQ(o.cases[2].EnergiBesparing[0], 200);
    // The area taken by each placed unit is drawn from the record: 100 - 80 - 20.
    EXPECT_FLOAT_EQ(a.SolarArea, 0);
}

TEST(AutomaticAnalysis, CasesGetTheElectricityNeedPerSquareMetreAndEachMeasureKeepsItsOwnFigures) {
    // Electricity 10 000 kWh on 500 m²: 20 kWh/m², the need the solar-cell shares are taken of.
    TotalAnalysClass a = analysisOf({{1000}, {1000}, {1000}});
    EngineDouble engine;
    engine.floorArea = 500;
    engine.savings = {{1, {100, 0}}, {2, {0, 3000}}, {3, {50, 0}}};
    Recorder sink;
    CancelToken cancel;
    const AnalysisOutcome o = AutoAnalys(a, {}, emptyBuilding(), CaseRunner(engine, 2), cancel, sink);
    ASSERT_FALSE(engine.needs.empty());
    // The need stays that of the reference case. Taken anew after measure 1 had saved 100 kWh it
    // would be 9900 / 500 = 19.8 and fail here.
    for (float need : engine.needs)
        EXPECT_FLOAT_EQ(need, 20);
    EXPECT_FLOAT_EQ(a.ElBehov, 20);
    // Measure 2 is placed first; measure 3's own last candidate saved 50, whatever its position holds.
    ASSERT_EQ(o.measureCases.size(), 5u);
    // measureCases is indexed by measure number, while cases is indexed by position. Its 5 entries
    // are the three measures plus the spare slots at both ends.
    EXPECT_FLOAT_EQ(o.measureCases[2].EnergiBesparing[2], 3000);
    EXPECT_FLOAT_EQ(o.measureCases[3].EnergiBesparing[1], 50);
    // The same figures must also be readable from the record itself, not only from the outcome.
    const std::vector<CaseFigures> kept = measureCasesOf(a);
    ASSERT_EQ(kept.size(), 5u);
    EXPECT_FLOAT_EQ(kept[3].EnergiBesparing[1], 50);
}

TEST(AutomaticAnalysis, ProgressIsPlannedForTheFullSearch) {
    // 5 measures: 1 + 6 + 5 + 4 + 3 + 2 case runs planned, and one more: 22; 1 + 5 + 4 + 3 + 2 + 1 run.
    struct Plan final : AnalysisSink {
        int planned = 0, done = 0;
        void progress(int d, int p) override {
            done = d;
            planned = p;
        }
    } plan;
    TotalAnalysClass a = analysisOf({{1000}, {1000}, {1000}, {1000}, {1000}});
    EngineDouble engine;
    engine.savings = {{1, {100, 0}}, {2, {200, 0}}, {3, {300, 0}}, {4, {400, 0}}, {5, {500, 0}}};
    CancelToken cancel;
    AutoAnalys(a, {}, emptyBuilding(), CaseRunner(engine, 2), cancel, plan);
    // The plan is an upper figure: the search ends at 16 of 22, so a progress display can't take
    // done == planned as the sign of completion.
    EXPECT_EQ(plan.planned, 22);
    EXPECT_EQ(plan.done, 16);
    EXPECT_EQ(a.AntalImplementeringar, 5);
}

TEST(FixedPlace, RequestedPositions) {
    struct Place {
        float P;
        int n, position;
    };
    // P is the requested code, n the number of places, and position 0 means no fixed place. The
    // halves fit P - 1 rounded to the nearest even number: 3.5 gives 2.5 and then 2, 4.5 gives 3.5
    // and then 4. Codes 6 and 8 land at 4 and 2, as if counted back from the last place.
    const Place places[] = {{1, 5, 1}, {2, 5, 5}, {3, 5, 2},    {5, 5, 4},  {6, 5, 4},    {8, 5, 2},
                            {9, 5, 0}, {0, 5, 0}, {1.5f, 5, 0}, {-1, 5, 0}, {3.5f, 5, 2}, {4.5f, 5, 4}};
    for (const Place &p : places)
        EXPECT_EQ(requestedPlace(p.P, p.n), p.position) << p.P;
}

TEST(StepwiseAnalysis, CasesAndDriverRuns) {
    TotalAnalysClass a = analysisOf({{1000}, {1000}, {1000}, {1000}, {1000}});
    EngineDouble engine;
    engine.savings = {{1, {100, 0}}, {2, {200, 0}}, {3, {300, 0}}, {4, {400, 0}}, {5, {500, 0}}};
    Recorder sink;
    CancelToken cancel;
    // The stepwise analysis is handed its reference figures instead of running a case for them.
    // They must match the double's base figures, or each saving would be off by the difference.
    CaseEnergyParts reference;
    reference.lightAuxExtraFan = 10000;
    reference.unitsAllYear = 20000;
    const AnalysisOutcome o =
        StepwiseAnalys(a, {}, emptyBuilding(), reference, CaseRunner(engine, 4), cancel, sink);
    // Five measures are tried alone, then four, three, two and one on top of those already fixed:
    // 5 + 4 + 3 + 2 + 1 = 15.
    EXPECT_EQ(o.caseRuns, 15);
    EXPECT_EQ(engine.cases.load(), 15);
    // Fifteen cases at 2 driver runs make 30; the other 2 come from one call of recalculate().
    EXPECT_EQ(engine.driverRuns.load(), 32);
    EXPECT_EQ(o.driverRuns, 32);
    EXPECT_EQ(a.AntalSimulations, 15);
    // The four best fixed: 5, 4, 3, 2.
    EXPECT_EQ(bytes(o.committed), (std::vector<std::uint8_t>{5, 4, 3, 2}));
}

TEST(StepwiseAnalysis, CombinationTexts) {
    TotalAnalysClass a = analysisOf({{1000}, {1000}, {1000}});
    // This analysis gives savings in thousands of kronor, so a price of 1000 makes the number
    // equal the kWh again.
    a.PrisEl = 1000; // kr per kWh: savings in thousands
    EngineDouble engine;
    // 2 best alone (300); on top of it 3 (250 on 2000 kr) beats 1 (200).
    engine.savings = {{1, {200, 0}}, {2, {300, 0}}, {3, {250, 0}}};
    Recorder sink;
    CancelToken cancel;
    CaseEnergyParts reference;
    reference.lightAuxExtraFan = 10000;
    reference.unitsAllYear = 20000;
    const AnalysisOutcome o =
        StepwiseAnalys(a, {}, emptyBuilding(), reference, CaseRunner(engine, 2), cancel, sink);
    ASSERT_EQ(a.AntalSimulations, 6);
    // Cases are numbered through all rounds: 1 to 3 are the measures alone, 4 and 5 add one to
    // measure 2, and 6 adds the last one to 2 and 3.
    EXPECT_EQ(o.cases[1].Beskrivning, "M1");
    EXPECT_EQ(o.cases[4].Beskrivning, "Kombination 2 ,1");
    EXPECT_EQ(o.cases[5].Beskrivning, "Kombination 2 ,3");
    EXPECT_EQ(o.cases[6].Beskrivning, "Kombination 2 ,3 ,1");
    // The mark is 0 for case 5, whose added measure 3 stays in the building, and 1 for cases 4 and
    // 6, whose added measure 1 is not in the committed list.
    EXPECT_EQ(o.NollStällning[4], 1);
    EXPECT_EQ(o.NollStällning[5], 0);
    EXPECT_EQ(o.NollStällning[6], 1);
    EXPECT_EQ(bytes(o.committed), (std::vector<std::uint8_t>{2, 3}));
    // Case 5: 2 and 3 against the reference, 550 kWh at 1000 kr/kWh / 1000 = 550, on 2000 kr.
    EXPECT_FLOAT_EQ(o.cases[5].Besparing[0], 550);
    EXPECT_FLOAT_EQ(o.cases[5].kostnad, 2000);
    EXPECT_FLOAT_EQ(o.cases[5].Lönsamhet, 0.275f);
    EXPECT_FLOAT_EQ(a.MedelBrukstid, 10);
}

// Measure 1 puts in solar cells producing 3000 kWh a year, measure 2 saves 500 kWh of electricity.
class CellsDouble final : public CaseEngine {
public:
    CaseOutcome run(const CaseRequest &r) const override {
        auto building =
            std::make_shared<std::vector<std::uint8_t>>(r.start ? *r.start : std::vector<std::uint8_t>{});
        for (std::int16_t m : r.measures)
            building->push_back(static_cast<std::uint8_t>(m));
        CaseOutcome o;
        o.energy.lightAuxExtraFan = 10000;
        for (std::uint8_t m : *building) {
            // The production is reported in its own field and the electricity use stays at 10000,
            // so the analysis has to subtract it. It is set from the building on each run and
            // therefore appears again in later cases that start with the cells.
            if (m == 1)
                o.energy.solarCells = 3000;
            if (m == 2)
                o.energy.lightAuxExtraFan -= 500;
        }
        o.building = building;
        o.calculated = true;
        return o;
    }
    // Runs with the building as start and no measures, so cells already installed are still
    // reported.
    CaseOutcome recalculate(const WorkingCopy &b) const override { return run({b, {}}); }
};

TEST(StepwiseAnalysis, TheCellsProductionIsTakenOffInEveryCaseThatHoldsThem) {
    TotalAnalysClass a = analysisOf({{1000}, {1000}});
    a.PrisEl = 1000;
    CellsDouble engine;
    Recorder sink;
    CancelToken cancel;
    CaseEnergyParts reference;
    reference.lightAuxExtraFan = 10000;
    const AnalysisOutcome o =
        StepwiseAnalys(a, {}, emptyBuilding(), reference, CaseRunner(engine, 2), cancel, sink);
    ASSERT_EQ(a.AntalSimulations, 3);
    EXPECT_FLOAT_EQ(o.cases[1].EnergiResult[1], 7000);
    EXPECT_FLOAT_EQ(o.cases[1].EnergiBesparing[1], 3000);
    EXPECT_FLOAT_EQ(o.cases[2].EnergiResult[1], 9500);
    // The cells are fixed first and stay in the combination after them.
    EXPECT_EQ(o.cases[3].Beskrivning, "Kombination 1 ,2");
    // Compared with the reference, not with the case before: 10000 - 500 - 3000 = 6500, a saving
    // of 3500.
    EXPECT_FLOAT_EQ(o.cases[3].EnergiResult[1], 6500);
    EXPECT_FLOAT_EQ(o.cases[3].Besparing[0], 3500);
}

TEST(StepwiseAnalysis, FreeMeasureIsFixedFirst) {
    TotalAnalysClass a = analysisOf({{1000}, {0}});
    EngineDouble engine;
    engine.savings = {{1, {500, 0}}, {2, {1, 0}}};
    Recorder sink;
    CancelToken cancel;
    CaseEnergyParts reference;
    reference.lightAuxExtraFan = 10000;
    const AnalysisOutcome o =
        StepwiseAnalys(a, {}, emptyBuilding(), reference, CaseRunner(engine, 2), cancel, sink);
    // Saving divided by cost has no value at cost 0, so a huge figure takes its place and ranks
    // the free measure ahead of measure 1.
    EXPECT_FLOAT_EQ(o.cases[2].Lönsamhet, 1e20f);
    EXPECT_EQ(bytes(o.committed), (std::vector<std::uint8_t>{2}));
}

} // namespace

namespace {

TEST(AutomaticAnalysis, FiguresKeptInTheRecordsCaseTables) {
    TotalAnalysClass a = analysisOf({{1000}, {1000}, {1000}});
    EngineDouble engine;
    engine.savings = {{1, {200, 0}}, {2, {300, 0}}, {3, {100, 0}}};
    Recorder sink;
    CancelToken cancel;
    const AnalysisOutcome o = AutoAnalys(a, {}, emptyBuilding(), CaseRunner(engine, 2), cancel, sink);
    StoreCases(a, o.cases, o.kept);
    // The tables are addressed by position first. In perKind the next index is the kind, 0 for the
    // total and 1 for electricity, and the last one the figure.
    EXPECT_FLOAT_EQ(a.Cases[3].values[14], 3000);           // KostnadTot
    EXPECT_FLOAT_EQ(a.Cases[1].perKind[0][10], 300);        // Besparing(0, 1)
    EXPECT_FLOAT_EQ(a.Cases[1].perKind[1][2], 10000 - 300); // EnergiResult(1, 1)
    const std::vector<CaseFigures> back = casesOf(a);
    for (std::size_t i = 0; i < o.cases.size(); ++i) {
        // Exact equality is intended: storing the figures and reading them back must not round or
        // reorder them.
        EXPECT_EQ(back[i].EnergiResult, o.cases[i].EnergiResult);
        EXPECT_EQ(back[i].BesparingTot, o.cases[i].BesparingTot);
        EXPECT_EQ(back[i].IntRäntaTot, o.cases[i].IntRäntaTot);
    }
}

} // namespace

namespace {

TEST(AutomaticAnalysis, TheSummarysSavingIsTheBuildingsWholeCostStartMinusEnd) {
    // Measure 1 saves 1000 kWh of electricity and adds 100 kr of running costs a year, measure 2 saves
    // 500 kWh and adds 50 kr. Both are taken: the building costs 1500 - 150 = 1350 kr a year less.
    TotalAnalysClass a = analysisOf({{1000}, {1000}});
    EngineDouble engine;
    engine.savings = {{1, {1000, 0}}, {2, {500, 0}}};
    MeasureTerms terms;
    // A positive value is an added yearly cost, subtracted from the energy saving: position 1
    // gives 1000 - 100 = 900 and position 2 gives 500 - 50 = 450.
    terms.runningCostChange = [](const TotalAnalysClass &, int m) { return m == 1 ? 100.0f : 50.0f; };
    Recorder sink;
    CancelToken cancel;
    const AnalysisOutcome o = AutoAnalys(a, terms, emptyBuilding(), CaseRunner(engine, 2), cancel, sink);
    ASSERT_EQ(a.AntalÅtgärderValda, 2);
    EXPECT_FLOAT_EQ(o.cases[1].Besparing[0] + o.cases[2].Besparing[0], 1350);
    EXPECT_FLOAT_EQ(a.TotalBesparing, 1350);
    EXPECT_FLOAT_EQ(o.cases[2].BesparingTot[0], 1350);
    EXPECT_NE(sink.summaryText.find(" Besparing = 1350 kr "), std::string::npos) << sink.summaryText;
}

} // namespace

namespace {

TEST(AutomaticAnalysis, ACombinationGroupIsChargedEveryMembersRunningCost) {
    // Measures 1 and 2 are one combination group that saves 1 500 kWh at 1 kr; they cost 100 and 70 kr
    // a year to run. Measure 3 alone saves 200 kWh and costs 30 kr. The group's position saves 1 500 -
    // 170 = 1 330 kr, the building 1 700 - 200 = 1 500 kr.
    TotalAnalysClass a = analysisOf({{1000, 0, 0, 1}, {1000, 0, 0, 1}, {1000}});
    EngineDouble engine;
    engine.savings = {{1, {1000, 0}}, {2, {500, 0}}, {3, {200, 0}}};
    MeasureTerms terms;
    // The cost is looked up per measure number, so a group needs one call for each member.
    // Charging only the first would give 1500 - 100 = 1400 instead of 1330.
    terms.runningCostChange = [](const TotalAnalysClass &, int m) {
        return m == 1 ? 100.0f : m == 2 ? 70.0f : 30.0f;
    };
    Recorder sink;
    CancelToken cancel;
    const AnalysisOutcome o = AutoAnalys(a, terms, emptyBuilding(), CaseRunner(engine, 2), cancel, sink);
    // Three measures but two positions, since the group takes one.
    ASSERT_EQ(a.AntalÅtgärderValda, 2);
    // Finds the group's position from where measure 3 ended up, so the check doesn't depend on
    // which of the two is placed first.
    const int group = o.ValdÅtgärd[1] == 3 ? 2 : 1;
    EXPECT_FLOAT_EQ(o.cases[static_cast<std::size_t>(group)].Besparing[0], 1330);
    EXPECT_FLOAT_EQ(a.TotalBesparing, 1500);
    EXPECT_FLOAT_EQ(o.cases[2].BesparingTot[0], 1500);
    EXPECT_NE(sink.summaryText.find(" Besparing = 1500 kr "), std::string::npos) << sink.summaryText;
}

} // namespace
