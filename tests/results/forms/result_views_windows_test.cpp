// The result views opened through their openers without a display, on the shipped data and the default
// project's run, in English and Swedish: the part-area dialog over the results window's two diagrams, the
// solar radiation graph, the day course at an outdoor temperature and the curve export's day balance.
#include "common/format_pattern.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/prompt.h"
#include "common/recording_canvas.h"
#include "engine/engine_state.h"
#include "engine/run_driver.h"
#include "platform/qt/chart_control.h"
#include "platform/qt/form_controls.h"
#include "platform/vb.h"
#include "printing/print_job.h"
#include "project/project_model.h"
#include "results/day_course_axis.h"
#include "results/forms/results_window.h"
#include "results/forms/results_windows_state.h"
#include "results/forms/show_detailed_day.h"
#include "results/forms/show_energy.h"
#include "results/forms/show_pattern.h"
#include "results/forms/solar_graph.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/duration_diagram_engine.h"
#include "startup/init_program.h"
#include "startup/main_module_globals.h"
#include "startup/main_window_state.h"
#include "startup/program_state.h"
#include "startup/result_diagrams.h"
#include "support/figures.h"
#include "support/pdf_words.h"
#include "support/qt_calculated_program.h"
#include "support/qt_captions_fit.h"
#include "support/qt_event_waits.h"
#include "support/qt_number_boxes.h"
#include "support/qt_shown_chart.h"
#include "support/scripted_message_loop.h"
#include "support/scripted_prompt.h"
#include "support/shipped_program.h"
#include "support/test_env.h"
#include "support/told_where.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/program_results.h"
#include "ui/forms/windows_state_access.h"

#include <QAbstractBarSeries>
#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;
using namespace qel;

// Each language-looped test opens its window afresh for every entry, so a pass must close its
// window before the next begins, or the new language would meet a window built with the old texts.
const char *const kLanguages[] = {"English.cod", "Svenska.cod"};

// The results window's two diagram boxes as recordings.
class Boxes : public ResultDiagramWindows {
public:
    // All boxes share one size, 400 x 300. The tests hold this object through a shared pointer
    // that they also hand to the diagram code, so the recordings can be read after every drawing.
    RecordingCanvas box1{400, 300}, box2{400, 300}, copyBox{400, 300};
    std::vector<int> pointers;
    // Any index but 2 lands in box1. A drawing sent to an unexpected index therefore turns up
    // among box1's calls instead of vanishing.
    Canvas &resultsBox(int index) override { return index == 2 ? box2 : box1; }
    void setResultsBoxVisible(int, bool) override {}
    Canvas &copyGraphBox() override { return copyBox; }
    void setCopyGraphBoxVisible(bool) override {}
    bool showResultsInFigures() const override { return false; }
    // Keeps every change in order, so a test can tell a pointer that was set and put back, {11,
    // 0}, from one left behind, {11}.
    void setMousePointer(int p) override { pointers.push_back(p); }
    void refreshRecentProjects() override {}
    // Called before each click, so that what is read afterwards comes from that click alone. The
    // copy box keeps its calls, as no test here reads them.
    void clear() {
        box1.clearCalls();
        box2.clearCalls();
        pointers.clear();
    }
};

// Vertical lines of a colour: the marks of a part area.
int verticalLines(const RecordingCanvas &c, RgbColor colour) {
    // The two x values must agree within 1e-9 and the two y values must not. A line from (10, 5)
    // to (10, 80) counts; one from (10, 5) to (60, 5) does not, nor does a line of no length.
    return static_cast<int>(std::count_if(c.calls().begin(), c.calls().end(), [&](const CanvasCall &k) {
        return k.op == "line" && k.color == colour && std::fabs(k.args[0] - k.args[2]) < 1e-9 &&
               std::fabs(k.args[1] - k.args[3]) > 1e-9;
    }));
}

class ResultViews : public qeltest::CalculatedProgram {};

// ---- The part-area dialog ---------------------------------------------------------------------------

