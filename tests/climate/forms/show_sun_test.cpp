/*
 * Drives the qel::ShowSun window through its text boxes and checks the figures it shows and the
 * values it writes back to the project. The fixture fills a project with four facades and replaces
 * the radiation source by fixed numbers, so the expected figures can be worked out by hand. A test
 * changes a box or the project, the window recomputes through the callbacks it was given, and the
 * test reads sol(), the captions, the host's messages and the two recorders, temperatures and
 * changes. The project and the Swedish texts have to be in place before the window is constructed.
 */
#include "../climate_test_support.h"
#include "climate/forms/show_sun.h"
#include "common/forms/numeric_boxes.h"
#include "common/services.h"
#include "engine/solar_gains.h"
#include "project/project_model.h"
#include "settings/language.h"
#include "settings/language_fixture.h"
#include "startup/program_state.h"
#include "support/qt_kept_pictures.h"
#include "support/qt_number_boxes.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "support/source_dir.h"
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

const fs::path languageFolder = fs::path(QEL_SOURCE_DIR) / "data" / "Language";

// The window is declared after the state, host, language, project and services it is built from,
// so it is destroyed before them.
struct SunView : ::testing::Test {
    qel::ScopedProgramState state;
    qeltest::TempDir dir;
    climtest::TestHost host{dir.path()};
    qeltest::FakeLanguageParent parent;
    qel::Language language;
    qel::Project p;
    qel::ShowSun::State windowState;
    qel::UnattendedServices unattended;
    std::unique_ptr<qel::ShowSun> w;
    std::vector<float> temperatures; // asked of the radiation source
    int changes = 0;                 // the project marked changed

    void SetUp() override {
        p.Qe_Totalyta = 100;
        // One row per facade: column 0 is the glass area in m², column 1 the factor 0.5 and column
        // 3 the percentage that enter the gain. The areas add up to 10 + 4 + 6 + 2 = 22 m². The
        // last row ends in 0, which brings the north gain to 0 although the facade has an area.
        const float windows[4][4] = {{10, 0.5f, 1, 80}, {4, 0.5f, 1, 80}, {6, 0.5f, 1, 80}, {2, 0.5f, 1, 0}};
        for (int i = 0; i < 4; ++i) {
            for (int k = 0; k < 4; ++k)
                p.Qe_Window(i, k) = windows[i][k];
            p.Qe_Wall(i, 0) = 40;
        }
        p.Kv_MarkReflektion = 0.25f;
        p.Omgivning.ByggnadsVinkel = 360;
        parent.folder = languageFolder.string();
        language.Parent = &parent;
        std::string name = "Svenska.cod";
        // A fatal failure here leaves SetUp before the window exists; GoogleTest then skips the
        // test body, so no test runs on a null w.
        ASSERT_EQ(language.SetLanguage(name), 2);
        qel::ShowSun::Sources sources{.radiation =
                                          [this](int j, int kind, float T) {
                                              // Each request is recorded, so a test can tell both
                                              // which temperature was used and whether anything
                                              // was computed at all. Kind 1 gives 300 for facade 1
                                              // and 100 for the others; any other kind gives 40.
                                              temperatures.push_back(T);
                                              return kind == 1 ? (j == 1 ? 300.0f : 100.0f) : 40.0f;
                                          },
                                      .shares =
                                          [](float angle, float &normalised) {
                                              // A fresh state for each call keeps one angle from
                                              // influencing the next. The angle brought into range
                                              // goes back through normalised, which is how a
                                              // stored 360 becomes 0.
                                              qel::SolarGainState s;
                                              qel::SolarGainsBuildingAngle(angle, s);
                                              normalised = s.BuildingAngle;
                                              qel::sunview::ShareTable t{};
                                              for (int j = 0; j < 4; ++j)
                                                  for (int f = 0; f < 4; ++f)
                                                      t[j][f] = s.FacadeOrientationShare(j, f);
                                              return t;
                                          },
                                      .changed = [this] { ++changes; }};
        w = std::make_unique<qel::ShowSun>(windowState, p, host, language, unattended.services, sources);
        w->show();
    }
    QLineEdit *entry() { return w->findChild<QLineEdit *>("Inp_0"); }
    std::string caption() { return w->findChild<QLabel *>("Text_29")->text().toStdString(); }
};

TEST_F(SunView, OpensAtFiftyDegreesWithTheAngleBroughtIntoRange) {
    EXPECT_EQ(caption(), "Temp = 50 °C");
    EXPECT_FLOAT_EQ(p.Omgivning.ByggnadsVinkel, 0); // 360 is stored as 0
    EXPECT_EQ(changes, 0) << "bringing the stored angle into range on opening is no change by the user";
    EXPECT_EQ(w->sol(37), "25");                    // 10 / 40 of the south facade
    EXPECT_EQ(w->sol(13), "22");                    // 22 m² windows of 100 m² floor
    // South: 300 · 0.5 · 10 · 80 · 10 / 100 = 12 W/m²; its diffuse 40 + (40 + 300) · 0.25 = 125.
    EXPECT_EQ(w->sol(15), "12");
    // The diffuse part through the same glass: 125 · 0.5 · 10 · 80 % / 100 m² = 5 W/m².
    EXPECT_EQ(w->sol(19), "5");
    EXPECT_EQ(w->sol(9), "125");
    EXPECT_EQ(w->sol(23), "0"); // the east column of the south facade at angle 0
    EXPECT_EQ(w->sol(66), "0"); // north: no glass
    // Equal to the south facade's two parts together, 12 + 5.
    EXPECT_EQ(w->sol(63), "17");
    const QImage shot = w->grab().toImage();
    qeltest::keepPicture(shot, "sun_view");
}

