/*
 * Drives the climate window through its menus, boxes and buttons and checks what reaches the
 * shared climate data. The fixture builds a known climate, one design record and one energy
 * record, then opens the window on them. Generated hours go first to the window's working table; a
 * panel's button carries them into the globals and calls the recalculate action, whose texts are
 * collected in runs. An empty runs list is therefore the sign of a refusal or a cancel. The window
 * state belongs to the fixture, so a test can open a second window and see what the first one
 * stored.
 */
#include "../climate_test_support.h"
#include "climate/climate_globals.h"
#include "climate/climate_lib.h"
#include "climate/climate_statistics.h"
#include "climate/forms/climate_data2.h"
#include "climate/own_climate.h"
#include "common/forms/numeric_boxes.h"
#include "common/services.h"
#include "platform/qt/form.h"
#include "platform/text_file.h"
#include "settings/language.h"
#include "settings/language_fixture.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"
#include "support/qt_kept_pictures.h"
#include "support/qt_number_boxes.h"
#include "support/scripted_prompt.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "support/source_dir.h"
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The language file comes from the source tree, which is why the expected texts below are Swedish.
const fs::path languageFolder = fs::path(QEL_SOURCE_DIR) / "data" / "Language";

// Declaration order matters: the window comes after the state, host, language, services and
// library it works on, so it is destroyed before them.
struct OwnClimateWindow : ::testing::Test {
    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::TempDir dir;
    climtest::TestHost host{dir.path()};
    qel::ClimateGlobals g;
    qeltest::FakeLanguageParent parent;
    qel::Language language;
    // Outlives each window. Reopening with the same state is how the tests check that mode and
    // inputs are remembered.
    qel::ClimateData2::State windowState;
    qel::UnattendedServices unattended;
    // The window's refusals and questions go to the scripted prompt.
    qel::Services services{unattended.texts, unattended.control, prompt};
    qel::ClimateLibClass library;
    std::unique_ptr<qel::ClimateData2> w;
    // One entry for each recalculation the window asks for, holding the text it passes along.
    std::vector<std::string> runs;

