/*
 * Checks the window where a climate site is chosen on a map or in a list and read into the project
 * with OK. The fixture writes three site files and opens the window on a project that has no site
 * yet. Tests switch to the newer group, click the map by longitude and latitude, and follow the
 * result through the chosen table entry, the host's messages and the project's site number. Two
 * counters keep apart an OK that reads a site and one that only accepts the site already in use.
 */
#include "../climate_test_support.h"
#include "climate/climate_globals.h"
#include "climate/forms/sel_ort.h"
#include "common/forms/numeric_boxes.h"
#include "common/services.h"
#include "support/helper_fakes.h"
#include "support/qt_kept_pictures.h"
#include "support/qt_number_boxes.h"
#include "settings/language.h"
#include "settings/language_fixture.h"
#include "startup/program_state.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include "support/source_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace climtest;

const fs::path languageFolder =
    fs::path(QEL_SOURCE_DIR) / "data" / "Language";

struct SiteMapWindow : ::testing::Test {
    qel::ScopedProgramState state;
    qeltest::TempDir dir;
    TestHost host{dir.path()};
    qel::ClimateGlobals g;
    qeltest::FakeLanguageParent parent;
    qel::Language language;
    qel::SelOrt::State windowState;
    qel::UnattendedServices unattended;
    std::unique_ptr<qel::SelOrt> w;
    int reads = 0;
    int oks = 0;
    std::int16_t askZone = 1;

    void SetUp() override {
        qel::NewProjectClimate(g, host);
        auto sun = [](int a, int d, int c) { return sunValue(2, a, d, c); };
        // Longitudes are stored negative towards the east, while map clicks take them positive:
        // Kiruna is -20.33 here and is clicked at 20.
        auto site = [&](const char *file, const std::u32string &id, float lat, float lon,
                        const std::u32string &name) {
            writeFile(dir / "Climate" / file,
                      clmHeader(id, lat, lon, 1.0f, name).data + clmBody(defaultHours, sun).data);
        };
        site("37416 Kiruna.clm", U"37416", 67.83f, -20.33f, U"Kiruna");
        site("52640 Lund.clm", U"52640", 55.7f, -13.2f, U"Lund");
        site("51380 Visby.clm", U"51380", 57.65f, -18.3f, U"Visby");
        // The test of a fresh project counts exactly one message, so anything reported before the
        // window opens must be dropped.
        host.messages.clear();
        parent.folder = languageFolder.string();
        language.Parent = &parent;
        std::string name = "Svenska.cod";
        ASSERT_EQ(language.SetLanguage(name), 2);
        open(unattended.services);
    }
    // Replaces the window with one built on the given services, so a test can change the number
    // format; choices made in the earlier window must be made again.
    void open(const qel::Services &services) {
        qel::SelOrt::Actions actions{.climateFolder = (dir / "Climate").string(),
                                     .language = "Svenska",
                                     .askBbrZone = askZone,
                                     .afterRead = [this] { ++reads; },
                                     .afterOk = [this] { ++oks; }};
        w = std::make_unique<qel::SelOrt>(windowState, g, host, language, services, actions);
        w->show();
        // Does the work of an opening, so a test can call it again on the same window to stand for
        // the next one.
        w->activateSites();
    }
    // The row must exist: item() returns null outside the list, and the result is used unchecked.
    std::string listed(int row) {
        return w->findChild<QListWidget *>("Ortlista")->item(row)->text().toStdString();
    }
    // The box is checked while the old group is listed. It is clicked only then, so a second call
    // does not switch back, and click() also sends the clicked signal, which setChecked() does
    // not. A missing box ends this helper but not the calling test.
    void newerGroup() {
        auto *lage = w->findChild<QCheckBox *>(QString::fromUtf8("Läge"));
        ASSERT_TRUE(lage);
        if (lage->isChecked())
            lage->click();
    }
};

TEST_F(SiteMapWindow, MapClickChoosesTheNearestListedSiteAndOkReadsIt) {
    // A fresh project has no site: the old group is listed and the site is reported missing.
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "<2944>)");
    EXPECT_FALSE(w->chosen());
    newerGroup();
    EXPECT_EQ(w->findChild<QListWidget *>("Ortlista")->count(), 3);

    w->mapClick(20, 67); // near Kiruna
    ASSERT_TRUE(w->chosen());
    EXPECT_EQ(w->table().entries[*w->chosen()].name, "Kiruna");
    // chosen() indexes the table and currentRow() the list, so the two are compared by name, not
    // by number.
    EXPECT_EQ(listed(w->findChild<QListWidget *>("Ortlista")->currentRow()), "Kiruna");

    w->ok();
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(g.ProjectClimate->SiteNr, 37416);
    EXPECT_EQ(g.ProjectClimate->Name, "Kiruna");
}

