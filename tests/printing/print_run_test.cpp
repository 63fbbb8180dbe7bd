// The print selection, its page count, the standard print, the print list and the print run, over page
// printers that log what they print.
#include "print_fakes.h"
#include "print_run_fakes.h"
#include "printing/print_list.h"
#include "printing/print_run.h"
#include "printing/print_selection.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using printtest::FakePrintPages;
using printtest::FakeRunProgress;
using printtest::PrintBench;
using qel::PrintFigures;
using qel::PrintSelection;

// The canvas's texts with the page and document ends between them: "|" a new page, "#" the end of a
// document.
std::string sequenceOf(const qel::RecordingCanvas &canvas) {
    std::string out;
    for (const auto &c : canvas.calls()) {
        // A space goes only between two texts of the same page, so "a b|c" is two texts, a new
        // page and one text. Other canvas calls, such as line or cls, leave no trace in the
        // result.
        if (c.op == "text")
            out += (out.empty() || out.back() == '|' || out.back() == '#' ? "" : " ") + c.text;
        else if (c.op == "newpage")
            out += "|";
        else if (c.op == "enddoc")
            out += "#";
    }
    return out;
}

// Ticks boxes on top of a newly created selection, so Auto boxes, run lists and sort choices keep
// their created values. Sections and diagrams have separate numbering: 0 in the first list is not
// the same box as 0 in the second.
PrintSelection selectionWith(std::initializer_list<int> sections, std::initializer_list<int> diagrams = {}) {
    PrintSelection s = PrintSelection::Created();
    for (int i : sections)
        s.section[i] = 1;
    for (int i : diagrams)
        s.diagram[i] = 1;
    return s;
}

// ---- page count ----

struct CountCase {
    const char *what;
    int box;
    bool autoBox;
    // Changes only the figures or rows the case is about; the rest keeps its default.
    std::function<void(PrintFigures &, PrintSelection &)> setup;
    // The count once the box is ticked; before that each case must give 0.
    int pages;
};