    void SetUp() override {
        state->prompt = &prompt;
        prompt.okBoxesAnswerThemselves();
        qel::NewProjectClimate(g, host);
        // The file's climate: hours from -20 to +30 °C.
        for (int c = -40; c <= 60; ++c)
            for (int s = 1; s <= 5; ++s) {
                // Classes are half degrees, so -40 to 60 is -20 to 30 °C. The same count
                // everywhere makes a changed cell easy to see: 36 by day and 50 by night mean
                // untouched.
                g.TempLevelHoursCopy(1)(s)(c) = 36;
                g.TempLevelHoursCopy(2)(s)(c) = 50;
            }
        // The table in use starts equal to the copy. It must be filled before the mean below is
        // worked out from it.
        g.TempLevelHours = g.TempLevelHoursCopy;
        g.ProjectClimate->AverageTemperature =
            static_cast<float>(qel::ownclimate::meanTemperature(g.TempLevelHours));
        g.ProjectClimate->Name = "Filklimat";
        // The tests look for this number to see that the file's climate is still in place;
        // generated climates replace it with negative ones.
        g.ProjectClimate->SiteNr = 37416;
        parent.folder = languageFolder.string();
        language.Parent = &parent;
        std::string name = "Svenska.cod";
        ASSERT_EQ(language.SetLanguage(name), 2);
        // One design-temperature record (period 1982-2001, no altitude) and one energy record with a
        // missing lowest yearly mean.
        std::vector<std::string> design(47, "0");
        // A leading 2 makes the line a site record; the other fields stay "0" unless set here.
        design[0] = "2";
        design[1] = "Referensort";
        design[2] = "24640";
        design[3] = "18.07";
        design[4] = "59.65";
        design[5] = "-1";
        // Two-digit first and last year in one number, shown by the window as "82 - 01".
        design[7] = "8201";
        design[8] = "-18.5";
        design[9] = "-16.2";
        design[25] = "26.9";
        design[27] = "25.1";
        design[29] = "23.4";
        design[46] = "6.6";
        std::string line;
        for (const std::string &f : design)
            line += (line.empty() ? "" : "\t") + f;
        auto ashrae = plat::LineReader::fromBytes(line + "\r\n", "design.QEI");
        library.ReadAshrae(ashrae);
        // The two comment lines at the end keep the record from being the last line, which the
        // energy reader drops. The empty fourth field is the missing value.
        auto energy = plat::LineReader::fromBytes("Energiort\t7.9\t9.4\t\t0\t0\t33.1\t-25.4\t0\r\n'\r\n'\r\n",
                                                  "energy.QEI");
        library.ReadEnergy(energy);
        ASSERT_EQ(library.AshraeNr, 1);
        ASSERT_EQ(library.EnergyNr, 1);
        open();
    }
    void open() { open(services); }
    void open(qel::Services &with) {
        qel::ClimateData2::Actions actions{
            .recalculate = [this](const std::string &from) { runs.push_back(from); },
            .optionalLibrary = &library};
        // The new window is built before the old one is released, so both exist for a moment on
        // the same state.
        w = std::make_unique<qel::ClimateData2>(windowState, g, host, language, with, actions);
        // Showing is needed for the visibility checks, since a widget counts as visible only when
        // its window is.
        w->show();
    }
    QLineEdit *edit(const char *name) {
        auto *e = w->findChild<QLineEdit *>(name);
        EXPECT_TRUE(e) << name;
        return e;
    }
    // Acts as a user at the keyboard. Qt sends textEdited only for real editing and not for
    // setText, so the signal is sent by hand.
    void type(const char *name, const char *text) {
        QLineEdit *e = edit(name);
        e->setText(QString::fromUtf8(text));
        emit e->textEdited(e->text());
    }
    std::string label(const char *name) {
        auto *l = w->findChild<QLabel *>(QString::fromUtf8(name));
        EXPECT_TRUE(l) << name;
        return l ? l->text().toStdString() : "";
    }
    bool shown(const char *name) { return w->findChild<QWidget *>(QString::fromUtf8(name))->isVisible(); }
};

TEST_F(OwnClimateWindow, MonthlyValuesGenerateIntoTheWorkingTableUntilSkapa) {
    w->MNUMonth_Click();
    w->findChild<QRadioButton *>("Mode1_0")->click();
    EXPECT_TRUE(w->findChild<QRadioButton *>("GrOption_0")->isChecked()); // a group of its own
    edit("BiPart1_1")->setText("-0.25");
    edit("MonthData_1")->setText("2.25");
    // January has 31 days with 10 day hours each, so 310. Its temperature is 2.25 - 0.25 = 2.0 °C,
    // which is class 4.
    EXPECT_EQ(w->working()(1)(3)(4), 310);
    // January's nights give 31 x 14 = 434 hours and the other 334 days 4676, together the full
    // 5110 night hours.
    EXPECT_EQ(w->working()(2)(3)(0), 434 + 14 * 334); // February..December at 0 °C
    EXPECT_EQ(g.TempLevelHours(1)(3)(4), 36);         // the climate in use is untouched
    EXPECT_TRUE(runs.empty());

    const QImage shot = w->grab().toImage();
    qeltest::keepPicture(shot, "own_climate");

    w->findChild<QPushButton *>("MontInputGenerate")->click();
    EXPECT_EQ(g.TempLevelHours(1)(3)(4), 310);
    // The class held 36 hours before, so the 0 proves that the generated table replaces the old
    // one and is not added to it.
    EXPECT_EQ(g.TempLevelHours(1)(1)(-40), 0);
    EXPECT_FLOAT_EQ(g.ClimateTempTable(1)(20), 2.0f);
    EXPECT_EQ(windowState.OwnClimateMode, 10);
    EXPECT_EQ(g.ProjectClimate->Name, "Eget klimat månadsvärden(1)");
    EXPECT_EQ(g.ProjectClimate->SiteNr, -910);
    EXPECT_FLOAT_EQ(windowState.OwnClimateMonthInput(1)(1), 2.25f);
    // One run only: typing into the boxes has asked for none.
    EXPECT_EQ(runs, std::vector<std::string>{"Klimatdata 21"});

    // The next opening shows the monthly panel with the stored values.
    open();
    // Nothing was clicked in the new window; the choice comes from the stored mode 10.
    EXPECT_TRUE(w->findChild<QRadioButton *>("Mode1_0")->isChecked());
    EXPECT_EQ(edit("MonthData_1")->text(), "2.25");
}

