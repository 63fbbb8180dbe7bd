#include "../climate_test_support.h"
#include "climate/climate_globals.h"
#include "climate/forms/climate_data_sveby.h"
#include "common/forms/numeric_boxes.h"
#include "common/services.h"
#include "settings/language.h"
#include "settings/language_fixture.h"
#include "startup/program_state.h"
#include "support/qt_kept_pictures.h"
#include "support/qt_number_boxes.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "support/source_dir.h"
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

const fs::path languageFolder = fs::path(QEL_SOURCE_DIR) / "data" / "Language";

struct StandardSiteWindow : ::testing::Test {
    qel::ScopedProgramState state;
    qeltest::TempDir dir;
    climtest::TestHost host{dir.path()};
    qel::ClimateGlobals g;
    qeltest::FakeLanguageParent parent;
    qel::Language language;
    qel::ClimateData_Sveby::State windowState;
    qel::UnattendedServices unattended;
    std::unique_ptr<qel::ClimateData_Sveby> w;

    void SetUp() override {
        qel::NewProjectClimate(g, host);
        // 60 h at -10 °C, 130 h at 0 °C, 10 h at 10 °C, 10 night hours at 20 °C.
        auto &t = g.TempLevelHours;
        t(1)(1)(-20) = 10;
        t(2)(1)(-20) = 50;
        t(1)(1)(0) = 80;
        t(2)(1)(0) = 50;
        t(1)(1)(20) = 10;
        t(2)(1)(40) = 10;
        auto &pc = *g.ProjectClimate;
        pc.MaxTempDygn = 20;
        pc.MinTempDygn = -10;
        pc.AverageTempDygn = -1.43f;
        parent.folder = languageFolder.string();
        language.Parent = &parent;
        std::string name = "Svenska.cod";
        ASSERT_EQ(language.SetLanguage(name), 2);
        open();
    }
    void open() {
        w = std::make_unique<qel::ClimateData_Sveby>(windowState, g, language, unattended.services);
        w->show();
    }
    std::string label(const char *name) {
        auto *l = w->findChild<QLabel *>(QString::fromUtf8(name));
        EXPECT_TRUE(l) << name;
        return l ? l->text().toStdString() : "";
    }
    QLineEdit *edit(const char *name) { return w->findChild<QLineEdit *>(QString::fromUtf8(name)); }
};

TEST_F(StandardSiteWindow, PercentModeWithTheDefaults) {
    EXPECT_EQ(label("Info_1_Label"), "Antal timmar totalt är 210");
    EXPECT_EQ(label("Descr_val_5"), "Temp överskrids under 98%");
    EXPECT_EQ(label("sort_7"), "°C");
    EXPECT_EQ(label("TempVal1_0"), "20.00");
    EXPECT_EQ(label("TempVal1_8"), "-10.00");
    // 99.6 % and 99 %: the coldest class holding hours.
    EXPECT_EQ(label("TempVal1_7"), "-10.00");
    // 0.4 % of 210 h = 0.84 h: hours only; 98 % leaves 2 % = 4.2 h.
    EXPECT_EQ(label("Proc_Label_0"), "1 timmar");
    EXPECT_EQ(label("Proc_Label_3"), "4 timmar");
    const QImage shot = w->grab().toImage();
    qeltest::keepPicture(shot, "standard_site_data");
}

TEST_F(StandardSiteWindow, TemperatureModeAndBackKeepEachInputSet) {
    edit("Proc_0")->setText("0.5");
    w->findChild<QRadioButton *>("GiveTime_Option_1")->click();
    EXPECT_EQ(edit("Proc_0")->text(), "25");
    EXPECT_EQ(label("sort_1"), "timmar");
    EXPECT_EQ(label("Descr_val_5"), "Tid då temperatur är och under 0°C");
    EXPECT_EQ(label("TempVal1_5"), "190"); // classes -100..0
    edit("Proc_1")->setText("10");
    EXPECT_EQ(label("TempVal1_2"), "20");
    EXPECT_EQ(label("Proc_Label_1"), "20 timmar = 9.52%");
    w->findChild<QRadioButton *>("GiveTime_Option_0")->click();
    EXPECT_EQ(edit("Proc_0")->text(), "0.5");
    // The settings outlive the dialog.
    open();
    EXPECT_EQ(edit("Proc_0")->text(), "0.5");
}

