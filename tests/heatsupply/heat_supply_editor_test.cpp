// The heat-supply editor's working copy: nothing reaches the project before OK, OK writes the count in
// order with one run, pending edits follow the user's answer, and the list commands keep their neighbours.
#include "common/services.h"
#include "heat_test_support.h"
#include "heatsupply/heat_supply_editor.h"
#include "heatsupply/prim_energy_data.h"
#include "heatsupply/unit_page_store.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace qel::heat;
using qel::MsgResult;
using Box = UnitPageValues::Box;

namespace {

// Plays the editor's host without a window or a calculation. It counts stamps and runs, and its
// calculate leaves the project untouched, so the unit names seen after an OK are exactly what the
// editor wrote.
class FakeHost : public HeatSupplyEditorHost {
public:
    qeltest::ScriptedPrompt script;
    int stamps = 0, runs = 0;
    qel::Prompt &prompt() override { return script; }
    // Turns a text number into its own label, 5501 into "T5501", so a test can tell which message
    // was shown without depending on a language file.
    std::string text(int n) override { return "T" + std::to_string(n); }
    void StampDateTime() override { ++stamps; }
    void calculate(std::unique_ptr<Primärenergi> &) override { ++runs; }
};

// Builds a system with one unit per name. Units count from 1, so names[0] becomes unit 1.
std::unique_ptr<Primärenergi> systemOf(const std::vector<std::string> &names) {
    auto s = std::make_unique<Primärenergi>();
    for (size_t i = 0; i < names.size(); ++i) {
        auto u = std::make_unique<PrimärEnergiUnits>();
        u->Name = names[i];
        s->Unit(static_cast<int>(i) + 1, std::move(u));
    }
    // Both counts are set to the number of names. names() below reads up to UnitNr, so with that
    // count left out it could not be relied on to list the units.
    s->UnitNr = s->NrOfUnits = static_cast<std::int16_t>(names.size());
    return s;
}

// Lists the unit names up to UnitNr. An empty slot shows as "<empty>" instead of being
// dereferenced, and whatever lies beyond the count is not seen here, so leftovers there need a
// check of their own.
std::vector<std::string> names(const Primärenergi &s) {
    std::vector<std::string> out;
    for (int i = 1; i <= s.UnitNr; ++i)
        out.push_back(s.Unit(i) ? s.Unit(i)->Name : "<empty>");
    return out;
}

struct Fixture {
    FakeHost host;
    PrimEnergyData library;
    std::unique_ptr<Primärenergi> project;
    qel::UnattendedServices none;
    // Declared last because it is handed the host, the library and the services. Members are built
    // in order of declaration and destroyed in reverse, so those three exist for as long as the
    // editor does.
    HeatSupplyEditor editor{host, library, none.services};
    explicit Fixture(const std::vector<std::string> &units) : project(systemOf(units)) {
        editor.open(*project);
    }
};

} // namespace

TEST(HeatSupplyEditor, OpensOnTheLastUnitAndAnEmptySystemAsOneUnit) {
    Fixture f({"A", "B", "C"});
    EXPECT_EQ(f.editor.SelectedUnitNr(), 3);
    EXPECT_EQ(f.editor.oEditUnit().Name, "C");

    // Here the project starts with a count of 0. The editor still shows one unit and has slot 1
    // filled, so there is a unit to edit from the start.
    Fixture empty({});
    EXPECT_EQ(empty.editor.count(), 1);
    EXPECT_NE(empty.editor.oMySystem().Unit(1), nullptr);
}

