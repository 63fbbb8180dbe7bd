// The results window without a display: a filled result shown in the table, a failed run that keeps the
// last good figures, the window closed and made anew, the exports, and the layout at two window sizes.
#include "common/forms/desktop_open.h"
#include "common/forms/file_dialog.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "platform/qt/chart_control.h"
#include "platform/qt/form_controls.h"
#include "project/number_texts.h"
#include "results/forms/inoomdiagram.h"
#include "results/forms/results_window.h"
#include "results/forms/results_windows_state.h"
#include "results/resultat_class.h"
#include "results/supply_cost_table.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_settings_object.h"
#include "startup/program_state.h"
#include "support/decimal_sign.h"
#include "support/qt_answering_desktop.h"
#include "support/qt_kept_pictures.h"
#include "support/qt_number_boxes.h"
#include "support/qt_workbook.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_page_frame.h"
#include "ui/forms/program_results.h"
#include "ui/forms/windows_state_access.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRegion>
#include <QScrollBar>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <optional>

namespace {

using namespace qel;

// Each text is its own number in angle brackets, so an expectation such as "<2907>" names the text
// asked for and does not depend on any language file.
struct NumberTexts : UserTexts {
    std::string Strings(std::int16_t n) const override { return "<" + std::to_string(n) + ">"; }
};

std::string oneDecimal(double v) {
    return qeltest::fixedText(v, 1);
}

// Row i of the energy table holds day i + 1.5, night 0.5 and whole day i + 2 kWh/m² of energy and
// 10 (i + 1), 5, 10 (i + 1) + 3 W/m² of power; a run's "generation" adds to every figure.
void fillResult(ResultatClass &r, double generation) {
    std::int16_t group = 0;
    // Walks the rows in the table's own order but derives each figure from the row's number i. A
    // figure shown in the wrong row is therefore noticed.
    for (std::int16_t i : kEnergyTableOrder) {
        // Energy is stored in Wh/m² and shown in kWh/m²: row 0 stores 1500 and shows 1.5. Index 1
        // is the day, 2 the night and 0 the whole day.
        FysikalClass *c = GetObject(r, i, group);
        c->setEne(1, (i + 1.5 + generation) * 1000);
        c->setEne(2, 500);
        c->setEne(0, (i + 2 + generation) * 1000);
        // Power and maximum power get the same figures. The night's 500 and 5 stay the same in
        // every generation, so runs are told apart by their day and whole-day figures.
        c->setEff(1, 10.0 * (i + 1) + generation);
        c->setEff(2, 5);
        c->setEff(0, 10.0 * (i + 1) + 3 + generation);
        c->setMaxeff(1, 10.0 * (i + 1) + generation);
        c->setMaxeff(2, 5);
        c->setMaxeff(0, 10.0 * (i + 1) + 3 + generation);
    }
    // The net heating need sets only day and whole day, 4 and 6 kWh/m² in generation 0, and leaves
    // the night at what the result starts with.
    r.BuildingHeat().setEne(1, 4000 + generation * 1000);
    r.BuildingHeat().setEne(0, 6000 + generation * 1000);
}

class ResultsWindowTest : public ::testing::Test {
protected:
    ResultsWindowTest() {
        // The program state is pointed at the scripted prompt before any window is made, so
        // messages are answered by the script and do not wait for a person.
        scoped->prompt = &prompt;
        prompt.okBoxesAnswerThemselves();
        fillResult(result, 0);
        ResultsWindowSettings &s = src.settings;
        s.Precentation_Mode_G = 1; // energy bars with the energy table
        s.Precentation_Mode_D = 1;
        s.StaplesPropESort = 1; // kWh/m²
        s.StaplesPropPSort = 0; // W/m²
        s.Qe_Totalyta = 100;
        s.YearText = "yr";
        s.ResDecimals = 1;
        s.StaplesPropNrOfCol = 1;
        s.StaplesPropAutoStore = 1;
        s.ShowBuildingNetNeed = 1;
        src.refresh.Ps_AktuelProjectFile = "/p/house.qel";
        src.refresh.Pv_ChangeTime = 201218093000;
        src.climateName = "Stockholm";
        // Weekday: 4 hours in each class -20..19 (-10 to 9.5 °C); holiday: 2 hours each in -10..9.
        for (int c = -20; c < 20; ++c) {
            src.duration[0].hours[c] = 4;
            src.duration[0].TempOfClass[c] = c / 2.0f;
        }
        src.duration[0].TempClassMin = -20;
        // These bounds and totals must agree with the loops: 40 classes of 4 hours make 160, and
        // 20 classes of 2 hours make 40. The duration tests look for half of each total.
        src.duration[0].TempClassMax = 19;
        src.duration[0].total = 160;
        for (int c = -10; c < 10; ++c) {
            src.duration[1].hours[c] = 2;
            src.duration[1].TempOfClass[c] = c / 2.0f;
        }
        src.duration[1].TempClassMin = -10;
        src.duration[1].TempClassMax = 9;
        src.duration[1].total = 40;
    }

    // Gives the window the slot holds and makes it when there is none. A test can call it again
    // after an unload and gets a new window that works on the state the slot has kept.
    ResultsWindow &window() {
        ResultsWindow &w = slot.load(programResultsWindowContext());
        // Size and show are set only for a window not yet visible, so a further call leaves the
        // size a test has chosen alone.
        if (!w.isVisible()) {
            w.resize(1200, 830);
            w.show();
        }
        return w;
    }
    std::string cell(ResultsWindow &w, const char *name, int index) {
        return w.ctl<plat::Label>(name, index)->Caption().toStdString();
    }