// Each row is counted in three ways that must agree: the section alone, the total of the
// selection, and the sum over the planned steps. A change to a page rule in only one of them shows
// up here, which matters because the progress display gets its total from the count while the
// pages come from the plan.
TEST(PrintPageCount, EachSectionCountsThePagesItPrintsUnderItsAutoRule) {
    const auto none = [](PrintFigures &, PrintSelection &) {};
    const std::vector<CountCase> cases = {
        {"construction", 0, false, none, 1},
        {"internal gains, 3 room types on one page of four", 1, false,
         [](PrintFigures &f, PrintSelection &) { f.Ll_Max_rumstyper = 3; }, 1},
        {"internal gains, 5 room types", 1, false,
         [](PrintFigures &f, PrintSelection &) { f.Ll_Max_rumstyper = 5; }, 2},
        {"internal gains holiday, 9 room types", 19, false,
         [](PrintFigures &f, PrintSelection &) { f.Ll_Max_rumstyper = 9; }, 3},
        {"air system weekday", 2, false, none, 1},
        {"air system holiday, no split", 18, false, none, 0},
        {"air system holiday, split", 18, false,
         [](PrintFigures &f, PrintSelection &) { f.HolidaySplit = true; }, 1},
        {"extra electricity, Auto, no users", 3, true, none, 0},
        {"extra electricity, no Auto, no users", 3, false, none, 1},
        {"extra electricity, Auto, 60 users on one page", 3, true,
         [](PrintFigures &f, PrintSelection &) { f.Qe_Antal_ExtraEl = 60; }, 1},
        {"extra electricity, Auto, 61 users", 3, true,
         [](PrintFigures &f, PrintSelection &) { f.Qe_Antal_ExtraEl = 61; }, 2},
        {"extra electricity, Auto, only the dialog's list has lines", 3, true,
         [](PrintFigures &f, PrintSelection &) { f.ExtraElLines = 100; }, 0},
        {"hidden extra electricity box", 5, false,
         [](PrintFigures &f, PrintSelection &) { f.Qe_Antal_ExtraEl = 61; }, 0},
        {"schedules, Auto, none", 7, true, none, 0},
        {"schedules, Auto, three pages", 7, true,
         [](PrintFigures &f, PrintSelection &) {
             // Under Auto the schedules print only when there is something in the section, so the
             // size is set along with the page count.
             f.ScheduleSectionSize = 12;
             f.SchedulePageCount = 3;
         },
         3},
        {"schedules, no Auto, none", 7, false,
         [](PrintFigures &f, PrintSelection &) { f.SchedulePageCount = 0; }, 1},
        {"design power, Auto, computed", 8, true, none, 0},
        {"design power, Auto, entered by hand", 8, true,
         [](PrintFigures &f, PrintSelection &) { f.DimEffektManual = 1; }, 1},
        {"design power, no Auto, computed", 8, false, none, 1},
        {"heat-generation results", 9, false, none, 1},
        {"heat-generation input, three units", 10, false,
         [](PrintFigures &f, PrintSelection &) { f.NrOfUnits = 3; }, 3},
        {"heat-generation input, no units", 10, false, none, 0},
        {"simple graphic input: its frame page", 11, true, none, 1},
        {"graphic input, Auto, empty", 12, true, none, 0},
        {"graphic input, no Auto, empty: nothing is listed", 12, false, none, 0},
        {"graphic input, Auto, two pages", 12, true,
         [](PrintFigures &f, PrintSelection &) { f.ArchPageCount = 2; }, 2},
        {"thermal bridges, Auto, none", 14, true, none, 0},
        {"thermal bridges, Auto, five on two pages", 14, true,
         [](PrintFigures &f, PrintSelection &) {
             f.TotalNrBridge = 5;
             f.BridgePageCount = 2;
         },
         2},
        {"thermal bridges, no Auto, none: the summary page", 14, false, none, 1},
        {"complete graphic input prints nothing", 15, false, none, 0},
        {"energy distribution", 16, false, none, 1},
        {"U-values", 17, false, none, 1},
        {"ventilation losses, split, differing", 20, false,
         [](PrintFigures &f, PrintSelection &) {
             // Two loss pages need both the split and differing losses; the next two cases set one
             // of them each and get a single page.
             f.HolidaySplit = true;
             f.CavLossEqual = false;
         },
         2},
        {"ventilation losses, split, alike", 20, false,
         [](PrintFigures &f, PrintSelection &) { f.HolidaySplit = true; }, 1},
        {"ventilation losses, no split, differing", 20, false,
         [](PrintFigures &f, PrintSelection &) { f.CavLossEqual = false; }, 1},
        {"building horizon, Auto, not edited", 21, true, none, 0},
        {"building horizon, Auto, edited", 21, true,
         [](PrintFigures &f, PrintSelection &) { f.ShadingWindowEdited = true; }, 1},
        {"building horizon, no Auto", 21, false, none, 1},
        {"collector horizon, Auto, edited, no unit uses it", 22, true,
         [](PrintFigures &f, PrintSelection &) { f.ShadingCollectorEdited = true; }, 0},
        {"collector horizon, Auto, a unit uses it, not edited", 22, true,
         [](PrintFigures &f, PrintSelection &) { f.UnitUsesCollectorHorizon = true; }, 0},
        {"collector horizon, Auto, edited and used", 22, true,
         [](PrintFigures &f, PrintSelection &) {
             // Auto wants edited data and a unit that uses it. The two cases above set one
             // condition each and count 0.
             f.ShadingCollectorEdited = true;
             f.UnitUsesCollectorHorizon = true;
         },
         1},
        {"collector horizon, no Auto", 22, false, none, 1},
        {"result row 0, run list hidden: the current run", 4, false, none, 1},
        {"result row 0, all of three stored runs", 4, false,
         [](PrintFigures &f, PrintSelection &s) {
             // In a visible run list, index 0 stands for all stored runs, so three stored runs
             // make three pages.
             f.StaplesPropNrOfCol = 3;
             s.rows[0].runs = {true, 0};
         },
         3},
        {"result row 1, stored run 2", 6, false,
         [](PrintFigures &f, PrintSelection &s) {
             // An index above 0 picks one run, so the three stored runs no longer matter and one
             // page is left.
             f.StaplesPropNrOfCol = 3;
             s.rows[1].runs = {true, 2};
         },
         1},
        {"result row 2, all of one stored run", 13, false,
         [](PrintFigures &f, PrintSelection &s) {
             f.StaplesPropNrOfCol = 1;
             s.rows[2].runs = {true, 0};
         },
         1},
    };
    for (const CountCase &c : cases) {
        SCOPED_TRACE(c.what);
        PrintSelection s = PrintSelection::Created();
        PrintFigures f;
        c.setup(f, s);
        // Written for every case and after the setup, because a created selection already has some
        // Auto boxes ticked.
        s.autoBox[c.box] = c.autoBox ? 1 : 0;
        // Checked before the tick: figures alone, such as three heat-generation units, must not
        // add pages.
        EXPECT_EQ(qel::SectionPageCount(s, f, c.box), 0) << "not ticked";
        s.section[c.box] = 1;
        EXPECT_EQ(qel::SectionPageCount(s, f, c.box), c.pages);
        EXPECT_EQ(qel::Totalpage(s, f), c.pages);
        // The run prints as many pages as it counts.
        std::int32_t planned = 0;
        // Adds up the pages of the steps instead of counting the steps, since each step carries
        // its own number of pages.
        for (const qel::PrintStep &st : qel::PlanPrintRun(s, f))
            planned += st.pages;
        EXPECT_EQ(planned, c.pages);
    }
}

TEST(PrintPageCount, DiagramBoxesCountWhenTickedAndGreyedSectionsCountAsSet) {
    PrintSelection s = selectionWith({}, {0, 2, 12, 20});
    PrintFigures f;
    // A diagram box counts only at the value 1, so this one adds nothing to the four ticked above.
    // A section box behaves differently: the value 2 set on section 0 below does count.
    s.diagram[5] = 2; // not a tick
    EXPECT_EQ(qel::Totalpage(s, f), 4);
    s.section[0] = 2; // greyed
    s.section[3] = 1;
    s.autoBox[3] = 1;
    // 61 users are one more than a page of 60 holds, so this section gives 2 pages although its
    // Auto box is ticked.
    f.Qe_Antal_ExtraEl = 61;
    s.section[10] = 1;
    f.NrOfUnits = 2;
    s.section[20] = 1;
    f.HolidaySplit = true;
    f.CavLossEqual = false;
    // 4 diagrams + construction 1 + extra electricity 2 + two units 2 + two loss pages 2
    EXPECT_EQ(qel::Totalpage(s, f), 11);
    // The figures still hold units, users and loss pages, yet with no box ticked the total is 0.
    EXPECT_EQ(qel::Totalpage(PrintSelection::Created(), f), 0);
}

