#include "climate/climate_globals.h"
#include "climate/forms/user_climate_form.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

struct UserClimateWindow : ::testing::Test {
    qel::ClimateGlobals g;
    std::unique_ptr<qel::UserClimate> w;

    void SetUp() override {
        for (int p = 1; p <= 2; ++p) {
            const int hours = p == 1 ? 3650 : 5110;
            for (int k = 1; k <= 5; ++k)
                g.Work.ClimateHours[p][k][-40] = static_cast<std::int16_t>(hours);
            for (int c = -100; c <= 100; ++c)
                g.Work.Kv_FikPartOfYear[p][c] = g.Work.Kv_UtePartOfYear[p][c] = c < -40 ? 0.0f : 100.0f;
            g.Work.TempClassMin[p] = g.Work.TempClassMax[p] = -40;
            g.Work.HourClassMin[p] = g.Work.HourClassMax[p] = -40;
        }
        w = std::make_unique<qel::UserClimate>(g,
                                               [](int n) { return n == 3109 ? std::string("Nivå ") : ""; });
        w->show();
    }
    template <class T> T *find(const char *name) {
        T *c = w->findChild<T *>(QString::fromUtf8(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Whether the colour is drawn within a pixel of the map point.
    bool drawnNear(double x, double y, double top, double bottom, QColor color) {
        const QImage &img = w->curveImage();
        int px = static_cast<int>((x + 5) / 112 * img.width());
        int py = static_cast<int>((y - 1.1 * top) / (1.15 * bottom - 1.1 * top) * img.height());
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (img.valid(px + dx, py + dy) && img.pixelColor(px + dx, py + dy) == color)
                    return true;
        return false;
    }
};

TEST_F(UserClimateWindow, DesignChoicesAtLoad) {
    EXPECT_TRUE(find<QRadioButton>("Period_0")->isChecked());
    EXPECT_TRUE(find<QRadioButton>("Diagram_0")->isChecked());
    EXPECT_TRUE(find<QRadioButton>("Mode_0")->isChecked());
    EXPECT_TRUE(find<QRadioButton>("Autoscale_1")->isChecked());
    EXPECT_EQ(find<QLineEdit>("maxv")->text(), "20");
    EXPECT_EQ(find<QLineEdit>("minv")->text(), "-30");
    for (const char *panel : {"Modescreen_0", "Modescreen_1", "Modescreen_2", "Modescreen_3"})
        EXPECT_FALSE(find<QWidget>(panel)->isVisible()) << panel;
    EXPECT_EQ(w->property("Tag").toString(), "3079");
    // The curves of -20 °C: red at class -40 across the diagram.
    EXPECT_TRUE(drawnNear(50, -40, 40, -60, QColor(255, 0, 0)));
}

TEST_F(UserClimateWindow, FixedLevelForBothPartsAndKinds) {
    find<QRadioButton>("Mode_0")->click();
    EXPECT_TRUE(find<QWidget>("Modescreen_0")->isVisible());
    find<QLineEdit>("OneLevelTemp")->setText("10");
    find<QPushButton>("DoOneLevel")->click();
    for (int p = 1; p <= 2; ++p)
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(g.Work.ClimateHours[p][k][20], p == 1 ? 3650 : 5110);
            EXPECT_EQ(g.Work.ClimateHours[p][k][-40], 0);
        }
    EXPECT_EQ(g.ClimateTempTable[1][0], 10.0f);
    // The red lines at 10 degrees across the width, under the manual scale 20 / -30.
    EXPECT_TRUE(drawnNear(5, 20, 40, -60, QColor(255, 0, 0)));
    EXPECT_TRUE(drawnNear(95, 20, 40, -60, QColor(255, 0, 0)));
    EXPECT_FALSE(drawnNear(50, -40, 40, -60, QColor(255, 0, 0)));
}

TEST_F(UserClimateWindow, LowerCutOffOnTheDayOutdoorTemperature) {
    find<QRadioButton>("Period_1")->click();
    find<QRadioButton>("Diagram_2")->click();
    find<QRadioButton>("Mode_2")->click();
    find<QLineEdit>("OneLevelColdTemp")->setText("12,5");
    find<QPushButton>("DoOneLevelCold")->click();
    EXPECT_EQ(g.Work.ClimateHours[1][1][25], 3650);
    EXPECT_EQ(g.Work.ClimateHours[1][1][-40], 0);
    EXPECT_EQ(g.Work.ClimateHours[1][2][-40], 3650); // fictive untouched
    EXPECT_EQ(g.Work.ClimateHours[2][1][-40], 5110); // night untouched
    EXPECT_EQ(g.Work.HourClassMin[1], 25);
}

TEST_F(UserClimateWindow, LevelListAndCover) {
    find<QRadioButton>("Mode_1")->click();
    auto *list = find<QComboBox>("nivånr");
    auto *cover = find<QLabel>("DontshowSelect2");
    EXPECT_EQ(list->count(), 2);
    EXPECT_FALSE(cover->isVisible());
    find<QLineEdit>("Text3")->setText("4");
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->itemText(3), QString::fromUtf8("Nivå 4"));
    EXPECT_EQ(list->currentIndex(), 0);
    for (const char *bad : {"1", "1000", "", "-"}) {
        find<QLineEdit>("Text3")->setText(bad);
        EXPECT_TRUE(cover->isVisible()) << bad;
        EXPECT_EQ(list->count(), 4);
    }
}

TEST_F(UserClimateWindow, AutomaticScaleAndImportPanel) {
    g.Work.TempClassMax[1] = 60;
    g.Work.HourClassMin[2] = -80;
    find<QRadioButton>("Autoscale_0")->click();
    // Top edge 1.1 * 60, bottom edge 1.15 * -80: grid lines every degree down to -40 °C.
    EXPECT_TRUE(drawnNear(50, -78, 60, -80, QColor(224, 224, 224)));
    EXPECT_TRUE(drawnNear(50, 0, 60, -80, QColor(0, 0, 0)));
    EXPECT_TRUE(drawnNear(50, 60, 60, -80, QColor(192, 192, 192)));
    find<QPushButton>("ImpK")->click();
    EXPECT_TRUE(find<QWidget>("ImpExpPic")->isVisible());
    EXPECT_FALSE(find<QGroupBox>("PeriodF")->isEnabled());
    find<QPushButton>("ImpExportCancel")->click();
    EXPECT_FALSE(find<QWidget>("ImpExpPic")->isVisible());
    EXPECT_TRUE(find<QGroupBox>("LockTemp")->isEnabled());
    find<QPushButton>("Cancel")->click();
    EXPECT_FALSE(w->isVisible());
}

} // namespace