    // The order of the members matters: result refers to texts, and src to result and texts, so
    // each is declared after what it uses. The slot comes last and is destroyed first, while
    // everything its window may read still exists.
    ScopedProgramState scoped;
    qeltest::ScriptedPrompt prompt;
    qeltest::TempDir dir;
    NumberTexts texts;
    NumberFormat machineFormat; // as the machine's settings now give it
    int formatAsked = 0;
    ResultatClass result{texts};
    // Asks for the format at every call and counts the calls. A test can change machineFormat
    // after a run, and it can also see how often the window asked.
    ResultsSource src{.numberFormat =
                          [this] {
                              ++formatAsked;
                              return machineFormat;
                          },
                      .Resultat = result,
                      .texts = texts};
    plat::FormSlot<ResultsWindow> slot;
};

// The rename box holds a bar's name, never a number.
TEST_F(ResultsWindowTest, ItsTextBoxIsDeclared) {
    ResultsWindow &w = window();
    EXPECT_TRUE(qeltest::undeclaredBoxes(w).empty());
    // No entry at all, as opposed to an unmarked one: the box takes any text and must not be
    // checked as a number.
    EXPECT_EQ(qel::findNumericBoxes(w)->entries().size(), 0u);
}

TEST_F(ResultsWindowTest, TheTableShowsTheResultStoresFigures) {
    ResultsWindow &w = window();
    // An empty first argument stands for a run that went well. A failed one is given as {false,
    // reason}.
    w.showRun({}, src);
    for (std::int16_t i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 36, 37}) {
        EXPECT_EQ(cell(w, "Resdag_E", i), oneDecimal(i + 1.5)) << i;
        EXPECT_EQ(cell(w, "Resnatt_E", i), "0.5") << i;
        EXPECT_EQ(cell(w, "Restot_E", i), oneDecimal(i + 2)) << i;
        EXPECT_TRUE(w.ctl("Resdag_E", i)->asWidget()->isVisible()) << i;
    }
    EXPECT_EQ(cell(w, "Text1", 0), "/p/house.qel");
    EXPECT_FALSE(w.ctl("RunReason")->asWidget()->isVisible());
    // The power bars' table shows the whole-day maximum powers in W/m².
    w.ViewPowerStapleSelect_Click();
    // Row 7's whole-day maximum power: 10 * (7 + 1) + 3 = 83.
    EXPECT_EQ(cell(w, "Restot_E", 7), "83.0");
    // The run went into the automatic column.
    EXPECT_FLOAT_EQ(w.model().columns.GetStoredDataMem(0, 1, 6), 2000.0f);
}

// The table reads the machine's number format at each refresh, once for all its cells.
TEST_F(ResultsWindowTest, ANumberFormatChangedSinceTheRunShowsAtTheNextRefresh) {
    ResultsWindow &w = window();
    w.showRun({}, src);
    EXPECT_EQ(cell(w, "Resdag_E", 1), "2.5");
    // Changes only what the source will answer next time. The table still shows "2.5" until it is
    // refreshed.
    machineFormat = {",", " "};
    // Set to zero after the run, which has asked for the format as well, so that only the refresh
    // is counted.
    formatAsked = 0;
    w.SetDataTo_Screen_Click();
    // One question for the whole table also means that its cells cannot be written in two
    // different formats.
    EXPECT_EQ(formatAsked, 1);
    EXPECT_EQ(cell(w, "Resdag_E", 1), "2,5");
    EXPECT_EQ(cell(w, "Restot_E", 15), "17,0");
    w.ViewPowerStapleSelect_Click();
    EXPECT_EQ(cell(w, "Restot_E", 7), "83,0");
    EXPECT_EQ(cell(w, "Resnatt_E", 0), "5,0");
    const std::string radiator = cell(w, "Desc_E", 0);
    // The text export follows the table: caption, day, night, whole day and unit, parted by tabs
    // and ended by a carriage return, with the new decimal sign.
    EXPECT_NE(w.OUT_Text().find(radiator + "\t10,0\t5,0\t13,0\tW/m²\r"), std::string::npos) << w.OUT_Text();
}

TEST_F(ResultsWindowTest, AFailedRunKeepsTheLastGoodFiguresAndShowsItsReason) {
    ResultsWindow &w = window();
    w.showRun({}, src);
    // The failed run left half a result behind.
    fillResult(result, 50);
    // The source refers to the same result object, now overwritten with generation 50. The window
    // can show 1.5 and not 51.5 only because it keeps figures of its own from the last good run.
    w.showRun({false, "division by zero in step 3"}, src);
    EXPECT_EQ(cell(w, "Resdag_E", 0), "1.5");
    auto *reason = w.ctl<plat::Label>("RunReason");
    EXPECT_TRUE(reason->isVisible());
    EXPECT_NE(reason->Caption().toStdString().find("division by zero in step 3"), std::string::npos);
    // Another view still shows the good run, and the export too.
    w.ViewPowerStapleSelect_Click();
    // The good run gives 10 + 3 = 13. The half result would give 63, so a view that read the
    // source directly would be caught.
    EXPECT_EQ(cell(w, "Restot_E", 0), "13.0");
    const std::string radiator = cell(w, "Desc_E", 0);
    EXPECT_NE(w.OUT_Text().find(radiator + "\t10.0\t5.0\t13.0\tW/m²\r"), std::string::npos) << w.OUT_Text();

    // Back to the bars the run is stored again into its column: the good run, not the half one.
    w.ViewEnergyStapleSelect_Click();
    // Returning to the energy bars stores the run again. Taken from the half result, the column
    // would hold 52000 instead of 2000.
    EXPECT_FLOAT_EQ(w.model().columns.GetStoredDataMem(0, 1, 6), 2000.0f);

    // The next good run clears the reason.
    w.showRun({}, src);
    EXPECT_FALSE(reason->isVisible());
    // The result object was not refilled, but this time the run is reported as good, so its
    // figures count: 0 + 2 + 50 = 52.
    EXPECT_EQ(cell(w, "Restot_E", 0), "52.0");
}

TEST_F(ResultsWindowTest, ClosingAndOpeningAgainLosesNothing) {
    ResultsWindow &first = window();
    first.showRun({}, src);
    first.ViewPowerStapleSelect_Click();
    first.model().columns.SetStaplename(1, "Base case");
    // Unloading leaves the old window to a deferred deletion, and the next line carries it out.
    // What the new window shows can then come only from the state the slot keeps.
    slot.unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(slot.isLoaded());

    ResultsWindow &again = window();
    // The chosen view, the figures and the columns' names all come back without another showRun.
    EXPECT_EQ(again.state().source->settings.Precentation_Mode_G, 2);
    EXPECT_EQ(cell(again, "Restot_E", 0), "13.0");
    EXPECT_EQ(again.model().columns.GetStaplename(1), "Base case");
}

TEST_F(ResultsWindowTest, TheTextExportSavesThroughTheDialog) {
    ResultsWindow &w = window();
    w.showRun({}, src);
    const auto file = dir / "result.txt";
    std::vector<FileDialogRequest> asked;
    // Stands in for the file dialog: it notes the request and answers with the test's path. The
    // number of requests shows that the export asked just once.
    fileDialogHook() = [&](const FileDialogRequest &r) {
        asked.push_back(r);
        return file.string();
    };
    w.CopyResToFile_Click();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].save);
    const std::string bytes = qeltest::readAll(file);
    EXPECT_EQ(bytes, ResultTextFileBytes(w.OUT_Text()));
    // The first 29 bytes are the project's file after text 2913 (18 bytes), a tab, and text 2914
    // with the first four characters of the date.
    EXPECT_EQ(bytes.substr(0, 29), "<2913>/p/house.qel\t<2914>2012");
    EXPECT_EQ(bytes.substr(bytes.size() - 3), "\r\r\n");

    // Cancelled: the file stays as it was.
    qeltest::writeAll(file, "kept");
    // An empty path means the person cancelled. The file is filled with "kept" beforehand, so even
    // a write that only emptied it would be seen.
    fileDialogHook() = [](const FileDialogRequest &) { return std::string{}; };
    w.CopyResToFile_Click();
    EXPECT_EQ(qeltest::readAll(file), "kept");
}

