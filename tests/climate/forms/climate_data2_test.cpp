#include "../climate_test_support.h"
#include "climate/climate_globals.h"
#include "climate/forms/climate_data2.h"
#include "climate/own_climate.h"
#include "settings/language.h"
#include "settings/language_fixture.h"
#include "startup/program_state.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

const fs::path languageFolder =
    fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "data" / "Language";

struct OwnClimateWindow : ::testing::Test {
    qel::ScopedProgramState state;
    qeltest::TempDir dir;
    climtest::TestHost host{dir.path()};
    qel::ClimateGlobals g;
    qeltest::FakeLanguageParent parent;
    qel::Language language;
    qel::ClimateData2::State windowState;
    std::unique_ptr<qel::ClimateData2> w;
    std::vector<std::string> runs;

    void SetUp() override {
        qel::NewProjectClimate(g, host);
        // The file's climate: hours from -20 to +30 °C.
        for (int c = -40; c <= 60; ++c)
            for (int s = 1; s <= 5; ++s) {
                g.TempLevelHoursCopy(1)(s)(c) = 36;
                g.TempLevelHoursCopy(2)(s)(c) = 50;
            }
        g.TempLevelHours = g.TempLevelHoursCopy;
        g.ProjectClimate->AverageTemperature =
            static_cast<float>(qel::ownclimate::meanTemperature(g.TempLevelHours));
        g.ProjectClimate->Name = "Filklimat";
        g.ProjectClimate->SiteNr = 37416;
        parent.folder = languageFolder.string();
        language.Parent = &parent;
        std::string name = "Svenska.cod";
        ASSERT_EQ(language.SetLanguage(name), 2);
        open();
    }
    void open() {
        qel::ClimateData2::Actions actions;
        actions.recalculate = [this](const std::string &from) { runs.push_back(from); };
        w = std::make_unique<qel::ClimateData2>(windowState, g, host, language, actions);
        w->show();
    }
    QLineEdit *edit(const char *name) {
        auto *e = w->findChild<QLineEdit *>(name);
        EXPECT_TRUE(e) << name;
        return e;
    }
    void type(const char *name, const char *text) {
        QLineEdit *e = edit(name);
        e->setText(QString::fromUtf8(text));
        emit e->textEdited(e->text());
    }
};

TEST_F(OwnClimateWindow, MonthlyValuesGenerateIntoTheWorkingTableUntilSkapa) {
    w->MNUMonth_Click();
    w->findChild<QRadioButton *>("Mode1_0")->click();
    EXPECT_TRUE(w->findChild<QRadioButton *>("GrOption_0")->isChecked()); // a group of its own
    edit("BiPart1_1")->setText("-0.25");
    edit("MonthData_1")->setText("2.25");
    EXPECT_EQ(w->working()(1)(3)(4), 310);
    EXPECT_EQ(w->working()(2)(3)(0), 434 + 14 * 334); // February..December at 0 °C
    EXPECT_EQ(g.TempLevelHours(1)(3)(4), 36);         // the climate in use is untouched
    EXPECT_TRUE(runs.empty());

    const QImage shot = w->grab().toImage();
    if (const char *keep = std::getenv("QEL_TEST_SCREENSHOTS")) {
        ASSERT_TRUE(shot.save(QString::fromStdString((fs::path(keep) / "own_climate.png").string())));
    }

    w->findChild<QPushButton *>("MontInputGenerate")->click();
    EXPECT_EQ(g.TempLevelHours(1)(3)(4), 310);
    EXPECT_EQ(g.TempLevelHours(1)(1)(-40), 0);
    EXPECT_FLOAT_EQ(g.ClimateTempTable(1)(20), 2.0f);
    EXPECT_EQ(windowState.OwnClimateMode, 10);
    EXPECT_EQ(g.ProjectClimate->Name, "Eget klimat månadsvärden(1)");
    EXPECT_EQ(g.ProjectClimate->SiteNr, -910);
    EXPECT_FLOAT_EQ(windowState.OwnClimateMonthInput(1)(1), 2.25f);
    EXPECT_EQ(runs, std::vector<std::string>{"Klimatdata 21"});

    // The next opening shows the monthly panel with the stored values.
    open();
    EXPECT_TRUE(w->findChild<QRadioButton *>("Mode1_0")->isChecked());
    EXPECT_EQ(edit("MonthData_1")->text(), "2.25");
}

TEST_F(OwnClimateWindow, CancelLeavesTheClimateAsItWas) {
    w->MNUSimmple_Click();
    type("SData_0", "5");
    type("SData_2", "10");
    EXPECT_EQ(edit("SData_4")->text(), "-5.00");
    EXPECT_EQ(edit("SData_6")->text(), "15.00");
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
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back().text, "För högt medelvärde!");
    EXPECT_EQ(g.ProjectClimate->SiteNr, 37416);
    EXPECT_EQ(g.ClimateMonthAverage(0), 0);
    EXPECT_TRUE(runs.empty());

    type("AverageTempDiff", "1.25");
    w->findChild<QPushButton *>("CreateOK")->click();
    EXPECT_EQ(g.ProjectClimate->SiteNr, -99);
    EXPECT_EQ(windowState.OwnClimateMode, 1);
    EXPECT_NEAR(qel::ownclimate::meanTemperature(g.TempLevelHours),
                g.ProjectClimate->AverageTemperature + 1.25, 0.05);
    open();
    w->MNUCreate_Click();
    EXPECT_EQ(edit("AverageTempDiff")->text(), "1.3");
    type("AverageTempDiff", "0");
    w->findChild<QPushButton *>("CreateOK")->click();
    EXPECT_EQ(windowState.OwnClimateMode, 0);
    for (int c = -100; c <= 100; ++c)
        ASSERT_EQ(g.TempLevelHours(2)(4)(c), g.TempLevelHoursCopy(2)(4)(c));
    EXPECT_EQ(runs.size(), 2u);
}

} // namespace
