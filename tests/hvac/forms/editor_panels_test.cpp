// The editor's leakage panel: the flow per floor area beside each rate, the leakage diagram and the
// detailed air changes.
#include "hvac/forms/panel_leakage.h"

#include "common/helper_services.h"
#include "platform/qt/form_controls.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace qel;
namespace fs = std::filesystem;

// Shows the widget as a side effect and saves it in the test's temporary folder; a copy is kept
// only when the environment variable names a folder. A failed ASSERT leaves just this helper, and
// the calling test goes on.
void keepPicture(QWidget &w, const std::string &name) {
    w.show();
    QApplication::processEvents();
    const fs::path png = fs::path(::testing::TempDir()) / (name + ".png");
    ASSERT_TRUE(w.grab().save(QString::fromStdString(png.string())));
    if (const char *keep = std::getenv("QEL_TEST_SCREENSHOTS"))
        fs::copy_file(png, fs::path(keep) / png.filename(), fs::copy_options::overwrite_existing);
}

// Pixels of the picture that are drawn in black: the curve and the texts.
int blackPixels(const QImage &image) {
    // Only exact black counts, so the grey edge pixels of smoothed lines are left out.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == Qt::black;
    return n;
}

class EditorPanelsTest : public ::testing::Test {
protected:
    // Members are constructed before SetUp runs, so the fake locale is put in after the program
    // state and is not replaced by it. The fixed signs keep expected texts such as 0.35 the same
    // on any machine.
    void SetUp() override {
        helperServices().texts = std::make_shared<qeltest::FakeLocale>(NumberFormat{".", ","});
    }
    ScopedProgramState state_;
};

TEST_F(EditorPanelsTest, LeakageRatesAsFlowPerFloorAreaAndTheirDiagram) {
    LeakagePanel panel;
    struct Case {
        double volume, area;
        const char *rate, *shown;
    };
    // First case: 250 m³ × 0.5 per hour is 125 m³/h, or 34.7 l/s, and over 100 m² that gives 0.35.
    // A zero area shows a dash instead of a division. The empty rate must stay last, because the
    // check after the loop needs the box left empty.
    for (const Case &c : {Case{250, 100, "0.5", "(= 0.35 l/s,m²)"}, Case{250, 0, "0.5", "(= - l/s,m²)"},
                          Case{250, 100, "", "(= 0.00 l/s,m²)"}}) {
        panel.setBuilding(c.volume, c.area);
        panel.setRates("0.1", "0.3");
        panel.findChild<QLineEdit *>("leakfakt")->setText(c.rate);
        EXPECT_EQ(panel.findChild<QLabel *>("leakfaktexpl")->text().toStdString(), c.shown) << c.area;
    }
    // An empty rate reads 0 and turns its box red; a number clears it again.
    EXPECT_NE(panel.findChild<QLineEdit *>("leakfakt")->styleSheet(), QString());
    panel.setRates("0.1", "0.3");
    EXPECT_EQ(panel.findChild<QLineEdit *>("leakfakt")->styleSheet(), QString());
    const QImage curve = panel.findChild<plat::PictureBox *>("LeakingPicture")->image();
    ASSERT_FALSE(curve.isNull());
    // A loose lower bound: it tells a drawn diagram from a blank one without fixing fonts or line
    // widths.
    EXPECT_GT(blackPixels(curve), 50);
    keepPicture(panel, "sfpC4_Frame1_leakage");
}

TEST_F(EditorPanelsTest, DetailedAirChangesShowWithSpecialAndHideWithTaBort) {
    LeakagePanel panel;
    // Six different values, so that checking the first and the last text also shows that their
    // order is kept.
    panel.detailValues = [] { return std::array<float, 6>{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 1.5f}; };
    panel.show();
    EXPECT_FALSE(panel.detailsShown());
    panel.findChild<QPushButton *>("Details6Set")->click();
    EXPECT_TRUE(panel.detailsShown());
    EXPECT_EQ(panel.detailTexts()[5], "1.5");
    EXPECT_EQ(panel.detailTexts()[0], "0.1");
    keepPicture(panel, "sfpC4_Frame1_details");
    panel.findChild<QPushButton *>("Details6Noset")->click();
    EXPECT_FALSE(panel.detailsShown());
}

} // namespace