TEST(PrintPageCount, ResultPagesOfARowFollowItsRunList) {
    struct Case {
        qel::RunListChoice runs;
        std::int16_t stored;
        int pages;
    };
    // Only a visible list with index 0 follows the number of stored runs: 3 stored give 3 pages, 1
    // gives 1. A hidden list gives one page whatever its index is, as {false, 2} with 4 stored
    // runs shows.
    for (const Case &c : {Case{{false, 0}, 3, 1}, Case{{true, 0}, 3, 3}, Case{{true, 2}, 3, 1},
                          Case{{true, 0}, 1, 1}, Case{{false, 2}, 4, 1}}) {
        PrintSelection s = PrintSelection::Created();
        s.rows[1].runs = c.runs;
        EXPECT_EQ(qel::Resantal(s, 1, c.stored), c.pages) << c.runs.visible << " " << c.runs.index;
    }
}

// ---- the selection and the standard print ----

TEST(PrintSelectionState, SelectAllTicksTheShownInputSectionsOnlyAndClearAllClearsThemAll) {
    PrintSelection s = PrintSelection::Created();
    // Set beforehand to show that neither selecting nor clearing all input sections touches the
    // result and diagram boxes.
    s.section[4] = 1; // result tab
    s.diagram[3] = 1;
    qel::SelectAllSections(s);
    int ticked = 0;
    // Of the 18 input sections 5 are hidden, which leaves 13; section 4, ticked above, makes 14.
    for (int i = 0; i < qel::kPrintSectionCount; ++i)
        ticked += s.section[i] != 0;
    // thirteen shown input sections (not 5, 11, 15, 18, 19) and the result row
    EXPECT_EQ(ticked, 14);
    for (int hidden : {5, 11, 15, 18, 19})
        EXPECT_EQ(s.section[hidden], 0) << hidden;
    // Visibility is looked at when the boxes are ticked, so showing these two and selecting again
    // is enough to include them.
    s.sectionShown[18] = s.sectionShown[19] = true; // both splits
    qel::SelectAllSections(s);
    EXPECT_EQ(s.section[18], 1);
    EXPECT_EQ(s.section[19], 1);
    // Ticked by hand while hidden: clearing goes by the list of input sections and not by what is
    // shown, so no hidden tick stays behind to be counted.
    s.section[5] = 1;
    qel::ClearAllSections(s);
    for (int i : {0, 1, 2, 3, 5, 7, 8, 10, 11, 12, 14, 15, 17, 18, 19, 20, 21, 22})
        EXPECT_EQ(s.section[i], 0) << i;
    EXPECT_EQ(s.section[4], 1);
    EXPECT_EQ(s.diagram[3], 1);
}

// A page holds four room types or 60 users. Up to one page the caption is the plain text; beyond
// that it is put together with the number of pages in the middle, so 5 room types give "T2758",
// "2" and "T2759" in a row. The day's name is added only when the holidays are split.
TEST(PrintSelectionState, SectionCaptionsNameThePagesOfTheInternalGainsAndTheExtraElectricity) {
    struct Case {
        float roomTypes;
        bool split;
        std::int16_t users;
        std::int16_t Intern_ant, Extra_ant;
        std::string weekday, holiday, extra;
    };
    // The two day names come in capitals while the captions expect small letters. "HÖGTIDSDAG" has
    // a letter outside ASCII, so a conversion that handles only A to Z would not give
    // "högtidsdag".
    const auto text = [](int n) {
        if (n == 7563)
            return std::string("VARDAG");
        if (n == 7564)
            return std::string("HÖGTIDSDAG");
        return "T" + std::to_string(n);
    };
    const std::vector<Case> cases = {
        {3, false, 0, 1, 1, "T823", "", "T817"},
        {4, true, 60, 1, 1, "T823 vardag", "T823 högtidsdag", "T817"},
        {5, true, 61, 2, 2, "T27582T2759 vardag", "T27582T2759 högtidsdag", "T27602T2759"},
        {9, false, 121, 3, 3, "T27583T2759", "", "T27603T2759"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.roomTypes);
        const qel::SectionCaptions k = qel::SectionCaptionsOf(text, c.roomTypes, c.split, c.users);
        EXPECT_EQ(k.Intern_ant, c.Intern_ant);
        EXPECT_EQ(k.Extra_ant, c.Extra_ant);
        EXPECT_EQ(k.internalWeekday, c.weekday);
        // Without a split the holiday caption is both hidden and empty.
        EXPECT_EQ(k.internalHolidayShown, c.split);
        EXPECT_EQ(k.internalHoliday, c.holiday);
        EXPECT_EQ(k.extraElectricity, c.extra);
    }
}