// On a decimal-comma machine the stored monthly values are shown with the comma, and a generation from the
// untouched boxes keeps them.
TEST_F(OwnClimateWindow, TheMonthlyValuesAreShownInTheMachinesDecimalSign) {
    qeltest::SettingsOnMachine comma(qel::NumberFormat{",", " "});
    qel::Services onComma{comma, unattended.control, prompt};
    // Mode and values must be set before the window opens, because the boxes are expected to be
    // filled by then.
    windowState.OwnClimateMode = 13;
    // These values are exact in binary, so a difference later comes from reading the text and not
    // from rounding.
    const float stored[] = {2.25f, -0.25f, 1.5f, 0.75f};
    for (int col = 1; col <= 4; ++col)
        windowState.OwnClimateMonthInput(1)(col) = stored[col - 1];
    open(onComma);
    const char *boxes[] = {"MonthData_1", "BiPart1_1", "BiPart2_1", "BiPart3_1"};
    const char *shown[] = {"2,25", "-0,25", "1,5", "0,75"};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(edit(boxes[k])->text().toStdString(), shown[k]) << boxes[k];
    w->findChild<QPushButton *>("MontInputGenerate")->click();
    // Guards the loop below: after a refused generation the stored values would still be there,
    // and the loop would pass without testing anything.
    EXPECT_EQ(runs.size(), 1u);
    for (int col = 1; col <= 4; ++col)
        EXPECT_FLOAT_EQ(windowState.OwnClimateMonthInput(1)(col), stored[col - 1]) << col;
}

TEST_F(OwnClimateWindow, CancelLeavesTheClimateAsItWas) {
    w->MNUSimmple_Click();
    type("SData_0", "5");
    type("SData_2", "10");
    // The year's lowest and highest figures follow from the two typed values: 5 - 10 = -5 and 5 +
    // 10 = 15.
    EXPECT_EQ(edit("SData_4")->text(), "-5.00");
    EXPECT_EQ(edit("SData_6")->text(), "15.00");
    // Class 10 is 5 °C, the typed mean. The working table has hours there, while the climate in
    // use must keep its 36 after Cancel.
    EXPECT_GT(w->working()(1)(1)(10), 0);
    w->findChild<QPushButton *>("Cancel")->click();
    EXPECT_EQ(g.TempLevelHours(1)(1)(10), 36);
    EXPECT_EQ(g.ProjectClimate->Name, "Filklimat");
    EXPECT_TRUE(runs.empty());
}

TEST_F(OwnClimateWindow, ShiftedMeanIsRefusedBeyondTheRangeAndRestores) {
    w->MNUCreate_Click();
    type("AverageTempDiff", "75");
    w->findChild<QPushButton *>("CreateOK")->click();
    // This refusal comes through the host's message(), while the marked boxes further down are
    // refused through the prompt.
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back().text, "För högt medelvärde!");
    EXPECT_EQ(g.ProjectClimate->SiteNr, 37416);
    EXPECT_EQ(g.ClimateMonthAverage(0), 0);
    EXPECT_TRUE(runs.empty());

    type("AverageTempDiff", "1.25");
    w->findChild<QPushButton *>("CreateOK")->click();
    EXPECT_EQ(g.ProjectClimate->SiteNr, -99);
    EXPECT_EQ(windowState.OwnClimateMode, 1);
    // AverageTemperature keeps the file's own mean; only the hour table moves. The shift is
    // therefore measured as the difference between the two.
    EXPECT_NEAR(qel::ownclimate::meanTemperature(g.TempLevelHours),
                g.ProjectClimate->AverageTemperature + 1.25, 0.05);
    open();
    w->MNUCreate_Click();
    // The box shows one decimal, so the 1.25 comes back as 1.3.
    EXPECT_EQ(edit("AverageTempDiff")->text(), "1.3");
    // A shift of 0 is the way back: the hours are taken from the copy again and the mode returns
    // to 0.
    type("AverageTempDiff", "0");
    w->findChild<QPushButton *>("CreateOK")->click();
    EXPECT_EQ(windowState.OwnClimateMode, 0);
    for (int c = -100; c <= 100; ++c)
        ASSERT_EQ(g.TempLevelHours(2)(4)(c), g.TempLevelHoursCopy(2)(4)(c));
    // The accepted shift and the way back make two runs; the refused 75 added none.
    EXPECT_EQ(runs.size(), 2u);
}