TEST_F(StandardSiteWindow, DegreeHoursOverTheRange) {
    // Heating to 20 °C from -99 to 17 °C: day 2000 K·h over 100 h, night 2500 K·h over 100 h.
    EXPECT_EQ(label("GrTd_0"), "73000");
    EXPECT_EQ(label("GrTn_0"), "127750");
    EXPECT_EQ(label("GrTs_1"), "8365"); // 200750 / 24 = 8364.6
    edit("UppTs1")->setText("-20");
    for (const char *n : {"GrTd_0", "GrTn_0", "GrTs_0", "GrTd_1", "GrTn_1", "GrTs_1"})
        EXPECT_EQ(label(n), "-") << n;
    open();
    EXPECT_EQ(edit("UppTs1")->text(), "-20");
}

// The six boxes hold a share of the time in one mode and a temperature in the other: each is red exactly
// when its text is no value of the mode shown, and a red box changes neither the figures nor the settings.
TEST_F(StandardSiteWindow, TheBoxesTakeOnlyValuesOfTheModeShown) {
    using qel::NumericBoxes;
    for (const std::string &line : qeltest::undeclaredBoxes(*w))
        ADD_FAILURE() << line;
    EXPECT_EQ(qeltest::wrongMarks(*w), std::vector<std::string>{}) << "shares of the time";
    w->findChild<QRadioButton *>("GiveTime_Option_1")->click();
    EXPECT_EQ(qeltest::wrongMarks(*w), std::vector<std::string>{}) << "temperatures";

    // -10 °C is a temperature: 60 h at or below it (classes -100..-20).
    edit("Proc_3")->setText("-10");
    EXPECT_FALSE(NumericBoxes::isMarked(edit("Proc_3")));
    EXPECT_EQ(label("TempVal1_5"), "60");
    EXPECT_EQ(g.SvebyInfoSettings[13], -10);
    edit("Proc_3")->setText("150");
    EXPECT_TRUE(NumericBoxes::isMarked(edit("Proc_3")));
    EXPECT_EQ(label("TempVal1_5"), "60");
    EXPECT_EQ(g.SvebyInfoSettings[13], -10);
    edit("Proc_3")->setText("-10");

    // As a share of the time it is not; the box turns red as soon as the mode is changed, and whatever
    // the boxes held before is kept.
    w->findChild<QRadioButton *>("GiveTime_Option_0")->click();
    EXPECT_EQ(edit("Proc_3")->text(), "98");
    EXPECT_FALSE(NumericBoxes::isMarked(edit("Proc_3")));
    const std::string warm = label("TempVal1_1");
    for (const char *bad : {"-10", "100.5", "1e30", "abc", ""}) {
        edit("Proc_0")->setText(QString::fromUtf8(bad));
        EXPECT_TRUE(NumericBoxes::isMarked(edit("Proc_0"))) << bad;
        EXPECT_EQ(g.SvebyInfoSettings[0], 0.4f) << bad;
        EXPECT_EQ(label("TempVal1_1"), warm) << bad;
        EXPECT_EQ(label("Descr_val_1"), "Temp överskrids under 0.4%") << bad;
    }
    w->findChild<QRadioButton *>("GiveTime_Option_1")->click();
    EXPECT_EQ(edit("Proc_0")->text(), "25");
    EXPECT_EQ(edit("Proc_3")->text(), "-10");
    for (int j = 0; j <= 5; ++j)
        EXPECT_FALSE(NumericBoxes::isMarked(edit(("Proc_" + std::to_string(j)).c_str()))) << j;

    // The degree hours: a base beyond 60 °C or letters change neither the figures nor the settings.
    const std::string day = label("GrTd_0");
    for (const char *bad : {"70", "abc"}) {
        edit("UppT")->setText(QString::fromUtf8(bad));
        EXPECT_TRUE(NumericBoxes::isMarked(edit("UppT"))) << bad;
        EXPECT_EQ(g.SvebyInfoSettings[7], 20) << bad;
        EXPECT_EQ(label("GrTd_0"), day) << bad;
    }
    EXPECT_FALSE(NumericBoxes::isMarked(edit("UppTs2"))); // -99 °C: no lower limit
}

} // namespace
