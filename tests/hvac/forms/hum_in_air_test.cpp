// The humidity tool's window on a one-cell climate.
#include "hvac/forms/hum_in_air.h"

#include "platform/qt/form_controls.h"
#include "startup/program_state.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace qel;

TEST(HumInAirWindow, RatioLookPointAndClicks) {
    ScopedProgramState state;
    auto hours = std::make_unique<HumidityTable>();
    (*hours)[25][15] = 100;
    HumInAir w(*hours, programServices());
    auto label = [&](const char *name) { return w.ctl<plat::Label>(name)->text().toStdString(); };
    EXPECT_EQ(label("Label4"), "Kvot är 2.562");
    EXPECT_EQ(label("Label_2"), "Entalpi i punkten är 76.2 kJ/kg,C");
    EXPECT_EQ(label("Label_4"), "Entalpi färdigkyld är 45.1 kJ/kg,C");
    EXPECT_NE(label("Label7").find("169.6%"), std::string::npos) << label("Label7");
    EXPECT_FALSE(w.ctl<plat::PictureBox>("Diagram")->image().isNull());

    w.ctl<plat::TextBox>("ReturnAirPortion_Text")->setText("50");
    EXPECT_EQ(label("Label4"), "Kvot är 0.781");

    w.Diagram_MouseDown(12.34, 25.67);
    EXPECT_EQ(w.ctl<plat::TextBox>("LookPointTemp_Text")->text().toStdString(), "25.7");
    EXPECT_EQ(w.ctl<plat::TextBox>("LookPointFukt_Text")->text().toStdString(), "12.3");
    EXPECT_EQ(w.result().lookT, 25);
    EXPECT_EQ(w.result().lookX, 12);
    // The diagram's left margin reads a moisture content below the table: clamped, not read past it.
    w.Diagram_MouseDown(-0.8, 20);
    EXPECT_EQ(w.result().lookX, 0);

    // A supply temperature beyond the tables is refused with a message.
    w.ctl<plat::TextBox>("InletAirTemp_Text")->setText("60");
    EXPECT_FALSE(w.result().valid);
    EXPECT_NE(label("Label4").find("-50"), std::string::npos) << label("Label4");
}

} // namespace