TEST(HeatSupplyEditor, CancelLeavesTheProjectAndTheStamp) {
    Fixture f({"A", "B", "C"});
    // This Yes is meant for the removal. The move first turns A, B, C into B, A, C with B still
    // selected, so the copy then loses B while the project must keep all three.
    f.host.script.answer(MsgResult::Yes);
    f.editor.select(2);
    f.editor.moveUp();
    ASSERT_TRUE(f.editor.removeSelected());
    f.editor.oEditUnit().Name = "edited";
    // The name is written straight into the edit unit, and this call is what reports it to the
    // editor as a pending edit.
    f.editor.markEdited();
    // Closing without OK: the editor simply goes.
    EXPECT_EQ(names(*f.project), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(f.host.stamps, 0);
    EXPECT_EQ(f.host.runs, 0);
}

TEST(HeatSupplyEditor, OkWritesExactlyTheCountInOrderWithOneRun) {
    Fixture f({"A", "B", "C", "D"});
    f.editor.select(3);
    f.editor.moveUp();
    // After the move the copy reads A, C, B, D. A count of 3 cuts off D, so the order and the
    // count are both put to the test by the same OK.
    f.editor.setCountText("3");
    f.editor.accept(f.project);
    EXPECT_EQ(names(*f.project), (std::vector<std::string>{"A", "C", "B"}));
    EXPECT_EQ(f.project->NrOfUnits, 3);
    EXPECT_EQ(f.project->UnitNr, 3);
    // names() stops at the count and would not notice the old D still sitting in slot 4, so the
    // slot is checked directly.
    EXPECT_EQ(f.project->Unit(4), nullptr);
    EXPECT_EQ(f.host.stamps, 1);
    EXPECT_EQ(f.host.runs, 1);
}

TEST(HeatSupplyEditor, PendingEditsFollowTheAnswerAtOkAndAfterAMove) {
    for (MsgResult answer : {MsgResult::Yes, MsgResult::No}) {
        SCOPED_TRACE(answer == MsgResult::Yes ? "Yes" : "No");
        // With Yes the edited name lands in the unit, with No the unit keeps its stored name B.
        // The same expectation serves the OK and the move.
        const std::string stored = answer == MsgResult::Yes ? "edited" : "B";

        Fixture ok({"A", "B", "C"});
        ok.editor.select(2);
        ok.editor.oEditUnit().Name = "edited";
        ok.editor.markEdited();
        ok.host.script.answer(answer);
        ok.editor.accept(ok.project);
        EXPECT_EQ(names(*ok.project), (std::vector<std::string>{"A", stored, "C"}));
        // No drops the edits but does not call off the OK, so the run happens for both answers.
        EXPECT_EQ(ok.host.runs, 1);

        // The edits belong to the unit that moves, never to the neighbour that takes its place.
        Fixture move({"A", "B", "C"});
        move.editor.select(2);
        move.editor.oEditUnit().Name = "edited";
        move.editor.markEdited();
        move.host.script.answer(answer);
        move.editor.moveDown();
        EXPECT_EQ(names(move.editor.oMySystem()), (std::vector<std::string>{"A", "C", stored}));
        // Row 2 stays selected after the move down, so the edit unit is now C. The question has
        // been settled by then and no edit may remain pending, or it would be stored into C.
        EXPECT_EQ(move.editor.oEditUnit().Name, "C");
        EXPECT_FALSE(move.editor.UnitEdited());
    }
}

TEST(HeatSupplyEditor, ListCommands) {
    using Op = std::function<void(HeatSupplyEditor &, FakeHost &)>;
    struct Case {
        const char *what;
        // The third argument of addUnit is a list position counted from 0, and the fourth chooses
        // before (true) or after (false) it. Position 2 with false therefore puts N after C, as
        // unit 4, while the selected numbers in this table count from 1.
        Op op;
        std::vector<std::string> order;
        int selected;
    };
    // The selection follows a different rule per command: a new unit becomes the selected one, a
    // removal keeps the row number, a move up goes with the unit, and a move down stays on the
    // row.
    const Case cases[] = {
        {"before the first", [](auto &e, auto &) { e.addUnit(0, "N", 0, true); }, {"N", "A", "B", "C"}, 1},
        {"after the last", [](auto &e, auto &) { e.addUnit(0, "N", 2, false); }, {"A", "B", "C", "N"}, 4},
        {"after the first", [](auto &e, auto &) { e.addUnit(0, "N", 0, false); }, {"A", "N", "B", "C"}, 2},
        {"remove the second",
         [](auto &e, auto &h) {
             // C slides into row 2 and becomes the selected unit.
             e.select(2);
             h.script.answer(MsgResult::Yes);
             e.removeSelected();
         },
         {"A", "C"},
         2},
        {"remove answered No",
         [](auto &e, auto &h) {
             e.select(2);
             h.script.answer(MsgResult::No);
             e.removeSelected();
         },
         {"A", "B", "C"},
         2},
        {"up follows the unit",
         [](auto &e, auto &) {
             // C goes from row 3 to row 2 and stays selected, so repeated moves up would carry the
             // same unit on.
             e.select(3);
             e.moveUp();
         },
         {"A", "C", "B"},
         2},
        {"down keeps the row",
         [](auto &e, auto &) {
             // A goes down to row 2 while row 1 stays selected, which now holds B.
             e.select(1);
             e.moveDown();
         },
         {"B", "A", "C"},
         1},
        {"up at the top does nothing",
         [](auto &e, auto &) {
             e.select(1);
             e.moveUp();
         },
         {"A", "B", "C"},
         1},
        {"down at the bottom does nothing", [](auto &e, auto &) { e.moveDown(); }, {"A", "B", "C"}, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh editor, opened on unit 3. The last case relies on that, since it
        // moves down without selecting first.
        Fixture f({"A", "B", "C"});
        c.op(f.editor, f.host);
        EXPECT_EQ(names(f.editor.oMySystem()), c.order);
        EXPECT_EQ(f.editor.count(), static_cast<int>(c.order.size()));
        EXPECT_EQ(f.editor.SelectedUnitNr(), c.selected);
        // Checks that the edit unit was reloaded along with the selection. The order list counts
        // from 0, hence the minus one.
        EXPECT_EQ(f.editor.oEditUnit().Name, c.order[static_cast<size_t>(c.selected) - 1]);
    }
}

TEST(HeatSupplyEditor, AddingAtTheLimitIsRefused) {
    Fixture f({"A"});
    f.host.script.okBoxesAnswerThemselves();
    // 25 is the highest count the editor accepts, so the list is full before the add is tried.
    f.editor.setCountText("25");
    EXPECT_FALSE(f.editor.addUnit(0, "N", 0, true));
    ASSERT_FALSE(f.host.script.asked().empty());
    EXPECT_EQ(f.host.script.asked().back().text, "T5501");
    EXPECT_EQ(f.editor.count(), 25);
}

TEST(HeatSupplyEditor, NewUnitTakesTheHeaterAndItsFuelFromTheLibrary) {
    auto lib = readLibraryFile(heattest::shippedLibrary(), PrimEnergyData());
    ASSERT_TRUE(lib) << lib.error;
    FakeHost host;
    qel::UnattendedServices none;
    HeatSupplyEditor editor(host, *lib.library, none.services);
    auto project = systemOf({"A"});
    editor.open(*project);
    const auto &heaters = lib.library->Heaters();
    // The editor takes the heater as a list index from 0, while the library numbers heaters from
    // IndexStart. Numbers without a heater are skipped but still use up an index.
    for (int index = 0; index + heaters.IndexStart <= heaters.IndexStop; ++index) {
        const int nr = heaters.IndexStart + index;
        if (!heaters.hasUnit(nr))
            continue;
        SCOPED_TRACE(nr);
        // Going back to one unit makes the next add land in slot 2 on every turn, whatever the
        // previous turn left there, and keeps the list from reaching its limit.
        editor.setCountText("1");
        ASSERT_TRUE(editor.addUnit(index, "N", 0, false));
        const PrimärEnergiUnits &u = *editor.oMySystem().Unit(2);
        EXPECT_EQ(u.Name, "N");
        EXPECT_EQ(u.Heater_Nr, nr);
        EXPECT_EQ(u.FuelNr, heaters.Unit(nr).HeatersFuelNr());
        // If the library gives no CO2 value for the fuel, the unit's own figure is used as the
        // expectation and only the fuel number is being tested.
        EXPECT_FLOAT_EQ(u.FuelCO2, lib.library->fuelCO2(u.FuelNr).value_or(u.FuelCO2));
    }
}

TEST(HeatSupplyEditor, CountBox) {
    struct Case {
        const char *typed;
        int units;
        const char *shown;
        const char *message; // nullptr: none
    };
    // Counts are held between 1 and 25. Too large a number, even one beyond a 32-bit integer,
    // gives 25 with text 5505. A negative number or plain letters give 1 with text 5504, but 0
    // becomes 1 without a message.
    const Case cases[] = {
        {"30", 2, "25", "T5505"},          {"3", 2, "3", nullptr}, {"-2", 2, "1", "T5504"},
        {"abc", 2, "1", "T5504"},          {"0", 2, "1", nullptr}, {"1", 3, "1", nullptr},
        {"99999999999", 2, "25", "T5505"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        std::vector<std::string> start;
        for (int i = 0; i < c.units; ++i)
            start.push_back(std::string(1, static_cast<char>('A' + i)));
        Fixture f(start);
        f.host.script.okBoxesAnswerThemselves();
        EXPECT_EQ(f.editor.setCountText(c.typed), c.shown);
        const int n = std::stoi(c.shown);
        EXPECT_EQ(f.editor.count(), n);
        EXPECT_EQ(f.editor.SelectedUnitNr(), n);
        // Raising the count has to fill the new slots: typing 30 with two units present means 23
        // more must be created.
        for (int i = 1; i <= n; ++i)
            EXPECT_NE(f.editor.oMySystem().Unit(i), nullptr) << i;
        if (c.message) {
            ASSERT_EQ(f.host.script.asked().size(), 1u);
            EXPECT_EQ(f.host.script.asked()[0].text, c.message);
        } else {
            EXPECT_TRUE(f.host.script.asked().empty());
        }
    }
}

TEST(HeatSupplyEditor, LoweredCountKeepsTheHiddenUnitsUntilRaisedAgain) {
    Fixture f({"A", "B", "C"});
    // Lowering the count only hides B and C in the working copy, so a mistyped count can be
    // corrected without losing units. What is written at OK or to a set file still ends at the
    // count shown.
    f.editor.setCountText("1");
    f.editor.setCountText("3");
    EXPECT_EQ(names(f.editor.oMySystem()), (std::vector<std::string>{"A", "B", "C"}));
}

TEST(HeatSupplyEditor, UnitSetFileRoundTripAndADamagedFileLeavesTheCopy) {
    qeltest::TempDir dir;
    Fixture f({"A", "B"});
    ASSERT_TRUE(f.editor.saveUnits(dir / "set.hsu"));

    Fixture other({"X", "Y", "Z"});
    ASSERT_TRUE(other.editor.loadUnits(dir / "set.hsu"));
    EXPECT_EQ(names(other.editor.oMySystem()), (std::vector<std::string>{"A", "B"}));

    std::string bytes = qeltest::readAll(dir / "set.hsu");
    // Half of the bytes make a file that starts correctly but ends too soon. The load must fail as
    // a whole and not leave a partly replaced list.
    qeltest::writeAll(dir / "bad.hsu", bytes.substr(0, bytes.size() / 2));
    other.host.script.okBoxesAnswerThemselves();
    EXPECT_FALSE(other.editor.loadUnits(dir / "bad.hsu"));
    EXPECT_EQ(names(other.editor.oMySystem()), (std::vector<std::string>{"A", "B"}));
    ASSERT_EQ(other.host.script.asked().size(), 1u);
    EXPECT_NE(other.host.script.asked()[0].text.find("bad.hsu"), std::string::npos);
    EXPECT_EQ(other.host.runs, 0);
}

namespace {

// A solar page whose direction box holds the given text; everything else empty.
class SolarPage : public UnitPageValues {
public:
    // Public so that a test can change it between two attempts at OK. The editor holds a pointer
    // to the page and reads the new text without another setPage.
    std::string direction;
    int workMode() const override { return -1; }
    bool prior(int, int) const override { return false; }
    bool dayAcc(int) const override { return false; }
    int powerPosition() const override { return 3; }
    int efficiencyPosition() const override { return 0; }
    int horizonPosition() const override { return 0; }
    // The other boxes give "1", which leaves the direction as the one text that decides whether
    // the page is accepted.
    std::string text(Box box) const override { return box == Box::Direction ? direction : "1"; }
    bool detailRowShown(int) const override { return false; }
    std::string detailRow(int) const override { return "-"; }
};

} // namespace

TEST(HeatSupplyEditor, ARefusedPageValueKeepsTheDialogAndTheEdits) {
    Fixture f({"A", "B"});
    SolarPage page;
    page.direction = "40000";
    f.editor.setPage(&page);
    f.editor.oEditUnit().Name = "edited";
    f.editor.markEdited();
    // Yes answers the question about storing the edits. The refusal of 40000 then brings up a
    // message, which the script closes by itself.
    f.host.script.answer(MsgResult::Yes).okBoxesAnswerThemselves();
    EXPECT_FALSE(f.editor.accept(f.project));
    EXPECT_EQ(names(*f.project), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(f.host.runs, 0);
    EXPECT_EQ(f.host.stamps, 0);
    // The edits are still pending after the refusal, so the user can correct the box and press OK
    // again without typing the rest anew.
    EXPECT_TRUE(f.editor.UnitEdited());
    EXPECT_EQ(f.editor.oEditUnit().Name, "edited");

    // Once the box holds an angle, the same OK goes through with the page's values.
    page.direction = "-90";
    // The first Yes has been used up, and since the edits are still pending the second OK asks
    // again.
    f.host.script.answer(MsgResult::Yes);
    EXPECT_TRUE(f.editor.accept(f.project));
    EXPECT_EQ(f.project->Unit(2)->Name, "edited");
    EXPECT_EQ(f.project->Unit(2)->SolarDirection, -90);
    EXPECT_EQ(f.host.runs, 1);
}

TEST(HeatSupplyEditor, StandardValuesNameTheHeaterOfTheListEntry) {
    auto lib = readLibraryFile(heattest::shippedLibrary(), PrimEnergyData());
    ASSERT_TRUE(lib) << lib.error;
    const auto &heaters = lib.library->Heaters();
    FakeHost host;
    qel::UnattendedServices none;
    HeatSupplyEditor editor(host, *lib.library, none.services);
    auto project = systemOf({"Mine"});
    editor.open(*project);
    // A heat pump of the library (heater type 2), wherever it stands in the block.
    int pump = -1;
    for (int nr = heaters.IndexStart; nr <= heaters.IndexStop && pump < 0; ++nr)
        if (heaters.hasUnit(nr) && heaters.Unit(nr).HeatersChoise() == 2)
            pump = nr;
    // Without a match pump would still be -1 and the list index below would be meaningless, so the
    // test stops here.
    ASSERT_GE(pump, heaters.IndexStart);

    host.script.answer(MsgResult::No);
    EXPECT_FALSE(editor.setStandardValues(pump - heaters.IndexStart));
    EXPECT_FALSE(editor.UnitEdited());

    host.script.answer(MsgResult::Yes);
    ASSERT_TRUE(editor.setStandardValues(pump - heaters.IndexStart));
    // The question must name the heater that will be applied. A mix-up between list index and
    // library number would show up as another heater's name.
    EXPECT_NE(host.script.asked().back().text.find(heaters.Unit(pump).Name), std::string::npos);
    // The expected values come from applying the same heater to a fresh unit, so the test does not
    // depend on figures in the shipped library.
    PrimärEnergiUnits expected;
    expected.SetStandardValues(*lib.library, pump, HeatSupplyServices{});
    EXPECT_EQ(editor.oEditUnit().Heater_Nr, pump);
    EXPECT_EQ(editor.oEditUnit().Heater_TypeNr, expected.Heater_TypeNr);
    EXPECT_FLOAT_EQ(editor.oEditUnit().COPBrineLowHeatCircLow, expected.COPBrineLowHeatCircLow);
    // The unit is what it now is: the heater's name, and the price and CO2 value the run books by are
    // the ones its fuel shows.
    EXPECT_EQ(editor.oEditUnit().Name, heaters.Unit(pump).Name);
    EXPECT_FLOAT_EQ(editor.oEditUnit().Price().Value(0), expected.Price().Value(0));
    // The unit gives its price both through Price() and through its fuel, and the two must agree
    // after the change.
    EXPECT_FLOAT_EQ(editor.oEditUnit().Fuel().Price(), expected.Price().Value(0));
    ASSERT_TRUE(lib.library->fuelCO2(expected.FuelNr));
    EXPECT_FLOAT_EQ(editor.oEditUnit().FuelCO2, *lib.library->fuelCO2(expected.FuelNr));
    // Standard values go into the edit unit only and count as pending, so they still have to be
    // stored like typed edits.
    EXPECT_TRUE(editor.UnitEdited());
}

TEST(HeatSupplyEditor, UnitFileCommandsReplaceOnlyTheSelectedUnitAndFollowTheAnswer) {
    qeltest::TempDir dir;
    Fixture source({"A", "B"});
    source.editor.select(1);
    source.editor.oEditUnit().Name = "A edited";
    source.editor.markEdited();
    // No to the store question ends the command: the edits stay pending and nothing is written.
    source.host.script.answer(MsgResult::No);
    EXPECT_FALSE(source.editor.askStoreBeforeSave());
    EXPECT_TRUE(source.editor.UnitEdited());
    EXPECT_EQ(source.host.script.asked().back().title, "T2949");
    // Yes stores them first, so the file holds the unit as edited.
    source.host.script.answer(MsgResult::Yes);
    ASSERT_TRUE(source.editor.askStoreBeforeSave());
    EXPECT_FALSE(source.editor.UnitEdited());
    ASSERT_TRUE(source.editor.saveUnit(dir / "one.huu"));
    // The length 4 is given because the last byte is zero. Built from the plain literal, the
    // string would end before it and hold three bytes.
    EXPECT_EQ(qeltest::readAll(dir / "one.huu").substr(0, 4), std::string("\xF6\x11\x03\x00", 4));

    Fixture target({"X", "Y", "Z"});
    target.editor.select(2);
    target.editor.oEditUnit().Name = "pending";
    target.editor.markEdited();
    target.host.script.answer(MsgResult::No);
    EXPECT_FALSE(target.editor.askLoad());
    target.host.script.answer(MsgResult::Yes);
    ASSERT_TRUE(target.editor.askLoad());
    // The loaded unit replaces the pending name as well as unit 2 of the copy, so nothing is left
    // to store afterwards and the neighbours X and Z stay as they are.
    ASSERT_TRUE(target.editor.loadUnit(dir / "one.huu"));
    EXPECT_EQ(names(target.editor.oMySystem()), (std::vector<std::string>{"X", "A edited", "Z"}));
    EXPECT_EQ(target.editor.oEditUnit().Name, "A edited");
    EXPECT_FALSE(target.editor.UnitEdited());

    // A damaged unit file leaves the unit and the copy as they were.
    const std::string bytes = qeltest::readAll(dir / "one.huu");
    qeltest::writeAll(dir / "cut.huu", bytes.substr(0, 10));
    target.host.script.okBoxesAnswerThemselves();
    EXPECT_FALSE(target.editor.loadUnit(dir / "cut.huu"));
    EXPECT_EQ(names(target.editor.oMySystem()), (std::vector<std::string>{"X", "A edited", "Z"}));
}

TEST(HeatSupplyEditor, AUnitFileWithAValueThatIsNoNumberOpensAndNamesIt) {
    qeltest::TempDir dir;
    Fixture source({"A"});
    source.editor.oMySystem().Unit(1)->MaxPower =
        std::numeric_limits<float>::quiet_NaN(); // the writer saves it
    source.editor.select(1);
    ASSERT_TRUE(source.editor.saveUnit(dir / "one.huu"));

    Fixture target({"X"});
    target.editor.select(1);
    target.host.script.okBoxesAnswerThemselves();
    ASSERT_TRUE(target.editor.loadUnit(dir / "one.huu"));
    ASSERT_EQ(target.host.script.asked().size(), 1u);
    EXPECT_EQ(target.host.script.asked()[0].text, "T2741\nMaxPower = NaN");
    // NaN compares unequal even to itself, so this would fail if the value had come through. The
    // target unit was built with default values, which is why a fresh unit serves as the
    // expectation.
    EXPECT_EQ(target.editor.oEditUnit().MaxPower, PrimärEnergiUnits().MaxPower); // the unit's value stays
    EXPECT_EQ(target.editor.oEditUnit().Name, "A");
}

TEST(HeatSupplyEditor, SavingASetStoresTheShownEditsAndWritesTheCountShown) {
    qeltest::TempDir dir;
    Fixture f({"A", "B", "C", "D"});
    f.editor.setCountText("2");
    // Lowering the count to 2 moved the selection to unit 2, so this edits B.
    f.editor.oEditUnit().Name = "B edited";
    f.editor.markEdited();
    // No answer is scripted here: saving a set stores the shown edits without asking, whereas the
    // single-unit save goes through askStoreBeforeSave first.
    ASSERT_TRUE(f.editor.saveUnits(dir / "set.hsu"));
    EXPECT_FALSE(f.editor.UnitEdited());
    Fixture back({"X"});
    ASSERT_TRUE(back.editor.loadUnits(dir / "set.hsu"));
    // C and D were only hidden by the lower count, and they must not turn up in the file.
    EXPECT_EQ(names(back.editor.oMySystem()), (std::vector<std::string>{"A", "B edited"}));
    EXPECT_EQ(back.editor.SelectedUnitNr(), 2);
}