// A figure the window works out from a box follows only a text that box takes: a refused or half-typed
// text leaves the figure as the last taken text gave it, the next taken text moves it.
TEST_F(OwnClimateWindow, WorkedOutFiguresFollowOnlyTakenTexts) {
    struct Case {
        const char *text;
        double mean; // the mean the year's figures then show: lowest and highest as mean ∓ 10 K
    };
    w->MNUSimmple_Click();
    type("SData_2", "10");
    // The rows build on each other, so their order matters. "abc", "-" and "1e39", which is beyond
    // the range of a float, must leave the mean at the 5 typed before them.
    const Case year[] = {{"5", 5}, {"abc", 5}, {"1e39", 5}, {"-", 5}, {"7", 7}, {"7e", 7}, {"-2.5", -2.5}};
    for (const Case &c : year) {
        type("SData_0", c.text);
        EXPECT_NEAR(edit("SData_4")->text().toDouble(), c.mean - 10, 1e-9) << c.text;
        EXPECT_NEAR(edit("SData_6")->text().toDouble(), c.mean + 10, 1e-9) << c.text;
    }

    // The shifted mean and its shift follow each other, each only from a text its box takes.
    w->MNUCreate_Click();
    const double average = g.ProjectClimate->AverageTemperature;
    struct Shift {
        const char *box, *text;
        double shift; // the shift both boxes then stand for
    };
    // A null text: the mean the shift gives, typed.
    const Shift shifts[] = {{"AverageTempDiff", "2", 2},      {"AverageTemp", "abc", 2},
                            {"AverageTemp", "1e39", 2},       {"AverageTemp", nullptr, 4},
                            {"AverageTempDiff", "abc", 4},    {"AverageTempDiff", "200", 4},
                            {"AverageTempDiff", "-1.5", -1.5}};
    // As above, each row starts from the shift the row before left. The refused 200 must leave the
    // 4 that came from typing the mean.
    for (const Shift &c : shifts) {
        const QString text = c.text ? QString::fromUtf8(c.text) : QString::number(average + c.shift, 'f', 2);
        type(c.box, text.toUtf8().constData());
        const double mean = edit("AverageTemp")->text().toDouble();
        const double shift = edit("AverageTempDiff")->text().toDouble();
        // Checks the box that was not typed into, as the other merely holds the typed text. The
        // tolerance leaves room for a figure shown with one decimal.
        if (std::string(c.box) == "AverageTempDiff")
            EXPECT_NEAR(mean, average + c.shift, 0.051) << c.text;
        else
            EXPECT_NEAR(shift, c.shift, 0.051) << text.toStdString();
    }
}

