// The three dialogs of the main window driven without a display: monthly operating periods, indoor
// temperatures and the heat emission of people.
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "loads/forms/klomat_temperaturer.h"
#include "loads/forms/month_cut_offs.h"
#include "loads/forms/per_list.h"
#include "loads/loads_globals.h"
#include "project/input_ranges.h"
#include "project/project_model.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "support/qt_captions_fit.h"
#include "support/scripted_prompt.h"
#include "support/shipped_program.h"

#include <QCoreApplication>

#include <QListWidget>

#include <gtest/gtest.h>

namespace {

using qel::MonthCutOffs;

// Answers a text number with "#" and the number, so 12 gives "#12". Number 1427 gives "end", the
// same word that activities() below puts in its closing row.
std::string text(int n) {
    return n == 1427 ? "end" : "#" + std::to_string(n);
}

// Base of the dialog fixtures. The test and the loads globals share one LoadsTables object, so
// what a dialog writes can be read back through host, and its stamps and runs tell how often the
// change stamp was renewed and which calculations were asked for.
class DialogTest : public ::testing::Test {
protected:
    qel::ScopedProgramState programState;
    qeltest::ScriptedPrompt prompt;
    std::shared_ptr<qel::LoadsTables> host = std::make_shared<qel::LoadsTables>();

    void SetUp() override {
        // The program state gets the address of a fixture member, so questions a dialog asks land
        // in prompt and no real message box waits for a click.
        programState->prompt = &prompt;
        qel::loadsGlobals().host = host;
    }
};

// In these tests row 0 is the building and row 1 lighting. Months run from 1 to 12, and column 0
// sums up the row: an average when the boxes hold percentages, a total when they hold days.
class MonthCutOffsTest : public DialogTest {
protected:
    plat::FormSlot<MonthCutOffs> slot;
    int printedKind = 0;
    std::vector<std::vector<std::string>> printedValues;
    // The print callback writes to printedKind and printedValues, which are declared after slot
    // and so destroyed before it. Unloading here ends the form while both are still alive.
    void TearDown() override { slot.unload(); }