// Takes the selection through every stage: into lists, into the settings, to the file, into other
// settings and back into a selection. The run indices 12, 11 and 10 have two digits, so storing an
// index as a single character would lose them.
TEST(StandardPrint, RoundTripsThroughTheSettingsFileWithListIndicesOfTenAndMore) {
    qeltest::TempDir dir;
    PrintBench bench;
    PrintSelection s = selectionWith({0, 13, 17, 22}, {0, 13, 14, 25});
    // The greyed value 2 must come back as 2 and not as a plain tick.
    s.section[16] = 2;
    // One Auto box is cleared and another ticked, so that restoring has to carry both values.
    s.autoBox[21] = 0;
    s.autoBox[16] = 1;
    s.rows[0].runs = {true, 12};
    s.rows[1] = {5, 7, {true, 11}};
    s.rows[2] = {3, 6, {true, 10}};

    // Starts from the lists already in the settings; the selection is written into them and they
    // are put back before the file is saved.
    qel::StandardPrintLists lists = qel::StandardPrintListsOf(bench.popt);
    qel::StoreStandardPrint(s, lists);
    qel::SetStandardPrintLists(bench.popt, lists);
    ASSERT_TRUE(bench.popt.SaveIniFile(dir.path().string()));

    // A second settings object reads the file, so the comparison cannot succeed on values still in
    // memory.
    qel::ProgramSettings fresh(qel::settingsContextOf(qel::state()));
    ASSERT_EQ(fresh.Load_ProgramImage_ADM((dir / "QEL.INI").string()), 1);
    PrintSelection back = PrintSelection::Created();
    for (auto &row : back.rows)
        row.runs.visible = true;
    // The run list is given 16 entries, which makes 12 a valid index. With 12 entries or fewer it
    // would fall back to 0.
    qel::RestoreStandardPrint(back, qel::StandardPrintListsOf(fresh), {1 + 15});
    EXPECT_EQ(back.section, s.section);
    EXPECT_EQ(back.autoBox, s.autoBox);
    EXPECT_EQ(back.diagram, s.diagram);
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(back.rows[r].runs.index, s.rows[r].runs.index);
        // Row 0 has no sort choices to compare here; its pages take their sorting from the
        // figures, as the print list cases show.
        if (r > 0) {
            EXPECT_EQ(back.rows[r].powerSort, s.rows[r].powerSort);
            EXPECT_EQ(back.rows[r].energySort, s.rows[r].energySort);
        }
    }
}

TEST(StandardPrint, AValueOutsideItsListSelectsTheFirstEntry) {
    qel::StandardPrintLists l;
    // The order is energy sort of rows 1 and 2, power sort of rows 1 and 2, then the run lists of
    // rows 0 to 2. An index equal to the length is already outside: power sort 6 of 6 entries
    // gives 0, while 5 stays. Likewise run index 11 of 11 gives 0, 10 stays, and -3 gives 0.
    l.StdPr3 = {9, 7, 6, 5, 11, 10, -3}; // energy lists hold 8, power lists 6, run lists 11 entries
    // Sections accept 2 as greyed but turn 7 into 0; for Auto and diagram boxes the values 3 and 2
    // set below become 0.
    l.StdPr2[0] = 2;
    l.StdPr2[1] = 7;
    l.StdPr2a[2] = 3;
    l.StdPr1[4] = 2;
    PrintSelection s = PrintSelection::Created();
    qel::RestoreStandardPrint(s, l, {11});
    EXPECT_EQ(s.rows[1].energySort, 0);
    EXPECT_EQ(s.rows[2].energySort, 7);
    EXPECT_EQ(s.rows[1].powerSort, 0);
    EXPECT_EQ(s.rows[2].powerSort, 5);
    EXPECT_EQ(s.rows[0].runs.index, 0);
    EXPECT_EQ(s.rows[1].runs.index, 10);
    EXPECT_EQ(s.rows[2].runs.index, 0);
    EXPECT_EQ(s.section[0], 2); // greyed
    EXPECT_EQ(s.section[1], 0);
    EXPECT_EQ(s.autoBox[2], 0);
    EXPECT_EQ(s.diagram[4], 0);
}

// ---- the print list ----

struct SheetCase {
    int sheet;
    // Used by sheet 29 as the unit number, counted from 1: with two units, 1 prints, while 0 and 3
    // give a message. Sheet 32 only repeats it in its message.
    int subPage;
    std::function<void(FakePrintPages &, PrintSelection &)> setup;
    std::string printed; // texts, "|" a new page, "#" the end of a document
    std::string message; // shown, or empty
};