TEST_F(OwnClimateWindow, TheViewerShowsTheClimateAndTheReferenceRecords) {
    // At 15 twips to a pixel, 16940 gives 1129.3 and 10265 gives 684.3, both cut to whole pixels.
    EXPECT_EQ(w->size(), QSize(1129, 684)) << "16940 x 10265 twips";
    // Opened from a climate file: the current-climate view.
    EXPECT_TRUE(shown("MydataBox"));
    EXPECT_FALSE(shown("RefBox"));
    EXPECT_EQ(label("OrtNamn"), "Filklimat");
    EXPECT_EQ(w->windowTitle().toStdString(), "Klimatfil Filklimat");

    w->findChild<QPushButton *>("Mode_0")->click();
    EXPECT_TRUE(shown("RefBox"));
    EXPECT_FALSE(shown("MydataBox"));
    EXPECT_EQ(label("Dates"), "82 - 01");
    // Asks whether the label itself is hidden within the window, apart from whether the window is
    // on screen.
    EXPECT_FALSE(w->findChild<QLabel *>("Altitud")->isVisibleTo(w.get())); // -1: not given
    // Field 8 of the design record; the 23.4 on the next line is field 29.
    EXPECT_EQ(label("TemperaturTimma_1"), "-18.5");
    EXPECT_EQ(label("TemperaturTimma_5"), "23.4");
    EXPECT_EQ(label("TemperaturTimma_0"), ""); // the extremes belong to the climate file only

    // The energy record lands in the reference panel, the missing value as its text.
    EXPECT_EQ(label("EData_0"), "7.9");
    // The empty energy field must appear as the language's text and not as a number such as -999.
    EXPECT_EQ(label("EData_2"), language.Strings(512));
    EXPECT_EQ(label("EData_6"), "-25.4");

    // Back to the climate file: its extremes again, and the title stays the opening one.
    g.ClimateTempTable(1)(0) = 30;
    // Row 0 has two warm and two cold values. The view must show the outermost of each pair, 31.5
    // over 30 and -21.5 under -20, whichever column holds it.
    g.ClimateTempTable(2)(0) = 31.5f;
    g.ClimateTempTable(3)(0) = -21.5f;
    g.ClimateTempTable(4)(0) = -20;
    // The table was changed after opening, so switching back also proves that the view is read
    // afresh.
    w->findChild<QPushButton *>("Mode_1")->click();
    EXPECT_TRUE(shown("MydataBox"));
    EXPECT_EQ(label("TemperaturTimma_0"), "-21.5");
    EXPECT_EQ(label("TemperaturTimma_10"), "31.5");
    EXPECT_EQ(w->windowTitle().toStdString(), "Klimatfil Filklimat");
}

TEST_F(OwnClimateWindow, InfoAndDegreeHourMenusFillTheWindowAndTheOtherMenusHideThem) {
    // The expected positions take 24 pixels off the top, which leaves 632 - 24 = 608 for the
    // panels.
    w->resize(1000, 632);
    w->MNUInfo_Click();
    QWidget *info = w->findChild<QWidget *>("Info");
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(info->geometry(),
              QRect(plat::twipsToPixels(100), 24 + plat::twipsToPixels(100),
                    plat::twipsToPixels(1000 * 15 - 200), plat::twipsToPixels(608 * 15 - 200)));

    w->MNUDegreeHour_Click();
    EXPECT_FALSE(info->isVisible());
    QWidget *heat = w->findChild<QWidget *>("DregreeHourHeat");
    QWidget *cool = w->findChild<QWidget *>("DregreeHourCool");
    ASSERT_TRUE(heat->isVisible() && cool->isVisible());
    // 608 pixels are 9120 twips. Two panels share them with three gaps of 100, so each gets (9120
    // - 300) / 2 = 4410 and the second starts at 4410 + 200 = 4610.
    const int half = (608 * 15 - 300) / 2;
    EXPECT_EQ(heat->geometry().top(), 24 + plat::twipsToPixels(100));
    EXPECT_EQ(cool->geometry().top(), 24 + plat::twipsToPixels(half + 200));
    EXPECT_FALSE(heat->geometry().intersects(cool->geometry()));

    // Heating in the first panel (20 °C below 11 °C), cooling in the second, each from its own inputs.
    auto expect = [&](int panel, float indoor, float limit) {
        // Panel 1 is the cooling one. The expected sums are worked out from the same hour table
        // the window uses.
        const auto d = qel::climstats::degreeHours(g.TempLevelHours, indoor, limit, panel == 1);
        ASSERT_TRUE(d);
        const auto at = [&](const char *field, int k) {
            // Both panels number their labels in one series, two to a panel: panel 0 has 0 and 1,
            // panel 1 has 2 and 3.
            return label((std::string(field) + "_" + std::to_string(2 * panel + k)).c_str());
        };
        EXPECT_EQ(at("GrTd", 0), std::to_string(std::lround(d->day))) << panel;
        EXPECT_EQ(at("GrTn", 0), std::to_string(std::lround(d->night))) << panel;
        // Degree hours of day and night together, divided by 24, give degree days.
        EXPECT_EQ(at("GrTs", 1), std::to_string(std::lround((d->day + d->night) / 24))) << panel;
    };
    expect(0, 20, 11);
    expect(1, 20, 11);
    // Both panels start from the same inputs, so equal figures would mean that one kind of sum is
    // shown twice.
    EXPECT_NE(label("GrTd_0"), label("GrTd_2"));
    EXPECT_EQ(label("Label30_DregreeHourCool"), language.Strings(541));
    // Kept before the cooling inputs change, to prove below that the heating panel does not follow
    // them.
    const std::string heating = label("GrTd_0");
    edit("UppTs_1")->setText("25");
    // The indoor temperature now lies below the limit of 25, so the last figures cover that order
    // of the two as well.
    edit("UppT_1")->setText("24");
    expect(1, 24, 25);
    EXPECT_EQ(label("GrTd_0"), heating);

    w->MNUMonth_Click();
    EXPECT_FALSE(heat->isVisible());
    EXPECT_FALSE(cool->isVisible());
}

} // namespace