    // Loads the dialog on host with a print callback that records what it is handed and returns a
    // path, so no file is made. The form is shown because the tests ask isVisible(), which Qt
    // answers with false for children of a hidden window.
    MonthCutOffs &open() {
        MonthCutOffs &w =
            slot.load(*host, MonthCutOffs::Context{text,
                                                   [this](int kind, const auto &values) {
                                                       printedKind = kind;
                                                       printedValues = values;
                                                       return QStringLiteral("/tmp/printed.pdf");
                                                   },
                                                   qel::programServices()});
        w.show();
        return w;
    }
    static QString box(MonthCutOffs &w, int row, int month) { return w.TextArea(row, month)->text(); }
};

TEST_F(MonthCutOffsTest, FirstOpeningShowsFullOperationAndCancelUndoesIt) {
    MonthCutOffs &w = open();
    // MonthRunMode(2) holds the kind of input: 1 for percentages, 2 for days. 0 means that nothing
    // has been set yet.
    EXPECT_EQ(host->MonthRunMode(2), 1); // written at once ...
    EXPECT_TRUE(w.ctl<plat::OptionButton>("Inputdata", 0)->isChecked());
    for (int row = 0; row < 7; ++row) {
        for (int m = 0; m <= 12; ++m)
            EXPECT_EQ(box(w, row, m), QStringLiteral("100")) << row << " " << m;
        // Index 2 in the Kopia list means "follow lighting" and index 0 "own values". Rows 2, 3, 5
        // and 6 follow from the start. Their boxes are locked, because their values come from row
        // 1.
        const bool follows = row == 2 || row == 3 || row == 5 || row == 6;
        EXPECT_EQ(w.ctl<plat::ComboBox>("Kopia", row)->ListIndex(), follows ? 2 : 0);
        EXPECT_EQ(w.TextArea(row, 5)->isEnabled(), !follows);
        // With all twelve months equal, the mark that belongs to month 12 is shown and the one for
        // month 3 is not.
        EXPECT_TRUE(w.Select_Shape(12, row)->isVisible());
        EXPECT_FALSE(w.Select_Shape(3, row)->isVisible());
    }
    w.ctl<plat::CommandButton>("Cancel", 2)->click();
    EXPECT_EQ(host->MonthRunMode(2), 0); // ... and undone, so the next opening starts afresh
    EXPECT_EQ(host->MonthRunMode(5), 0);
    EXPECT_TRUE(host->runs.empty());
}

TEST_F(MonthCutOffsTest, FollowingRowsTakeTheirSourcesValues) {
    MonthCutOffs &w = open();
    // The change goes to row 1 alone. Rows 2 and 6 must take it through their link, while row 0,
    // which follows nothing, keeps its 100.
    w.TextArea(1, 7)->setText(QStringLiteral("40"));
    EXPECT_EQ(box(w, 2, 7), QStringLiteral("40"));
    EXPECT_EQ(box(w, 6, 7), QStringLiteral("40"));
    EXPECT_EQ(box(w, 0, 7), QStringLiteral("100"));
    EXPECT_EQ(box(w, 1, 0), QStringLiteral("95")); // (11 × 100 + 40) / 12
    // July now differs from its neighbours, so the row gets a mark at month 7, and the mark at
    // month 12 can no longer fill the whole width of ShowSelection.
    EXPECT_TRUE(w.Select_Shape(7, 1)->isVisible());
    EXPECT_FALSE(w.Select_Shape(12, 1)->geometry() == w.ctl("ShowSelection", 1)->asWidget()->rect());

    // A row cannot follow itself; a row set to follow the building takes the building's values.
    w.ctl<plat::ComboBox>("Kopia", 1)->setListIndex(2);
    // Index 2 would make lighting follow lighting, so the dialog puts the choice back to 0.
    EXPECT_EQ(w.ctl<plat::ComboBox>("Kopia", 1)->ListIndex(), 0);
    // Index 1 means "follow the building". The link is set before row 0 is changed, so the 10 must
    // arrive through the link and not through the choice itself.
    w.ctl<plat::ComboBox>("Kopia", 4)->setListIndex(1);
    w.TextArea(0, 1)->setText(QStringLiteral("10"));
    EXPECT_EQ(box(w, 4, 1), QStringLiteral("10"));
    EXPECT_FALSE(w.TextArea(4, 1)->isEnabled());
}

// Switching the kind converts the numbers shown, and the rounding is not undone on the way back:
// 50 % of January becomes 16 days, and 16 days become 52 %.
TEST_F(MonthCutOffsTest, SwitchingKindsRoundsToWholeNumbers) {
    MonthCutOffs &w = open();
    for (int m = 1; m <= 12; ++m)
        w.TextArea(0, m)->setText(QStringLiteral("50"));
    w.ctl<plat::OptionButton>("Inputdata", 1)->click();
    EXPECT_EQ(w.InputKind(), 2);
    EXPECT_EQ(box(w, 0, 1), QStringLiteral("16")); // 15.5 days
    // Half of 28 days is exactly 14, so February shows the conversion without any rounding.
    EXPECT_EQ(box(w, 0, 2), QStringLiteral("14"));
    w.ctl<plat::OptionButton>("Inputdata", 0)->click();
    EXPECT_EQ(box(w, 0, 1), QStringLiteral("52")); // 16 / 31 of the month
}

TEST_F(MonthCutOffsTest, AcceptingInDaysWritesTheTablesAndRecalculatesTwice) {
    // Row 0 of MonthRunDays is given the full month lengths before the dialog opens. The month is
    // used as the index into MonthDays, so its element 0 is passed over.
    for (int m = 1; m <= 12; ++m)
        host->MonthRunDays(0, m) = qel::MonthDays[static_cast<size_t>(m)];
    MonthCutOffs &w = open();
    w.ctl<plat::OptionButton>("Inputdata", 1)->click();
    EXPECT_EQ(box(w, 1, 1), QStringLiteral("31"));
    w.TextArea(1, 2)->setText(QStringLiteral("14"));
    w.ctl<plat::CommandButton>("ok", 0)->click();
    // MonthRunMode(1) tells whether the monthly periods are in use: 1 after this button, 0 after
    // the "not in use" button, ok 1.
    EXPECT_EQ(host->MonthRunMode(1), 1);
    EXPECT_EQ(host->MonthRunMode(2), 2);
    EXPECT_EQ(host->MonthRunFactor(1, 1), 1);
    EXPECT_EQ(host->MonthRunDays(1, 1), 31);
    // 14 of February's 28 days gives 14 / 28 = 0.5, which a float holds exactly, so comparing with
    // EXPECT_EQ is sound.
    EXPECT_EQ(host->MonthRunFactor(1, 2), 0.5f);
    EXPECT_EQ(host->MonthRunDays(1, 2), 14);
    EXPECT_EQ(host->MonthRunDays(3, 2), 14); // machines follow lighting
    EXPECT_EQ(host->MonthRunMode(6), 2);
    // One accept renews the change stamp once but asks for the calculation twice. Both counts are
    // checked, so a change in either shows up here.
    EXPECT_EQ(host->stamps, 1);
    EXPECT_EQ(host->runs, (std::vector<std::string>{"Månadsavgränsningar", "Månadsavgränsningar"}));
}

// The second ok button drops what was typed: April of the building was set to 0, yet the link
// table keeps 100 and the factor 1, which is full operation. The calculation is still asked for
// twice, since switching the limits off can change the result too.
TEST_F(MonthCutOffsTest, NotInUseStillRecalculates) {
    MonthCutOffs &w = open();
    w.TextArea(0, 4)->setText(QStringLiteral("0"));
    w.ctl<plat::CommandButton>("ok", 1)->click();
    EXPECT_EQ(host->MonthRunMode(1), 0);
    EXPECT_EQ(host->MonthRunLink(0, 0, 4), 100);
    EXPECT_EQ(host->MonthRunFactor(0, 4), 1);
    EXPECT_EQ(host->runs.size(), 2u);
}

// The same dates are used twice, first as a break and then as an operating period. The two results
// must complement each other within each month: March 10 + 21 = 31 days and April 25 + 5 = 30
// days.
TEST_F(MonthCutOffsTest, BreaksAndOperatingPeriodsFromThePanel) {
    MonthCutOffs &w = open();
    w.ctl<plat::CommandButton>("Hole")->click();
    EXPECT_TRUE(w.ctl("UPic")->asWidget()->isVisible());
    // The panel works in days, so opening it moves the dialog over from percentages.
    EXPECT_EQ(w.InputKind(), 2);
    EXPECT_EQ(w.ctl<plat::Label>("FText")->Caption(), QStringLiteral("Lägg in ett uppehåll"));
    // The four boxes are start day, start month, end day and end month: from 10 March to 5 April.
    const char *dates[] = {"10", "3", "5", "4"};
    for (int i = 0; i <= 3; ++i)
        w.ctl<plat::TextBox>("Dates", i)->setText(QString::fromUtf8(dates[i]));
    // SelectIt picks the row the panel works on, here lighting. The rows that follow lighting are
    // not ticked and change through their links.
    w.ctl<plat::CheckBox>("SelectIt", 1)->setValue(1);
    w.ctl<plat::CommandButton>("Ok_u")->click();
    EXPECT_FALSE(w.ctl("UPic")->asWidget()->isVisible());
    // The start day itself still counts as running. The break takes 11 to 31 March, 21 days, and
    // leaves 31 - 21 = 10. In April it takes 5 of 30 days and leaves 25.
    EXPECT_EQ(box(w, 1, 3), QStringLiteral("10"));
    EXPECT_EQ(box(w, 1, 4), QStringLiteral("25"));
    EXPECT_EQ(box(w, 1, 5), QStringLiteral("31"));
    EXPECT_EQ(box(w, 2, 4), QStringLiteral("25")); // passed on to the rows that follow lighting

    // Nothing is entered again: the second use of the panel relies on the dates and the ticked row
    // kept from the first.
    w.ctl<plat::CommandButton>("iland")->click();
    w.ctl<plat::CommandButton>("Ok_u")->click();
    EXPECT_EQ(box(w, 1, 3), QStringLiteral("21"));
    EXPECT_EQ(box(w, 1, 4), QStringLiteral("5"));
    // An operating period also clears the months outside it, whereas the break left May at its
    // full 31 days. The row's total is therefore 21 + 5 = 26.
    EXPECT_EQ(box(w, 1, 5), QStringLiteral("0"));
    EXPECT_EQ(box(w, 1, 0), QStringLiteral("26"));
}

TEST_F(MonthCutOffsTest, PrintHandsTheBoxesToTheProgramsPrint) {
    MonthCutOffs &w = open();
    w.ctl<plat::CommandButton>("Print")->click();
    EXPECT_EQ(printedKind, 1);
    // One list for each of the seven rows. The size is asserted first, because the next check
    // indexes into the outer list.
    ASSERT_EQ(printedValues.size(), 7u);
    EXPECT_EQ(printedValues[0][0], "100");
}

// The twelve Value boxes are numbered table by table: 0 to 3 lowest, 4 to 7 highest, 8 to 11
// cooling. Within each four the order is (1, 1), (1, 2), (2, 1), (2, 2), so box 6 is
// Lv_MaxTillatenTemp(2, 1).
class KlomatTest : public DialogTest {
protected:
    plat::FormSlot<qel::KlomatTemperaturer> slot;
    void TearDown() override { slot.unload(); }
    // Fills all four combinations of the three tables with one value each. Passing 999 means that
    // the limit does not exist, and the dialog then hides its boxes.
    void setAll(float low, float high, float cool) {
        for (int d = 1; d <= 2; ++d)
            for (int p = 1; p <= 2; ++p) {
                host->Lv_MinTillatenTemp(d, p) = low;
                host->Lv_MaxTillatenTemp(d, p) = high;
                host->Lv_BörTemp(d, p) = cool;
            }
    }
};

TEST_F(KlomatTest, ShowsTheLimitsThatExistAndRenewsTheChangeStampOnOk) {
    setAll(20, 26, 999);
    // This belongs to the second day type, whose boxes are hidden while airSplit is off. The odd
    // value lets the test see whether OK disturbs a box the user cannot see.
    host->Lv_MinTillatenTemp(2, 2) = 16.5f;
    auto &w = slot.load(qel::KlomatTemperaturer::Context{*host, qel::programServices()});
    w.show();
    EXPECT_EQ(w.ctl<plat::TextBox>("Value", 0)->text(), QStringLiteral("20"));
    EXPECT_TRUE(w.ctl("Label1", 1)->asWidget()->isVisible());
    EXPECT_FALSE(w.ctl("Label1", 2)->asWidget()->isVisible()); // no cooling
    EXPECT_FALSE(w.ctl("Value", 8)->asWidget()->isVisible());
    EXPECT_FALSE(w.ctl("Value", 2)->asWidget()->isVisible()); // weekdays and holidays not split
    EXPECT_FALSE(w.ctl("Label6")->asWidget()->isVisible());

    // One value is typed with a decimal comma and one with a point. Both must be read as decimals.
    w.ctl<plat::TextBox>("Value", 1)->setText(QStringLiteral("20,5"));
    w.ctl<plat::TextBox>("Value", 4)->setText(QStringLiteral("25.5"));
    w.ctl<plat::CommandButton>("ok")->click();
    EXPECT_EQ(host->Lv_MinTillatenTemp(1, 2), 20.5f);
    EXPECT_EQ(host->Lv_MaxTillatenTemp(1, 1), 25.5f);
    EXPECT_EQ(host->Lv_MinTillatenTemp(2, 2), 16.5f); // hidden, written back unchanged
    EXPECT_EQ(host->Lv_BörTemp(1, 1), 999);
    EXPECT_EQ(host->stamps, 1);
    EXPECT_EQ(host->runs, (std::vector<std::string>{"KlomatTemp", "KlomatTemp"}));
}

// A lowest temperature above the highest: a message naming both boxes, and nothing stored or run.
TEST_F(KlomatTest, ALowestAboveTheHighestIsRefusedNamingBothBoxes) {
    setAll(20, 25, 999);
    prompt.okBoxesAnswerThemselves();
    auto &w = slot.load(qel::KlomatTemperaturer::Context{*host, qel::programServices()});
    w.show();
    w.ctl<plat::TextBox>("Value", 1)->setText(QStringLiteral("30"));
    // The count is taken just before the click, so that the single message expected below is the
    // one OK gives.
    const size_t asked = prompt.asked().size();
    w.ctl<plat::CommandButton>("ok")->click();
    ASSERT_EQ(prompt.asked().size(), asked + 1);
    const std::string message = prompt.asked().back().text;
    // Box 1 is Lv_MinTillatenTemp(1, 2), so its 30 is compared with Lv_MaxTillatenTemp(1, 2),
    // which is 25. The message must give each caption followed by its value in brackets.
    EXPECT_NE(message.find(w.ctl("Label1", 0)->Caption().toStdString() + " (30)"), std::string::npos)
        << message;
    EXPECT_NE(message.find(w.ctl("Label1", 1)->Caption().toStdString() + " (25)"), std::string::npos)
        << message;
    EXPECT_EQ(host->Lv_MinTillatenTemp(1, 2), 20);
    EXPECT_EQ(host->stamps, 0);
    EXPECT_TRUE(host->runs.empty());
    // The refusal leaves the dialog open, so the value can be corrected and OK pressed again, as
    // the test does next.
    EXPECT_TRUE(w.isVisible());
    // Equal limits are a band of one temperature.
    w.ctl<plat::TextBox>("Value", 1)->setText(QStringLiteral("25"));
    w.ctl<plat::CommandButton>("ok")->click();
    EXPECT_EQ(host->Lv_MinTillatenTemp(1, 2), 25);
}

// Each of the twelve boxes takes what the run takes for its field and no more: a lowest allowed
// temperature of -1 °C used to close the dialog and leave every later run refused.
TEST_F(KlomatTest, EachBoxTakesWhatTheRunTakesForItsField) {
    // No table holds 999 and the day types are split, so all twelve boxes are in use.
    setAll(20, 26, 24);
    host->airSplit = true;
    auto &w = slot.load(qel::KlomatTemperaturer::Context{*host, qel::programServices()});
    w.show();
    const char *names[] = {"Lv_MinTillatenTemp", "Lv_MaxTillatenTemp", "Lv_BörTemp"};
    for (int i = 0; i <= 11; ++i) {
        // Turns the box number into the table's indices. For i = 6, i / 4 = 1 picks the highest
        // temperatures, 6 % 4 = 2 gives day type 2 and 6 % 2 = 0 gives day part 1.
        const int dayType = i % 4 < 2 ? 1 : 2;
        const int dayPart = i % 2 == 0 ? 1 : 2;
        // Must match the label from InputsOutOfRange to the letter, including the space after the
        // comma. With another spelling no problem would be found and refused would stay false.
        const std::string field =
            std::string(names[i / 4]) + "(" + std::to_string(dayType) + ", " + std::to_string(dayPart) + ")";
        auto *box = w.ctl<plat::TextBox>("Value", i);
        const QString was = box->text();
        // No limits are written down here. The run's own check supplies the expected answer, so
        // the box and the run must agree even if a range is changed later.
        for (const int v : {-1, 0, 20, 50, 51, 100, 101}) {
            // The run's own check on a project holding the value in that field.
            qel::Project p;
            float &held = i / 4 == 0   ? p.Lv_MinTillatenTemp(dayType, dayPart)
                          : i / 4 == 1 ? p.Lv_MaxTillatenTemp(dayType, dayPart)
                                       : p.Lv_BörTemp(dayType, dayPart);
            held = static_cast<float>(v);
            bool refused = false;
            // Problems with other fields of the fresh project are ignored. Just the label of the
            // field under test counts.
            for (const qel::InputValueProblem &problem : qel::InputsOutOfRange({p}))
                refused = refused || problem.label == field;
            box->setText(QString::number(v));
            EXPECT_EQ(qel::NumericBoxes::isMarked(box), refused) << field << " = " << v;
        }
        // Restores the loaded value, so the last value tried is not left behind while the next box
        // is tested.
        box->setText(was);
    }
}

TEST_F(KlomatTest, HolidayColumnsWhenSplitAndCancelWritesNothing) {
    setAll(21, 999, 24);
    host->airSplit = true;
    // One existing limit, in box 6, is enough to bring back the caption of the highest
    // temperatures. Box 4 stays hidden, because its own value is still 999.
    host->Lv_MaxTillatenTemp(2, 1) = 27;
    auto &w = slot.load(qel::KlomatTemperaturer::Context{*host, qel::programServices()});
    w.show();
    EXPECT_TRUE(w.ctl("Label7")->asWidget()->isVisible());
    EXPECT_TRUE(w.ctl("Label1", 1)->asWidget()->isVisible());
    EXPECT_FALSE(w.ctl("Value", 4)->asWidget()->isVisible());
    EXPECT_TRUE(w.ctl("Value", 6)->asWidget()->isVisible());
    w.ctl<plat::TextBox>("Value", 0)->setText(QStringLiteral("5"));
    w.ctl<plat::CommandButton>("Cancel")->click();
    EXPECT_EQ(host->Lv_MinTillatenTemp(1, 1), 21);
    EXPECT_EQ(host->stamps, 0);
    EXPECT_TRUE(host->runs.empty());
}

// The dialogs edit the loads side they were opened on; the installed one (the open project's) stays as it
// was.
TEST_F(DialogTest, DialogsEditTheLoadsSideTheyWereGiven) {
    qel::LoadsTables other;
    {
        plat::FormSlot<MonthCutOffs> months;
        months.load(other, MonthCutOffs::Context{text,
                                                 [](int, const auto &) {
                                                     ADD_FAILURE() << "nothing is printed here";
                                                     return QString();
                                                 },
                                                 qel::programServices()});
        // Read before unload(), since the first opening writes this to the tables at once.
        EXPECT_EQ(other.MonthRunMode(2), 1) << "the first opening's full operation";
        months.unload();
    }
    {
        plat::FormSlot<qel::KlomatTemperaturer> limits;
        // The lowest temperature entered below, 19, must not be above the highest of the same
        // pair, or OK would refuse it. The limit is therefore set to 26 first.
        other.Lv_MaxTillatenTemp(1, 1) = 26;
        auto &w = limits.load(qel::KlomatTemperaturer::Context{other, qel::programServices()});
        w.ctl<plat::TextBox>("Value", 0)->setText(QStringLiteral("19"));
        w.ctl<plat::CommandButton>("ok")->click();
        EXPECT_EQ(other.Lv_MinTillatenTemp(1, 1), 19);
        EXPECT_EQ(other.stamps, 1);
        EXPECT_EQ(other.runs.size(), 2u);
    }
    // SetUp() installed host in the loads globals. A dialog that reached for the installed tables
    // instead of the ones it was given would leave its traces here.
    EXPECT_EQ(host->MonthRunMode(2), 0);
    EXPECT_EQ(host->Lv_MinTillatenTemp(1, 1), 0);
    EXPECT_EQ(host->stamps, 0);
    EXPECT_TRUE(host->runs.empty());
}

// mainEnabled and afterRuns record the two callbacks through which the window acts on the rest of
// the program: locking the main window while it is open, and the work that follows a calculation.
class PerListTest : public DialogTest {
protected:
    plat::FormSlot<qel::PerList> slot;
    bool mainEnabled = true;
    int afterRuns = 0;
    void TearDown() override { slot.unload(); }