// Values are rounded down to a half degree, not towards zero: 7.3 gives 7, but -7.3 gives -7.5. A
// comma is taken as the decimal sign, and 60 or a lone sign or point counts as 0.
TEST_F(SunView, TypedTemperatureIsTheHalfDegreeBelow) {
    struct Case {
        const char *typed;
        const char *shown;
        float asked;
    };
    for (const Case &c :
         {Case{"7.3", "Temp = 7 °C", 7}, Case{"-7,3", "Temp = -7.5 °C", -7.5f}, Case{"60", "Temp = 0 °C", 0},
          Case{"-", "Temp = 0 °C", 0}, Case{".", "Temp = 0 °C", 0}}) {
        entry()->setText(c.typed);
        EXPECT_EQ(caption(), c.shown) << c.typed;
        EXPECT_FLOAT_EQ(temperatures.back(), c.asked) << c.typed;
    }
    // The last case typed a lone point, and the window has put a zero in front of it.
    EXPECT_EQ(entry()->text(), "0.");
    const auto asked = temperatures.size();
    entry()->setText("");
    EXPECT_EQ(temperatures.size(), asked); // an empty entry computes nothing
}

TEST_F(SunView, ZeroFloorAreaKeepsTheGainsAndTells) {
    p.Qe_Totalyta = 0;
    // Changed behind the window's back; the figure appears only when the next typed temperature
    // makes the window read the project again.
    p.Qe_Window(0, 1) = 0.75f;
    entry()->setText("10");
    EXPECT_EQ(w->sol(1), "0.75"); // refreshed
    EXPECT_EQ(w->sol(15), "12");  // kept
    ASSERT_FALSE(host.messages.empty());
    // rfind with position 0 can match only at the start, so this asks whether the message begins
    // with text 3004; more may follow it.
    EXPECT_EQ(host.messages.back().text.rfind(language.Strings(3004), 0), 0u);
}

TEST_F(SunView, BuildingAngleAtFortyFiveSplitsTheSouthFacade) {
    auto *angle = w->findChild<QLineEdit *>("Inpa");
    angle->setText("45");
    // QLineEdit::setText does not emit textEdited, which Qt keeps for input by the user, so the
    // signal is sent by hand after the text is in place.
    emit angle->textEdited(angle->text());
    EXPECT_FLOAT_EQ(p.Omgivning.ByggnadsVinkel, 45);
    EXPECT_EQ(changes, 1) << "the typed angle marks the project changed";
    EXPECT_EQ(w->sol(15), "6"); // half of the south facade's windows face south
    EXPECT_EQ(w->sol(47), "2"); // the other half west: 100 · 0.5 · 0.5 · 10 · 80 · 10 / 100
    // An empty angle is refused: the message is text 3005, and both the stored 45 and the count of
    // changes stay.
    angle->setText("");
    emit angle->textEdited(angle->text());
    EXPECT_EQ(host.messages.back().text, language.Strings(3005));
    EXPECT_FLOAT_EQ(p.Omgivning.ByggnadsVinkel, 45);
    EXPECT_EQ(changes, 1) << "a refused text changes nothing";
}

} // namespace

namespace {

// The gain figures are shown only; the temperature, the angle and the reflection are walked with letters,
// empty, -1, 1e30 and their bounds.
TEST_F(SunView, TheEntryBoxesAreCheckedAndTheFiguresAreShownOnly) {
    EXPECT_EQ(qeltest::undeclaredBoxes(*w), std::vector<std::string>{});
    EXPECT_EQ(qeltest::wrongMarks(*w), std::vector<std::string>{});
    // Exactly the temperature, the angle and the reflection take numbers; a new number box has to
    // be counted here.
    ASSERT_EQ(qel::findNumericBoxes(*w)->entries().size(), 3u);
    entry()->setText("60");
    EXPECT_TRUE(qel::NumericBoxes::isMarked(entry()));
}

// A ground reflection of 5 (500 %) or of letters (read as 0) went into the project.
TEST_F(SunView, AReflectionBeyondOneIsNotStored) {
    auto *reflection = w->findChild<QLineEdit *>("Inpb");
    for (const char *bad : {"5", "abc", "-0.1"}) {
        reflection->setText(bad);
        EXPECT_TRUE(qel::NumericBoxes::isMarked(reflection)) << bad;
        EXPECT_FLOAT_EQ(p.Kv_MarkReflektion, 0.25f) << bad;
    }
    // The reflection is stored on setText alone, without the textEdited signal that the angle
    // needs.
    reflection->setText("0.5");
    EXPECT_FLOAT_EQ(p.Kv_MarkReflektion, 0.5f);

    auto *angle = w->findChild<QLineEdit *>("Inpa");
    angle->setText("400");
    emit angle->textEdited(angle->text());
    EXPECT_TRUE(qel::NumericBoxes::isMarked(angle));
    // Still the 0 that opening made of 360; the refused 400 has not replaced it.
    EXPECT_FLOAT_EQ(p.Omgivning.ByggnadsVinkel, 0);
}

} // namespace