// The print engine's calls, with their colours and the part area.
class CallLog : public DurationDiagramEngine {
public:
    std::vector<std::string> calls;
    // The day part is read from the run at the moment of the call, not from dp. An entry such as
    // "hour 2 ... at 1" would show that the diagram was drawn before the run had been switched to
    // its day part.
    void DrawHourDiagram(int dp, RgbColor back, RgbColor frame, RgbColor grid) override {
        calls.push_back("hour " + std::to_string(dp) + " " + std::to_string(back) + " " +
                        std::to_string(frame) + " " + std::to_string(grid) + " at " +
                        std::to_string(programRun().Pv_DayPart));
    }
    // The drawings the dialog should not ask for are logged too. The tests compare whole lists, so
    // one stray "draft" or "building" makes them fail.
    void DrawNaturalDraftDiagram(int, RgbColor, RgbColor, RgbColor) override { calls.push_back("draft"); }
    // Logged under a text that no expected list contains: even a redraw without a mark has to go
    // through DrawClimateFlowDiagramArea, with area -1.
    void DrawClimateFlowDiagram(int, bool) override { calls.push_back("climate unmarked"); }
    void DrawClimateFlowDiagramArea(int area) override {
        calls.push_back("climate " + std::to_string(area) + " at " + std::to_string(programRun().Pv_DayPart));
    }
    void DrawBuilding(int, bool) override { calls.push_back("building"); }
    void Draw_Klimat_FTemp(int, bool) override { calls.push_back("klimat"); }
    void Draw_Build_Temp(int, bool) override { calls.push_back("buildtemp"); }
    void DrawBuildingTemperature(int, bool) override { calls.push_back("indoor"); }
    void DrawBuildingTemperature2(int, bool) override { calls.push_back("indoor2"); }
};

// The part-area dialog over the program's diagrams, as the main window's entry opens it.
void showProgramShowEnergy() {
    showShowEnergy(programShowEnergyInputs());
}

// Builds the engine calls one redraw should make, in their order: for each day part the hour
// diagram, then the climate diagram. For area 4 with climate that is hour 1, climate 4 at 1, hour
// 2, climate 4 at 2; without climate only the two hour entries remain.
std::vector<std::string> bothDayParts(int area, bool climate) {
    std::vector<std::string> calls;
    for (int dp = 1; dp <= 2; ++dp) {
        // Light grey (224, 224, 224), black lines, white grid.
        calls.push_back("hour " + std::to_string(dp) + " 14737632 0 16777215 at " + std::to_string(dp));
        // The climate diagram belongs to diagram type 0 only, so callers pass diagramType == 0
        // here.
        if (climate)
            calls.push_back("climate " + std::to_string(area) + " at " + std::to_string(dp));
    }
    return calls;
}

TEST_F(ResultViews, PartAreaDialogMarksTheChosenAreaInBothDiagramsAndClosesUnmarked) {
    auto boxes = std::make_shared<Boxes>();
    auto log = std::make_shared<CallLog>();
    resultDiagrams().windows = boxes;
    resultDiagrams().engine = log;
    popt().ManuelScale = 1;
    for (const char *language : kLanguages) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        // The handler is registered before the dialog is opened further down. When that opening
        // call returns the dialog must already be gone, so every click, the closing one included,
        // has to happen in here.
        qeltest::whenShown<ShowEnergy>("ShowEnergy", [&](ShowEnergy &w) {
            check(w, language);
            EXPECT_EQ(w.Selection(0)->Caption().toStdString(), popt().Language().Strings(2960));
            for (int diagramType : {0, 1}) {
                mainModule().DiagramType = static_cast<std::int16_t>(diagramType);
                // Area 4 is clicked twice: choosing the option that is already chosen must redraw
                // as fully as a new choice does.
                for (int area : {0, 1, 2, 3, 4, 4}) {
                    boxes->clear();
                    log->calls.clear();
                    // Zero is no day part the redraw uses, so the 2 found after the click proves
                    // that this click went through both parts and left the run on the second.
                    programRun().Pv_DayPart = 0;
                    w.Selection(area)->click();
                    EXPECT_EQ(log->calls, bothDayParts(area, diagramType == 0)) << area;
                    // Exactly two pointer changes per click. A missing 0 would leave the window
                    // with pointer 11 after the drawing.
                    EXPECT_EQ(boxes->pointers, (std::vector<int>{11, 0})) << area;
                    EXPECT_EQ(programRun().Pv_DayPart, 2) << area;
                    EXPECT_EQ(popt().prints().ActivePrint, 0);
                    // Each box is prepared with the view's light grey background.
                    for (const RecordingCanvas *box : {&boxes->box1, &boxes->box2})
                        EXPECT_TRUE(std::any_of(box->calls().begin(), box->calls().end(),
                                                [](const CanvasCall &k) {
                                                    return k.op == "box" && k.filled && k.color == 0xE0E0E0;
                                                }))
                            << area;
                }
            }
            // The loop above ended on type 1. Going back to 0 makes the closing redraw include the
            // climate diagram, where a mark left behind would show.
            mainModule().DiagramType = 0;
            boxes->clear();
            log->calls.clear();
            w.OK_knapp()->click();
            // Area -1 stands for no mark. Both diagrams are drawn again for both day parts, four
            // calls in all, so that the closed dialog leaves clean pictures behind.
            EXPECT_EQ(log->calls, bothDayParts(-1, true));
            EXPECT_TRUE(boxes->pointers.empty()) << "closing keeps the pointer";
        });
        showProgramShowEnergy();
        EXPECT_EQ(qeltest::topLevel<ShowEnergy>("ShowEnergy"), nullptr) << "the button closes it";
    }
}