// The last "|" of each result is the new page that closes the sheet, and it comes even when
// nothing was printed or a message was shown. Some sheets end their own page before that, which
// gives "construction||", while the bar charts do not and give "energybars|".
TEST(PrintList, EachSheetPrintsItsPagesAndEndsWithANewPage) {
    const auto none = [](FakePrintPages &, PrintSelection &) {};
    const std::vector<SheetCase> cases = {
        {16, 0, none, "|", ""},
        {18, 0, none, "|", ""},
        {30, 0, none, "|", ""},
        {32, 4, none, "|", "You have tried to print a sheet width PageNr=32 and ActSubPageNr=4"},
        {-1, 0, none, "|", "You have tried to print a sheet width PageNr=-1 and ActSubPageNr=0"},
        {14, 0, none, "construction||", ""},
        {12, 0, none, "energybars|", ""},
        {13, 0, none, "powerbars|", ""},
        {15, 0, none, "|", ""}, // Auto ticked, no bridges
        {15, 0, [](FakePrintPages &p, PrintSelection &) { p.figs.TotalNrBridge = 2; }, "bridges||", ""},
        {15, 0, [](FakePrintPages &, PrintSelection &s) { s.autoBox[qel::kBoxBridges] = 0; }, "bridges||",
         ""},
        {19, 0, none, "|", ""},
        {25, 0, [](FakePrintPages &p, PrintSelection &) { p.figs.Qe_Antal_ExtraEl = 3; }, "extrael1||", ""},
        {19, 0, [](FakePrintPages &, PrintSelection &s) { s.autoBox[qel::kBoxExtraElectricity] = 0; },
         "extrael1||", ""},
        {20, 0,
         [](FakePrintPages &p, PrintSelection &s) {
             // Row 0 takes its sorting from these figures. All three runs are chosen, so the pages
             // are numbered 1 to 3, each with power sort 4 and energy sort 6.
             p.figs.StaplesPropNrOfCol = 3;
             p.figs.StaplesPropPSort = 4;
             p.figs.StaplesPropESort = 6;
             s.rows[0].runs = {true, 0};
         },
         "results1p4e6m0|results2p4e6m0|results3p4e6m0||", ""},
        {21, 0,
         [](FakePrintPages &, PrintSelection &s) {
             // The run list is hidden, so its index 3 is ignored and run 0 is printed, with the
             // sorting of the row itself.
             s.rows[1] = {2, 5, {false, 3}};
         },
         "results0p2e5m0||", ""},
        {22, 0,
         [](FakePrintPages &, PrintSelection &s) {
             // The same kind of row with a visible list: index 2 is now used and run 2 is printed.
             s.rows[2] = {1, 3, {true, 2}};
         },
         "results2p1e3m0||", ""},
        {23, 0, none, "|", ""},
        {23, 0, [](FakePrintPages &p, PrintSelection &) { p.figs.ScheduleSectionSize = 4; }, "schedulesm1||",
         ""},
        {24, 0, none, "setpoint||", ""},
        {26, 0, none, "frame:t3613||", ""},
        {27, 0, none, "|", ""}, // Auto ticked, nothing listed
        {27, 0, [](FakePrintPages &p, PrintSelection &) { p.figs.ArchPageCount = 2; }, "arch1#arch2#|", ""},
        {28, 0, none, "frame:t3611 heatresults||", ""},
        {29, 1, [](FakePrintPages &p, PrintSelection &) { p.figs.NrOfUnits = 2; }, "frame:t3611#|", ""},
        {29, 0, [](FakePrintPages &p, PrintSelection &) { p.figs.NrOfUnits = 2; }, "|",
         "Cant Print Värmegenerings system nr 0"},
        {29, 3, [](FakePrintPages &p, PrintSelection &) { p.figs.NrOfUnits = 2; }, "|",
         "Cant Print Värmegenerings system nr 3"},
        {31, 0, none, "frame:t3613 distribution||", ""},
    };
    for (const SheetCase &c : cases) {
        SCOPED_TRACE(c.sheet);
        PrintBench bench;
        bench.beginTrueSizePrinterJob();
        // Starting from 0, the m1 in the schedules' text can only come from the printing of that
        // sheet; the result sheets keep m0.
        bench.popt.ResPer_m2 = 0;
        FakePrintPages pages;
        PrintSelection s = PrintSelection::Created();
        c.setup(pages, s);
        int sub = c.subPage;
        qel::PrintSheetByNumber(bench.job, pages, s, c.sheet, sub);
        EXPECT_EQ(sequenceOf(bench.printer), c.printed);
        if (c.message.empty()) {
            EXPECT_TRUE(bench.prompt.messages.empty());
        } else {
            ASSERT_EQ(bench.prompt.messages.size(), 1u);
            EXPECT_EQ(bench.prompt.messages[0].text, c.message);
        }
    }
}

TEST(PrintList, ExtraElectricityListPageCountAtSeventyRows) {
    // Zero rows need no page; otherwise it is the whole number of seventies plus one. So 69 rows
    // give 1, but exactly 70 already give 2, and 140 give 3.
    for (auto [lines, pages] : {std::pair{0, 0}, {1, 1}, {69, 1}, {70, 2}, {139, 2}, {140, 3}})
        EXPECT_EQ(qel::PageCountFor70Rows(lines), pages) << lines;
}

// ---- the diagram sheets ----

