#include "../climate_test_support.h"
#include "climate/climate_globals.h"
#include "climate/forms/sel_ort_int.h"
#include "common/forms/numeric_boxes.h"
#include "common/services.h"
#include "settings/language.h"
#include "settings/language_fixture.h"
#include "startup/program_state.h"
#include "support/qt_captions_fit.h"
#include "support/qt_number_boxes.h"
#include "support/scripted_prompt.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

#include "support/source_dir.h"
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace climtest;

const fs::path languageFolder = fs::path(QEL_SOURCE_DIR) / "data" / "Language";

struct SiteListWindow : ::testing::Test {
    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::TempDir dir;
    TestHost host{dir.path()};
    qel::ClimateGlobals g;
    qeltest::FakeLanguageParent parent;
    qel::Language language;
    qel::SelOrtInt::State windowState;
    qel::UnattendedServices unattended;
    // The window's refusals and questions go to the scripted prompt.
    qel::Services services{unattended.texts, unattended.control, prompt};
    std::unique_ptr<qel::SelOrtInt> w;
    std::int16_t on[2] = {1, 1};
    float degrees[2] = {1.5f, 1.5f};
    std::int16_t askZone = 0;
    int changes = 0;

    void SetUp() override {
        state->prompt = &prompt;
        prompt.okBoxesAnswerThemselves();
        qel::NewProjectClimate(g, host);
        auto sun = [](int a, int d, int c) { return sunValue(2, a, d, c); };
        writeFile(dir / "Climate" / "37416 Kiruna.clm",
                  clmHeader(U"37416", 67.83f, -20.33f, -1.2f, U"Kiruna").data +
                      clmBody(defaultHours, sun).data);
        g.ProjectClimate->SiteNr = 37416;
        host.messages.clear();
        parent.folder = languageFolder.string();
        language.Parent = &parent;
        open("Svenska");
    }
    // The site list in the language of the file <name>.cod, shown with its sites.
    void open(const std::string &name) {
        std::string file = name + ".cod";
        ASSERT_EQ(language.SetLanguage(file), 2);
        qel::SelOrtInt::Actions actions{.climateFolder = (dir / "Climate").string(),
                                        .language = name,
                                        .askBbrZone = askZone,
                                        .correction = {{on[0], degrees[0]}, {on[1], degrees[1]}},
                                        .afterChange = [this] { ++changes; }};
        w = std::make_unique<qel::SelOrtInt>(windowState, g, host, language, services, actions);
        w->show();
        w->activateSites();
    }
    QLineEdit *value() { return w->findChild<QLineEdit *>("SpecialeclimateVal"); }
    QCheckBox *switchBox() { return w->findChild<QCheckBox *>("Specialeclimate"); }
};

TEST_F(SiteListWindow, TheOwnSiteAndAnUnchangedCorrectionDoNothing) {
    EXPECT_EQ(value()->text(), "1.5");
    ASSERT_TRUE(w->chosen()); // the project's site is selected
    w->ok();
    EXPECT_EQ(changes, 0);
}

TEST_F(SiteListWindow, CorrectionIsStoredForBothDayTypes) {
    struct Case {
        bool on;
        const char *typed;
        float stored;
    };
    for (const Case &c : {Case{true, "2,5", 2.5f}, Case{false, "3", 0.0f}}) {
        w->activateSites();
        switchBox()->setChecked(c.on);
        value()->setText(c.typed);
        w->ok();
        EXPECT_EQ(on[0], c.on ? 1 : 0);
        EXPECT_EQ(on[1], on[0]);
        EXPECT_FLOAT_EQ(degrees[0], c.stored) << c.typed;
        EXPECT_FLOAT_EQ(degrees[1], c.stored) << c.typed;
    }
    EXPECT_EQ(changes, 2);
}

} // namespace

namespace {

// The site list shows its whole captions in Swedish, as set up, and in English.
TEST_F(SiteListWindow, ShowsItsWholeCaptionsInBothLanguages) {
    QCoreApplication::processEvents();
    EXPECT_EQ(qeltest::captionsCut(*w), std::vector<std::string>{}) << "Svenska";
    EXPECT_EQ(qeltest::textNumbersShown(*w), std::vector<std::string>{}) << "Svenska";
    open("English");
    QCoreApplication::processEvents();
    EXPECT_EQ(qeltest::captionsCut(*w), std::vector<std::string>{}) << "English";
    EXPECT_EQ(qeltest::textNumbersShown(*w), std::vector<std::string>{}) << "English";
}

} // namespace

namespace {

// The site's data are shown only; the correction is walked with letters, empty, -1, 1e30 and its bounds,
// and OK stores no correction (and reads no site) while it is not a temperature difference.
TEST_F(SiteListWindow, TheCorrectionBoxTakesOnlyATemperatureDifference) {
    EXPECT_EQ(qeltest::undeclaredBoxes(*w), std::vector<std::string>{});
    EXPECT_EQ(qeltest::wrongMarks(*w), std::vector<std::string>{});
    ASSERT_EQ(qel::findNumericBoxes(*w)->entries().size(), 1u);
    switchBox()->setChecked(true);
    for (const std::string &line : qeltest::okRefusesBadBoxes(
             *w, "Command1", [&] { return degrees[0] == 1.5f && degrees[1] == 1.5f && changes == 0; }))
        ADD_FAILURE() << line;
    EXPECT_FALSE(prompt.asked().empty());
}

// A correction of "2a" was once taken as 2 degrees; a refused OK once stored the zone question all the same.
TEST_F(SiteListWindow, ACorrectionWithLettersIsRefusedWithAMessage) {
    QCheckBox *zone = w->findChild<QCheckBox *>("BBRZon");
    ASSERT_NE(zone, nullptr);
    zone->setChecked(true);
    switchBox()->setChecked(true);
    value()->setText("2a");
    EXPECT_TRUE(qel::NumericBoxes::isMarked(value()));
    w->ok();
    EXPECT_FLOAT_EQ(degrees[0], 1.5f);
    EXPECT_EQ(askZone, 0) << "nothing is stored by a refused OK";
    EXPECT_EQ(changes, 0);
    ASSERT_FALSE(prompt.asked().empty());
    EXPECT_NE(prompt.asked().back().text.find("(2a)  [-50, 50] K"), std::string::npos)
        << prompt.asked().back().text;
    // Switched off, the correction is 0 whatever the box holds.
    switchBox()->setChecked(false);
    w->ok();
    EXPECT_FLOAT_EQ(degrees[0], 0.0f);
    EXPECT_EQ(on[0], 0);
    EXPECT_EQ(askZone, 1);
}

} // namespace
