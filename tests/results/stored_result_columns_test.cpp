/*
 * Checks a table that keeps results by column, and the rule that decides which column a new result
 * goes to. sampleResult builds a result in which each figure differs, StoreData writes it to a
 * column with row texts supplied by label, and the assertions read it back by row, column and
 * kind. The ResultColumnStore cases call Staples_NewData first and select_staple second on the
 * same store, so the second expectation holds only after the first call. A lambda records the
 * columns asked for, so no real result is needed there.
 */
#include "results/stored_result_columns.h"

#include "platform/vb.h"
#include "results/resultat_class.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qel {
namespace {

// Puts the text number in the label, so a failed row assertion shows which number was asked for:
// row 0 must ask for 2892 and give "text 2892".
std::string label(std::int16_t n) {
    return "text " + std::to_string(n);
}

struct NoTexts : UserTexts {
    std::string Strings(std::int16_t) const override { return {}; }
};

// A result whose every component has distinct day, night and whole-day figures.
ResultatRef sampleResult() {
    // Static storage lets the texts outlive this function, so a returned result that still refers
    // to them stays valid.
    static const NoTexts texts;
    ResultatRef r = ResultatClass::create(texts);
    // One running counter feeds both setters: HeatRad is given powers 1, 3, 5 and energies 200,
    // 400, 600, and TotalHeat goes on with 7 and 800. Powers stay below 100 and energies start at
    // 200, so a mix-up of component, part or quantity cannot pass by chance.
    float v = 1;
    for (ComponentId id :
         {ComponentId::HeatRad, ComponentId::TotalHeat, ComponentId::CoolTotal, ComponentId::ElTotal,
          ComponentId::AuxPart, ComponentId::LightPart, ComponentId::ExtraEl, ComponentId::SolCellPart,
          ComponentId::BuildingHeat, ComponentId::BuildingCool, ComponentId::PersonPart,
          ComponentId::SolarPart, ComponentId::CoolHX}) {
        FysikalClass &c = r->component(id);
        for (int i = 0; i <= 2; ++i) {
            c.setMaxeff(i, v++);
            c.setEne(i, 100 * v++);
        }
    }
    return r;
}

TEST(StoredResultColumns, AStoreWritesKeyValuesRowsAndLabelsAndKeepsTheName) {
    StoredResultColumns cols;
    cols.SetStaplename(2, "Variant A");
    // Value 20 is set before the store, so the later check can tell an untouched value from one
    // that was cleared.
    cols.SetStoredData(2, 20, 9.0f);
    ResultatRef r = sampleResult();
    EXPECT_EQ(cols.StapelValue(2), 0.0f);

    cols.StoreData(2, RunKeyValuesOf(*r, 2.5f, 3.0f), *r, label);

    EXPECT_EQ(cols.GetStaplename(2), "Variant A");
    EXPECT_EQ(cols.GetStoredData(2, 20), 9.0f) << "values beyond 15 are not the store's";
    // Of the values read here, 1 is a peak power and 9 and 15 are energies, each for the whole
    // day. Values 6 and 12 come from the two numbers passed to RunKeyValuesOf.
    EXPECT_EQ(cols.GetStoredData(2, 1), r->TotalHeat().Maxeff(0));
    EXPECT_EQ(cols.GetStoredData(2, 6), 2.5f);
    EXPECT_EQ(cols.GetStoredData(2, 9), r->ElTotal().Ene(0));
    EXPECT_EQ(cols.GetStoredData(2, 12), 3.0f);
    EXPECT_EQ(cols.GetStoredData(2, 15), r->SolCellPart().Ene(0));
    struct Row {
        int row;
        ComponentId id;
        const char *label;
    };
    // Pairs a table row with the component it must show. Row numbers don't follow the component
    // order, and row 40 has a fixed text that does not come through label.
    const Row rows[] = {
        {0, ComponentId::HeatRad, "text 2892"},       {3, ComponentId::TotalHeat, "text 2872"},
        {15, ComponentId::CoolHX, "text 2891"},       {16, ComponentId::BuildingHeat, "text 1500"},
        {17, ComponentId::BuildingCool, "text 1497"}, {36, ComponentId::PersonPart, "text 880"},
        {37, ComponentId::SolarPart, "text 1014"},    {40, ComponentId::SolCellPart, "Solceller"}};
    for (const Row &row : rows) {
        const FysikalClass &c = r->component(row.id);
        // Indexed by kind: 1 to 3 are peak power by day, by night and for the whole day, 4 to 6
        // the same for energy, and 0 stays zero. The whole day comes last although its component
        // index is 0, so HeatRad gives {0, 3, 5, 1, 400, 600, 200}.
        const float expected[] = {0, c.Maxeff(1), c.Maxeff(2), c.Maxeff(0), c.Ene(1), c.Ene(2), c.Ene(0)};
        for (int kind = 0; kind <= 6; ++kind)
            EXPECT_EQ(cols.GetStoredDataMem(row.row, 2, kind), expected[kind]) << row.row << " kind " << kind;
        EXPECT_EQ(cols.StoredRowLabel(row.row), row.label);
    }
    EXPECT_EQ(cols.StoredRowLabel(20), "") << "rows 18..35 are never written";
    EXPECT_NE(cols.StapelValue(2), 0.0f);
    EXPECT_EQ(cols.GetStoredDataMem(0, 1, 6), 0.0f) << "other columns stay";
}

TEST(StoredResultColumns, ACopyTakesEverythingButTheNames) {
    StoredResultColumns cols;
    ResultatRef r = sampleResult();
    cols.StoreData(1, RunKeyValuesOf(*r, 1, 1), *r, label);
    cols.SetStaplename(1, "source");
    // Both columns get names before the copy; otherwise a copy that carried the names along would
    // go unnoticed.
    cols.SetStaplename(4, "target");
    cols.SetFilename(4, "t.qel");
    cols.CopyColumn(1, 4);
    EXPECT_EQ(cols.GetStaplename(4), "target");
    EXPECT_EQ(cols.GetFilename(4), "t.qel");
    EXPECT_EQ(cols.GetStoredData(4, 15), cols.GetStoredData(1, 15));
    for (int row : {0, 17, 36, 37, 40})
        for (int kind = 1; kind <= 6; ++kind)
            EXPECT_EQ(cols.GetStoredDataMem(row, 4, kind), cols.GetStoredDataMem(row, 1, kind));
}

// Each call puts one index out of range and keeps the others valid, so the exception can be traced
// to that index: row 51, column 26, kind 7 or column -1.
TEST(StoredResultColumns, IndexesOutsideTheTableAreRefused) {
    StoredResultColumns cols;
    EXPECT_THROW(cols.GetStoredDataMem(51, 1, 1), vb::SubscriptOutOfRange);
    EXPECT_THROW(cols.GetStoredDataMem(0, 26, 1), vb::SubscriptOutOfRange);
    EXPECT_THROW(cols.GetStoredDataMem(0, 1, 7), vb::SubscriptOutOfRange);
    EXPECT_THROW(cols.CopyColumn(1, 26), vb::SubscriptOutOfRange);
    ResultatRef r = sampleResult();
    EXPECT_THROW(cols.StoreData(-1, RunKeyValuesOf(*r, 1, 1), *r, label), vb::SubscriptOutOfRange);
}

struct StoreCase {
    const char *name;
    // The second number turns automatic storing on and the third is its column: {3, 1, 2, 1}
    // stores into 2. With a single column the third is ignored, so {1, 0, 5, 1} stores into 1.
    ColumnStoreSettings settings;
    // -1 means that no column has been picked yet, as after opening a project.
    std::int16_t lastStoreColumn;
    std::int16_t pendingBefore;
    // True while a study runs; a pending result is then left alone, where the same settings would
    // otherwise ask for a column.
    bool busy;
    ResultColumnStore::Action newData; // after a run
    std::vector<int> storedByNewData;
    ResultColumnStore::Action pending; // then a pending result met by select_staple
    std::vector<int> storedByPending;
};

TEST(ResultColumnStore, WhereANewResultGoes) {
    using A = ResultColumnStore::Action;
    const StoreCase cases[] = {
        {"one column: every run into column 1, a pending one into 0",
         {1, 0, 5, 1},
         -1,
         1,
         false,
         A::Stored,
         {1},
         A::Stored,
         {0}},
        {"energy-supply view: a run stores nothing",
         {3, 1, 2, 6},
         -1,
         0,
         false,
         A::Nothing,
         {},
         A::Nothing,
         {}},
        {"automatic column", {3, 1, 2, 1}, -1, 0, false, A::Stored, {2}, A::Nothing, {}},
        {"several columns, no automatic: the user picks",
         {3, 0, 2, 1},
         -1,
         0,
         false,
         A::Nothing,
         {},
         A::AskColumn,
         {}},
        {"duration view after a pick: the same column again",
         {3, 0, 2, 3},
         2,
         0,
         false,
         A::Nothing,
         {},
         A::Stored,
         {2}},
        {"duration view after opening a project: ask",
         {3, 0, 2, 3},
         -1,
         0,
         false,
         A::Nothing,
         {},
         A::AskColumn,
         {}},
        {"a study runs: nothing", {3, 0, 2, 1}, -1, 0, true, A::Nothing, {}, A::Nothing, {}},
    };
    for (const StoreCase &c : cases) {
        StoredResultColumns cols;
        ResultColumnStore store{cols, c.pendingBefore, c.lastStoreColumn};
        ColumnStoreSettings s = c.settings;
        std::vector<int> stored;
        auto record = [&](int col) { stored.push_back(col); };
        EXPECT_EQ(store.Staples_NewData(s, record), c.newData) << c.name;
        EXPECT_EQ(stored, c.storedByNewData) << c.name;
        // Emptied between the calls, so the second list holds only what select_staple stored.
        stored.clear();
        EXPECT_EQ(store.select_staple(s, c.busy, record), c.pending) << c.name;
        EXPECT_EQ(stored, c.storedByPending) << c.name;
    }
}

TEST(ResultColumnStore, APickBecomesTheAutomaticColumnWithAutomaticStoringOff) {
    StoredResultColumns cols;
    ResultColumnStore store{cols, 1, -1};
    // Starts with automatic storing on and column 1, so the pick has to change both settings.
    ColumnStoreSettings s{4, 1, 1, 1};
    std::vector<int> stored;
    store.picked(3, s, [&](int col) { stored.push_back(col); });
    EXPECT_EQ(stored, std::vector<int>{3});
    EXPECT_EQ(s.StaplesPropAutoStoreInCol, 3);
    EXPECT_EQ(s.StaplesPropAutoStore, 0);
    EXPECT_EQ(store.LastStoreColumn, 3);
    // The store was built with 1 here; the pick has dealt with the pending result, so it must not
    // be offered again.
    EXPECT_EQ(store.Witch_do, 0);
}

} // namespace
} // namespace qel