TEST_F(ResultsWindowTest, ItsExportsAskTheDesktopItWasGivenAndWriteWhereItAnswered) {
    qeltest::AnsweringDesktop desktop; // the program's file dialog fails the test if asked
    // The answers are given in the order the window asks: the text file first, then the workbook.
    desktop.answers = {(dir / "table.txt").string(), (dir / "table.xlsx").string()};
    std::vector<std::string> shown;
    // Declared before the window's slot, because the window's context refers to it: the window is
    // destroyed first and never outlives the panel's slot.
    plat::FormSlot<Inoomdiagram> panel;
    plat::FormSlot<ResultsWindow> own;
    ResultsWindow &w =
        own.load(ResultsWindowContext{.services = programServices(),
                                      .openDocument = [&](const std::string &p) { shown.push_back(p); },
                                      .durationReading = panel,
                                      .desktop = desktop,
                                      .durationChosen = [](const DurationChoice &) {},
                                      .language = popt().Language(),
                                      .settings = popt(),
                                      .frameInputs = [] { return programPageFrameInputs(1); }});
    w.resize(1200, 830);
    w.show();
    w.showRun({}, src);
    w.CopyResToFile_Click();
    EXPECT_EQ(qeltest::readAll(dir / "table.txt"), ResultTextFileBytes(w.OUT_Text()));
    w.CopyToExcel_Click();
    ASSERT_EQ(desktop.asked.size(), 2u);
    EXPECT_TRUE(desktop.asked[0].save);
    // The second request must be the workbook's own. Its extension is compared with the one
    // workbookSaveRequest gives, so the two cannot drift apart.
    EXPECT_EQ(desktop.asked[1].defaultExtension, workbookSaveRequest().defaultExtension);
    // A workbook was written where the desktop answered, and the opener was told to show it.
    const qeltest::Workbook book = qeltest::readWorkbook((dir / "table.xlsx").string());
    EXPECT_FALSE(book.cells.empty());
    EXPECT_EQ(shown, std::vector<std::string>{(dir / "table.xlsx").string()});
    EXPECT_TRUE(desktop.opened.empty()); // the window's opener shows the workbook
}

// ---- The workbook read back ----

using qeltest::readWorkbook;
using qeltest::Workbook;

