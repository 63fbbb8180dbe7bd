// The controlled-area editor's chart after a real calculation of the program's default project.
#include "common/forms/window_slot.h"
#include "construction/forms/envelope_part_forms.h"
#include "platform/folders.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/image_canvas.h"
#include "project/external_building_part.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "settings/register.h"
#include "startup/calculation_run.h"
#include "startup/data_root_fixture.h"
#include "startup/init_program.h"
#include "ui/forms/program_construction_windows.h"

#include "support/qt_number_boxes.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace qel;

class ControlledAreaChart : public qeltest::DataRootTest {
protected:
    void SetUp() override {
        DataRootTest::SetUp();
        fs::copy(plat::folders::dataFolder(), root.path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        settingsGlobals().setRegistry(std::make_unique<plat::RegistryStore>(root.path() / "registry.txt"));
        calculationRun().backups = false;
        InitProgram();
        ASSERT_TRUE(initProgram().completed);
        prompt.okBoxesAnswerThemselves();
    }
    void TearDown() override {
        for (QWidget *top : QApplication::topLevelWidgets())
            top->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// The default project has no holiday of its own, and building it leaves the holiday as the current day
// type: the chart still draws the weekday the run calculated.
TEST_F(ControlledAreaChart, DrawsTheCalculatedDayTypeFromTheLastRun) {
    CalculateOpenProject({.startedFrom = "test"});
    ASSERT_NE(calculationRun().lastOutcome(), nullptr);
    ASSERT_EQ(project().WeekdayHolidaySplit, 0);
    USERDAY_I() = 2;
    const ExternalBuildingPart before = projectObjects().ControlledAreas;

    plat::Form &w = showControlledArea(projectObjects().ControlledAreas, qel::programControlledAreaContext());
    w.ctl<plat::TextBox>("Area", 1)->setText("40");
    w.ctl<plat::CommandButton>("DrawEffekts")->click();
    QApplication::processEvents();
    EXPECT_TRUE(prompt.asked().empty());
    EXPECT_NE(w.ctl<plat::TextBox>("Heatingnight")->text(), "0");
    EXPECT_NE(w.ctl<plat::TextBox>("Heatingnight")->text(), "0.00")
        << "40 m² to the south lose heat at night";
    EXPECT_TRUE(projectObjects().ControlledAreas == before) << "Draw works on a copy";

    // The day's return air (dark red) lies above 0 °C somewhere: it was calculated.
    const QImage image = w.ctl<plat::PictureBox>("Picture1")->canvas().image();
    plat::ImageCanvas &c = w.ctl<plat::PictureBox>("Picture1")->canvas();
    const int zeroRow = static_cast<int>(c.toPixelY(0));
    int above = 0;
    for (int y = 0; y < zeroRow - 2; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(0x80, 0, 0))
                ++above;
    EXPECT_GT(above, 0);
}

// Each box of a part or period stores that field of the controlled area: it takes no value the run refuses.
TEST_F(ControlledAreaChart, EveryBoxTakesOnlyWhatTheRunTakesForItsField) {
    plat::Form &w = showControlledArea(projectObjects().ControlledAreas, qel::programControlledAreaContext());
    std::vector<std::string> names;
    const auto add = [&names](const char *row, int count) {
        for (int k = 0; k < count; ++k) {
            names.push_back(std::string(row) + "_" + std::to_string(k));
            names.push_back("ControlledAreas." + std::string(row) + "(" + std::to_string(k) + ")");
        }
    };
    for (const char *row : {"Area", "Uval", "GlasPart", "ShadeWarm", "ShadeCold", "Temp"})
        add(row, 7);
    for (const char *row : {"LowTemp", "StartAirtempcooltemp", "StopAirtempcooltemp", "AirCooling", "Maxtemp",
                            "Internalload", "InternalloadE", "Flow", "FlowTemp"})
        add(row, 4);
    std::vector<qeltest::BoxField> boxes;
    for (std::size_t i = 0; i + 1 < names.size(); i += 2)
        boxes.push_back({names[i].c_str(), names[i + 1].c_str()});
    EXPECT_EQ(qeltest::boxesBeyondTheirFields(w, boxes), std::vector<std::string>{});
}

} // namespace