    // Makes n activities whose heat is the text of 100 + i, so row 3 gives 103 and a result tells
    // which row was taken. The closing "end" row is added even for n = 0 and is not shown in the
    // lists.
    void activities(int n) {
        host->activities.clear();
        for (int i = 0; i < n; ++i)
            host->activities.push_back({"Activity " + std::to_string(i), std::to_string(100 + i)});
        host->activities.push_back({"end", ""});
    }
    // Loads the window and then calls its own open(), which fills the lists and locks the main
    // window. The result of open() is dropped here, so a test that needs it calls open() itself.
    qel::PerList &open() {
        const qel::PerList::Context c{.strings = text,
                                      .activate = [](plat::Form &) {},
                                      .setMainWindowEnabled = [this](bool on) { mainEnabled = on; },
                                      .afterRun = [this] { ++afterRuns; },
                                      .services = qel::programServices()};
        qel::PerList &w = slot.load(*host, c);
        w.open();
        return w;
    }
    // List 0 holds the activities and list 1 their heat values.
    static plat::ListBox *list(qel::PerList &w, int i) { return w.ctl<plat::ListBox>("List", i); }
};

TEST_F(PerListTest, ScrollBarByTheNumberOfRows) {
    struct Case {
        int rows, shown, max;
        bool scroll;
    };
    // Seven rows fit without a scroll bar. Beyond that, eight rows are shown at the top and the
    // bar's maximum is the number of rows less 7: 8 gives 1 and 9 gives 2.
    for (const Case &c : {Case{7, 7, 7, false}, Case{8, 8, 1, true}, Case{9, 8, 2, true}}) {
        activities(c.rows);
        qel::PerList &w = open();
        EXPECT_EQ(list(w, 0)->ListCount(), c.shown) << c.rows;
        auto *scroll = w.ctl<qel::VScrollBar>("Scroll");
        EXPECT_EQ(scroll->Max(), c.max) << c.rows;
        EXPECT_EQ(scroll->isVisible(), c.scroll) << c.rows;
        if (c.rows == 8) {
            scroll->setValue(1);
            // Scrolled to the end, the list starts at row 1 and has 8 - 1 = 7 rows left to show.
            EXPECT_EQ(list(w, 0)->ListCount(), 7);
            EXPECT_EQ(list(w, 0)->List(0), QStringLiteral("Activity 1"));
        }
        slot.unload();
        // Lets waiting events run before the next case loads a new form into the same slot.
        QCoreApplication::processEvents();
    }
}

TEST_F(PerListTest, ChoosingARowSetsTheHeatAndRecalculatesOnce) {
    activities(3);
    host->activities[1].heat = "80";
    qel::PerList &w = open();
    EXPECT_FALSE(mainEnabled);
    // OK stays disabled until a row with a value has been chosen.
    EXPECT_FALSE(w.ctl("OK_knapp", 0)->asWidget()->isEnabled());
    list(w, 0)->setListIndex(1);
    EXPECT_EQ(list(w, 1)->ListIndex(), 1); // activity and value side by side
    w.ctl<plat::CommandButton>("OK_knapp", 0)->click();
    EXPECT_EQ(host->PersonHeat(), 80);
    EXPECT_EQ(host->stamps, 1);
    // Unlike the two other dialogs, this one asks for a single calculation, and afterRun is called
    // once to match.
    EXPECT_EQ(host->runs, (std::vector<std::string>{"Personbelastningslista"}));
    EXPECT_EQ(afterRuns, 1);
    EXPECT_TRUE(mainEnabled);
}

TEST_F(PerListTest, ScrollingLosesTheChoiceAndZeroIsRefused) {
    activities(10);
    host->activities[2].heat = "72,5";
    qel::PerList &w = open();
    // Chosen through the value list this time. The scrolling that follows fills the lists anew,
    // and the choice does not survive it.
    list(w, 1)->setListIndex(2);
    w.ctl<qel::VScrollBar>("Scroll")->setValue(1);
    w.ctl<plat::CommandButton>("OK_knapp", 0)->setEnabled(true); // even if it could be pressed
    // The answer is queued before the click, because the message is asked for while click() is
    // still running.
    prompt.answer(qel::MsgResult::OK);
    w.ctl<plat::CommandButton>("OK_knapp", 0)->click();
    EXPECT_EQ(prompt.asked().back().text, "Kan inte lägga in värdet 0");
    EXPECT_EQ(host->PersonHeat(), 80);
    EXPECT_TRUE(host->runs.empty());

    // The lists now start at table row 1, so list index 1 is table row 1 + 1 = 2, whose heat is
    // "72,5".
    list(w, 0)->setListIndex(1); // row 2 of the table, a decimal comma
    w.ctl<plat::CommandButton>("OK_knapp", 0)->click();
    EXPECT_EQ(host->PersonHeat(), 72.5f);
}

// The library's lines without a value head the activities below them: shown in bold, never chosen, and
// nothing is chosen when the window opens.
TEST_F(PerListTest, HeadingRowsAreShownAsHeadingsAndCannotBeChosen) {
    activities(4);
    host->activities[0] = {"Seated", ""};
    host->activities[2] = {"Office and shop work", ""};
    qel::PerList &w = open();
    // Both lists are checked, since a heading must look and behave the same on the activity side
    // and the value side.
    for (int i : {0, 1}) {
        ASSERT_EQ(list(w, i)->ListCount(), 4);
        EXPECT_EQ(list(w, i)->currentRow(), -1) << "nothing is chosen at the start";
        for (int row = 0; row < 4; ++row) {
            const bool heading = row == 0 || row == 2;
            const QListWidgetItem *item = list(w, i)->item(row);
            EXPECT_EQ(bool(item->flags() & Qt::ItemIsSelectable), !heading) << i << " " << row;
            EXPECT_EQ(item->font().bold(), heading) << i << " " << row;
        }
    }
    // Chosen by the program's own click on a heading, the row gives nothing to take.
    list(w, 0)->setListIndex(2);
    // setListIndex() can reach a row that a user cannot select, so the window itself must also see
    // that the row has no value and keep OK disabled.
    EXPECT_FALSE(w.ctl("OK_knapp", 0)->asWidget()->isEnabled());
    list(w, 0)->setListIndex(3);
    EXPECT_TRUE(w.ctl("OK_knapp", 0)->asWidget()->isEnabled());
    w.ctl<plat::CommandButton>("OK_knapp", 0)->click();
    EXPECT_EQ(host->PersonHeat(), 103);
    EXPECT_TRUE(prompt.asked().empty());
}

// The table holds just the "end" row. open() must return false without leaving the main window
// locked, as there would be no window left to unlock it.
TEST_F(PerListTest, AnEmptyTableClosesAtOnce) {
    activities(0);
    const qel::PerList::Context c{.strings = text,
                                  .activate = [](plat::Form &) {},
                                  .setMainWindowEnabled = [this](bool on) { mainEnabled = on; },
                                  .afterRun = [this] { ++afterRuns; },
                                  .services = qel::programServices()};
    EXPECT_FALSE(slot.load(*host, c).open());
    EXPECT_TRUE(mainEnabled);
}

} // namespace