// On a decimal-comma machine the chosen site's position and the pointer's are shown with the comma, the
// pointer's with two decimals.
TEST_F(SiteMapWindow, TheFiguresAreShownInTheMachinesDecimalSign) {
    qeltest::SettingsOnMachine comma(qel::NumberFormat{",", " "});
    const qel::Services onComma{comma, unattended.control, unattended.prompt};
    open(onComma);
    newerGroup();
    w->mapClick(20, 67); // near Kiruna
    ASSERT_TRUE(w->chosen());
    auto text = [this](const char *name) { return w->findChild<QLineEdit *>(name)->text(); };
    EXPECT_EQ(text("latb"), "67,83");
    // The box shows the stored sign, so an eastern longitude appears as negative.
    EXPECT_EQ(text("longb"), "-20,33");
    EXPECT_FALSE(text("tempb").contains('.')) << text("tempb").toStdString();
    QWidget *map = w->findChild<QWidget *>("Karta");
    ASSERT_TRUE(map);
    QMouseEvent move(QEvent::MouseMove, QPointF(41, 61), map->mapToGlobal(QPointF(41, 61)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers the move before it returns, so the boxes can be read at once, and the
    // event may live on the stack.
    QCoreApplication::sendEvent(map, &move);
    // Anchored at both ends, so a third decimal, a point or a unit after the number fails the
    // match.
    const QRegularExpression twoDecimals("^-?[0-9]+,[0-9]{2}$");
    EXPECT_TRUE(twoDecimals.match(text("myLa")).hasMatch()) << text("myLa").toStdString();
    EXPECT_TRUE(twoDecimals.match(text("MyLo")).hasMatch()) << text("MyLo").toStdString();
}

TEST_F(SiteMapWindow, OkWithoutAChoiceOrWithTheOwnSiteReadsNothing) {
    newerGroup();
    w->mapClick(5, 40); // far from every site
    EXPECT_EQ(host.messages.back().text, "<2945>");
    EXPECT_FALSE(w->chosen());
    w->ok();
    // Both counters only rise, so a sum of 0 means that neither callback ran.
    EXPECT_EQ(reads + oks, 0);
    EXPECT_EQ(g.ProjectClimate->SiteNr, -1);

    w->mapClick(18.2, 57.6);
    w->ok();
    ASSERT_EQ(reads, 1);
    // The next opening finds the project's own site; OK then reads nothing again.
    w->activateSites();
    ASSERT_TRUE(w->chosen());
    EXPECT_EQ(w->table().entries[*w->chosen()].siteNr, 51380);
    w->ok();
    EXPECT_EQ(reads, 1);
    // Accepting the project's own site still runs afterOk, though nothing is read.
    EXPECT_EQ(oks, 2);
}

TEST_F(SiteMapWindow, ScreenshotShowsTheOutlineAndTheSites) {
    newerGroup();
    // Lund is chosen first, so the picture holds a chosen site as well as sites that are not.
    w->mapClick(13.2, 55.7);
    const QImage map = w->mapImage();
    int red = 0, yellow = 0, coast = 0;
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x) {
            // Only exact colours count; pixels blended at the edge of a line or dot are left out.
            const QColor c = map.pixelColor(x, y);
            red += c == QColor(255, 0, 0);
            yellow += c == QColor(255, 255, 0);
            coast += c == QColor(90, 110, 90);
        }
    EXPECT_GT(red, 0);
    EXPECT_GT(yellow, 0);
    EXPECT_GT(coast, 200); // Sweden's outline is drawn
    const QImage shot = w->grab().toImage();
    qeltest::keepPicture(shot, "site_map");
}

} // namespace

namespace {

// The pointer's position and the chosen site's figures are shown, never read back as numbers.
TEST_F(SiteMapWindow, ItsTextBoxesAreShownWords) {
    EXPECT_EQ(qeltest::undeclaredBoxes(*w), std::vector<std::string>{});
    // The window must still have its register of number boxes, since the result is dereferenced;
    // the register is just empty.
    EXPECT_EQ(qel::findNumericBoxes(*w)->entries().size(), 0u);
}

} // namespace