TEST(DiagramSheets, ADayAndNightPageDrawsTheDayOnTheLeftHalfAndTheNightOnTheRight) {
    // Holiday boxes are not the weekday boxes moved by a fixed number. Box 4 is the weekday night
    // of kind 1 and box 19 its holiday twin, 15 further on, while box 14 is the twin of box 0,
    // only 14 further on.
    struct Case {
        int box;
        bool holidaySplit;
        int kind;
        // Kinds 0, 1, 2 and 3 go with the types 1, -1, -2 and 0, so one cannot be had from the
        // other by adding a constant.
        std::int16_t DiagramType;
        std::int16_t USERDAY_I;
        std::vector<std::pair<int, float>> passes; // day part, layout
        std::string frame;
    };
    const std::vector<Case> cases = {
        {0, false, 0, 1, 1, {{1, 1.0f}}, "frame:t2766/t2767 t481"},
        {4, false, 1, -1, 1, {{2, 1.0f}}, "frame:t2766/t2768 t480"},
        {2, false, 0, 1, 1, {{1, 2.0f}, {2, 3.0f}}, "frame:t2766/t2767 t2765"},
        {8, true, 2, -2, 1, {{1, 2.0f}, {2, 3.0f}}, "frame:t2769/t2770 t7578 t7583"},
        {25, true, 3, 0, 2, {{1, 2.0f}, {2, 3.0f}}, "frame:t2771/t3336 t7579 t7583"},
        {19, true, 1, -1, 2, {{2, 1.0f}}, "frame:t2766/t2768 t7579 t1153"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        PrintBench bench;
        bench.beginTrueSizePrinterJob();
        FakePrintPages pages;
        // The split also changes the frame's subtitle texts: with it the day type and the part of
        // the day are separate texts, such as "t7578 t7583"; without it one text, such as t2765,
        // is enough.
        pages.figs.HolidaySplit = c.holidaySplit;
        FakeRunProgress progress;
        const PrintSelection s = selectionWith({}, {c.box});
        const qel::PrintRunResult r = qel::PrintSelectedSections(bench.job, pages, s, &progress);
        EXPECT_EQ(r.outcome, qel::PrintRunOutcome::Printed);
        // Stops the test on a wrong number of passes, before the loop below indexes the list.
        ASSERT_EQ(pages.diagrams.size(), c.passes.size());
        for (size_t i = 0; i < c.passes.size(); ++i) {
            EXPECT_EQ(pages.diagrams[i].kind, c.kind);
            EXPECT_EQ(pages.diagrams[i].DiagramType, c.DiagramType);
            EXPECT_EQ(pages.diagrams[i].USERDAY_I, c.USERDAY_I);
            EXPECT_EQ(pages.diagrams[i].dayPart, c.passes[i].first);
            EXPECT_EQ(pages.diagrams[i].PageDiagramLayout, c.passes[i].second);
        }
        // One page: its frame, then the passes, then the end of its section.
        ASSERT_FALSE(pages.log.empty());
        EXPECT_EQ(pages.log[0], c.frame);
        const std::string seq = sequenceOf(bench.printer);
        // The two halves share a page, so no new page may come between the passes.
        EXPECT_EQ(seq.find('|'), std::string::npos);
        EXPECT_EQ(std::count(seq.begin(), seq.end(), '#'), 2) << seq; // the section's end and the run's
        EXPECT_EQ(pages.state.Pv_DayPart, c.passes.back().first);     // as the last page left it
    }
}

TEST(DiagramSheets, ThePrintListAndThePreviewDrawTheSameHalves) {
    PrintBench bench;
    FakePrintPages pages;
    PrintSelection s = PrintSelection::Created();
    int sub = 0;
    qel::PrintSheetByNumber(bench.job, pages, s, 5, sub); // balance temperature, day and night
    // Goes through the same fake pages, so calls 0 and 1 are the printed halves and 2 and 3 the
    // previewed ones. In both pairs the day comes first in layout 2 and the night second in layout
    // 3.
    qel::PreviewSheet(bench.job, pages, s, 5, sub);
    ASSERT_EQ(pages.diagrams.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(pages.diagrams[i].DiagramType, -1);
        EXPECT_EQ(pages.diagrams[i].dayPart, i % 2 == 0 ? 1 : 2);
        EXPECT_EQ(pages.diagrams[i].PageDiagramLayout, i % 2 == 0 ? 2.0f : 3.0f);
    }
}

// ---- the run ----

TEST(PrintRun, PrintsInTheFixedOrderEachSectionEndedAndNoPageLost) {
    // The figures are chosen so that sections print for different reasons: DimEffektManual lets
    // the design power pass its Auto rule, and the split with differing losses gives two loss
    // pages. The schedules and the thermal bridges get no data, so their Auto boxes skip them.
    PrintBench bench;
    FakePrintPages pages;
    pages.figs.Qe_Antal_ExtraEl = 2;
    pages.figs.NrOfUnits = 2;
    pages.figs.StaplesPropNrOfCol = 2;
    pages.figs.HolidaySplit = true;
    pages.figs.CavLossEqual = false;
    pages.figs.ArchPageCount = 2;
    pages.figs.DimEffektManual = 1;
    // Starts at 0 so that the m1 on the page of result row 2 shows the run changing the setting
    // for that section; rows 0 and 1 are printed with m0.
    bench.popt.ResPer_m2 = 0;
    // The boxes are ticked in mixed order, 22 first and 0 last, and diagram 12 before 1, to show
    // that the order of ticking has no influence on the order of printing.
    PrintSelection s = selectionWith(
        {22, 21, 20, 17, 16, 14, 13, 12, 11, 10, 9, 8, 7, 6, 4, 3, 2, 18, 19, 1, 0}, {12, 1, 14});
    // The three rows cover the three kinds of run choice: all stored runs, here 1 and 2; a hidden
    // list, which prints run 0; and the single run 2.
    s.rows[0].runs = {true, 0};
    s.rows[1] = {3, 4, {false, 0}};
    s.rows[2] = {1, 2, {true, 2}};
    // Without Auto the building horizon prints although nothing was edited. Box 22 keeps its Auto
    // box and is skipped for want of data.
    s.autoBox[21] = 0;
    pages.figs.StaplesPropPSort = 5;
    pages.figs.StaplesPropESort = 7;
    FakeRunProgress progress;

    const qel::PrintRunResult r = qel::PrintSelectedSections(bench.job, pages, s, &progress);
    EXPECT_EQ(r.outcome, qel::PrintRunOutcome::Printed);
    // Diagram boxes by number, then the sections in print order; schedules (Auto, nothing to print) and
    // the collectors' horizon (Auto, no data) skipped, the thermal bridges (Auto, none) too.
    const std::vector<std::string> expected = {"frame:t2766/t2767 t7578 t1153",
                                               "diagram0-2",
                                               "energybars",
                                               "frame:t2766/t2767 t7579 t1154",
                                               "diagram0-1",
                                               "construction",
                                               "internal1",
                                               "internal2",
                                               "system1",
                                               "system2",
                                               "extrael1",
                                               "results1p5e7m0",
                                               "results2p5e7m0",
                                               "results0p3e4m0",
                                               "setpoint",
                                               "frame:t3610",
                                               "heatresults",
                                               "frame:t3611",
                                               "frame:t3611",
                                               "frame:t3619",
                                               "arch1",
                                               "arch2",
                                               "results2p1e2m1",
                                               "frame:t3613",
                                               "distribution",
                                               "uvalues",
                                               "ventilation1s",
                                               "ventilation2s",
                                               "horizonbuilding"};
    // Compared without the autoscale entries, which are logged but are not pages.
    EXPECT_EQ(pages.pagesOnly(), expected);
    // Every page is followed by the end of its section; the run ends the last document once more.
    EXPECT_EQ(
        sequenceOf(bench.printer),
        "frame:t2766/t2767 t7578 t1153 diagram0-2#energybars#frame:t2766/t2767 t7579 t1154 diagram0-1#"
        "construction#internal1#internal2#system1#system2#extrael1#results1p5e7m0#results2p5e7m0#"
        "results0p3e4m0#setpoint#frame:t3610 heatresults#frame:t3611#frame:t3611#frame:t3619#arch1#arch2#"
        "results2p1e2m1#frame:t3613 distribution#uvalues#ventilation1s#ventilation2s#horizonbuilding##");
    // The page counter reaches the count: 3 diagrams, construction, two internal-gain and two air-system
    // pages and the extra electricity 6, results 2 + 1, setpoint 1, heat results 1, units 2, simple
    // graphic input 1, graphic input 2, results 1, distribution 1, U-values 1, losses 2, building horizon 1.
    EXPECT_EQ(qel::Totalpage(s, pages.figs), 25);
    // The total announced at the start, the pages counted in the result and the last progress
    // report must all reach the same 25, or the display would stop short of its end or run past
    // it.
    EXPECT_EQ(progress.total, 25);
    EXPECT_EQ(r.pagesCounted, 25);
    EXPECT_EQ(progress.lastPages, 25);
    // Done marks: the skipped sections get theirs too.
    for (const char *mark : {"diagram1", "diagram12", "diagram14", "done0", "done7", "done14", "done22",
                             "done4", "done6", "done13"})
        EXPECT_NE(std::find(progress.log.begin(), progress.log.end(), mark), progress.log.end()) << mark;
    EXPECT_EQ(progress.log.front(), "started");
    // The busy state is switched off as the very last progress call, after the final done mark.
    EXPECT_EQ(progress.log.back(), "idle");
}

TEST(PrintRun, GivesBackDiagramTypeDayTypeAndResultsPerAreaAndPrintsOnPaperWhateverThePreviewFlagSaid) {
    PrintBench bench;
    FakePrintPages pages;
    // Values the run has to put back: the diagram page and the schedules need their own diagram
    // type and results setting while they print.
    pages.state.DiagramType = 4;
    pages.state.USERDAY_I = 2;
    bench.popt.ResPer_m2 = 0;
    bench.prints().preview = qel::True; // as an old settings file left it
    // Lets the schedules pass their Auto rule; without a section size that page would be skipped
    // and the search for "schedulesm1" below would find nothing.
    pages.figs.ScheduleSectionSize = 1;
    pages.figs.DimEffektManual = 1;
    PrintSelection s = selectionWith({1, 7, 8}, {9});
    const qel::PrintRunResult r = qel::PrintSelectedSections(bench.job, pages, s);
    EXPECT_EQ(r.outcome, qel::PrintRunOutcome::Printed);
    EXPECT_EQ(pages.state.DiagramType, 4);
    EXPECT_EQ(pages.state.USERDAY_I, 2);
    EXPECT_EQ(bench.popt.ResPer_m2, 0);
    // No print is left marked as active once the run has returned.
    EXPECT_EQ(bench.prints().ActivePrint, 0);
    EXPECT_EQ(bench.prints().preview, qel::False);
    // On the printer, none on the preview page; the schedules saw whole-building results.
    EXPECT_NE(sequenceOf(bench.printer).find("schedulesm1"), std::string::npos);
    EXPECT_TRUE(bench.preview.calls().empty());
}

TEST(PrintRun, WithoutAPrinterOnlyTheMessageIsShown) {
    PrintBench bench;
    qel::PrintDevices d = bench.devices();
    d.printer = nullptr;
    qel::PrintJob job(bench.popt, d, &bench.run);
    FakePrintPages pages;
    FakeRunProgress progress;
    const qel::PrintRunResult r = qel::PrintSelectedSections(job, pages, selectionWith({0}), &progress);
    EXPECT_EQ(r.outcome, qel::PrintRunOutcome::NoPrinter);
    ASSERT_EQ(bench.prompt.messages.size(), 1u);
    EXPECT_EQ(bench.prompt.messages[0].text, "t2762");
    EXPECT_TRUE(pages.log.empty());
    // The printer is checked before the progress display is started, so there is no "started" that
    // would need an "idle" to close it.
    EXPECT_TRUE(progress.log.empty());
}

TEST(PrintRun, NothingSelectedPrintsNothing) {
    PrintBench bench;
    FakePrintPages pages;
    const qel::PrintRunResult r = qel::PrintSelectedSections(bench.job, pages, PrintSelection::Created());
    EXPECT_EQ(r.outcome, qel::PrintRunOutcome::NothingSelected);
    // Not even the end of a document is sent, unlike a run with pages, which always closes with
    // one.
    EXPECT_TRUE(bench.printer.calls().empty());
    EXPECT_TRUE(bench.prompt.messages.empty());
}

// Retry does not print the failed page again: the run goes on with the next section. The fake
// throws only once, so a second attempt would have put internal1 on the paper, and it is absent.
// Ignore and Abort both stop after the construction page and differ only in the outcome they
// report.
TEST(PrintRun, AnErrorAnsweredAbortRetryOrIgnoreEndsTheDocumentOrGoesOn) {
    struct Case {
        qel::MsgResult answer;
        qel::PrintRunOutcome outcome;
        std::string printed;
    };
    const std::vector<Case> cases = {
        {qel::MsgResult::Retry, qel::PrintRunOutcome::Printed, "construction#internal2#extrael1##"},
        {qel::MsgResult::Ignore, qel::PrintRunOutcome::Ignored, "construction##"},
        {qel::MsgResult::Abort, qel::PrintRunOutcome::Aborted, "construction##"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        PrintBench bench;
        qeltest::ScriptedPrompt prompt;
        qel::PrintDevices d = bench.devices();
        // Only the prompt is replaced; the job still prints on the bench's printer, which is where
        // the pages are read back.
        d.prompt = &prompt;
        qel::PrintJob job(bench.popt, d, &bench.run);
        FakePrintPages pages;
        pages.figs.Qe_Antal_ExtraEl = 1;
        pages.state.DiagramType = 3;
        pages.failOn = "internal1";
        FakeRunProgress progress;
        // The answer is queued before the run, because the question comes up in the middle of it.
        prompt.answer(c.answer);

        const qel::PrintRunResult r =
            qel::PrintSelectedSections(job, pages, selectionWith({0, 1, 19, 3}, {0}), &progress);
        EXPECT_EQ(r.outcome, c.outcome);
        ASSERT_EQ(prompt.asked().size(), 1u);
        // The message joins a program text and the exception's own text with a line break.
        EXPECT_EQ(prompt.asked()[0].text, "t2773\nfailed internal1");
        EXPECT_EQ(prompt.asked()[0].title, "t2774");
        EXPECT_EQ(prompt.asked()[0].buttons, qel::MsgButtons::AbortRetryIgnore);
        EXPECT_EQ(prompt.asked()[0].icon, qel::MsgIcon::Exclamation);
        // The diagram page first, then the sections; whatever was printed is in an ended document.
        const std::string seq = sequenceOf(bench.printer);
        // Cut at the construction page to leave out the diagram printed before it. The double "#"
        // is the end of the section followed by the end of the run.
        EXPECT_EQ(seq.substr(seq.find("construction")), c.printed);
        // The diagram type and the active mark are put back after an error too, whichever answer
        // was given.
        EXPECT_EQ(pages.state.DiagramType, 3);
        EXPECT_EQ(bench.prints().ActivePrint, 0);

        // The program goes on: the next run prints.
        bench.printer.clearCalls();
        pages.failOn.clear();
        const qel::PrintRunResult again =
            qel::PrintSelectedSections(job, pages, selectionWith({0}), &progress);
        EXPECT_EQ(again.outcome, qel::PrintRunOutcome::Printed);
        EXPECT_EQ(sequenceOf(bench.printer), "construction##");
    }
}

TEST(PrintRun, RetryAfterAnErrorOnTheLastSectionEndsTheRunNormally) {
    PrintBench bench;
    qeltest::ScriptedPrompt prompt;
    qel::PrintDevices d = bench.devices();
    d.prompt = &prompt;
    qel::PrintJob job(bench.popt, d, &bench.run);
    FakePrintPages pages;
    // The energy distribution is the last section, and its frame is the first thing it draws, so
    // nothing of that page reaches the printer. Retry then finds no further section, and the run
    // closes the document as usual.
    pages.failOn = "frame:t3613";
    prompt.answer(qel::MsgResult::Retry);
    const qel::PrintRunResult r = qel::PrintSelectedSections(job, pages, selectionWith({0, 16}));
    EXPECT_EQ(r.outcome, qel::PrintRunOutcome::Printed);
    EXPECT_EQ(sequenceOf(bench.printer), "construction##");
}

// ---- the preview ----

TEST(PrintPreview, EveryPreviewPageStartsWithItsPictureSlotsHiddenAndLeavesThePrinterAlone) {
    PrintBench bench;
    FakePrintPages pages;
    pages.figs.NrOfUnits = 2;
    PrintSelection s = selectionWith({0, 10}, {12});
    const std::vector<qel::PrintStep> steps = qel::PlanPrintRun(s, pages.figs);
    ASSERT_EQ(steps.size(), 4u); // energy bars, construction, two units
    EXPECT_EQ(steps[0].sheet, 12);
    EXPECT_EQ(steps[1].sheet, 14);
    EXPECT_EQ(steps[2].sheet, qel::kHeatUnitSheet);
    // The detail of a heat-generation step is the unit's number, counted from 1.
    EXPECT_EQ(steps[2].detail, 1);
    EXPECT_EQ(steps[3].detail, 2);

    qel::PreviewPrintStep(bench.job, pages, s, steps[0]);
    EXPECT_EQ(bench.images.hidden, 1);
    // Hidden before the page is drawn: no picture had been shown yet at that moment, and the
    // chart's picture comes after it.
    EXPECT_EQ(bench.images.shownWhenHidden, 0u);
    ASSERT_EQ(bench.images.shown.size(), 1u); // the chart picture in slot 0
    qel::PreviewPrintStep(bench.job, pages, s, steps[1]);
    EXPECT_EQ(bench.images.hidden, 2);
    EXPECT_EQ(bench.images.shownWhenHidden, 1u); // hidden after the chart page, before the next one
    // Step 2 is left out on purpose; a preview page can be drawn without the one before it.
    qel::PreviewPrintStep(bench.job, pages, s, steps[3]);
    EXPECT_EQ(bench.images.hidden, 3);

    // The preview flag is back to false between pages, so a print started from here would go to
    // the printer.
    EXPECT_EQ(bench.prints().preview, qel::False); // set only while a page is drawn
    EXPECT_TRUE(bench.printer.calls().empty());
    // The texts follow each other without "|" or "#", because a preview neither starts new pages
    // nor ends documents.
    EXPECT_EQ(sequenceOf(bench.preview), "energybars construction frame:t3611");
    EXPECT_TRUE(bench.prompt.messages.empty());
}

} // namespace