TEST_F(ResultViews, PartAreaDialogMarksNothingOutsideTheClimateDiagram) {
    auto boxes = std::make_shared<Boxes>();
    resultDiagrams().windows = boxes;
    resultDiagrams().engine = std::make_shared<ProgramDurationDiagrams>();
    popt().ManuelScale = 1;
    mainModule().DiagramType = 0;
    DrawPartAreaDiagrams(-1, false);
    // The yardstick is the number of calls for the hour and climate diagrams together, drawn by
    // the program's own engine. It is taken with area -1, so no mark is counted in it.
    const size_t climate = boxes->box1.calls().size();
    mainModule().DiagramType = 1;
    boxes->clear();
    // A real area is asked for here, and still the diagram type decides: with type 1 there is no
    // climate diagram to carry the mark.
    DrawPartAreaDiagrams(4, true);
    EXPECT_LT(boxes->box1.calls().size(), climate) << "only the hour diagram";
    EXPECT_EQ(verticalLines(boxes->box1, 0x0000FF), 0);
}

// ---- The solar radiation graph ------------------------------------------------------------------------

TEST_F(ResultViews, SolarGraphDrawsTheRunAndRefusesAnEmptyPrintChoice) {
    for (const char *language : kLanguages) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        SolarGraph &w =
            showSolarGraph(resultsWindows().solarGraph(), programSolarGraphInputs(), programServices());
        EXPECT_TRUE(w.isVisible());
        // The state a fresh window opens in. The steps below rely on it, since the unit list can
        // only be used while TypSolar stands at 0.
        EXPECT_EQ(w.Vstr()->ListIndex(), 5);
        EXPECT_EQ(w.TypSolar()->ListIndex(), 0);
        EXPECT_TRUE(w.drawn());
        EXPECT_FALSE(w.Graf()->image().isNull());
        EXPECT_TRUE(w.sort()->isVisible());
        w.TypSolar()->setListIndex(2);
        EXPECT_FALSE(w.sort()->isVisible()) << "the unit only for the heat in the house";
        w.TypSolar()->setListIndex(0);
        // Per m² of no floor area the graph has no values.
        const float area = project().Qe_Totalyta;
        // Changing the project redraws nothing by itself. The unit choice on the next line
        // triggers the drawing, which then meets an area of zero to divide by and reports that
        // nothing was drawn.
        project().Qe_Totalyta = 0;
        w.sort()->setListIndex(1);
        EXPECT_FALSE(w.drawn());
        // The area is restored before the unit goes back, so the redraw which that choice sets
        // off, and the pages printed later, use the project's real figure.
        project().Qe_Totalyta = area;
        w.sort()->setListIndex(0);
        EXPECT_TRUE(w.drawn());
        check(w, language);
        w.Print_Click();
        EXPECT_TRUE(w.PrintPanel()->isVisible());
        EXPECT_FALSE(w.PrintDo()->isEnabled());
        const size_t asked = prompt.asked().size();
        // The handler is called directly because the button is disabled and a click on it would do
        // nothing. This reaches the handler's own check for an empty choice.
        w.PrintDo_Click();
        ASSERT_EQ(prompt.asked().size(), asked + 1);
        EXPECT_EQ(prompt.asked().back().text, "no data are selected");
        // The choices are made in the order 3, 0, but the pages come in the order of the choices'
        // indices: every orientation on page 1 and the east facade on page 2.
        w.PrintVal(3)->click();
        EXPECT_TRUE(w.PrintDo()->isEnabled());
        w.PrintVal(0)->click();
        w.PrintDo()->click();
        EXPECT_FALSE(w.PrintPanel()->isVisible());
        ASSERT_FALSE(w.lastPdf().empty());
        // The user learns where the pages went.
        ASSERT_EQ(prompt.asked().size(), asked + 2);
        EXPECT_TRUE(qeltest::toldWhere(prompt, w.lastPdf())) << language;
        // The ten graphs of every orientation, then the two of the east facade, each under its title.
        const qeltest::PdfReadBack pdf = qeltest::readPdf(w.lastPdf());
        ASSERT_EQ(pdf.pages, 2) << language;
        // PDF pages count from 1, so slot 0 stays unused. The assertion on two pages just above
        // keeps word.page within the three slots.
        int titles[3] = {0, 0, 0}, direct[3] = {0, 0, 0};
        for (const qeltest::PdfWord &word : pdf.words) {
            titles[word.page] += word.text == "fasad";
            direct[word.page] += word.text == "Direkt";
        }
        // Each orientation has two graphs and each graph one title with "fasad", while "Direkt"
        // stands in one graph of the two. Five orientations give 10 and 5; the single facade on
        // page 2 gives 2 and 1.
        EXPECT_EQ(titles[1], 10) << language;
        EXPECT_EQ(direct[1], 5) << language;
        EXPECT_EQ(titles[2], 2) << language;
        EXPECT_EQ(direct[2], 1) << language;
        EXPECT_NE(pdf.find("Öster", 2), nullptr) << language;
        // The east facade's page is named as the window's orientation list names it.
        EXPECT_NE(pdf.find(w.Vstr()->itemText(2).toStdString(), 2), nullptr) << language;
        EXPECT_NE(pdf.find("Solinstrålning", 1), nullptr) << language;
        w.close();
        // Destroys at once what is waiting for deferred deletion. Without it the closed window
        // would live on into the next language's pass.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The axis labels take the decimal sign the inputs give when the graph is drawn.
TEST_F(ResultViews, SolarGraphLabelsWithTheSignItsInputsGive) {
    // One constant for every direction and class makes the graph's shape the same at each drawing,
    // so two pictures can differ only in their labels.
    struct Tenths : SolarByDirectionSource {
        float solarByDirection(int, int) const override { return 0.3f; } // labelled 0.1 to 0.5
    };
    std::string sign = ",";
    SolarGraph &w = showSolarGraph(
        resultsWindows().solarGraph(),
        [&sign] {
            // The sign is captured by reference and the inputs are made again for each drawing, so
            // assigning to sign is enough to change what the next rita() writes.
            SolarGraphInputs in{.settings = popt()};
            in.source = std::make_shared<Tenths>();
            in.classMin = -20;
            in.classMax = 20;
            in.decimalSign = sign;
            return in;
        },
        programServices());
    ASSERT_TRUE(w.drawn());
    // copy() takes pixels of its own, which keeps the first picture apart from whatever the window
    // draws later.
    const QImage comma = w.Graf()->image().copy();
    sign = ".";
    w.rita();
    EXPECT_NE(w.Graf()->image(), comma);
    sign = ",";
    // Drawing with the first sign again rules out that the difference above came from mere
    // redrawing: the picture must come back pixel for pixel.
    w.rita();
    EXPECT_EQ(w.Graf()->image(), comma) << "the same sign draws the same graph";
    w.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ResultViews, SolarPagesOnePerChoiceWithTheirGraphsDrawnInTheirBoxes) {
    RecordingCanvas printer(2000, 2800, 300);
    PrintDevices devices;
    devices.printer = &printer;
    // Without the preview the job draws on the printer device, which here is the recording.
    popt().prints().preview = false;
    PrintJob job(popt(), devices);
    SolarGraphInputs in = solarGraphInputsOf(calculationRun().engine(), popt());
    // The floor area is a figure of the project, and solarGraphInputsOf is given only the engine
    // and the settings, so it is added by hand.
    in.area = project().Qe_Totalyta;
    // All orientations, then the east facade (orientation 2).
    PrintSolarPages(job, in, {true, false, false, true, false, false});
    struct Title {
        std::string text;
        double x, y;
    };
    // Starts with one empty page, and each break adds another. Two printed pages thus give three
    // entries: pages[0] and pages[1] hold the titles, and the one opened by "enddoc" stays empty.
    std::vector<std::vector<Title>> pages(1);
    std::vector<std::string> breaks;
    int pictures = 0;
    // rfind with position 0 below tests whether a text begins with this lead. What follows it is
    // the facade's name, and other texts on the page are passed over.
    const std::string lead = "Solinstrålning [W/m²]  ";
    for (const CanvasCall &k : printer.calls()) {
        if (k.op == "newpage" || k.op == "enddoc") {
            breaks.push_back(k.op);
            pages.emplace_back();
        }
        pictures += k.op == "picture";
        if (k.op == "text" && k.text.rfind(lead, 0) == 0)
            pages.back().push_back({k.text.substr(lead.size()), k.args[0], k.args[1]});
    }
    EXPECT_EQ(breaks, (std::vector<std::string>{"newpage", "enddoc"}));
    EXPECT_EQ(pictures, 0) << "the graphs are drawn on the page, their texts stay text";
    // Each graph's title in the top left corner of its box: 4500 x 2500 twips (7.94 x 4.41 cm) at 2.5 and
    // 11 cm, rows from 4.5 cm every 4.5 cm; 10000 x 5000 twips (17.64 x 8.82 cm) at 4.5 and 14.5 cm.
    const double cm = 1440 / 2.54;
    const char *const names[] = {"Horisontellt", "Söder", "Öster", "Väster", "Norr"};
    ASSERT_EQ(pages[0].size(), 10u);
    for (size_t g = 0; g < 10; ++g) {
        // Graphs run left to right, then down. Graph 3 is row 1, column 1: the second "Söder"
        // graph, with its box at 11 cm from the left and 4.5 + 4.5 = 9 cm from the top.
        const size_t row = g / 2, column = g % 2;
        const Title &t = pages[0][g];
        EXPECT_EQ(t.text, std::string(names[row]) + " fasad") << g;
        const double left = column == 0 ? 2.5 : 11, top = 4.5 + 4.5 * static_cast<double>(row);
        EXPECT_GT(t.x, left) << g;
        // "Top left corner" is taken as the first third of the box each way. For the left column
        // that is 2.5 to about 5.15 cm across (7.94 / 3 = 2.65), and about 1.47 cm down from the
        // box's top.
        EXPECT_LT(t.x, left + 4500 / cm / 3) << g;
        EXPECT_GT(t.y, top) << g;
        EXPECT_LT(t.y, top + 2500 / cm / 3) << g;
    }
    ASSERT_EQ(pages[1].size(), 2u);
    for (size_t g = 0; g < 2; ++g) {
        const Title &t = pages[1][g];
        EXPECT_EQ(t.text, "Öster fasad");
        const double top = g == 0 ? 4.5 : 14.5;
        EXPECT_GT(t.x, 2.5);
        EXPECT_LT(t.x, 2.5 + 10000 / cm / 3);
        EXPECT_GT(t.y, top);
        EXPECT_LT(t.y, top + 5000 / cm / 3);
    }
}

// ---- The day course -----------------------------------------------------------------------------------

TEST_F(ResultViews, DayCourseDrawsTheChosenClassesOfTheRun) {
    const EngineState &e = calculationRun().engine();
    for (const char *language : kLanguages) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        ShowPattern &w = showShowPattern(resultsWindows(), popt().Language(), programServices(),
                                         programShowPatternInputs());
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.drawnClasses().empty()) << "opening draws nothing";
        // The axis reaches the next multiple of ten beyond the run's lowest and highest room.
        const int d = e.USERDAY_I; // the day type the run computed
        // Start values beyond any room temperature, so the first class always replaces both. The
        // highest is sought in day part 0 and the lowest in index -1 of the same table.
        float H = -999, L = 999;
        for (int c = e.climate.TempClassMin[0]; c <= e.climate.TempClassMax[0]; ++c) {
            H = std::max(H, e.roomTemps.ReturnTemp_Room[d][0][c]);
            L = std::min(L, e.roomTemps.ReturnTemp_Room[d][-1][c]);
        }
        // Worked through: a highest room of 23.4 °C gives floor(3.34) = 3, so 30. Exactly 20 °C
        // also gives 30, so the curve never touches the upper edge.
        EXPECT_EQ(w.max()->BoxText().toStdString(), vb::CStr(10 * std::floor(H / 10 + 1)));
        // The lower end goes a full step further down: 18.2 °C gives floor(0.82) = 0, so 0, and
        // exactly 20 °C gives 10.
        EXPECT_EQ(w.min()->BoxText().toStdString(), vb::CStr(10 * std::floor(L / 10 - 1)));
        // The set-point lies inside the axis.
        const float setPoint = project().Lv_BörTemp(d, 1);
        EXPECT_LT(qeltest::parseFloat(w.min()->BoxText().toStdString()), setPoint);
        EXPECT_GT(qeltest::parseFloat(w.max()->BoxText().toStdString()), setPoint);
        // Either decimal sign.
        for (const char *typed : {"-3.5", "-3,5"}) {
            // Typing 1 first draws class 2. Should the next text not be understood, the last class
            // drawn would not be -7, and the second spelling cannot pass on the first one's
            // result.
            w.Ftempiin()->setBoxText("1");
            w.Ftempiin()->setBoxText(typed);
            // Classes are half degrees, so the class is twice the temperature: -3.5 °C is class
            // -7.
            EXPECT_EQ(w.drawnClasses().back(), -7) << typed;
        }
        w.Ftempiin()->setBoxText("0");
        EXPECT_EQ(w.drawnClasses().back(), 0);
        EXPECT_FALSE(w.showit()->isVisible()) << "class 0 is calculated";
        EXPECT_EQ(w.table(0, 0)->BoxText().toStdString(),
                  vb::CStr(static_cast<std::int32_t>(e.patternPhases.PatternPhaseTable(1, 0).PathCode)));
        EXPECT_EQ(w.Medel(0)->BoxText().toStdString(),
                  vb::CStr(e.roomTemps.ReturnTemp_Room[d][1][0],
                           ProgramSettings::systemNumberFormat(settingsGlobals().registry()).decimalSign));
        // A temperature above every class draws nothing.
        const size_t before = w.drawnClasses().size();
        // 60 °C would be class 120, outside the tables. The list must not grow, which shows that
        // the class was turned away before it was drawn.
        w.Ftempiin()->setBoxText("60");
        EXPECT_EQ(w.drawnClasses().size(), before);
        // Stepping 25 to 35 °C: the classes 50 to 70.
        const size_t start = w.drawnClasses().size();
        // Two classes per degree with both ends included: 25 °C is class 50 and 35 °C class 70,
        // which makes 21 drawings.
        w.stega_Click();
        ASSERT_EQ(w.drawnClasses().size(), start + 21);
        EXPECT_EQ(w.drawnClasses()[start], 50);
        EXPECT_EQ(w.drawnClasses().back(), 70);
        w.steg1()->setBoxText("36");
        w.stega_Click();
        EXPECT_EQ(w.drawnClasses().size(), start + 21) << "a first step above the last draws nothing";
        // The middle of the scale is 0 °C.
        w.Picture1_MouseDown(w.Picture1()->width() / 2.0);
        EXPECT_EQ(w.Qtemp()->BoxText(), "0");
        // The reference: before a store it is all zero and shows no night cooling.
        w.DrawRef()->setValue(1);
        w.Ftempiin()->setBoxText("5");
        EXPECT_FALSE(w.Nattkyl2()->isVisible());
        // The store is made while 5 °C is shown, yet the next check reads the reference at 0 °C.
        // The store must therefore keep more than the class on display.
        w.Store1_Click();
        w.Ftempiin()->setBoxText("0");
        EXPECT_EQ(w.Nattkyl2()->isVisible(), e.patternPhases.PatternPhaseTable(1, 0).NightCooling == 1);
        w.Ftempiin()->setBoxText("20");
        check(w, language);
        w.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The numbers the window writes take the decimal sign its inputs give, whatever the program's is.
TEST_F(ResultViews, DayCourseWritesWithTheSignItsInputsGive) {
    const std::string program = ProgramSettings::systemNumberFormat(settingsGlobals().registry()).decimalSign;
    // Picks whichever sign the program does not use, so the test means the same on a machine set
    // to either one.
    const std::string sign = program == "." ? "," : ".";
    const auto withSign = [&sign](std::string text) {
        std::replace(text.begin(), text.end(), '.', sign[0]);
        return text;
    };
    ShowPattern &w = showShowPattern(resultsWindows(), popt().Language(), programServices(), [sign] {
        // The first call gives the function that makes the inputs, the second makes them. Only the
        // sign is replaced, and the rest stays the program's own.
        ShowPatternInputs in = programShowPatternInputs()();
        in.decimalSign = sign;
        return in;
    });
    // The first class whose day mean has decimals.
    const EngineState &e = calculationRun().engine();
    const int d = e.USERDAY_I;
    int c = e.climate.TempClassMin[0];
    // Stops at the first class with a fractional mean, or at the last class if there is none. In
    // that case the text holds no decimal sign and the assertion below reports it.
    while (c < e.climate.TempClassMax[0] &&
           std::floor(e.roomTemps.ReturnTemp_Room[d][1][c]) == e.roomTemps.ReturnTemp_Room[d][1][c])
        ++c;
    const std::string dayMean = withSign(vb::CStr(e.roomTemps.ReturnTemp_Room[d][1][c], "."));
    ASSERT_NE(dayMean.find(sign), std::string::npos) << dayMean;
    // Typed with a point whatever sign the window writes with, since the box reads either. Halving
    // the class gives its temperature, so class -7 is typed as -3.5.
    w.Ftempiin()->setBoxText(QString::fromStdString(vb::CStr(c / 2.0, ".")));
    ASSERT_EQ(w.drawnClasses().back(), c);
    EXPECT_EQ(w.Medel(0)->BoxText().toStdString(), dayMean);
    // A step up from 2.5 °C.
    w.Ftempiin()->setBoxText("2.5");
    w.findChild<QPushButton *>(QString::fromUtf8("öka"))->click();
    EXPECT_EQ(w.Ftempiin()->BoxText().toStdString(), "3" + sign + "5");
    w.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The temperatures redraw as they are typed: a letter is marked, read as 0 and rewrites no other box. The
// steps need numbers.
TEST_F(ResultViews, DayCourseBoxesAreDeclaredAndTheStepsNeedNumbers) {
    ShowPattern &w =
        showShowPattern(resultsWindows(), popt().Language(), programServices(), programShowPatternInputs());
    qeltest::expectDeclaredAndMarked(w);
    for (plat::TextBox *box : {w.Qtemp(), w.Ftempiin(), w.max(), w.min(), w.steg1(), w.steg2()})
        EXPECT_FALSE(NumericBoxes::isMarked(box)) << box->objectName().toStdString();
    qeltest::typeInto(w.Ftempiin(), "abc");
    EXPECT_TRUE(NumericBoxes::isMarked(w.Ftempiin()));
    ASSERT_FALSE(w.drawnClasses().empty());
    EXPECT_EQ(w.drawnClasses().back(), 0);
    // 51 is a number but would be class 102, so the mark covers numbers out of range as well as
    // letters.
    qeltest::typeInto(w.Ftempiin(), "51");
    EXPECT_TRUE(NumericBoxes::isMarked(w.Ftempiin())) << "above every class";
    // Puts a known value in the box first. If the letter typed into Qtemp were passed on as 0,
    // this 5 would be overwritten and the check below would see it.
    qeltest::typeInto(w.Ftempiin(), "5");
    qeltest::typeInto(w.Qtemp(), "q");
    EXPECT_TRUE(NumericBoxes::isMarked(w.Qtemp()));
    EXPECT_EQ(w.Ftempiin()->BoxText(), "5") << "a letter in the outdoor temperature rewrites nothing";

    const size_t drawn = w.drawnClasses().size(), asked = prompt.asked().size();
    qeltest::typeInto(w.steg2(), "x");
    EXPECT_TRUE(NumericBoxes::isMarked(w.steg2()));
    // The step reads both bounds before drawing: a bound that is no number draws no class at all,
    // and the one message names the box at fault.
    w.stega_Click();
    EXPECT_EQ(w.drawnClasses().size(), drawn) << "nothing stepped";
    ASSERT_EQ(prompt.asked().size(), asked + 1);
    EXPECT_NE(prompt.asked().back().text.find("steg2"), std::string::npos) << prompt.asked().back().text;
    qeltest::typeInto(w.steg2(), "26");
    w.stega_Click();
    // steg1 still holds the 25 it opened with, so 25 to 26 °C covers classes 50, 51 and 52.
    EXPECT_EQ(w.drawnClasses().size(), drawn + 3) << "classes 50 to 52";
    // Clearing reads the axis: a bound that is no number clears nothing and says so.
    qeltest::typeInto(w.max(), "y");
    // One more message than after the failed step shows that this click had its own refusal.
    w.nollställ_Click();
    EXPECT_EQ(prompt.asked().size(), asked + 2);
    w.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---- The curve export's day balance -------------------------------------------------------------------

// What the curve export does before its preview: three classes, two quantities by day and by night.
void fillLikeTheCurveExport(ShowDetailedDay &w) {
    DetailedDayData &d = w.data();
    d.XStart = 0;
    d.XStop = 3;
    d.YStop = 5;
    // Makes the matrices in the size the bounds above give. The bounds have to be set before it
    // and the headings and figures after it.
    w.RedimData();
    const char *heads[] = {"Temp", "Ute", "Sol", "Person", "Ute natt", "Sol", "Person"};
    for (int c = 0; c <= 6; ++c)
        d.setHeadermatrix(0, c, heads[c]);
    // Rows 1 to 4 stand at 0, 5, 10 and 15 °C, which is why the tests find row 2 in class 10.
    // Columns 1 and 4 carry that temperature for day and night, and the others r * c, so each
    // figure tells where it came from.
    for (int r = 1; r <= 4; ++r) {
        d.setDatamatrix(0, r, 1, -5.0f + 5 * static_cast<float>(r));
        d.setDatamatrix(0, r, 4, -5.0f + 5 * static_cast<float>(r));
        for (int c : {2, 3, 5, 6})
            d.setDatamatrix(0, r, c, static_cast<float>(r * c));
    }
    w.WhereInDiagram()->setCaption(QString::fromUtf8("Vald temperatur"));
    w.setChartTitle("Hela året");
}

TEST_F(ResultViews, DayBalanceShowsEveryRowAndTheRowPickedWithoutWritingTheRun) {
    EngineState &e = calculationRun().engine();
    // A copy, not a reference. Compared with a reference, a change to the run's table would go
    // unnoticed.
    const auto hoursBefore = e.dayTables.TempClassEnergy;
    const auto balanceBefore = mainModule().BalanceViewSetting;
    for (const char *language : kLanguages) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        qeltest::whenShown<ShowDetailedDay>("ShowDetailedDay", [&](ShowDetailedDay &w) {
            qeltest::untilTimersFired(w); // drawn shortly after it is shown
            EXPECT_FALSE(NumericBoxes::isMarked(w.Text1())) << "it opens with no row chosen";
            EXPECT_FALSE(NumericBoxes::isMarked(w.FontSizes()));
            // A reference to the live model, so the same name shows the new columns after the
            // click on the day period further down.
            const ChartModel &chart = w.EnergyBalanceChart()->model();
            ASSERT_EQ(chart.rowCount(), 4) << "the last row too";
            ASSERT_EQ(chart.columnCount(), 2);
            // Row 4 of the day's second quantity comes from matrix column 3: 4 * 3 = 12.
            EXPECT_DOUBLE_EQ(chart.data(4, 2), 12);
            w.DayPeriod(0)->click();
            qeltest::untilTimersFired(w);
            // Day and night together give two quantities twice. The night columns come last, with
            // "natt" added to their heading, so column 3 is "Sol natt".
            EXPECT_EQ(chart.columnCount(), 4);
            EXPECT_EQ(chart.columnLabel(3), "Sol natt");
            // A click on the first series' bar of row 2, as the chart reports it.
            auto *bars = qobject_cast<QAbstractBarSeries *>(
                qeltest::shownChart(*w.EnergyBalanceChart())->series().at(0));
            ASSERT_NE(bars, nullptr);
            // The chart counts bars from 0 and the window counts rows from 1, so bar 1 must be
            // reported as row 2.
            emit bars->clicked(1, bars->barSets().at(0));
            QApplication::processEvents();
            EXPECT_EQ(w.Text1()->BoxText(), "2");
            EXPECT_TRUE(w.ViewTable()->isChecked());
            EXPECT_TRUE(w.TableBack()->isVisible());
            EXPECT_EQ(w.HeadLine()->Caption(), QString::fromUtf8("Effekter för dagnr = 2 i W/m²"));
            // Row 2 lies at 5 °C: class 10, whose hours of this month the frequency row shows.
            const float h1 = e.climate.MonthClassHours[1][10], h2 = e.climate.MonthClassHours[2][10];
            EXPECT_EQ(w.cell(1, 21)->Caption().toStdString(),
                      Format(static_cast<double>(h1), "0.00",
                             ProgramSettings::systemNumberFormat(settingsGlobals().registry())));
            // Column 1 holds the first day part's hours and column 0 the whole day, the sum of
            // both parts.
            EXPECT_EQ(w.cell(0, 21)->Caption().toStdString(),
                      Format(static_cast<double>(h1) + h2, "0.00",
                             ProgramSettings::systemNumberFormat(settingsGlobals().registry())));
            QApplication::processEvents();
            check(w, language);
            // The row is read as it is typed: a letter is marked, and its row is none.
            qeltest::expectDeclaredAndMarked(w);
            qeltest::typeInto(w.Text1(), "abc");
            EXPECT_TRUE(NumericBoxes::isMarked(w.Text1()));
            EXPECT_EQ(w.cell(0, 21)->Caption(), QStringLiteral("-"));
            // A series is picked while "abc" still stands in the row box. The choice has to empty
            // the box and lift its mark, or the window would show both a series and a row.
            w.EnergyBalanceChart()->onSeriesSelected(3);
            QApplication::processEvents();
            EXPECT_EQ(w.SerieShow()->text(), "Sol natt");
            EXPECT_TRUE(w.Text1()->BoxText().isEmpty());
            EXPECT_FALSE(NumericBoxes::isMarked(w.Text1())) << "a series picked chooses no row";
            EXPECT_FALSE(w.TableBack()->isVisible());
            w.showMinimized();
            QApplication::processEvents();
            qeltest::untilTimersFired(w);
            EXPECT_EQ(qeltest::topLevel<ShowDetailedDay>("ShowDetailedDay"), nullptr)
                << "minimising closes it";
            // Reached only when the expectation above failed. The window is then still open and is
            // unloaded here, so that it does not stay in the way of the next pass.
            if (qeltest::topLevel<ShowDetailedDay>("ShowDetailedDay"))
                w.Unload();
        });
        showShowDetailedDay(runDayBalanceSource(e),
                            ProgramSettings::systemNumberFormat(settingsGlobals().registry()),
                            programServices(), fillLikeTheCurveExport);
    }
    EXPECT_TRUE(e.dayTables.TempClassEnergy == hoursBefore) << "the run's hours are not written";
    EXPECT_TRUE(mainModule().BalanceViewSetting == balanceBefore);
}

// The table under the chart writes its numbers in the format the opener hands over, whatever the
// program's is.
TEST_F(ResultViews, DayBalanceWritesInTheFormatItIsHanded) {
    const NumberFormat program = ProgramSettings::systemNumberFormat(settingsGlobals().registry());
    NumberFormat handed;
    // Both separators are swapped against the program's, so a number written with the program's
    // format could not match the expected text.
    handed.decimalSign = program.decimalSign == "." ? "," : ".";
    handed.thousandsSeparator = handed.decimalSign == "." ? "," : ".";
    const EngineState &e = calculationRun().engine();
    // Row 2 lies at 5 °C: class 10, whose day-part hours of this month the frequency row shows.
    const std::string expected =
        qeltest::withDecimalSign(qeltest::fixedText(e.climate.MonthClassHours[1][10], 2), handed.decimalSign);
    // Declared outside the handler because the window is unloaded in there: its text has to be
    // taken while the window still exists.
    std::string shown;
    qeltest::whenShown<ShowDetailedDay>("ShowDetailedDay", [&](ShowDetailedDay &w) {
        w.DataPointSelected(2);
        shown = w.cell(1, 21)->Caption().toStdString();
        w.Unload();
    });
    showShowDetailedDay(runDayBalanceSource(e), handed, programServices(), fillLikeTheCurveExport);
    EXPECT_EQ(shown, expected);
}

} // namespace
