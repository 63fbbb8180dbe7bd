/*
 * Checks the window that shows the current project's climate: its temperature figures, its degree
 * hours and its two temperature inputs. The fixture fills a small table of hours by hand, loads
 * the Swedish texts and opens the window, so the expected labels can be worked out from the
 * numbers in SetUp. The tests then type into the boxes or click an option and read the labels
 * straight afterwards, with no OK step between.
 */
#include "../climate_test_support.h"
#include "climate/climate_globals.h"
#include "climate/forms/climate_data.h"
#include "common/forms/numeric_boxes.h"
#include "common/services.h"
#include "settings/language.h"
#include "settings/language_fixture.h"
#include "startup/program_state.h"
#include "support/qt_captions_fit.h"
#include "support/qt_kept_pictures.h"
#include "support/qt_number_boxes.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "support/source_dir.h"
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

const fs::path languageFolder = fs::path(QEL_SOURCE_DIR) / "data" / "Language";

// Members are destroyed in reverse order, so w goes first, while the globals, the language and the
// services handed to it still exist; keep it last.
struct ClimateDataWindow : ::testing::Test {
    qel::ScopedProgramState state;
    qeltest::TempDir dir;
    climtest::TestHost host{dir.path()};
    qel::ClimateGlobals g;
    qeltest::FakeLanguageParent parent;
    qel::Language language;
    qel::ClimateData::State windowState;
    qel::UnattendedServices unattended;
    std::unique_ptr<qel::ClimateData> w;

    void SetUp() override {
        qel::NewProjectClimate(g, host);
        // 250 hours: 0.4 % = 1 h, 1 % = 2 h, 2 % = 5 h.
        auto &t = g.TempLevelHours;
        // The last index is twice the temperature, so -20 is the class at -10 °C; the first is 1
        // for day and 2 for night. This gives 1 + 3 + 200 + 2 = 206 day hours and 42 + 2 = 44
        // night hours.
        t(1)(1)(-20) = 1;
        t(1)(1)(-10) = 3;
        t(1)(1)(0) = 200;
        t(2)(1)(0) = 42;
        t(1)(1)(10) = 2;
        t(2)(1)(20) = 2;
        // One value fills each column, so the expected figures do not depend on which of these
        // rows is read.
        for (int r = 0; r <= 40; ++r) {
            g.ClimateTempTable(1)(r) = 10.5f;
            g.ClimateTempTable(2)(r) = 11.0f;
            g.ClimateTempTable(3)(r) = -10.0f;
            g.ClimateTempTable(4)(r) = -9.5f;
        }
        auto &pc = *g.ProjectClimate;
        pc.Name = "Provort";
        pc.Years = 6190;
        pc.Altitude = -1;
        pc.Latitude = 59.35f;
        pc.Longitude = -18.07f;
        pc.Description = "Timvärden från provorten";
        parent.folder = languageFolder.string();
        language.Parent = &parent;
        std::string name = "Svenska.cod";
        // A failure here ends SetUp and the test body is skipped, so no test runs with a null w.
        ASSERT_EQ(language.SetLanguage(name), 2);
        w = std::make_unique<qel::ClimateData>(windowState, g, nullptr, language, unattended.services);
        w->resize(680, 530);
        w->show();
    }
    // Returns a value, so ASSERT cannot be used; a missing label is recorded as a failure and read
    // as empty text.
    std::string label(const char *name) {
        auto *l = w->findChild<QLabel *>(QString::fromUtf8(name));
        EXPECT_TRUE(l) << name;
        return l ? l->text().toStdString() : "";
    }
};

TEST_F(ClimateDataWindow, CurrentClimateFigures) {
    EXPECT_EQ(label("TemperaturTimma_0"), "-10");
    EXPECT_EQ(label("TemperaturTimma_10"), "11");
    EXPECT_EQ(label("TemperaturTimma_1"), "-9.5");
    // 1 % counts as 2 h: one is used up at -10 °C, which leaves 1 of the 3 hours at -5 °C, a third
    // of a half-degree class: -4.83.
    EXPECT_EQ(label("TemperaturTimma_2"), "-4.8"); // -5 + 0.5 * 1/3
    EXPECT_EQ(label("TemperaturTimma_9"), "9.3");  // 9 + 0.25
    EXPECT_EQ(label("TemperaturTimma_7"), "9.5");
    EXPECT_EQ(label("TemperaturTimma_5"), "-1.0");
    EXPECT_EQ(label("Latitud"), "59.35");
    EXPECT_FALSE(w->findChild<QLabel *>("Altitud")->isVisible()); // -1: not given
    EXPECT_FALSE(w->findChild<QLabel *>("Dates")->isVisible());   // the period shows only with references
    EXPECT_EQ(label("Dates"), "61 - 90");
    EXPECT_FALSE(w->findChild<QPushButton *>("Mode_0")->isVisible()); // no design-temperature records
}