namespace {

// The month limits and the person list show their whole captions in both languages, with the texts the
// program gives them.
TEST_F(DialogTest, MonthLimitsAndPersonListShowTheirWholeCaptionsInBothLanguages) {
    for (const char *file : {"English.cod", "Svenska.cod"}) {
        ASSERT_TRUE(qeltest::useShippedLanguage(file));
        {
            plat::FormSlot<MonthCutOffs> slot;
            // The text lookup asks for the current language at each call, so it follows the
            // language chosen at the top of the loop.
            MonthCutOffs &w = slot.load(
                *host, MonthCutOffs::Context{[](int n) { return qel::popt().Language().Strings(n); },
                                             [](int, const auto &) {
                                                 ADD_FAILURE() << "nothing is printed here";
                                                 return QString();
                                             },
                                             qel::programServices()});
            w.show();
            // Showing a window leaves layout work in the event queue. It has to be done before the
            // captions are measured against their controls.
            QCoreApplication::processEvents();
            // Comparing with an empty list, rather than testing for emptiness, makes a failure
            // print the captions concerned.
            EXPECT_EQ(qeltest::captionsCut(w), std::vector<std::string>{}) << file;
            EXPECT_EQ(qeltest::textNumbersShown(w), std::vector<std::string>{}) << file;
            slot.unload();
        }
        {
            host->activities = {{"Kontor", "100"}, {"end", ""}};
            plat::FormSlot<qel::PerList> slot;
            // Here activate translates the form's texts, where PerListTest passes a function that
            // does nothing. Without it the captions measured would not be those of the language
            // under test.
            const qel::PerList::Context c{
                .strings = [](int n) { return qel::popt().Language().Strings(n); },
                .activate = [](plat::Form &f) { qel::TranslateFormTexts(f, qel::popt().Language()); },
                .setMainWindowEnabled = [](bool) {},
                .afterRun = [] {},
                .services = qel::programServices()};
            qel::PerList &w = slot.load(*host, c);
            w.open();
            QCoreApplication::processEvents();
            EXPECT_EQ(qeltest::captionsCut(w), std::vector<std::string>{}) << file;
            EXPECT_EQ(qeltest::textNumbersShown(w), std::vector<std::string>{}) << file;
            slot.unload();
        }
    }
}

} // namespace