namespace {

// Every number box walked with letters, empty, -1, 1e30 and its bounds.
TEST_F(OwnClimateWindow, EveryNumberBoxIsCheckedAgainstItsQuantity) {
    // Both helpers return lists, so a failure prints the entries that differ from the empty one.
    EXPECT_EQ(qeltest::undeclaredBoxes(*w), std::vector<std::string>{});
    EXPECT_EQ(qeltest::wrongMarks(*w), std::vector<std::string>{});
}

// Each panel's button takes nothing while a box of the panel is no value of its quantity: a monthly mean
// of 70 °C, a yearly variation of -5 K or a day part of 9000 h (letters read as 0 before).
TEST_F(OwnClimateWindow, APanelWithARedBoxCreatesNoClimate) {
    w->MNUMonth_Click();
    edit("MonthData_1")->setText("70");
    EXPECT_TRUE(qel::NumericBoxes::isMarked(edit("MonthData_1")));
    w->findChild<QPushButton *>("MontInputGenerate")->click();
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(g.ProjectClimate->Name, "Filklimat");
    // Must stop the test here, since back() on an empty list is undefined.
    ASSERT_FALSE(prompt.asked().empty());
    // The refusal names the rejected value, the allowed range and the unit.
    EXPECT_NE(prompt.asked().back().text.find("(70)  [-60, 60] °C"), std::string::npos)
        << prompt.asked().back().text;

    w->MNUSimmple_Click();
    // Gives these four boxes a valid value first, so that the -5 alone causes the refusal.
    for (const char *box : {"SData_0", "SData_1", "SData_2", "SData_3"})
        type(box, "5");
    type("SData_2", "-5");
    w->findChild<QPushButton *>("SimpleDataOk")->click();
    EXPECT_TRUE(runs.empty());
    EXPECT_NE(prompt.asked().back().text.find("(-5)  [0, 60] K"), std::string::npos)
        << prompt.asked().back().text;
    // Puts the variation right before the hours go wrong; otherwise the next refusal could still
    // come from the -5.
    type("SData_2", "5");
    type("SData_8", "9000");
    w->findChild<QPushButton *>("SimpleDataOk")->click();
    EXPECT_TRUE(runs.empty());
    type("SData_8", "3650");
    w->findChild<QPushButton *>("SimpleDataOk")->click();
    // Exactly one run: the accepted 3650 hours started it, and the refused attempts before left
    // nothing behind.
    EXPECT_EQ(runs, std::vector<std::string>{"Klimatdata 22"});
}

} // namespace