TEST_F(ResultsWindowTest, TheWorkbookHoldsEveryStoredColumn) {
    // One layout to check: cells that must hold a given text, and cells that must be missing,
    // which guards against figures written outside their block.
    struct Case {
        int columns;
        bool netNeed;
        std::vector<std::pair<std::string, std::string>> cells;
        std::vector<std::string> absent;
    };
    // Column 1 holds the run; column 3 a copy of it under another name. Radiator energy: day 1.5, night
    // 0.5, whole 2 kWh/m²; net heating need: 4 and 6 kWh/m² (night 0).
    const Case cases[] = {
        {1,
         false,
         {{"A1", "<2913>/p/house.qel"},
          {"A2", "<2875> [W/m²]"},
          {"B3", "<481>"},
          {"A4", "radiator"},
          {"B23", "1.5"},
          {"C23", "0.5"},
          {"D23", "2"},
          {"D4", "13"},
          {"A21", "<2871> [kWh/m²,yr]"}},
         {"C2", "F4", "A39"}},
        {3,
         true,
         {{"C2", "One"},
          {"K2", "Three"},
          {"K21", "Three"},
          {"J23", "1.5"},
          {"L23", "2"},
          {"A39", "<2917> [W/m²]"},
          {"A44", "<2918> [kWh/m²,yr]"},
          {"G39", "Two"},
          {"B46", "4"},
          {"D46", "6"},
          {"J46", "4"},
          {"F45", "<481>"}},
         {"E4", "I4", "M4", "E23", "A41", "A48"}},
    };
    // Each stored column takes four sheet columns, three figures and a gap: column 1 uses B to D,
    // column 2 F to H, column 3 J to L. E4, I4 and M4 must therefore be empty. With a single
    // column no names are written, so C2 is missing too.
    for (const Case &c : cases) {
        // The settings are changed before the window is made, so that each case starts from a
        // window laid out for its own number of columns.
        src.settings.StaplesPropNrOfCol = static_cast<std::int16_t>(c.columns);
        src.settings.ShowBuildingNetNeed = c.netNeed ? 1 : 0;
        ResultsWindow &w = window();
        w.showRun({}, src);
        w.model().columns.SetStaplename(1, "One");
        w.model().columns.SetStaplename(2, "Two");
        w.model().columns.SetStaplename(3, "Three");
        // Copies the figures but not the name: J23 repeats B23's 1.5 while K2 still reads "Three",
        // given before the copy.
        w.model().columns.CopyColumn(1, 3);
        const auto file = dir / ("book" + std::to_string(c.columns) + ".xlsx");
        fileDialogHook() = [&](const FileDialogRequest &) { return file.string(); };
        std::vector<std::string> opened;
        openDocumentHook() = [&](const std::string &path) { opened.push_back(path); };
        w.CopyToExcel_Click();
        ASSERT_EQ(opened, std::vector<std::string>{file.string()});
        const Workbook book = readWorkbook(file.string());
        for (auto [ref, text] : c.cells) {
            if (text == "radiator")
                text = cell(w, "Desc_E", 0);
            auto it = book.cells.find(ref);
            // Stops the test when the cell is missing, because the iterator is dereferenced on the
            // next line.
            ASSERT_NE(it, book.cells.end()) << c.columns << " " << ref;
            EXPECT_EQ(it->second, text) << c.columns << " " << ref;
        }
        for (const std::string &ref : c.absent)
            EXPECT_FALSE(book.cells.count(ref)) << c.columns << " " << ref;
        EXPECT_TRUE(book.bold.at("A2"));
        EXPECT_FALSE(book.bold.at("A4"));
        // The cells hold plain numbers, which is why D4 was compared with "13" above. The two
        // decimals come from the cell's format, and text cells keep "General".
        EXPECT_EQ(book.numberFormat.at("B4"), "0.00");
        EXPECT_EQ(book.numberFormat.at("A4"), "General");
        // The window goes before the next case: the following pass needs one made with the new
        // settings.
        slot.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// ---- Layout ----

void screenshot(ResultsWindow &w, const std::string &view, QSize size) {
    // Saves what the window looks like, under a name built from the view and the width, so that
    // the two sizes do not overwrite each other.
    const QImage shot = w.grab().toImage();
    const QString name =
        QStringLiteral("results-%1-%2.png").arg(QString::fromStdString(view)).arg(size.width());
    EXPECT_TRUE(shot.save(QDir::temp().filePath(name)));
    qeltest::keepPicture(shot, name.toStdString());
}

// Every visible label and button of the energy table, in window coordinates.
std::vector<std::pair<std::string, QRect>> tableCells(ResultsWindow &w) {
    // mapTo turns each cell's place into window coordinates. The cells lie in different parents,
    // and their own geometry() could not be compared.
    std::vector<std::pair<std::string, QRect>> out;
    for (const char *name : {"Desc_E", "HelpE", "Resdag_E", "Resnatt_E", "Restot_E"})
        for (std::int16_t i : kEnergyTableOrder) {
            QWidget *c = w.ctl(name, i)->asWidget();
            // Asks whether the cell would show inside the window. Hidden cells are left out, as
            // they may well lie on top of others.
            if (c->isVisibleTo(&w))
                out.emplace_back(std::string(name) + "_" + std::to_string(i),
                                 QRect(c->mapTo(&w, QPoint(0, 0)), c->size()));
        }
    return out;
}

TEST_F(ResultsWindowTest, TheWindowIsLaidOutWithoutOverlapAtTwoSizes) {
    src.settings.Precentation_Mode_G = 3; // duration curves beside the energy table
    src.settings.Precentation_Mode_D = 3;
    ResultsWindow &w = window();
    w.showRun({}, src);
    for (QSize size : {QSize(1200, 830), QSize(900, 640)}) {
        w.resize(size);
        QApplication::processEvents();
        const auto cells = tableCells(w);
        // 18 rows with five controls each. Without this lower limit a table with hidden cells
        // would pass the overlap check for want of anything to compare.
        ASSERT_GE(cells.size(), 18u * 5);
        // Compares each pair once, b always after a. Cells that only touch share no pixel and do
        // not count as overlapping.
        for (size_t a = 0; a < cells.size(); ++a)
            for (size_t b = a + 1; b < cells.size(); ++b)
                EXPECT_FALSE(cells[a].second.intersects(cells[b].second))
                    << cells[a].first << " and " << cells[b].first << " at " << size.width();
        // The figure panel and the diagrams lie side by side, inside the window.
        QWidget *panel = w.ctl("ViewResInSiff")->asWidget();
        for (int i : {1, 2}) {
            QWidget *box = w.ctl("Varak", i)->asWidget();
            ASSERT_TRUE(box->isVisible());
            EXPECT_FALSE(panel->geometry().intersects(box->geometry())) << i;
            // The diagrams are sized from the outer size: they may run under the frame by its thickness
            // (and a pixel of rounding, top and height being rounded apart).
            const QSize frame = w.frameGeometry().size() - w.size();
            const QRect reach(0, 0, w.width() + frame.width() + 1, w.height() + frame.height() + 1);
            EXPECT_TRUE(reach.contains(box->geometry())) << i << " at " << size.width();
        }
        EXPECT_FALSE(
            w.ctl("Varak", 1)->asWidget()->geometry().intersects(w.ctl("Varak", 2)->asWidget()->geometry()));
        // The duration curve is drawn: red pixels in the first box.
        const QImage curve = w.ctl<plat::PictureBox>("Varak", 1)->image();
        // Counts the pixels in the curve's exact colour. More than 100 are asked for, so a few
        // stray ones do not pass for a drawn curve.
        int red = 0;
        for (int y = 0; y < curve.height(); ++y)
            for (int x = 0; x < curve.width(); ++x)
                red += curve.pixelColor(x, y) == QColor(0xC0, 0, 0);
        EXPECT_GT(red, 100);
        screenshot(w, "duration", size);
    }
}

TEST_F(ResultsWindowTest, TheBarsStandBesideTheTableAtTwoSizes) {
    src.settings.StaplesPropNrOfCol = 3;
    ResultsWindow &w = window();
    for (int column = 1; column <= 3; ++column) {
        // Directs the automatic store to the next column before each run. With the column number
        // as the generation, the three columns hold different figures.
        src.settings.StaplesPropAutoStoreInCol = static_cast<std::int16_t>(column);
        fillResult(result, column);
        w.showRun({}, src);
        w.model().columns.SetStaplename(column, "Case " + std::to_string(column));
    }
    // The names were set after each run had been shown, so the screen is refreshed once more to
    // bring them into the chart.
    w.SetDataTo_Screen_Click();
    plat::ChartControl *chart = w.chart();
    ASSERT_TRUE(chart->isVisible());
    EXPECT_EQ(chart->model().rowCount(), 3);
    EXPECT_EQ(chart->model().rowLabel(3), "Case 3");
    for (QSize size : {QSize(1200, 830), QSize(900, 640)}) {
        w.resize(size);
        QApplication::processEvents();
        const auto cells = tableCells(w);
        for (size_t a = 0; a < cells.size(); ++a)
            for (size_t b = a + 1; b < cells.size(); ++b)
                EXPECT_FALSE(cells[a].second.intersects(cells[b].second))
                    << cells[a].first << " and " << cells[b].first;
        // The list of stored columns stands beside the headings, above the table.
        QWidget *serie = w.ctl("SERIE")->asWidget();
        ASSERT_TRUE(serie->isVisible());
        for (const char *other : {"Text1", "Text2", "EnergiInSiff"}) {
            // Text1 and Text2 are members of control arrays and are asked for by index 0.
            // EnergiInSiff stands alone, which index -1 says.
            plat::Control *c = w.ctl(other, std::string(other).starts_with("Text") ? 0 : -1);
            EXPECT_FALSE(serie->geometry().intersects(c->asWidget()->geometry())) << other;
        }
        QWidget *holder = w.ctl("ChartHolder")->asWidget();
        EXPECT_FALSE(w.ctl("ViewResInSiff")->asWidget()->geometry().intersects(holder->geometry()));
        EXPECT_GT(chart->width(), 300) << size.width();
        // The chart's geometry is relative to its holder, so it is compared with the holder's own
        // rectangle and not with its place in the window.
        EXPECT_TRUE(holder->rect().contains(chart->geometry()));
        screenshot(w, "bars", size);
    }
}

TEST_F(ResultsWindowTest, TheDurationButtonOpensTheKindsAndAKindSwitchesTheView) {
    // Weekdays and holidays have to be kept apart for there to be kinds of duration to choose
    // from.
    src.WeekdayHolidaySplit = true;
    ResultsWindow &w = window();
    w.showRun({}, src);
    w.ViewDurationSelect_Click();
    EXPECT_TRUE(w.ctl("TypeOfDuration")->asWidget()->isVisible());
    EXPECT_EQ(w.state().source->settings.Precentation_Mode_G, 1) << "opening the kinds keeps the view";
    EXPECT_NE(w.ctl<plat::CommandButton>("TypeOfDurSelH", 0)->Caption().toStdString().find("<7579>"),
              std::string::npos);
    // The buttons count from 0 and the day types shown from 1, so button 1 gives ShownDayType 2.
    w.ctl<plat::CommandButton>("TypeOfDurSelH", 1)->click();
    EXPECT_FALSE(w.ctl("TypeOfDuration")->asWidget()->isVisible());
    EXPECT_EQ(w.state().source->settings.Precentation_Mode_G, 3);
    EXPECT_EQ(w.state().source->settings.Precentation_Mode_D, 3) << "the energy figures go with the curves";
    // Stops here when no duration state was made, since the next line reads through it.
    ASSERT_TRUE(w.state().duration);
    EXPECT_EQ(w.state().duration->ShownDayType, 2);
    EXPECT_TRUE(w.ctl("Varak", 1)->asWidget()->isVisible());
    // The energy and power switches of the duration view.
    EXPECT_TRUE(w.ctl("ViewPower")->asWidget()->isVisible());
    EXPECT_TRUE(w.ctl("ViewEnergyFr")->asWidget()->isVisible());
    // Only the figures change, from 3 to 4; the curves stay. Row 0 then shows its whole-day power,
    // 10 + 3 = 13, where it showed the energy before.
    w.ctl<plat::CommandButton>("ViewPower")->click();
    EXPECT_EQ(w.state().source->settings.Precentation_Mode_D, 4);
    EXPECT_TRUE(w.ctl("ViewPowerFr")->asWidget()->isVisible());
    EXPECT_FALSE(w.ctl("ViewEnergyFr")->asWidget()->isVisible());
    EXPECT_EQ(cell(w, "Restot_E", 0), "13.0");
}

TEST_F(ResultsWindowTest, ADurationClickReadsBothCurves) {
    src.settings.Precentation_Mode_G = 3;
    src.settings.Precentation_Mode_D = 3;
    ResultsWindow &w = window();
    w.showRun({}, src);
    // Half the year: weekday 80 of 160 hours, reached at the end of class -1 (-0.5 °C); holiday 20 of 40
    // at the end of class -1 as well.
    w.Varak_MouseUp(1, 400);
    // In classes: 80 weekday hours at 4 a class are 20 classes, from -20 to -1, and 20 holiday
    // hours at 2 a class are 10 classes, from -10 to -1. Both end in class -1, hence the same
    // figure twice.
    auto *reading = w.ctl<plat::Label>("DurationReading");
    EXPECT_TRUE(reading->isVisible());
    EXPECT_NE(reading->Caption().toStdString().find("-0.5 / -0.5"), std::string::npos)
        << reading->Caption().toStdString();
    // Without the info setting a click reads nothing.
    reading->hide();
    // The label was hidden by hand just before, so if it is visible after the second click, that
    // click must have shown it.
    w.state().ShowGraphInfo = false;
    w.Varak_MouseUp(1, 200);
    EXPECT_FALSE(reading->isVisible());
}

// The reading panel a duration click opens is kept where the window's opener said, not in the program's
// window state.
TEST_F(ResultsWindowTest, ADurationClickOpensTheReadingPanelTheOpenerKeeps) {
    src.settings.Precentation_Mode_G = 3;
    src.settings.Precentation_Mode_D = 3;
    // A slot of the test's own, handed over in the context. The program has a slot for the same
    // kind of panel, and the check at the end sees that this one stayed empty.
    plat::FormSlot<Inoomdiagram> panel;
    plat::FormSlot<ResultsWindow> own;
    ResultsWindow &w =
        own.load(ResultsWindowContext{.services = programServices(),
                                      .openDocument = [](const std::string &) {},
                                      .durationReading = panel,
                                      .desktop = programDesktop(),
                                      .durationChosen = [](const DurationChoice &) {},
                                      .language = popt().Language(),
                                      .settings = popt(),
                                      .frameInputs = [] { return programPageFrameInputs(1); }});
    w.resize(1200, 830);
    w.show();
    w.showRun({}, src);
    w.Varak_MouseUp(1, 400);
    // Asserted first because form() is used right after it, and there is no form while the slot is
    // empty.
    ASSERT_TRUE(panel.isLoaded());
    // Half the weekday hours (80 of 160) lie in the classes up to -1 (-0.5 °C), half the holiday hours
    // (20 of 40) too.
    EXPECT_EQ(panel.form()->Ftemp(0)->Caption(), QStringLiteral("-0.5"));
    EXPECT_EQ(panel.form()->Ftemp(1)->Caption(), QStringLiteral("-0.5"));
    EXPECT_FALSE(resultsWindows().inoomdiagram().isLoaded());
    panel.unload();
}

} // namespace

namespace {

TEST_F(ResultsWindowTest, RowHelpAndNeedHelpShowTheirTexts) {
    ResultsWindow &w = window();
    w.showRun({}, src);
    QWidget *panel = w.ctl("HelpMenu")->asWidget();
    // need chooses between the two kinds of help, whose indices count separately: index 0 gives
    // text 2907 for a row and 2906 for a need. An index without a help of its own falls back to
    // text 302.
    struct Case {
        bool need;
        int index;
        const char *text;
    };
    const Case cases[] = {
        {false, 0, "<2907>\n<3230>"}, {false, 2, "<2912>"},        {false, 13, "<2902>\n<3230>"},
        {false, 37, "<7598>"},        {false, 16, "<302>"},        {false, 38, "<302>"},
        {true, 0, "<2906>\n<3230>"},  {true, 3, "<2905>\n<3230>"}, {true, 4, "<302>"},
    };
    for (const Case &c : cases) {
        // Puts the panel in a known place before each case. Only so can the check below tell a
        // help that moves the panel from one that leaves it at 20.
        panel->move(10, 20);
        if (c.need)
            w.Help_N_Click(c.index);
        else
            w.HelpE_Click(c.index);
        // The panel is not hidden between the cases, so a new help has to replace the text of the
        // one before.
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(w.ctl<plat::Label>("HelpText", 1)->Caption().toStdString(), "<7046>");
        EXPECT_EQ(w.ctl<plat::Label>("HelpText", 0)->Caption().toStdString(), c.text) << c.need << c.index;
        // The row help moves the panel to the lower part of the window; the need help leaves it.
        EXPECT_EQ(panel->y(), c.need ? 20 : w.height() - panel->height() * 3 / 2) << c.index;
    }
    w.ctl<plat::CommandButton>("HelpCancel")->click();
    EXPECT_FALSE(panel->isVisible());
}

// In a window too low for the whole table, a scroll bar brings its last rows into sight.
TEST_F(ResultsWindowTest, ALowWindowScrollsTheTableToItsLastRows) {
    src.settings.Precentation_Mode_G = 3;
    src.settings.Precentation_Mode_D = 3;
    ResultsWindow &w = window();
    w.showRun({}, src);
    // The width stays ample and only the height is too small, so the one scroll bar expected is
    // the vertical one.
    w.resize(900, 420);
    QApplication::processEvents();
    QWidget *last = w.ctl("Desc_N", 1)->asWidget();
    ASSERT_TRUE(last->isVisibleTo(&w));
    // Measures again at every call, since scrolling moves the label within the window. The whole
    // label has to be inside, not just a part of it.
    const auto inSight = [&] {
        const QRect r(last->mapTo(&w, QPoint(0, 0)), last->size());
        return w.rect().contains(r);
    };
    ASSERT_FALSE(inSight()) << "the window is lower than the table";
    // A scroll bar at the table pane's right edge.
    const QRect pane(w.ctl("ViewResInSiff")->asWidget()->mapTo(&w, QPoint(0, 0)),
                     w.ctl("ViewResInSiff")->asWidget()->size());
    QScrollBar *bar = nullptr;
    // The bar is known by its place: visible, vertical, with something to scroll, and within a
    // pixel of the pane's right edge. right() is the last pixel inside the pane, so the bar starts
    // at right() + 1.
    for (QScrollBar *b : w.findChildren<QScrollBar *>()) {
        const QRect at(b->mapTo(&w, QPoint(0, 0)), b->size());
        if (b->isVisibleTo(&w) && b->orientation() == Qt::Vertical && b->maximum() > 0 &&
            std::abs(at.left() - (pane.right() + 1)) <= 1)
            bar = b;
    }
    ASSERT_TRUE(bar) << "a scroll bar beside the table";
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    EXPECT_TRUE(inSight());
    screenshot(w, "scrolled", w.size());
    // A window tall enough needs none.
    w.resize(1200, 830);
    QApplication::processEvents();
    // Either a hidden bar or one without a range will do; what must not happen is a visible bar
    // that still has something to scroll.
    EXPECT_FALSE(bar->isVisibleTo(&w) && bar->maximum() > 0);
    EXPECT_TRUE(inSight());
}

// The help panel hides what lies under it, as the diagrams beside the table: nothing of them shows through
// where the panel has no control of its own.
TEST_F(ResultsWindowTest, TheHelpPanelCoversTheDiagramUnderIt) {
    src.settings.Precentation_Mode_G = 3;
    src.settings.Precentation_Mode_D = 3;
    ResultsWindow &w = window();
    w.showRun({}, src);
    w.HelpE_Click(0);
    QApplication::processEvents();
    QWidget *panel = w.ctl("HelpMenu")->asWidget();
    ASSERT_TRUE(panel->isVisible());
    // A precondition of the test: if the panel did not lie over the second diagram, nothing could
    // show through and the count below would prove nothing.
    ASSERT_TRUE(panel->geometry().intersects(w.ctl("Varak", 2)->asWidget()->geometry()))
        << "the panel lies over a diagram";
    const QImage shot = w.grab().toImage();
    const QColor background = panel->palette().color(QPalette::Window);
    // The area taken by the panel's visible children, each widened by 2 pixels. It is left out of
    // the count, because controls may have colours other than the background.
    QRegion own;
    for (QWidget *child : panel->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            own += child->geometry().adjusted(-2, -2, 2, 2);
    int showingThrough = 0;
    // Inside the panel's border.
    for (int y = 3; y < panel->height() - 3; ++y)
        for (int x = 3; x < panel->width() - 3; ++x)
            if (!own.contains(QPoint(x, y)) && shot.pixelColor(panel->mapTo(&w, QPoint(x, y))) != background)
                ++showingThrough;
    // Every remaining pixel must have the panel's background colour. A panel without a filled
    // background would let the diagram's lines through here.
    EXPECT_EQ(showingThrough, 0);
    screenshot(w, "help", w.size());
}

// In a window narrower than the panel's designed place, both helps open within the window, the row help
// still in the lower part, and the Cancel button closes them.
TEST_F(ResultsWindowTest, InANarrowWindowTheHelpPanelAndItsCancelStayWithinReach) {
    ResultsWindow &w = window();
    w.showRun({}, src);
    QWidget *panel = w.ctl("HelpMenu")->asWidget();
    auto *cancel = w.ctl<plat::CommandButton>("HelpCancel");
    // Both widths are tried with both helps. The window is sized afresh in each round, because the
    // round before left it 40 pixels narrower.
    for (const int width : {660, 450}) {
        for (const bool need : {false, true}) {
            w.resize(width, 420);
            QApplication::processEvents();
            if (need)
                w.Help_N_Click(0);
            else
                w.HelpE_Click(0);
            QApplication::processEvents();
            ASSERT_TRUE(panel->isVisible());
            EXPECT_TRUE(w.rect().contains(panel->geometry())) << width << " " << need;
            const QRect button(cancel->mapTo(&w, QPoint(0, 0)), cancel->size());
            EXPECT_TRUE(w.rect().contains(button)) << width << " " << need;
            // Only the row help sets the panel's height in the window, leaving half a panel's
            // height free below it. The need help must merely stay inside.
            if (!need) {
                EXPECT_EQ(panel->y(), w.height() - panel->height() * 3 / 2);
            }
            if (width == 450 && need)
                screenshot(w, "narrow_help", w.size());
            // Narrowed while it is open, it stays within the window.
            w.resize(width - 40, 420);
            // Lets the window handle the new size before the panel is measured, at 620 and 410
            // pixels: the panel has to follow without being opened again.
            QApplication::processEvents();
            EXPECT_TRUE(w.rect().contains(panel->geometry())) << width << " " << need << " narrowed";
            cancel->click();
            EXPECT_FALSE(panel->isVisible());
        }
    }
}

TEST_F(ResultsWindowTest, APickedBarOffersTheOtherColumnsAndMovesItsFigures) {
    struct Case {
        int columns;
        int point;
        bool boxShown;
    };
    // With one column there is nowhere to move a bar, so no box appears. Three columns leave some
    // of the twelve buttons over, and twelve use them all.
    const Case cases[] = {{1, 1, false}, {3, 1, true}, {12, 5, true}};
    for (const Case &c : cases) {
        src.settings.StaplesPropNrOfCol = static_cast<std::int16_t>(c.columns);
        ResultsWindow &w = window();
        w.showRun({}, src);
        for (int k = 1; k <= 12; ++k)
            w.model().columns.SetStaplename(k, "C" + std::to_string(k));
        QWidget *box = w.ctl("Flyttaruta")->asWidget();
        // The window is shared by the cases, so a box left open by the one before is put away
        // first.
        box->hide();
        w.chartPointSelected(c.point);
        EXPECT_EQ(box->isVisible(), c.boxShown) << c.columns;
        if (!c.boxShown)
            continue;
        for (int i = 0; i < 12; ++i) {
            auto *b = w.ctl<plat::CommandButton>("Flytta", i);
            // Buttons count from 0 and columns from 1: with three columns, buttons 0 to 2 show and
            // the rest are hidden with the caption "disable".
            EXPECT_EQ(b->isVisibleTo(box), i < c.columns) << c.columns << " " << i;
            EXPECT_EQ(b->Caption().toStdString(), i < c.columns ? "C" + std::to_string(i + 1) : "disable");
            // The bar's own column cannot be its target. For point 5 that is button 4, and every
            // other button stays enabled, the hidden ones too.
            EXPECT_EQ(b->isEnabled(), i != c.point - 1) << c.columns << " " << i;
        }
    }
    // The run stands in column 1: moving it to column 3 copies its figures and keeps column 3's name.
    ResultsWindow &w = window();
    w.chartPointSelected(1);
    w.Flytta_Click(2);
    EXPECT_FALSE(w.ctl("Flyttaruta")->asWidget()->isVisible());
    // Button 2 is column 3, which now holds the 2000 Wh/m² from column 1.
    EXPECT_FLOAT_EQ(w.model().columns.GetStoredDataMem(0, 3, 6), 2000.0f);
    EXPECT_EQ(w.model().columns.GetStaplename(3), "C3");
}

TEST_F(ResultsWindowTest, APendingResultGoesIntoTheColumnThePersonPicks) {
    src.settings.StaplesPropNrOfCol = 3;
    // With the automatic store off and a new result waiting, the window has to ask for a column,
    // which it does in the dialog checked below.
    src.settings.StaplesPropAutoStore = 0;
    src.ResultsRefresh = 1;
    ResultsWindow &w = window();
    w.showRun({}, src);
    QWidget *dialog = w.ctl("witchsaple")->asWidget();
    ASSERT_TRUE(dialog->isVisible());
    // Buttons 0 to 2 belong to the three columns, so button 3 is the first one hidden.
    EXPECT_TRUE(w.ctl("StapleName", 2)->asWidget()->isVisibleTo(dialog));
    EXPECT_FALSE(w.ctl("StapleName", 3)->asWidget()->isVisibleTo(dialog));
    // The other view is locked until the result has a place and is freed again by the choice
    // below.
    EXPECT_FALSE(w.ctl("ViewPowerStapleSelect")->asWidget()->isEnabled());

    w.ctl<plat::CommandButton>("StapleName", 1)->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(w.ctl("ViewPowerStapleSelect")->asWidget()->isEnabled());
    EXPECT_FLOAT_EQ(w.model().columns.GetStoredDataMem(0, 2, 6), 2000.0f);
    // The column picked is remembered for later stores, but picking it does not turn the automatic
    // store on.
    EXPECT_EQ(w.state().source->settings.StaplesPropAutoStoreInCol, 2);
    EXPECT_EQ(w.state().source->settings.StaplesPropAutoStore, 0);
}

TEST_F(ResultsWindowTest, TheRenamePanelRenamesTheColumns) {
    src.settings.StaplesPropNrOfCol = 2;
    ResultsWindow &w = window();
    w.showRun({}, src);
    w.model().columns.SetStaplename(1, "First");
    w.model().columns.SetStaplename(2, "Second");
    w.showRenamePanel();
    auto *list = w.ctl<plat::ListBox>("EditName_List");
    auto *text = w.ctl<plat::TextBox>("EditName_Text");
    ASSERT_EQ(list->count(), 2);
    // Selecting row 1 copies its name into the text box. That must not count as an edit, or the
    // list entry would be written back by its own selection.
    list->setCurrentRow(1);
    EXPECT_EQ(text->text(), "Second");
    EXPECT_EQ(w.ctl<plat::Label>("EditName_Desc")->Caption(), QStringLiteral("Ändra namn på stapel nr 2"));
    // Filling the box from the list wrote nothing back; typing renames the entry.
    EXPECT_EQ(list->item(0)->text(), "First");
    text->setText("Variant");
    // Setting the text from code does not send textEdited, which only typing does. It is sent by
    // hand here so that the window takes the change for a person's.
    emit text->textEdited(text->text());
    w.EditName_Ok_Click();
    EXPECT_FALSE(w.ctl("EditNameBase")->asWidget()->isVisible());
    EXPECT_EQ(w.model().columns.GetStaplename(2), "Variant");
    // The list of stored columns counts from 0, so column 2 is its entry 1. The new name has to
    // reach it as well as the stored columns.
    EXPECT_EQ(w.ctl<plat::ListBox>("SERIE")->List(1), QStringLiteral("Variant"));
}

TEST_F(ResultsWindowTest, TheSupplyViewShowsEachProductionUnit) {
    src.settings.Precentation_Mode_G = 6;
    src.settings.Precentation_Mode_D = 6;
    SupplyUnitFigures boiler;
    boiler.Name = "Pellet boiler";
    boiler.sort = "kg";
    boiler.fuelNameShort = "pellets";
    boiler.fuelEnergy = 4.8f;
    boiler.price = 2;
    boiler.Energy[0][2] = 12000;
    boiler.Energy[1][2] = 9000;
    boiler.Energy[0][3] = 2500;
    // The unit is added to the source before the window is given the run, as the table is built
    // from the units found there.
    src.heatSupply.units.push_back(boiler);
    src.heatSupply.Qe_Totalyta = 100;
    ResultsWindow &w = window();
    w.showRun({}, src);
    QWidget *supply = w.ctl("EnergySupplyInSiff")->asWidget();
    EXPECT_TRUE(supply->isVisible());
    EXPECT_FALSE(w.ctl("EnergiInSiff")->asWidget()->isVisible());
    // Counts the labels with the unit's name among all labels in the panel, at any depth, so the
    // rows are found wherever their block has placed them.
    int named = 0;
    for (QLabel *l : supply->findChildren<QLabel *>())
        named += l->text() == QStringLiteral("Pellet boiler");
    // One row in each of the three blocks.
    EXPECT_EQ(named, 3);
}

TEST_F(ResultsWindowTest, FiguresGoToTheClipboardAndTheChartToThePrinter) {
    src.settings.StaplesPropNrOfCol = 2;
    ResultsWindow &w = window();
    w.showRun({}, src);
    w.model().columns.SetStaplename(1, "Base");
    w.model().columns.SetStaplename(2, "Other");
    // Emptied first, so that text left from elsewhere on the machine cannot satisfy the check.
    QGuiApplication::clipboard()->clear();
    w.CopyFigures_Click();
    const QString figures = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(figures.contains(QStringLiteral("\tBase\tOther\r"))) << figures.toStdString();

    w.showCopyPanel();
    w.ctl<plat::OptionButton>("Selection", 1)->click();
    // One row for each stored column, as in the window's own chart.
    EXPECT_EQ(w.copyChart()->model().rowCount(), 2);
    w.ctl<plat::OptionButton>("Wop", 0)->click();
    // Wop 0 is the shape twice as wide as it is high. The chart takes it at once, before the panel
    // is confirmed and the picture copied.
    EXPECT_EQ(w.copyChart()->width(), 2 * w.copyChart()->height());
    w.ctl<plat::CommandButton>("CopyPanelOk")->click();
    EXPECT_FALSE(w.ctl("CopyPanel")->asWidget()->isVisible());
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());

    // Without a printer the page goes to the user's documents folder, not to a shared temporary one.
    const QString pdf = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                            .filePath(QString::fromStdString(src.texts.Strings(9476)));
    w.printmu2_Click();
    // The first four bytes are the mark each PDF file begins with, so this shows that a PDF was
    // written and not merely an empty file.
    EXPECT_EQ(qeltest::readAll(pdf.toStdString()).substr(0, 4), "%PDF");
}

} // namespace

namespace {

TEST_F(ResultsWindowTest, TheWindowIsMadeAnewWithTheProjectsTitle) {
    // Works on the program's own slot and not on the fixture's, because StoredataAreaCancel_Click
    // remakes the window that the program keeps.
    resultsWindows().resultsWindow().load(programResultsWindowContext()).showRun({}, src);
    ResultsWindow *before = &programResultsWindow();
    struct Case {
        double stamp;
        const char *caption;
    };
    // The change time decides the title: with an ordinary stamp the project's name is used, while
    // 999999999999 gives "Nytt projekt", although the same name is passed in.
    const Case cases[] = {{201218093000, "house"}, {999999999999, "Nytt projekt"}};
    for (const Case &c : cases) {
        // Written into the state the slot keeps, before the window is remade, as that state is
        // what the new window is filled from.
        resultsWindows().resultsWindow().state.source->refresh.Pv_ChangeTime = c.stamp;
        ResultsWindow &w = StoredataAreaCancel_Click("house");
        EXPECT_NE(&w, before);
        EXPECT_EQ(w.Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(cell(w, "Resdag_E", 0), "1.5") << "refilled from what the window keeps";
        // Carried out only after the comparison of addresses. While the old window still exists
        // the new one cannot be given its address, so the two are sure to differ.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        before = &w;
    }
    // The fixture's slot does not hold this window, so the test puts it away itself.
    resultsWindows().resultsWindow().unload();
}

TEST(StoredColumnOptions, OneColumnLocksTheAutomaticStoreAndSeveralFreeIt) {
    ScopedProgramState scoped;
    ProgramSettings s(qel::settingsContextOf(qel::state()));
    // Both values start as the opposite of what a single column requires, so the checks show that
    // setOneStaple writes them and does not just find them right.
    s.AutoSetData_Value = 0;
    s.AutotNrC_Text = "4";
    setOneStaple(s);
    EXPECT_EQ(s.AutoSetData_Value, 1);
    EXPECT_EQ(s.AutotNrC_Text, "1");
    for (Boolean b : {s.AutoSetData_Enabled, s.AutotNrC_Enabled, s.AutoStapletextLab_Visible,
                      s.AutoStapletext_Visible, s.Locks_Visible})
        EXPECT_EQ(b, False);
    // A column other than 1 is entered while the boxes are locked. setseveralStaple must free the
    // controls and leave both values alone, so the 3 stays, as does the automatic store that was
    // turned on.
    s.AutotNrC_Text = "3";
    setseveralStaple(s);
    EXPECT_EQ(s.AutoSetData_Value, 1);
    EXPECT_EQ(s.AutotNrC_Text, "3");
    for (Boolean b : {s.AutoSetData_Enabled, s.AutotNrC_Enabled, s.AutoStapletextLab_Visible,
                      s.AutoStapletext_Visible, s.Locks_Visible})
        EXPECT_EQ(b, True);
}

} // namespace

namespace {

TEST_F(ResultsWindowTest, TheGraphCopyGetsTheShownViewAndItsBarsInBlackAndWhiteOnlyWhenAsked) {
    ResultsWindow &w = window();
    EXPECT_EQ(w.shownView(), 0) << "nothing to copy before a run";
    w.showRun({}, src);
    EXPECT_EQ(w.shownView(), 1);
    plat::ChartControl copy;
    // The second argument asks for black and white, for this one drawing only. The chart is the
    // test's own, so the window's chart takes no part.
    w.drawBarChart(true, true, copy);
    ASSERT_GE(copy.model().columnCount(), 1);
    // Black and white: a black pattern on white.
    const ChartColor white{255, 255, 255};
    EXPECT_EQ(copy.model().series(1).fillColor, white);
    EXPECT_EQ(copy.model().series(1).patternColor, ChartColor{});
    // The window's own choice is untouched: the next copy without the switch is in colour.
    w.drawBarChart(true, false, copy);
    EXPECT_NE(copy.model().series(1).fillColor, white);
    // The window's setting is still off after a copy in black and white, so the switch was handed
    // along and not stored.
    EXPECT_FALSE(w.state().source->charts.StaplesPropBW);
    w.ViewPowerStapleSelect_Click();
    EXPECT_EQ(w.shownView(), 2);
}

} // namespace