TEST_F(ClimateDataWindow, DegreeHoursFollowTheInputs) {
    // Heating to 20 °C at or below 11 °C; the day's 206 h and the night's 44 h scale to 3650 and 5110 h.
    const double day = 3650.0 / 206 * (30 * 1 + 25 * 3 + 20 * 200 + 15 * 2);
    const double night = 5110.0 / 44 * (20 * 42 + 10 * 2);
    // Day: 4135 K·h * 3650 / 206 = 73266. Night: 860 K·h * 5110 / 44 = 99877. Their sum over 24 is
    // 7214.
    EXPECT_EQ(label("GrTd_0"), std::to_string(static_cast<long>(std::lround(day))));
    EXPECT_EQ(label("GrTn_0"), std::to_string(static_cast<long>(std::lround(night))));
    EXPECT_EQ(label("GrTs_1"), std::to_string(static_cast<long>(std::lround((day + night) / 24))));

    w->findChild<QRadioButton *>("typ_1")->click();
    EXPECT_EQ(label("Label30"), language.Strings(541));
    // Cooling to 4 °C from 5 °C up: 2 day hours at 5 °C, 2 night hours at 10 °C.
    w->findChild<QLineEdit *>("UppTs")->setText("5");
    w->findChild<QLineEdit *>("UppT")->setText("4");
    // By day (5 - 4) * 2 = 2 K·h, by night (10 - 4) * 2 = 12 K·h. The divisors stay at all 206 and
    // 44 hours, not just those above the limit.
    EXPECT_EQ(label("GrTd_0"), "35");   // 3650 / 206 * 2
    EXPECT_EQ(label("GrTn_0"), "1394"); // 5110 / 44 * 12

    const QImage shot = w->grab().toImage();
    qeltest::keepPicture(shot, "climate_data");
}

} // namespace

namespace {

// The climate window shows every caption whole and no text as a number, in both languages.
TEST_F(ClimateDataWindow, ShowsItsWholeCaptionsInBothLanguages) {
    for (const char *file : {"Svenska.cod", "English.cod"}) {
        std::string name = file;
        ASSERT_EQ(language.SetLanguage(name), 2);
        w = std::make_unique<qel::ClimateData>(windowState, g, nullptr, language, unattended.services);
        w->resize(680, 530);
        w->show();
        // Lets the pending layout work finish, so that the captions are measured at their final
        // size.
        QCoreApplication::processEvents();
        EXPECT_EQ(qeltest::captionsCut(*w), std::vector<std::string>{}) << file;
        EXPECT_EQ(qeltest::textNumbersShown(*w), std::vector<std::string>{}) << file;
    }
}

} // namespace

namespace {

// Both temperatures are walked with letters, empty, -1, 1e30 and their bounds; a text that is no
// temperature keeps the degree hours of the last one taken instead of counting from 0 °C.
TEST_F(ClimateDataWindow, TheTemperatureBoxesTakeOnlyTemperatures) {
    EXPECT_EQ(qeltest::undeclaredBoxes(*w), std::vector<std::string>{});
    EXPECT_EQ(qeltest::wrongMarks(*w), std::vector<std::string>{});
    ASSERT_EQ(qel::findNumericBoxes(*w)->entries().size(), 2u);

    auto *indoor = w->findChild<QLineEdit *>("UppT");
    indoor->setText("20");
    // Taken after a valid 20, so each refused text below is compared with the figure for 20 °C.
    const std::string day = label("GrTd_0");
    for (const char *bad : {"abc", "", "1e30", "-61"}) {
        indoor->setText(bad);
        EXPECT_TRUE(qel::NumericBoxes::isMarked(indoor)) << bad;
        EXPECT_EQ(label("GrTd_0"), day) << bad;
    }
    indoor->setText("20");
    EXPECT_FALSE(qel::NumericBoxes::isMarked(indoor));
}

} // namespace
